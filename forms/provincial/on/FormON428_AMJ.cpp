// Form ON428-AMJ, the Ontario low-income individuals and families tax credit
// of a multiple-jurisdiction return: employment income at the lowest Ontario
// rate of ON428MJ, at most 850, less 10 % of the adjusted net income above
// 30,000 (page 1, without a spouse) or of the greater of that and the
// couple's adjusted net income above 60,000 (page 2, with a spouse or
// common-law partner, whose lines come from the spouse's return). ON428MJ
// line 62140 adds lines 20 and 42 under its own conditions; nothing here is
// prorated or depends on the residence.
#include <algorithm>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/JurisdictionNames.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/on/Ontario.h"

namespace ledger {

using namespace prov;
using namespace prov::ontario;

namespace {

using lines::amount;

}  // namespace

class FormON428_AMJ : public AtStartCopy<FormON428_AMJ, FormLiftCredit> {
 public:
  static FieldList buildFields();
  static CalcList buildCalcs();

  // The rate comes from a default of ON428MJ, which no change reaches
  // until the user edits the chart: take it at once, or the credit would
  // stay 0 on a return whose Ontario forms came into use without T2203
  // working out its fields with other forms' sources.
  void init_value() override {
    if (FieldData* f = field("line4")) calculateField(f);
  }
  // Printed while T2203 allocates income to Ontario.
  int printNum() override { return getFieldValue(lineFromProvMJ("ON"), "T2203").num() != 0 ? 2 : -1; }

