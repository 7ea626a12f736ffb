/*
 * Turns amounts, shares, dates and telephone numbers into fixed-form text, mostly giving an empty
 * result when the input is incomplete or out of range.
 */
#include "forms/common/StatementTexts.h"

#include <cmath>

#include "base/Utf8Text.h"
#include "engine/model/Text.h"

namespace ledger::statement {

std::string wholeDollars(double amount) {
  const double r = std::round(amount);  // half away from zero, unlike "%.0f"
  // An amount such as -0.4 rounds to negative zero, which would print as "-0".
  return format("%.0f", r == 0 ? 0.0 : r);
}

std::string filedDollars(double amount) {
  return std::round(amount) == 0 ? std::string("1") : wholeDollars(amount);
}

std::string shareText(double fraction, int digits) {
  // Written as a negated test so that NaN is turned away too.
  if (!(fraction > 0) || fraction >= 1) return {};
  // Leading zeros keep the width: 0.05 gives "0500" or "050000".
  return digits == 6 ? format("%06.0f", fraction * 1000000) : format("%04.0f", fraction * 10000);
}

std::string periodText(double year, double month, double day, bool hyphens) {
  if (year == 0 || month == 0 || day == 0) return {};
  return format(hyphens ? "%04.0f-%02.0f-%02.0f" : "%04.0f%02.0f%02.0f", year, month, day);
}

std::string cutTo(const std::string& utf8, std::size_t n) { return firstChars(utf8, n); }

std::pair<std::string, std::string> telephoneParts(const std::string& number) {
  std::string digits;
  for (char c : number)
    if (c >= '0' && c <= '9') digits += c;
  // Eleven digits, as with a leading country code, also give two empty parts.
  if (digits.size() != 10) return {};
  return {digits.substr(0, 3), digits.substr(3)};
}

std::string pairCode(bool first, bool second) {
  if (first) return "1";
  return second ? "2" : "";
}

}  // namespace ledger::statement
