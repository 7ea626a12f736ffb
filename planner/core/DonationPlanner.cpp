/*
 * Tries donation claims on the returns themselves: a point (split x, level T) is written as
 * carry-forwards and transfers, and the balance line is read back. beginSweep must run first,
 * since it chooses own_ and spouse_, saves the opened texts and fills in_. sweepStep then builds
 * the grids one point at a time, and its last point sets up the sliders and puts the returns back.
 * Moving a slider reads the stored grids, whereas evaluate, the search and apply write into the
 * returns. held_ names the point evaluate wrote, for a cancelled search to go back to.
 */
#include "planner/core/DonationPlanner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/cascade/Validators.h"
#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "planner/core/RrspPlanner.h"
#include "storage/WorkBook.h"

namespace ledger::planner {

namespace {

constexpr FieldRef kBalance{"T1", "line48400_48500"};
constexpr const char* kForm = "DONATION";
constexpr FieldRef kCarry{kForm, "chart04_carry"};
constexpr FieldRef kCarryUS{kForm, "chart04_carry_1"};
constexpr FieldRef kToCanadian{kForm, "transferTo1"};
constexpr FieldRef kToUS{kForm, "transferTo1_1"};
constexpr FieldRef kToGifts{kForm, "transferTo2"};
// The five fields a point writes, in the order it writes them.
constexpr std::array<FieldRef, 5> kWritten{kCarry, kCarryUS, kToCanadian, kToUS, kToGifts};
constexpr FieldRef kFromCanadian{kForm, "transferFrom1"};
constexpr FieldRef kFromUS{kForm, "transferFrom1_1"};
constexpr FieldRef kFromGifts{kForm, "transferFrom2"};
constexpr FieldRef kMayTransfer{kForm, "transfer1_available"};
constexpr FieldRef kMayTransferUS{kForm, "transfer1_available_1"};
constexpr FieldRef kMayTransferGifts{kForm, "transfer2_available"};
constexpr FieldRef kMayCarry{kForm, "chart04_available"};
constexpr FieldRef kMayCarryUS{kForm, "chart04_available_1"};
constexpr FieldRef kUsLimit{kForm, "US_donation_limit"};
constexpr FieldRef kUsOfYear{kForm, "chart01_total_1"};
constexpr FieldRef kUsEarlier{kForm, "chart03_total_1"};
constexpr FieldRef kExpiring{kForm, "chart03_amount1"};
constexpr FieldRef kExpiringUS{kForm, "chart03_amount1_1"};

// The whole slider step nearest an amount: 5,003 at a rate of 5 is 1,000.6 steps, so 1,001. The
// rate must not be 0; donationScrollRate gives at least 1.
std::int64_t roundedSteps(double amount, std::int64_t rate) {
  return static_cast<std::int64_t>(roundHalfAway(amount / static_cast<double>(rate)));
}

}  // namespace

bool DonationPlanner::mayOpen() { return checkID(); }

bool DonationPlanner::hasDonations() {
  // Asks for the current return instead of using own_, which is not set until beginSweep.
  const int ret = returns_.current();
  auto four = [this](int r) {
    return returns_.number(kMayCarry, r) + returns_.number(kExpiring, r) + returns_.number(kMayCarryUS, r) +
           returns_.number(kExpiringUS, r);
  };
  double d = four(ret);
  if (engine().taxpayerNumber == 2) d += four(ret == 0 ? 1 : 0);
  if (d != 0) return true;
  MsgBox("Total donation and gift on tax return(s) are zero.\nPlease first enter your donation and gift before running "
         "Donation and Gift Planner.");
  return false;
}

// The spouse's balance counts as 0 on a single return, so sums over both need no special case.
// Call it after setReturnValues, as it reads whatever the returns hold at that moment.
double DonationPlanner::balance(int ret) { return ret == spouse_ && !in_.couple ? 0 : returns_.number(kBalance, ret); }

void DonationPlanner::setReturnValues(double x, double T) {
  const DonationAllocation v = setVarValues(in_, x, T);
  // The order must match kWritten: the two carries, then the transfers of Canadian donations, U.S.
  // donations and gifts. A change to one list needs the same change in the other.
  const double own[5] = {v.k1[0], v.k1[1], v.t1[0], v.t1[1], v.t1[2]};
  for (std::size_t f = 0; f < kWritten.size(); ++f) returns_.write(kWritten[f], own_, fixedText(own[f]));
  if (!in_.couple) return;
  const double sp[5] = {v.k2[0], v.k2[1], v.t2[0], v.t2[1], v.t2[2]};
  for (std::size_t f = 0; f < kWritten.size(); ++f) returns_.write(kWritten[f], spouse_, fixedText(sp[f]));
}

// Writes back the saved texts, not numbers, so nothing is reformatted on the way. opened_[0]
// belongs to own_ and opened_[1] to spouse_, whichever return index each has. held_ is cleared
// because the returns no longer hold a planner point.
void DonationPlanner::writeOpened() {
  const int count = in_.couple ? 2 : 1;
  for (int r = 0; r < count; ++r)
    for (std::size_t f = 0; f < kWritten.size(); ++f)
      returns_.write(kWritten[f], r == 0 ? own_ : spouse_, opened_[static_cast<std::size_t>(r)].fields[f]);
  returns_.putBack();
  held_.reset();
}

// Leaves the carries and the transfers out at 0 when it returns. They stay disturbed until the
// sweep's last point, or close, calls writeOpened.
void DonationPlanner::beginSweep(double width, double height, Frame slider1) {
  info("Generating Donations and Gifts Chart...");
  own_ = returns_.current();
  spouse_ = own_ == 0 ? 1 : 0;
  width_ = width;
  height_ = height;
  // Later slider frames are scaled from this one. A second sweep may be handed a slider already
  // narrowed by changeScroll2, and starting from that would shrink it again.
  if (!framed_) {
    firstFrame_ = slider1;
    framed_ = true;
  }
  putInUse(kForm);
  returns_.keep();
  // Whatever the returns hold now becomes the new opened state, so a point applied earlier is no
  // longer rewritten by close.
  applied_ = false;
  held_.reset();
  search_.reset();
  in_ = DonationInputs{};
  in_.couple = engine().taxpayerNumber == 2;
  const int count = in_.couple ? 2 : 1;
  const int rets[2] = {own_, spouse_};

  // What Apply measures from, and the texts Close writes back.
  returnTotal1_ = balance(own_);
  returnTotal2_ = in_.couple ? balance(spouse_) : 0;
  // These totals and the opened texts must be read before the loops below write 0 into the same
  // fields.
  carryCTotal_ = carryUTotal_ = 0;
  for (int r = 0; r < count; ++r) {
    carryCTotal_ += returns_.number(kCarry, rets[r]);
    carryUTotal_ += returns_.number(kCarryUS, rets[r]);
    for (std::size_t f = 0; f < kWritten.size(); ++f)
      opened_[static_cast<std::size_t>(r)].fields[f] = returns_.stored(kWritten[f], rets[r]);
  }
  // Read before the next loop clears the same three fields; afterwards the opened transfers could
  // be had only as texts.
  in_.toAmount1 = {returns_.number(kToCanadian, own_), returns_.number(kToUS, own_), returns_.number(kToGifts, own_)};
  for (int r = 0; r < count; ++r)
    for (const FieldRef& f : {kToCanadian, kToUS, kToGifts}) returns_.write(f, rets[r], "0");
  // Taken with the transfers out already at 0 but the carries still as opened, so its place
  // between the two loops matters.
  in_.fromAmount1 = {returns_.number(kFromCanadian, own_), returns_.number(kFromUS, own_),
                     returns_.number(kFromGifts, own_)};
  for (int r = 0; r < count; ++r)
    for (const FieldRef& f : {kCarry, kCarryUS}) returns_.write(f, rets[r], "0");

  // What the rule reads, with nothing carried or transferred.
  auto read = [this](int r, Amounts3& a, Amounts2& c, double& limit, double& expiring) {
    a = {returns_.number(kMayTransfer, r), returns_.number(kMayTransferUS, r), returns_.number(kMayTransferGifts, r)};
    c = {returns_.number(kMayCarry, r), returns_.number(kMayCarryUS, r)};
    limit = returns_.number(kUsLimit, r);
    expiring = returns_.number(kExpiring, r);
  };
  read(own_, in_.a1, in_.c1, in_.L1, in_.nonCarry1);
  double us = returns_.number(kUsOfYear, own_) + returns_.number(kUsEarlier, own_);
  // Counts expiring U.S. amounts too, whereas nonCarry1 and nonCarry2, set by the lambda, hold the
  // kExpiring amount of one return alone.
  in_.nonCarry = returns_.number(kExpiring, own_) + returns_.number(kExpiringUS, own_);
  if (in_.couple) {
    read(spouse_, in_.a2, in_.c2, in_.L2, in_.nonCarry2);
    us += returns_.number(kUsOfYear, spouse_) + returns_.number(kUsEarlier, spouse_);
    in_.nonCarry += returns_.number(kExpiring, spouse_) + returns_.number(kExpiringUS, spouse_);
  }
  // Must come before Z, which needs the maxValueUS set here.
  shareUsOverLimit(in_, us);
  // Half of all that may be claimed, because T is half the claim. Canadian donations of 6,000 and
  // 2,000, gifts of 1,000 and 1,000 of U.S. donations make 10,000, so Z is 5,000.
  const double Z = std::max(0.0, (in_.a1[0] + in_.a1[2] + in_.a2[0] + in_.a2[2] + in_.maxValueUS) / 2);
  // The amounts that expire this year must be claimed, whatever the rest.
  in_.top = std::max(Z, in_.nonCarry / 2);
  levels_ = donationLevels(in_.nonCarry, in_.top);
  maxValue1_ = 0;
  grid_ = grid1_ = grid2_ = DonationSeries{};
  point_ = 0;
}

bool DonationPlanner::sweepStep() {
  if (point_ >= kSweepPoints) return false;
  // Points run along the columns of one level before the next level starts: point 45 is level 2,
  // column 3.
  const int i = point_ / kDonationColumns, j = point_ % kDonationColumns;
  const double T = levels_[static_cast<std::size_t>(i)];
  const double x = gridSplit(in_.couple, j, T);
  setReturnValues(x, T);
  const double b1 = balance(own_), b2 = in_.couple ? balance(spouse_) : 0;
  const auto si = static_cast<std::size_t>(i), sj = static_cast<std::size_t>(j);
  grid_[si][sj] = {x, b1 + b2};
  grid1_[si][sj] = {x, b1};
  grid2_[si][sj] = {x, b2};
  // The largest size of any of the three balances, whatever its sign, so that finishSweep can fit
  // all three curves into one vertical scale.
  maxValue1_ = std::max({maxValue1_, std::fabs(b1), std::fabs(b2), std::fabs(b1 + b2)});
  // The call that fills the last cell also finishes the sweep and returns false; further calls
  // return false without writing anything.
  if (++point_ < kSweepPoints) return true;
  finishSweep();
  return false;
}

void DonationPlanner::finishSweep() {
  const double top = levels_[kDonationLevels - 1];
  scale_ = plotOrigin(width_, height_);
  scale_.xbase = static_cast<std::int32_t>(std::trunc(0.5 * width_));
  // Splits run from −top to top around the middle of the plot. A top or largest balance of 0 gives
  // a rate of 0 in place of a division by zero.
  scale_.xrate = top > 0 ? 0.9 * width_ / (top * 4) : 0;
  // The largest balance reaches 80% of half the height: with a height of 400 and a maximum of
  // 10,000 the rate is 0.016, which puts it 160 from the base.
  scale_.yrate = maxValue1_ > 0 ? height_ / 2 / maxValue1_ * 0.8 : 0;
  sliders_ = DonationSliders{};
  sliders_.couple = in_.couple;
  sliders_.N = levels_[0];
  sliders_.top = top;
  sliders_.x20first = grid_[kDonationLevels - 1][0].x;
  sliders_.x20last = grid_[kDonationLevels - 1][kDonationColumns - 1].x;
  // setUp works from couple, N, top and the two end splits, so they are all assigned first.
  sliders_.setUp(firstFrame_);
  x_ = sliders_.x;
  T_ = sliders_.T;
  estimates();
  // The grid is kept; the returns are as they were opened.
  writeOpened();
  info("");
}

// Blanks the three evaluated texts because they belong to the point last written, not to the one
// now shown. With T 5,000 and x 1,000 the last two texts are the claims 4,000 and 6,000.
void DonationPlanner::estimates() {
  const Stage st = sliders_.stage;
  texts_[0] = amountReadout(estimateAt(grid_, st, x_, T_));
  texts_[1] = amountReadout(estimateAt(grid1_, st, x_, T_));
  texts_[2] = amountReadout(estimateAt(grid2_, st, x_, T_));
  texts_[3] = texts_[4] = texts_[5] = "";
  texts_[6] = amountReadout(T_ - x_);
  texts_[7] = amountReadout(x_ + T_);
}

double DonationPlanner::markedBalance() const { return yValueAt(grid_, sliders_.stage, x_); }

// Both x_ and T_ are copied back, since a new level also refits the split. The returns are not
// touched and go on holding the point in held_, if there is one.
void DonationPlanner::changeScroll2(std::int64_t position) {
  sliders_.changeScroll2(position);
  x_ = sliders_.x;
  T_ = sliders_.T;
  estimates();
}

void DonationPlanner::changeScroll(std::int64_t position) {
  sliders_.changeScroll(position);
  x_ = sliders_.x;
  estimates();
}

// Uses x_ and T_, not the slider positions, so a point found by the search is written exactly.
void DonationPlanner::evaluate() {
  setReturnValues(x_, T_);
  held_ = std::array<double, 2>{x_, T_};
  showReturns();
  const double b1 = balance(own_), b2 = in_.couple ? balance(spouse_) : 0;
  texts_[3] = amountReadout(b1 + b2);
  texts_[4] = amountReadout(b1);
  texts_[5] = amountReadout(b2);
}

bool DonationPlanner::beginBestValue() {
  if (!getMsgBox("Searching for best value could take a few minutes.\nDo you want to continue?")) return false;
  // The search starts from the lowest cell of the grid, which gives it a split and a level but no
  // need to scan the whole range again.
  const GridBest g = gridBest(grid_);
  const auto& cell = grid_[static_cast<std::size_t>(g.level)][static_cast<std::size_t>(g.column)];
  const double top = levels_[kDonationLevels - 1];
  search_ = std::make_unique<DonationSearch>(levels_[0], top, in_.couple, cell.x,
                                             levels_[static_cast<std::size_t>(g.level)]);
  searchTotal_ = DonationSearch::estimate(top);
  // The search's steps overwrite the returns without changing held_, so this copy is still the
  // right point to go back to on cancel.
  heldBeforeSearch_ = held_;
  return true;
}

bool DonationPlanner::bestValueStep() {
  if (!search_) return false;
  const bool more = search_->step([this](double x, double T) {
    setReturnValues(x, T);
    return balance(own_) + (in_.couple ? balance(spouse_) : 0);
  });
  if (more) return true;
  finishSearch();
  return false;
}

void DonationPlanner::finishSearch() {
  // The result is copied out before reset destroys the search.
  const double x = search_->bestX(), T = search_->bestT();
  search_.reset();
  const std::int64_t rate = sliders_.scrollRate;
  // The level goes first: changeScroll2 refits slider 1's range and moves its knob, so a split set
  // earlier would be lost.
  sliders_.changeScroll2(roundedSteps(T, rate));
  sliders_.changeScroll(roundedSteps(x, rate));
  // The point found exactly, not the sliders' whole steps.
  x_ = x;
  T_ = T;
  // Both rows filled: the graph's estimates at the point found, then what
  // the returns work out for it.
  estimates();
  // Must follow estimates, which blanks the texts that evaluate fills.
  evaluate();
}

void DonationPlanner::cancelBestValue() {
  if (!search_) return;
  search_.reset();
  // With a point evaluated before the search, that point is written again; with none, the returns
  // go back to the opened texts.
  if (heldBeforeSearch_) {
    setReturnValues((*heldBeforeSearch_)[0], (*heldBeforeSearch_)[1]);
    held_ = heldBeforeSearch_;
  } else {
    writeOpened();
  }
  showReturns();
}

// A lower balance is a gain, so the new balances are taken from the old ones: 1,200 before and 900
// now reads as 300. A worse point shows a negative amount.
std::string DonationPlanner::applyQuestion(double b1, double b2, double cC, double cU) const {
  // Written with a point whatever the desktop's locale, as every amount is.
  const std::string amounts[3] = {ledger::fixedText(returnTotal1_ + returnTotal2_ - b1 - b2, 2),
                                  ledger::fixedText(cC - carryCTotal_, 2), ledger::fixedText(cU - carryUTotal_, 2)};
  return std::string("Do you want to apply current Donations and Gifts (shown in the planner) to the tax returns?\n\n"
                     "(It will reduce your tax owing / increase your tax refund by: ") +
         amounts[0] + "\n It will also increase your donation and gift carry forward by: CAD " + amounts[1] +
         "  USD " + amounts[2] + ")";
}

// Evaluates first so that the balances and carries quoted are those of x_ and T_. On No the point
// stays written in the returns until something else replaces it or close restores them.
bool DonationPlanner::apply() {
  evaluate();
  const double b1 = balance(own_), b2 = in_.couple ? balance(spouse_) : 0;
  double cC = returns_.number(kCarry, own_), cU = returns_.number(kCarryUS, own_);
  if (in_.couple) {
    cC += returns_.number(kCarry, spouse_);
    cU += returns_.number(kCarryUS, spouse_);
  }
  if (!getMsgBox(applyQuestion(b1, b2, cC, cU))) return false;
  applied_ = true;
  appliedX_ = x_;
  appliedT_ = T_;
  // The measuring base moves to the applied point, so a second Apply quotes the change from this
  // one, not from the opened returns.
  returnTotal1_ = b1;
  returnTotal2_ = b2;
  carryCTotal_ = cC;
  carryUTotal_ = cU;
  thisWorkBook().saved = false;
  stampAmended(own_);
  if (in_.couple) stampAmended(spouse_);
  return true;
}

// May come in the middle of a search, which is dropped without using its result. The applied point
// is written last, since writeOpened would wipe it out.
void DonationPlanner::close() {
  search_.reset();
  // First the returns as they were opened, every trace of the trials gone...
  writeOpened();
  // ...then the applied point, as an ordinary change of the returns.
  if (applied_) {
    setReturnValues(appliedX_, appliedT_);
    thisWorkBook().saved = false;
    stampAmended(own_);
    if (in_.couple) stampAmended(spouse_);
  }
  showReturns();
}

}  // namespace ledger::planner
