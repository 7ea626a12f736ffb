// Form T2204: EI premium overpayment. Insurable earnings count up to 53,100;
// premiums are 1.62 % (at most 860.22), or 1.25 % in Quebec (at most
// 663.75); T4 earnings under 2,000 carry no premium unless a Schedule 13
// agreement adds self-employment earnings. Figures worked out by hand.
#include <gtest/gtest.h>

#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/AmountText.h"

namespace ledger::testing {
namespace {

struct OverpaymentCase {
  const char* name;
  const char* province;
  const char* insurable;  // T4 box 24
  const char* premiums;   // T4 box 18
  const char* agreement;  // Schedule 13
  double line1, line7, line8, line10, line11, line12;
};

class T2204Overpayment : public FedFormTest, public ::testing::WithParamInterface<OverpaymentCase> {};

TEST_P(T2204Overpayment, PremiumsDeductedAgainstPremiumsPayable) {
  const OverpaymentCase& c = GetParam();
  province(c.province);
  EXPECT_TRUE(enter("S13", "agreement", c.agreement));
  EXPECT_TRUE(enter("T4", "box24", c.insurable));
  EXPECT_TRUE(enter("T4", "box18", c.premiums));
  EXPECT_DOUBLE_EQ(num("part2_line1", "T2204"), c.line1);
  EXPECT_DOUBLE_EQ(num("part2_line4", "T2204"), amountOf(c.premiums));
  EXPECT_DOUBLE_EQ(num("part2_line7", "T2204"), c.line7);
  EXPECT_DOUBLE_EQ(num("part2_line8", "T2204"), c.line8);
  EXPECT_DOUBLE_EQ(num("part2_line9", "T2204"), amountOf(c.premiums));
  EXPECT_DOUBLE_EQ(num("part2_line10", "T2204"), c.line10);
  EXPECT_DOUBLE_EQ(num("part2_line11", "T2204"), c.line11);
  EXPECT_DOUBLE_EQ(num("part2_line12", "T2204"), c.line12);
  EXPECT_EQ(printNum("T2204"), c.line12 != 0 ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T2204Overpayment,
    ::testing::Values(
        // 1,500 without an agreement: no premium, everything deducted is refunded.
        OverpaymentCase{"under_2000", "ON", "1500", "24.30", "", 0, 0, 24.30, 0, 24.30, 24.30},
        // With an agreement the 1,500 count: 1500 x 1.62% = 24.30 payable.
        OverpaymentCase{"under_2000_agreement", "ON", "1500", "24.30", "X", 1500, 0, 24.30, 24.30,
                        0, 24.30},
        // 60,000 count up to 53,100: 860.22 payable, 900 − 860.22 = 39.78 over.
        OverpaymentCase{"above_maximum", "ON", "60000", "900", "", 53100, 51100, 0, 860.22, 39.78,
                        39.78},
        // Quebec: 53,100 x 1.25% = 663.75.
        OverpaymentCase{"quebec_maximum", "QC", "60000", "663.75", "", 53100, 51100, 0, 663.75, 0,
                        0},
        // 50,000 x 1.62% = 810, deducted exactly.
        OverpaymentCase{"exact", "ON", "50000", "810", "", 50000, 48000, 0, 810, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// T1 line 31200 claims what was deducted less the overpayment, within the
// premiums payable; line 45000 refunds the overpayment above $1.
TEST_F(FedFormTest, T2204FeedsTheEiCreditAndTheRefund) {
  province("ON");
  EXPECT_TRUE(enter("T4", "box24", "60000"));
  EXPECT_TRUE(enter("T4", "box18", "900"));
  EXPECT_DOUBLE_EQ(t1("line31200"), 860.22);  // min(900 − 39.78, 51100, 860.22)
  EXPECT_DOUBLE_EQ(t1("line45000"), 39.78);
  EXPECT_TRUE(enter("T4", "box18", "860.50"));  // 0.28 over: too small to refund
  EXPECT_DOUBLE_EQ(num("part2_line12", "T2204"), 0.28);
  EXPECT_DOUBLE_EQ(t1("line45000"), 0);
  EXPECT_DOUBLE_EQ(t1("line31200"), 860.22);
}

TEST_F(FedFormTest, T2204FollowsAChangeOfProvince) {
  province("ON");
  EXPECT_TRUE(enter("T4", "box24", "60000"));
  EXPECT_DOUBLE_EQ(num("part2_line10", "T2204"), 860.22);
  province("QC");
  EXPECT_DOUBLE_EQ(num("part2_line10", "T2204"), 663.75);
  province("MB");
  EXPECT_DOUBLE_EQ(num("part2_line10", "T2204"), 860.22);
}

}  // namespace
}  // namespace ledger::testing
