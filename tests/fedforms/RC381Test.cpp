// Form RC381: CPP and QPP contributions of a worker whose slips carry both
// plans. 2019: maximum pensionable earnings 57,400, exemption 3,500, CPP
// 4.95 % + 0.15 %, QPP 5.4 % + 0.15 %, base shares 97.0588 % and 97.2973 %,
// self-employed 10.2 % and 11.1 %. Figures worked out by hand, in cents as
// the fields hold them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/AmountText.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

constexpr double kCent = 0.001;

class RC381 : public FedFormTest {
 protected:
  // Born in the middle of the working years: contributions due all year.
  void SetUp() override {
    FedFormTest::SetUp();
    EXPECT_TRUE(enter("ID", "DOB_year", "1980"));
    EXPECT_TRUE(enter("ID", "DOB_month", "5"));
  }

  double rc(const std::string& line) { return num(line, "RC381"); }

  // A T4 slip of copy `copy`, employment in `province`, its pensionable
  // earnings and the CPP (box 16) or QPP (box 17) deducted.
  void slip(int copy, const char* province, const char* earnings, const char* cpp, const char* qpp) {
    copies("T4", static_cast<std::size_t>(copy) + 1);
    EXPECT_TRUE(enter("T4", "province", province, copy));
    EXPECT_TRUE(enter("T4", "box14", earnings, copy));
    EXPECT_TRUE(enter("T4", "box26", earnings, copy));
    if (*cpp) {
      EXPECT_TRUE(enter("T4", "box16", cpp, copy));
    }
    if (*qpp) {
      EXPECT_TRUE(enter("T4", "box17", qpp, copy));
    }
  }

  // Half the earnings under each plan: 24,750 of each, share 0.5.
  void bothPlans(const char* cpp = "1300", const char* qpp = "1400") {
    slip(0, "ON", "24750", cpp, "");
    slip(1, "QC", "24750", "", qpp);
  }

  // Business income of a partnership slip, which T1 line 13500 takes.
  void business(const char* amount) { EXPECT_TRUE(enter("T5013", "box116", amount)); }
};

// A Quebec resident with a CPP slip only: all earnings on the CPP side, a
// full year.
TEST_F(RC381, AFullYearOnTheCppSide) {
  province("QC");
  slip(0, "ON", "57400", "2748.90", "");
  EXPECT_DOUBLE_EQ(num("RC381", "S8"), 1);
  EXPECT_DOUBLE_EQ(rc("part2_lineA"), 12);
  EXPECT_DOUBLE_EQ(rc("part3_line1"), 57400);
  EXPECT_DOUBLE_EQ(rc("line50339"), 57400);
  EXPECT_DOUBLE_EQ(rc("line50329"), 0);
  EXPECT_DOUBLE_EQ(rc("part3_line8"), 1);
  EXPECT_NEAR(rc("part3_line13"), 3500, kCent);
  EXPECT_NEAR(rc("part3_line15"), 53900, kCent);
  EXPECT_NEAR(rc("part3_line19"), 2668.05, kCent);  // 53,900 x 4.95 %
  EXPECT_NEAR(rc("part3_line20"), 80.85, kCent);    // 53,900 x 0.15 %
  // Deducted 2,748.90 = 2,668.05 + 80.85: no overpayment.
  EXPECT_NEAR(rc("part3_line50"), 0, kCent);
  EXPECT_EQ(printNum("RC381"), 0);
  EXPECT_EQ(printNum("S8"), -1);
}

