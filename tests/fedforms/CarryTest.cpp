// Form CARRY: the balances carried between years, from this year's forms
// to the closing amounts, and the checks of the moving expenses claimed.
// The forms it reads are given as they would be worked out.
#include <gtest/gtest.h>

#include <string>

#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

// Checks how CARRY turns opening balances and this year's forms into closing amounts. Tests enter
// source lines on other forms, or opening amounts on CARRY itself, and read the result through
// carry. Most closing amounts copy one line, so tables of form, line and field drive those tests;
// moving expenses are computed and limited, and provincial tuition also depends on the province in
// force.
class Carry : public FedFormTest {
 protected:
  // S7 is booted as well because the RRSP test reads a line there that has to follow from CARRY.
  void SetUp() override { boot(registryCalculating({"CARRY", "ID", "S7"})); }
  double carry(const std::string& field) { return num(field, "CARRY"); }
};

TEST_F(Carry, UnusedMovingExpenses) {
  EXPECT_TRUE(enter("CARRY", "moving1", "1000"));
  ASSERT_TRUE(enter("CARRY", "moving2", "400"));
  // The second copy has to exist before copy 1 is filled below.
  copies("T1-M", 2);
  EXPECT_TRUE(enter("T1-M", "carryForward", "150", 0));
  EXPECT_TRUE(enter("T1-M", "carryForward", "50", 1));
  EXPECT_DOUBLE_EQ(carry("moving3"), 800);  // 1,000 − 400 + 150 + 50
  // The limit is moving1 alone; the 200 from the two T1-M copies does not raise it.
  EXPECT_FALSE(enter("CARRY", "moving2", "1000.01"));
  EXPECT_EQ(lastAlert(), "Can't be greater than the unused amount carry forward from last year.");
  ASSERT_TRUE(enter("CARRY", "moving1", "300"));
  // Lowering the opening amount to 300 pulls the earlier claim of 400 down with it, leaving 300 -
  // 300 + 150 + 50 = 200.
  EXPECT_DOUBLE_EQ(carry("moving2"), 300);
  EXPECT_DOUBLE_EQ(carry("moving3"), 200);
}

struct ClosingCase {
  const char* form;
  const char* line;
  const char* field;
};

class CarryClosing : public Carry, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(CarryClosing, FollowsThisYearsForm) {
  const ClosingCase& c = GetParam();
  EXPECT_TRUE(enter(c.form, c.line, "1234.5"));
  EXPECT_DOUBLE_EQ(carry(c.field), 1234.5);
}

// The last case stays within CARRY, from GST1 to GST2. Fields serve as test names, so each may
// appear only once.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarryClosing,
    ::testing::Values(ClosingCase{"S11", "line8", "federalTuition2"},
                      ClosingCase{"S11", "line19", "federalTuition3"},
                      ClosingCase{"T936", "line16", "CNIL2"}, ClosingCase{"T936", "line19", "CNIL4"},
                      ClosingCase{"T691", "line127", "AMT2"}, ClosingCase{"T691", "line132", "AMT3"},
                      ClosingCase{"GST370", "line16", "GST3"}, ClosingCase{"CARRY", "GST1", "GST2"}),
    [](const auto& info) { return std::string(info.param.field); });

TEST_F(Carry, RrspBalancesWithScheduleSeven) {
  EXPECT_TRUE(enter("CARRY", "RRSP1", "5000"));
  // Here the flow is outward: the opening balance on CARRY feeds Schedule 7.
  EXPECT_DOUBLE_EQ(num("line1", "S7"), 5000);
}

struct TuitionCase {
  const char* province;
  const char* claimed;
  const char* carried;
};

class CarryTuition : public Carry, public ::testing::WithParamInterface<TuitionCase> {};

// Each province's schedule 11 has the two lines in its own place.
TEST_P(CarryTuition, ProvincialTuitionFromTheProvincesSchedule) {
  const TuitionCase& c = GetParam();
  // Gives names such as "ON(S11)".
  const std::string schedule = std::string(c.province) + "(S11)";
  use(schedule);
  EXPECT_TRUE(enter(schedule, c.claimed, "700"));
  EXPECT_TRUE(enter(schedule, c.carried, "300"));
  // Set after the amounts, so the change of province itself must bring them in. The amounts
  // differ, so swapped lines would fail.
  province(c.province);
  EXPECT_DOUBLE_EQ(carry("provincialTuition2"), 700) << c.province;
  EXPECT_DOUBLE_EQ(carry("provincialTuition3"), 300) << c.province;
}

INSTANTIATE_TEST_SUITE_P(Cases, CarryTuition,
                         ::testing::Values(TuitionCase{"ON", "line5", "line8"},
                                           TuitionCase{"NU", "line14", "line25"},
                                           TuitionCase{"BC", "line7", "line18"},
                                           TuitionCase{"NB", "line9", "line20"},
                                           TuitionCase{"MB", "line10", "line21"}),
                         [](const auto& info) { return std::string(info.param.province); });

TEST_F(Carry, NoProvincialScheduleInQuebecOrWithoutAProvince) {
  use("ON(S11)");
  EXPECT_TRUE(enter("ON(S11)", "line5", "700"));
  province("ON");
  // Shows the 700 does arrive for ON, so the 0 below comes from the move to QC and not from
  // missing data.
  EXPECT_DOUBLE_EQ(carry("provincialTuition2"), 700);
  province("QC");
  EXPECT_DOUBLE_EQ(carry("provincialTuition2"), 0);
  // With the tuition gone, nothing is left to print.
  EXPECT_EQ(printNum("CARRY"), -1);
}

}  // namespace
}  // namespace ledger::testing
