// Form T2125: gross income, the cost of goods sold, expenses with the vehicle
// chart and the capital cost allowance, the partner's share and the
// business-use-of-home claim, and what reaches the return. Figures worked
// out by hand; the CPP on self-employment is 10.2 % of the earnings above
// 3,500, of which 4.95 % (the employer's share of the base plan) is the
// credit of line 31000 and the rest the deduction of line 22200.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/field/SrcFields.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"

#include "tests/business/BusinessFixture.h"

namespace ledger::testing {
namespace {

class T2125 : public BusinessTest {
 protected:
  // The worked business: sales 62,150; goods 5,000 + 10,000 - 3,000;
  // advertising 1,000; 15,000 of 20,000 km on vehicle costs of 5,000; a
  // class 10 pool of 10,000 with 4,000 added at 30 %; home costs of 2,400,
  // 600 of them personal.
  void workedBusiness() {
    province("ON");
    born(1980);
    t2125("part1", "X");
    t2125("line_A", "62150");
    t2125("line8300", "5000");
    t2125("line8320", "10000");
    t2125("line8500", "3000");
    t2125("line8521", "1000");
    t2125("chartA_line1", "15000");
    t2125("chartA_line2", "20000");
    t2125("chartA_line3", "5000");
    t2125("areaA_class_number1", "10");
    t2125("start_UCC1", "10000");
    t2125("cost_of_addition1", "4000");
    t2125("rate1", "30");
    t2125("home_expense1", "2400");
    t2125("home_expense9", "600");
  }
};

TEST_F(T2125, WorkedBusinessReachesTheReturnAndScheduleEight) {
  workedBusiness();
  EXPECT_DOUBLE_EQ(line("line8299"), 62150);
  EXPECT_DOUBLE_EQ(line("line8518"), 12000);
  EXPECT_DOUBLE_EQ(line("line8519"), 50150);
  EXPECT_DOUBLE_EQ(line("line9281"), 3750);
  EXPECT_DOUBLE_EQ(line("CCA1"), 3600);
  EXPECT_DOUBLE_EQ(line("line9936"), 3600);
  EXPECT_DOUBLE_EQ(line("line9368"), 8350);
  EXPECT_DOUBLE_EQ(line("line9369"), 41800);
  EXPECT_DOUBLE_EQ(line("home_expense16"), 1800);
  EXPECT_DOUBLE_EQ(line("line9945"), 1800);
  EXPECT_DOUBLE_EQ(line("line9946"), 40000);
  EXPECT_DOUBLE_EQ(t1("line13499"), 62150);
  EXPECT_DOUBLE_EQ(t1("line13500"), 40000);
  // (40,000 - 3,500) x 10.2 % = 3,723.00: 36,500 x 4.95 % = 1,806.75 is the
  // credit, the other 1,916.25 the deduction.
  EXPECT_DOUBLE_EQ(t1("line22200"), 1916.25);
  EXPECT_DOUBLE_EQ(t1("line31000"), 1806.75);
  EXPECT_DOUBLE_EQ(t1("line42100"), 3723.00);
  EXPECT_DOUBLE_EQ(line("only_income"), 40000);
  EXPECT_DOUBLE_EQ(line("earnedIncome"), 40000);
  EXPECT_EQ(printNum("T2125"), 0);

  // A second activity, professional, at a loss of 1,000: 39,000 of
  // earnings, (39,000 - 3,500) x 10.2 % = 3,621.00.
  copies("T2125", 2);
  t2125("part2", "X", 1);
  t2125("line_D", "5000", 1);
  t2125("line8810", "6000", 1);
  EXPECT_DOUBLE_EQ(line("line13699", 1), 5000);
  EXPECT_DOUBLE_EQ(t1("line13700"), -1000);
  EXPECT_DOUBLE_EQ(t1("line15000"), 39000);
  EXPECT_DOUBLE_EQ(t1("line22200"), 1863.75);
  EXPECT_DOUBLE_EQ(t1("line31000"), 1757.25);
  EXPECT_DOUBLE_EQ(t1("line42100"), 3621.00);
  // Each copy floors its own working income before the forms add them.
  EXPECT_DOUBLE_EQ(line("only_income", 0), 40000);
  EXPECT_DOUBLE_EQ(line("only_income", 1), 0);
  EXPECT_DOUBLE_EQ(line("earnedIncome", 1), 0);
}

TEST_F(T2125, GrossIncomeFollowsTheTickedPart) {
  t2125("line_A", "1000");
  t2125("line_D", "700");
  t2125("line8230", "50");
  t2125("line8300", "400");
  t2125("line8521", "100");
  // Neither part ticked: only the other income, less the expenses.
  EXPECT_DOUBLE_EQ(line("line_C"), 0);
  EXPECT_DOUBLE_EQ(line("line_F"), 0);
  EXPECT_DOUBLE_EQ(line("line8299"), 50);
  EXPECT_DOUBLE_EQ(line("line_K"), 0);
  EXPECT_DOUBLE_EQ(line("line9369"), -100);
  // Business income: the cost of goods sold comes off.
  t2125("part1", "X");
  EXPECT_DOUBLE_EQ(line("line8299"), 1050);
  EXPECT_DOUBLE_EQ(line("line_K"), 650);
  // Professional income: it does not, and ticking part 3B clears part 3A.
  t2125("part2", "X");
  EXPECT_EQ(disp("part1", "T2125"), "");
  EXPECT_DOUBLE_EQ(line("line8299"), 750);
  EXPECT_DOUBLE_EQ(line("line_K"), 750);
  // Work in progress: the start less the end, never below 0.
  t2125("part2_line_ii", "100");
  t2125("part2_line_iii", "300");
  EXPECT_DOUBLE_EQ(line("part2_line_iv"), 0);
  t2125("part2_line_iii", "40");
  EXPECT_DOUBLE_EQ(line("part2_line_iv"), 60);
  EXPECT_DOUBLE_EQ(line("line_F"), 760);
}

TEST_F(T2125, ExclusiveBoxesAndTheFirstUse) {
  EXPECT_EQ(printNum("T2125"), -1) << "a form never used is not printed";
  t2125("accounting_method_cash", "X");
  EXPECT_EQ(disp("accounting_method_accrual", "T2125"), "") << "accrual was the first value";
  t2125("last_year_business_yes", "X");
  t2125("last_year_business_no", "X");
  EXPECT_EQ(disp("last_year_business_yes", "T2125"), "");
  EXPECT_EQ(disp("line_in_T1", "T2125"), "13500");
  EXPECT_EQ(printNum("T2125"), -1) << "no income and no expenses";
  t2125("line8521", "10");
  EXPECT_EQ(printNum("T2125"), 0);
}

// Every link of a copy's fields, in order: the key, and the source's form,
// copy (its own or another's) and field.
std::vector<std::string> linksOf(const FormData& copy) {
  std::vector<std::string> out;
  for (const FieldData* f : copy.fields())
    for (const auto& [key, src] : sourcesOf(f).srcField)
      out.push_back(nameOf(f) + " " + key + "=" +
                    (src ? parentOf(src)->formName() + (parentOf(src) == &copy ? "#own" : "#" + std::to_string(parentOf(src)->copyIndex())) +
                               "." + nameOf(src)
                         : std::string("?")));
  return out;
}

// A copy added once the statement is in use links its sources from those
// the first copy resolved: the same links, in the same order, as the
// form's own declarations make.
TEST_F(T2125, AnAddedCopyLinksAsTheFormsDeclarationsDo) {
  workedBusiness();
  Taxpayer& t = engine().taxpayer(0);
  FormBase& type = *t.form("T2125");
  t.addForm("T2125");
  type.sameInternalSources = false;
  t.addForm("T2125");
  type.sameInternalSources = true;
  ASSERT_EQ(type.formDatas.size(), 3u);
  const std::vector<std::string> kept = linksOf(*type.formDatas[1]);
  const std::vector<std::string> declared = linksOf(*type.formDatas[2]);
  ASSERT_GT(declared.size(), 400u);
  EXPECT_EQ(kept, declared);
  // And they work: the added copy's own entries reach the return.
  t2125("part2", "X", 1);
  t2125("line_D", "5000", 1);
  t2125("line8521", "6000", 1);
  EXPECT_DOUBLE_EQ(line("line9946", 1), -1000);
  EXPECT_DOUBLE_EQ(t1("line13700"), -1000);
  EXPECT_DOUBLE_EQ(t1("line15000"), 39000);
}

// Every dependant listed in the records of a copy's fields, in order: the
// field, the key, and the dependant's form and field.
std::vector<std::string> calculationOf(const FormData& copy) {
  std::vector<std::string> out;
  for (const FieldData* f : copy.fields()) {
    if (!calculationOf(f)) continue;
    for (const auto& [key, dep] : calculationOf(f)->destField)
      out.push_back(nameOf(f) + " " + key + "=" +
                    (dep ? parentOf(dep)->formName() + "." + nameOf(dep) : std::string("?")));
  }
  return out;
}

// A first use linked from the run of sources kept for the process lists the
// same dependants in its fields' records, in the same order, as a first use
// linked by the form's own declarations (the records made with room for
// them at once).
TEST_F(T2125, AFirstUseListsTheDependantsTheDeclarationsList) {
  couple();
  // The first use of the process keeps the run; the next one links it.
  engine().taxpayer(0).addForm("T2125");
  engine().taxpayer(1).addForm("T2125");
  const std::vector<std::string> kept = calculationOf(*engine().taxpayer(1).form("T2125")->copy(0));
  boot();
  couple();
  FormBase& type = *engine().taxpayer(1).form("T2125");
  type.sameInternalSources = false;
  engine().taxpayer(1).addForm("T2125");
  type.sameInternalSources = true;
  const std::vector<std::string> declared = calculationOf(*type.copy(0));
  ASSERT_GT(declared.size(), 400u);
  EXPECT_EQ(kept, declared);
}

// An entry above 100 % is refused and the old value stays.
TEST_F(T2125, PercentagesAboveOneHundredAreRefused) {
  t2125("website_percentage", "100");
  EXPECT_FALSE(enter("T2125", "website_percentage", "101"));
  EXPECT_EQ(lastAlert(), "Percentage of gross income from website can't be greater than 100%.");
  EXPECT_DOUBLE_EQ(line("website_percentage"), 1);
  t2125("percentage_of_partnership", "25");
  EXPECT_FALSE(enter("T2125", "percentage_of_partnership", "100.5"));
  EXPECT_EQ(lastAlert(), "Percentage of partnership can't be greater than 100%.");
  EXPECT_DOUBLE_EQ(line("percentage_of_partnership"), 0.25);
  // The share applies: a quarter of 8,000.
  t2125("part1", "X");
  t2125("line_A", "8000");
  EXPECT_DOUBLE_EQ(line("line_M"), 2000);
  t2125("percentage_of_partnership", "100");
  EXPECT_DOUBLE_EQ(line("line_M"), 8000);
}

struct HomeCase {
  const char* name;
  const char* sales, *expenses, *home, *personal;
  double claim, carried, net;
};

class T2125Home : public T2125, public ::testing::WithParamInterface<HomeCase> {};

// The home claim is held to the income left after the other deductions,
// and is never below 0.
TEST_P(T2125Home, ClaimHeldToTheIncomeLeft) {
  const HomeCase& c = GetParam();
  t2125("part1", "X");
  t2125("line_A", c.sales);
  t2125("line8521", c.expenses);
  t2125("home_expense1", c.home);
  t2125("home_expense9", c.personal);
  EXPECT_DOUBLE_EQ(line("home_expense16"), c.claim);
  EXPECT_DOUBLE_EQ(line("home_expense15"), c.carried);
  EXPECT_DOUBLE_EQ(line("line9945"), c.claim);
  EXPECT_DOUBLE_EQ(line("line9946"), c.net);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T2125Home,
    ::testing::Values(HomeCase{"loss", "500", "1000", "1000", "", 0, 1000, -500},
                      HomeCase{"more_than_the_income", "600", "", "1000", "", 600, 400, 0},
                      HomeCase{"within_the_income", "5000", "", "1000", "", 1000, 0, 4000},
                      // A personal part above the costs claims nothing, not a negative amount.
                      HomeCase{"personal_part_above_the_costs", "5000", "", "300", "500", 0, 0, 5000}),
    [](const auto& info) { return std::string(info.param.name); });

// The capital cost allowance line takes the personal part and the home's
// allowance off the schedule's total, and never goes below 0.
TEST_F(T2125, CapitalCostAllowanceLineNeverBelowZero) {
  t2125("start_UCC1", "10000");
  t2125("rate1", "30");
  EXPECT_DOUBLE_EQ(line("total_CCA"), 3000);
  t2125("personal_part", "1000");
  t2125("home_expense11", "500");
  EXPECT_DOUBLE_EQ(line("line9936"), 1500);
  t2125("personal_part", "2800");
  EXPECT_DOUBLE_EQ(line("line9936"), 0);
}

// Software of 6,400 in class 12 (100 %), accelerated investment incentive
// property: 6,400 of allowance, not 150 % of the cost. Ontario, sales of
// 53,900: 47,500 of net income and (47,500 - 3,500) x 10.2 % = 4,488.00 of
// CPP contributions.
TEST_F(T2125, HundredPercentClassDeductsNoMoreThanItsCost) {
  province("ON");
  born(1980);
  t2125("part1", "X");
  t2125("line_A", "53900");
  t2125("areaA_class_number1", "12");
  t2125("cost_of_addition1", "6400");
  t2125("AIIP_addition1", "6400");
  t2125("rate1", "100");
  EXPECT_DOUBLE_EQ(line("CCA1"), 6400);
  EXPECT_DOUBLE_EQ(line("end_UCC1"), 0);
  EXPECT_DOUBLE_EQ(line("line9936"), 6400);
  EXPECT_DOUBLE_EQ(line("line9946"), 47500);
  EXPECT_DOUBLE_EQ(t1("line13500"), 47500);
  EXPECT_DOUBLE_EQ(t1("line42100"), 4488.00);
}

// Motor vehicle expenses: chart A, plus form MOTOR's expenses only while the
// statement is coupled to it.
TEST_F(T2125, MotorVehicleExpenses) {
  t2125("chartA_line1", "25000");
  t2125("chartA_line2", "20000");
  t2125("chartA_line3", "5000");
  // More business kilometres than in all: the whole of the costs, no more.
  EXPECT_DOUBLE_EQ(line("chartA_line12"), 5000);
  set("T2125", "motor_expense", "700");
  EXPECT_DOUBLE_EQ(line("line9281"), 5000);
  t2125("motor", "X");
  EXPECT_DOUBLE_EQ(line("line9281"), 5700);
}

}  // namespace
}  // namespace ledger::testing
