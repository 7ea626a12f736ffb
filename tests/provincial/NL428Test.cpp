// The Newfoundland and Labrador forms: the NL428 chart and credits, the
// worksheet, the tax after credits, the low-income tax reduction that a
// couple shares, the levy, the entry checks, and returns from the slips to
// the refund or balance owing. Figures worked out by hand from the forms'
// 2019 amounts and rates: brackets 8.7 % to 37,591, 14.5 % (base 3,270) to
// 75,181, 15.8 % (base 8,721) to 134,224, 17.3 % (base 18,050) to 187,913,
// 18.3 % (base 27,338) above; credit rate 8.7 %; donations 8.7 % and 18.3 %.
// Money is kept to the cent, halves rounded away from zero.
#include <gtest/gtest.h>

#include <string>

#include "app/core/SpouseReturn.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "forms/provincial/mj/ProvincialSheets.h"
#include "storage/WorkBook.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class NL428 : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("NL", {"ID", "NL428", "NL428WS", "NL(S2)", "NL(S11)"});
    adjustSheets("NL");  // as choosing the province on form ID does
  }
  double nl(const std::string& line, int ret = 0) { return value("NL428", line, ret); }
  double ws(const std::string& line) { return value("NL428WS", line); }
  void income(const std::string& amount, int ret = 0) {
    set("T1", "line23600", amount, 0, ret);
    set("T1", "line23600_TOSI", amount, 0, ret);
    set("T1", "line26000", amount, 0, ret);
  }
};

TEST_F(NL428, TaxOnTaxableIncomeByBracket) {
  const struct {
    const char* taxable;
    int column;
    double line49;
  } cases[] = {
      {"0", 0, 0},
      {"37591", 1, 3270.42},     // 37591 × 8.7 % = 3270.417
      {"37592", 2, 3270.15},     // 3270 + 1 × 14.5 % = 3270.145
      {"75181", 2, 8720.55},     // 3270 + 37590 × 14.5 % = 3270 + 5450.55
      {"100000", 3, 12642.40},   // 8721 + 24819 × 15.8 % = 8721 + 3921.402
      {"134224", 3, 18049.79},   // 8721 + 59043 × 15.8 % = 8721 + 9328.794
      {"187913", 4, 27338.20},   // 18050 + 53689 × 17.3 % = 18050 + 9288.197
      {"200000", 5, 29549.92},   // 27338 + 12087 × 18.3 % = 27338 + 2211.921
  };
  for (const auto& c : cases) {
    set("T1", "line26000", c.taxable);
    EXPECT_DOUBLE_EQ(nl("line41"), leadingNumber(c.taxable)) << c.taxable;
    EXPECT_NEAR(nl("line49"), c.line49, 1e-9) << c.taxable;
    for (int col = 1; col <= 5; ++col)
      EXPECT_EQ(nl("col" + std::to_string(col) + "_line1") != 0, col == c.column) << c.taxable << " " << col;
  }
}

