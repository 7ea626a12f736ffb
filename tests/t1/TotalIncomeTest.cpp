// Lines 10100 to 15000 from the slips, statements and schedules they read.
#include "tests/t1/T1Fixture.h"

namespace ledger::testing {
namespace {

using TotalIncome = T1Test;

TEST_F(TotalIncome, EmploymentIncomeFromSlipsWithClergyAndWageLossAdjustments) {
  copies("T4", 2);
  set("T4", "box14_1", "50000", 0);
  set("T4", "box14_1", "12000.50", 1);
  set("T4", "box30", "1000", 0);
  EXPECT_TRUE(enter("S3", "line13199", "2000"));  // the shares disposed of
  EXPECT_TRUE(enter("T1212", "line65210", "500"));
  EXPECT_TRUE(enter("APPENDIX", "line10130_1", "300"));
  EXPECT_TRUE(enter("APPENDIX", "line10130_2", "100"));
  // 50000 + 12000.50 + 500 - (300 - 100) = 62300.50; no clergy deduction: box 30 stays here
  EXPECT_DOUBLE_EQ(t1("line10100"), 62300.50);
  EXPECT_DOUBLE_EQ(t1("line10400"), 0);
  EXPECT_DOUBLE_EQ(t1("line10130"), 300);

  // A clergy residence deduction moves the box 30 amounts to line 10400.
  set("T1223", "line23100", "800");
  EXPECT_DOUBLE_EQ(t1("line23100"), 800);
  EXPECT_DOUBLE_EQ(t1("line10100"), 61300.50);  // 62300.50 - 1000
  EXPECT_DOUBLE_EQ(t1("line10400"), 1000);
}

TEST_F(TotalIncome, EmploymentIncomeNeverNegative) {
  set("T4", "box14_1", "500");
  set("T4", "box30", "1000");
  set("T1223", "line23100", "1");
  EXPECT_DOUBLE_EQ(t1("line10100"), 0);  // 500 - 1000 clamped
  EXPECT_DOUBLE_EQ(t1("line10400"), 1000);
}

TEST_F(TotalIncome, OtherEmploymentIncomeMayBeNegative) {
  set("T5", "box17-104", "200");
  EXPECT_TRUE(enter("T4PS", "box35", "300"));
  set("T4A", "line10400", "400");
  EXPECT_TRUE(enter("APPENDIX", "line10400_7", "50"));
  EXPECT_TRUE(enter("T2209", "foreign_employment_income_not_from_slips", "25"));
  set("CARRY", "GST2", "-2000");  // a negative amount no page takes
  EXPECT_DOUBLE_EQ(t1("line10400"), -1025);  // 200 + 300 + 400 + 50 + 25 - 2000
}

TEST_F(TotalIncome, VolunteerFirefighterExemptionGoneOnceTheCreditIsClaimed) {
  set("T4", "box87", "700");
  EXPECT_DOUBLE_EQ(t1("line10105"), 700);
  EXPECT_TRUE(enter("T1", "line31220", "3000"));
  EXPECT_DOUBLE_EQ(t1("line10105"), 0);
  EXPECT_TRUE(enter("T1", "line31220", ""));
  EXPECT_DOUBLE_EQ(t1("line10105"), 700);
  EXPECT_TRUE(enter("T1", "line31240", "3000"));
  EXPECT_DOUBLE_EQ(t1("line10105"), 0);
}

// The worksheet's age line routes pensions, annuities and RRIF amounts.
TEST_F(TotalIncome, AgeDecidesWherePensionAndAnnuityAmountsGo) {
  EXPECT_TRUE(enter("T4A(OAS)", "box18", "7000"));
  EXPECT_TRUE(enter("T4A", "box016", "10000"));
  set("T3", "box31", "500");
  set("T5", "box19", "400");
  EXPECT_TRUE(enter("T1WS", "line12100", "250"));
  set("T4RIF", "line130002", "2000");
  EXPECT_TRUE(enter("T2205", "line20", "300"));

  // Under 65: no OAS line, annuities to interest, RRIF and T2205 amounts to other income.
  EXPECT_DOUBLE_EQ(t1("line11300"), 0);
  EXPECT_DOUBLE_EQ(t1("line11500"), 10500);  // 10000 + 500
  EXPECT_DOUBLE_EQ(t1("line12100"), 650);    // 250 + 400
  EXPECT_DOUBLE_EQ(t1("line13000"), 2300);   // 2000 + 300

  EXPECT_TRUE(enter("T1WS", "line30100_line1", "7494"));
  EXPECT_DOUBLE_EQ(t1("line11300"), 7000);
  EXPECT_DOUBLE_EQ(t1("line11500"), 13200);  // 10500 + 2000 + 400 + 300
  EXPECT_DOUBLE_EQ(t1("line12100"), 250);
  EXPECT_DOUBLE_EQ(t1("line13000"), 0);
}

TEST_F(TotalIncome, PensionBoxTotalClampedOnlyOnTheLine) {
  copies("T4A", 2);
  EXPECT_TRUE(EngineTest::enter("T4A", "box016", "300", 0));
  set("T4A", "box016", "-1000", 1);  // a negative amount no page takes
  set("T3", "box31", "200");
  set("T4A", "line11500", "10");
  set("T5", "box191", "20");
  set("T4RIF", "line130001", "30");
  EXPECT_TRUE(enter("APPENDIX", "line11500_3", "40"));
  EXPECT_TRUE(enter("T2209", "foreign_pension_not_from_slips", "50"));
  // line 11500: max(300 - 1000, 0) + 200 + 10 + 20 + 30 + 40 + 50 = 350
  EXPECT_DOUBLE_EQ(t1("line11500"), 350);
  // under 65: -700 + 200 + 20 + 30 + 40 (no T2209, no T4A line11500) = -410
  EXPECT_DOUBLE_EQ(t1("line11500_under65"), -410);
}

TEST_F(TotalIncome, ChildCareBenefitGoesToTheFirstSpouseClaimingIt) {
  set("RC62", "line11700", "1200");
  set("RC62", "line11701", "100");
  EXPECT_DOUBLE_EQ(t1("line11700"), 1200);
  EXPECT_DOUBLE_EQ(t1("line11701"), 100);
  EXPECT_TRUE(enter("ID", "spouse_UCCB", "600"));  // single: no effect
  EXPECT_DOUBLE_EQ(t1("line11700"), 1200);
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_DOUBLE_EQ(t1("line11700"), 0);
  EXPECT_TRUE(enter("ID", "spouse_UCCB", "0"));
  EXPECT_DOUBLE_EQ(t1("line11700"), 1200);
}

TEST_F(TotalIncome, CapitalLossStandsOnlyInTheYearOfDeath) {
  set("S3", "line19900", "-1500");  // a loss, as Schedule 3 works it out
  EXPECT_TRUE(enter("APPENDIX", "line50410", "200"));
  EXPECT_DOUBLE_EQ(t1("line12700"), 0);  // -1300 clamped
  EXPECT_TRUE(enter("ID", "deceased_year", "2019"));
  EXPECT_TRUE(enter("ID", "deceased_month", "6"));
  EXPECT_DOUBLE_EQ(t1("line12700"), 0);  // date incomplete
  EXPECT_TRUE(enter("ID", "deceased_day", "15"));
  EXPECT_DOUBLE_EQ(t1("line12700"), -1300);
  EXPECT_TRUE(enter("S3", "line19900", "1000"));
  EXPECT_DOUBLE_EQ(t1("line12700"), 1200);
}

TEST_F(TotalIncome, ScholarshipsAboveTheFiveHundredDollarExemption) {
  set("T4A", "educationAmount", "500");
  EXPECT_DOUBLE_EQ(t1("line13010"), 0);
  set("T4A", "educationAmount", "500.01");
  EXPECT_DOUBLE_EQ(t1("line13010"), 0.01);
  set("T4A", "educationAmount", "2750");
  EXPECT_DOUBLE_EQ(t1("line13010"), 2250);
}

TEST_F(TotalIncome, OtherIncomeTakesNegativeResourceAccountsAsIncome) {
  set("T5013", "box114", "100");
  set("T4", "box66", "200");
  set("T4", "box67", "300");
  set("T4A-RCA", "box16_1", "400");
  set("T1229", "CCEE_lineA", "-250");  // a negative account, as the form works it out
  EXPECT_TRUE(enter("T1229", "CCDE_lineA", "75"));  // positive: nothing
  EXPECT_TRUE(enter("APPENDIX", "line13000_3", "5"));
  // 100 + 200 + 300 + 400 + 250 + 5
  EXPECT_DOUBLE_EQ(t1("line13000"), 1255);
}

TEST_F(TotalIncome, RrspIncomeFromSlipsAndSchedules) {
  EXPECT_TRUE(enter("T4RSP", "box16", "1000"));
  EXPECT_TRUE(enter("T4RSP", "box18", "200"));
  EXPECT_TRUE(enter("T4RSP", "box28", "5000"));  // declared, not added
  EXPECT_TRUE(enter("T4RSP", "box34", "30"));
  EXPECT_TRUE(enter("T2205", "line9", "40"));
  set("S7", "field129", "50");
  EXPECT_DOUBLE_EQ(t1("line12900"), 1320);
}

TEST_F(TotalIncome, SelfEmploymentLinesAddStatementsAndPartnershipSlips) {
  copies("T1164", 2);
  set("T2125", "line13500", "20000");
  set("T5013", "box116", "-500");
  set("T5003", "line13500", "100");
  set("T1163", "line14100", "-3000");
  set("T1164", "line14100", "400", 0);
  set("T1164", "line14100", "600", 1);
  set("T5013", "box101", "10");
  set("T5013", "box124", "20");
  set("T2121", "line14300", "900");
  set("T5013", "box126", "-100");
  EXPECT_DOUBLE_EQ(t1("line13500"), 19600);
  EXPECT_DOUBLE_EQ(t1("line14100"), -1970);  // -3000 + 400 + 600 + 10 + 20
  EXPECT_DOUBLE_EQ(t1("line14300"), 800);
}

TEST_F(TotalIncome, SupplementsFromSixty) {
  EXPECT_TRUE(enter("T4A(OAS)", "box21", "5000"));
  EXPECT_DOUBLE_EQ(t1("line14600"), 0);  // no birth year
  EXPECT_TRUE(enter("ID", "DOB_year", "1960"));
  EXPECT_DOUBLE_EQ(t1("line14600"), 0);
  EXPECT_TRUE(enter("ID", "DOB_year", "1959"));  // 2019 - 60
  EXPECT_DOUBLE_EQ(t1("line14600"), 5000);
}

// Social assistance of a couple is reported by the spouse with the higher
// net income (computed without it); equal incomes report their own.
TEST_F(TotalIncome, SocialAssistanceSplitByTheHigherNetIncome) {
  couple();
  EXPECT_TRUE(EngineTest::enter("T5007", "box11", "6000", 0, 0));
  EXPECT_TRUE(EngineTest::enter("T5007", "box11", "4000", 0, 1));
  EXPECT_TRUE(enter("APPENDIX", "line14500_1", "50"));
  EXPECT_DOUBLE_EQ(t1("line14500_2"), 6000);
  EXPECT_DOUBLE_EQ(t1("line14500_1"), 4000);  // the spouse's own amount
  EXPECT_DOUBLE_EQ(t1("line23600_1", 1), 0);  // without social assistance
  EXPECT_DOUBLE_EQ(t1("line14500"), 6050);    // equal: own 6000 + 50
  EXPECT_DOUBLE_EQ(t1("line14500", 1), 4000);

  set("T4", "box14_1", "100", 0, 1);  // the spouse now has the higher income
  EXPECT_DOUBLE_EQ(num("spouse_net_income_1", "ID"), 100);
  EXPECT_DOUBLE_EQ(t1("line14500"), 50);
  EXPECT_DOUBLE_EQ(t1("line14500", 1), 10000);  // 4000 + 6000
  EXPECT_DOUBLE_EQ(t1("line15000", 1), 10100);

  set("T4", "box14_1", "20000", 0, 0);
  EXPECT_DOUBLE_EQ(t1("line23600_1"), 20000);
  EXPECT_DOUBLE_EQ(t1("line14500"), 10050);  // own higher: 6000 + 4000 + 50
  EXPECT_DOUBLE_EQ(t1("line14500", 1), 0);
}

// For a couple, the return whose line 11700 is non-zero first keeps the benefit.
TEST_F(TotalIncome, ChildCareBenefitOfACoupleStaysWithTheFirstClaim) {
  couple();
  // A couple's marital status is the file's: no entry on the page changes it.
  for (int ret : {0, 1}) set("ID", "married", "X", 0, ret);
  set("RC62", "line11700", "1200", 0, 0);
  EXPECT_DOUBLE_EQ(t1("line11700", 0), 1200);
  EXPECT_DOUBLE_EQ(num("spouse_UCCB", "ID", 0, 1), 1200);
  set("RC62", "line11700", "900", 0, 1);
  EXPECT_DOUBLE_EQ(t1("line11700", 1), 0);
  EXPECT_DOUBLE_EQ(t1("line11700", 0), 1200);
}

// The age line is the worksheet of the return being calculated, whichever
// return is shown.
TEST_F(TotalIncome, OldAgePensionReadsItsOwnReturnsAgeLine) {
  couple();
  engine().currTaxpayer = 0;
  EXPECT_TRUE(EngineTest::enter("T4A(OAS)", "box18", "7000", 0, 1));
  EXPECT_TRUE(EngineTest::enter("T1WS", "line30100_line1", "7494", 0, 1));
  EXPECT_DOUBLE_EQ(t1("line11300", 1), 7000);
  EXPECT_DOUBLE_EQ(t1("line11300", 0), 0);
}

TEST_F(TotalIncome, TotalIncomeAddsTheReturnLinesOnly) {
  set("T4", "box14_1", "40000");
  set("T4", "box42", "5000");  // commissions included in 10100: shown, not added
  set("T4A(P)", "line11400", "3000");
  EXPECT_TRUE(enter("T4A(P)", "box16", "900"));  // disability part of 11400: shown, not added
  set("T4E", "line11900", "2000");
  set("T5013", "box104", "150");
  set("T5007", "box10_1", "700");
  EXPECT_TRUE(enter("T5007", "box11", "800"));
  EXPECT_TRUE(enter("T4A(OAS)", "box21", "100"));
  EXPECT_TRUE(enter("ID", "DOB_year", "1950"));
  EXPECT_TRUE(enter("T1", "line12800", "1200"));
  EXPECT_DOUBLE_EQ(t1("line10120"), 5000);
  EXPECT_DOUBLE_EQ(t1("line11410"), 900);
  // 14700: 700 + 800 + 100 = 1600
  EXPECT_DOUBLE_EQ(t1("line14700_1"), 1600);
  EXPECT_DOUBLE_EQ(t1("line14700"), 1600);
  // 15000_0: 40000 + 3000 + 2000 + 150 + 1200 = 46350
  EXPECT_DOUBLE_EQ(t1("line15000_0"), 46350);
  EXPECT_DOUBLE_EQ(t1("line15000"), 47950);
  EXPECT_DOUBLE_EQ(t1("line15000_1"), 47950);
  EXPECT_DOUBLE_EQ(t1("line15000_2"), 47150);  // without 14500: 46350 + 700 + 100
}

TEST_F(TotalIncome, SpouseFieldsTakeTheOtherReturnsAmounts) {
  couple();
  EXPECT_TRUE(EngineTest::enter("T2205", "line19", "700", 0, 1));
  EXPECT_TRUE(EngineTest::enter("T2205", "line8", "80", 0, 1));
  // The election needs both years of birth and the eligible pension of line F.
  for (int ret : {0, 1}) EXPECT_TRUE(EngineTest::enter("ID", "DOB_year", "1970", 0, ret));
  EXPECT_TRUE(EngineTest::enter("T1032", "lineF", "9000", 0, 1));
  EXPECT_TRUE(EngineTest::enter("T1032", "lineG", "9000", 0, 1));
  EXPECT_DOUBLE_EQ(t1("line11500_1", 0), 700);
  EXPECT_DOUBLE_EQ(t1("line13000_1", 0), 700);
  EXPECT_DOUBLE_EQ(t1("line12900_1", 0), 80);
  EXPECT_DOUBLE_EQ(t1("line11600", 0), 9000);
  EXPECT_DOUBLE_EQ(t1("line21000", 1), 9000);  // the spouse deducts what the principal adds
  EXPECT_DOUBLE_EQ(t1("line11600", 1), 0);
  EXPECT_DOUBLE_EQ(t1("line12900", 0), 80);
  EXPECT_DOUBLE_EQ(t1("line13000", 0), 700);  // under 65
}

}  // namespace
}  // namespace ledger::testing
