// The AgriStability and AgriInvest statements T1163 and T1164: the same
// lines on both, from the commodity sales to the farming income of the
// return, with the restricted farm loss; figures worked out by hand.
#include <gtest/gtest.h>

#include "tests/business/FarmProgramFixture.h"

namespace ledger::testing {
namespace {

class FarmLines : public FarmProgramTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    FarmProgramTest::SetUp();
    // Alberta: no reminder of the province on T1163 or on T1164.
    farm("T1163", "province_of_main_farmstead", "AB");
  }
  const std::string form = GetParam();
  void on(const std::string& field, const std::string& value) { farm(form, field, value); }
  double line(const std::string& field) { return amountOf(form, field); }
};

TEST_P(FarmLines, SalesAndPurchasesAddUpToTheNetIncome) {
  on("commodity_sale_amount1", "100");
  on("commodity_sale_amount29", "100");
  EXPECT_DOUBLE_EQ(line("line9950"), 200);
  EXPECT_DOUBLE_EQ(line("line9959"), 200);
  on("commodity_purchase_amount1", "25");
  EXPECT_DOUBLE_EQ(line("line9960"), 25);
  EXPECT_DOUBLE_EQ(line("line9968"), 25);

  // Gross income 1,000 (sales 800, other income 150, a program payment of
  // 50) against expenses of 1,200 (purchases 25, allowable 975, one other
  // non-allowable expense of 200 in row 15): a loss of 200 all the way down.
  on("commodity_sale_amount1", "700");
  on("other_farming_income_amount5", "150");
  on("line9540", "50");
  on("line9661", "775");
  on("other_non_allowable_expenses_amount15", "200");
  EXPECT_DOUBLE_EQ(line("farming_income_totalB"), 200);
  EXPECT_DOUBLE_EQ(line("line9959"), 1000);
  EXPECT_DOUBLE_EQ(line("allowable_expenses_totalD"), 775);
  EXPECT_DOUBLE_EQ(line("line9896"), 200);
  EXPECT_DOUBLE_EQ(line("non_allowable_expenses_totalE"), 200);
  EXPECT_DOUBLE_EQ(line("line9968"), 1000);
  on("line9662", "200");
  EXPECT_DOUBLE_EQ(line("line9968"), 1200);
  for (const char* step : {"line9969", "subtotal1", "subtotal2", "line_a", "line9944", "subtotal3", "line9946"})
    EXPECT_DOUBLE_EQ(line(step), -200) << step;
  EXPECT_EQ(stored(form, "line9934"), "0");
  EXPECT_EQ(stored(form, "line_b"), "0") << "no share entered";
  // Inventory adjustments of this year count after line 9940.
  on("line9940", "100");
  on("line9941", "50");
  on("line9942", "30");
  EXPECT_DOUBLE_EQ(line("subtotal2"), -300);
  EXPECT_DOUBLE_EQ(line("line_a"), -220);
  on("line9974", "20");
  EXPECT_DOUBLE_EQ(line("line9946"), -200);
}

TEST_P(FarmLines, TheShareIsKeptToTheCent) {
  // Line a of 1,001 at 50 %: 500.50, not rounded to whole dollars.
  on("commodity_sale_amount3", "1001");
  on("your_share", "50");
  EXPECT_DOUBLE_EQ(line("line_a"), 1001);
  EXPECT_NEAR(line("line_b"), 500.50, 1e-9);
  EXPECT_NEAR(line("line9944"), 500.50, 1e-9);
  EXPECT_NEAR(line("line9946"), 500.50, 1e-9);
  EXPECT_NEAR(line("line14100"), 500.50, 1e-9);
  EXPECT_EQ(disp("line9946", form), "501") << "shown in whole dollars";
}