TEST_F(NL428, CreditLinesAndTheirLimits) {
  EXPECT_DOUBLE_EQ(nl("line58040"), 9414);
  tick("T1", "claim30300");
  const struct {
    const char* spouseIncome;
    double line58120;
  } cases[] = {{"1000", 7462}, {"500", 7692}, {"0", 7692}, {"8462", 0}, {"9000", 0}, {"", 0}};
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("ID", "spouse_net_income", c.spouseIncome));
    EXPECT_TRUE(enter("ID", "spouse_net_income", c.spouseIncome));
    EXPECT_DOUBLE_EQ(nl("line58120"), c.line58120) << c.spouseIncome;
  }
  set("T1", "line31400", "1500");
  EXPECT_DOUBLE_EQ(nl("line58360"), 1000);
  set("T1", "line21400", "3000");
  EXPECT_DOUBLE_EQ(nl("line58320"), 3000);
  set("T1", "line23600", "50000");
  EXPECT_DOUBLE_EQ(nl("line58689_1"), 1500);
  set("T1", "line23600", "100000");
  EXPECT_DOUBLE_EQ(nl("line58689_1"), 2050);
  set("T1", "line33099", "2500");
  EXPECT_DOUBLE_EQ(nl("line58769"), 450);

  // The disability amount with the worksheet's supplement for a person
  // under 18, at most 9,341.
  set("T1WS", "line31600_line1", "4909");
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "0"));
  EXPECT_DOUBLE_EQ(nl("line58440"), 0);       // no federal disability amount
  set("T1", "line31600", "8416");
  EXPECT_DOUBLE_EQ(nl("line58440"), 9341);    // 6352 + 2989
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "3000"));     // 459 of care over 2,541
  EXPECT_DOUBLE_EQ(ws("line58440_line4"), 459);
  EXPECT_DOUBLE_EQ(ws("line58440_line5"), 2530);
  EXPECT_DOUBLE_EQ(nl("line58440"), 8882);
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "5530"));
  EXPECT_DOUBLE_EQ(ws("line58440_line5"), 0);
  EXPECT_DOUBLE_EQ(nl("line58440"), 6352);

  // Donations: 200 at 8.7 % and 1,000 at 18.3 %.
  set("S9", "line16", "200");
  set("S9", "line17", "1000");
  EXPECT_NEAR(nl("line58969"), 200.40, 1e-9);
  // Line 27 adds the credits after line 9; line58800_noSpouse adds the
  // medical expenses instead of the spouse's transfer.
  EXPECT_DOUBLE_EQ(nl("line27") - nl("line9"), 1000 + 3000 + 6352);
  EXPECT_DOUBLE_EQ(nl("line58800_noSpouse"), nl("line27") + 450);
  EXPECT_NEAR(nl("line61500"), nl("line58800") * 0.087 + 200.40, 0.006);
}

TEST_F(NL428, PartYearResidenceProratesTheFixedAmounts) {
  partYearRate("0.5");
  tick("T1", "claim30300");
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  EXPECT_TRUE(enter("APPENDIX", "line52630", "0"));
  EXPECT_DOUBLE_EQ(nl("line58040"), 4707);
  EXPECT_DOUBLE_EQ(nl("line58120_1"), 4231);
  EXPECT_DOUBLE_EQ(nl("line58120"), 3846);      // 7692 × 0.5
  // The spouse's income of the period of residence, not the year's.
  EXPECT_TRUE(enter("ID", "spouse_net_income", "20000"));
  EXPECT_TRUE(enter("APPENDIX", "line52630", "1000"));
  EXPECT_DOUBLE_EQ(nl("line58120"), 3231);      // 4231 − 1000
}

TEST_F(NL428, BankruptcyFactorProratesTheCreditsThatDeclareIt) {
  tick("T1", "claim30300");
  EXPECT_TRUE(enter("ID", "spouse_net_income", "1000"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "1000"));
  set("T1", "line31600", "8416");
  set("T1", "line30800", "1000");
  set("APPENDIX", "bankruptRate", "0.25");
  EXPECT_DOUBLE_EQ(nl("line58040"), 2353.5);    // 9414 × 0.25
  EXPECT_DOUBLE_EQ(nl("line58120"), 1865.5);    // 7462 × 0.25
  EXPECT_DOUBLE_EQ(nl("line58440"), 1588);      // 6352 × 0.25
  EXPECT_DOUBLE_EQ(nl("line58240"), 1000);      // not prorated
  set("APPENDIX", "bankruptRate", "");
  EXPECT_DOUBLE_EQ(nl("line58040"), 9414);
}

// A factor stored in a file outside 0 to 1 (no entry check stands between
// the file and the form) would multiply the credits or turn them negative.
TEST_F(NL428, BankruptcyFactorFromAFileIsHeldWithinZeroAndOne) {
  set("T1", "line31600", "8416");
  set("APPENDIX", "bankruptRate", "5");
  EXPECT_DOUBLE_EQ(nl("line58040"), 9414);
  EXPECT_DOUBLE_EQ(nl("line58440"), 6352);
  set("APPENDIX", "bankruptRate", "-1");
  EXPECT_DOUBLE_EQ(nl("line58040"), 0);
  EXPECT_DOUBLE_EQ(nl("line58440"), 0);
}

