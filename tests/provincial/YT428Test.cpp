// The Yukon tax form YT428: its chart, its credit lines (the federal amounts
// as the return states them), its tax after credits, and a return from the
// slip to the balance owing. Figures worked out by hand from the form's 2019
// amounts and rates: brackets 6.4 % to 47,630, 9 % (base 3,048) to 95,259,
// 10.9 % (base 7,335) to 147,667, 12.8 % (base 13,047) to 500,000, 15 %
// (base 58,146) above; basic 12,069; credit rate 6.4 %; donations 6.4 % and
// 12.8 %; minimum tax share 42.67 %.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "tests/provincial/ProvincialFixture.h"
#include "tests/support/AmountText.h"

namespace ledger::testing {
namespace {

class YT428 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("YT", {"ID", "YT428"}); }
  double yt(const std::string& line, int ret = 0) { return value("YT428", line, ret); }
};

// Money is kept to the cent, halves rounded away from zero.

// ------------------------------------------------------------------ chart

TEST_F(YT428, TaxOnTaxableIncomeByColumn) {
  const struct {
    const char* taxable;
    double line44;
  } cases[] = {
      {"0", 0},
      {"-5000", 0},           // column 1 holds it, with no excess and no tax
      {"47630", 3048.32},     // the threshold stays in column 1: 47630 × 6.4 %
      {"47630.01", 3048},     // 3048 + 0.01 × 9 % = 3048.0009
      {"95259", 7334.61},     // 3048 + 47629 × 9 %
      {"95260", 7335.11},     // 7335 + 1 × 10.9 % = 7335.109
      {"147667", 13047.47},   // 7335 + 52408 × 10.9 % = 13047.472
      {"500000", 58145.62},   // 13047 + 352333 × 12.8 % = 58145.624
      {"600000", 73146},      // 58146 + 100000 × 15 %
  };
  for (const auto& c : cases) {
    set("T1", "line26000", c.taxable);
    EXPECT_NEAR(yt("line44"), c.line44, 1e-9) << c.taxable;
  }
  noReopenCheck("a negative taxable income, which no return holds, to show the chart takes it");
  set("T1", "line26000", "-5000");
  EXPECT_DOUBLE_EQ(yt("col1_line1"), -5000);
  EXPECT_DOUBLE_EQ(yt("col1_line3"), 0);
  set("T1", "line26000", "600000");
  EXPECT_DOUBLE_EQ(yt("col5_line1"), 600000);
  EXPECT_DOUBLE_EQ(yt("col4_line7"), 0);
}

TEST_F(YT428, AnEditedThresholdMovesTheColumnWithTheExcess) {
  EXPECT_TRUE(enter("YT428", "col2_line2", "50000"));
  set("T1", "line26000", "60000");
  EXPECT_NEAR(yt("line44"), 3948, 1e-9);  // 3048 + 10000 × 9 %
  // Below the edited threshold the income stays in column 1, whose tax it
  // takes in full: never a column with nothing above its floor.
  set("T1", "line26000", "48000");
  EXPECT_DOUBLE_EQ(yt("col2_line1"), 0);
  EXPECT_DOUBLE_EQ(yt("col1_line1"), 48000);
  EXPECT_NEAR(yt("line44"), 3072, 1e-9);  // 48000 × 6.4 %
}

// ---------------------------------------------------------------- credits

TEST_F(YT428, TheBasicAmountAloneAndProrated) {
  set("T1", "line26000", "1000");
  EXPECT_DOUBLE_EQ(yt("line58040"), 12069);
  EXPECT_DOUBLE_EQ(yt("line58800"), 12069);
  EXPECT_NEAR(yt("line58840"), 772.42, 1e-9);  // 12069 × 6.4 % = 772.416
  EXPECT_NEAR(yt("line61500"), 772.42, 1e-9);
  partYearRate("0.5");
  EXPECT_DOUBLE_EQ(yt("line58040"), 6034.5);
  partYearRate("1");
  set("APPENDIX", "bankruptRate", "0.25");
  EXPECT_DOUBLE_EQ(yt("line58040"), 3017.25);
}

