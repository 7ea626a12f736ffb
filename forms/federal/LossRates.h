#pragma once
// The inclusion rates of net capital losses of earlier periods: the factors
// that convert a loss balance of an older period to the current rate of one
// half, and the rate of the year 2000, which each return carries on form
// CARRY ("IR") because that year's rate depended on when the losses arose.

#include <string>

namespace ledger {

constexpr double kCapitalFactorRow2 = 3.0 / 4.0;  // losses at the rate of 2/3
constexpr double kCapitalFactorRow3 = 2.0 / 3.0;  // losses at the rate of 3/4

// The highest rate of the year 2000: the rate to use while CARRY holds none,
// so that a balance of that year is converted to no more than it is worth.
constexpr double kYear2000HighestRate = 0.75;

// The lowest rate of the year 2000: with the highest, the rates a blend of
// that year's can fall between.
constexpr double kYear2000LowestRate = 0.5;
inline bool year2000RateStands(double rate) { return rate >= kYear2000LowestRate && rate <= kYear2000HighestRate; }

// The year 2000 rate as a fraction: the rate carried (`shown` is the text
// CARRY shows for it, empty when nothing was entered), or the highest rate of
// that year when none was. An entered 0 stays 0.
inline double year2000InclusionRate(const std::string& shown, double carried) {
  return shown.empty() ? kYear2000HighestRate : carried;
}

}  // namespace ledger
