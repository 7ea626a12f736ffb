// Form T1232, the Yukon research and development tax credit: 15 % of the
// eligible expenditures plus 5 % of the second amount plus the credit
// amounts entered, into YT479 line 63840 (and line 31 for a Yukon resident).
// Figures worked out by hand.
#include <gtest/gtest.h>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class T1232 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("YT", {"ID", "YT479", "T1232"}); }
  double t1232(const char* line) { return value("T1232", line); }
};

TEST_F(T1232, CreditAtItsTwoRatesPlusTheEnteredAmounts) {
  const double before = value("YT479", "line31");
  ASSERT_TRUE(enter("T1232", "line1", "10000"));
  ASSERT_TRUE(enter("T1232", "line3_1", "2000"));
  EXPECT_DOUBLE_EQ(t1232("line2"), 1500);
  EXPECT_DOUBLE_EQ(t1232("line3"), 100);
  EXPECT_DOUBLE_EQ(t1232("line4"), 1600);
  ASSERT_TRUE(enter("T1232", "line5", "300"));
  ASSERT_TRUE(enter("T1232", "line6", "0"));
  EXPECT_DOUBLE_EQ(t1232("line7"), 300);
  EXPECT_DOUBLE_EQ(t1232("line8"), 1900);
  EXPECT_DOUBLE_EQ(value("YT479", "line63840"), 1900);
  EXPECT_DOUBLE_EQ(value("YT479", "line31") - before, 1900);
  EXPECT_EQ(printNum("T1232"), 0);

}

// A resident of another province: worked out, neither printed nor counted.
TEST_F(T1232, AnotherProvinceLeavesItOutOfLine31) {
  province("BC");
  const double before = value("YT479", "line31");
  ASSERT_TRUE(enter("T1232", "line5", "300"));
  EXPECT_DOUBLE_EQ(t1232("line8"), 300);
  EXPECT_EQ(printNum("T1232"), -1);
  EXPECT_DOUBLE_EQ(value("YT479", "line31"), before);
}

TEST_F(T1232, NameAndSinFollowTheIdentificationForm) {
  ASSERT_TRUE(enter("ID", "first_name", "Ann"));
  ASSERT_TRUE(enter("ID", "last_name", "Lee"));
  ASSERT_TRUE(enter("ID", "SIN", "046454286"));
  EXPECT_EQ(disp("name", "T1232"), "Ann Lee");
  EXPECT_EQ(disp("SIN", "T1232"), disp("SIN", "ID"));
  EXPECT_EQ(printNum("T1232"), -1) << "no credit";
}

class T1232NeverUsed : public ProvincialTest {
 protected:
  void SetUp() override {
    boot(registryCalculating({"ID", "YT479", "T1232"}));
    province("YT");
  }
};

TEST_F(T1232NeverUsed, OnlyTheCreditExistsAndReadsZero) {
  EXPECT_EQ(disp("line8", "T1232"), "");
  EXPECT_EQ(disp("line1", "T1232"), "");
  EXPECT_DOUBLE_EQ(value("YT479", "line63840"), 0);
  EXPECT_EQ(printNum("T1232"), -1);
}

}  // namespace
}  // namespace ledger::testing
