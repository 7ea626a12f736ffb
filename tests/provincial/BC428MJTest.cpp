// BC428MJ, British Columbia tax on a multiple-jurisdiction return, with
// T2203 and the other forms holding what a test stores. Figures worked by
// hand from the form's chart: 5.06 % to 40,707, 7.7 % over it (base 2,060),
// 10.5 % over 81,416 (5,195), 12.29 % over 93,476 (6,461), 14.7 % over
// 113,506 (8,923), 16.8 % over 153,900 (14,861); minimum tax at 33.7 %; the
// reduction 464 less 3.56 % over 20,668 for a net income below 33,702.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class BC428MJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("BC", {"ID", "BC428MJ"}); }
  double bc(const std::string& line) { return value("BC428MJ", line); }
  // Income allocated to British Columbia, its share (a percentage) and the
  // return's taxable income.
  void allocated(const char* share, const char* taxable) {
    set("T2203", "line52190", "1000");
    set("T2203", "column5_BC", share);
    set("T1", "line26000", taxable);
  }
};

TEST_F(BC428MJ, TheChartTaxesTheWholeTaxableIncomeAtItsBandEdges) {
  struct Case {
    const char* taxable;
    double amount;
    int column;
    double line9;
  } cases[] = {
      {"40707", 40707, 1, 2059.77},          // 40,707 x 5.06 % = 2,059.7742
      {"40707.01", 40707.01, 2, 2060.00},    // 0.01 x 7.7 % + 2,060
      {"81416", 81416, 2, 5194.59},          // 40,709 x 7.7 % = 3,134.593 + 2,060
      {"153900", 153900, 5, 14860.92},       // 40,394 x 14.7 % = 5,937.918 + 8,923
      {"153900.50", 153900.5, 6, 14861.08},  // 0.50 x 16.8 % + 14,861
  };
  for (const Case& c : cases) {
    allocated("60", c.taxable);
    EXPECT_DOUBLE_EQ(bc("line1"), c.amount) << c.taxable;
    for (int col = 1; col <= 6; ++col)
      EXPECT_EQ(bc("col" + std::to_string(col) + "_line1") != 0, col == c.column) << c.taxable << " col " << col;
    EXPECT_NEAR(bc("line9"), c.line9, 0.005) << c.taxable;
  }
}

TEST_F(BC428MJ, NoAllocationTaxesNothingAndDoesNotPrint) {
  allocated("60", "100000");
  EXPECT_EQ(copyOf("BC428MJ")->printNum(), 0);
  set("T2203", "line52190", "0");
  set("T2203", "column5_BC", "0");
  EXPECT_EQ(valueOf(copyOf("BC428MJ")->field("line1")), "0");
  EXPECT_DOUBLE_EQ(bc("line9"), 0);
  EXPECT_DOUBLE_EQ(bc("line20"), 0);
  EXPECT_EQ(copyOf("BC428MJ")->printNum(), -1);
  // A resident's credits given back are then the whole of line 23.
  set("T2203", "BC_line58360", "1000");
  EXPECT_NEAR(bc("line24"), 1, 1e-9);
  EXPECT_NEAR(bc("line25"), 50.60, 0.005);
  EXPECT_DOUBLE_EQ(bc("line26"), 0);
}

// 100,000 in column 4: 6,524 x 12.29 % = 801.80 + 6,461 = 7,262.80, less
// credits of 1,500 = 5,762.80; 60 % of it 3,457.68; the four amounts of
// 1,000 at 5.06 % = 50.60, 40 % of it given back = 20.24.
TEST_F(BC428MJ, AResidentGetsBackTheCreditsTheShareCutOff) {
  allocated("60", "100000");
  set("T1", "line23600_TOSI", "100000");
  set("T2203", "line57950", "1500");
  for (const char* line : {"BC_line58315", "BC_line58316", "BC_line58330", "BC_line58360"})
    set("T2203", line, "250");
  EXPECT_NEAR(bc("col4_line3"), 6524, 0.005);
  EXPECT_NEAR(bc("col4_line5"), 801.80, 0.005);
  EXPECT_NEAR(bc("line9"), 7262.80, 0.005);
  EXPECT_NEAR(bc("line18"), 5762.80, 0.005);
  EXPECT_NEAR(bc("line19"), 0.6, 1e-9);
  EXPECT_NEAR(bc("line20"), 3457.68, 0.005);
  EXPECT_NEAR(bc("line21"), 50.60, 0.005);
  EXPECT_NEAR(bc("line24"), 0.4, 1e-9);
  EXPECT_NEAR(bc("line25"), 20.24, 0.005);
  EXPECT_NEAR(bc("line26"), 3437.44, 0.005);
  EXPECT_EQ(valueOf(copyOf("BC428MJ")->field("line30")), "0");
  EXPECT_NEAR(bc("line52"), 3437.44, 0.005);
  EXPECT_NEAR(bc("line48"), 3437.44, 0.005);  // read by T1231
}

