// The bracket routine and the federal chart of the T1 built on it.
#include <gtest/gtest.h>

#include <string>

#include "forms/common/Brackets.h"
#include "tests/t1tax/TaxFixture.h"
#include "tests/support/AmountText.h"

namespace ledger::testing {
namespace {

// One income with the results expected for it, shared by the routine's test and the form's. The
// column counts from 0 while the T1 names its columns col1 to col5, so column 2 is col3. The tax
// is not rounded to the cent, as 7145.002050 shows, so comparing it with a form line needs a
// tolerance.
struct ChartCase {
  double income;
  std::size_t column;  // 0-based
  double tax;
};

// Worked out from the 2019 chart: (income − threshold) × rate + base amount.
const ChartCase kFederalCases[] = {
    {-500, 0, 0},
    {0, 0, 0},
    {20000, 0, 3000},                  // 20000 × 0.15
    {47630, 0, 7144.50},               // 47630 × 0.15: a threshold stays in the lower column
    {47630.01, 1, 7145.002050},        // 0.01 × 0.205 + 7145
    {60000, 1, 9680.85},               // 12370 × 0.205 + 7145
    {95258, 1, 16908.74},              // 47628 × 0.205 + 7145
    {100000, 2, 18140.66},             // 4741 × 0.26 + 16908
    {147667, 2, 30534.08},             // 52408 × 0.26 + 16908
    {147668, 3, 30535.29},             // 1 × 0.29 + 30535
    {210371, 3, 48719.16},             // 62704 × 0.29 + 30535
    {250000, 4, 61796.57},             // 39629 × 0.33 + 48719
};

// An income of -500 must give column 0 and a tax of 0, where the formula alone would give -75.
TEST(Brackets, FederalChartColumnAndTax) {
  for (const ChartCase& c : kFederalCases) {
    EXPECT_EQ(bracketIndex(kFederalBrackets2019, c.income), c.column) << c.income;
    EXPECT_NEAR(bracketTax(kFederalBrackets2019, c.income), c.tax, 1e-6) << c.income;
  }
}

// With no higher threshold, an income of 1e9 stays in column 0. An empty chart has no rate to
// apply, so its tax must be 0.
TEST(Brackets, AChartOfOneBracketAndAnEmptyChart) {
  const Bracket flat[] = {{0, 0.10, 0}};
  EXPECT_EQ(bracketIndex(flat, 1e9), 0u);
  EXPECT_DOUBLE_EQ(bracketTax(flat, 1000), 100);
  EXPECT_DOUBLE_EQ(bracketTax(BracketChart{}, 1000), 0);
}

// The T1 chart takes its thresholds, rates and base amounts from its own
// fields: they are the routine's federal table.
using FederalChart = TaxTest;

// The form and the routine hold the chart separately, so a rate changed on one side alone fails
// here.
TEST_F(FederalChart, FieldDefaultsAreTheFederalTable) {
  for (int n = 1; n <= 5; ++n) {
    const Bracket& b = kFederalBrackets2019[n - 1];
    const std::string col = "col" + std::to_string(n);
    EXPECT_DOUBLE_EQ(t1(col + "_line2"), b.threshold) << col;
    EXPECT_DOUBLE_EQ(t1(col + "_line4"), b.rate) << col;
    EXPECT_DOUBLE_EQ(t1(col + "_line6"), b.base) << col;
  }
}

TEST_F(FederalChart, OneColumnHoldsTheTaxableIncome) {
  // The cases run on one return without a reset, so a column must also empty when the income
  // leaves it: from 47630 to 47630.01 it moves from col1 to col2.
  for (const ChartCase& c : kFederalCases) {
    set("T1", "line26000", amountText(c.income));
    for (int n = 1; n <= 5; ++n) {
      const std::string col = "col" + std::to_string(n);
      // An income of 0 puts no column in use, but -500 does: col1_line1 must show -500 although
      // the tax is 0.
      const bool inUse = static_cast<std::size_t>(n - 1) == c.column && c.income != 0;
      EXPECT_DOUBLE_EQ(t1(col + "_line1"), inUse ? c.income : 0) << c.income << " " << col;
      if (!inUse) { EXPECT_DOUBLE_EQ(t1(col + "_line7"), 0) << c.income << " " << col; }
    }
    // The chart keeps each line to the cent.
    EXPECT_NEAR(t1("line43"), c.tax, 0.005) << c.income;
    EXPECT_DOUBLE_EQ(t1("line46_QC"), t1("line43")) << c.income;
    EXPECT_DOUBLE_EQ(t1("line40400"), t1("line43")) << c.income;
  }
}

TEST_F(FederalChart, WorkedColumnLines) {
  set("T1", "line26000", "100000");
  EXPECT_DOUBLE_EQ(t1("line1"), 100000);
  EXPECT_DOUBLE_EQ(t1("col3_line1"), 100000);
  EXPECT_DOUBLE_EQ(t1("col3_line3"), 4741);     // 100000 − 95259
  EXPECT_DOUBLE_EQ(t1("col3_line5"), 1232.66);  // 4741 × 0.26
  EXPECT_DOUBLE_EQ(t1("col3_line7"), 18140.66); // + 16908
  EXPECT_DOUBLE_EQ(t1("line43"), 18140.66);

  set("T1", "line26000", "47630");
  EXPECT_DOUBLE_EQ(t1("line43"), 7144.50);      // 47630 × 0.15
  // This line held 18140.66 for the income before and must not keep it.
  EXPECT_DOUBLE_EQ(t1("col3_line7"), 0);
}

}  // namespace
}  // namespace ledger::testing
