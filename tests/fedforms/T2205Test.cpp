// Form T2205, amounts from a spousal RRSP or RRIF, with every program form
// calculating: the slips' spousal amounts shared between the recipient's
// income (lines 9 and 20, on this return) and the contributor's (lines 8 and
// 19, read by the other return's T1 spouse fields).
#include <gtest/gtest.h>

#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class T2205 : public ProvincialTest {
 protected:
  void SetUp() override {
    boot();
    province("ON");
  }
  double line(const std::string& name, int ret = 0) { return num(name, "T2205", 0, ret); }
  double t1(const std::string& name, int ret = 0) { return num(name, "T1", 0, ret); }
  // A T4RSP slip from a spousal plan: box 22 withdrawn.
  void spousalRrsp(const char* withdrawn, int ret = 0) {
    ASSERT_TRUE(enter("T4RSP", "box24_yes", "X", 0, ret));
    ASSERT_TRUE(enter("T4RSP", "box22", withdrawn, 0, ret));
  }
  // A T4RIF slip from a spousal fund (box 26 filled).
  void spousalRrif(const char* box16, const char* box20, const char* box24) {
    ASSERT_TRUE(enter("T4RIF", "box26", "X"));
    ASSERT_TRUE(enter("T4RIF", "box16", box16));
    ASSERT_TRUE(enter("T4RIF", "box20", box20));
    ASSERT_TRUE(enter("T4RIF", "box24", box24));
  }
};

// Line 1 10,000; line 6 = 6,000 - 1,000 = 5,000; line 8 the lesser of
// 10,000 and 5,000; line 9 = 10,000 - 5,000, the recipient's RRSP income.
TEST_F(T2205, TheRrspAmountIsSharedByTheContributionsOfThreeYears) {
  use("T2205");
  EXPECT_EQ(printNum("T2205"), -1);
  spousalRrsp("10000");
  EXPECT_DOUBLE_EQ(line("line1"), 10000);
  EXPECT_DOUBLE_EQ(line("line3"), 10000);
  EXPECT_DOUBLE_EQ(line("line8"), 0);  // no contributions yet: all stays here
  EXPECT_DOUBLE_EQ(line("line9"), 10000);
  ASSERT_TRUE(enter("T2205", "line4", "6000"));
  ASSERT_TRUE(enter("T2205", "line5", "1000"));
  EXPECT_DOUBLE_EQ(line("line6"), 5000);
  EXPECT_DOUBLE_EQ(line("line7"), 10000);
  EXPECT_DOUBLE_EQ(line("line8"), 5000);
  EXPECT_DOUBLE_EQ(line("line9"), 5000);
  EXPECT_DOUBLE_EQ(t1("line12900"), 5000);  // the slip's amount goes through the form only
  EXPECT_EQ(printNum("T2205"), 0);

  struct Case {
    const char *line2, *line5;
    double line3, line6, line8, line9;
  };
  const Case cases[] = {
      {"12000", "1000", 0, 5000, 0, 10000},     // transferred more than received: line 3 is 0
      {"", "7000", 10000, 0, 0, 10000},          // contributions already included: line 6 is 0
      {"4000", "1000", 6000, 5000, 5000, 5000},  // the lesser of lines 3 and 6
      {"", "", 10000, 6000, 6000, 4000},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(enter("T2205", "line2", c.line2));
    ASSERT_TRUE(enter("T2205", "line5", c.line5));
    EXPECT_DOUBLE_EQ(line("line3"), c.line3) << c.line2 << " " << c.line5;
    EXPECT_DOUBLE_EQ(line("line6"), c.line6) << c.line2 << " " << c.line5;
    EXPECT_DOUBLE_EQ(line("line8"), c.line8) << c.line2 << " " << c.line5;
    EXPECT_DOUBLE_EQ(line("line9"), c.line9) << c.line2 << " " << c.line5;
  }
}

