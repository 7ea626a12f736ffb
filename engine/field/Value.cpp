#include "engine/field/Value.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/field/NumberText.h"

namespace ledger {

double leadingNumberOf(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  const char* c = text.data();
  while (i < n && (c[i] == ' ' || c[i] == '\t' || c[i] == '\n' || c[i] == '\r')) ++i;
  const std::size_t start = i;
  if (i < n && (c[i] == '+' || c[i] == '-')) ++i;
  // The digits are gathered as a whole number while they are read.
  std::uint64_t whole = 0;
  std::size_t digits = 0;
  std::size_t decimals = 0;
  while (i < n && (c[i] >= '0' && c[i] <= '9')) whole = whole * 10 + static_cast<std::uint64_t>(c[i++] - '0'), ++digits;
  if (i < n && c[i] == '.') {
    ++i;
    while (i < n && (c[i] >= '0' && c[i] <= '9'))
      whole = whole * 10 + static_cast<std::uint64_t>(c[i++] - '0'), ++digits, ++decimals;
  }
  if (digits == 0) return 0;
  // Up to 15 digits: the digits as a whole number and the power of ten are
  // both exact doubles, so their quotient is the double nearest the text, as
  // from_chars gives it. (More digits may have wrapped the whole number.)
  if (digits <= 15) {
    static const double kTens[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double magnitude = static_cast<double>(whole) / kTens[decimals];
    const double v = c[start] == '-' ? -magnitude : magnitude;
    return std::fabs(v) < kNumberCeiling ? v : 0;
  }
  // from_chars reads "." whatever the process locale says, and takes no "+".
  const char* first = c + start;
  if (*first == '+') ++first;
  double v = 0;
  const auto res = std::from_chars(first, c + i, v, std::chars_format::fixed);
  if (res.ec != std::errc()) return 0;
  return std::fabs(v) < kNumberCeiling ? v : 0;
}

std::string Value::text() const {
  switch (kind_) {
    case Kind::Text:
      return text_;
    case Kind::None:
      return {};
    case Kind::Number: {
      std::string s = fixedText(number_, 6);
      if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
      }
      return s;
    }
  }
  return {};
}

}  // namespace ledger
