// Form ON428-A, the Ontario low-income individuals and families tax credit:
// 5.05 % of employment income, at most 850, less 10 % of the individual
// adjusted income above 30,000 (page 1, a person without a spouse), or less
// the larger of that and 10 % of the couple's adjusted income above 60,000
// (page 2, a person with a spouse or common-law partner). ON428 line 62140
// adds the two results; only one can be other than 0.
#include <algorithm>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/on/Ontario.h"

namespace ledger {

using namespace prov;

namespace {

using namespace ontario;

using lines::amount;

}  // namespace

class FormON428_A : public AtStartCopy<FormON428_A, FormLiftCredit> {
 public:
  static FieldList buildFields();
  static CalcList buildCalcs();

  int printNum() override { return 0; }
  // The rate comes from a default of ON428 that no entry may ever change:
  // take it at once, or the credit would stay 0 until the chart is edited.
  void init_value() override {
    // Only line4 is calculated here, and the pointer is tested first because the lookup may find
    // no field.
    if (FieldData* f = field("line4")) calculateField(f);
  }

  // ---- page 1: the frame's, but the rate, the net income and the UCCB income
  // The lowest Ontario rate, written back as a percent.
  void line4_cal() { store(amount("col1_line4", "ON428") * 100); }
  // A capital gains deduction above the net income gives 0 and not a negative income, which would
  // otherwise offset amounts added further down the page.
  void line6_cal() { store(atLeastZero(amount("line23600_TOSI", "T1") - amount("line52300", "S3"))); }
  void line10_cal() { store(amount("adjusted_line11700", "T1")); }
  // ---- page 2
  void line21_cal() {
    store(atLeastZero(amount("spouse_net_income_TOSI", "ID") - amount("line52300", "APPENDIX")));
  }
  void line22_cal() { store(amount("spouse_UCCB_repayment", "ID")); }
  void line23_cal() { store(amount("line55380", "APPENDIX")); }
  void line24_1_cal() { store(amount("line21") + amount("line22") + amount("line23")); }
  void line24_cal() { store(amount("line24_1")); }
  void line25_cal() { store(amount("adjusted_spouse_UCCB", "ID")); }
  void line26_cal() { store(amount("line55370", "APPENDIX")); }
  void line27_1_cal() { store(amount("line25") + amount("line26")); }
  void line27_cal() { store(amount("line27_1")); }
  void line28_cal() { store(atLeastZero(amount("line24") - amount("line27"))); }
  void line29_cal() { store(marriedOnID() ? liftCapped(amount("line5")) : 0); }
  void line30_cal() { store(amount("line13")); }
  void line32_cal() { store(atLeastZero(amount("line30") - amount("line31"))); }
  void line33_cal() { store(amount("line30")); }
  void line34_cal() { store(amount("line28")); }
  void line35_cal() { store(amount("line33") + amount("line34")); }
  void line37_cal() { store(atLeastZero(amount("line35") - amount("line36"))); }
  // Either test can decide. Own income of 36,000 with a spouse's 10,000 is 6,000 over the
  // individual base and under the family base, so 6,000 counts. With 34,000 and 31,000 the
  // excesses are 4,000 and 5,000, so 5,000 counts.
  void line38_cal() { store(std::max(amount("line32"), amount("line37"))); }
  void line40_1_cal() { store(amount("line38") * amount("line39")); }
  void line40_cal() { store(amount("line40_1")); }
  void line41_cal() { store(atLeastZero(amount("line29") - amount("line40"))); }
};

FieldList FormON428_A::buildFields() {
  FieldList f;
  FormLiftCredit::addPageOneFields(f, "4 Rate of the credit",
                                   "6 Your net income (line 23600 of your return) minus the capital gains deduction");
  f.money("line21", 2, "21 Your spouse's or common-law partner's net income minus the capital gains deduction").under("If you had a spouse or common-law partner on December 31, 2019").within("Adjusted net income of your spouse or common-law partner").inner();
  f.money("line22", 2, "22 Your spouse's or common-law partner's UCCB repayment").inner();
  f.money("line23", 2, "23 Your spouse's or common-law partner's RDSP income repayment").inner();
  f.money("line24_1", 2, "Total of lines 21 to 23").inner();
  f.money("line24", 2, "24 Add lines 21 to 23");
  f.money("line25", 2, "25 Your spouse's or common-law partner's UCCB income").inner();
  f.money("line26", 2, "26 Your spouse's or common-law partner's RDSP income").inner();
  f.money("line27_1", 2, "Line 25 plus line 26").inner();
  f.money("line27", 2, "27 Line 25 plus line 26");
  f.money("line28", 2, "28 Adjusted net income of your spouse or common-law partner: line 24 minus line 27 (if negative, enter 0)");
  f.money("line29", 2, "29 Amount from line 5").within("Your credit and its reduction").inner();
  f.money("line30", 2, "30 Amount from line 13").inner();
  f.money("line31", 2, "31 Base amount", kLiftIndividualBase).inner();
  f.money("line32", 2, "32 Line 30 minus line 31 (if negative, enter 0)").inner();
  f.money("line33", 2, "33 Amount from line 13").inner();
  f.money("line34", 2, "34 Amount from line 28").inner();
  f.money("line35", 2, "35 Adjusted family net income: line 33 plus line 34").inner();
  f.money("line36", 2, "36 Base amount", kLiftFamilyBase).inner();
  f.money("line37", 2, "37 Line 35 minus line 36 (if negative, enter 0)").inner();
  f.money("line38", 2, "38 Line 32 or line 37, whichever is more").inner();
  f.add("line39", kPercent, "0", 2, kLiftReductionRate, "39 Reduction rate").inner();
  f.money("line40_1", 2, "Line 38 multiplied by the rate on line 39").inner();
  f.money("line40", 2, "40 Line 38 multiplied by the rate on line 39");
  f.money("line41", 2, "41 Your LIFT credit: line 29 minus line 40 (if negative, enter 0)");
  return f;
}

CalcList FormON428_A::buildCalcs() {
  using F = FormON428_A;
  CalcList c;
  FormLiftCredit::addPageOneCalcs(c);
  // These three page-one lines are added here because their sources belong to this form; the rest
  // of page 1 comes with addPageOneCalcs.
  c.add("line4", &F::line4_cal, {"ON428+col1_line4"});
  c.add("line6", &F::line6_cal, {"T1+line23600_TOSI", "S3+line52300"});
  c.add("line10", &F::line10_cal, {"T1+adjusted_line11700"});
  c.add("line21", &F::line21_cal, {"ID+spouse_net_income_TOSI", "APPENDIX+line52300"});
  c.add("line22", &F::line22_cal, {"ID+spouse_UCCB_repayment"});
  c.add("line23", &F::line23_cal, {"APPENDIX+line55380"});
  c.add("line24_1", &F::line24_1_cal, {"line21", "line22", "line23"});
  c.add("line24", &F::line24_cal, {"line24_1"});
  c.add("line25", &F::line25_cal, {"ID+adjusted_spouse_UCCB"});
  c.add("line26", &F::line26_cal, {"APPENDIX+line55370"});
  c.add("line27_1", &F::line27_1_cal, {"line25", "line26"});
  c.add("line27", &F::line27_cal, {"line27_1"});
  c.add("line28", &F::line28_cal, {"line24", "line27"});
  c.add("line29", &F::line29_cal, {"line5", "ID+married", "ID+common_law"});
  c.add("line30", &F::line30_cal, {"line13"});
  c.add("line32", &F::line32_cal, {"line31", "line30"});
  c.add("line33", &F::line33_cal, {"line30"});
  c.add("line34", &F::line34_cal, {"line28"});
  c.add("line35", &F::line35_cal, {"line33", "line34"});
  c.add("line37", &F::line37_cal, {"line35", "line36"});
  c.add("line38", &F::line38_cal, {"line32", "line37"});
  c.add("line40_1", &F::line40_1_cal, {"line38", "line39"});
  c.add("line40", &F::line40_cal, {"line40_1"});
  c.add("line41", &F::line41_cal, {"line29", "line40"});
  return c;
}

class FormON428_As : public AtStartType<FormON428_A> {
 public:
  FormON428_As() : AtStartType("ON428-A", "5006-A") {}
};

LEDGER_FORM_FACTORY(FormON428_As)

}  // namespace ledger
