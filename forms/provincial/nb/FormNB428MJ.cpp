// Form NB428MJ, New Brunswick tax on a multiple-jurisdiction return: the
// shared 428MJ frame with New Brunswick's chart, the minimum tax lines at
// 57 %, the share, the resident's pension and dividend credits given back,
// the foreign tax credit; then the unused low-income tax reduction the
// spouse passes over, the resident's own reduction (the unused part of it
// goes to the spouse as line 53), the political contribution and
// labour-sponsored credits and T1258's, down to line 60, which T2203 Part 5
// adds up.
#include <algorithm>
#include <string>

#include "engine/CalcReads.h"
#include "engine/FieldAccess.h"
#include "engine/FormBase.h"
#include "engine/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/ResidenceSource.h"
#include "forms/common/SourceFilled.h"
#include "forms/provincial/common/CoupleCredit.h"
#include "forms/provincial/common/Form428MJ.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/nb/NewBrunswick.h"

namespace ledger {

using namespace prov;

namespace {

const Jurisdiction428MJ& newBrunswick428MJ() {
  static const Jurisdiction428MJ m{
      .form428 = newBrunswick428,
      .number = "9404-C",
      .chartColumns = 5,
      .first = 11,
      .minimumTaxShare = kNBMinimumTaxShare,
      .additionalFromLine120 = false,
      .addBackLines = {"_58360"},
      .splitBack = "line26_1",
      .splitBackIncome = "line10",
      .splitBackShare = "line24",
      .foreignCredit = "line27",
      .political = "line55",
      .contributions = "line61550",
      .politicalChart = "line55_col",
      .contributionCeiling = kNBContributionsCeiling,
      .contributionMax = kNBContributionCreditMax,
  };
  return m;
}

// Lines 32 to 36, with the deductions of lines 23200 and 12500.
const FamilyIncomeChart kFamilyIncome{32, true};

}  // namespace

class FormNB428MJ : public AtStartCopy<FormNB428MJ, Form428MJ> {
 public:
  FormNB428MJ() : AtStartCopy(newBrunswick428MJ()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void init_value() override {
    if (FieldData* f = field("line61570")) setValueOf(f, format("%.0f", kNBReduction));
  }
  // Printed while income is allocated to New Brunswick.
  int printNum() override { return Form428MJ::printNum() < 0 ? -1 : 2; }
  bool form_validate(FieldData& f) override { return newBrunswickEntryValid(f); }
  void Form_Change(FieldData& f) override {
    if (nameOf(f) == "line61570") oneClaimPerCouple(f, "NB428");
  }

  // ---- the tax on the income allocated to New Brunswick (page 1)
  void line26_cal() { store(atLeastZero(amount("line20") - amount("line25")) + amount("line26_1")); }
  void line28_cal() { store(atLeastZero(amount("line26") - amount("line27"))); }
  void line29_cal() { store(amount("line28")); }

  // ---- the reduction the spouse does not use (page 2)
  // A spouse field: the unused reduction of the spouse's form.
  void line61560_cal() { store(spouseUnusedReduction()); }
  void line31_cal() { store(atLeastZero(amount("line29") - amount("line61560"))); }
  void familyIncome_cal() { familyIncomeCell(kFamilyIncome); }
  void line37_cal() { store(familyIncome(kFamilyIncome)); }
  void line38_cal() { store(amount("line31")); }

  // ---- the low-income tax reduction, a resident's only
  void line61580_cal() {
    const bool qualifies = !filled("spouse_in_prison") && amount("line61570") != 0 && spouseOfTheYear() &&
                           spouseAmountClaimed() && !filled("spouseNonResident", "APPENDIX") &&
                           !fieldShownText("spouse_net_income", "ID").empty();
    if (qualifies) store(kNBReduction); else storeWhole(0);
  }
  void line61590_cal() {
    if (amount("line61570") != 0 && amount("line30400", "T1") != 0) store(kNBReduction); else storeWhole(0);
  }
  void line42_cal() {
    store(std::min(amount("line61570") + amount("line61580") + amount("line61590"), kNBReductionMax));
  }
  void line43_cal() { store(amount("line37")); }
  void line45_cal() { store(atLeastZero(amount("line43") - amount("line44"))); }
  void line47_1_cal() { store(amount("line45") * amount("line46")); }
  void line47_cal() { store(amount("line47_1")); }
  void line48_1_cal() {
    if (!resident()) return storeWhole(0);
    store(atLeastZero(amount("line42") - amount("line47")));
  }
  void line48_cal() { store(amount("line48_1")); }
  void line49_cal() { store(atLeastZero(amount("line38") - amount("line48"))); }

  // ---- what the reduction leaves unused, and the last credits (page 3)
  void line50_cal() { store(amount("line49")); }
  void line51_cal() { store(amount("line48")); }
  // The tax the reduction could take before the spouse's unused reduction
  // came off it: the spouse's own reduction passed back would otherwise
  // count again as this return's unused one, and the two returns would
  // hand the same amounts back and forth.
  void line52_cal() { store(amount("line29")); }
  void line53_cal() { store(atLeastZero(amount("line51") - amount("line52"))); }
  void line56_cal() { store(atLeastZero(amount("line50") - amount("line55"))); }
  void line58_cal() { store(atLeastZero(amount("line56") - amount("line61670"))); }
  void line59_cal() { store(amount("line6", "T1258")); }
  void line60_cal() { store(atLeastZero(amount("line58") - amount("line59"))); }
};

FieldList FormNB428MJ::buildFields() {
  const Jurisdiction428MJ& m = newBrunswick428MJ();
  FieldList f;
  Form428MJ::addChartFields(m, f);
  Form428MJ::addProratedFields(m, f, "Line 58360 of the New Brunswick block of form T2203");
  f.money("line26_1", 1, "Line 10 multiplied by the percentage on line 24 (the tax on split income not allocated)")
      .inner();
  f.money("line26", 1, "26 Line 20 minus line 25 (if negative, enter 0), plus the tax on split income not allocated");
  f.money("line27", 1, "27 New Brunswick foreign tax credit (form T2036), for a resident of New Brunswick");
  f.money("line28", 1, "28 Line 26 minus line 27 (if negative, enter 0)");
  // ---- page 2
  f.money("line29", 2, "29 Amount from line 28").under("Part B - New Brunswick tax");
  f.text("spouse_in_prison", 2, "Your spouse or common-law partner was in prison for 90 days or more")
      .within("Low-income tax reduction claimed by your spouse or common-law partner")
      .tick();
  f.add("line61560", kMoney, nullptr, 2, nullptr,
        "61560 Low-income tax reduction claimed by your spouse or common-law partner", true);
  f.money("line31", 2, "31 Line 29 minus line 61560 (if negative, enter 0)");
  addFamilyIncomeFields(kFamilyIncome, f, 2, "New Brunswick low-income tax reduction");
  f.money("line37", 2, "37 Adjusted family net income").within("Total of both columns");
  f.money("line38", 2, "38 Amount from line 31");
  f.whole("line61570", 2, "61570 Basic reduction").inner();
  f.whole("line61580", 2, "61580 Reduction for your spouse or common-law partner").inner();
  f.whole("line61590", 2, "61590 Reduction for an eligible dependant").inner();
  f.money("line42", 2, "42 Add lines 61570 to 61590 (at most $1,330)");
  f.money("line43", 2, "43 Adjusted family net income (line 37)").inner();
  f.money("line44", 2, "44 Base amount", "17130").inner();
  f.money("line45", 2, "45 Line 43 minus line 44 (if negative, enter 0)").inner();
  f.add("line46", kPercent, "0", 2, "3", "46 Reduction rate").inner();
  f.money("line47", 2, "47 Line 45 multiplied by the rate").inner();
  f.money("line47_1", 2, "Line 45 multiplied by the rate on line 46").inner();
  f.money("line48", 2, "48 New Brunswick low-income tax reduction (line 42 minus line 47), for a resident");
  f.money("line48_1", 2, "Line 42 minus line 47 (if negative, enter 0)").inner();
  f.money("line49", 2, "49 Line 38 minus line 48 (if negative, enter 0)");
  // ---- page 3
  f.money("line50", 3, "50 Amount from line 49").under("Part C - New Brunswick tax");
  f.money("line51", 3, "51 Amount from line 48").within("Unused low-income tax reduction").inner();
  f.money("line52", 3, "52 Amount from line 29").inner();
  f.money("line53", 3, "53 Unused reduction your spouse or common-law partner can claim (line 51 minus line 52)");
  f.whole("line61550", 3, "61550 New Brunswick political contributions made in 2019")
      .within("New Brunswick political contribution tax credit")
      .inner();
  f.money("line55", 3, "55 New Brunswick political contribution tax credit (use the worksheet)");
  f.money("line56", 3, "56 Line 50 minus line 55 (if negative, enter 0)");
  f.money("line61670", 3, "61670 Labour-sponsored venture capital tax credit (maximum $2,000)")
      .within("Other New Brunswick credits");
  f.money("line58", 3, "58 Line 56 minus line 61670 (if negative, enter 0)");
  f.money("line59", 3, "59 Small business investor tax credit (form T1258)");
  f.money("line60", 3, "60 New Brunswick tax: line 58 minus line 59 (if negative, enter 0)");
  return f;
}

CalcList FormNB428MJ::buildCalcs() {
  using F = FormNB428MJ;
  CalcList c;
  Form428MJ::addCalcs(newBrunswick428MJ(), c);
  c.add("line26", &F::line26_cal, {"line20", "line25", "line26_1"});
  c.add("line28", &F::line28_cal, {"line26", "line27"});
  c.add("line29", &F::line29_cal, {"line28"});
  c.add("line61560", &F::line61560_cal, spouseUnusedReductionSources());
  c.add("line31", &F::line31_cal, {"line29", "line61560"});
  addFamilyIncomeCalcs(kFamilyIncome, c, &F::familyIncome_cal);
  c.add("line37", &F::line37_cal, familyIncomeTotalSources(kFamilyIncome));
  c.add("line38", &F::line38_cal, {"line31"});
  c.add("line61580", &F::line61580_cal,
        {"spouse_in_prison", "line61570", "ID+married", "ID+common_law", "ID+widowed", "APPENDIX+marriedThisYear",
         "APPENDIX+commonLawThisYear", "T1+claim30300", "T1+spouse_claim30300", "APPENDIX+spouseNonResident",
         "ID+spouse_net_income"});
  c.add("line61590", &F::line61590_cal, {"line61570", "T1+line30400"});
  c.add("line42", &F::line42_cal, {"line61570", "line61580", "line61590"});
  c.add("line43", &F::line43_cal, {"line37"});
  c.add("line45", &F::line45_cal, {"line43", "line44"});
  c.add("line47_1", &F::line47_1_cal, {"line45", "line46"});
  c.add("line47", &F::line47_cal, {"line47_1"});
  c.add("line48_1", &F::line48_1_cal, {kResidenceSource, "line42", "line47"});
  c.add("line48", &F::line48_cal, {"line48_1"});
  c.add("line49", &F::line49_cal, {"line38", "line48"});
  c.add("line50", &F::line50_cal, {"line49"});
  c.add("line51", &F::line51_cal, {"line48"});
  c.add("line52", &F::line52_cal, {"line29"});
  c.add("line53", &F::line53_cal, {"line51", "line52"});
  c.add("line56", &F::line56_cal, {"line50", "line55"});
  c.add("line58", &F::line58_cal, {"line56", "line61670"});
  c.add("line59", &F::line59_cal, {"T1258+line6"});
  c.add("line60", &F::line60_cal, {"line58", "line59"});
  return c;
}

class FormNB428MJs : public AtStartType<FormNB428MJ> {
 public:
  FormNB428MJs() : AtStartType("NB428MJ", "9404-C") {}
};

LEDGER_FORM_FACTORY(FormNB428MJs)

}  // namespace ledger
