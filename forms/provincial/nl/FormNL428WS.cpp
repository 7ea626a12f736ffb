// Form NL428WS, the Newfoundland and Labrador worksheet: the shared worksheet
// charts with the province's amounts (the age amount reduced by net income
// before split income, and the dividend lines under the form's own names),
// its political contribution chart, which NL428 line 63 takes for
// contributions up to 1,150, and the lines the page shows that no
// calculation uses.
#include <string>

#include "forms/Registry.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/nl/NewfoundlandLabrador.h"

namespace ledger {

using namespace prov;

namespace {

// 75 % of the first 100, 50 % of the next 450, 33.33 % of the next 600.
const ContributionChart kContributions{
    .prefix = "line63_col",
    .contributions = "NL428+line61750",
    .bands = {{0, 100, "75", nullptr, 0}, {100, 550, "50", nullptr, 75}, {550, 1150, "33.33", "2", 300}},
    .page = 2,
    .wording = &kPoliticalContributionWording,
};

}  // namespace

const Worksheet428& prov::newfoundlandWS() {
  static const Worksheet428 w{
      .code = "NL",
      .ageMax = 6009,
      .ageThreshold = 32930,
      .supplementMax = 2989,
      .supplementThreshold = 2541,
      .dividendEligible = 0.054,
      .dividendOther = 0.035,
      .agePage = 1,
      .supplementPage = 1,
      .dividendPage = 2,
      .contributions = &kContributions,
      .netIncome = "line23600",
      .dividendAll = "line61520_1_line1",
      .dividendAllCredit = "line61520_1_line2",
      .dividendLine = "line61520_2_line",
  };
  return w;
}

class FormNL_WS_ : public DeferredCopy<FormNL_WS_, FormWorksheet428> {
 public:
  FormNL_WS_() : DeferredCopy(newfoundlandWS()) {}
  static FieldList buildResults() {
    FieldList f;
    FormWorksheet428::addResultFields(newfoundlandWS(), f);
    f.money("line61860_line3", 2, "3 Line 1 minus line 2 (if negative, enter 0), for line 61860 of Form NL428");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    FormWorksheet428::addWorkingFields(newfoundlandWS(), f);
    for (int k = 3; k <= 5; ++k) {
      RowShow row = f.money("line61520_1_line" + std::to_string(k), 2,
                            std::to_string(k) + " Your own working for the dividend tax credit if all dividends are eligible");
      if (k == 3) row.under("Line 61520 - Your own working if all dividends are eligible dividends");
    }
    f.money("line61860_line1", 2, "1 Your spouse's or common-law partner's low-income tax reduction (line 91 of their Form NL428)")
        .under("Line 61860 - Low-income tax reduction transferred from your spouse or common-law partner");
    f.money("line61860_line2", 2, "2 Your spouse's or common-law partner's tax before the reduction (line 72 of their Form NL428)");
    return f;
  }
  static CalcList buildCalcs() {
    CalcList c;
    FormWorksheet428::addCalcs(newfoundlandWS(), c);
    return c;
  }
};

class FormNL_WS_s : public DeferredType<FormNL_WS_> {
 public:
  FormNL_WS_s() : DeferredType("NL428WS", "5001-D") {}
};

LEDGER_FORM_FACTORY(FormNL_WS_s)

}  // namespace ledger
