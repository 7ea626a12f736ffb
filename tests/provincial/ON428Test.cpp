// Form ON428 with its worksheet, schedules and ON428-A: the chart, the
// credit lines, the surtax, the tax reduction, the low-income credit and the
// health premium, by case tables worked out by hand from the form's 2019
// amounts and rates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

// Puts figures into an Ontario return and compares the resulting form lines with amounts worked
// out by hand. Each test starts from the province booted in SetUp, stores inputs with set or makes
// entries with enter, whose result tells whether the entry was accepted, and reads results back
// through on(). Within a test the return keeps its state, so later steps build on earlier ones
// unless an input is changed back. The chart, surtax and premium tables drive the same fixture
// through parameterised classes that vary taxable income on T1.
class ON428 : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("ON", {"ID", "ON428", "ON428WS", "ON(S2)", "ON(S11)", "ON428-A"});
  }
  double on(const std::string& line, int ret = 0) { return value("ON428", line, ret); }
};

// ------------------------------------------------------------------ chart

struct ChartCase {
  const char* name;
  const char* taxable;
  // The one column, 1 to 5, expected to hold the tax; the other four must read 0.
  int column;
  double line44;
};

// WithParamInterface adds the parameter without a second gtest Test base, which TestWithParam
// would bring in beside the fixture's own.
class ON428Chart : public ON428, public ::testing::WithParamInterface<ChartCase> {};

TEST_P(ON428Chart, TaxOnTaxableIncome) {
  const ChartCase& c = GetParam();
  set("T1", "line26000", c.taxable);
  // Checking all five columns catches an income that is taxed in two brackets at once. In the zero
  // case this can't tell the columns apart, since the expected tax is 0 too.
  for (int col = 1; col <= 5; ++col)
    EXPECT_DOUBLE_EQ(on("col" + std::to_string(col) + "_line7"), col == c.column ? c.line44 : 0) << col;
  EXPECT_DOUBLE_EQ(on("line44"), c.line44);
}

// An income equal to a threshold stays in the lower column: 43906 is in column 1, one cent more in
// column 2. That cent lowers the tax from 2217.25 to 2217, because column 2 starts from a
// whole-dollar base. The lambda's names become part of the test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ON428Chart,
    ::testing::Values(
        ChartCase{"zero", "0", 1, 0},
        // 43906 x 5.05 % = 2217.253
        ChartCase{"first_threshold", "43906", 1, 2217.25},
        // 2217 + 0.01 x 9.15 % (no cent): the whole-dollar base.
        ChartCase{"just_over_first", "43906.01", 2, 2217},
        // 2217 + 6094 x 9.15 % = 2217 + 557.601
        ChartCase{"fifty_thousand", "50000", 2, 2774.6},
        // 6235 + 12187 x 11.16 % = 6235 + 1360.0692
        ChartCase{"hundred_thousand", "100000", 3, 7595.07},
        // 13175 + 70000 x 12.16 %
        ChartCase{"fourth_threshold", "220000", 4, 21687},
        // 21687 + 30000 x 13.16 %
        ChartCase{"top", "250000", 5, 25635}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- credits

TEST_F(ON428, BasicAndSpouseAmounts) {
  partYearRate("0.5");
  set("T1", "line26000", "1");
  // Half a year gives half of the basic amount: 10582 x 0.5. The rate goes back to 1 before the
  // spouse amount is tested, so that its figures are for a full year.
  EXPECT_DOUBLE_EQ(on("line58040"), 5291);
  partYearRate("1");
  EXPECT_DOUBLE_EQ(on("line58040"), 10582);
  tick("T1", "claim30300");
  EXPECT_TRUE(enter("ID", "spouse_net_income", "1000"));
  // The amount is 9883 less the spouse's income, kept between 0 and 8985: 1000 leaves 8883, 500
  // would leave 9383 and is cut to 8985, and 12000 would go below zero.
  struct {
    const char* income;
    double amount;
  } cases[] = {{"1000", 8883}, {"500", 8985}, {"9883", 0}, {"12000", 0}};
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("ID", "spouse_net_income", c.income));
    EXPECT_DOUBLE_EQ(on("line58120"), c.amount) << c.income;
  }
}

