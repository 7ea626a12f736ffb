// Forms RC267 and RC268: contributions to a United States plan. RC267's
// deduction is the lesser of its lines 1 and 2, its pension adjustment 18 %
// of line 51220 within line 6 (27,230); RC268's Part 2 takes the first of
// its amounts that is not zero (line 2, else 10 % of line 3's compensation,
// else the greater of line 4 and 10 % of line 5's), within its line 1
// (27,230). Worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/fedforms/FedFormsFixture.h"

namespace ledger::testing {
namespace {

struct PlanCase {
  const char* name;
  const char* form;
  std::vector<std::pair<const char*, const char*>> entries;
  const char* line;
  double expected;
};

class UnitedStatesPlan : public FedFormTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(UnitedStatesPlan, ResultOfTheEntries) {
  const PlanCase& c = GetParam();
  for (const auto& [field, value] : c.entries) EXPECT_TRUE(enter(c.form, field, value)) << field;
  EXPECT_DOUBLE_EQ(num(c.line, c.form), c.expected);
  EXPECT_EQ(printNum(c.form), c.expected != 0 ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitedStatesPlan,
    ::testing::Values(
        PlanCase{"rc267_lesser", "RC267", {{"line1", "5000"}, {"line2", "3000"}}, "line51204", 3000},
        PlanCase{"rc267_no_room", "RC267", {{"line1", "5000"}}, "line51204", 0},
        PlanCase{"rc267_adjustment", "RC267", {{"line51220", "100000"}}, "line51230", 18000},
        PlanCase{"rc267_above_the_limit", "RC267", {{"line51220", "200000"}}, "line51230", 27230},
        PlanCase{"rc267_own_limit", "RC267", {{"line51220", "200000"}, {"line6", "20000"}}, "line51230", 20000},
        PlanCase{"rc267_nothing", "RC267", {}, "line51230", 0},
        PlanCase{"rc268_employer_contributions", "RC268", {{"part2_line2", "5000"}, {"part2_line3_1", "90000"}},
                 "line51230", 5000},
        // An entered 0 falls through to the next case: 10 % of 90,000.
        PlanCase{"rc268_zero_falls_through", "RC268", {{"part2_line2", "0"}, {"part2_line3_1", "90000"}},
                 "line51230", 9000},
        // The greater of 2,000 and 10 % of 30,000.
        PlanCase{"rc268_greater_of_four_and_five", "RC268", {{"part2_line4", "2000"}, {"part2_line5_1", "30000"}},
                 "line51230", 3000},
        PlanCase{"rc268_above_the_limit", "RC268", {{"part2_line2", "40000"}}, "line51230", 27230},
        PlanCase{"rc268_own_limit", "RC268", {{"part2_line2", "40000"}, {"part2_line1", "30000"}}, "line51230",
                 30000},
        PlanCase{"rc268_nothing", "RC268", {}, "line51230", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FedFormTest, RC267AndRC268FeedTheReturn) {
  EXPECT_TRUE(enter("RC267", "line1", "5000"));
  EXPECT_TRUE(enter("RC267", "line2", "3000"));
  EXPECT_TRUE(enter("RC267", "line51220", "100000"));
  EXPECT_DOUBLE_EQ(t1("line20700"), 3000);
  EXPECT_DOUBLE_EQ(t1("line20600"), 18000);
  EXPECT_TRUE(enter("RC268", "part2_line2", "1000"));
  EXPECT_DOUBLE_EQ(t1("line20600"), 19000);
}

// An entered 0 on Part 2 stays shown, so the review sees an answer.
TEST_F(FedFormTest, RC268KeepsAnEnteredZeroShown) {
  EXPECT_TRUE(enter("RC268", "part2_line2", "0"));
  EXPECT_FALSE(disp("part2_line2", "RC268").empty());
  EXPECT_TRUE(enter("RC268", "part2_line4", "0"));
  EXPECT_FALSE(disp("part2_line4", "RC268").empty());
  EXPECT_DOUBLE_EQ(num("line51230", "RC268"), 0);
}

}  // namespace
}  // namespace ledger::testing
