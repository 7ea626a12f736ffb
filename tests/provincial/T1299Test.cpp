// Form T1299, the Manitoba book publishing tax credit: (line 1 + 65 % of
// line 2) prorated by line 6 over line 7, plus line 10, at 40 %, plus line 14
// at 15 %, into MB479 line 61430. Figures worked out by hand.
#include <gtest/gtest.h>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class T1299 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("MB", {"ID", "MB479", "T1299"}); }
  double t1299(const char* line) { return value("T1299", line); }
  void amounts(const char* line6, const char* line7) {
    ASSERT_TRUE(enter("T1299", "line1", "1000"));
    ASSERT_TRUE(enter("T1299", "line2", "10000"));
    ASSERT_TRUE(enter("T1299", "line6", line6));
    ASSERT_TRUE(enter("T1299", "line7", line7));
    ASSERT_TRUE(enter("T1299", "line10", "500"));
    ASSERT_TRUE(enter("T1299", "line14", "2000"));
  }
};

struct ProrationCase {
  const char* name;
  const char *line6, *line7;
  double line8, line11, line13, line17;
};

class T1299Proration : public T1299, public ::testing::WithParamInterface<ProrationCase> {};

// line 4 = 6,500; line 5 = 7,500; line 16 = 2,000 x 15 % = 300.
TEST_P(T1299Proration, CreditOfTheTwoParts) {
  const ProrationCase& c = GetParam();
  amounts(c.line6, c.line7);
  EXPECT_DOUBLE_EQ(t1299("line4"), 6500);
  EXPECT_DOUBLE_EQ(t1299("line5"), 7500);
  EXPECT_DOUBLE_EQ(t1299("line8"), c.line8);
  EXPECT_DOUBLE_EQ(t1299("line9"), c.line8);
  EXPECT_DOUBLE_EQ(t1299("line11"), c.line11);
  EXPECT_DOUBLE_EQ(t1299("line13"), c.line13);
  EXPECT_DOUBLE_EQ(t1299("line16"), 300);
  EXPECT_DOUBLE_EQ(t1299("line17"), c.line17);
  EXPECT_DOUBLE_EQ(value("MB479", "line61430"), c.line17);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T1299Proration,
    ::testing::Values(
        // 7,500 x 3 / 4 = 5,625; + 500 = 6,125; x 40 % = 2,450; + 300.
        ProrationCase{"three_of_four", "3", "4", 5625, 6125, 2450, 2750},
        // Nothing to prorate by: 500 x 40 % = 200; + 300.
        ProrationCase{"line7_empty", "3", "", 0, 500, 200, 500},
        ProrationCase{"line7_zero", "3", "0", 0, 500, 200, 500},
        // Five over four prorates nothing away, and adds nothing either:
        // 7,500 + 500 = 8,000; x 40 % = 3,200; + 300.
        ProrationCase{"line6_above_line7", "5", "4", 7500, 8000, 3200, 3500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(T1299, RatesAreEntriesWithTheirDefaults) {
  amounts("3", "4");
  ASSERT_TRUE(enter("T1299", "line3", "50"));
  EXPECT_DOUBLE_EQ(t1299("line4"), 5000);
  EXPECT_EQ(printNum("T1299"), 0);
  ASSERT_TRUE(enter("ID", "first_name", ""));
  ASSERT_TRUE(enter("ID", "last_name", "Roy"));
  EXPECT_EQ(disp("name", "T1299"), " Roy");
}

TEST_F(T1299, NeverPrintedOutsideManitoba) {
  province("ON");
  amounts("3", "4");
  EXPECT_DOUBLE_EQ(t1299("line17"), 2750);
  EXPECT_EQ(printNum("T1299"), -1);
}

}  // namespace
}  // namespace ledger::testing
