#pragma once
// Exact, locale-free conversions between amounts and their texts, on the
// path every store takes: the "%f" text of an amount, and rounding as the
// amount's shortest decimal text reads. Each gives exactly what the general
// conversion gives; the quick way is taken only where it provably agrees.

#include <cstddef>
#include <cstdint>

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

// The count of units of the last decimal that writeFixed's text holds, and
// its sign, where that count is known exactly and lies below 2^53 (so that
// the text reads as unitsAmount of it); false otherwise.
bool fixedUnits(double value, int decimals, std::uint64_t& units, bool& negative);
// The text writeFixed makes from such a count (0 to 6 decimals).
std::size_t writeUnits(std::uint64_t units, bool negative, int decimals, char* out);
// The number such a text reads as: the double nearest units / 10^decimals.
double unitsAmount(std::uint64_t units, bool negative, int decimals);

// Room a buffer needs for any text writeGrouped makes.
inline constexpr std::size_t kGroupedTextRoom = kFixedTextRoom + kFixedTextRoom / 3 + 2;
// "#,##0" with `dec` decimals of the amount rounded (roundDecimal), `group`
// between thousands and `decimal` before the decimals. Returns the length.
std::size_t writeGrouped(double number, int dec, char group, char decimal, char* out);

// Rounds as the number's shortest decimal text reads, halves away from zero:
// 15247.145 is 15247.15, although its binary value lies just below the half.
// Never gives -0.
double roundDecimal(double value, int decimals);
// The same worked out from the digits of the shortest text, for any amount:
// the general way roundDecimal falls back on near a half.
double roundDecimalByDigits(double value, int decimals);

}  // namespace ledger
