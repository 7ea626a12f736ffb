// Form T778: child care expenses. Limits per child: 8,000 for a child born in
// 2013 or later, 11,000 for a child eligible for the disability amount (any
// age), 5,000 for a child born from 2003 to 2012, or earlier with an
// infirmity; each child counts in one class only. The deduction is the least
// of the limit, the expenses and two thirds of earned income; parts C and D
// at 2.5 % of the limit per week or month. Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

class T778 : public FedFormTest {
 protected:
  void SetUp() override { boot(registryCalculating({"T778", "T1"})); }
  double t778(const std::string& field, int ret = 0) { return num(field, "T778", 0, ret); }
  void child(int row, const char* name, const char* year, const char* expenses,
             const char* infirm = "", const char* disabled = "", int ret = 0) {
    use("T778", ret);
    const std::string n = std::to_string(row);
    EXPECT_TRUE(enter("T778", "name_child" + n, name, 0, ret));
    EXPECT_TRUE(enter("T778", "year_child" + n, year, 0, ret));
    EXPECT_TRUE(enter("T778", "infirmity_child" + n, infirm, 0, ret));
    EXPECT_TRUE(enter("T778", "claim_disability_child" + n, disabled, 0, ret));
    EXPECT_TRUE(enter("T778", "expense_child" + n, expenses, 0, ret));
  }
  // As the slips make it.
  void earned(const char* employment, int ret = 0) { set("T1", "line10100", employment, 0, ret); }
  void spouse(const char* netIncome, int ret = 0) {
    // A couple's marital status is the file's: no entry on the page changes it.
    if (engine().taxpayerNumber == 2)
      set("ID", "married", "X", 0, ret);
    else
      EXPECT_TRUE(enter("ID", "married", "X", 0, ret));
    EXPECT_TRUE(enter("ID", "spouse_net_income", netIncome, 0, ret));
  }
};

struct ChildCase {
  const char* name;
  const char* childName;
  const char* year;
  const char* infirm;
  const char* disabled;
  double young, disabledCount, older, line4;
};

class T778Limits : public T778, public ::testing::WithParamInterface<ChildCase> {};

