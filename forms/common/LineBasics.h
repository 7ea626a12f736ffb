#pragma once
// Small rules that the calculations of many forms share, kept here once.

namespace ledger {

// The clamp the forms write as "if negative, enter 0".
inline double atLeastZero(double v) { return v < 0 ? 0 : v; }

}  // namespace ledger
