// The New Brunswick forms: the NB428 chart and credits, the worksheet, the
// low-income tax reduction that a couple shares, the credits after it, the
// entry checks, NB(S12), and returns from the slips to the balance owing.
// Figures worked out by hand from the forms' 2019 amounts and rates:
// brackets 9.68 % to 42,592, 14.82 % (base 4,123) to 85,184, 16.52 % (base
// 10,435) to 138,491, 17.84 % (base 19,241) to 157,778, 20.3 % (base
// 22,682) above; credit rate 9.68 %. Money is kept to the cent, halves
// rounded away from zero.
#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/OptionBoxes.h"
#include "engine/model/BatchLimits.h"
#include "engine/model/Engine.h"
#include "forms/provincial/mj/ProvincialSheets.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class NB428 : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("NB", {"ID", "NB428", "NB428WS", "NB(S2)", "NB(S11)", "NB(S12)"});
    adjustSheets("NB");  // as choosing the province on form ID does
  }
  double nb(const std::string& line, int ret = 0) { return value("NB428", line, ret); }
  double ws(const std::string& line) { return value("NB428WS", line); }
  // Adjusted net income and taxable income of a return with no deductions.
  void income(const std::string& amount, int ret = 0) {
    set("T1", "line23600", amount, 0, ret);
    set("T1", "line23600_TOSI", amount, 0, ret);
    set("T1", "line26000", amount, 0, ret);
  }
};

TEST_F(NB428, TaxOnTaxableIncomeByBracket) {
  const struct {
    const char* taxable;
    int column;
    double line45;
  } cases[] = {
      {"0", 0, 0},
      {"42592", 1, 4122.91},    // 42592 × 9.68 % = 4122.9056
      {"42593", 2, 4123.15},    // 4123 + 1 × 14.82 %
      {"85184", 2, 10435.13},   // 4123 + 42592 × 14.82 % = 4123 + 6312.1344
      {"100000", 3, 12882.60},  // 10435 + 14816 × 16.52 % = 10435 + 2447.6032
      {"157778", 4, 22681.80},  // 19241 + 19287 × 17.84 % = 19241 + 3440.8008
      {"200000", 5, 31253.07},  // 22682 + 42222 × 20.3 % = 22682 + 8571.066
  };
  for (const auto& c : cases) {
    set("T1", "line26000", c.taxable);
    EXPECT_NEAR(nb("line45"), c.line45, 1e-9) << c.taxable;
    for (int col = 1; col <= 5; ++col)
      EXPECT_EQ(nb("col" + std::to_string(col) + "_line1") != 0, col == c.column) << c.taxable << " " << col;
  }
}

// The non-refundable credits come off before the dividend credit and the
// minimum tax carryover, each result not below 0; then the additional tax
// (57 % of T691 line 111 less line 114) and the foreign tax credit.
TEST_F(NB428, TaxAfterCreditsDownToLine60) {
  set("T1", "line26000", "100000");  // line 45: 12,882.60; credits 993.56
  set("T1206", "line31", "100");
  EXPECT_NEAR(nb("line47"), 12982.60, 1e-9);
  EXPECT_NEAR(nb("line49"), 11989.04, 1e-9);  // 12982.60 − 993.56
  EXPECT_NEAR(nb("line50"), 11989.04, 1e-9);
  set("T1", "line12000", "1000");   // dividend credit 140
  set("T1", "line40427", "200");    // carryover 57 %: 114
  EXPECT_DOUBLE_EQ(nb("line61540"), 114);
  EXPECT_DOUBLE_EQ(nb("line53"), 254);
  EXPECT_NEAR(nb("line54"), 11735.04, 1e-9);
  set("T691", "line111", "1000");
  set("T691", "line114", "400");
  EXPECT_DOUBLE_EQ(nb("line55_1"), 600);
  EXPECT_DOUBLE_EQ(nb("line55"), 342);
  EXPECT_NEAR(nb("line56"), 12077.04, 1e-9);
  set("T2036", "amountCountry0", "300");
  EXPECT_NEAR(nb("line58"), 11777.04, 1e-9);
  EXPECT_NEAR(nb("line60"), 11777.04, 1e-9);
  // The carryback above line 111 adds nothing; a foreign tax credit above
  // the tax leaves 0.
  set("T691", "line114", "1200");
  EXPECT_DOUBLE_EQ(nb("line55"), 0);
  set("T2036", "amountCountry0", "20000");
  EXPECT_DOUBLE_EQ(nb("line58"), 0);
}

