// Form DONATION: receipts by row code, the U.S. income limit, the amounts
// carried forward and transferred within what is available, and the gift
// charts, as Schedule 9 and the T1 read them. Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "tests/fedforms/FedFormsFixture.h"

namespace ledger::testing {
namespace {

class Donation : public FedFormTest {
 protected:
  double don(const std::string& field, int ret = 0) { return num(field, "DONATION", 0, ret); }
  double s9(const std::string& line, int ret = 0) { return num(line, "S9", 0, ret); }
};

// The slips' donations land in row 1, in the U.S. column for codes "3" and "4".
TEST_F(Donation, SlipDonationsFillRowOneInTheColumnOfItsCode) {
  EXPECT_TRUE(enter("T4", "box46", "250"));
  EXPECT_DOUBLE_EQ(don("line1_1"), 250);
  for (const char* code : {"", "1", "2", "3", "4"}) {
    EXPECT_TRUE(enter("DONATION", "chart01_number1", code));
    const bool us = std::string(code) == "3" || std::string(code) == "4";
    EXPECT_DOUBLE_EQ(don("chart01_amount1"), us ? 0 : 250) << code;
    EXPECT_DOUBLE_EQ(don("chart01_amount1_1"), us ? 250 : 0) << code;
    EXPECT_DOUBLE_EQ(don("chart01_total") + don("chart01_total_1"), 250) << code;
  }
}

// Code "2" sends a Canadian amount to line 32900, code "3" a U.S. amount to
// line 33300; charts 01 and 31 count alike.
TEST_F(Donation, RowCodesSortTheReceiptsOnScheduleNine) {
  EXPECT_TRUE(enter("DONATION", "chart01_number2", "2"));
  EXPECT_TRUE(enter("DONATION", "chart01_amount2", "300"));
  EXPECT_TRUE(enter("DONATION", "chart01_amount3", "500"));
  EXPECT_TRUE(enter("DONATION", "chart31_amount40", "150"));
  EXPECT_TRUE(enter("DONATION", "chart31_number7", "3"));
  EXPECT_TRUE(enter("DONATION", "chart31_amount7_1", "100"));
  EXPECT_TRUE(enter("DONATION", "chart01_amount4_1", "200"));
  EXPECT_TRUE(enter("DONATION", "US_net_income", "10000"));  // limit 7,500: every U.S. dollar allowed
  EXPECT_DOUBLE_EQ(don("chart01_total"), 950);
  EXPECT_DOUBLE_EQ(don("chart01_total_1"), 300);
  EXPECT_DOUBLE_EQ(don("allow_US_donation"), 300);
  EXPECT_DOUBLE_EQ(s9("line1"), 650);      // 500 + 150
  EXPECT_DOUBLE_EQ(s9("line32900"), 300);
  EXPECT_DOUBLE_EQ(s9("line33300"), 100);
  EXPECT_DOUBLE_EQ(s9("line33400"), 200);
}

// Every row of both charts counts, the last ones too, in the spouse's return
// as in the principal's. Chart 01 rows 2 to 12 hold 10 x the row (770), rows
// 3 and 12 coded "2" (150); chart 31 rows 1 to 53 hold the row (1,431), rows
// 1 and 53 coded "2" (54). Line 1: 770 - 150 + 1,431 - 54 = 1,997.
TEST_F(Donation, EveryRowOfBothChartsReachesScheduleNineInEitherReturn) {
  couple();
  for (int ret : {1, 0}) {
    for (int row = 2; row <= 12; ++row)
      EXPECT_TRUE(
          enter("DONATION", "chart01_amount" + std::to_string(row), std::to_string(10 * row), 0, ret));
    for (int row = 1; row <= 53; ++row)
      EXPECT_TRUE(enter("DONATION", "chart31_amount" + std::to_string(row), std::to_string(row), 0, ret));
    for (const char* coded : {"chart01_number3", "chart01_number12", "chart31_number1", "chart31_number53"})
      EXPECT_TRUE(enter("DONATION", coded, "2", 0, ret));
    // U.S.: 400 in chart 31 row 52 coded "3", 100 in chart 01 row 12 (coded
    // "2", so not "3"); a limit of 7,500 allows all 500.
    EXPECT_TRUE(enter("DONATION", "chart31_number52", "3", 0, ret));
    EXPECT_TRUE(enter("DONATION", "chart31_amount52_1", "400", 0, ret));
    EXPECT_TRUE(enter("DONATION", "chart01_amount12_1", "100", 0, ret));
    EXPECT_TRUE(enter("DONATION", "US_net_income", "10000", 0, ret));
    EXPECT_DOUBLE_EQ(s9("line1", ret), 1997) << ret;
    EXPECT_DOUBLE_EQ(s9("line32900", ret), 204) << ret;
    EXPECT_DOUBLE_EQ(s9("line33300", ret), 400) << ret;
    EXPECT_DOUBLE_EQ(s9("line33400", ret), 100) << ret;
  }
  // The last row's code taken off in the spouse's return moves its 53 to line 1 there only.
  EXPECT_TRUE(enter("DONATION", "chart31_number53", "", 0, 1));
  EXPECT_DOUBLE_EQ(s9("line1", 1), 2050);
  EXPECT_DOUBLE_EQ(s9("line32900", 1), 151);
  EXPECT_DOUBLE_EQ(s9("line1", 0), 1997);
}

struct UsLimitCase {
  const char* name;
  const char* unrestricted;
  double allowed, carried;
};

class DonationUsLimit : public Donation, public ::testing::WithParamInterface<UsLimitCase> {};

// U.S. donations of 1,000 under a limit of 1,000 x 50 % = 500.
TEST_P(DonationUsLimit, UnrestrictedPartCountsInFullWithinTheTotal) {
  const UsLimitCase& c = GetParam();
  EXPECT_TRUE(enter("DONATION", "chart01_amount2_1", "1000"));
  EXPECT_TRUE(enter("DONATION", "US_net_income", "1000"));
  EXPECT_TRUE(enter("DONATION", "rate", "50"));
  EXPECT_TRUE(enter("DONATION", "unrestricted_US_donation", c.unrestricted));
  EXPECT_DOUBLE_EQ(don("US_donation_limit"), 500);
  EXPECT_DOUBLE_EQ(don("total_US_donation"), 1000);
  EXPECT_DOUBLE_EQ(don("allow_US_donation"), c.allowed);
  EXPECT_DOUBLE_EQ(don("US_donation_carry"), c.carried);
}

INSTANTIATE_TEST_SUITE_P(Cases, DonationUsLimit,
                         ::testing::Values(UsLimitCase{"none", "", 500, 500},
                                           UsLimitCase{"part", "300", 800, 200},
                                           UsLimitCase{"above_total", "1200", 1000, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Donation, DefaultUsRateIsSeventyFivePercent) {
  EXPECT_TRUE(enter("DONATION", "US_net_income", "1000"));
  EXPECT_DOUBLE_EQ(don("US_donation_limit"), 750);
}

// 1,000 of receipts and 200 of last year's row 2 may be carried: 1,200.
TEST_F(Donation, CarryForwardStaysWithinWhatIsAvailable) {
  EXPECT_TRUE(enter("DONATION", "chart01_amount2", "1000"));
  EXPECT_TRUE(enter("DONATION", "chart03_amount2", "200"));
  EXPECT_DOUBLE_EQ(don("chart04_available"), 1200);
  EXPECT_TRUE(enter("DONATION", "chart04_carry", "1200"));
  EXPECT_FALSE(enter("DONATION", "chart04_carry", "1200.01"));
  EXPECT_EQ(lastAlert(), "You can't carry forward more donations than the amount available.");
  EXPECT_DOUBLE_EQ(don("chart04_carry"), 1200);
  EXPECT_DOUBLE_EQ(s9("line1_3"), 0);  // 1000 + 200 − 1200
  // A receipt lowered to 500: available 700, the carry follows, and so does
  // Schedule 9 (500 + 200 − 700).
  EXPECT_TRUE(enter("DONATION", "chart01_amount2", "500"));
  EXPECT_DOUBLE_EQ(don("chart04_available"), 700);
  EXPECT_DOUBLE_EQ(don("chart04_carry"), 700);
  EXPECT_DOUBLE_EQ(s9("line1_3"), 0);
  // During batch work (a file being opened) the entry is kept.
  EXPECT_TRUE(enter("DONATION", "chart01_amount2", "1000"));
  enter("DONATION", "chart04_carry", "1200");
  beginBatch();
  set("DONATION", "chart01_amount2", "100");  // as the file being read stores it
  endBatch();
  EXPECT_DOUBLE_EQ(don("chart04_carry"), 1200);
}

TEST_F(Donation, TransfersAreRefusedAboveWhatIsAvailable) {
  EXPECT_TRUE(enter("DONATION", "chart01_amount2", "400"));
  EXPECT_TRUE(enter("DONATION", "chart01_amount2_1", "100"));
  EXPECT_TRUE(enter("DONATION", "chart02_amount1", "50"));
  EXPECT_FALSE(enter("DONATION", "transferTo1", "400.01"));
  EXPECT_EQ(lastAlert(), "You can't transfer more Canadian donations than the amount available.");
  EXPECT_FALSE(enter("DONATION", "transferTo1_1", "101"));
  EXPECT_EQ(lastAlert(), "You can't transfer more U.S. donations than the amount available.");
  EXPECT_FALSE(enter("DONATION", "transferTo2", "51"));
  EXPECT_EQ(lastAlert(), "You can't transfer more Canadian donations than the amount available.");
  EXPECT_TRUE(enter("DONATION", "transferTo2", "50"));
  EXPECT_EQ(alertCount(), 3u);
}

// Rows 2 to 5 plus this year's receipts: 200 + 1,000 = 1,200 may be carried
// before the gifts are touched; the oldest year's 300 may not be carried.
TEST_F(Donation, CarryAboveTheOrdinaryDonationsComesOutOfTheGifts) {
  EXPECT_TRUE(enter("DONATION", "chart01_amount2", "1000"));
  EXPECT_TRUE(enter("DONATION", "chart03_amount1", "300"));
  EXPECT_TRUE(enter("DONATION", "chart03_amount2", "200"));
  EXPECT_TRUE(enter("DONATION", "chart02_amount1", "500"));
  EXPECT_DOUBLE_EQ(don("chart04_available"), 1700);
  ASSERT_TRUE(enter("DONATION", "chart04_carry", "1500"));
  EXPECT_DOUBLE_EQ(don("transfer1_available"), 300);  // 500 + 1000 − 1200
  EXPECT_DOUBLE_EQ(don("transfer2_available"), 200);  // 500 − 300
  EXPECT_DOUBLE_EQ(s9("line34200"), 200);
}

// A gift transferred earlier stays at zero, never negative, when the carry
// leaves no gifts to transfer.
TEST_F(Donation, TransferOfGiftsNeverTurnsNegative) {
  EXPECT_TRUE(enter("DONATION", "chart01_amount2", "1000"));
  EXPECT_TRUE(enter("DONATION", "chart02_amount1", "100"));
  ASSERT_TRUE(enter("DONATION", "transferTo2", "100"));
  ASSERT_TRUE(enter("DONATION", "chart04_carry", "1100"));
  EXPECT_DOUBLE_EQ(don("transfer2_available"), 0);  // 100 + (1000 − 1100)
  EXPECT_DOUBLE_EQ(don("transferTo2"), 0);
  // A larger carry from a file makes the available amount negative; the
  // transfer stays 0.
  beginBatch();
  set("DONATION", "chart04_carry", "1500");  // as the file being read stores it
  endBatch();
  EXPECT_TRUE(enter("DONATION", "chart02_amount2", "0"));  // any later change recalculates
  EXPECT_DOUBLE_EQ(don("transferTo2"), 0);
  EXPECT_DOUBLE_EQ(s9("line15"), 0);
}

TEST_F(Donation, SpouseReceivesTheTransfers) {
  couple();
  EXPECT_TRUE(enter("DONATION", "chart01_amount2", "1000", 0, 0));
  EXPECT_TRUE(enter("DONATION", "chart01_amount2", "100", 0, 1));
  ASSERT_TRUE(enter("DONATION", "transferTo1", "400", 0, 0));
  EXPECT_DOUBLE_EQ(don("transferFrom1", 1), 400);
  EXPECT_DOUBLE_EQ(s9("line5", 0), 600);  // 1000 − 400
  EXPECT_DOUBLE_EQ(s9("line5", 1), 500);  // 100 + 400
}

TEST_F(Donation, GiftCharts) {
  set("S3", "capital_property_gain", "3000");  // as Schedule 3 works it out
  EXPECT_DOUBLE_EQ(don("chart1_line1"), 1500);
  EXPECT_TRUE(enter("DONATION", "chart1_line2", "2000"));
  EXPECT_DOUBLE_EQ(don("chart1_line3"), 0);
  EXPECT_TRUE(enter("DONATION", "chart2_line1", "700"));
  EXPECT_TRUE(enter("DONATION", "chart2_lineA", "900"));
  EXPECT_TRUE(enter("DONATION", "chart2_lineB", "800"));
  EXPECT_DOUBLE_EQ(don("chart2_line2"), 800);
  EXPECT_DOUBLE_EQ(don("chart2_line3"), 700);
  EXPECT_TRUE(enter("DONATION", "chart21_lineA", "40"));
  EXPECT_TRUE(enter("DONATION", "chart21_line1", "100"));
  EXPECT_DOUBLE_EQ(don("chart21_line3"), 0);  // min(40, 0) with B empty
  EXPECT_DOUBLE_EQ(s9("line33700"), 700);
}

// 1,000 donated, net income 50,000: 200 x 15 % + 800 x 29 % = 262.
TEST_F(Donation, ReceiptsReachTheDonationCredit) {
  set("T1", "line10100", "50000");  // as the slips make it
  EXPECT_TRUE(enter("DONATION", "chart01_amount2", "1000"));
  EXPECT_DOUBLE_EQ(s9("line32"), 262);
  EXPECT_DOUBLE_EQ(t1("line34900"), 262);
}

}  // namespace
}  // namespace ledger::testing
