// Form SUM, pages 2 to 4: the benefit estimates for family situations, each
// worked by hand from the benefit's amounts, thresholds and rates.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/Entry.h"
#include "forms/common/BenefitEstimates.h"
#include "tests/fedforms/SumFixture.h"

namespace ledger::testing {
namespace {

// One value given to the return before the estimates are read. The form name "SPOUSE" is not
// looked up as a form; the test turns it into T1 of the second return.
struct Input {
  const char* form;
  const char* field;
  const char* value;
};
// A field of form SUM and the amount it must show, to the cent.
struct Expect {
  const char* field;
  double amount;
};
// One family situation. The inputs are applied in the order listed, after the province is set, so
// an entry that depends on another, such as the spouse's income on being married, belongs after
// it. Only the listed fields are checked.
struct Family {
  const char* name;
  const char* province;
  std::vector<Input> inputs;
  std::vector<Expect> expects;
};

// The suites below share this one test body and differ only in their families, so a change to how
// inputs are applied affects all of them.
class SumBenefits : public SumTest, public ::testing::WithParamInterface<Family> {};

TEST_P(SumBenefits, Estimates) {
  const Family& f = GetParam();
  liveIn(f.province);
  // What a page takes is entered; a working value on no page, or a negative
  // net income, which no page takes, is set as its form works it out.
  for (const Input& in : f.inputs) {
    const bool spouse = std::string(in.form) == "SPOUSE";
    // Sets up the couple before the lookup below, which needs the second return to find the
    // spouse's T1 field.
    if (spouse) couple();
    const std::string form = spouse ? "T1" : in.form;
    const int ret = spouse ? 1 : 0;
    // The copy and the return are passed as text here but as numbers to enter and set below; both
    // must name the same place.
    const FieldData* field = findField(in.field, form, std::string("0"), std::to_string(ret));
    // The first character decides for negative amounts: "-500" as net income goes through set,
    // since entering it would be refused. A field that is not found, or that is worked out and not
    // entered, also goes through set.
    if (field && enteredField(*field) && in.value[0] != '-') {
      // A refused entry fails here and names its field, so that a wrong estimate further down is
      // not the only sign of it.
      EXPECT_TRUE(enter(form, in.field, in.value, 0, ret)) << form << "+" << in.field;
    } else
      set(form, in.field, in.value, 0, ret);
  }
  // Half a cent of tolerance lets the tables list rounded amounts: a quarter of 332.45 is 83.1125
  // and is listed as 83.11.
  for (const Expect& e : f.expects) EXPECT_NEAR(sum(e.field), e.amount, 0.005) << f.name << " " << e.field;
}

// Children are counted on page 3 ("under6", "6to17"); family net income is
// T1 line 23600 plus the spouse's net income on form ID.
INSTANTIATE_TEST_SUITE_P(
    GstCredit, SumBenefits,
    ::testing::Values(
        Family{"couple_three_children", "ON",
               {{"ID", "married", "X"}, {"SUM", "line3", "3"}},
               {{"line2", 290}, {"line4", 153}, {"line5_1", 2}, {"line5", 306}, {"line6", 0}, {"line7", 0},
                {"line12", 0}, {"line13", 1039}}},
        Family{"single_parent_one_child", "ON",
               {{"SUM", "line3", "1"}, {"T1", "line23600", "25000"}},
               {{"line4", 290}, {"line5", 0}, {"line6", 153}, {"line7", 0}, {"line12", 0}, {"line13", 733},
                {"line19", 733}, {"line20", 183.25}}},
        Family{"single_12000", "ON",
               {{"T1", "line23600", "12000"}},
               {{"line9", 2588}, {"line11", 51.76}, {"line12", 51.76}, {"line13", 341.76}, {"line14", 12000},
                {"line16", 0}, {"line19", 341.76}, {"line20", 85.44}}},
        Family{"single_supplement_cap", "ON", {{"T1", "line23600", "17062"}}, {{"line11", 153}, {"line12", 153}}},
        Family{"single_40000_reduced", "ON",
               {{"T1", "line23600", "40000"}},
               {{"line12", 153}, {"line13", 443}, {"line16", 2211}, {"line18", 110.55}, {"line19", 332.45},
                {"line20", 83.11}}},
        Family{"single_negative_income", "ON",
               {{"T1", "line23600", "-500"}},
               {{"line14", -500}, {"line16", 0}, {"line19", 290}}},
        Family{"couple_adjusted_income", "ON",
               {{"ID", "married", "X"},
                {"T1", "line23600", "30000"},
                {"ID", "spouse_net_income", "10000"},
                {"T1", "line11700", "500"},
                {"T1", "line21300", "200"},
                {"APPENDIX", "line23200_23", "100"}},
               {{"line14", 39800}, {"line16", 2011}, {"line18", 100.55}, {"line19", 479.45}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A benefit is the amounts for the children less the reductions, and a twelfth of it is the
// monthly figure: 6,639 - 2,541.42 - 402.37 = 3,695.21, or 307.93 a month. The rates depend on the
// number of children, so two children at 50,000 lose 13.5 % of 18,880, which is 2,548.80. The
// disability amounts of both returns are added, 2 x 2,832 = 5,664, and reduced by 5.7 % of 2,574.
// With no child counted on the page the disability rate is zero, so even an income of 200,000
// takes nothing off.
INSTANTIATE_TEST_SUITE_P(
    ChildBenefit, SumBenefits,
    ::testing::Values(
        // The first step takes 7 % of the income between 31,120 and 67,426
        // only (36,306), the second 3.2 % of the 12,574 above.
        Family{"one_under6_80000", "ON",
               {{"SUM", "under6", "1"}, {"T1", "line23600", "80000"}},
               {{"childNumber", 1}, {"subtotal1", 6639}, {"difference1", 36306}, {"base_amount_deduction", 2541.42},
                {"difference2", 12574}, {"base_amount_deduction1", 402.37}, {"net_basic_benefit", 3695.21},
                {"total_CCB", 3695.21}, {"monthly_CCB", 307.93}}},
        Family{"two_6to17_50000", "ON",
               {{"SUM", "6to17", "2"}, {"T1", "line23600", "50000"}},
               {{"subtotal1", 11204}, {"base_amount_deduction", 2548.80}, {"base_amount_deduction1", 0},
                {"total_CCB", 8655.20}, {"monthly_CCB", 721.27}}},
        Family{"at_the_first_threshold", "ON",
               {{"SUM", "under6", "1"}, {"T1", "line23600", "31120"}},
               {{"base_amount_deduction", 0}, {"total_CCB", 6639}}},
        Family{"disability_in_both_returns_70000", "ON",
               {{"SUM", "under6", "1"},
                {"SUM", "6to17", "1"},
                {"T1", "line23600", "40000"},
                {"ID", "spouse_net_income", "30000"},
                {"T1", "disability_child", "1"},
                {"SPOUSE", "disability_child", "1"}},
               {{"disability_child_spouse", 1}, {"total_CDB", 5664}, {"difference3", 2574}, {"CDB_deduction", 146.72},
                {"net_CDB", 5517.28}}},
        Family{"disability_without_children_counted", "ON",
               {{"T1", "line23600", "200000"}, {"T1", "disability_child", "1"}},
               {{"base_amount3", 0}, {"CDB_deduction", 0}, {"net_CDB", 2832}, {"total_CCB", 2832}}},
        Family{"five_children", "ON",
               {{"SUM", "under6", "2"}, {"SUM", "6to17", "3"}, {"T1", "line23600", "100000"}},
               {{"childNumber", 5}, {"deduction_rate1", 0.23}, {"deduction_rate2", 0.095}, {"deduction_rate3", 0.057},
                // 2 × 6,639 + 3 × 5,602 = 30,084; 23 % of 36,306 and 9.5 % of 32,574
                {"base_amount_deduction", 8350.38}, {"base_amount_deduction1", 3094.53}, {"net_basic_benefit", 18639.09}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Payments are split differently: 682 of Alberta child benefit in four (170.50), 1,530 of
// employment credit in two (765), and the monthly figures in twelve. The Northwest Territories
// rate spreads 1,467 over the income from 31,120 to 80,000 and is rounded to 0.030012, so one cent
// is left at 80,000. Nunavut's supplement at 6,875 is halfway from 3,750 to 10,000, giving 275 / 2
// = 137.50. The Manitoba family shows that benefits of other provinces are still worked out on the
// form, with a fourth threshold of 0 where the province has none.
INSTANTIATE_TEST_SUITE_P(
    Provinces, SumBenefits,
    ::testing::Values(
        Family{"AB_two_children", "AB",
               {{"SUM", "6to17", "2"}, {"T1", "line23600", "36769"}, {"T1", "line10100", "20000"}},
               {{"total_ACB", 1732}, {"ACB_deduction", 1050}, {"net_ACB", 682}, {"ACB_payment", 170.50},
                {"total_AFETC", 1530}, {"AFETC_maximum", 1896.40}, {"AFETC_allowable", 1530}, {"AFETC_deduction", 0},
                {"AFETC_payment", 765}}},
        Family{"AB_four_children_high_working_income", "AB",
               {{"SUM", "6to17", "4"}, {"T1", "line10100", "60000"}, {"T1", "line23600", "30000"}},
               {{"total_AFETC", 2113}, {"AFETC_allowable", 2064}}},
        Family{"AB_five_children", "AB",
               {{"SUM", "6to17", "5"}, {"T1", "line23600", "30000"}},
               {{"total_ACB", 2886}, {"deduction_rate5", 0.175}, {"ACB_deduction", 565.43}}},  // 17.5 % of 3,231
        Family{"AB_no_children", "AB", {{"T1", "line23600", "60000"}}, {{"deduction_rate5", 0}, {"net_ACB", 0}}},
        Family{"BC_two_under6_110000", "BC",
               {{"SUM", "under6", "2"}, {"T1", "line23600", "110000"}},
               {{"deduction_rate4", 0.0264}, {"BCECTB_deduction", 264}, {"total_BCECTB", 1056}, {"monthly_BCECTB", 88}}},
        Family{"NT_two_children_50000", "NT",
               {{"SUM", "under6", "1"}, {"SUM", "6to17", "1"}, {"T1", "line23600", "50000"}},
               {{"NWTCB_subtotal", 1467}, {"deduction_rate5", 0.030012}, {"NWTCB_2", 566.63}, {"total_NWTCB", 900.37},
                {"monthly_NWTCB", 75.03}}},
        Family{"NT_two_children_80000", "NT",
               {{"SUM", "under6", "1"}, {"SUM", "6to17", "1"}, {"T1", "line23600", "80000"}},
               {{"NWTCB_2", 1466.99}, {"total_NWTCB", 0.01}}},
        Family{"NT_four_and_six_children", "NT",
               {{"SUM", "under6", "4"}, {"SUM", "6to17", "6"}, {"T1", "line23600", "20000"}},
               {{"NWTCB_under6", 2445}, {"NWTCB_6to17", 2542}, {"total_NWTCB", 4987}}},  // 1,956 + 2 × 293
        // The supplement is phased in over the working income from 3,750 to
        // 10,000: the whole 350 at 10,000.
        Family{"NU_two_children_full_supplement", "NU",
               {{"SUM", "6to17", "2"}, {"T1", "line10100", "12000"}, {"T1", "line23600", "15000"}},
               {{"basic_NUCB", 660}, {"TWS_lineB", 350}, {"TWS_lineD", 10000}, {"TWS", 350}, {"total_NUCB", 1010},
                {"monthly_NUCB", 84.17}}},
        Family{"NU_one_child_half_phased_in", "NU",
               {{"SUM", "6to17", "1"}, {"T1", "line10100", "6875"}, {"T1", "line23600", "15000"}},
               {{"TWS_lineB", 275}, {"TWS", 137.50}}},
        Family{"NU_low_working_income", "NU",
               {{"SUM", "6to17", "2"}, {"T1", "line10100", "3750"}},
               {{"TWS", 0}, {"total_NUCB", 660}}},
        Family{"NU_supplement_reduced_away", "NU",
               {{"SUM", "6to17", "2"}, {"T1", "line10100", "30000"}, {"T1", "line23600", "30921"}},
               {{"TWS_lineE", 500}, {"TWS", 0}}},
        Family{"YT_one_child_40000", "YT",
               {{"SUM", "under6", "1"}, {"T1", "line23600", "40000"}},
               {{"YCB_deduction", 125}, {"net_YCB", 695}, {"monthly_YCB", 57.92}}},
        Family{"SK_step4_capped", "SK", {{"T1", "line23600", "30000"}}, {{"difference4", 5000}}},
        Family{"MB_no_provincial_reductions", "MB",
               {{"SUM", "6to17", "2"}, {"T1", "line23600", "30000"}, {"T1", "line10100", "30000"}},
               {{"base_amount4", 0}, {"deduction_rate4", 0}, {"total_ACB", 1732}, {"ACB_deduction", 0},
                {"basic_NUCB", 660}, {"total_YCB", 1640}, {"net_NBCTB", 500}, {"total_NBWIS", 0},
                {"net_OCB", 239}, {"difference4", 30000},
                // NL and NS reduce with the whole family net income here
                {"net_NLCB_child1", 0}, {"net_NSCB", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The Newfoundland amounts are reduced child by child, each at its own rate on the same excess of
// 2,603, and then added: 273.03 + 562.99 + 874.79 = 1,710.81. The Nova Scotia case takes 18.12 %
// of the 2,000 above 18,000, and the three-child family sits exactly on 18,000, so nothing is
// taken off. The New Brunswick supplement is 4 % of working income above 3,750: 8,000 gives 170,
// while 20,000 gives 650 before it is limited to 290. Ontario's net amount is already monthly, so
// monthly_OCB is not divided by twelve.
INSTANTIATE_TEST_SUITE_P(
    Eastern, SumBenefits,
    ::testing::Values(
        Family{"NB_two_children_20000", "NB",
               {{"SUM", "6to17", "2"}, {"T1", "line23600", "20000"}, {"T1", "line10100", "8000"}},
               {{"net_NBCTB", 500}, {"total_NBWIS", 170}, {"NBWIS_deduction", 0}, {"net_NBWIS", 170},
                {"total_CTB_WIS", 670}, {"monthly_CTB_WIS", 55.83}}},
        Family{"NB_supplement_cap", "NB",
               {{"SUM", "6to17", "2"}, {"T1", "line23600", "20000"}, {"T1", "line10100", "20000"}},
               {{"total_NBWIS", 650}, {"net_NBWIS", 290}}},
        Family{"NB_two_children_30000", "NB",
               {{"SUM", "6to17", "2"}, {"T1", "line23600", "30000"}},
               {{"NBCTB_deduction", 500}, {"net_NBCTB", 0}}},
        Family{"NL_three_children_20000", "NL",
               {{"SUM", "6to17", "3"}, {"T1", "line23600", "20000"}},
               {{"difference4", 2603}, {"net_NLCB_child1", 273.03}, {"net_NLCB_child2", 562.99},
                {"net_NLCB_child3", 874.79}, {"net_NLCB_addChild", 0}, {"total_NLCB", 1710.81}, {"monthly_NLCB", 142.57}}},
        Family{"NL_four_children_20000", "NL",
               {{"SUM", "6to17", "4"}, {"T1", "line23600", "20000"}},
               {{"NLCB_addChild", 1793}, {"net_NLCB_addChild", 1209.67}}},
        Family{"NS_two_children_20000", "NS",
               {{"SUM", "6to17", "2"}, {"T1", "line23600", "20000"}},
               {{"total_NSCB", 1450}, {"NSCB_rate", 0.1812}, {"NSCB_deduction", 362.40}, {"net_NSCB", 1087.60},
                {"monthly_NSCB", 90.63}}},
        Family{"NS_three_children", "NS",
               {{"SUM", "6to17", "3"}, {"T1", "line23600", "18000"}},
               {{"NSCB_rate", 0.2937}, {"total_NSCB", 2350}, {"net_NSCB", 2350}}},
        Family{"ON_two_children_30000", "ON",
               {{"SUM", "6to17", "2"}, {"T1", "line23600", "30000"}},
               {{"total_OCB", 239}, {"deduction_rate4", 0.006667}, {"OCB_deduction", 54.09}, {"net_OCB", 184.91},
                {"monthly_OCB", 184.91}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The entries are made before the province is chosen and are not touched again, so only the change
// of province can refresh the amounts. A missing dependency on it would leave the Ontario
// reduction in place.
TEST_F(SumTest, ProvinceChangeRecalculatesTheSteps) {
  EXPECT_TRUE(enter("SUM", "6to17", "2"));
  EXPECT_TRUE(enter("T1", "line23600", "30000"));
  liveIn("ON");
  EXPECT_NEAR(sum("net_OCB"), 184.91, 0.005);
  liveIn("YT");
  // With the fourth threshold now 35,000, an income of 30,000 has no excess, and the Ontario
  // amount comes out unreduced at 239.
  EXPECT_DOUBLE_EQ(sum("net_OCB"), 239);
  EXPECT_DOUBLE_EQ(sum("base_amount4"), 35000);
  EXPECT_DOUBLE_EQ(sum("YCB_deduction"), 0);
}

// The shared routines never divide by zero and never give a value the form
// could not show.
TEST(BenefitRoutines, NoDivisionByZero) {
  using namespace benefits;
  // A span of no width, and on the next line one whose end lies before its start, give a rate of 0
  // instead of an infinite or negative one.
  EXPECT_DOUBLE_EQ(spreadRate(1467, 31120, 31120), 0);
  EXPECT_DOUBLE_EQ(spreadRate(1467, 80000, 31120), 0);
  // The rate is in percent: 1,467 / 48,880 x 100. The form's own rate field holds the fraction,
  // 0.030012.
  EXPECT_NEAR(spreadRate(1467, 31120, 80000), 3.001227, 1e-6);
  // No payments gives 0, not a division by zero.
  EXPECT_DOUBLE_EQ(perPayment(100, 0), 0);
  // A limit below zero allows no excess at all; it does not mean that there is no limit.
  EXPECT_DOUBLE_EQ(excessOver(50000, 31120, -1), 0);
  // The excess of 18,880 is cut to the limit of 10,000.
  EXPECT_DOUBLE_EQ(excessOver(50000, 31120, 10000), 10000);
  // Both ends of the phase-in lie at 10,000, so the range to divide by is zero.
  const WorkingSupplement none{"NU", {{275}, 1, 350}, 10000, 10000, 12};
  // The result is 0 even though the income of 20,000 is past the end of the range, where a normal
  // supplement would be whole.
  EXPECT_DOUBLE_EQ(phasedIn(none, 350, 20000), 0);
  // NaN and infinity do not count as worked out, whereas an ordinary zero does and must still be
  // shown.
  EXPECT_FALSE(workedOut(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(workedOut(std::numeric_limits<double>::infinity()));
  EXPECT_TRUE(workedOut(0));
}

TEST(BenefitRoutines, ChildScales) {
  using namespace benefits;
  const ChildScale nl = newfoundlandChildBenefit().scale;
  // The first three children have amounts of their own, which add up to 2,537.
  EXPECT_DOUBLE_EQ(amountForChildren(nl, 3), 405 + 835 + 1297);
  // From the fourth child on, each adds the same 1,793, so five children have two such amounts.
  EXPECT_DOUBLE_EQ(amountForFurtherChildren(nl, 5), 2 * 1793);
  // The fifth child adds nothing in Alberta, which agrees with the total of 2,886 expected for
  // five children above.
  EXPECT_DOUBLE_EQ(amountForChild(albertaChildBenefit().scale, 5, 5), 0);
  // Beyond the last rate in the table that rate goes on applying, so seven children get the same
  // 23 % as five.
  EXPECT_DOUBLE_EQ(rateForChildren(childBenefit().firstRates, 7), 23);
  // No children means a rate of zero, not the first rate in the table.
  EXPECT_DOUBLE_EQ(rateForChildren(childBenefit().firstRates, 0), 0);
  // Four children under six come to 2,445 and the fifth adds 367. The age groups are counted
  // separately, so the number passed is that of the group and not of the family.
  EXPECT_DOUBLE_EQ(amountForGroup(northwestTerritoriesChildBenefit().under6, 5), 2445 + 367);
}

}  // namespace
}  // namespace ledger::testing
