// Form MB428: the Manitoba chart, the credit lines and Manitoba's own lines
// of tax, reductions and family tax benefit. Figures worked out by hand from
// the form's 2019 amounts and rates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class MB428 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("MB", {"ID", "MB428", "MB428WS", "MB(S2)", "MB(S11)"}); }
  double mb(const std::string& line, int ret = 0) { return value("MB428", line, ret); }
};

// ------------------------------------------------------------------ chart

struct ChartCase {
  const char* name;
  const char* taxable;
  double col1, col2, col3, line51;
};

class MB428Chart : public MB428, public ::testing::WithParamInterface<ChartCase> {};

TEST_P(MB428Chart, TaxOnTaxableIncome) {
  const ChartCase& c = GetParam();
  if (c.taxable[0] == '-') noReopenCheck("a negative taxable income, which no return holds, to show the chart takes it");
  set("T1", "line26000", c.taxable);
  EXPECT_DOUBLE_EQ(mb("col1_line7"), c.col1);
  EXPECT_DOUBLE_EQ(mb("col2_line7"), c.col2);
  EXPECT_DOUBLE_EQ(mb("col3_line7"), c.col3);
  EXPECT_DOUBLE_EQ(mb("line51"), c.line51);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MB428Chart,
    ::testing::Values(
        ChartCase{"zero", "0", 0, 0, 0, 0},
        ChartCase{"negative", "-500", 0, 0, 0, 0},
        // 20000 x 10.8 %
        ChartCase{"first_bracket", "20000", 2160, 0, 0, 2160},
        // 32670 x 10.8 % = 3528.36: the top of the first bracket stays in it.
        ChartCase{"first_threshold", "32670", 3528.36, 0, 0, 3528.36},
        // 3528 + 0.01 x 12.75 % (0.001275, no cent): the whole-dollar base.
        ChartCase{"just_over_first", "32670.01", 0, 3528, 0, 3528},
        // 3528 + 37940 x 12.75 % = 3528 + 4837.35
        ChartCase{"second_threshold", "70610", 0, 8365.35, 0, 8365.35},
        ChartCase{"just_over_second", "70610.01", 0, 0, 8366, 8366},
        // 8366 + 29390 x 17.4 % = 8366 + 5113.86
        ChartCase{"third_bracket", "100000", 0, 0, 13479.86, 13479.86}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MB428, AnEditedThresholdChoosesTheColumnItsExcessUses) {
  set("T1", "line26000", "40000");
  EXPECT_TRUE(enter("MB428", "col2_line2", "30000"));
  // 3528 + 10000 x 12.75 %
  EXPECT_DOUBLE_EQ(mb("col1_line7"), 0);
  EXPECT_DOUBLE_EQ(mb("col2_line7"), 4803);
  // Between the edited and the year's threshold: column 2 by the edited
  // one, 3528 + 1000 x 12.75 %.
  set("T1", "line26000", "31000");
  EXPECT_DOUBLE_EQ(mb("col1_line1"), 0);
  EXPECT_DOUBLE_EQ(mb("col2_line7"), 3655.5);
  // A threshold raised above the income keeps it in column 1: 34000 x 10.8 %.
  EXPECT_TRUE(enter("MB428", "col2_line2", "35000"));
  set("T1", "line26000", "34000");
  EXPECT_DOUBLE_EQ(mb("col2_line1"), 0);
  EXPECT_DOUBLE_EQ(mb("col1_line7"), 3672);
  EXPECT_DOUBLE_EQ(mb("line51"), 3672);
}

// ---------------------------------------------------------------- credits

TEST_F(MB428, BasicAmountFollowsTheResidenceAndBankruptcyFactors) {
  set("T1", "line26000", "1000");  // any change brings the calculated lines in
  partYearRate("1");
  EXPECT_DOUBLE_EQ(mb("line58040"), 9626);
  partYearRate("0.5");
  EXPECT_DOUBLE_EQ(mb("line58040"), 4813);
  partYearRate("1");
  set("APPENDIX", "bankruptRate", "0.5");
  EXPECT_DOUBLE_EQ(mb("line58040"), 4813);
  // A cleared factor counts as 1, never as 0.
  set("APPENDIX", "bankruptRate", "");
  EXPECT_DOUBLE_EQ(mb("line58040"), 9626);
}

TEST_F(MB428, PensionAmountAndMedicalThreshold) {
  struct {
    const char* pension;
    double line58360;
  } pensions[] = {{"800", 800}, {"1000", 1000}, {"1400", 1000}};
  for (const auto& p : pensions) {
    set("T1", "line31400", p.pension);
    EXPECT_DOUBLE_EQ(mb("line58360"), p.line58360) << p.pension;
  }
  struct {
    const char* netIncome;
    double threshold, above;
  } medical[] = {{"50000", 1500, 500}, {"57600", 1728, 272}, {"100000", 1728, 272}};
  set("T1", "line33099", "2000");
  for (const auto& m : medical) {
    set("T1", "line23600", m.netIncome);
    EXPECT_DOUBLE_EQ(mb("line58689_1"), m.threshold) << m.netIncome;
    EXPECT_DOUBLE_EQ(mb("line58689_2"), m.above) << m.netIncome;
    EXPECT_DOUBLE_EQ(mb("line58769"), m.above) << m.netIncome;
  }
}

TEST_F(MB428, DisabilityAmountWithTheSupplementWithinItsMaximum) {
  set("T1WS", "line31600_line1", "8416");  // a person under 18 claiming it
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "0"));
  EXPECT_DOUBLE_EQ(value("MB428WS", "line58440_line5"), 3605);
  EXPECT_DOUBLE_EQ(mb("line58440"), 0);  // no federal disability amount
  set("T1", "line31600", "8416");
  EXPECT_DOUBLE_EQ(mb("line58440"), 9785);  // 6180 + 3605
  partYearRate("0.5");
  // min(3090 + 1802.50, 4892.50)
  EXPECT_DOUBLE_EQ(mb("line58440"), 4892.5);
  partYearRate("1");
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "3000"));  // expenses above 2112 lower the supplement
  EXPECT_DOUBLE_EQ(mb("line58440"), 8897);   // 6180 + 3605 - 888
}

