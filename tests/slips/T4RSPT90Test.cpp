// The T4RSP slip (RRSP income, spousal plans, box 16 by age and the
// spouse's death) and form T90 (income exempt under the Indian Act),
// worked by hand from their rules.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/FieldAccess.h"
#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

// Cases on the slip's own figures and on the T1 lines they reach. The helper reads the first copy
// unless a test names another.
class T4RSP : public SlipsTest {
 protected:
  double r(const std::string& f, int copy = 0) { return num(f, "T4RSP", copy); }
};

TEST_F(T4RSP, WithdrawalsAreIncomeOfTheAnnuitantOrOfTheSpousalPlan) {
  on("T4RSP", 0, "box20", "1000");
  on("T4RSP", 0, "box22", "500");
  // The sign of box 28 picks its side: -200 leaves the 1,000 + 500 of income alone and shows as a
  // positive 200 on the deduction line.
  ASSERT_TRUE(enter("T4RSP", "box28", "-200"));
  EXPECT_NEAR(r("line12900"), 1500, kCent);
  EXPECT_DOUBLE_EQ(r("line12900_1"), 0);
  EXPECT_NEAR(r("line23200"), 200, kCent);
  EXPECT_NEAR(t1("line23200"), 200, kCent);
  // The "no" answer is ticked first so that the next entry has something to clear; the two boxes
  // hold one answer between them.
  ASSERT_TRUE(enter("T4RSP", "box24_no", "X"));
  ASSERT_TRUE(enter("T4RSP", "box24_yes", "X"));
  EXPECT_EQ(disp("box24_no", "T4RSP"), "");
  EXPECT_EQ(lastAlert(),
            "Your spouse or common-law partner may have to include in income part or all of the "
            "amounts in boxes 20, 22, or 26.\nUse form T2205 to calculate the income.");
  EXPECT_DOUBLE_EQ(r("line12900"), 0);
  EXPECT_NEAR(r("line12900_1"), 1500, kCent);
  // A positive box 28 stays the annuitant's income even with the spousal answer at yes: line12900
  // holds the 300 alone, and the earlier deduction of 200 is gone.
  ASSERT_TRUE(enter("T4RSP", "box28", "300"));
  EXPECT_NEAR(r("line12900"), 300, kCent);
  EXPECT_DOUBLE_EQ(r("line23200"), 0);
}

// A box 28 of 0 is neither income nor a deduction, and no "-0" is stored.
TEST_F(T4RSP, NoNegativeZeroDeduction) {
  on("T4RSP", 0, "box16", "100");
  on("T4RSP", 0, "box28", "0");
  // The stored text is searched for a minus sign, because -0.0 equals 0.0 in a numeric comparison
  // and would pass unnoticed.
  const FieldData* f = copyOf("T4RSP")->field("line23200");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(valueOf(f).find('-'), std::string::npos) << valueOf(f);
  EXPECT_EQ(disp("line23200", "T4RSP"), "");
}

// Box 16 of 5,000 with 400 of tax deducted.
TEST_F(T4RSP, AnnuityPaymentsByAgeAndTheSpousesDeath) {
  on("T4RSP", 0, "box16", "5000");
  on("T4RSP", 0, "box30", "400");
  // The same 5,000 lands in exactly one of three amounts. The 400 of tax follows it into
  // pension_tax for the first and third rows and is 0 when the payment is not pension.
  struct Case {
    int born;
    const char* death;
    double pension, onDeath, notPension, tax;
  } cases[] = {
      {1949, "", 5000, 0, 0, 400},  // 70
      {1969, "", 0, 0, 5000, 0},    // 50
      {1969, "X", 0, 5000, 0, 400},
  };
  // All rows rewrite one slip, so each pass also shows that the amount of the pass before was
  // emptied.
  for (const Case& c : cases) {
    born(c.born, 1);
    on("T4RSP", 0, "death_of_spouse", c.death);
    EXPECT_NEAR(r("pensionAmount"), c.pension, kCent) << c.born << c.death;
    EXPECT_NEAR(r("pensionAmount1"), c.onDeath, kCent) << c.born << c.death;
    EXPECT_NEAR(r("nonPensionAmount"), c.notPension, kCent) << c.born << c.death;
    EXPECT_NEAR(r("pension_tax"), c.tax, kCent) << c.born << c.death;
    EXPECT_NEAR(num("line31400_line7", "T1WS"), c.pension + c.onDeath, kCent) << c.born;
  }
  // Box 16 is RRSP income whoever's age.
  EXPECT_NEAR(t1("line12900"), 5000, kCent);
  EXPECT_NEAR(t1("line43700"), 400, kCent);
  // The last row left the birth year at 1969 and the death box ticked. Clearing the box brings
  // back the second row's state, where the whole 5,000 is not pension.
  on("T4RSP", 0, "death_of_spouse", "");
  EXPECT_NEAR(r("spouse_nonPensionAmount"), 5000, kCent);  // single return
}

