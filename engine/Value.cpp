/*
 * Turns text into numbers and a Value back into text. leadingNumber reads only the number at the
 * start of a text and gives 0 where there is none, so its callers cannot tell "abc" from "0".
 */
#include "engine/Value.h"

#include <charconv>
#include <cmath>

#include "engine/Helpers.h"

namespace ledger {

double leadingNumber(const std::string& text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  const std::size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n && (text[i] >= '0' && text[i] <= '9')) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && (text[i] >= '0' && text[i] <= '9')) ++i, ++digits;
  }
  // Digits on either side of the point count, so ".5" and "5." are read while "-" and "." give 0.
  if (digits == 0) return 0;
  // from_chars reads "." whatever the process locale says, and takes no "+".
  const char* first = text.data() + start;
  if (*first == '+') ++first;
  double v = 0;
  const auto res = std::from_chars(first, text.data() + i, v, std::chars_format::fixed);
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
      // Without a point no zero may go, or "100" would become "1"; "12.500000" becomes "12.5".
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
