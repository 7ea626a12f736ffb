#pragma once
// Amounts to text and back for the tests, independent of the C library's
// locale: the tests run under a comma-decimal locale too, where std::stod,
// std::to_string and printf would read "24.30" as 24 and write 7494 as
// "7494,000000".

#include <string>
#include <string_view>

namespace ledger::testing {

// The shortest text with a point that reads back as `value`, never with an
// exponent: 7494 is "7494", 24.3 is "24.3".
std::string amountText(double value);
// The number a text with a point reads as; the test fails on a text that is
// not wholly a number.
double amountOf(std::string_view text);
// printf's "%.*f" of `value` as it writes in the C locale, whatever locale
// the tests run under: the reference the engine's own amount texts match.
std::string printfFixed(double value, int decimals);

}  // namespace ledger::testing
