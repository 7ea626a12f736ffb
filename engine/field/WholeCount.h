#pragma once
// The whole part of an amount read as a count or a slot number. An amount
// field takes values far beyond any count, so the result is held within a
// billion either way, where adding or taking a few stays an int; not a number
// counts as 0.

namespace ledger {

inline int wholeCount(double amount) {
  constexpr double kLimit = 1e9;
  if (!(amount == amount)) return 0;
  if (amount > kLimit) return static_cast<int>(kLimit);
  if (amount < -kLimit) return -static_cast<int>(kLimit);
  return static_cast<int>(amount);
}

}  // namespace ledger
