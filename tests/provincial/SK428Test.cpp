// The Saskatchewan forms: the SK428 chart and credits, its tax after
// credits, the worksheet, schedules 2 and 11, and a return from the slip to
// the balance owing. Figures worked out by hand from the forms' 2019 amounts
// and rates: brackets 10.5 % to 45,225, 12.5 % (base 4,749) to 129,214,
// 14.5 % (base 15,247) above; basic 16,065; spouse base 17,672 capped at
// 16,065; credit rate 10.5 %; donations 10.5 % and 14.5 %.
#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/Clearing.h"
#include "engine/model/Engine.h"
#include "tests/provincial/ProvincialFixture.h"
#include "tests/support/AmountText.h"

namespace ledger::testing {
namespace {

class SK428 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("SK", {"ID", "SK428", "SK428WS", "SK(S2)", "SK(S11)"}); }
  double sk(const std::string& line, int ret = 0) { return value("SK428", line, ret); }
  double ws(const std::string& line) { return value("SK428WS", line); }
};

// Money is kept to the cent, halves rounded away from zero.

// ------------------------------------------------------------------ chart

TEST_F(SK428, TaxOnTaxableIncomeByBracket) {
  const struct {
    const char* taxable;
    double line47;
  } cases[] = {
      {"0", 0},
      {"30000", 3150},             // 30000 × 10.5 %
      {"45225", 4748.63},          // the threshold stays in the first bracket: 4748.625
      {"45226", 4749.13},          // 4749 + 1 × 12.5 %
      {"50000", 5345.88},          // 4749 + 4775 × 12.5 % = 5345.875
      {"129214", 15247.63},        // 4749 + 83989 × 12.5 % = 15247.625
      {"129215", 15247.15},        // 15247 + 1 × 14.5 % = 15247.145, the half up
      {"200000", 25510.97},        // 15247 + 70786 × 14.5 %
  };
  for (const auto& c : cases) {
    set("T1", "line26000", c.taxable);
    EXPECT_NEAR(sk("line47"), c.line47, 1e-6) << c.taxable;
  }
}

// ---------------------------------------------------------------- credits

TEST_F(SK428, AFullYearReturnWithNothingElseClaimsTheBasicAmount) {
  set("T1", "line26000", "1000");
  EXPECT_DOUBLE_EQ(sk("line58040"), 16065);
  EXPECT_DOUBLE_EQ(sk("line58800"), 16065);
  EXPECT_NEAR(sk("line58840"), 1686.83, 1e-9);  // 16065 × 10.5 % = 1686.825
  EXPECT_NEAR(sk("line61500"), 1686.83, 1e-9);
  partYearRate("0.5");
  EXPECT_DOUBLE_EQ(sk("line58040"), 8032.5);
  // No spouse amount claimed: its chart's working lines stay empty; with
  // the claim, the base amount for the part of the year.
  EXPECT_DOUBLE_EQ(sk("line58120_1"), 0);
  EXPECT_DOUBLE_EQ(sk("line58120_3"), 0);
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
  EXPECT_DOUBLE_EQ(sk("line58120_1"), 8836);
  EXPECT_TRUE(enter("T1", "claim30300", ""));
}

TEST_F(SK428, SpouseAmountIsCappedAtTheBasicAmount) {
  tick("T1", "claim30300");
  const struct {
    const char* income;
    double line58120;
  } cases[] = {{"5000", 12672}, {"0", 16065}, {"17672", 0}, {"20000", 0}};
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("ID", "spouse_net_income", c.income));
    EXPECT_TRUE(enter("ID", "spouse_net_income", c.income));
    EXPECT_DOUBLE_EQ(sk("line58120"), c.line58120) << c.income;
  }
}

