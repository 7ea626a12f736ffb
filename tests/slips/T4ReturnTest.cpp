// T4 slips flowing into the return: every copy counts in the T1 and in
// Schedule 8, and two employers who each withheld CPP on their own earnings
// together withheld more than the year's maximum, which comes back as the
// CPP overpayment.
#include <gtest/gtest.h>

#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

class T4Return : public SlipsTest {
 protected:
  // Ontario resident, full year. Slip 1: 40,000 with 2,000 of CPP and 30 of
  // union dues; slip 2: 30,000 with 1,500 of CPP, 40 of union dues and 5,000
  // of income tax deducted.
  void SetUp() override {
    SlipsTest::SetUp();
    province("ON");
    t4(0, "province", "ON");
    t4(0, "box14", "40000");
    t4(0, "box16", "2000");
    t4(0, "box44", "30");
    t4(1, "province", "ON");
    t4(1, "box14", "30000");
    t4(1, "box16", "1500");
    t4(1, "box44", "40");
    t4(1, "box22", "5000");
  }
};

TEST_F(T4Return, TwoSlipsOverpayTheCpp) {
  // Earnings 40,000 + 30,000 = 70,000, capped at 57,400; contributory
  // 57,400 - 3,500 = 53,900; required 53,900 x 5.1 % = 2,748.90 (base
  // 2,668.05 + enhanced 80.85); withheld 2,000 + 1,500 = 3,500; overpaid
  // 3,500 - 2,748.90 = 751.10.
  EXPECT_NEAR(s8("line50339"), 70000, kCent);
  EXPECT_NEAR(s8("line50340"), 3500, kCent);
  EXPECT_NEAR(s8("part3_line3"), 57400, kCent);
  EXPECT_NEAR(s8("part3_line11"), 2748.90, kCent);
  EXPECT_NEAR(s8("part3_line12"), 751.10, kCent);
  EXPECT_NEAR(t1("line44800"), 751.10, kCent);
  // Base credit: the lesser of withheld base 3,500 x 0.970588 = 3,397.06 and
  // required base 2,668.05. Enhanced deduction: the lesser of 3,500 -
  // 3,397.06 = 102.94 and 80.85.
  EXPECT_NEAR(t1("line30800"), 2668.05, kCent);
  EXPECT_NEAR(t1("line22215"), 80.85, kCent);
}

TEST_F(T4Return, EverySlipReachesTheReturnsLines) {
  EXPECT_NEAR(t1("line10100"), 70000, kCent);  // 40,000 + 30,000
  EXPECT_NEAR(t1("line21200"), 70, kCent);     // union dues 30 + 40
  EXPECT_NEAR(t1("line43700"), 5000, kCent);   // tax deducted
}

TEST_F(T4Return, ExemptingOneSlipTakesItOutOfTheOverpayment) {
  // Slip 1 exempt: earnings 30,000 and 1,500 withheld are left; 26,500
  // contributory; required 26,500 x 5.1 % = 1,351.50; overpaid 148.50.
  EXPECT_TRUE(enter("T4", "CPP_exempt", "X", 0));
  EXPECT_NEAR(s8("line50339"), 30000, kCent);
  EXPECT_NEAR(s8("line50340"), 1500, kCent);
  EXPECT_NEAR(t1("line44800"), 148.50, kCent);
}

TEST_F(T4Return, AnotherSlipWithoutContributionsChangesNothing) {
  // A third slip of 10,000 with no CPP withheld: the earnings were already
  // above the maximum, so the overpayment stays 751.10.
  t4(2, "province", "ON");
  t4(2, "box14", "10000");
  EXPECT_NEAR(t1("line10100"), 80000, kCent);
  EXPECT_NEAR(s8("line50339"), 80000, kCent);
  EXPECT_NEAR(t1("line44800"), 751.10, kCent);
}

}  // namespace
}  // namespace ledger::testing