// An Ontario resident with half the earnings under each plan.
TEST_F(RC381, EarningsSplitByTheShareOfEachPlan) {
  province("ON");
  bothPlans();
  EXPECT_DOUBLE_EQ(num("RC381", "S8"), 1);
  EXPECT_DOUBLE_EQ(rc("line50339"), 24750);
  EXPECT_DOUBLE_EQ(rc("line50329"), 24750);
  EXPECT_DOUBLE_EQ(rc("part3_line8"), 0.5);
  EXPECT_DOUBLE_EQ(rc("part3_line10"), 28700);
  EXPECT_DOUBLE_EQ(rc("part3_line14"), 1750);
  EXPECT_DOUBLE_EQ(rc("part3_line15"), 23000);      // 24,750 - 1,750
  EXPECT_DOUBLE_EQ(rc("part3_line19"), 1138.50);    // x 4.95 %
  EXPECT_DOUBLE_EQ(rc("part3_line24"), 28700);      // 57,400 - 28,700
  EXPECT_DOUBLE_EQ(rc("part3_line28"), 1750);       // 3,500 - 1,750
  EXPECT_DOUBLE_EQ(rc("part3_line29"), 23000);
  EXPECT_DOUBLE_EQ(rc("part3_line33"), 1242.00);    // x 5.4 %
  EXPECT_DOUBLE_EQ(rc("part3_line45"), 2380.50);
  EXPECT_DOUBLE_EQ(rc("part3_line48"), 69.00);      // 2 x 23,000 x 0.15 %
  // Deducted: 1,300 x 97.0588 % = 1,261.76 and 1,400 x 97.2973 % = 1,362.16.
  EXPECT_DOUBLE_EQ(rc("part3_line17"), 1261.76);
  EXPECT_DOUBLE_EQ(rc("part3_line31"), 1362.16);
  EXPECT_DOUBLE_EQ(rc("part3_line38"), 2623.92);
  EXPECT_DOUBLE_EQ(rc("part3_line41"), 76.08);      // 38.24 + 37.84
  EXPECT_DOUBLE_EQ(rc("part3_line49"), 2449.50);
  EXPECT_DOUBLE_EQ(rc("part3_line50"), 250.50);     // 2,700 - 2,449.50
  // The T1 takes the credit, the deduction and the refund from part 3,
  // which together are the 2,700 deducted.
  EXPECT_DOUBLE_EQ(t1("line30800"), 2380.50);
  EXPECT_DOUBLE_EQ(t1("line22215"), 69.00);
  EXPECT_DOUBLE_EQ(t1("line44800"), 250.50);
  EXPECT_DOUBLE_EQ(t1("line30800") + t1("line22215") + t1("line44800"), 2700);
  EXPECT_DOUBLE_EQ(t1("line31000"), 0);
  EXPECT_DOUBLE_EQ(t1("line22200"), 0);

  // Less deducted than the 2,449.50 required: no overpayment.
  EXPECT_TRUE(enter("T4", "box16", "1083.75", 0));
  EXPECT_TRUE(enter("T4", "box17", "1179.38", 1));
  EXPECT_DOUBLE_EQ(rc("part3_line50"), 0);
}

// Line 50339 and line 50329 stay at 0 while Schedule 8 keeps the slips.
TEST_F(RC381, WithoutContributionsOfTheOtherPlanScheduleEightKeepsTheSlips) {
  province("ON");
  slip(0, "ON", "30000", "1311.75", "");
  EXPECT_DOUBLE_EQ(num("RC381", "S8"), 0);
  EXPECT_DOUBLE_EQ(rc("line50339"), 0);
  EXPECT_DOUBLE_EQ(rc("line50329"), 0);
  EXPECT_DOUBLE_EQ(rc("part3_line8"), 0);
  EXPECT_DOUBLE_EQ(rc("part3_line15"), 0);
  EXPECT_DOUBLE_EQ(rc("line50340"), 1311.75);
  EXPECT_DOUBLE_EQ(rc("part3_line50"), 1311.75);  // all deducted, none required here
  EXPECT_EQ(printNum("RC381"), -1);
  EXPECT_DOUBLE_EQ(t1("line44800"), 0);           // Schedule 8's overpayment: none
}