TEST_F(MB428, SpouseAmountNeedsTheClaimAndAShownSpouseIncome) {
  tick("T1", "claim30300");
  EXPECT_TRUE(enter("APPENDIX", "spouse_split_income", "5000"));  // the spouse's income for the split-income tax only
  EXPECT_DOUBLE_EQ(mb("line58120_3"), 0);  // nothing shown for the spouse's income: no claim, no chart
  EXPECT_DOUBLE_EQ(mb("line58120"), 0);
  EXPECT_TRUE(enter("APPENDIX", "spouse_split_income", ""));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "5000"));
  EXPECT_DOUBLE_EQ(mb("line58120"), 4134);  // 9134 - 5000
  EXPECT_TRUE(enter("ID", "spouse_net_income", "9134"));
  EXPECT_DOUBLE_EQ(mb("line58120"), 0);
  EXPECT_TRUE(enter("ID", "spouse_net_income", "12000"));
  EXPECT_DOUBLE_EQ(mb("line58120_3"), 0);  // never negative
}

TEST_F(MB428, EligibleDependantAmount) {
  set("T1", "line30400_1", "3000");
  // Ticking the claim box alone brings the base amount in.
  tick("S5A", "chart2_claim30400");
  EXPECT_DOUBLE_EQ(mb("line58160_1"), 9134);
  EXPECT_DOUBLE_EQ(mb("line58160_3"), 6134);
  EXPECT_DOUBLE_EQ(mb("line58160"), 0);  // no federal base amount on the dependant's copy
  set("S5A", "line30400_line1", "12069");
  EXPECT_DOUBLE_EQ(mb("line58160"), 6134);
  // Not with a spouse amount.
  tick("T1", "claim30300");
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  EXPECT_DOUBLE_EQ(mb("line58120"), 9134);
  EXPECT_DOUBLE_EQ(mb("line58160"), 0);
  // A married person claims it when the dependant's copy says why.
  EXPECT_TRUE(enter("T1", "claim30300", ""));
  tick("ID", "married");
  EXPECT_DOUBLE_EQ(mb("line58160"), 0);
  tick("S5A", "line55290");
  EXPECT_DOUBLE_EQ(mb("line58160"), 6134);
}

