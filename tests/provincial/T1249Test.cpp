// Form T1249, the partnership schedule of the British Columbia mining
// exploration tax credit: column 1 at 20 % and column 2 at 10 %, each net of
// its assistance, and the taxpayer's share entered as a percentage, into T88
// line 22. Figures worked out by hand.
#include <gtest/gtest.h>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class T1249 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("BC", {"ID", "T88", "T1249"}); }
  double t1249(const char* line) { return value("T1249", line); }
};

TEST_F(T1249, ShareOfTheCreditOfBothColumns) {
  ASSERT_TRUE(enter("T1249", "col1_line1", "60000"));
  ASSERT_TRUE(enter("T1249", "col1_line4", "30000"));
  ASSERT_TRUE(enter("T1249", "col1_line5", "10000"));
  ASSERT_TRUE(enter("T1249", "col1_line7", "12000"));
  ASSERT_TRUE(enter("T1249", "col1_line8", "2000"));
  ASSERT_TRUE(enter("T1249", "col2_line2", "50000"));
  ASSERT_TRUE(enter("T1249", "amount1", "99999"));  // a described amount: no total reads it
  EXPECT_DOUBLE_EQ(t1249("col1_line6"), 100000);
  EXPECT_DOUBLE_EQ(t1249("col1_line9"), 10000);
  EXPECT_DOUBLE_EQ(t1249("line12"), 90000);
  EXPECT_DOUBLE_EQ(t1249("line14"), 18000);  // 90,000 x 20 %
  EXPECT_DOUBLE_EQ(t1249("line17"), 50000);
  EXPECT_DOUBLE_EQ(t1249("line19"), 5000);  // 50,000 x 10 %
  EXPECT_DOUBLE_EQ(t1249("line20"), 23000);
  EXPECT_DOUBLE_EQ(t1249("line22"), 0) << "no share entered";
  EXPECT_EQ(printNum("T1249"), -1);
  ASSERT_TRUE(enter("T1249", "line21", "12.5"));
  EXPECT_EQ(disp("line21", "T1249"), formatNumber(12.5, 3) + "%");
  EXPECT_DOUBLE_EQ(t1249("line22"), 2875);  // 23,000 x 12.5 %
  EXPECT_DOUBLE_EQ(value("T88", "line22"), 2875);
  EXPECT_EQ(printNum("T1249"), 0);
  province("AB");
  EXPECT_EQ(printNum("T1249"), -1);
}

TEST_F(T1249, AssistanceAboveTheAmountsLeavesNothingNegative) {
  ASSERT_TRUE(enter("T1249", "line21", "100"));
  ASSERT_TRUE(enter("T1249", "col1_line7", "1000"));
  ASSERT_TRUE(enter("T1249", "col1_line8", "3000"));  // repaid more than received
  ASSERT_TRUE(enter("T1249", "col2_line1", "4000"));
  ASSERT_TRUE(enter("T1249", "col2_line7", "9000"));  // more than the column's amounts
  EXPECT_DOUBLE_EQ(t1249("col1_line9"), 0);
  EXPECT_DOUBLE_EQ(t1249("col2_line9"), 9000);
  EXPECT_DOUBLE_EQ(t1249("line17"), 0);
  EXPECT_DOUBLE_EQ(t1249("line20"), 0);
  ASSERT_TRUE(enter("T1249", "col1_line2", "5000"));
  EXPECT_DOUBLE_EQ(t1249("line12"), 5000);
  EXPECT_DOUBLE_EQ(value("T88", "line22"), 1000);  // 5,000 x 20 %, the whole share
}

TEST_F(T1249, RatesAreEntriesWithTheirDefaults) {
  ASSERT_TRUE(enter("T1249", "col1_line1", "10000"));
  ASSERT_TRUE(enter("T1249", "col2_line1", "10000"));
  ASSERT_TRUE(enter("T1249", "line21", "50"));
  EXPECT_DOUBLE_EQ(t1249("line22"), 1500);  // (2,000 + 1,000) x 50 %
  ASSERT_TRUE(enter("T1249", "line18", "15"));
  EXPECT_DOUBLE_EQ(t1249("line22"), 1750);  // (2,000 + 1,500) x 50 %
  ASSERT_TRUE(enter("ID", "first_name", "Ann"));
  ASSERT_TRUE(enter("ID", "last_name", "Lee"));
  EXPECT_EQ(disp("name", "T1249"), "Ann Lee");
}

class T1249NeverUsed : public ProvincialTest {
 protected:
  void SetUp() override {
    boot(registryCalculating({"ID", "T88", "T1249"}));
    province("BC");
  }
};

TEST_F(T1249NeverUsed, OnlyTheShareExistsAndReadsZero) {
  EXPECT_EQ(disp("line22", "T1249"), "");
  EXPECT_EQ(disp("line21", "T1249"), "");
  EXPECT_DOUBLE_EQ(value("T88", "line22"), 0);
  EXPECT_EQ(printNum("T1249"), -1);
}

}  // namespace
}  // namespace ledger::testing