// The same worker with 1,000 of business income: twice the 250.50 overpaid
// on employment is more than the 102 due on the business income, so half
// the difference is refunded and the rest of the contributions are the
// credit and the deduction.
TEST_F(RC381, ANegativeBalanceRefundsHalfAndReducesTheCreditAndDeduction) {
  province("ON");
  bothPlans();
  business("1000");
  EXPECT_DOUBLE_EQ(t1("line13500"), 1000);
  EXPECT_DOUBLE_EQ(num("part5_line1", "S8"), 1000);
  EXPECT_DOUBLE_EQ(rc("part4_line1"), 1000);
  EXPECT_DOUBLE_EQ(rc("part4_line4"), 1000);
  EXPECT_DOUBLE_EQ(rc("part4_line8"), 127);        // 1,300 - 1,173 required
  EXPECT_DOUBLE_EQ(rc("part4_line9"), 1173);
  EXPECT_DOUBLE_EQ(rc("part4_line10"), 23000);     // 1,173 x 100 / 5.1
  EXPECT_DOUBLE_EQ(rc("part4_line14"), 123.50);    // 1,400 - 1,276.50 required
  EXPECT_DOUBLE_EQ(rc("part4_line16"), 23000);     // 1,276.50 x 100 / 5.55
  EXPECT_DOUBLE_EQ(rc("part4_line22"), 7900);      // 53,900 - 46,000
  EXPECT_DOUBLE_EQ(rc("part4_line25"), 0);         // employment used the exemption
  EXPECT_DOUBLE_EQ(rc("part4_line30"), 1000);
  EXPECT_DOUBLE_EQ(rc("part4_line31"), 102);       // x 10.2 %
  EXPECT_DOUBLE_EQ(rc("part4_line32"), 501);       // 250.50 x 2
  EXPECT_DOUBLE_EQ(rc("part4_line33"), -399);
  EXPECT_DOUBLE_EQ(rc("part4_line36"), 243.42);    // 2,623.92 - 2,380.50
  EXPECT_DOUBLE_EQ(rc("part4_line39"), 7.08);      // 76.08 - 69
  EXPECT_DOUBLE_EQ(rc("part4_line40"), 399);
  EXPECT_DOUBLE_EQ(rc("part4_line41"), 199.50);
  EXPECT_DOUBLE_EQ(rc("part4_line42"), 193.63);    // 199.50 x 97.0588 %
  EXPECT_DOUBLE_EQ(rc("part4_line43"), 5.87);
  EXPECT_DOUBLE_EQ(rc("part4_line44"), 49.79);     // 243.42 - 193.63
  EXPECT_DOUBLE_EQ(rc("part4_line45"), 1.21);      // 7.08 - 5.87
  EXPECT_DOUBLE_EQ(rc("part4_line46"), 0);

  EXPECT_DOUBLE_EQ(t1("line44800"), 199.50);
  EXPECT_DOUBLE_EQ(t1("line31000"), 49.79);
  EXPECT_DOUBLE_EQ(t1("line22200"), 1.21);
  EXPECT_DOUBLE_EQ(t1("line30800"), 2380.50);
  EXPECT_DOUBLE_EQ(t1("line22215"), 69.00);
  EXPECT_DOUBLE_EQ(t1("line42100"), 0);
  EXPECT_NEAR(t1("line44800") + t1("line31000") + t1("line22200") + t1("line30800") + t1("line22215"),
              2700, kCent);
}

// Parts 4 and 5 over both residences: the resident's part, read by the line
// numbers of part 4 (part 5 numbers them one lower), and what the T1 takes.
struct SelfEmploymentCase {
  const char* name;
  const char* province;
  const char* business;  // T5013 box 116, "" for none
  double line4, line33, line36, line39, line41, line44, line45, line46, line51, line52;
  double t1Line31000, t1Line22200, t1Line42100, t1Line44800;
};

class RC381SelfEmployment : public RC381, public ::testing::WithParamInterface<SelfEmploymentCase> {
 protected:
  double line(int n) {
    const bool quebec = std::string(GetParam().province) == "QC";
    return rc((quebec ? "part5_line" : "part4_line") + std::to_string(quebec ? n - 1 : n));
  }
};

