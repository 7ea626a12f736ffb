#pragma once
// Exact, locale-free conversions between amounts and their texts, on the
// path every store takes: the "%f" text of an amount, and rounding as the
// amount's shortest decimal text reads. Each gives exactly what the general
// conversion gives; the quick way is taken only where it provably agrees.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace ledger {

// Room a buffer needs for any text writeFixed makes.
inline constexpr std::size_t kFixedTextRoom = 400;

// Writes `value` with `decimals` decimals into `out` (kFixedTextRoom chars)
// exactly as printf's "%.*f" writes it in the C locale: the exact binary
// value rounded to the nearest, a tie to even, "-" for any negative value
// (also -0). Returns the length; nothing is terminated.
std::size_t writeFixed(double value, int decimals, char* out);
// The "%.*f" text of a number ("%f" for 6 decimals), without printf's cost.
std::string fixedText(double value, int decimals);
// writeFixed, and in `reads` the number the text reads as (what
// leadingNumber gives it) where the count of units is known exactly; NaN
// where the text has to be read to tell.
std::size_t writeFixedAndRead(double value, int decimals, char* out, double& reads);

// The count of units of the last decimal that writeFixed's text holds, and
// its sign, where that count is known exactly and lies below 2^53 (so that
// the text reads as unitsAmount of it); false otherwise.
inline bool fixedUnits(double value, int decimals, std::uint64_t& units, bool& negative);
// The text writeFixed makes from such a count (0 to 6 decimals).
std::size_t writeUnits(std::uint64_t units, bool negative, int decimals, char* out);
// The number such a text reads as: the double nearest units / 10^decimals.
// (Inline: every calculated store works it out.)
inline double unitsAmount(std::uint64_t units, bool negative, int decimals) {
  static constexpr double kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  const double magnitude = static_cast<double>(units) / kTens[decimals];
  return negative ? -magnitude : magnitude;
}

// Room a buffer needs for any text writeGrouped makes.
inline constexpr std::size_t kGroupedTextRoom = kFixedTextRoom + kFixedTextRoom / 3 + 2;
// "#,##0" with `dec` decimals of the amount rounded (roundDecimal), `group`
// between thousands and `decimal` before the decimals. Returns the length.
std::size_t writeGrouped(double number, int dec, char group, char decimal, char* out);

namespace detail {

// The count of units of the last of `decimals` decimals (0 to 6) in
// |value| < 10^12: the value is m * 2^e exactly, so m * 10^d / 2^-e,
// rounded to the nearest with a tie to even, is the count printf writes.
// Below 10^12 that count stays under 10^18. (Inline: every calculated
// store counts its units.)
inline std::uint64_t unitsOf(double value, int decimals) {
  // Static: a table local to an inline function would be written onto the
  // stack at every call.
  static constexpr std::uint64_t kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  // Most amounts have no more decimals than they are written with: the
  // rounded product |value| * 10^d is then a whole number. Below 2^52 it
  // lies within a quarter of the exact product (half its spacing there), so
  // it is the exact product's nearest whole number, with no tie: the count.
  static constexpr double kTensAsDoubles[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  const double product = std::fabs(value) * kTensAsDoubles[decimals];
  // Compared before the conversion: a product out of the integer's range
  // (a huge amount, infinity, NaN) has no integer to convert to.
  if (product < 0x1p52) {
    const auto whole = static_cast<std::uint64_t>(product);
    if (static_cast<double>(whole) == product) return whole;
  }
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = exponent == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int shift = exponent == 0 ? 1074 : 1075 - exponent;  // value = m / 2^shift; shift > 12 here
  const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * kTens[decimals];
  std::uint64_t units = 0;
  // Below 2^73 (m < 2^53, 10^6 < 2^20): a shift past 74 leaves less than a
  // half of one unit.
  if (shift < 75) {
    units = static_cast<std::uint64_t>(scaled >> shift);
    const unsigned __int128 rest = scaled - (static_cast<unsigned __int128>(units) << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (units & 1))) ++units;
  }
  return units;
}

}  // namespace detail

inline bool fixedUnits(double value, int decimals, std::uint64_t& units, bool& negative) {
  if (!(decimals >= 0 && decimals <= 6 && std::fabs(value) < 1e12)) return false;
  units = detail::unitsOf(value, decimals);
  negative = std::signbit(value);
  return units < (std::uint64_t{1} << 53);
}

// Rounds as the number's shortest decimal text reads, halves away from zero:
// 15247.145 is 15247.15, although its binary value lies just below the half.
// Never gives -0.
double roundDecimal(double value, int decimals);
// The same worked out from the digits of the shortest text, for any amount:
// the general way roundDecimal falls back on near a half.
double roundDecimalByDigits(double value, int decimals);

}  // namespace ledger
