// The summary chart's scale, worked out by hand from its rules: the larger
// side's unit, the span in units, the step of the span, the grid lines and
// the steps below zero.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "planner/core/SummaryChart.h"

namespace ledger::planner {
namespace {

struct ScaleCase {
  const char* name;
  BarValues values;
  int lines;
  double step;
  int below;
  std::int64_t bottom;
  double top;
  bool endAbove;
  const char* endText;
};

const ScaleCase kCases[] = {
    // P = 1, N = 0: span 1, step 0.1, 11 lines from 0 to 1.
    {"empty return", {0, 0, 0, 0, 0, 0, 0}, 11, 0.1, 0, 0, 1, true, "1.00"},
    // unitP 10,000 (lead 9), unitN 1,000 (lead 1): span 9, step 1, one step below
    // zero; 9 + 1 lines, then trunc(11 + 1,000 / 10,000) = 11.
    {"refund of 1,000", {85000, 80000, 80000, 10000, 5000, 16000, -1000}, 11, 1, 1, -10000, 90000, true,
     "90,000.00"},
    // unitP 1, unitN 10,000 (lead 5): span 5, step 0.5, 10 steps below zero;
    // 10 + 1 lines, trunc(11 + 1 / 5,000) = 11; the zero line is the top one.
    {"only a refund", {-50000, 0, 0, 0, 0, 0, 0}, 11, 0.5, 10, -50000, 0, false, "-50,000.00"},
    // Equal units: span 10 + 7 = 17, step 2, trunc(17 / 2) + 1 = 9 lines, 4 below.
    {"equal units", {95000, 0, 0, 0, 0, 0, -65000}, 9, 2, 4, -80000, 80000, true, "80,000.00"},
};

TEST(SummaryScale, CasesWorkedByHand) {
  for (const ScaleCase& c : kCases) {
    const SummaryScale s = summaryScale(c.values);
    EXPECT_EQ(s.lines, c.lines) << c.name;
    EXPECT_DOUBLE_EQ(s.step, c.step) << c.name;
    EXPECT_EQ(s.below, c.below) << c.name;
    EXPECT_EQ(s.bottom, c.bottom) << c.name;
    EXPECT_DOUBLE_EQ(s.top, c.top) << c.name;
    EXPECT_EQ(s.endLabelAbove, c.endAbove) << c.name;
    EXPECT_EQ(s.endText, c.endText) << c.name;
    // The grid's lines are evenly spaced from the bottom to the top value.
    EXPECT_DOUBLE_EQ(s.lineValue(s.lines - 1), c.top) << c.name;
    EXPECT_DOUBLE_EQ(s.lineValue(s.below), 0) << c.name;
  }
}

TEST(SummaryScale, EverySpanHasAtLeastNineLines) {
  // lines = trunc(T / step) + 1 for the spans T of 1 to 20 units.
  const int expected[] = {11, 11, 16, 9, 11, 13, 15, 9, 10, 11, 12, 13, 14, 15, 16, 9, 9, 10, 10, 11};
  for (int span = 1; span <= 20; ++span) {
    // Up to 10 units on the positive side alone (95,000 leads with 10); more
    // from equal units on both sides, 10 up and T − 10 down.
    BarValues values{span < 10 ? span * 10000.0 : 95000.0, 0, 0, 0, 0, 0, 0};
    if (span > 10) values[6] = span == 20 ? -95000.0 : -(span - 10) * 10000.0;
    const SummaryScale s = summaryScale(values);
    EXPECT_EQ(s.lines, expected[span - 1]) << span;
    EXPECT_GE(s.lines, 9) << span;
  }
}

TEST(SummaryScale, DigitsOfTheWholePart) {
  EXPECT_EQ(getDigit(0), 0);
  EXPECT_EQ(getDigit(0.99), 0);
  EXPECT_EQ(getDigit(1), 1);
  EXPECT_EQ(getDigit(9.99), 1);
  EXPECT_EQ(getDigit(10), 2);
  EXPECT_EQ(getDigit(85000), 5);
}

TEST(SummaryChart, StoresOnlyWhatChangedAndLabelsBySign) {
  SummaryChart chart;
  EXPECT_FALSE(chart.setValues({0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(chart.setValues({85000, 80000, 80000, 10000, 5000, 16000, -1000}));
  EXPECT_FALSE(chart.setValues({85000, 80000, 80000, 10000, 5000, 16000, -1000}));
  EXPECT_EQ(chart.label(0), "85,000.00");
  EXPECT_FALSE(chart.labelRed(0));
  EXPECT_EQ(chart.label(6), "-1,000.00");
  EXPECT_TRUE(chart.labelRed(6));
  // A value of exactly 0 counts as positive: blue.
  EXPECT_TRUE(chart.setValues({85000, 80000, 80000, 10000, 0, 16000, -1000}));
  EXPECT_FALSE(chart.labelRed(4));
  // A value that is not a number always counts as changed.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(chart.setValues({nan, 80000, 80000, 10000, 0, 16000, -1000}));
  EXPECT_TRUE(chart.setValues({nan, 80000, 80000, 10000, 0, 16000, -1000}));
}

}  // namespace
}  // namespace ledger::planner
