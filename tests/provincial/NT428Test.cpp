// The Northwest Territories tax form NT428 and its worksheet NT428WS: the
// chart, the credit lines with the residence and bankruptcy factors, the
// lines after the tax, the political contribution credit. Figures worked
// out by hand from the form's 2019 amounts and rates: brackets 5.9 % to
// 43,137, 8.6 % (base 2,545) to 86,277, 12.2 % (base 6,255) to 140,267,
// 14.05 % (base 12,842) above; basic and spouse amounts 14,811; disability
// 12,011 (16,920 with the supplement); donations 5.9 % and 14.05 %; minimum
// tax share 45 %; worksheet age amount 7,245 less 15 % over 37,790,
// supplement 4,909 less care expenses over 2,875, dividends 11.5 % and 6 %,
// contributions 50 % above 100 (base 100) up to 900. Money is kept to the
// cent, halves rounded away from zero.
#include <gtest/gtest.h>

#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class NT428 : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("NT", {"ID", "NT428", "NT428WS", "NT(S2)", "NT(S11)"});
    use("NT479");  // in use with the territory, as entering the province does
  }
  double nt(const std::string& line, int ret = 0) { return value("NT428", line, ret); }
  double ws(const std::string& line) { return value("NT428WS", line); }
};

TEST_F(NT428, TaxOnTaxableIncomeByColumn) {
  const struct {
    const char* taxable;
    double line45;
  } cases[] = {
      {"0", 0},
      {"43137", 2545.08},     // 43137 × 5.9 % = 2545.083
      {"43137.01", 2545},     // 2545 + 0.01 × 8.6 %, which rounds to 0
      {"100000", 7929.21},    // 6255 + 13723 × 12.2 % = 6255 + 1674.206
      {"140267", 12841.78},   // 6255 + 53990 × 12.2 %
      {"200000", 21234.49},   // 12842 + 59733 × 14.05 % = 12842 + 8392.4865
  };
  for (const auto& c : cases) {
    set("T1", "line26000", c.taxable);
    EXPECT_NEAR(nt("line45"), c.line45, 1e-9) << c.taxable;
  }
  set("T1", "line26000", "0");
  for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(nt("col" + std::to_string(k) + "_line7"), 0);
}

TEST_F(NT428, TheBasicAmountAloneWithTheFactors) {
  EXPECT_DOUBLE_EQ(nt("line58040"), 14811);
  EXPECT_DOUBLE_EQ(nt("line9"), 14811);
  EXPECT_DOUBLE_EQ(nt("line23"), 14811);
  EXPECT_DOUBLE_EQ(nt("line58800_noSpouse"), 14811);
  EXPECT_DOUBLE_EQ(nt("line58800"), 14811);
  EXPECT_NEAR(nt("line58840"), 873.85, 1e-9);  // 873.849
  EXPECT_NEAR(nt("line61500"), 873.85, 1e-9);
  partYearRate("0.5");
  EXPECT_DOUBLE_EQ(nt("line58040"), 7405.5);
  // No spouse amount claimed: its chart's working lines stay empty; with
  // the claim, the base amount for the part of the year.
  EXPECT_DOUBLE_EQ(nt("line58120_1"), 0);
  EXPECT_DOUBLE_EQ(nt("line58120_3"), 0);
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  EXPECT_DOUBLE_EQ(nt("line58120_1"), 7405.5);
  EXPECT_TRUE(enter("T1", "claim30300", ""));
  partYearRate("1");
  set("APPENDIX", "bankruptRate", "0.5");
  EXPECT_DOUBLE_EQ(nt("line58040"), 7405.5);
}

// A factor a tax file brings outside 0 to 1 is held to those bounds: taken
// as it stands it would raise every credit by half, or make it negative.
TEST_F(NT428, ABankruptcyFactorFromAFileStaysWithinZeroAndOne) {
  const struct {
    const char* factor;
    double line58040;
  } cases[] = {{"1.5", 14811}, {"-0.5", 0}, {"0.25", 3702.75}};
  for (const auto& c : cases) {
    set("APPENDIX", "bankruptRate", c.factor);
    EXPECT_DOUBLE_EQ(nt("line58040"), c.line58040) << c.factor;
  }
}

