// The quick conversions of amounts give exactly what the general ones give:
// printf's "%f" texts, the rounding read from the shortest decimal text, the
// number a text reads as, and the shown amount. Compared over hard amounts
// (halves, ties of the binary value, negatives, -0, the edges of the quick
// ranges, values no amount reaches) and a sweep of amounts like a return's.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <clocale>
#include <cstdio>
#include <locale.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/field/NumberText.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Text.h"
#include "tests/support/AmountText.h"

namespace ledger::testing {
namespace {

std::string quickFixed(double v, int decimals) {
  char buf[kFixedTextRoom];
  return std::string(buf, writeFixed(v, decimals, buf));
}

// The amounts every check walks: each one, its neighbours in binary and its
// negative.
std::vector<double> hardAmounts() {
  const double kHard[] = {
      0, 0.5, 1.5, 2.5, 0.125, 0.375, 0.0078125, 1.0 / 1024, 3.0 / 65536, 0.005, 0.015, 0.045,
      0.1, 0.2, 0.3, 0.7, 1.005, 1.015, 2.675, 15247.145, 40000.25, 1234.5, 999.995, 999.996,
      0.0000005, 0.0000015, 0.0000025, 1e-7, 1e-9, 999999.9999995, 123456789.123456789,
      4503599627370.4961, 999999999999.5, 1e12, 1e15, 9.999999999999999e14, 12345678901234.567,
      std::ldexp(1.0, -1074), std::ldexp(1.0, -1022), std::ldexp(1.0, 40), std::ldexp(1.0, 52) + 0.5,
      std::ldexp(1.0, 53), std::numeric_limits<double>::max(),
      // Where the whole count of units reaches 2^51 and 2^52 at 6 and 4 decimals.
      2251799813.685248, 4503599627.370495, 4503599627.370496, 450359962737.0495, 450359962737.0496,
  };
  std::vector<double> out;
  for (double h : kHard)
    for (double v : {h, std::nextafter(h, 0.0), std::nextafter(h, 1e300)}) {
      out.push_back(v);
      out.push_back(-v);
    }
  return out;
}

// Amounts as returns hold them: cents, the "%f" results of rates, exact
// binary fractions (ties in the printed text), at every size up to 10^15.
std::vector<double> sweptAmounts() {
  std::mt19937_64 rng(20191231);
  std::uniform_real_distribution<double> exponent(-8, 15);
  std::uniform_int_distribution<long long> cents(-100000000, 100000000);
  std::vector<double> out;
  for (int k = 0; k < 40000; ++k) {
    const double big = std::pow(10.0, exponent(rng));
    out.push_back(k % 2 ? big : -big);
    out.push_back(static_cast<double>(cents(rng)) / 100);
    out.push_back(static_cast<double>(cents(rng)) * 0.205);
    out.push_back(std::ldexp(static_cast<double>(cents(rng)), -(k % 30)));
    out.push_back(static_cast<double>(cents(rng)) / 1000 + 0.0005);
  }
  return out;
}

TEST(NumberText, FixedTextIsPrintfs) {
  for (const auto& amounts : {hardAmounts(), sweptAmounts()})
    for (double v : amounts)
      for (int d : {0, 1, 2, 4, 6, 8}) ASSERT_EQ(quickFixed(v, d), printfFixed(v, d)) << v << " with " << d;
  for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(quickFixed(v, 6), printfFixed(v, 6));
  // Ties of the binary value go to the even digit, as printf writes them.
  EXPECT_EQ(quickFixed(0.0078125, 6), "0.007812");
  EXPECT_EQ(quickFixed(2.5, 0), "2");
  EXPECT_EQ(quickFixed(-0.0, 6), "-0.000000");
  EXPECT_EQ(quickFixed(-1e-9, 2), "-0.00");
  EXPECT_EQ(fixedText(40000.25, 6), "40000.250000");
}

// A store takes the number its text reads as from the writer, not from
// reading the text again: the two must agree to the bit.
TEST(NumberText, TheNumberAWrittenTextReadsAsIsKnown) {
  int known = 0;
  for (const auto& amounts : {hardAmounts(), sweptAmounts()})
    for (double v : amounts)
      for (int d : {0, 2, 6}) {
        char buf[kFixedTextRoom];
        double reads = 0;
        const std::string text(buf, writeFixedAndRead(v, d, buf, reads));
        ASSERT_EQ(text, printfFixed(v, d));
        if (std::isnan(reads)) continue;
        ++known;
        const double read = leadingNumber(text);
        ASSERT_TRUE(std::bit_cast<std::uint64_t>(reads) == std::bit_cast<std::uint64_t>(read))
            << text << ": " << reads << " against " << read;
      }
  EXPECT_GT(known, 400000);  // the amounts of a return are known, not read again
}

TEST(NumberText, RoundingIsTheDigitsRounding) {
  for (const auto& amounts : {hardAmounts(), sweptAmounts()})
    for (double v : amounts)
      for (int d : {0, 1, 2, 3, 4, 6, 10}) {
        const double quick = roundDecimal(v, d);
        const double digits = roundDecimalByDigits(v, d);
        ASSERT_TRUE(std::bit_cast<std::uint64_t>(quick) == std::bit_cast<std::uint64_t>(digits))
            << v << " to " << d << ": " << quick << " against " << digits;
      }
  // Halves as their decimal texts read, although the binary values lie below.
  EXPECT_EQ(roundDecimal(15247.145, 2), 15247.15);
  EXPECT_EQ(roundDecimal(1.005, 2), 1.01);
  EXPECT_EQ(roundDecimal(-2.675, 2), -2.68);
  EXPECT_FALSE(std::signbit(roundDecimal(-0.001, 2)));
}

// What the old reading gave: from_chars on the leading number, 0 from 10^15.
double fromChars(const std::string& text) {
  std::size_t i = text.find_first_not_of(" \t\n\r");
  if (i == std::string::npos) return 0;
  const std::size_t start = i;
  if (text[i] == '+' || text[i] == '-') ++i;
  std::size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < text.size() && text[i] == '.')
    for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));) ++i, ++digits;
  if (digits == 0) return 0;
  const char* first = text.data() + start + (text[start] == '+');
  double v = 0;
  if (std::from_chars(first, text.data() + i, v, std::chars_format::fixed).ec != std::errc()) return 0;
  return std::fabs(v) < kNumberCeiling ? v : 0;
}

