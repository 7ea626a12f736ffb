// The Prince Edward Island forms: the PE428 chart and credits, the worksheet,
// the surtax, the low-income tax reduction that a couple shares, the credits
// after it, the entry checks, and returns from the slips to the balance
// owing. Figures worked out by hand from the forms' 2019 amounts and rates:
// brackets 9.8 % to 31,984, 13.8 % (base 3,134) to 63,969, 16.7 % (base
// 7,548) above; credit rate 9.8 %. Money is kept to the cent, halves rounded
// away from zero.
#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/OptionBoxes.h"
#include "engine/model/Engine.h"
#include "forms/provincial/mj/ProvincialSheets.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class PE428 : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("PE", {"ID", "PE428", "PE428WS", "PE(S2)", "PE(S11)"});
    adjustSheets("PE");  // as choosing the province on form ID does
  }
  double pe(const std::string& line, int ret = 0) { return value("PE428", line, ret); }
  double ws(const std::string& line) { return value("PE428WS", line); }
  void income(const std::string& amount, int ret = 0) {
    set("T1", "line23600", amount, 0, ret);
    set("T1", "line23600_TOSI", amount, 0, ret);
    set("T1", "line26000", amount, 0, ret);
  }
};

TEST_F(PE428, TaxOnTaxableIncomeByBracket) {
  const struct {
    const char* taxable;
    int column;
    double line47;
  } cases[] = {
      {"0", 0, 0},
      {"31984", 1, 3134.43},     // 31984 × 9.8 % = 3134.432
      {"31984.01", 2, 3134},     // 3134 + 0.01 × 13.8 %
      {"50000", 2, 5620.21},     // 3134 + 18016 × 13.8 % = 3134 + 2486.208
      {"63969", 2, 7547.93},     // 3134 + 31985 × 13.8 % = 3134 + 4413.93
      {"100000", 3, 13565.18},   // 7548 + 36031 × 16.7 % = 7548 + 6017.177
  };
  for (const auto& c : cases) {
    set("T1", "line26000", c.taxable);
    EXPECT_NEAR(pe("line47"), c.line47, 1e-9) << c.taxable;
    for (int col = 1; col <= 3; ++col)
      EXPECT_EQ(pe("col" + std::to_string(col) + "_line1") != 0, col == c.column) << c.taxable << " " << col;
  }
}

TEST_F(PE428, CreditLinesAndTheirLimits) {
  EXPECT_DOUBLE_EQ(pe("line58040"), 9160);
  tick("T1", "claim30300");
  const struct {
    const char* spouseIncome;
    double line58120;
  } cases[] = {{"1000", 7558}, {"500", 7780}, {"0", 7780}, {"8558", 0}, {"", 0}};
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("ID", "spouse_net_income", c.spouseIncome));
    EXPECT_TRUE(enter("ID", "spouse_net_income", c.spouseIncome));
    EXPECT_DOUBLE_EQ(pe("line58120"), c.line58120) << c.spouseIncome;
  }
  set("T1", "line31400", "1500");
  EXPECT_DOUBLE_EQ(pe("line58360"), 1000);
  set("T1", "line23600", "40000");
  EXPECT_DOUBLE_EQ(pe("line58689_1"), 1200);
  set("T1", "line23600", "80000");
  EXPECT_DOUBLE_EQ(pe("line58689_1"), 1678);
  set("T1", "line31600", "8416");
  set("T1WS", "line31600_line1", "4848");
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "0"));
  EXPECT_DOUBLE_EQ(pe("line58440"), 10909);  // 6890 + 4019
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "3000"));    // 646 of care over 2,354
  EXPECT_DOUBLE_EQ(ws("line58440_line5"), 3373);
  EXPECT_DOUBLE_EQ(pe("line58440"), 10263);
  // Donations: 200 at 9.8 % and 1,000 at 16.7 %.
  set("S9", "line16", "200");
  set("S9", "line17", "1000");
  EXPECT_NEAR(pe("line58969"), 186.60, 1e-9);
  // Young children: 12 and 6 months.
  EXPECT_TRUE(enter("PE428", "child1_months", "12"));
  EXPECT_TRUE(enter("PE428", "child2_months", "6"));
  EXPECT_DOUBLE_EQ(pe("line58229"), 18);
  EXPECT_DOUBLE_EQ(pe("line58230"), 1800);
  EXPECT_FALSE(enter("PE428", "line58500", "500.01"));
  EXPECT_EQ(lastAlert(), "Line 58500 can't be greater than $500.");
  EXPECT_TRUE(enter("PE428", "line58500", "500"));
  EXPECT_DOUBLE_EQ(pe("line25") - pe("line9"), 1800 + 1000 + 10263 + 500);
}

