// Schedule 5: the spouse or common-law partner amount (base 12,069) and the
// Canada caregiver amount for an infirm spouse (base 23,906, at most 7,140,
// nothing below 7,159 of the spouse's income), both scaled by the part of
// the year the taxpayer was resident. Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ScheduleFixture.h"

namespace ledger::testing {
namespace {

class S5 : public ScheduleTest {
 protected:
  double s5(const std::string& line, int ret = 0) { return num(line, "S5", 0, ret); }
  void claim() { EXPECT_TRUE(enter("T1", "claim30300", "X")); }
};

struct SpouseCase {
  const char* name;
  const char* spouseIncome;  // ID spouse_net_income (TOSI follows)
  const char* infirm;        // line51090
  double line30300_line1, line30300_line5, line30425_line1, line30425_line3, line30425_line5;
};

class S5Spouse : public S5, public ::testing::WithParamInterface<SpouseCase> {};

TEST_P(S5Spouse, FullYearResident) {
  const SpouseCase& c = GetParam();
  claim();
  EXPECT_TRUE(enter("ID", "spouse_net_income", c.spouseIncome));
  EXPECT_TRUE(enter("S5", "line51090", c.infirm));
  EXPECT_DOUBLE_EQ(s5("line30300_line1"), c.line30300_line1);
  EXPECT_DOUBLE_EQ(s5("line30300_line5"), c.line30300_line5);
  EXPECT_DOUBLE_EQ(s5("line30425_line1"), c.line30425_line1);
  EXPECT_DOUBLE_EQ(s5("line30425_line3"), c.line30425_line3);
  EXPECT_DOUBLE_EQ(s5("line30425_line5"), c.line30425_line5);
  EXPECT_DOUBLE_EQ(num("line30300", "T1"), c.line30300_line5);
  EXPECT_EQ(printNum("S5"), c.line30300_line5 != 0 ? 1 : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S5Spouse,
    ::testing::Values(
        // An entered 0: 12069 - 0 = 12069.
        SpouseCase{"no_spouse_income", "0", "0", 12069, 12069, 0, 0, 0},
        // 12069 - 5000 = 7069; no infirmity: no caregiver amount.
        SpouseCase{"spouse_income_5000", "5000", "0", 12069, 7069, 0, 0, 0},
        // Spouse amount 14299 - 20000 -> 0; caregiver 23906 - 20000 = 3906 (< 7140).
        SpouseCase{"infirm_spouse_20000", "20000", "2230", 12069, 0, 23906, 3906, 3906},
        // Spouse amount 14299 - 8000 = 6299; caregiver min(23906 - 8000, 7140) = 7140;
        // 7140 - 6299 = 841.
        SpouseCase{"infirm_spouse_8000", "8000", "2230", 12069, 6299, 23906, 7140, 841},
        // Below 7159: no caregiver amount; 14299 - 7000 = 7299.
        SpouseCase{"infirm_spouse_below_floor", "7000", "2230", 12069, 7299, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(S5, NoClaimWithoutTheTick) {
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  EXPECT_TRUE(enter("S5", "line51090", "2230"));
  EXPECT_DOUBLE_EQ(s5("line30300_line1"), 0);
  EXPECT_DOUBLE_EQ(s5("line30300_line5"), 0);
  EXPECT_DOUBLE_EQ(s5("line30425_line1"), 0);
  EXPECT_EQ(printNum("S5"), -1);
}

TEST_F(S5, SingleReturnNeedsTheSpouseIncomeEntered) {
  claim();
  EXPECT_DOUBLE_EQ(s5("line30300_line1"), 0);
  EXPECT_DOUBLE_EQ(s5("line30300_line5"), 0);
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  ASSERT_EQ(disp("spouse_net_income", "ID"), "0.00");
  EXPECT_DOUBLE_EQ(s5("line30300_line5"), 12069);
}

// With the spouse's return prepared, the spouse's income is known even when
// nothing shows on the identification form.
TEST_F(S5, PreparedSpouseReturnCountsAsKnownIncome) {
  couple();
  claim();
  EXPECT_DOUBLE_EQ(s5("line30300_line1"), 12069);
  EXPECT_DOUBLE_EQ(s5("line30300_line5"), 12069);
}

// Resident half the year: (12069 + 2230) x 0.5 = 7149.50 less the income of
// that part of the year from the appendix (4000) = 3149.50; caregiver
// 23906 x 0.5 = 11953 - 4000 = 7953, held to 7140 x 0.5 = 3570;
// 3570 - 3149.50 = 420.50.
TEST_F(S5, PartYearResident) {
  claim();
  EXPECT_TRUE(enter("ID", "spouse_net_income", "10000"));
  EXPECT_TRUE(enter("APPENDIX", "line52630", "4000"));
  EXPECT_TRUE(enter("S5", "line51090", "2230"));
  set("ID", "rate", "0.5");
  EXPECT_DOUBLE_EQ(s5("line30300_line3"), 7149.50);
  EXPECT_DOUBLE_EQ(s5("line30300_line4"), 4000);
  EXPECT_DOUBLE_EQ(s5("line30300_line5"), 3149.50);
  EXPECT_DOUBLE_EQ(s5("line30425_line1"), 11953);
  EXPECT_DOUBLE_EQ(s5("line30425_line3"), 3570);
  EXPECT_DOUBLE_EQ(s5("line30425_line5"), 420.50);
}

// Line 51120 counts the dependants of Schedule 5A with a line 30450 amount:
// an infirm adult's 23,906 less the dependant's net income, at most 7,140.
// Incomes of 10,000 (13,906, held to 7,140) and 20,000 (3,906) give one;
// 30,000 gives none.
TEST_F(S5, DependantsWithACaregiverAmountCounted) {
  EXPECT_DOUBLE_EQ(s5("line51120"), 0);
  copies("S5A", 3);
  const char* incomes[] = {"10000", "30000", "20000"};
  for (int copy = 0; copy < 3; ++copy) {
    EXPECT_TRUE(enter("S5A", "chart2_relationship", "Parent", copy));
    EXPECT_TRUE(enter("S5A", "chart2_year", "1950", copy));
    EXPECT_TRUE(enter("S5A", "chart2_infirmity_yes", "X", copy));
    EXPECT_TRUE(enter("S5A", "chart2_claim30450", "X", copy));
    set("S5A", "chart2_net_income_1", incomes[copy], copy);
  }
  EXPECT_DOUBLE_EQ(num("line30450_line3", "S5A", 0), 7140);
  EXPECT_DOUBLE_EQ(num("line30450_line3", "S5A", 1), 0);
  EXPECT_DOUBLE_EQ(num("line30450_line3", "S5A", 2), 3906);
  EXPECT_DOUBLE_EQ(s5("line51120"), 2);
  set("S5A", "chart2_net_income_1", "40000", 2);
  EXPECT_DOUBLE_EQ(s5("line51120"), 1);
}

}  // namespace
}  // namespace ledger::testing
