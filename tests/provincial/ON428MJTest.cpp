// ON428MJ, Ontario tax on a multiple-jurisdiction return, and ON428-AMJ, its
// low-income credit, with T2203 and the other forms holding what a test
// stores. Figures worked by hand from the form's 2019 chart: 5.05 % to
// 43,906, 9.15 % over it (base 2,217), 11.16 % over 87,813 (6,235), 12.16 %
// over 150,000 (13,175), 13.16 % over 220,000 (21,687); the surtax 20 % of
// the tax over 4,740 plus 36 % over 6,067; the minimum tax at 33.67 %; the
// reduction (244 + 452 a dependant) at the share, doubled; the low-income
// credit 5.05 % of employment income, at most 850, less 10 % over 30,000
// (a couple: the greater of that and 10 % of the family's over 60,000).
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class ON428MJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("ON", {"ID", "ON428MJ", "ON428-AMJ"}); }
  double on(const std::string& line, int ret = 0) { return value("ON428MJ", line, ret); }
  double lift(const std::string& line, int ret = 0) { return value("ON428-AMJ", line, ret); }
  std::string text(const std::string& line) { return valueOf(copyOf("ON428MJ")->field(line)); }
  // Income allocated to Ontario, its share (a percentage), the return's
  // taxable income and the credits of the Ontario block.
  void allocated(const char* share, const char* taxable, const char* credits = "0") {
    set("T2203", "line52150", "1000");
    set("T2203", "column5_ON", share);
    set("T1", "line26000", taxable);
    set("T2203", "line57920", credits);
  }
  // The income the worksheet's premium chart reads.
  void premiumIncome(const char* income) { set("ON(WS)MJ", "OHP_line1", income); }
};

TEST_F(ON428MJ, TheChartTaxesTheWholeTaxableIncomeAtItsBandEdges) {
  struct Case {
    const char* taxable;
    int column;
    double line9;
  } cases[] = {
      {"43906", 1, 2217.25},      // 43,906 x 5.05 % = 2,217.253
      {"87813", 2, 6234.49},      // 43,907 x 9.15 % = 4,017.4905 + 2,217
      {"150000", 3, 13175.07},    // 62,187 x 11.16 % = 6,940.0692 + 6,235
      {"220000", 4, 21687.00},    // 70,000 x 12.16 % = 8,512 + 13,175
      {"220000.01", 5, 21687.00}, // 0.01 x 13.16 % + 21,687
  };
  for (const Case& c : cases) {
    allocated("60", c.taxable);
    for (int col = 1; col <= 5; ++col)
      EXPECT_EQ(on("col" + std::to_string(col) + "_line1") != 0, col == c.column) << c.taxable << " col " << col;
    EXPECT_NEAR(on("line9"), c.line9, 0.005) << c.taxable;
  }
}

TEST_F(ON428MJ, NoAllocationTaxesNothingAndDoesNotPrint) {
  allocated("60", "100000");
  EXPECT_EQ(copyOf("ON428MJ")->printNum(), 2);
  EXPECT_EQ(copyOf("ON428-AMJ")->printNum(), 2);
  set("T2203", "line52150", "0");
  set("T2203", "column5_ON", "0");
  EXPECT_EQ(text("line1"), "0");
  for (const char* line : {"line9", "line17", "line19", "line31", "line53"}) EXPECT_DOUBLE_EQ(on(line), 0) << line;
  EXPECT_EQ(copyOf("ON428MJ")->printNum(), -1);
  EXPECT_EQ(copyOf("ON428-AMJ")->printNum(), -1);
}

