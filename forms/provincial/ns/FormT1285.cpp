// Form T1285, the Nova Scotia equity tax credit: the year's credit (line
// 62200) plus the unused credit of earlier years, at most 17,500, claimed
// within the Nova Scotia tax left at line 78 of NS428; what is not claimed
// may be assigned on three lines, each at most 17,500. The form waits for
// its first use; the lines the tax form and the filing table read exist
// from the start.
#include "forms/Registry.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

const AssignedAmounts kAssigned{
    {"line62201", "line62202", "line62203"}, "line13_1", "line13", "line14", 17500,
    {"Total cannot be more than line 9. Line 62201 cannot be more than $17,500.00.",
     "Total cannot be more than line 9. Line 62202 cannot be more than $17,500.00.",
     "Total cannot be more than line 9. Line 62203 cannot be more than $17,500.00."}};
constexpr const char* kResults[] = {"line62200", "line3", "line6", "line62201", "line62202", "line62203"};

const CarriedCreditLines& equityCredit() {
  static const CarriedCreditLines k{
      {"NS", "line3", "line5", {"NS428", "line78", "NS428MJ", "line58"}, kCarriedCreditLeft, {}, &kAssigned},
      "line62200",
      "Nova Scotia equity tax credit",
      17500,
      nullptr,
                                    nullptr,
                                    kResults};
  return k;
}

}  // namespace

class FormT1285 : public FrameCopy<CarriedCredit, &equityCredit> {};

class FormT1285s : public DeferredType<FormT1285> {
 public:
  FormT1285s() : DeferredType("T1285", "") {}
};

LEDGER_FORM_FACTORY(FormT1285s)

}  // namespace ledger
