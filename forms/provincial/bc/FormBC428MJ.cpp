// Form BC428MJ, British Columbia tax on a multiple-jurisdiction return: the
// shared 428MJ frame with British Columbia's chart, then the minimum tax
// lines at 33.7 %, the share, the resident's credits given back, the foreign
// tax credit, the low-income tax reduction prorated by the same share, and
// the logging, political contribution, employee investment and mining
// flow-through share credits down to line 52, which T2203 Part 5 adds up.
#include <algorithm>
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/provincial/bc/BritishColumbia.h"
#include "forms/provincial/common/CreditsAfterTax.h"
#include "forms/provincial/common/Form428MJ.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

constexpr double kReductionBase = 464;           // line 30
constexpr double kReductionIncomeLimit = 33702;  // lines 30 and 31: from it no reduction
constexpr double kInvestmentCreditMax = 2000;    // line 47

const Jurisdiction428MJ& britishColumbia428MJ() {
  static const Jurisdiction428MJ m{
      .form428 = britishColumbia428,
      .number = "9410-C",
      .chartColumns = 6,
      .first = 11,
      .minimumTaxShare = 0.337,
      .additionalFromLine120 = true,
      .addBackLines = {"_58315", "_58316", "_58330", "_58360"},
      .splitBack = "line26_1",
      .splitBackIncome = "line10",
      .splitBackShare = "line24",
      .foreignCredit = "line27",
      .political = "line43",
      .contributions = "line60400",
      .politicalChart = "line43_col",
      .contributionCeiling = 1150,
      .contributionMax = 500,
  };
  return m;
}

// British Columbia's tax after the foreign tax credit, its tax reduction
// (the basic reduction less the rate on the income over the base, at the
// share allocated) and the credits taken off in their order.
constexpr AfterTaxLine kAfterTaxLines[] = {
    copyLine("line29", "line28"),            lessLine("line33", "line31", "line32"),
    copyLine("line35", "line35_1"),          lessLine("line36", "line30", "line35"),
    copyLine("line38", "line38_1"),          lessLine("line39", "line29", "line38"),
    lessLine("line41", "line39", "line40"),  lessLine("line44", "line41", "line43"),
    copyLine("line47", "line47_1"),          lessLine("line48", "line44", "line47"),
    copyLine("line68810", "line9", "T1231"), lessLine("line50", "line48", "line68810"),
};
constexpr CreditsAfterTax kCreditsAfterTax{nullptr, kAfterTaxLines};

}  // namespace