// 100,000 in column 3: 12,187 x 11.16 % = 1,360.0692 + 6,235 = 7,595.07,
// less credits of 1,000 = 6,595.07; 60 % = 3,957.04. Surtax on the whole
// 6,595.07: 1,855.07 x 20 % = 371.01 and 528.07 x 36 % = 190.11, 561.12,
// of which 60 % = 336.67. Line 31 4,293.71. The reduction
// 244 x 60 % x 2 = 292.80 is less than the tax, so none; the premium of
// 100,000 is 750.
TEST_F(ON428MJ, AnOntarioResidentPaysTheShareOfTheTaxAndSurtaxAndTheWholePremium) {
  allocated("60", "100000", "1000");
  premiumIncome("100000");
  EXPECT_NEAR(on("col3_line3"), 12187, 0.005);
  EXPECT_NEAR(on("line9"), 7595.07, 0.005);
  EXPECT_NEAR(on("line11"), 6595.07, 0.005);
  EXPECT_NEAR(on("line17"), 6595.07, 0.005);
  EXPECT_NEAR(on("line18"), 0.6, 1e-9);
  EXPECT_NEAR(on("line19"), 3957.04, 0.005);
  EXPECT_NEAR(on("line27"), 371.01, 0.005);
  EXPECT_NEAR(on("line28"), 190.11, 0.005);
  EXPECT_NEAR(on("line29"), 561.12, 0.005);
  EXPECT_NEAR(on("line30"), 336.67, 0.005);
  EXPECT_NEAR(on("line31"), 4293.71, 0.005);
  EXPECT_NEAR(on("line41"), 292.80, 0.005);
  EXPECT_DOUBLE_EQ(on("line43"), 0);
  EXPECT_NEAR(on("line44"), 4293.71, 0.005);
  EXPECT_DOUBLE_EQ(on("line52"), 750);
  EXPECT_NEAR(on("line53"), 5043.71, 0.005);
  // A resident of Manitoba pays no premium on the same share.
  province("MB");
  EXPECT_EQ(text("line52"), "0");
  EXPECT_NEAR(on("line53"), 4293.71, 0.005);
}

TEST_F(ON428MJ, AResidentOfAnotherProvinceTakesNoResidentLine) {
  allocated("60", "100000", "1000");
  premiumIncome("100000");
  set("T2203", "ON_line58330", "400");
  set("T2203", "ON_line58360", "600");
  set("T1206", "line31", "500");
  set("T1", "line12010", "100");
  set("ON(WS)MJ", "line13_line6", "40");
  set("T2036", "amountCountry0", "30");
  ASSERT_TRUE(enter("ON428MJ", "line62150", "100"));
  // Resident: the credits given back 1,000 x 5.05 % = 50.50 at 40 % =
  // 20.20; 3,957.0415 less that, plus the split income 500, plus the surtax
  // 336.6713 = 4,773.5128; less the dividend credit 40 = 4,733.5128.
  EXPECT_NEAR(on("line20"), 50.50, 0.005);
  EXPECT_NEAR(on("line21"), 0.4, 1e-9);
  EXPECT_NEAR(on("line22"), 20.20, 0.005);
  EXPECT_NEAR(on("line24"), 500, 0.005);
  EXPECT_NEAR(on("line31"), 4773.51, 0.005);
  EXPECT_NEAR(on("line13"), 40, 0.005);
  EXPECT_NEAR(on("line33"), 40, 0.005);
  EXPECT_NEAR(on("line34"), 4733.51, 0.005);
  EXPECT_NEAR(on("line46"), 30, 0.005);
  EXPECT_NEAR(on("line62150_1"), 25, 0.005);
  EXPECT_NEAR(on("line49"), 4733.51 - 30 - 25, 0.005);
  // Moving to Alberta recalculates every resident line, none of which reads
  // the province's field itself; the additional tax still comes through.
  set("ON(WS)MJ", "line35_line14", "12.34");
  province("AB");
  for (const char* line : {"line13", "line20_1", "line22_1", "line24", "line33", "line43_1", "line46", "line62150_1",
                           "line62140", "line52"})
    EXPECT_EQ(text(line), "0") << line;
  EXPECT_NEAR(on("line35"), 12.34, 0.005);
  // 6,595.0692 at 60 % plus the surtax's 336.6713, plus line 35.
  EXPECT_NEAR(on("line31"), 4293.71, 0.005);
  EXPECT_NEAR(on("line53"), 4293.71 + 12.34, 0.005);
  province("ON");
  EXPECT_NEAR(on("line22"), 20.20, 0.005);
  EXPECT_NEAR(on("line52"), 750, 0.005);
}

