// The territorial credit forms NT479 and NU479, by case tables worked out
// by hand from their 2019 rates and thresholds. NT479: the cost of living
// tax credit, 2.6 % of adjusted net income up to 12,000, 312 plus 1.25 % of
// the next 36,000, 762 plus 1 % above 48,000, at most 942; the supplement,
// 350 for the claimant and 350 for the spouse less both credits; the total
// at most 942. NU479: 2 % of adjusted net income at most 1,500; a single
// parent's 2 % of the income above 75,000 at most 255.12; the political
// contribution credit, 100 % of the first 100 and 50 % of the next 800 at
// most 500, within the Nunavut tax left.
#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/Clearing.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class NT479 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("NT", {"ID", "NT479"}); }
  double nt(const std::string& line, int ret = 0) { return value("NT479", line, ret); }
};

TEST_F(NT479, CostOfLivingTaxCreditByBand) {
  const struct {
    const char* income;
    double line62460;
  } cases[] = {
      {"0", 0},
      {"5000", 130},
      {"12000", 312},
      // The few cents above the band's floor earn nothing at 1.25 %; the
      // band's base credit stays.
      {"12000.01", 312},
      {"48000", 762},        // 312 + 36000 × 1.25 %
      {"48000.40", 762},
      {"66000", 942},        // 762 + 18000 × 1 %
      {"100000", 942},       // 1282 capped
  };
  for (const auto& c : cases) {
    set("T1", "line23600", c.income);
    EXPECT_DOUBLE_EQ(nt("line62460"), c.line62460) << c.income;
  }
}

TEST_F(NT479, AdjustedNetIncome) {
  set("T1", "line23600", "30000");
  set("T1", "line24400", "1000");
  set("T1", "line25000", "500");
  EXPECT_TRUE(enter("APPENDIX", "line11500_1", "1000"));    // 15 % exempt
  EXPECT_TRUE(enter("APPENDIX", "line11500_1_1", "400"));   // 50 % exempt
  EXPECT_TRUE(enter("NT479", "line62450", "300"));
  EXPECT_DOUBLE_EQ(nt("line3"), 28500);
  EXPECT_DOUBLE_EQ(nt("line62450_1"), 350);
  EXPECT_DOUBLE_EQ(nt("line5"), 27850);
  EXPECT_DOUBLE_EQ(nt("line62460"), 510.13);  // 312 + 15850 × 1.25 % = 510.125
}

TEST_F(NT479, SupplementOfASinglePerson) {
  set("T1", "line23600", "5000");
  EXPECT_DOUBLE_EQ(nt("line7"), 350);
  EXPECT_DOUBLE_EQ(nt("line62490"), 220);  // 350 − 130
  EXPECT_DOUBLE_EQ(nt("line62510"), 350);
  // Under 18 at the end of the year: no supplement.
  EXPECT_TRUE(enter("ID", "DOB_year", "2002"));
  EXPECT_DOUBLE_EQ(nt("line62490_1"), 0);
  EXPECT_DOUBLE_EQ(nt("line62510"), 130);
  EXPECT_TRUE(enter("ID", "DOB_year", "2001"));
  EXPECT_TRUE(enter("NT479", "line7", "350"));  // taken off for the minor, claimed again
  EXPECT_DOUBLE_EQ(nt("line62510"), 350);
  // A bankruptcy in the year: no credit; the supplement still counts line 7.
  set("APPENDIX", "preBankrupt", "X");
  EXPECT_DOUBLE_EQ(nt("line62460"), 0);
  EXPECT_DOUBLE_EQ(nt("line62510"), 350);
}

// The claimant's supplement counts the spouse's amount and is reduced by
// the credits of both: 10,000 (260) and the spouse's 12,000 (312).
TEST_F(NT479, SupplementOfACouple) {
  province("NT", 1);
  couple();
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "married", "X", 0, 1));
  EXPECT_TRUE(enter("NT479", "line7", "0", 0, 1));  // the spouse does not claim
  set("T1", "line23600", "10000");
  set("T1", "line23600", "12000", 0, 1);
  recal_spouse();  // as adding the spouse's return does
  EXPECT_DOUBLE_EQ(nt("line62470"), 350);
  EXPECT_DOUBLE_EQ(nt("line9"), 700);
  EXPECT_DOUBLE_EQ(nt("loop_line7", 1), 350);
  EXPECT_DOUBLE_EQ(nt("line62480"), 312);
  EXPECT_DOUBLE_EQ(nt("line62490"), 128);  // 700 − 260 − 312
  EXPECT_DOUBLE_EQ(nt("line62510"), 388);
  // The spouse, who claims nothing, keeps the own credit only.
  EXPECT_DOUBLE_EQ(nt("line62480", 1), 0);
  EXPECT_DOUBLE_EQ(nt("line62510", 1), 312);
}

// A basic amount entered above the usual 350: the credit and the supplement
// together would pass the maximum.
TEST_F(NT479, TheTotalNeverExceedsTheMaximum) {
  set("T1", "line23600", "5000");  // 130 of credit
  EXPECT_TRUE(enter("ID", "married", "X"));
  ASSERT_TRUE(enter("NT479", "line7", "1000"));
  EXPECT_DOUBLE_EQ(nt("line9"), 1350);
  EXPECT_DOUBLE_EQ(nt("line62490"), 1220);
  EXPECT_DOUBLE_EQ(nt("line62510"), 942);
  // The supplement less the credit reaches 0, never below.
  set("T1", "line23600", "60000");  // 882 of credit
  ASSERT_TRUE(enter("NT479", "line7", "350"));
  EXPECT_DOUBLE_EQ(nt("line62490"), 0);
  EXPECT_DOUBLE_EQ(nt("line62510"), 882);
}