class FormBC428MJ : public AtStartCopy<FormBC428MJ, CreditsAfterTaxFrame<Form428MJ>> {
 public:
  FormBC428MJ() : AtStartCopy(kCreditsAfterTax, britishColumbia428MJ()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();
  // A return with no net income yet has the whole basic reduction: the
  // lines start where their rules put them, so a form whose sources never
  // changed holds what a reopened one works out.
  void init_value() override {
    for (const char* line : {"line30", "line36"})
      if (FieldData* f = field(line)) setValueOf(f, chartAmountDefault(kReductionBase));
  }

  // The low-income tax reduction: 464 less 3.56 % of net income above
  // 20,668, for a net income below 33,702.
  void line30_cal() {
    if (amount("line23600_TOSI", "T1") < kReductionIncomeLimit) return store(kReductionBase);
    storeWhole(0);
  }
  void line31_cal() {
    const double income = amount("line23600_TOSI", "T1");
    if (income < kReductionIncomeLimit) return store(income);
    storeWhole(0);
  }
  void line35_1_cal() { store(amount("line33") * amount("line34")); }
  void line38_1_cal() { store(amount("line36") * amount("line37")); }
  // A third of the British Columbia logging tax, at most half the federal
  // logging tax credit.
  void line40_cal() {
    store(std::min(amount("BCLoggingTax", "APPENDIX") / 3, amount("federal_logging_tax_credit", "T1") / 2));
  }
  void line47_1_cal() { store(std::min(amount("line60450") + amount("line60470"), kInvestmentCreditMax)); }
  void line52_cal() { store(amount("line50") - amount("line51")); }
};

FieldList FormBC428MJ::buildFields() {
  const Jurisdiction428MJ& m = britishColumbia428MJ();
  FieldList f;
  Form428MJ::addChartFields(m, f);
  Form428MJ::addProratedFields(m, f, "Lines 58315, 58316, 58330 and 58360 of the British Columbia block of form T2203");
  Form428MJ::addAfterGivenBackFields(m, f);
  // ---- page 2
  f.money("line29", 2, "29 Amount from line 28").under("British Columbia tax reduction");
  f.money("line30", 2, "30 Basic reduction").inner();
  f.money("line31", 2, "31 Net income from line 23600 of your return").inner();
  f.money("line32", 2, "32 Base amount", "20668").inner();
  f.money("line33", 2, "33 Line 31 minus line 32 (if negative, enter 0)").inner();
  f.add("line34", kPercent, "2", 2, "3.56", "34 Reduction rate").inner();
  f.money("line35_1", 2, "Line 33 multiplied by the rate on line 34").inner();
  f.money("line35", 2, "35 Line 33 multiplied by the rate");
  f.money("line36", 2, "36 Line 30 minus line 35 (if negative, enter 0)");
  f.add("line37", kPercent, "4", 2, "0", "37 Percentage of income allocated to British Columbia");
  f.money("line38", 2, "38 British Columbia tax reduction: line 36 multiplied by the percentage on line 37");
  f.money("line38_1", 2, "Line 36 multiplied by the percentage on line 37").inner();
  f.money("line39", 2, "39 Line 29 minus line 38 (if negative, enter 0)");
  f.money("line40", 2, "40 British Columbia logging tax credit");
  f.money("line41", 2, "41 Line 39 minus line 40 (if negative, enter 0)");
  addPoliticalRows(f, "BC", {.contributions = "line60400", .credit = "line43", .page = 2});
  f.money("line44", 2, "44 Line 41 minus line 43 (if negative, enter 0)");
  f.money("line60450", 2, "60450 Employee share ownership plan tax credit (certificates ESOP 20)")
      .within("Employee investment tax credits")
      .inner();
  f.money("line60470", 2, "60470 Employee venture capital tax credit (certificates EVCC 30)").inner();
  f.money("line47", 2, "47 Employee investment tax credits (maximum $2,000)");
  f.money("line47_1", 2, "Line 60450 plus line 60470 (maximum $2,000)").inner();
  f.money("line48", 2, "48 Line 44 minus line 47 (if negative, enter 0)");
  f.money("line68810", 2, "68810 British Columbia mining flow-through share tax credit (form T1231)");
  f.money("line50", 2, "50 Line 48 minus line 68810 (if negative, enter 0)");
  f.money("line51", 2, "51 Other amounts to deduct");
  f.money("line52", 2, "52 British Columbia tax: line 50 minus line 51");
  return f;
}

CalcList FormBC428MJ::buildCalcs() {
  using F = FormBC428MJ;
  CalcList c;
  Form428MJ::addCalcs(britishColumbia428MJ(), c);
  Form428MJ::addAfterGivenBackCalcs(britishColumbia428MJ(), c);
  addCreditsAfterTaxCalcs(kCreditsAfterTax, c);
  c.add("line30", &F::line30_cal, {"T1+line23600_TOSI"});
  c.add("line31", &F::line31_cal, {"T1+line23600_TOSI"});
  c.add("line35_1", &F::line35_1_cal, {"line33", "line34"});
  c.add("line37", &F::share_cal, {"T2203+column5_BC"});
  c.add("line38_1", &F::line38_1_cal, {"line36", "line37"});
  c.add("line40", &F::line40_cal, {"APPENDIX+BCLoggingTax", "T1+federal_logging_tax_credit"});
  c.add("line47_1", &F::line47_1_cal, {"line60450", "line60470"});
  c.add("line52", &F::line52_cal, {"line50", "line51"});
  return c;
}

class FormBC428MJs : public AtStartType<FormBC428MJ> {
 public:
  FormBC428MJs() : AtStartType("BC428MJ", "9410-C") {}
};

LEDGER_FORM_FACTORY(FormBC428MJs)

}  // namespace ledger