TEST_F(ON428, EligibleDependantWithinTheMaximum) {
  tick("S5A", "chart2_claim30400");
  set("S5A", "line30400_line1", "12069");
  set("T1", "line30400_1", "500");
  EXPECT_DOUBLE_EQ(on("line58160_3"), 9383);
  EXPECT_DOUBLE_EQ(on("line58160"), 8985);  // at most 8985
  set("T1", "line30400_1", "1000");
  EXPECT_DOUBLE_EQ(on("line58160"), 8883);
}

TEST_F(ON428, PensionDisabilityMedicalAndDonations) {
  set("T1", "line31400", "2000");
  // 2000 of pension income is cut to the maximum of 1463; 1000 is below it and counts in full.
  EXPECT_DOUBLE_EQ(on("line58360"), 1463);
  set("T1", "line31400", "1000");
  EXPECT_DOUBLE_EQ(on("line58360"), 1000);
  set("T1WS", "line31600_line1", "4909");
  set("T1", "line31600", "8416");
  EXPECT_DOUBLE_EQ(on("line58440"), 13536);  // 8549 + 4987
  set("T1", "line23600", "50000");
  // 3 % of the net income: 50000 gives 1500, while 100000 would give 3000 and is held to 2395.
  EXPECT_DOUBLE_EQ(on("line58689_1"), 1500);
  set("T1", "line23600", "100000");
  EXPECT_DOUBLE_EQ(on("line58689_1"), 2395);
  // Ontario's medical expenses add the Ontario parts of form MEDICAL.
  set("T1", "line33099", "2000");
  set("MEDICAL", "ONcost", "1000");
  EXPECT_DOUBLE_EQ(on("line58689"), 3000);
  // The net income is still 100000 here, so the threshold taken off is 2395: 3000 - 2395 = 605.
  EXPECT_DOUBLE_EQ(on("line58689_2"), 605);
  set("S9", "line16", "200");
  set("S9", "line17", "1000");
  // The first 200 counts at 5.05 % and the other 1000 at 11.16 %.
  EXPECT_DOUBLE_EQ(on("line58969"), 121.7);  // 10.10 + 111.60
}

TEST_F(ON428, TotalCreditsAtTheLowestRate) {
  set("T1", "line30800", "2301.75");
  set("T1", "line31200", "810");
  // 10582 + 2301.75 + 810
  EXPECT_DOUBLE_EQ(on("line22"), 13693.75);
  EXPECT_DOUBLE_EQ(on("line23"), 13693.75);
  EXPECT_DOUBLE_EQ(on("line58800"), 13693.75);
  EXPECT_DOUBLE_EQ(on("line58800_1"), 13693.75);
  EXPECT_DOUBLE_EQ(on("line58840"), 691.53);  // x 5.05 % = 691.534375
  EXPECT_DOUBLE_EQ(on("line61500"), 691.53);
  EXPECT_DOUBLE_EQ(on("line58480_dependent"), 13693.75);
}

// --------------------------------------------------------- surtax and tax

struct SurtaxCase {
  const char* name;
  const char* taxable;
  double line57, line58, line59, line60;
};

class ON428Surtax : public ON428, public ::testing::WithParamInterface<SurtaxCase> {};

// The credits are the basic amount alone: 10582 x 5.05 % = 534.391.
TEST_P(ON428Surtax, TwentyAndThirtySixPercentBands) {
  const SurtaxCase& c = GetParam();
  set("T1", "line26000", c.taxable);
  EXPECT_DOUBLE_EQ(on("line61500"), 534.39);
  EXPECT_DOUBLE_EQ(on("line57"), c.line57);
  EXPECT_DOUBLE_EQ(on("line58"), c.line58);
  EXPECT_DOUBLE_EQ(on("line59"), c.line59);
  EXPECT_DOUBLE_EQ(on("line60"), c.line60);
  EXPECT_DOUBLE_EQ(on("line61"), c.line57 + c.line60);
}