TEST_F(NL428, EligibleDependantAndTransfersFromTheSpouse) {
  EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X"));
  set("S5A", "line30400_line1", "8462");
  set("T1", "line30400_1", "1000");
  EXPECT_DOUBLE_EQ(nl("line58160"), 7462);      // 8462 − 1000
  set("T1", "line30400_1", "0");
  EXPECT_DOUBLE_EQ(nl("line58160"), 7692);      // at most 7,692
  tick("ID", "married");                        // married all year: no claim
  EXPECT_DOUBLE_EQ(nl("line58160"), 0);
  EXPECT_TRUE(enter("APPENDIX", "currYearSeparation", "X"));   // separated during the year
  EXPECT_DOUBLE_EQ(nl("line58160"), 7692);
  EXPECT_TRUE(enter("APPENDIX", "currYearSeparation", ""));
  EXPECT_DOUBLE_EQ(nl("line58160"), 0);
  EXPECT_TRUE(enter("S5A", "line55290", "X"));
  EXPECT_DOUBLE_EQ(nl("line58160"), 7692);
  set("S5A", "line30400_line1", "0");
  EXPECT_DOUBLE_EQ(nl("line58160"), 0);

  noReopenCheck("Schedule 2's total stands in for the spouse's amounts behind it");
  set("NL(S2)", "line9", "1500");
  EXPECT_DOUBLE_EQ(nl("line58640"), 1500);
  EXPECT_TRUE(enter("ID", "married", ""));
  EXPECT_DOUBLE_EQ(nl("line58640"), 0);
  set("APPENDIX", "line57730", "1");
  EXPECT_DOUBLE_EQ(nl("line58640"), 1500);
}

TEST_F(NL428, ResidentOnlyLinesAreZeroForAnotherProvince) {
  set("S5A", "chart58200_line5", "1000");
  set("S5A", "chart58400_line5", "2000");
  set("S5A", "chart58480_line7_2", "3000");
  set("S5A", "chart58729_line3", "400");
  EXPECT_DOUBLE_EQ(nl("line58200") + nl("line58400") + nl("line58480") + nl("line58729"), 6400);
  set("T1", "line31400", "800");
  // Calculated for another province of residence (income allocated to
  // Newfoundland and Labrador), the dependants' lines give nothing; the
  // others compute.
  province("NS");
  for (const char* line : {"line58200", "line58400", "line58480", "line58729", "line58360"})
    calculateField(copyOf("NL428")->field(line));
  EXPECT_DOUBLE_EQ(nl("line58200") + nl("line58400") + nl("line58480") + nl("line58729"), 0);
  EXPECT_DOUBLE_EQ(nl("line58360"), 800);
  province("NL");
  EXPECT_DOUBLE_EQ(nl("line58200"), 1000);
}

