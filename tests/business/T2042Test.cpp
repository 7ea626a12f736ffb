// Form T2042: the farming statement's lines, its restricted farm loss on T1
// line 14100 and T1A line K, its reconciled fiscal period and its vehicle.
// Figures worked out by hand: a restricted loss keeps the first 2,500 and
// half of the rest, at most 17,500.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "tests/business/BusinessFixture.h"

namespace ledger::testing {
namespace {

class T2042 : public StatementTest {
 protected:
  T2042() : StatementTest("T2042") {}
  // A net income of `net` from wheat sold or containers bought.
  void netIncome(double net, int copy = 0) {
    const std::string amount = std::to_string(static_cast<long>(net < 0 ? -net : net));
    on(net < 0 ? "line9661" : "line9371", amount, copy);
  }
  double t1aLineK() { return num("lineK", "T1A"); }
};

struct LossCase {
  double net;
  const char* lossClass;
  double line14100, line14100_1;
  const char* line54950;
};

TEST_F(T2042, RestrictedFarmLossReachesTheReturnAndT1A) {
  const LossCase cases[] = {
      {-1000, "P", -1000, 0, "1000"},
      {-2500, "P", -2500, 0, "2500"},  // the boundary halves nothing
      {-10000, "P", -6250, -3750, "10000"},
      {-32500, "P", -17500, -15000, "32500"},  // the limit reached
      {-40000, "P", -17500, -22500, "40000"},
      {-10000, "P restricted", -6250, -3750, "10000"},  // the first character decides
      {-5000, "N", 0, 0, "0"},
      {-5000, "", -5000, 0, "0"},
      {-5000, "Q", -5000, 0, "0"},
      {-5000, "p", -5000, 0, "0"},
      {12000, "P", 12000, 0, "0"},
  };
  int copy = 0;
  for (const LossCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.net) + " " + c.lossClass);
    copies("T2042", copy + 1);
    netIncome(c.net, copy);
    if (*c.lossClass) on("farm_loss_type", c.lossClass, copy);
    EXPECT_DOUBLE_EQ(at("line9946", copy), c.net);
    EXPECT_DOUBLE_EQ(at("line14100", copy), c.line14100);
    EXPECT_DOUBLE_EQ(at("line14100_1", copy), c.line14100_1);
    EXPECT_EQ(stored("line54950", copy), c.line54950);
    EXPECT_DOUBLE_EQ(at("only_income", copy), c.line14100 > 0 ? c.line14100 : 0);
    EXPECT_DOUBLE_EQ(at("earnedIncome", copy), c.line14100 > 0 ? c.line14100 : 0);
    EXPECT_EQ(stored("netfile", copy), "1");
    // The return takes this copy alone: the earlier ones are emptied.
    EXPECT_DOUBLE_EQ(t1("line14100"), c.line14100);
    EXPECT_DOUBLE_EQ(t1aLineK(), -c.line14100_1);
    on(c.net < 0 ? "line9661" : "line9371", "", copy);
    EXPECT_DOUBLE_EQ(at("line14100_1", copy), 0);
    ++copy;
  }
}

TEST_F(T2042, LossesOfSeveralCopiesAddOnTheReturn) {
  copies("T2042", 2);
  netIncome(-10000, 0);
  on("farm_loss_type", "P", 0);
  netIncome(-40000, 1);
  on("farm_loss_type", "P", 1);
  EXPECT_DOUBLE_EQ(t1("line14100"), -6250 - 17500);
  EXPECT_DOUBLE_EQ(t1aLineK(), 3750 + 22500);
  // Changing the class lets the whole loss of the second copy through.
  on("farm_loss_type", "", 1);
  EXPECT_DOUBLE_EQ(t1("line14100"), -6250 - 40000);
  EXPECT_DOUBLE_EQ(t1aLineK(), 3750);
  EXPECT_DOUBLE_EQ(t1("line14099"), 0);
}

