#pragma once
// The program's own registry with the T4 and Schedule 8 built: tests enter
// slips and identification data as the user does and read the lines of the
// slips, the schedule and the return.

#include <string>

#include "tests/support/ScheduleFixture.h"

namespace ledger::testing {

class SlipsTest : public ScheduleTest {
 protected:
  // Born in the middle of the working years unless a test says otherwise.
  void SetUp() override {
    ScheduleTest::SetUp();
    born(1980, 5);
  }

  void born(int year, int month) {
    EXPECT_TRUE(enter("ID", "DOB_year", std::to_string(year)));
    EXPECT_TRUE(enter("ID", "DOB_month", std::to_string(month)));
  }
  void died(int year, int month) {
    EXPECT_TRUE(enter("ID", "deceased_year", std::to_string(year)));
    EXPECT_TRUE(enter("ID", "deceased_month", std::to_string(month)));
  }

  // A box of T4 copy `copy` (copies added as needed).
  void t4(int copy, const std::string& field, const std::string& value) {
    copies("T4", static_cast<std::size_t>(copy) + 1 > slipCount() ? copy + 1 : slipCount());
    EXPECT_TRUE(enter("T4", field, value, copy));
  }
  std::size_t slipCount() { return engine().taxpayer(0).form("T4")->formDatas.size(); }

  // A box of copy `copy` of any slip form (copies added as needed).
  void on(const std::string& form, int copy, const std::string& field, const std::string& value,
          int ret = 0) {
    use(form, ret);
    const std::size_t have = engine().taxpayer(ret).form(form)->formDatas.size();
    if (static_cast<std::size_t>(copy) + 1 > have) copies(form, copy + 1, ret);
    EXPECT_TRUE(enter(form, field, value, copy, ret)) << form << "+" << field << " \"" << value << "\"";
  }
  void aged() { born(1950, 3); }  // 69 at the end of the year

  double slip(const std::string& field, int copy = 0) { return num(field, "T4", copy); }
  double s8(const std::string& line) { return num(line, "S8"); }
  double t1(const std::string& line) { return num(line, "T1"); }
};

// Money is compared to the cent it is stored with.
constexpr double kCent = 0.001;

}  // namespace ledger::testing
