// The capital cost allowance schedule, on T2125's class rows and areas:
// the accelerated investment incentive adjustment by class text, the
// half-year adjustment, the claim rule and the closing balance; the
// remainders of areas B to E. Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "forms/common/CapitalCost.h"
#include "tests/business/BusinessFixture.h"

namespace ledger::testing {
namespace {

struct ClassRow {
  const char* name;
  const char* klass, *start, *added, *aiip, *proceeds, *rate;
  double after, reduction, aiipAdjustment, halfYear, base, cca, end;
};

class AreaA : public BusinessTest, public ::testing::WithParamInterface<ClassRow> {};

TEST_P(AreaA, RowOfTheSchedule) {
  const ClassRow& c = GetParam();
  const auto entry = [this](const char* stem, const char* value) {
    if (*value) t2125(std::string(stem) + "3", value);
  };
  entry("areaA_class_number", c.klass);
  entry("start_UCC", c.start);
  entry("cost_of_addition", c.added);
  entry("AIIP_addition", c.aiip);
  entry("proceeds_of_disposition", c.proceeds);
  entry("rate", c.rate);
  expectCents("after_UCC3", c.after);
  expectCents("AIIP_reduction3", c.reduction);
  expectCents("UCC_adjustment3", c.aiipAdjustment);
  expectCents("adjustment3", c.halfYear);
  expectCents("base_amount3", c.base);
  expectCents("CCA3", c.cca);
  expectCents("end_UCC3", c.end);
  expectCents("total_CCA", c.cca);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AreaA,
    ::testing::Values(
        ClassRow{"class_43_1", "43.1", "10000", "6000", "6000", "1000", "30", 15000, 1000, 11666.67, 0, 26666.67, 8000,
                 7000},
        ClassRow{"class_8", "8", "10000", "6000", "6000", "1000", "20", 15000, 1000, 2500, 0, 17500, 3500, 11500},
        ClassRow{"class_53", "53", "", "50000", "50000", "", "50", 50000, 0, 50000, 0, 100000, 50000, 0},
        ClassRow{"class_43_2", "43.2", "", "50000", "50000", "", "50", 50000, 0, 50000, 0, 100000, 50000, 0},
        ClassRow{"class_10_half_year", "10", "10000", "4000", "", "", "30", 14000, 0, 0, 2000, 12000, 3600, 10400},
        // The pool stays negative; nothing is claimed and the closing balance is 0.
        ClassRow{"proceeds_above_the_pool", "", "1000", "", "", "3000", "", -2000, 3000, 0, 0, 0, 0, 0},
        // Only the exact class texts count.
        ClassRow{"class_43_10", "43.10", "", "300", "300", "", "30", 300, 0, 150, 0, 450, 135, 165},
        // Zero-emission vehicles acquired after March 18, 2019 are written
        // off in full: class 54 at 30 %, class 55 at 40 %.
        ClassRow{"class_54", "54", "", "30000", "30000", "", "30", 30000, 0, 70000, 0, 100000, 30000, 0},
        ClassRow{"class_55", "55", "", "20000", "20000", "", "40", 20000, 0, 30000, 0, 50000, 20000, 0},
        // A class written off at 100 %: the accelerated base of 9,600 still
        // deducts no more than the 6,400 the class holds.
        ClassRow{"class_12_aiip", "12", "", "6400", "6400", "", "100", 6400, 0, 3200, 0, 9600, 6400, 0},
        ClassRow{"class_12_with_ucc", "12", "1000", "6400", "6400", "", "100", 7400, 0, 3200, 0, 10600, 7400, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClassFactor, OneTableOfExactTexts) {
  EXPECT_DOUBLE_EQ(capital_cost::classFactor("43.1"), 7.0 / 3.0);
  EXPECT_DOUBLE_EQ(capital_cost::classFactor("43.2"), 1);
  EXPECT_DOUBLE_EQ(capital_cost::classFactor("53"), 1);
  EXPECT_DOUBLE_EQ(capital_cost::classFactor("54"), 7.0 / 3.0);
  EXPECT_DOUBLE_EQ(capital_cost::classFactor("55"), 1.5);
  for (const char* other : {"", "8", "10", "43.10", " 43.1", "54 "})
    EXPECT_DOUBLE_EQ(capital_cost::classFactor(other), 0.5) << other;
}

using CapitalCost = BusinessTest;

// The claim shown decides: empty takes the whole, an entered 0 nothing, a
// larger one is held to the allowance.
TEST_F(CapitalCost, ClaimRule) {
  t2125("areaA_class_number2", "10");
  t2125("start_UCC2", "10000");
  t2125("cost_of_addition2", "4000");
  t2125("rate2", "30");
  expectCents("CCA2", 3600);
  t2125("CCA_claim2", "0");
  EXPECT_EQ(disp("CCA_claim2", "T2125"), "0.00") << "an entered 0 stays shown";
  expectCents("CCA2", 0);
  expectCents("end_UCC2", 14000);
  t2125("CCA_claim2", "5000");
  expectCents("CCA2", 3600);
  t2125("CCA_claim2", "1000");
  expectCents("CCA2", 1000);
  t2125("CCA_claim2", "");
  expectCents("CCA2", 3600);
  // The rows add up, and reach line 9936.
  t2125("start_UCC8", "1000");
  t2125("rate8", "20");
  expectCents("total_CCA", 3800);
  expectCents("line9936", 3800);
}

// Each area row takes its personal part off, never below 0.
TEST_F(CapitalCost, AreasBToE) {
  t2125("areaB_total_cost1", "1000");
  t2125("areaB_personal_part1", "250.40");
  t2125("areaB_total_cost4", "500");
  t2125("areaB_personal_part4", "800");
  expectCents("areaB_business_part1", 749.60);
  expectCents("areaB_business_part4", 0);
  expectCents("line9925", 749.60);
  t2125("areaC_total_cost2", "2000");
  t2125("areaD_proceed3", "300");
  t2125("areaE_proceed1", "4000");
  t2125("areaE_personal_part1", "1000");
  expectCents("line9927", 2000);
  expectCents("line9926", 300);
  expectCents("line9928", 3000);
}

}  // namespace
}  // namespace ledger::testing