// The carryover is limited by the tax after the dividend credit, which
// comes off again only after the surtax.
TEST_F(ON428MJ, TheMinimumTaxCarryoverIsLimitedByTheTaxAfterTheDividendCredit) {
  allocated("100", "100000", "1000");
  set("ON(WS)MJ", "line13_line0", "6000");
  set("T1", "line40427", "3000");  // 3,000 x 33.67 % = 1,010.10
  EXPECT_NEAR(on("line13"), 6000, 0.005);
  EXPECT_NEAR(on("line14"), 595.07, 0.005);
  EXPECT_NEAR(on("line15"), 1010.10, 0.005);
  EXPECT_NEAR(on("line16"), 595.07, 0.005);
  EXPECT_NEAR(on("line17"), 6000, 0.005);
  set("T1", "line40427", "1000");  // 336.70, less than line 14
  EXPECT_NEAR(on("line16"), 336.70, 0.005);
  EXPECT_NEAR(on("line17"), 6595.07 - 336.70, 0.005);
}

TEST_F(ON428MJ, TheSurtaxStartsAboveEachThreshold) {
  // 100,000 taxes 7,595.0692; the block credits put line 17 on each
  // threshold and above both.
  struct Case {
    const char* credits;
    double line26, line27, line28;
  } cases[] = {
      {"2855.0692", 4740, 0, 0},
      {"1528.0692", 6067, 265.40, 0},     // 1,327 x 20 %
      {"528.0692", 7067, 465.40, 360.00}, // 2,327 x 20 %; 1,000 x 36 %
  };
  for (const Case& c : cases) {
    allocated("50", "100000", c.credits);
    EXPECT_NEAR(on("line26"), c.line26, 0.005) << c.credits;
    EXPECT_NEAR(on("line27"), c.line27, 0.005) << c.credits;
    EXPECT_NEAR(on("line28"), c.line28, 0.005) << c.credits;
    EXPECT_NEAR(on("line30"), (c.line27 + c.line28) / 2, 0.005) << c.credits;
  }
}

// 20,000 taxable at 5.05 % = 1,010, all of it Ontario's. The reduction with
// one dependant: (244 + 452) x 2 = 1,392, less 1,010 = 382. At half the
// income allocated: (122 + 226) x 2 = 696, less 505 = 191.
TEST_F(ON428MJ, TheTaxReductionIsAtTheShareAndNoneWithAdditionalTax) {
  allocated("100", "20000");
  ASSERT_TRUE(enter("ON428MJ", "line60969", "1"));
  EXPECT_DOUBLE_EQ(on("line37_1"), 244);
  EXPECT_NEAR(on("line31"), 1010, 0.005);
  EXPECT_NEAR(on("line40"), 696, 0.005);
  EXPECT_NEAR(on("line41"), 1392, 0.005);
  EXPECT_NEAR(on("line43"), 382, 0.005);
  EXPECT_NEAR(on("line44"), 628, 0.005);
  allocated("50", "20000");
  EXPECT_NEAR(on("line37"), 122, 0.005);
  EXPECT_NEAR(on("line38"), 226, 0.005);
  EXPECT_NEAR(on("line43"), 191, 0.005);
  EXPECT_NEAR(on("line44"), 314, 0.005);
  ASSERT_TRUE(enter("ON428MJ", "line60970", "1"));
  EXPECT_NEAR(on("line39"), 226, 0.005);
  EXPECT_DOUBLE_EQ(on("line44"), 0);  // (122 + 226 + 226) x 2 = 1,148 covers the 505
  set("ON(WS)MJ", "line35_line14", "10");
  EXPECT_EQ(text("line43_1"), "0");
  EXPECT_NEAR(on("line44"), 515, 0.005);
}

