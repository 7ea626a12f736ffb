#pragma once
// The numbers a kept amount reads as (what parsing its text would set),
// worked out inline where a calculated store keeps its amount: every
// changed store of a calculation runs it.

#include <cmath>
#include <cstdint>

#include "engine/field/FieldTypes.h"
#include "engine/field/NumberText.h"

namespace ledger {

void amountNumbers(int type, int fieldDec, double amount, double& num, double& round);

namespace amounts {

inline constexpr std::uint64_t kTens[] = {1,         10,         100,         1000,       10000, 100000,
                                          1000000,   10000000,   100000000,   1000000000, 10000000000};

// Whether `units` of the last of `from` decimals make a whole count below
// 2^50 of the last of `to` decimals. Such a count N and 10^to are exact
// doubles, so the amount's double (the one nearest N / 10^to) times 10^to
// lies within a quarter of N, and roundDecimal gives the amount back.
[[gnu::always_inline]] inline bool wholeAt(std::uint64_t units, int from, int to) {
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 50;
  if (to < 0 || to > 10) return false;
  if (from <= to) return units < kLimit / kTens[to - from];
  switch (from - to) {  // constant divisors
    case 1: return units % 10 == 0 && units / 10 < kLimit;
    case 2: return units % 100 == 0 && units / 100 < kLimit;
    case 3: return units % 1000 == 0 && units / 1000 < kLimit;
    case 4: return units % 10000 == 0 && units / 10000 < kLimit;
    case 5: return units % 100000 == 0 && units / 100000 < kLimit;
    case 6: return units % 1000000 == 0 && units / 1000000 < kLimit;
    default: return false;
  }
}

// roundDecimal(amount, to) of the amount that count reads as. Below 10^15
// units the count's own digits are the amount's shortest text (a text of at
// most 15 digits reads back from its double, so no two such texts share a
// double), and roundDecimal rounds those digits half up: on the count that
// is a division, and the result is the double nearest the rounded count's
// amount, as roundDecimal makes it.
[[gnu::always_inline]] inline double roundedAt(double amount, std::uint64_t units, int from, int to) {
  if (wholeAt(units, from, to)) return amount == 0 ? 0.0 : amount;
  constexpr std::uint64_t kShortest = 1000000000000000;  // 10^15
  if (to >= 0 && from > to && from - to <= 6 && units < kShortest) {
    const std::uint64_t step = kTens[from - to];
    const std::uint64_t kept = units / step + (units % step >= step / 2 ? 1 : 0);
    const double r = std::copysign(static_cast<double>(kept) / static_cast<double>(kTens[to]), amount);
    return r == 0 ? 0.0 : r;
  }
  return roundDecimal(amount, to);
}

// keptNumbers (engine/field/FieldText.h), inline.
[[gnu::always_inline]] inline void numbers(int type, int fieldDec, std::uint64_t units, bool negative, int decimals,
                                           double& num, double& round) {
  const double amount = unitsAmount(units, negative, decimals);
  switch (type) {
    case kMoney:
      num = roundedAt(amount, units, decimals, 2);
      round = fieldDec == 2 ? num : roundedAt(amount, units, decimals, fieldDec);
      break;
    case kNumber:
      num = round = roundedAt(amount, units, decimals, fieldDec);
      break;
    default:
      amountNumbers(type, fieldDec, amount, num, round);
      break;
  }
}

}  // namespace amounts

}  // namespace ledger
