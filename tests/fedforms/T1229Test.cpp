// Form T1229, exploration and development expenses and depletion allowance,
// with every program form calculating: the slips' rows, the three pools at
// their rates, the claim chosen, the provincial credit of the province of
// residence and the T1 lines the form reaches.
#include <gtest/gtest.h>

#include <string>

#include "tests/fedforms/FedFormsFixture.h"

namespace ledger::testing {
namespace {

class T1229 : public FedFormTest {
 protected:
  void SetUp() override {
    boot();
    province("NS");  // no provincial credit on line 8
    use("T1229");
  }
  double line(const std::string& name) { return num(name, "T1229"); }
  bool entry(const std::string& field, const std::string& value) { return enter("T1229", field, value); }
  // A T5013 slip's amount rows, by box code.
  void t5013(int copy, std::initializer_list<std::pair<const char*, const char*>> boxes) {
    int row = 1;
    for (const auto& [code, amount] : boxes) {
      ASSERT_TRUE(enter("T5013", "add_box" + std::to_string(row) + "_num", code, copy));
      ASSERT_TRUE(enter("T5013", "add_box" + std::to_string(row) + "_amount", amount, copy));
      ++row;
    }
  }
};

TEST_F(T1229, NothingEnteredWorksOutNothingAndDoesNotPrint) {
  for (const char* f : {"CCEE_lineA", "CCDE_lineA", "CCOGPE_lineA", "CCEE_line14", "CCEE_lineB", "CCEE_line17",
                        "partIII_line4", "partIV_line3", "CCEE_line8"})
    EXPECT_EQ(line(f), 0) << f;
  EXPECT_EQ(printNum("T1229"), -1);
  EXPECT_NEAR(line("CCEE_line13"), 1, 1e-12);
  EXPECT_NEAR(line("CCDE_line13"), 0.30, 1e-12);
  EXPECT_NEAR(line("CCOGPE_line13"), 0.10, 1e-12);
}

// Part I: T5013 box 190 of 700 and 300 on two slips, T101 box 120 of 250
// and 100 on the user's row: 1,350 renounced into the exploration pool;
// assistance of box 192 and box 124 reduces it.
TEST_F(T1229, TheSlipsRowsAndTheUsersRowFillThePools) {
  copies("T5013", 2);
  t5013(0, {{"190", "700"}, {"192", "50"}, {"173", "40"}});
  t5013(1, {{"190", "300"}, {"206", "60"}, {"179", "20"}});
  ASSERT_TRUE(enter("T101", "box120", "250"));
  ASSERT_TRUE(enter("T101", "box124", "30"));
  ASSERT_TRUE(entry("CEE_renunciation3", "100"));
  EXPECT_DOUBLE_EQ(line("CEE_renunciation1"), 1000);
  EXPECT_DOUBLE_EQ(line("CEE_renunciation2"), 250);
  EXPECT_DOUBLE_EQ(line("CEE_renunciation_total"), 1350);
  EXPECT_DOUBLE_EQ(line("CEE_assistance_total"), 80);
  EXPECT_DOUBLE_EQ(line("CCEE_line2"), 1350);
  EXPECT_DOUBLE_EQ(line("CCEE_line3"), 100);     // boxes 173 and 206
  EXPECT_DOUBLE_EQ(line("CCEE_subtotal2"), 1450);
  EXPECT_DOUBLE_EQ(line("CCEE_subtotal3"), 100);  // assistance 80, box 179 20
  EXPECT_DOUBLE_EQ(line("CCEE_lineA"), 1350);
  EXPECT_DOUBLE_EQ(line("CCEE_line14"), 1350);
  EXPECT_DOUBLE_EQ(line("partIII_line1"), 1350);
  EXPECT_DOUBLE_EQ(t1("line22400"), 1350);
  EXPECT_EQ(printNum("T1229"), 0);
}

// Balances entered as the opening line 1: 10,000 x 30 %, 5,000 x 10 %,
// 2,000 x 100 %; the claims taken go to Part III and T1 line 22400.
TEST_F(T1229, EachPoolClaimsItsBalanceAtItsRate) {
  ASSERT_TRUE(entry("CCDE_line1", "10000"));
  ASSERT_TRUE(entry("CCOGPE_line1", "5000"));
  ASSERT_TRUE(entry("CCEE_line1", "2000"));
  EXPECT_DOUBLE_EQ(line("CCDE_line14"), 3000);
  EXPECT_DOUBLE_EQ(line("CCOGPE_line14"), 500);
  EXPECT_DOUBLE_EQ(line("CCEE_line14"), 2000);
  EXPECT_DOUBLE_EQ(line("CCDE_line17"), 7000);
  EXPECT_DOUBLE_EQ(line("CCOGPE_line17"), 4500);
  EXPECT_EQ(line("CCEE_line17"), 0);
  EXPECT_DOUBLE_EQ(line("partIII_line4"), 5500);
  EXPECT_DOUBLE_EQ(t1("line22400"), 5500);
  // A rate the user writes over is used as entered: 10,000 x 25 %.
  ASSERT_TRUE(entry("CCDE_line13", "25"));
  EXPECT_DOUBLE_EQ(line("CCDE_line14"), 2500);
  EXPECT_DOUBLE_EQ(line("partIII_line4"), 5000);
}

TEST_F(T1229, ANegativeOilAndGasBalanceReducesTheDevelopmentPool) {
  ASSERT_TRUE(entry("CCDE_line1", "4000"));
  ASSERT_TRUE(entry("CCOGPE_line10", "1000"));
  EXPECT_DOUBLE_EQ(line("CCOGPE_lineA"), -1000);
  EXPECT_DOUBLE_EQ(line("CCDE_lineA"), 3000);
  EXPECT_DOUBLE_EQ(line("CCDE_line14"), 900);
  EXPECT_EQ(line("CCOGPE_line14"), 0);
  EXPECT_EQ(line("CCOGPE_line17"), 0);
  EXPECT_EQ(t1("line13000"), 0);  // only the exploration and development balances are income
  // A negative oil and gas balance alone does not print the form.
  ASSERT_TRUE(entry("CCDE_line1", ""));
  EXPECT_DOUBLE_EQ(line("CCDE_lineA"), -1000);
  EXPECT_EQ(line("CCDE_line14"), 0);
  EXPECT_EQ(printNum("T1229"), 0);  // the negative development balance does
  EXPECT_DOUBLE_EQ(t1("line13000"), 1000);
  ASSERT_TRUE(entry("CCDE_line1", "1000"));
  EXPECT_EQ(line("CCDE_lineA"), 0);
  EXPECT_EQ(printNum("T1229"), -1);
}

// Reductions above the balance: the balance is income on T1 line 13000.
TEST_F(T1229, ANegativeExplorationBalanceIsIncome) {
  ASSERT_TRUE(entry("CCEE_line1", "500"));
  ASSERT_TRUE(entry("CCEE_line7", "1250"));
  EXPECT_DOUBLE_EQ(line("CCEE_lineA"), -750);
  EXPECT_EQ(line("CCEE_line14"), 0);
  EXPECT_EQ(line("CCEE_lineB"), 0);
  EXPECT_EQ(line("CCEE_line17"), 0);
  EXPECT_EQ(printNum("T1229"), 0);
  EXPECT_DOUBLE_EQ(t1("line13000"), 750);
}

// Line 16 empty claims the maximum, an entered 0 nothing, more than the
// maximum the maximum; the balance left follows.
TEST_F(T1229, TheClaimChosenOnLineSixteen) {
  ASSERT_TRUE(entry("CCDE_line1", "10000"));
  struct Case {
    const char* claim;
    double lineB, line17;
  };
  const Case cases[] = {
      {"", 3000, 7000}, {"0", 0, 10000}, {"1200", 1200, 8800}, {"3000", 3000, 7000}, {"5000", 3000, 7000}, {"", 3000, 7000},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(entry("CCDE_line16", c.claim)) << c.claim;
    EXPECT_DOUBLE_EQ(line("CCDE_lineB"), c.lineB) << c.claim;
    EXPECT_DOUBLE_EQ(line("CCDE_line17"), c.line17) << c.claim;
    EXPECT_DOUBLE_EQ(t1("line22400"), c.lineB) << c.claim;
  }
}

// Part III with resource profits at the rate entered; Part V to line 23200.
TEST_F(T1229, ResourceProfitsAndTheDepletionAllowance) {
  ASSERT_TRUE(entry("resource_profit", "2000"));
  EXPECT_EQ(line("partIII_line3"), 0);  // no rate entered
  ASSERT_TRUE(entry("inclusion_rate", "25"));
  EXPECT_DOUBLE_EQ(line("partIII_line3"), 500);
  ASSERT_TRUE(entry("partIII_line2_1", "150"));
  ASSERT_TRUE(enter("T5003", "box12", "224"));  // box 11 claimed on line 22400
  ASSERT_TRUE(enter("T5003", "box11", "100"));
  EXPECT_DOUBLE_EQ(line("partIII_line1"), 100);
  EXPECT_DOUBLE_EQ(line("partIII_line4"), 750);
  EXPECT_DOUBLE_EQ(t1("line22400"), 750);
  ASSERT_TRUE(entry("partV_line1", "320"));
  EXPECT_DOUBLE_EQ(t1("line23200"), 320);
  EXPECT_EQ(printNum("T1229"), 0);
}

// Part IV and line 8: the credit of the province of residence, from its own
// form, taken off the exploration pool and the qualifying expenses.
TEST_F(T1229, TheProvincialCreditFollowsTheProvinceOfResidence) {
  ASSERT_TRUE(enter("T101", "box128", "1000"));
  ASSERT_TRUE(entry("CCEE_line1", "5000"));
  EXPECT_DOUBLE_EQ(line("partIV_line1"), 1000);
  EXPECT_DOUBLE_EQ(line("partIV_line3"), 1000);
  // British Columbia's credit: 20 % of box 141; Manitoba's: 30 % of box 144.
  ASSERT_TRUE(enter("T101", "box141", "1000"));
  ASSERT_TRUE(enter("T101", "box144", "300"));
  struct Case {
    const char* province;
    double credit;
  };
  const Case cases[] = {{"BC", 200}, {"MB", 90}, {"AB", 0}, {"BC", 200}, {"QC", 0}};
  for (const Case& c : cases) {
    province(c.province);
    EXPECT_DOUBLE_EQ(line("CCEE_line8"), c.credit) << c.province;
    EXPECT_DOUBLE_EQ(line("CCEE_lineA"), 5000 - c.credit) << c.province;
    EXPECT_DOUBLE_EQ(line("partIV_line2"), c.credit) << c.province;
    EXPECT_DOUBLE_EQ(line("partIV_line3"), 1000 - c.credit) << c.province;
  }
}

}  // namespace
}  // namespace ledger::testing
