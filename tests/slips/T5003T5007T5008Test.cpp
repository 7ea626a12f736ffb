// The T5003, T5007 and T5008 slips: tax shelter amounts on the line the
// slip names, benefits as income or exempt income, and a record that
// changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

class InvestmentSlips : public SlipsTest {};

// Every one of these is read for each case, so an amount that lands on a second line fails as well
// as one that is missing.
constexpr const char* kNamedLines[] = {"line12600", "line13500", "line14100", "line14300",
                                       "line21700", "line22100", "line22400", "line23200"};

// Box 11 of 1,000 goes to the one line box 12 names, in its three-digit form.
TEST_F(InvestmentSlips, TaxShelterBoxElevenOnTheLineBoxTwelveNames) {
  // A decimal form such as 126.0 still names its line, but the five-digit 12600 matches none, and
  // neither does an empty box.
  struct Case {
    const char* box12;
    const char* line;  // nullptr: none of the eight
  } cases[] = {{"221", "line22100"}, {"126", "line12600"}, {"126.0", "line12600"},
               {"232", "line23200"}, {"12600", nullptr},   {"", nullptr}};
  on("T5003", 0, "box11", "1000");
  for (const Case& c : cases) {
    on("T5003", 0, "box12", c.box12);
    for (const char* line : kNamedLines) {
      // The null test comes first because a std::string can't be built from nullptr; the
      // std::string makes == compare text instead of addresses.
      const double want = c.line && std::string(line) == c.line ? 1000 : 0;
      EXPECT_NEAR(num(line, "T5003"), want, kCent) << c.box12 << " " << line;
    }
  }
}

TEST_F(InvestmentSlips, TaxShelterLinesReachTheReturn) {
  on("T5003", 0, "box11", "300");
  on("T5003", 0, "box12", "232");
  on("T5003", 1, "box11", "200");
  on("T5003", 1, "box12", "232");
  EXPECT_NEAR(t1("line23200"), 500, kCent);
  // Renaming the second copy's line moves only its 200: 500 becomes 300 on the old line, and 200
  // appears on the new one.
  on("T5003", 1, "box12", "135");
  EXPECT_NEAR(t1("line23200"), 300, kCent);
  EXPECT_NEAR(t1("line13500"), 200, kCent);
  on("T5003", 0, "box10", "75");
  EXPECT_NEAR(num("carrying_charge1", "T1WS"), 75, kCent);
}

TEST_F(InvestmentSlips, BenefitsAreIncomeOrExemptIncome) {
  on("T5007", 0, "box10", "2400");
  on("T5007", 0, "box11", "300");
  on("T5007", 1, "box10", "600");
  EXPECT_NEAR(num("box10_1", "T5007"), 2400, kCent);
  EXPECT_DOUBLE_EQ(num("exemptIncome", "T5007"), 0);
  EXPECT_NEAR(t1("line14400"), 3000, kCent);
  EXPECT_NEAR(t1("line14500_2"), 300, kCent);
  on("T5007", 0, "indian", "X");
  EXPECT_DOUBLE_EQ(num("box10_1", "T5007"), 0);
  EXPECT_NEAR(num("exemptIncome", "T5007"), 2400, kCent);
  EXPECT_NEAR(t1("line14400"), 600, kCent);
}

TEST_F(InvestmentSlips, BenefitPercentageIsAtLeastOne) {
  // Both spellings are refused, with and without the percent sign; 1 itself, the lowest value
  // allowed, is accepted below.
  for (const char* entry : {"0.5", "0.5%"}) {
    EXPECT_FALSE(enter("T5007", "box14", entry)) << entry;
    EXPECT_EQ(lastAlert(), "Box 14 can't be less than 1%.");
  }
  EXPECT_TRUE(enter("T5007", "box14", "1"));
  EXPECT_TRUE(enter("T5007", "box14", "100"));
}

TEST_F(InvestmentSlips, SecuritiesSlipIsARecordOnly) {
  EXPECT_TRUE(enter("ID", "SIN", "046454286"));
  on("T5008", 1, "box20", "900");
  ASSERT_TRUE(enter("T5008", "box21", "-250", 1));
  EXPECT_NEAR(num("box21", "T5008", 1), -250, kCent);
  EXPECT_EQ(disp("box12", "T5008", 1), "046-454-286");
  // Neither the 900 of box 20 nor the -250 of box 21 moves total income.
  EXPECT_DOUBLE_EQ(t1("line15000"), 0);
  // These two checks ask only that the numbered fields exist on the slip, not what they hold.
  EXPECT_NE(copyOf("T5008")->field("recipient10_initials"), nullptr);
  EXPECT_NE(copyOf("T5008")->field("dealer_name9"), nullptr);
}

}  // namespace
}  // namespace ledger::testing
