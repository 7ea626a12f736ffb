// AB428MJ, Alberta tax on a multiple-jurisdiction return, with T2203 and
// the other forms holding what a test stores. Figures worked by hand from
// the form's chart: 10 % to 131,220, 12 % over it (base 13,122), 13 % over
// 157,464 (16,271), 14 % over 209,952 (23,095), 15 % over 314,928 (37,791);
// minimum tax at 35 %; credits given back at the block's 10 %.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/FormBase.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class AB428MJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("AB", {"ID", "AB428MJ"}); }
  double ab(const std::string& line) { return value("AB428MJ", line); }
  void allocated(const char* share, const char* taxable) {
    set("T2203", "line52180", "1000");
    set("T2203", "column5_AB", share);
    set("T1", "line26000", taxable);
  }
};

TEST_F(AB428MJ, TheChartTaxesTheWholeTaxableIncomeAtItsBandEdges) {
  struct Case {
    const char* taxable;
    int column;
    double line9;
  } cases[] = {
      {"131220", 1, 13122.00},     // 131,220 x 10 %
      {"131220.01", 2, 13122.00},  // 0.01 x 12 % + 13,122 = 13,122.0012
      {"150000", 2, 15375.60},     // 18,780 x 12 % = 2,253.60 + 13,122
      {"400000", 5, 50551.80},     // 85,072 x 15 % = 12,760.80 + 37,791
  };
  for (const Case& c : cases) {
    allocated("60", c.taxable);
    for (int col = 1; col <= 5; ++col)
      EXPECT_EQ(ab("col" + std::to_string(col) + "_line7") != 0, col == c.column) << c.taxable << " col " << col;
    EXPECT_NEAR(ab("line9"), c.line9, 0.005) << c.taxable;
  }
}

// 150,000: 15,375.60 less credits of 2,000 and the dividend credit of 100 =
// 13,275.60; 60 % = 7,965.36; 1,491 at 10 % = 149.10, plus 100 = 249.10,
// 40 % of it given back = 99.64.
TEST_F(AB428MJ, AResidentGetsBackTheCreditsTheShareCutOff) {
  allocated("60", "150000");
  set("T2203", "line57940", "2000");
  set("AB(WS)MJ", "line13_line0", "100");
  set("T2203", "AB_line58330", "491");
  set("T2203", "AB_line58360", "1000");
  EXPECT_NEAR(ab("line13"), 100, 0.005);
  EXPECT_NEAR(ab("line18"), 13275.60, 0.005);
  EXPECT_NEAR(ab("line20"), 7965.36, 0.005);
  EXPECT_NEAR(ab("line21"), 149.10, 0.005);
  EXPECT_NEAR(ab("line23"), 249.10, 0.005);
  EXPECT_NEAR(ab("line24"), 0.4, 1e-9);
  EXPECT_NEAR(ab("line25"), 99.64, 0.005);
  EXPECT_NEAR(ab("line30"), 7865.72, 0.005);
  EXPECT_NEAR(ab("line36"), 7865.72, 0.005);
  EXPECT_EQ(copyOf("AB428MJ")->printNum(), 0);
}

TEST_F(AB428MJ, OnlyAResidentTakesTheSplitIncomeDividendAndForeignCredits) {
  allocated("60", "100000");
  set("T1206", "line31", "500");
  set("AB(WS)MJ", "line13_line0", "40");
  set("T2036", "amountCountry0", "30");
  // 10,000 + 500 − 40 = 10,460 x 60 % = 6,276; 40 of the dividend credit
  // back at 40 % = 16; 40 % of the split income = 200; less 30.
  EXPECT_NEAR(ab("line20"), 6276, 0.005);
  EXPECT_NEAR(ab("line25"), 16, 0.005);
  EXPECT_NEAR(ab("line29"), 200, 0.005);
  EXPECT_NEAR(ab("line32"), 6276 - 16 + 200 - 30, 0.005);
  province("BC");
  for (const char* line : {"line10", "line13", "line25", "line29", "line31"}) EXPECT_DOUBLE_EQ(ab(line), 0) << line;
  EXPECT_NEAR(ab("line30"), 6000, 0.005);  // 10,000 x 60 %
  province("AB");
  EXPECT_NEAR(ab("line29"), 200, 0.005);
}

TEST_F(AB428MJ, WithoutAllocationTheSplitIncomeIsGivenBackWhole) {
  allocated("60", "100000");
  set("T1206", "line31", "500");
  set("T2203", "line52180", "0");
  set("T2203", "column5_AB", "0");
  EXPECT_EQ(valueOf(copyOf("AB428MJ")->field("line1")), "0");
  EXPECT_DOUBLE_EQ(value("AB428MJ", "line20"), 0);
  EXPECT_EQ(copyOf("AB428MJ")->printNum(), -1);
  EXPECT_NEAR(ab("line28"), 1, 1e-9);
  EXPECT_NEAR(ab("line29"), 500, 0.005);
}

TEST_F(AB428MJ, CreditsAndTheirLimits) {
  allocated("100", "100000");
  set("AB(WS)MJ", "line35_chart1_col2_line7", "750");
  EXPECT_TRUE(enter("AB428MJ", "line60030", "2300"));
  EXPECT_NEAR(ab("line35"), 750, 0.005);
  EXPECT_TRUE(enter("AB428MJ", "line60030", "2300.01"));
  EXPECT_NEAR(ab("line35"), 1000, 0.005);
  EXPECT_NEAR(ab("line36"), 9000, 0.005);
  EXPECT_TRUE(enter("AB428MJ", "line60070", "50000"));
  EXPECT_TRUE(enter("AB428MJ", "line38", "10000"));
  EXPECT_NEAR(ab("line39"), 60000, 0.005);
  EXPECT_TRUE(enter("AB428MJ", "line38", "10000.01"));
  EXPECT_NEAR(ab("line39"), 60000, 0.005);
  EXPECT_TRUE(enter("AB428MJ", "line38", "9999.99"));
  EXPECT_NEAR(ab("line39"), 59999.99, 0.005);
  // Line 39 goes to the return, not off this form's tax.
  EXPECT_NEAR(ab("line36"), 9000, 0.005);
}

TEST_F(AB428MJ, TheMinimumTaxLinesAreAtThirtyFivePercent) {
  allocated("50", "100000");
  set("T1", "line40427", "100");   // 35 off
  set("T691", "line111", "300");
  set("T691", "line114", "100");   // 200 x 35 % = 70 on
  EXPECT_NEAR(ab("line14"), 35, 0.005);
  EXPECT_NEAR(ab("line17"), 70, 0.005);
  EXPECT_NEAR(ab("line20"), (10000 - 35 + 70) / 2.0, 0.005);
  set("T691", "line114", "400");
  EXPECT_DOUBLE_EQ(ab("line17"), 0);
}

}  // namespace
}  // namespace ledger::testing
