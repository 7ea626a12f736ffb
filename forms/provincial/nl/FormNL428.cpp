// Form NL428, Newfoundland and Labrador tax and credits: the shared 428 frame
// with the province's amounts and its child care amount (line 58320), then
// its tax after credits (the political contribution credit, the credits of
// T1272 and T1297 and the credits entered on lines 61820 and 70), the
// low-income tax reduction that a couple shares (what one spouse's tax does
// not absorb passes to the other return as line 61860), and the levy on
// taxable income above 50,000, down to line 94, which reaches T1 line 42800
// through T1206.
#include <cmath>
#include <algorithm>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/ResidenceSource.h"
#include "forms/common/SourceFilled.h"
#include "forms/provincial/common/CoupleCredit.h"
#include "forms/provincial/common/CreditsAfterTax.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/nl/LevyChart.h"
#include "forms/provincial/nl/NewfoundlandLabrador.h"

namespace ledger {

using namespace prov;

namespace {
// Newfoundland and Labrador's lines after the tax on taxable income, from
// line 51, with its share of the federal minimum tax amounts (lines 61540
// and 58) and the worksheet's dividend lines, numbered on its own chart.
const TaxAfterCredits kAfterCredits{.first = 51,
                                    .minimumTaxShare = 0.58,
                                    .name = "Newfoundland and Labrador",
                                    .copy = TaxAfterCredits::Copy::BeforeCredits,
                                    .provincial = true,
                                    .rows = {.dividendEntry = true,
                                             .otherCredit = "Newfoundland and Labrador overseas employment tax credit",
                                             .otherCreditFederal = "Federal overseas employment tax credit"},
                                    .dividendWithOther = "line61520_2_line6",
                                    .dividendAllEligible = "line61520_1_line2"};
}  // namespace

const Jurisdiction428& prov::newfoundland428() {
  // Line 58440's base amount; with the worksheet's supplement, its most.
  constexpr double kDisability = 6352;
  static const Jurisdiction428 j{
      .code = "NL",
      .number = "5001-C",
      .basic = 9414,
      .spouseBase = 8462,
      .spouseCap = 7692,
      .dependantCap = 7692,
      .pensionMax = 1000,
      .disability = kDisability,
      .disabilityMax = kDisability + newfoundlandWS().supplementMax,
      .medicalMax = 2050,
      .donationLowRate = 0.087,
      .donationHighRate = 0.183,
      .credits =
          {
              {"line58200"},
              {"line58240", nullptr}, {"line58280", nullptr}, {"line58300", nullptr}, {"line58305", nullptr},
              {"line58315"}, {"line58316"},
              {"line58320", "0", "58320 Child care amount"},
              {"line58330"}, {"line58360"}, {"line58400"}, {"line58440"}, {"line58480"}, {"line58520"},
              {"line58560"}, {"line58600"}, {"line58640"},
          },
      .subtotal = "line27",
      .subtotalCopy = "line28",
      .rateField = "line35",
      .rateDefault = "8.7",
      .donationLow = "line37",
      .donationLowBase = "line37_1",
      .donationHigh = "line38",
      .donationHighBase = "line38_1",
      .taxable = "line41",
      .taxOnIncome = "line49",
      .s2Transfer = "line9",
      .s11Claim = "line13",
      .chart = {{0, 0.087, 0},
                {37591, 0.145, 3270},
                {75181, 0.158, 8721},
                {134224, 0.173, 18050},
                {187913, 0.183, 27338}},
      .creditPage = 1,
      .medicalPage = 1,
      .chartPage = 2,
      .afterCredits = &kAfterCredits,
  };
  return j;
}

namespace {

// The year's Newfoundland and Labrador constants of its own lines.
constexpr double kContributionsCeiling = 1150;  // line 63: above it the maximum
constexpr double kContributionCreditMax = 500;
constexpr double kCreditsEnteredMax = 75000;    // line 61820
constexpr double kBasicReduction = 850;         // line 61870
constexpr double kFamilyReduction = 474;        // lines 61880 and 61890
constexpr double kThresholdFamily = 34417;       // line 87, with a spouse or dependant reduction

// Lines 75 to 79, with the deductions of lines 23200 and 12500.
const FamilyIncomeChart kFamilyIncome{75, true};
const char kBothClaimed[] = "You can't claim both line 61860 and 61870.";

// The credits taken off the tax in their order, the reduction the spouse
// passes over, then the low-income tax reduction from line 86 on the
// threshold line 87 the form works out, and its unused part from line 95.
constexpr AfterTaxLine kAfterTaxLines[] = {
    lessLine("line64", "line61", "line63"),    copyLine("line65", "line6", "T1272"),
    lessLine("line66", "line64", "line65"),    copyLine("line67", "line6", "T1297"),
    lessLine("line68", "line66", "line67"),    copyLine("line71", "line71_1"),
    lessLine("line72", "line68", "line71"),    copyLine("line61860", "line97"),
    lessLine("line74", "line72", "line61860"), copyLine("line81", "line74"),
};

constexpr LowIncomeReduction kLowIncomeReduction{
    {.name = "Newfoundland and Labrador", .income = 86, .familyIncome = "line80", .total = "line85",
     .tax = "line81", .page = 3, .base = nullptr, .rate = "16",
     .baseLabel = "87 Income threshold ($20,354, or $34,417 with a reduction for a spouse or an eligible dependant)",
     .reductionLabel =
         "91 Newfoundland and Labrador low-income tax reduction: line 85 minus line 90 (if negative, enter 0)",
     .workingFirst = true, .unused = 95, .unusedTax = "line72"}};
constexpr CreditsAfterTax kCreditsAfterTax{&kLowIncomeReduction, kAfterTaxLines};

// The spouse's net income is shown on form ID (an entered 0 counts).
bool spouseIncomeShown() { return !fieldShownText("spouse_net_income", "ID").empty(); }

}  // namespace

// ---- the low-income tax reduction's rules, shared with NL428MJ

double prov::nlFamilyIncome(const FamilyIncomeChart& c) {
  const bool withSpouse = !filled("spouseNonResident", "APPENDIX") && spouseOfTheYear() &&
                          spouseAmountClaimed() && spouseIncomeShown();
  return fieldValue(c.cell(1, 5)).num() + (withSpouse ? fieldValue(c.cell(2, 5)).num() : 0);
}

// On a couple's two returns the spouse's net income need not be shown.
void prov::nlSpouseReduction(bool claimed) {
  const bool spouse = spouseOfTheYear() && spouseAmountClaimed() &&
                      (spouseIncomeShown() || FormFrame::isCouple());
  if (spouse && claimed) return FormData::store(kFamilyReduction);
  FormData::storeWhole(0);
}

void prov::nlDependantReduction(bool claimed, double dependant) {
  if (claimed && dependant != 0) return FormData::store(kFamilyReduction);
  FormData::storeWhole(0);
}

double prov::nlThreshold(double spouseReduction, double dependantReduction) {
  return spouseReduction == 0 && dependantReduction == 0 ? kNLThresholdSingle : kThresholdFamily;
}

class FormNL428 : public AtStartCopy<FormNL428, CreditsAfterTaxFrame<Form428>> {
 public:
  FormNL428() : AtStartCopy(kCreditsAfterTax, newfoundland428()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void init_value() override {
    if (FieldData* f = field("line58040")) setValueOf(f, "9414");
    if (FieldData* f = field("line58120_1")) setValueOf(f, "8462");
    if (FieldData* f = field("line87")) setValueOf(f, format("%.0f", kNLThresholdSingle));
    if (FieldData* f = field("line61870")) setValueOf(f, format("%.0f", kBasicReduction));
  }
  bool form_validate(FieldData& f) override;
  void Form_Change(FieldData& f) override {
    if (nameOf(f) == "line61870") oneClaimPerCouple(f, "NL428");
  }

  // ---- credits (page 1)
  void line58320_cal() { store(amount("line21400", "T1")); }

  // ---- tax after credits (page 2)
  void line63_cal() {
    store(worksheetChartCredit(newfoundland428(), "line63_col", amount("line61750"), kContributionsCeiling,
                               kContributionCreditMax));
  }
  void line71_1_cal() { store(amount("line61820") + amount("line70")); }

  // ---- low-income tax reduction (page 3)
  void familyIncome_cal() { familyIncomeCell(kFamilyIncome); }
  void line80_cal() { store(nlFamilyIncome(kFamilyIncome)); }
  // The reductions that need the basic one are worked out for a resident
  // only: the form of another province is recalculated in part when a file
  // is loaded, and its reductions must not then come from marks it never
  // followed.
  bool basicClaimed() const { return resident() && amount("line61870") != 0; }
  void line61880_cal() { nlSpouseReduction(basicClaimed()); }
  void line61890_cal() { nlDependantReduction(basicClaimed(), amount("line58160")); }
  void line85_cal() { store(amount("line61870") + amount("line61880") + amount("line61890")); }
  void line87_cal() { store(nlThreshold(amount("line61880"), amount("line61890"))); }
  void line93_cal() {
    double v = 0;
    for (int row = 1; row <= levy::kRows; ++row) v += amount(levy::cell(4, row));
    store(v);
  }
  void line94_cal() { store(amount("line92") + amount("line93")); }

  // ---- the levy chart (page 4), one method per column for its 18 rows
  void NLTDRI_line1_cal() { levy::taxableIncome(); }
  void NLTDRI_col1_line_cal(int row) { levy::levyCell(1, row); }
  void NLTDRI_col2_line_cal(int row) { levy::levyCell(2, row); }
  void NLTDRI_col3_line_cal(int row) { levy::levyCell(3, row); }
  void NLTDRI_col4_line_cal(int row) { levy::levyCell(4, row); }
};

bool FormNL428::form_validate(FieldData& f) { return nlEntryValid(f); }

bool prov::nlEntryValid(FieldData& f) {
  const std::string& name = nameOf(f);
  if (name == "line61860") return exclusiveClaimValid(f, "line61870", kBothClaimed);
  if (name == "line61870") return exclusiveClaimValid(f, "line61860", kBothClaimed);
  if (name == "line61820" && leadingNumber(FormFrame::checkedEntry()) > kCreditsEnteredMax) {
    setMsgBox("Line 61820 can't be greater than $75,000.");
    return false;
  }
  return true;
}

FieldList FormNL428::buildFields() {
  FieldList f;
  Form428::addFields(newfoundland428(), f);
  // ---- page 2, after the tax on taxable income
  Form428::addTaxAfterCreditsFields(newfoundland428(), f);
  f.row("line56").label("56 Line 61500 plus lines 61520 and 61540");
  f.row("line56_1").label("Total of lines 61500, 61520 and 61540");
  addPoliticalRows(f, "NL",
                   {.contributions = "line61750", .credit = "line63", .page = 2, .worksheet = "provincial worksheet"});
  f.money("line64", 2, "64 Line 61 minus line 63 (if negative, enter 0)");
  f.money("line65", 2, "65 Newfoundland and Labrador direct equity tax credit (form T1272)").within("Other Newfoundland and Labrador credits");
  f.money("line66", 2, "66 Line 64 minus line 65 (if negative, enter 0)");
  f.money("line67", 2, "67 Newfoundland and Labrador resort property investment tax credit (form T1297)");
  f.money("line68", 2, "68 Line 66 minus line 67 (if negative, enter 0)");
  f.money("line61820", 2, "61820 Newfoundland and Labrador research and development tax credit").inner();
  f.money("line70", 2, "70 Other Newfoundland and Labrador credits").inner();
  f.money("line71_1", 2, "Line 61820 plus line 70").inner();
  f.money("line71", 2, "71 Line 61820 plus line 70");
  f.money("line72", 2, "72 Line 68 minus line 71 (if negative, enter 0)");
  f.add("line61860", kMoney, nullptr, 2, nullptr,
        "61860 Low-income tax reduction transferred from your spouse or common-law partner", true).within("Reduction transferred from your spouse or common-law partner");
  f.money("line74", 2, "74 Line 72 minus line 61860 (if negative, enter 0)");
  // ---- page 3
  addFamilyIncomeFields(kFamilyIncome, f, 3, "Newfoundland and Labrador low-income tax reduction");
  f.money("line80", 3, "80 Adjusted family net income").within("Total of both columns");
  f.money("line81", 3, "81 Amount from line 74").within("Low-income tax reduction");
  f.whole("line61870", 3, "61870 Basic reduction").inner();
  f.whole("line61880", 3, "61880 Reduction for your spouse or common-law partner").inner();
  f.whole("line61890", 3, "61890 Reduction for an eligible dependant").inner();
  f.money("line85", 3, "85 Total reductions: add lines 61870 to 61890").inner();
  addReductionFields(kLowIncomeReduction, f);
  f.money("line93", 3, "93 Newfoundland and Labrador temporary deficit reduction levy (from the chart on page 4)").within("Newfoundland and Labrador tax");
  f.money("line94", 3, "94 Newfoundland and Labrador tax: line 92 plus line 93");
  addUnusedReductionFields(kLowIncomeReduction, f);
  // ---- page 4
  levy::addFields(f, 4);
  return f;
}

CalcList FormNL428::buildCalcs() {
  using F = FormNL428;
  CalcList c;
  const Jurisdiction428& j = newfoundland428();
  Form428::addCalcs(j, c);
  const std::string ws = j.worksheet();
  c.add("line58320", &F::line58320_cal, {"T1+line21400"});

  Form428::addTaxAfterCreditsCalcs(j, c);
  addCreditsAfterTaxCalcs(kCreditsAfterTax, c);
  c.add("line63", &F::line63_cal,
        worksheetChartCreditSources(j, "line61750", "line63_col"));
  c.add("line71_1", &F::line71_1_cal, {"line61820", "line70"});

  addFamilyIncomeCalcs(kFamilyIncome, c, &F::familyIncome_cal);
  std::vector<std::string> family = familyIncomeTotalSources(kFamilyIncome);
  family.push_back("ID+spouse_net_income");
  c.add("line80", &F::line80_cal, family);
  std::vector<std::string> spouseReduction(kSpouseIncomeCountsSources.begin(), kSpouseIncomeCountsSources.end());
  std::erase(spouseReduction, std::string("APPENDIX+spouseNonResident"));
  spouseReduction.insert(spouseReduction.end(), {"ID+spouse_net_income", "line61870", kResidenceSource});
  c.add("line61880", &F::line61880_cal, spouseReduction);
  c.add("line61890", &F::line61890_cal, {kResidenceSource, "line61870", "line58160"});
  c.add("line85", &F::line85_cal, {"line61870", "line61880", "line61890"});
  c.add("line87", &F::line87_cal, {"line61880", "line61890"});
  std::vector<std::string> levy;
  for (int row = 1; row <= levy::kRows; ++row) levy.push_back(levy::cell(4, row));
  c.add("line93", &F::line93_cal, levy);
  c.add("line94", &F::line94_cal, {"line92", "line93"});

  levy::addCalcs(c, &F::NLTDRI_line1_cal, &F::NLTDRI_col1_line_cal, &F::NLTDRI_col2_line_cal,
                 &F::NLTDRI_col3_line_cal, &F::NLTDRI_col4_line_cal);
  return c;
}

class FormNL428s : public AtStartType<FormNL428> {
 public:
  FormNL428s() : AtStartType("NL428", "5001-C") {}
};

LEDGER_FORM_FACTORY(FormNL428s)

}  // namespace ledger
