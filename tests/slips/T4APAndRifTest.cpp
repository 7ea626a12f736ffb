// The T4A(P) slip (CPP and QPP benefits, exempt months) and the T4RIF slip
// (fund income sorted by kind), worked by hand from the slips' rules.
#include <gtest/gtest.h>

#include <string>

#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

class T4AP : public SlipsTest {
 protected:
  double p(const std::string& f, int copy = 0) { return num(f, "T4A(P)", copy); }
  void s8(const std::string& f, const std::string& v) { EXPECT_TRUE(enter("S8", f, v)); }
  // A retirement pensioner of `age` with `months` of retirement benefits.
  void pensioner(int age, const std::string& months) {
    born(2019 - age, 6);
    on("T4A(P)", 0, "box14", "9000");
    on("T4A(P)", 0, "box23", months);
  }
};

TEST_F(T4AP, DeathBenefitGoesByBeneficiaryAndDeath) {
  on("T4A(P)", 0, "box20", "10000");
  on("T4A(P)", 0, "box18", "2500");
  EXPECT_NEAR(p("line11400"), 10000, kCent);
  EXPECT_DOUBLE_EQ(p("line13000"), 0);
  EXPECT_TRUE(enter("ID", "deceased_year", "2019"));
  EXPECT_TRUE(enter("ID", "deceased_month", "8"));
  EXPECT_NEAR(p("line11400"), 10000, kCent);  // the day is still empty
  EXPECT_TRUE(enter("ID", "deceased_day", "3"));
  EXPECT_NEAR(p("line11400"), 7500, kCent);
  EXPECT_DOUBLE_EQ(p("line13000"), 0);
  EXPECT_TRUE(enter("ID", "deceased_day", ""));
  set("T4A(P)", "beneficiary", "X");  // on no page of the slip
  EXPECT_NEAR(p("line11400"), 7500, kCent);
  EXPECT_NEAR(p("line13000"), 2500, kCent);
  on("T4A(P)", 1, "box20", "1200");
  on("T4A(P)", 1, "box16", "700");
  EXPECT_NEAR(t1("line11400"), 8700, kCent);
  EXPECT_NEAR(t1("line11410"), 700, kCent);
}

TEST_F(T4AP, MonthBoxesAreAtMostTwelve) {
  EXPECT_FALSE(enter("T4A(P)", "box21", "13"));
  EXPECT_EQ(lastAlert(), "Box 21 can't be greater than 12.");
  EXPECT_EQ(disp("box21", "T4A(P)"), "");
  EXPECT_FALSE(enter("T4A(P)", "box23", "14"));
  EXPECT_EQ(lastAlert(), "Box 23 can't be greater than 12.");
  EXPECT_TRUE(enter("T4A(P)", "box21", "12"));
  EXPECT_TRUE(enter("T4A(P)", "box23", "12"));
}

TEST_F(T4AP, DisabilityMonthsCountOnlyWithDisabilityBenefits) {
  on("T4A(P)", 0, "box21", "5");
  EXPECT_DOUBLE_EQ(p("exemptMonthQPP"), 0);
  EXPECT_DOUBLE_EQ(p("exemptMonth"), 0);
  EXPECT_DOUBLE_EQ(p("box21_CPP"), 5);
  EXPECT_DOUBLE_EQ(p("box21_QPP"), 5);
  on("T4A(P)", 0, "box16", "4000");
  EXPECT_DOUBLE_EQ(p("exemptMonthQPP"), 5);
  EXPECT_DOUBLE_EQ(p("exemptMonth"), 5);
  on("T4A(P)", 0, "box23", "7");
  EXPECT_DOUBLE_EQ(p("box23_CPP"), 7);
  on("T4A(P)", 0, "QPP", "X");
  EXPECT_DOUBLE_EQ(p("box23_CPP"), 0);
  EXPECT_DOUBLE_EQ(p("box23_QPP"), 7);
}

