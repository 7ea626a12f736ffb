// Schedule 13: EI premiums on self-employment and other eligible earnings.
// The earnings count up to the maximum insurable earnings (53,100) less what
// is already insurable on T4 slips and line 10400; the premium is 1.62 %, or
// 1.25 % for a resident of Quebec. Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ScheduleFixture.h"

namespace ledger::testing {
namespace {

class S13 : public ScheduleTest {
 protected:
  double s13(const std::string& line) { return num(line, "S13"); }
};

struct PremiumCase {
  const char* name;
  const char* province;
  const char* agreement;
  const char* selfEmployed;  // T1 line 13500
  const char* fromSlips;     // T2125 line13500fromT4
  const char* t4Insurable;   // T4 box 24
  const char* line10400;
  double line1, line4, line7, line8, line9;
};

class S13Premium : public S13, public ::testing::WithParamInterface<PremiumCase> {};

TEST_P(S13Premium, PremiumOnTheEarningsLeftInsurable) {
  const PremiumCase& c = GetParam();
  province(c.province);
  EXPECT_TRUE(enter("S13", "agreement", c.agreement));
  set("T1", "line13500", c.selfEmployed);
  if (*c.fromSlips) set("T2125", "line13500fromT4", c.fromSlips);
  if (*c.t4Insurable) { EXPECT_TRUE(enter("T4", "box24", c.t4Insurable)); }
  if (*c.line10400) set("T1", "line10400", c.line10400);
  EXPECT_DOUBLE_EQ(s13("line1"), c.line1);
  EXPECT_DOUBLE_EQ(s13("line4"), c.line4);
  EXPECT_DOUBLE_EQ(s13("line7"), c.line7);
  EXPECT_DOUBLE_EQ(s13("line8"), c.line8);
  EXPECT_DOUBLE_EQ(s13("line9"), c.line9);
  EXPECT_EQ(printNum("S13"), c.line9 != 0 ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S13Premium,
    ::testing::Values(
        // No agreement: nothing is payable, the room is still worked out.
        PremiumCase{"no_agreement", "ON", "", "60000", "", "", "", 0, 0, 53100, 0, 0},
        // 60000 > 53100: 53100 x 1.62% = 860.22.
        PremiumCase{"above_the_maximum", "ON", "X", "60000", "", "", "", 60000, 60000, 53100,
                    53100, 860.22},
        // Room 53100 - 40000 = 13100; 13100 x 1.62% = 212.22.
        PremiumCase{"with_t4_insurable", "ON", "X", "60000", "", "40000", "", 60000, 60000, 13100,
                    13100, 212.22},
        // 53100 x 1.25% = 663.75.
        PremiumCase{"quebec", "QC", "X", "60000", "", "", "", 60000, 60000, 53100, 53100, 663.75},
        // A loss is not negative earnings.
        PremiumCase{"loss", "ON", "X", "-5000", "", "", "", 0, 0, 53100, 0, 0},
        // T4 insurable earnings above the maximum leave no room.
        PremiumCase{"no_room", "ON", "X", "30000", "", "60000", "", 30000, 30000, 0, 0, 0},
        // 30000 - 2000 from T4 slips = 28000; room 53100 - 3000 (line 10400) = 50100;
        // 28000 x 1.62% = 453.60.
        PremiumCase{"parts_from_slips", "ON", "X", "30000", "2000", "", "3000", 28000, 28000,
                    50100, 28000, 453.60}),
    [](const auto& info) { return std::string(info.param.name); });

// An entered limit, 0 included, caps the T4 earnings; an empty one does not.
TEST_F(S13, EligibleEmploymentEarningsLimit) {
  province("ON");
  EXPECT_TRUE(enter("S13", "agreement", "X"));
  // An EI-exempt slip of an employee who controls the employer.
  EXPECT_TRUE(enter("T4", "EI_exempt", "X"));
  EXPECT_TRUE(enter("T4", "voting_shares", "X"));
  EXPECT_TRUE(enter("T4", "box14", "5000"));
  EXPECT_DOUBLE_EQ(s13("line54493"), 5000);
  EXPECT_TRUE(enter("S13", "line54493_1", "2000"));
  EXPECT_DOUBLE_EQ(s13("line54493"), 2000);
  EXPECT_TRUE(enter("S13", "line54493_1", "0"));
  EXPECT_EQ(disp("line54493_1", "S13"), "0.00");
  EXPECT_DOUBLE_EQ(s13("line54493"), 0);
  EXPECT_TRUE(enter("S13", "line54493_1", ""));
  EXPECT_DOUBLE_EQ(s13("line54493"), 5000);
  // 5000 + 1000 other earnings = 6000; 6000 x 1.62% = 97.20.
  EXPECT_TRUE(enter("S13", "line54494", "1000"));
  EXPECT_DOUBLE_EQ(s13("line4"), 6000);
  EXPECT_DOUBLE_EQ(s13("line9"), 97.20);
  EXPECT_DOUBLE_EQ(num("line31217", "T1"), 97.20);
}

TEST_F(S13, MaximumIsTheYearsInsurableEarnings) {
  EXPECT_DOUBLE_EQ(s13("line5"), 53100);
}

}  // namespace
}  // namespace ledger::testing
