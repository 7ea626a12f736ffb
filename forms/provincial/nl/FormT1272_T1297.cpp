// Forms T1272 and T1297, the Newfoundland and Labrador direct equity and
// resort property investment tax credits: the year's credit plus the unused
// credit of earlier years, at most 50,000, claimed within the provincial tax
// left at its point of NL428 (T1272 at line 64, T1297 after it at line 66);
// what is not claimed may be assigned on three lines. T1272 is for a
// taxpayer of 18 or older; T1297 lets the user claim less, and holds each
// assigned amount to 50,000. Both wait for their first use.
#include "forms/Registry.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

const AssignedAmounts kDirectEquityAssigned{{"line61780", "line61790", "line61800"},
                                            "line13_1",
                                            "line13",
                                            "line14",
                                            0,
                                            {"Total can't be more than line 9.", "Total can't be more than line 9.",
                                             "Total can't be more than line 9."}};
constexpr const char* kDirectEquityResults[] = {"line61770", "line6"};

const CarriedCreditLines& directEquity() {
  static const CarriedCreditLines k{
      {"NL", "line6", "line5", {"NL428", "line64", "NL428MJ", "line32"}, kCarriedCreditLeft, {},
       &kDirectEquityAssigned},
      "line61770",
      "Newfoundland and Labrador direct equity tax credit",
      50000,
      "line61770",
      "To claim the credit, you must be 18 years or older. (form ID)",
      kDirectEquityResults};
  return k;
}

const AssignedAmounts kResortAssigned{
    {"line61830", "line61840", "line61850"}, "line13_1", "line13", "line14", 50000,
    {"Total can't be more than line 9. Line 61830 can't be more than $50,000.00",
     "Total can't be more than line 9. Line 61840 can't be more than $50,000.00",
     "Total can't be more than line 9. Line 61850 can't be more than $50,000.00"}};
constexpr const char* kResortResults[] = {"line6"};
constexpr const char* kResortChosen[] = {"line6_1"};

const CarriedCreditLines& resortProperty() {
  static const CarriedCreditLines k{
      {"NL", "line3", "line5", {"NL428", "line66", "NL428MJ", "line34"}, kCarriedCreditLeft, {}, &kResortAssigned,
       kResortChosen},
      "line61740",
      "Newfoundland and Labrador resort property investment tax credit",
      50000,
      nullptr,
      nullptr,
      kResortResults};
  return k;
}

}  // namespace

class FormT1272 : public FrameCopy<CarriedCredit, &directEquity> {};
class FormT1297 : public FrameCopy<CarriedCredit, &resortProperty> {};

class FormT1272s : public DeferredType<FormT1272> {
 public:
  FormT1272s() : DeferredType("T1272", "") {}
};

class FormT1297s : public DeferredType<FormT1297> {
 public:
  FormT1297s() : DeferredType("T1297", "") {}
};

LEDGER_FORM_FACTORY(FormT1272s)
LEDGER_FORM_FACTORY(FormT1297s)

}  // namespace ledger
