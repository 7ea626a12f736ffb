// The T4A slip: its three-digit codes spread over one box each, and the
// places the return takes them from, by the recipient's age and the
// spouse's death. Amounts worked by hand from the slip's rules.
#include <gtest/gtest.h>

#include <string>

#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

class T4A : public SlipsTest {
 protected:
  double a(const std::string& f, int copy = 0) { return num(f, "T4A", copy); }
  void row(int n, const std::string& code, const std::string& amount, int copy = 0) {
    on("T4A", copy, "add_box" + std::to_string(n) + "_num", code);
    on("T4A", copy, "add_box" + std::to_string(n) + "_amount", amount);
  }
};

TEST_F(T4A, RowsOfOneCodeAddUpAndReachEveryReader) {
  row(1, "040", "100");
  row(2, "040", "50");
  EXPECT_NEAR(a("box040"), 150, kCent);
  EXPECT_NEAR(a("line13000"), 150, kCent);
  EXPECT_NEAR(a("line68270"), 150, kCent);
  EXPECT_NEAR(a("line68280"), 150, kCent);
  EXPECT_NEAR(t1("line13000"), 150, kCent);
  // Codes are matched as written: "28" is not code 028.
  row(3, "28", "70");
  EXPECT_DOUBLE_EQ(a("box028"), 0);
  row(3, "028", "70");
  EXPECT_NEAR(a("box028"), 70, kCent);
  EXPECT_NEAR(a("line13000"), 220, kCent);
  // Claimed on another line: not in line 13000.
  on("T4A", 0, "no130", "X");
  EXPECT_NEAR(a("line13000"), 150, kCent);
}

// Where each code goes, one code of 1,000 at a time.
TEST_F(T4A, EachCodeReachesItsLine) {
  struct Case {
    const char* code;
    const char* field;
    const char* t1Line;
  } cases[] = {
      {"104", "line10400", "line10400"}, {"107", "line10400", "line10400"},
      {"156", "line10400", "line10400"}, {"106", "line13000", "line13000"},
      {"154", "line13000", "line13000"}, {"131", "line12500", "line12500"},
      {"034", "box034", "line20600"},
  };
  for (const Case& c : cases) {
    row(1, c.code, "1000");
    EXPECT_NEAR(a(c.field), 1000, kCent) << c.code;
    EXPECT_NEAR(t1(c.t1Line), 1000, kCent) << c.code;
    row(1, "", "");
    EXPECT_DOUBLE_EQ(a(c.field), 0) << c.code;
  }
  // A code that stays on the slip.
  row(1, "108", "1000");
  EXPECT_NEAR(a("box108"), 1000, kCent);
  EXPECT_DOUBLE_EQ(t1("line13000") + t1("line10400"), 0);
}

TEST_F(T4A, ResearchGrantAboveFiveHundredIsIncome) {
  struct Case {
    const char* grant;
    const char* eligible;
    double education, earned, line13010;
  } cases[] = {
      {"500", "", 500, 0, 0},
      {"1500", "", 1500, 1000, 1000},
      {"1500", "X", 0, 0, 0},
  };
  for (const Case& c : cases) {
    row(1, "105", c.grant);
    on("T4A", 0, "education_amount_eligible", c.eligible);
    EXPECT_NEAR(a("educationAmount"), c.education, kCent) << c.grant << c.eligible;
    EXPECT_NEAR(a("earnedIncome"), c.earned, kCent) << c.grant << c.eligible;
    EXPECT_NEAR(t1("line13010"), c.line13010, kCent) << c.grant << c.eligible;
  }
  row(2, "196", "800");
  on("T4A", 0, "education_amount_eligible", "");
  EXPECT_NEAR(a("tuitionAssistance"), 800, kCent);
}

// Box 024 with codes 133 and 194: other income under 65, pension income
// from 65, pension income at any age on the spouse's death.
TEST_F(T4A, AnnuitiesGoByAgeAndTheSpousesDeath) {
  on("T4A", 0, "box024", "1000");
  row(1, "133", "200");
  row(2, "194", "300");
  struct Case {
    bool old;
    const char* death;
    double line11500, line11500_1, line13000, nonPension;
  } cases[] = {
      {false, "", 0, 0, 1500, 1000},
      {true, "", 1500, 0, 0, 0},
      {false, "X", 0, 1500, 0, 0},
      {true, "X", 0, 1500, 0, 0},
  };
  for (const Case& c : cases) {
    c.old ? aged() : born(1980, 5);
    on("T4A", 0, "death_of_spouse", c.death);
    EXPECT_NEAR(a("line11500"), c.line11500, kCent) << c.old << c.death;
    EXPECT_NEAR(a("line11500_1"), c.line11500_1, kCent) << c.old << c.death;
    EXPECT_NEAR(a("line13000"), c.line13000, kCent) << c.old << c.death;
    EXPECT_NEAR(a("nonPensionAmount"), c.nonPension, kCent) << c.old << c.death;
    EXPECT_NEAR(t1("line11500") + t1("line13000"), 1500, kCent) << c.old << c.death;
  }
  // On a single return the spouse's age test reads 0.
  on("T4A", 0, "death_of_spouse", "");
  EXPECT_NEAR(a("spouse_nonPensionAmount"), 1000, kCent);
}

