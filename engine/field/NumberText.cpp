#include "engine/field/NumberText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>

namespace ledger {

namespace {

double powerOfTen(int decimals) {
  static const double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
  return decimals >= 0 && decimals <= 10 ? kPowers[decimals] : std::pow(10.0, decimals);
}

constexpr std::uint64_t kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
constexpr double kExactUnits = 4503599627370496.0;  // 2^52

// The general conversion: the standard library's, or printf's when the
// buffer could not take it.
std::size_t generalFixed(double value, int decimals, char* out) {
  const auto res = std::to_chars(out, out + kFixedTextRoom, value, std::chars_format::fixed, decimals);
  if (res.ec == std::errc()) return static_cast<std::size_t>(res.ptr - out);
  const int n = std::snprintf(out, kFixedTextRoom, "%.*f", decimals, value);
  return n < 0 ? 0 : std::min(static_cast<std::size_t>(n), kFixedTextRoom - 1);
}

// The text of a count of units of the last of D decimals (D fixed, so the
// divisions become multiplications).
template <int D>
std::size_t writeUnitsOf(std::uint64_t units, bool negative, char* out) {
  constexpr std::uint64_t kScale = kTens[D];
  std::size_t len = 0;
  if (negative) out[len++] = '-';
  len = static_cast<std::size_t>(std::to_chars(out + len, out + kFixedTextRoom, units / kScale).ptr - out);
  if constexpr (D > 0) {
    out[len++] = '.';
    std::uint64_t rest = units % kScale;
    for (int k = D - 1; k >= 0; --k) {
      out[len + static_cast<std::size_t>(k)] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    }
    len += D;
  }
  return len;
}

}  // namespace

std::size_t writeFixed(double value, int decimals, char* out) {
  double reads = 0;
  return writeFixedAndRead(value, decimals, out, reads);
}

std::size_t writeFixedAndRead(double value, int decimals, char* out, double& reads) {
  reads = std::numeric_limits<double>::quiet_NaN();
  if (!(decimals >= 0 && decimals <= 6 && std::fabs(value) < 1e12)) return generalFixed(value, decimals, out);
  const std::uint64_t units = detail::unitsOf(value, decimals);
  const bool negative = std::signbit(value);
  // The text is the count of units over 10^decimals: below 2^53 units both
  // are exact doubles, and their quotient is the double nearest the text.
  if (units < (std::uint64_t{1} << 53)) reads = unitsAmount(units, negative, decimals);
  return writeUnits(units, negative, decimals, out);
}

std::size_t writeUnits(std::uint64_t units, bool negative, int decimals, char* out) {
  switch (decimals) {
    case 0: return writeUnitsOf<0>(units, negative, out);
    case 1: return writeUnitsOf<1>(units, negative, out);
    case 2: return writeUnitsOf<2>(units, negative, out);
    case 3: return writeUnitsOf<3>(units, negative, out);
    case 4: return writeUnitsOf<4>(units, negative, out);
    case 5: return writeUnitsOf<5>(units, negative, out);
    default: return writeUnitsOf<6>(units, negative, out);
  }
}

std::size_t writeGrouped(double number, int dec, char group, char decimal, char* out) {
  if (dec < 0) dec = 0;
  const double r = roundDecimal(number, dec);
  const double scale = dec <= 10 ? powerOfTen(dec) : 0;
  if (dec <= 10 && std::fabs(r) * scale < 1125899906842624.0) {
    // r is the double nearest a number of `dec` decimals. Below 2^50 units
    // |r| * scale lies within 0.375 of that number's whole count of units,
    // so rounding it gives the count exactly (up to 2^52 it could be off by
    // one, and show a wrong last digit). Written from the last digit.
    auto units = static_cast<unsigned long long>(std::llround(std::fabs(r) * scale));
    char buf[64];
    char* p = buf + sizeof buf;
    for (int k = 0; k < dec; ++k, units /= 10) *--p = static_cast<char>('0' + units % 10);
    if (dec > 0) *--p = decimal;
    int inGroup = 0;
    do {
      if (inGroup == 3) {
        *--p = group;
        inGroup = 0;
      }
      *--p = static_cast<char>('0' + units % 10);
      units /= 10;
      ++inGroup;
    } while (units != 0);
    if (r < 0) *--p = '-';
    const auto n = static_cast<std::size_t>(buf + sizeof buf - p);
    std::memcpy(out, p, n);
    return n;
  }
  // Larger amounts and more decimals: the digits of |r| as printf writes them.
  char digits[kFixedTextRoom];
  const std::size_t len = writeFixed(std::fabs(r), dec, digits);
  // The whole part runs to the point (none in "inf" or "nan").
  const std::size_t whole = dec > 0 ? std::min(len, std::string_view(digits, len).find('.')) : len;
  std::size_t n = 0;
  if (r < 0) out[n++] = '-';
  for (std::size_t i = 0; i < whole; ++i) {
    out[n++] = digits[i];
    const std::size_t left = whole - i - 1;
    if (left > 0 && left % 3 == 0) out[n++] = group;
  }
  if (dec > 0) {
    out[n++] = decimal;
    for (std::size_t i = whole + 1; i < len; ++i) out[n++] = digits[i];
  }
  return n;
}

double roundDecimalByDigits(double v, int decimals) {
  const double scale = powerOfTen(decimals);
  double r = std::round(v * scale) / scale;
  if (std::isfinite(v) && std::fabs(v) * scale < 1e17 && decimals >= 0) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed);
    if (ec == std::errc()) {
      const std::string_view text(buf, static_cast<std::size_t>(end - buf));
      const std::size_t dot = text.find('.');
      long long kept = 0;
      bool up = false;
      std::size_t after = 0;
      for (std::size_t k = 0; k < text.size(); ++k) {
        if (k == dot) continue;
        const int digit = text[k] - '0';
        if (dot != std::string_view::npos && k > dot) {
          ++after;
          if (after > static_cast<std::size_t>(decimals)) {
            up = digit >= 5;
            break;
          }
        }
        kept = kept * 10 + digit;
      }
      for (; after < static_cast<std::size_t>(decimals); ++after) kept *= 10;
      if (up) ++kept;
      r = std::copysign(static_cast<double>(kept) / scale, v);
    }
  }
  return r == 0 ? 0.0 : r;  // no negative zero
}

double roundDecimal(double v, int decimals) {
  const double scale = powerOfTen(decimals);
  if (decimals >= 0 && decimals <= 10 && std::fabs(v) * scale < kExactUnits) {
    // Already a number of at most `decimals` decimals: below 2^52 units of
    // the last decimal no other such number reads as the same double, so
    // its decimal text would give v back.
    const double units = std::nearbyint(v * scale);
    if (units / scale == v) return v == 0 ? 0.0 : v;
    // The digits round half up on the count of units the shortest text
    // holds, which lies within 1.5 units in the last place of |v| * scale
    // (the text within half a place of v, the product within half a place).
    // Away from a half by more than that the product decides alike.
    const double t = std::fabs(v) * scale;
    const double whole = std::floor(t);
    const double part = t - whole;  // exact below 2^52
    if (std::fabs(part - 0.5) > std::ldexp(t, -48)) {
      const double r = std::copysign((part > 0.5 ? whole + 1 : whole) / scale, v);
      return r == 0 ? 0.0 : r;
    }
  }
  return roundDecimalByDigits(v, decimals);
}

std::string fixedText(double v, int decimals) {
  char buf[kFixedTextRoom];
  return std::string(buf, writeFixed(v, decimals, buf));
}

}  // namespace ledger
