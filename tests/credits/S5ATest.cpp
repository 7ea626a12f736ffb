// Schedule 5A: each dependant's federal amounts, the entry checks and
// reactions, and the provincial and territorial amounts of every
// jurisdiction. Figures worked out by hand from the schedule's amounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tests/support/ScheduleFixture.h"

namespace ledger::testing {
namespace {

class S5A : public ScheduleTest {
 protected:
  double s5a(const std::string& line, int copy = 0) { return num(line, "S5A", copy); }
  // A dependant's chart entries of one copy.
  void dependant(const char* relationship, const char* year, const char* netIncome, int copy = 0) {
    EXPECT_TRUE(enter("S5A", "chart2_relationship", relationship, copy));
    EXPECT_TRUE(enter("S5A", "chart2_year", year, copy));
    EXPECT_TRUE(enter("S5A", "chart2_net_income", netIncome, copy));
  }
  void tick(const char* box, int copy = 0) { EXPECT_TRUE(enter("S5A", box, "X", copy)); }
};

// ------------------------------------------------------------ line 30400 and 30425

struct EligibleCase {
  const char* name;
  const char* relationship;
  const char* year;
  bool infirm;
  bool caregiver;  // FCA_yes
  const char* netIncome;
  double line1, line51100, line5, line30425;
};

class S5AEligible : public S5A, public ::testing::WithParamInterface<EligibleCase> {};

TEST_P(S5AEligible, AmountForAnEligibleDependant) {
  const EligibleCase& c = GetParam();
  dependant(c.relationship, c.year, c.netIncome);
  if (c.infirm) tick("chart2_infirmity_yes");
  if (c.caregiver) tick("FCA_yes");
  tick("chart2_claim30400");
  EXPECT_DOUBLE_EQ(s5a("line30400_line1"), c.line1);
  EXPECT_DOUBLE_EQ(s5a("line51100"), c.line51100);
  EXPECT_DOUBLE_EQ(s5a("chart2_amount30400"), c.line5);
  EXPECT_DOUBLE_EQ(s5a("line30425_line5"), c.line30425);
  EXPECT_DOUBLE_EQ(num("line30425", "T1"), c.line30425);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S5AEligible,
    ::testing::Values(
        // 12069 + 2230 = 14299 - 5000 = 9299; net income under 7159: no line 30425.
        EligibleCase{"parent_low_income", "parent", "1950", false, true, "5000", 12069, 2230, 9299, 0},
        // 14299 - 10000 = 4299; 30425: min(23906 - 10000, 7140) = 7140 - 4299 = 2841.
        EligibleCase{"parent_with_caregiver", "parent", "1950", false, true, "10000", 12069, 2230, 4299, 2841},
        // Just under the least net income: 14299 - 7158.99 = 7140.01 and no line 30425.
        EligibleCase{"under_least_income", "parent", "1950", false, true, "7158.99", 12069, 2230, 7140.01, 0},
        // Without the caregiver answer: 12069 - 3000 = 9069, no line 30425.
        EligibleCase{"no_caregiver", "grandparent", "1940", false, false, "3000", 12069, 0, 9069, 0},
        // A child born in 2001 passes the age test of line 30400 (2001 or later).
        EligibleCase{"child_born_2001", "child", "2001", false, false, "0", 12069, 0, 12069, 0},
        // A brother born in 2000 only with an infirmity.
        EligibleCase{"adult_brother", "brother", "2000", false, false, "0", 0, 0, 0, 0},
        EligibleCase{"infirm_adult_sister", "sister", "2000", true, false, "1000", 12069, 0, 11069, 0},
        // Any other relationship gives nothing.
        EligibleCase{"other_relationship", "friend", "1950", true, true, "0", 0, 0, 0, 0},
        EligibleCase{"empty_relationship", "", "1950", true, true, "0", 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(S5A, EligibleDependantProratedAndReadByTheReturn) {
  set("ID", "rate", "0.5");
  dependant("parent", "1950", "2000");
  tick("FCA_yes");
  tick("chart2_claim30400");
  // (12069 + 2230) x 0.5 = 7149.50 - 2000 = 5149.50.
  EXPECT_DOUBLE_EQ(s5a("line30400_line3"), 7149.5);
  EXPECT_DOUBLE_EQ(s5a("chart2_amount30400"), 5149.5);
  EXPECT_DOUBLE_EQ(num("line30400", "T1"), 5149.5);
  EXPECT_EQ(printNum("S5A"), 1);
  // The worksheet copies of the chart follow the claim.
  EXPECT_TRUE(enter("S5A", "chart2_first_name", "Ann"));
  EXPECT_TRUE(enter("S5A", "chart2_last_name", "Lee"));
  EXPECT_EQ(disp("line30400_name", "S5A"), "Ann Lee");
  EXPECT_EQ(disp("line30400_year", "S5A"), "1950");
  EXPECT_EQ(disp("line30400_relationship", "S5A"), "parent");
  EXPECT_TRUE(enter("S5A", "chart2_claim30400", ""));
  EXPECT_EQ(disp("line30400_name", "S5A"), "");
  EXPECT_DOUBLE_EQ(num("line30400", "T1"), 0);
}

TEST_F(S5A, NetIncomeNeverBelowZeroAndTheDesignatedBenefitOnlyForTheEligibleDependant) {
  set("RC62", "line11701", "300");
  ASSERT_DOUBLE_EQ(num("line11701", "T1"), 300);
  dependant("parent", "1950", "-500");
  EXPECT_DOUBLE_EQ(s5a("chart2_net_income_1"), 0);
  EXPECT_DOUBLE_EQ(s5a("chart2_net_income_2"), 0);
  tick("chart2_claim30400");
  EXPECT_DOUBLE_EQ(s5a("chart2_net_income_1"), 300);  // 0 + 300
  EXPECT_DOUBLE_EQ(s5a("chart2_net_income_2"), 300);
  EXPECT_DOUBLE_EQ(s5a("line51106"), 300);
}

// ------------------------------------------------------------ line 30450

struct InfirmAdultCase {
  const char* name;
  const char* year;
  const char* netIncome;
  const char* limit;  // line30450_line3_1
  double line1, line3;
};

class S5AInfirmAdult : public S5A, public ::testing::WithParamInterface<InfirmAdultCase> {};

TEST_P(S5AInfirmAdult, CaregiverAmountForAnInfirmAdult) {
  const InfirmAdultCase& c = GetParam();
  dependant("brother", c.year, c.netIncome);
  tick("chart2_infirmity_yes");
  // A dependant under 18 at the end of the year can't be claimed here.
  EXPECT_EQ(enter("S5A", "chart2_claim30450", "X"), std::atoi(c.year) < 2002);
  EXPECT_TRUE(enter("S5A", "line30450_line3_1", c.limit));
  EXPECT_DOUBLE_EQ(s5a("line30450_line1"), c.line1);
  EXPECT_DOUBLE_EQ(s5a("chart2_amount30450"), c.line3);
  EXPECT_DOUBLE_EQ(s5a("line51120_1"), c.line3 != 0 ? 1 : 0);
  EXPECT_DOUBLE_EQ(num("line30450", "T1"), c.line3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S5AInfirmAdult,
    ::testing::Values(
        // 23906 - 20000 = 3906, under the 7140 cap.
        InfirmAdultCase{"partial", "1960", "20000", "0", 23906, 3906},
        // 23906 - 10000 = 13906, capped at 7140.
        InfirmAdultCase{"capped", "1960", "10000", "0", 23906, 7140},
        // A limit of 5000 below 13906 holds it there.
        InfirmAdultCase{"limited", "1960", "10000", "5000", 23906, 5000},
        // A limit above the amount changes nothing; the cap still applies.
        InfirmAdultCase{"limit_above", "1960", "10000", "20000", 23906, 7140},
        // Born in 2001: 18 at the end of the year.
        InfirmAdultCase{"born_2001", "2001", "0", "0", 23906, 7140},
        InfirmAdultCase{"born_2002", "2002", "0", "0", 0, 0},
        InfirmAdultCase{"no_birth_year", "", "0", "0", 0, 0},
        // Income above the base: nothing.
        InfirmAdultCase{"high_income", "1960", "30000", "0", 23906, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(S5A, InfirmAdultAmountProratedAndNotWithTheEligibleDependantAmount) {
  set("ID", "rate", "0.5");
  dependant("parent", "1950", "10000");
  tick("chart2_infirmity_yes");
  tick("chart2_claim30450");
  // 23906 x 0.5 = 11953 - 10000 = 1953, under 7140 x 0.5 = 3570.
  EXPECT_DOUBLE_EQ(s5a("line30450_line3"), 1953);
  EXPECT_TRUE(enter("S5A", "chart2_net_income", "0"));
  EXPECT_DOUBLE_EQ(s5a("line30450_line3"), 3570);  // 11953 capped at 3570
  tick("chart2_claim30400");  // now an eligible dependant: 12069 x 0.5 = 6034.50
  EXPECT_DOUBLE_EQ(s5a("chart2_amount30400"), 6034.5);
  EXPECT_DOUBLE_EQ(s5a("line30450_line1"), 0);
  EXPECT_DOUBLE_EQ(s5a("chart2_amount30450"), 0);
}

// ------------------------------------------------------------ line 30500

TEST_F(S5A, InfirmChildUnder18) {
  EXPECT_EQ(disp("chart2_claim30500", "S5A"), "30500");  // ticked from the start
  dependant("child", "2010", "0");
  EXPECT_DOUBLE_EQ(s5a("chart2_amount30500"), 0);  // no caregiver answer yet
  tick("FCA_yes");
  EXPECT_DOUBLE_EQ(s5a("chart2_amount30500"), 2230);
  EXPECT_DOUBLE_EQ(s5a("chart2_line30499"), 1);
  EXPECT_DOUBLE_EQ(num("line30499", "T1"), 1);
  EXPECT_TRUE(enter("S5A", "chart2_year", "2001"));
  EXPECT_DOUBLE_EQ(s5a("chart2_amount30500"), 0);
  EXPECT_TRUE(enter("S5A", "chart2_year", ""));
  EXPECT_DOUBLE_EQ(s5a("chart2_amount30500"), 0);  // an empty year never qualifies
  // A second copy starts with the box ticked too.
  copies("S5A", 2);
  EXPECT_EQ(disp("chart2_claim30500", "S5A", 1), "30500");
}

TEST_F(S5A, CaregiverAdditionNotWhereTheChildAmountIsClaimed) {
  dependant("child", "2010", "0");
  tick("FCA_yes");
  tick("chart2_claim30400");
  EXPECT_DOUBLE_EQ(s5a("chart2_amount30500"), 2230);
  EXPECT_DOUBLE_EQ(s5a("line51100"), 0);
  EXPECT_DOUBLE_EQ(s5a("chart2_amount30400"), 12069);
}

// ------------------------------------------------------------ line 31800

struct DisabilityCase {
  const char* name;
  const char* year;
  const char* careExpenses;  // line31600_line2_1
  const char* line4;
  const char* line6;
  const char* limit;  // line31800_line7_1
  double supplement, line3, amount;
};

class S5ADisability : public S5A, public ::testing::WithParamInterface<DisabilityCase> {};

TEST_P(S5ADisability, DisabilityAmountTransferred) {
  const DisabilityCase& c = GetParam();
  dependant("child", c.year, "0");
  tick("chart2_claim31800");
  EXPECT_TRUE(enter("S5A", "line31600_line2_1", c.careExpenses));
  EXPECT_TRUE(enter("S5A", "line31800_line4", c.line4));
  EXPECT_TRUE(enter("S5A", "line31800_line6", c.line6));
  EXPECT_TRUE(enter("S5A", "line31800_line7_1", c.limit));
  EXPECT_DOUBLE_EQ(s5a("line31600_line5"), c.supplement);
  EXPECT_DOUBLE_EQ(s5a("line31800_line3"), c.line3);
  EXPECT_DOUBLE_EQ(s5a("chart2_amount31800"), c.amount);
  EXPECT_DOUBLE_EQ(num("line31800", "T1"), c.amount);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S5ADisability,
    ::testing::Values(
        // Under 18: 4909 - (3000 - 2875) = 4784; 8416 + 4784 = 13200.
        DisabilityCase{"minor_with_care", "2010", "3000", "0", "0", "0", 4784, 13200, 13200},
        // Care expenses under the threshold leave the whole supplement: 8416 + 4909.
        DisabilityCase{"minor_little_care", "2010", "1000", "0", "0", "0", 4909, 13325, 13325},
        // Care expenses that use up the supplement: 4909 - (9000 - 2875) < 0.
        DisabilityCase{"supplement_used_up", "2010", "9000", "0", "0", "0", 0, 8416, 8416},
        // Born in 2001: no supplement.
        DisabilityCase{"adult", "2001", "0", "0", "0", "0", 0, 8416, 8416},
        // Line 6 used by the dependant: 13200 - 1000 = 12200.
        DisabilityCase{"dependant_uses_part", "2010", "3000", "0", "1000", "0", 4784, 13200, 12200},
        // Line 4 adds to line 5 (13700), but the amount stays at most line 3.
        DisabilityCase{"line4_capped_by_line3", "2010", "3000", "500", "0", "0", 4784, 13200, 13200},
        // An entered limit of 5000.
        DisabilityCase{"limited", "2010", "3000", "0", "0", "5000", 4784, 13200, 5000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(S5A, DisabledChildMarkerAndProratedAmount) {
  set("ID", "rate", "0.5");
  dependant("child", "2001", "0");
  tick("chart2_claim31800");
  EXPECT_DOUBLE_EQ(s5a("chart2_amount31800"), 4208);  // 8416 x 0.5
  EXPECT_DOUBLE_EQ(s5a("disability_child"), 1);
  EXPECT_DOUBLE_EQ(s5a("dependent_child"), 1);
  EXPECT_DOUBLE_EQ(num("disability_child", "T1"), 1);
  EXPECT_EQ(printNum("S5A"), 1);  // a line 31800 claim alone is a claim to print
  EXPECT_TRUE(enter("S5A", "chart2_relationship", "grandchild"));
  EXPECT_DOUBLE_EQ(s5a("disability_child"), 0);
  EXPECT_DOUBLE_EQ(s5a("dependent_child"), 0);
}

// ------------------------------------------------------------ line 33199

struct MedicalCase {
  const char* name;
  const char* netIncome;
  bool claimed;
  double line2, amount;
};

class S5AMedical : public S5A, public ::testing::WithParamInterface<MedicalCase> {};

TEST_P(S5AMedical, MedicalExpensesForOtherDependants) {
  const MedicalCase& c = GetParam();
  dependant("parent", "1950", c.netIncome);
  if (c.claimed) tick("chart2_claim33199");
  EXPECT_TRUE(enter("S5A", "line33199_line1", "5000"));
  EXPECT_TRUE(enter("S5A", "line33199_cost1", "12000"));   // capped at 10000
  EXPECT_TRUE(enter("S5A", "line33199_van1", "30000"));    // 20 % = 6000, capped at 5000
  EXPECT_TRUE(enter("S5A", "line33199_moving1", "2500"));  // capped at 2000
  EXPECT_DOUBLE_EQ(s5a("line33199_line2"), c.line2);
  EXPECT_DOUBLE_EQ(s5a("chart2_amount33199"), c.amount);
  EXPECT_DOUBLE_EQ(num("line33199", "T1"), c.amount);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S5AMedical,
    ::testing::Values(
        // 5000 + 10000 + 5000 + 2000 = 22000 - 3 % of 50000 (1500) = 20500.
        MedicalCase{"three_percent", "50000", true, 1500, 20500},
        // 3 % of 100000 = 3000, held to 2352: 22000 - 2352 = 19648.
        MedicalCase{"threshold_cap", "100000", true, 2352, 19648},
        MedicalCase{"not_claimed", "50000", false, 1500, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ entry checks

struct EntryCase {
  const char* name;
  const char* province;
  bool married;
  const char* field;
  const char* value;
  const char* message;  // "" when accepted
};

class S5AEntry : public S5A, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(S5AEntry, Caps) {
  const EntryCase& c = GetParam();
  if (*c.province) province(c.province);
  if (c.married) { EXPECT_TRUE(enter("ID", "married", "X")); }
  const std::size_t before = alertCount();
  const bool accepted = enter("S5A", c.field, c.value);
  EXPECT_EQ(accepted, *c.message == 0);
  if (*c.message) {
    ASSERT_GT(alertCount(), before);
    EXPECT_EQ(lastAlert(), c.message);
  }
}

const char kFollowFederal[] =
    "Your marital status is not married or living common-law, or, you are resident of BC or YT.\n"
    "In this case, provincial adoption expenses amount will be calculated based on federal adoption "
    "expenses amount.\n"
    "Please enter line 31300 instead of line 58330.";

INSTANTIATE_TEST_SUITE_P(
    Cases, S5AEntry,
    ::testing::Values(
        EntryCase{"tuition_at_cap", "", false, "chart2_amount32400", "5000", ""},
        EntryCase{"tuition_over_cap", "", false, "chart2_amount32400", "5000.01",
                  "You can claim maximum $5,000 for each child."},
        EntryCase{"ontario_tuition_at_cap", "ON", false, "chart2_amount58600", "7033", ""},
        EntryCase{"ontario_tuition_over_cap", "ON", false, "chart2_amount58600", "7033.01",
                  "You can claim maximum $7,033 for each child."},
        EntryCase{"provincial_tuition_over_cap", "AB", false, "chart2_amount58600", "5000.01",
                  "You can claim maximum $5,000 for each child."},
        EntryCase{"adoption_at_cap", "", false, "chart2_amount31300", "16255", ""},
        EntryCase{"adoption_over_cap", "", false, "chart2_amount31300", "16255.01",
                  "The maximum claim for each child is $16,255."},
        EntryCase{"ontario_adoption_married", "ON", true, "chart2_amount58330", "12910", ""},
        EntryCase{"ontario_adoption_over_cap", "ON", true, "chart2_amount58330", "12910.01",
                  "The maximum claim for each child is $12,910 for ON."},
        EntryCase{"alberta_adoption_over_cap", "AB", true, "chart2_amount58330", "13247.01",
                  "The maximum claim for each child is $13,247 for AB."},
        EntryCase{"manitoba_adoption_over_cap", "MB", true, "chart2_amount58330", "10000.01",
                  "The maximum claim for each child is $10,000 for MB."},
        EntryCase{"newfoundland_adoption_over_cap", "NL", true, "chart2_amount58330", "12704.01",
                  "The maximum claim for each child is $12,704 for NL."},
        EntryCase{"adoption_unmarried", "ON", false, "chart2_amount58330", "100", kFollowFederal},
        EntryCase{"bc_adoption_married", "BC", true, "chart2_amount58330", "100", kFollowFederal},
        EntryCase{"yukon_adoption_over_cap", "YT", true, "chart2_amount58330", "16255.01",
                  "The maximum claim for each child is $16,255 for YT."},
        EntryCase{"adoption_no_credit", "NS", true, "chart2_amount58330", "100",
                  "You can't claim adoption expenses tax credit for NS."},
        EntryCase{"adoption_no_province", "", true, "chart2_amount58330", "100",
                  "First select your province of residence on December 31 on form ID."},
        EntryCase{"fitness_at_cap", "", false, "chart2_amount63800", "1000", ""},
        EntryCase{"fitness_over_cap", "", false, "chart2_amount63800", "1000.01",
                  "The maximum claim for each child is $1000.\n"
                  "For child with disabilities and under 18, first claim line 31800."},
        EntryCase{"activity_over_cap", "", false, "chart2_amount58326", "500.01",
                  "The maximum claim for each child is $500.\n"
                  "For child with disabilities and under 18, first claim line 31800."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(S5A, ChildAmountCapsOfADisabledChildUnder18) {
  dependant("child", "2010", "0");
  tick("chart2_claim31800");
  EXPECT_TRUE(enter("S5A", "chart2_amount63800", "1500"));
  EXPECT_FALSE(enter("S5A", "chart2_amount63800", "1500.01"));
  EXPECT_EQ(lastAlert(), "The maximum claim for each child with disabilities and under 18 is $1500.");
  EXPECT_TRUE(enter("S5A", "chart2_amount58326", "1000"));
  EXPECT_FALSE(enter("S5A", "chart2_amount58326", "1000.01"));
  EXPECT_EQ(lastAlert(), "The maximum claim for each child with disabilities and under 18 is $1000.");
}

TEST_F(S5A, ClaimBoxesCheckTheYearOfBirth) {
  dependant("child", "2002", "0");
  EXPECT_FALSE(enter("S5A", "chart2_claim30450", "X"));
  EXPECT_EQ(lastAlert(), "You can't claim line 30450 for a dependant under 18.");
  EXPECT_FALSE(enter("S5A", "chart2_claim58400", "X"));
  EXPECT_EQ(lastAlert(), "You can't claim line 58400 for a dependant under 18.");
  dependant("parent", "1960", "0");
  EXPECT_FALSE(enter("S5A", "chart2_claim58400", "X"));
  EXPECT_EQ(lastAlert(), "You can't claim line 58400 for a parent/grandparent under 65.");
  EXPECT_TRUE(enter("S5A", "chart2_infirmity_yes", "X"));
  EXPECT_TRUE(enter("S5A", "chart2_claim58400", "X"));
  EXPECT_TRUE(enter("S5A", "chart2_infirmity_yes", ""));
  EXPECT_TRUE(enter("S5A", "chart2_year", "1954"));
  EXPECT_TRUE(enter("S5A", "chart2_claim58400", "X"));
  // Without a year of birth the boxes are accepted.
  EXPECT_TRUE(enter("S5A", "chart2_year", ""));
  EXPECT_TRUE(enter("S5A", "chart2_claim30450", "X"));
}

TEST_F(S5A, LineThirtyFourHundredForOneDependantOnly) {
  copies("S5A", 2);
  EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X", 0));
  EXPECT_FALSE(enter("S5A", "chart2_claim30400", "X", 1));
  EXPECT_EQ(lastAlert(), "You can only claim line 30400 for one dependant.");
  EXPECT_EQ(disp("chart2_claim30400", "S5A", 1), "");
  // Taking the claim back is always accepted; then the other copy may claim.
  EXPECT_TRUE(enter("S5A", "chart2_claim30400", "", 0));
  EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X", 1));
}

TEST_F(S5A, AClaimThatNoLongerAppliesCanBeTakenBack) {
  province("BC");
  EXPECT_TRUE(enter("ID", "married", "X"));
  set("S5A", "chart2_amount58330", "500");  // entered before a move to British Columbia
  EXPECT_TRUE(enter("S5A", "chart2_amount58330", "0"));
  EXPECT_TRUE(enter("S5A", "chart2_claim30450", "X"));
  EXPECT_TRUE(enter("S5A", "chart2_year", "2005"));
  EXPECT_TRUE(enter("S5A", "chart2_claim30450", ""));
}

// ------------------------------------------------------------ reactions and printing

TEST_F(S5A, ExclusiveAnswersAndReminders) {
  EXPECT_TRUE(enter("S5A", "FCA_yes", "X"));
  EXPECT_TRUE(enter("S5A", "FCA_no", "X"));
  EXPECT_EQ(disp("FCA_yes", "S5A"), "");
  EXPECT_TRUE(enter("S5A", "chart2_infirmity_yes", "X"));
  EXPECT_TRUE(enter("S5A", "chart2_infirmity_no", "X"));
  EXPECT_EQ(disp("chart2_infirmity_yes", "S5A"), "");

  // A relationship the disability amount is transferred from, so that the
  // reminder is the only alert.
  EXPECT_TRUE(enter("S5A", "chart2_relationship", "child"));
  std::size_t before = alertCount();
  EXPECT_TRUE(enter("S5A", "chart2_claim31800", "X"));
  ASSERT_EQ(alertCount(), before + 1);
  EXPECT_EQ(lastAlert(),
            "Please also enter chart for line 31800 and chart for line 31600 (dependent return) on page 2.\n"
            "Use chart for line 58480 on page 3 to calculate provincial credit.");
  EXPECT_TRUE(enter("S5A", "chart2_claim33199", "X"));
  EXPECT_EQ(lastAlert(), "Please enter chart for line 33199 on page 2.");
  EXPECT_TRUE(enter("S5A", "chart2_claim30500", ""));
  before = alertCount();
  EXPECT_TRUE(enter("S5A", "chart2_claim30500", "X"));
  ASSERT_EQ(alertCount(), before + 1);
  EXPECT_EQ(lastAlert(), "Please enter in the chart date of birth for the child to claim line 30500.");
  EXPECT_TRUE(enter("S5A", "chart2_year", "2010"));
  before = alertCount();
  EXPECT_TRUE(enter("S5A", "chart2_claim30500", "30500"));
  EXPECT_EQ(alertCount(), before);
}

// The relationship is chosen from the list, whose values are the words the
// amounts test; a text typed before the row was a list is read as the
// list's word when it names one but for its case or blanks, and otherwise
// leaves the claim at 0 and says so when the claim is ticked. A son born
// in 2012, net income 0: 12,069 on line 30400.
TEST_F(S5A, AnEligibleDependantIsClaimedWhateverTheCaseOfTheRelationship) {
  const FieldData* row = findField("chart2_relationship", "S5A");
  ASSERT_NE(row, nullptr);
  std::vector<std::string> offered;
  for (const Choice& c : std::span<const Choice>(showOf(*row).choices)) offered.push_back(c.value);
  for (const char* tested : {"parent", "grandparent", "child", "grandchild", "brother", "sister", "spouse",
                             "common-law partner"})
    EXPECT_NE(std::find(offered.begin(), offered.end(), tested), offered.end()) << tested;

  struct Case {
    const char* typed;
    const char* stored;
    double line30400;
  };
  const Case cases[] = {
      {"child", "child", 12069}, {"Child", "child", 12069}, {"CHILD", "child", 12069}, {" child ", "child", 12069},
      // A word an older file holds for a child, with or without "my".
      {"Son", "child", 12069},   {"my son", "child", 12069}, {"DAUGHTER", "child", 12069},
      {"cousin", "cousin", 0},   {"stepson", "stepson", 0},
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_TRUE(enter("S5A", "chart2_first_name", "Finn"));
    EXPECT_TRUE(enter("S5A", "chart2_last_name", "Hale"));
    dependant(c.typed, "2012", "0");
    const std::size_t before = alertCount();
    tick("chart2_claim30400");
    EXPECT_EQ(disp("chart2_relationship", "S5A"), c.stored) << c.typed;
    EXPECT_DOUBLE_EQ(s5a("line30400_line1"), c.line30400) << c.typed;
    EXPECT_DOUBLE_EQ(num("line30400", "T1"), c.line30400) << c.typed;
    EXPECT_DOUBLE_EQ(s5a("dependent_child"), c.line30400 != 0 ? 1 : 0) << c.typed;
    if (c.line30400 != 0) {
      EXPECT_EQ(alertCount(), before) << c.typed;
    } else {
      ASSERT_EQ(alertCount(), before + 1) << c.typed;
      EXPECT_EQ(lastAlert(), std::string("Line 30400 claimed for Finn Hale on form S5A (1) is 0: the relationship to "
                                         "you, \"") + c.stored +
                                 "\", is none of the relationships of the list; choose it from the list of the "
                                 "relationship row.");
    }
  }
}

// An older file's relationship is read as the file holds it: every amount
// that tests the relationship takes "Child" and "Parent" as the list's words.
TEST_F(S5A, EveryAmountReadsAnOlderFilesRelationshipWhateverItsCase) {
  set("S5A", "chart2_relationship", "Child");  // as a file written before the list holds it
  EXPECT_TRUE(enter("S5A", "chart2_year", "2012"));
  tick("chart2_claim30400");
  tick("chart2_claim31800");
  EXPECT_DOUBLE_EQ(s5a("line30400_line1"), 12069);
  EXPECT_DOUBLE_EQ(s5a("disability_child"), 1);
  EXPECT_DOUBLE_EQ(s5a("dependent_child"), 1);

  // A parent born in 1950 in Alberta: the caregiver amount 58400, 29,038.
  copies("S5A", 2);
  set("S5A", "chart2_relationship", "Parent", 1);
  province("AB");
  EXPECT_TRUE(enter("S5A", "chart2_year", "1950", 1));
  EXPECT_TRUE(enter("S5A", "chart2_net_income", "0", 1));
  tick("chart2_claim58400", 1);
  EXPECT_DOUBLE_EQ(s5a("chart58400_line1", 1), 29038);
}

// Whom each amount that reads the relationship is given for. An infirm
// dependant born in 1970 with a net income of 5,000, each amount claimed
// alone in a province that has it; by hand:
//   30450: min(23,906 - 5,000, 7,140) = 7,140, and T1 line 30450 with it;
//   58200 (MB, through line 30450): min(8,720 - 5,000, 3,605) = 3,605;
//   58185 (ON, through line 30450): min(22,051 - 5,000, 4,987) = 4,987;
//   58400 (NS): min(18,575 - 5,000, 4,898) = 4,898;
//   58175 (BC): min(20,494 - 5,000, 4,674) = 4,674 (for a spouse, the
//     spouse's net income on form ID, none here: min(20,494, 4,674));
//   31800 (NS): the disability amount 8,416 of an adult, none of it used
//     by the dependant; Nova Scotia's 58480 with it: 7,341;
//   30400: 12,069 - 5,000 = 7,069, and Yukon's 58180 with it:
//     min(23,906 - 5,000, 7,140) = 7,140;
//   the child markers of the T1 and the Nunavut form: 1.
// The amount for an infirm dependant 18 or older, the caregiver amounts
// but British Columbia's and the disability amount transferred follow the Income Tax Act's dependant (a child or
// grandchild, or a parent, grandparent, brother, sister, uncle, aunt, niece
// or nephew): not a spouse or common-law partner (Ontario's caregiver amount
// takes an infirm spouse from Schedule 5, not from line 30450), nor a
// relationship an older file holds that names no relative ("cousin",
// "friend").
TEST_F(S5A, EachAmountThatReadsTheRelationshipIsForTheRelativesItNames) {
  const std::vector<const char*> dependants = {"child", "grandchild", "parent", "grandparent", "brother",
                                               "sister", "uncle", "aunt", "niece", "nephew"};
  const std::vector<const char*> eligible = {"child", "grandchild", "parent", "grandparent", "brother", "sister"};
  std::vector<const char*> dependantsAndSpouse = dependants;
  for (const char* r : {"spouse", "common-law partner"}) dependantsAndSpouse.push_back(r);
  struct Amount {
    const char* line;
    const char* form;
    const char* province;
    std::vector<const char*> claims;
    double amount;
    const std::vector<const char*>* givenFor;
  };
  const std::vector<const char*> child = {"child"};
  const Amount amounts[] = {
      {"chart2_amount30450", "S5A", "NS", {"chart2_claim30450"}, 7140, &dependants},
      {"line30450", "T1", "NS", {"chart2_claim30450"}, 7140, &dependants},
      {"chart58200_line5", "S5A", "MB", {"chart2_claim30450"}, 3605, &dependants},
      {"chart58185_line5", "S5A", "ON", {"chart2_claim30450"}, 4987, &dependants},
      {"chart2_amount58400", "S5A", "NS", {"chart2_claim58400"}, 4898, &dependants},
      {"chart2_amount58175", "S5A", "BC", {"chart2_claim58175"}, 4674, &dependantsAndSpouse},
      {"line31800", "T1", "NS", {"chart2_claim31800"}, 8416, &dependants},
      {"chart58480_line7_2", "S5A", "NS", {"chart2_claim31800"}, 7341, &dependants},
      {"chart2_amount30400", "S5A", "NS", {"chart2_claim30400"}, 7069, &eligible},
      {"line58180_YT", "S5A", "YT", {"chart2_claim30400"}, 7140, &eligible},
      {"dependent_child", "S5A", "NU", {}, 1, &child},
      {"disability_child", "T1", "NS", {"chart2_claim31800"}, 1, &child},
  };
  const char* relationships[] = {"child",  "grandchild", "parent", "grandparent", "brother", "sister",
                                 "uncle",  "aunt",       "niece",  "nephew",      "spouse",  "common-law partner",
                                 "Spouse", "Common-law partner", "Child", "cousin", "friend", ""};
  for (const Amount& a : amounts) {
    for (const char* relationship : relationships) {
      SetUp();
      province(a.province);
      // As an older file holds it, whatever its case.
      set("S5A", "chart2_relationship", relationship);
      EXPECT_TRUE(enter("S5A", "chart2_year", "1970"));
      EXPECT_TRUE(enter("S5A", "chart2_net_income", "5000"));
      tick("chart2_infirmity_yes");
      for (const char* claim : a.claims) tick(claim);
      std::string lower = relationship;
      for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      const bool given = std::find(a.givenFor->begin(), a.givenFor->end(), lower) != a.givenFor->end();
      EXPECT_DOUBLE_EQ(num(a.line, a.form), given ? a.amount : 0) << a.line << " for \"" << relationship << "\"";
    }
  }
}

// A spouse given as the infirm dependant of line 30450 and of the caregiver
// amount 58400 (the list offers "Spouse", for British Columbia's caregiver
// amount): a Nova Scotia filer born 1970's spouse, net income 5,000, gets
// neither, and is told why as each claim is ticked; a relationship an older
// file holds that names no relative is told as well.
TEST_F(S5A, AClaimForASpouseOnLine30450OrItsProvincialAmountsSaysWhyItIs0) {
  province("NS");
  EXPECT_TRUE(enter("S5A", "chart2_first_name", "Pat"));
  EXPECT_TRUE(enter("S5A", "chart2_last_name", "Hale"));
  dependant("Spouse", "1970", "5000");
  tick("chart2_infirmity_yes");
  EXPECT_EQ(disp("chart2_relationship", "S5A"), "spouse");
  const char* forWhom =
      "the amount is claimed for a child or grandchild, or a parent, grandparent, brother, sister, uncle, aunt, niece "
      "or nephew, and the relationship to you is \"spouse\"";
  std::size_t before = alertCount();
  tick("chart2_claim30450");
  EXPECT_DOUBLE_EQ(s5a("chart2_amount30450"), 0);
  EXPECT_DOUBLE_EQ(num("line30450", "T1"), 0);
  ASSERT_EQ(alertCount(), before + 1);
  EXPECT_EQ(lastAlert(), std::string("Line 30450 claimed for Pat Hale on form S5A (1) is 0: ") + forWhom +
                             "; a spouse or common-law partner is claimed on line 30300 or 30425 of form T1 instead.");
  before = alertCount();
  tick("chart2_claim58400");
  EXPECT_DOUBLE_EQ(s5a("chart2_amount58400"), 0);
  EXPECT_DOUBLE_EQ(s5a("chart58200_line5"), 0);
  EXPECT_DOUBLE_EQ(num("line58400", "NS428"), 0);
  ASSERT_EQ(alertCount(), before + 1);
  EXPECT_EQ(lastAlert(), std::string("Line 58400 claimed for Pat Hale on form S5A (1) is 0: ") + forWhom + ".");

  // Chosen again as a relative the amounts are for: 7,140 and 4,898, and
  // nothing to say.
  before = alertCount();
  EXPECT_TRUE(enter("S5A", "chart2_relationship", "aunt"));
  EXPECT_EQ(alertCount(), before);
  EXPECT_DOUBLE_EQ(num("line30450", "T1"), 7140);
  EXPECT_DOUBLE_EQ(num("line58400", "NS428"), 4898);

  // A cousin, from an older file: the choice says both.
  before = alertCount();
  EXPECT_TRUE(enter("S5A", "chart2_relationship", "cousin"));
  EXPECT_DOUBLE_EQ(num("line30450", "T1"), 0);
  EXPECT_DOUBLE_EQ(num("line58400", "NS428"), 0);
  ASSERT_EQ(alertCount(), before + 1);
  EXPECT_EQ(lastAlert(),
            "Line 30450 claimed for Pat Hale on form S5A (1) is 0: the relationship to you, \"cousin\", is none of the "
            "relationships of the list; choose it from the list of the relationship row.\n"
            "Line 58400 claimed for Pat Hale on form S5A (1) is 0: the relationship to you, \"cousin\", is none of the "
            "relationships of the list; choose it from the list of the relationship row.");
}

// A dependant with one name only is named by it alone in the message of a
// claim left at 0, with one blank on either side, as the review names it.
TEST_F(S5A, AClaimLeftAt0NamesADependantOfOneNameWithSingleBlanks) {
  const struct {
    const char *first, *last, *named;
  } cases[] = {{"Max", "", "claimed for Max on"}, {"", "Lee", "claimed for Lee on"}, {"", "", "claimed on"}};
  for (const auto& c : cases) {
    SetUp();
    if (*c.first) { EXPECT_TRUE(enter("S5A", "chart2_first_name", c.first)); }
    if (*c.last) { EXPECT_TRUE(enter("S5A", "chart2_last_name", c.last)); }
    dependant("cousin", "2012", "0");
    const std::size_t before = alertCount();
    tick("chart2_claim30400");
    ASSERT_EQ(alertCount(), before + 1) << c.named;
    EXPECT_EQ(lastAlert(), std::string("Line 30400 ") + c.named +
                               " form S5A (1) is 0: the relationship to you, \"cousin\", is none of the "
                               "relationships of the list; choose it from the list of the relationship row.");
  }
}

// A ticked line 30400 that the return leaves at 0 for another reason than
// the relationship says so too: married, the spouse's net income 4,000, so
// line 30300 is 12,069 - 4,000 = 8,069 and line 30400 is 0.
TEST_F(S5A, ATickedEligibleDependantThatTheSpouseAmountLeavesAt0SaysSo) {
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "4000"));
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  ASSERT_DOUBLE_EQ(num("line30300", "T1"), 8069);
  EXPECT_TRUE(enter("S5A", "chart2_first_name", "Finn"));
  EXPECT_TRUE(enter("S5A", "chart2_last_name", "Hale"));
  dependant("child", "2012", "0");
  const std::size_t before = alertCount();
  tick("chart2_claim30400");
  EXPECT_DOUBLE_EQ(s5a("chart2_amount30400"), 12069);
  EXPECT_DOUBLE_EQ(num("line30400", "T1"), 0);
  ASSERT_EQ(alertCount(), before + 1);
  EXPECT_EQ(lastAlert(),
            "Line 30400 claimed for Finn Hale on form S5A (1) is 0: you claim the amount for a spouse or common-law "
            "partner on line 30300 of form T1 ($8,069.00), and line 30400 is not claimed with it.");
}

TEST_F(S5A, ReturnAddsTheAmountsOfEveryDependant) {
  copies("S5A", 2);
  EXPECT_TRUE(enter("S5A", "chart2_amount31300", "2000", 0));
  EXPECT_TRUE(enter("S5A", "chart2_amount31300", "3000", 1));
  EXPECT_TRUE(enter("S5A", "chart2_amount32400", "4000", 1));
  dependant("child", "2001", "0", 0);
  tick("chart2_claim31800", 0);
  dependant("child", "2000", "0", 1);
  tick("chart2_claim31800", 1);
  EXPECT_DOUBLE_EQ(num("line31300", "T1"), 5000);   // 2000 + 3000
  EXPECT_DOUBLE_EQ(num("line32400", "T1"), 4000);
  EXPECT_DOUBLE_EQ(num("line31800", "T1"), 16832);  // 8416 + 8416
  EXPECT_DOUBLE_EQ(num("disability_child", "T1"), 2);
}

TEST_F(S5A, EmptyCopyIsNotPrinted) { EXPECT_EQ(printNum("S5A"), -1); }

// A copy is printed whenever it holds a claim, whichever: a disabled child's
// copy claims only 31800 and 30500, and went unprinted while only the
// 30400, 30450 and 58400 amounts counted.
TEST_F(S5A, EveryCopyThatHoldsAClaimIsPrinted) {
  struct Case {
    const char* name;
    std::function<void(int copy)> fill;
    const char* amount;  // the copy's amount the claim gives
    double expected;
  };
  const Case cases[] = {
      // Born 2012, disabled, needs care: 8,416 of disability amount and the
      // 4,909 supplement of a person under 18 (no care expenses over
      // 2,875), and 2,230 for an infirm child under 18.
      {"disabled child", [this](int copy) {
         dependant("child", "2012", "0", copy);
         tick("chart2_claim31800", copy);
         tick("FCA_yes", copy);
       }, "chart2_amount31800", 8416 + 4909},
      {"infirm child under 18 alone", [this](int copy) {
         dependant("child", "2012", "0", copy);
         tick("FCA_yes", copy);
       }, "chart2_amount30500", 2230},
      {"adoption", [this](int copy) { EXPECT_TRUE(enter("S5A", "chart2_amount31300", "2000", copy)); },
       "chart2_amount31300", 2000},
      {"tuition", [this](int copy) { EXPECT_TRUE(enter("S5A", "chart2_amount32400", "1500", copy)); },
       "chart2_amount32400", 1500},
  };
  copies("S5A", std::size(cases));
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) cases[i].fill(i);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    EXPECT_DOUBLE_EQ(s5a(cases[i].amount, i), cases[i].expected) << cases[i].name;
    EXPECT_EQ(printNum("S5A", i), 1) << cases[i].name;
  }
  // The first copy's two claims are the disabled child's 31800 and 30500 alone.
  EXPECT_DOUBLE_EQ(s5a("chart2_amount30500", 0), 2230);
}

// ------------------------------------------------------------ provincial and territorial amounts

// Four dependants, one per copy, and the province chosen afterwards, so
// that the change of province recalculates them:
//  0: a parent born in 1950, not infirm, caregiver claim 58400, net income 1000;
//  1: an infirm brother born in 1960 with a line 30450 claim, net income 1000;
//  2: a child born in 2010 with a disability claim and 3000 of care expenses;
//  3: a parent with 20000 of medical expenses claimed and net income 100000.
struct ProvinceCase {
  const char* province;
  double caregiver1, caregiver3;  // chart58400 lines 1 and 3
  double infirm3;                 // chart58200 line 3
  double disability1, disability2;
  double medical3;
};

class S5AProvince : public S5A, public ::testing::WithParamInterface<ProvinceCase> {};

TEST_P(S5AProvince, AmountsOfTheProvinceOfResidence) {
  const ProvinceCase& c = GetParam();
  copies("S5A", 4);
  dependant("parent", "1950", "1000", 0);
  tick("chart2_claim58400", 0);
  dependant("brother", "1960", "1000", 1);
  tick("chart2_infirmity_yes", 1);
  tick("chart2_claim30450", 1);
  dependant("child", "2010", "0", 2);
  tick("chart2_claim31800", 2);
  EXPECT_TRUE(enter("S5A", "line31600_line2_1", "3000", 2));
  dependant("parent", "1950", "100000", 3);
  tick("chart2_claim33199", 3);
  EXPECT_TRUE(enter("S5A", "line33199_line1", "20000", 3));
  province(c.province);

  EXPECT_DOUBLE_EQ(s5a("chart58400_line1", 0), c.caregiver1);
  EXPECT_DOUBLE_EQ(s5a("chart58400_line3", 0), c.caregiver3);
  EXPECT_DOUBLE_EQ(s5a("chart2_amount58400", 0), c.caregiver3);
  EXPECT_DOUBLE_EQ(s5a("chart58200_line5", 1), c.infirm3);
  EXPECT_DOUBLE_EQ(s5a("chart58480_line1", 2), c.disability1);
  EXPECT_DOUBLE_EQ(s5a("chart58480_line2", 2), c.disability2);
  // Yukon takes the federal worksheet: 8416 + (4909 - (3000 - 2875)) = 13200.
  EXPECT_DOUBLE_EQ(s5a("chart58480_line7_2", 2),
                   c.province == std::string("YT") ? 13200 : c.disability1 + c.disability2);
  EXPECT_DOUBLE_EQ(s5a("chart58729_line3", 3), c.medical3);
}

// Caregiver line 3 = min(base - 1000, cap); infirm line 3 = min(base - 1000, cap);
// disability line 2 = supplement - max(0, 3000 - threshold);
// medical line 3 = 20000 - min(3 % of 100000, cap of 3 %), then the claim cap.
INSTANTIATE_TEST_SUITE_P(
    Jurisdictions, S5AProvince,
    ::testing::Values(
        ProvinceCase{"AB", 29038, 11212, 11212, 14940, 11212, 17497},       // 3000 < 3057; 20000 - 2503
        ProvinceCase{"BC", 0, 0, 0, 8012, 4388, 17779},                     // 4674 - 286; 20000 - 2221
        ProvinceCase{"MB", 15917, 3605, 3605, 6180, 2717, 18272},           // 3605 - 888; 20000 - 1728
        ProvinceCase{"NB", 21402, 4848, 4847, 8310, 4687, 17677},           // 4848 - 161; 20000 - 2323
        ProvinceCase{"NL", 17599, 2990, 2990, 6352, 2530, 17950},           // 2989 - 459; 20000 - 2050
        ProvinceCase{"NS", 18575, 4898, 2798, 7341, 2795, 18363},           // 3449 - 654; 20000 - 1637
        ProvinceCase{"NT", 21676, 4910, 4909, 12011, 4784, 5000},           // 4909 - 125; capped at 5000
        ProvinceCase{"NU", 21676, 4910, 4909, 13618, 4784, 0},              // no medical amount
        ProvinceCase{"ON", 0, 0, 0, 8549, 4907, 12910},                     // 4987 - 80; capped at 12910
        ProvinceCase{"PE", 14399, 2446, 2446, 6890, 3373, 18322},           // 4019 - 646; 20000 - 1678
        ProvinceCase{"SK", 25628, 9464, 9464, 9464, 9236, 0},               // 9464 - 228; no medical amount
        ProvinceCase{"YT", 0, 0, 0, 0, 0, 0},                               // federal worksheet instead
        ProvinceCase{"QC", 0, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.province); });

TEST_F(S5A, CaregiverAmountTakesPrecedenceOverTheInfirmDependantAmount) {
  province("AB");
  set("ID", "rate", "0.5");
  dependant("parent", "1950", "10000");
  tick("chart2_claim58400");
  // 29038 x 0.5 = 14519 - 10000 = 4519, under 11212 x 0.5 = 5606: whether or not infirm.
  EXPECT_DOUBLE_EQ(s5a("chart58400_line1"), 14519);
  EXPECT_DOUBLE_EQ(s5a("chart58400_line5"), 4519);
  tick("chart2_infirmity_yes");
  tick("chart2_claim30450");
  ASSERT_NE(s5a("line30450_line1"), 0);
  EXPECT_EQ(disp("chart58200_line1", "S5A"), "");  // a whole zero
  EXPECT_DOUBLE_EQ(s5a("chart58200_line1"), 0);
  // Income that leaves no caregiver amount brings the infirm dependant base back.
  EXPECT_TRUE(enter("S5A", "chart2_net_income", "20000"));
  EXPECT_DOUBLE_EQ(s5a("chart58400_line5"), 0);
  EXPECT_DOUBLE_EQ(s5a("chart58200_line1"), 9309.5);  // 18619 x 0.5
}

// Tuition transferred on line 32400 is a child's or grandchild's: a Nova
// Scotia filer's dependant born 1990, 2,000 entered, gives T1 32400 2,000
// (2,000 x rate 1) for those and 0 for any other relationship.
TEST_F(S5A, TuitionIsTransferredFromAChildOrGrandchildOnly) {
  const struct {
    const char* relationship;
    double line32400;
  } cases[] = {{"child", 2000},  {"grandchild", 2000},         {"Son", 2000},     {"parent", 0}, {"niece", 0},
               {"spouse", 0},    {"common-law partner", 0},    {"cousin", 0},     {"friend", 0}, {"", 0}};
  for (const auto& c : cases) {
    SetUp();
    province("NS");
    set("S5A", "chart2_relationship", c.relationship);
    EXPECT_TRUE(enter("S5A", "chart2_year", "1990"));
    EXPECT_TRUE(enter("S5A", "chart2_net_income", "0"));
    EXPECT_TRUE(enter("S5A", "chart2_amount32400", "2000"));
    EXPECT_DOUBLE_EQ(num("line32400", "T1"), c.line32400) << c.relationship;
  }
}

// A spouse's disability or tuition amount entered on the dependant's chart
// is refused with the line that takes it: Schedule 2's line 32600.
TEST_F(S5A, ATransferFromASpouseNamesLine32600) {
  province("NS");
  EXPECT_TRUE(enter("S5A", "chart2_first_name", "Pat"));
  EXPECT_TRUE(enter("S5A", "chart2_last_name", "Hale"));
  dependant("spouse", "1990", "0");
  std::size_t before = alertCount();
  tick("chart2_claim31800");
  EXPECT_DOUBLE_EQ(num("line31800", "T1"), 0);
  ASSERT_GT(alertCount(), before);
  EXPECT_EQ(lastAlert(),
            "Line 31800 claimed for Pat Hale on form S5A (1) is 0: the amount is claimed for a child or grandchild, or "
            "a parent, grandparent, brother, sister, uncle, aunt, niece or nephew, and the relationship to you is "
            "\"spouse\"; a spouse's or common-law partner's unused disability amount is transferred on line 32600 of "
            "Schedule 2 instead.");
  before = alertCount();
  EXPECT_TRUE(enter("S5A", "chart2_amount32400", "2000"));
  EXPECT_DOUBLE_EQ(num("line32400", "T1"), 0);
  ASSERT_EQ(alertCount(), before + 1);
  EXPECT_EQ(lastAlert(),
            "Line 32400 claimed for Pat Hale on form S5A (1) is 0: the amount is claimed for a child or grandchild, "
            "and the relationship to you is \"spouse\"; a spouse's or common-law partner's unused tuition amount is "
            "transferred on line 32600 of Schedule 2 instead.");
  // A cousin has no line to take it.
  EXPECT_TRUE(enter("S5A", "chart2_relationship", "cousin"));
  EXPECT_EQ(lastAlert().find("32600"), std::string::npos);
}

TEST_F(S5A, EligibleDependantClaimedOnThe428IsTakenOff) {
  province("MB");
  dependant("parent", "1950", "8000");
  tick("chart2_claim58400");
  EXPECT_DOUBLE_EQ(s5a("chart58400_line4"), 0);  // not the eligible dependant
  tick("chart2_claim30400");
  // MB428 line 58160: 9134 - 8000 of the dependant's net income.
  EXPECT_DOUBLE_EQ(num("line58160", "MB428"), 1134);
  EXPECT_DOUBLE_EQ(s5a("chart58400_line4"), 1134);
  EXPECT_DOUBLE_EQ(s5a("chart58400_line5"), 2471);  // 3605 - 1134
  EXPECT_TRUE(enter("S5A", "chart58400_line5_1", "1000"));
  EXPECT_DOUBLE_EQ(s5a("chart58400_line5"), 1000);  // the entered limit
}

TEST_F(S5A, OntarioCaregiverAmount) {
  province("ON");
  dependant("brother", "1960", "8000");
  tick("chart2_infirmity_yes");
  tick("chart2_claim30450");
  EXPECT_DOUBLE_EQ(s5a("chart58185_line1"), 22051);
  EXPECT_DOUBLE_EQ(s5a("chart58185_line5"), 4987);  // min(22051 - 8000, 4987)
  // Claimed as the eligible dependant on ON428 too: 9883 - 8000 there.
  EXPECT_TRUE(enter("S5A", "chart2_claim30450", ""));
  tick("chart2_claim30400");
  EXPECT_DOUBLE_EQ(num("line58160", "ON428"), 1883);
  EXPECT_DOUBLE_EQ(s5a("chart58185_line1"), 22051);  // an adult eligible dependant
  EXPECT_DOUBLE_EQ(s5a("chart58185_line4"), 1883);
  EXPECT_DOUBLE_EQ(s5a("chart58185_line5"), 3104);  // 4987 - 1883
  province("AB");
  EXPECT_DOUBLE_EQ(s5a("chart58185_line1"), 0);
  EXPECT_DOUBLE_EQ(s5a("chart58185_line5"), 0);
}

// An Ontario couple whose spouse is infirm, net income 8,000: Schedule 5's
// caregiver addition (line 51090, 2,230) makes the spouse infirm on the
// return. ON428 58120 is 9,883 - 8,000 = 1,883; the chart for 58185 gives
// min(22,051 - 8,000, 4,987) = 4,987 less 58120 for the same person on line
// 4: 3,104, Ontario's credit 3,104 x 5.05 % = 156.75 (95.09 more tax than
// the 4,987 a chart without line 4 gives: 1,883 x 5.05 %). Without the
// addition, nothing, even with the 30450 box ticked.
TEST_F(S5A, OntarioCaregiverAmountForAnInfirmSpouseTakesOffTheSpouseAmount) {
  province("ON");
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "8000"));
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  dependant("spouse", "1960", "8000");
  ASSERT_DOUBLE_EQ(num("line58120", "ON428"), 1883);
  EXPECT_DOUBLE_EQ(s5a("chart58185_line1"), 0);
  tick("chart2_infirmity_yes");
  tick("chart2_claim30450");
  EXPECT_DOUBLE_EQ(s5a("chart58185_line5"), 0);
  EXPECT_TRUE(enter("S5A", "chart2_claim30450", ""));
  EXPECT_TRUE(enter("S5", "line51090", "2230"));
  EXPECT_DOUBLE_EQ(s5a("chart58185_line1"), 22051);
  EXPECT_DOUBLE_EQ(s5a("chart58185_line2"), 8000);
  EXPECT_DOUBLE_EQ(s5a("chart58185_line3"), 4987);
  EXPECT_DOUBLE_EQ(s5a("chart58185_line4"), 1883);
  EXPECT_DOUBLE_EQ(s5a("chart58185_line5"), 3104);
  EXPECT_DOUBLE_EQ(num("line58185", "ON428"), 3104);
  // The same as a common-law partner; no addition, no amount.
  EXPECT_TRUE(enter("S5A", "chart2_relationship", "common-law partner"));
  EXPECT_DOUBLE_EQ(s5a("chart58185_line5"), 3104);
  EXPECT_TRUE(enter("S5", "line51090", ""));
  EXPECT_DOUBLE_EQ(s5a("chart58185_line5"), 0);
}

// A part-year resident's infirm spouse: the spouse's net income is the one
// for the part of the year the filer was resident (APPENDIX 52630, 8,000;
// 30,000 for the whole year), as the spouse amount and the federal
// caregiver amount read it. At a rate of 0.5, the spouse amounts of the
// 428 are none (9,883 x 0.5 and 10,062 x 0.5 are below 8,000), so:
//   Ontario 58185: min(22,051 x 0.5 - 8,000, 4,987 x 0.5) = 2,493.50;
//   British Columbia 58175: min(20,494 x 0.5 - 8,000, 4,674 x 0.5) = 2,247.
// The whole year's income gave 0 on both.
TEST_F(S5A, ProvincialCaregiverAmountForAPartYearResidentsSpouseReadsTheResidentPeriodsIncome) {
  const struct {
    const char *province, *form, *chart, *claim;
    double line1, line3;
  } cases[] = {{"ON", "ON428", "chart58185", nullptr, 11025.5, 2493.5},
               {"BC", "BC428", "chart58175", "chart2_claim58175", 10247, 2247}};
  for (const auto& c : cases) {
    SetUp();
    province(c.province);
    set("ID", "rate", "0.5");
    EXPECT_TRUE(enter("ID", "married", "X"));
    EXPECT_TRUE(enter("ID", "spouse_net_income", "30000"));
    EXPECT_TRUE(enter("APPENDIX", "line52630", "8000"));
    EXPECT_TRUE(enter("T1", "claim30300", "X"));
    dependant("spouse", "1960", "0");
    tick("chart2_infirmity_yes");
    if (c.claim) tick(c.claim);
    EXPECT_TRUE(enter("S5", "line51090", "2230"));
    const std::string chart = c.chart;
    EXPECT_DOUBLE_EQ(num("line30300_line4", "S5"), 8000) << c.province;
    ASSERT_DOUBLE_EQ(num("line58120", c.form), 0) << c.province;
    EXPECT_DOUBLE_EQ(s5a(chart + "_line1"), c.line1) << c.province;
    EXPECT_DOUBLE_EQ(s5a(chart + "_line2"), 8000) << c.province;
    EXPECT_DOUBLE_EQ(s5a(chart + "_line3"), c.line3) << c.province;
    EXPECT_DOUBLE_EQ(s5a(chart + "_line4"), 0) << c.province;
    EXPECT_DOUBLE_EQ(s5a(chart + "_line5"), c.line3) << c.province;
  }
}

// The infirm spouse entered the federal way only: Schedule 5's caregiver
// addition (line 51090), no Schedule 5A copy for the spouse. Ontario's
// amount for the spouse is the chart worked for the spouse all the same:
//   full year, spouse's net income 8,000: 58120 = 9,883 - 8,000 = 1,883;
//     58185 = min(22,051 - 8,000, 4,987) - 1,883 = 4,987 - 1,883 = 3,104;
//   rate 0.5, spouse's income 8,000 for the resident period (30,000 for the
//     year): 58120 = 9,883 x 0.5 - 8,000 < 0, so 0; 58185 = min(22,051 x
//     0.5 - 8,000, 4,987 x 0.5) = min(3,025.50, 2,493.50) = 2,493.50.
// A copy for the spouse then works the same chart itself, and 58185 counts
// the spouse once (3,104, not 6,208); a copy for someone else does not
// stand for the spouse. No addition, no amount.
TEST_F(S5A, OntarioCaregiverAmountForAnInfirmSpouseEnteredOnlyOnScheduleFive) {
  const struct {
    const char *rate, *spouseIncome, *periodIncome;
    double line58120, line58185;
  } cases[] = {{"1", "8000", "", 1883, 3104}, {"0.5", "30000", "8000", 0, 2493.5}};
  for (const auto& c : cases) {
    SetUp();
    province("ON");
    if (std::string(c.rate) != "1") set("ID", "rate", c.rate);
    EXPECT_TRUE(enter("ID", "married", "X"));
    EXPECT_TRUE(enter("ID", "spouse_net_income", c.spouseIncome));
    if (*c.periodIncome) { EXPECT_TRUE(enter("APPENDIX", "line52630", c.periodIncome)); }
    EXPECT_TRUE(enter("T1", "claim30300", "X"));
    EXPECT_DOUBLE_EQ(num("line58185", "ON428"), 0) << c.rate;
    EXPECT_TRUE(enter("S5", "line51090", "2230"));
    EXPECT_DOUBLE_EQ(num("line58120", "ON428"), c.line58120) << c.rate;
    EXPECT_DOUBLE_EQ(num("line58185", "ON428"), c.line58185) << c.rate;
  }
  // Full year again, the spouse now on a copy as well.
  SetUp();
  province("ON");
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "8000"));
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_TRUE(enter("S5", "line51090", "2230"));
  dependant("child", "2010", "0");
  EXPECT_DOUBLE_EQ(s5a("chart58185_line5"), 0);
  EXPECT_DOUBLE_EQ(num("line58185", "ON428"), 3104);
  EXPECT_TRUE(enter("S5A", "chart2_relationship", "spouse"));
  EXPECT_TRUE(enter("S5A", "chart2_net_income", "8000"));
  tick("chart2_infirmity_yes");
  EXPECT_DOUBLE_EQ(s5a("chart58185_line5"), 3104);
  EXPECT_DOUBLE_EQ(num("line58185", "ON428"), 3104);
  EXPECT_TRUE(enter("S5A", "chart2_relationship", "common-law partner"));
  EXPECT_DOUBLE_EQ(num("line58185", "ON428"), 3104);
  // Typed as a filer types it: the copy's chart still stands for the
  // spouse, so ON428 still adds nothing of its own (not 6,208).
  EXPECT_TRUE(enter("S5A", "chart2_relationship", " Spouse "));
  EXPECT_DOUBLE_EQ(s5a("chart58185_line5"), 3104);
  EXPECT_DOUBLE_EQ(num("line58185", "ON428"), 3104);
  EXPECT_TRUE(enter("S5", "line51090", ""));
  EXPECT_DOUBLE_EQ(num("line58185", "ON428"), 0);
}

TEST_F(S5A, BritishColumbiaCaregiverAmountForASpouseWhateverTheProvince) {
  province("ON");
  EXPECT_TRUE(enter("ID", "spouse_net_income", "10000"));
  set("BC428", "line58120", "1000");
  dependant("spouse", "1950", "0");
  tick("chart2_infirmity_yes");
  tick("chart2_claim58175");
  EXPECT_DOUBLE_EQ(s5a("chart58175_line1"), 20494);
  EXPECT_DOUBLE_EQ(s5a("chart58175_line2"), 10000);  // the spouse's net income
  EXPECT_DOUBLE_EQ(s5a("chart58175_line3"), 4674);   // min(10494, 4674)
  EXPECT_DOUBLE_EQ(s5a("chart2_amount58175"), 3674); // 4674 - 1000
}

TEST_F(S5A, YukonTakesTheFederalDisabilityWorksheet) {
  province("YT");
  dependant("child", "2010", "0");
  tick("chart2_claim31800");
  EXPECT_TRUE(enter("S5A", "line31600_line2_1", "3000"));
  EXPECT_TRUE(enter("S5A", "line31800_line4", "500"));
  EXPECT_TRUE(enter("S5A", "line31800_line6", "1000"));
  for (const char* line : {"chart58480_line1", "chart58480_line2", "chart58480_line3"})
    EXPECT_DOUBLE_EQ(s5a(line), 0) << line;
  // Federal line 5 = 13200 + 500 = 13700; line 6 1000: 12700, at most line 3 (13200).
  EXPECT_DOUBLE_EQ(s5a("chart58480_line7"), 12700);
  EXPECT_DOUBLE_EQ(s5a("chart58480_line7_2"), 12700);
  EXPECT_TRUE(enter("S5A", "line31800_line6", "0"));
  EXPECT_DOUBLE_EQ(s5a("chart58480_line7"), 13700);
  EXPECT_DOUBLE_EQ(s5a("chart58480_line7_2"), 13200);
}

TEST_F(S5A, ReplacementOfLineSixZeroIncluded) {
  province("AB");
  dependant("child", "2001", "0");
  tick("chart2_claim31800");
  EXPECT_TRUE(enter("S5A", "line31800_line6", "1000"));
  EXPECT_DOUBLE_EQ(s5a("chart58480_line6"), 1000);
  EXPECT_DOUBLE_EQ(s5a("chart58480_line7"), 13940);  // 14940 - 1000
  EXPECT_TRUE(enter("S5A", "chart58480_line6_1", "0"));
  EXPECT_DOUBLE_EQ(s5a("chart58480_line6"), 0);
  EXPECT_DOUBLE_EQ(s5a("chart58480_line7"), 14940);
  EXPECT_TRUE(enter("S5A", "chart58480_line6_1", ""));
  EXPECT_DOUBLE_EQ(s5a("chart58480_line6"), 1000);
}

TEST_F(S5A, OntarioMedicalExpensesAboveTheFederalCaps) {
  province("ON");
  dependant("parent", "1950", "0");
  tick("chart2_claim33199");
  EXPECT_TRUE(enter("S5A", "line33199_cost1", "16000"));
  EXPECT_TRUE(enter("S5A", "line33199_van1", "40000"));     // 8000 - 5000 = 3000, capped at 2317
  EXPECT_TRUE(enter("S5A", "line33199_moving1", "2500"));   // 500
  EXPECT_DOUBLE_EQ(s5a("line33199_cost"), 10000);
  EXPECT_DOUBLE_EQ(s5a("line33199_ONCost"), 4633);  // 6000, capped at 4633
  EXPECT_DOUBLE_EQ(s5a("line33199_ONVan"), 2317);
  EXPECT_DOUBLE_EQ(s5a("line33199_ONMoving"), 500);
  // 10000 + 5000 + 2000 + 4633 + 2317 + 500 = 24450, capped at 12910.
  EXPECT_DOUBLE_EQ(s5a("chart58729_line1"), 24450);
  EXPECT_DOUBLE_EQ(s5a("chart58729_line3"), 12910);
  province("AB");
  EXPECT_DOUBLE_EQ(s5a("chart58729_line1"), 17000);  // without the Ontario additions
  EXPECT_DOUBLE_EQ(s5a("chart58729_line3"), 17000);  // no cap in Alberta
}

TEST_F(S5A, YukonDependantLinesOfASingleTaxpayer) {
  dependant("parent", "1950", "10000");
  tick("chart2_infirmity_yes");
  tick("chart2_claim30400");
  ASSERT_NE(s5a("chart2_amount30400"), 0);  // 12069 - 10000 = 2069
  EXPECT_DOUBLE_EQ(s5a("line58180_YT"), 7140);  // min(23906 - 10000, 7140)
  EXPECT_DOUBLE_EQ(s5a("line58189_YT"), 0);     // an adult
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_DOUBLE_EQ(s5a("line58180_YT"), 0);
  EXPECT_TRUE(enter("ID", "married", ""));
  dependant("child", "2010", "0");
  EXPECT_DOUBLE_EQ(s5a("line58180_YT"), 0);
  EXPECT_DOUBLE_EQ(s5a("line58189_YT"), 2230);  // no line 30500 amount without the caregiver answer
}

TEST_F(S5A, ProvincialAdoptionAmountFollowsTheFederalOne) {
  EXPECT_TRUE(enter("S5A", "chart2_amount31300", "15000"));
  province("AB");
  EXPECT_DOUBLE_EQ(s5a("chart2_amount58330_1"), 13247);  // the Alberta cap
  province("BC");
  EXPECT_DOUBLE_EQ(s5a("chart2_amount58330_1"), 15000);
  province("NS");
  EXPECT_DOUBLE_EQ(s5a("chart2_amount58330_1"), 0);
}

TEST_F(S5A, NoProvinceNoProvincialAmounts) {
  dependant("parent", "1950", "0");
  tick("chart2_claim58400");
  tick("chart2_claim31800");
  tick("chart2_claim33199");
  EXPECT_TRUE(enter("S5A", "line33199_line1", "1000"));
  for (const char* line : {"chart58400_line5", "chart58480_line7_2", "chart58729_line3", "chart58185_line5"})
    EXPECT_DOUBLE_EQ(s5a(line), 0) << line;
}

}  // namespace
}  // namespace ledger::testing