// With both returns prepared the spouse's side of box 024 follows the
// spouse's age: a spouse of 69 takes it as pension income.
TEST_F(T4A, TheSpousesSideFollowsTheSpousesAge) {
  couple();
  on("T4A", 0, "box024", "1000");
  EXPECT_TRUE(enter("ID", "DOB_year", "1980", 0, 1));
  EXPECT_TRUE(enter("ID", "DOB_month", "5", 0, 1));
  EXPECT_NEAR(a("spouse_nonPensionAmount"), 1000, kCent);
  EXPECT_TRUE(enter("ID", "DOB_year", "1950", 0, 1));
  EXPECT_GT(a("spouse_line30100_line1"), 0);
  EXPECT_DOUBLE_EQ(a("spouse_nonPensionAmount"), 0);
  EXPECT_NEAR(a("nonPensionAmount"), 1000, kCent);  // this return's own age: 39
}

TEST_F(T4A, TaxOnPensionIncomeOnlyWithPensionIncome) {
  struct Case {
    const char* box016;
    const char* box022;
    const char* nonPension;
    double pensionTax;
  } cases[] = {
      {"20000", "3000", "", 3000},
      {"20000", "3000", "1000", 2000},
      {"20000", "3000", "4000", 0},
      {"", "3000", "", 0},
  };
  for (const Case& c : cases) {
    on("T4A", 0, "box016", c.box016);
    on("T4A", 0, "box022", c.box022);
    on("T4A", 0, "non_pension_tax", c.nonPension);
    EXPECT_NEAR(a("pension_tax"), c.pensionTax, kCent) << c.box016 << "/" << c.nonPension;
  }
  on("T4A", 0, "SPP", "X");
  on("T4A", 0, "box016", "20000");
  EXPECT_NEAR(a("SPP_pension"), 20000, kCent);
}

TEST_F(T4A, FilingLineTakesTheEnteredAmountOrTheWithheldBoxes) {
  on("T4A", 0, "box018", "4000");
  row(1, "028", "1000");
  on("T4A", 0, "no130", "X");  // still counted here
  on("T4A", 0, "box022", "800");
  EXPECT_DOUBLE_EQ(a("line53450"), 0);
  on("T4A", 0, "income_tax_withheld", "X");
  EXPECT_NEAR(a("line53450"), 5000, kCent);
  on("T4A", 0, "box022", "");
  EXPECT_DOUBLE_EQ(a("line53450"), 0);
  on("T4A", 0, "amount_tax_withheld", "2500");
  EXPECT_NEAR(a("line53450"), 2500, kCent);
}

TEST_F(T4A, AgencyCodesAreRefusedAndChangeNothing) {
  ASSERT_TRUE(enter("T4A", "add_box1_num", "040"));
  for (const char* code : {"014", "036"}) {
    EXPECT_FALSE(enter("T4A", "add_box1_num", code));
    EXPECT_EQ(lastAlert(), "Don't enter box 014 or box 036. These boxes are used by CRA only.");
    EXPECT_EQ(disp("add_box1_num", "T4A"), "040");
  }
  EXPECT_TRUE(enter("T4A", "box016", "014"));  // only the code rows are checked
}

TEST_F(T4A, AdviceOnEntry) {
  ASSERT_TRUE(enter("T4A", "add_box4_num", "135"));
  EXPECT_EQ(lastAlert(), "Please add form MEDICAL to enter the medical expenses.");
  ASSERT_TRUE(enter("T4A", "add_box4_num", "105"));
  EXPECT_EQ(lastAlert(),
            "If you received the amount in box 105 (other than an artist's project grant) for a "
            "program for which you can claim the education amount for this tax year, you can "
            "claim some deduction for the income.\n\nTo claim the deduction, check box Education "
            "Amount Eligible.");
  const std::size_t before = alertCount();
  ASSERT_TRUE(enter("T4A", "box020", "0"));
  EXPECT_EQ(alertCount(), before);  // no amount, no advice
  ASSERT_TRUE(enter("T4A", "box020", "1200"));
  EXPECT_EQ(lastAlert(), "You need to use form T2125 to calculate your net commission income.");
  ASSERT_TRUE(enter("T4A", "box048", "300"));
  EXPECT_EQ(lastAlert(),
            "You need to use form T2125 to calculate your net business/commission income.");
}

}  // namespace
}  // namespace ledger::testing
