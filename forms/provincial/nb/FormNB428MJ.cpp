// Form NB428MJ, New Brunswick tax on a multiple-jurisdiction return: the
// shared 428MJ frame with New Brunswick's chart, the minimum tax lines at
// 57 %, the share, the resident's pension and dividend credits given back,
// the foreign tax credit; then the unused low-income tax reduction the
// spouse passes over, the resident's own reduction (the unused part of it
// goes to the spouse as line 53), the political contribution and
// labour-sponsored credits and T1258's, down to line 60, which T2203 Part 5
// adds up.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/SourceFilled.h"
#include "forms/provincial/common/CoupleCredit.h"
#include "forms/provincial/common/CreditsAfterTax.h"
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

// The tax after the reduction the spouse passes over, the resident's low-income tax reduction from line 43 and its unused
// part from line 51, and the last credits.
constexpr AfterTaxLine kAfterTaxLines[] = {
    copyLine("line29", "line28"),           lessLine("line31", "line29", "line61560"),
    copyLine("line38", "line31"),           copyLine("line50", "line49"),
    lessLine("line56", "line50", "line55"), lessLine("line58", "line56", "line61670"),
    copyLine("line59", "line6", "T1258"),   lessLine("line60", "line58", "line59"),
};

// The unused reduction is worked out on the tax the reduction could take
// before the spouse's unused reduction came off it (line 29): the spouse's
// own reduction passed back would otherwise count again as this return's
// unused one, and the two returns would hand the same amounts back and forth.
constexpr LowIncomeReduction kLowIncomeReduction{
    {.name = "New Brunswick", .income = 43, .familyIncome = "line37", .total = "line42", .tax = "line38",
     .page = 2, .base = "17130", .rate = "3",
     .reductionLabel = "48 New Brunswick low-income tax reduction (line 42 minus line 47), for a resident",
     .residentOnly = true, .unused = 51, .unusedTax = "line29", .unusedPage = 3}};
constexpr CreditsAfterTax kCreditsAfterTax{&kLowIncomeReduction, kAfterTaxLines};

}  // namespace

class FormNB428MJ : public AtStartCopy<FormNB428MJ, CreditsAfterTaxFrame<Form428MJ>> {
 public:
  FormNB428MJ() : AtStartCopy(kCreditsAfterTax, newBrunswick428MJ()) {}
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

  // ---- the reduction the spouse does not use (page 2)
  // A spouse field: the unused reduction of the spouse's form.
  void line61560_cal() { store(spouseUnusedReduction()); }
  void familyIncome_cal() { familyIncomeCell(kFamilyIncome); }
  void line37_cal() { store(familyIncome(kFamilyIncome)); }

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
  void line42_cal() { store(newBrunswickReductionTotal()); }
};

FieldList FormNB428MJ::buildFields() {
  const Jurisdiction428MJ& m = newBrunswick428MJ();
  FieldList f;
  Form428MJ::addChartFields(m, f);
  Form428MJ::addProratedFields(m, f, "Line 58360 of the New Brunswick block of form T2203");
  Form428MJ::addAfterGivenBackFields(m, f);
  // ---- page 2
  f.money("line29", 2, "29 Amount from line 28").under("Part B - New Brunswick tax");
  addSpouseReductionRows(f, 2);
  f.money("line31", 2, "31 Line 29 minus line 61560 (if negative, enter 0)");
  addFamilyIncomeFields(kFamilyIncome, f, 2, "New Brunswick low-income tax reduction");
  f.money("line37", 2, "37 Adjusted family net income").within("Total of both columns");
  f.money("line38", 2, "38 Amount from line 31");
  addNewBrunswickReductionRows(f, 2);
  f.money("line42", 2, "42 Add lines 61570 to 61590 (at most $1,330)");
  addReductionFields(kLowIncomeReduction, f);
  // ---- page 3
  f.money("line50", 3, "50 Amount from line 49").under("Part C - New Brunswick tax");
  addUnusedReductionFields(kLowIncomeReduction, f);
  addPoliticalRows(f, "NB", {.contributions = "line61550", .credit = "line55", .page = 3});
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
  addCreditsAfterTaxCalcs(kCreditsAfterTax, c);
  Form428MJ::addAfterGivenBackCalcs(newBrunswick428MJ(), c);
  c.add("line61560", &F::line61560_cal, spouseUnusedReductionSources());
  addFamilyIncomeCalcs(kFamilyIncome, c, &F::familyIncome_cal);
  c.add("line37", &F::line37_cal, familyIncomeTotalSources(kFamilyIncome));
  c.add("line61580", &F::line61580_cal,
        {"spouse_in_prison", "line61570", "ID+married", "ID+common_law", "ID+widowed", "APPENDIX+marriedThisYear",
         "APPENDIX+commonLawThisYear", "T1+claim30300", "T1+spouse_claim30300", "APPENDIX+spouseNonResident",
         "ID+spouse_net_income"});
  c.add("line61590", &F::line61590_cal, {"line61570", "T1+line30400"});
  c.add("line42", &F::line42_cal, newBrunswickReductionTotalSources());
  return c;
}

class FormNB428MJs : public AtStartType<FormNB428MJ> {
 public:
  FormNB428MJs() : AtStartType("NB428MJ", "9404-C") {}
};

LEDGER_FORM_FACTORY(FormNB428MJs)

}  // namespace ledger
