// Form T1032: pension income splitting. At most half of the eligible
// pension income (line C) may be split, prorated by the months counted; the
// room for amounts added on line B is 105,895; the age rule (pensioner 65 or
// older at the end of 2019, the spouse not, the spouse's own pension income
// under 2,000) limits the transferee's share to what is eligible under 65;
// the tax deducted follows the split in the ratio line G / line C. The
// worksheet and the slips are given; figures worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

class T1032 : public FedFormTest {
 protected:
  void SetUp() override { boot(registryCalculating({"T1032", "T1"})); }
  double t1032(const std::string& field, int ret = 0) { return num(field, "T1032", 0, ret); }
  // A pensioner born in `born`, the spouse in `spouseBorn`, with eligible
  // pension income (worksheet line A) and the part eligible under 65.
  void pensioner(const char* born, const char* spouseBorn, const char* eligible,
                 const char* eligibleUnder65, bool aged, int ret = 0) {
    use("T1032", ret);
    EXPECT_TRUE(enter("ID", "DOB_year", born, 0, ret));
    EXPECT_TRUE(enter("ID", "spouse_DOB_year", spouseBorn, 0, ret));
    EXPECT_TRUE(enter("T1WS", "line30100_line1", aged ? "7494" : "", 0, ret));
    EXPECT_TRUE(enter("T1WS", "line31400_lineA", eligible, 0, ret));
    set("T1WS", "line31400_lineA_1", eligibleUnder65, 0, ret);  // a working value, on no page
  }
};

// 60,000 eligible, full year: line F 30,000; the whole of it split carries
// half of the tax deducted.
TEST_F(T1032, HalfOfTheEligiblePensionMayBeSplit) {
  pensioner("1950", "1950", "60000", "60000", true);
  set("T4A", "pension_tax", "6000");
  EXPECT_DOUBLE_EQ(t1032("lineC"), 60000);
  EXPECT_DOUBLE_EQ(t1032("lineF"), 30000);
  EXPECT_TRUE(enter("T1032", "lineG", "30000"));
  EXPECT_DOUBLE_EQ(t1032("split_rate"), 0.5);
  EXPECT_DOUBLE_EQ(t1032("line68040"), 6000);
  EXPECT_DOUBLE_EQ(t1032("line68050"), 3000);
  EXPECT_DOUBLE_EQ(t1032("lineJ"), 30000);
  EXPECT_DOUBLE_EQ(t1032("lineK"), 30000);
  EXPECT_DOUBLE_EQ(t1("line21000"), 30000);
  EXPECT_DOUBLE_EQ(t1("line31400"), 2000);
  EXPECT_EQ(printNum("T1032"), 0);
  EXPECT_FALSE(enter("T1032", "lineG", "30000.01"));
  EXPECT_EQ(lastAlert(), "Line G cannot exceed line F.");
  EXPECT_DOUBLE_EQ(t1032("lineG"), 30000);
  // The tax deducted before the split, less the share that follows it.
  set("T1", "line43700_before_pension_split", "8000");  // as the T1 works it out
  EXPECT_DOUBLE_EQ(t1032("pensioner_line1"), 8000);
  EXPECT_DOUBLE_EQ(t1032("pensioner_line3"), 5000);
}

struct MonthsCase {
  const char* months;
  bool accepted;
  double lineE, lineF;
};

class T1032Months : public T1032, public ::testing::WithParamInterface<MonthsCase> {};

TEST_P(T1032Months, MonthsCountedProrateTheSplit) {
  const MonthsCase& c = GetParam();
  pensioner("1950", "1950", "60000", "60000", true);
  if (*c.months) { EXPECT_EQ(enter("T1032", "line68030", c.months), c.accepted); }
  if (!c.accepted) { EXPECT_EQ(lastAlert(), "Line 68030 must be less than 12."); }
  EXPECT_DOUBLE_EQ(t1032("lineE"), c.lineE);
  EXPECT_DOUBLE_EQ(t1032("lineF"), c.lineF);
}

INSTANTIATE_TEST_SUITE_P(Cases, T1032Months,
                         ::testing::Values(MonthsCase{"", true, 60000, 30000},
                                           MonthsCase{"6", true, 30000, 15000},   // 6/12
                                           MonthsCase{"11", true, 55000, 27500},  // 11/12
                                           MonthsCase{"12", false, 60000, 30000}));

