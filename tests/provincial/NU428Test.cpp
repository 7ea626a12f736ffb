// The Nunavut tax form NU428 and its worksheet NU428WS: the chart, the
// credit lines, the amount for young children, the lines after the tax.
// Figures worked out by hand from the form's 2019 amounts and rates:
// brackets 4 % to 45,414, 7 % (base 1,817) to 90,829, 9 % (base 4,996) to
// 147,667, 11.5 % (base 10,111) above; basic and spouse amounts 16,000;
// disability 13,618 (18,527 with the supplement); 1,200 for each child
// under 6; donations 4 % and 11.5 %; minimum tax share 45 %; worksheet age
// amount 10,214 less 15 % over 37,790, dividends 5.51 % and 2.61 %. Money
// is kept to the cent, halves rounded away from zero.
#include <gtest/gtest.h>

#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class NU428 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("NU", {"ID", "NU428", "NU428WS", "NU(S2)", "NU(S11)"}); }
  double nu(const std::string& line, int ret = 0) { return value("NU428", line, ret); }
  double ws(const std::string& line) { return value("NU428WS", line); }
  void child(int i, const char* name, const char* year) {
    EXPECT_TRUE(enter("NU428", "child" + std::to_string(i) + "_name", name)) << i;
    EXPECT_TRUE(enter("NU428", "child" + std::to_string(i) + "_year", year)) << i;
  }
};

TEST_F(NU428, TaxOnTaxableIncomeByColumn) {
  const struct {
    const char* taxable;
    double line46;
  } cases[] = {
      {"0", 0},
      {"45414", 1816.56},     // 45414 × 4 %
      {"45414.01", 1817},     // 1817 + 0.01 × 7 %, which rounds to 0
      {"90829", 4996.05},     // 1817 + 45415 × 7 %
      {"147667", 10111.42},   // 4996 + 56838 × 9 %
      {"200000", 16129.3},    // 10111 + 52333 × 11.5 % = 10111 + 6018.295
  };
  for (const auto& c : cases) {
    set("T1", "line26000", c.taxable);
    EXPECT_NEAR(nu("line46"), c.line46, 1e-9) << c.taxable;
  }
}

TEST_F(NU428, TheBasicAmountAndTheFactors) {
  EXPECT_DOUBLE_EQ(nu("line58040"), 16000);
  EXPECT_DOUBLE_EQ(nu("line24"), 16000);
  EXPECT_DOUBLE_EQ(nu("line58800"), 16000);
  EXPECT_DOUBLE_EQ(nu("line58840"), 640);
  set("T1", "line31600", "13618");
  EXPECT_TRUE(enter("S5A", "chart2_amount58600", "3000"));
  partYearRate("0.5");
  EXPECT_DOUBLE_EQ(nu("line58040"), 8000);
  // No spouse amount claimed: its chart's working lines stay empty; with
  // the claim, the base amount for the part of the year.
  EXPECT_DOUBLE_EQ(nu("line58120_1"), 0);
  EXPECT_DOUBLE_EQ(nu("line58120_3"), 0);
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  EXPECT_DOUBLE_EQ(nu("line58120_1"), 8000);
  EXPECT_TRUE(enter("T1", "claim30300", ""));
  EXPECT_DOUBLE_EQ(nu("line58440"), 6809);
  EXPECT_DOUBLE_EQ(nu("line58600"), 1500);
  partYearRate("1");
  set("APPENDIX", "bankruptRate", "0.5");
  EXPECT_DOUBLE_EQ(nu("line58040"), 8000);
  EXPECT_DOUBLE_EQ(nu("line58440"), 6809);
  EXPECT_DOUBLE_EQ(nu("line58600"), 1500);
  // A factor above 1 from a file counts as 1.
  set("APPENDIX", "bankruptRate", "2");
  EXPECT_DOUBLE_EQ(nu("line58040"), 16000);
}