// Line 13 = 3,000 - 1,000; line 14 = 2,000 + 2,000; line 17 10,000; line 19
// the lesser of 4,000 and 10,000; line 20 = (6,000 + 2,000) - 4,000, other
// income of a recipient under 65.
TEST_F(T2205, TheRrifAmountAboveTheMinimumIsShared) {
  spousalRrif("6000", "2000", "3000");
  ASSERT_TRUE(enter("T2205", "line12", "1000"));
  ASSERT_TRUE(enter("T2205", "line15", "10000"));
  ASSERT_TRUE(enter("T2205", "line16", "0"));
  EXPECT_DOUBLE_EQ(line("line10"), 2000);
  EXPECT_DOUBLE_EQ(line("line11"), 3000);
  EXPECT_DOUBLE_EQ(line("line13"), 2000);
  EXPECT_DOUBLE_EQ(line("line14"), 4000);
  EXPECT_DOUBLE_EQ(line("line17"), 10000);
  EXPECT_DOUBLE_EQ(line("line18"), 8000);
  EXPECT_DOUBLE_EQ(line("line19"), 4000);
  EXPECT_DOUBLE_EQ(line("line20"), 4000);
  EXPECT_DOUBLE_EQ(t1("line13000"), 4000);
  EXPECT_EQ(printNum("T2205"), 0);
  // The minimum above the excess leaves only box 20 to share.
  ASSERT_TRUE(enter("T2205", "line12", "5000"));
  EXPECT_EQ(line("line13"), 0);
  EXPECT_DOUBLE_EQ(line("line19"), 2000);
  EXPECT_DOUBLE_EQ(line("line20"), 6000);
}

TEST_F(T2205, TheNameAndSinFollowTheIdentificationForm) {
  ASSERT_TRUE(enter("ID", "first_name", "Marie"));
  ASSERT_TRUE(enter("ID", "last_name", "Tremblay"));
  ASSERT_TRUE(enter("ID", "SIN", "046454286"));
  EXPECT_EQ(disp("your_name", "T2205"), "Marie Tremblay");
  EXPECT_EQ(disp("your_SIN", "T2205"), disp("SIN", "ID"));
  ASSERT_TRUE(enter("ID", "first_name", "Anne"));
  EXPECT_EQ(disp("your_name", "T2205"), "Anne Tremblay");
}

// The contributor's return takes lines 8 and 19 of the recipient's form at
// once; a single return sends them nowhere.
TEST_F(T2205, ACouplesContributorIncludesLinesEightAndNineteen) {
  spousalRrsp("10000");
  ASSERT_TRUE(enter("T2205", "line4", "6000"));
  ASSERT_TRUE(enter("T2205", "line5", "1000"));
  EXPECT_DOUBLE_EQ(line("line8"), 5000);
  EXPECT_EQ(t1("line12900_1"), 0);

  couple();
  province("ON", 1);
  engine().currTaxpayer = 0;
  EXPECT_DOUBLE_EQ(t1("line12900_1", 1), 5000);
  EXPECT_DOUBLE_EQ(t1("line12900", 1), 5000);
  EXPECT_DOUBLE_EQ(t1("line12900"), 5000);  // the recipient's line 9
  ASSERT_TRUE(enter("T2205", "line4", "9000"));
  EXPECT_DOUBLE_EQ(t1("line12900", 1), 8000);
  EXPECT_DOUBLE_EQ(t1("line12900"), 2000);

  // The RRIF's line 19 is other income of a contributor under 65.
  spousalRrif("6000", "2000", "3000");
  ASSERT_TRUE(enter("T2205", "line12", "1000"));
  ASSERT_TRUE(enter("T2205", "line15", "10000"));
  EXPECT_DOUBLE_EQ(t1("line13000_1", 1), 4000);
  EXPECT_DOUBLE_EQ(t1("line13000", 1), 4000);
  EXPECT_DOUBLE_EQ(t1("line13000"), 4000);  // the recipient's line 20
}

}  // namespace
}  // namespace ledger::testing
