// The search for the lowest family balance on balances worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "planner/core/BestValue.h"

namespace ledger::planner {
namespace {

// A family balance over 0 to 12,000 (line F 12,000), its trials counted and
// their range watched.
struct Counted {
  double (*f)(double);
  int evaluations = 0;
  double lowest = 1e300, highest = -1e300;
  double operator()(double x) {
    ++evaluations;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    return f(x);
  }
};

double search(Counted& c, double high = 12000) {
  std::array<Point, kPoints> grid{};
  for (int i = 0; i <= kLastPoint; ++i) {
    const double x = i * high / kLastPoint;
    grid[i] = {x, c.f(x)};
  }
  return getBestInputValue([&c](double x) { return c(x); }, 0, high, bestPoint(grid), high / kLastPoint);
}

TEST(BestValue, FindsTheLowestBalanceToTheCent) {
  Counted c{[](double x) { return (x - 3456.78) * (x - 3456.78) / 1000; }};
  EXPECT_NEAR(search(c), 3456.78, 0.005);
  EXPECT_LE(c.evaluations, 110);
}

TEST(BestValue, OfEqualBalancesTheSmallerAmount) {
  Counted flat{[](double) { return 250.0; }};
  EXPECT_DOUBLE_EQ(search(flat), 0);
  // Two equal lowest balances, at 3,000 and 9,000.
  Counted twin{[](double x) { return std::min(std::fabs(x - 3000), std::fabs(x - 9000)); }};
  EXPECT_NEAR(search(twin), 3000, 0.005);
}

TEST(BestValue, NeverLeavesTheRange) {
  // A balance that keeps falling to the top of the range: exactly 12,000, no
  // trial above it (a scan a cent past the window's end would try 12,000.01).
  Counted falling{[](double x) { return -x; }};
  EXPECT_DOUBLE_EQ(search(falling), 12000);
  EXPECT_LE(falling.highest, 12000);
  EXPECT_GE(falling.lowest, 0);
  // Rising: exactly 0.
  Counted rising{[](double x) { return x; }};
  EXPECT_DOUBLE_EQ(search(rising), 0);
  EXPECT_GE(rising.lowest, 0);
}

TEST(BestValue, AnEmptyRangeGivesItsOnePoint) {
  Counted c{[](double x) { return x * x; }};
  EXPECT_DOUBLE_EQ(search(c, 0), 0);
  EXPECT_LE(c.evaluations, 2);
}

TEST(BestValue, TheGridsBestIsTheFirstOfEqualPoints) {
  std::array<Point, kPoints> grid{};
  for (int i = 0; i <= kLastPoint; ++i) grid[i] = {i * 100.0, i == 7 || i == 12 ? -5.0 : 0.0};
  EXPECT_DOUBLE_EQ(bestPoint(grid), 700);
}

}  // namespace
}  // namespace ledger::planner
