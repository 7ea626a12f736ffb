#include "planner/core/GraphAxes.h"

#include <cmath>

#include "engine/model/FieldAccess.h"

namespace ledger::planner {

namespace {

// The amounts from the view's edge at 0 to its edge at `units`, for an axis
// whose origin is at `base` with `rate` view units a dollar.
template <typename Place>
std::vector<AxisTick> ticksAlong(double units, double base, double rate, int most, Place place) {
  if (!(rate > 0) || !(units > 0)) return {{base, formatNumber(0, 2)}};
  const double lo = (0 - base) / rate, hi = (units - base) / rate;
  const double step = roundStep(hi - lo, most);
  std::vector<AxisTick> ticks;
  for (double k = std::ceil(lo / step); k * step <= hi; ++k) {
    const double amount = k == 0 ? 0 : k * step;
    ticks.push_back({static_cast<double>(place(amount)), formatNumber(amount, 2)});
  }
  return ticks;
}

}  // namespace

double roundStep(double span, int most) {
  if (!(span > 0) || most < 1) return 1;
  const double raw = span / most;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 2.5, 5.0})
    if (m * power >= raw) return m * power;
  return 10 * power;
}

std::vector<AxisTick> horizontalTicks(const PlotScale& sc, int most) {
  return ticksAlong(sc.width, sc.xbase, sc.xrate, most, [&](double v) { return sc.x(v); });
}

std::vector<AxisTick> verticalTicks(const PlotScale& sc, int most) {
  return ticksAlong(sc.height, sc.ybase, sc.yrate, most, [&](double v) { return sc.y(v); });
}

}  // namespace ledger::planner
