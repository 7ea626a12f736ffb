// Forms T1223 (clergy residence), T1043 (excess RRSP transfers from a RRIF),
// T1212 (deferred security options) and T929 (disability supports), from
// their entries to the T1 lines they reach. Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

// ---------------------------------------------------------------- T1223

struct ClergyCase {
  // The entries are text as typed, an empty string leaving the field blank; the doubles are the
  // lines expected from them.
  const char* name;
  const char* line1, *months, *line6, *claim;
  double line2, line4, line5, line11, line23100;
};

class Clergy : public FedFormTest, public ::testing::WithParamInterface<ClergyCase> {};

TEST_P(Clergy, ResidenceDeduction) {
  const ClergyCase& c = GetParam();
  use("T1223");
  EXPECT_TRUE(enter("T1223", "line1", c.line1));
  EXPECT_TRUE(enter("T1223", "line3", c.months));
  EXPECT_TRUE(enter("T1223", "line6", c.line6));
  EXPECT_TRUE(enter("T1223", "line23100_claim", c.claim));
  EXPECT_DOUBLE_EQ(num("line2", "T1223"), c.line2);
  EXPECT_DOUBLE_EQ(num("line4", "T1223"), c.line4);
  EXPECT_DOUBLE_EQ(num("line5", "T1223"), c.line5);
  EXPECT_DOUBLE_EQ(num("line11", "T1223"), c.line11);
  EXPECT_DOUBLE_EQ(num("line23100", "T1223"), c.line23100);
  EXPECT_DOUBLE_EQ(t1("line23100"), c.line23100);
  // The form prints exactly when it gives a deduction.
  EXPECT_EQ(printNum("T1223"), c.line23100 != 0 ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Clergy,
    ::testing::Values(
        // 60,000 / 3 = 20,000 > 12 x 1,000 capped at 10,000; rent 18,000.
        ClergyCase{"third_of_pay", "60000", "12", "18000", "", 20000, 10000, 20000, 18000, 18000},
        ClergyCase{"four_months", "9000", "4", "18000", "", 3000, 4000, 4000, 4000, 4000},
        // No remuneration: the claim alone, not limited.
        ClergyCase{"claim_only", "", "", "", "5000", 0, 0, 0, 0, 5000},
        // 10,000 + 25,000 claimed, limited by the remuneration of 30,000.
        ClergyCase{"claim_limited", "30000", "10", "10000", "25000", 10000, 10000, 10000, 10000,
                   30000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FedFormTest, ClergyBoxesExcludeEachOther) {
  use("T1223");
  enter("T1223", "member_of_clergy", "X");
  enter("T1223", "member_of_religious_order", "X");
  // Being a member of the clergy and of a religious order may both be ticked; the second tick
  // leaves the first alone.
  EXPECT_EQ(disp("member_of_clergy", "T1223"), "X");
  enter("T1223", "regular_minister", "X");
  // A regular minister replaces the clergy tick but not the religious order one, so the exclusion
  // works on particular pairs and not on the whole group.
  EXPECT_EQ(disp("member_of_clergy", "T1223"), "");
  EXPECT_EQ(disp("member_of_religious_order", "T1223"), "X");
  enter("T1223", "full_time_yes", "X");
  enter("T1223", "full_time_no", "X");
  EXPECT_EQ(disp("full_time_yes", "T1223"), "");
  enter("T1223", "in_charge", "X");
  enter("T1223", "engaged_exclusively", "X");
  // The later tick wins in this pair too, and the earlier box is emptied rather than the new entry
  // being refused.
  EXPECT_EQ(disp("in_charge", "T1223"), "");
  EXPECT_EQ(disp("engaged_exclusively", "T1223"), "X");
}

// Until the form is put in use its fields cannot be found, which is why the tests above call use
// before entering anything.
TEST_F(FedFormTest, ClergyFormUnusedHasNoFields) {
  EXPECT_EQ(copyOf("T1223")->field("line1"), nullptr);
  EXPECT_EQ(printNum("T1223"), -1);
}

// ---------------------------------------------------------------- T1043

struct RrifCase {
  // line5 is the excess, line1 less line2 and line3; line8 is the withdrawal, line6 less line7;
  // line9 is the deduction, the lesser of those two but at least 0.
  const char* name;
  const char* line1, *line2, *line3, *line6, *line7;
  double line5, line8, line9;
};

class ExcessTransfer : public FedFormTest, public ::testing::WithParamInterface<RrifCase> {};

TEST_P(ExcessTransfer, LesserOfExcessAndWithdrawal) {
  const RrifCase& c = GetParam();
  use("T1043");
  EXPECT_TRUE(enter("T1043", "line1", c.line1));
  EXPECT_TRUE(enter("T1043", "line2", c.line2));
  EXPECT_TRUE(enter("T1043", "line3", c.line3));
  EXPECT_TRUE(enter("T1043", "line6", c.line6));
  EXPECT_TRUE(enter("T1043", "line7", c.line7));
  EXPECT_DOUBLE_EQ(num("line5", "T1043"), c.line5);
  EXPECT_DOUBLE_EQ(num("line8", "T1043"), c.line8);
  EXPECT_DOUBLE_EQ(num("line9", "T1043"), c.line9);
  EXPECT_DOUBLE_EQ(t1("line23200"), c.line9);
}

// In "excess", 10,000 - 4,000 - 1,000 = 5,000 is below the 8,000 withdrawn. In "withdrawal", 3,000
// - 1,000 = 2,000 is the lower side.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExcessTransfer,
    ::testing::Values(RrifCase{"excess", "10000", "4000", "1000", "8000", "", 5000, 8000, 5000},
                      RrifCase{"withdrawal", "10000", "", "", "3000", "1000", 10000, 2000, 2000},
                      // Below zero the deduction is 0, never a negative deduction.
                      RrifCase{"negative_excess", "1000", "4000", "1000", "8000", "", -4000, 8000, 0},
                      RrifCase{"negative_withdrawal", "10000", "", "", "1000", "3000", 10000, -2000,
                               0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- T1212

TEST_F(FedFormTest, DeferredSecurityOptions) {
  EXPECT_TRUE(enter("T1212", "line1", "10000"));
  // Even a zero is refused while Schedule 3 has no amount on these lines, so the check looks at
  // the schedule and not at the size of the entry.
  EXPECT_FALSE(enter("T1212", "line65210", "0"));
  EXPECT_EQ(lastAlert(), "First enter lines 13199 and 13200 in Schedule 3.");
  set("S3", "line13199", "500");  // as Schedule 3 works it out
  ASSERT_TRUE(enter("T1212", "line65210", "4000"));
  EXPECT_DOUBLE_EQ(num("line65220", "T1212"), 6000);
  EXPECT_DOUBLE_EQ(t1("line24900"), 2000);  // half of 4,000
  EXPECT_EQ(printNum("T1212"), 0);
  EXPECT_TRUE(enter("T1212", "line65210", "12000"));
  EXPECT_DOUBLE_EQ(num("line65220", "T1212"), 0);
  EXPECT_TRUE(enter("T1212", "line1", ""));
  EXPECT_EQ(printNum("T1212"), -1);
}

// ---------------------------------------------------------------- T929

class DisabilitySupports : public FedFormTest {
 protected:
  // The T1 lines are given as the return would work them out.
  void SetUp() override { boot(registryCalculating({"T929"})); }
  double t929(const std::string& line) { return num(line, "T929"); }
  void expenses(const char* paid, const char* reimbursed) {
    use("T929");
    EXPECT_TRUE(enter("T929", "amount1", paid));
    EXPECT_TRUE(enter("T929", "reimburse3", reimbursed));
  }
};

TEST_F(DisabilitySupports, LimitedByEarnedIncome) {
  expenses("5000", "1000");
  EXPECT_TRUE(enter("T1", "line10100", "30000"));
  EXPECT_TRUE(enter("T1", "line15000", "30000"));
  EXPECT_DOUBLE_EQ(t929("line3"), 4000);
  EXPECT_DOUBLE_EQ(t929("line11"), 30000);
  // The net expenses of 4,000 are below the earned income limit of 30,000, so they are deducted in
  // full.
  EXPECT_DOUBLE_EQ(t929("line12"), 4000);
  EXPECT_EQ(printNum("T929"), 0);
  EXPECT_TRUE(enter("T929", "reimburse3", "6000"));
  // Reimbursements of 6,000 exceed the expenses of 5,000, and the result stops at zero.
  EXPECT_DOUBLE_EQ(t929("line3"), 0);
  EXPECT_DOUBLE_EQ(t929("line12"), 0);
}

// line9 is 375 for each week, and line10 is what remains of it after the other limits.
struct AttendanceCase {
  const char* weeks;
  double line9, line10;
};

class Attendance : public DisabilitySupports, public ::testing::WithParamInterface<AttendanceCase> {};

// No earned income, net income 20,000, 375 a week.
TEST_P(Attendance, WeeksAtSchool) {
  const AttendanceCase& c = GetParam();
  expenses("25000", "");
  EXPECT_TRUE(enter("T1", "line15000", "20000"));
  ASSERT_TRUE(enter("T929", "line8_1", c.weeks));
  EXPECT_DOUBLE_EQ(t929("line7"), 20000);
  EXPECT_DOUBLE_EQ(t929("line9"), c.line9);
  EXPECT_DOUBLE_EQ(t929("line10"), c.line10);
  EXPECT_DOUBLE_EQ(t929("line12"), c.line10);
}

// 10 x 375 = 3,750 is allowed whole, while 52 x 375 = 19,500 is cut to 15,000.
INSTANTIATE_TEST_SUITE_P(Cases, Attendance,
                         ::testing::Values(AttendanceCase{"10", 3750, 3750},
                                           AttendanceCase{"52", 19500, 15000}));

TEST_F(DisabilitySupports, EntriesAndEarnedIncome) {
  expenses("5000", "");
  // 52 weeks is accepted by the attendance case above, so 53 is the first whole number refused.
  EXPECT_FALSE(enter("T929", "line8_1", "53"));
  EXPECT_EQ(lastAlert(), "Can't be greater than 52.");
  set("T1", "line13500", "-5000");  // a business loss leaves no earned income
  EXPECT_DOUBLE_EQ(t929("line4"), 0);
  set("T4A", "earnedIncome", "7000");  // a scholarship counts
  // The loss is set against the scholarship before the floor at zero: 7,000 - 5,000 = 2,000.
  // Flooring the loss by itself would give 7,000.
  EXPECT_DOUBLE_EQ(t929("line4"), 2000);
  EXPECT_TRUE(enter("T1", "line15000", "10000"));
  EXPECT_TRUE(enter("T1", "line20800", "3000"));
  EXPECT_DOUBLE_EQ(t929("line5"), 7000);
}

}  // namespace
}  // namespace ledger::testing