// A CPT30 election in month 4 of the year leaves months 5 to 12 out (8);
// made in an earlier year, the whole year; never more than the months of
// retirement benefits on the slip.
TEST_F(T4AP, ElectedMonthsOfARetirementPensioner) {
  struct Case {
    int age;
    const char* months;
    const char* cpt30Year;
    double exempt;
  } cases[] = {
      {67, "12", "2019", 8}, {67, "12", "2017", 12}, {67, "6", "2019", 6}, {67, "6", "2017", 6},
      {64, "12", "2019", 0}, {71, "12", "2019", 0},  {65, "12", "2019", 8}, {70, "12", "2019", 8},
      {67, "12", "", 0},
  };
  for (const Case& c : cases) {
    pensioner(c.age, c.months);
    s8("CPT30_year", c.cpt30Year);
    s8("CPT30_month", "4");
    EXPECT_DOUBLE_EQ(p("exemptMonth"), c.exempt) << c.age << " " << c.months << " " << c.cpt30Year;
    EXPECT_DOUBLE_EQ(p("exemptMonth_selfEmploy"), c.exempt) << c.age << " " << c.cpt30Year;
  }
}

// An election on Schedule 8 from month 4 counts 9 months, unless the
// taxpayer has employment income outside Quebec, which keeps the plan
// going for employment income (not for self-employment earnings).
TEST_F(T4AP, ScheduleEightElectionYieldsToEmploymentOutsideQuebec) {
  province("ON");
  pensioner(67, "12");
  s8("S8_year", "2019");
  s8("S8_month", "4");
  EXPECT_DOUBLE_EQ(p("exemptMonth"), 9);
  EXPECT_DOUBLE_EQ(p("exemptMonth_selfEmploy"), 9);
  on("T4", 0, "province", "ON");
  on("T4", 0, "box14", "20000");
  ASSERT_GT(num("nonQCEmploymentIncome", "S8"), 0);
  EXPECT_DOUBLE_EQ(p("exemptMonth"), 0);
  EXPECT_DOUBLE_EQ(p("exemptMonth_selfEmploy"), 9);
  // The election of an earlier year, ended by a revocation in month 5:
  // months 1 to 4 for self-employment earnings.
  s8("S8_year", "2018");
  s8("line50374", "5");
  EXPECT_DOUBLE_EQ(p("exemptMonth_selfEmploy"), 4);
}

TEST_F(T4AP, DisabilityAndElectedMonthsStopAtTwelve) {
  pensioner(67, "12");
  on("T4A(P)", 0, "box16", "3000");
  on("T4A(P)", 0, "box21", "6");
  s8("S8_year", "2019");
  s8("S8_month", "4");
  EXPECT_DOUBLE_EQ(p("exemptMonth"), 12);  // 6 + 9
}

// ---------------------------------------------------------------- T4RIF

class T4RIF : public SlipsTest {
 protected:
  double r(const std::string& f, int copy = 0) { return num(f, "T4RIF", copy); }
};

TEST_F(T4RIF, BoxTwentyTwoByTheKindOfFund) {
  struct Case {
    const char* deceased;
    const char* death;
    double line13000, line130001, line130002;
  } cases[] = {
      {"", "", 300, 0, 0},
      {"", "X", 300, 0, 0},
      {"X", "", 0, 0, 300},
      {"X", "X", 0, 300, 0},
  };
  on("T4RIF", 0, "box22", "300");
  for (const Case& c : cases) {
    on("T4RIF", 0, "deceased_RRIF", c.deceased);
    on("T4RIF", 0, "death_of_spouse", c.death);
    EXPECT_NEAR(r("line13000"), c.line13000, kCent) << c.deceased << c.death;
    EXPECT_NEAR(r("line130001"), c.line130001, kCent) << c.deceased << c.death;
    EXPECT_NEAR(r("line130002"), c.line130002, kCent) << c.deceased << c.death;
    EXPECT_DOUBLE_EQ(r("line23200"), 0);
  }
}

TEST_F(T4RIF, NegativeBoxTwentyTwoIsADeduction) {
  ASSERT_TRUE(enter("T4RIF", "box22", "-300"));
  EXPECT_NEAR(r("line23200"), 300, kCent);
  EXPECT_DOUBLE_EQ(r("line13000") + r("line130001") + r("line130002"), 0);
  EXPECT_NEAR(t1("line23200"), 300, kCent);
  on("T4RIF", 0, "box28", "50");
  on("T4RIF", 0, "income_tax_withheld", "X");
  EXPECT_NEAR(r("line53450"), -300, kCent);
}