TEST_F(NB428, BasicAndSpouseAmounts) {
  EXPECT_DOUBLE_EQ(nb("line58040"), 10264);
  set("T1", "line23600", "30000");  // some medical threshold, no medical expenses
  EXPECT_DOUBLE_EQ(nb("line58800"), 10264);
  EXPECT_NEAR(nb("line61500"), 993.56, 1e-9);  // 10264 × 9.68 % = 993.5552
  const struct {
    const char* spouseIncome;
    double line58120;
  } cases[] = {{"1000", 8588}, {"0", 8716}, {"9588", 0}, {"12000", 0}, {"", 0}};
  tick("T1", "claim30300");
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("ID", "spouse_net_income", c.spouseIncome));
    EXPECT_TRUE(enter("ID", "spouse_net_income", c.spouseIncome));
    EXPECT_DOUBLE_EQ(nb("line58120"), c.line58120) << c.spouseIncome;
  }
  // A part-year resident: the amounts at half.
  partYearRate("0.5");
  EXPECT_DOUBLE_EQ(nb("line58040"), 5132);
  EXPECT_DOUBLE_EQ(nb("line58120_1"), 0);  // the last case shows no spouse's income: nothing claimed
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  tick("T1", "claim30300");
  EXPECT_DOUBLE_EQ(nb("line58120_1"), 4794);
}

TEST_F(NB428, CreditLinesAndTheirLimits) {
  set("T1", "line31400", "2000");
  EXPECT_DOUBLE_EQ(nb("line58360"), 1000);
  set("T1", "line23600", "100000");
  EXPECT_DOUBLE_EQ(nb("line58689_1"), 2323);
  set("T1", "line23600", "50000");
  EXPECT_DOUBLE_EQ(nb("line58689_1"), 1500);
  set("T1", "line33099", "1000");
  EXPECT_DOUBLE_EQ(nb("line58689_2"), 0);
  // Disability: the supplement of a person under 18 up to the cap.
  set("T1WS", "line31600_line1", "4848");
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "0"));
  EXPECT_DOUBLE_EQ(nb("line58440"), 0);  // no federal disability amount
  set("T1", "line31600", "8416");
  EXPECT_DOUBLE_EQ(ws("line58440_line5"), 4848);
  EXPECT_DOUBLE_EQ(nb("line58440"), 13158);
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "3000"));  // 161 of care over 2,839
  EXPECT_DOUBLE_EQ(nb("line58440"), 12997);
  // Donations: 200 at 9.68 % and 1,000 at 17.95 %.
  set("S9", "line16", "200");
  set("S9", "line17", "1000");
  EXPECT_NEAR(nb("line58969"), 198.86, 1e-9);
}

TEST_F(NB428, AgeAmountAndDividendsFromTheWorksheet) {
  set("T1WS", "line30100_line1", "7494");
  set("T1", "line23600_TOSI", "40000");
  EXPECT_NEAR(ws("line58080_line7"), 4608.65, 1e-9);  // 5012 − 2689 × 15 %
  EXPECT_NEAR(nb("line58080"), 4608.65, 1e-9);
  set("T1", "line12000", "1000");
  EXPECT_DOUBLE_EQ(nb("line61520"), 140);
  set("T1", "line12010", "400");
  set("T1WS", "line12010", "400");
  EXPECT_DOUBLE_EQ(nb("line61520"), 95);  // 400 × 2.75 % + 600 × 14 %
}

TEST_F(NB428, LowIncomeTaxReductionOfASingleTaxpayer) {
  const struct {
    const char* income;
    double line77;
  } cases[] = {{"17130", 665}, {"20000", 578.90}, {"39000", 8.90}, {"39296.67", 0}, {"60000", 0}};
  for (const auto& c : cases) {
    income(c.income);
    EXPECT_NEAR(nb("line77"), c.line77, 1e-9) << c.income;
  }
  income("20000");
  EXPECT_DOUBLE_EQ(nb("line71"), 665);
  EXPECT_DOUBLE_EQ(nb("line74"), 2870);
  EXPECT_NEAR(nb("line76"), 86.10, 1e-9);
  // 20000 × 9.68 % = 1936 less the credits 993.56 and the reduction.
  EXPECT_NEAR(nb("line88"), 1936 - 993.56 - 578.90, 1e-9);
  EXPECT_TRUE(enter("NB428", "line61570", "0"));
  EXPECT_DOUBLE_EQ(nb("line77"), 0);
}