TEST_F(MB428, DependantLinesOnlyForAResident) {
  set("S5A", "chart58200_line5", "1000");
  set("S5A", "chart58729_line3", "300");
  EXPECT_DOUBLE_EQ(mb("line58200"), 1000);
  EXPECT_DOUBLE_EQ(mb("line58729"), 300);
  // For a resident of another province (income allocated to Manitoba on
  // T2203) the lines are 0.
  province("ON");
  for (const char* line : {"line58200", "line58729"}) {
    calculateField(findField(line, "MB428", std::string("0"), std::string("0")));
    EXPECT_DOUBLE_EQ(mb(line), 0) << line;
  }
}

// The credits worked out together: basic, CPP, EI, tuition and donations.
TEST_F(MB428, TotalCreditsAtTheCreditRate) {
  set("T1", "line30800", "2301.75");
  set("T1", "line31200", "810");
  set("T1", "line23600", "50000");
  set("T1", "line33099", "2000");
  set("S9", "line16", "200");
  set("S9", "line17", "1000");
  // 9626 + 2301.75 + 810
  EXPECT_DOUBLE_EQ(mb("line29"), 12737.75);
  EXPECT_DOUBLE_EQ(mb("line30"), 12737.75);
  // + 2000 - 1500 of medical expenses
  EXPECT_DOUBLE_EQ(mb("line58800_noSpouse"), 13237.75);
  EXPECT_DOUBLE_EQ(mb("line58800"), 13237.75);
  EXPECT_DOUBLE_EQ(mb("line58840"), 1429.68);  // x 10.8 % = 1429.677
  EXPECT_DOUBLE_EQ(mb("line39"), 21.6);        // 200 x 10.8 %
  EXPECT_DOUBLE_EQ(mb("line40"), 174);         // 1000 x 17.4 %
  EXPECT_DOUBLE_EQ(mb("line58969"), 195.6);
  EXPECT_DOUBLE_EQ(mb("line61500"), 1625.28);
  // Lines 58040 to 58400 for the transfer of a dependant's disability amount.
  EXPECT_DOUBLE_EQ(mb("line58480_dependent"), 12737.75);
}

// ------------------------------------------------ tax after credits (line 76)

TEST_F(MB428, TaxAfterCreditsAndReductionsIsNeverNegative) {
  set("T1", "line26000", "50000");
  set("T1", "line23600", "50000");  // no family tax benefit: 9 % is above 2065
  set("T1206", "line31", "100");    // tax on split income
  // 3528 + 17330 x 12.75 % = 3528 + 2209.5750
  EXPECT_NEAR(mb("line51"), 5737.575, 0.006);
  const double line51 = mb("line51");
  EXPECT_DOUBLE_EQ(mb("line53"), line51 + 100);
  // The basic amount alone: 9626 x 10.8 % = 1039.608
  EXPECT_DOUBLE_EQ(mb("line61500"), 1039.61);
  EXPECT_DOUBLE_EQ(mb("line58"), line51 + 100 - 1039.61);
  EXPECT_TRUE(enter("MB428", "line61794", "2325.01"));
  EXPECT_DOUBLE_EQ(mb("line63"), 1000);
  EXPECT_DOUBLE_EQ(mb("line64"), line51 + 100 - 2039.61);
  EXPECT_TRUE(enter("MB428", "line60800", "1800"));
  EXPECT_DOUBLE_EQ(mb("line66"), line51 + 100 - 3839.61);
  set("T1256", "line7", "5000");
  EXPECT_DOUBLE_EQ(mb("line70"), 0);
  EXPECT_DOUBLE_EQ(mb("line76"), 0);
}

TEST_F(MB428, TheFormCreditsComeOffTheTaxLeftInTurn) {
  // 3528 + 17330 x 12.75 % = 5737.58 on 50,000, less the basic amount's
  // credit 1039.61 and the labour-sponsored funds credit 1,800: 2897.97.
  set("T1", "line26000", "50000");
  set("T1", "line23600", "50000");
  EXPECT_TRUE(enter("MB428", "line60800", "1800"));
  ASSERT_NEAR(mb("line68"), 2897.97, 0.006);
  const struct {
    const char* form;
    const char* field;
    const char* amount;
    const char* credit;
    const char* taxLeft;
    double left;
  } steps[] = {
      {"T1256", "line7", "100", "line60830", "line70", 2797.97},
      {"T12561", "line6", "200", "line60850", "line72", 2597.97},
      {"T12562", "line14", "300", "line60860", "line74", 2297.97},
      {"T1241", "line8", "2500", "line60920", "line76", 0},  // more than the tax left
  };
  for (const auto& s : steps) {
    set(s.form, s.field, s.amount);
    EXPECT_DOUBLE_EQ(mb(s.credit), std::stod(s.amount)) << s.credit;
    EXPECT_NEAR(mb(s.taxLeft), s.left, 0.006) << s.taxLeft;
  }
  // Each tax line follows the one before: a smaller first credit reaches
  // the last.
  set("T1256", "line7", "0");
  EXPECT_NEAR(mb("line70"), 2897.97, 0.006);
  EXPECT_NEAR(mb("line76"), 0, 0.006);  // 2897.97 − 3000
  set("T1241", "line8", "2000");
  EXPECT_NEAR(mb("line76"), 397.97, 0.006);  // 2897.97 − 500 − 2000
}

