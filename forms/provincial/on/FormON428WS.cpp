// Form ON428WS, the Ontario worksheet: the shared worksheet charts with
// Ontario's amounts, and the chart of the Ontario additional tax for minimum
// tax purposes (line 64 of ON428): the Ontario part of the federal additional
// tax plus the surtax recomputed on the Ontario tax with it, less the surtax
// already on ON428.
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

const Worksheet428& prov::ontarioWorksheet() {
  // Built once, on the first call, and shared by reference afterwards, so a caller that runs
  // during program start-up finds it ready whichever source file is initialised first. The
  // dividend rates are fractions (0.1 is 10 %), not percents.
  static const Worksheet428 w{
      .code = "ON",
      .ageMax = 5166,
      .ageThreshold = 38463,
      .supplementMax = 4987,
      .supplementThreshold = 2920,
      .dividendEligible = 0.1,
      .dividendOther = 0.032863,
      .agePage = 1,
      .supplementPage = 2,
      .dividendPage = 3,
  };
  return w;
}

namespace {

using namespace ontario;

using lines::amount;

}  // namespace

class FormON_WS_ : public DeferredCopy<FormON_WS_, FormWorksheet428> {
 public:
  FormON_WS_() : DeferredCopy(ontarioWorksheet()) {}
  static FieldList buildResults();
  static FieldList buildFields();
  static CalcList buildCalcs();


  void line64_line1_1_cal() { store(amount("line98", "T691")); }
  // At the 33.67% of the field's label, a federal additional tax of 3,000 gives 1,010.10.
  void line64_line1_cal() { store(amount("line64_line1_1") * kMinimumTaxRate); }
  void line64_line2_cal() { store(amount("line64_line1")); }
  void line64_line3_cal() {
    if (amount("line64_line1_1") != 0) store(amount("line57", "ON428")); else storeWhole(0);
  }
  void line64_line4_cal() { store(amount("line64_line2") + amount("line64_line3")); }
  void line64_line5_1_cal() { store(amount("line64_line4")); }
  void line64_line5_cal() {
    store(surtaxFirstTier(amount("line64_line5_1")));
  }
  void line64_line6_1_cal() { store(amount("line64_line4")); }
  void line64_line6_cal() {
    store(surtaxSecondTier(amount("line64_line6_1")));
  }
  void line64_line7_cal() { store(amount("line64_line5") + amount("line64_line6")); }
  void line64_line8_cal() {
    if (amount("line64_line1_1") != 0) store(amount("line60", "ON428")); else storeWhole(0);
  }
  void line64_line9_1_cal() { store(atLeastZero(amount("line64_line7") - amount("line64_line8"))); }
  void line64_line9_cal() { store(amount("line64_line9_1")); }
  void line64_line10_cal() { store(amount("line64_line1") + amount("line64_line9")); }
};

FieldList FormON_WS_::buildResults() {
  FieldList f;
  FormWorksheet428::addResultFields(ontarioWorksheet(), f);
  // The end of the chart is declared here with the results and not in buildFields, which holds the
  // steps that lead to it.
  f.money("line64_line10", 3, "10 Ontario additional tax for minimum tax purposes, for line 64 of Form ON428: line 1 plus line 9");
  for (int col = 1; col <= 3; ++col)
    f.money("line3_col" + std::to_string(col) + "_line7", 3,
            "Your own working for line 3 of Form ON428 (column " + std::to_string(col) + ")");
  return f;
}

FieldList FormON_WS_::buildFields() {
  FieldList f;
  FormWorksheet428::addWorkingFields(ontarioWorksheet(), f);
  f.money("line64_line1_1", 3, "Federal additional tax for minimum tax purposes (line 98 of Form T691)")
      .under("Line 64 - Ontario additional tax for minimum tax purposes");
  f.money("line64_line1", 3, "1 Federal additional tax for minimum tax purposes multiplied by 33.67%");
  f.money("line64_line2", 3, "2 Amount from line 1");
  f.money("line64_line3", 3, "3 Ontario tax (line 57 of Form ON428)");
  f.money("line64_line4", 3, "4 Line 2 plus line 3");
  f.money("line64_line5_1", 3, "Amount from line 4, for line 5").inner();
  f.money("line64_line5", 3, "5 Line 4 minus $4,740, multiplied by 20% (if negative, enter 0)");
  f.money("line64_line6_1", 3, "Amount from line 4, for line 6").inner();
  f.money("line64_line6", 3, "6 Line 4 minus $6,067, multiplied by 36% (if negative, enter 0)");
  f.money("line64_line7", 3, "7 Line 5 plus line 6");
  f.money("line64_line8", 3, "8 Ontario surtax (line 60 of Form ON428)");
  f.money("line64_line9_1", 3, "Line 7 minus line 8 (if negative, enter 0)").inner();
  f.money("line64_line9", 3, "9 Amount from the line above");
  return f;
}

CalcList FormON_WS_::buildCalcs() {
  using F = FormON_WS_;
  CalcList c;
  FormWorksheet428::addCalcs(ontarioWorksheet(), c);
  c.add("line64_line1_1", &F::line64_line1_1_cal, {"T691+line98"});
  c.add("line64_line1", &F::line64_line1_cal, {"line64_line1_1"});
  c.add("line64_line2", &F::line64_line2_cal, {"line64_line1"});
  c.add("line64_line3", &F::line64_line3_cal, {"line64_line1_1", "ON428+line57"});
  c.add("line64_line4", &F::line64_line4_cal, {"line64_line2", "line64_line3"});
  c.add("line64_line5_1", &F::line64_line5_1_cal, {"line64_line4"});
  c.add("line64_line5", &F::line64_line5_cal, {"line64_line5_1"});
  c.add("line64_line6_1", &F::line64_line6_1_cal, {"line64_line4"});
  c.add("line64_line6", &F::line64_line6_cal, {"line64_line6_1"});
  c.add("line64_line7", &F::line64_line7_cal, {"line64_line5", "line64_line6"});
  c.add("line64_line8", &F::line64_line8_cal, {"line64_line1_1", "ON428+line60"});
  c.add("line64_line9_1", &F::line64_line9_1_cal, {"line64_line7", "line64_line8"});
  c.add("line64_line9", &F::line64_line9_cal, {"line64_line9_1"});
  c.add("line64_line10", &F::line64_line10_cal, {"line64_line1", "line64_line9"});
  return c;
}

class FormON_WS_s : public DeferredType<FormON_WS_> {
 public:
  FormON_WS_s() : DeferredType("ON428WS", "5006-D") {}
};

LEDGER_FORM_FACTORY(FormON_WS_s)

}  // namespace ledger
