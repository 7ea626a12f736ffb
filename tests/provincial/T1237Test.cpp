// Form T1237, the Saskatchewan farm and small business capital gains tax
// credit: taxable income less the qualifying taxable gains, taxed by the
// Saskatchewan chart (10.5 % to 45,225, 12.5 % to 129,214 with a base of
// 4,749, 14.5 % above with a base of 15,247), plus those gains at 10.5 %,
// compared with SK428's tax on taxable income; the difference goes back to
// SK428 line 61499. Figures worked out by hand.
#include <gtest/gtest.h>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

// Amounts are held to the cent; a difference of two of them within a cent.
constexpr double kCent = 0.0051;
constexpr double kTwoCents = 0.0101;

class T1237 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("SK", {"ID", "SK428", "T1237"}); }
  double t1237(const char* line) { return value("T1237", line); }
  // The lines of the return the form reads; a gain on S3 line 10700.
  void income(const char* taxable, const char* gain, const char* taxableGains, const char* deduction = "0") {
    set("T1", "line26000", taxable);
    set("S3", "line10700", gain);
    set("T1", "line12700", taxableGains);
    set("T1", "line25400", deduction);
  }
};

TEST_F(T1237, CreditOfTheWorkedExample) {
  income("100000", "40000", "20000");
  EXPECT_DOUBLE_EQ(t1237("line6"), 20000);
  EXPECT_DOUBLE_EQ(t1237("line10"), 20000);
  EXPECT_DOUBLE_EQ(t1237("line12"), 20000);
  EXPECT_DOUBLE_EQ(t1237("line13"), 80000);
  EXPECT_DOUBLE_EQ(t1237("col1_line14"), 0);
  EXPECT_DOUBLE_EQ(t1237("col2_line14"), 80000);
  EXPECT_DOUBLE_EQ(t1237("col3_line14"), 0);
  EXPECT_DOUBLE_EQ(t1237("col2_line16"), 34775);
  // Amounts are held to the cent: 34,775 x 12.5 % + 4,749 = 9,095.875.
  EXPECT_DOUBLE_EQ(t1237("col2_line20"), 9095.88);
  EXPECT_DOUBLE_EQ(t1237("line21"), 9095.88);
  EXPECT_DOUBLE_EQ(t1237("line24"), 2100);  // 20,000 x 10.5 %
  EXPECT_DOUBLE_EQ(t1237("line25"), 11195.88);
  // SK428's tax on 100,000: 54,775 x 12.5 % + 4,749 = 11,595.875.
  EXPECT_DOUBLE_EQ(value("SK428", "line47"), 11595.88);
  EXPECT_DOUBLE_EQ(t1237("line26"), 11595.88);
  EXPECT_DOUBLE_EQ(t1237("line28"), 400);
  EXPECT_DOUBLE_EQ(value("SK428", "line61499"), 400);
  EXPECT_DOUBLE_EQ(value("SK428", "line49"), 11195.88);
  EXPECT_EQ(printNum("T1237"), 0);
  // Another province's resident: worked out, but no Saskatchewan tax to
  // credit against, and not printed.
  province("AB");
  EXPECT_DOUBLE_EQ(t1237("line25"), 11195.88);
  EXPECT_DOUBLE_EQ(t1237("line26"), 0);
  EXPECT_DOUBLE_EQ(t1237("line28"), 0);
  EXPECT_EQ(printNum("T1237"), -1);
}

struct ColumnCase {
  const char* name;
  const char* taxable;  // line 13 plus the 1,000 of qualifying taxable gains
  int column;
  double tax, line28;
};

class T1237Columns : public T1237, public ::testing::WithParamInterface<ColumnCase> {};

// line 12 is 1,000 in every case (a gain of 2,000 at 50 %): line 24 is 105;
// line 26 is SK428's tax on the whole taxable income.
TEST_P(T1237Columns, ThresholdsStayInTheLowerColumn) {
  const ColumnCase& c = GetParam();
  income(c.taxable, "2000", "1000");
  for (int k = 1; k <= 3; ++k) {
    const std::string amount = "col" + std::to_string(k) + "_line14";
    const std::string tax = "col" + std::to_string(k) + "_line20";
    EXPECT_DOUBLE_EQ(value("T1237", amount), k == c.column ? t1237("line13") : 0) << amount;
    EXPECT_NEAR(value("T1237", tax), k == c.column ? c.tax : 0, kCent) << tax;
  }
  EXPECT_NEAR(t1237("line21"), c.tax, kCent);
  EXPECT_NEAR(t1237("line28"), c.line28, kTwoCents);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T1237Columns,
    ::testing::Values(
        // 45,225 x 10.5 % = 4,748.625; SK428 on 46,225: 4,749 + 1,000 x 12.5 % = 4,874.
        ColumnCase{"first_threshold", "46225", 1, 4748.625, 4874 - 4853.625},
        // 4,749 + 1 x 12.5 %; SK428 on 46,226: 4,874.125.
        ColumnCase{"above_the_first_threshold", "46226", 2, 4749.125, 4874.125 - 4854.125},
        // 4,749 + 83,989 x 12.5 % = 15,247.625; SK428 on 130,214: 15,247 + 1,000 x 14.5 % = 15,392.
        ColumnCase{"second_threshold", "130214", 2, 15247.625, 15392 - 15352.625},
        // 15,247 + 1 x 14.5 %; SK428 on 130,215: 15,392.145.
        ColumnCase{"above_the_second_threshold", "130215", 3, 15247.145, 15392.145 - 15352.145}),
    [](const auto& info) { return std::string(info.param.name); });