// The children listed with a name and born in 2013 or later.
TEST_F(NU428, AmountForYoungChildren) {
  child(1, "Ann", "2013");
  child(2, "Ben", "2012");  // 7 at the end of the year
  child(3, "", "2015");     // no name
  child(4, "Cal", "2019");
  EXPECT_DOUBLE_EQ(nu("line63710"), 2);
  EXPECT_EQ(disp("line63710", "NU428"), "2");
  EXPECT_DOUBLE_EQ(nu("line58230"), 2400);
  EXPECT_DOUBLE_EQ(nu("line24"), 18400);
  EXPECT_DOUBLE_EQ(nu("line58480_dependent"), 18400);
  partYearRate("0.5");
  EXPECT_DOUBLE_EQ(nu("line58230"), 1200);
  partYearRate("1");
  for (int i = 1; i <= 10; ++i) child(i, "Kid", "2016");
  EXPECT_DOUBLE_EQ(nu("line63710"), 10);
  EXPECT_DOUBLE_EQ(nu("line58230"), 12000);
}

TEST_F(NU428, LinesTakenFromTheReturn) {
  set("T1", "line31400", "2000");
  EXPECT_DOUBLE_EQ(nu("line58360"), 2000);  // the federal amount, not capped at 1,000
  set("T1", "line33199", "700");
  EXPECT_DOUBLE_EQ(nu("line58729"), 700);
  set("T1", "line33099", "3000");
  set("T1", "line23600", "100000");
  EXPECT_DOUBLE_EQ(nu("line58769"), 648 + 700);
  set("S9", "line16", "200");
  set("S9", "line17", "1000");
  EXPECT_DOUBLE_EQ(nu("line58969"), 8 + 115);
}

TEST_F(NU428, AgeAmountAndDividendsOnTheWorksheet) {
  set("T1WS", "line30100_line1", "7494");
  set("T1", "line23600_TOSI", "40000");
  EXPECT_DOUBLE_EQ(nu("line58080"), 9882.5);  // 10214 − 2210 × 15 %
  set("T1", "line23600_TOSI", "105883");
  EXPECT_DOUBLE_EQ(nu("line58080"), 0.05);  // 10214 − 68093 × 15 %
  set("T1", "line23600_TOSI", "105883.33");  // the reduction rounds to the whole 10,214
  EXPECT_DOUBLE_EQ(nu("line58080"), 0);

  set("T1", "line12000", "2540");
  set("T1", "line12010", "1160");
  EXPECT_DOUBLE_EQ(ws("line61520_line4"), 30.28);   // 1160 × 2.61 % = 30.276
  EXPECT_DOUBLE_EQ(ws("line61520_line5"), 76.04);   // 1380 × 5.51 % = 76.038
  EXPECT_DOUBLE_EQ(nu("line61520"), 106.32);
  set("T1", "line12010", "0");
  EXPECT_DOUBLE_EQ(nu("line61520"), 139.95);        // 2540 × 5.51 % = 139.954
}

// 50,000 of taxable income: 1817 + 4586 × 7 % = 2138.02; the basic amount's
// credit 640.
TEST_F(NU428, TaxAfterCreditsDownToLine59) {
  set("T1", "line26000", "50000");
  EXPECT_DOUBLE_EQ(nu("line53"), 1498.02);
  EXPECT_DOUBLE_EQ(nu("line59"), 1498.02);
  set("T1", "line40427", "100");
  set("T691", "line120", "1000");
  EXPECT_DOUBLE_EQ(nu("line52"), 685);
  EXPECT_DOUBLE_EQ(nu("line55"), 1903.02);  // 2138.02 − 685 + 450
  set("T2036", "amountCountry2", "300");
  EXPECT_DOUBLE_EQ(nu("line57"), 1603.02);
  EXPECT_TRUE(enter("NU428", "line62290", "600"));
  EXPECT_DOUBLE_EQ(nu("line59"), 1003.02);
  EXPECT_TRUE(enter("NU428", "line62290", "5000"));
  EXPECT_DOUBLE_EQ(nu("line59"), 0);
}

TEST_F(NU428, SpouseAmountAndTheDependantAmountItExcludes) {
  EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X"));
  set("S5A", "line30400_line1", "16000");
  set("T1", "line30400_1", "1000");
  EXPECT_DOUBLE_EQ(nu("line58160"), 15000);
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "6000"));
  EXPECT_DOUBLE_EQ(nu("line58120"), 10000);
  EXPECT_DOUBLE_EQ(nu("line58160"), 0);
  // A part-year return takes the spouse's income of the period of residence.
  partYearRate("0.5");
  EXPECT_TRUE(enter("APPENDIX", "line52630", "2000"));
  EXPECT_DOUBLE_EQ(nu("line58120"), 6000);
}

}  // namespace
}  // namespace ledger::testing
