// Form ON(WS)MJ, the Ontario worksheet of a multiple-jurisdiction return:
// the Ontario worksheet's charts and amounts (the age amount and the
// disability supplement for T2203's Ontario block, the dividend credit for
// ON428MJ line 13), the spouse, eligible dependant and medical expense lines
// of the Ontario block shown line for line, the Ontario additional tax for
// minimum tax purposes with its surtax for ON428MJ line 35, and the health
// premium chart ON428MJ line 52 picks from. Never printed.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/on/Ontario.h"

namespace ledger {

using namespace prov;
using namespace prov::ontario;

namespace {

const Worksheet428MJ kNames{
    .chartPrefix = nullptr,
    .chartContributions = nullptr,
    .medicalResults = true,
};

// Holds the function itself, not its result, so the worksheet table is fetched at each call of
// ontarioWSMJ(). kNames is bound as a template argument and therefore needs static storage.
constexpr auto ontarioWSMJ = &multiJurisdictionWorksheetOf<&ontarioWorksheet, kNames>;

using lines::amount;

}  // namespace

class FormON_WS_MJ : public DeferredCopy<FormON_WS_MJ, FormWorksheet428> {
 public:
  FormON_WS_MJ() : DeferredCopy(ontarioWSMJ()) {}
  static FieldList buildResults();
  static FieldList buildFields();
  static CalcList buildCalcs();

  // ---- the additional tax for minimum tax purposes (page 3): the Ontario
  // share of the federal amount at the Ontario allocation, plus the surtax
  // the tax with it would bear beyond ON428MJ's, at the same allocation.
  void line35_line1_1_cal() { store(amount("line98", "T691")); }
  void line35_line1_cal() { store(amount("line35_line1_1") * kMinimumTaxRate); }
  void line35_line2_cal() { store(amount("column5_ON", "T2203") * 100); }
  void line35_line3_1_cal() { store(amount("line35_line1") * amount("line35_line2")); }
  void line35_line3_cal() { store(amount("line35_line3_1")); }
  void line35_line4_cal() { store(amount("line35_line1")); }
  void line35_line5_cal() {
    if (amount("line35_line1_1") == 0) return storeWhole(0);
    store(amount("line26", "ON428MJ"));
  }
  void line35_line6_cal() { store(amount("line35_line4") + amount("line35_line5")); }
  void line35_line7_1_cal() { store(amount("line35_line6")); }
  void line35_line7_cal() { store(surtaxFirstTier(amount("line35_line7_1"))); }
  void line35_line8_1_cal() { store(amount("line35_line6")); }
  void line35_line8_cal() { store(surtaxSecondTier(amount("line35_line8_1"))); }
  void line35_line9_cal() { store(amount("line35_line7") + amount("line35_line8")); }
  void line35_line10_cal() {
    if (amount("line35_line1_1") == 0) return storeWhole(0);
    store(amount("line29", "ON428MJ"));
  }
  void line35_line11_cal() { store(atLeastZero(amount("line35_line9") - amount("line35_line10"))); }
  void line35_line12_cal() { store(amount("line35_line2") * 100); }
  void line35_line13_1_cal() { store(amount("line35_line11") * amount("line35_line12")); }
  void line35_line13_cal() { store(amount("line35_line13_1")); }
  void line35_line14_cal() { store(amount("line35_line3") + amount("line35_line13")); }

