// Form NB428WS, the New Brunswick worksheet: the shared worksheet charts with
// New Brunswick's amounts and its political contribution chart, which NB428
// line 83 takes for contributions up to 1,075.
#include "forms/Registry.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include <string>

#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/nb/NewBrunswick.h"

namespace ledger {

using namespace prov;

namespace {

// 75 % of the first 200, 50 % of the next 350, 33.33 % of the next 525.
const ContributionChart kContributions{
    .prefix = "line83_col",
    .contributions = "NB428+line61550",
    .bands = {{0, 200, "75", nullptr, 0}, {200, 550, "50", nullptr, 150}, {550, 1075, "33.33", "2", 325}},
    .page = 2,
    .wording = &kPoliticalContributionWording,
};

}  // namespace

// The worksheet's amounts and rates, which the multiple-jurisdiction
// worksheet shares.
const Worksheet428& prov::newBrunswickWS() {
  static const Worksheet428 w{
      .code = "NB",
      .ageMax = 5012,
      .ageThreshold = 37311,
      .supplementMax = 4848,
      .supplementThreshold = 2839,
      .dividendEligible = 0.14,
      .dividendOther = 0.0275,
      .agePage = 1,
      .supplementPage = 1,
      .dividendPage = 2,
      .contributions = &kContributions,
  };
  return w;
}

namespace {

// A line the page keeps for the user's own working, which no calculation
// reads.
std::string ownWorking(const char* line, int k) {
  return std::to_string(k) + " Your own working for line " + line + " of Form NB428";
}

}  // namespace

// The frame's charts, and the lines the page shows that no calculation uses.
class FormNB_WS_ : public DeferredCopy<FormNB_WS_, FormWorksheet428> {
 public:
  FormNB_WS_() : DeferredCopy(newBrunswickWS()) {}
  static FieldList buildResults() {
    FieldList f;
    FormWorksheet428::addResultFields(newBrunswickWS(), f);
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    FormWorksheet428::addWorkingFields(newBrunswickWS(), f);
    for (int k = 1; k <= 4; ++k) {
      RowShow row = f.money("line57_line" + std::to_string(k), 2, ownWorking("57", k));
      if (k == 1) row.under("Line 57 - Provincial foreign tax credit");
    }
    f.money("line61560_line1", 2, ownWorking("61560", 1))
        .under("Line 61560 - Low-income tax reduction transferred from your spouse or common-law partner");
    f.money("line61560_line2", 2, ownWorking("61560", 2));
    return f;
  }
  static CalcList buildCalcs() {
    CalcList c;
    FormWorksheet428::addCalcs(newBrunswickWS(), c);
    return c;
  }
};

class FormNB_WS_s : public DeferredType<FormNB_WS_> {
 public:
  FormNB_WS_s() : DeferredType("NB428WS", "5004-D") {}
};

LEDGER_FORM_FACTORY(FormNB_WS_s)

}  // namespace ledger
