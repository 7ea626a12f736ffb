// The multiple-jurisdiction worksheets of British Columbia, Alberta and
// Saskatchewan, with the forms they read holding what a test stores.
// Figures worked by hand from each worksheet's amounts:
//   BC age 4,791 less 15 % over 35,660 (0 from 67,600), supplement 4,674
//      less care over 2,714 (0 from 7,388), dividends 12 % and 1.96 %;
//   AB age 5,397 over 40,179 (0 from 76,159), supplement 11,212 over 3,057
//      (0 from 14,269), dividends 10 % and 2.18 %;
//   SK age 4,894 over 36,430 (0 from 69,056.67), supplement 9,464 over
//      2,772 (0 from 12,236), dividends 11 % and 3.362 %;
//   MB age 3,728 over 27,749 (0 from 52,602.34), supplement 3,605 over
//      2,112 (0 from 5,717), dividends 8 % and 0.7835 %;
//   NB age 5,012 over 37,311 (0 from 70,724.33), supplement 4,848 over
//      2,839 (0 from 7,687), dividends 14 % and 2.75 %.
#include <gtest/gtest.h>

#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

// One row of the table that drives the tests. The limits of a row depend on each other:
// ageZeroFrom is ageThreshold + ageMax / 0.15 to the cent (BC 35,660 + 31,940 = 67,600), and
// supplementZeroFrom is supplementThreshold + supplementMax (BC 2,714 + 4,674 = 7,388). Change one
// and the others must follow.
struct Jurisdiction {
  const char* code;
  const char* ws;
  double ageMax, ageThreshold, ageZeroFrom;
  double supplementMax, supplementThreshold, supplementZeroFrom;
  const char* dividend;  // the dividend lines' stem
  // Expected credits: other on 1,000, eligible on 2,000, withOther their sum, and allEligible on
  // the whole 3,000 at the eligible rate. BC: 19.60, 240, 259.60 and 360.
  double other, eligible, withOther, allEligible;  // on 3,000 of which 1,000 other than eligible
  const char* chart;         // the chart's stem
  const char* contributions; // "BC428MJ+line60400"
  struct {
    const char* given;
    // The chart column, 1 to 3, that should hold the credit; 0 when the contributions are past the
    // last column and none should.
    int column;
    double credit;
  } chartCases[4];
};

// The first three contributions of a row are the top edges of the chart's columns, the fourth lies
// just past the last. BC: 100 x 75 % = 75; 75 + 450 x 50 % = 300; 300 + 600 x 33.33 % = 499.98. BC
// must stay first, because the share-of-the-year test reads kJurisdictions[0] against BC figures.
const Jurisdiction kJurisdictions[] = {
    {"BC", "BC(WS)MJ", 4791, 35660, 67600, 4674, 2714, 7388, "line13_line", 19.60, 240, 259.60, 360, "line43_col",
     "BC428MJ+line60400", {{"100", 1, 75}, {"550", 2, 300}, {"1150", 3, 499.98}, {"1150.01", 0, 0}}},
    {"AB", "AB(WS)MJ", 5397, 40179, 76159, 11212, 3057, 14269, "line13_line", 21.80, 200, 221.80, 300,
     "line35_chart1_col", "AB428MJ+line60030",
     {{"200", 1, 150}, {"1100", 2, 600}, {"2300", 3, 999.96}, {"2300.01", 0, 0}}},
    {"SK", "SK(WS)MJ", 4894, 36430, 69056.67, 9464, 2772, 12236, "line15_line", 33.62, 220, 253.62, 330, "line33_col",
     "SK428MJ+line63554", {{"400", 1, 300}, {"750", 2, 475}, {"1275", 3, 649.98}, {"1275.01", 0, 0}}},
    // 2,325: 475 + 1,575 x 33.33 % = 999.9475.
    {"MB", "MB(WS)MJ", 3728, 27749, 52602.34, 3605, 2112, 5717, "line13_line", 7.835, 160, 167.835, 240, "line29_col",
     "MB428MJ+line61794", {{"400", 1, 300}, {"600", 2, 400}, {"2325", 3, 999.95}, {"2326", 0, 0}}},
    // 1,075: 325 + 525 x 33.33 % = 499.98.
    {"NB", "NB(WS)MJ", 5012, 37311, 70724.33, 4848, 2839, 7687, "line13_line", 27.50, 280, 307.50, 420, "line55_col",
     "NB428MJ+line61550", {{"200", 1, 150}, {"550", 2, 325}, {"1075", 3, 499.98}, {"1075.01", 0, 0}}},
};

