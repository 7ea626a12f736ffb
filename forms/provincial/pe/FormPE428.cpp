// Form PE428, Prince Edward Island tax and credits: the shared 428 frame
// with the island's amounts, the amount for young children and line 58500,
// then its tax after credits with the surtax, the low-income tax reduction
// that a couple shares (what one spouse's tax does not absorb passes to the
// other return as line 63360), the foreign tax, political contribution and
// equity tax credits down to line 93, which reaches T1 line 42800 through
// T1206, and the volunteer firefighters' credit of line 63510 that T1 line
// 47900 takes.
#include <algorithm>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/common/ResidenceSource.h"
#include "forms/common/SourceFilled.h"
#include "forms/provincial/common/CoupleCredit.h"
#include "forms/provincial/common/CreditsAfterTax.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/pe/PrinceEdwardIsland.h"

namespace ledger {

using namespace prov;

namespace {
// Prince Edward Island's lines after the tax on taxable income, from line 49
// to line 58, the non-refundable credits taken off before the dividend
// credit, with its share of the federal minimum tax amounts (lines 61540 and
// 57); its surtax follows, and its foreign tax credit comes later.
const TaxAfterCredits kAfterCredits{.first = 49,
                                    .minimumTaxShare = 0.575,
                                    .name = "Prince Edward Island",
                                    .copy = TaxAfterCredits::Copy::BeforeCredits,
                                    .donationsFirst = true,
                                    .through = TaxAfterCredits::Through::BeforeForeign,
                                    .provincial = true,
                                    .rows = {.dividendEntry = true}};
}  // namespace

const Jurisdiction428& prov::princeEdwardIsland428() {
  // Line 58440's base amount; with the worksheet's supplement, its most.
  constexpr double kDisability = 6890;
  static const Jurisdiction428 j{
      .code = "PE",
      .number = "5002-C",
      .basic = 9160,
      .spouseBase = 8558,
      .spouseCap = 7780,
      .dependantCap = 7780,
      .dependantLeftCapped = true,
      .pensionMax = 1000,
      .disability = kDisability,
      .disabilityMax = kDisability + princeEdwardIslandWS().supplementMax,
      .medicalMax = 1678,
      .donationLowRate = 0.098,
      .donationHighRate = 0.167,
      .credits =
          {
              {"line58200"},
              {"line58230", "0", "58230 Amount for young children"},
              {"line58240", nullptr}, {"line58280", nullptr}, {"line58300", nullptr}, {"line58305", nullptr},
              {"line58360"}, {"line58400"}, {"line58440"}, {"line58480"},
              {"line58500", "0", "58500 Teacher school supply amount"},
              {"line58520"}, {"line58560"}, {"line58600"}, {"line58640"},
          },
      .subtotal = "line25",
      .subtotalCopy = "line26",
      .rateField = "line33",
      .rateDefault = "9.8",
      .donationLow = "line35",
      .donationLowBase = "line35_1",
      .donationHigh = "line36",
      .donationHighBase = "line36_1",
      .taxable = "line39",
      .taxOnIncome = "line47",
      .s2Transfer = "line9",
      .s11Claim = "line13",
      .chart = {{0, 0.098, 0}, {31984, 0.138, 3134}, {63969, 0.167, 7548}},
      .creditPage = 1,
      .medicalPage = 1,
      .chartPage = 2,
      .afterCredits = &kAfterCredits,
  };
  return j;
}

namespace {

// The year's Prince Edward Island constants of its own lines.
constexpr double kTeacherSuppliesMax = 500;     // line 58500
constexpr double kSurtaxThreshold = 12500;      // line 59
constexpr double kSurtaxRate = 0.1;
constexpr double kReduction = 350;              // lines 63370, 63390, 63410
constexpr double kAgeReduction = 250;           // lines 63380, 63400
constexpr double kDependantReduction = 300;     // line 60999, each
constexpr double kContributionsCeiling = 1150;  // line 88: above it the maximum
constexpr double kContributionCreditMax = 500;
constexpr double kEquityCreditMax = 7000;       // line 92
constexpr double kFirefighterCredit = 500;      // line 63510
constexpr int kSeniorAge = 65;

// Lines 63 to 67.
const FamilyIncomeChart kFamilyIncome{63, false};
const char kBothClaimed[] = "You can't claim both line 63370 and 63360.";

// The tax with the surtax less the reduction the spouse passes over, the
// low-income tax reduction from line 78 and its unused part from line 95,
// and the credits after it.
constexpr AfterTaxLine kAfterTaxLines[] = {
    copyLine("line59_1", "line58"),            copyLine("line63360", "line97"),
    lessLine("line62", "line60", "line63360"), copyLine("line76", "line62"),
    copyLine("line77", "line75"),              lessLine("line86", "line84", "line85"),
    lessLine("line89", "line86", "line88"),    copyLine("line92", "line92_1"),
    lessLine("line93", "line89", "line92"),
};

constexpr LowIncomeReduction kLowIncomeReduction{{.name = "Prince Edward Island", .income = 78,
                                                  .familyIncome = "line68", .total = "line77", .tax = "line76",
                                                  .page = 3, .base = "17000", .rate = "5", .unused = 95,
                                                  .unusedTax = "line60"}};
constexpr CreditsAfterTax kCreditsAfterTax{&kLowIncomeReduction, kAfterTaxLines};

}  // namespace

// ---- the low-income tax reduction's amounts, shared with PE428MJ

namespace {
void storeOrZero(double v) {
  if (v != 0) FormData::store(v); else FormData::storeWhole(0);
}
}  // namespace

void prov::peAgeReduction(bool claimed) {
  storeOrZero(claimed && fieldValue("line30100_line1", "T1WS").num() != 0 ? kAgeReduction : 0);
}

// For a married or common-law spouse who is not in prison, lives in Canada
// and whose net income is shown (an entered 0 counts).
void prov::peSpouseReduction(bool claimed) {
  const bool qualifies = claimed && !filled("spouse_in_prison") && marriedOnID() &&
                         !filled("spouseNonResident", "APPENDIX") &&
                         !fieldShownText("spouse_net_income", "ID").empty();
  storeOrZero(qualifies ? kReduction : 0);
}

void prov::peSpouseAgeReduction() {
  const double born = fieldValue("spouse_DOB_year", "ID").num();
  const bool senior = born != 0 && born <= currTaxYear - kSeniorAge;
  storeOrZero(fieldValue("line63390").num() != 0 && senior ? kAgeReduction : 0);
}

void prov::peDependantReduction(bool claimed) {
  const bool dependant = fieldValue("line63390").num() == 0 && fieldValue("line30400", "T1").num() != 0;
  storeOrZero(claimed && dependant ? kReduction : 0);
}

void prov::peDependantsReduction(bool claimed) {
  if (claimed) return FormData::store(fieldValue("line60999").num() * kDependantReduction);
  FormData::storeWhole(0);
}

double prov::peReductionTotal() {
  double v = 0;
  for (const char* line : {"line63380", "line63400", "line63370", "line63390", "line63410", "line60999_1"})
    v += fieldValue(line).num();
  return v;
}

class FormPE428 : public AtStartCopy<FormPE428, CreditsAfterTaxFrame<Form428>> {
 public:
  FormPE428() : AtStartCopy(kCreditsAfterTax, princeEdwardIsland428()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void init_value() override {
    if (FieldData* f = field("line58040")) setValueOf(f, "9160");
    if (FieldData* f = field("line63370")) setValueOf(f, "350");
  }
  bool form_validate(FieldData& f) override;
  void Form_Change(FieldData& f) override { if (nameOf(f) == "line63370") oneClaimPerCouple(f, "PE428"); }

  // ---- young children (page 1)
  void total_children_months_cal() {
    double v = 0;
    for (int k = 1; k <= 5; ++k) v += amount("child" + std::to_string(k) + "_months");
    store(v);
  }
  void line58229_cal() { store(amount("total_children_months")); }
  void line58230_cal() { store(amount("line58229") * kPEYoungChildMonth); }

  // ---- the surtax and the spouse's reduction (page 2)
  void line59_cal() { store(atLeastZero(amount("line59_1") - kSurtaxThreshold) * kSurtaxRate); }
  void line60_cal() { store(amount("line58") + amount("line59")); }

  // ---- adjusted family net income
  void familyIncome_cal() { familyIncomeCell(kFamilyIncome); }
  void line68_cal() { store(familyIncome(kFamilyIncome)); }

  // ---- low-income tax reduction (page 3)
  // The reductions that need the basic one are worked out for a resident
  // only: the form of another province is recalculated in part when a file
  // is loaded (an entered line recalculates the lines of its own copy), and
  // its reductions must not then come from marks it never followed.
  bool basicClaimed() const { return resident() && amount("line63370") != 0; }
  void line63380_cal() { peAgeReduction(basicClaimed()); }
  void line63390_cal() { peSpouseReduction(basicClaimed()); }
  void line63400_cal() { peSpouseAgeReduction(); }
  void line63410_cal() { peDependantReduction(basicClaimed()); }
  void line60999_1_cal() { peDependantsReduction(basicClaimed()); }
  void line75_cal() { store(peReductionTotal()); }

  // ---- the credits after the reduction
  void line85_cal() { store(foreignTaxByCountry()); }
  void line88_cal() {
    store(worksheetChartCredit(princeEdwardIsland428(), "line88_col", amount("line63420"), kContributionsCeiling,
                               kContributionCreditMax));
  }
  void line92_1_cal() { store(std::min(amount("line63500") + amount("line91"), kEquityCreditMax)); }
  void line63510_cal() {
    if (amount("line31220", "T1") != 0) store(kFirefighterCredit); else storeWhole(0);
  }
};

bool FormPE428::form_validate(FieldData& f) {
  const std::string& name = nameOf(f);
  if (name == "line58500" && leadingNumber(checkedEntry()) > kTeacherSuppliesMax) {
    setMsgBox("Line 58500 can't be greater than $500.");
    return false;
  }
  return peReductionEntryValid(f);
}

bool prov::peReductionEntryValid(FieldData& f) {
  const std::string& name = nameOf(f);
  if (name == "line63360") {
    if (!exclusiveClaimValid(f, "line63370", kBothClaimed)) return false;
    if (leadingNumber(FormFrame::checkedEntry()) != 0 && getFieldValue("married", "ID").text().empty() &&
        getFieldValue("common_law", "ID").text().empty()) {
      setMsgBox("You must be married or living common law to claim the credit. (form ID)");
      return false;
    }
    return true;
  }
  if (name == "line63370") return exclusiveClaimValid(f, "line63360", kBothClaimed);
  return true;
}

RowShow prov::addPEReductionFields(FieldList& f, int page) {
  RowShow prison = f.text("spouse_in_prison", page,
                          "Your spouse or common-law partner was in prison for 90 days or more");
  prison.tick();
  f.whole("line63370", page, "63370 Basic reduction").inner();
  f.whole("line63380", page, "63380 Age reduction for yourself").inner();
  f.whole("line63400", page, "63400 Age reduction for your spouse or common-law partner").inner();
  f.whole("line63390", page, "63390 Reduction for your spouse or common-law partner").inner();
  f.whole("line63410", page, "63410 Reduction for an eligible dependant").inner();
  f.add("line60999", kNumber, nullptr, page, nullptr, "60999 Number of dependants").inner();
  f.money("line60999_1", page, "Reduction for dependants ($300 each)").inner();
  return prison;
}

FieldList FormPE428::buildFields() {
  FieldList f;
  Form428::addFields(princeEdwardIsland428(), f);
  f.add("line58229", kNumber, nullptr, 1, nullptr, "58229 Number of months claimed for children under 6").within("Amount for young children");
  // ---- page 2, after the tax on taxable income
  Form428::addTaxAfterCreditsFields(princeEdwardIsland428(), f);
  f.money("line59", 2, "59 Prince Edward Island surtax (use the provincial worksheet)").within("Prince Edward Island surtax");
  f.money("line59_1", 2, "Amount from line 58").inner();
  f.money("line60", 2, "60 Line 58 plus line 59");
  f.add("line63360", kMoney, nullptr, 2, nullptr,
        "63360 Low-income tax reduction transferred from your spouse or common-law partner", true).within("Reduction transferred from your spouse or common-law partner");
  f.money("line62", 2, "62 Line 60 minus line 63360 (if negative, enter 0)");
  addFamilyIncomeFields(kFamilyIncome, f, 2, "Adjusted family net income for the low-income tax reduction");
  f.money("line68", 2, "68 Adjusted family net income").within("Total of both columns");
  // ---- page 3
  addPEReductionFields(f, 3).under("Prince Edward Island low-income tax reduction");
  f.money("line75", 3, "75 Total reductions: add lines 63370 to 63410 and the reduction for dependants").inner();
  f.money("line76", 3, "76 Amount from line 62");
  f.money("line77", 3, "77 Amount from line 75");
  addReductionFields(kLowIncomeReduction, f);
  f.money("line85", 3, "85 Provincial foreign tax credit (form T2036)").within("Prince Edward Island tax after the reduction");
  f.money("line86", 3, "86 Line 84 minus line 85 (if negative, enter 0)");
  addPoliticalRows(f, "PE",
                   {.contributions = "line63420", .credit = "line88", .page = 3, .worksheet = "provincial worksheet"});
  f.money("line89", 3, "89 Line 86 minus line 88 (if negative, enter 0)");
  f.money("line63500", 3, "63500 Equity tax credit (certificates of the year)").within("Equity tax credit").inner();
  f.money("line91", 3, "91 Equity tax credit carried forward").inner();
  f.money("line92_1", 3, "Line 63500 plus line 91 (maximum $7,000)").inner();
  f.money("line92", 3, "92 Equity tax credit claimed (at most $7,000)");
  f.money("line93", 3, "93 Prince Edward Island tax");
  f.money("line63510", 3, "63510 Prince Edward Island volunteer firefighter tax credit").within("Prince Edward Island volunteer firefighter tax credit");
  addUnusedReductionFields(kLowIncomeReduction, f);
  for (int k = 1; k <= 5; ++k) {
    auto name = addChildRows(f, 3, k, "", true);
    if (k == 1) name.under("Amount for young children: children under 6 years of age");
    f.add("child" + std::to_string(k) + "_months", kMonth, nullptr, 3, nullptr,
          childWording(k) + "number of months claimed");
  }
  f.add("total_children_months", kNumber, nullptr, 3, nullptr, "Total months claimed");
  return f;
}

CalcList FormPE428::buildCalcs() {
  using F = FormPE428;
  CalcList c;
  const Jurisdiction428& j = princeEdwardIsland428();
  Form428::addCalcs(j, c);
  c.add("line58229", &F::line58229_cal, {"total_children_months"});
  c.add("line58230", &F::line58230_cal, {"line58229"});

  Form428::addTaxAfterCreditsCalcs(j, c);
  addCreditsAfterTaxCalcs(kCreditsAfterTax, c);
  c.add("line59", &F::line59_cal, {"line59_1"});
  c.add("line60", &F::line60_cal, {"line58", "line59"});

  addFamilyIncomeCalcs(kFamilyIncome, c, &F::familyIncome_cal);
  c.add("line68", &F::line68_cal, familyIncomeTotalSources(kFamilyIncome));

  c.add("line63380", &F::line63380_cal, {kResidenceSource, "line63370", "T1WS+line30100_line1"});
  c.add("line63390", &F::line63390_cal,
        {kResidenceSource, "spouse_in_prison", "line63370", "ID+married", "ID+common_law", "APPENDIX+spouseNonResident",
         "ID+spouse_net_income"});
  c.add("line63400", &F::line63400_cal, {"line63390", "ID+spouse_DOB_year"});
  c.add("line63410", &F::line63410_cal, {kResidenceSource, "line63370", "line63390", "T1+line30400"});
  c.add("line60999_1", &F::line60999_1_cal, {kResidenceSource, "line60999", "line63370"});
  c.add("line75", &F::line75_cal,
        {"line63380", "line63400", "line63370", "line63390", "line63410", "line60999_1"});
  c.add("line85", &F::line85_cal, foreignTaxByCountrySources());
  c.add("line88", &F::line88_cal,
        worksheetChartCreditSources(j, "line63420", "line88_col"));
  c.add("line92_1", &F::line92_1_cal, {"line63500", "line91"});
  c.add("line63510", &F::line63510_cal, {"T1+line31220"});
  std::vector<std::string> months;
  for (int k = 1; k <= 5; ++k) months.push_back("child" + std::to_string(k) + "_months");
  c.add("total_children_months", &F::total_children_months_cal, months);
  return c;
}

class FormPE428s : public AtStartType<FormPE428> {
 public:
  FormPE428s() : AtStartType("PE428", "5002-C") {}
};

LEDGER_FORM_FACTORY(FormPE428s)

}  // namespace ledger
