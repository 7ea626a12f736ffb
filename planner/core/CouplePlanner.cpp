/*
 * Runs trials on both returns of a couple and turns their balances into curves, read-outs and a
 * best amount. genList comes first: it picks the two returns, keeps their state and fills the
 * sweep that the other methods read. Moving the slider only reads the stored curves, while
 * evaluating and searching write trial amounts that stay in the returns until close. An applied
 * amount is merely remembered, and close writes it after undoing the trials.
 */
#include "planner/core/CouplePlanner.h"

#include <algorithm>
#include <cmath>

#include "engine/cascade/Access.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "planner/core/BestValue.h"
#include "planner/core/RrspPlanner.h"
#include "review/core/ReviewClock.h"
#include "storage/WorkBook.h"

namespace ledger::planner {

namespace {

constexpr FieldRef kBalance{"T1", "line48400_48500"};

}  // namespace

void CouplePlanner::genList(double width, double height) {
  info(statusText());
  own_ret_ = returns_.current();
  spouse_ret_ = own_ret_ == 0 ? 1 : 0;
  // Done before keep, so that what prepare sets up belongs to the state that putBack returns to.
  prepare();
  returns_.keep();
  applied_ = false;
  sweep_ = Sweep{};
  // The grid, the slider and the scales below all depend on the maxValue read here.
  readRange();
  maxValue1_ = 0;
  for (int i = 0; i <= kLastPoint; ++i) {
    const double x = gridX(i);
    trial(x);
    const double y1 = returns_.number(kBalance, own_ret_);
    const double y2 = returns_.number(kBalance, spouse_ret_);
    own_[i] = {x, y1};
    spouse_[i] = {x, y2};
    sweep_.points[i] = {x, y1 + y2};
    maxValue1_ = std::max({maxValue1_, std::fabs(y1), std::fabs(y2), std::fabs(y1 + y2)});
  }
  sweep_.scale = plotOrigin(width, height);
  horizontalScale(width);
  // The largest balance takes 40% of the height: with a height of 500 and a maximum of 10000 the
  // rate is 0.02, or 200 units.
  if (maxValue1_ > 0) sweep_.scale.yrate = height / 2 / maxValue1_ * 0.8;
  // A maximum of 45600 gives 45 per slider step. It must be set before fitSlider, which may divide
  // by it.
  sweep_.scrollRate = sweep_.maxValue > 1000 ? static_cast<std::int64_t>(sweep_.maxValue / 1000) : 1;
  fitSlider();
  changeScroll(sweep_.slider.value);
  writeOpened();
  returns_.putBack();
  info("");
}

const CoupleReadouts& CouplePlanner::changeScroll(std::int64_t position) {
  CoupleReadouts& r = readouts_;
  readCurves(sweep_.moveSlider(position));
  // The last evaluation belonged to another amount, so its texts are emptied.
  r.evaluated = {};
  return r;
}

void CouplePlanner::readCurves(double amount) {
  CoupleReadouts& r = readouts_;
  r.amount = amount;
  r.amountText = amountReadout(amount);
  r.family = sweep_.yValue(amount);
  r.own = curveAt(own_, amount);
  r.spouse = curveAt(spouse_, amount);
  r.curves = {amountReadout(r.family), amountReadout(r.own), amountReadout(r.spouse)};
}

double CouplePlanner::familyAt(double amount, const std::function<void(int)>& progress) {
  ++evaluations_;
  if (progress) progress(evaluations_);
  trial(amount);
  return returns_.number(kBalance, own_ret_) + returns_.number(kBalance, spouse_ret_);
}

void CouplePlanner::evaluate() {
  trial(sweep_.currValue);
  showReturns();
  showEvaluated();
}

void CouplePlanner::showEvaluated() {
  const double own = returns_.number(kBalance, own_ret_);
  const double spouse = returns_.number(kBalance, spouse_ret_);
  readouts_.evaluated = {amountReadout(own + spouse), amountReadout(own), amountReadout(spouse)};
}

void CouplePlanner::bestValue(const std::function<void(int)>& progress) {
  evaluations_ = 0;
  const double grid = bestPoint(sweep_.points);
  const double step = gridX(1) - gridX(0);
  const double found = getBestInputValue([&](double v) { return familyAt(v, progress); }, lowest(), sweep_.maxValue, grid,
                                         step);
  // The slider holds whole steps only: at 45 per step, 1234.56 becomes position 27, or 1215. The
  // exact amount is therefore set again below, after changeScroll.
  sweep_.slider.value = static_cast<std::int64_t>(roundHalfAway(found / static_cast<double>(sweep_.scrollRate)));
  changeScroll(sweep_.slider.value);
  // Both rows filled: the curves at the amount found, then what the returns
  // work out for it.
  readCurves(found);
  sweep_.currValue = found;
  sweep_.valueBuff = found;
  evaluate();
}

bool CouplePlanner::apply() {
  if (!getMsgBox(applyQuestion())) return false;
  applied_ = true;
  // A copy, so moving the slider later does not change what close writes. Applying again replaces
  // it, and a refusal leaves an earlier one in force.
  appliedAmount_ = sweep_.currValue;
  thisWorkBook().saved = false;
  stampAmended(own_ret_);
  stampAmended(spouse_ret_);
  return true;
}

void CouplePlanner::close() {
  // First the returns as they were opened, every trace of the trials gone...
  writeOpened();
  returns_.putBack();
  // ...then the applied amount, as an ordinary change of both returns.
  if (applied_) {
    trial(appliedAmount_);
    thisWorkBook().saved = false;
    stampAmended(own_ret_);
    stampAmended(spouse_ret_);
  }
  showReturns();
}

}  // namespace ledger::planner
