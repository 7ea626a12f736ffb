#pragma once
// Exact, locale-free conversions between amounts and their texts, on the
// path every store takes: the "%f" text of an amount, and rounding as the
// amount's shortest decimal text reads. Each gives exactly what the general
// conversion gives; the quick way is taken only where it provably agrees.

#include <cstddef>

namespace ledger {

// Room a buffer needs for any text writeFixed makes.
inline constexpr std::size_t kFixedTextRoom = 400;

// Writes `value` with `decimals` decimals into `out` (kFixedTextRoom chars)
// exactly as printf's "%.*f" writes it in the C locale: the exact binary
// value rounded to the nearest, a tie to even, "-" for any negative value
// (also -0). Returns the length; nothing is terminated.
std::size_t writeFixed(double value, int decimals, char* out);
// writeFixed, and in `reads` the number the text reads as (what
// leadingNumber gives it) where the count of units is known exactly; NaN
// where the text has to be read to tell.
std::size_t writeFixedAndRead(double value, int decimals, char* out, double& reads);

// Rounds as the number's shortest decimal text reads, halves away from zero:
// 15247.145 is 15247.15, although its binary value lies just below the half.
// Never gives -0.
double roundDecimal(double value, int decimals);
// The same worked out from the digits of the shortest text, for any amount:
// the general way roundDecimal falls back on near a half.
double roundDecimalByDigits(double value, int decimals);

}  // namespace ledger