TEST_P(FarmLines, HomeExpensesComeBackUpToTheLoss) {
  struct Case {
    const char* sales;
    const char* otherExpense;
    const char* home;
    double homeExpense, line9944, line9934, subtotal3;
  };
  // The home expenses of T1175 count in line 9896, so they are part of the
  // net income of line 9944 before they are added back.
  const Case cases[] = {
      {"300", "", "800", 800, -500, 500, 0},       // 300 - 800
      {"", "700", "300", 300, -1000, 300, -700},   // -700 - 300
      {"2000", "", "500", 500, 1500, 0, 1500},     // income: nothing added back
  };
  on("cca", "X");
  ASSERT_EQ(childCopies("T1175"), 1u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.home);
    on("commodity_sale_amount1", c.sales);
    on("line9661", c.otherExpense);
    farm("T1175", "areaB_line1", c.home);
    EXPECT_DOUBLE_EQ(line("home_expense"), c.homeExpense);
    EXPECT_DOUBLE_EQ(line("line9944"), c.line9944);
    EXPECT_DOUBLE_EQ(line("line9934"), c.line9934);
    EXPECT_DOUBLE_EQ(line("subtotal3"), c.subtotal3);
    EXPECT_DOUBLE_EQ(line("line9946"), c.subtotal3);
  }
  EXPECT_EQ(stored(form, "line9934"), "0");

  // Without the box the child's amounts are left out of every line.
  on("cca", "");
  EXPECT_EQ(childCopies("T1175"), 0u);
  EXPECT_DOUBLE_EQ(line("line9896"), 0);
  EXPECT_DOUBLE_EQ(line("line9936"), 0);
  EXPECT_DOUBLE_EQ(line("line9946"), 2000);
}

TEST_P(FarmLines, TheVehicleLinesFollowTheMotorBox) {
  on("motor", "X");
  ASSERT_EQ(childCopies("MOTOR"), 1u);
  // Interest of 1,500 within 10 a day for 365 days; chart A at 2,000 of
  // 3,000 km: 2/3 of 1,500 = 1,000 of expenses, the interest included.
  farm("MOTOR", "chartB_lineA", "1500");
  farm("MOTOR", "chartB_lineB_2", "365");
  farm("MOTOR", "chartB_lineB_1", "10");
  farm("MOTOR", "chartA_line1", "2000");
  farm("MOTOR", "chartA_line2", "3000");
  EXPECT_NEAR(line("motor_expense"), 1000, 1e-6);
  EXPECT_DOUBLE_EQ(line("motor_interest"), 1500);
  EXPECT_NEAR(line("line9819"), -500, 1e-6) << "not held at 0";
  EXPECT_DOUBLE_EQ(line("line9829"), 1500);
  EXPECT_NEAR(line("non_allowable_expenses_totalE"), 1000, 1e-6);
  on("motor", "");
  EXPECT_DOUBLE_EQ(line("line9819"), 0);
  EXPECT_DOUBLE_EQ(line("line9829"), 0) << "the interest MOTOR leaves behind is not read";
}

TEST_P(FarmLines, TheRestrictedFarmLossOnEachStatement) {
  struct Case {
    const char* expenses;
    const char* type;
    double line14100, disallowed, line54950;
  };
  const Case cases[] = {
      {"2000", "P", -2000, 0, 2000},
      {"2500", "P", -2500, 0, 2500},
      {"10000", "P", -6250, -3750, 10000},  // -2,500 - 7,500 / 2
      {"32500", "P", -17500, -15000, 32500},
      {"50000", "P", -17500, -32500, 50000},
      {"5000", "N", 0, 0, 0},
      {"5000", "", -5000, 0, 0},
      {"5000", "Q", -5000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.expenses) + " " + c.type);
    on("line9661", c.expenses);
    on("farm_loss_type", c.type);
    EXPECT_DOUBLE_EQ(line("line14100"), c.line14100);
    EXPECT_DOUBLE_EQ(line("line14100_1"), c.disallowed);
    EXPECT_DOUBLE_EQ(line("line54950"), c.line54950);
    EXPECT_DOUBLE_EQ(line("only_income"), 0);
    EXPECT_DOUBLE_EQ(line("earnedIncome"), 0);
  }
  // Income passes whole, also under "P".
  on("line9661", "");
  on("commodity_sale_amount1", "12000");
  on("farm_loss_type", "P");
  EXPECT_DOUBLE_EQ(line("line14100"), 12000);
  EXPECT_EQ(stored(form, "line14100_1"), "0");
  EXPECT_DOUBLE_EQ(line("only_income"), 12000);
  EXPECT_DOUBLE_EQ(line("earnedIncome"), 12000);
  EXPECT_EQ(stored(form, "line54950"), "0");
}