TEST_F(NL428, AgeAmountDividendsAndContributionsFromTheWorksheet) {
  set("T1WS", "line30100_line1", "7494");
  set("T1", "line23600", "40000");
  set("T1", "line23600_TOSI", "45000");  // the age amount reads net income before split income
  EXPECT_DOUBLE_EQ(ws("line58080_line4"), 7070);
  EXPECT_DOUBLE_EQ(ws("line58080_line6"), 1060.5);
  EXPECT_DOUBLE_EQ(nl("line58080"), 4948.5);
  set("T1", "line23600", "72990");
  EXPECT_DOUBLE_EQ(nl("line58080"), 0);
  // A bankruptcy of the year adds the two periods' incomes; the factor
  // prorates the result: (6009 − 7070 × 15 %) × 0.25 = 1237.125.
  set("T1", "line23600", "30000");
  set("APPENDIX", "preBankrupt", "X");
  set("APPENDIX", "bankrupt_year", "2019");
  set("APPENDIX", "bankrupt_month", "6");
  set("APPENDIX", "bankrupt_day", "1");
  set("APPENDIX", "inBankruptcyNetIncome", "4000");
  set("APPENDIX", "postBankruptcyNetIncome", "6000");
  set("APPENDIX", "bankruptRate", "0.25");
  EXPECT_DOUBLE_EQ(nl("line58080"), 1237.13);
  set("T1WS", "line30100_line1", "0");
  EXPECT_DOUBLE_EQ(ws("line58080_line1"), 0);
  EXPECT_DOUBLE_EQ(nl("line58080"), 0);

  set("T1", "line12000", "2540");
  set("T1", "line12010", "1160");
  EXPECT_DOUBLE_EQ(ws("line61520_2_line3"), 1380);
  EXPECT_DOUBLE_EQ(ws("line61520_2_line4"), 40.6);    // 1160 × 3.5 %
  EXPECT_DOUBLE_EQ(ws("line61520_2_line5"), 74.52);   // 1380 × 5.4 %
  EXPECT_DOUBLE_EQ(ws("line61520_1_line2"), 137.16);  // 2540 × 5.4 %
  EXPECT_DOUBLE_EQ(nl("line61520"), 115.12);
  set("T1", "line12010", "0");
  EXPECT_DOUBLE_EQ(ws("line61520_2_line1"), 0);
  EXPECT_DOUBLE_EQ(nl("line61520"), 137.16);

  const struct {
    const char* contributions;
    int column;
    double line63;
  } cases[] = {{"0", 0, 0},        {"100", 1, 75},   {"101", 2, 75.5},    {"550", 2, 300},
               {"551", 3, 300.33}, {"1150", 3, 499.98}, {"1151", 0, 500}, {"2000", 0, 500}};
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("NL428", "line61750", c.contributions));
    EXPECT_NEAR(nl("line63"), c.line63, 1e-9) << c.contributions;
    for (int col = 1; col <= 3; ++col)
      EXPECT_EQ(ws("line63_col" + std::to_string(col) + "_line7") != 0, col == c.column)
          << c.contributions << " " << col;
  }
}

// The form chooses its dividend line by the return's total of dividends
// other than eligible ones (T1 line 12010, the sum over the worksheet
// copies), not by what the first worksheet copy holds.
TEST_F(NL428, DividendCreditChosenByTheReturnsOtherDividends) {
  set("T1WS", "line12010", "0");
  set("T1", "line12000", "2540");
  set("T1", "line12010", "1160");
  EXPECT_DOUBLE_EQ(nl("line61520"), 115.12);  // not 137.16, as if every dividend were eligible
}

TEST_F(NL428, TaxAfterCredits) {
  income("30000");  // 2610 of tax; credits 9414 × 8.7 % = 819.018
  EXPECT_NEAR(nl("line57"), 1790.98, 1e-9);
  set("T1206", "line31", "100");
  EXPECT_NEAR(nl("line52"), 2710, 1e-9);
  set("T1", "line40427", "1000");
  EXPECT_DOUBLE_EQ(nl("line61540"), 580);
  set("T691", "line120", "1000");
  EXPECT_DOUBLE_EQ(nl("line58"), 580);
  EXPECT_NEAR(nl("line59"), 2710 - 819.02 - 580 + 580, 1e-9);
  set("T1272", "line6", "100");
  set("T1297", "line6", "200");
  EXPECT_TRUE(enter("NL428", "line61820", "50"));
  EXPECT_TRUE(enter("NL428", "line70", "25"));
  // 1890.98 − 100 − 200 − 75
  EXPECT_NEAR(nl("line72"), 1515.98, 1e-9);
  // A foreign tax credit above the tax: line 61 is 1890.98 − 2000, "if
  // negative, enter 0", as the form says.
  set("T2036", "amountCountry0", "2000");
  EXPECT_DOUBLE_EQ(nl("line61"), 0);
  EXPECT_DOUBLE_EQ(nl("line64"), 0);
  EXPECT_DOUBLE_EQ(nl("line72"), 0);
}

