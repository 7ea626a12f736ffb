#pragma once
// The search for the claim level and split of the lowest combined balance,
// to the cent: from the grid's best cell, windows of 21 splits at up to 21
// levels around the best point so far, each window a tenth (around an inner
// best) or a twentieth (at an edge) of the last, until a split step under a
// cent ends it with a scan cent by cent. Of equal balances the lower level
// is kept. No window leaves the levels T(0) to T(20) or the splits −T to T.
//
// The search is resumable: each step() evaluates one point, so the sheet
// runs it in slices between which the window answers.

#include <functional>

namespace ledger::planner {

// The combined balance at a split and a level (written into the returns).
using PointBalance = std::function<double(double x, double T)>;

class DonationSearch {
 public:
  // The search over levels T(0) to T(20), from the grid's best (xb, Tb).
  DonationSearch(double t0, double t20, bool couple, double xb, double Tb);

  // Evaluates the next point; false once the search has ended.
  bool step(const PointBalance& balance);
  bool done() const { return phase_ == Phase::Done; }

  double bestX() const { return bestX_; }
  double bestT() const { return bestT_; }
  // The points evaluated, and those that move the progress bar.
  int evaluations() const { return evaluations_; }
  int progress() const { return progress_; }

  // The progress bar's maximum: 441 points for each zoom level the top
  // level needs to reach a cent, and one more.
  static int estimate(double t20);

 private:
  enum class Phase { Best, Scan, Cents, End, Done };
  enum class Edge { Low, High, Middle };
  void enterZoom();
  void startLevel();
  void consider(double x, double T, double y);
  double evaluate(const PointBalance& balance, double x, double T);
  double clampSplit(double x, double T) const;

  double t0_, t20_;
  bool couple_;
  // The window of this zoom level.
  double xMin_, xMax_, xStep_, tMin_, tMax_, tStep_;
  // What it derives.
  Edge edge_ = Edge::Middle;
  double ts_ = 0, tL_ = 0, xs0_ = 0, xL_ = 0;
  int n_ = 20, k_ = 0, j_ = 0, zooms_ = 0;
  double Tk_ = 0, a_ = 0, d_ = 0;
  Phase phase_ = Phase::Best;
  double bestX_, bestT_, bestY_ = 0;
  int evaluations_ = 0, progress_ = 0;
};

}  // namespace ledger::planner
