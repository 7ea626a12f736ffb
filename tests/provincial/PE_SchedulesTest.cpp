// The Prince Edward Island schedules 2 and 11: the mark of a spouse who does
// not live on the island (the federal amounts then pass whole), and the
// tuition and education amounts with the island's monthly amounts. Figures
// from the year's amounts: basic amount 9,160, first bracket 9.8 % to 31,984.
#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/OptionBoxes.h"
#include "engine/model/BatchLimits.h"
#include "engine/model/Engine.h"
#include "forms/provincial/mj/ProvincialSheets.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class PESchedules : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("PE", {"ID", "PE428", "PE428WS", "PE(S2)", "PE(S11)"});
    adjustSheets("PE");
  }
  double s2(const std::string& line) { return value("PE(S2)", line); }
  double s11(const std::string& line) { return value("PE(S11)", line); }
};

TEST_F(PESchedules, SpouseOffTheIslandLiftsTheLimits) {
  tick("ID", "married");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  EXPECT_TRUE(enter("S2", "line35500", "2000"));
  EXPECT_DOUBLE_EQ(s2("line59050"), 1000);
  EXPECT_FALSE(enter("PE(S2)", "line59020", "5000"));
  EXPECT_EQ(lastAlert(), "Line 59020 can't be more than $3,764.");
  EXPECT_FALSE(enter("PE(S2)", "line59070", "7000"));
  EXPECT_EQ(lastAlert(), "Line 59070 can't be more than $6,890.");
  ASSERT_TRUE(enter("PE(S2)", "spouse_not_PE", "X"));
  EXPECT_DOUBLE_EQ(s2("line59050"), 2000);  // the federal amount, whole
  EXPECT_TRUE(enter("PE(S2)", "line59020", "5000"));
  EXPECT_FALSE(enter("PE(S2)", "line59020", "7494.01"));
  EXPECT_EQ(lastAlert(), "Line 59020 can't be more than $7,494.");
  EXPECT_TRUE(enter("PE(S2)", "line59070", "20000"));
  // Clearing the mark brings the entries back within the island's limits.
  ASSERT_TRUE(enter("PE(S2)", "spouse_not_PE", ""));
  EXPECT_DOUBLE_EQ(s2("line59020"), 3764);
  EXPECT_DOUBLE_EQ(s2("line59070"), 6890);
  EXPECT_DOUBLE_EQ(s2("line59050"), 1000);
}

TEST_F(PESchedules, AmountsKeepTheirCents) {
  tick("ID", "married");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  ASSERT_TRUE(enter("PE(S2)", "line59020", "1234.56"));
  EXPECT_TRUE(enter("PE(S2)", "line6", "10000"));
  EXPECT_TRUE(enter("PE(S2)", "line7", "9500"));
  EXPECT_DOUBLE_EQ(s2("line5"), 1234.56);
  EXPECT_DOUBLE_EQ(s2("line9"), 734.56);
}

TEST_F(PESchedules, TheMarkIsForASingleReturnOnly) {
  couple();
  EXPECT_FALSE(enter("PE(S2)", "spouse_not_PE", "X"));
  EXPECT_EQ(lastAlert(),
            "This flag does not apply to joint spousal return since both returns must have the same province of "
            "residence.");
}

TEST_F(PESchedules, EducationAmountsByMonth) {
  set("S11", "line32000", "1000");
  set("S11", "line32010", "3");
  set("S11", "line32020", "4");
  EXPECT_DOUBLE_EQ(s11("line59160"), 360);   // 3 × 120
  EXPECT_DOUBLE_EQ(s11("line59180"), 1600);  // 4 × 400
  EXPECT_DOUBLE_EQ(s11("line5"), 2960);
  tick("S11", "line32005");  // every month counts as full-time
  EXPECT_DOUBLE_EQ(s11("line59160"), 0);
  EXPECT_DOUBLE_EQ(s11("line59180"), 2800);
  // Room: 12000 − 9160 of other credits.
  set("T1", "line26000", "12000");
  EXPECT_DOUBLE_EQ(s11("line13"), 2840);
  EXPECT_DOUBLE_EQ(value("PE428", "line58560"), 2840);
  EXPECT_DOUBLE_EQ(s11("line19"), 3800 - 2840);
}

TEST_F(PESchedules, CarryForwardNeverBelowZeroWhileAFileIsLoaded) {
  set("S11", "line32000", "3000");
  set("T1", "line26000", "9000");
  ASSERT_DOUBLE_EQ(s11("line19"), 3000);
  ASSERT_TRUE(enter("PE(S11)", "line59200", "3000"));
  {
    BatchMode batch;
    set("T1", "line26000", "11160");  // 2,000 of room
  }
  EXPECT_DOUBLE_EQ(s11("line19"), 1000);
  EXPECT_DOUBLE_EQ(s11("line59200"), 3000);
  EXPECT_DOUBLE_EQ(s11("line21"), 0);  // 1000 − 3000 would be −2,000
  applyLimitsAfterBatch();
  EXPECT_DOUBLE_EQ(s11("line59200"), 1000);
  EXPECT_DOUBLE_EQ(s11("line21"), 0);
}

}  // namespace
}  // namespace ledger::testing
