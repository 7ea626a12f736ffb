// The T5 and T3 slips: their pairs and boxes to the lines of the return and
// Schedule 3, worked by hand from the slips' rules.
#include <gtest/gtest.h>

#include <string>

#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

class T5 : public SlipsTest {
 protected:
  double t5(const std::string& f, int copy = 0) { return num(f, "T5", copy); }
  void pair(int n, const std::string& code, const std::string& amount, int copy = 0) {
    on("T5", copy, "add_box" + std::to_string(n) + "_num", code);
    on("T5", copy, "add_box" + std::to_string(n) + "_amount", amount);
  }
};

TEST_F(T5, RoyaltyCodesGoByTheLineThatTakesThem) {
  pair(1, "17-121", "80");
  EXPECT_NEAR(num("interest1", "T1WS"), 80, kCent);
  pair(1, "17-104", "80");
  EXPECT_DOUBLE_EQ(num("interest1", "T1WS"), 0);
  EXPECT_NEAR(t1("line10400"), 80, kCent);
  ASSERT_TRUE(enter("T5", "add_box1_num", "17-135"));
  EXPECT_EQ(lastAlert(),
            "You need to use form T2125 to claim your royalties that have expenses associated "
            "with them.");
  EXPECT_NEAR(t5("box17-135"), 80, kCent);
  EXPECT_DOUBLE_EQ(t1("line10400"), 0);
  // A code the slip lacks counts nowhere; clearing a code drops its amount.
  pair(2, "17", "50");
  EXPECT_EQ(copyOf("T5")->field("ibox17"), nullptr);
  pair(1, "", "80");
  EXPECT_DOUBLE_EQ(t5("box17-135"), 0);
}

TEST_F(T5, PairsOfOneCodeAddUp) {
  pair(1, "15", "300");
  pair(2, "15", "200");
  EXPECT_NEAR(t5("box15"), 500, kCent);
  EXPECT_NEAR(t5("box15_country0"), 500, kCent);
  // A second slip with the same boxes doubles what the readers receive.
  pair(1, "15", "300", 1);
  pair(2, "15", "200", 1);
  EXPECT_NEAR(num("interest1", "T1WS"), 1000, kCent);
}

// Under 65, box 19 is investment income (line 12100); received on the
// spouse's death it moves to box 191, pension income at any age.
TEST_F(T5, BoxNineteenMovesToBoxOneNinetyOneOnTheSpousesDeath) {
  pair(1, "19", "1000");
  EXPECT_NEAR(t1("line12100"), 1000, kCent);
  ASSERT_TRUE(enter("T5", "death_of_spouse", "X"));
  EXPECT_DOUBLE_EQ(t5("box19"), 0);
  EXPECT_NEAR(t5("box191"), 1000, kCent);
  EXPECT_NEAR(t1("line11500"), 1000, kCent);
  EXPECT_DOUBLE_EQ(t1("line12100"), 0);
  ASSERT_TRUE(enter("T5", "death_of_spouse", ""));
  EXPECT_NEAR(t5("box19"), 1000, kCent);
  EXPECT_DOUBLE_EQ(t5("box191"), 0);
}

// Code 191 already on the slip: box 19 adds to it instead of replacing it.
TEST_F(T5, BoxNineteenAddsToAnAmountAlreadyInBoxOneNinetyOne) {
  pair(1, "191", "200");
  pair(2, "19", "1000");
  ASSERT_TRUE(enter("T5", "death_of_spouse", "X"));
  EXPECT_NEAR(t5("box191"), 1200, kCent);
  EXPECT_NEAR(t1("line11500"), 1200, kCent);
}

// Box 18 -50, code 40 20, code 41 10, all at 50 %: -25 + 10 + 5 = -10.
TEST_F(T5, CapitalGainsLineAtTheShare) {
  ASSERT_TRUE(enter("T5", "box18", "-50"));
  pair(1, "40", "20");
  pair(2, "41", "10");
  on("T5", 0, "percentage", "50");
  EXPECT_NEAR(t5("line17400"), -10, kCent);
  EXPECT_NEAR(num("line17400", "S3"), -10, kCent);
}

TEST_F(T5, DividendsReachTheWorksheet) {
  on("T5", 0, "box11", "1150");
  on("T5", 0, "box25", "1380");
  EXPECT_NEAR(num("dividend1", "T1WS"), 1150, kCent);
  EXPECT_NEAR(num("dividend5", "T1WS"), 1380, kCent);
  EXPECT_EQ(disp("box22", "T5"), disp("SIN", "ID"));
}

