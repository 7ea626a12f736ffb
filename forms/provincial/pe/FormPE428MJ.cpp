// Form PE428MJ, Prince Edward Island tax on a multiple-jurisdiction return:
// the shared 428MJ frame with the island's chart (its minimum tax carryover
// a resident's only), then the surtax worked out on the tax before the share
// and prorated by it, the low-income tax reduction a couple shares (the
// family income chart, the reductions, what the spouse passes over, all
// prorated by the same share; what this return's tax does not absorb goes to
// the spouse as line 73), the foreign tax, political contribution and equity
// tax credits down to line 69, which T2203 Part 5 adds up, the volunteer
// firefighter credit of line 63510 that T1 line 47900 takes, and the months
// of young children the island's block of T2203 counts.
#include <algorithm>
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
#include "forms/provincial/pe/PrinceEdwardIsland.h"

namespace ledger {

using namespace prov;

namespace {

constexpr double kSurtaxThreshold = 12500;      // line 29
constexpr double kBasicReduction = 350;         // line 63370
constexpr double kContributionsCeiling = 1150;  // line 64: above it the maximum
constexpr double kContributionCreditMax = 500;
constexpr double kEquityCreditMax = 7000;       // line 68
constexpr double kFirefighterCredit = 500;      // line 63510
constexpr int kChildren = 5;

// Lines 37 to 41.
const FamilyIncomeChart kFamilyIncome{37, false};

const Jurisdiction428MJ& princeEdwardIsland428MJ() {
  static const Jurisdiction428MJ m{
      .form428 = princeEdwardIsland428,
      .number = "9402-C",
      .chartColumns = 3,
      .first = 11,
      .minimumTaxShare = 0.575,
      .additionalFromLine120 = true,
      .addBackLines = {"_58230", "_58360", "_58500"},
      .splitBack = "line26_1",
      .splitBackIncome = "line10",
      .splitBackShare = "line24",
      .foreignCredit = "line61",
      .political = "line64",
      .contributions = "line63420",
      .politicalChart = "line64_col",
      .contributionCeiling = kContributionsCeiling,
      .contributionMax = kContributionCreditMax,
      .carryoverResidentOnly = true,
  };
  return m;
}

std::string childField(int k, const char* suffix) { return "child" + std::to_string(k) + suffix; }

// Prince Edward Island's surtax base, the low-income tax reduction's lines
// that read another line, the unused reduction (lines 71 to 73), and the
// credits after the reduction in their order.
constexpr AfterTaxLine kAfterTaxLines[] = {
    copyLine("line27", "line26"),           copyLine("line28", "line18"),
    lessLine("line30", "line28", "line29"), copyLine("line34", "line34_1"),
    copyLine("line43", "line35"),           copyLine("line51", "line42"),
    lessLine("line53", "line51", "line52"), copyLine("line55", "line55_1"),
    lessLine("line56", "line50", "line55"), copyLine("line59", "line59_1"),
    lessLine("line60", "line43", "line59"), copyLine("line71", "line56"),
    copyLine("line72", "line43"),           lessLine("line73", "line71", "line72"),
    lessLine("line62", "line60", "line61"), lessLine("line65", "line62", "line64"),
    copyLine("line68", "line68_1"),         lessLine("line69", "line65", "line68"),
};
constexpr CreditsAfterTax kCreditsAfterTax{nullptr, kAfterTaxLines};

}  // namespace

class FormPE428MJ : public AtStartCopy<FormPE428MJ, CreditsAfterTaxFrame<Form428MJ>> {
 public:
  FormPE428MJ() : AtStartCopy(kCreditsAfterTax, princeEdwardIsland428MJ()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void init_value() override {
    if (FieldData* f = field("line63370")) setValueOf(f, chartAmountDefault(kBasicReduction));
  }
  bool form_validate(FieldData& f) override { return peReductionEntryValid(f); }
  void Form_Change(FieldData& f) override {
    if (nameOf(f) == "line63370") oneClaimPerCouple(f, "PE428");
  }

  // ---- the tax after the share (page 1)

  // ---- surtax (page 2): on the tax before the share, then prorated
  void line32_cal() { store(amount("line30") * amount("line31")); }
  // The share again, as line 19 holds it.
  void shareAgain_cal() { store(amount("line19") * 100); }
  void line34_1_cal() { store(amount("line32") * amount("line33")); }
  void line35_cal() { store(amount("line27") + amount("line34")); }

  // ---- adjusted family net income
  void familyIncome_cal() { familyIncomeCell(kFamilyIncome); }
  void line42_cal() { store(familyIncome(kFamilyIncome)); }

  // ---- low-income tax reduction (page 3)
  bool basicClaimed() const { return amount("line63370") != 0; }
  void line63380_cal() { peAgeReduction(basicClaimed()); }
  void line63390_cal() { peSpouseReduction(basicClaimed()); }
  void line63400_cal() { peSpouseAgeReduction(); }
  void line63410_cal() { peDependantReduction(basicClaimed()); }
  void line60999_1_cal() { peDependantsReduction(basicClaimed()); }
  void line50_cal() { store(peReductionTotal()); }
  void line55_1_cal() { store(amount("line53") * amount("line54")); }
  void line63360_cal();
  void line57_cal() { store(amount("line63360") + amount("line56")); }
  void line59_1_cal() { store(amount("line57") * amount("line58")); }

  // ---- the credits after the reduction
  void line68_1_cal() { store(std::min(amount("line63500") + amount("line67"), kEquityCreditMax)); }
  void line63510_cal() {
    if (resident() && amount("line31220", "T1") != 0) store(kFirefighterCredit); else storeWhole(0);
  }
  void total_children_months_cal() {
    double v = 0;
    for (int k = 1; k <= kChildren; ++k) v += amount(childField(k, "_months"));
    store(v);
  }
};

// A spouse field: its sources are read in the spouse's return, where the
// unused reduction stands on the form the spouse files, PE428MJ for a
// multiple-jurisdiction return and PE428 otherwise.
void FormPE428MJ::line63360_cal() {
  if (fieldValue("dec31_province_internal", "ID").text() != m_.code()) return storeWhole(0);
  if (fieldValue("self_employ_province", "ID").text() == "MJ") return store(amount("line73"));
  store(amount("line97", "PE428"));
}

FieldList FormPE428MJ::buildFields() {
  const Jurisdiction428MJ& m = princeEdwardIsland428MJ();
  FieldList f;
  Form428MJ::addChartFields(m, f);
  Form428MJ::addProratedFields(m, f, "Lines 58230, 58360 and 58500 of the Prince Edward Island block of form T2203");
  Form428MJ::addAfterGivenBackFields(m, f);
  // ---- page 2
  f.money("line27", 2, "27 Amount from line 26");
  f.money("line28", 2, "28 Amount from line 18").under("Prince Edward Island surtax");
  f.money("line29", 2, "29 Surtax threshold", chartAmountDefault(kSurtaxThreshold).c_str()).inner();
  f.money("line30", 2, "30 Line 28 minus line 29 (if negative, enter 0)").inner();
  f.add("line31", kPercent, nullptr, 2, "10", "31 Surtax rate").inner();
  f.money("line32", 2, "32 Line 30 multiplied by the rate on line 31").inner();
  Form428MJ::addShareField(m, f, "line33", "33 Percentage of income allocated to Prince Edward Island (line 19)");
  f.money("line34_1", 2, "Line 32 multiplied by the percentage on line 33").inner();
  f.money("line34", 2, "34 Prince Edward Island surtax on income allocated to Prince Edward Island");
  f.money("line35", 2, "35 Line 27 plus line 34");
  f.add("line63360", kMoney, nullptr, 2, nullptr,
        "63360 Low-income tax reduction transferred from your spouse or common-law partner", true)
      .within("Reduction transferred from your spouse or common-law partner");
  addFamilyIncomeFields(kFamilyIncome, f, 2, "Adjusted family net income for the low-income tax reduction");
  f.money("line42", 2, "42 Adjusted family net income").within("Total of both columns");
  // ---- page 3
  f.money("line43", 3, "43 Amount from line 35").under("Prince Edward Island low-income tax reduction");
  addPEReductionFields(f, 3);
  f.money("line50", 3, "50 Total reductions: add lines 63370 to 63410 and the reduction for dependants").inner();
  f.money("line51", 3, "51 Adjusted family net income (line 42)").inner();
  f.money("line52", 3, "52 Base amount", "17000").inner();
  f.money("line53", 3, "53 Line 51 minus line 52 (if negative, enter 0)").inner();
  f.add("line54", kPercent, nullptr, 3, "5", "54 Reduction rate").inner();
  f.money("line55_1", 3, "Line 53 multiplied by the rate on line 54").inner();
  f.money("line55", 3, "55 Line 53 multiplied by the rate").inner();
  f.money("line56", 3, "56 Line 50 minus line 55 (if negative, enter 0)").inner();
  f.money("line57", 3, "57 Line 56 plus line 63360").inner();
  Form428MJ::addShareField(m, f, "line58", "58 Percentage of income allocated to Prince Edward Island (line 19)");
  f.money("line59_1", 3, "Line 57 multiplied by the percentage on line 58").inner();
  f.money("line59", 3, "59 Prince Edward Island low-income tax reduction");
  f.money("line60", 3, "60 Line 43 minus line 59 (if negative, enter 0)");
  f.money("line61", 3, "61 Provincial foreign tax credit (form T2036), for a resident of Prince Edward Island")
      .within("Prince Edward Island tax after the reduction");
  f.money("line62", 3, "62 Line 60 minus line 61 (if negative, enter 0)");
  addPoliticalRows(f, "PE",
                   {.contributions = "line63420", .credit = "line64", .page = 3, .worksheet = "provincial worksheet"});
  f.money("line65", 3, "65 Line 62 minus line 64 (if negative, enter 0)");
  f.money("line63500", 3, "63500 Equity tax credit (certificates of the year)").within("Equity tax credit").inner();
  f.money("line67", 3, "67 Equity tax credit carried forward").inner();
  f.money("line68_1", 3, "Line 63500 plus line 67 (maximum $7,000)").inner();
  f.money("line68", 3, "68 Equity tax credit claimed (at most $7,000)");
  f.money("line69", 3, "69 Prince Edward Island tax on multiple-jurisdiction income: line 65 minus line 68");
  f.money("line63510", 3, "63510 Prince Edward Island volunteer firefighter tax credit, for a resident")
      .within("Prince Edward Island volunteer firefighter tax credit");
  f.money("line71", 3, "71 Amount from line 56").within("Unused low-income tax reduction").inner();
  f.money("line72", 3, "72 Amount from line 43").inner();
  f.money("line73", 3, "73 Unused reduction your spouse or common-law partner can claim (line 71 minus line 72)");
  for (int k = 1; k <= kChildren; ++k) {
    auto name = addChildRows(f, 3, k, "", true);
    if (k == 1) name.under("Amount for young children: children under 6 years of age");
    f.add(childField(k, "_months"), kMonth, nullptr, 3, nullptr, childWording(k) + "number of months claimed");
  }
  f.add("total_children_months", kNumber, nullptr, 3, nullptr, "Total months claimed");
  return f;
}

CalcList FormPE428MJ::buildCalcs() {
  using F = FormPE428MJ;
  const Jurisdiction428MJ& m = princeEdwardIsland428MJ();
  CalcList c;
  Form428MJ::addCalcs(m, c);
  Form428MJ::addAfterGivenBackCalcs(m, c);
  addCreditsAfterTaxCalcs(kCreditsAfterTax, c);
  c.add("line32", &F::line32_cal, {"line30", "line31"});
  c.add("line33", &F::shareAgain_cal, {"line19"});
  c.add("line34_1", &F::line34_1_cal, {"line32", "line33"});
  c.add("line35", &F::line35_cal, {"line27", "line34"});

  addFamilyIncomeCalcs(kFamilyIncome, c, &F::familyIncome_cal);
  c.add("line42", &F::line42_cal, familyIncomeTotalSources(kFamilyIncome));
  c.add("line63380", &F::line63380_cal, {"line63370", "T1WS+line30100_line1"});
  c.add("line63390", &F::line63390_cal,
        {"spouse_in_prison", "line63370", "ID+married", "ID+common_law", "APPENDIX+spouseNonResident",
         "ID+spouse_net_income"});
  c.add("line63400", &F::line63400_cal, {"line63390", "ID+spouse_DOB_year"});
  c.add("line63410", &F::line63410_cal, {"line63370", "line63390", "T1+line30400"});
  c.add("line60999_1", &F::line60999_1_cal, {"line63370", "line60999"});
  c.add("line50", &F::line50_cal, {"line63380", "line63400", "line63370", "line63390", "line63410", "line60999_1"});
  c.add("line55_1", &F::line55_1_cal, {"line53", "line54"});
  // Read in the spouse's return.
  c.add("line63360", &F::line63360_cal, {kResidenceSource, "ID+self_employ_province", "line73", "PE428+line97"});
  c.add("line57", &F::line57_cal, {"line63360", "line56"});
  c.add("line58", &F::shareAgain_cal, {"line19"});
  c.add("line59_1", &F::line59_1_cal, {"line57", "line58"});

  c.add("line68_1", &F::line68_1_cal, {"line63500", "line67"});
  c.add("line63510", &F::line63510_cal, {kResidenceSource, "T1+line31220"});
  std::vector<std::string> months;
  for (int k = 1; k <= kChildren; ++k) months.push_back(childField(k, "_months"));
  c.add("total_children_months", &F::total_children_months_cal, months);
  return c;
}

class FormPE428MJs : public AtStartType<FormPE428MJ> {
 public:
  FormPE428MJs() : AtStartType("PE428MJ", "9402-C") {}
};

LEDGER_FORM_FACTORY(FormPE428MJs)

}  // namespace ledger
