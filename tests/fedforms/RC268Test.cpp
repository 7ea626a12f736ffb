// Form RC268, Part 1: the deduction of a commuter's contributions to a
// United States plan, within the RRSP room Schedule 7 leaves (line 13 less
// line 15, not below 0). Worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/FormBase.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

// Only the form calculates; Schedule 7's lines are set as it would hold them.
class RC268 : public EngineTest {
 protected:
  void SetUp() override { boot(registryCalculating({"RC268"})); }
  double rc(const std::string& line) { return num(line, "RC268"); }
};

TEST_F(RC268, TheDeductionFitsInTheRoomScheduleSevenLeaves) {
  EXPECT_TRUE(enter("RC268", "part1_line1", "8000"));
  EXPECT_TRUE(enter("RC268", "part1_line2", "6000"));
  EXPECT_TRUE(enter("S7", "line13", "10000"));
  EXPECT_TRUE(enter("S7", "line15", "7000"));
  EXPECT_DOUBLE_EQ(rc("line51205"), 6000);
  EXPECT_DOUBLE_EQ(rc("part1_line6"), 3000);
  EXPECT_DOUBLE_EQ(rc("part1_line7"), 3000);
  // More deducted on Schedule 7 than its limit: no room at all.
  EXPECT_TRUE(enter("S7", "line15", "12000"));
  EXPECT_DOUBLE_EQ(rc("part1_line6"), 0);
  EXPECT_DOUBLE_EQ(rc("part1_line7"), 0);
  EXPECT_TRUE(enter("S7", "line15", "0"));
  EXPECT_DOUBLE_EQ(rc("part1_line7"), 6000);
  EXPECT_EQ(engine().taxpayer(0).form("RC268")->copy(0)->printNum(), 0);
}

}  // namespace
}  // namespace ledger::testing