TEST_F(SK428, EligibleDependantAmountIsCappedAtTheBasicAmount) {
  EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X"));
  set("S5A", "chart2_amount30400", "1");
  set("S5A", "line30400_line1", "12069");
  set("T1", "line30400_1", "0");
  EXPECT_DOUBLE_EQ(sk("line58160_3"), 17672);
  EXPECT_DOUBLE_EQ(sk("line58160"), 16065);  // the single parent's cap
  set("T1", "line30400_1", "5000");
  EXPECT_DOUBLE_EQ(sk("line58160"), 12672);
}

TEST_F(SK428, SaskatchewansOwnCreditLines) {
  EXPECT_TRUE(enter("SK428", "line58209_1", "2"));
  EXPECT_DOUBLE_EQ(sk("line58210"), 12188);  // 2 × 6094
  EXPECT_TRUE(enter("ID", "deceased_year", "2019"));
  EXPECT_TRUE(enter("ID", "deceased_month", "6"));
  EXPECT_DOUBLE_EQ(sk("line58210"), 12188);  // no complete date of death yet
  EXPECT_TRUE(enter("ID", "deceased_day", "3"));
  EXPECT_DOUBLE_EQ(sk("line58210"), 0);
  set("T1WS", "line30100_line1", "7494");
  EXPECT_DOUBLE_EQ(sk("line58220"), 1292);
  set("T1", "line31400", "2000");
  EXPECT_DOUBLE_EQ(sk("line58360"), 1000);
  // Medical threshold: 3 % of net income, at most 2,268.
  set("T1", "line33099", "3000");
  set("T1", "line23600", "100000");
  EXPECT_DOUBLE_EQ(sk("line58689_1"), 2268);
  set("T1", "line23600", "50000");
  EXPECT_DOUBLE_EQ(sk("line58689_1"), 1500);
  EXPECT_DOUBLE_EQ(sk("line58689_2"), 1500);
  // Donations: 200 at 10.5 % and 1,000 at 14.5 %.
  set("S9", "line16", "200");
  set("S9", "line17", "1000");
  EXPECT_NEAR(sk("line58969"), 166, 1e-9);
}

TEST_F(SK428, OtherDependantsMedicalExpensesOnlyForAResident) {
  province("MB");
  set("T1", "line33199", "700");
  EXPECT_DOUBLE_EQ(sk("line58729"), 0);
  province("SK");
  EXPECT_DOUBLE_EQ(sk("line58729"), 700);
}

TEST_F(SK428, DisabilityAmountWithTheSupplement) {
  set("T1WS", "line31600_line1", "8416");
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "0"));
  EXPECT_DOUBLE_EQ(ws("line58440_line5"), 9464);
  EXPECT_DOUBLE_EQ(sk("line58440"), 0);  // no federal disability amount
  set("T1", "line31600", "8416");
  EXPECT_DOUBLE_EQ(sk("line58440"), 18928);  // 9464 + 9464, the cap
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "3772"));    // 1,000 of care over 2,772
  EXPECT_DOUBLE_EQ(sk("line58440"), 17928);
}

// ------------------------------------------------------------- worksheet

TEST_F(SK428, WorksheetAgeAmount) {
  set("T1WS", "line30100_line1", "7494");
  set("T1", "line23600_TOSI", "50000");
  // 4894 − (50000 − 36430) × 15 % = 4894 − 2035.50
  EXPECT_DOUBLE_EQ(ws("line58080_line7"), 2858.5);
  EXPECT_DOUBLE_EQ(sk("line58080"), 2858.5);
  set("T1", "line23600_TOSI", "80000");
  EXPECT_DOUBLE_EQ(sk("line58080"), 0);
}

// ------------------------------------------------- tax after the credits

TEST_F(SK428, DividendCreditOfEitherKind) {
  set("T1", "line12000", "1000");
  set("T1WS", "line12010", "0");
  EXPECT_NEAR(sk("line61520"), 110, 1e-9);
  set("T1WS", "line12010", "400");
  set("T1", "line12010", "400");
  EXPECT_NEAR(sk("line61520"), 79.45, 1e-9);  // 400 × 3.362 % = 13.448, + 600 × 11 %
}

