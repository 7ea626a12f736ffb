// Schedule 10: PPIP and EI premiums of a resident of Quebec. The PPIP
// premium on self-employment earnings (0.934 %) with its deductible share
// (43.683 %), the employee PPIP premium (0.526 %) on employment income
// without PPIP withheld, both within the 402.39 cap, and the EI
// overpayment at the Quebec rate (1.25 %, at most 663.75). Figures worked
// out by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ScheduleFixture.h"

namespace ledger::testing {
namespace {

class S10 : public ScheduleTest {
 protected:
  void SetUp() override {
    ScheduleTest::SetUp();
    province("QC");
  }
  double s10(const std::string& line) { return num(line, "S10"); }
};

TEST_F(S10, NothingEnteredNothingPrinted) {
  for (const char* line : {"line5", "line7", "line9", "line12", "line17", "line19", "line20",
                           "line22", "line25"})
    EXPECT_DOUBLE_EQ(s10(line), 0) << line;
  EXPECT_EQ(printNum("S10"), -1);
}

struct EICase {
  const char* name;
  const char* insurable;  // T4 box 24
  const char* withheld;   // T4 box18
  double line20, line22, line25;
};

class S10EI : public S10, public ::testing::WithParamInterface<EICase> {};

TEST_P(S10EI, OverpaymentAtTheQuebecRate) {
  const EICase& c = GetParam();
  EXPECT_TRUE(enter("T4", "box24", c.insurable));
  EXPECT_TRUE(enter("T4", "box18", c.withheld));
  EXPECT_DOUBLE_EQ(s10("line20"), c.line20);
  EXPECT_DOUBLE_EQ(s10("line22"), c.line22);
  EXPECT_DOUBLE_EQ(s10("line25"), c.line25);
  EXPECT_DOUBLE_EQ(num("line45000_QC", "T1"), c.line25);
  EXPECT_EQ(printNum("S10"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S10EI,
    ::testing::Values(
        // Below 2000: nothing payable, all withheld comes back.
        EICase{"below_the_minimum", "1999.99", "25", 0, 0, 25},
        // 2000 x 1.25% = 25.
        EICase{"at_the_minimum", "2000", "30", 2000, 25, 5},
        // 53100 x 1.25% = 663.75; 800 - 663.75 = 136.25.
        EICase{"above_the_maximum", "60000", "800", 53100, 663.75, 136.25},
        // 30000 x 1.25% = 375; withheld 375: no overpayment (line 22 and 23 both
        // non-zero: printed).
        EICase{"exact", "30000", "375", 30000, 375, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(S10, UserRateStillHeldToTheMaximumPremium) {
  EXPECT_TRUE(enter("T4", "box24", "30000"));
  EXPECT_TRUE(enter("S10", "line21", "1.5"));
  // 30000 x 1.5% = 450.
  EXPECT_DOUBLE_EQ(s10("line22"), 450);
  EXPECT_TRUE(enter("T4", "box24", "53100"));
  // 53100 x 1.5% = 796.50, held to 663.75.
  EXPECT_DOUBLE_EQ(s10("line22"), 663.75);
}

struct SelfEmployedCase {
  const char* name;
  const char* earnings;       // S8 line50371_QC
  const char* t4Insurable;    // T4 box 56
  double line5, line7, line9, line12;
};

class S10SelfEmployed : public S10, public ::testing::WithParamInterface<SelfEmployedCase> {};

TEST_P(S10SelfEmployed, PremiumAndItsDeductibleShare) {
  const SelfEmployedCase& c = GetParam();
  set("S8", "line50371_QC", c.earnings);
  if (*c.t4Insurable) { EXPECT_TRUE(enter("T4", "box56", c.t4Insurable)); }
  EXPECT_DOUBLE_EQ(s10("line5"), c.line5);
  EXPECT_DOUBLE_EQ(s10("line7"), c.line7);
  EXPECT_DOUBLE_EQ(s10("line9"), c.line9);
  EXPECT_DOUBLE_EQ(s10("line12"), c.line12);
  EXPECT_DOUBLE_EQ(num("line22300", "T1"), c.line9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S10SelfEmployed,
    ::testing::Values(
        // 76500 x 0.934% = 714.51; x 43.683% = 312.1194 -> 312.12;
        // 714.51 - 312.12 = 402.39.
        SelfEmployedCase{"above_the_maximum", "100000", "", 76500, 714.51, 312.12, 402.39},
        // Room 76500 - 50000 = 26500; 26500 x 0.934% = 247.51;
        // x 43.683% = 108.1198 -> 108.12; 247.51 - 108.12 = 139.39.
        SelfEmployedCase{"with_t4_earnings", "100000", "50000", 26500, 247.51, 108.12, 139.39},
        // 10000 x 0.934% = 93.40; x 43.683% = 40.7999 -> 40.80; 93.40 - 40.80 = 52.60.
        SelfEmployedCase{"small", "10000", "", 10000, 93.40, 40.80, 52.60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(S10, EmploymentIncomeWithoutPPIPWithheld) {
  EXPECT_TRUE(enter("T4", "province", "ON"));
  EXPECT_TRUE(enter("T4", "box14", "30000"));
  EXPECT_TRUE(enter("T2209", "foreign_employment_income_not_from_slips", "2000"));
  // 30000 + 2000 = 32000; room 76500; 32000 x 0.526% = 168.32.
  EXPECT_DOUBLE_EQ(s10("line54377"), 32000);
  EXPECT_DOUBLE_EQ(s10("line17"), 32000);
  EXPECT_DOUBLE_EQ(s10("line19"), 168.32);
  EXPECT_DOUBLE_EQ(num("line31210", "T1"), 168.32);
  // Quebec slips above the maximum leave no room, whatever line 14 says.
  copies("T4", 2);
  EXPECT_TRUE(enter("T4", "province", "QC", 1));
  EXPECT_TRUE(enter("T4", "box56", "90000", 1));
  EXPECT_DOUBLE_EQ(s10("line54388"), 76500);
  EXPECT_DOUBLE_EQ(s10("line16_1"), 0);
  EXPECT_DOUBLE_EQ(s10("line19"), 0);
}

TEST_F(S10, EmployeePremiumCap) {
  // A user maximum above the year's: 80000 x 0.526% = 420.80, held to 402.39.
  EXPECT_TRUE(enter("S10", "line14", "90000"));
  EXPECT_TRUE(enter("T4", "province", "ON"));
  EXPECT_TRUE(enter("T4", "box14", "80000"));
  EXPECT_DOUBLE_EQ(s10("line19_1"), 420.80);
  EXPECT_DOUBLE_EQ(s10("line19"), 402.39);
}

TEST_F(S10, OntarioResidentNeverPrinted) {
  province("ON");
  EXPECT_TRUE(enter("T4", "box24", "60000"));
  EXPECT_TRUE(enter("T4", "box18", "800"));
  EXPECT_DOUBLE_EQ(s10("line25"), 136.25);
  EXPECT_EQ(printNum("S10"), -1);
}

}  // namespace
}  // namespace ledger::testing
