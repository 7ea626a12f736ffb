// SK428MJ, Saskatchewan tax on a multiple-jurisdiction return, with T2203
// and the other forms holding what a test stores. Figures worked by hand
// from the form's chart: 10.5 % to 45,225, 12.5 % over it (base 4,749),
// 14.5 % over 129,214 (15,247); minimum tax at 50 %; the pension amount
// given back at the block's 10.5 %.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/FormBase.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class SK428MJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("SK", {"ID", "SK428MJ"}); }
  double sk(const std::string& line) { return value("SK428MJ", line); }
  void allocated(const char* share, const char* taxable) {
    set("T2203", "line52170", "1000");
    set("T2203", "column5_SK", share);
    set("T1", "line26000", taxable);
  }
  // The worked example: 85,225 in column 2, 40,000 x 12.5 % + 4,749 =
  // 9,749; credits of 1,500 leave 8,249; half of it allocated, 4,124.50.
  void workedExample() {
    allocated("50", "85225");
    set("T2203", "line57930", "1500");
    set("T2203", "SK_line58360", "1000");
  }
};

TEST_F(SK428MJ, TheChartTaxesTheWholeTaxableIncomeAtItsBandEdges) {
  struct Case {
    const char* taxable;
    int column;
    double line9;
  } cases[] = {
      {"45225", 1, 4748.625},     // 45,225 x 10.5 %
      {"45225.01", 2, 4749.00},   // 0.01 x 12.5 % + 4,749
      {"85225", 2, 9749.00},
      {"200000", 3, 25510.97},    // 70,786 x 14.5 % = 10,263.97 + 15,247
  };
  for (const Case& c : cases) {
    allocated("50", c.taxable);
    for (int col = 1; col <= 3; ++col)
      EXPECT_EQ(sk("col" + std::to_string(col) + "_line7") != 0, col == c.column) << c.taxable << " col " << col;
    EXPECT_NEAR(sk("line9"), c.line9, 0.006) << c.taxable;
  }
}

// The pension amount of 1,000 given back at the block's 10.5 %: 105, half
// of it 52.50, so 4,124.50 − 52.50 = 4,072.00 (at 11 % it would be 4,069.50).
TEST_F(SK428MJ, AResidentGetsThePensionCreditBackAtTheBlocksRate) {
  workedExample();
  EXPECT_NEAR(sk("line13"), 9749, 0.005);
  EXPECT_NEAR(sk("line20"), 8249, 0.005);
  EXPECT_NEAR(sk("line21"), 0.5, 1e-9);
  EXPECT_NEAR(sk("line22"), 4124.50, 0.005);
  EXPECT_NEAR(sk("line23"), 105, 0.005);
  EXPECT_NEAR(sk("line27"), 52.50, 0.005);
  EXPECT_NEAR(sk("line28"), 4072.00, 0.005);
  EXPECT_NEAR(sk("line46"), 4072.00, 0.005);
  EXPECT_DOUBLE_EQ(sk("line49"), 0);
  EXPECT_EQ(copyOf("SK428MJ")->printNum(), 0);
}

TEST_F(SK428MJ, AResidentOfAnotherProvinceTakesNoResidentLine) {
  workedExample();
  set("T1237", "line28", "200");
  set("T1206", "line31", "300");
  set("SK(WS)MJ", "line15_line0", "40");
  set("T2036", "amountCountry1", "25");
  EXPECT_TRUE(enter("SK428MJ", "line35", "100"));
  set("RC360", "line10", "50");
  province("AB");
  for (const char* line : {"line61499", "line12", "line15", "line23", "line27", "line28_1", "line29", "line63557",
                           "line63640"})
    EXPECT_DOUBLE_EQ(sk(line), 0) << line;
  EXPECT_NEAR(sk("line28"), 4124.50, 0.005);
  EXPECT_NEAR(sk("line46"), 4124.50, 0.005);
  // Back in Saskatchewan: 9,749 − 200 + 300 = 9,849, less 1,500 and 40 =
  // 8,309, half 4,154.50; given back (105 + 40) / 2 = 72.50 and half the
  // split income, 150; then 25, 100 and 50 off.
  province("SK");
  EXPECT_NEAR(sk("line11"), 9549, 0.005);
  EXPECT_NEAR(sk("line22"), 4154.50, 0.005);
  EXPECT_NEAR(sk("line27"), 72.50, 0.005);
  EXPECT_NEAR(sk("line28"), 4154.50 - 72.50 + 150, 0.005);
  EXPECT_NEAR(sk("line46"), 4154.50 - 72.50 + 150 - 25 - 100 - 50, 0.005);
}

