// The T4E, T4A(OAS), T4A-RCA and T4PS slips: what each copy works out and
// the return lines their boxes reach. Figures are worked by hand from the
// slips' rules (30 % repayment above 66,375 of net income).
#include <gtest/gtest.h>

#include <string>

#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

class BenefitSlips : public SlipsTest {
 protected:
  double e(const std::string& f, int copy = 0) { return num(f, "T4E", copy); }
  // A T4E slip of regular benefits (boxes 14 and 15) at a repayment rate.
  void benefits(int copy, const char* rate, const char* amount) {
    on("T4E", copy, "box7", rate);
    on("T4E", copy, "box14", amount);
    on("T4E", copy, "box15", amount);
  }
};

// Income: T4 58,500 + T4E 12,000 = 70,500; code 30 of 500 is deducted on
// line 23200, so net income is 70,000. Repayable 12,000 - 500 = 11,500;
// excess 70,000 - 66,375 = 3,625; 30 % of the lesser 3,625 = 1,087.50.
TEST_F(BenefitSlips, ThirtyPercentSlipRepaysOnTheExcessIncome) {
  on("T4", 0, "box14", "58500");
  on("T4E", 0, "box7", "30");
  on("T4E", 0, "box14", "12000");
  on("T4E", 0, "box15", "12000");
  on("T4E", 0, "add_box1_num", "30");
  on("T4E", 0, "add_box1_amount", "500");
  ASSERT_NEAR(t1("line23400"), 70000, kCent);
  EXPECT_NEAR(e("box30"), 500, kCent);
  EXPECT_NEAR(e("repay_eng_line0"), 11500, kCent);
  EXPECT_NEAR(e("repay_eng_line1"), 70000, kCent);
  EXPECT_NEAR(e("repay_eng_line2"), 3625, kCent);
  EXPECT_NEAR(e("repay_eng_line3"), 3625, kCent);
  EXPECT_NEAR(e("repay_eng_line4"), 1087.50, kCent);
  for (int n = 0; n <= 4; ++n) {
    const std::string i = std::to_string(n);
    EXPECT_DOUBLE_EQ(e("repay_fre_line" + i), e("repay_eng_line" + i)) << n;
  }
  EXPECT_NEAR(num("line23500_line7", "T1WS"), 1087.50, kCent);

  // Another rate: no repayment, though the income test still shows.
  on("T4E", 0, "box7", "0");
  EXPECT_DOUBLE_EQ(e("repay_eng_line0"), 0);
  EXPECT_DOUBLE_EQ(e("repay_eng_line4"), 0);
  EXPECT_NEAR(e("repay_eng_line2"), 3625, kCent);
  on("T4E", 0, "box7", "30");
  // Net income at the threshold: nothing to repay.
  on("T4", 0, "box14", "54875");  // 54,875 + 12,000 - 500 = 66,375
  EXPECT_DOUBLE_EQ(e("repay_eng_line2"), 0);
  EXPECT_DOUBLE_EQ(e("repay_eng_line4"), 0);
}

// The repayment is the year's: 30 % of the lesser of every slip's repayable
// benefits together and the one excess of net income over 66,375. T4 64,000
// and two slips of 3,000 at 30 %: net income 70,000, excess 3,625, benefits
// 6,000, so 30 % of 3,625 = 1,087.50 (each slip on its own against the whole
// excess repaid 900 twice, 1,800). The first slip takes 3,000 of the excess,
// the second the 625 left: 900 and 187.50.
TEST_F(BenefitSlips, RepaymentOfTwoSlipsIsWorkedOnceForTheYear) {
  on("T4", 0, "box14", "64000");
  benefits(0, "30", "3000");
  benefits(1, "30", "3000");
  ASSERT_NEAR(t1("line23400"), 70000, kCent);
  EXPECT_NEAR(e("repay_eng_line3", 0), 3000, kCent);
  EXPECT_NEAR(e("repay_eng_line4", 0), 900, kCent);
  EXPECT_NEAR(e("repay_eng_line3", 1), 625, kCent);
  EXPECT_NEAR(e("repay_eng_line4", 1), 187.50, kCent);
  EXPECT_NEAR(e("repay_fre_line4", 1), 187.50, kCent);
  EXPECT_NEAR(num("line23500_line7", "T1WS"), 1087.50, kCent);
  EXPECT_NEAR(t1("line23500"), 1087.50, kCent);
  EXPECT_NEAR(t1("line42200"), 1087.50, kCent);

  // One slip of 6,000 gives the same repayment.
  benefits(0, "30", "6000");
  benefits(1, "30", "0");
  ASSERT_NEAR(t1("line23400"), 70000, kCent);
  EXPECT_NEAR(t1("line42200"), 1087.50, kCent);

  // A first slip at another rate takes nothing of the excess: the 30 % slip
  // after it repays on 3,000 of it. Net income 64,000 + 3,000 + 3,000.
  benefits(0, "0", "3000");
  benefits(1, "30", "3000");
  EXPECT_DOUBLE_EQ(e("repay_eng_line4", 0), 0);
  EXPECT_NEAR(e("repay_eng_line3", 1), 3000, kCent);
  EXPECT_NEAR(t1("line42200"), 900, kCent);

  // Benefits below the excess: all of them are repaid at 30 %. Net income
  // 74,000 + 6,000 = 80,000, excess 13,625, benefits 6,000: 1,800.
  on("T4E", 0, "box7", "30");
  on("T4", 0, "box14", "74000");
  EXPECT_NEAR(t1("line42200"), 1800, kCent);
}

