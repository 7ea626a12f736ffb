// Form AB428WS, the Alberta worksheet: the shared worksheet charts with
// Alberta's amounts and the chart of the Alberta political contribution tax
// credit that AB428 line 60 takes for contributions up to 2,300. Two lines
// hold what the page enters and nothing reads them.
#include "forms/Registry.h"
#include "forms/provincial/ab/Alberta.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"

namespace ledger {

using namespace prov;

namespace {

// 75 % of the first 200, 50 % of the next 900, 33.33 % of the next 1,200.
const ContributionChart kContributions{
    .prefix = "line60_chart1_col",
    .contributions = "AB428+line60030",
    .bands = {{0, 200, "75", nullptr, 0}, {200, 1100, "50", nullptr, 150}, {1100, 2300, "33.33", "2", 600}},
    .page = 3,
    .wording = &kPoliticalContributionWording,
};

}  // namespace

// The worksheet's amounts and rates, which the multiple-jurisdiction
// worksheet shares.
const Worksheet428& prov::albertaWS() {
  static const Worksheet428 w{
      .code = "AB",
      .ageMax = 5397,
      .ageThreshold = 40179,
      .supplementMax = 11212,
      .supplementThreshold = 3057,
      .dividendEligible = 0.10,
      .dividendOther = 0.0218,
      .agePage = 1,
      .supplementPage = 1,
      .dividendPage = 3,
      .contributions = &kContributions,
  };
  return w;
}

class FormAB_WS_ : public DeferredCopy<FormAB_WS_, FormWorksheet428> {
 public:
  FormAB_WS_() : DeferredCopy(albertaWS()) {}
  static FieldList buildResults() {
    FieldList f;
    FormWorksheet428::addResultFields(albertaWS(), f);
    f.money("line58360_line7", 1, "7 Pension income amount for line 58360 of Form AB428");
    f.money("line58969_line11", 2, "11 Donations and gifts for line 58969 of Form AB428")
        .under(FormWorksheet428::resultsHeading(albertaWS()));
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    FormWorksheet428::addWorkingFields(albertaWS(), f);
    return f;
  }
  static CalcList buildCalcs() {
    CalcList c;
    FormWorksheet428::addCalcs(albertaWS(), c);
    return c;
  }
};

class FormAB_WS_s : public DeferredType<FormAB_WS_> {
 public:
  FormAB_WS_s() : DeferredType("AB428WS", "5009-D") {}
};

LEDGER_FORM_FACTORY(FormAB_WS_s)

}  // namespace ledger