TEST_F(SK428MJ, ReductionsLargerThanTheTaxLeaveNothingBelowZero) {
  workedExample();
  // T1237 above the tax on income: line 11 goes negative, line 18 holds 0.
  set("T1237", "line28", "10000");
  EXPECT_NEAR(sk("line11"), -251, 0.005);
  EXPECT_DOUBLE_EQ(sk("line18"), 0);
  set("T1237", "line28", "0");
  // RC360 larger than what is left.
  set("RC360", "line10", "5000");
  EXPECT_DOUBLE_EQ(sk("line44"), 0);
  EXPECT_DOUBLE_EQ(sk("line46"), 0);
}

TEST_F(SK428MJ, TheLabourCreditEntriesAreEachAtMost875) {
  workedExample();
  EXPECT_TRUE(enter("SK428MJ", "line35", "875"));
  EXPECT_FALSE(enter("SK428MJ", "line36", "875.01"));
  EXPECT_EQ(platform.lastAlertText(), "Line 36 can't be greater than $875.");
  EXPECT_FALSE(enter("SK428MJ", "line35", "875.01"));
  EXPECT_EQ(platform.lastAlertText(), "Line 35 can't be greater than $875.");
  EXPECT_TRUE(enter("SK428MJ", "line36", "875"));
  EXPECT_NEAR(sk("line63557"), 875, 0.005);  // not 1,750
  EXPECT_NEAR(sk("line38"), 4072 - 875, 0.005);
}

// Mend: the three lines share out line 49, the credit line 38 leaves unused.
TEST_F(SK428MJ, TheUnusedCreditLinesAreBoundByLine49) {
  workedExample();
  EXPECT_TRUE(enter("SK428MJ", "line63600", "5000"));
  EXPECT_DOUBLE_EQ(sk("line42"), 0);
  EXPECT_NEAR(sk("line49"), 928, 0.005);  // 5,000 − 4,072
  EXPECT_TRUE(enter("SK428MJ", "line63601", "500"));
  EXPECT_TRUE(enter("SK428MJ", "line63602", "428"));
  EXPECT_FALSE(enter("SK428MJ", "line63603", "0.01"));
  EXPECT_EQ(platform.lastAlertText(), "Sum of lines 63601, 63602 and 63603 can't be greater than line 49.");
  EXPECT_FALSE(enter("SK428MJ", "line63601", "500.01"));
  EXPECT_TRUE(enter("SK428MJ", "line63601", "400"));
  EXPECT_TRUE(enter("SK428MJ", "line63603", "100"));
}

TEST_F(SK428MJ, ThePoliticalCreditIsTheChartsUpTo1275) {
  workedExample();
  set("SK(WS)MJ", "line33_col3_line7", "640");
  EXPECT_TRUE(enter("SK428MJ", "line63554", "1275"));
  EXPECT_NEAR(sk("line33"), 640, 0.005);
  EXPECT_TRUE(enter("SK428MJ", "line63554", "1275.01"));
  EXPECT_NEAR(sk("line33"), 650, 0.005);
  EXPECT_NEAR(sk("line34"), 4072 - 650, 0.005);
}

TEST_F(SK428MJ, TheChildrensRowsAreEntries) {
  for (int k = 1; k <= 5; ++k) {
    const std::string child = "child" + std::to_string(k);
    EXPECT_TRUE(enter("SK428MJ", child + "_name", "Pat"));
    EXPECT_TRUE(enter("SK428MJ", child + "_DOB_year", "2010"));
    EXPECT_NE(findField(child + "_SIN", "SK428MJ", "0", "0"), nullptr) << child;
  }
}

}  // namespace
}  // namespace ledger::testing
