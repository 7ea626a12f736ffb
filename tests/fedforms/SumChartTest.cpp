// Form SUM, page 1: the five columns of the summary read the lines of both
// returns, last year's column written from outside, and the change.
#include <gtest/gtest.h>

#include <string>

#include "tests/fedforms/SumFixture.h"

namespace ledger::testing {
namespace {

// Adds only a suite name to SumTest, whose TearDown also fails a test when the log reports a
// missing calculation or object.
class SumChart : public SumTest {};

TEST_F(SumChart, CoupleSeesTheFamilyFromEachSide) {
  couple();
  use("SUM", 1);
  // The last two arguments of enter are the form copy and the return, so 40,000 goes to return 0
  // and 30,000 to return 1.
  EXPECT_TRUE(enter("T1", "line10100", "40000", 0, 0));
  EXPECT_TRUE(enter("T1", "line10100", "30000", 0, 1));
  EXPECT_DOUBLE_EQ(sum("employment_income1"), 40000);
  EXPECT_DOUBLE_EQ(sum("employment_income2"), 30000);
  EXPECT_DOUBLE_EQ(sum("employment_income3"), 70000);
  // Seen from return 1, columns 1 and 2 trade places, while the family total in column 3 stays
  // 70,000.
  EXPECT_DOUBLE_EQ(sum("employment_income1", 1), 30000);
  EXPECT_DOUBLE_EQ(sum("employment_income2", 1), 40000);
  EXPECT_DOUBLE_EQ(sum("employment_income3", 1), 70000);
  EXPECT_TRUE(enter("T1", "line11500", "1000", 0, 1));
  EXPECT_TRUE(enter("T1", "line11300", "7000", 0, 1));
  // Two T1 lines feed this row: 1,000 + 7,000, both on return 1, so column 3 equals column 2.
  EXPECT_DOUBLE_EQ(sum("pension_income2"), 8000);
  EXPECT_DOUBLE_EQ(sum("pension_income3"), 8000);
}

TEST_F(SumChart, SingleReturnHasNoSecondColumn) {
  EXPECT_TRUE(enter("T1", "line10100", "40000"));
  EXPECT_TRUE(enter("T1", "line10400", "500"));
  set("T1", "line13500", "-2000");  // a loss, which no page takes
  EXPECT_EQ(disp("employment_income2", "SUM"), "");
  EXPECT_DOUBLE_EQ(sum("employment_income1"), 40500);
  EXPECT_DOUBLE_EQ(sum("employment_income3"), 40500);
  EXPECT_DOUBLE_EQ(sum("selfEmployment_income1"), -2000);  // a loss stays negative
  EXPECT_DOUBLE_EQ(sum("employment_income5"), 40500);      // no last year
  EXPECT_EQ(printNum("SUM"), -1);
}

TEST_F(SumChart, ChangeFromLastYear) {
  EXPECT_TRUE(enter("T1", "line10100", "40000"));
  EXPECT_TRUE(enter("SUM", "employment_income4", "45000"));
  // Column 5 is column 1 less column 4: 40,000 - 45,000.
  EXPECT_DOUBLE_EQ(sum("employment_income5"), -5000);
  set("T1", "line48400_48500", "-1200");  // a refund
  EXPECT_DOUBLE_EQ(sum("balance1"), -1200);
  EXPECT_TRUE(enter("SUM", "balance4", "300"));
  // A refund is negative, so the change is -1,200 - 300.
  EXPECT_DOUBLE_EQ(sum("balance5"), -1500);
}

TEST_F(SumChart, RowsThatFollowTheProvince) {
  EXPECT_TRUE(enter("T1", "line22200", "100"));
  EXPECT_TRUE(enter("T1", "line22215", "20"));
  EXPECT_TRUE(enter("T1", "line22300", "3"));
  EXPECT_TRUE(enter("ON428", "line61500", "900"));
  liveIn("QC");
  EXPECT_DOUBLE_EQ(sum("selfEmploy_CPP1"), 123);
  EXPECT_EQ(disp("provincial_credits1", "SUM"), "");
  EXPECT_DOUBLE_EQ(sum("provincial_credits1"), 0);
  liveIn("ON");
  // The ON428 entry outlasts the stay in Quebec, so its 900 shows again without being re-entered.
  EXPECT_DOUBLE_EQ(sum("selfEmploy_CPP1"), 120);
  EXPECT_DOUBLE_EQ(sum("provincial_credits1"), 900);
  liveIn("");
  EXPECT_DOUBLE_EQ(sum("provincial_credits1"), 0);
}

TEST_F(SumChart, ChildCountsOfTheOtherReturnsSummary) {
  EXPECT_TRUE(enter("SUM", "under6", "2"));
  EXPECT_TRUE(enter("SUM", "6to17", "1"));
  couple();
  // The counts are entered on return 0 before this first use, because return 1 takes them over
  // only once.
  use("SUM", 1);
  EXPECT_DOUBLE_EQ(sum("under6", 1), 2);
  EXPECT_DOUBLE_EQ(sum("6to17", 1), 1);
  EXPECT_DOUBLE_EQ(sum("line1", 1), 290);
  EXPECT_TRUE(enter("SUM", "under6", "3"));  // later changes stay with their own copy
  EXPECT_DOUBLE_EQ(sum("under6", 1), 2);
}

}  // namespace
}  // namespace ledger::testing