// The bands overlap: tax above 6067 is charged in both, so it bears 56 % in all. In the first case
// 2240.21 stays under the 4740 where the 20 % band starts.
INSTANTIATE_TEST_SUITE_P(
    Cases, ON428Surtax,
    ::testing::Values(
        // 2774.60 - 534.39
        SurtaxCase{"below", "50000", 2240.21, 0, 0, 0},
        // 7595.07 - 534.39 = 7060.68: (7060.68 - 4740) x 20 % = 464.136;
        // (7060.68 - 6067) x 36 % = 357.7248
        SurtaxCase{"both_bands", "100000", 7060.68, 464.14, 357.72, 821.86}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ON428, SurtaxOnTheTaxWithoutSplitIncome) {
  // A tax on split income stays in the tax but out of the surtax's base.
  set("T1", "line26000", "100000");
  set("T1206", "line31", "1000");
  EXPECT_DOUBLE_EQ(on("line54"), 8060.68);
  EXPECT_DOUBLE_EQ(on("line57"), 7060.68);
  EXPECT_DOUBLE_EQ(on("line60"), 821.86);
}

TEST_F(ON428, MinimumTaxCarryover) {
  set("T1", "line26000", "100000");
  set("T1", "line40427", "3000");
  // The carryover counts at 33.67 %: 3000 x 33.67 % = 1010.10.
  EXPECT_DOUBLE_EQ(on("line52"), 1010.1);
  EXPECT_DOUBLE_EQ(on("line61540"), 1010.1);
  EXPECT_DOUBLE_EQ(on("line54"), 7060.68 - 1010.1);
  set("T1", "line40427", "30000");
  // 30000 x 33.67 % would be 10101, more than the 7060.68 of tax there is to reduce.
  EXPECT_DOUBLE_EQ(on("line61540"), 7060.68);  // no more than the tax
  EXPECT_DOUBLE_EQ(on("line54"), 0);
}

TEST_F(ON428, TaxReduction) {
  // A tax of 300 on line 66: 10582 x 5.05 % = 534.39 of credits; taxable
  // income T with T x 5.05 % = 834.39 gives 300.
  set("T1", "line26000", "16522.57");  // 834.389785: 834.39
  EXPECT_DOUBLE_EQ(on("line66"), 300);
  // The basic reduction of 244 is doubled to 488, the tax of 300 is taken off, and the remaining
  // 188 reduces the tax to 112.
  EXPECT_DOUBLE_EQ(on("line70"), 244);
  EXPECT_DOUBLE_EQ(on("line71"), 488);
  EXPECT_DOUBLE_EQ(on("line73"), 188);
  EXPECT_DOUBLE_EQ(on("line74"), 112);
  EXPECT_TRUE(enter("ON428", "line60969", "2"));
  EXPECT_DOUBLE_EQ(on("line70"), 1148);  // 244 + 904
  EXPECT_DOUBLE_EQ(on("line74"), 0);
  // Back to 0 so that the half-year figure is 244 x 0.5 alone.
  EXPECT_TRUE(enter("ON428", "line60969", "0"));
  partYearRate("0.5");
  EXPECT_DOUBLE_EQ(on("line70"), 122);
  partYearRate("1");
  set("T1", "line26000", "50000");  // a tax above 488: no reduction
  // The tax is now 2240.21; 488 less that is negative and is held to 0.
  EXPECT_DOUBLE_EQ(on("line73"), 0);
  // With the additional tax for minimum tax purposes, none either.
  set("T1", "line26000", "16522.57");
  set("T691", "line98", "100");
  EXPECT_DOUBLE_EQ(on("line64"), 33.67);
  EXPECT_DOUBLE_EQ(on("line73"), 0);
}

TEST_F(ON428, AdditionalTaxForMinimumTaxPurposes) {
  set("T691", "line98", "1000");
  noReopenCheck("line 57 stands in for the Ontario tax worked out before it");
  set("ON428", "line57", "5000");
  set("ON428", "line60", "52");
  EXPECT_DOUBLE_EQ(value("ON428WS", "line64_line1"), 336.7);
  EXPECT_DOUBLE_EQ(value("ON428WS", "line64_line4"), 5336.7);
  // The surtax is worked out again on the tax including the 336.70: (5336.70 - 4740) x 20 % =
  // 119.34. The 36 % band stays at 0 because 5336.70 is below 6067.
  EXPECT_DOUBLE_EQ(value("ON428WS", "line64_line5"), 119.34);
  EXPECT_DOUBLE_EQ(value("ON428WS", "line64_line6"), 0);
  EXPECT_DOUBLE_EQ(value("ON428WS", "line64_line9"), 67.34);
  EXPECT_DOUBLE_EQ(value("ON428WS", "line64_line10"), 404.04);
}

TEST_F(ON428, LowIncomeCreditAndItsConditions) {
  set("T1", "line10100", "20000");
  set("T1", "line23600_TOSI", "20000");
  EXPECT_DOUBLE_EQ(value("ON428-A", "line5"), 850);
  EXPECT_DOUBLE_EQ(value("ON428-A", "line20"), 850);
  EXPECT_DOUBLE_EQ(on("line62140"), 850);
  // The conditions are set one at a time and withdrawn before the next, so each 0 can be traced to
  // a single cause.
  tick("ON428", "in_prison");
  EXPECT_DOUBLE_EQ(on("line62140"), 0);
  EXPECT_TRUE(enter("ON428", "in_prison", ""));
  EXPECT_TRUE(enter("ID", "entry_month", "5"));
  EXPECT_DOUBLE_EQ(on("line62140"), 850);  // a month without a day does not stop it
  EXPECT_TRUE(enter("ID", "entry_day", "3"));
  EXPECT_DOUBLE_EQ(on("line62140"), 0);
  // The month stays entered, which alone left the credit at 850 above, so the next 0 is due to the
  // bankruptcy.
  EXPECT_TRUE(enter("ID", "entry_day", ""));
  set("APPENDIX", "preBankrupt", "X");  // a bankruptcy's values are on no page
  EXPECT_DOUBLE_EQ(on("line62140"), 0);
}

TEST_F(ON428, TheTaxIsNeverBelowTheTaxOnSplitIncome) {
  set("T1", "line26000", "20000");
  set("T1", "line10100", "20000");
  set("T1206", "line47", "120");
  EXPECT_DOUBLE_EQ(on("line62140"), 850);
  // The tax after the basic credit, 1010 - 534.39 = 475.61, is less than the 850 credit and would
  // fall to 0; the 120 from T1206 is the floor.
  EXPECT_DOUBLE_EQ(on("line78"), 120);
  // 1000 here is worth a credit of 250, which may go below that floor but not below zero.
  EXPECT_TRUE(enter("ON428", "line62150", "1000"));
  EXPECT_DOUBLE_EQ(on("line80"), 0);  // 120 - 250, never negative
}

struct PremiumCase {
  const char* taxable;
  double premium;
};

class ON428Premium : public ON428, public ::testing::WithParamInterface<PremiumCase> {};

TEST_P(ON428Premium, HealthPremiumByTaxableIncome) {
  set("T1", "line26000", GetParam().taxable);
  EXPECT_DOUBLE_EQ(on("line81"), GetParam().premium);
}

// The premium alternates between rises and flat stretches: 22000 is 2000 above 20000 and costs 6 %
// of that, 120, while 25000 and 30000 both cost 300. From 200300 to 200600 it grows by 75, which
// is 25 % of 300.
INSTANTIATE_TEST_SUITE_P(Cases, ON428Premium,
                         ::testing::Values(PremiumCase{"20000", 0}, PremiumCase{"22000", 120},
                                           PremiumCase{"25000", 300}, PremiumCase{"30000", 300},
                                           PremiumCase{"37000", 360}, PremiumCase{"38500", 450},
                                           PremiumCase{"48300", 525}, PremiumCase{"72300", 675},
                                           PremiumCase{"150000", 750}, PremiumCase{"200300", 825},
                                           PremiumCase{"200600", 900}, PremiumCase{"250000", 900}));

// ------------------------------------------------------ schedules 2 and 11

TEST_F(ON428, SpouseTransferWithOntarioLimits) {
  // The spouse's amounts are entered by a married person whose spouse is 65 or older.
  tick("ID", "married");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  EXPECT_TRUE(enter("ON(S2)", "line59020", "5166"));
  EXPECT_TRUE(enter("S2", "line35500", "2000"));
  EXPECT_TRUE(enter("ON(S2)", "line5", "12000"));
  EXPECT_TRUE(enter("ON(S2)", "line6", "10582"));
  // 5166 + 1463 = 6629; the spouse needs 1418.
  EXPECT_DOUBLE_EQ(value("ON(S2)", "line59050"), 1463);
  EXPECT_DOUBLE_EQ(value("ON(S2)", "line4"), 6629);
  // The spouse's 12000 less 10582 uses 1418 of the 6629, and 5211 is left to transfer.
  EXPECT_DOUBLE_EQ(value("ON(S2)", "line8"), 5211);
  tick("ID", "married");
  EXPECT_DOUBLE_EQ(on("line58640"), 5211);
  // Birth years 2001 and 2002 lie on either side of the age limit: the first allows 8549, the
  // second 13536.
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "2001"));
  EXPECT_FALSE(enter("ON(S2)", "line59070", "8550"));
  EXPECT_EQ(lastAlert(), "Line 59070 can't be more than $8,549.");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "2002"));
  EXPECT_TRUE(enter("ON(S2)", "line59070", "13536"));
  // An eligible birth year is restored first, so that 5167 is refused for its amount and not for
  // the spouse's age.
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  EXPECT_FALSE(enter("ON(S2)", "line59020", "5167"));
  EXPECT_EQ(lastAlert(), "Line 59020 can't be more than $5,166.");
}

