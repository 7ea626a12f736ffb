/*
 * Turns a finished sweep into what the graph and the slider show. segmentOf() is the base of both
 * the balance between points and its fall per dollar, so the points must stand in ascending x.
 * sliderOver() needs the points, scrollRate and valueBuff set before it; moveSlider() then changes
 * the slider's value, currValue and valueBuff together.
 */
#include "planner/core/Sweep.h"

#include <algorithm>
#include <cmath>

namespace ledger::planner {

double roundHalfAway(double value) { return std::round(value); }

std::int64_t PlotScale::x(double amount) const {
  return static_cast<std::int64_t>(std::trunc(xbase + amount * xrate));
}

std::int64_t PlotScale::y(double balance) const {
  return static_cast<std::int64_t>(std::trunc(ybase + balance * yrate));
}

PlotScale plotOrigin(double width, double height) {
  PlotScale s;
  s.width = width;
  s.height = height;
  s.xbase = static_cast<std::int32_t>(std::trunc(0.05 * width));
  s.ybase = static_cast<std::int32_t>(std::trunc(0.45 * height));
  return s;
}

// Steps past each point not above the amount: with points 1,000 apart, 2,500 is in segment 2. An
// amount below the first point gives 0, and an empty range at 0 gives 20.
int segmentOf(const std::array<Point, kPoints>& points, double amount) {
  int k = 0;
  for (int j = 1; j <= kLastPoint && amount >= points[j].x; ++j) k = j;
  return k;
}

int Sweep::segmentOf(double amount) const { return planner::segmentOf(points, amount); }

double Sweep::yValue(double amount) const { return curveAt(points, amount); }

double curveAt(const std::array<Point, kPoints>& points, double amount) {
  const int k = segmentOf(points, amount);
  if (k == kLastPoint) return points[kLastPoint].y;
  const Point& a = points[k];
  const Point& b = points[k + 1];
  if (b.y == a.y) return a.y;
  if (b.x == a.x) return b.y;
  return a.y + (b.y - a.y) * (amount - a.x) / (b.x - a.x);
}

double Sweep::fallRate(double amount) const {
  // Segment 20 has no point after it, so at the last point the slope of segment 19 is used.
  const int k = std::min(segmentOf(amount), kLastPoint - 1);
  const double width = points[k + 1].x - points[k].x;
  if (width == 0) return 0;
  return (points[k].y - points[k + 1].y) / width;
}

double Sweep::moveSlider(std::int64_t position) {
  // No trial amount lies outside the slider's range.
  position = heldWithin(slider, position);
  slider.value = position;
  double amount = static_cast<double>(position) * static_cast<double>(scrollRate);
  // Rounding can carry the last position past the range: for 2,499 the step is 2 and the last
  // position 1,250, which makes 2,500 and is cut to 2,499.
  if (amount > maxValue) amount = maxValue;
  if (amount < -maxValue) amount = -maxValue;
  currValue = amount;
  valueBuff = amount;
  return amount;
}

std::int64_t heldWithin(const SliderRange& slider, std::int64_t position) {
  // The ends are sorted because std::clamp needs a lower bound not above the upper one.
  return std::clamp(position, std::min(slider.minimum, slider.maximum), std::max(slider.minimum, slider.maximum));
}

std::int64_t roundedScrollRate(double maxValue) {
  // The step must not be 0, since sliderOver() divides by it.
  if (maxValue <= 1000) return 1;
  return static_cast<std::int64_t>(roundHalfAway(maxValue / 1000));
}

SliderRange sliderOver(const Sweep& sweep) {
  const double rate = static_cast<double>(sweep.scrollRate);
  SliderRange r;
  r.minimum = static_cast<std::int64_t>(roundHalfAway(sweep.points[0].x / rate));
  r.maximum = static_cast<std::int64_t>(roundHalfAway(sweep.points[kLastPoint].x / rate));
  r.value = static_cast<std::int64_t>(roundHalfAway(sweep.valueBuff / rate));
  return r;
}

}  // namespace ledger::planner
