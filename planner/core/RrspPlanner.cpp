/*
 * Sweeps contributions through the live return and reads the balance back at each point, then
 * answers the slider from those points without recalculating. genList() comes first: it keeps the
 * return, fills the sweep, the room and the opening amounts, and restores the return.
 * changeScroll() turns a position into an amount and its read-outs, evaluate() writes that amount,
 * and close() goes back to the state genList() kept.
 */
#include "planner/core/RrspPlanner.h"

#include <algorithm>
#include <cmath>

#include "engine/cascade/Validators.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"

namespace ledger::planner {

namespace {

constexpr FieldRef kIncome{"T1", "line15000"};
constexpr FieldRef kTaxable{"T1", "line26000"};
constexpr FieldRef kDeduction{"T1", "line20800"};
constexpr FieldRef kBalance{"T1", "line48400_48500"};
constexpr FieldRef kLimit{"S7", "RRSPLimit"};
constexpr FieldRef kUnused{"S7", "line1"};
constexpr FieldRef kLine2{"S7", "line2"};
constexpr FieldRef kLine3{"S7", "line3"};
constexpr FieldRef kAvailable{"S7", "line5"};
constexpr FieldRef kRoom{"S7", "line13"};
constexpr FieldRef kHbp{"S7", "line24600"};
constexpr FieldRef kLlp{"S7", "line24620"};
constexpr FieldRef kTransfers{"S7", "line24640"};

constexpr double kRedOver = 2000;

// The form page and the summary chart show the return as it now is.
void showReturn() {
  if (editorHooks().restoreValue) editorHooks().restoreValue();
  refreshChart();
}

}  // namespace

std::string amountReadout(double amount) { return formatNumber(amount, 2); }
std::string rateReadout(double rate) { return formatNumber(rate * 100, 2) + "%"; }

bool RrspPlanner::mayOpen() {
  if (!checkID()) return false;
  const int ret = returns_.current();
  if (returns_.number(kIncome, ret) == 0) {
    MsgBox("Total income (line 15000 on form T1) is zero.\nPlease first enter your income before running RRSP planner.");
    return false;
  }
  // number() reads an empty field as 0, so the shown text is what tells that no limit was entered.
  if (returns_.shown(kLimit, ret).empty() &&
      !getMsgBox("RRSP planner will not check your RRSP over contribution since you have not entered RRSP deduction "
                 "limit on form S7."))
    return false;
  return true;
}

void RrspPlanner::genList(double width, double height) {
  info("Generating RRSP Chart...");
  ret_ = returns_.current();
  returns_.keep();
  ReturnAccess& r = returns_;
  const int ret = ret_;

  double maxValue = r.number(kTaxable, ret) + r.number(kDeduction, ret) + r.number(kHbp, ret) + r.number(kLlp, ret);
  // The range must not fall below 0: it is the upper bound when the room is clamped further down.
  if (maxValue < 0) maxValue = 0;
  maxValue = std::max(maxValue, r.number(kAvailable, ret));
  sweep_ = Sweep{};
  sweep_.maxValue = maxValue;

  lineValue2 = r.number(kLine2, ret);
  lineValue3 = r.number(kLine3, ret);
  // Taken before the sweep overwrites both lines; restoreInputs() writes these texts back.
  text2_ = r.stored(kLine2, ret);
  text3_ = r.stored(kLine3, ret);
  if (!r.shown(kLimit, ret).empty()) {
    const double room = r.number(kRoom, ret) - r.number(kUnused, ret) + r.number(kHbp, ret) + r.number(kLlp, ret) +
                        r.number(kTransfers, ret);
    RRSPLimit = std::clamp(room, 0.0, maxValue);
  } else {
    RRSPLimit = maxValue;
  }
  sweep_.valueBuff = lineValue2 + lineValue3;

  if (lineValue2 != 0) r.write(kLine2, ret, "0");
  for (int i = 0; i <= kLastPoint; ++i) {
    const double x = i * maxValue / kLastPoint;
    r.write(kLine3, ret, fixedText(x));
    sweep_.points[i] = {x, r.number(kBalance, ret)};
  }

  sweep_.scale = plotOrigin(width, height);
  // A width of 800 puts the origin at 40 and maxValue at 760. For an empty range the rate stays 0,
  // which avoids dividing by 0.
  if (maxValue > 0) sweep_.scale.xrate = 0.9 * width / maxValue;
  // The vertical scale follows the balances drawn, not the range of
  // contributions: a refund that moves by a few thousand over a range of
  // sixty thousand would otherwise be a flat line along the axis. The
  // largest balance reaches 40 % of the height from the axis, as on the
  // couples' graphs.
  double largest = 0;
  for (const Point& p : sweep_.points) largest = std::max(largest, std::fabs(p.y));
  if (maxValue > 0 && largest > 0) sweep_.scale.yrate = 0.4 * height / largest;
  sweep_.scrollRate = roundedScrollRate(maxValue);
  sweep_.slider = sliderOver(sweep_);
  // Needs the points, RRSPLimit and the slider set above. The marked amount becomes a whole number
  // of slider steps: 5,000 at a step of 60 is position 83, so 4,980.
  changeScroll(sweep_.slider.value);

  restoreInputs();
  info("");
}

void RrspPlanner::restoreInputs() {
  // The writes recalculate from the opening entries; putBack() comes last to replace whatever
  // still differs afterwards.
  returns_.write(kLine2, ret_, text2_);
  returns_.write(kLine3, ret_, text3_);
  returns_.putBack();
}

const RrspReadouts& RrspPlanner::changeScroll(std::int64_t position) {
  RrspReadouts& o = readouts_;
  o.amount = sweep_.moveSlider(position);
  o.balance = sweep_.yValue(o.amount);
  o.saving = sweep_.points[0].y - o.balance;
  o.marginal = std::max(0.0, sweep_.fallRate(o.amount));
  // At an amount of 0 the average would divide by 0, so the marginal rate stands in. A balance
  // going from 1,000 to -500 at 5,000 gives a saving of 1,500 and an average of 0.3.
  o.average = o.amount > 0 ? o.saving / o.amount : o.marginal;
  o.over = std::max(0.0, o.amount - RRSPLimit);
  o.overRed = o.over > kRedOver;
  o.amountText = amountReadout(o.amount);
  o.balanceText = amountReadout(o.balance);
  o.savingText = amountReadout(o.saving);
  o.marginalText = rateReadout(o.marginal);
  o.averageText = rateReadout(o.average);
  o.overText = amountReadout(o.over);
  return o;
}

void RrspPlanner::evaluate() {
  const double amount = sweep_.currValue;
  if (amount > lineValue2) {
    returns_.write(kLine2, ret_, fixedText(lineValue2));
    returns_.write(kLine3, ret_, fixedText(amount - lineValue2));
  } else {
    returns_.write(kLine2, ret_, fixedText(amount));
    returns_.write(kLine3, ret_, "0");
  }
  showReturn();
  const std::string none = std::string("0") + engine().decimalSep + "00";
  // The test is on the text shown, so an excess that reads as zero at two decimals gives no
  // warning.
  if (!readouts_.overText.empty() && readouts_.overText != none)
    MsgBox("You will have RRSP over contribution if current RRSP contribution is claimed.");
}

void RrspPlanner::close() {
  restoreInputs();
  showReturn();
}

}  // namespace ledger::planner