  // ---- the health premium chart (page 4)
  void OHP_line1_cal() { store(amount("line26000", "T1")); }
  // One method serves the whole chart: storePremiumCell tells from the name of the line being
  // worked out which cell to fill.
  void premium_cal() { storePremiumCell(); }
};

FieldList FormON_WS_MJ::buildResults() {
  FieldList f;
  FormWorksheet428::addResultFields(ontarioWSMJ(), f);
  f.money("line35_line14", 3,
          "14 Ontario additional tax for minimum tax purposes, for line 35 of Form ON428MJ: line 3 plus line 13");
  addPremiumChartFields(f, 4, PremiumCells::Results);
  // Has to follow addPremiumChartFields, which declares OHP_line1 and first puts it under the
  // chart's own heading.
  f.row("OHP_line1").under(FormWorksheet428::resultsHeading(ontarioWSMJ()));
  return f;
}

FieldList FormON_WS_MJ::buildFields() {
  FieldList f;
  FormWorksheet428::addWorkingFields(ontarioWSMJ(), f);
  f.money("line35_line1_1", 3, "Federal additional tax for minimum tax purposes (line 98 of Form T691)")
      .under("Line 35 - Ontario additional tax for minimum tax purposes");
  f.money("line35_line1", 3, "1 Federal additional tax for minimum tax purposes multiplied by 33.67%");
  f.add("line35_line2", kPercent, "4", 3, nullptr, "2 Percentage of income allocated to Ontario (Form T2203)");
  f.money("line35_line3_1", 3, "Line 1 multiplied by the percentage on line 2").inner();
  f.money("line35_line3", 3, "3 Amount from the line above");
  f.money("line35_line4", 3, "4 Amount from line 1");
  f.money("line35_line5", 3, "5 Ontario tax (line 26 of Form ON428MJ)");
  f.money("line35_line6", 3, "6 Line 4 plus line 5");
  f.money("line35_line7_1", 3, "Amount from line 6, for line 7").inner();
  f.money("line35_line7", 3, "7 Line 6 minus $4,740, multiplied by 20% (if negative, enter 0)");
  f.money("line35_line8_1", 3, "Amount from line 6, for line 8").inner();
  f.money("line35_line8", 3, "8 Line 6 minus $6,067, multiplied by 36% (if negative, enter 0)");
  f.money("line35_line9", 3, "9 Line 7 plus line 8");
  f.money("line35_line10", 3, "10 Ontario surtax (line 29 of Form ON428MJ)");
  f.money("line35_line11", 3, "11 Line 9 minus line 10 (if negative, enter 0)");
  f.add("line35_line12", kPercent, "4", 3, nullptr, "12 Percentage of income allocated to Ontario (line 2)");
  f.money("line35_line13_1", 3, "Line 11 multiplied by the percentage on line 12").inner();
  f.money("line35_line13", 3, "13 Amount from the line above");
  addPremiumChartFields(f, 4, PremiumCells::Working);
  return f;
}

CalcList FormON_WS_MJ::buildCalcs() {
  using F = FormON_WS_MJ;
  CalcList c;
  FormWorksheet428::addCalcs(ontarioWSMJ(), c);
  // A source written as form+line is a line of another form; a bare name is a line of this one.
  c.add("line35_line1_1", &F::line35_line1_1_cal, {"T691+line98"});
  c.add("line35_line1", &F::line35_line1_cal, {"line35_line1_1"});
  c.add("line35_line2", &F::line35_line2_cal, {"T2203+column5_ON"});
  c.add("line35_line3_1", &F::line35_line3_1_cal, {"line35_line1", "line35_line2"});
  c.add("line35_line3", &F::line35_line3_cal, {"line35_line3_1"});
  c.add("line35_line4", &F::line35_line4_cal, {"line35_line1"});
  c.add("line35_line5", &F::line35_line5_cal, {"line35_line1_1", "ON428MJ+line26"});
  c.add("line35_line6", &F::line35_line6_cal, {"line35_line4", "line35_line5"});
  c.add("line35_line7_1", &F::line35_line7_1_cal, {"line35_line6"});
  c.add("line35_line7", &F::line35_line7_cal, {"line35_line7_1"});
  c.add("line35_line8_1", &F::line35_line8_1_cal, {"line35_line6"});
  c.add("line35_line8", &F::line35_line8_cal, {"line35_line8_1"});
  c.add("line35_line9", &F::line35_line9_cal, {"line35_line7", "line35_line8"});
  c.add("line35_line10", &F::line35_line10_cal, {"line35_line1_1", "ON428MJ+line29"});
  c.add("line35_line11", &F::line35_line11_cal, {"line35_line9", "line35_line10"});
  c.add("line35_line12", &F::line35_line12_cal, {"line35_line2"});
  c.add("line35_line13_1", &F::line35_line13_1_cal, {"line35_line11", "line35_line12"});
  c.add("line35_line13", &F::line35_line13_cal, {"line35_line13_1"});
  c.add("line35_line14", &F::line35_line14_cal, {"line35_line3", "line35_line13"});
  c.add("OHP_line1", &F::OHP_line1_cal, {"T1+line26000"});
  // Binds premium_cal to the 19 chart cells, three in row 1 and four in each other row. The income
  // cell they start from has its own rule just above.
  addPremiumChartCalcs(c, &F::premium_cal);
  return c;
}

class FormON_WS_MJs : public DeferredType<FormON_WS_MJ> {
 public:
  FormON_WS_MJs() : DeferredType("ON(WS)MJ", "9406-D") {}
};

LEDGER_FORM_FACTORY(FormON_WS_MJs)

}  // namespace ledger