TEST(NumberText, ATextReadsAsTheNearestNumber) {
  std::vector<std::string> texts = {
      "5.", ".5", "-.5", "+.5", "-0", "+0", "-0.000000", "00012.3400", "123456789012345",
      "1234567890123456", "999999999999999.9", "999999999999999", "1000000000000000", "0.000000000000001",
      "0.0000000000000001", " -12.5abc", "1e5", "12,5", "-", ".", "+-5", "9007199254740993",
      "0.30000000000000004", "40123.250000", "-1234567.123456", "123456789.1234567",
  };
  for (double v : sweptAmounts()) texts.push_back(printfFixed(v, 6));
  std::mt19937_64 rng(48400);
  for (int k = 0; k < 20000; ++k) {
    std::string t = std::to_string(rng() % 1000000000000000ull);
    t.insert(rng() % (t.size() + 1), ".");
    texts.push_back(k % 3 ? t : "-" + t);
  }
  for (const std::string& t : texts) {
    const double got = leadingNumber(t);
    const double want = fromChars(t);
    ASSERT_TRUE(std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want))
        << "'" << t << "': " << got << " against " << want;
  }
  EXPECT_TRUE(std::signbit(leadingNumber("-0")));
}

TEST(NumberText, ShownAmountIsTheRoundedTextGrouped) {
  resetEngine();
  auto grouped = [](double v, int d) {
    const double r = roundDecimalByDigits(v, d);
    const std::string digits = printfFixed(std::fabs(r), d);
    const std::size_t whole = d > 0 ? digits.find('.') : digits.size();
    std::string out = r < 0 ? "-" : "";
    for (std::size_t i = 0; i < whole; ++i) {
      out += digits[i];
      if (whole - i - 1 > 0 && (whole - i - 1) % 3 == 0) out += ',';
    }
    return out + (d > 0 ? digits.substr(whole) : "");
  };
  for (const auto& amounts : {hardAmounts(), sweptAmounts()})
    for (double v : amounts) {
      if (std::fabs(v) > 1e300) continue;
      for (int d : {0, 2, 4}) ASSERT_EQ(formatNumber(v, d), grouped(v, d)) << v << " with " << d;
    }
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity(), 2), "inf.");
}

// Near 2^52 units of the last decimal, the product of the amount and the
// power of ten can round past a half: the count of units read from it was
// one too many (428,515,098,858.3058).
TEST(NumberText, AShownAmountNearTheLastExactUnitKeepsItsLastDigit) {
  resetEngine();
  EXPECT_EQ(formatNumber(428515098858.30566, 4), "428,515,098,858.3057");
}

}  // namespace
}  // namespace ledger::testing
