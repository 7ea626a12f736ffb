// MB428MJ, Manitoba tax on a multiple-jurisdiction return, with T2203 and
// the other forms holding what a test stores. Figures worked by hand from
// the form's chart: 10.8 % to 32,670, 12.75 % over it (base 3,528), 17.4 %
// over 70,610 (base 8,366); minimum tax at 50 %; the resident's credits
// given back at the block's 10.8 %; the family tax benefit 2,065 an amount,
// 2,752 a person counted, less 9 % of net income.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/FormBase.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class MB428MJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("MB", {"ID", "MB428MJ"}); }
  double mb(const std::string& line) { return value("MB428MJ", line); }
  // Income allocated to Manitoba, its share (a percentage) and the
  // return's taxable income.
  void allocated(const char* share, const char* taxable) {
    set("T2203", "line52160", "1000");
    set("T2203", "column5_MB", share);
    set("T1", "line26000", taxable);
  }
  // 52,670 in column 2: 20,000 x 12.75 % = 2,550 + 3,528 = 6,078; the
  // block's credits of 1,200 leave 4,878; 60 % allocated.
  void workedExample() {
    allocated("60", "52670");
    set("T2203", "line56930", "1200");
  }
};

TEST_F(MB428MJ, TheChartTaxesTheWholeTaxableIncomeAtItsBandEdges) {
  struct Case {
    const char* taxable;
    int column;
    double line9;
  } cases[] = {
      {"32670", 1, 3528.36},  // 32,670 x 10.8 %
      {"32671", 2, 3528.13},  // 1 x 12.75 % + 3,528: the agency's rounded base
      {"70610", 2, 8365.35},  // 37,940 x 12.75 % = 4,837.35 + 3,528
      {"70611", 3, 8366.17},  // 1 x 17.4 % + 8,366
  };
  for (const Case& c : cases) {
    allocated("60", c.taxable);
    for (int col = 1; col <= 3; ++col)
      EXPECT_EQ(mb("col" + std::to_string(col) + "_line7") != 0, col == c.column) << c.taxable << " col " << col;
    EXPECT_NEAR(mb("line9"), c.line9, 0.005) << c.taxable;
  }
  allocated("60", "32671");
  EXPECT_NEAR(mb("col2_line5"), 0.13, 1e-9);  // 0.1275 kept to the cent
}

TEST_F(MB428MJ, NoAllocationTaxesNothingAndDoesNotPrint) {
  workedExample();
  EXPECT_EQ(copyOf("MB428MJ")->printNum(), 0);
  set("T2203", "line52160", "0");
  EXPECT_EQ(valueOf(copyOf("MB428MJ")->field("line1")), "0");
  for (const char* line : {"col1_line7", "col2_line7", "col3_line7", "line9"}) EXPECT_DOUBLE_EQ(mb(line), 0) << line;
  EXPECT_EQ(copyOf("MB428MJ")->printNum(), -1);
  // The allocation back recalculates line 1 and the chart.
  set("T2203", "line52160", "500");
  EXPECT_NEAR(mb("line9"), 6078, 0.005);
  EXPECT_EQ(copyOf("MB428MJ")->printNum(), 0);
}

TEST_F(MB428MJ, AResidentOfAnotherProvinceKeepsTheShareOfTheTax) {
  workedExample();
  set("T2203", "MB_line58360", "1000");
  set("T1206", "line31", "500");
  set("T2036", "amountCountry0", "30");
  set("MB(WS)MJ", "line13_line0", "100");
  province("ON");
  EXPECT_NEAR(mb("line9"), 6078, 0.005);
  EXPECT_NEAR(mb("line16"), 4878, 0.005);
  EXPECT_NEAR(mb("line19"), 0.6, 1e-9);
  EXPECT_NEAR(mb("line20"), 2926.80, 0.005);
  for (const char* line : {"line10", "line13", "line21_1", "line25_1", "line26_1", "line33"})
    EXPECT_EQ(valueOf(copyOf("MB428MJ")->field(line)), "0") << line;
  EXPECT_NEAR(mb("line26"), 2926.80, 0.005);
  EXPECT_NEAR(mb("line42"), 2926.80, 0.005);
}