TEST_F(NL428, LowIncomeTaxReduction) {
  income("25000");
  EXPECT_DOUBLE_EQ(nl("line61870"), 850);
  EXPECT_DOUBLE_EQ(nl("line80"), 25000);
  EXPECT_DOUBLE_EQ(nl("line87"), 20354);
  EXPECT_DOUBLE_EQ(nl("line90"), 743.36);     // 4646 × 16 %
  EXPECT_DOUBLE_EQ(nl("line91"), 106.64);
  // 25000 × 8.7 % = 2175 less 819.02 of credits and the reduction.
  EXPECT_NEAR(nl("line94"), 2175 - 819.02 - 106.64, 1e-9);
  EXPECT_DOUBLE_EQ(nl("line97"), 0);

  // With a spouse at year end whose income is shown: family 40,000.
  tick("ID", "married");
  tick("T1", "claim30300");
  EXPECT_TRUE(enter("ID", "spouse_net_income", "15000"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "15000"));
  EXPECT_DOUBLE_EQ(nl("line80"), 40000);
  EXPECT_DOUBLE_EQ(nl("line61880"), 474);
  EXPECT_DOUBLE_EQ(nl("line85"), 1324);
  EXPECT_DOUBLE_EQ(nl("line87"), 34417);
  EXPECT_DOUBLE_EQ(nl("line91"), 430.72);     // 1324 − 5583 × 16 % (893.28)
  // A spouse living outside Canada: the taxpayer's income alone.
  tick("APPENDIX", "spouseNonResident");
  EXPECT_DOUBLE_EQ(nl("line80"), 25000);
  EXPECT_TRUE(enter("APPENDIX", "spouseNonResident", ""));
  // The spouse's income not shown: neither the family income nor the
  // spouse's reduction on a single return.
  EXPECT_TRUE(enter("ID", "spouse_net_income", ""));
  EXPECT_DOUBLE_EQ(nl("line80"), 25000);
  EXPECT_DOUBLE_EQ(nl("line61880"), 0);
  EXPECT_TRUE(enter("ID", "spouse_net_income", "15000"));

  // Giving the basic reduction up takes the others with it.
  EXPECT_TRUE(enter("NL428", "line61870", "0"));
  for (const char* line : {"line61880", "line61890", "line85", "line91"}) EXPECT_DOUBLE_EQ(nl(line), 0) << line;
  EXPECT_DOUBLE_EQ(nl("line87"), 20354);
}

TEST_F(NL428, ReductionForAnEligibleDependant) {
  income("20000");
  EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X"));
  set("S5A", "line30400_line1", "8462");
  set("T1", "line30400_1", "0");
  ASSERT_DOUBLE_EQ(nl("line58160"), 7692);
  EXPECT_DOUBLE_EQ(nl("line61890"), 474);
  EXPECT_DOUBLE_EQ(nl("line87"), 34417);
  EXPECT_DOUBLE_EQ(nl("line91"), 1324);
  // 20000 × 8.7 % = 1740 under credits of (9414 + 7692) × 8.7 % = 1488.222
  // and the reduction: what the tax does not absorb is left for a spouse.
  EXPECT_NEAR(nl("line72"), 251.78, 1e-9);
  EXPECT_DOUBLE_EQ(nl("line92"), 0);
  EXPECT_NEAR(nl("line97"), 1072.22, 1e-9);
}

TEST_F(NL428, LevyOnTaxableIncome) {
  const struct {
    const char* taxable;
    int row;
    double line93;
  } cases[] = {
      {"50000", 0, 0},      {"50500", 1, 50},    {"51000", 1, 100},  {"55000", 1, 100},
      {"55000.01", 2, 100}, {"55500", 2, 150},  {"57000", 2, 200},   {"90000", 7, 700},  {"100000", 7, 700},
      {"100500", 8, 750},   {"600000", 17, 1700}, {"600500", 18, 1750}, {"601000", 18, 1800},
      {"2000000", 18, 1800},
  };
  for (const auto& c : cases) {
    set("T1", "line26000", c.taxable);
    EXPECT_NEAR(nl("line93"), c.line93, 1e-9) << c.taxable;
    EXPECT_DOUBLE_EQ(nl("NLTDRI_line1"), leadingNumber(c.taxable));
    for (int row = 1; row <= 18; ++row)
      EXPECT_EQ(nl("NLTDRI_col1_line" + std::to_string(row)) != 0, row == c.row) << c.taxable << " " << row;
  }
  EXPECT_NEAR(nl("line94"), nl("line92") + 1800, 1e-9);
}