TEST_P(FarmLines, AReconciledPeriodTakesTheChildsIncome) {
  on("commodity_sale_amount1", "9000");
  on("fiscal_to_month", "6");
  on("fiscal_to_day", "30");
  on("reconciliation", "X");
  ASSERT_EQ(childCopies("T1139"), 1u);
  // A period to June 30 with no start entered: no stub income, so line G is
  // the period's 9,000 less the 1,000 reported last year.
  farm("T1139", "business_lineF", "1000");
  EXPECT_DOUBLE_EQ(line("T1139_lineG"), 8000);
  EXPECT_DOUBLE_EQ(line("line14100"), 8000);
  // A period to December 31 takes line L: 9,000 less 400 of transition.
  farm("T1139", "business_lineK", "400");
  on("fiscal_to_month", "12");
  EXPECT_DOUBLE_EQ(line("line14100"), 8000) << "December 30 is not the year end";
  on("fiscal_to_day", "31");
  EXPECT_DOUBLE_EQ(line("line14100"), 8600);
  on("reconciliation", "");
  EXPECT_DOUBLE_EQ(line("line14100"), 9000);
}

INSTANTIATE_TEST_SUITE_P(Statements, FarmLines, ::testing::Values("T1163", "T1164"));

TEST_F(FarmProgramTest, BothStatementsReachTheReturnAndTheLossCarryBack) {
  // A loss of 10,000 on each, both restricted: 6,250 deducted on each, the
  // 3,750 left of each carried to T1A line K.
  farm("T1163", "province_of_main_farmstead", "ON");
  for (const char* form : {"T1163", "T1164"}) {
    farm(form, "line9661", "10000");
    farm(form, "farm_loss_type", "P");
  }
  EXPECT_DOUBLE_EQ(t1("line14100"), -12500);
  EXPECT_DOUBLE_EQ(num("lineK", "T1A"), 7500);
  // Gross income of both on line 14099.
  farm("T1163", "commodity_sale_amount1", "400");
  farm("T1164", "line9607", "100");
  EXPECT_DOUBLE_EQ(t1("line14099"), 500);
}

TEST_F(FarmProgramTest, ANewStatementAndItsPrintDecision) {
  EXPECT_EQ(printNum("T1163"), -1) << "a form never used is not printed";
  farm("T1163", "province_of_main_farmstead", "SK");
  EXPECT_EQ(stored("T1163", "commodity_purchase1"), "Point of Sale Adjustment");
  EXPECT_EQ(stored("T1163", "commodity_purchase_code1"), "575");
  EXPECT_EQ(stored("T1163", "method_of_accounting"), "1");
  EXPECT_EQ(stored("T1163", "fiscal_to_year"), "2019");
  EXPECT_EQ(printNum("T1163"), -1);
  EXPECT_EQ(stored("T1163", "netfile"), "");
  use("T1164");
  EXPECT_EQ(stored("T1164", "commodity_purchase1"), "");
  EXPECT_EQ(stored("T1164", "commodity_purchase_code1"), "");
  EXPECT_EQ(stored("T1164", "method_of_accounting"), "1");

  // An expense offset by an inventory adjustment: line a is 0, but line
  // 9969 holds the loss, so the copy is printed and filed.
  farm("T1163", "line9953", "300");
  farm("T1163", "line9941", "300");
  EXPECT_DOUBLE_EQ(amountOf("T1163", "line9969"), -300);
  EXPECT_DOUBLE_EQ(amountOf("T1163", "line_a"), 0);
  EXPECT_EQ(printNum("T1163"), 0);
  EXPECT_EQ(stored("T1163", "netfile"), "1");
  // Income and expenses that even out: line 9959 alone decides.
  farm("T1163", "line9953", "");
  farm("T1163", "line9941", "");
  farm("T1163", "line9540", "300");
  farm("T1163", "line9661", "300");
  EXPECT_DOUBLE_EQ(amountOf("T1163", "line9969"), 0);
  EXPECT_EQ(printNum("T1163"), 0);
  EXPECT_EQ(stored("T1163", "netfile"), "1");
  farm("T1163", "line9540", "");
  farm("T1163", "line9661", "");
  EXPECT_EQ(printNum("T1163"), -1);
  EXPECT_EQ(stored("T1163", "netfile"), "");
}

