// The Ontario rules the resident and the multiple-jurisdiction forms share.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Text.h"
#include "forms/common/LineBasics.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/AmountWording.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/on/Ontario.h"

namespace ledger::prov::ontario {

namespace {

using lines::amount;

std::string on(const std::string& chart, const std::string& field) { return chart.empty() ? field : sourceKey(chart, field); }

}  // namespace

// The two tiers are added by the caller and overlap, so tax above 6,067 bears 56 % in all. Tax of
// 8,000 gives 3,260 x 20 % = 652 here and 1,933 x 36 % = 695.88 in the second tier. Tax at or
// below a threshold gives 0.
double surtaxFirstTier(double tax) { return atLeastZero(tax - kSurtaxFirst) * kSurtaxFirstRate; }
double surtaxSecondTier(double tax) { return atLeastZero(tax - kSurtaxSecond) * kSurtaxSecondRate; }

// storePremiumCell takes the row and column back out of this name by position, so the format can't
// change here alone.
std::string premiumCell(int row, int col) {
  return "OHP_line" + std::to_string(row) + "_col" + std::to_string(col);
}

// Row 1 has a base premium of 0 and so no column 4 to add one; its column 3 is already the
// premium.
std::string premiumOfRow(int row) { return premiumCell(row, row == 1 ? 3 : 4); }

// Walks the bands upwards and stops at the first limit the income doesn't pass. 24,000 takes row
// 1's cell, 240; 30,000 lies between bands and gives the flat 300; 38,000 takes row 2's cell,
// 2,000 x 6 % + 300 = 420; 250,000 passes every band and gives 900.
double healthPremium(const std::string& chart) {
  const double income = amount("OHP_line1", chart);
  if (income <= kPremiumBands[0].floor) return 0;
  for (int row = 1; row <= kPremiumRows; ++row) {
    const PremiumBand& b = kPremiumBands[row - 1];
    if (income <= b.ceiling) return amount(premiumOfRow(row), chart);
    // Rows count from 1, so kPremiumBands[row] is the next band, and the row test keeps the index
    // inside the table. An income exactly on a floor takes the flat amount, which matches
    // storePremiumCell, where a band begins just above its floor.
    if (row < kPremiumRows && income <= kPremiumBands[row].floor) return kPremiumBands[row].base;
  }
  return kPremiumMaximum;
}

std::vector<std::string> healthPremiumSources(const std::string& chart) {
  std::vector<std::string> sources{on(chart, "OHP_line1")};
  for (int row = 1; row <= kPremiumRows; ++row) sources.push_back(on(chart, premiumOfRow(row)));
  return sources;
}

// Results and Working split the chart into two sets without overlap, so a form that declares them
// in separate lists gets each cell once.
void addPremiumChartFields(FieldList& f, int page, PremiumCells which) {
  const bool results = which != PremiumCells::Working, working = which != PremiumCells::Results;
  if (results) f.money("OHP_line1", page, "Taxable income from line 26000 of your return").under("Ontario health premium chart");
  // A band's row: the income in the band, its excess over the floor, the
  // excess at the band's rate and, from the second band on, the premium.
  for (int row = 1; row <= kPremiumRows; ++row) {
    const PremiumBand& b = kPremiumBands[row - 1];
    // The rate is worded as a whole percent; a fractional rate would be rounded in the text though
    // not in the calculation.
    const std::string floor = dollars(b.floor), rate = format("%.0f", b.rate * 100);
    const std::string band = "Taxable income " + bandWording(b.floor, b.ceiling);
    if (working) {
      f.money(premiumCell(row, 1), page, "Taxable income in the band").within(band).inner();
      f.money(premiumCell(row, 2), page, "Taxable income minus $" + floor).inner();
    }
    if (row == 1) {
      if (results) {
        RowShow r = f.money(premiumCell(row, 3), page, "Premium: line above multiplied by " + rate + " %");
        // The band heading normally sits on column 1. When the working cells are left out, the
        // premium is the band's only row and has to carry it.
        if (!working) r.within(band);
      }
      continue;
    }
    if (working) f.money(premiumCell(row, 3), page, "Line above multiplied by " + rate + " %").inner();
    if (results) {
      RowShow r = f.money(premiumCell(row, 4), page, "Premium: line above plus $" + dollars(b.base));
      if (!working) r.within(band);
    }
  }
}

// ---- the low-income credit's page 1

void FormLiftCredit::line1_cal() { store(amount("line10100", "T1")); }
void FormLiftCredit::line2_cal() { store(amount("line10400", "T1")); }
void FormLiftCredit::line3_cal() { store(amount("line1") + amount("line2")); }
void FormLiftCredit::line5_cal() { store(liftBeforeIncomeTest(amount("line3"), amount("line4"))); }
void FormLiftCredit::line7_cal() { store(amount("line21300", "T1")); }
void FormLiftCredit::line8_cal() { store(amount("line23200_23", "APPENDIX")); }
void FormLiftCredit::line9_1_cal() { store(amount("line6") + amount("line7") + amount("line8")); }
void FormLiftCredit::line9_cal() { store(amount("line9_1")); }
void FormLiftCredit::line11_cal() { store(amount("line12500", "T1")); }
void FormLiftCredit::line12_1_cal() { store(amount("line10") + amount("line11")); }
void FormLiftCredit::line12_cal() { store(amount("line12_1")); }
void FormLiftCredit::line13_cal() { store(atLeastZero(amount("line9") - amount("line12"))); }
void FormLiftCredit::line14_cal() { store(marriedOnID() ? 0 : liftCapped(amount("line5"))); }
void FormLiftCredit::line15_cal() { store(amount("line13")); }
void FormLiftCredit::line17_cal() { store(atLeastZero(amount("line15") - amount("line16"))); }
void FormLiftCredit::line19_1_cal() { store(amount("line17") * amount("line18")); }
void FormLiftCredit::line19_cal() { store(amount("line19_1")); }
void FormLiftCredit::line20_cal() { store(atLeastZero(amount("line14") - amount("line19"))); }

void FormLiftCredit::addPageOneFields(FieldList& f, const std::string& rateLabel, const std::string& netIncomeLabel) {
  f.money("line1", 1, "1 Employment income (line 10100 of your return)")
      .under("Low-income individuals and families tax credit")
      .within("Employment income")
      .inner();
  f.money("line2", 1, "2 Other employment income (line 10400 of your return)").inner();
  f.money("line3", 1, "3 Line 1 plus line 2");
  f.add("line4", kPercent, "2", 1, nullptr, rateLabel).inner();
  f.money("line5", 1, "5 Line 3 multiplied by the rate on line 4 (maximum $850)");
  f.money("line6", 1, netIncomeLabel).within("Your adjusted individual net income").inner();
  f.money("line7", 1, "7 Universal child care benefit (UCCB) repayment (line 21300 of your return)").inner();
  f.money("line8", 1, "8 Registered disability savings plan (RDSP) income repayment").inner();
  f.money("line9_1", 1, "Total of lines 6 to 8").inner();
  f.money("line9", 1, "9 Add lines 6 to 8");
  f.money("line10", 1, "10 UCCB income (line 11700 of your return)").inner();
  f.money("line11", 1, "11 RDSP income (line 12500 of your return)").inner();
  f.money("line12_1", 1, "Line 10 plus line 11").inner();
  f.money("line12", 1, "12 Line 10 plus line 11");
  f.money("line13", 1, "13 Adjusted individual net income: line 9 minus line 12 (if negative, enter 0)");
  f.money("line14", 1, "14 Amount from line 5")
      .within("If you had no spouse or common-law partner on December 31, 2019")
      .inner();
  f.money("line15", 1, "15 Amount from line 13").inner();
  f.money("line16", 1, "16 Base amount", kLiftIndividualBase).inner();
  f.money("line17", 1, "17 Line 15 minus line 16 (if negative, enter 0)").inner();
  f.add("line18", kPercent, "0", 1, kLiftReductionRate, "18 Reduction rate").inner();
  f.money("line19_1", 1, "Line 17 multiplied by the rate on line 18").inner();
  f.money("line19", 1, "19 Line 17 multiplied by the rate on line 18");
  f.money("line20", 1, "20 Your LIFT credit: line 14 minus line 19 (if negative, enter 0)");
}

void FormLiftCredit::addPageOneCalcs(CalcList& c) {
  using F = FormLiftCredit;
  c.add("line1", &F::line1_cal, {"T1+line10100"});
  c.add("line2", &F::line2_cal, {"T1+line10400"});
  c.add("line3", &F::line3_cal, {"line1", "line2"});
  c.add("line5", &F::line5_cal, {"line3", "line4"});
  c.add("line7", &F::line7_cal, {"T1+line21300"});
  c.add("line8", &F::line8_cal, {"APPENDIX+line23200_23"});
  c.add("line9_1", &F::line9_1_cal, {"line6", "line7", "line8"});
  c.add("line9", &F::line9_cal, {"line9_1"});
  c.add("line11", &F::line11_cal, {"T1+line12500"});
  c.add("line12_1", &F::line12_1_cal, {"line10", "line11"});
  c.add("line12", &F::line12_cal, {"line12_1"});
  c.add("line13", &F::line13_cal, {"line9", "line12"});
  c.add("line14", &F::line14_cal, {"line5", "ID+married", "ID+common_law"});
  c.add("line15", &F::line15_cal, {"line13"});
  c.add("line17", &F::line17_cal, {"line15", "line16"});
  c.add("line19_1", &F::line19_1_cal, {"line17", "line18"});
  c.add("line19", &F::line19_cal, {"line19_1"});
  c.add("line20", &F::line20_cal, {"line14", "line19"});
}

// One cell of the chart: column 1 the income in the row's band, column 2 its
// excess over the floor, column 3 that excess at the row's rate, column 4
// the row's premium.
void storePremiumCell() {
  const FieldData* f = FormFrame::lineWorkedOut();
  // With no line being worked out there is no cell to fill, and nothing is stored.
  if (!f) return;
  const std::string& name = nameOf(f);  // "OHP_line<row>_col<col>"
  // "OHP_line" is eight characters long, so the row digit is at index 8 and the column digit comes
  // last. This holds only while rows and columns have one digit each.
  const int row = name[8] - '0';
  const int col = name.back() - '0';
  if (row < 1 || row > kPremiumRows) return;
  const PremiumBand& b = kPremiumBands[row - 1];
  switch (col) {
    case 1: {
      const double x = amount("OHP_line1");
      // The floor is excluded and the ceiling included, so an income falls into one band at most
      // and the other rows hold 0.
      FormData::store(x > b.floor && x <= b.ceiling ? x : 0);
      break;
    }
    // In a row the income misses, column 1 is 0 and the difference would be negative; the clamp
    // keeps columns 2 and 3 at 0.
    case 2: FormData::store(atLeastZero(amount(premiumCell(row, 1)) - b.floor)); break;
    case 3: FormData::store(amount(premiumCell(row, 2)) * b.rate); break;
    // Column 1 is tested so that a row the income misses doesn't show its base as a premium.
    // Income of 72,400 gives row 4 an excess of 400, then 100 at 25 %, and a premium of 700.
    case 4: FormData::store(amount(premiumCell(row, 1)) == 0 ? 0 : amount(premiumCell(row, 3)) + b.base); break;
    default: break;
  }
}

}  // namespace ledger::prov::ontario
