// The British Columbia and Saskatchewan credit forms on a whole return, from
// the T4 slip to the refund, with every form of the program calculating.
#include <gtest/gtest.h>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

using CreditFormsOnTheReturn = ProvincialReturnTest;

// BC479's credits are refundable and limited by no tax: each one raises the
// refund by its whole amount.
TEST_F(CreditFormsOnTheReturn, BritishColumbiaTrainingCreditsRaiseTheRefund) {
  resident("BC");
  slip("50000", "2371.50", "810.00", "7000");
  const double before = refund();
  ASSERT_TRUE(enter("T1014", "line1", "1000"));
  EXPECT_NEAR(refund() - before, 1000, 1e-6);
  // An employer's worksheet: 20 % of 10,000.
  ASSERT_TRUE(enter("T10141WS", "line5", "10000"));
  EXPECT_NEAR(refund() - before, 3000, 1e-6);
  // The shipbuilding credit is not taken beside the training credit for employers.
  ASSERT_TRUE(enter("T10142WS", "line5", "10000"));
  EXPECT_NEAR(refund() - before, 3000, 1e-6);
  ASSERT_TRUE(enter("T10141WS", "line5", ""));
  EXPECT_NEAR(refund() - before, 3000, 1e-6) << "2,000 of shipbuilding in place of 2,000 of training";
  EXPECT_DOUBLE_EQ(value("BC479", "line60570"), 2000);
}

// A gain of 40,000 on qualified small business corporation shares, whose
// taxable half the capital gains deduction of T657 takes whole: nothing is
// left for the Saskatchewan credit, which never credits what the deduction
// already kept from tax.
TEST_F(CreditFormsOnTheReturn, NoSaskatchewanCreditOnGainsTheDeductionTakes) {
  resident("SK");
  slip("60000", "2748.90", "972.00", "9000");
  ASSERT_TRUE(enter("S3", "first_proceeds", "50000"));
  ASSERT_TRUE(enter("S3", "first_ACB", "10000"));
  EXPECT_DOUBLE_EQ(t1("line12700"), 20000);
  ASSERT_DOUBLE_EQ(t1("line25400"), 20000);
  EXPECT_DOUBLE_EQ(value("T1237", "line2"), 40000);
  EXPECT_DOUBLE_EQ(value("T1237", "line10"), 20000);
  EXPECT_DOUBLE_EQ(value("T1237", "line12"), 0);
  EXPECT_DOUBLE_EQ(value("T1237", "line13"), 0);
  EXPECT_DOUBLE_EQ(value("T1237", "line28"), 0);
  EXPECT_DOUBLE_EQ(value("SK428", "line61499"), 0);
  EXPECT_EQ(printNum("T1237"), -1);
}

}  // namespace
}  // namespace ledger::testing