TEST_F(ON428MJ, TheTaxIsNeverBelowTheTaxOnSplitIncome) {
  allocated("100", "20000");
  set("T1206", "line47", "700");
  EXPECT_NEAR(on("line45"), 1010, 0.005);
  EXPECT_NEAR(on("line47"), 1010, 0.005);
  set("T2036", "amountCountry0", "500");
  EXPECT_NEAR(on("line47"), 700, 0.005);  // 510 after the foreign credit
}

TEST_F(ON428MJ, TheHealthPremiumTakesTheWorksheetsBandOrTheFlatAmountBetween) {
  allocated("100", "100000");
  set("ON(WS)MJ", "OHP_line1_col3", "123.45");
  set("ON(WS)MJ", "OHP_line2_col4", "456.78");
  set("ON(WS)MJ", "OHP_line5_col4", "876.54");
  struct Case {
    const char* income;
    double premium;
  } cases[] = {
      {"20000", 0},      {"20000.01", 123.45}, {"25000", 123.45}, {"25000.01", 300}, {"36000", 300},
      {"38500", 456.78}, {"38500.01", 450},    {"48000", 450},    {"72600.01", 750}, {"200000", 750},
      {"200600", 876.54}, {"200600.01", 900},
  };
  for (const Case& c : cases) {
    premiumIncome(c.income);
    EXPECT_DOUBLE_EQ(on("line52"), c.premium) << c.income;
  }
}

// ------------------------------------------------------------------ the low-income credit

TEST_F(ON428MJ, TheLowIncomeCreditIsTheEmploymentIncomeAtTheLowestRateLessTheIncomeTest) {
  allocated("100", "20000");
  set("T1", "line10100", "20000");
  EXPECT_NEAR(lift("line4"), 0.0505, 1e-9);
  EXPECT_NEAR(lift("line3"), 20000, 0.005);
  EXPECT_DOUBLE_EQ(lift("line5"), 850);  // 1,010 at most 850
  struct Case {
    const char* net;
    double amount, line17, line19, line20;
  } cases[] = {
      {"30000", 30000, 0, 0, 850},
      {"32000", 32000, 2000, 200, 650},
      {"38500", 38500, 8500, 850, 0},
      {"45000", 45000, 15000, 1500, 0},
  };
  for (const Case& c : cases) {
    set("T1", "line23600", c.net);
    EXPECT_NEAR(lift("line13"), c.amount, 0.005) << c.net;
    EXPECT_NEAR(lift("line17"), c.line17, 0.005) << c.net;
    EXPECT_NEAR(lift("line19"), c.line19, 0.005) << c.net;
    EXPECT_NEAR(lift("line20"), c.line20, 0.005) << c.net;
    EXPECT_DOUBLE_EQ(lift("line42"), 0) << c.net;
  }
  // The UCCB and RDSP income come off the net income, their repayments on.
  set("T1", "line23600", "32000");
  set("T1", "line11700", "1500");
  set("T1", "line12500", "700");
  set("T1", "line21300", "200");
  EXPECT_NEAR(lift("line13"), 30000, 0.005);
  EXPECT_DOUBLE_EQ(lift("line20"), 850);
  EXPECT_DOUBLE_EQ(on("line62140"), 850);
  // The tax 1,010 is above the reduction's 244 x 2, so only the credit
  // comes off it: 160 left.
  EXPECT_DOUBLE_EQ(on("line43"), 0);
  EXPECT_NEAR(on("line51"), 160, 0.005);
}

TEST_F(ON428MJ, TheLowIncomeCreditFollowsTheLowestRateOfTheTaxForm) {
  allocated("100", "20000");
  set("T1", "line10100", "10000");
  EXPECT_NEAR(lift("line5"), 505, 0.005);
  ASSERT_TRUE(enter("ON428MJ", "col1_line4", "6"));
  EXPECT_NEAR(lift("line4"), 0.06, 1e-9);
  EXPECT_NEAR(lift("line5"), 600, 0.005);
  EXPECT_NEAR(on("line62140"), 600, 0.005);
}