TEST_F(SK428, PoliticalContributionCredit) {
  const struct {
    const char* given;
    double credit;
  } cases[] = {
      {"400", 300},           // 75 % of 400
      {"750", 475},           // 300 + 350 × 50 %
      {"1000", 558.33},       // 475 + 250 × 33.33 % = 475 + 83.325
      {"1275", 650},          // the maximum: the band itself gives 649.98
      {"1276", 650},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("SK428", "line63554", c.given));
    EXPECT_NEAR(sk("line63"), c.credit, 1e-9) << c.given;
  }
}

TEST_F(SK428, TaxDownToLine74) {
  set("T1", "line26000", "50000");  // line 47: 5,345.88
  set("T1", "line40427", "1000");   // line 61540: 500
  EXPECT_TRUE(enter("SK428", "line65", "875"));
  EXPECT_TRUE(enter("SK428", "line66", "875"));
  EXPECT_DOUBLE_EQ(sk("line63557"), 875);
  // 5345.88 − (1686.83 + 500) = 3159.05; less 875
  EXPECT_NEAR(sk("line57"), 3159.05, 1e-9);
  EXPECT_NEAR(sk("line68"), 2284.05, 1e-9);
  EXPECT_TRUE(enter("SK428", "line63600", "2000"));
  EXPECT_TRUE(enter("SK428", "line70", "500"));
  EXPECT_NEAR(sk("line72"), 0, 1e-9);
  EXPECT_NEAR(sk("line74"), 0, 1e-9);
  EXPECT_NEAR(sk("line77"), 215.95, 1e-9);  // 2500 − 2284.05 left over
}

// The split income is added to the tax after the T1237 reduction; the other
// credit of line 6153 comes off with the others; the additional tax is 50 %
// of T691 line 111 less line 114.
TEST_F(SK428, TaxAfterCreditsFromTheReducedTax) {
  set("T1", "line26000", "50000");  // line 47: 5,345.88; credits 1,686.83
  set("T1237", "line28", "100");
  set("T1206", "line31", "100");
  EXPECT_NEAR(sk("line49"), 5245.88, 1e-9);
  EXPECT_NEAR(sk("line51"), 5345.88, 1e-9);
  EXPECT_NEAR(sk("line52"), 5345.88, 1e-9);
  set("T1", "line40427", "200");    // carryover 50 %: 100
  EXPECT_TRUE(enter("SK428", "line6153", "50"));
  EXPECT_NEAR(sk("line56"), 1836.83, 1e-9);  // 1686.83 + 50 + 100
  EXPECT_NEAR(sk("line57"), 3509.05, 1e-9);
  set("T691", "line111", "1000");
  set("T691", "line114", "400");
  EXPECT_DOUBLE_EQ(sk("line58"), 300);
  EXPECT_NEAR(sk("line59"), 3809.05, 1e-9);
  set("T2036", "amountCountry0", "300");
  EXPECT_NEAR(sk("line61"), 3509.05, 1e-9);
}

TEST_F(SK428, AReductionLargerThanTheTaxLeavesNoNegativeTax) {
  set("T1", "line26000", "30000");  // line 47: 3,150
  set("T1237", "line28", "5000");
  EXPECT_DOUBLE_EQ(sk("line49"), 0);
  EXPECT_DOUBLE_EQ(sk("line74"), 0);
}