// The working line 3 of the spouse chart and of the eligible dependant chart
// is the base of 8,558 less the person's net income, at most 7,780 (× the
// residence factor): the dependant's line showed the base less the income
// without the limit.
TEST_F(PE428, WorkingLineThreeOfBothChartsIsLimited) {
  tick("T1", "claim30300");
  EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X"));
  const struct {
    const char* income;
    const char* rate;  // "" for a full-year resident
    double line3;
  } cases[] = {
      {"0", "", 7780},       // 8,558 − 0, limited to 7,780
      {"500", "", 7780},     // 8,058, limited
      {"778", "", 7780},     // 8,558 − 778: right at the limit
      {"1000", "", 7558},    // under the limit
      {"9000", "", 0},       // negative: 0
      {"0", "0.5", 3890},    // 4,279 limited to 3,890
      {"1000", "0.5", 3279}, // 4,279 − 1,000
  };
  for (const auto& c : cases) {
    if (*c.rate) partYearRate(c.rate);
    EXPECT_TRUE(enter("ID", "spouse_net_income", c.income));
    // A part-year resident's spouse's income is the one for the period of
    // residence.
    EXPECT_TRUE(enter("APPENDIX", "line52630", c.income));
    set("T1", "line30400_1", c.income);
    EXPECT_DOUBLE_EQ(pe("line58120_3"), c.line3) << c.income << " " << c.rate;
    EXPECT_DOUBLE_EQ(pe("line58160_3"), c.line3) << c.income << " " << c.rate;
  }
}

// The bankruptcy factor applies to every line that declares it, as on the
// other provinces' forms, not to the eligible dependant amount alone.
TEST_F(PE428, BankruptcyYearProratesTheAmountsThatDeclareIt) {
  tick("T1", "claim30300");
  EXPECT_TRUE(enter("ID", "spouse_net_income", "1000"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "1000"));
  set("T1", "line31600", "8416");
  set("APPENDIX", "bankruptRate", "0.25");
  EXPECT_DOUBLE_EQ(pe("line58040"), 2290);       // 9160 × 0.25
  EXPECT_DOUBLE_EQ(pe("line58120"), 1889.5);     // 7558 × 0.25
  EXPECT_DOUBLE_EQ(pe("line58440"), 1722.5);     // 6890 × 0.25
  set("APPENDIX", "bankruptRate", "");
  EXPECT_DOUBLE_EQ(pe("line58040"), 9160);
}

TEST_F(PE428, AgeAmountAndDividendsFromTheWorksheet) {
  set("T1WS", "line30100_line1", "7494");
  set("T1", "line23600_TOSI", "30000");
  EXPECT_NEAR(pe("line58080"), 3466.85, 1e-9);  // 3764 − 1981 × 15 %
  set("T1", "line23600_TOSI", "53112.34");
  EXPECT_DOUBLE_EQ(pe("line58080"), 0);
  set("T1", "line12000", "1000");
  EXPECT_DOUBLE_EQ(pe("line61520"), 105);
  set("T1", "line12010", "400");
  set("T1WS", "line12010", "400");
  EXPECT_NEAR(pe("line61520"), 73.96, 1e-9);  // 400 × 2.74 % + 600 × 10.5 %
}

TEST_F(PE428, MinimumTaxAndSurtax) {
  set("T1", "line40427", "1000");
  EXPECT_DOUBLE_EQ(pe("line61540"), 575);
  // With no tax of its own, line 58 is the additional tax for minimum tax
  // purposes, 57.5 % of T691 line 120.
  set("T691", "line120", "21739.13");  // 12499.999...
  EXPECT_DOUBLE_EQ(pe("line58"), 12500);
  EXPECT_DOUBLE_EQ(pe("line59"), 0);
  set("T691", "line120", "26086.96");  // 15000.002
  EXPECT_DOUBLE_EQ(pe("line58"), 15000);
  EXPECT_DOUBLE_EQ(pe("line59"), 250);
  EXPECT_DOUBLE_EQ(pe("line60"), 15250);
}

