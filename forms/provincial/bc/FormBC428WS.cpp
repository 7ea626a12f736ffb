// Form BC428WS, the British Columbia worksheet: the shared worksheet charts
// with British Columbia's amounts, the chart of the political contribution
// tax credit that BC428 line 73 takes for contributions up to 1,150, and the
// British Columbia and federal tax before the overseas employment credit
// (shown only; no form reads them).
#include "engine/cascade/CalcReads.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/provincial/bc/BritishColumbia.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"

namespace ledger {

using namespace prov;

namespace {

// 75 % of the first 100, 50 % of the next 450, 33.33 % of the next 600.
const ContributionChart kContributions{
    .prefix = "line73_col",
    .contributions = "BC428+line60400",
    .bands = {{0, 100, "75", nullptr, 0}, {100, 550, "50", nullptr, 75}, {550, 1150, "33.33", "2", 300}},
    .page = 2,
    .wording = &kPoliticalContributionWording,
};


double amount(const std::string& field, const std::string& form) { return fieldValue(field, form).num(); }

}  // namespace

// The worksheet's amounts and rates, which the multiple-jurisdiction
// worksheet shares.
const Worksheet428& prov::britishColumbiaWS() {
  static const Worksheet428 w{
      .code = "BC",
      .ageMax = 4791,
      .ageThreshold = 35660,
      .supplementMax = 4674,
      .supplementThreshold = 2714,
      .dividendEligible = 0.12,
      .dividendOther = 0.0196,
      .agePage = 1,
      .supplementPage = 1,
      .dividendPage = 2,
      .contributions = &kContributions,
  };
  return w;
}

class FormBC_WS_ : public DeferredCopy<FormBC_WS_, FormWorksheet428> {
 public:
  FormBC_WS_() : DeferredCopy(britishColumbiaWS()) {}
  static FieldList buildResults() {
    FieldList f;
    FormWorksheet428::addResultFields(britishColumbiaWS(), f);
    f.money("BC_overseas_employment_credit", 2, "British Columbia overseas employment tax credit");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    FormWorksheet428::addWorkingFields(britishColumbiaWS(), f);
    f.money("line58160_line1", 1, "1 Base amount").under("Line 58160 - Amount for an eligible dependant");
    f.money("line58160_line2", 1, "2 Dependant's net income (at least the minimum amount)");
    f.money("BC_tax_before_overseas_employment_credit", 2,
            "British Columbia tax before the overseas employment tax credit")
        .under("British Columbia overseas employment tax credit");
    f.money("federal_tax_before_overseas_employment_credit", 2,
            "Federal tax before the overseas employment tax credit");
    f.money("federal_overseas_employment_credit", 2, "Federal overseas employment tax credit");
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormBC_WS_;
    CalcList c;
    FormWorksheet428::addCalcs(britishColumbiaWS(), c);
    c.add("BC_tax_before_overseas_employment_credit", &F::BC_tax_before_overseas_employment_credit_cal,
          {"BC428+line49", "BC428+line61500_1", "BC428+line61520"});
    c.add("federal_tax_before_overseas_employment_credit",
          &F::federal_tax_before_overseas_employment_credit_cal, {"T1+line43", "T1+line35000", "T1+line40425"});
    return c;
  }

  void BC_tax_before_overseas_employment_credit_cal() {
    store(atLeastZero(amount("line49", "BC428") - amount("line61500_1", "BC428") - amount("line61520", "BC428")));
  }
  void federal_tax_before_overseas_employment_credit_cal() {
    store(atLeastZero(amount("line43", "T1") - amount("line35000", "T1") - amount("line40425", "T1")));
  }
};

class FormBC_WS_s : public DeferredType<FormBC_WS_> {
 public:
  FormBC_WS_s() : DeferredType("BC428WS", "5010-D") {}
};

LEDGER_FORM_FACTORY(FormBC_WS_s)

}  // namespace ledger
