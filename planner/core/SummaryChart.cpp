/*
 * Reads the totals of the return and fits one scale of grid lines around them and 0.
 * summaryScale() takes the largest positive and the largest negative size, measures each in its
 * own power of ten, and lets the larger unit decide the step for both. SummaryChart keeps the last
 * values and reports whether new ones differ, starting from all zeros.
 */
#include "planner/core/SummaryChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"

namespace ledger::planner {

namespace {

double t1(const char* line) { return getFieldValue(line, "T1").num(); }

// One side of the scale: its digit count, unit and how many units it spans.
struct Side {
  int digits = 0;
  double unit = 1;
  double lead = 0;
};

// Finds the power of ten at the head of the size and rounds the count of units up: 85,000 has 5
// digits, unit 10,000 and lead 9. A size of 0 gives no digits, unit 1 and lead 0.
Side sideOf(double size) {
  Side s;
  s.digits = getDigit(size);
  for (int k = 1; k < s.digits; ++k) s.unit *= 10;
  const double units = size / s.unit;
  s.lead = std::trunc(units) + (units - std::round(units) != 0 ? 1 : 0);
  return s;
}

double stepFor(double span) {
  if (span <= 1) return 0.1;
  if (span <= 3) return 0.2;
  if (span <= 7) return 0.5;
  if (span <= 15) return 1;
  return 2;
}

// In the return's number format, as the value labels beside it are:
// "90,000.00", not "90000.00".
std::string twoDecimals(double v) { return ledger::formatNumber(v, 2); }

}  // namespace

BarValues readBarValues() {
  const std::string& province = engine().currProvince;
  BarValues v;
  v[0] = t1("line15000");
  v[1] = t1("line23600");
  v[2] = t1("line26000");
  v[3] = t1("line42000");
  v[4] = t1("line42800") + (province == "YT" ? t1("line43200") : 0) - t1("line47900");
  v[5] = province == "QC" ? t1("line43700_QC") + t1("line47600_QC") : t1("line43700") + t1("line47600");
  v[6] = t1("line48400_48500");
  return v;
}

int getDigit(double x) {
  int digits = 0;
  // Divides by growing powers of ten until the quotient drops below 1, so a negative x gives 0
  // digits.
  for (double unit = 1; x / unit >= 1; unit *= 10) ++digits;
  return digits;
}

SummaryScale summaryScale(const BarValues& values) {
  double most = 1, least = 0;
  for (double v : values) {
    if (v >= 0 && v > most) most = v;
    if (v < least) least = v;
  }
  const double P = most;
  const double N = -least;
  const Side pos = sideOf(P);
  const Side neg = sideOf(N);

  double span;
  SummaryScale s;
  if (pos.unit > neg.unit) {
    span = pos.lead;
    s.digits = pos.digits;
  } else if (pos.unit < neg.unit) {
    span = neg.lead;
    s.digits = neg.digits;
  } else {
    // Sides of equal unit share the scale, so their leads add up.
    span = pos.lead + neg.lead;
    s.digits = pos.digits;
  }
  s.step = stepFor(span);
  s.unit = std::max(pos.unit, neg.unit);
  while (-(s.step * s.unit * s.below) > -N) ++s.below;

  // With 85,000 and -3,000 the unit is 10,000, the span 9 and the step 1. That makes 10 lines, and
  // the side with the smaller unit adds one: 11 lines from -10,000 to 90,000.
  double lines = std::trunc(span / s.step) + 1;  // P is never below 1
  if (N > 0 && pos.unit > neg.unit) lines = std::trunc((lines + 1) + N / (s.step * pos.unit));
  if (neg.unit > pos.unit) lines = std::trunc(lines + P / (s.step * neg.unit));
  s.lines = static_cast<int>(lines);

  s.bottom = static_cast<std::int64_t>(std::trunc(-(s.below * s.unit) * s.step));
  s.top = static_cast<double>(s.bottom) + (s.lines - 1) * s.unit * s.step;
  s.endLabelAbove = s.top != 0;
  s.endValue = s.endLabelAbove ? s.top : static_cast<double>(s.bottom);
  s.endText = twoDecimals(s.endValue);
  return s;
}

bool SummaryChart::setValues(const BarValues& values) {
  bool changed = false;
  for (std::size_t i = 0; i < value_.size(); ++i) {
    if (values[i] == value_[i]) continue;  // a value that is not a number never equals
    value_[i] = values[i];
    changed = true;
  }
  return changed;
}

std::string SummaryChart::label(int bar) const {
  return formatNumber(value_[static_cast<std::size_t>(bar)], 2);
}

}  // namespace ledger::planner
