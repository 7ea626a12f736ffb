#pragma once
// What every what-if graph shares: the 21 points of a sweep (an input tried
// at each point, the balance of T1 line 48400/48500 read back), the graph's
// scales in view units, the slider's range, and the balance between the
// points, read on the drawn curve. Nothing here recalculates a return.
// The vertical scale of every planner follows the balances drawn: the
// largest absolute one stands 40 % of the height from the axis.

#include <array>
#include <cstdint>

namespace ledger::planner {

constexpr int kLastPoint = 20;
constexpr int kPoints = kLastPoint + 1;

// Halves away from zero, as the read-outs and the slider round.
double roundHalfAway(double value);

struct Point {
  double x = 0;  // the input tried
  double y = 0;  // the balance read back: positive owing, negative a refund
};

// View units per dollar and the origin, counted from the view's left and
// bottom edges (balances owing are drawn above the horizontal axis).
struct PlotScale {
  double width = 0, height = 0;
  std::int32_t xbase = 0, ybase = 0;
  double xrate = 0, yrate = 0;

  // Whole view units, the fraction dropped towards zero.
  std::int64_t x(double amount) const;
  std::int64_t y(double balance) const;
};

// The origin at 5 % of the width and 45 % of the height, no rates yet.
PlotScale plotOrigin(double width, double height);

struct SliderRange {
  std::int64_t minimum = 0, maximum = 0, value = 0;
};

// A position held within the slider's range: a position beyond an end (a
// caller's; the widget keeps its own) stands at that end.
std::int64_t heldWithin(const SliderRange& slider, std::int64_t position);

struct Sweep {
  std::array<Point, kPoints> points{};
  double maxValue = 0;   // the end of the input's range
  double valueBuff = 0;  // the amount marked on the graph
  double currValue = 0;  // the slider's amount
  std::int64_t scrollRate = 1;
  PlotScale scale;
  SliderRange slider;

  // The distance between two points; 0 for an empty range.
  double step() const { return maxValue / kLastPoint; }
  // The segment that holds `amount`: from point k to point k + 1 (0 to 19),
  // or 20 at and beyond the last point.
  int segmentOf(double amount) const;
  // The balance at `amount` on the drawn curve.
  double yValue(double amount) const;
  // The balance's fall per dollar on the segment that holds `amount` (the
  // last segment at the last point); 0 for an empty range.
  double fallRate(double amount) const;
  // The slider's amount for a slider position: the position held within the
  // slider's range (`heldWithin`, kept as its value), times scrollRate, kept
  // within −maxValue and maxValue. Stores it as the marked amount too.
  double moveSlider(std::int64_t position);
};

// The balance at `amount` on the curve through `points`: on the segment
// that holds it, the last point's at and beyond the last point.
double curveAt(const std::array<Point, kPoints>& points, double amount);
int segmentOf(const std::array<Point, kPoints>& points, double amount);

// The RRSP planner's slider step: a dollar up to a range of 1,000, else a
// thousandth of the range, to the nearest dollar.
std::int64_t roundedScrollRate(double maxValue);

// The slider over the points: from x(0) to x(20) in steps of scrollRate,
// placed at the marked amount.
SliderRange sliderOver(const Sweep& sweep);

}  // namespace ledger::planner