// A couple: the taxpayer's adjusted net income 25,000, the spouse's 40,000:
// line 33 0, the family's 65,000 over 60,000 by 5,000, 10 % = 500, so 350
// of the 850.
TEST_F(ON428MJ, ACoupleTestsTheGreaterOfTheOwnAndTheFamilyIncome) {
  allocated("100", "25000");
  set("T1", "line10100", "20000");
  set("T1", "line23600", "25000");
  couple();
  set("T1", "line23600", "38000", 0, 1);
  set("T1206", "line68360", "2000", 0, 1);
  EXPECT_NEAR(lift("line21"), 38000, 0.005);
  EXPECT_NEAR(lift("line29"), 40000, 0.005);
  EXPECT_DOUBLE_EQ(lift("line14"), 0);
  EXPECT_DOUBLE_EQ(lift("line20"), 0);
  EXPECT_DOUBLE_EQ(lift("line30"), 850);
  EXPECT_DOUBLE_EQ(lift("line33"), 0);
  EXPECT_NEAR(lift("line36"), 65000, 0.005);
  EXPECT_NEAR(lift("line38"), 5000, 0.005);
  EXPECT_NEAR(lift("line39"), 5000, 0.005);
  EXPECT_NEAR(lift("line41"), 500, 0.005);
  EXPECT_NEAR(lift("line42"), 350, 0.005);
  EXPECT_NEAR(on("line62140"), 350, 0.005);
  // The taxpayer's own excess counts when it is the greater.
  set("T1", "line23600", "45000");
  EXPECT_NEAR(lift("line33"), 15000, 0.005);
  EXPECT_NEAR(lift("line38"), 25000, 0.005);
  EXPECT_DOUBLE_EQ(lift("line42"), 0);
}

// On a single return the spouse's lines are not worked out: the entry stands.
TEST_F(ON428MJ, ASingleReturnKeepsTheEnteredSpouseIncome) {
  allocated("100", "25000");
  set("T1", "line10100", "20000");
  set("T1", "line23600", "25000");
  ASSERT_TRUE(enter("ID", "married", "X"));
  ASSERT_TRUE(enter("ON428-AMJ", "line21", "40000"));
  EXPECT_NEAR(lift("line29"), 40000, 0.005);
  EXPECT_NEAR(lift("line42"), 350, 0.005);
}

TEST_F(ON428MJ, TheLowIncomeCreditIsOnlyForAnEligibleOntarioResident) {
  allocated("100", "20000");
  set("T1", "line10100", "10000");  // 505
  EXPECT_NEAR(on("line62140"), 505, 0.005);
  ASSERT_TRUE(enter("ID", "entry_month", "3"));
  EXPECT_NEAR(on("line62140"), 505, 0.005);  // no day: no full date of entry
  ASSERT_TRUE(enter("ID", "entry_day", "15"));
  EXPECT_EQ(text("line62140"), "0");
  ASSERT_TRUE(enter("ID", "entry_day", ""));
  EXPECT_NEAR(on("line62140"), 505, 0.005);
  ASSERT_TRUE(enter("ON428MJ", "in_prison", "X"));
  EXPECT_EQ(text("line62140"), "0");
  ASSERT_TRUE(enter("ON428MJ", "in_prison", ""));
  set("ON(WS)MJ", "line35_line14", "1");
  EXPECT_EQ(text("line62140"), "0");
  set("ON(WS)MJ", "line35_line14", "0");
  EXPECT_NEAR(on("line62140"), 505, 0.005);
  province("NS");
  EXPECT_EQ(text("line62140"), "0");
}

// Like every form whose name ends in "MJ", ON428-AMJ follows its sources
// whatever the residence and the allocation: a resident of Alberta with
// nothing allocated to Ontario has it worked out all the same, so it holds
// the right amounts the moment Ontario is allocated.
class ON428AMJElsewhere : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("AB", {"ID", "ON428MJ", "ON428-AMJ"}); }
};

