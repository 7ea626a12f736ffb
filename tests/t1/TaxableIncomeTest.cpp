// Lines 24400 to 26000: the deductions from net income and taxable income.
#include "tests/t1/T1Fixture.h"
#include "tests/support/AmountText.h"

namespace ledger::testing {
namespace {

using TaxableIncome = T1Test;

TEST_F(TaxableIncome, ForcesDeductionAtMostEmploymentIncome) {
  set("T4", "box14_1", "800");
  set("T4", "box43", "1000");
  EXPECT_DOUBLE_EQ(t1("line24400"), 800);
  set("T4", "box14_1", "1000");
  EXPECT_DOUBLE_EQ(t1("line24400"), 1000);
  set("T4", "box14_1", "5000");
  EXPECT_DOUBLE_EQ(t1("line24400"), 1000);
}

TEST_F(TaxableIncome, SecurityOptionsAndOtherPayments) {
  EXPECT_TRUE(enter("S3", "line13199", "2000"));  // the shares disposed of
  EXPECT_TRUE(enter("T1212", "line65210", "1001"));
  set("T4", "box39", "200");
  set("T4", "box41", "300");
  EXPECT_TRUE(enter("T691", "line67914", "40"));
  EXPECT_DOUBLE_EQ(t1("line24900"), 1040.50);  // 0.5 x 1001 + 200 + 300 + 40
  set("T5007", "box10_1", "900");
  EXPECT_TRUE(enter("T4A(OAS)", "box21", "100"));
  EXPECT_TRUE(enter("ID", "DOB_year", "1940"));
  EXPECT_DOUBLE_EQ(t1("line25000"), 1000);  // line 14700: 900 + 0 + 100
}

// The restricted part is the lesser of the farming income and the 1000 claimed, and not below 0:
// -500 gives 0, 300 gives 300, 1500 gives 1000. It is added to the 2000 and 100 of the other two
// losses, which do not depend on farming income.
TEST_F(TaxableIncome, RestrictedFarmLossesOnlyAgainstFarmingIncome) {
  // The earlier years' losses the claims are held within.
  for (const char* total : {"nonCapital_total", "farm_total", "restrictFarm_total"})
    EXPECT_TRUE(enter("LOSS", total, "5000"));
  EXPECT_TRUE(enter("LOSS", "nonCapital_thisyear", "2000"));
  EXPECT_TRUE(enter("LOSS", "farm_thisyear", "100"));
  EXPECT_TRUE(enter("LOSS", "restrictFarm_thisyear", "1000"));
  set("T1163", "line14100", "-500");
  EXPECT_DOUBLE_EQ(t1("line25200"), 2100);  // the farming loss adds nothing
  set("T1163", "line14100", "300");
  EXPECT_DOUBLE_EQ(t1("line25200"), 2400);  // + 300
  set("T1163", "line14100", "1500");
  EXPECT_DOUBLE_EQ(t1("line25200"), 3100);  // + 1000, the restricted losses
}

TEST_F(TaxableIncome, AdditionalDeductions) {
  EXPECT_TRUE(enter("T4E", "box21", "100"));
  EXPECT_TRUE(enter("APPENDIX", "line25600_4", "10"));
  EXPECT_TRUE(enter("APPENDIX", "line11500_1", "1000"));   // 15 %: 150
  EXPECT_TRUE(enter("APPENDIX", "line11500_1_1", "100"));  // 50 %: 50
  set("T4A", "tuitionAssistance", "500");
  // 100 + 10 + 150 + 50. Tuition assistance of exactly 500 adds nothing.
  EXPECT_DOUBLE_EQ(t1("line25600"), 310);
  set("T4A", "tuitionAssistance", "500.01");
  // The cent above 500 counts, not the whole 500.01.
  EXPECT_DOUBLE_EQ(t1("line25600"), 310.01);
}

TEST_F(TaxableIncome, TaxableIncomeAfterTheNineDeductions) {
  set("T4", "box14_1", "60000");
  set("T4", "box43", "500");                               // 24400
  // The earlier years' losses the claims are held within.
  for (const char* total : {"limit_total", "capital_total", "nonCapital_total"})
    EXPECT_TRUE(enter("LOSS", total, "100000"));
  EXPECT_TRUE(enter("LOSS", "limit_thisyear", "100"));     // 25100
  EXPECT_TRUE(enter("LOSS", "capital_thisyear", "1000"));  // 25300
  EXPECT_TRUE(enter("T2222", "line20", "2000"));           // 25500
  EXPECT_TRUE(enter("S7", "line24500", "777"));            // 24500: shown, not deducted
  EXPECT_DOUBLE_EQ(t1("line24500"), 777);
  EXPECT_DOUBLE_EQ(t1("line25700"), 3600);
  EXPECT_DOUBLE_EQ(t1("line25700_1"), 3600);
  EXPECT_DOUBLE_EQ(t1("line26000"), 56400);  // 60000 - 3600

  EXPECT_TRUE(enter("LOSS", "nonCapital_thisyear", "70000"));
  // The deductions are now 73600 against 60000, and the result of -13600 is held at 0.
  EXPECT_DOUBLE_EQ(t1("line26000"), 0);
}

// ---- line 25400: the last part of T657 in use, within the form's two limits

struct GainsCase {
  const char* name;
  // The "yes" boxes of T657 to mark. An empty list means no part is used and the deduction is 0.
  std::vector<const char*> flags;
  // The form's two limits, then the deduction left after both.
  double line14, line31, expected;
};

// Gives each case its own engine, so no box marked by one case stays marked for another.
class CapitalGainsDeduction : public T1Test, public ::testing::WithParamInterface<GainsCase> {};

TEST_P(CapitalGainsDeduction, ChoosesAndLimits) {
  const GainsCase& c = GetParam();
  // Each part's result: part a 1000, b 2000, ... l 12000.
  const char* lines[] = {"line38", "line47", "line56",  "line64",  "line73",  "line81",
                         "line90", "line98", "line107", "line115", "line122", "line129"};
  // The array follows the letters, so part e, the fifth, gets 5000 and part h, the eighth, 8000.
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(enter("T657", lines[i], std::to_string(1000 * (i + 1))));
  EXPECT_TRUE(enter("T657", "line14", amountText(c.line14)));
  EXPECT_TRUE(enter("T657", "line31", amountText(c.line31)));
  // The form starts with every part answered yes: only the case's stay so.
  for (char part = 'a'; part <= 'l'; ++part) EXPECT_TRUE(enter("T657", std::string("part3") + part + "_yes", ""));
  // Must come after the loop that empties the boxes, which would otherwise wipe the case's own
  // marks.
  for (const char* flag : c.flags) EXPECT_TRUE(enter("T657", flag, "X"));
  EXPECT_DOUBLE_EQ(t1("line25400"), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CapitalGainsDeduction,
    ::testing::Values(
        GainsCase{"no part used", {}, 50000, 50000, 0},
        GainsCase{"part a alone", {"part3a_yes"}, 50000, 50000, 1000},
        GainsCase{
            "highest letter wins", {"part3a_yes", "part3c_yes", "part3l_yes"}, 50000, 50000, 12000},
        GainsCase{"k before b", {"part3b_yes", "part3k_yes"}, 50000, 50000, 11000},
        // Parts i and j by their totals, which hold the earlier deductions.
        GainsCase{"part i's total", {"part3a_yes", "part3i_yes"}, 50000, 50000, 9000},
        GainsCase{"part j's total", {"part3j_yes"}, 50000, 50000, 10000},
        GainsCase{"limited by line 14", {"part3e_yes"}, 4500.5, 50000, 4500.5},
        GainsCase{"limited by line 31", {"part3e_yes"}, 4500, 3000, 3000},
        GainsCase{"line 31 above line 14", {"part3h_yes"}, 7000, 7500, 7000},
        GainsCase{"equal to both limits", {"part3f_yes"}, 6000, 6000, 6000}));

}  // namespace
}  // namespace ledger::testing