class MJWorksheets : public ProvincialTest {
 protected:
  // Ontario is none of the five jurisdictions, so these figures are those of a non-resident.
  void SetUp() override { bootProvince("ON", {"ID", "BC(WS)MJ", "AB(WS)MJ", "SK(WS)MJ", "MB(WS)MJ", "NB(WS)MJ"}); }
  double ws(const Jurisdiction& j, const std::string& line) { return value(j.ws, line); }
  // The text of the field rather than its number, for lines that must hold a written 0.
  std::string text(const Jurisdiction& j, const std::string& line) { return valueOf(copyOf(j.ws)->field(line)); }
};

// T1WS line30100_line1 stays above 0 throughout, since the worksheets give no age amount without
// it.
TEST_F(MJWorksheets, TheAgeAmountFallsBy15PercentOfTheIncomeOverTheThreshold) {
  set("T1WS", "line30100_line1", "7494");
  for (const Jurisdiction& j : kJurisdictions) {
    // At the threshold nothing is lost, 10,000 over it costs 1,500, and from ageZeroFrom on the
    // result stays at 0 instead of going negative. BC: 45,660 leaves 3,291, and 67,600 takes
    // 31,940 x 15 % = 4,791.
    const struct {
      double income, line7;
    } cases[] = {
        {j.ageThreshold, j.ageMax},
        {j.ageThreshold + 10000, j.ageMax - 1500},
        {j.ageZeroFrom, 0},
        {j.ageZeroFrom + 5000, 0},
    };
    for (const auto& c : cases) {
      set("T1", "line23600_TOSI", formatNumber(c.income, 2));
      // The half-cent tolerance is needed because some zero points are rounded: NB's 33,413.33 x
      // 15 % is 5,011.9995, not quite 5,012.
      EXPECT_NEAR(ws(j, "line58080_line7"), c.line7, 0.005) << j.code << " " << c.income;
    }
    // The federal net income less S3 line 52300.
    set("T1", "line23600_TOSI", formatNumber(j.ageThreshold + 12000, 2));
    set("S3", "line52300", "2000");
    // 12,000 over the threshold less the 2,000 of S3 leaves 10,000 over, and 15 % of that is
    // 1,500. S3 goes back to 0 afterwards so that the next jurisdiction's cases start without the
    // deduction.
    EXPECT_NEAR(ws(j, "line58080_line4"), 10000, 0.005) << j.code;
    EXPECT_NEAR(ws(j, "line58080_line6"), 1500, 0.005) << j.code;
    set("S3", "line52300", "0");
  }
}

TEST_F(MJWorksheets, NoAgeAmountForATaxpayerBornAfter1954) {
  set("T1", "line23600_TOSI", "20000");
  set("T1WS", "line30100_line1", "7494");
  set("T1WS", "line30100_line1", "0");
  for (const Jurisdiction& j : kJurisdictions) {
    EXPECT_EQ(text(j, "line58080_line1"), "0") << j.code;
    EXPECT_DOUBLE_EQ(ws(j, "line58080_line7"), 0) << j.code;
  }
}

TEST_F(MJWorksheets, TheShareOfTheYearAndTheBankruptcyFactor) {
  set("T1WS", "line30100_line1", "7494");
  set("T1", "line23600_TOSI", "20000");
  set("APPENDIX", "bankruptRate", "0.5");
  for (const Jurisdiction& j : kJurisdictions) EXPECT_NEAR(ws(j, "line58080_line7"), j.ageMax / 2, 0.005) << j.code;
  set("APPENDIX", "bankruptRate", "1");
  // The bankruptcy factor is back at 1 by now, or it would blur the second case. The share of the
  // year works on the maximum and the thresholds, before any reduction, not on the result.
  partYearRate("0.5");
  // BC: 2,395.5 and 17,830.
  EXPECT_DOUBLE_EQ(ws(kJurisdictions[0], "line58080_line1"), 2395.5);
  EXPECT_DOUBLE_EQ(ws(kJurisdictions[0], "line58080_line3"), 17830);
  for (const Jurisdiction& j : kJurisdictions) {
    EXPECT_DOUBLE_EQ(ws(j, "line58080_line1"), j.ageMax / 2) << j.code;
    EXPECT_DOUBLE_EQ(ws(j, "line58080_line3"), j.ageThreshold / 2) << j.code;
    EXPECT_DOUBLE_EQ(ws(j, "line58440_line3"), j.supplementThreshold / 2) << j.code;
  }
}

