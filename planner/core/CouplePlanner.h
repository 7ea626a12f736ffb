#pragma once
// The frame of the planners that work on a couple's two returns (the
// pension splitter and the medical expenses planner): one input tried at 21
// points, the balance of each return and of the family read back, the
// read-outs of the curves at the slider and of the last evaluation, the
// search for the lowest family balance, Apply and Close. A planner gives its
// range, its grid, what a trial writes and what Close writes.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "planner/core/ReturnAccess.h"
#include "planner/core/Sweep.h"

namespace ledger::planner {

struct CoupleReadouts {
  double amount = 0;                         // the slider's amount, or the amount found
  double family = 0, own = 0, spouse = 0;    // read off the curves
  // Texts 1 to 3: the curves at the slider; 4 to 6: the last evaluation,
  // emptied when the slider moves. Best value fills both, at the amount found.
  std::array<std::string, 3> curves, evaluated;
  std::string amountText;
};

class CouplePlanner {
 public:
  explicit CouplePlanner(ReturnAccess& returns) : returns_(returns) {}
  virtual ~CouplePlanner() = default;

  // The sweep and the scales for a graph of that size; the returns are then
  // as they were.
  void genList(double width, double height);
  // The slider moved: the marked amount and the curves' read-outs.
  const CoupleReadouts& changeScroll(std::int64_t position);
  // Writes the amount under consideration into the returns.
  void evaluate();
  // Searches the amount of the lowest family balance to the cent, puts the
  // slider there, reads the curves at it and evaluates it; `progress` hears
  // the count of trials.
  void bestValue(const std::function<void(int trials)>& progress = {});
  // Asks, then keeps the amount under consideration for Close. True when kept.
  bool apply();
  // Writes what Close keeps: the returns as opened, or the applied amount.
  void close();

  const Sweep& sweep() const { return sweep_; }
  const std::array<Point, kPoints>& own() const { return own_; }
  const std::array<Point, kPoints>& spouse() const { return spouse_; }
  double maxValue1() const { return maxValue1_; }
  const CoupleReadouts& readouts() const { return readouts_; }
  bool applied() const { return applied_; }
  int evaluations() const { return evaluations_; }

 protected:
  ReturnAccess& returns_;
  int own_ret_ = 0, spouse_ret_ = 1;

  // ---- what each planner gives
  // What must stand before the returns are kept (forms put in use).
  virtual void prepare() {}
  virtual const char* statusText() const = 0;
  virtual const char* applyQuestion() const = 0;
  // Reads the range (sweep_.maxValue), the mark (sweep_.valueBuff) and the
  // inputs as they stand.
  virtual void readRange() = 0;
  virtual double lowest() const = 0;
  virtual double gridX(int i) const = 0;
  // Writes the input(s) for an amount.
  virtual void trial(double amount) = 0;
  // The slider's ends and step, and the horizontal scale.
  virtual void fitSlider() = 0;
  virtual void horizontalScale(double width) = 0;
  // Writes the inputs back with the texts they held at the opening.
  virtual void writeOpened() = 0;

  Sweep sweep_;

 private:
  double familyAt(double amount, const std::function<void(int)>& progress);
  // The amount under consideration and the three curves read at it.
  void readCurves(double amount);
  void showEvaluated();

  std::array<Point, kPoints> own_{}, spouse_{};
  double maxValue1_ = 0;
  CoupleReadouts readouts_;
  bool applied_ = false;
  double appliedAmount_ = 0;
  int evaluations_ = 0;
};

}  // namespace ledger::planner