// ------------------------------------------------------------------- T3

class T3 : public SlipsTest {
 protected:
  double t3(const std::string& f, int copy = 0) { return num(f, "T3", copy); }
  void pair(int n, const std::string& code, const std::string& amount, int copy = 0) {
    on("T3", copy, "add_box" + std::to_string(n) + "_num", code);
    on("T3", copy, "add_box" + std::to_string(n) + "_amount", amount);
  }
};

// Box 35 counts whole; box 26 adds what exceeds boxes 31 and 35.
TEST_F(T3, OtherIncomeOfTheSlip) {
  struct Case {
    const char* box26;
    const char* box31;
    const char* share;
    const char* communal;
    double line13000;
  } cases[] = {
      {"15000", "", "", "", 15000},      // 3,000 + 12,000
      {"5000", "", "", "", 12000},       // 0 + 12,000
      {"15000", "", "", "X", 12000},     // box 22 + box 35 only
      {"10000", "2000", "50", "", 12000},  // 5,000 - 2,000 - 12,000 < 0: 0 + 12,000
  };
  pair(1, "35", "12000");
  for (const Case& c : cases) {
    on("T3", 0, "box26", c.box26);
    pair(2, "31", c.box31);
    on("T3", 0, "percentage", c.share);
    on("T3", 0, "communalOrganization", c.communal);
    EXPECT_NEAR(t3("line13000"), c.line13000, kCent) << c.box26 << " " << c.communal;
  }
  // Without box 35: 10,000 at 50 % less box 31 of 2,000 (not split).
  pair(1, "", "");
  EXPECT_NEAR(t3("line13000"), 3000, kCent);
  EXPECT_NEAR(t1("line13000"), 3000, kCent);
}

TEST_F(T3, CapitalGainsLinesOfSchedule3) {
  on("T3", 0, "box21", "5000");
  on("T3", 0, "box30", "1000");
  pair(1, "37", "200");
  EXPECT_NEAR(t3("line17600"), 3800, kCent);
  EXPECT_NEAR(t3("line10700"), 1000, kCent);
  EXPECT_NEAR(num("line10700", "S3"), 1000, kCent);
  on("T3", 0, "percentage", "50");
  EXPECT_NEAR(t3("line17600"), 1900, kCent);
  on("T3", 0, "box30isfarm", "X");
  EXPECT_NEAR(t3("line11000"), 500, kCent);
  EXPECT_DOUBLE_EQ(t3("line10700"), 0);
  EXPECT_NEAR(num("line11000", "S3"), 500, kCent);
}

TEST_F(T3, ForeignBoxesAndCountrySlots) {
  pair(1, "24", "600");
  pair(2, "33", "90");
  on("T3", 0, "foreign_country", "1");
  EXPECT_NEAR(t3("box24_country1"), 600, kCent);
  EXPECT_NEAR(t3("box33_country1"), 90, kCent);
  EXPECT_DOUBLE_EQ(t3("box24_country0"), 0);
  EXPECT_DOUBLE_EQ(t3("box33_country0"), 0);
  // Box 21 is entered directly: a pair with that number changes nothing.
  on("T3", 0, "box21", "700");
  pair(3, "21", "50");
  EXPECT_NEAR(t3("box21"), 700, kCent);
}

TEST_F(T3, PensionDividendsAndCreditsReachTheReturn) {
  pair(1, "31", "2400");
  pair(2, "38", "55");
  on("T3", 0, "box32", "690");
  on("T3", 0, "box50", "1380");
  EXPECT_NEAR(t1("line11500"), 2400, kCent);
  EXPECT_NEAR(t1("line45600"), 55, kCent);
  EXPECT_NEAR(num("dividend1", "T1WS"), 690, kCent);
  EXPECT_NEAR(num("dividend5", "T1WS"), 1380, kCent);
}

TEST_F(T3, DeathBenefitAndForeignBusinessCodesAreExplainedAndKept) {
  ASSERT_TRUE(enter("T3", "add_box1_num", "35"));
  EXPECT_EQ(lastAlert().rfind("You may be able to exclude up to $10,000 from income.", 0), 0u);
  EXPECT_NEAR(t3("add_box1_num"), 35, kCent);
  ASSERT_TRUE(enter("T3", "add_box2_num", "24"));
  EXPECT_EQ(lastAlert().rfind("Please also use form T2125 to add the foreign business income", 0),
            0u);
  EXPECT_NEAR(t3("add_box2_num"), 24, kCent);
}

}  // namespace
}  // namespace ledger::testing