TEST_F(SK428, EntryLimits) {
  EXPECT_TRUE(enter("SK428", "line58357", "10000"));
  EXPECT_FALSE(enter("SK428", "line58357", "10000.01"));
  EXPECT_EQ(platform.lastAlertText(), "Line 58357 can't be greater than $10,000.");
  EXPECT_FALSE(enter("SK428", "line65", "876"));
  EXPECT_EQ(platform.lastAlertText(), "Line 65 can't be greater than $875.");
  // The unused mineral credit (line 77) bounds the three parts together.
  set("T1", "line26000", "30000");
  EXPECT_TRUE(enter("SK428", "line63600", "4000"));
  const double excess = sk("line77");
  ASSERT_GT(excess, 0);
  EXPECT_TRUE(enter("SK428", "line63601", "1000"));
  EXPECT_TRUE(enter("SK428", "line63602", amountText(excess - 1000)));
  EXPECT_FALSE(enter("SK428", "line63603", "0.01"));
  EXPECT_EQ(platform.lastAlertText(), "Sum of lines 63601, 63602 and 63603 can't be greater than line 77.");
}

// The interview shows the children's chart of page 3, not the count of page
// 1: the children typed there are the ones line 58210 counts, 6,094 each
// (two children 12,188). A child born before 2001 is not counted; a count
// typed beside the line stands when it is more than the chart's rows hold.
TEST_F(SK428, ChildrenTypedInTheChartGiveTheAmountForDependentChildren) {
  EXPECT_TRUE(enter("SK428", "child1_name", "Ava Reid"));
  EXPECT_TRUE(enter("SK428", "child1_DOB_year", "2013"));
  EXPECT_DOUBLE_EQ(sk("line58210"), 6094);
  EXPECT_TRUE(enter("SK428", "child2_name", "Leo Reid"));
  EXPECT_TRUE(enter("SK428", "child2_DOB_year", "2016"));
  EXPECT_DOUBLE_EQ(sk("line58210"), 12188);  // 2 × 6094
  EXPECT_DOUBLE_EQ(sk("line58209"), 2);       // the count page 1 shows and the filing sends
  EXPECT_TRUE(enter("SK428", "child3_name", "Mia Reid"));
  EXPECT_TRUE(enter("SK428", "child3_DOB_year", "2000"));  // 19 at the end of 2019
  EXPECT_DOUBLE_EQ(sk("line58210"), 12188);
  EXPECT_TRUE(enter("SK428", "child3_DOB_year", "2001"));  // 18: counts
  EXPECT_DOUBLE_EQ(sk("line58210"), 18282);  // 3 × 6094
  EXPECT_TRUE(enter("SK428", "line58209_1", "2"));  // fewer than the chart lists
  EXPECT_DOUBLE_EQ(sk("line58210"), 18282);
  EXPECT_TRUE(enter("SK428", "line58209_1", "7"));  // more children than rows
  EXPECT_DOUBLE_EQ(sk("line58210"), 42658);  // 7 × 6094
  EXPECT_TRUE(enter("SK428", "line58209_1", ""));
  EXPECT_TRUE(enter("SK428", "child3_name", ""));
  EXPECT_DOUBLE_EQ(sk("line58210"), 12188);

  // Claimed for children of the chart, line 58210 is no longer the spouse's
  // to claim on Schedule 2.
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1980"));
  EXPECT_FALSE(enter("SK(S2)", "line59010", "6094"));
  EXPECT_EQ(platform.lastAlertText(),
            "Your spouse can't claim this credit since you have claimed line 58210 on form SK428.");
}

// ------------------------------------------------------------ schedules

TEST_F(SK428, Schedule2PensionAndItsEntryChecks) {
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("S2", "line35500", "2000"));
  EXPECT_DOUBLE_EQ(value("SK(S2)", "line59050"), 1000);
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  EXPECT_TRUE(enter("SK(S2)", "line59010", "134068"));
  EXPECT_FALSE(enter("SK(S2)", "line59010", "134068.01"));
  EXPECT_EQ(platform.lastAlertText(), "You can't claim more than 22 children (maximum $6,094 for each child).");
  EXPECT_FALSE(enter("SK(S2)", "line59030", "1293"));
  EXPECT_EQ(platform.lastAlertText(), "Line 59030 can't be more than $1,292.");
  EXPECT_TRUE(enter("SK428", "line58209_1", "1"));
  EXPECT_FALSE(enter("SK(S2)", "line59010", "6094"));
  EXPECT_EQ(platform.lastAlertText(),
            "Your spouse can't claim this credit since you have claimed line 58210 on form SK428.");
  EXPECT_TRUE(enter("SK(S2)", "line59010", "0"));
}