TEST_F(NL428, EntryChecks) {
  EXPECT_FALSE(enter("NL428", "line61820", "75000.01"));
  EXPECT_EQ(lastAlert(), "Line 61820 can't be greater than $75,000.");
  EXPECT_TRUE(enter("NL428", "line61820", "75000"));
  // Each reduction line excludes the other; an entry of 0 gives the claim
  // up and is always accepted.
  EXPECT_TRUE(enter("NL428", "line61860", "0"));
  EXPECT_FALSE(enter("NL428", "line61860", "100"));
  EXPECT_EQ(lastAlert(), "You can't claim both line 61860 and 61870.");
  EXPECT_TRUE(enter("NL428", "line61870", "0"));
  EXPECT_TRUE(enter("NL428", "line61860", "100"));
  EXPECT_FALSE(enter("NL428", "line61870", "850"));
  EXPECT_EQ(lastAlert(), "You can't claim both line 61860 and 61870.");
  EXPECT_TRUE(enter("NL428", "line61870", "0"));
}

// A couple: the reduction one spouse's tax does not absorb lowers the
// other's tax. Family net income 25,000, under the family threshold.
TEST_F(NL428, CoupleSharesTheReduction) {
  couple();
  for (int ret = 0; ret < 2; ++ret) tick("ID", "married", ret);
  tick("T1", "claim30300", 0);
  set("T1", "spouse_claim30300", "X", 0, 1);  // the spouse's copy of the other return's box
  EXPECT_TRUE(enter("NL428", "line61870", "0", 0, 1));
  income("10000", 0);
  income("15000", 1);
  // Each return's spouse net income is the other return's line 23600.
  ASSERT_DOUBLE_EQ(value("ID", "spouse_net_income", 0), 15000);
  ASSERT_DOUBLE_EQ(value("ID", "spouse_net_income", 1), 10000);
  // The first return: 870 of tax less 819.02 of credits; 850 + 474.
  EXPECT_DOUBLE_EQ(nl("line80"), 25000);
  EXPECT_DOUBLE_EQ(nl("line91"), 1324);
  EXPECT_NEAR(nl("line72"), 50.98, 1e-9);
  EXPECT_DOUBLE_EQ(nl("line94"), 0);
  EXPECT_NEAR(nl("line97"), 1273.02, 1e-9);
  // The second: 1305 − 819.02 = 485.98, all absorbed by the transfer.
  EXPECT_NEAR(nl("line72", 1), 485.98, 1e-9);
  EXPECT_DOUBLE_EQ(nl("line91", 1), 0);
  EXPECT_NEAR(nl("line61860", 1), 1273.02, 1e-9);
  EXPECT_DOUBLE_EQ(nl("line94", 1), 0);
  // The transfer received does not change the transfer given.
  EXPECT_DOUBLE_EQ(nl("line97", 1), 0);
  EXPECT_DOUBLE_EQ(nl("line61860"), 0);
  // More income on the first return leaves less to pass on.
  income("12000", 0);  // 1044 − 819.02 = 224.98; family 27,000
  EXPECT_NEAR(nl("line97"), 1324 - 224.98, 1e-9);
  EXPECT_NEAR(nl("line61860", 1), 1099.02, 1e-9);
}