// One child with 20,000 of expenses and 60,000 earned (two thirds: 40,000):
// the deduction is the child's limit.
TEST_P(T778Limits, EachChildCountsInOneClass) {
  const ChildCase& c = GetParam();
  earned("60000");
  child(1, c.childName, c.year, "20000", c.infirm, c.disabled);
  EXPECT_DOUBLE_EQ(t778("line1_1"), c.young);
  EXPECT_DOUBLE_EQ(t778("line67960_1"), c.disabledCount);
  EXPECT_DOUBLE_EQ(t778("line3_1"), c.older);
  EXPECT_DOUBLE_EQ(t778("line4"), c.line4);
  EXPECT_DOUBLE_EQ(t778("line67950"), 20000);
  EXPECT_DOUBLE_EQ(t778("line9"), c.line4);
  EXPECT_DOUBLE_EQ(t1("line21400"), c.line4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T778Limits,
    ::testing::Values(ChildCase{"age6", "Ann", "2013", "", "", 1, 0, 0, 8000},
                      ChildCase{"age7", "Ann", "2012", "", "", 0, 0, 1, 5000},
                      ChildCase{"age16", "Ann", "2003", "", "", 0, 0, 1, 5000},
                      ChildCase{"age17", "Ann", "2002", "", "", 0, 0, 0, 0},
                      ChildCase{"age17_infirm", "Ann", "2002", "X", "", 0, 0, 1, 5000},
                      // Eligible for the disability amount: 11,000, counted once.
                      ChildCase{"disabled_age9", "Ann", "2010", "", "X", 0, 1, 0, 11000},
                      ChildCase{"disabled_age19_infirm", "Ann", "2000", "X", "X", 0, 1, 0, 11000},
                      ChildCase{"disabled_age3", "Ann", "2016", "", "X", 0, 1, 0, 11000},
                      // A blank year reads as age 2019.
                      ChildCase{"blank_year", "Ann", "", "", "", 0, 0, 0, 0},
                      ChildCase{"blank_year_disabled", "Ann", "", "", "X", 0, 1, 0, 11000},
                      // No name: the expenses count, the child does not.
                      ChildCase{"no_name", "", "2015", "", "", 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(T778, ExpensesOfYoungChildrenAndFirstNames) {
  earned("60000");
  child(1, "Anna Maria Roy", "2014", "3000");
  child(2, " Bob", "2010", "2000");
  set("T778", "name_child2", " Bob");  // untrimmed, as a file may hold it: an entry is trimmed
  child(8, "", "2016", "500");
  EXPECT_EQ(disp("first_name_child1", "T778"), "Anna");
  EXPECT_EQ(disp("first_name_child2", "T778"), "");
  EXPECT_DOUBLE_EQ(t778("line67950"), 5500);
  EXPECT_DOUBLE_EQ(t778("line67954"), 3500);  // born 2014 and 2016
  EXPECT_DOUBLE_EQ(t778("line4"), 13000);     // 8,000 + 5,000
  EXPECT_DOUBLE_EQ(t778("line7"), 5500);      // the expenses
}

// All eight rows in the spouse's return, each child in its class (2019):
// young rows 1 (born 2015) and 6 (2013), older rows 2 (2010), 3 (2000,
// infirm) and 8 (2012), disabled row 4; row 5 has no name, row 7 (2001) is
// too old. The filing amounts: born after 2012 and not disabled, 1,000 +
// 600; infirm or born 2003 to 2012, 2,000 + 3,000 + 4,000 + 800; disabled,
// 4,000. Aged 6 or under, named or not: 1,000 + 500 + 600.
TEST_F(T778, EveryRowCountsInItsClassInTheSpousesReturn) {
  couple();
  child(1, "Ann", "2015", "1000", "", "", 1);
  child(2, "Ben", "2010", "2000", "", "", 1);
  child(3, "Cal", "2000", "3000", "X", "", 1);
  child(4, "Dee", "2005", "4000", "", "X", 1);
  child(5, "", "2016", "500", "", "", 1);
  child(6, "Eve", "2013", "600", "", "", 1);
  child(7, "Fay", "2001", "700", "", "", 1);
  child(8, "Gus Lee", "2012", "800", "", "", 1);
  EXPECT_DOUBLE_EQ(t778("line1_1", 1), 2);
  EXPECT_DOUBLE_EQ(t778("line67960_1", 1), 1);
  EXPECT_DOUBLE_EQ(t778("line3_1", 1), 3);
  EXPECT_DOUBLE_EQ(t778("line9903", 1), 1600);
  EXPECT_DOUBLE_EQ(t778("line9971", 1), 9800);
  EXPECT_DOUBLE_EQ(t778("line9972", 1), 4000);
  EXPECT_DOUBLE_EQ(t778("line67954", 1), 2100);
  EXPECT_DOUBLE_EQ(t778("line67950", 1), 12600);
  EXPECT_EQ(disp("first_name_child8", "T778", 0, 1), "Gus");
  EXPECT_DOUBLE_EQ(t778("line1_1", 0), 0);
}

// The limit of two thirds of earned income.
TEST_F(T778, EarnedIncome) {
  child(1, "Ann", "2014", "8000");
  earned("9000");
  EXPECT_DOUBLE_EQ(t778("line6"), 6000);  // 9,000 x 2/3
  EXPECT_DOUBLE_EQ(t778("line9"), 6000);
  set("T4A", "educationAmount", "500");   // the first 500 add nothing
  EXPECT_DOUBLE_EQ(t778("line6_1"), 9000);
  set("T4A", "educationAmount", "800");   // 300 more
  EXPECT_DOUBLE_EQ(t778("line6_1"), 9300);
  set("T4", "box87", "600");              // while line 31220 is exactly 0
  EXPECT_DOUBLE_EQ(t778("line6_1"), 9900);
  EXPECT_TRUE(enter("T1", "line31220", "50"));
  EXPECT_DOUBLE_EQ(t778("line6_1"), 9300);
  EXPECT_TRUE(enter("T778", "line6_2", "20000"));        // more deducted than earned: 0
  EXPECT_DOUBLE_EQ(t778("line6_1"), 0);
  EXPECT_DOUBLE_EQ(t778("line7"), 0);
  EXPECT_DOUBLE_EQ(t778("line9"), 0);
}

TEST_F(T778, UpperLimitsOfZeroLimitNothing) {
  earned("60000");
  child(1, "Ann", "2014", "8000");
  EXPECT_TRUE(enter("T778", "line8", "1000"));
  EXPECT_DOUBLE_EQ(t778("line9"), 7000);
  EXPECT_TRUE(enter("T778", "line9_1", "5000"));
  EXPECT_DOUBLE_EQ(t778("line9"), 5000);
  EXPECT_TRUE(enter("T778", "line9_1", "0"));
  EXPECT_DOUBLE_EQ(t778("line9"), 7000);
  EXPECT_TRUE(enter("T778", "line25_1", "4000"));
  EXPECT_DOUBLE_EQ(t778("line25"), 4000);
}

// With a spouse, the lower net income claims part B (T1 reads line 9); the
// higher only part C (T1 reads line 25).
TEST_F(T778, LowerIncomeSpouseClaims) {
  child(1, "Ann", "2014", "8000");
  earned("30000");
  spouse("60000");
  EXPECT_DOUBLE_EQ(t778("line9"), 8000);
  EXPECT_DOUBLE_EQ(t1("line21400"), 8000);
  spouse("20000");
  EXPECT_DOUBLE_EQ(t778("line9"), 0);
  EXPECT_DOUBLE_EQ(t1("line21400"), 0);
}

// The higher net income, the other person attending school for 10 weeks:
// 8,000 x 2.5 % = 200 a week, 2,000.
TEST_F(T778, PartCForTheHigherIncome) {
  child(1, "Ann", "2014", "8000");
  earned("60000");
  spouse("30000");
  EXPECT_TRUE(enter("T778", "partC_situation_a", "X"));
  ASSERT_TRUE(enter("T778", "line12_1", "10"));
  EXPECT_DOUBLE_EQ(t778("line10"), 200);
  EXPECT_DOUBLE_EQ(t778("line67980"), 2000);
  EXPECT_DOUBLE_EQ(t778("line14"), 2000);
  EXPECT_DOUBLE_EQ(t778("line9"), 0);
  EXPECT_DOUBLE_EQ(t778("line24"), 2000);
  EXPECT_DOUBLE_EQ(t778("line25"), 2000);
  EXPECT_DOUBLE_EQ(t1("line21400"), 2000);
  EXPECT_EQ(printNum("T778"), 0);
}

// Both returns with a net income of 50,000: one deduction of 8,000, claimed
// in the first return; the spouse's return claims nothing.
TEST_F(T778, EqualIncomesClaimOnce) {
  couple();
  for (int ret : {0, 1}) {
    child(1, "Ann", "2014", "8000", "", "", ret);
    earned("50000", ret);
    spouse("50000", ret);
  }
  EXPECT_DOUBLE_EQ(t778("line21_1", 0), 50000);
  EXPECT_DOUBLE_EQ(t1("line21400", 0), 8000);
  EXPECT_DOUBLE_EQ(t1("line21400", 1), 0);
}

TEST_F(T778, EntryChecks) {
  use("T778");
  EXPECT_TRUE(enter("T778", "line11_1", "12"));
  EXPECT_FALSE(enter("T778", "line11_1", "13"));
  EXPECT_EQ(lastAlert(), "Can't be greater than 12.");
  EXPECT_TRUE(enter("T778", "line16_1", "52"));
  EXPECT_FALSE(enter("T778", "line16_1", "53"));
  EXPECT_EQ(lastAlert(), "Can't be greater than 52.");
  EXPECT_TRUE(enter("T778", "year_child3", "2019"));
  EXPECT_FALSE(enter("T778", "year_child3", "2020"));
  EXPECT_EQ(lastAlert(), "The year of birth of a child can't be after 2019.");
  EXPECT_DOUBLE_EQ(t778("year_child3"), 2019);
}

TEST_F(T778, NotPrintedWhileUnusedOrEmpty) {
  EXPECT_EQ(printNum("T778"), -1);
  use("T778");
  EXPECT_EQ(printNum("T778"), -1);
}

}  // namespace
}  // namespace ledger::testing