// Dividend credit 100 and the pension amount of 1,000: 6,078 − 1,300 =
// 4,778, 60 % = 2,866.80; given back (108 + 100) x 40 % = 83.20.
TEST_F(MB428MJ, AResidentGetsBackTheCreditsTheShareCutOff) {
  workedExample();
  set("MB(WS)MJ", "line13_line0", "100");
  set("T2203", "MB_line58360", "1000");
  EXPECT_NEAR(mb("line13"), 100, 0.005);
  EXPECT_NEAR(mb("line15"), 1300, 0.005);
  EXPECT_NEAR(mb("line16"), 4778, 0.005);
  EXPECT_NEAR(mb("line20"), 2866.80, 0.005);
  EXPECT_NEAR(mb("line21"), 108, 0.005);
  EXPECT_NEAR(mb("line23"), 208, 0.005);
  EXPECT_NEAR(mb("line24"), 0.4, 1e-9);
  EXPECT_NEAR(mb("line25"), 83.20, 0.005);
  EXPECT_NEAR(mb("line26"), 2783.60, 0.005);
  EXPECT_NEAR(mb("line42"), 2783.60, 0.005);
  // Each of the six block lines counts: 100 more of each is 600 x 10.8 %
  // = 64.80 more, 40 % of it 25.92.
  for (const char* line :
       {"MB_line58315", "MB_line58316", "MB_line58325", "MB_line58326", "MB_line58330"})
    set("T2203", line, "100");
  set("T2203", "MB_line58360", "1100");
  EXPECT_NEAR(mb("line21_1"), 1600, 0.005);
  EXPECT_NEAR(mb("line26"), 2783.60 - 25.92, 0.005);
  // A share of 100 % gives nothing back.
  set("T2203", "column5_MB", "100");
  EXPECT_DOUBLE_EQ(mb("line24"), 0);
  EXPECT_DOUBLE_EQ(mb("line25"), 0);
  EXPECT_NEAR(mb("line26"), mb("line20"), 1e-9);
}

// Mend: the dividend credit follows the return's total of other than
// eligible dividends (T1 line 12010), which is what the worksheet reads.
TEST_F(MB428MJ, TheDividendCreditFollowsTheReturnsOtherThanEligibleDividends) {
  workedExample();
  set("MB(WS)MJ", "line13_line0", "240");
  set("MB(WS)MJ", "line13_line6", "95.67");
  EXPECT_NEAR(mb("line13"), 240, 0.005);
  set("T1", "line12010", "2000");
  EXPECT_NEAR(mb("line13"), 95.67, 0.005);
}

// Mend: the tax on split income is the residence's, counted once and in
// full: a resident's form adds it and gives back the 40 % the share cut off.
TEST_F(MB428MJ, TheTaxOnSplitIncomeIsAResidentsInFull) {
  workedExample();
  set("T1206", "line31", "500");
  EXPECT_NEAR(mb("line10"), 500, 0.005);
  EXPECT_NEAR(mb("line11"), 6578, 0.005);
  EXPECT_NEAR(mb("line20"), 5378 * 0.6, 0.005);
  EXPECT_NEAR(mb("line26_1"), 200, 0.005);
  EXPECT_NEAR(mb("line26"), 5378 * 0.6 + 200, 0.005);  // 2,926.80 + 500
  province("SK");
  EXPECT_DOUBLE_EQ(mb("line10"), 0);
  EXPECT_NEAR(mb("line26"), 2926.80, 0.005);
}

TEST_F(MB428MJ, TheMinimumTaxLinesAreHalfTheFederalAmounts) {
  workedExample();
  set("T1", "line40427", "100");  // 50 off
  set("T691", "line111", "500");
  set("T691", "line114", "300");  // 100 on
  EXPECT_NEAR(mb("line14"), 50, 0.005);
  EXPECT_NEAR(mb("line17_1"), 200, 0.005);
  EXPECT_NEAR(mb("line17"), 100, 0.005);
  EXPECT_NEAR(mb("line18"), 4878 - 50 + 100, 0.005);
  set("T691", "line114", "600");
  EXPECT_DOUBLE_EQ(mb("line17_1"), 0);
}

TEST_F(MB428MJ, TheForeignTaxCreditIsAResidentsWithoutAdditionalTax) {
  workedExample();
  set("T2036", "amountCountry0", "30");
  set("T2036", "amountCountry2", "20");
  EXPECT_NEAR(mb("line33"), 50, 0.005);
  EXPECT_NEAR(mb("line34"), 2926.80 - 50, 0.005);
  set("T691", "line111", "10");
  EXPECT_EQ(valueOf(copyOf("MB428MJ")->field("line33")), "0");
  set("T691", "line111", "0");
  EXPECT_NEAR(mb("line33"), 50, 0.005);
}

