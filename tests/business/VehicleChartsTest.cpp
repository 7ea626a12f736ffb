// The motor vehicle charts on T2125 and the lease-limit table: chart A's
// business share (never above the whole), chart B's daily limit of 10
// dollars, chart C's limits by lease period with the sales taxes. Figures
// worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "forms/common/LeaseLimits.h"
#include "tests/business/BusinessFixture.h"

namespace ledger::testing {
namespace {

struct LeaseCase {
  const char* name;
  const char* period, *gst, *listPrice, *charges, *deducted, *days;
  double line5_1, line5, line6_3, line6, line7, line8;
};

class ChartC : public BusinessTest, public ::testing::WithParamInterface<LeaseCase> {};

TEST_P(ChartC, LeaseCostThatMayBeClaimed) {
  const LeaseCase& c = GetParam();
  if (*c.period) t2125("lease_year", c.period);
  t2125("gst", c.gst);
  t2125("chartC_line4", c.listPrice);
  t2125("chartC_line1", c.charges);
  t2125("chartC_line2", c.deducted);
  t2125("chartC_line3", c.days);
  expectCents("chartC_line5_1", c.line5_1);
  expectCents("chartC_line5", c.line5);
  expectCents("chartC_line6_3", c.line6_3);
  expectCents("chartC_line6", c.line6);
  expectCents("chartC_line7", c.line7);
  expectCents("chartC_line8", c.line8);
  expectCents("chartA_line8", c.line8);
  EXPECT_DOUBLE_EQ(line("chartC_line4_1"), line("chartC_line4_2"));
  // A second leased vehicle's eligible cost adds to chart A's line 8.
  t2125("chartC_line8v1", "500");
  expectCents("chartA_line8", c.line8 + 500);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartC,
    ::testing::Values(
        // 35,294 x 1.13 = 39,882.22 < 40,000; 800 x 1.13 / 30 x 365;
        // 30,000 x 1.13 / 34,000 x 9,600.
        LeaseCase{"empty_period", "", "13", "40000", "9600", "0", "365", 40000, 34000, 10998.67, 10998.67, 9571.76,
                  9571.76},
        // The threshold wins over the list price; 1,000 deducted before.
        LeaseCase{"current_period", "2001-2019", "0", "30000", "6000", "1000", "200", 35294, 29999.90, 5333.33, 4333.33,
                  6000.02, 4333.33},
        // 29,412 x 1.05; 550 x 1.05 / 30 x 180; 25,000 x 1.05 / 26,250.21 x 5,000.
        LeaseCase{"period_1997", "1997", "5", "20000", "5000", "0", "180", 30882.60, 26250.21, 3465, 3465, 4999.96, 3465},
        // Earlier payments above the limit for the days: nothing more.
        LeaseCase{"deducted_above_the_limit", "", "0", "30000", "6000", "9000", "200", 35294, 29999.90, 5333.33, 0,
                  6000.02, 0}),
    [](const auto& info) { return std::string(info.param.name); });

using Charts = BusinessTest;

TEST_F(Charts, InterestAtTenDollarsADayAndTheBusinessShare) {
  t2125("chartB_lineA", "5000");
  t2125("chartB_lineB_2", "365");
  expectCents("chartB_lineB", 3650);
  expectCents("chartB_line3", 3650);
  expectCents("chartA_line4", 3650);
  t2125("chartB_lineA", "");
  t2125("chartA_line1", "15000");
  t2125("chartA_line2", "20000");
  t2125("chartA_line3", "5000");
  expectCents("chartA_line12", 3750);
  t2125("chartA_line13", "200");
  t2125("chartA_line14", "100");
  expectCents("chartA_line15", 4050);
  expectCents("line9281", 4050);
  // No total kilometres: no share, only the business-only amounts.
  t2125("chartA_line2", "");
  EXPECT_EQ(disp("chartA_line12", "T2125"), "");
  expectCents("chartA_line15", 300);
}

struct LeasePeriod {
  const char* period;
  double threshold, monthly, cost;
};

// Rows by exact text; anything else takes the current period's row. The
// threshold of every row is its cost limit / 0.85.
TEST(LeaseLimits, RowsByPeriodText) {
  const LeasePeriod periods[] = {
      {"2001-2019", 35294, 800, 30000}, {"2000", 31765, 700, 27000}, {"1998-1999", 30588, 650, 26000},
      {"1997", 29412, 550, 25000},      {"1991-1996", 28235, 650, 24000}, {"", 35294, 800, 30000},
      {"1999", 35294, 800, 30000},      {"1997 ", 35294, 800, 30000}};
  for (const LeasePeriod& p : periods) {
    EXPECT_DOUBLE_EQ(motor_lease_rates().find_rate(p.period, 1), p.threshold) << p.period;
    EXPECT_DOUBLE_EQ(motor_lease_rates().find_rate(p.period, 2), p.monthly) << p.period;
    EXPECT_DOUBLE_EQ(motor_lease_rates().find_rate(p.period, 3), p.cost) << p.period;
    EXPECT_NEAR(p.threshold, p.cost / 0.85, 0.5) << p.period;
  }
}

}  // namespace
}  // namespace ledger::testing