// An entry of 0 claims nothing: it passes every check, where the checks
// would refuse any entry at all on the field.
TEST_F(NT479, EntryChecks) {
  EXPECT_FALSE(enter("NT479", "line62480", "100"));
  EXPECT_EQ(lastAlert(), "You must be married or living common-law. (form ID)");
  EXPECT_TRUE(enter("NT479", "line62480", "0"));
  EXPECT_TRUE(enter("ID", "DOB_year", "2002"));
  EXPECT_FALSE(enter("NT479", "line7", "350"));
  EXPECT_EQ(lastAlert(), "You must be 18 or older to claim line 7.");
  EXPECT_TRUE(enter("NT479", "line7", "0"));
  EXPECT_TRUE(enter("ID", "DOB_year", ""));
  EXPECT_TRUE(enter("NT479", "line7", "350"));  // no year of birth: no age test
  couple();
  use("NT479", 1);
  // Adding the spouse's return leaves the credit on the principal's.
  EXPECT_DOUBLE_EQ(nt("line7", 1), 0);
  EXPECT_FALSE(enter("NT479", "line7", "350", 0, 1));
  EXPECT_EQ(lastAlert(), "You can't claim the credit since your spouse has claimed.");
  EXPECT_TRUE(enter("NT479", "line7", "0", 0, 1));
}

class NU479 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("NU", {"ID", "NU479"}); }
  double nu(const std::string& line) { return value("NU479", line); }
};

TEST_F(NU479, CostOfLivingAndSingleParentAmounts) {
  const struct {
    const char* income;
    bool singleParent;
    double line8, line63940;
  } cases[] = {
      {"50000", false, 1000, 0},
      {"75000", false, 1500, 0},
      {"80000", false, 1500, 0},
      {"80000", true, 1500, 100},
      {"87000", true, 1500, 240},
      {"87756", true, 1500, 255.12},   // the cap is reached here
      {"100000", true, 1500, 255.12},  // 500 capped
  };
  for (const auto& c : cases) {
    set("T1", "line23600", c.income);
    EXPECT_TRUE(enter("NU479", "claim_single_parent", c.singleParent ? "X" : ""));
    EXPECT_DOUBLE_EQ(nu("line8"), c.line8) << c.income;
    EXPECT_DOUBLE_EQ(nu("line63940"), c.line63940) << c.income;
    EXPECT_DOUBLE_EQ(nu("line63990"), c.line8 + c.line63940) << c.income;
  }
}

// Without the claim on the form, a child claimed as eligible dependant
// makes a single parent.
TEST_F(NU479, SingleParentByAnEligibleDependantChild) {
  set("T1", "line23600", "90000");
  set("S5A", "dependent_child", "1");
  EXPECT_DOUBLE_EQ(nu("line9"), 0);
  set("T1", "line30400", "10000");
  EXPECT_DOUBLE_EQ(nu("line9"), 90000);
  EXPECT_DOUBLE_EQ(nu("line63940"), 255.12);
  set("APPENDIX", "preBankrupt", "X");
  EXPECT_DOUBLE_EQ(nu("line9"), 0);
  EXPECT_DOUBLE_EQ(nu("line63990"), 0);
}

TEST_F(NU479, PoliticalContributionCreditWithinTheTax) {
  set("NU428", "line59", "10000");
  const struct {
    const char* contributions;
    double line16;
  } cases[] = {{"0", 0}, {"100", 100}, {"100.01", 100.01}, {"500", 300}, {"900", 500}, {"1000", 500}};
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("NU479", "line63991", c.contributions));
    EXPECT_DOUBLE_EQ(nu("line16"), c.line16) << c.contributions;
    EXPECT_DOUBLE_EQ(nu("line20"), c.line16) << c.contributions;
  }
  // Nunavut tax of 200 with 150 of cost of living credits leaves 50.
  set("T1", "line23600", "7500");
  set("NU428", "line59", "200");
  EXPECT_DOUBLE_EQ(nu("line63990"), 150);
  EXPECT_DOUBLE_EQ(nu("line19"), 50);
  EXPECT_DOUBLE_EQ(nu("line20"), 50);
  EXPECT_DOUBLE_EQ(nu("line21"), 200);
}

// Income allocated to Nunavut by a return of another province: the income
// and the tax come from T2203, and only the political credit counts.
TEST_F(NU479, AMultiJurisdictionalReturnOfAnotherProvince) {
  set("T1", "line23600", "60000");
  EXPECT_TRUE(enter("NU479", "line63991", "300"));
  set("NU428", "line59", "5000");
  EXPECT_DOUBLE_EQ(nu("line21"), 1200 + 200);
  set("T2203", "line52230", "20000");
  set("T2203", "part5_line12", "150");
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  EXPECT_DOUBLE_EQ(nu("line1"), 20000);
  EXPECT_DOUBLE_EQ(nu("line17"), 150);
  EXPECT_DOUBLE_EQ(nu("line21"), 400 + 0);  // resident: 400 of credits leave no tax for the 200
  province("AB");
  EXPECT_DOUBLE_EQ(nu("line63990"), 0);
  EXPECT_DOUBLE_EQ(nu("line18"), 0);
  EXPECT_DOUBLE_EQ(nu("line20"), 150);
  EXPECT_DOUBLE_EQ(nu("line21"), 150);
}

}  // namespace
}  // namespace ledger::testing