// A period from July 1, 2018 to June 30, 2019: a loss of 10,950 over 365
// days, 184 of them added for July 1 to December 31 (5,520), 16,470 in all;
// with 3,530 of last year's additional income taken off, line G is -20,000.
TEST_F(T2042, ReconciledLossFollowsTheRuleButLine54950TheStatement) {
  for (const auto& [field, value] : {std::pair{"fiscal_from_year", "2018"}, {"fiscal_from_month", "7"},
                                     {"fiscal_from_day", "1"}, {"fiscal_to_year", "2019"},
                                     {"fiscal_to_month", "6"}, {"fiscal_to_day", "30"}})
    on(field, value);
  netIncome(-10950);
  on("farm_loss_type", "P");
  on("reconciliation", "X");
  EXPECT_EQ(lastAlert(), "Child form T1139 is added.");
  ASSERT_TRUE(enter("T1139", "business_lineF", "3530"));
  EXPECT_NEAR(at("T1139_lineG"), -20000, 1e-6);
  EXPECT_NEAR(at("line14100"), -11250, 1e-6);
  EXPECT_NEAR(at("line14100_1"), -8750, 1e-6);
  EXPECT_EQ(stored("line54950"), "10950");
  EXPECT_NEAR(t1("line14100"), -11250, 1e-6);
  EXPECT_NEAR(t1aLineK(), 8750, 1e-6);
  // A period ending on December 31 takes line L, the period's own loss of
  // 10,950: 2,500 + 8,450 / 2 = 6,725 allowed.
  on("fiscal_to_month", "12");
  on("fiscal_to_day", "31");
  EXPECT_NEAR(at("T1139_lineL"), -10950, 1e-6);
  EXPECT_NEAR(at("line14100"), -6725, 1e-6);
  EXPECT_NEAR(at("line14100_1"), -4225, 1e-6);
  // Without the reconciliation the statement's own loss is back.
  on("reconciliation", "");
  EXPECT_EQ(lastAlert(), "Child form T1139 is deleted.");
  EXPECT_DOUBLE_EQ(at("line14100"), -2500 - (10950 - 2500) * 0.5);
}

// A farm of 21,500.50 gross income (wheat keeps its cents), 4,700 of
// expenses, a class 8 pool of 10,000 at 20 % with 500 of personal use, the
// inventory adjustments, half a partnership, its rebate and five other
// deductions, and a home claim of 2,000 within the income left.
TEST_F(T2042, WorkedFarmRunsTheChainToTheReturn) {
  EXPECT_EQ(printNum("T2042"), -1) << "a form never used is not printed";
  on("line9371", "1000.50");
  on("line9471", "20000");
  on("line9600", "500");
  EXPECT_NEAR(at("line9659"), 21500.50, 1e-6);
  EXPECT_NEAR(at("line_a"), 21500.50, 1e-6);
  on("line9662", "3000");
  on("line9805", "1200");
  on("other_expense_amount1", "300");
  on("other_expense_amount2", "200");
  EXPECT_DOUBLE_EQ(at("line9790"), 500);
  EXPECT_DOUBLE_EQ(at("line9790_1"), 500);
  EXPECT_DOUBLE_EQ(at("expenses_subtotal"), 4700);
  on("areaA_class_number1", "8");
  on("start_UCC1", "10000");
  on("rate1", "20");
  on("personal_part", "500");
  EXPECT_DOUBLE_EQ(at("total_CCA"), 2000);
  EXPECT_DOUBLE_EQ(at("line9936"), 1500);
  EXPECT_DOUBLE_EQ(at("line9898"), 6200);
  EXPECT_DOUBLE_EQ(at("line_b"), 6200);
  EXPECT_NEAR(at("line9899"), 15300.50, 1e-6);
  on("line9941", "700");
  on("line9942", "300");
  EXPECT_NEAR(at("line_c"), 16300.50, 1e-6);
  on("percentage_of_partnership", "50");
  EXPECT_NEAR(at("line_d"), 8150.25, 1e-6);
  on("line9974", "100");
  EXPECT_NEAR(at("line_e"), 8250.25, 1e-6);
  EXPECT_NEAR(at("line_e_1"), 8250.25, 1e-6);
  const char* deductions[] = {"10", "20", "30", "40", "150"};
  for (int i = 0; i < 5; ++i) on("other_partnership_expense_amount" + std::to_string(i + 1), deductions[i]);
  EXPECT_DOUBLE_EQ(at("other_partnership_expense_total"), 250);
  EXPECT_DOUBLE_EQ(at("line9943"), 250);
  EXPECT_NEAR(at("line_f"), 8000.25, 1e-6);
  on("home_expense1", "3000");
  on("home_expense9", "1000");
  EXPECT_DOUBLE_EQ(at("home_expense_subtotal3"), 2000);
  EXPECT_NEAR(at("home_expense14"), 8000.25, 1e-6);
  EXPECT_DOUBLE_EQ(at("home_expense15"), 0);
  EXPECT_DOUBLE_EQ(at("line9945"), 2000);
  EXPECT_NEAR(at("line9946"), 6000.25, 1e-6);
  EXPECT_NEAR(at("net_income"), 6000.25, 1e-6);
  EXPECT_NEAR(at("line14100"), 6000.25, 1e-6);
  EXPECT_NEAR(t1("line14099"), 21500.50, 1e-6);
  EXPECT_NEAR(t1("line14100"), 6000.25, 1e-6);
  EXPECT_EQ(printNum("T2042"), 0);
  EXPECT_EQ(stored("netfile"), "1");
  // No share entered: all of line c.
  on("percentage_of_partnership", "");
  EXPECT_NEAR(at("line_d"), 16300.50, 1e-6);
}