TEST_F(T4RIF, SpousalFundGoesToFormT2205) {
  on("T4RIF", 0, "box16", "6000");
  on("T4RIF", 0, "box20", "1000");
  on("T4RIF", 0, "box24", "400");
  EXPECT_NEAR(r("line130002"), 7000, kCent);
  EXPECT_NEAR(t1("line13000"), 7000, kCent);  // under 65: other income
  ASSERT_TRUE(enter("T4RIF", "box26", "X"));
  EXPECT_EQ(lastAlert(),
            "Your spouse or common-law partner may have to include in income part or all of the "
            "amounts in boxes 20 or 24.\nUse form T2205 to calculate the income.");
  EXPECT_NEAR(r("box16_1"), 6000, kCent);
  EXPECT_NEAR(r("box20_1"), 1000, kCent);
  EXPECT_NEAR(r("box24_1"), 400, kCent);
  EXPECT_DOUBLE_EQ(r("line130002"), 0);
  EXPECT_DOUBLE_EQ(r("line13000"), 0);
}

TEST_F(T4RIF, FairMarketValueAtDeathIsOtherIncomeOfAnOrdinaryFundOnly) {
  ASSERT_TRUE(enter("T4RIF", "box18", "50000"));
  EXPECT_EQ(lastAlert().rfind("This is the fair market value of all the property held by the RRIF", 0),
            0u);
  EXPECT_NEAR(r("line13000"), 50000, kCent);
  on("T4RIF", 0, "death_of_spouse", "X");
  EXPECT_DOUBLE_EQ(r("line13000"), 0);
}

// P (line 130002, 65 or older) + Q (line 130001) against the pension amount
// worksheet's line 4.
TEST_F(T4RIF, TaxGoesWithPensionIncomeAboveTheWorksheetAmount) {
  on("T4RIF", 0, "box16", "2000");
  on("T4RIF", 0, "box28", "200");
  EXPECT_DOUBLE_EQ(r("pension_tax"), 0);  // under 65: P is 0
  aged();
  EXPECT_NEAR(t1("line11500"), 2000, kCent);
  EXPECT_TRUE(enter("T1WS", "line31400_line4", "2000"));
  EXPECT_DOUBLE_EQ(r("pension_tax"), 0);  // equal: not above
  EXPECT_TRUE(enter("T1WS", "line31400_line4", "1999.99"));
  EXPECT_NEAR(r("pension_tax"), 200, kCent);
}

// ------------------------------------------------- several slips together

class PensionReturn : public SlipsTest {};

// Two copies of each pension and benefit slip, taxpayer of 69 in Ontario.
TEST_F(PensionReturn, SeveralCopiesOfEachSlipAddUpOnTheReturn) {
  aged();
  province("ON");
  on("T4A", 0, "box016", "10000");
  on("T4A", 0, "box022", "1000");
  on("T4A", 1, "box024", "2000");
  on("T4A", 1, "add_box1_num", "040");
  on("T4A", 1, "add_box1_amount", "500");
  on("T4RIF", 0, "box16", "3000");
  on("T4RIF", 0, "box28", "300");
  on("T4RIF", 1, "box22", "700");
  on("T4A(P)", 0, "box20", "8000");
  on("T4A(P)", 0, "box22", "400");
  on("T4A(P)", 1, "box20", "1500");
  on("T4E", 0, "box14", "4000");
  on("T4E", 0, "box22", "200");
  on("T4E", 1, "box14", "1000");
  on("T4A(OAS)", 0, "box18", "7200");
  on("T4A(OAS)", 1, "box18", "100");
  // Pension income: 10,000 (box 016) + 2,000 (annuity at 69) + 3,000 (fund).
  EXPECT_NEAR(t1("line11500"), 15000, kCent);
  // Other income: code 040 500 + box 22 of an ordinary fund 700.
  EXPECT_NEAR(t1("line13000"), 1200, kCent);
  EXPECT_NEAR(t1("line11400"), 9500, kCent);
  EXPECT_NEAR(t1("line11900"), 5000, kCent);
  EXPECT_NEAR(t1("line11300"), 7300, kCent);
  EXPECT_NEAR(t1("line43700"), 1900, kCent);  // 1,000 + 300 + 400 + 200
}

}  // namespace
}  // namespace ledger::testing