// Each line takes the federal amount unchanged and counts in the three
// totals it belongs to.
TEST_F(YT428, CreditLinesTakeTheFederalAmounts) {
  const struct {
    const char* form;
    const char* source;
    const char* line;
    double amount;
    bool beforeDisability;
  } cases[] = {
      {"T1", "line30100", "line58080", 7494, true},
      {"T1", "line30300", "line58120", 5000, true},
      {"T1", "line30400", "line58160", 4000, true},
      {"T1", "line30425", "line58170", 2230, true},
      {"T1", "line30450", "line58180", 1500, true},
      {"T1", "line30500", "line58189", 1200, true},
      {"T1", "line30800", "line58240", 2301.75, true},
      {"T1", "line31000", "line58280", 300.5, true},
      {"T1", "line31200", "line58300", 810, true},
      {"T1", "line31217", "line58305", 100.25, true},
      {"T1", "line31260", "line58310", 1222, true},
      {"T1", "line31300", "line58330", 900, true},
      {"T1", "line31400", "line58360", 2000, true},
      {"T1", "line31600", "line58440", 8416, false},
      {"T1", "line31900", "line58520", 350, false},
  };
  for (const auto& c : cases) {
    // Stored as T1 works them out (line 31900 alone is typed there).
    set(c.form, c.source, amountText(c.amount));
    EXPECT_DOUBLE_EQ(yt(c.line), c.amount) << c.line;
    EXPECT_DOUBLE_EQ(yt("line22"), 12069 + c.amount) << c.line;
    EXPECT_DOUBLE_EQ(yt("line58800_noSpouse"), 12069 + c.amount) << c.line;
    EXPECT_DOUBLE_EQ(yt("line58480_dependent"), 12069 + (c.beforeDisability ? c.amount : 0)) << c.line;
    set(c.form, c.source, "0");
  }
}

TEST_F(YT428, CaregiverAmountsAddTheYukonDependantLines) {
  set("T1", "line30450", "1000");
  set("S5A", "line58180_YT", "500");
  set("T1", "line30500", "700");
  set("S5A", "line58189_YT", "300");
  EXPECT_DOUBLE_EQ(yt("line58180"), 1500);
  EXPECT_DOUBLE_EQ(yt("line58189"), 1000);
}

TEST_F(YT428, MedicalExpensesAboveTheThreshold) {
  set("T1", "line33099", "3000");
  set("T1", "line23600", "50000");
  EXPECT_DOUBLE_EQ(yt("line58689_1"), 1500);  // 3 % of net income
  EXPECT_DOUBLE_EQ(yt("line58689_2"), 1500);
  set("T1", "line23600", "100000");
  EXPECT_DOUBLE_EQ(yt("line58689_1"), 2352);  // the maximum
  EXPECT_DOUBLE_EQ(yt("line58689_2"), 648);
  set("T1", "line33199", "700");
  EXPECT_DOUBLE_EQ(yt("line58729"), 700);
  EXPECT_DOUBLE_EQ(yt("line58769"), 1348);
  EXPECT_DOUBLE_EQ(yt("line58800"), 12069 + 1348);
}

TEST_F(YT428, OtherDependantsMedicalExpensesOnlyForAResident) {
  province("MB");
  set("T1", "line33199", "700");
  EXPECT_DOUBLE_EQ(yt("line58729"), 0);
  province("YT");
  EXPECT_DOUBLE_EQ(yt("line58729"), 700);
}

TEST_F(YT428, SpouseTransferOnlyWithAMaritalStatus) {
  set("YT(S2)", "line10", "1000");
  EXPECT_DOUBLE_EQ(yt("line58640"), 0);
  EXPECT_DOUBLE_EQ(yt("line58800"), 12069);
  tick("ID", "married");
  EXPECT_DOUBLE_EQ(yt("line58640"), 1000);
  EXPECT_DOUBLE_EQ(yt("line58800_noSpouse"), 12069);  // the line it feeds stays out
  EXPECT_DOUBLE_EQ(yt("line58800"), 13069);
  set("YT(S11)", "line10", "2000");
  EXPECT_DOUBLE_EQ(yt("line58560"), 2000);
}