TEST_F(NL428, CoupleClaimsTheBasicReductionOnce) {
  couple();
  EXPECT_TRUE(enter("NL428", "line61870", "0", 0, 1));
  income("100000", 0);
  engine().currTaxpayer = 1;
  EXPECT_TRUE(enter("NL428", "line61870", "850", 0, 1));
  EXPECT_EQ(lastAlert(), "You cannot claim the credit since your spouse has claimed.");
  EXPECT_DOUBLE_EQ(nl("line61870", 1), 0);
  // Once the first return gives it up, the second may claim it.
  engine().currTaxpayer = 0;
  EXPECT_TRUE(enter("NL428", "line61870", "0"));
  engine().currTaxpayer = 1;
  EXPECT_TRUE(enter("NL428", "line61870", "850", 0, 1));
  EXPECT_DOUBLE_EQ(nl("line61870", 1), 850);
  engine().currTaxpayer = 0;
}

// A worksheet first used while another province is the residence keeps no
// net income it would then stop following; it takes the income up once the
// province is Newfoundland and Labrador.
TEST_F(ProvincialTest, WorksheetFirstUsedForAnotherProvinceHoldsNoIncome) {
  boot(registryCalculating({"ID", "NL428", "NL428WS"}));
  province("NS");
  set("T1", "line23600", "40000");
  use("NL428WS");
  EXPECT_DOUBLE_EQ(value("NL428WS", "line58080_line2"), 0);
  province("NL");
  adjustSheets("NL");  // as choosing the province on form ID does
  EXPECT_DOUBLE_EQ(value("NL428WS", "line58080_line2"), 40000);
}

// --------------------------------------------------- whole returns

class NewfoundlandReturn : public ProvincialReturnTest {
 protected:
  double nl(const std::string& line, int ret = 0) { return value("NL428", line, ret); }
};

struct Filer {
  const char* name;
  const char* employment, *cpp, *ei, *withheld;
  double line26000, line42900;          // federal, as in the Ontario returns
  double line61500, line49, line97;     // NL428 credits, chart, reduction left over
  double line93, line94;                // levy, provincial tax
  double line48200, refund;             // T1; refund < 0: balance owing
};

const Filer kFilers[] = {
    {"Employed20000", "20000", "841.50", "324.00", "1400",
     19975.25, 831.53,
     918.26,      // (9414 + 816.75 + 324) × 8.7 % = 918.26325
     1737.85,     // 19975.25 × 8.7 % = 1737.84675
     30.41,       // 850 of reduction (income under 20,354) less 819.59 of tax
     0, 0,
     1896.37,     // 1400 + 496.37 Canada workers benefit
     1064.84},
    {"Employed50000", "50000", "2371.50", "810.00", "7000",
     49930.25, 5156.14,
     1089.74,     // (9414 + 2301.75 + 810) × 8.7 % = 1089.74025
     5059.19,     // 3270 + 12339.25 × 14.5 % (1789.19125)
     0,           // 850 less 16 % of 29,576.25
     0,           // taxable income under 50,000
     3969.45,
     7000,
     -2125.59},   // 7000 − 5156.14 − 3969.45
    {"Employed100000", "100000", "2748.90", "860.22", "20000",
     99919.15, 15596.75,
     1125.98,     // (9414 + 2668.05 + 860.22) × 8.7 % = 1125.97749
     12629.63,    // 8721 + 24738.15 × 15.8 % (3908.6277)
     0,
     700,         // 600 + 10 % of 19,919.15, at most 700
     12203.65,    // 12629.63 − 1125.98 + 700
     20000,
     -7800.40},
};

class NewfoundlandFiler : public NewfoundlandReturn, public ::testing::WithParamInterface<Filer> {};

