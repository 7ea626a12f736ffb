// Form GST370: the employee and partner GST/HST rebate. Each rate's eligible
// amount gives back the tax it includes, rate / (100 + rate): 1,050 at 5 %
// gives 50, 1,130 at 13 % gives 130. Worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/fedforms/FedFormsFixture.h"

namespace ledger::testing {
namespace {

struct RebateCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> entries;
  const char* line;
  double expected;
  double line16;
};

class GST370Rebate : public FedFormTest, public ::testing::WithParamInterface<RebateCase> {};

TEST_P(GST370Rebate, EachRateGivesBackTheTaxItIncludes) {
  const RebateCase& c = GetParam();
  for (const auto& [field, value] : c.entries) EXPECT_TRUE(enter("GST370", field, value)) << field;
  EXPECT_NEAR(num(c.line, "GST370"), c.expected, 0.001);
  EXPECT_NEAR(num("line16", "GST370"), c.line16, 0.001);
  EXPECT_NEAR(t1("line45700"), c.line16, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GST370Rebate,
    ::testing::Values(
        // Line 1 alone, the charts empty.
        RebateCase{"gst_line1", {{"line1", "1050"}}, "line64850", 1050, 50},
        RebateCase{"gst_rebate", {{"line1", "1050"}}, "line4", 50, 50},
        RebateCase{"hst_13", {{"col3C_line5", "1130"}}, "line10", 130, 130},
        RebateCase{"hst_15", {{"col3E_line5", "1150"}}, "line12", 150, 150},
        RebateCase{"hst_14_from_chart_2", {{"chart2_CCA_col1D", "1200"}, {"chart2_CCA_col2D", "60"}}, "line11",
                   140, 140},
        // Chart 2's part not eligible above the allowance: nothing, not less.
        RebateCase{"chart_2_clamped", {{"chart2_CCA_col1B", "100"}, {"chart2_CCA_col2B", "300"}}, "chart2_CCA_col3B",
                   0, 0},
        RebateCase{"chart_3_at_8", {{"chart3_colE_line1", "1000"}, {"chart3_colE_line2", "80"}}, "chart3_line9", 80,
                   80},
        RebateCase{"chart_3_at_1", {{"chart3_colA_line1", "1010"}}, "line15", 10, 10},
        // Chart 1: row 20 counts; a row whose part not eligible is larger
        // than its expenses adds nothing to the column.
        RebateCase{"chart_1_row_20",
                   {{"chart1_col1A_line20", "1000"}, {"chart1_col1A_line3", "50"}}, "line64850", 1050, 50},
        RebateCase{"chart_1_row_clamped",
                   {{"chart1_col1B_line3", "500"}, {"chart1_col2B_line3", "800"}, {"chart1_col1B_line4", "1120"},
                    {"chart1_col2B_line4", "0"}},
                   "chart1_col3B_total_eligible_expenses", 1120, 120}),
    [](const auto& info) { return std::string(info.param.name); });

// The rebates of every copy reach the return and next year's income.
TEST_F(FedFormTest, GST370RebatesOfEveryCopyReachTheReturnAndTheCarryForward) {
  EXPECT_TRUE(enter("ID", "first_name", "Ann"));
  EXPECT_TRUE(enter("GST370", "line1", "1050"));          // 50
  EXPECT_TRUE(enter("GST370", "col3C_line5", "1130"));    // 130
  EXPECT_TRUE(enter("GST370", "col3E_line5", "1150"));    // 150
  EXPECT_TRUE(enter("GST370", "chart3_colE_line1", "1080"));  // 80
  EXPECT_DOUBLE_EQ(num("line16", "GST370"), 410);
  EXPECT_DOUBLE_EQ(t1("line45700"), 410);
  EXPECT_DOUBLE_EQ(num("GST3", "CARRY"), 410);
  EXPECT_EQ(disp("first_name", "GST370"), "Ann");

  copies("GST370", 2);
  EXPECT_TRUE(enter("GST370", "line1", "2100", 1));  // 100
  EXPECT_DOUBLE_EQ(num("line16", "GST370", 1), 100);
  EXPECT_DOUBLE_EQ(t1("line45700"), 510);
  EXPECT_DOUBLE_EQ(num("GST3", "CARRY"), 510);
}

// A rebate to claim is printed without a question; none, not printed.
TEST_F(FedFormTest, GST370PrintsWithoutAskingAnything) {
  EXPECT_EQ(printNum("GST370"), -1);
  EXPECT_TRUE(enter("GST370", "line1", "1050"));
  const std::size_t alerts = alertCount();
  EXPECT_EQ(printNum("GST370"), 0);
  EXPECT_EQ(printNum("GST370"), 0);
  EXPECT_EQ(alertCount(), alerts);
}

}  // namespace
}  // namespace ledger::testing
