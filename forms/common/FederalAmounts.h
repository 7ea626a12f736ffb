#pragma once
// The federal amounts of 2019 that several forms read (the schedules, the
// dependant chart and its multiple-jurisdiction copy, the worksheet, the
// spouse's transfer, and the territories that take the federal amounts),
// each written once; a sum of them is worked out here, never restated.

namespace ledger::federal {

inline constexpr double kAgeAmount = 7494;
inline constexpr double kDisabilityAmount = 8416;
inline constexpr double kDisabilitySupplement = 4909;
// The disability amount of a person under 18, with the whole supplement.
inline constexpr double kDisabilityWithSupplement = kDisabilityAmount + kDisabilitySupplement;

}  // namespace ledger::federal