TEST_F(PE428, LowIncomeTaxReduction) {
  income("20000");
  set("T1WS", "line30100_line1", "7494");  // 65 or older
  EXPECT_DOUBLE_EQ(pe("line63380"), 250);
  EXPECT_DOUBLE_EQ(pe("line75"), 600);
  EXPECT_DOUBLE_EQ(pe("line82"), 150);  // (20000 − 17000) × 5 %
  EXPECT_DOUBLE_EQ(pe("line83"), 450);
  // 20000 × 9.8 % = 1960 less the credits (9160 + the age amount 3764) ×
  // 9.8 % = 1266.552 and the reduction.
  EXPECT_NEAR(pe("line93"), 1960 - 1266.55 - 450, 1e-9);
  EXPECT_DOUBLE_EQ(pe("line97"), 0);
  EXPECT_TRUE(enter("PE428", "line60999", "2"));
  EXPECT_DOUBLE_EQ(pe("line60999_1"), 600);
  EXPECT_TRUE(enter("PE428", "line63370", "0"));
  for (const char* line : {"line63380", "line63390", "line63400", "line63410", "line60999_1", "line83"})
    EXPECT_DOUBLE_EQ(pe(line), 0) << line;
}

TEST_F(PE428, ReductionsForTheSpouseAndForAnEligibleDependant) {
  income("10000");
  tick("ID", "married");
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1954"));
  EXPECT_DOUBLE_EQ(pe("line63390"), 350);
  EXPECT_DOUBLE_EQ(pe("line63400"), 250);
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1955"));
  EXPECT_DOUBLE_EQ(pe("line63400"), 0);
  set("T1", "line30400", "5000");
  EXPECT_DOUBLE_EQ(pe("line63410"), 0);  // not with the spouse reduction
  tick("PE428", "spouse_in_prison");
  EXPECT_DOUBLE_EQ(pe("line63390"), 0);
  EXPECT_DOUBLE_EQ(pe("line63410"), 350);
  // A non-resident spouse's income stays out of the family income.
  EXPECT_TRUE(enter("ID", "spouse_net_income", "30000"));
  EXPECT_DOUBLE_EQ(pe("line68"), 40000);
  tick("APPENDIX", "spouseNonResident");
  EXPECT_DOUBLE_EQ(pe("line68"), 10000);
}

TEST_F(PE428, CreditsAfterTheReduction) {
  income("100000");
  const struct {
    const char* contributions;
    double line88;
  } cases[] = {{"0", 0}, {"80", 60}, {"100", 75}, {"300", 175}, {"550", 300},
               {"850", 399.99}, {"1150", 499.98}, {"1151", 500}, {"1200", 500}};
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("PE428", "line63420", c.contributions));
    EXPECT_NEAR(pe("line88"), c.line88, 1e-9) << c.contributions;
  }
  EXPECT_TRUE(enter("PE428", "line63500", "5000"));
  EXPECT_TRUE(enter("PE428", "line91", "3000"));
  EXPECT_DOUBLE_EQ(pe("line92"), 7000);
  EXPECT_NEAR(pe("line93"), pe("line89") - 7000, 1e-9);
  EXPECT_TRUE(enter("T1", "line31220", "3000"));
  EXPECT_DOUBLE_EQ(pe("line63510"), 500);
}

TEST_F(PE428, EntryChecksOfTheSpousesReduction) {
  // An entry of 0 gives the claim up and is always accepted.
  EXPECT_TRUE(enter("PE428", "line63360", "0"));
  EXPECT_FALSE(enter("PE428", "line63360", "100"));
  EXPECT_EQ(lastAlert(), "You can't claim both line 63370 and 63360.");
  EXPECT_TRUE(enter("PE428", "line63370", "0"));
  EXPECT_FALSE(enter("PE428", "line63360", "100"));
  EXPECT_EQ(lastAlert(), "You must be married or living common law to claim the credit. (form ID)");
  tick("ID", "married");
  EXPECT_TRUE(enter("PE428", "line63360", "100"));
  EXPECT_FALSE(enter("PE428", "line63370", "350"));
  EXPECT_EQ(lastAlert(), "You can't claim both line 63370 and 63360.");
}