TEST_F(SK428, Schedule2AddsTheSpousesProratedAmounts) {
  // A single return: the spouse's amounts as entered, by a married person
  // whose spouse is 65 or older.
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  EXPECT_TRUE(enter("SK(S2)", "line59010", "6094"));
  EXPECT_TRUE(enter("SK(S2)", "line59020", "4894"));
  EXPECT_TRUE(enter("SK(S2)", "line59030", "1292"));
  EXPECT_TRUE(enter("S2", "line35500", "600"));
  EXPECT_DOUBLE_EQ(value("SK(S2)", "line6"), 12880);  // 6094 + 4894 + 1292 + 600
  partYearRate("0.5");
  EXPECT_DOUBLE_EQ(value("SK(S2)", "line6"), 6740);   // 12280 / 2 + 600
}

TEST_F(SK428, Schedule11ClaimsWhatTheRoomAllows) {
  const struct {
    const char* taxable;
    const char* carried;
    double claimed, carriedOn;
  } cases[] = {
      {"18565", "4000", 2500, 1500},  // room 18565 − 16065
      {"22065", "4000", 4000, 0},     // room 6000
      {"10000", "4000", 0, 4000},     // no room
      {"30000", "0", 0, 0},
  };
  for (const auto& c : cases) {
    set("T1", "line26000", c.taxable);
    EXPECT_TRUE(enter("CARRY", "provincialTuition1", c.carried));
    EXPECT_DOUBLE_EQ(value("SK(S11)", "line5"), c.claimed) << c.taxable;
    EXPECT_DOUBLE_EQ(value("SK(S11)", "line8"), c.carriedOn) << c.taxable;
    EXPECT_DOUBLE_EQ(sk("line58560"), c.claimed) << c.taxable;
  }
}

// A couple: the spouse, 70 with no income, transfers the age amount (4,894)
// and the senior supplementary amount (1,292) that the spouse's own basic
// amount leaves unused; this return's tax with its own credits is above
// them, so the whole 6,186 comes over.
TEST_F(SK428, ACoupleTransfersTheSpousesUnusedAmounts) {
  // The marital status is given before the spouse's return is added, which
  // then holds it.
  for (int ret = 0; ret < 2; ++ret) {
    EXPECT_TRUE(enter("ID", "married", "X", 0, ret));
  }
  engine().taxpayerNumber = 2;
  // The spouse's return: age amounts from the worksheet, no taxable income.
  set("T1WS", "line30100_line1", "7494", 0, 1);
  set("T1", "line23600_TOSI", "0", 0, 1);
  set("T1", "line26000", "0", 0, 1);
  EXPECT_DOUBLE_EQ(value("SK428", "line58080", 1), 4894);
  EXPECT_DOUBLE_EQ(value("SK428", "line58220", 1), 1292);
  // This return: taxable income 49,930.25, CPP 2,301.75 and EI 810.
  set("T1", "line26000", "49930.25");
  set("T1", "line30800", "2301.75");
  set("T1", "line31200", "810");
  recal_spouse();  // as adding the spouse's return does
  EXPECT_DOUBLE_EQ(value("SK(S2)", "line7"), 0);
  EXPECT_DOUBLE_EQ(value("SK(S2)", "line8"), 16065);
  EXPECT_DOUBLE_EQ(value("SK(S2)", "line59120_1"), 0);
  EXPECT_DOUBLE_EQ(value("SK(S2)", "line6"), 6186);
  EXPECT_DOUBLE_EQ(value("SK(S2)", "line10"), 6186);
  EXPECT_DOUBLE_EQ(sk("line58640"), 6186);
  // (16065 + 2301.75 + 810 + 6186) × 10.5 % = 2663.08875
  EXPECT_NEAR(sk("line61500"), 2663.09, 1e-9);
  // 5337.16 − 2663.09
  EXPECT_NEAR(sk("line74"), 2674.07, 1e-9);
}

