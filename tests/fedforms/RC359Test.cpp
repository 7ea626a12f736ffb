// Form RC359, the tax on excess employees profit-sharing plan amounts, with
// every program form calculating: the excess of the T4PS slips less 20 % of
// line 2 minus line 3, taxed at the rate of the province of residence, into
// T1 lines 22900 and 41800.
#include <gtest/gtest.h>

#include <string>

#include "tests/fedforms/FedFormsFixture.h"

namespace ledger::testing {
namespace {

class RC359 : public FedFormTest {
 protected:
  double line(const std::string& name) { return num(name, "RC359"); }
  // A T4PS slip with an excess amount in box 41 (box 40 answered yes).
  void excess(int copy, const char* amount) {
    ASSERT_TRUE(enter("T4PS", "box40_yes", "X", copy));
    ASSERT_TRUE(enter("T4PS", "box41", amount, copy));
  }
  void resident(const char* code) { ASSERT_TRUE(enter("ID", "dec31_province", code)); }
};

// Two slips of 6,000 and 4,000: line 1 10,000; line 4 6,000 - 1,000 =
// 5,000 at 20 %: line 6 1,000; line 68210 9,000 taxed at 53.53 % in Ontario.
TEST_F(RC359, TheExcessLessTheReductionTaxedAtTheRateOfResidence) {
  resident("ON");
  use("RC359");
  EXPECT_EQ(printNum("RC359"), -1);
  copies("T4PS", 2);
  excess(0, "6000");
  excess(1, "4000");
  ASSERT_TRUE(enter("RC359", "line2", "6000"));
  ASSERT_TRUE(enter("RC359", "line3", "1000"));
  EXPECT_DOUBLE_EQ(line("line1"), 10000);
  EXPECT_DOUBLE_EQ(line("line4"), 5000);
  EXPECT_DOUBLE_EQ(line("line6"), 1000);
  EXPECT_DOUBLE_EQ(line("line68210"), 9000);
  EXPECT_DOUBLE_EQ(line("line8"), 9000);
  EXPECT_NEAR(line("line9"), 0.5353, 1e-9);
  EXPECT_NEAR(line("line10"), 4817.70, 0.005);
  EXPECT_NEAR(num("line22900", "T1"), 9000, 0.005);
  EXPECT_NEAR(num("line41800", "T1"), 4817.70, 0.005);
  EXPECT_EQ(printNum("RC359"), 0);

  // Line 3 above line 2 reduces nothing; line 6 above line 1 leaves no excess.
  ASSERT_TRUE(enter("RC359", "line3", "7000"));
  EXPECT_EQ(line("line4"), 0);
  EXPECT_EQ(line("line6"), 0);
  EXPECT_DOUBLE_EQ(line("line68210"), 10000);
  ASSERT_TRUE(enter("RC359", "line3", ""));
  ASSERT_TRUE(enter("RC359", "line2", "60000"));
  EXPECT_DOUBLE_EQ(line("line6"), 12000);
  EXPECT_EQ(line("line68210"), 0);
  EXPECT_EQ(line("line10"), 0);
}

// The tax on an excess of 9,000 by the province of residence.
TEST_F(RC359, TheRateFollowsTheProvinceOfResidence) {
  struct Case {
    const char* province;
    double tax;
  };
  const Case cases[] = {
      {"AB", 4320},    {"BC", 4482},  {"MB", 4536},    {"NB", 4797},    {"NL", 4617},
      {"NS", 4860},    {"NT", 4234.50}, {"NU", 4005},  {"ON", 4817.70}, {"PE", 4623.30},
      {"QC", 2970},    {"SK", 4275},  {"YT", 4320},    {"NR", 4230},
  };
  excess(0, "9000");
  for (const Case& c : cases) {
    resident(c.province);
    EXPECT_NEAR(line("line10"), c.tax, 0.005) << c.province;
  }
}

}  // namespace
}  // namespace ledger::testing