  // ---- page 1: the frame's, but the rate, the net income and the UCCB income
  // The lowest Ontario rate of ON428MJ, written back as a percent.
  void line4_cal() { store(amount("col1_line4", "ON428MJ") * 100); }
  void line6_cal() { store(amount("line23600", "T1")); }
  void line10_cal() { store(amount("line11700", "T1")); }
  // ---- page 2: lines 21 to 24, 26 and 27 read the spouse's return
  void line21_cal() { store(amount("line23600", "T1")); }
  void line22_cal() { store(amount("line68360", "T1206")); }
  void line23_cal() { store(amount("line21300", "T1")); }
  void line24_cal() { store(amount("line23200_23", "APPENDIX")); }
  void line25_1_cal() { store(amount("line21") + amount("line22") + amount("line23") + amount("line24")); }
  void line25_cal() { store(amount("line25_1")); }
  void line26_cal() { store(amount("line11700", "T1")); }
  void line27_cal() { store(amount("line12500", "T1")); }
  void line28_1_cal() { store(amount("line26") + amount("line27")); }
  void line28_cal() { store(amount("line28_1")); }
  void line29_cal() { store(atLeastZero(amount("line25") - amount("line28"))); }
  void line30_cal() { store(marriedOnID() ? liftCapped(amount("line5")) : 0); }
  void line31_cal() { store(amount("line13")); }
  void line33_cal() { store(atLeastZero(amount("line31") - amount("line32"))); }
  void line34_cal() { store(amount("line31")); }
  void line35_cal() { store(amount("line29")); }
  void line36_cal() { store(amount("line34") + amount("line35")); }
  void line38_cal() { store(atLeastZero(amount("line36") - amount("line37"))); }
  void line39_cal() { store(std::max(amount("line33"), amount("line38"))); }
  void line41_1_cal() { store(amount("line39") * amount("line40")); }
  void line41_cal() { store(amount("line41_1")); }
  void line42_cal() { store(atLeastZero(amount("line30") - amount("line41"))); }
};

FieldList FormON428_AMJ::buildFields() {
  constexpr bool kSpouse = true;
  FieldList f;
  FormLiftCredit::addPageOneFields(f, "4 Rate of the credit (the lowest Ontario rate of form ON428MJ)",
                                   "6 Your net income (line 23600 of your return)");
  // ---- page 2
  f.add("line21", kMoney, nullptr, 2, nullptr, "21 Your spouse's or common-law partner's net income", kSpouse)
      .under("If you had a spouse or common-law partner on December 31, 2019")
      .within("Adjusted net income of your spouse or common-law partner")
      .inner();
  f.add("line22", kMoney, nullptr, 2, nullptr, "22 Your spouse's or common-law partner's split income (form T1206)",
        kSpouse)
      .inner();
  f.add("line23", kMoney, nullptr, 2, nullptr, "23 Your spouse's or common-law partner's UCCB repayment", kSpouse)
      .inner();
  f.add("line24", kMoney, nullptr, 2, nullptr, "24 Your spouse's or common-law partner's RDSP income repayment",
        kSpouse)
      .inner();
  f.money("line25_1", 2, "Total of lines 21 to 24").inner();
  f.money("line25", 2, "25 Add lines 21 to 24");
  f.add("line26", kMoney, nullptr, 2, nullptr, "26 Your spouse's or common-law partner's UCCB income", kSpouse)
      .inner();
  f.add("line27", kMoney, nullptr, 2, nullptr, "27 Your spouse's or common-law partner's RDSP income", kSpouse)
      .inner();
  f.money("line28_1", 2, "Line 26 plus line 27").inner();
  f.money("line28", 2, "28 Line 26 plus line 27");
  f.money("line29", 2,
          "29 Adjusted net income of your spouse or common-law partner: line 25 minus line 28 (if negative, enter 0)");
  f.money("line30", 2, "30 Amount from line 5").within("Your credit and its reduction").inner();
  f.money("line31", 2, "31 Amount from line 13").inner();
  f.money("line32", 2, "32 Base amount", kLiftIndividualBase).inner();
  f.money("line33", 2, "33 Line 31 minus line 32 (if negative, enter 0)").inner();
  f.money("line34", 2, "34 Amount from line 31").inner();
  f.money("line35", 2, "35 Amount from line 29").inner();
  f.money("line36", 2, "36 Adjusted family net income: line 34 plus line 35").inner();
  f.money("line37", 2, "37 Base amount", kLiftFamilyBase).inner();
  f.money("line38", 2, "38 Line 36 minus line 37 (if negative, enter 0)").inner();
  f.money("line39", 2, "39 Line 33 or line 38, whichever is more").inner();
  f.add("line40", kPercent, "0", 2, kLiftReductionRate, "40 Reduction rate").inner();
  f.money("line41_1", 2, "Line 39 multiplied by the rate on line 40").inner();
  f.money("line41", 2, "41 Line 39 multiplied by the rate on line 40");
  f.money("line42", 2, "42 Your LIFT credit: line 30 minus line 41 (if negative, enter 0)");
  return f;
}

CalcList FormON428_AMJ::buildCalcs() {
  using F = FormON428_AMJ;
  CalcList c;
  FormLiftCredit::addPageOneCalcs(c);
  c.add("line4", &F::line4_cal, {"ON428MJ+col1_line4"});
  c.add("line6", &F::line6_cal, {"T1+line23600"});
  c.add("line10", &F::line10_cal, {"T1+line11700"});
  c.add("line21", &F::line21_cal, {"T1+line23600"});
  c.add("line22", &F::line22_cal, {"T1206+line68360"});
  c.add("line23", &F::line23_cal, {"T1+line21300"});
  c.add("line24", &F::line24_cal, {"APPENDIX+line23200_23"});
  c.add("line25_1", &F::line25_1_cal, {"line21", "line22", "line23", "line24"});
  c.add("line25", &F::line25_cal, {"line25_1"});
  c.add("line26", &F::line26_cal, {"T1+line11700"});
  c.add("line27", &F::line27_cal, {"T1+line12500"});
  c.add("line28_1", &F::line28_1_cal, {"line26", "line27"});
  c.add("line28", &F::line28_cal, {"line28_1"});
  c.add("line29", &F::line29_cal, {"line25", "line28"});
  c.add("line30", &F::line30_cal, {"ID+married", "ID+common_law", "line5"});
  c.add("line31", &F::line31_cal, {"line13"});
  c.add("line33", &F::line33_cal, {"line32", "line31"});
  c.add("line34", &F::line34_cal, {"line31"});
  c.add("line35", &F::line35_cal, {"line29"});
  c.add("line36", &F::line36_cal, {"line34", "line35"});
  c.add("line38", &F::line38_cal, {"line36", "line37"});
  c.add("line39", &F::line39_cal, {"line33", "line38"});
  c.add("line41_1", &F::line41_1_cal, {"line39", "line40"});
  c.add("line41", &F::line41_cal, {"line41_1"});
  c.add("line42", &F::line42_cal, {"line30", "line41"});
  return c;
}

class FormON428_AMJs : public AtStartType<FormON428_AMJ> {
 public:
  FormON428_AMJs() : AtStartType("ON428-AMJ", "5406-A") {}
};

LEDGER_FORM_FACTORY(FormON428_AMJs)

}  // namespace ledger
