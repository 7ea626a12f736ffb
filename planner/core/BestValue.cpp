/*
 * Narrows a coarse grid to one amount by calling itself on ever smaller windows. The last trial
 * need not be the best one, so a caller whose callback writes the amount must write the result
 * again afterwards.
 */
#include "planner/core/BestValue.h"

#include <algorithm>
#include <cmath>

namespace ledger::planner {

namespace {

constexpr double kCent = 0.01;

// Amounts are told apart at four decimals.
double fourDecimals(double amount) { return std::round(amount * 10000) / 10000; }

struct Best {
  double amount;
  double balance;
  void consider(double at, double b) {
    if (b < balance) {
      amount = at;
      balance = b;
    }
  }
};

}  // namespace

double bestPoint(const std::array<Point, kPoints>& points) {
  int best = 0;
  for (int i = 1; i <= kLastPoint; ++i)
    if (points[i].y < points[best].y) best = i;
  return points[best].x;
}

double getBestInputValue(const FamilyBalance& balance, double low, double high, double best, double step) {
  double start, s;
  // With a range of 0 to 1000 and a step of 50, a best of 0 tries 0 to 50 by 2.50, and a best of
  // 500 tries 450 to 550 by 5.
  if (fourDecimals(best) == fourDecimals(low)) {
    start = low;
    s = step / 20;
  } else if (fourDecimals(best) == fourDecimals(high)) {
    start = high - step;
    s = step / 20;
  } else {
    start = best - step;
    s = step / 10;
  }
  // The window never reaches outside the range it was given.
  start = std::max(start, low);
  const double end = std::min(start + 20 * s, high);

  Best found{start, balance(start)};
  if (s >= kCent) {
    for (int i = 1; i <= 20; ++i) {
      const double at = std::min(start + s * i, end);
      found.consider(at, balance(at));
    }
    return getBestInputValue(balance, start, end, found.amount, s);
  }
  // The window is under 20 cents wide here, so the scan reaches its end, which is tried even when
  // it falls between two steps.
  for (int i = 1; i <= 20; ++i) {
    const double at = start + kCent * i;
    if (at >= end) {
      found.consider(end, balance(end));
      break;
    }
    found.consider(at, balance(at));
  }
  return found.amount;
}

}  // namespace ledger::planner