TEST_P(NewfoundlandFiler, FromTheSlipToTheRefundOrBalanceOwing) {
  const Filer& f = GetParam();
  resident("NL");
  slip(f.employment, f.cpp, f.ei, f.withheld);
  EXPECT_DOUBLE_EQ(t1("line26000"), f.line26000);
  EXPECT_DOUBLE_EQ(t1("line42900"), f.line42900);
  EXPECT_DOUBLE_EQ(nl("line41"), f.line26000);
  EXPECT_NEAR(nl("line61500"), f.line61500, 1e-9);
  EXPECT_NEAR(nl("line49"), f.line49, 1e-9);
  EXPECT_NEAR(nl("line97"), f.line97, 1e-9);
  EXPECT_NEAR(nl("line93"), f.line93, 1e-9);
  EXPECT_NEAR(nl("line94"), f.line94, 1e-9);
  // Through T1206 into the return.
  EXPECT_NEAR(value("T1206", "line48"), f.line94, 1e-9);
  EXPECT_NEAR(t1("line42800"), f.line94, 1e-9);
  EXPECT_NEAR(t1("line43500"), f.line42900 + f.line94, 1e-9);
  EXPECT_NEAR(t1("line48200"), f.line48200, 1e-9);
  if (f.refund >= 0) {
    EXPECT_NEAR(t1("line48400"), f.refund, 1e-9);
  } else {
    EXPECT_NEAR(t1("line48500"), -f.refund, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Newfoundland, NewfoundlandFiler, ::testing::ValuesIn(kFilers),
                         [](const auto& info) { return std::string(info.param.name); });

// The principal earns 50,000 and claims the spouse amount for a spouse who
// earns 5,000 (CPP 76.50 of which 2.25 enhanced, EI 81, net income
// 4,997.75). The spouse's return is added as the program adds it.
TEST_F(NewfoundlandReturn, CoupleWithTheSpouseAmount) {
  resident("NL", 0);
  ASSERT_TRUE(enter("ID", "married", "X", 0, 0));
  ASSERT_EQ(chooseReturn(2), ReturnChoice::Added);
  engine().currTaxpayer = 0;
  // Only one return of a couple starts with the basic reduction.
  EXPECT_DOUBLE_EQ(nl("line61870", 0), 850);
  EXPECT_DOUBLE_EQ(nl("line61870", 1), 0);
  slip("50000", "2371.50", "810.00", "7000", 0);
  slip("5000", "76.50", "81.00", "100", 1);
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_DOUBLE_EQ(t1("line23600", 1), 4997.75);
  EXPECT_DOUBLE_EQ(t1("line42900"), 4095.45);

  // The principal: 8462 − 4997.75; (9414 + 3464.25 + 2301.75 + 810) × 8.7 %.
  EXPECT_DOUBLE_EQ(nl("line58120"), 3464.25);
  EXPECT_NEAR(nl("line61500"), 1391.13, 1e-9);
  EXPECT_NEAR(nl("line49"), 5059.19, 1e-9);
  // 850 + 474 less 16 % of (54,928 − 34,417) = 3281.76.
  EXPECT_DOUBLE_EQ(nl("line80"), 54928);
  EXPECT_DOUBLE_EQ(nl("line85"), 1324);
  EXPECT_DOUBLE_EQ(nl("line91"), 0);
  EXPECT_DOUBLE_EQ(value("NL(S2)", "line9"), 0);  // the spouse has nothing to transfer
  EXPECT_NEAR(nl("line94"), 3668.06, 1e-9);       // 5059.19 − 1391.13
  EXPECT_NEAR(t1("line42800"), 3668.06, 1e-9);
  EXPECT_NEAR(t1("line43500"), 7763.51, 1e-9);
  EXPECT_NEAR(t1("line48500") - t1("line48400"), 7763.51 - 7000 - t1("line45300"), 1e-9);

  // The spouse: 4997.75 × 8.7 % = 434.80 under credits of
  // (9414 + 74.25 + 81) × 8.7 % = 832.52475; no reduction of its own.
  EXPECT_NEAR(nl("line49", 1), 434.80, 1e-9);
  EXPECT_NEAR(nl("line61500", 1), 832.52, 1e-9);
  EXPECT_DOUBLE_EQ(nl("line85", 1), 0);
  EXPECT_DOUBLE_EQ(nl("line94", 1), 0);
  EXPECT_DOUBLE_EQ(nl("line61860"), 0);
  EXPECT_DOUBLE_EQ(t1("line43500", 1), 0);
  EXPECT_NEAR(t1("line48400", 1), 100 + t1("line45300", 1), 1e-9);
}

}  // namespace
}  // namespace ledger::testing
