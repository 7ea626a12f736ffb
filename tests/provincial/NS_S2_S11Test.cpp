// The Nova Scotia schedules 2 and 11: the shared schedules with Nova
// Scotia's limits and monthly education amounts. Figures from the year's
// amounts: first bracket 8.79 % to 29,590.
#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/Clearing.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/Engine.h"
#include "forms/provincial/mj/ProvincialSheets.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class NSSchedules : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("NS", {"ID", "NS428", "NS428WS", "NS(S2)", "NS(S11)"});
    adjustSheets("NS");
  }
  double s2(const std::string& line, int ret = 0) { return value("NS(S2)", line, ret); }
  double s11(const std::string& line) { return value("NS(S11)", line); }
};

TEST_F(NSSchedules, SpouseTransferLimits) {
  tick("ID", "married");
  EXPECT_TRUE(enter("S2", "line35500", "2000"));
  EXPECT_DOUBLE_EQ(s2("line59050"), 1173);
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  EXPECT_FALSE(enter("NS(S2)", "line59020", "5607"));
  EXPECT_EQ(lastAlert(), "Line 59020 can't be more than $5,606.");
  EXPECT_TRUE(enter("NS(S2)", "line59020", "5606"));
  EXPECT_FALSE(enter("NS(S2)", "line59070", "7342"));
  EXPECT_EQ(lastAlert(), "Line 59070 can't be more than $7,341.");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "2002"));
  EXPECT_TRUE(enter("NS(S2)", "line59070", "10790"));
  EXPECT_FALSE(enter("NS(S2)", "line59070", "10791"));
  EXPECT_EQ(lastAlert(), "Line 59070 can't be more than $10,790.");
}

// A couple: the spouse's taxable income above the first bracket counts as
// the spouse's tax at the lowest rate.
TEST_F(NSSchedules, CoupleReadsTheSpousesReturn) {
  couple();
  recal_spouse();
  for (int ret = 0; ret < 2; ++ret) tick("ID", "married", ret);
  set("T1", "line26000", "80000", 0, 0);
  set("T1", "line26000", "29590", 0, 1);
  EXPECT_DOUBLE_EQ(s2("line6"), 29590);
  set("T1", "line26000", "40000", 0, 1);
  // (2601 + 10410 × 14.95 %) / 8.79 % = 4157.295 / 0.0879
  EXPECT_NEAR(s2("line6"), 4157.30 / 0.0879, 0.005);
}

TEST_F(NSSchedules, EducationAmountsByMonth) {
  set("S11", "line32000", "1000");
  set("S11", "line32010", "3");
  set("S11", "line32020", "4");
  EXPECT_DOUBLE_EQ(s11("line59160"), 180);  // 3 × 60
  EXPECT_DOUBLE_EQ(s11("line59180"), 800);  // 4 × 200
  tick("S11", "line32005");
  EXPECT_DOUBLE_EQ(s11("line59160"), 0);
  EXPECT_DOUBLE_EQ(s11("line59180"), 1400);
  EXPECT_DOUBLE_EQ(s11("line5"), 2400);
  // No room at a low income: all of it transferable, all carried forward.
  set("T1", "line26000", "5000");
  EXPECT_DOUBLE_EQ(s11("line13"), 0);
  EXPECT_DOUBLE_EQ(s11("line19"), 2400);
  EXPECT_DOUBLE_EQ(s11("line21"), 2400);
  EXPECT_FALSE(enter("NS(S11)", "line59200", "2401"));
  EXPECT_EQ(lastAlert(), "Line 59200 can't be greater than line 19.");
  EXPECT_TRUE(enter("NS(S11)", "line59200", "2400"));
  EXPECT_DOUBLE_EQ(s11("line21"), 0);
  EXPECT_DOUBLE_EQ(value("NS428", "line58560"), 0);
}

}  // namespace
}  // namespace ledger::testing