TEST_F(NB428, ReductionsForTheSpouseAndForAnEligibleDependant) {
  income("10000");
  tick("ID", "married");
  tick("T1", "claim30300");
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  EXPECT_DOUBLE_EQ(nb("line61580"), 665);
  EXPECT_DOUBLE_EQ(nb("line71"), 1330);
  tick("NB428", "spouse_in_prison");
  EXPECT_DOUBLE_EQ(nb("line61580"), 0);
  EXPECT_TRUE(enter("NB428", "spouse_in_prison", ""));
  set("T1", "line30400", "5000");
  EXPECT_DOUBLE_EQ(nb("line61580"), 0);
  EXPECT_DOUBLE_EQ(nb("line61590"), 665);
}

TEST_F(NB428, CreditsAfterTheReduction) {
  income("100000");
  set("T1", "line40427", "1000");
  EXPECT_DOUBLE_EQ(nb("line61540"), 570);
  const struct {
    const char* contributions;
    double line83;
  } cases[] = {{"0", 0}, {"100", 75}, {"200", 150}, {"201", 150.5}, {"550", 325},
               {"1075", 499.98}, {"1076", 500}, {"5000", 500}};
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("NB428", "line61550", c.contributions));
    EXPECT_NEAR(nb("line83"), c.line83, 1e-9) << c.contributions;
  }
  const double before = nb("line84");
  EXPECT_TRUE(enter("NB428", "line61670", "2000"));
  set("T1258", "line6", "300");
  EXPECT_NEAR(nb("line86"), before - 2000, 1e-9);
  EXPECT_NEAR(nb("line88"), before - 2300, 1e-9);
  // Credits above the tax leave none, never a negative tax.
  set("T1258", "line6", "100000");
  EXPECT_DOUBLE_EQ(nb("line88"), 0);
}

TEST_F(NB428, EntryChecks) {
  EXPECT_FALSE(enter("NB428", "line61670", "2500"));
  EXPECT_EQ(lastAlert(), "Line 61670 can't be greater than $2000.");
  EXPECT_TRUE(enter("NB428", "line61670", "2000"));
  // The spouse's reduction and one's own basic reduction exclude each other;
  // an entry of 0 gives a claim up and is always accepted.
  EXPECT_FALSE(enter("NB428", "line61560", "100"));
  EXPECT_EQ(lastAlert(), "You can't claim both line 61560 and 61570.");
  EXPECT_TRUE(enter("NB428", "line61560", "0"));
  EXPECT_TRUE(enter("NB428", "line61570", "0"));
  EXPECT_TRUE(enter("NB428", "line61560", "100"));
  EXPECT_FALSE(enter("NB428", "line61570", "665"));
  EXPECT_TRUE(enter("NB428", "line61570", "0"));
}

// A couple: the reduction one spouse's tax does not absorb lowers the other's
// tax. Both live in New Brunswick on a family net income of 31,000.
TEST_F(NB428, CoupleSharesTheReduction) {
  couple();
  for (int ret = 0; ret < 2; ++ret) tick("ID", "married", ret);
  tick("T1", "claim30300");
  EXPECT_TRUE(enter("NB428", "line61570", "0", 0, 1));  // only one of a couple claims it
  income("10000", 0);
  income("21000", 1);
  // The first return: 1330 − (31000 − 17130) × 3 % = 913.90; its own tax
  // 968 is covered by the credits, so all of it passes over.
  EXPECT_DOUBLE_EQ(nb("line66"), 31000);
  EXPECT_NEAR(nb("line77"), 913.90, 1e-9);
  EXPECT_DOUBLE_EQ(nb("line58"), 0);
  EXPECT_NEAR(nb("line81"), 913.90, 1e-9);
  // The second: 2032.80 − 993.56 = 1039.24, less 913.90.
  EXPECT_NEAR(nb("line58", 1), 1039.24, 1e-9);
  EXPECT_NEAR(nb("line61560", 1), 913.90, 1e-9);
  EXPECT_NEAR(nb("line88", 1), 125.34, 1e-9);
  EXPECT_DOUBLE_EQ(nb("line61560"), 0);
  // The second return, which takes the first's reduction, may not claim its
  // own as well.
  engine().currTaxpayer = 1;
  EXPECT_FALSE(enter("NB428", "line61570", "665", 0, 1));
  EXPECT_EQ(lastAlert(), "You can't claim both line 61560 and 61570.");
  engine().currTaxpayer = 0;
}

