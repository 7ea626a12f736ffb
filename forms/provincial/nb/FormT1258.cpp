// Form T1258, the New Brunswick small business investor tax credit: the
// year's credit (line 61690) plus the unused credit of earlier years, at
// most 125,000, claimed within the New Brunswick tax left at line 86 of
// NB428; what is not claimed may be assigned on three lines, each at most
// 125,000. The form waits for its first use; the lines the tax form and the
// filing table read exist from the start.
#include "forms/Registry.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

const AssignedAmounts kAssigned{
    {"line61700", "line61710", "line61720"}, "line13_1", "line13", "line14", 125000,
    {"Total cannot be more than line 9. Line 61700 cannot be more than $125,000.00.",
     "Total cannot be more than line 9. Line 61710 cannot be more than $125,000.00.",
     "Total cannot be more than line 9. Line 61720 cannot be more than $125,000.00."}};
constexpr const char* kResults[] = {"line61690", "line3", "line6", "line61700", "line61710", "line61720"};

const CarriedCreditLines& smallBusinessInvestor() {
  static const CarriedCreditLines k{
      {"NB", "line3", "line5", {"NB428", "line86", "NB428MJ", "line58"}, kCarriedCreditLeft, {}, &kAssigned},
      "line61690",
      "New Brunswick small business investor tax credit",
      125000,
      nullptr,
                                    nullptr,
                                    kResults};
  return k;
}

}  // namespace

class FormT1258 : public FrameCopy<CarriedCredit, &smallBusinessInvestor> {};

class FormT1258s : public DeferredType<FormT1258> {
 public:
  FormT1258s() : DeferredType("T1258", "") {}
};

LEDGER_FORM_FACTORY(FormT1258s)

}  // namespace ledger
