// Form T1172, the additional tax on accumulated income payments, with the
// T1 calculating and the slips and Schedule 7 holding what a test stores:
// Part A with the RRSP offset, Part B, and the federal share in Quebec.
#include <gtest/gtest.h>

#include <string>

#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

class T1172 : public FedFormTest {
 protected:
  void SetUp() override {
    boot(registryCalculating({"T1172", "T1", "ID"}));
    province("ON");
    use("T1172");
  }
  double line(const std::string& name) { return num(name, "T1172"); }
  // RESP payments of a T4A slip, as the slip gives them to both parts (its
  // working values, on no page).
  void payments(const char* amount) {
    for (const char* box : {"box040", "line68270", "line68280"}) set("T4A", box, amount);
  }
};

TEST_F(T1172, PartATaxesThePaymentsLessTheRrspOffset) {
  EXPECT_EQ(printNum("T1172"), -1);
  payments("30000");
  EXPECT_TRUE(enter("S7", "line20800", "10000"));
  EXPECT_DOUBLE_EQ(line("line4"), 50000);
  EXPECT_DOUBLE_EQ(line("line2"), 10000);
  EXPECT_DOUBLE_EQ(line("line3"), 10000);
  EXPECT_DOUBLE_EQ(line("line6"), 50000);
  EXPECT_DOUBLE_EQ(line("line7"), 10000);
  EXPECT_DOUBLE_EQ(line("line8"), 20000);
  EXPECT_DOUBLE_EQ(line("line10"), 4000);
  EXPECT_DOUBLE_EQ(num("line41800", "T1"), 4000);
  EXPECT_EQ(printNum("T1172"), 0);

  ASSERT_TRUE(enter("T1172", "line5", "45000"));
  EXPECT_DOUBLE_EQ(line("line6"), 5000);
  EXPECT_DOUBLE_EQ(line("line7"), 5000);
  EXPECT_DOUBLE_EQ(line("line8"), 25000);
  EXPECT_DOUBLE_EQ(line("line10"), 5000);
}

// Mend: payments reduced in earlier years beyond the limit leave no offset;
// a negative line 6 would tax 40,000 of payments of 30,000.
TEST_F(T1172, AReductionAboveTheLimitLeavesNoOffset) {
  payments("30000");
  EXPECT_TRUE(enter("S7", "line20800", "10000"));
  ASSERT_TRUE(enter("T1172", "line5", "60000"));
  EXPECT_EQ(line("line6"), 0);
  EXPECT_EQ(line("line7"), 0);
  EXPECT_DOUBLE_EQ(line("line8"), 30000);
  EXPECT_DOUBLE_EQ(line("line10"), 6000);
}

TEST_F(T1172, PartBTaxesThePaymentsWhole) {
  payments("30000");
  EXPECT_TRUE(enter("S7", "line20800", "10000"));
  ASSERT_TRUE(enter("T1172", "part_B", "X"));
  EXPECT_EQ(line("line68270"), 0);
  EXPECT_EQ(line("line10"), 0);
  EXPECT_DOUBLE_EQ(line("line68280"), 30000);
  EXPECT_DOUBLE_EQ(line("line13"), 6000);
  EXPECT_DOUBLE_EQ(num("line41800", "T1"), 6000);
  ASSERT_TRUE(enter("T1172", "part_B", ""));
  EXPECT_DOUBLE_EQ(line("line68270"), 30000);
  EXPECT_EQ(line("line68280"), 0);
}

TEST_F(T1172, InQuebecTheFederalShareIsSixtyPercentOfTheGreaterTax) {
  payments("30000");
  EXPECT_TRUE(enter("S7", "line20800", "10000"));
  EXPECT_EQ(line("line14"), 0);
  province("QC");
  EXPECT_DOUBLE_EQ(line("line14"), 4000);
  EXPECT_DOUBLE_EQ(line("line16"), 2400);
  EXPECT_DOUBLE_EQ(num("line41800", "T1"), 2400);
  province("MB");
  EXPECT_EQ(line("line14"), 0);
  EXPECT_EQ(line("line16"), 0);
}

}  // namespace
}  // namespace ledger::testing