// Each line by the factors it takes: rate (the residence share) and the
// bankruptcy factor.
TEST_F(NT428, CreditLinesAndTheirFactors) {
  set("T1", "line31600", "12011");
  set("T1", "line31400", "2000");
  set("T1", "line30800", "2301.75");
  EXPECT_TRUE(enter("S5A", "chart2_amount58600", "4000"));
  set("S5A", "chart58200_line5", "3000");
  EXPECT_DOUBLE_EQ(nt("line58440"), 12011);
  EXPECT_DOUBLE_EQ(nt("line58360"), 1000);  // at most 1,000
  EXPECT_DOUBLE_EQ(nt("line58240"), 2301.75);
  EXPECT_DOUBLE_EQ(nt("line58600"), 4000);
  EXPECT_DOUBLE_EQ(nt("line58200"), 3000);
  set("T1", "line31400", "600");
  EXPECT_DOUBLE_EQ(nt("line58360"), 600);

  partYearRate("0.5");
  EXPECT_DOUBLE_EQ(nt("line58440"), 6005.5);
  EXPECT_DOUBLE_EQ(nt("line58600"), 2000);
  EXPECT_DOUBLE_EQ(nt("line58240"), 2301.75);  // taken over as the return has it
  EXPECT_DOUBLE_EQ(nt("line58200"), 3000);
  partYearRate("1");
  set("APPENDIX", "bankruptRate", "0.5");
  EXPECT_DOUBLE_EQ(nt("line58440"), 6005.5);
  EXPECT_DOUBLE_EQ(nt("line58600"), 2000);
  EXPECT_DOUBLE_EQ(nt("line58200"), 1500);
  EXPECT_DOUBLE_EQ(nt("line58240"), 2301.75);
  EXPECT_DOUBLE_EQ(nt("line58360"), 600);
}

TEST_F(NT428, DisabilityAmountWithTheWorksheetSupplement) {
  set("T1WS", "line31600_line1", "4909");
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "3000"));
  EXPECT_DOUBLE_EQ(ws("line58440_line4"), 125);  // 3000 − 2875
  EXPECT_DOUBLE_EQ(ws("line58440_line5"), 4784);
  EXPECT_DOUBLE_EQ(nt("line58440"), 0);  // no federal disability amount
  set("T1", "line31600", "13325");
  EXPECT_DOUBLE_EQ(nt("line58440"), 16795);  // 12011 + 4784
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "0"));
  EXPECT_DOUBLE_EQ(nt("line58440"), 16920);  // 12011 + 4909, the maximum
}

TEST_F(NT428, AgeAmountOnTheWorksheet) {
  set("T1WS", "line30100_line1", "7494");
  const struct {
    const char* netIncome;
    double line58080;
  } cases[] = {{"30000", 7245}, {"40000", 6913.5}, {"86090", 0}, {"90000", 0}};
  for (const auto& c : cases) {
    set("T1", "line23600_TOSI", c.netIncome);
    EXPECT_DOUBLE_EQ(nt("line58080"), c.line58080) << c.netIncome;
  }
  set("T1WS", "line30100_line1", "0");
  EXPECT_DOUBLE_EQ(nt("line58080"), 0);
}

TEST_F(NT428, SpouseAndEligibleDependantAmounts) {
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_DOUBLE_EQ(nt("line58120"), 0);  // no spouse's net income shown
  EXPECT_TRUE(enter("ID", "spouse_net_income", "5000"));
  EXPECT_DOUBLE_EQ(nt("line58120"), 9811);
  // An entered 0 is shown: the whole amount.
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  EXPECT_DOUBLE_EQ(nt("line58120"), 14811);
  EXPECT_TRUE(enter("T1", "claim30300", ""));
  EXPECT_DOUBLE_EQ(nt("line58120"), 0);

  EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X"));
  set("S5A", "line30400_line1", "14811");
  set("T1", "line30400_1", "3000");
  EXPECT_DOUBLE_EQ(nt("line58160"), 11811);
  set("S5A", "line30400_line1", "0");  // the dependant does not qualify
  EXPECT_DOUBLE_EQ(nt("line58160"), 0);
}

// Recalculated for income allocated to the territory on T2203, the form
// keeps the dependants' lines of a resident at 0.
TEST_F(NT428, DependantLinesOnlyForAResident) {
  province("NU");
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  set("T2203", "line52200", "10000");
  set("S5A", "chart58400_line5", "1000");
  EXPECT_TRUE(enter("S5A", "chart2_amount58600", "500"));
  set("S5A", "chart58729_line3", "700");
  EXPECT_DOUBLE_EQ(nt("line58400"), 0);
  EXPECT_DOUBLE_EQ(nt("line58729"), 0);
  EXPECT_DOUBLE_EQ(nt("line58600"), 500);
  province("NT");
  EXPECT_DOUBLE_EQ(nt("line58400"), 1000);
  EXPECT_DOUBLE_EQ(nt("line58729"), 700);
}