TEST_F(ON428AMJElsewhere, TheLowIncomeCreditFollowsItsSourcesWithoutAnOntarioAllocation) {
  set("T1", "line10100", "10000");
  set("T1", "line23600", "32000");
  EXPECT_NEAR(value("ON428-AMJ", "line1"), 10000, 0.005);
  EXPECT_NEAR(value("ON428-AMJ", "line5"), 505, 0.005);
  EXPECT_NEAR(value("ON428-AMJ", "line20"), 305, 0.005);  // 505 less 10 % of 2,000
  EXPECT_EQ(copyOf("ON428-AMJ")->printNum(), -1);
}

// ------------------------------------------------------------------ the whole return

// T2203 and its blocks calculating, a single full-year resident of Ontario
// with 100,000 of taxable income, business income allocated 36,000 to
// Ontario and 24,000 to British Columbia and 40,000 of other income in
// Ontario: the shares are 76 % and 24 %. Worked by hand:
//   Ontario block: the basic amount 10,582 at 5.05 % = 534.39;
//   ON428MJ: 7,595.07 − 534.39 = 7,060.68 x 76 % = 5,366.12; the surtax
//     2,320.68 x 20 % = 464.14 plus 993.68 x 36 % = 357.72, 821.86 x 76 %
//     = 624.61; 5,990.73 and the premium of 100,000, 750: 6,740.73;
//   BC428MJ: 7,262.80 − 540.51 = 6,722.29 x 24 % = 1,613.35;
//   Part 5: 6,740.73 + 1,613.35 = 8,354.08.
class ON428MJReturn : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("ON", {"ID", "T2203", "S5AMJ", "ON428MJ", "ON428-AMJ", "ON(WS)MJ", "BC428MJ"});
    ASSERT_TRUE(enter("ID", "single", "X"));
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    set("T1", "line23600", "100000");
    set("T1", "line23600_TOSI", "100000");
    set("T1", "line26000", "100000");
    set("T2125", "only_income", "60000");
    ASSERT_TRUE(enter("T2203", "column2_ON", "36000"));
    ASSERT_TRUE(enter("T2203", "column2_BC", "24000"));
    ASSERT_TRUE(enter("T2203", "column3_ON", "40000"));
  }
  double t(const std::string& line) { return value("T2203", line); }
};

TEST_F(ON428MJReturn, OntarioTaxesItsShareAndPartFiveAddsIt) {
  EXPECT_NEAR(t("column5_ON"), 0.76, 1e-9);
  EXPECT_NEAR(t("line57920"), 534.39, 0.005);
  EXPECT_NEAR(value("ON428MJ", "lineD_1"), 534.39, 0.005);
  EXPECT_NEAR(value("ON428MJ", "line19"), 5366.12, 0.005);
  EXPECT_NEAR(value("ON428MJ", "line30"), 624.61, 0.005);
  EXPECT_NEAR(value("ON428MJ", "line53"), 6740.73, 0.005);
  EXPECT_NEAR(t("part5_line5"), 6740.73, 0.005);
  EXPECT_NEAR(t("part5_line13"), 8354.08, 0.005);
  EXPECT_EQ(copyOf("ON428MJ")->printNum(), 2);
  // Employment income of 20,000 gives the low-income credit's 850, which
  // the adjusted net income of 100,000 takes away.
  set("T1", "line10100", "20000");
  EXPECT_DOUBLE_EQ(value("ON428-AMJ", "line5"), 850);
  EXPECT_DOUBLE_EQ(value("ON428MJ", "line62140"), 0);
  // Clearing Ontario's columns takes its tax out of Part 5.
  ASSERT_TRUE(enter("T2203", "column2_ON", ""));
  ASSERT_TRUE(enter("T2203", "column3_ON", ""));
  EXPECT_DOUBLE_EQ(t("part5_line5"), 0);
  EXPECT_EQ(copyOf("ON428MJ")->printNum(), -1);
}

}  // namespace
}  // namespace ledger::testing
