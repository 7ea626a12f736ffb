// Schedule 14: the climate action incentive. The amounts of each of the
// four provinces, the spouse, dependant and child amounts, the rural
// supplement, the conditions that cancel the incentive and the claim of one
// spouse only. Expected figures come from the provinces' fixed amounts.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/FieldAccess.h"
#include "forms/federal/S14SpouseClaim.h"
#include "storage/WorkBook.h"
#include "tests/support/ScheduleFixture.h"

namespace ledger::testing {
namespace {

class S14 : public ScheduleTest {
 protected:
  double s14(const std::string& line, int ret = 0) { return num(line, "S14", 0, ret); }
};

struct ProvinceCase {
  const char* province;
  double basic, spouse, dependant, perChild, line5, line6;
};

class S14Province : public S14, public ::testing::WithParamInterface<ProvinceCase> {};

// Basic, spouse and dependant claimed with two children and the rural
// supplement: line 5 = basic + spouse + dependant + 2 x per child, line 6 =
// 10% of it, line 7 = line 5 + line 6.
TEST_P(S14Province, AmountsOfTheProvince) {
  const ProvinceCase& c = GetParam();
  EXPECT_TRUE(enter("S14", "line60101", "1"));
  EXPECT_TRUE(enter("S14", "line60102", "1"));
  EXPECT_TRUE(enter("S14", "line60103", "2"));
  province(c.province);
  EXPECT_EQ(disp("province", "S14"), c.province);
  EXPECT_DOUBLE_EQ(s14("line60100"), c.basic);
  EXPECT_DOUBLE_EQ(s14("line60101"), c.spouse);
  EXPECT_DOUBLE_EQ(s14("line60102"), c.dependant);
  EXPECT_DOUBLE_EQ(s14("line60103_1"), 2 * c.perChild);
  EXPECT_DOUBLE_EQ(s14("line5"), c.line5);
  EXPECT_DOUBLE_EQ(s14("line7"), c.line5);
  EXPECT_TRUE(enter("S14", "line60104_yes", "X"));
  EXPECT_DOUBLE_EQ(s14("line6"), c.line6);
  EXPECT_DOUBLE_EQ(s14("line7"), c.line5 + c.line6);
  EXPECT_EQ(printNum("S14"), 0);
}

INSTANTIATE_TEST_SUITE_P(Provinces, S14Province,
                         ::testing::Values(
                             // 444 + 222 + 222 + 2 x 111 = 1110; 10% = 111.
                             ProvinceCase{"AB", 444, 222, 222, 111, 1110, 111},
                             // 243 + 121 + 121 + 2 x 61 = 607; 10% = 60.70.
                             ProvinceCase{"MB", 243, 121, 121, 61, 607, 60.70},
                             // 224 + 112 + 112 + 2 x 56 = 560; 10% = 56.
                             ProvinceCase{"ON", 224, 112, 112, 56, 560, 56},
                             // 405 + 202 + 202 + 2 x 101 = 1011; 10% = 101.10.
                             ProvinceCase{"SK", 405, 202, 202, 101, 1011, 101.10}),
                         [](const auto& info) { return std::string(info.param.province); });

TEST_F(S14, OntarioSingleNewReturn) {
  province("ON");
  EXPECT_DOUBLE_EQ(s14("line60100"), 224);
  EXPECT_DOUBLE_EQ(s14("line5"), 224);
  EXPECT_DOUBLE_EQ(s14("line7"), 224);
  EXPECT_TRUE(enter("S14", "line60104_yes", "X"));
  // 224 x 10% = 22.40; 224 + 22.40 = 246.40.
  EXPECT_DOUBLE_EQ(s14("line6"), 22.40);
  EXPECT_DOUBLE_EQ(s14("line7"), 246.40);
}

TEST_F(S14, AlbertaSpouseAndTwoChildrenWithSupplement) {
  province("AB");
  EXPECT_TRUE(enter("S14", "line60101", "222"));
  EXPECT_TRUE(enter("S14", "line60103", "2"));
  EXPECT_TRUE(enter("S14", "line60104_yes", "X"));
  // 444 + 222 + 2 x 111 = 888; 888 x 10% = 88.80; 976.80.
  EXPECT_DOUBLE_EQ(s14("line60103_1"), 222);
  EXPECT_DOUBLE_EQ(s14("line5"), 888);
  EXPECT_DOUBLE_EQ(s14("line6"), 88.80);
  EXPECT_DOUBLE_EQ(s14("line7"), 976.80);
}

TEST_F(S14, ProvinceChangeResetsTheAmounts) {
  EXPECT_TRUE(enter("S14", "line60101", "1"));
  EXPECT_TRUE(enter("S14", "line60103", "1"));
  province("ON");
  EXPECT_DOUBLE_EQ(s14("line60101"), 112);
  // A value typed afterwards stays as typed until the province changes.
  EXPECT_TRUE(enter("S14", "line60102", "5"));
  EXPECT_DOUBLE_EQ(s14("line60102"), 5);
  province("MB");
  // 243 + 121 + 121 + 61 = 546.
  EXPECT_DOUBLE_EQ(s14("line60100"), 243);
  EXPECT_DOUBLE_EQ(s14("line60101"), 121);
  EXPECT_DOUBLE_EQ(s14("line60102"), 121);
  EXPECT_DOUBLE_EQ(s14("line60103_1"), 61);
  EXPECT_DOUBLE_EQ(s14("line7"), 546);
  // Outside the four provinces the amounts stay, the children count for
  // nothing and the form is not printed.
  province("BC");
  EXPECT_DOUBLE_EQ(s14("line60100"), 243);
  EXPECT_DOUBLE_EQ(s14("line60103_1"), 0);
  EXPECT_EQ(printNum("S14"), -1);
  EXPECT_DOUBLE_EQ(num("line45110", "T1"), 0);
}

TEST_F(S14, UnclaimedAmountStaysZero) {
  province("SK");
  EXPECT_DOUBLE_EQ(s14("line60101"), 0);
  EXPECT_DOUBLE_EQ(s14("line60102"), 0);
  EXPECT_DOUBLE_EQ(s14("line7"), 405);
}

struct CancelCase {
  const char* name;
  const char* prison, *entryMonth, *entryDay, *born, *married, *dependant;
  double line7;
};

class S14Cancel : public S14, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(S14Cancel, ConditionsThatCancelTheIncentive) {
  const CancelCase& c = GetParam();
  province("ON");
  if (*c.prison) { EXPECT_TRUE(enter("S14", "self_in_prison", c.prison)); }
  if (*c.entryMonth) { EXPECT_TRUE(enter("ID", "entry_month", c.entryMonth)); }
  if (*c.entryDay) { EXPECT_TRUE(enter("ID", "entry_day", c.entryDay)); }
  if (*c.born) { EXPECT_TRUE(enter("ID", "DOB_year", c.born)); }
  if (*c.married) { EXPECT_TRUE(enter("ID", "married", c.married)); }
  if (*c.dependant) { EXPECT_TRUE(enter("S14", "line60102", c.dependant)); }
  EXPECT_DOUBLE_EQ(s14("line7"), c.line7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S14Cancel,
    ::testing::Values(
        CancelCase{"in_prison", "X", "", "", "", "", "", 0},
        CancelCase{"entry_january_first", "", "1", "1", "", "", "", 224},
        CancelCase{"entry_march_fifteenth", "", "3", "15", "", "", "", 0},
        CancelCase{"born_2001", "", "", "", "2001", "", "", 224},
        CancelCase{"born_2002_alone", "", "", "", "2002", "", "", 0},
        CancelCase{"born_2002_married", "", "", "", "2002", "X", "", 224},
        // A qualified dependant is claimed: 224 + 112 = 336.
        CancelCase{"born_2002_with_dependant", "", "", "", "2002", "", "112", 336}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(S14, SpouseClaimLeavesTheOtherReturnEmpty) {
  couple();
  province("ON", 0);
  province("ON", 1);
  EXPECT_TRUE(enter("S14", "line60100", "0", 0, 1));
  engine().currTaxpayer = 1;
  for (const char* line : {"line60100", "line60101", "line60102", "line60103"}) {
    SCOPED_TRACE(line);
    const std::size_t before = alertCount();
    ASSERT_TRUE(enter("S14", line, "1", 0, 1));
    EXPECT_EQ(alertCount(), before + 1);
    EXPECT_EQ(lastAlert(), "You cannot claim the credit since your spouse has claimed. (form S14)");
    EXPECT_DOUBLE_EQ(s14(line, 1), 0);
  }
  // The principal keeps the claim.
  EXPECT_DOUBLE_EQ(s14("line60100", 0), 224);
}

TEST_F(S14, ImportCallReplacesTheSpouseMarkByTheAmount) {
  province("SK");
  EXPECT_TRUE(enter("S14", "line60101", "1"));
  // What the tax-data import does: make `province` the field being
  // calculated and call its method.
  FieldData* field = findField("province", "S14", "0", "0");
  ASSERT_NE(field, nullptr);
  calculateField(field);
  EXPECT_DOUBLE_EQ(s14("line60101"), 202);
  EXPECT_DOUBLE_EQ(s14("line7"), 607);  // 405 + 202
}

// The T1 spouse claim claims Schedule 14's spouse amount: the province's
// 2019 amount, or the claim mark where the province has none.
TEST_F(S14, TheSpouseClaimFollowsTheT1Claim) {
  struct Case {
    const char* province;
    double spouse;
  };
  for (const Case& c : {Case{"AB", 222}, Case{"MB", 121}, Case{"ON", 112}, Case{"SK", 202}, Case{"BC", 1},
                        Case{"NS", 1}}) {
    SCOPED_TRACE(c.province);
    boot();
    province(c.province);
    setF6011();
    EXPECT_DOUBLE_EQ(s14("line60101"), c.spouse);
    EXPECT_EQ(disp("province", "S14"), c.province);
  }
  // Without the basic amount claimed, nothing changes.
  boot();
  province("ON");
  ASSERT_TRUE(enter("S14", "line60100", "0"));
  setF6011();
  EXPECT_DOUBLE_EQ(s14("line60101"), 0);
  EXPECT_DOUBLE_EQ(s14("line7"), 0);
}

// An Ontario filer who ticks "married" with a spouse's net income of 10,000:
// the T1 claim and Schedule 14's spouse amount of 112 (224 + 112 = 336).
TEST_F(S14, AnOntarioSpouseOnFormIdIsClaimedOnTheSchedule) {
  province("ON");
  ASSERT_TRUE(enter("ID", "spouse_net_income", "10000"));
  ASSERT_TRUE(enter("ID", "married", "X"));
  EXPECT_EQ(disp("claim30300", "T1"), "X");
  EXPECT_DOUBLE_EQ(s14("line60101"), 112);
  EXPECT_DOUBLE_EQ(s14("line7"), 336);
}

TEST_F(S14, RuralAnswersAreExclusive) {
  ASSERT_TRUE(enter("S14", "line60104_yes", "X"));
  ASSERT_TRUE(enter("S14", "line60104_no", "X"));
  EXPECT_EQ(disp("line60104_yes", "S14"), "");
}

}  // namespace
}  // namespace ledger::testing
