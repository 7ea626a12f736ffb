/*
 * Supplies the pension and medical planners with their ranges, trial writes and scales. The
 * opening checks run before the shared frame has chosen its two returns, so they ask for the
 * current return themselves. Reading the range also stores the field texts as opened, which
 * writeOpened later puts back. The pension amount is a single line on one return, while a medical
 * split becomes a transfer on one side and 0 on the other.
 */
#include "planner/core/CouplePlanners.h"

#include <algorithm>
#include <cmath>

#include "engine/cascade/Access.h"
#include "engine/cascade/Validators.h"
#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"

namespace ledger::planner {

namespace {

constexpr FieldRef kLineF{"T1032", "lineF"};
constexpr FieldRef kLineG{"T1032", "lineG"};
constexpr FieldRef kToSpouse{"APPENDIX", "medicalToSpouse"};
constexpr FieldRef kClaimed{"T1", "line33099"};
constexpr FieldRef kExpenses{"MEDICAL", "total"};

bool couple(const char* planner) {
  if (engine().taxpayerNumber == 2) return true;
  MsgBox(std::string("To use ") + planner + ", you must use joint spousal returns.\nPlease first add your spouse's tax "
         "return before running " + planner + ".");
  return false;
}

// Cuts towards zero on both sides: -2.7 gives -2.
std::int64_t truncated(double v) { return static_cast<std::int64_t>(std::trunc(v)); }

}  // namespace

// ------------------------------------------------------------ pension

bool PensionPlanner::mayOpen() { return checkID() && couple("Pension Splitter"); }

bool PensionPlanner::hasPension() {
  if (returns_.number(kLineF, returns_.current()) != 0) return true;
  MsgBox("You have no eligible pension income to split.\nPlease check line F on form T1032.");
  return false;
}

const char* PensionPlanner::applyQuestion() const {
  return "Do you want to apply current split-pension amount (shown in the planner) to the tax return?";
}

void PensionPlanner::readRange() {
  sweep_.maxValue = std::max(0.0, returns_.number(kLineF, own_ret_));
  lineValueE = returns_.number(kLineG, own_ret_);
  openedG_ = returns_.stored(kLineG, own_ret_);
  // A line G above line F is marked at the end of the range, while lineValueE keeps the amount as
  // read: with F at 20000 and G at 25000 the mark is 20000.
  sweep_.valueBuff = lineValueE > sweep_.maxValue ? sweep_.maxValue : lineValueE;
}

void PensionPlanner::trial(double amount) { returns_.write(kLineG, own_ret_, fixedText(amount)); }

void PensionPlanner::fitSlider() { sweep_.slider = sliderOver(sweep_); }

void PensionPlanner::horizontalScale(double width) {
  // The full range takes 90% of the width. With a maximum of 0 the rate set by plotOrigin stays,
  // which avoids a division by zero.
  if (sweep_.maxValue > 0) sweep_.scale.xrate = 0.9 * width / sweep_.maxValue;
}

void PensionPlanner::writeOpened() { returns_.write(kLineG, own_ret_, openedG_); }

// ------------------------------------------------------------ medical

bool MedicalPlanner::mayOpen() { return checkID() && couple("Medical Expenses Planner"); }

bool MedicalPlanner::hasExpenses() {
  const int ret = returns_.current();
  // Uses the current return because own_ret_ and spouse_ret_ are not set until genList.
  const double total = returns_.sum(kExpenses, ret) + returns_.sum(kExpenses, ret == 0 ? 1 : 0);
  if (total != 0) return true;
  MsgBox("Total medical expenses on both tax returns are zero.\nPlease first enter your medical expenses before running "
         "Medical Expenses Planner.");
  return false;
}

const char* MedicalPlanner::applyQuestion() const {
  return "Do you want to apply current Medical Expenses (shown in the planner) to the tax returns?";
}

// With own expenses of 3000 and the spouse's 1000, maxValue is 2000. A split of 500 leaves an own
// share of 1500, so 1500 goes to the spouse. A split of -1500 makes the share 3500, so the spouse
// hands over 500.
MedicalPlanner::Transfers MedicalPlanner::transfersFor(double split) const {
  const double share = ownShare(split);
  if (share > medicalTotal1) return {0, std::min(share - medicalTotal1, medicalTotal2)};
  return {std::min(medicalTotal1 - share, medicalTotal1), 0};
}

void MedicalPlanner::prepare() {
  // The transfers are lines of APPENDIX, which both returns then keep in use.
  putInUse("APPENDIX");
}

void MedicalPlanner::readRange() {
  medicalTotal1 = returns_.sum(kExpenses, own_ret_);
  medicalTotal2 = returns_.sum(kExpenses, spouse_ret_);
  // Half the family's expenses, because the split runs from -m to m around equal shares. Keeping
  // it at 0 or more also gives clamp a valid range.
  const double m = std::max(0.0, (medicalTotal1 + medicalTotal2) / 2);
  sweep_.maxValue = m;
  opened1_ = returns_.stored(kToSpouse, own_ret_);
  opened2_ = returns_.stored(kToSpouse, spouse_ret_);
  // The split that the present claims amount to: 1500 claimed here and 2500 by the spouse give
  // 500.
  const double inForce = (returns_.number(kClaimed, spouse_ret_) - returns_.number(kClaimed, own_ret_)) / 2;
  sweep_.valueBuff = std::clamp(inForce, -m, m);
}

void MedicalPlanner::trial(double split) {
  const Transfers t = transfersFor(split);
  // The one that falls to 0 first, so the other's check never sees both.
  if (t.spouse > 0) {
    returns_.write(kToSpouse, spouse_ret_, fixedText(t.spouse));
    returns_.write(kToSpouse, own_ret_, fixedText(0));
  } else {
    returns_.write(kToSpouse, own_ret_, fixedText(t.own));
    returns_.write(kToSpouse, spouse_ret_, fixedText(0));
  }
}

void MedicalPlanner::fitSlider() {
  const double rate = static_cast<double>(sweep_.scrollRate);
  // The extra step at each end makes up for the truncation. A maximum of 4550 at 4 per step gives
  // 1137, which is only 4548, so the slider runs from -1138 to 1138.
  sweep_.slider.minimum = truncated(gridX(0) / rate) - 1;
  sweep_.slider.maximum = truncated(gridX(kLastPoint) / rate) + 1;
  sweep_.slider.value = static_cast<std::int64_t>(roundHalfAway(sweep_.valueBuff / rate));
}

void MedicalPlanner::horizontalScale(double width) {
  // Splits can be negative, so zero moves to the middle of the view, replacing the origin from
  // plotOrigin.
  sweep_.scale.xbase = static_cast<std::int32_t>(std::trunc(0.5 * width));
  // At a width of 500 and a maximum of 2000 the rate is 0.05625, so each side of zero takes 112.5
  // units.
  if (sweep_.maxValue > 0) sweep_.scale.xrate = 0.9 * width / (sweep_.maxValue * 4);
}

void MedicalPlanner::writeOpened() {
  returns_.write(kToSpouse, own_ret_, opened1_);
  returns_.write(kToSpouse, spouse_ret_, opened2_);
}

}  // namespace ledger::planner
