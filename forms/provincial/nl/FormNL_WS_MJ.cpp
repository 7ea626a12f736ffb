// Form NL(WS)MJ, the Newfoundland and Labrador worksheet of a multiple-
// jurisdiction return: the province's worksheet charts and amounts, its
// dividend lines and political contribution chart for NL428MJ lines 13 and
// 31, the spouse, eligible dependant and medical expense lines of T2203's
// Newfoundland and Labrador block shown line for line, and the levy chart on
// taxable income whose 18 levy cells NL428MJ line 61 adds up. Never printed.
#include "forms/Registry.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/nl/LevyChart.h"
#include "forms/provincial/nl/NewfoundlandLabrador.h"

namespace ledger {

using namespace prov;

namespace {

constexpr int kLevyPage = 4;

const Worksheet428MJ kNames{
    .dividendAll = "line13_1_line1",
    .dividendAllCredit = "line13_1_line2",
    .dividendLine = "line13_2_line",
    .chartPrefix = "line31_col",
    .chartContributions = "NL428MJ+line61750",
};

constexpr auto newfoundlandWSMJ = &multiJurisdictionWorksheetOf<&newfoundlandWS, kNames>;

}  // namespace

class FormNL_WS_MJ : public DeferredCopy<FormNL_WS_MJ, FormWorksheet428> {
 public:
  FormNL_WS_MJ() : DeferredCopy(newfoundlandWSMJ()) {}

  static FieldList buildResults() {
    FieldList f;
    FormWorksheet428::addResultFields(newfoundlandWSMJ(), f);
    levy::addLevyFields(f, kLevyPage);
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    FormWorksheet428::addWorkingFields(newfoundlandWSMJ(), f);
    levy::addWorkingFields(f, kLevyPage);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormNL_WS_MJ;
    CalcList c;
    FormWorksheet428::addCalcs(newfoundlandWSMJ(), c);
    levy::addCalcs(c, &F::NLTDRI_line1_cal, &F::NLTDRI_col1_line_cal, &F::NLTDRI_col2_line_cal,
                   &F::NLTDRI_col3_line_cal, &F::NLTDRI_col4_line_cal);
    return c;
  }

  void NLTDRI_line1_cal() { levy::taxableIncome(); }
  void NLTDRI_col1_line_cal(int row) { levy::levyCell(1, row); }
  void NLTDRI_col2_line_cal(int row) { levy::levyCell(2, row); }
  void NLTDRI_col3_line_cal(int row) { levy::levyCell(3, row); }
  void NLTDRI_col4_line_cal(int row) { levy::levyCell(4, row); }
};

class FormNL_WS_MJs : public DeferredType<FormNL_WS_MJ> {
 public:
  FormNL_WS_MJs() : DeferredType("NL(WS)MJ", "9401-D") {}
};

LEDGER_FORM_FACTORY(FormNL_WS_MJs)

}  // namespace ledger
