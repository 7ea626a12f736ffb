// Form RPP: the slips' contributions less their pre-1990 past-service
// amounts, plus two pre-1990 past-service amounts within the $3,500 yearly
// limits, into T1 line 20700. Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/fedforms/FedFormsFixture.h"

namespace ledger::testing {
namespace {

class Rpp : public FedFormTest {
 protected:
  double rpp(const std::string& line) { return num(line, "RPP"); }
};

struct RppCase {
  const char* name;
  const char* box20, *box74;                      // T4
  const char* line4, *line5, *years, *line7;      // first past-service amount
  const char* line12, *line15;                    // second
  double line3, line11, line19, line20, line24;
};

class RppDeduction : public Rpp, public ::testing::WithParamInterface<RppCase> {};

TEST_P(RppDeduction, ToLine20700) {
  const RppCase& c = GetParam();
  EXPECT_TRUE(enter("T4", "box20", c.box20));
  set("T4", "box74", c.box74);  // as the slip works it out
  EXPECT_TRUE(enter("RPP", "line4", c.line4));
  EXPECT_TRUE(enter("RPP", "line5", c.line5));
  EXPECT_TRUE(enter("RPP", "line8_1", c.years));
  if (*c.line7) { EXPECT_TRUE(enter("RPP", "line7", c.line7)); }
  EXPECT_TRUE(enter("RPP", "line12", c.line12));
  if (*c.line15) { EXPECT_TRUE(enter("RPP", "line15", c.line15)); }
  EXPECT_DOUBLE_EQ(rpp("line3"), c.line3);
  EXPECT_DOUBLE_EQ(rpp("line11"), c.line11);
  EXPECT_DOUBLE_EQ(rpp("line19"), c.line19);
  EXPECT_DOUBLE_EQ(rpp("line20"), c.line20);
  EXPECT_DOUBLE_EQ(rpp("line24"), c.line24);
  EXPECT_DOUBLE_EQ(t1("line20700"), c.line24);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RppDeduction,
    ::testing::Values(
        // 5,000 − 1,000 deductible in full; 3,500 − 4,000 leaves no room.
        RppCase{"slips", "5000", "1000", "", "", "", "", "", "", 4000, 0, 0, 0, 4000},
        // Past service above the contributions: never negative.
        RppCase{"past_service_above", "1000", "1500", "", "", "", "", "", "", 0, 0, 3500, 0, 0},
        // Least of 10,000, 3,500 and 2 x 3,500 = 7,000.
        RppCase{"two_years", "", "", "10000", "", "2", "", "", "", 0, 3500, 0, 0, 3500},
        // No years: nothing of the first amount.
        RppCase{"no_years", "", "", "10000", "", "", "", "", "", 0, 0, 3500, 0, 0},
        // 1,000 + 1,500 leave 1,000 of the 3,500 for the second amount.
        RppCase{"second_amount", "1000", "", "4000", "2500", "1", "", "5000", "", 1000, 1000,
                1500, 1500, 3500},
        // The limits lowered by the user.
        RppCase{"lower_limits", "", "", "10000", "", "3", "2000", "5000", "2500", 0, 2000, 500,
                500, 2500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rpp, NewReturnStartsWithTheYearlyLimits) {
  EXPECT_DOUBLE_EQ(rpp("line7"), 3500);
  EXPECT_DOUBLE_EQ(rpp("line15"), 3500);
  EXPECT_EQ(printNum("RPP"), -1);
}

}  // namespace
}  // namespace ledger::testing