TEST_F(MB428MJ, ThePoliticalCreditIsTheChartsUpTo2325AndThen1000) {
  workedExample();
  set("MB(WS)MJ", "line29_col3_line7", "999.9475");
  EXPECT_TRUE(enter("MB428MJ", "line61794", "2325"));
  EXPECT_NEAR(mb("line29"), 999.95, 0.005);
  EXPECT_TRUE(enter("MB428MJ", "line61794", "2326"));
  EXPECT_NEAR(mb("line29"), 1000, 0.005);
  EXPECT_NEAR(mb("line30"), 1926.80, 0.005);
}

TEST_F(MB428MJ, TheLabourFundsCreditIsAnEntryOfAtMost1800) {
  workedExample();
  EXPECT_TRUE(enter("MB428MJ", "line60800", "1800"));
  EXPECT_FALSE(enter("MB428MJ", "line60800", "1800.01"));
  EXPECT_EQ(platform.lastAlertText(), "Line 60800 can't be more than $1,800.");
  EXPECT_NEAR(mb("line60800"), 1800, 0.005);
  EXPECT_NEAR(mb("line32"), 1126.80, 0.005);
}

// Each credit larger than the tax left brings the lines after it to 0.
TEST_F(MB428MJ, TheCreditsAfterTheShareNeverGoBelowZero) {
  workedExample();
  struct Step {
    const char* form;
    const char* line;
    const char* credit;
    const char* after;
    double left;
  } steps[] = {
      {"T1256", "line7", "line60830", "line36", 2926.80 - 100},
      {"T12561", "line6", "line60850", "line38", 2926.80 - 300},
      {"T12562", "line14", "line60860", "line40", 2926.80 - 600},
      {"T1241", "line8", "line60920", "line42", 2926.80 - 1000},
  };
  double credit = 100;
  for (const Step& s : steps) {
    set(s.form, s.line, std::to_string(static_cast<int>(credit)));
    EXPECT_NEAR(mb(s.credit), credit, 0.005) << s.credit;
    EXPECT_NEAR(mb(s.after), s.left, 0.005) << s.after;
    credit += 100;
  }
  set("T1256", "line7", "5000");
  for (const char* line : {"line36", "line38", "line40", "line42"}) EXPECT_DOUBLE_EQ(mb(line), 0) << line;
}

// The worksheet's chart behind line 29: 75 % to 400, 50 % to 750, 33.33 %
// to 2,325, exactly 1,000 above.
class MB428MJWithWorksheet : public MB428MJ {
 protected:
  void SetUp() override { bootProvince("MB", {"ID", "MB428MJ", "MB(WS)MJ"}); }
};

TEST_F(MB428MJWithWorksheet, ThePoliticalCreditRows) {
  workedExample();
  const struct {
    const char* given;
    double credit;
  } cases[] = {{"400", 300}, {"600", 400}, {"750", 475}, {"2325", 999.95}, {"2326", 1000}};
  for (const auto& c : cases) {
    ASSERT_TRUE(enter("MB428MJ", "line61794", c.given));
    EXPECT_NEAR(mb("line29"), c.credit, 0.005) << c.given;
    EXPECT_NEAR(mb("line30"), 2926.80 - c.credit, 0.005) << c.given;
  }
}

// A resident's dividend credit from the worksheet: 3,000 of dividends of
// which 2,000 other than eligible, 15.67 + 80 = 95.67; given back 40 %.
TEST_F(MB428MJWithWorksheet, TheDividendCreditComesFromTheWorksheet) {
  workedExample();
  set("T1", "line12000", "3000");
  EXPECT_NEAR(mb("line13"), 240, 0.005);
  set("T1", "line12010", "2000");
  EXPECT_NEAR(mb("line13"), 95.67, 0.005);
  EXPECT_NEAR(mb("line16"), 4878 - 95.67, 0.005);
  EXPECT_NEAR(mb("line25"), 95.67 * 0.4, 0.005);
}

// ------------------------------------------------------------------ family tax benefit

TEST_F(MB428MJ, TheFamilyTaxBenefitIsItsAmountsLessNinePercentOfNetIncome) {
  struct Case {
    const char* net;
    bool senior;
    double line10, line11, line12;
  } cases[] = {
      {"20000", false, 2065, 1800, 265},
      {"20000", true, 4130, 1800, 2330},
      {"25000", false, 2065, 2250, 0},
  };
  for (const Case& c : cases) {
    set("T1", "line23600", c.net);
    set("T1WS", "line30100_line1", c.senior ? "7494" : "0");
    EXPECT_NEAR(mb("A_line1"), 2065, 0.005);
    EXPECT_NEAR(mb("A_line10"), c.line10, 0.005) << c.net;
    EXPECT_NEAR(mb("A_line11"), c.line11, 0.005) << c.net;
    EXPECT_NEAR(mb("A_line12"), c.line12, 0.005) << c.net;
  }
}

