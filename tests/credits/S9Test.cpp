// Schedule 9: donations and gifts. The limit of 75 % of net income plus 25 %
// of the gifted property's amounts, the first 200 at 15 %, the part matching
// taxable income above 210,371 at 33 % and the rest at 29 %; the donation
// rows by code, the US donations and the amount carried forward. Figures
// worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ScheduleFixture.h"

namespace ledger::testing {
namespace {

class S9 : public ScheduleTest {
 protected:
  double s9(const std::string& line) { return num(line, "S9"); }
  void donate(const char* amount) { set("DONATION", "chart01_total", amount); }
  void income(const char* net, const char* taxable) {
    set("T1", "line23600", net);
    set("T1", "line26000", taxable);
  }
};

struct CreditCase {
  const char* name;
  const char* donations, *netIncome, *taxableIncome, *line34210;
  double line34000, line16, line17, line26, line28, line32;
};

class S9Credit : public S9, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(S9Credit, CreditByTier) {
  const CreditCase& c = GetParam();
  donate(c.donations);
  income(c.netIncome, c.taxableIncome);
  if (*c.line34210) { EXPECT_TRUE(enter("S9", "line34210", c.line34210)); }
  EXPECT_DOUBLE_EQ(s9("line34000"), c.line34000);
  EXPECT_DOUBLE_EQ(s9("line16"), c.line16);
  EXPECT_DOUBLE_EQ(s9("line17"), c.line17);
  EXPECT_DOUBLE_EQ(s9("line26"), c.line26);
  EXPECT_DOUBLE_EQ(s9("line28"), c.line28);
  EXPECT_DOUBLE_EQ(s9("line32"), c.line32);
  EXPECT_DOUBLE_EQ(num("line34900", "T1"), c.line32);
  EXPECT_EQ(printNum("S9"), c.line32 != 0 ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S9Credit,
    ::testing::Values(
        // 150 x 15% = 22.50.
        CreditCase{"under_200", "150", "50000", "50000", "", 150, 150, 0, 0, 0, 22.50},
        // 200 x 15% = 30; 1000 x 29% = 290; 320.
        CreditCase{"above_200", "1200", "100000", "100000", "", 1200, 200, 1000, 0, 1000, 320},
        // 215371 - 210371 = 5000 at 33% = 1650; 4800 at 29% = 1392; 200 at 15% = 30;
        // 3072.
        CreditCase{"top_bracket", "10000", "215371", "215371", "", 10000, 200, 9800, 5000, 4800,
                   3072},
        // Taxable income at the threshold: nothing at 33%.
        CreditCase{"at_threshold", "1200", "210371", "210371", "", 1200, 200, 1000, 0, 1000, 320},
        // 75% of 100000 = 75000 limits 80000; 30 + 74800 x 29% = 30 + 21692 = 21722.
        CreditCase{"net_income_limit", "80000", "100000", "100000", "", 75000, 200, 74800, 0, 74800,
                   21722},
        // line 20 = 1000 - 500 = 500, line 21 = min(200, 500) = 200, line 22 = 700;
        // line 26 = min(700, 5000) = 700 x 33% = 231; line 28 = 1000 - 700 = 300 x 29% = 87;
        // 231 + 87 + 30 = 348.
        CreditCase{"line34210_taken_out", "1200", "215371", "215371", "500", 1200, 200, 1000, 700,
                   300, 348}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(S9, GiftedPropertyRaisesTheLimit) {
  donate("90000");
  income("100000", "100000");
  set("DONATION", "chart1_line3", "20000");
  set("DONATION", "chart2_line3", "4000");
  // line 10 = 4000 + 20000 = 24000; 25% = 6000; limit 75000 + 6000 = 81000.
  EXPECT_DOUBLE_EQ(s9("line10"), 24000);
  EXPECT_DOUBLE_EQ(s9("line12"), 81000);
  EXPECT_DOUBLE_EQ(s9("line34000"), 81000);
  // The limit never passes net income: 75000 + 25% x 200000 = 125000 -> 100000.
  set("DONATION", "chart1_line3", "196000");
  EXPECT_DOUBLE_EQ(s9("line12"), 100000);
  EXPECT_DOUBLE_EQ(s9("line34000"), 90000);
}

TEST_F(S9, ThresholdEnteredByTheUser) {
  donate("10000");
  income("215371", "215371");
  EXPECT_TRUE(enter("S9", "line24", "214371"));
  // 215371 - 214371 = 1000 at 33% = 330; 8800 at 29% = 2552; + 30 = 2912.
  EXPECT_DOUBLE_EQ(s9("line25"), 1000);
  EXPECT_DOUBLE_EQ(s9("line32"), 2912);
}

TEST_F(S9, CulturalGiftsAndSpouseTransfers) {
  income("50000", "50000");
  set("DONATION", "chart02_total", "300");
  set("T5013", "box183", "200");
  donate("1000");
  EXPECT_TRUE(enter("DONATION", "transferTo1", "400"));
  EXPECT_TRUE(enter("DONATION", "transferFrom2", "100"));
  // Gifts 300 + 200 = 500, + 100 from the spouse = 600; donations 1000 - 400 = 600.
  EXPECT_DOUBLE_EQ(s9("line34200_1"), 500);
  EXPECT_DOUBLE_EQ(s9("line5"), 600);
  EXPECT_DOUBLE_EQ(s9("line34200"), 600);
  EXPECT_DOUBLE_EQ(s9("line15"), 1200);
}

TEST_F(S9, DonationRowsByCode) {
  EXPECT_TRUE(enter("DONATION", "chart01_number1", "2"));
  set("DONATION", "chart01_amount1", "100");
  EXPECT_TRUE(enter("DONATION", "chart31_amount53", "50"));
  EXPECT_TRUE(enter("DONATION", "chart01_amount12", "25"));
  EXPECT_DOUBLE_EQ(s9("line32900"), 100);
  EXPECT_DOUBLE_EQ(s9("line1"), 75);  // 50 + 25, code "2" left out
  // US column: the rows' share of the allowable US donations.
  EXPECT_TRUE(enter("DONATION", "chart01_number3", "3"));
  EXPECT_TRUE(enter("DONATION", "chart01_amount3_1", "300"));
  EXPECT_TRUE(enter("DONATION", "chart31_amount2_1", "100"));
  EXPECT_DOUBLE_EQ(s9("line33300"), 0);  // no US donations available yet
  set("DONATION", "allow_US_donation", "200");
  set("DONATION", "total_US_donation", "400");
  // 300 x 200 / 400 = 150; 100 x 200 / 400 = 50.
  EXPECT_DOUBLE_EQ(s9("line33300"), 150);
  EXPECT_DOUBLE_EQ(s9("line33400"), 50);
}

TEST_F(S9, CarryForwardTakenFromDonationsFirst) {
  income("50000", "50000");
  donate("1000");
  set("DONATION", "chart03_total", "200");
  EXPECT_TRUE(enter("DONATION", "chart03_amount2", "200"));
  set("DONATION", "chart02_total", "500");
  EXPECT_TRUE(enter("DONATION", "chart04_carry", "400"));
  // Carriable 1000 + 200 = 1200 >= 400: donations 1000 + 200 - 400 = 800; gifts 500.
  EXPECT_DOUBLE_EQ(s9("line1_3"), 800);
  EXPECT_DOUBLE_EQ(s9("line34200"), 500);
  EXPECT_DOUBLE_EQ(s9("line15"), 1300);
  // Carried 1500 > 1200: donations lose 1200 (1000 + 200 - 1200 = 0), gifts the
  // other 300 (500 - 300 = 200).
  EXPECT_TRUE(enter("DONATION", "chart04_carry", "1500"));
  EXPECT_DOUBLE_EQ(s9("line1_3"), 0);
  EXPECT_DOUBLE_EQ(s9("line34200"), 200);
  EXPECT_DOUBLE_EQ(s9("line32"), 30);  // 200 x 15%
}

// More carried forward than there is to carry: the gifts fall below zero,
// but the total claimed and the credit stay at zero.
TEST_F(S9, CreditNeverNegativeWhenTheCarryForwardExceedsTheGifts) {
  income("50000", "50000");
  donate("1000");
  set("DONATION", "chart02_total", "100");
  set("DONATION", "chart04_carry", "1500");  // more than there is to carry: refused as entered
  // Gifts 100 + (1000 - 1500) = -400.
  EXPECT_DOUBLE_EQ(s9("line34200"), -400);
  EXPECT_DOUBLE_EQ(s9("line15"), 0);
  EXPECT_DOUBLE_EQ(s9("line32"), 0);
  EXPECT_DOUBLE_EQ(num("line34900", "T1"), 0);
}

}  // namespace
}  // namespace ledger::testing
