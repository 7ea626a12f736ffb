// Schedule 8: the months of the year in which contributions are due, the
// part-year factor and the year's maximums they scale. 2019 figures:
// maximum pensionable earnings 57,400, basic exemption 3,500, CPP employee
// rate 5.1 %, so a full year's maximum contribution is
// (57,400 - 3,500) x 5.1 % = 53,900 x 0.051 = 2,748.90.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

struct MonthCase {
  const char* name;
  int bornYear, bornMonth;
  int diedMonth;            // 0: alive; otherwise died in that month of 2019
  int electionYear;         // CPT30 election to stop contributing (0: none)
  int electionMonth;
  double month, monthQPP, prorate;
  // part3_line1, part3_line4_1, part3_line5_1, part3_line9_1
  double earnings, exemption, contributory, contribution;
};

class S8Months : public SlipsTest, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(S8Months, MonthsFactorAndMaximums) {
  const MonthCase& c = GetParam();
  province("ON");
  born(c.bornYear, c.bornMonth);
  if (c.diedMonth) died(2019, c.diedMonth);
  if (c.electionYear) {
    EXPECT_TRUE(enter("S8", "CPT30_year", std::to_string(c.electionYear)));
    EXPECT_TRUE(enter("S8", "CPT30_month", std::to_string(c.electionMonth)));
  }
  EXPECT_DOUBLE_EQ(s8("month"), c.month);
  EXPECT_DOUBLE_EQ(s8("monthQPP"), c.monthQPP);
  EXPECT_DOUBLE_EQ(s8("line_A"), c.month);
  EXPECT_NEAR(s8("prorate"), c.prorate, 1e-9);
  EXPECT_NEAR(s8("part3_line1"), c.earnings, kCent);
  EXPECT_NEAR(s8("part3_line4_1"), c.exemption, kCent);
  EXPECT_NEAR(s8("part3_line5_1"), c.contributory, kCent);
  EXPECT_NEAR(s8("part3_line9_1"), c.contribution, kCent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S8Months,
    ::testing::Values(
        // Aged 39 all year: 12 months, the full maximums.
        MonthCase{"full_year", 1980, 5, 0, 0, 0, 12, 12, 1, 57400, 3500, 53900, 2748.90},
        // Turned 18 in April: May to December, 12 - 4 = 8 months;
        // 57,400 x 8/12 = 38,266.67; 3,500 x 8/12 = 2,333.33;
        // 53,900 x 8/12 = 35,933.33; 2,748.90 x 8/12 = 1,832.60.
        MonthCase{"turned_18_in_april", 2001, 4, 0, 0, 0, 8, 8, 8.0 / 12, 38266.67, 2333.33,
                  35933.33, 1832.60},
        // Turned 70 in April, no election: January to April, 4 months;
        // 57,400 / 3 = 19,133.33; 3,500 / 3 = 1,166.67; 53,900 / 3 = 17,966.67;
        // 2,748.90 / 3 = 916.30. The QPP has no upper age.
        MonthCase{"turned_70_in_april", 1949, 4, 0, 0, 0, 4, 12, 4.0 / 12, 19133.33, 1166.67,
                  17966.67, 916.30},
        // Under 18 all year: no month, every maximum 0.
        MonthCase{"aged_17", 2002, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        // Over 70 all year: no CPP month (the QPP still counts 12).
        MonthCase{"aged_71", 1948, 4, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0},
        // Died in June aged 40: 6 months; 57,400 x 6/12 = 28,700;
        // 3,500 / 2 = 1,750; 53,900 / 2 = 26,950; 2,748.90 / 2 = 1,374.45.
        MonthCase{"died_in_june", 1979, 3, 6, 0, 0, 6, 6, 0.5, 28700, 1750, 26950, 1374.45},
        // Turned 70 in October and elected on CPT30 to stop in June of 2019:
        // the lesser of 10 and 6 is 6 months, the same maximums as above.
        MonthCase{"election_this_year", 1949, 10, 0, 2019, 6, 6, 12, 0.5, 28700, 1750, 26950,
                  1374.45},
        // The same election made in 2018: no month left in 2019.
        MonthCase{"election_last_year", 1949, 10, 0, 2018, 6, 0, 12, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A CPP retirement pension for the whole year or none: no pension start,
// so the start rate is 1 and the maximums are not reduced by it.
TEST_F(S8Months, NoRetirementMonthsMeansNoPensionStart) {
  t4(0, "box14", "30000");
  EXPECT_DOUBLE_EQ(s8("CPPStart"), 0);
  EXPECT_DOUBLE_EQ(s8("CPPStartRate"), 1);
}

// A new return, before its birth date: no pension start, so the start rate
// is already 1 when the first slip or business calculates the maximums; and
// with no month to contribute in they stay 0, not the whole year's earnings
// without the exemption (57,400 x 5.1 % = 2,927.40).
class S8NewReturn : public ScheduleTest {};

TEST_F(S8NewReturn, BeforeTheBirthDateTheStartRateIsOneAndNoMaximumApplies) {
  use("T2125");
  ASSERT_TRUE(enter("T2125", "business_name", "MY SHOP"));
  ASSERT_TRUE(enter("T4", "box16", "100"));
  EXPECT_DOUBLE_EQ(num("CPPStartRate", "S8"), 1);
  for (const char* f : {"part3_line1", "part3_line4_1", "part3_line9_1"}) EXPECT_DOUBLE_EQ(num(f, "S8"), 0) << f;
}

// A Quebec resident is held to the QPP months; with none, all eight
// maximums of both plans are 0.
TEST_F(S8Months, QuebecResidentUsesTheQppMonths) {
  province("QC");
  born(2002, 1);
  for (const char* f : {"QCpart2_line1", "QCpart2_line4_1", "QCpart2_line5_1", "QCpart2_line9_1",
                        "part3_line1", "part3_line4_1", "part3_line5_1", "part3_line9_1"})
    EXPECT_DOUBLE_EQ(s8(f), 0) << f;
  // Aged 71: no CPP month, but 12 QPP months: the QPP maximum is
  // 53,900 x 5.55 % = 2,991.45.
  born(1948, 1);
  EXPECT_NEAR(s8("QCpart2_line1"), 57400, kCent);
  EXPECT_NEAR(s8("QCpart2_line9_1"), 2991.45, kCent);
}

// The maximum of the plan the taxpayer does not belong to is 0 whatever was
// filled in first: a return moved from Ontario to Quebec keeps no CPP
// maximum, and one moved back keeps no QPP maximum.
TEST_F(S8Months, TheOtherPlansMaximumDoesNotOutliveAChangeOfProvince) {
  born(1980, 5);
  province("ON");
  EXPECT_NEAR(s8("part3_line9_1"), 2748.90, kCent);  // 53,900 x 5.1 %
  EXPECT_DOUBLE_EQ(s8("QCpart2_line9_1"), 0);
  province("QC");
  EXPECT_NEAR(s8("QCpart2_line9_1"), 2991.45, kCent);  // 53,900 x 5.55 %
  EXPECT_DOUBLE_EQ(s8("part3_line9_1"), 0);
  province("ON");
  EXPECT_NEAR(s8("part3_line9_1"), 2748.90, kCent);
  EXPECT_DOUBLE_EQ(s8("QCpart2_line9_1"), 0);
}

// An Ontario resident whose only slip withheld QPP: form RC381 takes over,
// and the maximums are those of the full year whatever the months say.
TEST_F(S8Months, QppOnlyOutsideQuebecTakesTheFullYearMaximums) {
  province("ON");
  died(2019, 3);
  EXPECT_DOUBLE_EQ(s8("month"), 3);
  t4(0, "box14", "30000");
  t4(0, "box17", "1500");
  t4(0, "province", "QC");
  EXPECT_DOUBLE_EQ(s8("RC381"), 1);
  EXPECT_NEAR(s8("part3_line1"), 57400, kCent);
  EXPECT_NEAR(s8("part3_line5_1"), 53900, kCent);
  EXPECT_NEAR(s8("part3_line9_1"), 2748.90, kCent);
  EXPECT_NEAR(s8("QCpart2_line1"), 57400, kCent);
  EXPECT_DOUBLE_EQ(s8("line50339"), 0);
  EXPECT_EQ(printNum("S8"), -1);  // RC381 is printed instead
}

}  // namespace
}  // namespace ledger::testing

namespace ledger::testing {
namespace {

class S8Pension : public SlipsTest {
 protected:
  void SetUp() override {
    SlipsTest::SetUp();
    province("ON");
  }
};

// Four months of CPP disability benefits leave 12 - 4 = 8 months.
TEST_F(S8Pension, MonthsOfBenefitsAreNotContributoryMonths) {
  set("T4A(P)", "exemptMonth", "4");
  EXPECT_DOUBLE_EQ(s8("month"), 8);
  EXPECT_NEAR(s8("prorate"), 8.0 / 12, 1e-9);
  EXPECT_NEAR(s8("part3_line1"), 38266.67, kCent);  // 57,400 x 8/12
}

// Aged 65 with a retirement pension for the last 6 months and 21,750 of
// earnings: the uncovered months are 12 - 6 = 6, rate 6/12 = 0.5; 57,400 x
// 0.5 = 28,700 exceeds the earnings, so the start rate stays 0.5. The year's
// earnings maximum stands, the exemption is 0.5 x 3,500 = 1,750, the
// contributory maximum 57,400 - 1,750 = 55,650 and the contribution maximum
// 55,650 x 5.1 % = 2,838.15.
TEST_F(S8Pension, RetirementPensionStartingInTheYearScalesTheExemption) {
  born(1954, 3);
  t4(0, "province", "ON");
  t4(0, "box14", "21750");
  t4(0, "box16", "800");
  set("T4A(P)", "box23_CPP", "6");
  EXPECT_DOUBLE_EQ(s8("CPPStart"), 1);
  EXPECT_NEAR(s8("CPPStartRate"), 0.5, 1e-9);
  EXPECT_DOUBLE_EQ(s8("prorate"), 1);
  EXPECT_NEAR(s8("part3_line1"), 57400, kCent);
  EXPECT_NEAR(s8("part3_line4_1"), 1750, kCent);
  EXPECT_NEAR(s8("part3_line5_1"), 55650, kCent);
  EXPECT_NEAR(s8("part3_line9_1"), 2838.15, kCent);
  // Required on 21,750: (21,750 - 1,750) x 4.95 % = 990 base and
  // 20,000 x 0.15 % = 30 enhanced.
  EXPECT_NEAR(s8("part3_line5"), 20000, kCent);
  EXPECT_NEAR(s8("part3_line9"), 990, kCent);
  EXPECT_NEAR(s8("part3_line10"), 30, kCent);
}

// A retirement pension for the last 6 months (share 6/12 = 0.5) and 30,000
// earned: 57,400 x 0.5 = 28,700 is below the earnings, so the share grows
// by the lesser of the pension months 6/12 and the earnings over it,
// (30,000 - 28,700) / 3,500 = 0.371429: 0.871429. Exemption 0.871429 x
// 3,500 = 3,050, contributory maximum 57,400 - 3,050 = 54,350, contribution
// maximum 54,350 x 5.1 % = 2,771.85. Months elected out of the plan lower
// the pension months the share may grow by: an election on CPT30 in
// September of the year leaves (6 - 3) / 12 = 0.25, so 0.75: exemption
// 2,625, maximums 54,775 and 2,793.53; revoked in May, the 5 months before
// the revocation leave (6 - 5) / 12: 0.583333, exemption 2,041.67,
// maximums 55,358.33 and 2,823.28 (to the cent).
TEST_F(S8Pension, EarningsAboveThePensionShareRaiseTheStartRate) {
  born(1954, 3);
  t4(0, "province", "ON");
  t4(0, "box14", "30000");
  t4(0, "box16", "1500");
  set("T4A(P)", "box23_CPP", "6");
  struct Step {
    const char* field;
    const char* value;
    double rate, exemption, contributory, contribution;
  };
  const Step steps[] = {
      {nullptr, nullptr, 0.8714285714, 3050, 54350, 2771.85},
      {"CPT30_year", "2019", 0.8714285714, 3050, 54350, 2771.85},  // no month yet: no election
      {"CPT30_month", "9", 0.75, 2625, 54775, 2793.53},
      {"CPT30_revoke_year", "2019", 0.75, 2625, 54775, 2793.53},
      {"CPT30_revoke_month", "5", 0.5833333333, 2041.67, 55358.33, 2823.28},
  };
  for (const Step& st : steps) {
    if (st.field) { EXPECT_TRUE(enter("S8", st.field, st.value)); }
    SCOPED_TRACE(st.field ? std::string(st.field) + " " + st.value : "no election");
    EXPECT_DOUBLE_EQ(s8("CPPStart"), 1);
    EXPECT_NEAR(s8("CPPStartRate"), st.rate, 1e-9);
    EXPECT_NEAR(s8("part3_line1"), 57400, kCent);
    EXPECT_NEAR(s8("part3_line4_1"), st.exemption, kCent);
    EXPECT_NEAR(s8("part3_line5_1"), st.contributory, kCent);
    EXPECT_NEAR(s8("part3_line9_1"), st.contribution, kCent);
  }
}

// A pension for the whole year is no pension start.
TEST_F(S8Pension, PensionAllYearIsNoStart) {
  born(1954, 3);
  set("T4A(P)", "box23_CPP", "12");
  EXPECT_DOUBLE_EQ(s8("CPPStart"), 0);
  EXPECT_DOUBLE_EQ(s8("CPPStartRate"), 1);
}

}  // namespace
}  // namespace ledger::testing

namespace ledger::testing {
namespace {

class S8Election : public SlipsTest {};

// Turned 70 in November, no employment income: the months up to the 70th
// birthday (11) unless an election or a revocation says otherwise. The
// elections on CPT30 and their revocation count for the months and the
// part-year factor; the elections on this schedule (to stop from a month,
// "line50372", or to start again, "line50374") for the factor only.
struct ElectionCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> entries;  // on S8
  double month, prorate;
};

class S8Elections : public SlipsTest, public ::testing::WithParamInterface<ElectionCase> {};

TEST_P(S8Elections, MonthsAndFactorAtSeventy) {
  const ElectionCase& c = GetParam();
  province("ON");
  born(1949, 11);
  for (const auto& [field, value] : c.entries) EXPECT_TRUE(enter("S8", field, value));
  EXPECT_DOUBLE_EQ(s8("month"), c.month);
  EXPECT_NEAR(s8("prorate"), c.prorate, 1e-9);
  EXPECT_NEAR(s8("prorate_selfEmploy"), c.prorate, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    AtSeventy, S8Elections,
    ::testing::Values(
        ElectionCase{"none", {}, 11, 11.0 / 12},
        // Elected on CPT30 in an earlier year: no month at all.
        ElectionCase{"cpt30_earlier_year", {{"CPT30_year", "2018"}, {"CPT30_month", "11"}}, 0, 0},
        // Elected in April of the year: 4 months.
        ElectionCase{"cpt30_april", {{"CPT30_year", "2019"}, {"CPT30_month", "4"}}, 4, 4.0 / 12},
        // The earlier election revoked in June: 12 - 6 = 6 months.
        ElectionCase{"cpt30_revoked_in_june",
                     {{"CPT30_year", "2018"}, {"CPT30_month", "11"}, {"CPT30_revoke_year", "2019"},
                      {"CPT30_revoke_month", "6"}},
                     6, 6.0 / 12},
        // Revoked in an earlier year: the whole year again, up to the birthday.
        ElectionCase{"cpt30_revoked_earlier",
                     {{"CPT30_year", "2017"}, {"CPT30_month", "11"}, {"CPT30_revoke_year", "2018"},
                      {"CPT30_revoke_month", "6"}},
                     11, 11.0 / 12},
        // Elected on this schedule from May: the months before it, 5 - 1 = 4.
        ElectionCase{"schedule_may", {{"S8_year", "2019"}, {"S8_month", "5"}}, 11, 4.0 / 12},
        ElectionCase{"schedule_earlier_year", {{"S8_year", "2018"}, {"S8_month", "5"}}, 11, 0},
        // Stopped from June: 6 - 1 = 5 months.
        ElectionCase{"stopped_june", {{"line50372", "6"}}, 11, 5.0 / 12},
        // Started again in March: 12 - 3 + 1 = 10 months.
        ElectionCase{"started_march", {{"line50374", "3"}}, 11, 10.0 / 12}),
    [](const ::testing::TestParamInfo<ElectionCase>& info) { return std::string(info.param.name); });

// Turned 70 in October and elected on the schedule to stop contributing on
// self-employment earnings from April: self-employment counts 4 - 1 = 3
// months (3/12 = 0.25), so 20,000 of business income gives 20,000 x 0.25 =
// 5,000 on line 1. Employment income earned outside Quebec keeps the CPP
// going on employment: that factor counts the 10 months to the birthday.
TEST_F(S8Election, StoppingOnSelfEmploymentLeavesEmploymentGoing) {
  province("ON");
  born(1949, 10);
  EXPECT_TRUE(enter("S8", "line50372", "4"));
  set("T1", "line13500", "20000");
  EXPECT_NEAR(s8("prorate_selfEmploy"), 0.25, 1e-9);
  EXPECT_NEAR(s8("prorate"), 0.25, 1e-9);  // no employment income: the election counts
  EXPECT_NEAR(s8("part5_line1"), 5000, kCent);

  t4(0, "province", "ON");
  t4(0, "box14", "10000");
  EXPECT_NEAR(s8("nonQCEmploymentIncome"), 10000, kCent);
  EXPECT_NEAR(s8("prorate"), 10.0 / 12, 1e-9);
  EXPECT_NEAR(s8("prorate_selfEmploy"), 0.25, 1e-9);
}

// No date of birth yet: the whole year counts, so the CPP withheld is what is
// due and not refunded. 40,000 earned, 1,800 withheld: (40,000 - 3,500) x
// 5.1 % = 1,861.50 due, more than withheld, so no overpayment.
TEST_F(SlipsTest, WithoutABirthDateTheWholeYearCounts) {
  province("ON");
  EXPECT_TRUE(enter("ID", "DOB_year", ""));
  EXPECT_TRUE(enter("ID", "DOB_month", ""));
  t4(0, "province", "ON");
  t4(0, "box14", "40000");
  t4(0, "box16", "1800");
  EXPECT_DOUBLE_EQ(s8("month"), 12);
  EXPECT_NEAR(s8("prorate"), 1, 1e-9);
  EXPECT_NEAR(s8("part3_line9_1"), 2748.90, kCent);
  EXPECT_NEAR(t1("line44800"), 0, kCent);
}

}  // namespace
}  // namespace ledger::testing
