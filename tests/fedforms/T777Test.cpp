// Form T777: employment expenses. Meals at 50 %, tools up to $500, the
// employment share of the vehicle's costs (never above all of them), the
// capital cost allowance (area A by class and rate with the half-year and
// accelerated-investment adjustments, area B at 30 %), interest at $10 a
// day and the lease limits of 2001-2019 (35,294, 800 a month, 30,000) with
// the sales taxes. Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "forms/common/FilingLines.h"
#include "tests/fedforms/FedFormsFixture.h"

namespace ledger::testing {
namespace {

class T777 : public FedFormTest {
 protected:
  void SetUp() override {
    FedFormTest::SetUp();
    use("T777");
  }
  double t777(const std::string& line) { return num(line, "T777"); }
};

TEST_F(T777, ExpensesToLine22900) {
  EXPECT_TRUE(enter("T777", "line8523_1", "300"));
  EXPECT_TRUE(enter("T777", "line8862", "100"));
  ASSERT_TRUE(enter("T777", "line1770", "500"));
  EXPECT_FALSE(enter("T777", "line1770", "500.01"));
  EXPECT_EQ(lastAlert(), "Line 1770 can't be greater than $500.00.");
  EXPECT_DOUBLE_EQ(t777("line8523"), 150);
  EXPECT_DOUBLE_EQ(t777("line2"), 750);
  EXPECT_DOUBLE_EQ(t777("line9368"), 750);
  EXPECT_DOUBLE_EQ(t1("line22900"), 750);
  EXPECT_EQ(disp("netfile", "T777"), "2");
  EXPECT_EQ(printNum("T777"), 0);
}

struct VehicleCase {
  const char* name;
  const char* business, *total;  // kilometres
  double line14;
};

class T777Vehicle : public T777, public ::testing::WithParamInterface<VehicleCase> {};

// Costs of 2,000, less 100 repaid.
TEST_P(T777Vehicle, EmploymentShareOfTheCosts) {
  const VehicleCase& c = GetParam();
  EXPECT_TRUE(enter("T777", "line5", "1200"));
  EXPECT_TRUE(enter("T777", "line6", "800"));
  EXPECT_TRUE(enter("T777", "line15", "100"));
  EXPECT_TRUE(enter("T777", "line3", c.business));
  EXPECT_TRUE(enter("T777", "line4", c.total));
  EXPECT_DOUBLE_EQ(t777("line13"), 2000);
  EXPECT_DOUBLE_EQ(t777("line14"), c.line14);
  EXPECT_DOUBLE_EQ(t777("line9281"), std::max(0.0, c.line14 - 100));
  EXPECT_DOUBLE_EQ(t777("line2"), std::max(0.0, c.line14 - 100));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T777Vehicle,
    ::testing::Values(VehicleCase{"share_40_percent", "8000", "20000", 800},
                      VehicleCase{"no_total", "8000", "", 0},
                      // More business kilometres than in all: at most 100 %.
                      VehicleCase{"share_capped", "25000", "20000", 2000}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClassCase {
  const char* klass;
  double adjustment;
};

class T777Accelerated : public T777, public ::testing::WithParamInterface<ClassCase> {};

// Additions of 300, all accelerated investment incentive property.
TEST_P(T777Accelerated, FactorOfTheClassText) {
  EXPECT_TRUE(enter("T777", "areaA_class_number1", GetParam().klass));
  EXPECT_TRUE(enter("T777", "cost_of_addition1", "300"));
  EXPECT_TRUE(enter("T777", "AIIP_addition1", "300"));
  EXPECT_DOUBLE_EQ(t777("AIIP_reduction1"), 0);
  EXPECT_DOUBLE_EQ(t777("adjustment1"), 0);
  EXPECT_NEAR(t777("UCC_adjustment1"), GetParam().adjustment, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, T777Accelerated,
                         ::testing::Values(ClassCase{"43.1", 700}, ClassCase{"43.2", 300},
                                           ClassCase{"53", 300}, ClassCase{"43.10", 150},
                                           ClassCase{"8", 150}));

// Class 10 at 30 % on 10,000: 3,000 unless a smaller claim is entered.
TEST_F(T777, ClaimOfCapitalCostAllowance) {
  EXPECT_EQ(disp("areaA_class_number2", "T777"), "10");
  EXPECT_TRUE(enter("T777", "start_UCC2", "10000"));
  EXPECT_DOUBLE_EQ(t777("CCA2"), 3000);
  EXPECT_DOUBLE_EQ(t777("end_UCC2"), 7000);
  EXPECT_DOUBLE_EQ(t777("line9"), 3000);
  enter("T777", "CCA_claim2", "1000");
  EXPECT_DOUBLE_EQ(t777("CCA2"), 1000);
  enter("T777", "CCA_claim2", "0");
  EXPECT_DOUBLE_EQ(t777("CCA2"), 0);
  enter("T777", "CCA_claim2", "5000");
  EXPECT_DOUBLE_EQ(t777("CCA2"), 3000);
  // Class 8 of row 1 goes to line 1777: 20 % of 1,000.
  EXPECT_TRUE(enter("T777", "start_UCC1", "1000"));
  EXPECT_DOUBLE_EQ(t777("line1777"), 200);
  // Dispositions above the pool: never below 0.
  EXPECT_TRUE(enter("T777", "start_UCC3", "1000"));
  EXPECT_TRUE(enter("T777", "proceeds_of_disposition3", "3000"));
  EXPECT_DOUBLE_EQ(t777("after_UCC3"), -2000);
  EXPECT_DOUBLE_EQ(t777("base_amount3"), 0);
  EXPECT_DOUBLE_EQ(t777("end_UCC3"), 0);
}

TEST_F(T777, AreaBAtThirtyPercentWithItsEnteredClaim) {
  EXPECT_TRUE(enter("T777", "partB_base_amount1", "10000"));
  EXPECT_DOUBLE_EQ(t777("partB_CCA1"), 3000);
  EXPECT_FALSE(enter("T777", "partB_claim1", "3000.01"));
  EXPECT_EQ(lastAlert(), "Exceed the limit (column 5 * column 6).");
  ASSERT_TRUE(enter("T777", "partB_claim1", "2000"));
  EXPECT_DOUBLE_EQ(t777("partB_CCA1"), 2000);
  EXPECT_TRUE(enter("T777", "partB_base_amount3", "1000"));
  EXPECT_DOUBLE_EQ(t777("partB_total_CCA"), 2300);
  EXPECT_DOUBLE_EQ(t777("line9"), 2300);
}

TEST_F(T777, InterestAndLeaseCharts) {
  EXPECT_TRUE(enter("T777", "chartB_lineA", "500"));
  EXPECT_TRUE(enter("T777", "chartB_lineB_2", "30"));
  EXPECT_DOUBLE_EQ(t777("chartB_lineB"), 300);  // $10 a day
  EXPECT_DOUBLE_EQ(t777("line10"), 300);
  // Leased 365 days, list price 30,000, charges 12,000, sales taxes 13 %.
  EXPECT_TRUE(enter("T777", "gst", "13"));
  EXPECT_TRUE(enter("T777", "chartC_line4", "30000"));
  EXPECT_TRUE(enter("T777", "chartC_line3", "365"));
  EXPECT_TRUE(enter("T777", "chartC_line1", "12000"));
  EXPECT_DOUBLE_EQ(t777("chartC_line4_1"), 35294);
  EXPECT_NEAR(t777("chartC_line5_1"), 39882.22, 1e-6);        // 35,294 x 1.13
  // Amounts read to the cent.
  EXPECT_NEAR(t777("chartC_line5"), 33899.89, 1e-6);          // x 85 % = 33,899.887
  EXPECT_NEAR(t777("chartC_line6"), 10998.67, 1e-6);          // 800 x 1.13 / 30 x 365
  EXPECT_NEAR(t777("chartC_line7"), 12000.04, 1e-6);          // 33,900 / 33,899.887 x 12,000
  EXPECT_NEAR(t777("line11"), 10998.67, 1e-6);
  EXPECT_TRUE(enter("T777", "lease_year", "2000"));
  EXPECT_DOUBLE_EQ(t777("chartC_line6_1"), 700);
  EXPECT_DOUBLE_EQ(t777("chartC_line7_1"), 27000);
  EXPECT_TRUE(enter("T777", "lease_year", "1985"));  // unknown: the current limits
  EXPECT_DOUBLE_EQ(t777("chartC_line7_1"), 30000);
}

// Lines 24 and 25: the work space up to the income left after page 1.
TEST_F(T777, WorkSpaceInTheHome) {
  EXPECT_TRUE(enter("T777", "line17", "1000"));
  EXPECT_TRUE(enter("T777", "line21", "500"));
  EXPECT_TRUE(enter("T777", "line23", "300"));
  EXPECT_TRUE(enter("T777", "line24_1", "100"));
  EXPECT_DOUBLE_EQ(t777("line24"), 1300);
  EXPECT_TRUE(enter("T777", "line25_1", "2000"));
  EXPECT_TRUE(enter("T777", "line8862", "1200"));
  EXPECT_DOUBLE_EQ(t777("line25"), 800);
  EXPECT_DOUBLE_EQ(t777("line9945"), 800);
  EXPECT_DOUBLE_EQ(t777("line25_6"), 500);
  EXPECT_DOUBLE_EQ(t777("line9368"), 2000);
}

TEST_F(T777, FilingRowsSortedByCode) {
  auto* copy = dynamic_cast<FormDataSFD*>(copyOf("T777"));
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->FilingLines::fieldCount, 15);
  EXPECT_EQ(copy->getNetfileFieldName(0), "1770");
  EXPECT_EQ(copy->getNetfileFieldName(12), "9368");
  EXPECT_EQ(copy->getNetfileFieldName(14), "9973");
  EXPECT_EQ(copy->getNetfileFieldValueType(14), "(line9973)");
  EXPECT_EQ(copy->getNetfileFieldName(15), "");
  EXPECT_EQ(disp("netfile", "T777"), "");
  EXPECT_EQ(printNum("T777"), -1);
}

}  // namespace
}  // namespace ledger::testing
