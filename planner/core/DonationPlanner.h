#pragma once
// The donation and gift planner: how the refund or balance owing of one
// return, or of a couple's two, changes with how much of this year's
// donations and gifts is claimed now (the level T, half the claim) and how
// the claim is divided (the split x: the edited return claims T − x, the
// spouse's T + x). The sweep tries the 21 × 21 grid of (level, split)
// through the engine; the sliders move over the stored grid; Evaluate,
// Best value, Apply and Close write real points. The sweep and the search
// are resumable, one point a step, so the sheet runs them in slices.

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "planner/core/DonationRule.h"
#include "planner/core/DonationSearch.h"
#include "planner/core/ReturnAccess.h"
#include "planner/core/Sweep.h"

namespace ledger::planner {

// Runs `step` (true while more remains) until it is done or `budget` has
// passed; true when done.
template <class Step>
bool runFor(std::chrono::milliseconds budget, Step&& step) {
  const auto end = std::chrono::steady_clock::now() + budget;
  while (step())
    if (std::chrono::steady_clock::now() >= end) return false;
  return true;
}

class DonationPlanner {
 public:
  explicit DonationPlanner(ReturnAccess& returns) : returns_(returns) {}

  // The identification form complete.
  bool mayOpen();
  // Donations or gifts to plan with in the return(s); false: the message.
  bool hasDonations();

  // ---- the sweep
  // Puts DONATION in use, keeps the returns and reads what the rule needs;
  // `slider1` is slider 1's frame as laid out (kept the first time only).
  void beginSweep(double width, double height, Frame slider1);
  // One grid point; false once the grid is full and the returns are put
  // back as they were opened.
  bool sweepStep();
  int sweepDone() const { return point_; }
  static constexpr int kSweepPoints = kDonationLevels * kDonationColumns;
  // The whole sweep at once.
  void genList(double width, double height, Frame slider1 = {0, 1}) {
    beginSweep(width, height, slider1);
    while (sweepStep()) {
    }
  }

  // ---- the sliders (nothing recalculates)
  void changeScroll2(std::int64_t position);
  void changeScroll(std::int64_t position);

  // ---- actions
  // Writes the point under consideration into the returns.
  void evaluate();
  // Asks first; false on No. Then step until done (or cancel).
  bool beginBestValue();
  bool bestValueStep();
  // Stops the search and writes back the point the returns held before it.
  void cancelBestValue();
  bool searching() const { return search_ != nullptr; }
  const DonationSearch* search() const { return search_.get(); }
  int searchTotal() const { return searchTotal_; }
  // Evaluates, asks, and on Yes keeps the evaluated point for Close.
  bool apply();
  std::string applyQuestion(double b1, double b2, double cC, double cU) const;
  // Puts the returns back as opened, then writes an applied point.
  void close();

  // ---- what the sheet shows
  const DonationInputs& inputs() const { return in_; }
  const std::array<double, kDonationLevels>& levels() const { return levels_; }
  const DonationSeries& combined() const { return grid_; }
  const DonationSeries& own() const { return grid1_; }
  const DonationSeries& spouse() const { return grid2_; }
  const DonationSliders& sliders() const { return sliders_; }
  const PlotScale& scale() const { return scale_; }
  double maxValue1() const { return maxValue1_; }
  double currValue() const { return x_; }
  double currMaxValue() const { return T_; }
  bool couple() const { return in_.couple; }
  bool applied() const { return applied_; }
  // Texts 1 to 3: the grid at the sliders; 4 to 6: the last evaluation;
  // 7 and 8: the claims T − x and T + x.
  const std::array<std::string, 8>& texts() const { return texts_; }
  // The combined balance on the curve at the split shown.
  double markedBalance() const;

  // Writes the allocation of a point into the returns.
  void setReturnValues(double x, double T);

 private:
  double balance(int ret);
  void estimates();
  void writeOpened();
  void finishSweep();
  void finishSearch();

  ReturnAccess& returns_;
  int own_ = 0, spouse_ = 1;
  DonationInputs in_;
  std::array<double, kDonationLevels> levels_{};
  DonationSeries grid_{}, grid1_{}, grid2_{};
  double maxValue1_ = 0;
  int point_ = 0;
  DonationSliders sliders_;
  bool framed_ = false;
  Frame firstFrame_;
  double width_ = 0, height_ = 0;
  PlotScale scale_;
  double x_ = 0, T_ = 0;
  std::array<std::string, 8> texts_;

  // The kept state: the texts opened with, and the totals Apply measures from.
  struct Opened {
    std::array<std::string, 5> fields;
  };
  std::array<Opened, 2> opened_{};
  double returnTotal1_ = 0, returnTotal2_ = 0;
  double carryCTotal_ = 0, carryUTotal_ = 0;
  bool applied_ = false;
  double appliedX_ = 0, appliedT_ = 0;
  // The point the returns hold (none: as opened).
  std::optional<std::array<double, 2>> held_, heldBeforeSearch_;
  std::unique_ptr<DonationSearch> search_;
  int searchTotal_ = 0;
};

}  // namespace ledger::planner