// Only one return of a couple claims the basic reduction.
TEST_F(NB428, CoupleClaimsTheBasicReductionOnce) {
  couple();
  EXPECT_TRUE(enter("NB428", "line61570", "0", 0, 1));
  income("100000", 0);  // the first return's tax absorbs its reduction
  ASSERT_DOUBLE_EQ(nb("line61560", 1), 0);
  engine().currTaxpayer = 1;
  EXPECT_TRUE(enter("NB428", "line61570", "665", 0, 1));
  EXPECT_EQ(lastAlert(), "You cannot claim the credit since your spouse has claimed.");
  EXPECT_DOUBLE_EQ(nb("line61570", 1), 0);
  engine().currTaxpayer = 0;
  EXPECT_TRUE(enter("NB428", "line61570", "0"));
  engine().currTaxpayer = 1;
  EXPECT_TRUE(enter("NB428", "line61570", "665", 0, 1));
  EXPECT_DOUBLE_EQ(nb("line61570", 1), 665);
  engine().currTaxpayer = 0;
}

// ------------------------------------------------------ NB(S12)

TEST_F(NB428, HomeRenovationCreditAtTheYearsRate) {
  use("NB(S12)");
  EXPECT_TRUE(enter("NB(S12)", "amount1", "7000"));
  EXPECT_TRUE(enter("NB(S12)", "amount2", "5000"));
  EXPECT_DOUBLE_EQ(value("NB(S12)", "line1"), 12000);
  EXPECT_DOUBLE_EQ(value("NB(S12)", "line3"), 10000);
  EXPECT_DOUBLE_EQ(value("NB(S12)", "line60360"), 10000);
  EXPECT_DOUBLE_EQ(value("NB(S12)", "line7"), 1000);
  EXPECT_EQ(printNum("NB(S12)"), 0);
  EXPECT_TRUE(enter("NB(S12)", "line4", "11000"));
  EXPECT_DOUBLE_EQ(value("NB(S12)", "line60360"), 0);
  EXPECT_DOUBLE_EQ(value("NB(S12)", "line7"), 0);
  EXPECT_EQ(printNum("NB(S12)"), -1);
  EXPECT_TRUE(enter("NB(S12)", "line4", ""));
  EXPECT_TRUE(enter("NB(S12)", "line2", "13000"));
  EXPECT_DOUBLE_EQ(value("NB(S12)", "line3"), 0);
  EXPECT_TRUE(enter("NB(S12)", "line2", "2000"));
  EXPECT_DOUBLE_EQ(value("NB(S12)", "line7"), 1000);
}

// The rate is the year's: a refundable credit takes no typed rate, and a
// rate a file brings is put back.
TEST_F(NB428, HomeRenovationRateIsNotAnEntry) {
  use("NB(S12)");
  EXPECT_TRUE(enter("NB(S12)", "amount1", "8000"));
  EXPECT_FALSE(enter("NB(S12)", "line6", "50"));
  EXPECT_EQ(lastAlert(), "Line 6 is the credit rate of 10% and can't be changed.");
  EXPECT_TRUE(enter("NB(S12)", "line6", "10"));
  {
    BatchMode batch;  // as a file is loaded
    set("NB(S12)", "line6", "50");  // stored as the file holds it, unchecked
  }
  EXPECT_DOUBLE_EQ(value("NB(S12)", "line7"), 800);
  applyLimitsAfterBatch();
  EXPECT_DOUBLE_EQ(value("NB(S12)", "line6"), 0.1);
  EXPECT_DOUBLE_EQ(value("NB(S12)", "line7"), 800);
}

// --------------------------------------------------- whole returns

class NewBrunswickReturn : public ProvincialReturnTest {
 protected:
  double nb(const std::string& line, int ret = 0) { return value("NB428", line, ret); }
};