// A couple: the reduction one spouse's tax does not absorb lowers the
// other's tax. Family net income 31,000.
TEST_F(PE428, CoupleSharesTheReduction) {
  couple();
  for (int ret = 0; ret < 2; ++ret) tick("ID", "married", ret);
  EXPECT_TRUE(enter("PE428", "line63370", "0", 0, 1));
  income("10000", 0);
  income("21000", 1);
  // The first return: 350 + 350 − (31000 − 17000) × 5 % leaves 0.
  EXPECT_DOUBLE_EQ(pe("line68"), 31000);
  EXPECT_DOUBLE_EQ(pe("line83"), 0);
  income("15000", 1);  // family 25,000: 700 − 400 = 300
  EXPECT_DOUBLE_EQ(pe("line83"), 300);
  // 10000 × 9.8 % = 980 less the credits 897.68.
  EXPECT_NEAR(pe("line60"), 82.32, 1e-9);
  EXPECT_NEAR(pe("line97"), 217.68, 1e-9);
  // The second: 1470 − 897.68 = 572.32, less 217.68.
  EXPECT_NEAR(pe("line60", 1), 572.32, 1e-9);
  EXPECT_NEAR(pe("line63360", 1), 217.68, 1e-9);
  EXPECT_NEAR(pe("line93", 1), 354.64, 1e-9);
  EXPECT_DOUBLE_EQ(pe("line63360"), 0);
}

TEST_F(PE428, CoupleClaimsTheBasicReductionOnce) {
  couple();
  EXPECT_TRUE(enter("PE428", "line63370", "0", 0, 1));
  income("100000", 0);
  ASSERT_DOUBLE_EQ(pe("line63360", 1), 0);
  engine().currTaxpayer = 1;
  EXPECT_TRUE(enter("PE428", "line63370", "350", 0, 1));
  EXPECT_EQ(lastAlert(), "You cannot claim the credit since your spouse has claimed.");
  EXPECT_DOUBLE_EQ(pe("line63370", 1), 0);
  engine().currTaxpayer = 0;
}

// --------------------------------------------------- whole returns

class PrinceEdwardIslandReturn : public ProvincialReturnTest {
 protected:
  double pe(const std::string& line, int ret = 0) { return value("PE428", line, ret); }
};

// The principal earns 50,000 and claims the spouse amount for a spouse who
// earns 5,000 (CPP 76.50 of which 2.25 enhanced, EI 81, net income
// 4,997.75).
TEST_F(PrinceEdwardIslandReturn, CoupleWithTheSpouseAmount) {
  resident("PE", 0);
  resident("PE", 1);
  ASSERT_TRUE(enter("ID", "married", "X", 0, 0));
  ASSERT_TRUE(enter("ID", "married", "X", 0, 1));
  couple();
  EXPECT_TRUE(enter("PE428", "line63370", "0", 0, 1));  // as adding the spouse's return does
  slip("50000", "2371.50", "810.00", "7000", 0);
  slip("5000", "76.50", "81.00", "100", 1);
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_DOUBLE_EQ(t1("line42900"), 4095.45);
  // 8558 − 4997.75; (9160 + 3560.25 + 2301.75 + 810) × 9.8 % = 1551.536
  EXPECT_DOUBLE_EQ(pe("line58120"), 3560.25);
  EXPECT_NEAR(pe("line61500"), 1551.54, 1e-9);
  EXPECT_DOUBLE_EQ(pe("line75"), 700);
  EXPECT_DOUBLE_EQ(pe("line68"), 54928);
  EXPECT_DOUBLE_EQ(pe("line83"), 0);
  EXPECT_NEAR(pe("line93"), 4059.04, 1e-9);  // 5610.58 − 1551.54
  EXPECT_NEAR(t1("line42800"), 4059.04, 1e-9);
  EXPECT_NEAR(t1("line43500"), 8154.49, 1e-9);
  EXPECT_NEAR(t1("line48500") - t1("line48400"), 8154.49 - 7000 - t1("line45300"), 1e-9);
  // The spouse: 489.78 of tax under credits of 912.89.
  EXPECT_NEAR(pe("line47", 1), 489.78, 1e-9);
  EXPECT_NEAR(pe("line61500", 1), 912.89, 1e-9);
  EXPECT_DOUBLE_EQ(pe("line93", 1), 0);
  EXPECT_DOUBLE_EQ(pe("line63360"), 0);
  EXPECT_DOUBLE_EQ(t1("line43500", 1), 0);
  EXPECT_NEAR(t1("line48400", 1), 100 + t1("line45300", 1), 1e-9);
}

}  // namespace
}  // namespace ledger::testing
