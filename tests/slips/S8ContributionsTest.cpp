// Schedule 8 contribution lines of both plans, worked out by hand from the
// schedule's 2019 rates: CPP employee 5.1 % (base 4.95 %, enhanced 0.15 %,
// base share 0.970588), self-employed 10.2 %; QPP employee 5.55 % (base
// 5.4 %, base share 0.972973), self-employed 11.1 %; maximum pensionable
// earnings 57,400 and basic exemption 3,500, full year.
#include <gtest/gtest.h>

#include <string>

#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

class S8 : public SlipsTest {
 protected:
  // One T4 slip of the province of employment with earnings in box 14 and
  // contributions withheld in box 16 (CPP) or 17 (QPP, Quebec slips).
  void slipOf(const char* province, const char* earnings, const char* withheld) {
    const bool qc = std::string(province) == "QC";
    t4(0, "province", province);
    t4(0, "box14", earnings);
    t4(0, qc ? "box17" : "box16", withheld);
  }
};

struct EmploymentCase {
  const char* name;
  const char* earnings;
  const char* withheld;
  double line3, line5, line7, line8, line9, line10, line11, line12;
};

class S8CppEmployment : public S8, public ::testing::WithParamInterface<EmploymentCase> {};

TEST_P(S8CppEmployment, Part3) {
  const EmploymentCase& c = GetParam();
  province("ON");
  slipOf("ON", c.earnings, c.withheld);
  EXPECT_NEAR(s8("part3_line3"), c.line3, kCent);
  EXPECT_NEAR(s8("part3_line4"), 3500, kCent);
  EXPECT_NEAR(s8("part3_line5"), c.line5, kCent);
  EXPECT_NEAR(s8("part3_line7"), c.line7, kCent);
  EXPECT_NEAR(s8("part3_line8"), c.line8, kCent);
  EXPECT_NEAR(s8("part3_line9"), c.line9, kCent);
  EXPECT_NEAR(s8("part3_line10"), c.line10, kCent);
  EXPECT_NEAR(s8("part3_line11"), c.line11, kCent);
  EXPECT_NEAR(s8("part3_line12"), c.line12, kCent);
  // The return's base credit and enhanced deduction are the lesser of
  // withheld and required.
  EXPECT_NEAR(t1("line30800"), std::min(c.line7, c.line9), kCent);
  EXPECT_NEAR(t1("line22215"), std::min(c.line8, c.line10), kCent);
  EXPECT_NEAR(t1("line44800"), c.line12, kCent);
  // Employment only: nothing is set against self-employment.
  EXPECT_DOUBLE_EQ(s8("part5_line23_1"), 0);
  EXPECT_DOUBLE_EQ(s8("part5_line31"), 0);
  EXPECT_EQ(printNum("S8"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S8CppEmployment,
    ::testing::Values(
        // 60,000 earned, the maximum 2,748.90 withheld: earnings capped at
        // 57,400; 57,400 - 3,500 = 53,900; x 4.95 % = 2,668.05 base and
        // x 0.15 % = 80.85 enhanced, 2,748.90 required, no overpayment.
        // Withheld base 2,748.90 x 0.970588 = 2,668.05, enhanced 80.85.
        EmploymentCase{"at_the_maximum", "60000", "2748.90", 57400, 53900, 2668.05, 80.85,
                       2668.05, 80.85, 2748.90, 0},
        // 30,000 earned, 1,500 withheld: 26,500 contributory; 26,500 x 4.95 %
        // = 1,311.75; x 0.15 % = 39.75; required 1,351.50; overpaid
        // 1,500 - 1,351.50 = 148.50. Withheld base 1,500 x 0.970588 =
        // 1,455.88, enhanced 1,500 - 1,455.88 = 44.12.
        EmploymentCase{"overpaid", "30000", "1500", 30000, 26500, 1455.88, 44.12, 1311.75, 39.75,
                       1351.50, 148.50},
        // 3,000 earned, below the exemption: nothing required, all 150 back.
        // Base 150 x 0.970588 = 145.59, enhanced 4.41.
        EmploymentCase{"below_exemption", "3000", "150", 3000, 0, 145.59, 4.41, 0, 0, 0, 150}),
    [](const auto& info) { return std::string(info.param.name); });

// A Quebec resident with a Quebec slip of 60,000 and 2,991.45 of QPP
// withheld: 53,900 x 5.4 % = 2,910.60 base, x 0.15 % = 80.85 enhanced,
// 2,991.45 required; withheld base 2,991.45 x 0.972973 = 2,910.60.
TEST_F(S8, QppPart2AtTheMaximum) {
  province("QC");
  slipOf("QC", "60000", "2991.45");
  EXPECT_NEAR(s8("line50329"), 57400, kCent);  // the slip's earnings up to 57,400
  EXPECT_NEAR(s8("line50330"), 2991.45, kCent);
  EXPECT_NEAR(s8("QCpart2_line5"), 53900, kCent);
  EXPECT_NEAR(s8("QCpart2_line7"), 2910.60, kCent);
  EXPECT_NEAR(s8("QCpart2_line9"), 2910.60, kCent);
  EXPECT_NEAR(s8("QCpart2_line10"), 80.85, kCent);
  EXPECT_NEAR(s8("QCpart2_line11"), 2991.45, kCent);
  EXPECT_DOUBLE_EQ(s8("QCpart2_line12"), 0);
  EXPECT_DOUBLE_EQ(s8("QCpart4_line21"), 0);
  EXPECT_DOUBLE_EQ(s8("RC381"), 0);
  EXPECT_DOUBLE_EQ(s8("line50339"), 0);
  // The CPP overpayment line of the return is not for Quebec residents.
  EXPECT_DOUBLE_EQ(t1("line44800"), 0);
  // Contributions on employment only: the schedule is not printed.
  EXPECT_EQ(printNum("S8"), -1);
  // Worksheet: 2,991.45 withheld covers 2,991.45 x 18.01801 = 53,899.98 of
  // earnings, plus the exemption 1 x 3,500 x 1 = 3,500: 57,399.98.
  EXPECT_NEAR(s8("wc445_line4"), 2991.45, kCent);
  EXPECT_NEAR(s8("wc445_line5"), 53899.98, kCent);
  EXPECT_NEAR(s8("wc445_line6"), 3500, kCent);
  EXPECT_NEAR(s8("wc445_line7"), 57399.98, kCent);
}

// A Quebec resident with a CPP slip: form RC381 takes over, so Schedule 8
// counts no QPP pensionable earnings and is not printed.
TEST_F(S8, QuebecResidentWithACppSlipGoesToRC381) {
  province("QC");
  slipOf("ON", "40000", "1900");
  EXPECT_DOUBLE_EQ(s8("RC381"), 1);
  EXPECT_DOUBLE_EQ(s8("line50329"), 0);
  EXPECT_DOUBLE_EQ(s8("line50339"), 0);
  EXPECT_NEAR(s8("line50340"), 1900, kCent);  // still the amount withheld
  EXPECT_DOUBLE_EQ(s8("part3_line3"), 0);
  EXPECT_EQ(printNum("S8"), -1);
}

// Self-employment earnings of 30,000 and no employment income:
// 30,000 - 3,500 = 26,500; x 10.2 % = 2,703 payable; base 2,703 x 0.970588
// = 2,623.50, enhanced 79.50; half the base 1,311.75 is a credit, the
// deduction is 79.50 + 1,311.75 = 1,391.25.
TEST_F(S8, SelfEmployedWithoutEmployment) {
  province("ON");
  set("T1", "line13500", "30000");
  EXPECT_NEAR(s8("part5_line1"), 30000, kCent);
  EXPECT_NEAR(s8("part4_line3"), 30000, kCent);
  EXPECT_NEAR(s8("part4_line4"), 3500, kCent);
  EXPECT_NEAR(s8("part4_line5"), 26500, kCent);
  EXPECT_NEAR(s8("part4_line7"), 2703, kCent);
  EXPECT_NEAR(s8("part4_line8"), 2623.50, kCent);
  EXPECT_NEAR(s8("part4_line9"), 79.50, kCent);
  EXPECT_NEAR(s8("part4_line10"), 1311.75, kCent);
  EXPECT_NEAR(s8("part4_line11"), 1391.25, kCent);
  EXPECT_NEAR(t1("line42100"), 2703, kCent);
  EXPECT_NEAR(t1("line22200"), 1391.25, kCent);
  EXPECT_NEAR(t1("line31000"), 1311.75, kCent);
}

// A loss stays negative on line 1; nothing is payable on it.
TEST_F(S8, SelfEmploymentLossPaysNothing) {
  province("ON");
  set("T1", "line13500", "-5000");
  EXPECT_NEAR(s8("part5_line1"), -5000, kCent);
  EXPECT_DOUBLE_EQ(s8("part5_line4"), 0);
  EXPECT_NEAR(s8("part4_line3"), -5000, kCent);
  EXPECT_DOUBLE_EQ(s8("part4_line5"), 0);
  EXPECT_DOUBLE_EQ(s8("part4_line7"), 0);
}

// Employment overpayment of 50 (30,000 earned: 1,351.50 required, 1,401.50
// withheld) with self-employment earnings of 500: 500 x 10.2 % = 51 payable,
// less twice the overpayment, 100: a balance of -49, so 49 overpaid and
// half of it, 24.50, refunded on T1 line 44800.
TEST_F(S8, EmploymentOverpaymentSetAgainstSelfEmployment) {
  province("ON");
  slipOf("ON", "30000", "1401.50");
  set("T1", "line13500", "500");
  EXPECT_NEAR(s8("part3_line12"), 50, kCent);
  // Withheld 1,401.50 - excess 50 = 1,351.50 covers 1,351.50 / 5.1 % =
  // 26,500 of earnings; room left 53,900 - 26,500 = 27,400.
  EXPECT_NEAR(s8("part5_line10"), 26500, kCent);
  EXPECT_NEAR(s8("part5_line15"), 27400, kCent);
  EXPECT_NEAR(s8("part5_line20"), 500, kCent);
  EXPECT_NEAR(s8("part5_line21"), 51, kCent);
  EXPECT_NEAR(s8("part5_line22"), 100, kCent);
  EXPECT_NEAR(s8("part5_line23_1"), -49, kCent);
  EXPECT_DOUBLE_EQ(s8("part5_line23"), 0);
  EXPECT_NEAR(s8("part5_line30"), 49, kCent);
  EXPECT_NEAR(s8("part5_line31"), 24.50, kCent);
  EXPECT_NEAR(t1("line44800"), 24.50, kCent);
}

// A Quebec resident self-employed only: 20,000 of business income, less the
// basic exemption 3,500, is 16,500 of contributory earnings at 11.1 % =
// 1,831.50; the base part 1,831.50 x 0.972973 = 1,782, the enhanced part
// 49.50. Half the base part, 891, is the credit of line 31000; the rest,
// 891 + 49.50 = 940.50, is deducted.
TEST_F(S8, QppOnSelfEmploymentOnly) {
  province("QC");
  set("T1", "line13500", "20000");
  EXPECT_NEAR(s8("line50371_QC"), 20000, kCent);
  EXPECT_NEAR(s8("QCpart3_line3"), 20000, kCent);
  EXPECT_NEAR(s8("QCpart3_line4"), 3500, kCent);
  EXPECT_NEAR(s8("QCpart3_line5"), 16500, kCent);
  EXPECT_NEAR(s8("QCpart3_line7"), 1831.50, kCent);
  EXPECT_NEAR(s8("QCpart3_line8"), 1782, kCent);
  EXPECT_NEAR(s8("QCpart3_line9"), 49.50, kCent);
  EXPECT_NEAR(s8("QCpart3_line10"), 891, kCent);
  EXPECT_NEAR(s8("QCpart3_line11"), 940.50, kCent);
  EXPECT_NEAR(t1("line31000"), 891, kCent);
}

// Quebec resident, Quebec slip of 30,000 with 1,600 of QPP withheld and
// 10,000 of business income. Part 2: 26,500 contributory; required
// 26,500 x 5.4 % = 1,431 + 26,500 x 0.15 % = 39.75 = 1,470.75; overpaid
// 129.25. Part 4: 1,600 - 129.25 = 1,470.75 covers 1,470.75 / 5.55 % =
// 26,500; room 53,900 - 26,500 = 27,400; 10,000 x 11.1 % = 1,110 less twice
// 129.25 = 258.50 gives 851.50 payable; base 851.50 x 0.972973 = 828.49,
// enhanced 23.01.
TEST_F(S8, QppBesidesEmployment) {
  province("QC");
  slipOf("QC", "30000", "1600");
  set("T1", "line13500", "10000");
  EXPECT_NEAR(s8("QCpart2_line12"), 129.25, kCent);
  EXPECT_NEAR(s8("sl_line27"), 10000, kCent);
  EXPECT_NEAR(s8("line50371_QC"), 10000, kCent);
  EXPECT_NEAR(s8("QCpart4_line3"), 10000, kCent);
  EXPECT_NEAR(s8("QCpart4_line7_1"), 129.25, kCent);
  EXPECT_NEAR(s8("QCpart4_line9"), 26500, kCent);
  EXPECT_NEAR(s8("QCpart4_line11"), 3500, kCent);
  EXPECT_NEAR(s8("QCpart4_line14"), 27400, kCent);
  EXPECT_NEAR(s8("QCpart4_line19"), 10000, kCent);
  EXPECT_NEAR(s8("QCpart4_line20"), 1110, kCent);
  EXPECT_NEAR(s8("QCpart4_line21"), 258.50, kCent);
  EXPECT_NEAR(s8("QCpart4_line22"), 851.50, kCent);
  EXPECT_NEAR(s8("QCpart4_line36"), 828.49, kCent);
  EXPECT_NEAR(s8("QCpart4_line37"), 23.01, kCent);
  EXPECT_EQ(printNum("S8"), 1);
  // For a resident of Quebec the CPP's line 1 is not prorated and no other
  // earnings are elected for the CPP.
  EXPECT_NEAR(s8("part5_line1"), 10000, kCent);
  set("CPT20", "line12", "2000");
  EXPECT_DOUBLE_EQ(s8("line50399"), 0);
}

TEST_F(S8, QuebecBusinessLossKeepsTheSummaryNegative) {
  province("QC");
  set("T1", "line13500", "-8000");
  set("T1", "line13700", "3000");
  EXPECT_NEAR(s8("sl_line27"), -5000, kCent);
  EXPECT_NEAR(s8("wc445_line1"), -5000, kCent);
  EXPECT_DOUBLE_EQ(s8("line50371_QC"), 0);
}

// Line 3 of the worksheet may not exceed the lesser of CPT20 lines 4 and 10.
TEST_F(S8, ElectedQppEarningsAreCheckedAgainstCPT20) {
  const char* message = "Line 3 can't be greater than the lesser of line 4 and line 10 of form CPT20.";
  EXPECT_FALSE(enter("S8", "wc445_line3", "1"));  // CPT20 empty
  EXPECT_EQ(lastAlert(), message);
  set("CPT20", "line4", "5000");
  set("CPT20", "line10", "3000");
  EXPECT_TRUE(enter("S8", "wc445_line3", "3,000.00"));
  EXPECT_NEAR(s8("line50373_QC"), 3000, kCent);
  EXPECT_FALSE(enter("S8", "wc445_line3", "3000.01"));
  EXPECT_NEAR(s8("wc445_line3"), 3000, kCent);  // the earlier entry stays
  EXPECT_TRUE(enter("S8", "sl_line28", "99999"));  // no other line is checked
}

}  // namespace
}  // namespace ledger::testing
