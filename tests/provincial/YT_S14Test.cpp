// Yukon schedule 14, the business carbon price rebate: the weighted groups,
// the ratio, the rate of 0.345 % and the proration from the start date
// (never before July 1, 2019) to December 31 over 365 days. Figures worked
// out by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class YT_S14 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("YT", {"ID", "YT(S14)"}); }
  double s14(const std::string& line) { return value("YT(S14)", line); }
  // 1,000 in each group: 500 + 2,500 + 5,000.
  void thousandEach() {
    EXPECT_TRUE(enter("YT(S14)", "line1", "1000"));
    EXPECT_TRUE(enter("YT(S14)", "line6", "1000"));
    EXPECT_TRUE(enter("YT(S14)", "line19", "1000"));
  }
};

TEST_F(YT_S14, WeightedGroupsAtTheRebateRate) {
  thousandEach();
  EXPECT_DOUBLE_EQ(s14("line5"), 500);
  EXPECT_DOUBLE_EQ(s14("line18"), 2500);
  EXPECT_DOUBLE_EQ(s14("line23"), 5000);
  EXPECT_DOUBLE_EQ(s14("line24"), 8000);
  EXPECT_NEAR(s14("line26"), 27.60, 1e-9);  // 8000 × 0.345 %
}

TEST_F(YT_S14, PartOfTheSecondGroupThroughTheRatio) {
  EXPECT_TRUE(enter("YT(S14)", "line9", "400"));
  EXPECT_TRUE(enter("YT(S14)", "line10", "600"));
  EXPECT_TRUE(enter("YT(S14)", "line12", "1"));
  EXPECT_TRUE(enter("YT(S14)", "line13", "4"));
  EXPECT_DOUBLE_EQ(s14("line14"), 0.25);
  EXPECT_DOUBLE_EQ(s14("line15"), 250);
  EXPECT_DOUBLE_EQ(s14("line18"), 625);  // 250 × 250 %
  EXPECT_TRUE(enter("YT(S14)", "line13", "0"));
  EXPECT_DOUBLE_EQ(s14("line14"), 0);
  EXPECT_DOUBLE_EQ(s14("line15"), 0);
}

TEST_F(YT_S14, ProratedFromTheStartDate) {
  thousandEach();
  const struct {
    const char* month;
    const char* day;
    double rebate;
  } cases[] = {
      {"3", "15", 13.91},   // moved to July 1: 27.60 × 184 / 365 = 13.9134
      {"6", "30", 13.91},
      {"7", "1", 13.91},
      {"8", "15", 10.51},   // 27.60 × 139 / 365 = 10.5107
      {"12", "31", 0.08},   // 27.60 / 365 = 0.0756
      {"8", "", 27.60},     // a month without a day: the whole year
      {"", "15", 27.60},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("YT(S14)", "from_month", c.month));
    EXPECT_TRUE(enter("YT(S14)", "from_day", c.day));
    EXPECT_NEAR(s14("line26"), c.rebate, 1e-9) << c.month << "/" << c.day;
  }
}

TEST_F(YT_S14, AStartDateThatDoesNotExistIsRefused) {
  EXPECT_TRUE(enter("YT(S14)", "from_month", "2"));
  EXPECT_FALSE(enter("YT(S14)", "from_day", "30"));
  // The entry check every date takes: a date of the form's year, 2019.
  EXPECT_EQ(lastAlert(), "There is no February 30, 2019: February 2019 has 28 days.");
  EXPECT_TRUE(enter("YT(S14)", "from_day", "28"));
  EXPECT_TRUE(enter("YT(S14)", "from_month", "9"));
  EXPECT_FALSE(enter("YT(S14)", "from_day", "31"));  // September has 30 days
  EXPECT_TRUE(enter("YT(S14)", "from_day", "30"));
  EXPECT_FALSE(enter("YT(S14)", "from_month", "2"));
}

TEST_F(YT_S14, TheTwoAnswersExcludeEachOther) {
  ASSERT_TRUE(enter("YT(S14)", "line63790_yes", "X"));
  ASSERT_TRUE(enter("YT(S14)", "line63790_no", "X"));
  EXPECT_EQ(disp("line63790_yes", "YT(S14)"), "");
  ASSERT_TRUE(enter("YT(S14)", "line63790_yes", "X"));
  EXPECT_EQ(disp("line63790_no", "YT(S14)"), "");
}

}  // namespace
}  // namespace ledger::testing