TEST_F(MJWorksheets, TheBankruptcyIncomesCountOnlyForABankruptcyOfTheYear) {
  set("T1WS", "line30100_line1", "7494");
  set("T1", "line23600_TOSI", "30000");
  set("APPENDIX", "preBankrupt", "X");
  set("APPENDIX", "inBankruptcyNetIncome", "4000");
  set("APPENDIX", "postBankruptcyNetIncome", "6000");
  set("APPENDIX", "bankrupt_year", "2018");
  set("APPENDIX", "bankrupt_month", "5");
  set("APPENDIX", "bankrupt_day", "12");
  // The bankruptcy is dated 2018, so the 4,000 and 6,000 are left out.
  for (const Jurisdiction& j : kJurisdictions) EXPECT_DOUBLE_EQ(ws(j, "line58080_line2"), 30000) << j.code;
  set("APPENDIX", "bankrupt_year", "2019");
  // With the year at 2019 both incomes join: 30,000 + 4,000 + 6,000.
  for (const Jurisdiction& j : kJurisdictions) EXPECT_DOUBLE_EQ(ws(j, "line58080_line2"), 40000) << j.code;
  set("APPENDIX", "bankrupt_day", "0");
  // A day of 0 leaves the date incomplete, and the two incomes drop out again although the year
  // still matches.
  for (const Jurisdiction& j : kJurisdictions) EXPECT_DOUBLE_EQ(ws(j, "line58080_line2"), 30000) << j.code;
}

TEST_F(MJWorksheets, TheSupplementFallsByTheCareExpensesOverTheThreshold) {
  for (const Jurisdiction& j : kJurisdictions) {
    set("T1WS", "line31600_line1", "0");
    EXPECT_TRUE(enter("T1WS", "line31600_line2", "0"));
    EXPECT_DOUBLE_EQ(ws(j, "line58440_line5"), 0) << j.code;
    set("T1WS", "line31600_line1", "8416");
    EXPECT_DOUBLE_EQ(ws(j, "line58440_line5"), j.supplementMax) << j.code;
    EXPECT_TRUE(enter("T1WS", "line31600_line2", formatNumber(j.supplementThreshold, 2)));
    EXPECT_DOUBLE_EQ(ws(j, "line58440_line5"), j.supplementMax) << j.code;
    EXPECT_TRUE(enter("T1WS", "line31600_line2", formatNumber(j.supplementThreshold + 1000, 2)));
    // The reduction is dollar for dollar, not 15 % as for the age amount: BC 4,674 - 1,000 =
    // 3,674.
    EXPECT_DOUBLE_EQ(ws(j, "line58440_line5"), j.supplementMax - 1000) << j.code;
    EXPECT_TRUE(enter("T1WS", "line31600_line2", formatNumber(j.supplementZeroFrom, 2)));
    EXPECT_DOUBLE_EQ(ws(j, "line58440_line5"), 0) << j.code;
  }
}

TEST_F(MJWorksheets, TheDividendCreditOnEligibleAndOtherDividends) {
  set("T1", "line12000", "3000");
  for (const Jurisdiction& j : kJurisdictions) {
    const std::string d = j.dividend;
    EXPECT_NEAR(ws(j, d + "0"), j.allEligible, 0.005) << j.code;
    EXPECT_EQ(text(j, d + "1"), "0") << j.code;
    EXPECT_DOUBLE_EQ(ws(j, d + "6"), 0) << j.code;
  }
  set("T1", "line12010", "1000");
  for (const Jurisdiction& j : kJurisdictions) {
    const std::string d = j.dividend;
    EXPECT_DOUBLE_EQ(ws(j, d + "0_1"), 3000) << j.code;
    EXPECT_DOUBLE_EQ(ws(j, d + "3"), 2000) << j.code;
    EXPECT_NEAR(ws(j, d + "4"), j.other, 0.005) << j.code;
    EXPECT_NEAR(ws(j, d + "5"), j.eligible, 0.005) << j.code;
    EXPECT_NEAR(ws(j, d + "6"), j.withOther, 0.005) << j.code;
    EXPECT_NEAR(ws(j, d + "0"), j.allEligible, 0.005) << j.code;
  }
}

TEST_F(MJWorksheets, TheContributionChartReadsTheTaxFormsContributions) {
  for (const Jurisdiction& j : kJurisdictions) {
    const std::string key = j.contributions;
    const std::string form = key.substr(0, key.find('+')), line = key.substr(key.find('+') + 1);
    for (const auto& c : j.chartCases) {
      // The amount goes in on the tax form, not the worksheet. The cases run upwards, so each
      // entry must also empty the column the one before it filled.
      EXPECT_TRUE(enter(form, line, c.given));
      for (int col = 1; col <= 3; ++col) {
        const double row7 = ws(j, j.chart + std::to_string(col) + "_line7");
        // A case with column 0 matches no col, so all three columns must then be 0.
        EXPECT_NEAR(row7, col == c.column ? c.credit : 0, 0.005) << j.code << " " << c.given << " col " << col;
      }
    }
  }
}