// ------------------------------------------------- child care and S5A

// A Saskatchewan family with a disabled child under 18, every form of the
// program calculating. The disability supplement of a child under 18 is
// lowered by the child care claimed for the child above a threshold:
// federal 4,909 less the care above 2,875 (on 8,416), Saskatchewan 9,464
// less the care above 2,772 (on 9,464).
class SKChildCare : public ProvincialReturnTest {
 protected:
  // Ava, born 2013, for whom the disability amount can be claimed, on the
  // T778 of return `ret`.
  void careOnT778(const char* expenses, int ret, int row = 1, const char* name = "Ava Reid",
                  const char* year = "2013", bool disabled = true) {
    const std::string n = std::to_string(row);
    EXPECT_TRUE(enter("T778", "name_child" + n, name, 0, ret));
    EXPECT_TRUE(enter("T778", "year_child" + n, year, 0, ret));
    if (disabled) { EXPECT_TRUE(enter("T778", "claim_disability_child" + n, "X", 0, ret)); }
    EXPECT_TRUE(enter("T778", "expense_child" + n, expenses, 0, ret));
  }
  // Ava on Schedule 5A of the principal, who claims her disability amount.
  void avaOnS5A() {
    EXPECT_TRUE(enter("S5A", "chart2_first_name", "Ava"));
    EXPECT_TRUE(enter("S5A", "chart2_last_name", "Reid"));
    EXPECT_TRUE(enter("S5A", "chart2_relationship", "child"));
    EXPECT_TRUE(enter("S5A", "chart2_year", "2013"));
    EXPECT_TRUE(enter("S5A", "chart2_claim31800", "X"));
  }
};

// The couple's case: the wife (the lower net income, 30,000 earned) claims
// 5,000 of care for Ava on her T778 (limit 11,000, two thirds of earned
// income 20,000: 5,000 deducted); the husband's Schedule 5A claims Ava's
// disability amount. Federal 8,416 + 4,909 - (5,000 - 2,875) = 11,200;
// Saskatchewan 9,464 + 9,464 - (5,000 - 2,772) = 16,700. Attendant care of
// 1,000 he adds: 6,000 of care, 10,200 and 15,700.
TEST_F(SKChildCare, CareTheSpousesT778ClaimsForTheChildLowersTheSupplement) {
  resident("SK", 0);
  resident("SK", 1);
  ASSERT_TRUE(enter("ID", "married", "X", 0, 0));
  ASSERT_TRUE(enter("ID", "married", "X", 0, 1));
  couple();
  slip("80000", "0", "0", "12000", 0);
  slip("30000", "0", "0", "3000", 1);
  avaOnS5A();
  ASSERT_DOUBLE_EQ(value("T1", "line31800"), 13325);  // 8,416 + 4,909 before any care
  careOnT778("5000", 1);
  ASSERT_DOUBLE_EQ(t1("line21400", 1), 5000);
  EXPECT_DOUBLE_EQ(value("S5A", "line31600_line2"), 5000);
  EXPECT_DOUBLE_EQ(value("S5A", "line31600_line5"), 2784);
  EXPECT_DOUBLE_EQ(value("T1", "line31800"), 11200);
  EXPECT_DOUBLE_EQ(value("SK428", "line58480"), 16700);
  EXPECT_TRUE(enter("S5A", "line31600_line2_1", "1000"));
  EXPECT_DOUBLE_EQ(value("S5A", "line31600_line2"), 6000);
  EXPECT_DOUBLE_EQ(value("T1", "line31800"), 10200);
  EXPECT_DOUBLE_EQ(value("SK428", "line58480"), 15700);
  // Another child of the wife's T778 is not Ava's care.
  EXPECT_TRUE(enter("S5A", "line31600_line2_1", ""));
  careOnT778("0", 1);
  careOnT778("5000", 1, 2, "Leo Reid", "2015", false);
  EXPECT_DOUBLE_EQ(value("S5A", "line31600_line2"), 0);
  EXPECT_DOUBLE_EQ(value("T1", "line31800"), 13325);
}