// Born in 1954 or earlier: the RCA amounts are added within the room of
// 105,895 − 100,000 = 5,895, and their tax counts; otherwise neither.
TEST_F(T1032, AmountsAddedForAPensionerOf65) {
  pensioner("1950", "1950", "100000", "100000", true);
  EXPECT_TRUE(enter("T4A-RCA", "box17", "10000"));
  set("T4A-RCA", "pension_tax", "1000");
  EXPECT_DOUBLE_EQ(t1032("line68026"), 10000);
  EXPECT_DOUBLE_EQ(t1032("line68026_4"), 5895);
  EXPECT_DOUBLE_EQ(t1032("lineB"), 5895);
  EXPECT_DOUBLE_EQ(t1032("lineC"), 105895);
  EXPECT_DOUBLE_EQ(t1032("line68040"), 1000);
  EXPECT_TRUE(enter("T1WS", "line30100_line1", ""));
  EXPECT_DOUBLE_EQ(t1032("lineB"), 0);
  EXPECT_DOUBLE_EQ(t1032("lineC"), 100000);
  EXPECT_DOUBLE_EQ(t1032("line68040"), 0);
}

struct AgeCase {
  const char* name;
  const char* born;
  const char* spouseBorn;
  double eligible, lineM, lineN, line53440;
};

class T1032AgeRule : public T1032, public ::testing::WithParamInterface<AgeCase> {};

// 20,000 eligible, of which 3,000 also under 65, and 10,000 split. Under the
// age rule the transferee counts min(10,000, 3,000 / 2) = 1,500; line 53440
// is the rest, 8,500. Without it line M is line J, the whole 10,000.
TEST_P(T1032AgeRule, TransfereeUnder65CountsOnlyTheUnder65Share) {
  const AgeCase& c = GetParam();
  pensioner(c.born, c.spouseBorn, "20000", "3000", true);
  // As a file holds it: without both years the entry is refused.
  set("T1032", "lineG", "10000");
  EXPECT_DOUBLE_EQ(t1032("lineF_1"), 1500);
  EXPECT_DOUBLE_EQ(t1032("lineM_eligible"), c.eligible);
  EXPECT_DOUBLE_EQ(t1032("lineM_eligible_internal"), c.eligible);
  EXPECT_DOUBLE_EQ(t1032("lineM"), c.lineM);
  EXPECT_DOUBLE_EQ(t1032("lineN"), c.lineN);
  EXPECT_DOUBLE_EQ(t1032("line53440"), c.line53440);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T1032AgeRule,
    ::testing::Values(AgeCase{"pensioner65_spouse64", "1954", "1955", 1, 1500, 1500, 8500},
                      AgeCase{"both65", "1954", "1954", 0, 10000, 10000, 0},
                      AgeCase{"pensioner64", "1955", "1960", 0, 10000, 10000, 0},
                      // A year not entered decides nothing (not age 0).
                      AgeCase{"spouse_year_empty", "1950", "", 0, 10000, 10000, 0},
                      AgeCase{"own_year_empty", "", "1960", 0, 10000, 10000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The split cannot be worked out without both years of birth: the election
// is refused with a message until they are entered.
TEST_F(T1032, ElectionWaitsForBothYearsOfBirth) {
  pensioner("", "1960", "60000", "60000", true);
  EXPECT_FALSE(enter("T1032", "lineG", "1000"));
  EXPECT_EQ(lastAlert(), "Enter your year of birth on form ID before you elect to split pension income.");
  EXPECT_TRUE(enter("ID", "DOB_year", "1950"));
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", ""));
  EXPECT_FALSE(enter("T1032", "lineG", "1000"));
  EXPECT_EQ(lastAlert(),
            "Enter your spouse's year of birth on form ID before you elect to split pension income.");
  EXPECT_DOUBLE_EQ(t1032("lineG"), 0);
  EXPECT_TRUE(enter("T1032", "lineG", "0"));  // no election: nothing to check
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1960"));
  EXPECT_TRUE(enter("T1032", "lineG", "1000"));
}

TEST_F(T1032, NoEligibleIncome) {
  pensioner("1950", "1950", "", "", true);
  set("T4A", "pension_tax", "500");
  set("T1032", "lineG", "1000");  // from a file: no check
  EXPECT_DOUBLE_EQ(t1032("split_rate"), 0);
  EXPECT_DOUBLE_EQ(t1032("lineJ"), 1000);
  EXPECT_DOUBLE_EQ(t1032("line68050"), 0);
  EXPECT_TRUE(enter("T1032", "lineG", ""));
  EXPECT_EQ(printNum("T1032"), -1);
}

// The spouse's T1 reads the pensioner's election.
TEST_F(T1032, TransfereeReturnReadsTheSplit) {
  couple();
  pensioner("1950", "1950", "60000", "60000", true);
  set("T4A", "pension_tax", "6000");
  EXPECT_TRUE(enter("T1032", "lineG", "20000"));
  EXPECT_DOUBLE_EQ(t1("line11600", 1), 20000);
  EXPECT_DOUBLE_EQ(num("spouse_pension_tax", "T1", 0, 1), 2000);  // 6000 x 20000 / 60000
  EXPECT_TRUE(enter("T1032", "lineG", ""));
  EXPECT_DOUBLE_EQ(t1("line11600", 1), 0);
}

}  // namespace
}  // namespace ledger::testing
