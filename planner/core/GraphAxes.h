#pragma once
// The amounts written along a what-if graph's axes, so that a reader sees
// what a point is worth: round amounts (1, 2, 2.5 or 5 times a power of ten)
// over the part of the view each axis spans, each placed where the graph's
// scale puts that amount and written in the return's number format
// ("10,000.00"). Nothing here draws.

#include <string>
#include <vector>

#include "planner/core/Sweep.h"

namespace ledger::planner {

struct AxisTick {
  double at = 0;     // the view coordinate the amount stands at
  std::string text;  // "#,##0.00"
};

// The round step that cuts `span` dollars into at most `most` parts.
double roundStep(double span, int most);

// The amounts along the horizontal axis (the input tried) and the vertical
// one (the balance) of a graph of that scale, from one edge of the view to
// the other. A scale of no rate (an empty range, no balance) puts every
// point on the axis: its only amount is 0.00 there.
std::vector<AxisTick> horizontalTicks(const PlotScale& scale, int most = 6);
std::vector<AxisTick> verticalTicks(const PlotScale& scale, int most = 6);

}  // namespace ledger::planner
