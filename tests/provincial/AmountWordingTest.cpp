// The amounts the provincial forms write into their labels and headings:
// whole dollars rounded as printf's "%.0f" rounds (the binary value to the
// nearest, a tie to even), grouped by thousands, and cents only when there
// are some.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "forms/provincial/common/AmountWording.h"

namespace ledger::prov {
namespace {

TEST(AmountWording, WholeDollarsAreRoundedLikePrintfAndGroupedByThousands) {
  const struct {
    double amount;
    const char* text;
  } cases[] = {
      {0, "0"},          {999, "999"},          {1000, "1,000"},        {43906, "43,906"},
      {999999, "999,999"}, {1000000, "1,000,000"}, {-1234567, "-1,234,567"}, {-123, "-123"},
      {2.5, "2"},        {3.5, "4"},            {0.49, "0"},            {1234.5, "1,234"},
      {1235.5, "1,236"}, {-0.4, "-0"},
  };
  for (const auto& c : cases) EXPECT_EQ(dollars(c.amount), c.text) << c.amount;
}

TEST(AmountWording, CentsAreWrittenOnlyWhenTheAmountHasSome) {
  EXPECT_EQ(dollarsAndCents(1575), "$1,575");
  EXPECT_EQ(dollarsAndCents(33.5), "$33.50");
  EXPECT_EQ(dollarsAndCents(12345.678), "$12,345.68");
  // 0.004 of a dollar rounds to no cents at all.
  EXPECT_EQ(dollarsAndCents(100.004), "$100");
  EXPECT_EQ(bandWording(0, 45105), "$45,105 or less");
  EXPECT_EQ(bandWording(45105, INFINITY), "more than $45,105");
  EXPECT_EQ(bandWording(400, 750.25), "more than $400 but not more than $750.25");
}

}  // namespace
}  // namespace ledger::prov
