/*
 * Looks for the lowest balance by repeated zooms around the best point so far. Each zoom evaluates
 * that point again, scans 21 splits a level, then narrows the window; a level whose split step is
 * under a cent is walked cent by cent and ends the search. step asks for at most one balance a
 * call and keeps its place in phase_, k_ and j_, so a caller can pause between any two.
 */
#include "planner/core/DonationSearch.h"

#include <algorithm>
#include <cmath>

namespace ledger::planner {

namespace {

constexpr double kCent = 0.01;
// Far more than a search to the cent takes for any amount: a guard only.
constexpr int kMostZooms = 64;

// Levels are told apart at four decimals.
double fourDecimals(double v) { return std::round(v * 10000) / 10000; }

}  // namespace

// The split step is one grid column, but the level step is a fifth of the range, four grid levels,
// so the first zoom looks well beyond the neighbouring rows.
DonationSearch::DonationSearch(double t0, double t20, bool couple, double xb, double Tb)
    : t0_(t0),
      t20_(std::max(t0, t20)),
      couple_(couple),
      xMin_(-Tb),
      xMax_(Tb),
      xStep_(Tb / 10),
      tMin_(t0),
      tMax_(std::max(t0, t20)),
      tStep_((std::max(t0, t20) - t0) / 5),
      bestX_(xb),
      bestT_(Tb) {
  enterZoom();
}

// A count for showing progress, not a limit. For 5,000 the loop runs 5 times, which gives 6 × 441
// = 2,646 points.
int DonationSearch::estimate(double t20) {
  int m = 0;
  for (double f = t20 * 100; f > 1; f /= 20) ++m;
  return (m + 1) * 441;
}

void DonationSearch::enterZoom() {
  // At an edge the 20 steps cover one side, in the middle both: a tStep_ of 800 gives levels 40
  // apart at an edge and 80 apart around a middle point.
  if (fourDecimals(bestT_) == fourDecimals(tMin_)) {
    edge_ = Edge::Low;
    ts_ = tStep_ / 20;
    tL_ = tMin_;
  } else if (fourDecimals(bestT_) == fourDecimals(tMax_)) {
    edge_ = Edge::High;
    ts_ = tStep_ / 20;
    tL_ = tMax_ - tStep_;
  } else {
    edge_ = Edge::Middle;
    ts_ = tStep_ / 10;
    tL_ = bestT_ - tStep_;
  }
  // The levels stay within the window, and so within T(0) to T(20).
  tL_ = std::max(tL_, tMin_);
  if (bestX_ == xMin_) {
    xs0_ = xStep_ / 20;
    xL_ = xMin_;
  } else if (bestX_ == xMax_) {
    xs0_ = xStep_ / 20;
    xL_ = xMax_ - xStep_;
  } else {
    xs0_ = xStep_ / 10;
    xL_ = bestX_ - xStep_;
  }
  if (ts_ < kCent) {
    n_ = static_cast<int>(20 * ts_ + 1);
    ts_ = kCent;
  } else {
    n_ = 20;
  }
  k_ = 0;
  j_ = 0;
  ++zooms_;
  phase_ = Phase::Best;
}

void DonationSearch::startLevel() {
  const double k = k_, n = n_;
  Tk_ = std::clamp(tL_ + ts_ * k, tMin_, tMax_);
  switch (edge_) {
    case Edge::Low:
      // The left end drops with each level, as −T does, while the right end stays: from xL_ −1,000
      // with xs0_ 50 and ts_ 40, level 5 starts at −1,200 in steps of 60 and still ends at 0.
      a_ = xL_ - ts_ * k;
      d_ = xs0_ + ts_ * k / 20;
      break;
    case Edge::High:
      a_ = xL_ + ts_ * (n - k);
      d_ = xs0_ + ts_ - ts_ * (n - k) / 20;
      break;
    case Edge::Middle:
      a_ = xL_ + ts_ * (n / 2 - k);
      d_ = xs0_ + ts_ / 2 - ts_ * (n / 2 - k) / 20;
      break;
  }
  if (a_ < -Tk_) a_ = -Tk_;
  if (a_ + 20 * d_ > Tk_) a_ = std::max(-Tk_, Tk_ - 20 * d_);
  j_ = 0;
  phase_ = d_ < kCent ? Phase::Cents : Phase::Scan;
}

double DonationSearch::clampSplit(double x, double T) const { return couple_ ? std::clamp(x, -T, T) : -T; }

double DonationSearch::evaluate(const PointBalance& balance, double x, double T) {
  ++evaluations_;
  return balance(x, T);
}

void DonationSearch::consider(double x, double T, double y) {
  // Equal balances go to the lower level.
  if (y < bestY_ || (y == bestY_ && T < bestT_)) {
    bestX_ = x;
    bestT_ = T;
    bestY_ = y;
  }
}

bool DonationSearch::step(const PointBalance& balance) {
  switch (phase_) {
    case Phase::Done:
      return false;
    case Phase::Best:
      bestX_ = clampSplit(bestX_, bestT_);
      bestY_ = evaluate(balance, bestX_, bestT_);
      startLevel();
      return true;
    case Phase::Cents: {
      const double end = a_ + 20 * d_;
      const double at = a_ + kCent * j_;
      const double x = clampSplit(at, Tk_);
      ++progress_;
      consider(x, Tk_, evaluate(balance, x, Tk_));
      ++j_;
      // Tests the unclamped position; the clamped split could stop short of the end for good.
      if (at >= end) phase_ = Phase::End;
      return true;
    }
    case Phase::End: {
      const double x = clampSplit(a_ + 20 * d_, Tk_);
      consider(x, Tk_, evaluate(balance, x, Tk_));
      phase_ = Phase::Done;
      return false;
    }
    case Phase::Scan: {
      const double x = clampSplit(a_ + d_ * j_, Tk_);
      ++progress_;
      consider(x, Tk_, evaluate(balance, x, Tk_));
      if (++j_ <= 20) return true;
      if (++k_ <= n_) {
        startLevel();
        return true;
      }
      // Every level scanned above a cent: the next zoom level around the best.
      if (zooms_ >= kMostZooms) {
        phase_ = Phase::Done;
        return false;
      }
      const double tMin = tMin_, tMax = tMax_;
      // a_ and d_ are still those of the last level scanned, and the next split window is taken
      // from them.
      xMin_ = a_;
      xMax_ = a_ + 20 * d_;
      xStep_ = d_;
      tMin_ = std::max(tL_, tMin);
      tMax_ = std::min(tL_ + 20 * ts_, tMax);
      tStep_ = ts_;
      enterZoom();
      return true;
    }
  }
  return false;
}

}  // namespace ledger::planner