TEST_F(YT428, GiftsOfOneThousand) {
  set("S9", "line16", "200");
  set("S9", "line17", "800");
  EXPECT_NEAR(yt("line32"), 12.80, 1e-9);   // 200 × 6.4 %
  EXPECT_NEAR(yt("line33"), 102.40, 1e-9);  // 800 × 12.8 %
  EXPECT_NEAR(yt("line58969"), 115.20, 1e-9);
  EXPECT_NEAR(yt("line61500"), 887.62, 1e-9);  // 772.42 + 115.20
}

// ------------------------------------------------- tax after the credits

TEST_F(YT428, PoliticalContributionCreditIsCappedAt650) {
  // The worksheet's three bands up to 1,275 (held here: the worksheet does not calculate).
  set("YT428WS", "line57_col1_line7", "300");
  set("YT428WS", "line57_col2_line7", "212.50");
  set("YT428WS", "line57_col3_line7", "137.48");
  EXPECT_TRUE(enter("YT428", "line63850", "1275"));
  EXPECT_NEAR(yt("line57"), 649.98, 1e-9);
  EXPECT_TRUE(enter("YT428", "line63850", "1275.01"));
  EXPECT_NEAR(yt("line57"), 650, 1e-9);
  EXPECT_TRUE(enter("YT428", "line63850", "5000"));
  EXPECT_NEAR(yt("line57"), 650, 1e-9);
}

TEST_F(YT428, TaxDownToLine58) {
  set("T1", "line26000", "600000");    // line 44: 73,146
  set("T1206", "line31", "100");       // split income tax
  set("T1", "line40427", "1000");      // line 61540: 426.70
  set("T691", "line120", "2000");      // line 52: 853.40
  set("T2036", "amountCountry0", "500");
  EXPECT_TRUE(enter("YT428", "line63850", "2000"));   // line 57: 650
  EXPECT_NEAR(yt("line46"), 73246, 1e-9);
  EXPECT_NEAR(yt("line61540"), 426.70, 1e-9);
  EXPECT_NEAR(yt("line50"), 1199.12, 1e-9);   // 772.42 + 426.70
  EXPECT_NEAR(yt("line51"), 72046.88, 1e-9);
  EXPECT_NEAR(yt("line52"), 853.40, 1e-9);
  EXPECT_NEAR(yt("line53"), 72900.28, 1e-9);
  EXPECT_NEAR(yt("line54"), 500, 1e-9);
  EXPECT_NEAR(yt("line55"), 72400.28, 1e-9);
  EXPECT_NEAR(yt("line58"), 71750.28, 1e-9);
}

// Chosen by the return's total of other than eligible dividends (T1 line
// 12010), whatever the worksheet copy holds.
TEST_F(YT428, DividendCreditOfEitherKind) {
  set("YT428WS", "line61520_line6", "120");
  set("YT428WS", "line61520_line0", "45");
  set("T1WS", "line12010", "400");
  set("T1", "line12010", "0");
  EXPECT_NEAR(yt("line61520"), 45, 1e-9);
  set("T1WS", "line12010", "0");
  set("T1", "line12010", "400");
  EXPECT_NEAR(yt("line61520"), 120, 1e-9);
}

TEST_F(YT428, CreditsLargerThanTheTaxLeaveNoNegativeTax) {
  set("T1", "line26000", "10000");  // line 44: 640, below 772.42 of credits
  EXPECT_TRUE(enter("YT428", "line63850", "100"));
  set("YT428WS", "line57_col1_line7", "75");
  EXPECT_DOUBLE_EQ(yt("line51"), 0);
  EXPECT_DOUBLE_EQ(yt("line55"), 0);
  EXPECT_DOUBLE_EQ(yt("line58"), 0);
}

}  // namespace
}  // namespace ledger::testing
