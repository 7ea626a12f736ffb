// Form RC383, tax-exempt earned income for a pooled registered pension plan,
// with every program form calculating: the T4 codes 71 and 88 and the
// appendix amount, the two pairs of entries, and the rounded amounts filed.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormData.h"
#include "tests/fedforms/FedFormsFixture.h"

namespace ledger::testing {
namespace {

class RC383 : public FedFormTest {
 protected:
  void SetUp() override {
    FedFormTest::SetUp();
    use("RC383");
  }
  double line(const std::string& name) { return num(name, "RC383"); }
  // An other-information code and its amount on a T4 slip.
  void code(int copy, int row, const char* number, const char* amount) {
    const std::string box = "add_box" + std::to_string(row);
    ASSERT_TRUE(enter("T4", box + "_num", number, copy));
    ASSERT_TRUE(enter("T4", box + "_amount", amount, copy));
  }
};

TEST_F(RC383, TheExemptIncomeOfTheSlipsAndTheTwoPairsOfEntries) {
  EXPECT_EQ(printNum("RC383"), -1);
  copies("T4", 2);
  code(0, 1, "71", "12000");
  code(0, 2, "88", "500");
  code(1, 1, "71", "3000");
  ASSERT_TRUE(enter("APPENDIX", "line58810", "1000"));
  EXPECT_DOUBLE_EQ(line("line58750"), 15000);
  EXPECT_DOUBLE_EQ(line("line58810"), 1500);
  EXPECT_DOUBLE_EQ(line("line3"), 16500);

  ASSERT_TRUE(enter("RC383", "line4", "2000"));
  ASSERT_TRUE(enter("RC383", "line5", "1000"));
  EXPECT_DOUBLE_EQ(line("line58820"), 3000);
  // Contributions above the earned income are the review's to report.
  ASSERT_TRUE(enter("RC383", "line58830", "2500"));
  ASSERT_TRUE(enter("RC383", "line58970", "1000"));
  EXPECT_DOUBLE_EQ(line("line9"), 3500);
  EXPECT_EQ(printNum("RC383"), 0);
}

TEST_F(RC383, OnlyAContributionPrintsTheForm) {
  ASSERT_TRUE(enter("RC383", "line58830", "100"));
  EXPECT_DOUBLE_EQ(line("line9"), 100);
  EXPECT_EQ(printNum("RC383"), 0);
}

// Worked in cents, filed in whole dollars.
TEST_F(RC383, TheFiledAmountIsTheRoundedOne) {
  code(0, 1, "71", "1234.56");
  EXPECT_DOUBLE_EQ(line("line58750"), 1234.56);
  EXPECT_DOUBLE_EQ(roundValueOf(copyOf("RC383")->field("line58750")).num(), 1235);
  EXPECT_DOUBLE_EQ(line("line3"), 1234.56);
}

}  // namespace
}  // namespace ledger::testing