TEST_F(NT428, MedicalExpensesAndDonations) {
  set("T1", "line33099", "3000");
  set("T1", "line23600", "50000");
  EXPECT_DOUBLE_EQ(nt("line58689_2"), 1500);
  set("T1", "line23600", "100000");
  EXPECT_DOUBLE_EQ(nt("line58689_1"), 2352);
  set("S9", "line16", "200");
  set("S9", "line17", "1000");
  EXPECT_DOUBLE_EQ(nt("line33"), 11.8);
  EXPECT_DOUBLE_EQ(nt("line34"), 140.5);
  EXPECT_DOUBLE_EQ(nt("line58969"), 152.3);
  // The credit rate moves the credit amounts, not the donations.
  EXPECT_TRUE(enter("NT428", "line31", "10"));
  EXPECT_DOUBLE_EQ(nt("line58969"), 152.3);
  EXPECT_NEAR(nt("line58840"), 1545.9, 1e-9);  // (14811 + 648) × 10 %
}

TEST_F(NT428, SpouseTransferWithAMaritalStatus) {
  noReopenCheck("Schedule 2's total stands in for the spouse's amounts behind it");
  set("NT(S2)", "line9", "2000");
  EXPECT_DOUBLE_EQ(nt("line58640"), 0);
  set("APPENDIX", "line57730", "1");
  EXPECT_DOUBLE_EQ(nt("line58640"), 2000);
  set("APPENDIX", "line57730", "0");
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_DOUBLE_EQ(nt("line58640"), 2000);
  EXPECT_DOUBLE_EQ(nt("line58800"), 16811);
  EXPECT_DOUBLE_EQ(nt("line58800_noSpouse"), 14811);
}

// 50,000 of taxable income: 2545 + 6863 × 8.6 % = 3135.22; the basic
// amount's credit 873.85.
TEST_F(NT428, TaxAfterCreditsDownToLine59) {
  set("T1", "line26000", "50000");
  EXPECT_DOUBLE_EQ(nt("line45"), 3135.22);
  EXPECT_DOUBLE_EQ(nt("line52"), 2261.37);
  EXPECT_DOUBLE_EQ(nt("line59"), 2261.37);
  set("T1206", "line31", "100");
  EXPECT_DOUBLE_EQ(nt("line47"), 3235.22);
  set("T1", "line40427", "1000");
  EXPECT_DOUBLE_EQ(nt("line61540"), 450);
  EXPECT_DOUBLE_EQ(nt("line51"), 1323.85);
  set("T691", "line120", "200");
  EXPECT_DOUBLE_EQ(nt("line53"), 90);
  EXPECT_DOUBLE_EQ(nt("line54"), 2001.37);  // 3235.22 − 1323.85 + 90
  // The foreign tax credit: the larger copy of each country slot.
  copies("T2036", 2);
  set("T2036", "amountCountry0", "100", 0);
  set("T2036", "amountCountry0", "150", 1);
  set("T2036", "amountCountry1", "50", 1);
  EXPECT_DOUBLE_EQ(nt("line55"), 200);
  EXPECT_DOUBLE_EQ(nt("line59"), 1801.37);
  set("T1", "line26000", "1000");
  EXPECT_DOUBLE_EQ(nt("line59"), 0);
}

// The return's total of other than eligible dividends chooses the credit,
// even when they are on a second T1WS copy and the first holds none.
TEST_F(NT428, DividendCreditChosenByTheReturnsOtherDividends) {
  set("T1", "line12000", "1000");
  set("T1", "line12010", "400");
  set("T1WS", "line12010", "0");
  EXPECT_DOUBLE_EQ(ws("line61520_line0"), 115);  // 1000 × 11.5 %
  EXPECT_DOUBLE_EQ(ws("line61520_line6"), 93);   // 400 × 6 % + 600 × 11.5 %
  EXPECT_DOUBLE_EQ(nt("line61520"), 93);
  set("T1", "line12010", "0");
  EXPECT_DOUBLE_EQ(nt("line61520"), 115);
}

TEST_F(NT428, PoliticalContributionCredit) {
  set("T1", "line26000", "100000");
  const struct {
    const char* contributions;
    double chart, line58;
  } cases[] = {
      {"0", 0, 0},       {"100", 0, 100},   {"100.01", 100.01, 100.01},  // 0.005 rounds up
      {"101", 100.5, 100.5}, {"500", 300, 300}, {"900", 500, 500}, {"901", 0, 500}, {"5000", 0, 500},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("NT428", "line62550", c.contributions));
    EXPECT_DOUBLE_EQ(ws("line58_line7"), c.chart) << c.contributions;
    EXPECT_DOUBLE_EQ(nt("line58"), c.line58) << c.contributions;
  }
  set("T1", "line26000", "10000");  // 590 of tax less 873.85 of credits
  EXPECT_DOUBLE_EQ(nt("line59"), 0);
}

}  // namespace
}  // namespace ledger::testing
