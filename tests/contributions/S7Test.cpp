// Schedule 7: contributions, the deduction limit, the employer's PRPP
// contributions, repayments and transfers. Every expected figure is worked
// out by hand from the schedule's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ScheduleFixture.h"

namespace ledger::testing {
namespace {

class S7 : public ScheduleTest {
 protected:
  double s7(const std::string& line) { return num(line, "S7"); }
};

struct DeductionCase {
  const char* name;
  const char* rrspReceipt;  // RRSP(R) curr_year_amount, copy 0
  const char* prppReceipt;  // PRPP(R) curr_year_amount
  const char* employer;     // PRPP(R) employer_amount
  const char* limit;        // RRSPLimit as entered ("" left empty)
  const char* chosen;       // line15_1 as entered ("" left empty)
  const char* transfers;    // line24640
  const char* repayments;   // line24600
  double line13, line15, line20800, line18;
};

class S7Deduction : public S7, public ::testing::WithParamInterface<DeductionCase> {};

TEST_P(S7Deduction, LinesFollowTheSchedule) {
  const DeductionCase& c = GetParam();
  if (*c.rrspReceipt) { EXPECT_TRUE(enter("RRSP(R)", "curr_year_amount", c.rrspReceipt)); }
  if (*c.prppReceipt) { EXPECT_TRUE(enter("PRPP(R)", "curr_year_amount", c.prppReceipt)); }
  if (*c.employer) { EXPECT_TRUE(enter("PRPP(R)", "employer_amount", c.employer)); }
  if (*c.limit) { EXPECT_TRUE(enter("S7", "RRSPLimit", c.limit)); }
  if (*c.chosen) { EXPECT_TRUE(enter("S7", "line15_1", c.chosen)); }
  if (*c.transfers) { EXPECT_TRUE(enter("S7", "line24640", c.transfers)); }
  if (*c.repayments) { EXPECT_TRUE(enter("S7", "line24600", c.repayments)); }

  EXPECT_DOUBLE_EQ(s7("line13"), c.line13);
  EXPECT_DOUBLE_EQ(s7("line15"), c.line15);
  EXPECT_DOUBLE_EQ(s7("line20800"), c.line20800);
  EXPECT_DOUBLE_EQ(s7("line18"), c.line18);
  // The return takes the deduction and the employer's contributions.
  EXPECT_DOUBLE_EQ(num("line20800", "T1"), c.line20800);
  EXPECT_DOUBLE_EQ(num("line20810", "T1"), s7("line12"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S7Deduction,
    ::testing::Values(
        // Nothing entered: every line 0.
        DeductionCase{"nothing", "", "", "", "", "", "", "", 0, 0, 0, 0},
        // 5000 contributed, no limit entered: nothing caps line 15; 5000 deducted.
        DeductionCase{"no_limit_entered", "5000", "", "", "", "", "", "", 0, 5000, 5000, 0},
        // 4500 RRSP + 500 PRPP = 5000; limit 3000 - employer 500 = 2500 = line 13;
        // line 15 = min(5000, 2500) = 2500; line 20800 = min(5000, 2500) = 2500;
        // line 18 = 5000 - 2500 = 2500.
        DeductionCase{"limit_less_employer", "4500", "500", "500", "3000", "", "", "", 2500, 2500,
                      2500, 2500},
        // Limit entered as 0: line 15 = min(5000 - 800, 0) = 0; line 16 = 0 + 800;
        // line 20800 = min(5000, 800) = 800; line 18 = 5000 - 800 = 4200.
        DeductionCase{"limit_zero_leaves_transfers", "5000", "", "", "0", "", "800", "", 0, 0, 800,
                      4200},
        // Room 4000 (limit), chosen 1000: line 15 = min(5000, 4000, 1000) = 1000;
        // line 18 = line 10 - line 20800 = 5000 - 1000 = 4000.
        DeductionCase{"chosen_amount", "5000", "", "", "4000", "1000", "", "", 4000, 1000, 1000,
                      4000},
        // Chosen amount entered as 0: nothing deducted, all carried forward.
        DeductionCase{"chosen_zero", "5000", "", "", "", "0", "", "", 0, 0, 0, 5000},
        // Repayments 6000 > available 5000: line 10 = 0, so everything is 0.
        DeductionCase{"repayments_exceed", "5000", "", "", "", "", "", "6000", 0, 0, 0, 0},
        // Transfers 7000 > line 10 (5000): line 15 = max(0, 5000 - 7000) = 0;
        // line 16 = 7000; line 20800 = min(5000, 7000) = 5000; line 18 = 0.
        DeductionCase{"transfers_exceed", "5000", "", "", "", "", "7000", "", 0, 0, 5000, 0},
        // Employer contributions above the limit: line 13 = max(0, 1000 - 1500) = 0.
        DeductionCase{"employer_above_limit", "5000", "", "1500", "1000", "", "", "", 0, 0, 0,
                      5000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(S7, ReceiptsOfEveryCopyAndBothPeriodsAddUp) {
  copies("RRSP(R)", 2);
  EXPECT_TRUE(enter("RRSP(R)", "prior_year_amount", "1200", 0));
  EXPECT_TRUE(enter("RRSP(R)", "curr_year_amount", "300", 1));
  EXPECT_TRUE(enter("PRPP(R)", "prior_year_amount", "100"));
  EXPECT_TRUE(enter("PRPP(R)", "curr_year_amount", "50"));
  EXPECT_TRUE(enter("CARRY", "RRSP1", "2000"));
  EXPECT_DOUBLE_EQ(s7("line2"), 1300);      // 1200 + 100
  EXPECT_DOUBLE_EQ(s7("line3"), 350);       // 300 + 50
  EXPECT_DOUBLE_EQ(s7("line24500"), 1650);  // 1300 + 350
  EXPECT_DOUBLE_EQ(s7("line5"), 3650);      // 2000 unused + 1650
  EXPECT_DOUBLE_EQ(s7("line10"), 3650);
  EXPECT_DOUBLE_EQ(num("line24500", "T1"), 1650);
  EXPECT_DOUBLE_EQ(num("line20800", "T1"), 3650);  // no limit entered
  // A later receipt change runs through the chain to the return.
  EXPECT_TRUE(enter("RRSP(R)", "curr_year_amount", "1300", 1));
  EXPECT_DOUBLE_EQ(s7("line24500"), 2650);
  EXPECT_DOUBLE_EQ(num("line20800", "T1"), 4650);
}

TEST_F(S7, ClearingAnEnteredLimitUncapsAgain) {
  EXPECT_TRUE(enter("RRSP(R)", "curr_year_amount", "5000"));
  EXPECT_TRUE(enter("S7", "RRSPLimit", "0"));
  EXPECT_EQ(disp("RRSPLimit", "S7"), "0.00");
  EXPECT_DOUBLE_EQ(s7("line20800"), 0);
  EXPECT_TRUE(enter("S7", "RRSPLimit", ""));
  EXPECT_DOUBLE_EQ(s7("line20800"), 5000);
}

struct RepaymentCase {
  const char* name;
  const char* hbpRequired;
  const char* hbpDesignated;
  const char* llpRequired;
  const char* llpDesignated;
  double field129;
};

class S7Repayment : public S7, public ::testing::WithParamInterface<RepaymentCase> {};

TEST_P(S7Repayment, UndesignatedRepaymentsAreIncome) {
  const RepaymentCase& c = GetParam();
  EXPECT_TRUE(enter("CARRY", "HBPRepay", c.hbpRequired));
  EXPECT_TRUE(enter("CARRY", "LLPRepay", c.llpRequired));
  EXPECT_TRUE(enter("S7", "line24600", c.hbpDesignated));
  EXPECT_TRUE(enter("S7", "line24620", c.llpDesignated));
  EXPECT_DOUBLE_EQ(s7("field129"), c.field129);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S7Repayment,
    ::testing::Values(
        // 1500 required - 1000 designated = 500.
        RepaymentCase{"hbp_short", "1500", "1000", "0", "0", 500},
        // Designating 2000 of 1500 adds nothing (never -500).
        RepaymentCase{"hbp_over", "1500", "2000", "0", "0", 0},
        // (1500 - 1000) + (800 - 0) = 1300.
        RepaymentCase{"both_short", "1500", "1000", "800", "0", 1300},
        // HBP over by 500 does not offset LLP short by 300: 0 + 300.
        RepaymentCase{"over_does_not_offset", "1000", "1500", "600", "300", 300}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(S7, UndesignatedRepaymentReachesIncome) {
  const double before = num("line12900", "T1");
  EXPECT_TRUE(enter("CARRY", "HBPRepay", "1500"));
  EXPECT_DOUBLE_EQ(num("line12900", "T1") - before, 1500);  // nothing designated
}

TEST_F(S7, WithdrawalsFromEverySlip) {
  copies("T4RSP", 2);
  EXPECT_TRUE(enter("T4RSP", "box27", "10000", 0));
  EXPECT_TRUE(enter("T4RSP", "box27", "2500", 1));
  EXPECT_TRUE(enter("T4RSP", "box25", "4000", 1));
  EXPECT_DOUBLE_EQ(s7("line24700"), 12500);  // 10000 + 2500
  EXPECT_DOUBLE_EQ(s7("line26300"), 4000);
}

TEST_F(S7, PrintedOnlyWithSomethingToShow) {
  EXPECT_EQ(printNum("S7"), -1);
  EXPECT_TRUE(enter("S7", "line25900", "X"));
  EXPECT_EQ(printNum("S7"), 0);
  EXPECT_TRUE(enter("S7", "line25900", ""));
  EXPECT_TRUE(enter("RRSP(R)", "curr_year_amount", "100"));
  EXPECT_EQ(printNum("S7"), 0);  // line 16 = 100
}

}  // namespace
}  // namespace ledger::testing