TEST_F(MB428, AdditionalTaxForMinimumTaxTakesTheForeignCreditAway) {
  set("T1", "line26000", "50000");
  set("T2036", "amountCountry0", "300");
  EXPECT_DOUBLE_EQ(mb("line67"), 300);
  set("T691", "line111", "1000");
  set("T691", "line114", "400");
  EXPECT_DOUBLE_EQ(mb("line60"), 300);  // 600 x 50 %
  EXPECT_DOUBLE_EQ(mb("line67"), 0);
}

TEST_F(MB428, PoliticalContributionCreditFromTheWorksheetChart) {
  struct {
    const char* contributions;
    double line63;
  } cases[] = {
      {"0", 0}, {"400", 300}, {"750", 475},
      {"2325", 999.95},  // 475 + 1575 x 33.33 % = 475 + 524.9475
      {"2326", 1000},    // above the chart: the maximum
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("MB428", "line61794", c.contributions));
    EXPECT_DOUBLE_EQ(mb("line63"), c.line63) << c.contributions;
  }
}

TEST_F(MB428, LabourFundsCreditIsAtMost1800) {
  EXPECT_TRUE(enter("MB428", "line60800", "1800"));
  EXPECT_FALSE(enter("MB428", "line60800", "1800.01"));
  EXPECT_EQ(lastAlert(), "Line 60800 can't be more than $1,800.");
  EXPECT_DOUBLE_EQ(mb("line60800"), 1800);
}

// ------------------------------------------------------- family tax benefit

TEST_F(MB428, FamilyTaxBenefit) {
  set("T1", "line23600", "20000");
  EXPECT_DOUBLE_EQ(mb("line10"), 2065);
  EXPECT_DOUBLE_EQ(mb("line11"), 1800);  // 9 % of 20000
  EXPECT_DOUBLE_EQ(mb("line12"), 265);
  EXPECT_DOUBLE_EQ(mb("line61470"), 265);
  // The benefit amount comes after the transfer from the spouse.
  EXPECT_DOUBLE_EQ(mb("line58800_noSpouse"), 9626);
  EXPECT_DOUBLE_EQ(mb("line58800"), 9891);
  // A spouse amount above half a dollar adds the spouse's amount.
  tick("ID", "married");
  tick("T1", "claim30300");
  EXPECT_TRUE(enter("ID", "spouse_net_income", "9133.50"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "9133.50"));
  EXPECT_DOUBLE_EQ(mb("line58120"), 0.5);
  EXPECT_DOUBLE_EQ(mb("line2"), 0);
  EXPECT_TRUE(enter("ID", "spouse_net_income", "9133.49"));
  EXPECT_DOUBLE_EQ(mb("line2"), 2065);
  // Counted dependants at 2752 each.
  EXPECT_TRUE(enter("MB428", "line60720", "2"));
  EXPECT_DOUBLE_EQ(mb("line10"), 2065 + 2065 + 5504);
  // A net income of 0 or less keeps the whole amount.
  noReopenCheck("a negative net income stored on a line that takes none, to show the rule for one below 0");
  set("T1", "line23600", "-3000");
  EXPECT_DOUBLE_EQ(mb("line11_1"), 0);
  EXPECT_DOUBLE_EQ(mb("line12"), 9634);
}

TEST_F(MB428, NoLineIsEverNotANumber) {
  set("T1", "line26000", "90000");
  EXPECT_TRUE(enter("MB428", "col1_line4", "0"));
  for (const char* line : {"line51", "line53", "line58", "line76", "line61500"})
    EXPECT_TRUE(std::isfinite(mb(line))) << line;
}

}  // namespace
}  // namespace ledger::testing