TEST_F(T2042, PrintAndFilingFollowTheirOwnLines) {
  use("T2042");
  EXPECT_EQ(printNum("T2042"), -1);
  EXPECT_EQ(stored("netfile"), "");
  // Expenses offset by the inventory adjustments: printed, nothing to file.
  on("line9662", "1000");
  on("line9941", "1000");
  EXPECT_DOUBLE_EQ(at("line9946"), 0);
  EXPECT_EQ(printNum("T2042"), 0);
  EXPECT_EQ(stored("netfile"), "");
  on("line9600", "1");
  EXPECT_EQ(stored("netfile"), "1");
}

TEST_F(T2042, NewCopyEntryChecksAndBoxes) {
  use("T2042");
  EXPECT_EQ(engine().taxpayer(0).form("T2042")->copy(0)->fieldCount(), 467u);
  EXPECT_EQ(disp("accounting_method_accrual", "T2042"), "X");
  EXPECT_EQ(stored("lease_year"), "");
  EXPECT_DOUBLE_EQ(at("chartB_lineB_1"), 10);
  EXPECT_DOUBLE_EQ(at("chartC_line4_1"), 35294) << "an empty lease period takes 2001-2019";
  EXPECT_EQ(stored("T1139_lineG"), "0");
  EXPECT_EQ(stored("Dec31"), "True");
  EXPECT_EQ(stored("fiscalYearChange"), "False");
  on("accounting_method_cash", "X");
  EXPECT_EQ(disp("accounting_method_accrual", "T2042"), "");
  on("last_year_farming_yes", "X");
  on("last_year_farming_no", "X");
  EXPECT_EQ(disp("last_year_farming_yes", "T2042"), "");
  on("website_percentage", "100");
  EXPECT_FALSE(enter("T2042", "website_percentage", "100.5"));
  EXPECT_EQ(lastAlert(), "Percentage of gross income from website can't be greater than 100%.");
  EXPECT_DOUBLE_EQ(at("website_percentage"), 1);
  on("percentage_of_partnership", "100");
  EXPECT_FALSE(enter("T2042", "percentage_of_partnership", "100.01"));
  EXPECT_EQ(lastAlert(), "Percentage of partnership can't be greater than 100%.");
  EXPECT_DOUBLE_EQ(at("percentage_of_partnership"), 1);
}