TEST_P(RC381SelfEmployment, TheBalanceDecidesWhatTheReturnTakes) {
  const SelfEmploymentCase& c = GetParam();
  province(c.province);
  bothPlans();
  if (*c.business) business(c.business);
  EXPECT_DOUBLE_EQ(line(4), c.line4);
  EXPECT_DOUBLE_EQ(line(33), c.line33);
  EXPECT_DOUBLE_EQ(line(36), c.line36);
  EXPECT_DOUBLE_EQ(line(39), c.line39);
  EXPECT_DOUBLE_EQ(line(41), c.line41);
  EXPECT_DOUBLE_EQ(line(44), c.line44);
  EXPECT_DOUBLE_EQ(line(45), c.line45);
  EXPECT_DOUBLE_EQ(line(46), c.line46);
  EXPECT_DOUBLE_EQ(line(51), c.line51);
  EXPECT_DOUBLE_EQ(line(52), c.line52);
  EXPECT_DOUBLE_EQ(t1("line30800"), 2380.50);
  EXPECT_DOUBLE_EQ(t1("line22215"), 69.00);
  EXPECT_DOUBLE_EQ(t1("line31000"), c.t1Line31000);
  EXPECT_DOUBLE_EQ(t1("line22200"), c.t1Line22200);
  EXPECT_DOUBLE_EQ(t1("line42100"), c.t1Line42100);
  EXPECT_DOUBLE_EQ(t1("line44800"), c.t1Line44800);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RC381SelfEmployment,
    ::testing::Values(
        // No earnings: no balance; the excess deducted stays the credit
        // (243.42) and the deduction (7.08); the return takes part 3.
        SelfEmploymentCase{"ontario_no_earnings", "ON", "", 0, 0, 243.42, 7.08, 0, 243.42, 7.08, 0, 243.42, 7.08,
                           0, 0, 0, 250.50},
        SelfEmploymentCase{"quebec_no_earnings", "QC", "", 0, 0, 243.42, 7.08, 0, 243.42, 7.08, 0, 243.42, 7.08,
                           0, 0, 0, 250.50},
        // 20,000 of business income fills the 7,900 of room left:
        // 7,900 x 10.2 % = 805.80 less 501 set off = 304.80 payable, of which
        // 295.84 base, half of it 147.92 to the credit (243.42 + 147.92), the rest
        // (8.96 + 147.92 + 7.08) to the deduction.
        SelfEmploymentCase{"ontario_payable", "ON", "20000", 20000, 304.80, 243.42, 7.08, 0, 243.42, 7.08, 304.80,
                           391.34, 163.96, 391.34, 163.96, 304.80, 0},
        // Quebec: 7,900 x 11.1 % = 876.90 less 501 = 375.90, of which 365.74
        // base, half of it 182.87; no CPP payable on the T1.
        SelfEmploymentCase{"quebec_payable", "QC", "20000", 20000, 375.90, 243.42, 7.08, 0, 243.42, 7.08, 375.90,
                           426.29, 200.11, 426.29, 200.11, 0, 0},
        // A business loss: no earnings to charge, the whole 501 set off is a
        // negative balance and half of it, 250.50, is refunded (in Ontario,
        // on line 44800); of it 243.13 base (Quebec 243.73) leaves 0.29
        // of the credit (Quebec none), and 7.37 first additional
        // (Quebec 6.77) leaves none of the deduction (Quebec 0.31).
        SelfEmploymentCase{"ontario_loss", "ON", "-5000", 0, -501, 243.42, 7.08, 250.50, 0.29, 0, 0, 243.42, 7.08,
                           0.29, 0, 0, 250.50},
        SelfEmploymentCase{"quebec_loss", "QC", "-5000", 0, -501, 243.42, 7.08, 250.50, 0, 0.31, 0, 243.42, 7.08,
                           0, 0.31, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Schedule 8's amounts below zero: part 4 holds its earnings at 0, part 5
// keeps the negative sum, which only the contributory earnings hold at 0.
class RC381Parts : public EngineTest {
 protected:
  // Only the form calculates; Schedule 8's lines are set as it would hold them.
  void SetUp() override { boot(registryCalculating({"RC381"})); }
  double rc(const std::string& line) { return num(line, "RC381"); }
};

TEST_F(RC381Parts, PartFourClampsTheEarningsAndPartFiveDoesNot) {
  set("S8", "part5_line1", "-3000");  // negative, which no page takes
  EXPECT_TRUE(enter("S8", "line50373", "1000"));
  set("S8", "line50371_QC", "-3000");  // negative, which no page takes
  EXPECT_TRUE(enter("S8", "line50373_QC", "1000"));
  EXPECT_DOUBLE_EQ(rc("part4_line1"), -3000);
  EXPECT_DOUBLE_EQ(rc("part4_line4"), 0);
  EXPECT_DOUBLE_EQ(rc("part4_line23"), 0);
  EXPECT_DOUBLE_EQ(rc("part5_line3"), -2000);
  EXPECT_DOUBLE_EQ(rc("part5_line22"), -2000);
  EXPECT_DOUBLE_EQ(rc("part5_line23"), -2000);
  EXPECT_DOUBLE_EQ(rc("part5_line29"), 0);
}

// CPT20's third employment counts as CPP pensionable earnings only when its
// type is exactly "P", up to the year's maximum.
TEST_F(RC381, AThirdEmploymentOfTypePAddsToTheCppEarnings) {
  province("QC");
  slip(0, "ON", "10000", "334.95", "");
  EXPECT_DOUBLE_EQ(rc("line50339"), 10000);
  EXPECT_TRUE(enter("CPT20", "T4_employment_income3", "60000"));
  EXPECT_TRUE(enter("CPT20", "employment_type3", "p"));
  EXPECT_DOUBLE_EQ(rc("line50339"), 10000);
  EXPECT_TRUE(enter("CPT20", "employment_type3", "P"));
  EXPECT_DOUBLE_EQ(rc("line50339"), 67400);  // 10,000 + the 57,400 maximum
}

}  // namespace
}  // namespace ledger::testing