// An edited threshold moves the choice of column with it: 47,000 below an
// edited 50,000 stays in column 1 (47,000 x 10.5 % = 4,935), rather than
// being taxed (47,000 - 50,000) x 12.5 % + 4,749 = 4,374 in column 2.
TEST_F(T1237, TheColumnFollowsTheThresholdTheFormHolds) {
  ASSERT_TRUE(enter("T1237", "col2_line15", "50000"));
  income("48000", "2000", "1000");
  EXPECT_DOUBLE_EQ(t1237("line13"), 47000);
  EXPECT_DOUBLE_EQ(t1237("col1_line14"), 47000);
  EXPECT_DOUBLE_EQ(t1237("col2_line14"), 0);
  EXPECT_DOUBLE_EQ(t1237("line21"), 4935);
  // Edited back, the column follows again: (47,000 - 45,225) x 12.5 % + 4,749
  // = 4,970.875.
  ASSERT_TRUE(enter("T1237", "col2_line15", "45225"));
  EXPECT_DOUBLE_EQ(t1237("col2_line14"), 47000);
  EXPECT_DOUBLE_EQ(t1237("line21"), 4970.88);
}

TEST_F(T1237, EditedRatesAndBaseAreUsedInTheirColumn) {
  income("100000", "40000", "20000");
  ASSERT_TRUE(enter("T1237", "col2_line17", "10"));
  ASSERT_TRUE(enter("T1237", "col2_line19", "5000"));
  EXPECT_DOUBLE_EQ(t1237("line21"), 8477.5);  // 34,775 x 10 % + 5,000
  ASSERT_TRUE(enter("T1237", "line23", "5"));
  EXPECT_DOUBLE_EQ(t1237("line24"), 1000);
  EXPECT_DOUBLE_EQ(t1237("line28"), 2118.38);  // 11,595.88 - 9,477.50
}

struct NoCreditCase {
  const char* name;
  const char *taxable, *gain, *taxableGains, *lossesOfOtherYears, *deduction;
  double line10, line12, line13, line26, line28;
};

class T1237Limits : public T1237, public ::testing::WithParamInterface<NoCreditCase> {};

TEST_P(T1237Limits, GainsAfterLossesAndTheDeduction) {
  const NoCreditCase& c = GetParam();
  income(c.taxable, c.gain, c.taxableGains, c.deduction);
  set("T1", "line25300", c.lossesOfOtherYears);
  EXPECT_DOUBLE_EQ(t1237("line10"), c.line10);
  EXPECT_DOUBLE_EQ(t1237("line12"), c.line12);
  EXPECT_DOUBLE_EQ(t1237("line13"), c.line13);
  EXPECT_NEAR(t1237("line26"), c.line26, kCent);
  EXPECT_NEAR(t1237("line28"), c.line28, kTwoCents);
  EXPECT_DOUBLE_EQ(value("SK428", "line61499"), t1237("line28"));
  if (c.line13 == 0) {
    EXPECT_DOUBLE_EQ(t1237("line21"), 0);
    EXPECT_EQ(printNum("T1237"), -1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T1237Limits,
    ::testing::Values(
        NoCreditCase{"no_qualifying_gains", "50000", "0", "5000", "0", "0", 0, 0, 0, 0, 0},
        // line 6 20,000; 20,000 - 15,000 of losses = 5,000 is less; 45,000 x 10.5 % = 4,725
        // + 525 = 5,250 against SK428 on 50,000: 4,749 + 4,775 x 12.5 % = 5,345.875.
        NoCreditCase{"losses_of_other_years", "50000", "40000", "20000", "15000", "0", 5000, 5000, 45000,
                     5345.875, 5345.875 - 5250},
        // A deduction above the gains: line 12 below 0, shown so, and nothing else.
        NoCreditCase{"deduction_above_the_gains", "50000", "40000", "20000", "0", "25000", 20000, -5000, 0, 0,
                     0},
        // Taxable income no larger than line 12: line 13 0, so line 21 0; SK428 on 100,000
        // (11,595.875) less 100,000 x 10.5 %.
        NoCreditCase{"taxable_income_within_the_gains", "100000", "200000", "100000", "0", "0", 100000, 100000,
                     0, 11595.875, 11595.875 - 10500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(T1237, AMultipleJurisdictionReturnTakesTheTaxOfSK428MJ) {
  income("100000", "40000", "20000");
  set("SK428MJ", "line9", "12000");
  EXPECT_DOUBLE_EQ(t1237("line26"), 11595.88);
  ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  EXPECT_DOUBLE_EQ(t1237("line26"), 12000);
  EXPECT_DOUBLE_EQ(t1237("line28"), 804.12);  // 12,000 - 11,195.88
  ASSERT_TRUE(enter("ID", "self_employ_province", ""));
  EXPECT_DOUBLE_EQ(t1237("line28"), 400);
}

}  // namespace
}  // namespace ledger::testing
