// Form T2121: the fishing statement's lines, its net fishing income on T1
// lines 14299 and 14300 (every copy), the part the T4 slips of its Employer
// ID report, its capital cost allowance, charts and home claim. Figures
// worked out by hand; a fishing loss is never restricted.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "tests/business/BusinessFixture.h"

namespace ledger::testing {
namespace {

class T2121 : public StatementTest {
 protected:
  T2121() : StatementTest("T2121") {}
};

struct FishCase {
  const char* name;
  std::initializer_list<std::pair<const char*, const char*>> entries;
  double line8963, line9369, line_c, line9946, onlyIncome;
  const char* netfile;
  int printNum;
};

TEST_F(T2121, LinesOfTheStatement) {
  const FishCase cases[] = {
      // A loss stays whole: 1,000 of fish against 1,500 of bait.
      {"loss", {{"income1", "1000"}, {"line9138", "1500"}}, 0, -500, -500, -500, 0, "1", 0},
      // A quarter share of 8,000.
      {"share", {{"income2", "8000"}, {"percentage_of_partnership", "25"}}, 0, 8000, 2000, 2000, 2000, "1", 0},
      // Insurance recoveries above the repairs: repairs of -400 make income.
      {"recoveries", {{"expense5", "400"}}, -400, 400, 400, 400, 400, "1", 0},
      // Repairs, other expenses, the partner's rebate and other deductions.
      {"repairs",
       {{"income7", "5000"}, {"line9600", "250"}, {"expense1", "300"}, {"expense2", "200"}, {"expense3", "100"},
        {"expense5", "50"}, {"line9270", "150"}, {"line9974", "90"}, {"other_partnership_expense_amount5", "40"}},
       550, 4550, 4550, 4600, 4600, "1", 0},
      {"nothing", {}, 0, 0, 0, 0, 0, "", -1},
  };
  int copy = 0;
  for (const FishCase& c : cases) {
    SCOPED_TRACE(c.name);
    copies("T2121", copy + 1);
    use("T2121");
    for (const auto& [field, value] : c.entries) on(field, value, copy);
    EXPECT_DOUBLE_EQ(at("line8963", copy), c.line8963);
    EXPECT_DOUBLE_EQ(at("line9369", copy), c.line9369);
    EXPECT_DOUBLE_EQ(at("line_c", copy), c.line_c);
    EXPECT_DOUBLE_EQ(at("line9946", copy), c.line9946);
    EXPECT_DOUBLE_EQ(at("line14300", copy), c.line9946);
    EXPECT_DOUBLE_EQ(at("only_income", copy), c.onlyIncome);
    EXPECT_DOUBLE_EQ(at("earnedIncome", copy), c.onlyIncome);
    EXPECT_EQ(stored("netfile", copy), c.netfile);
    EXPECT_EQ(printNum("T2121", copy), c.printNum);
    ++copy;
  }
  // The return adds every copy: -500 + 2,000 + 400 + 4,600.
  EXPECT_DOUBLE_EQ(t1("line14300"), 6500);
  EXPECT_DOUBLE_EQ(t1("line14299"), 1000 + 8000 + 5250);
}

TEST_F(T2121, EveryCopyReachesTheReturn) {
  copies("T2121", 2);
  on("income1", "1000", 0);
  on("line9062", "100", 0);
  on("income1", "700", 1);
  on("line9062", "200", 1);
  EXPECT_DOUBLE_EQ(t1("line14299"), 1700);
  EXPECT_DOUBLE_EQ(t1("line14300"), 1400);
  on("income1", "", 0);
  EXPECT_DOUBLE_EQ(t1("line14299"), 700);
  EXPECT_DOUBLE_EQ(t1("line14300"), 400);
}

TEST_F(T2121, IncomeOfTheEmployerOfAT4Slip) {
  ASSERT_TRUE(enter("T4", "employer_id", "2"));
  ASSERT_TRUE(enter("T4", "box14", "20000"));
  ASSERT_TRUE(enter("T4", "box18", "324"));
  on("income1", "9000");
  on("line9138", "10000");
  EXPECT_DOUBLE_EQ(at("line14300fromT4"), 0) << "no Employer ID";
  on("employer_id", "2");
  EXPECT_DOUBLE_EQ(at("line14300fromT4"), -1000);
  on("line9138", "1000");
  EXPECT_DOUBLE_EQ(at("line14300fromT4"), 8000);
  on("employer_id", "1");
  EXPECT_DOUBLE_EQ(at("line14300fromT4"), 0) << "no premiums on Employer ID 1's slips";
}

TEST_F(T2121, ReconciledPeriodOfTheFishingStatement) {
  on("line9600", "36500");
  for (const auto& [field, value] : {std::pair{"fiscal_from_year", "2018"}, {"fiscal_from_month", "4"},
                                     {"fiscal_from_day", "1"}, {"fiscal_to_year", "2019"},
                                     {"fiscal_to_month", "3"}, {"fiscal_to_day", "31"}})
    on(field, value);
  on("reconciliation", "X");
  EXPECT_EQ(lastAlert(), "Child form T1139 is added.");
  // 275 of 365 days added: 27,500.
  EXPECT_DOUBLE_EQ(at("line14300"), 36500 + 27500);
  EXPECT_DOUBLE_EQ(t1("line14300"), 64000);
  on("fiscal_to_day", "");
  EXPECT_DOUBLE_EQ(at("line14300"), at("T1139_lineG"));
  on("reconciliation", "");
  EXPECT_EQ(lastAlert(), "Child form T1139 is deleted.");
  EXPECT_DOUBLE_EQ(at("T1139_lineG"), 0);
  EXPECT_DOUBLE_EQ(at("line14300"), 36500);
}

TEST_F(T2121, NewCopyEntryChecksAndBoxes) {
  const FormData* c = engine().taxpayer(0).form("T2121")->copy(0);
  EXPECT_EQ(c->fieldCount(), 19u);
  use("T2121");
  EXPECT_EQ(c->fieldCount(), 366u);
  EXPECT_EQ(disp("accounting_method_accrual", "T2121"), "X");
  EXPECT_EQ(stored("lease_year"), "");
  EXPECT_DOUBLE_EQ(at("chartB_lineB_1"), 10);
  EXPECT_EQ(stored("T1139_lineL"), "0");
  EXPECT_EQ(c->field("chartC_line8v1"), nullptr) << "one leased vehicle";
  EXPECT_EQ(c->field("areaA_partXVII_total_CCA"), nullptr);
  on("final_year_fishing_yes", "X");
  on("final_year_fishing_no", "X");
  EXPECT_EQ(disp("final_year_fishing_yes", "T2121"), "");
  on("accounting_method_cash", "X");
  EXPECT_EQ(disp("accounting_method_accrual", "T2121"), "");
  on("website_percentage", "100");
  EXPECT_FALSE(enter("T2121", "website_percentage", "100.5"));
  EXPECT_EQ(lastAlert(), "Percentage of gross income from website can't be greater than 100%.");
  EXPECT_FALSE(enter("T2121", "percentage_of_partnership", "101"));
  EXPECT_EQ(lastAlert(), "Percentage of partnership can't be greater than 100%.");
  ASSERT_TRUE(enter("ID", "first_name", "Ann"));
  ASSERT_TRUE(enter("ID", "last_name", "Lee"));
  EXPECT_EQ(stored("name"), "Ann Lee");
}

TEST_F(T2121, CapitalCostAndTheHome) {
  // Class 8 with an accelerated addition of 1,000: 500 and 1,500; without
  // the accelerated part the half-year rule takes 500 off.
  on("areaA_class_number1", "8");
  on("cost_of_addition1", "1000");
  on("AIIP_addition1", "1000");
  EXPECT_DOUBLE_EQ(at("UCC_adjustment1"), 500);
  EXPECT_DOUBLE_EQ(at("base_amount1"), 1500);
  on("cost_of_addition6", "1000");
  EXPECT_DOUBLE_EQ(at("adjustment6"), 500);
  EXPECT_DOUBLE_EQ(at("base_amount6"), 500);
  on("rate1", "20");
  on("rate6", "20");
  EXPECT_DOUBLE_EQ(at("total_CCA"), 400);
  // The personal part and the home's allowance come off, never below 0.
  on("personal_part", "100");
  EXPECT_DOUBLE_EQ(at("line9936"), 300);
  on("home_expense11", "500");
  EXPECT_DOUBLE_EQ(at("line9936"), 0);
  // Asset rows: the third is the last, a personal part above its proceeds
  // leaves nothing.
  on("areaD_proceed3", "600");
  on("areaD_personal_part3", "700");
  on("areaD_proceed1", "250");
  EXPECT_DOUBLE_EQ(at("areaD_business_part3"), 0);
  EXPECT_DOUBLE_EQ(at("line9926"), 250);
  // A loss before the home claim: nothing claimed, the home expenses of
  // 1,000 with 500 of allowance all carried.
  on("home_expense7", "1000");
  EXPECT_DOUBLE_EQ(at("line_e"), 0);
  EXPECT_DOUBLE_EQ(at("home_expense16"), 0);
  EXPECT_DOUBLE_EQ(at("home_expense15"), 1500);
  // With income of 1,200 the claim takes all of it.
  on("income1", "1200");
  EXPECT_DOUBLE_EQ(at("home_expense14"), 1200);
  EXPECT_DOUBLE_EQ(at("line9945"), 1200);
  EXPECT_DOUBLE_EQ(at("home_expense15"), 300);
  EXPECT_DOUBLE_EQ(at("line9946"), 0);
}

TEST_F(T2121, VehicleCharts) {
  on("chartB_lineA", "1500");
  on("chartB_lineB_2", "200");
  EXPECT_DOUBLE_EQ(at("chartB_line3"), 1500);
  // A lease of 2001-2019, no sales tax, a list price below the threshold,
  // 365 days: line 5 is 85 % of 35,294, line 6 800 / 30 x 365.
  on("chartC_line1", "12000");
  on("chartC_line3", "365");
  on("chartC_line4", "30000");
  EXPECT_DOUBLE_EQ(at("chartC_line5_1"), 35294);
  EXPECT_NEAR(at("chartC_line5"), 29999.90, 1e-6);
  EXPECT_NEAR(at("chartC_line6_3"), 9733.33, 1e-6);
  // Line 7: 30,000 / 29,999.90 x 12,000 = 12,000.04; line 8 the lesser.
  EXPECT_NEAR(at("chartC_line8"), 9733.33, 1e-6);
  EXPECT_NEAR(at("chartA_line8"), 9733.33, 1e-6);
  on("chartA_line1", "5000");
  on("chartA_line2", "10000");
  // Half of 1,500 + 9,733.33.
  EXPECT_NEAR(at("chartA_line15"), 5616.67, 0.005);
  EXPECT_NEAR(at("line9281"), 5616.67, 0.005);
  // No total distance: nothing of the expenses.
  on("chartA_line2", "");
  EXPECT_DOUBLE_EQ(at("chartA_line12"), 0);
}

}  // namespace
}  // namespace ledger::testing