TEST_F(BenefitSlips, BenefitsLessExemptCodeEighteenGoToLine11900) {
  struct Case {
    const char* box14;
    const char* code18;
    double line11900;
  } cases[] = {{"8000", "1000", 7000}, {"8000", "9000", 0}, {"8000", "", 8000}};
  for (const Case& c : cases) {
    on("T4E", 0, "box14", c.box14);
    on("T4E", 0, "add_box2_num", "18");
    on("T4E", 0, "add_box2_amount", c.code18);
    EXPECT_NEAR(e("line11900"), c.line11900, kCent) << c.code18;
    EXPECT_NEAR(t1("line11900"), c.line11900, kCent) << c.code18;
  }
}

TEST_F(BenefitSlips, APairNeverWritesABoxOfTheSlipsPage) {
  on("T4E", 0, "box14", "8000");
  on("T4E", 0, "add_box1_num", "14");
  on("T4E", 0, "add_box1_amount", "500");
  EXPECT_NEAR(e("box14"), 8000, kCent);
  // Two pairs of one code add up, straight into the published box.
  on("T4E", 0, "add_box1_num", "36");
  on("T4E", 0, "add_box3_num", "36");
  on("T4E", 0, "add_box3_amount", "250");
  EXPECT_NEAR(e("box36"), 750, kCent);
  EXPECT_NEAR(t1("line11905"), 750, kCent);
  EXPECT_EQ(copyOf("T4E")->field("ibox36"), nullptr);
  EXPECT_EQ(copyOf("T4E")->fieldCount(), 45u);
}

// ------------------------------------------------------------ T4A(OAS)

TEST_F(BenefitSlips, OldAgeSecurityBoxesReachTheReturn) {
  aged();
  province("ON");
  on("T4A(OAS)", 0, "box18", "7000");
  on("T4A(OAS)", 0, "box20", "400");
  on("T4A(OAS)", 0, "box22", "300");
  on("T4A(OAS)", 1, "box18", "500");
  on("T4A(OAS)", 1, "box21", "900");
  on("T4A(OAS)", 1, "box23", "50");
  EXPECT_NEAR(t1("line11300"), 7500, kCent);
  EXPECT_NEAR(t1("line14600"), 900, kCent);
  EXPECT_NEAR(num("line23500_line4", "T1WS"), 400, kCent);
  EXPECT_NEAR(t1("line43700"), 350, kCent);  // box 23 too, outside Quebec
  EXPECT_EQ(printNum("T4A(OAS)"), -1);
}

// ------------------------------------------------------------- T4A-RCA

TEST_F(BenefitSlips, RetirementCompensationTaxOnThePensionPart) {
  struct Case {
    const char* box22;
    const char* nonPension;
    const char* box17;
    double pensionTax;
  } cases[] = {
      {"3000", "1000", "10000", 2000},  // 3,000 - 1,000
      {"3000", "1000", "", 0},          // no pension part
      {"3000", "4000", "10000", 0},     // raised to 0
  };
  for (const Case& c : cases) {
    on("T4A-RCA", 0, "box22", c.box22);
    on("T4A-RCA", 0, "non_pension_tax", c.nonPension);
    on("T4A-RCA", 0, "box17", c.box17);
    EXPECT_NEAR(num("pension_tax", "T4A-RCA"), c.pensionTax, kCent) << c.nonPension << c.box17;
  }
}

TEST_F(BenefitSlips, RetirementCompensationBoxSixteenLeftOutWhenNotIncome) {
  on("T4A-RCA", 0, "box14", "1000");
  on("T4A-RCA", 0, "box16", "2000");
  on("T4A-RCA", 0, "box18", "300");
  on("T4A-RCA", 1, "box20", "40");
  EXPECT_NEAR(t1("line13000"), 3340, kCent);
  on("T4A-RCA", 0, "no_income_include", "X");
  EXPECT_NEAR(t1("line13000"), 1340, kCent);
  EXPECT_EQ(disp("box24", "T4A-RCA"), disp("SIN", "ID"));
}

// ---------------------------------------------------------------- T4PS

TEST_F(BenefitSlips, ProfitSharingBoxFortyIsOneAnswer) {
  on("T4PS", 0, "box41", "600");
  ASSERT_TRUE(enter("T4PS", "box40_yes", "X"));
  EXPECT_NEAR(num("box41_1", "T4PS"), 600, kCent);
  ASSERT_TRUE(enter("T4PS", "box40_no", "X"));
  EXPECT_EQ(disp("box40_yes", "T4PS"), "");
  EXPECT_DOUBLE_EQ(num("box41_1", "T4PS"), 0);
}

TEST_F(BenefitSlips, ProfitSharingBoxesReachTheReturn) {
  ASSERT_TRUE(enter("T4PS", "box34", "-500"));
  on("T4PS", 0, "box35", "1200");
  on("T4PS", 1, "box35", "300");
  on("T4PS", 1, "box36", "80");
  on("T4PS", 1, "box25", "1380");
  EXPECT_NEAR(num("box34", "T4PS"), -500, kCent);
  EXPECT_NEAR(num("line17400", "S3"), -500, kCent);
  EXPECT_NEAR(t1("line10400"), 1500, kCent);
  EXPECT_NEAR(t1("line22900"), 80, kCent);
  EXPECT_NEAR(num("dividend1", "T1WS"), 1380, kCent);
}

}  // namespace
}  // namespace ledger::testing
