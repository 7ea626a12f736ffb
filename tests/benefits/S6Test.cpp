// Schedule 6: the Canada workers benefit. The basic benefit and the
// disability supplement for single filers and families in the general
// jurisdictions, Alberta, Nunavut and Quebec; the eligibility test; the
// spouse's column read from the other return only when both returns are
// prepared. Every expected figure is worked out by hand from the schedule's
// own bases, rates and thresholds.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ScheduleFixture.h"

namespace ledger::testing {
namespace {

class S6 : public ScheduleTest {
 protected:
  double s6(const std::string& line, int ret = 0) { return num(line, "S6", 0, ret); }
  // Working income and net income both `amount`, as an employee with no
  // deductions.
  void employed(const char* amount, int ret = 0) {
    set("T1", "line10100", amount, 0, ret);
    set("T1", "line23600_TOSI", amount, 0, ret);
  }
};

struct BenefitCase {
  const char* name;
  const char* province;
  bool spouse, dependant, supplement;
  const char* income;  // working income and net income
  double line17, line19, line21, line24, line28, line40, line42;
};

class S6Benefit : public S6, public ::testing::WithParamInterface<BenefitCase> {};

TEST_P(S6Benefit, BasicBenefitAndSupplementFollowTheProvince) {
  const BenefitCase& c = GetParam();
  province(c.province);
  if (c.spouse) { EXPECT_TRUE(enter("S6", "line38101_yes", "X")); }
  if (c.dependant) { EXPECT_TRUE(enter("S6", "line38100_yes", "X")); }
  if (c.supplement) { EXPECT_TRUE(enter("S6", "line38103_yes", "X")); }
  employed(c.income);
  EXPECT_DOUBLE_EQ(s6("line17"), c.line17);
  EXPECT_NEAR(s6("line19"), c.line19, 1e-12);
  EXPECT_DOUBLE_EQ(s6("line21"), c.line21);
  EXPECT_DOUBLE_EQ(s6("line24"), c.line24);
  EXPECT_DOUBLE_EQ(s6("line28"), c.line28);
  EXPECT_DOUBLE_EQ(s6("line40"), c.line40);
  EXPECT_DOUBLE_EQ(s6("line42"), c.line42);
  EXPECT_DOUBLE_EQ(num("line45300", "T1"), c.line42);
  EXPECT_EQ(printNum("S6"), c.line42 != 0 ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S6Benefit,
    ::testing::Values(
        // (10000 - 3000) x 26% = 1820, limited to 1355; 10000 < 12820: no reduction.
        BenefitCase{"ontario_10000", "ON", false, false, false, "10000", 3000, 0.26, 1355, 12820,
                    1355, 0, 1355},
        // (20000 - 3000) x 26% = 4420 -> 1355; (20000 - 12820) x 12% = 861.60;
        // 1355 - 861.60 = 493.40.
        BenefitCase{"ontario_20000", "ON", false, false, false, "20000", 3000, 0.26, 1355, 12820,
                    493.40, 0, 493.40},
        // Basic (5000 - 3000) x 26% = 520; supplement (5000 - 1150) x 26% = 1001 -> 700,
        // 5000 < 24111: 700; total 1220.
        BenefitCase{"ontario_5000_supplement", "ON", false, false, true, "5000", 3000, 0.26, 1355,
                    12820, 520, 700, 1220},
        // Reduction (30000 - 12820) x 12% = 2061.60 > 1355: 0; supplement reduction
        // (30000 - 24111) x 12% = 706.68 > 700: 0.
        BenefitCase{"ontario_30000_both", "ON", false, false, true, "30000", 3000, 0.26, 1355,
                    12820, 0, 0, 0},
        // Below the base: (2500 - 3000) -> 0.
        BenefitCase{"ontario_below_base", "ON", false, false, false, "2500", 3000, 0.26, 1355,
                    12820, 0, 0, 0},
        // Family: (20000 - 3000) x 26% = 4420 -> 2335; (20000 - 17025) x 12% = 357;
        // 2335 - 357 = 1978.
        BenefitCase{"ontario_family_dependant", "ON", false, true, false, "20000", 3000, 0.26, 2335,
                    17025, 1978, 0, 1978},
        // (15000 - 2400) x 27.4% = 3452.40 -> 2279.68; (15000 - 12060) x 20% = 588;
        // 2279.68 - 588 = 1691.68.
        BenefitCase{"quebec_single_15000", "QC", false, false, false, "15000", 2400, 0.274,
                    2279.68, 12060, 1691.68, 0, 1691.68},
        // Quebec, spouse and no dependant (spouse's column empty): base 3600, 27.4%,
        // maximum 3557.62, threshold 18520. (15000 - 3600) x 27.4% = 3123.60 < 3557.62;
        // 15000 < 18520: 3123.60.
        BenefitCase{"quebec_spouse_only", "QC", true, false, false, "15000", 3600, 0.274, 3557.62,
                    18520, 3123.60, 0, 3123.60},
        // Quebec, spouse and dependant: 14%, 1817.76, 18540. (15000 - 3600) x 14% = 1596.
        BenefitCase{"quebec_spouse_and_dependant", "QC", true, true, false, "15000", 3600, 0.14,
                    1817.76, 18540, 1596, 0, 1596},
        // Quebec, dependant only: base 2400, 15%, 1248, 12065. (15000 - 2400) x 15% = 1890
        // -> 1248; (15000 - 12065) x 20% = 587; 1248 - 587 = 661.
        BenefitCase{"quebec_dependant_only", "QC", false, true, false, "15000", 2400, 0.15, 1248,
                    12065, 661, 0, 661},
        // Quebec supplement, single: (15000 - 1200) x 40% = 5520 -> 700; 15000 < 23458.40.
        BenefitCase{"quebec_supplement", "QC", false, false, true, "15000", 2400, 0.274, 2279.68,
                    12060, 1691.68, 700, 2391.68},
        // Alberta single: (15000 - 2760) x 21% = 2570.40 -> 1453; (15000 - 13200) x 12% = 216;
        // 1453 - 216 = 1237.
        BenefitCase{"alberta_single", "AB", false, false, false, "15000", 2760, 0.21, 1453, 13200,
                    1237, 0, 1237},
        // Alberta supplement: (15000 - 910) x 26% = 3663.40 -> 700; 15000 < 25308: 700.
        BenefitCase{"alberta_supplement", "AB", false, false, true, "15000", 2760, 0.21, 1453,
                    13200, 1237, 700, 1937},
        // Nunavut single: (20000 - 6000) x 10% = 1400 -> 1065; 20000 < 21250: 1065.
        BenefitCase{"nunavut_single", "NU", false, false, false, "20000", 6000, 0.10, 1065, 21250,
                    1065, 0, 1065},
        // Nunavut family: (30000 - 6000) x 14% = 3360 -> 1600; (30000 - 29000) x 8% = 80;
        // 1600 - 80 = 1520.
        BenefitCase{"nunavut_family", "NU", false, true, false, "30000", 6000, 0.14, 1600, 29000,
                    1520, 0, 1520},
        // Nunavut single, above the threshold: (25000 - 21250) x 4% = 150; 1065 - 150 = 915.
        // Supplement: (25000 - 4800) x 26% -> 700; 25000 < 47875: 700.
        BenefitCase{"nunavut_supplement", "NU", false, false, true, "25000", 6000, 0.10, 1065,
                    21250, 915, 700, 1615}),
    [](const auto& info) { return std::string(info.param.name); });

// The supplement's reduction rate is halved when the eligible spouse also
// qualifies for the disability amount.
TEST_F(S6, SpouseWithDisabilityAmountHalvesTheSupplementReduction) {
  province("ON");
  EXPECT_TRUE(enter("S6", "line38101_yes", "X"));
  EXPECT_TRUE(enter("S6", "line38103_yes", "X"));
  employed("40000");
  // Family threshold 36483: (40000 - 36483) x 12% = 422.04; 700 - 422.04 = 277.96.
  EXPECT_DOUBLE_EQ(s6("line36"), 36483);
  EXPECT_DOUBLE_EQ(s6("line40"), 277.96);
  EXPECT_TRUE(enter("S6", "line38104_yes", "X"));
  // 3517 x 6% = 211.02; 700 - 211.02 = 488.98.
  EXPECT_NEAR(s6("line38"), 0.06, 1e-12);
  EXPECT_DOUBLE_EQ(s6("line40"), 488.98);
}

TEST_F(S6, ProvinceChangeRecalculatesEveryTableLine) {
  province("ON");
  EXPECT_DOUBLE_EQ(s6("line17"), 3000);
  province("AB");
  EXPECT_DOUBLE_EQ(s6("line17"), 2760);
  EXPECT_NEAR(s6("line19"), 0.21, 1e-12);
  EXPECT_DOUBLE_EQ(s6("line30"), 910);
  EXPECT_DOUBLE_EQ(s6("line36"), 25308);
}

TEST_F(S6, ClaimBoxesGateTheirAmounts) {
  province("ON");
  employed("10000");
  EXPECT_DOUBLE_EQ(s6("line28"), 1355);
  EXPECT_DOUBLE_EQ(s6("line40"), 0);  // supplement not claimed
  EXPECT_TRUE(enter("S6", "line38102_yes", ""));
  EXPECT_DOUBLE_EQ(s6("line16"), 0);
  EXPECT_DOUBLE_EQ(s6("line42"), 0);
  EXPECT_EQ(printNum("S6"), -1);
}

// ---- eligibility

struct EligibilityCase {
  const char* name;
  const char* entryMonth, *entryDay, *departureMonth, *departureDay, *born;
  bool dependant, spouse;
  const char* fullTimeMonths;
  double eligible;
};

class S6Eligibility : public S6, public ::testing::WithParamInterface<EligibilityCase> {};

TEST_P(S6Eligibility, EligibleFollowsTheTestsInOrder) {
  const EligibilityCase& c = GetParam();
  province("ON");
  employed("10000");
  if (*c.entryMonth) { EXPECT_TRUE(enter("ID", "entry_month", c.entryMonth)); }
  if (*c.entryDay) { EXPECT_TRUE(enter("ID", "entry_day", c.entryDay)); }
  if (*c.departureMonth) { EXPECT_TRUE(enter("ID", "departure_month", c.departureMonth)); }
  if (*c.departureDay) { EXPECT_TRUE(enter("ID", "departure_day", c.departureDay)); }
  if (*c.born) { EXPECT_TRUE(enter("ID", "DOB_year", c.born)); }
  if (c.dependant) { EXPECT_TRUE(enter("S6", "line38100_yes", "X")); }
  if (c.spouse) { EXPECT_TRUE(enter("S6", "line38101_yes", "X")); }
  if (*c.fullTimeMonths) set("S11", "line32020", c.fullTimeMonths);
  EXPECT_DOUBLE_EQ(s6("eligible"), c.eligible);
  // An ineligible return gets nothing.
  if (c.eligible == 0) { EXPECT_DOUBLE_EQ(s6("line42"), 0); }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S6Eligibility,
    ::testing::Values(
        EligibilityCase{"resident_all_year", "", "", "", "", "1980", false, false, "", 1},
        EligibilityCase{"entry_january_first", "1", "1", "", "", "1980", false, false, "", 1},
        EligibilityCase{"entry_january_second", "1", "2", "", "", "1980", false, false, "", 0},
        EligibilityCase{"entry_month_without_day", "6", "", "", "", "1980", false, false, "", 1},
        EligibilityCase{"departure", "", "", "6", "30", "1980", false, false, "", 0},
        EligibilityCase{"born_2000", "", "", "", "", "2000", false, false, "", 1},
        EligibilityCase{"born_2001_alone", "", "", "", "", "2001", false, false, "", 0},
        EligibilityCase{"born_2001_with_spouse", "", "", "", "", "2001", false, true, "", 1},
        EligibilityCase{"student_3_months", "", "", "", "", "1980", false, false, "3", 1},
        EligibilityCase{"student_4_months", "", "", "", "", "1980", false, false, "4", 0},
        EligibilityCase{"student_4_months_with_dependant", "", "", "", "", "1980", true, false,
                        "4", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// While line 38100 is unanswered, a dependant of Schedule 5A under 19 at
// the end of the year who is the filer's child, or who is dependent on the
// filer for support as the line 30400 claim has it, is the benefit's
// eligible dependant, whether or not line 30400 is claimed for that person:
// a single Ontario parent working 20,000 has the family amounts, (20,000 -
// 3,000) x 26 % = 4,420 held to 2,335, less (20,000 - 17,025) x 12 % = 357:
// 1,978 (single: 1,355 - (20,000 - 12,820) x 12 % = 493.40). An answer, Yes
// or No, is taken as given; a dependant of 19 or more, or another relative
// not claimed on line 30400, is not counted.
TEST_F(S6, ADependantUnder19CountsUntilLine38100IsAnswered) {
  province("ON");
  employed("20000");
  EXPECT_TRUE(enter("S5A", "chart2_relationship", "child"));
  EXPECT_TRUE(enter("S5A", "chart2_year", "2014"));
  EXPECT_TRUE(enter("S5A", "chart2_net_income", "0"));
  EXPECT_DOUBLE_EQ(s6("line42"), 1978);  // the filer's child, line 30400 not claimed
  EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X"));
  EXPECT_DOUBLE_EQ(s6("line21"), 2335);
  EXPECT_DOUBLE_EQ(s6("line24"), 17025);
  EXPECT_DOUBLE_EQ(s6("line36"), 36483);
  EXPECT_DOUBLE_EQ(s6("line42"), 1978);
  EXPECT_DOUBLE_EQ(num("line45300", "T1"), 1978);
  EXPECT_TRUE(enter("S6", "line38100_no", "X"));
  EXPECT_DOUBLE_EQ(s6("line42"), 493.40);
  EXPECT_TRUE(enter("S6", "line38100_yes", "X"));
  EXPECT_DOUBLE_EQ(s6("line42"), 1978);
  EXPECT_TRUE(enter("S6", "line38100_yes", ""));
  EXPECT_DOUBLE_EQ(s6("line42"), 1978);

  const struct {
    const char* year;
    const char* relationship;
    bool infirm, claimed;
    double line42;
  } cases[] = {{"2001", "child", false, true, 1978},        // 18 at the end of the year
               {"2000", "child", true, true, 493.40},       // 19: infirm, the base stands, the age does not
               {"1950", "parent", false, true, 493.40},     // a parent claimed on line 30400
               {"2014", "brother", false, true, 1978},      // claimed on line 30400: dependent for support
               {"2014", "grandchild", false, false, 493.40}, // neither the filer's child nor claimed
               {"2014", "grandchild", false, true, 1978},
               {"2014", "child", false, false, 1978},
               {"2014", "cousin", false, true, 493.40}};    // no base on the worksheet
  for (const auto& c : cases) {
    if (disp("chart2_claim30400", "S5A").empty() == c.claimed) {
      EXPECT_TRUE(enter("S5A", "chart2_claim30400", c.claimed ? "X" : ""));
    }
    EXPECT_TRUE(enter("S5A", "chart2_relationship", c.relationship));
    EXPECT_TRUE(enter("S5A", "chart2_year", c.year));
    EXPECT_TRUE(enter("S5A", "chart2_infirmity_yes", c.infirm ? "X" : ""));
    if (c.infirm || std::string(c.relationship) == "brother") {
      EXPECT_NE(num("line30400_line1", "S5A"), 0) << c.year << " " << c.relationship << ": the base stands";
    }
    EXPECT_DOUBLE_EQ(s6("line42"), c.line42) << c.year << " " << c.relationship << (c.claimed ? " claimed" : "");
  }
  EXPECT_TRUE(enter("S5A", "chart2_infirmity_yes", ""));

  // Born in 2002 and under 19 himself, he is eligible with his child, not
  // without.
  EXPECT_TRUE(enter("ID", "DOB_year", "2002"));
  EXPECT_DOUBLE_EQ(s6("eligible"), 0);
  EXPECT_TRUE(enter("S5A", "chart2_relationship", "child"));
  EXPECT_TRUE(enter("S5A", "chart2_year", "2018"));
  EXPECT_DOUBLE_EQ(s6("eligible"), 1);
}

TEST_F(S6, PrisonMakesTheReturnIneligible) {
  province("ON");
  employed("10000");
  EXPECT_TRUE(enter("S6", "self_in_prison", "X"));
  EXPECT_DOUBLE_EQ(s6("eligible"), 0);
  EXPECT_DOUBLE_EQ(s6("line42"), 0);
}

// ---- working income and net income

TEST_F(S6, WorkingIncomeAddsTheIncomeLinesAndStatements) {
  set("T1", "line10100", "8000");
  set("T1", "line10400", "500");
  set("T1", "line13010", "1000");
  set("T2125", "only_income", "2000");
  set("T5013", "only_income", "300");
  // 8000 + 500 = 8500; 8500 + 1000 + 2300 = 11800.
  EXPECT_DOUBLE_EQ(s6("line3_col1"), 8500);
  EXPECT_DOUBLE_EQ(s6("line5_col1"), 2300);
  EXPECT_DOUBLE_EQ(s6("line7_col1"), 11800);
  EXPECT_DOUBLE_EQ(s6("line8"), 11800);
  // Exempt income counts only when asked for.
  set("T90", "line10000", "700");
  EXPECT_DOUBLE_EQ(s6("line6_col1"), 0);
  EXPECT_TRUE(enter("S6", "line38105_yes", "X"));
  EXPECT_DOUBLE_EQ(s6("line6_col1"), 700);
  EXPECT_DOUBLE_EQ(s6("line8"), 12500);
}

TEST_F(S6, AdjustedNetIncomeNeverBelowZero) {
  set("T1", "line23600_TOSI", "1000");
  set("S3", "line52300", "1500");
  EXPECT_DOUBLE_EQ(s6("line9_col1"), 0);
  set("T1", "line21300", "400");
  set("T1", "line11700", "900");
  // line 12 = 0 + 0 + 400; line 14 = max(0, 400 - 900) = 0.
  EXPECT_DOUBLE_EQ(s6("line12_col1"), 400);
  EXPECT_DOUBLE_EQ(s6("line14_col1"), 0);
  EXPECT_DOUBLE_EQ(s6("line15"), 0);
}

TEST_F(S6, SpouseEligibilityFromMaritalStatusAndResidence) {
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_EQ(disp("spouseNonEligible", "S6"), "");
  EXPECT_TRUE(enter("APPENDIX", "spouseNonResident", "X"));
  EXPECT_EQ(disp("spouseNonEligible", "S6"), "1");
  EXPECT_TRUE(enter("APPENDIX", "spouseNonResident", ""));
  EXPECT_TRUE(enter("ID", "married", ""));
  EXPECT_EQ(disp("spouseNonEligible", "S6"), "1");
  EXPECT_TRUE(enter("ID", "widowed", "X"));
  EXPECT_EQ(disp("spouseNonEligible", "S6"), "1");
  set("APPENDIX", "line55220_1", "1");
  EXPECT_EQ(disp("spouseNonEligible", "S6"), "");
}

// A new return with no spouse is already not eligible for the spouse's
// column: the answer does not wait for a change of marital status, so the
// benefit is the same before and after the file is reopened.
TEST_F(S6, NoSpouseIsNotEligibleFromTheStart) {
  EXPECT_EQ(disp("spouseNonEligible", "S6"), "1");
  province("ON");
  EXPECT_TRUE(enter("S6", "line38101_yes", "X"));
  set("ID", "spouse_net_income_TOSI", "30000");
  EXPECT_DOUBLE_EQ(s6("line9_col2"), 0);
}

// A single return: the spouse's working income is entered by hand; the
// spouse's net income still comes from the identification form.
TEST_F(S6, SingleReturnUsesTheEnteredSpouseColumn) {
  province("ON");
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("S6", "line38101_yes", "X"));
  set("T1", "line10100", "5000", 0, 1);  // the other return is not read
  EXPECT_DOUBLE_EQ(s6("line3_col2"), 0);
  EXPECT_TRUE(enter("S6", "line3_col2", "4000"));
  EXPECT_TRUE(enter("S6", "line38106", "500"));
  EXPECT_DOUBLE_EQ(s6("line38108"), 4500);
  set("ID", "spouse_net_income_TOSI", "9000");
  EXPECT_TRUE(enter("APPENDIX", "line52300", "1000"));
  // 9000 - 1000 = 8000.
  EXPECT_DOUBLE_EQ(s6("line9_col2"), 8000);
  EXPECT_DOUBLE_EQ(s6("line38110"), 8000);
  // A non-resident spouse closes column 2: nothing of it counts.
  EXPECT_TRUE(enter("APPENDIX", "spouseNonResident", "X"));
  EXPECT_DOUBLE_EQ(s6("line38108"), 0);
  EXPECT_DOUBLE_EQ(s6("line9_col2"), 0);
  EXPECT_DOUBLE_EQ(s6("line15"), s6("line14_col1"));
}

// ---- couples

class S6Couple : public S6 {
 protected:
  void SetUp() override {
    S6::SetUp();
    // The marital status is entered before the spouse's return is made: the
    // identification form locks it once there are two returns.
    for (int ret : {0, 1}) {
      EXPECT_TRUE(enter("ID", "married", "X", 0, ret));
      province("ON", ret);
    }
    couple();
    engine().currTaxpayer = 0;
  }
};

TEST_F(S6Couple, SpouseColumnComesFromTheOtherReturn) {
  EXPECT_TRUE(enter("S6", "line38101_yes", "X", 0, 0));
  set("T1", "line10100", "6000", 0, 1);
  set("T1", "line13010", "1000", 0, 1);
  set("T1", "line10100", "9000", 0, 0);
  EXPECT_DOUBLE_EQ(s6("line3_col2", 0), 6000);
  EXPECT_DOUBLE_EQ(s6("line38106", 0), 1000);
  // 9000 + (6000 + 1000) = 16000.
  EXPECT_DOUBLE_EQ(s6("line38108", 0), 7000);
  EXPECT_DOUBLE_EQ(s6("line8", 0), 16000);
  // The spouse did not tick line 38101: the spouse's own column 2 stays closed.
  EXPECT_DOUBLE_EQ(s6("line3_col2", 1), 0);
  EXPECT_TRUE(enter("S6", "line38101_yes", "X", 0, 1));
  EXPECT_DOUBLE_EQ(s6("line3_col2", 1), 9000);
}

// The exempt income of column 2 counts when this return asks for it; the
// answer reaches the spouse's figures through the other return.
TEST_F(S6Couple, SpouseExemptIncomeFollowsThisReturnsAnswer) {
  EXPECT_TRUE(enter("S6", "line38101_yes", "X", 0, 0));
  set("T90", "line10000", "500", 0, 1);
  set("T90", "line10026", "800", 0, 1);
  set("T1", "line10105", "100", 0, 1);
  EXPECT_DOUBLE_EQ(s6("line38107", 0), 0);
  EXPECT_DOUBLE_EQ(s6("line38109", 0), 0);
  EXPECT_TRUE(enter("S6", "line38105_yes", "X", 0, 0));
  // 500 + 100 = 600 of working income; 800 + 100 = 900 of exempt net income.
  EXPECT_DOUBLE_EQ(s6("line38107", 0), 600);
  EXPECT_DOUBLE_EQ(s6("line38109", 0), 900);
  EXPECT_DOUBLE_EQ(s6("line38108", 0), 600);
  EXPECT_DOUBLE_EQ(s6("line12_col2", 0), 900);
  // The spouse's own answer does not open this return's column.
  EXPECT_TRUE(enter("S6", "line38105_yes", "", 0, 0));
  EXPECT_TRUE(enter("S6", "line38105_yes", "X", 0, 1));
  EXPECT_DOUBLE_EQ(s6("line38107", 0), 0);
}

TEST_F(S6Couple, OnlyOneSpouseClaimsTheBasicAmount) {
  // Both returns start with the claim ticked; ticking it again in the
  // spouse's return after clearing it is refused.
  ASSERT_EQ(disp("line38102_yes", "S6", 0, 0), "X");
  ASSERT_TRUE(enter("S6", "line38102_yes", "", 0, 1));
  ASSERT_TRUE(enter("S6", "line38102_yes", "X", 0, 1));
  EXPECT_EQ(lastAlert(), "You cannot claim the credit since your spouse has claimed. (form S6)");
  EXPECT_EQ(disp("line38102_yes", "S6", 0, 1), "");
  // The supplement may be claimed by both.
  const std::size_t alerts = alertCount();
  ASSERT_TRUE(enter("S6", "line38103_yes", "X", 0, 1));
  EXPECT_EQ(alertCount(), alerts);
  EXPECT_EQ(disp("line38103_yes", "S6", 0, 1), "X");
}

TEST_F(S6, SingleReturnMakesNoClaimCheck) {
  ASSERT_TRUE(enter("S6", "line38102_yes", "X"));
  EXPECT_EQ(alertCount(), 0u);
  EXPECT_EQ(disp("line38102_yes", "S6"), "X");
}

TEST_F(S6, AnswerPairsAreExclusive) {
  ASSERT_TRUE(enter("S6", "line38101_yes", "X"));
  ASSERT_TRUE(enter("S6", "line38101_no", "X"));
  EXPECT_EQ(disp("line38101_yes", "S6"), "");
  ASSERT_TRUE(enter("S6", "q2_yes", "X"));
  ASSERT_TRUE(enter("S6", "q2_no", "X"));
  EXPECT_EQ(disp("q2_yes", "S6"), "");
}

}  // namespace
}  // namespace ledger::testing