TEST_F(T4RSP, DeemedOnDeathAdviceAndTheSpousesSin) {
  // The count is compared, since an absent message can't be seen from the last alert's text: a 0
  // in box 34 must stay silent, 10,000 must not.
  const std::size_t before = alertCount();
  ASSERT_TRUE(enter("T4RSP", "box34", "0"));
  EXPECT_EQ(alertCount(), before);
  ASSERT_TRUE(enter("T4RSP", "box34", "10000"));
  EXPECT_EQ(lastAlert(),
            "The amount reported on the deceased annuitant's final return may be reduced.\nFor "
            "more information, refer to CRA Guide T4040, RRSPs and Other Registered Plans for "
            "Retirement.");
  // Both copies exist before the number is typed on the ID page, so the entry has to reach each of
  // them.
  copies("T4RSP", 2);
  EXPECT_TRUE(enter("ID", "spouse_SIN", "130692544"));
  EXPECT_EQ(disp("box36", "T4RSP", 0), "130-692-544");
  EXPECT_EQ(disp("box36", "T4RSP", 1), "130-692-544");
}

// ------------------------------------------------------------------- T90

class T90 : public SlipsTest {
 protected:
  double t90(const std::string& line) { return num(line, "T90"); }
};

TEST_F(T90, ExemptEmploymentIncomeFromTheSlipsPrintsTheForm) {
  // The form is in use but holds nothing yet, hence -1; the exempt 30,000 turns that into 0.
  use("T90");
  EXPECT_EQ(printNum("T90"), -1);
  on("T4", 0, "add_box1_num", "71");
  on("T4", 0, "add_box1_amount", "30000");
  EXPECT_NEAR(t90("line1"), 30000, kCent);
  EXPECT_NEAR(t90("line10000"), 30000, kCent);
  EXPECT_NEAR(t90("line14"), 30000, kCent);
  EXPECT_NEAR(t90("line10026"), 30000, kCent);
  EXPECT_EQ(printNum("T90"), 0);
}

// Exempt CPP benefits enter line 14 and come out again in line 15.
TEST_F(T90, ExemptPensionBenefitsLeaveTheNetExemptIncome) {
  use("T90");
  on("T4A(P)", 0, "exemptIncome", "5000");
  EXPECT_NEAR(t90("line5"), 5000, kCent);
  EXPECT_NEAR(t90("line15"), 5000, kCent);
  EXPECT_NEAR(t90("line14"), 5000, kCent);
  EXPECT_DOUBLE_EQ(t90("line10026"), 0);
  EXPECT_EQ(printNum("T90"), -1);
}

TEST_F(T90, OtherSlipsAndTheLinesTheUserAdds) {
  use("T90");
  on("T4E", 0, "add_box1_num", "18");
  on("T4E", 0, "add_box1_amount", "700");
  on("T5007", 0, "box10", "1200");
  on("T5007", 0, "indian", "X");
  EXPECT_TRUE(enter("T90", "line13_1", "100"));
  EXPECT_NEAR(t90("line7"), 700, kCent);
  EXPECT_NEAR(t90("line13"), 1300, kCent);
  EXPECT_TRUE(enter("T90", "line6", "800"));
  EXPECT_TRUE(enter("T90", "line11", "500"));
  EXPECT_NEAR(t90("line14"), 2300, kCent);  // 700 + 800 - 500 + 1,300
  EXPECT_TRUE(enter("T90", "line2", "1000"));
  EXPECT_TRUE(enter("T90", "line10", "-5000"));
  // 2,300 + 1,000 - 5,000 = -1,700. The negative is kept here, while line10026 below stops at 0.
  EXPECT_NEAR(t90("line14"), -1700, kCent);  // not limited at 0
  EXPECT_DOUBLE_EQ(t90("line10026"), 0);
  EXPECT_TRUE(enter("T90", "line10019", "999"));
  EXPECT_NEAR(t90("line14"), -1700, kCent);
}

}  // namespace
}  // namespace ledger::testing