// A single parent's own T778: the care claimed for the child is the child's
// part of the deduction, in proportion to the child's expenses. Two thirds
// of 6,000 earned cut the deduction to 4,000.
struct OwnCareCase {
  const char* employment;
  const char* avasCare;
  const char* leosCare;  // Leo, born 2015, not disabled
  double line2, line31800, line58480;
};

class SKOwnChildCare : public SKChildCare, public ::testing::WithParamInterface<OwnCareCase> {};

TEST_P(SKOwnChildCare, TheChildsShareOfTheDeductionLowersTheSupplement) {
  const OwnCareCase& c = GetParam();
  resident("SK", 0);
  slip(c.employment, "0", "0", "0", 0);
  careOnT778(c.avasCare, 0);
  if (*c.leosCare) careOnT778(c.leosCare, 0, 2, "Leo Reid", "2015", false);
  avaOnS5A();
  EXPECT_DOUBLE_EQ(value("S5A", "line31600_line2"), c.line2);
  EXPECT_DOUBLE_EQ(value("T1", "line31800"), c.line31800);
  EXPECT_DOUBLE_EQ(value("SK428", "line58480"), c.line58480);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SKOwnChildCare,
    ::testing::Values(
        // All 5,000 deducted: 11,200 and 16,700 as above.
        OwnCareCase{"40000", "5000", "", 5000, 11200, 16700},
        // 4,000 deducted of 5,000: 4,909 - 1,125 = 3,784, 12,200;
        // 9,464 - 1,228 = 8,236, 17,700.
        OwnCareCase{"6000", "5000", "", 4000, 12200, 17700},
        // 4,000 deducted of 8,000 paid, Ava's 5/8: 2,500, below both
        // thresholds: 13,325 and 18,928.
        OwnCareCase{"6000", "5000", "3000", 2500, 13325, 18928}));

// A filer of several jurisdictions works the supplement on Schedule 5A(MJ)
// for each jurisdiction, from the same care her T778 claims for Ava: 5,000
// deducted (two thirds of 40,000 earned is more). Saskatchewan 9,464 less
// (5,000 - 2,772) = 7,236; the Northwest Territories 4,909 less
// (5,000 - 2,875) = 2,784; Manitoba 3,605 less (5,000 - 2,112) = 717.
TEST_F(SKChildCare, CareOnT778ReachesEachJurisdictionsSupplement) {
  resident("SK", 0);
  ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  slip("40000", "0", "0", "0", 0);
  careOnT778("5000", 0);
  avaOnS5A();
  ASSERT_DOUBLE_EQ(t1("line21400"), 5000);
  copies("S5AMJ", 1);
  ASSERT_TRUE(enter("S5AMJ", "chart2_first_name", "Ava"));
  ASSERT_TRUE(enter("S5AMJ", "chart2_last_name", "Reid"));
  const struct {
    const char* code;
    double line2;
  } kRows[] = {{"SK", 7236}, {"NT", 2784}, {"MB", 717}};
  for (const auto& r : kRows) {
    ASSERT_TRUE(enter("S5AMJ", "part3_province", r.code)) << r.code;
    EXPECT_DOUBLE_EQ(value("S5AMJ", "line31600_line2"), 5000) << r.code;
    EXPECT_DOUBLE_EQ(value("S5AMJ", "chart58480_line2"), r.line2) << r.code;
  }
}

}  // namespace
}  // namespace ledger::testing