TEST_F(MB428MJ, TheFamilyTaxBenefitCountsTheFamily) {
  set("T1", "line23600", "40000");  // 3,600 off
  ASSERT_TRUE(enter("ID", "married", "X"));
  set("T2203", "MB_line58120", "0.5");
  EXPECT_EQ(valueOf(copyOf("MB428MJ")->field("A_line2")), "0");
  set("T2203", "MB_line58120", "0.51");
  EXPECT_NEAR(mb("A_line2"), 2065, 0.005);
  set("T2203", "MB_line58160", "100");
  EXPECT_NEAR(mb("A_line3"), 2065, 0.005);
  use("MB(S2)MJ");
  // A spouse of 65 or more, whose birth year the transfers need.
  ASSERT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  // The spouse's age amount transferred counts while it is more than the
  // spouse's income left over needs; the disability amount while the
  // transfer is more than the tuition in it.
  EXPECT_TRUE(enter("MB(S2)MJ", "line1", "3728"));
  set("MB(S2)MJ", "line8_1", "1000");
  set("MB(S2)MJ", "line9", "2728");
  EXPECT_NEAR(mb("line60700"), 2065, 0.005);
  EXPECT_TRUE(enter("MB(S2)MJ", "line3", "6180"));
  EXPECT_TRUE(enter("MB(S2)MJ", "line4", "2728"));
  EXPECT_EQ(valueOf(copyOf("MB428MJ")->field("line60710")), "0");
  EXPECT_TRUE(enter("MB(S2)MJ", "line4", "2000"));
  EXPECT_NEAR(mb("line60710"), 2752, 0.005);
  ASSERT_TRUE(enter("MB428MJ", "line60720", "2"));
  ASSERT_TRUE(enter("MB428MJ", "line60740", "1"));
  EXPECT_NEAR(mb("line60720_1"), 5504, 0.005);
  EXPECT_NEAR(mb("line60740_1"), 2752, 0.005);
  // 2,065 x 4 + 2,752 x 4 = 19,268, less 3,600.
  EXPECT_NEAR(mb("A_line10"), 19268, 0.005);
  EXPECT_NEAR(mb("A_line12"), 15668, 0.005);
  // Single again: no spouse's amounts, whatever MB(S2)MJ holds.
  ASSERT_TRUE(enter("ID", "married", ""));
  ASSERT_TRUE(enter("ID", "single", "X"));
  for (const char* line : {"A_line2", "line60700", "line60710"})
    EXPECT_EQ(valueOf(copyOf("MB428MJ")->field(line)), "0") << line;
}

TEST_F(MB428MJ, TheFamilyTaxBenefitOfABankruptcyYear) {
  noReopenCheck("a bankruptcy factor that no bankruptcy dates give");
  set("T1", "line23600", "-5000");
  EXPECT_DOUBLE_EQ(mb("A_line11_1"), 0);
  EXPECT_DOUBLE_EQ(mb("A_line11"), 0);
  set("APPENDIX", "bankruptRate", "0.5");
  EXPECT_NEAR(mb("A_line12"), 1032.50, 0.005);
  set("APPENDIX", "preBankrupt", "X");
  set("APPENDIX", "inBankruptcyNetIncome", "10000");
  set("APPENDIX", "postBankruptcyNetIncome", "5000");
  EXPECT_NEAR(mb("A_line11_1"), 10000, 0.005);
  EXPECT_NEAR(mb("A_line12"), (2065 - 900) * 0.5, 0.005);
}

TEST_F(MB428MJ, TheChildrensRowsAreEntries) {
  for (int k = 1; k <= 5; ++k) {
    const std::string child = "child" + std::to_string(k);
    // The year of birth is a year's four digits, as every date's year box takes.
    for (const char* suffix : {"_name", "_relationship", "_year", "_month", "_day", "_SIN"})
      EXPECT_TRUE(enter("MB428MJ", child + suffix, std::string(suffix) == "_year" ? "2010" : "1"))
          << child << suffix;
  }
}

}  // namespace
}  // namespace ledger::testing