TEST_F(FarmProgramTest, IdentificationAndThePairsOfBoxes) {
  ASSERT_TRUE(enter("ID", "first_name", "Anne"));
  ASSERT_TRUE(enter("ID", "last_name", "Roy"));
  farm("T1163", "province_of_main_farmstead", "PE");
  for (const char* field : {"first_name", "your_first_name", "first_name_ID"})
    EXPECT_EQ(stored("T1163", field), "Anne") << field;
  EXPECT_EQ(stored("T1163", "your_last_name"), "Roy");
  EXPECT_EQ(stored("T1163", "deceased_year_ID"), "0");

  farm("T1163", "participant_id", "12345674");
  EXPECT_EQ(stored("T1163", "your_PIN"), "12345674");
  EXPECT_FALSE(enter("T1163", "participant_id", "12345678")) << "fails the check digit";
  EXPECT_FALSE(enter("T1163", "participant_id", "1234567")) << "seven digits";
  EXPECT_FALSE(enter("T1163", "participant_id", "30000012")) << "above 30000000";

  const char* pairs[][2] = {{"last_year_farming_yes", "last_year_farming_no"},
                            {"sole_proprietorship", "partnership"},
                            {"cycle_once_yes", "cycle_once_no"},
                            {"disaster_yes", "disaster_no"},
                            {"public_yes", "public_no"}};
  for (const auto& pair : pairs) {
    farm("T1163", pair[0], "X");
    farm("T1163", pair[1], "X");
    EXPECT_EQ(stored("T1163", pair[0]), "") << pair[0];
    EXPECT_EQ(stored("T1163", pair[1]), "X") << pair[1];
  }
  farm("T1164", "sole_proprietorship", "X");
  farm("T1164", "partnership", "X");
  EXPECT_EQ(stored("T1164", "sole_proprietorship"), "");

  // Partners' names are checked as names on T1163 only.
  EXPECT_FALSE(enter("T1163", "partner3_last_name", "Roy Farms 2"));
  farm("T1164", "partner3_last_name", "Roy Farms 2");
  farm("T1163", "partner3_last_name", "Roy");
}

TEST_F(FarmProgramTest, TheContactAddressIsCutAtThirtyCharacters) {
  farm("T1163", "province_of_main_farmstead", "AB");
  const std::string thirty = "RR 2 Site 4 Box 9 Westlock Rd.";
  ASSERT_EQ(thirty.size(), 30u);
  farm("T1163", "contact_address", thirty);
  EXPECT_EQ(stored("T1163", "contact_address1"), thirty);
  EXPECT_EQ(stored("T1163", "contact_address2"), "");
  farm("T1163", "contact_address", thirty + "W");
  EXPECT_EQ(stored("T1163", "contact_address1"), thirty);
  EXPECT_EQ(stored("T1163", "contact_address2"), "W");
  // Characters, not bytes: an accented letter counts once.
  const std::string accented = "Rang Saint-Andr\xC3\xA9 Nord, 1234 5678";
  farm("T1163", "contact_address", accented);
  EXPECT_EQ(stored("T1163", "contact_address1"), "Rang Saint-Andr\xC3\xA9 Nord, 1234 56");
  EXPECT_EQ(stored("T1163", "contact_address2"), "78");
}

}  // namespace
}  // namespace ledger::testing