TEST_F(ON428, TuitionOfEarlierYearsWithinTheRoom) {
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "3000"));
  // Room: 11782 - 10582 = 1200.
  set("T1", "line26000", "11782");
  EXPECT_DOUBLE_EQ(value("ON(S11)", "line4"), 1200);
  EXPECT_DOUBLE_EQ(value("ON(S11)", "line5"), 1200);
  EXPECT_DOUBLE_EQ(value("ON(S11)", "line8"), 1800);
  EXPECT_DOUBLE_EQ(on("line58560"), 1200);
  set("T1", "line26000", "15582");
  // The room is now 15582 - 10582 = 5000, more than the balance, so all 3000 is used and nothing
  // is carried forward.
  EXPECT_DOUBLE_EQ(value("ON(S11)", "line5"), 3000);
  EXPECT_DOUBLE_EQ(value("ON(S11)", "line8"), 0);
  // The tax on split income is not part of the room.
  set("T1206", "line31C", "5000");
  EXPECT_DOUBLE_EQ(value("ON(S11)", "line2"), 15582);
  // Above the first bracket: the tax over the lowest rate (0 when the rate is 0).
  set("T1", "line26000", "50000");
  // The tax is turned back into the income that would bear it at the lowest rate, about 54942.57.
  // That is more than the actual 50000, because credits are worth only 5.05 %.
  EXPECT_NEAR(value("ON(S11)", "line2"), 2774.6 / 0.0505, 0.005);
  EXPECT_TRUE(enter("ON428", "col1_line4", "0"));
  EXPECT_DOUBLE_EQ(value("ON(S11)", "line2"), 0);
}

}  // namespace
}  // namespace ledger::testing
