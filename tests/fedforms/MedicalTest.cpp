// Form MEDICAL: the rows and the three capped amounts, federal caps 10,000
// (attendant care without the disability amount), 20 % of the van up to
// 5,000 and moving up to 2,000; Ontario allows up to 4,633, 2,317 and 927
// more. T1 line 33099 adds every copy's total. Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/fedforms/FedFormsFixture.h"

namespace ledger::testing {
namespace {

struct CapCase {
  const char* name;
  const char* field;  // the entered amount: cost1, van1 or moving1
  const char* value;
  const char* noDisability;
  const char* allowed;   // the federal field
  const char* ontario;   // the Ontario field
  double federal, ontarioPart;
};

class MedicalCaps : public FedFormTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(MedicalCaps, FederalCapAndOntarioPart) {
  const CapCase& c = GetParam();
  use("MEDICAL");
  EXPECT_TRUE(enter("MEDICAL", "no_disability", c.noDisability));
  EXPECT_TRUE(enter("MEDICAL", c.field, c.value));
  EXPECT_DOUBLE_EQ(num(c.allowed, "MEDICAL"), c.federal);
  EXPECT_DOUBLE_EQ(num(c.ontario, "MEDICAL"), c.ontarioPart);
  EXPECT_DOUBLE_EQ(num("total", "MEDICAL"), c.federal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MedicalCaps,
    ::testing::Values(CapCase{"cost_12000", "cost1", "12000", "", "cost", "ONcost", 10000, 2000},
                      CapCase{"cost_marked", "cost1", "12000", "X", "cost", "ONcost", 12000, 0},
                      CapCase{"cost_20000", "cost1", "20000", "", "cost", "ONcost", 10000, 4633},
                      CapCase{"cost_under", "cost1", "8000", "", "cost", "ONcost", 8000, 0},
                      CapCase{"van_30000", "van1", "30000", "", "van", "ONvan", 5000, 1000},
                      CapCase{"van_50000", "van1", "50000", "", "van", "ONvan", 5000, 2317},
                      CapCase{"van_10000", "van1", "10000", "", "van", "ONvan", 2000, 0},
                      CapCase{"moving_2000", "moving1", "2000", "", "moving", "ONmoving", 2000, 0},
                      CapCase{"moving_3500", "moving1", "3500", "", "moving", "ONmoving", 2000, 927}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows and caps add up in each copy; the T1 adds the copies and takes off
// 3 % of net income (40,000 x 3 % = 1,200, under the 2,352 ceiling).
TEST_F(FedFormTest, MedicalCopiesReachLine33099) {
  set("T1", "line10100", "40000");  // as the slips make it
  copies("MEDICAL", 2);
  EXPECT_TRUE(enter("MEDICAL", "amount1", "400", 0));
  EXPECT_TRUE(enter("MEDICAL", "amount30", "350", 0));
  EXPECT_TRUE(enter("MEDICAL", "moving1", "250", 0));
  EXPECT_TRUE(enter("MEDICAL", "amount1", "500", 1));
  EXPECT_DOUBLE_EQ(num("subtotal", "MEDICAL", 0), 750);
  EXPECT_DOUBLE_EQ(num("total", "MEDICAL", 0), 1000);
  EXPECT_DOUBLE_EQ(num("total", "MEDICAL", 1), 500);
  EXPECT_DOUBLE_EQ(t1("line33099"), 1500);
  EXPECT_DOUBLE_EQ(t1("line33099_2"), 300);
}

// Until the form is first used its rows do not exist and it totals nothing.
TEST_F(FedFormTest, MedicalRowsWaitForTheFirstUse) {
  EXPECT_EQ(copyOf("MEDICAL")->field("amount1"), nullptr);
  EXPECT_NE(copyOf("MEDICAL")->field("total"), nullptr);
  use("MEDICAL");
  ASSERT_NE(copyOf("MEDICAL")->field("amount1"), nullptr);
  EXPECT_TRUE(enter("MEDICAL", "amount2", "75"));
  EXPECT_DOUBLE_EQ(num("total", "MEDICAL"), 75);
}

}  // namespace
}  // namespace ledger::testing