TEST_F(BC428MJ, TheLowIncomeReductionIsProratedByTheShare) {
  struct Case {
    const char* net;
    double line30, line33, line35, line36;
  } cases[] = {
      // 25,000: 4,332 x 3.56 % = 154.2192
      {"25000", 464, 4332, 154.22, 309.78},
      // 33,701: 13,033 x 3.56 % = 463.9748
      {"33701", 464, 13033, 463.97, 0.03},
      {"33702", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    allocated("60", c.net);
    set("T1", "line23600_TOSI", c.net);
    set("T2203", "line57950", "800");
    EXPECT_NEAR(bc("line30"), c.line30, 0.005) << c.net;
    EXPECT_NEAR(bc("line33"), c.line33, 0.005) << c.net;
    EXPECT_NEAR(bc("line35"), c.line35, 0.005) << c.net;
    EXPECT_NEAR(bc("line36"), c.line36, 0.005) << c.net;
  }
  // 25,000 x 5.06 % = 1,265 less 800 = 465; 60 % = 279.00; the reduction
  // 309.78 x 60 % = 185.868.
  allocated("60", "25000");
  set("T1", "line23600_TOSI", "25000");
  EXPECT_NEAR(bc("line20"), 279.00, 0.005);
  EXPECT_NEAR(bc("line38"), 185.87, 0.005);
  EXPECT_NEAR(bc("line39"), 93.13, 0.005);
}

TEST_F(BC428MJ, AResidentOfAnotherProvinceTakesNoResidentLine) {
  allocated("60", "100000");
  set("T1", "line23600_TOSI", "100000");
  set("T2203", "BC_line58360", "1000");
  set("T1206", "line31", "500");
  set("T1", "line12010", "100");
  set("BC(WS)MJ", "line13_line6", "40");
  set("T2036", "amountCountry0", "30");
  // Resident: 7,262.80 + 500 = 7,762.80 less the dividend credit 40 =
  // 7,722.80; 60 % = 4,633.68; given back (50.60 + 40) x 40 % = 36.24 and
  // the split income's 40 %, 200; less the foreign credit 30.
  EXPECT_NEAR(bc("line10"), 500, 0.005);
  EXPECT_NEAR(bc("line13"), 40, 0.005);
  EXPECT_NEAR(bc("line25"), 36.24, 0.005);
  EXPECT_NEAR(bc("line26_1"), 200, 0.005);
  EXPECT_NEAR(bc("line26"), 4633.68 - 36.24 + 200, 0.005);
  EXPECT_NEAR(bc("line28"), 4633.68 - 36.24 + 200 - 30, 0.005);
  // Moving to Alberta recalculates every resident line, none of which
  // reads the province's field itself.
  province("AB");
  for (const char* line : {"line10", "line13", "line21_1", "line25", "line26_1", "line27"})
    EXPECT_DOUBLE_EQ(bc(line), 0) << line;
  EXPECT_NEAR(bc("line26"), 7262.80 * 0.6, 0.005);
  EXPECT_NEAR(bc("line28"), bc("line26"), 1e-9);
  province("BC");
  EXPECT_NEAR(bc("line21_1"), 1000, 0.005);
  EXPECT_NEAR(bc("line25"), 36.24, 0.005);
}

TEST_F(BC428MJ, TheDividendCreditFollowsTheReturnsOtherThanEligibleDividends) {
  allocated("60", "100000");
  set("BC(WS)MJ", "line13_line6", "40");
  set("BC(WS)MJ", "line13_line0", "25");
  EXPECT_NEAR(bc("line13"), 25, 0.005);
  set("T1", "line12010", "100");
  EXPECT_NEAR(bc("line13"), 40, 0.005);
}

TEST_F(BC428MJ, CreditsAfterTheReductionAndTheirLimits) {
  allocated("100", "100000");
  set("T1", "line23600_TOSI", "100000");
  // 7,262.80 with no credits: each case takes its credit off that.
  set("BC(WS)MJ", "line43_col1_line7", "100");
  set("BC(WS)MJ", "line43_col3_line7", "480");
  EXPECT_TRUE(enter("BC428MJ", "line60400", "1150"));
  EXPECT_NEAR(bc("line43"), 580, 0.005);  // the chart's columns at 1,150
  EXPECT_TRUE(enter("BC428MJ", "line60400", "1151"));
  EXPECT_NEAR(bc("line43"), 500, 0.005);
  EXPECT_TRUE(enter("BC428MJ", "line60450", "1500"));
  EXPECT_TRUE(enter("BC428MJ", "line60470", "500.01"));
  EXPECT_NEAR(bc("line47"), 2000, 0.005);
  // The logging credit: the smaller of a third of the BC logging tax and
  // half the federal credit.
  // The logging tax paid can't exceed the logging income, entered first.
  EXPECT_TRUE(enter("APPENDIX", "BCLoggingIncome", "9000"));
  EXPECT_TRUE(enter("APPENDIX", "BCLoggingTax", "900"));
  set("T1", "federal_logging_tax_credit", "500");
  EXPECT_NEAR(bc("line40"), 250, 0.005);
  set("T1", "federal_logging_tax_credit", "700");
  EXPECT_NEAR(bc("line40"), 300, 0.005);
  set("T1231", "line9", "100");
  EXPECT_NEAR(bc("line48"), 7262.80 - 300 - 500 - 2000, 0.005);
  EXPECT_NEAR(bc("line50"), 7262.80 - 300 - 500 - 2000 - 100, 0.005);
  // Line 52 is not held at 0.
  EXPECT_TRUE(enter("BC428MJ", "line51", "5000"));
  EXPECT_NEAR(bc("line52"), 7262.80 - 2900 - 5000, 0.005);
}

TEST_F(BC428MJ, TheMinimumTaxLinesAreAtTheProvincialShareOfTheFederalAmounts) {
  allocated("50", "100000");
  set("T1", "line40427", "100");  // 33.70 off
  set("T691", "line120", "200");  // 67.40 on
  EXPECT_NEAR(bc("line14"), 33.70, 0.005);
  EXPECT_NEAR(bc("line17"), 67.40, 0.005);
  EXPECT_NEAR(bc("line18"), 7262.80 - 33.70 + 67.40, 0.005);
  EXPECT_NEAR(bc("line20"), (7262.80 - 33.70 + 67.40) / 2, 0.005);
}

}  // namespace
}  // namespace ledger::testing
