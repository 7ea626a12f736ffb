#pragma once
// The restricted farm loss of the farm statements (T2042, T1163, T1164, T1273,
// T1274). A farmer whose chief source of income is not farming deducts of a
// farm loss the first 2,500 and half of the rest, at most 17,500 in all
// (reached at a loss of 32,500), the 2019 limits; what is not deducted waits
// on T1A line K for the farm income of other years. An operation that is no
// business deducts nothing.
//
// The loss class of a statement is read by its first character only: "P" the
// restricted loss, "N" no loss deductible, anything else (or nothing) the
// whole loss.

#include <string_view>

namespace ledger::farm_loss {

inline constexpr double kFullyDeductible = 2500;
inline constexpr double kShareOfTheRest = 0.5;
inline constexpr double kMostDeductible = 17500;

// An amount as the loss class leaves it: its allowed part (the amount itself
// when it is not a loss) and the disallowed part of a loss (0 or negative).
struct Split {
  double allowed;
  double disallowed;
};
Split split(double net, std::string_view lossClass);

// The net farming income of the copy being calculated (its line 14100) from
// `net`: stores the allowed part on the field being calculated and writes the
// disallowed part into the copy's `line14100_1` through that field's own
// store, so T1A line K follows at once.
void storeNetFarmIncome(double net, std::string_view lossClass);

// Line 54950: the whole loss of the operation's own net income `net`, as a
// positive whole number, when the loss is restricted ("P"); otherwise 0.
void storeRestrictedLoss(double net, std::string_view lossClass);

}  // namespace ledger::farm_loss