TEST_F(T2042, FieldsBeforeTheFirstUseAndAfterIt) {
  const FormData* c = engine().taxpayer(0).form("T2042")->copy(0);
  EXPECT_EQ(c->fieldCount(), 20u);
  use("T2042");
  std::set<int> pages;
  for (const FieldData* f : c->fields()) pages.insert(pageNumOf(f));
  EXPECT_EQ(pages, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(T2042, IdentificationFromTheIdentificationForm) {
  ASSERT_TRUE(enter("ID", "first_name", "A"));
  use("T2042");
  EXPECT_EQ(stored("name"), "A ");
  EXPECT_EQ(stored("first_name_ID"), "A");
  EXPECT_EQ(stored("deceased_year_ID"), "0");
  ASSERT_TRUE(enter("ID", "last_name", "Lee"));
  EXPECT_EQ(stored("name"), "A Lee");
  EXPECT_EQ(stored("last_name_ID"), "Lee");
}

TEST_F(T2042, CapitalCostAreasOfTheFarm) {
  // Row 6, the last: class 43.1 accelerated, 1,000 x 7/3.
  on("areaA_class_number6", "43.1");
  on("cost_of_addition6", "1000");
  on("AIIP_addition6", "1000");
  EXPECT_NEAR(at("UCC_adjustment6"), 2333.33, 1e-6);
  EXPECT_NEAR(at("base_amount6"), 3333.33, 1e-6);
  on("rate6", "30");
  EXPECT_NEAR(at("CCA6"), 1000, 0.005);
  EXPECT_NEAR(at("total_CCA"), 1000, 0.005);
  // The Part XVII allowances, entered, add to the allowance of area A.
  on("areaA_partXVII_CCA1", "100");
  on("areaA_partXVII_CCA4", "50");
  EXPECT_DOUBLE_EQ(at("areaA_partXVII_total_CCA"), 150);
  EXPECT_NEAR(at("line9936"), 1150, 0.005);
  // A personal part above the allowance takes it to nothing, not below.
  on("personal_part", "5000");
  EXPECT_DOUBLE_EQ(at("line9936"), 150);
  // Asset rows: a personal part above the cost leaves no business part.
  on("areaB_total_cost4", "800");
  on("areaB_personal_part4", "900");
  on("areaB_total_cost1", "1200");
  on("areaB_personal_part1", "200");
  EXPECT_DOUBLE_EQ(at("areaB_business_part4"), 0);
  EXPECT_DOUBLE_EQ(at("line9925"), 1000);
  on("areaE_proceed4", "300");
  EXPECT_DOUBLE_EQ(at("line9928"), 300);
  for (const char* line : {"line9923", "line9924", "line9929", "line9930"}) on(line, "5");
  EXPECT_DOUBLE_EQ(at("line9930"), 5);
}

TEST_F(T2042, VehicleChartsAndHomeClaim) {
  // Chart B: 200 days at 10 a day limit 2,500 of interest to 2,000.
  on("chartB_lineA", "2500");
  on("chartB_lineB_2", "200");
  EXPECT_DOUBLE_EQ(at("chartB_lineB"), 2000);
  EXPECT_DOUBLE_EQ(at("chartB_line3"), 2000);
  EXPECT_DOUBLE_EQ(at("chartA_line4"), 2000);
  // Chart C of a 1997 lease: 29,412, 550 and 25,000.
  on("lease_year", "1997");
  EXPECT_DOUBLE_EQ(at("chartC_line4_1"), 29412);
  EXPECT_DOUBLE_EQ(at("chartC_line6_1"), 550);
  EXPECT_DOUBLE_EQ(at("chartC_line7_1"), 25000);
  // The second leased vehicle's line 8 adds to chart A line 8 on its own.
  on("chartC_line8v1", "300");
  EXPECT_DOUBLE_EQ(at("chartA_line8"), 300);
  // 25,000 business km of 20,000 in all: the share stops at the whole.
  on("chartA_line1", "25000");
  on("chartA_line2", "20000");
  EXPECT_DOUBLE_EQ(at("chartA_line11"), 2300);
  EXPECT_DOUBLE_EQ(at("chartA_line12"), 2300);
  on("chartA_line13", "40");
  EXPECT_DOUBLE_EQ(at("chartA_line15"), 2340);
  EXPECT_DOUBLE_EQ(at("line9819"), 2340);
  // A loss before the home claim: nothing claimed, all of it carried.
  EXPECT_DOUBLE_EQ(at("line_f"), -2340);
  on("home_expense2", "700");
  EXPECT_DOUBLE_EQ(at("home_expense14"), 0);
  EXPECT_DOUBLE_EQ(at("home_expense16"), 0);
  EXPECT_DOUBLE_EQ(at("home_expense15"), 700);
  EXPECT_DOUBLE_EQ(at("line9946"), -2340);
  // With income, a personal part above the expenses claims nothing, never less.
  on("line9600", "10000");
  on("home_expense9", "900");
  EXPECT_DOUBLE_EQ(at("home_expense_subtotal3"), -200);
  EXPECT_DOUBLE_EQ(at("home_expense16"), 0);
  EXPECT_DOUBLE_EQ(at("line9946"), 10000 - 2340);
}

// Both children: the fixture saves the return, opens it again and finds
// every field, the children's and the T1 lines the same.
TEST_F(T2042, BothChildrenReopenAsSaved) {
  for (const auto& [field, value] : {std::pair{"fiscal_from_year", "2018"}, {"fiscal_from_month", "10"},
                                     {"fiscal_from_day", "1"}, {"fiscal_to_year", "2019"},
                                     {"fiscal_to_month", "9"}, {"fiscal_to_day", "30"}})
    on(field, value);
  on("line9471", "36500");
  on("farm_loss_type", "P");
  on("reconciliation", "X");
  on("motor", "X");
  EXPECT_EQ(lastAlert(), "Child form MOTOR is added.");
  ASSERT_TRUE(enter("MOTOR", "chartA_line13", "40000"));
  EXPECT_DOUBLE_EQ(at("motor_expense"), 40000);
  EXPECT_DOUBLE_EQ(at("line9819"), 40000);
  // -3,500 over the period, 92 of 365 days added: -4,382.19 to the cent;
  // restricted to -2,500 - 1,882.19 / 2 = -3,441.10.
  EXPECT_NEAR(at("T1139_lineG"), -4382.19, 1e-6);
  EXPECT_NEAR(t1("line14100"), -3441.10, 1e-6);
  // A vehicle's expenses count only while the box is ticked.
  on("motor", "");
  EXPECT_DOUBLE_EQ(at("motor_expense"), 0);
  EXPECT_DOUBLE_EQ(at("line9819"), 0);
  on("motor", "X");
  ASSERT_TRUE(enter("MOTOR", "chartA_line14", "1000"));
  EXPECT_DOUBLE_EQ(at("line9819"), 1000);
}

}  // namespace
}  // namespace ledger::testing