// The block's spouse, eligible dependant and medical expense lines, shown
// line for line.
TEST_F(MJWorksheets, TheBlocksLinesAreShownAsTheyStand) {
  // Each pair is a worksheet line and the T2203 field it shows, the latter without its
  // jurisdiction prefix: "BC" + "_line58120_1".
  const char* const mirrored[][2] = {
      {"line58120_line1", "_line58120_1"}, {"line58120_line2", "_line58120_2"}, {"line58120_line3", "_line58120_3"},
      {"line58160_line1", "_line58160_1"}, {"line58160_line2", "_line58160_2"}, {"line58160_line3", "_line58160_3"},
      {"lineME_line1", "_line58689"},      {"lineME_line2", "_line58689_1"},    {"lineME_line3", "_lineME"},
  };
  for (const Jurisdiction& j : kJurisdictions) {
    int k = 0;
    for (const auto& [field, token] : mirrored) {
      // Nine different amounts, 1,111 to 1,999, so that two lines swapped within a worksheet would
      // fail.
      const double amount = 1000 + 111 * ++k;
      set("T2203", std::string(j.code) + token, formatNumber(amount, 2));
      EXPECT_DOUBLE_EQ(ws(j, field), amount) << j.code << " " << field;
    }
  }
}

TEST_F(MJWorksheets, NeverPrintedAndOnlySaskatchewansExistsFromTheStart) {
  for (const Jurisdiction& j : kJurisdictions) EXPECT_EQ(copyOf(j.ws)->printNum(), -1) << j.code;
  // Starts afresh, so that the checks below see worksheets nothing has used yet.
  boot(registryCalculating({"ID", "BC(WS)MJ", "AB(WS)MJ", "SK(WS)MJ"}));
  EXPECT_TRUE(engine().taxpayer(0).form("BC(WS)MJ")->internalField);
  EXPECT_TRUE(engine().taxpayer(0).form("AB(WS)MJ")->internalField);
  EXPECT_FALSE(engine().taxpayer(0).form("SK(WS)MJ")->internalField);
  // The lines other forms read exist before the first use.
  for (const char* line : {"line58080_line7", "line58440_line5", "line13_line0", "line13_line6", "line43_col3_line7"})
    EXPECT_NE(copyOf("BC(WS)MJ")->field(line), nullptr) << line;
  // A line that is not among those other forms read has no field yet on BC's worksheet, so field()
  // gives null; Saskatchewan's has it at once.
  EXPECT_EQ(copyOf("BC(WS)MJ")->field("line58080_line1"), nullptr);
  EXPECT_NE(copyOf("SK(WS)MJ")->field("line58080_line1"), nullptr);
}

}  // namespace
}  // namespace ledger::testing

namespace ledger::testing {
namespace {

// T2203's British Columbia block takes the worksheet's age amount and the
// supplement with the disability amount, and BC428MJ (of a resident) its
// dividend credit.
class MJWorksheetOnT2203 : public ProvincialTest {
 protected:
  void SetUp() override {
    // T2203 and BC428MJ calculate here, so the test sees what they take from the worksheet.
    bootProvince("BC", {"ID", "T2203", "BC(WS)MJ", "BC428MJ"});
    ASSERT_TRUE(enter("ID", "single", "X"));
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    set("T1", "line26000", "50000");
    set("T2125", "only_income", "50000");
    ASSERT_TRUE(enter("T2203", "column2_BC", "20000"));
    // The two allocations add up to the 50,000 of self-employment income.
    ASSERT_TRUE(enter("T2203", "column2_AB", "30000"));
  }
};

TEST_F(MJWorksheetOnT2203, TheBlockAndTheTaxFormTakeTheWorksheetsResults) {
  set("T1WS", "line30100_line1", "7494");
  set("T1", "line23600_TOSI", "45660");  // 10,000 over 35,660: 4,791 − 1,500
  EXPECT_NEAR(value("BC(WS)MJ", "line58080_line7"), 3291, 0.005);
  // The block takes the whole amount, not British Columbia's 20,000 / 50,000 share of it.
  EXPECT_NEAR(value("T2203", "BC_line58080"), 3291, 0.005);
  set("T1", "line12000", "3000");
  set("T1", "line12010", "1000");
  set("T1WS", "line12010", "1000");
  EXPECT_NEAR(value("BC428MJ", "line13"), 259.60, 0.005);
}

}  // namespace
}  // namespace ledger::testing
