// Form MOTOR, a vehicle of a statement copy: its chart totals stored into the
// parent's `motor_expense` and `motor_interest`, the parent's lines worked
// out again at once, nothing left behind when the vehicle is taken off.
#include <gtest/gtest.h>

#include "tests/business/BusinessFixture.h"

namespace ledger::testing {
namespace {

class Motor : public BusinessTest {
 protected:
  void motor(const std::string& field, const std::string& value, int copy = 0) {
    ASSERT_TRUE(enter("MOTOR", field, value, copy)) << field << " " << value;
  }
  std::size_t vehicles() { return engine().taxpayer(0).form("MOTOR")->formDatas.size(); }
};

TEST_F(Motor, TotalsReachTheParentAndLeaveWithTheVehicle) {
  t2125("motor", "X");
  EXPECT_EQ(lastAlert(), "Child form MOTOR is added.");
  ASSERT_EQ(vehicles(), 1u);
  EXPECT_EQ(printNum("MOTOR"), -1) << "no expenses yet";
  // 15,000 of 20,000 km on 5,000, plus parking 200 and insurance 100.
  motor("chartA_line1", "15000");
  motor("chartA_line2", "20000");
  motor("chartA_line3", "5000");
  motor("chartA_line13", "200");
  motor("chartA_line14", "100");
  expectCents("motor_expense", 4050);
  expectCents("line9281", 4050);
  EXPECT_EQ(printNum("MOTOR"), 0);
  // No daily interest limit until one is entered.
  motor("chartB_lineA", "500");
  motor("chartB_lineB_2", "365");
  EXPECT_DOUBLE_EQ(num("chartB_line3", "MOTOR"), 0);
  motor("chartB_lineB_1", "10");
  EXPECT_DOUBLE_EQ(num("chartB_line3", "MOTOR"), 500);
  // A year's lease of 1,000 on a car listed at 30,000: 30,000 / 29,999.90 x 1,000.
  motor("chartC_line4", "30000");
  motor("chartC_line1", "1000");
  motor("chartC_line3", "365");
  EXPECT_DOUBLE_EQ(num("chartC_line8", "MOTOR"), 1000);
  expectCents("motor_interest", 1500);
  // Interest and lease are part of chart A, at the business share of 75 %.
  expectCents("motor_expense", 4050 + 0.75 * 1500);

  t2125("motor", "");
  EXPECT_EQ(lastAlert(), "Child form MOTOR is deleted.");
  EXPECT_EQ(vehicles(), 0u);
  EXPECT_DOUBLE_EQ(line("motor_expense"), 0);
  // Both amounts go: a stale interest would come back with a new vehicle.
  EXPECT_DOUBLE_EQ(line("motor_interest"), 0);
  EXPECT_DOUBLE_EQ(line("line9281"), 0);
}

// Each vehicle feeds its own statement, whichever copy the editor shows.
TEST_F(Motor, EachVehicleFeedsItsOwnStatement) {
  copies("T2125", 2);
  t2125("motor", "X", 0);
  t2125("motor", "X", 1);
  ASSERT_EQ(vehicles(), 2u);
  engine().currForm = "T2125";
  engine().currCopy = 0;
  motor("chartA_line13", "300", 1);
  EXPECT_DOUBLE_EQ(line("motor_expense", 1), 300);
  EXPECT_DOUBLE_EQ(line("line9281", 1), 300);
  EXPECT_DOUBLE_EQ(line("motor_expense", 0), 0);
  EXPECT_DOUBLE_EQ(line("line9281", 0), 0);
}

}  // namespace
}  // namespace ledger::testing
