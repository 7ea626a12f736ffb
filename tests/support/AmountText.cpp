/*
 * Converts with std::to_chars and std::from_chars, which ignore the locale, and runs snprintf only
 * while the thread is switched to the C locale.
 */
#include "tests/support/AmountText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cstdio>
#include <locale.h>
#include <system_error>

namespace ledger::testing {

std::string amountText(double value) {
  // Room for any finite double: the largest has 309 digits, and 5e-324 takes 326 characters.
  char buf[400];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  EXPECT_EQ(ec, std::errc()) << "no text for an amount";
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

double amountOf(std::string_view text) {
  double value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, ec] = std::from_chars(first, last, value);
  // Parsing "7,5" stops at the comma with 7 and no error; only the end check catches it.
  EXPECT_TRUE(ec == std::errc() && end == last) << "not an amount: \"" << text << "\"";
  return value;
}

std::string printfFixed(double value, int decimals) {
  static const locale_t classic = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  // Switches this thread alone; the previous locale must be put back before returning.
  const locale_t before = uselocale(classic);
  char buf[512];
  const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  uselocale(before);
  return std::string(buf, static_cast<std::size_t>(n < 0 ? 0 : n));
}

}  // namespace ledger::testing