// Employment income of 50,000 with CPP and EI withheld: the federal lines are
// those of the same Ontario filer (taxable income 49,930.25, federal tax
// 5,156.14, CPP 2,301.75 and EI 810 at the credit rate).
TEST_F(NewBrunswickReturn, EmployedAt50000FromTheSlipToTheBalanceOwing) {
  resident("NB");
  slip("50000", "2371.50", "810.00", "7000");
  EXPECT_DOUBLE_EQ(t1("line26000"), 49930.25);
  EXPECT_DOUBLE_EQ(t1("line42000"), 5156.14);
  // (10264 + 2301.75 + 810) × 9.68 % = 1294.7726
  EXPECT_NEAR(nb("line61500"), 1294.77, 1e-9);
  // 4123 + 7338.25 × 14.82 % (1087.52865)
  EXPECT_NEAR(nb("line45"), 5210.53, 1e-9);
  // No reduction: 665 − 32800.25 × 3 % is below 0.
  EXPECT_DOUBLE_EQ(nb("line77"), 0);
  EXPECT_NEAR(nb("line88"), 3915.76, 1e-9);
  EXPECT_NEAR(t1("line42800"), 3915.76, 1e-9);
  EXPECT_NEAR(t1("line43500"), 9071.90, 1e-9);
  EXPECT_NEAR(t1("line48500"), 2071.90, 1e-9);
}

// A couple: the principal earns 50,000 and claims the spouse amount for a
// spouse who earns 5,000 (CPP 76.50 of which 2.25 enhanced, EI 81, net
// income 4,997.75); the principal keeps the basic reduction.
TEST_F(NewBrunswickReturn, CoupleWithTheSpouseAmount) {
  resident("NB", 0);
  resident("NB", 1);
  ASSERT_TRUE(enter("ID", "married", "X", 0, 0));
  ASSERT_TRUE(enter("ID", "married", "X", 0, 1));
  couple();
  EXPECT_TRUE(enter("NB428", "line61570", "0", 0, 1));  // as adding the spouse's return does
  slip("50000", "2371.50", "810.00", "7000", 0);
  slip("5000", "76.50", "81.00", "100", 1);
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_DOUBLE_EQ(t1("line42900"), 4095.45);
  // The principal: the spouse amount 9588 − 4997.75; credits
  // (10264 + 4590.25 + 2301.75 + 810) × 9.68 % = 1739.1088.
  EXPECT_DOUBLE_EQ(nb("line58120"), 4590.25);
  EXPECT_NEAR(nb("line61500"), 1739.11, 1e-9);
  EXPECT_NEAR(nb("line58"), 3471.42, 1e-9);  // 5210.53 − 1739.11
  // Reductions 665 + 665 less (54928 − 17130) × 3 % (1133.94).
  EXPECT_DOUBLE_EQ(nb("line66"), 54928);
  EXPECT_NEAR(nb("line77"), 196.06, 1e-9);
  EXPECT_NEAR(nb("line88"), 3275.36, 1e-9);
  EXPECT_NEAR(t1("line42800"), 3275.36, 1e-9);
  EXPECT_NEAR(t1("line43500"), 7370.81, 1e-9);  // 4095.45 + 3275.36
  EXPECT_NEAR(t1("line48500") - t1("line48400"), 7370.81 - 7000 - t1("line45300"), 1e-9);
  // The spouse: 4997.75 × 9.68 % = 483.78, under the credits
  // (10264 + 74.25 + 81) × 9.68 % = 1008.58; nothing passes either way.
  EXPECT_NEAR(nb("line45", 1), 483.78, 1e-9);
  EXPECT_DOUBLE_EQ(nb("line88", 1), 0);
  EXPECT_DOUBLE_EQ(nb("line61560", 1), 0);
  EXPECT_DOUBLE_EQ(nb("line61560"), 0);
  EXPECT_DOUBLE_EQ(t1("line43500", 1), 0);
  EXPECT_NEAR(t1("line48400", 1), 100 + t1("line45300", 1), 1e-9);
}

// NB(S12) reaches the refund through T1 line 47900.
TEST_F(NewBrunswickReturn, HomeRenovationCreditIsRefunded) {
  resident("NB");
  slip("50000", "2371.50", "810.00", "7000");
  use("NB(S12)");
  EXPECT_TRUE(enter("NB(S12)", "amount1", "12000"));
  EXPECT_DOUBLE_EQ(t1("line47900"), 1000);
  EXPECT_NEAR(t1("line48500"), 1071.90, 1e-9);
}

}  // namespace
}  // namespace ledger::testing
