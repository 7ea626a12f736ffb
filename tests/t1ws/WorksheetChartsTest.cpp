// The worksheet's charts line by line: dividends, interest and carrying
// charges from slips and entries, the social benefits repayment, the age
// amount, home accessibility expenses, the pension income amount, the
// political contribution columns and the refundable medical expense
// supplement. Expected figures are worked out by hand beside each value.
#include <gtest/gtest.h>

#include "engine/model/Helpers.h"
#include "tests/t1ws/WorksheetFixture.h"

namespace ledger::testing {
namespace {

class WorksheetCharts : public WorksheetTest {};

TEST_F(WorksheetCharts, DividendsAddSlipsOverEveryCopyAndTheEnteredLines) {
  use("T4PS", 2);
  EXPECT_TRUE(enter("T4PS", "box25", "100", 0));
  EXPECT_TRUE(enter("T4PS", "box25", "50", 1));
  EXPECT_TRUE(enter("T4PS", "box31", "200", 1));
  set("T5013", "box130", "25");
  set("T5013", "box133", "300");
  EXPECT_DOUBLE_EQ(ws("dividend1"), 175);  // 100 + 50 + 25
  EXPECT_DOUBLE_EQ(ws("dividend5"), 500);  // 200 + 300
  EXPECT_TRUE(enter("T1WS", "dividend2", "10"));
  EXPECT_TRUE(enter("T1WS", "dividend3", "5"));
  EXPECT_TRUE(enter("T1WS", "dividend6", "1"));
  EXPECT_DOUBLE_EQ(ws("line12010"), 190);  // 175 + 10 + 5
  EXPECT_DOUBLE_EQ(ws("line12000"), 691);  // 190 + 500 + 1
}

TEST_F(WorksheetCharts, WithoutSlipsOnlyTheEnteredAmountsCount) {
  EXPECT_TRUE(enter("T1WS", "dividend2", "40"));
  EXPECT_TRUE(enter("T1WS", "dividend3", "2"));
  EXPECT_DOUBLE_EQ(ws("dividend1"), 0);
  EXPECT_DOUBLE_EQ(ws("dividend5"), 0);
  EXPECT_DOUBLE_EQ(ws("interest1"), 0);
  EXPECT_DOUBLE_EQ(ws("carrying_charge1"), 0);
  EXPECT_DOUBLE_EQ(ws("line12010"), 42);
}

TEST_F(WorksheetCharts, InterestAndCarryingCharges) {
  use("T2209", 2);
  set("T5013", "box128", "40");
  set("T5013", "box146", "60");
  EXPECT_TRUE(enter("T2209", "foreign_investment_income_not_from_slips", "25", 0));
  EXPECT_TRUE(enter("T2209", "foreign_investment_income_not_from_slips", "25", 1));
  EXPECT_TRUE(enter("T1WS", "interest2", "20"));
  EXPECT_TRUE(enter("T1WS", "interest10", "30"));
  EXPECT_DOUBLE_EQ(ws("interest1"), 100);        // 40 + 60
  EXPECT_DOUBLE_EQ(ws("foreign_interest"), 50);  // 25 + 25
  EXPECT_DOUBLE_EQ(ws("line12100"), 200);        // 100 + 20 + 30 + 50

  set("T5013", "box145", "10");
  set("T5013", "box210", "20");
  EXPECT_TRUE(enter("T5003", "box10", "30"));
  EXPECT_DOUBLE_EQ(ws("carrying_charge1"), 60);  // 10 + 20 + 30
  EXPECT_TRUE(enter("T1WS", "carrying_charge11", "1"));
  EXPECT_TRUE(enter("T1WS", "carrying_charge12", "2"));
  EXPECT_TRUE(enter("T1WS", "carrying_charge2", "3"));
  EXPECT_TRUE(enter("T1WS", "interest_expenses", "4"));
  EXPECT_TRUE(enter("T1WS", "other_expenses", "5"));
  EXPECT_DOUBLE_EQ(ws("line22100"), 75);  // 60 + 1 + 2 + 3 + 4 + 5
}

// ---------------------------------------------- social benefits repayment

struct Repayment {
  const char* name;
  double oas, oasRecovered, appendixRecovered;  // T1 11300, T4A(OAS) box 20, APPENDIX line23200_11
  double netBeforeAdjustments;                  // T1 line23400_TOSI
  double ei, rdsp, uccbRepaid;                  // T4E repay_eng_line4, T1 12500, T1 21300
  double line5, line15, line17, line18, line19, line21;
};

const Repayment kRepayments[] = {
    // 87580 - 77580 = 10000; x 15% = 1500; smaller of 1500 and 7000.
    {"oas_7000_income_87580", 7000, 0, 0, 87580, 0, 0, 0, 7000, 87580, 10000, 1500, 1500, 1500},
    // The pension itself is the most that is repaid: smaller of 1500 and 1000.
    {"oas_1000_repays_at_most_the_pension", 1000, 0, 0, 87580, 0, 0, 0, 1000, 87580, 10000, 1500,
     1000, 1000},
    // EI repayment 300 comes off the income: 87580 - 300 = 87280; 87280 - 77580 = 9700;
    // x 15% = 1455; line 21 = 1455 + 300.
    {"ei_repayment_lowers_the_income_and_adds_on", 7000, 0, 0, 87580, 300, 0, 0, 7000, 87280, 9700,
     1455, 1455, 1755},
    // RDSP income 500 comes off, the UCCB repayment 200 goes back: 87580 - 500 + 200 = 87280.
    {"rdsp_income_and_uccb_repayment", 7000, 0, 0, 87580, 0, 500, 200, 7000, 87280, 9700, 1455, 1455,
     1455},
    // At the base amount nothing is repaid but the EI: 77580 - 300 = 77280 is below 77580.
    {"at_the_base_amount_only_ei", 7000, 0, 0, 77580, 300, 0, 0, 7000, 77280, 0, 0, 0, 300},
    // Recovered already: 7000 - 2000 - 1000 = 4000; 120000 - 77580 = 42420; x 15% = 6363.
    {"recovered_oas_lowers_the_ceiling", 7000, 2000, 1000, 120000, 0, 0, 0, 4000, 120000, 42420, 6363,
     4000, 4000},
};

class RepaymentChart : public WorksheetTest, public ::testing::WithParamInterface<Repayment> {};

TEST_P(RepaymentChart, LimitsTheOldAgeSecurityAndAddsTheEmploymentInsurance) {
  const Repayment& r = GetParam();
  set("T1", "line11300", fixedText(r.oas, 2));
  EXPECT_TRUE(enter("T4A(OAS)", "box20", fixedText(r.oasRecovered, 2)));
  EXPECT_TRUE(enter("APPENDIX", "line23200_11", fixedText(r.appendixRecovered, 2)));
  set("T4E", "repay_eng_line4", fixedText(r.ei, 2));
  set("T1", "line12500", fixedText(r.rdsp, 2));
  set("T1", "line21300", fixedText(r.uccbRepaid, 2));
  set("T1", "line23400_TOSI", fixedText(r.netBeforeAdjustments, 2));
  EXPECT_DOUBLE_EQ(ws("line23500_line5"), r.line5);
  EXPECT_DOUBLE_EQ(ws("line23500_line10"), r.ei + r.rdsp);
  EXPECT_DOUBLE_EQ(ws("line23500_line10_1"), ws("line23500_line10"));
  EXPECT_DOUBLE_EQ(ws("line23500_line14"), r.uccbRepaid);
  EXPECT_DOUBLE_EQ(ws("line23500_line15"), r.line15);
  EXPECT_DOUBLE_EQ(ws("line23500_line17"), r.line17);
  EXPECT_DOUBLE_EQ(ws("line23500_line18"), r.line18);
  EXPECT_DOUBLE_EQ(ws("line23500_line19"), r.line19);
  EXPECT_DOUBLE_EQ(ws("line23500_line20"), r.ei);
  EXPECT_DOUBLE_EQ(ws("line23500_line21"), r.line21);
}

INSTANTIATE_TEST_SUITE_P(Chart, RepaymentChart, ::testing::ValuesIn(kRepayments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorksheetCharts, IncomeBelowTheCapitalGainsAmountStaysNegativeOnLine6Only) {
  set("T1", "line23400_TOSI", "1000");
  set("S3", "line52300", "2000");
  EXPECT_DOUBLE_EQ(ws("line23500_line6"), -1000);  // 1000 - 2000, not limited
  EXPECT_DOUBLE_EQ(ws("line23500_line11"), 0);     // max(0, -1000 - 0)
}

// ---------------------------------------------- age amount

TEST_F(WorksheetCharts, AgeAmountIsProratedWithItsThreshold) {
  EXPECT_TRUE(enter("ID", "DOB_year", "1950"));
  set("ID", "rate", "0.5");
  EXPECT_DOUBLE_EQ(ws("line30100_line1"), 3747);   // 7494 x 0.5
  EXPECT_DOUBLE_EQ(ws("line30100_line3"), 18895);  // 37790 x 0.5
  set("T1", "line23600_TOSI", "20895");
  EXPECT_DOUBLE_EQ(ws("line30100_line4"), 2000);   // 20895 - 18895
  EXPECT_DOUBLE_EQ(ws("line30100_line5"), 300);    // 2000 x 15%
  EXPECT_DOUBLE_EQ(ws("line30100_line6"), 3447);   // 3747 - 300
  // No part of the year in Canada: no age amount, and no "65 or older" mark.
  set("ID", "rate", "0");
  EXPECT_DOUBLE_EQ(ws("line30100_line1"), 0);
}

TEST_F(WorksheetCharts, AgeAmountNetIncomeLeavesOutTheCapitalGainsAmount) {
  EXPECT_TRUE(enter("ID", "DOB_year", "1940"));
  set("T1", "line23600_TOSI", "50000");
  set("S3", "line52300", "2210");
  EXPECT_DOUBLE_EQ(ws("line30100_line2"), 47790);  // 50000 - 2210
  EXPECT_DOUBLE_EQ(ws("line30100_line6"), 5994);   // 7494 - (47790 - 37790) x 15%
}

// ---------------------------------------------- home accessibility

TEST_F(WorksheetCharts, HomeAccessibilityExpensesStopAtTenThousand) {
  EXPECT_TRUE(enter("T1WS", "amount1", "7000"));
  EXPECT_TRUE(enter("T1WS", "amount16", "5000"));
  EXPECT_TRUE(enter("T1WS", "line3", "2500"));
  EXPECT_DOUBLE_EQ(ws("line1"), 12000);  // 7000 + 5000
  EXPECT_DOUBLE_EQ(ws("line2"), 10000);  // at most 10000
  EXPECT_DOUBLE_EQ(ws("line4"), 7500);   // 10000 - 2500
  EXPECT_DOUBLE_EQ(t1("line31285"), 7500);

  EXPECT_TRUE(enter("T1WS", "amount16", "3000"));
  EXPECT_DOUBLE_EQ(ws("line2"), 10000);  // exactly 10000
  EXPECT_TRUE(enter("T1WS", "line3", "12000"));
  EXPECT_DOUBLE_EQ(ws("line4"), 0);      // 10000 - 12000, never negative
  EXPECT_DOUBLE_EQ(t1("line31285"), 0);
}

// ---------------------------------------------- pension income amount

TEST_F(WorksheetCharts, PensionIncomeLessTheAmountsThatDoNotQualify) {
  use("T4RSP", 2);
  set("T4A", "SPP_pension", "1000");
  EXPECT_TRUE(enter("APPENDIX", "line11500_1", "1000"));
  EXPECT_TRUE(enter("APPENDIX", "line11500_1_1", "400"));
  EXPECT_TRUE(enter("APPENDIX", "line25600_0", "100"));
  set("T1", "line11500", "10000");  // after the APPENDIX parts, which add into it
  EXPECT_TRUE(enter("T1WS", "line31400_line3", "50"));
  set("T4RSP", "pensionAmount", "1500", 0);
  set("T4RSP", "pensionAmount1", "500", 1);
  set("T1", "line11500_under65", "800");
  EXPECT_DOUBLE_EQ(ws("line31400_line1"), 9000);    // 10000 - 1000
  EXPECT_DOUBLE_EQ(ws("line31400_line2"), 450);     // 1000 x 15% + 400 x 50% + 100
  EXPECT_DOUBLE_EQ(ws("line31400_line5"), 500);     // 450 + 50 + 0
  EXPECT_DOUBLE_EQ(ws("line31400_line5_1"), 500);
  EXPECT_DOUBLE_EQ(ws("line31400_line6"), 8500);    // 9000 - 500
  EXPECT_DOUBLE_EQ(ws("line31400_line7"), 2000);    // 1500 + 500
  EXPECT_DOUBLE_EQ(ws("line31400_lineA"), 10500);   // 8500 + 2000, not limited here
  EXPECT_DOUBLE_EQ(t1("line31400"), 2000);          // the T1 limits it
  // Before age 65: the pension that qualifies then, and only the RRSP
  // annuities of a deceased spouse.
  EXPECT_DOUBLE_EQ(ws("line31400_line1_1"), 800);
  EXPECT_DOUBLE_EQ(ws("line31400_line6_1"), 300);   // 800 - 500
  EXPECT_DOUBLE_EQ(ws("line31400_line7_1"), 500);
  EXPECT_DOUBLE_EQ(ws("line31400_lineA_1"), 800);   // 300 + 500
}

TEST_F(WorksheetCharts, PensionBelowTheExcludedAmountsGivesNothing) {
  set("T1", "line11500", "3000");
  set("T4A", "SPP_pension", "5000");
  EXPECT_DOUBLE_EQ(ws("line31400_line1"), -2000);  // 3000 - 5000, not limited
  EXPECT_DOUBLE_EQ(ws("line31400_line6"), 0);
  EXPECT_DOUBLE_EQ(t1("line31400"), 0);
}

// ---------------------------------------------- political contributions

struct Contribution {
  const char* name;
  const char* total;  // T1 line 40900
  int column;         // 0: none
  double line3, line5, line7;
};

const Contribution kContributions[] = {
    {"nothing", "0", 0, 0, 0, 0},
    {"exactly_400", "400", 1, 400, 300, 300},             // 400 x 75%; + 0
    {"401", "401", 2, 1, 0.5, 300.5},                     // (401 - 400) x 50%; + 300
    {"500", "500", 2, 100, 50, 350},                      // 100 x 50%; + 300
    {"exactly_750", "750", 2, 350, 175, 475},             // 350 x 50%; + 300
    {"751", "751", 3, 1, 0.33, 475.33},                   // 1 x 33.33% = 0.3333; + 475
    {"1050", "1050", 3, 300, 99.99, 574.99},              // 300 x 33.33%; + 475
    {"1274", "1274", 3, 524, 174.65, 649.65},             // 524 x 33.33% = 174.6492; + 475
    {"exactly_1275_earns_the_maximum", "1275", 3, 525, 174.98, 650},  // 525 x 33.33% = 174.9825
    {"above_1275", "1275.01", 0, 0, 0, 0},
    {"well_above", "5000", 0, 0, 0, 0},
};

class PoliticalColumns : public WorksheetTest, public ::testing::WithParamInterface<Contribution> {};

TEST_P(PoliticalColumns, TheTotalGoesIntoTheColumnOfItsSize) {
  const Contribution& c = GetParam();
  set("T1", "line40900", c.total);
  for (int col = 1; col <= 3; ++col) {
    auto line = [&](int l) { return ws(format("line41000_col%d_line%d", col, l)); };
    const bool mine = col == c.column;
    EXPECT_DOUBLE_EQ(line(1), mine ? t1("line40900") : 0) << "column " << col;
    EXPECT_DOUBLE_EQ(line(3), mine ? c.line3 : 0) << "column " << col;
    EXPECT_DOUBLE_EQ(line(5), mine ? c.line5 : 0) << "column " << col;
    EXPECT_DOUBLE_EQ(line(7), mine ? c.line7 : 0) << "column " << col;
  }
}

INSTANTIATE_TEST_SUITE_P(Bounds, PoliticalColumns, ::testing::ValuesIn(kContributions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorksheetCharts, PoliticalColumnsFollowAChangedTotal) {
  set("T1", "line40900", "1275");
  ASSERT_DOUBLE_EQ(ws("line41000_col3_line7"), 650);
  set("T1", "line40900", "600");
  EXPECT_DOUBLE_EQ(ws("line41000_col3_line7"), 0);
  EXPECT_DOUBLE_EQ(ws("line41000_col2_line7"), 400);  // (600 - 400) x 50% + 300
}

// ---------------------------------------------- medical expense supplement

TEST_F(WorksheetCharts, MedicalSupplementFromTheReturnsOwnMedicalExpenses) {
  use("MEDICAL");
  set("T1", "line10100", "30000");  // earned income, which the supplement asks for
  set("T1", "line23600", "30000");
  set("T1", "line23600_TOSI", "30000");
  set("MEDICAL", "total", "5500");
  // T1: 5500 - min(30000 x 3%, 2352) = 5500 - 900 = 4600.
  ASSERT_DOUBLE_EQ(t1("line33200"), 4600);
  EXPECT_DOUBLE_EQ(ws("line45200_line1"), 30000);
  EXPECT_DOUBLE_EQ(ws("line45200_line11"), 30000);
  EXPECT_DOUBLE_EQ(ws("line45200_line13"), 2361);     // 30000 - 27639
  EXPECT_DOUBLE_EQ(ws("line45200_line14"), 1150);     // (0 + 4600) x 25%
  EXPECT_DOUBLE_EQ(ws("line45200_line15"), 118.05);   // 2361 x 5%
  EXPECT_DOUBLE_EQ(ws("line45200_line16"), 1031.95);  // 1150 - 118.05

  set("MEDICAL", "total", "8000");
  EXPECT_DOUBLE_EQ(ws("line45200_line14"), 1248);     // (8000 - 900) x 25% = 1775, at most 1248
  EXPECT_DOUBLE_EQ(ws("line45200_line16"), 1129.95);  // 1248 - 118.05
}

TEST_F(WorksheetCharts, MedicalSupplementCountsTheFamilyIncome) {
  // The spouse's side, as the identification form and the appendix carry it.
  set("ID", "spouse_net_income_TOSI", "5000");
  EXPECT_TRUE(enter("APPENDIX", "line52300", "1000"));
  EXPECT_TRUE(enter("APPENDIX", "line55370", "400"));
  EXPECT_TRUE(enter("ID", "spouse_UCCB_repayment", "50"));
  set("ID", "adjusted_spouse_UCCB", "100");  // after the repayment it is derived from
  EXPECT_TRUE(enter("APPENDIX", "line55380", "70"));
  EXPECT_TRUE(enter("APPENDIX", "line23200_23", "80"));
  // This return's lines; the net income amounts last, as the income lines
  // above would recalculate them.
  set("T1", "line10100", "30000");  // earned income, which the supplement asks for
  set("T1", "line12500", "500");
  set("T1", "line21300", "60");
  set("T1", "line21500", "4000");
  set("T1", "line23600_TOSI", "30000");
  set("T1", "adjusted_line11700", "200");
  EXPECT_DOUBLE_EQ(ws("line45200_line2"), 4000);      // 5000 - 1000
  EXPECT_DOUBLE_EQ(ws("line45200_line3"), 34000);     // 30000 + 4000
  EXPECT_DOUBLE_EQ(ws("line45200_line6"), 1200);      // (100 + 200) + (400 + 500)
  EXPECT_DOUBLE_EQ(ws("line45200_line7"), 32800);     // 34000 - 1200
  EXPECT_DOUBLE_EQ(ws("line45200_line10"), 260);      // (50 + 60) + (70 + 80)
  EXPECT_DOUBLE_EQ(ws("line45200_line11"), 33060);    // 32800 + 260
  EXPECT_DOUBLE_EQ(ws("line45200_line13"), 5421);     // 33060 - 27639
  EXPECT_DOUBLE_EQ(ws("line45200_line14"), 1000);     // 4000 x 25%
  EXPECT_DOUBLE_EQ(ws("line45200_line15"), 271.05);   // 5421 x 5%
  EXPECT_DOUBLE_EQ(ws("line45200_line16"), 728.95);   // 1000 - 271.05
  // Income high enough wipes the supplement out: 1000 / 5% = 20000 above 27639.
  set("T1", "line23600_TOSI", "44579");               // 44579 + 4000 - 1200 + 260 = 47639
  EXPECT_DOUBLE_EQ(ws("line45200_line16"), 0);        // 1000 - 20000 x 5%
}

// The worksheet's last line is the amount for line 45200: a filer who can't
// claim the supplement sees 0 there too. Employment income of 30,000, medical
// expenses of 1,580 after the 3 % threshold: (1,580 x 25 %) - (30,000 -
// 27,639) x 5 % = 395 - 118.05 = 276.95 for a filer who may claim it.
struct SupplementCase {
  const char* name;
  const char* dobYear;
  const char* rate;
  const char* employment;
  const char* entry[2];
  const char* departure[2];
  double expected;
};

class WorksheetSupplement : public WorksheetCharts, public ::testing::WithParamInterface<SupplementCase> {};

TEST_P(WorksheetSupplement, LastLineShowsZeroWhenTheFilerCantClaimIt) {
  const SupplementCase& c = GetParam();
  noReopenCheck("the T1's lines are set as the forms before them would work them out");
  set("ID", "DOB_year", c.dobYear);
  set("ID", "rate", c.rate);
  set("ID", "entry_month", c.entry[0]);
  set("ID", "entry_day", c.entry[1]);
  set("ID", "departure_month", c.departure[0]);
  set("ID", "departure_day", c.departure[1]);
  set("T1", "line10100", c.employment);
  set("T1", "line23600_TOSI", "30000");
  set("T1", "line33200", "1580");
  EXPECT_DOUBLE_EQ(ws("line45200_line14"), 395);
  EXPECT_DOUBLE_EQ(ws("line45200_line15"), 118.05);
  EXPECT_DOUBLE_EQ(ws("line45200_line16"), c.expected);
  EXPECT_DOUBLE_EQ(t1("line45200"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorksheetSupplement,
    ::testing::Values(
        SupplementCase{"ResidentAllYear", "1980", "1", "30000", {"", ""}, {"", ""}, 276.95},
        // The 90 % rule keeps an emigrant's rate at 1; she was still not resident all year.
        SupplementCase{"EmigrantOfJuly31", "1980", "1", "30000", {"", ""}, {"7", "31"}, 0},
        SupplementCase{"NewcomerOfMarch1", "1980", "1", "30000", {"3", "1"}, {"", ""}, 0},
        SupplementCase{"PartYearRate", "1980", "0.5", "30000", {"", ""}, {"", ""}, 0},
        SupplementCase{"BornIn2002", "2002", "1", "30000", {"", ""}, {"", ""}, 0},
        SupplementCase{"EarnedIncomeJustShort", "1980", "1", "3644.99", {"", ""}, {"", ""}, 0},
        SupplementCase{"EarnedIncomeJustEnough", "1980", "1", "3645", {"", ""}, {"", ""}, 276.95}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ledger::testing
