#pragma once
// The main window's summary chart: the return being edited in seven bars
// (total income, net income, taxable income, net federal tax, provincial or
// territorial tax net of its credits, tax paid, the refund or balance
// owing) on one scale of evenly spaced grid lines that fits the positive
// and the negative values. The Qt view draws what this works out.

#include <array>
#include <cstdint>
#include <string>

namespace ledger::planner {

constexpr int kBars = 7;
using BarValues = std::array<double, kBars>;

// The seven totals of the return being edited (T1, copy 0).
BarValues readBarValues();

// How many digits the whole part of x has (1 → 1, 9.99 → 1, 85000 → 5), 0
// below 1.
int getDigit(double x);

struct SummaryScale {
  int lines = 0;       // grid lines, the bottom and top ones included
  double step = 0;     // 0.1, 0.2, 0.5, 1 or 2 of the unit
  int digits = 0;      // the unit is 10 to the power digits − 1
  int below = 0;       // grid steps below the zero line
  double unit = 1;     // 10 to the power digits − 1
  std::int64_t bottom = 0;  // the value of the bottom line
  double top = 0;           // the value of the top line
  // The scale-end label: the top value above the chart, or, when the zero
  // line is the top line, the bottom value below it.
  bool endLabelAbove = true;
  double endValue = 0;
  std::string endText;  // "#,##0.00", as the totals beside the chart
  double lineValue(int line) const { return static_cast<double>(bottom) + line * unit * step; }
};

SummaryScale summaryScale(const BarValues& values);

class SummaryChart {
 public:
  // Stores the values that differ from those shown (exactly, a value that
  // is not a number always differing); true when one did.
  bool setValues(const BarValues& values);
  const BarValues& values() const { return value_; }
  // "#,##0.00" of a bar's value; red below 0, blue otherwise.
  std::string label(int bar) const;
  bool labelRed(int bar) const { return value_[static_cast<std::size_t>(bar)] < 0; }

 private:
  BarValues value_{};
};

}  // namespace ledger::planner
