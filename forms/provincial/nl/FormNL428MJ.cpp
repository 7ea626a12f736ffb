// Form NL428MJ, Newfoundland and Labrador tax on a multiple-jurisdiction
// return: the shared 428MJ frame with the province's chart, the minimum tax
// lines at 58 %, the share, the resident's credits given back and the
// foreign tax credit (line 28 may go below 0: line 32 holds it at 0), then
// the political contribution credit, the T1272 and T1297 credits, lines
// 61820 and 38, the reduction the spouse passes over, the resident's
// low-income tax reduction on the family income and the resident's levy
// from the worksheet's chart, down to line 62, which T2203 Part 5 adds up.
// What this return's tax does not absorb of the reduction goes to the
// spouse as line 65.
#include <string>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/common/ResidenceSource.h"
#include "forms/provincial/common/CoupleCredit.h"
#include "forms/provincial/common/CreditsAfterTax.h"
#include "forms/provincial/common/Form428MJ.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/nl/NewfoundlandLabrador.h"

namespace ledger {

using namespace prov;

namespace {

constexpr double kContributionsCeiling = 1150;  // line 31: above it the maximum
constexpr double kContributionCreditMax = 500;
constexpr double kBasicReduction = 850;         // line 61870
constexpr int kLevyRows = 18;

// Lines 43 to 47, with the deductions of lines 23200 and 12500.
const FamilyIncomeChart kFamilyIncome{43, true};

const Jurisdiction428MJ& newfoundland428MJ() {
  static const Jurisdiction428MJ m{
      .form428 = newfoundland428,
      .number = "9401-C",
      .chartColumns = 5,
      .first = 11,
      .minimumTaxShare = 0.58,
      .additionalFromLine120 = true,
      .addBackLines = {"_58330", "_58360"},
      .splitBack = "line26_1",
      .splitBackIncome = "line10",
      .splitBackShare = "line24",
      .foreignCredit = "line27",
      .political = "line31",
      .contributions = "line61750",
      .politicalChart = "line31_col",
      .contributionCeiling = kContributionsCeiling,
      .contributionMax = kContributionCreditMax,
      .dividendWithOther = "line13_2_line6",
      .dividendEligibleOnly = "line13_1_line2",
  };
  return m;
}

std::string levyRow(int row) { return "NLTDRI_col4_line" + std::to_string(row); }


// Newfoundland and Labrador's credits taken off in their order, the
// reduction the spouse passes over, the low-income tax reduction's copies
// and the unused reduction (lines 63 to 65).
constexpr AfterTaxLine kAfterTaxLines[] = {
    copyLine("line29", "line28"),              lessLine("line32", "line29", "line31"),
    copyLine("line33", "line6", "T1272"),      lessLine("line34", "line32", "line33"),
    copyLine("line35", "line6", "T1297"),      lessLine("line36", "line34", "line35"),
    copyLine("line39", "line39_1"),            lessLine("line40", "line36", "line39"),
    lessLine("line42", "line40", "line61860"), copyLine("line49", "line42"),
    copyLine("line54", "line48"),              lessLine("line56", "line54", "line55"),
    copyLine("line58", "line58_1"),            copyLine("line59", "line59_1"),
    lessLine("line60", "line49", "line59"),    copyLine("line63", "line59"),
    copyLine("line64", "line42"),              lessLine("line65", "line63", "line64"),
};
constexpr CreditsAfterTax kCreditsAfterTax{nullptr, kAfterTaxLines};

}  // namespace

class FormNL428MJ : public AtStartCopy<FormNL428MJ, CreditsAfterTaxFrame<Form428MJ>> {
 public:
  FormNL428MJ() : AtStartCopy(kCreditsAfterTax, newfoundland428MJ()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void init_value() override {
    if (FieldData* f = field("line55")) setValueOf(f, chartAmountDefault(kNLThresholdSingle));
    if (FieldData* f = field("line61870")) setValueOf(f, chartAmountDefault(kBasicReduction));
  }
  bool form_validate(FieldData& f) override { return nlEntryValid(f); }
  void Form_Change(FieldData& f) override {
    if (nameOf(f) == "line61870") oneClaimPerCouple(f, "NL428");
  }

  // ---- the tax after the share (page 1): line 28 is not held at 0
  void line28_cal() { store(amount("line26") - amount("line27")); }
  // ---- credits after the share (page 2)
  void line39_1_cal() { store(amount("line61820") + amount("line38")); }
  void line61860_cal();

  // ---- adjusted family net income
  void familyIncome_cal() { familyIncomeCell(kFamilyIncome); }
  void line48_cal() { store(nlFamilyIncome(kFamilyIncome)); }

  // ---- low-income tax reduction and levy (page 3)
  void line61880_cal() { nlSpouseReduction(amount("line61870") != 0); }
  void line61890_cal() { nlDependantReduction(amount("line61870") != 0, amount(m_.blockLine("_58160"), "T2203")); }
  void line53_cal() { store(amount("line61870") + amount("line61880") + amount("line61890")); }
  void line55_cal() { store(nlThreshold(amount("line61880"), amount("line61890"))); }
  void line58_1_cal() { store(amount("line56") * amount("line57")); }
  void line59_1_cal() {
    if (!resident()) return storeWhole(0);
    store(atLeastZero(amount("line53") - amount("line58")));
  }
  void line61_cal() {
    if (!resident()) return storeWhole(0);
    double v = 0;
    for (int row = 1; row <= kLevyRows; ++row) v += amount(levyRow(row), m_.worksheet());
    store(v);
  }
  void line62_cal() { store(amount("line60") + amount("line61")); }
};

// A spouse field: its sources are read in the spouse's return, where the
// unused reduction stands on the form the spouse files, NL428MJ for a
// multiple-jurisdiction return and NL428 otherwise.
void FormNL428MJ::line61860_cal() {
  if (fieldValue("self_employ_province", "ID").text() == "MJ") return store(amount("line65"));
  store(amount("line97", "NL428"));
}

FieldList FormNL428MJ::buildFields() {
  const Jurisdiction428MJ& m = newfoundland428MJ();
  FieldList f;
  Form428MJ::addChartFields(m, f);
  Form428MJ::addProratedFields(m, f, "Lines 58330 and 58360 of the Newfoundland and Labrador block of form T2203");
  Form428MJ::addAfterGivenBackFields(m, f, false);
  // ---- page 2
  f.money("line29", 2, "29 Amount from line 28").under("Newfoundland and Labrador tax");
  addPoliticalRows(f, "NL", {.contributions = "line61750", .credit = "line31", .page = 2});
  f.money("line32", 2, "32 Line 29 minus line 31 (if negative, enter 0)");
  f.money("line33", 2, "33 Newfoundland and Labrador direct equity tax credit (form T1272)")
      .within("Other Newfoundland and Labrador credits");
  f.money("line34", 2, "34 Line 32 minus line 33 (if negative, enter 0)");
  f.money("line35", 2, "35 Newfoundland and Labrador resort property investment tax credit (form T1297)");
  f.money("line36", 2, "36 Line 34 minus line 35 (if negative, enter 0)");
  f.money("line61820", 2, "61820 Newfoundland and Labrador research and development tax credit (at most $75,000)")
      .inner();
  f.money("line38", 2, "38 Other Newfoundland and Labrador credits").inner();
  f.money("line39_1", 2, "Line 61820 plus line 38").inner();
  f.money("line39", 2, "39 Line 61820 plus line 38");
  f.money("line40", 2, "40 Line 36 minus line 39 (if negative, enter 0)");
  f.add("line61860", kMoney, nullptr, 2, nullptr,
        "61860 Low-income tax reduction transferred from your spouse or common-law partner", true)
      .within("Reduction transferred from your spouse or common-law partner");
  f.money("line42", 2, "42 Line 40 minus line 61860 (if negative, enter 0)");
  addFamilyIncomeFields(kFamilyIncome, f, 2, "Newfoundland and Labrador low-income tax reduction");
  f.money("line48", 2, "48 Adjusted family net income").within("Total of both columns");
  // ---- page 3
  f.money("line49", 3, "49 Amount from line 42").under("Low-income tax reduction");
  f.whole("line61870", 3, "61870 Basic reduction, for a resident of Newfoundland and Labrador").inner();
  f.whole("line61880", 3, "61880 Reduction for your spouse or common-law partner").inner();
  f.whole("line61890", 3, "61890 Reduction for an eligible dependant").inner();
  f.money("line53", 3, "53 Total reductions: add lines 61870 to 61890").inner();
  f.money("line54", 3, "54 Adjusted family net income (line 48)").inner();
  f.money("line55", 3,
          "55 Income threshold ($20,354, or $34,417 with a reduction for a spouse or an eligible dependant)")
      .inner();
  f.money("line56", 3, "56 Line 54 minus line 55 (if negative, enter 0)").inner();
  f.add("line57", kPercent, "0", 3, "16", "57 Reduction rate").inner();
  f.money("line58_1", 3, "Line 56 multiplied by the rate on line 57").inner();
  f.money("line58", 3, "58 Line 56 multiplied by the rate").inner();
  f.money("line59_1", 3, "Line 53 minus line 58 (if negative, enter 0)").inner();
  f.money("line59", 3, "59 Newfoundland and Labrador low-income tax reduction, for a resident");
  f.money("line60", 3, "60 Line 49 minus line 59 (if negative, enter 0)");
  f.money("line61", 3, "61 Newfoundland and Labrador temporary deficit reduction levy (from the worksheet), for a resident")
      .within("Newfoundland and Labrador tax");
  f.money("line62", 3, "62 Newfoundland and Labrador tax on multiple-jurisdiction income: line 60 plus line 61");
  f.money("line63", 3, "63 Amount from line 59").within("Unused low-income tax reduction").inner();
  f.money("line64", 3, "64 Amount from line 42").inner();
  f.money("line65", 3, "65 Unused reduction your spouse or common-law partner can claim (line 63 minus line 64)");
  return f;
}

CalcList FormNL428MJ::buildCalcs() {
  using F = FormNL428MJ;
  const Jurisdiction428MJ& m = newfoundland428MJ();
  CalcList c;
  Form428MJ::addCalcs(m, c);
  Form428MJ::addAfterGivenBackCalcs(m, c, false);
  c.add("line28", &F::line28_cal, {"line26", "line27"});
  addCreditsAfterTaxCalcs(kCreditsAfterTax, c);
  c.add("line39_1", &F::line39_1_cal, {"line61820", "line38"});
  // Read in the spouse's return.
  c.add("line61860", &F::line61860_cal, {"ID+self_employ_province", "line65", "NL428+line97"});

  addFamilyIncomeCalcs(kFamilyIncome, c, &F::familyIncome_cal);
  std::vector<std::string> family = familyIncomeTotalSources(kFamilyIncome);
  family.push_back("ID+spouse_net_income");
  c.add("line48", &F::line48_cal, family);
  std::vector<std::string> spouse = kSpouseIncomeCountsSources;
  spouse.push_back("ID+spouse_net_income");
  spouse.push_back("line61870");
  c.add("line61880", &F::line61880_cal, spouse);
  c.add("line61890", &F::line61890_cal, {"line61870", "T2203+" + m.blockLine("_58160")});
  c.add("line53", &F::line53_cal, {"line61870", "line61880", "line61890"});
  c.add("line55", &F::line55_cal, {"line61880", "line61890"});
  c.add("line58_1", &F::line58_1_cal, {"line56", "line57"});
  c.add("line59_1", &F::line59_1_cal, {kResidenceSource, "line53", "line58"});
  std::vector<std::string> levy;
  for (int row = 1; row <= kLevyRows; ++row) levy.push_back(sourceKey(m.worksheet(), levyRow(row)));
  levy.push_back(kResidenceSource);
  c.add("line61", &F::line61_cal, levy);
  c.add("line62", &F::line62_cal, {"line60", "line61"});
  return c;
}

class FormNL428MJs : public AtStartType<FormNL428MJ> {
 public:
  FormNL428MJs() : AtStartType("NL428MJ", "9401-C") {}
};

LEDGER_FORM_FACTORY(FormNL428MJs)

}  // namespace ledger
