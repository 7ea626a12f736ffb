// Schedule 2: amounts transferred from the spouse. Single-return cases with
// the spouse lines entered, couples with the spouse lines read from the
// other return, and the entry checks with their limits.
#include <gtest/gtest.h>

#include <string>

#include "tests/schedules/ScheduleFixture.h"

namespace ledger::testing {
namespace {

class S2 : public ScheduleTest {
 protected:
  double s2(const std::string& line, int ret = 0) { return num(line, "S2", 0, ret); }
  void married(int ret = 0) { EXPECT_TRUE(enter("ID", "married", "X", 0, ret)); }
  void spouseBorn(const char* year) { EXPECT_TRUE(enter("ID", "spouse_DOB_year", year)); }
};

struct SingleCase {
  const char* name;
  const char* age, *children, *pension, *disability, *tuition, *line7, *line8;
  double line6, line36100, line10;
};

class S2Single : public S2, public ::testing::WithParamInterface<SingleCase> {};

// On a single return the user enters the spouse lines:
// line 10 = max(0, line 6 - max(0, line 7 - line 8)).
TEST_P(S2Single, LineTenFromEnteredSpouseLines) {
  const SingleCase& c = GetParam();
  married();
  spouseBorn("1950");
  EXPECT_TRUE(enter("S2", "line35200", c.age));
  EXPECT_TRUE(enter("S2", "line35300", c.children));
  EXPECT_TRUE(enter("S2", "line35500", c.pension));
  EXPECT_TRUE(enter("S2", "line35700", c.disability));
  EXPECT_TRUE(enter("S2", "line36000", c.tuition));
  EXPECT_TRUE(enter("S2", "line7", c.line7));
  EXPECT_TRUE(enter("S2", "line8", c.line8));
  EXPECT_DOUBLE_EQ(s2("line6"), c.line6);
  EXPECT_DOUBLE_EQ(s2("line36100"), c.line36100);
  EXPECT_DOUBLE_EQ(s2("line10"), c.line10);
  EXPECT_EQ(printNum("S2"), c.line10 != 0 ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S2Single,
    ::testing::Values(
        SingleCase{"all_zero", "0", "0", "0", "0", "0", "0", "0", 0, 0, 0},
        // 7494 + 2000 = 9494; 20000 - 15000 = 5000; 9494 - 5000 = 4494.
        SingleCase{"partly_needed", "7494", "0", "2000", "0", "0", "20000", "15000", 9494, 5000,
                   4494},
        // Credits above income: line 36100 = 0, the whole 8416 + 5000 transfers.
        SingleCase{"spouse_needs_none", "0", "0", "0", "8416", "5000", "10000", "12069", 13416, 0,
                   13416},
        // 2230 + 1000 = 3230; 40000 - 12069 = 27931 > 3230: nothing left.
        SingleCase{"spouse_needs_all", "0", "2230", "1000", "0", "0", "40000", "12069", 3230,
                   27931, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(S2, AgeAndInfirmChildrenAmountsFollowThePartYearFactor) {
  set("ID", "rateS2", "0.5");
  married();
  spouseBorn("1950");
  EXPECT_TRUE(enter("S2", "line35200", "7000"));
  EXPECT_TRUE(enter("S2", "line35300", "2230"));
  EXPECT_TRUE(enter("S2", "line35500", "2000"));
  // 7000 x 0.5 + 2230 x 0.5 + 2000 = 3500 + 1115 + 2000 = 6615.
  EXPECT_DOUBLE_EQ(s2("line6"), 6615);
}

TEST_F(S2, SingleReturnKeepsEnteredSpouseLinesAndIgnoresOwnTax) {
  married();
  EXPECT_TRUE(enter("S2", "line35500", "2000"));
  EXPECT_TRUE(enter("S2", "line7", "0"));
  EXPECT_EQ(disp("line7", "S2"), "0.00");  // an entered zero stays shown
  // Own credits far above own tax: no effect on a single return.
  set("T1", "line33500_noSpouse", "100000");
  set("T1", "line40400", "0");
  EXPECT_DOUBLE_EQ(s2("line10"), 2000);
  // The spouse's return is not read: its pension amount does not arrive.
  set("T1", "line31400", "1500", 0, 1);
  EXPECT_DOUBLE_EQ(s2("line35500"), 2000);
}

// ---- couples: the spouse lines come from the other return

class S2Couple : public S2 {
 protected:
  void SetUp() override {
    S2::SetUp();
    // The marital status is entered before the spouse's return is made: the
    // identification form locks it once there are two returns.
    married(0);
    married(1);
    couple();
  }
};

TEST_F(S2Couple, SpouseAmountsComeFromTheSpouseReturn) {
  set("T1", "line30100", "7494", 0, 1);
  set("T1", "line30500", "2230", 0, 1);
  set("T1", "line31400", "2000", 0, 1);
  set("T1", "line31600", "8416", 0, 1);
  set("S11", "line32700", "4000", 0, 1);  // above line 17, with nothing behind it here: refused
  EXPECT_DOUBLE_EQ(s2("line35200"), 7494);
  EXPECT_DOUBLE_EQ(s2("line35300"), 2230);
  EXPECT_DOUBLE_EQ(s2("line35500"), 2000);
  // A married student's transfer is the spouse's unless designated to a
  // parent or grandparent, which is not claimed here.
  EXPECT_DOUBLE_EQ(s2("line36000"), 4000);
  EXPECT_TRUE(enter("S11", "line32700_1", "X", 0, 1));
  EXPECT_DOUBLE_EQ(s2("line36000"), 0);
  // No certificate for the spouse on file: no disability amount.
  EXPECT_DOUBLE_EQ(s2("line35700"), 0);
  set("APPENDIX", "spouseT2201_spouse", "X", 0, 1);
  EXPECT_DOUBLE_EQ(s2("line35700"), 8416);
  EXPECT_TRUE(enter("S11", "line32700_1", "", 0, 1));
  EXPECT_DOUBLE_EQ(s2("line36000"), 4000);
  // The other return's schedule reads this return the same way.
  set("T1", "line31400", "1200", 0, 0);
  EXPECT_DOUBLE_EQ(s2("line35500", 1), 1200);
}

TEST_F(S2Couple, SpouseTaxableIncomeUpToTheSecondBracket) {
  set("T1", "line26000", "47630", 0, 1);
  set("T1206", "line8A", "1000", 0, 1);
  EXPECT_DOUBLE_EQ(s2("line7"), 48630);  // 47630 + 1000
}

TEST_F(S2Couple, SpouseTaxableIncomeAboveTheSecondBracketIsTaxOverTheLowestRate) {
  set("T1", "line26000", "47630.01", 0, 1);
  set("T1", "line43", "9000", 0, 1);
  set("T1206", "line8A", "1000", 0, 1);
  EXPECT_NEAR(s2("line7"), 61000, 1e-6);  // 9000 / 0.15 + 1000
  // A Quebec resident: the Quebec federal tax line instead.
  engine().currProvince = "QC";
  set("T1", "line46_QC", "7500", 0, 1);
  EXPECT_NEAR(s2("line7"), 51000, 1e-6);  // 7500 / 0.15 + 1000
}

TEST_F(S2Couple, SpouseCreditsWithTheQuebecLinesOnlyInQuebec) {
  set("T1", "line30000", "12069", 0, 1);
  set("T1", "line30800", "2000", 0, 1);
  set("T1", "line31260", "1222", 0, 1);
  set("T1", "line31205", "300", 0, 1);
  set("RC269", "line51200", "100", 0, 1);
  const double outside = s2("line8");
  // 12069 + 2000 + 1222 + 100 = 15391, the Quebec line left out.
  EXPECT_NEAR(outside, 15391, 1e-6);
  engine().currProvince = "QC";
  set("RC269", "line51200", "200", 0, 1);
  EXPECT_NEAR(s2("line8"), outside + 100 + 300, 1e-6);  // RC269 up by 100, plus line 31205
}

TEST_F(S2Couple, NoTransferWhenOwnCreditsCoverOwnTax) {
  set("T1", "line31400", "2000", 0, 1);
  set("T1", "line26000", "0", 0, 1);
  set("T1", "line33500_noSpouse", "20000");
  // 0.15 x 20000 = 3000 = tax: the own credits cover it, nothing transferred.
  set("T1", "line40400", "3000");
  EXPECT_DOUBLE_EQ(s2("line10"), 0);
  set("T1", "line40400", "3000.01");
  // The spouse's taxable income of 0 is below the own credits: line 36100 is
  // 0, so the whole pension amount of 2000 is transferred.
  EXPECT_DOUBLE_EQ(s2("line36100_1"), 0);
  EXPECT_DOUBLE_EQ(s2("line10"), 2000);
  EXPECT_DOUBLE_EQ(num("line32600", "T1"), s2("line10"));
}

// ---- entry checks

struct EntryCase {
  const char* name;
  const char* field;
  const char* value;
  const char* spouseBirthYear;
  bool married;
  const char* message;  // "" when accepted
};

class S2Entry : public S2, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(S2Entry, LimitsAndConditions) {
  const EntryCase& c = GetParam();
  if (*c.spouseBirthYear) spouseBorn(c.spouseBirthYear);
  if (c.married) married();
  const std::size_t before = alertCount();
  const bool accepted = enter("S2", c.field, c.value);
  EXPECT_EQ(accepted, *c.message == 0);
  if (*c.message) {
    ASSERT_GT(alertCount(), before);
    EXPECT_EQ(lastAlert(), c.message);
  } else {
    EXPECT_EQ(alertCount(), before);
  }
}

const char kMarital[] =
    "You must be married or living common-law to claim the credit (form ID).\n"
    "If your marital status changed in this tax year, designate it on form APPENDIX.";
const char kNoBirth[] = "Date of birth for your spouse on form ID has not been entered.";

INSTANTIATE_TEST_SUITE_P(
    Cases, S2Entry,
    ::testing::Values(
        EntryCase{"zero_needs_nothing", "line35200", "0", "", false, ""},
        EntryCase{"age_without_birth_year", "line35200", "100", "", true, kNoBirth},
        EntryCase{"age_spouse_born_1955", "line35200", "100", "1955", true,
                  "Your spouse must be 65 or older to claim the credit. (Form ID)"},
        EntryCase{"age_at_limit", "line35200", "7494", "1954", true, ""},
        EntryCase{"age_over_limit", "line35200", "7494.01", "1954", true,
                  "Line 35200 can't be more than $7,494."},
        EntryCase{"age_unmarried", "line35200", "100", "1950", false, kMarital},
        EntryCase{"children_at_limit_unmarried", "line35300", "49060", "", false, ""},
        EntryCase{"children_over_limit", "line35300", "49060.01", "", true,
                  "You can't claim more than 22 children (maximum $2,230 for each child)."},
        EntryCase{"pension_unmarried", "line35500", "1", "", false, kMarital},
        EntryCase{"pension_at_limit", "line35500", "2000", "", true, ""},
        EntryCase{"pension_over_limit", "line35500", "2000.01", "", true,
                  "Line 35500 can't be more than $2,000."},
        EntryCase{"disability_without_birth_year", "line35700", "100", "", true, kNoBirth},
        EntryCase{"disability_minor_at_limit", "line35700", "13325", "2002", true, ""},
        EntryCase{"disability_minor_over_limit", "line35700", "13325.01", "2002", true,
                  "Line 35700 can't be more than $13,325."},
        EntryCase{"disability_adult_at_limit", "line35700", "8416", "2001", true, ""},
        EntryCase{"disability_adult_over_limit", "line35700", "8416.01", "2001", true,
                  "Line 35700 can't be more than $8,416."},
        EntryCase{"tuition_at_limit", "line36000", "5000", "", true, ""},
        EntryCase{"tuition_over_limit", "line36000", "5000.01", "", true,
                  "Line 36000 can't be more than $5,000."},
        EntryCase{"taxable_income_unmarried", "line7", "100", "", false, kMarital},
        EntryCase{"credits_married", "line8", "100", "", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(S2, MaritalChangeDuringTheYearAllowsTheTransfer) {
  EXPECT_TRUE(enter("APPENDIX", "marriageChange", "X"));
  EXPECT_TRUE(enter("S2", "line35500", "500"));
}

}  // namespace
}  // namespace ledger::testing
