// The spouse amount's chart on every 428 form (lines 58120_1 to 58120_3):
// a widow's NB428 read "Base amount 9,588.00" and "8,716.00" beside an
// empty line 58120, and a single filer's AB428 19,369.00, which a filer may
// take for a claim. The chart's working lines stay empty while the line
// cannot be claimed, and are worked out once it is.
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class SpouseChart : public ProvincialReturnTest {};

TEST_F(SpouseChart, TheWorkingLinesStayEmptyWhileTheSpouseAmountCannotBeClaimed) {
  // The 2019 base amounts of the jurisdictions whose 428 holds the chart,
  // and line 3 for a spouse's net income of 1,000: the base less 1,000,
  // limited to the jurisdiction's spouse amount. Where the base is the
  // spouse amount plus a tenth of it (NL 7,692, PE 7,780, NB 8,716, ON 8,985,
  // SK 16,065, BC 9,147) only Saskatchewan's limit is below base - 1,000;
  // MB, AB, NT and NU take the income off the amount itself.
  const struct {
    const char* code;
    double base, line3;
  } kCharts[] = {{"NL", 8462, 7462},   {"PE", 8558, 7558},   {"NB", 9588, 8588},   {"ON", 9883, 8883},
                 {"MB", 9134, 8134},   {"SK", 17672, 16065}, {"AB", 19369, 18369}, {"BC", 10062, 9062},
                 {"NT", 14811, 13811}, {"NU", 16000, 15000}};
  EXPECT_TRUE(enter("ID", "widowed", "X"));
  slip("30000", "0", "0", "0");
  for (const auto& c : kCharts) {
    SCOPED_TRACE(c.code);
    resident(c.code);
    const std::string form = std::string(c.code) + "428";
    ASSERT_TRUE(enter("T1", "claim30300", ""));
    for (const char* line : {"line58120_1", "line58120_2", "line58120_3", "line58120"})
      EXPECT_EQ(disp(line, form), "") << line;
    // Claimed, with the spouse's net income of 1,000 shown.
    ASSERT_TRUE(enter("ID", "married", "X"));
    ASSERT_TRUE(enter("ID", "spouse_net_income", "1000"));
    ASSERT_TRUE(enter("T1", "claim30300", "X"));
    EXPECT_DOUBLE_EQ(value(form, "line58120_1"), c.base);
    EXPECT_DOUBLE_EQ(value(form, "line58120_2"), 1000);
    EXPECT_DOUBLE_EQ(value(form, "line58120_3"), c.line3);
    // Widowed again, the claim taken back: the chart empties.
    ASSERT_TRUE(enter("ID", "widowed", "X"));
    ASSERT_TRUE(enter("ID", "spouse_net_income", ""));
    ASSERT_TRUE(enter("T1", "claim30300", ""));
    EXPECT_EQ(disp("line58120_1", form), "");
    EXPECT_EQ(disp("line58120_3", form), "");
  }
}

}  // namespace
}  // namespace ledger::testing
