#pragma once
// The search for the amount that gives the lowest family balance, to the
// cent: the grid's best point, then windows of 21 trials around it, each a
// tenth (around an inner best) or a twentieth (at an end of the range) of
// the last, down to a step under a cent, then a scan cent by cent. Of equal
// balances the smaller amount is kept. No trial ever leaves the range.

#include <array>
#include <functional>

#include "planner/core/Sweep.h"

namespace ledger::planner {

// The family balance at an amount (the amount is written into the returns).
using FamilyBalance = std::function<double(double amount)>;

// The amount of the grid's point with the lowest balance, the first of equal ones.
double bestPoint(const std::array<Point, kPoints>& points);

// The best amount in the window of `step` around `best` within low to high.
double getBestInputValue(const FamilyBalance& balance, double low, double high, double best, double step);

}  // namespace ledger::planner
