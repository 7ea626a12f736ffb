#pragma once
// The chart of principal residences in Manitoba on page 2 of MB479: four
// blocks, each with the months lived there and the rent paid. The total rent
// of the chart is the rent of line 61100, 20 % of which counts for the
// education property tax credit.

#include <string>

namespace ledger::prov::mb479 {

inline constexpr int kResidences = 4;

// "residence1_rent" ... "residence4_rent".
inline std::string residenceRent(int n) { return "residence" + std::to_string(n) + "_rent"; }

}  // namespace ledger::prov::mb479
