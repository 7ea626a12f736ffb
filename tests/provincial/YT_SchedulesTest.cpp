// The Yukon worksheet and schedules 2 and 11. Figures worked by hand from
// the year's Yukon amounts: lowest rate 6.4 % to 47,630, 9 % (base 3,048)
// above it; basic amount 12,069; dividend credit 12.02 % of eligible and
// 2.3 % of other dividends; political contributions credited at 75 % of the
// first 400, 50 % of the next 350 and 33.33 % of the next 525.
#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/Clearing.h"
#include "engine/model/Engine.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class YTSchedules : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("YT", {"ID", "YT428", "YT428WS", "YT(S2)", "YT(S11)"}); }
  double yt(const std::string& line, int ret = 0) { return value("YT428", line, ret); }
  double ws(const std::string& line) { return value("YT428WS", line); }
  double s2(const std::string& line, int ret = 0) { return value("YT(S2)", line, ret); }
  double s11(const std::string& line) { return value("YT(S11)", line); }
};

// ---------------------------------------------------------------- worksheet

TEST_F(YTSchedules, DividendCreditOfEitherKind) {
  set("T1", "line12000", "2540");
  set("T1", "line12010", "1160");
  set("T1WS", "line12010", "1160");
  EXPECT_DOUBLE_EQ(ws("line61520_line3"), 1380);    // eligible: 2540 − 1160
  EXPECT_DOUBLE_EQ(ws("line61520_line4"), 26.68);   // 1160 × 2.3 %
  EXPECT_DOUBLE_EQ(ws("line61520_line5"), 165.88);  // 1380 × 12.02 % = 165.876
  EXPECT_DOUBLE_EQ(ws("line61520_line6"), 192.56);
  EXPECT_DOUBLE_EQ(ws("line61520_line0"), 305.31);  // 2540 × 12.02 % = 305.308
  EXPECT_DOUBLE_EQ(yt("line61520"), 192.56);
  // Only eligible dividends: the credit on all of them.
  set("T1", "line12010", "0");
  set("T1WS", "line12010", "0");
  EXPECT_DOUBLE_EQ(ws("line61520_line1"), 0);
  EXPECT_DOUBLE_EQ(ws("line61520_line6"), 0);
  EXPECT_DOUBLE_EQ(yt("line61520"), 305.31);
}

TEST_F(YTSchedules, PoliticalContributionChart) {
  const struct {
    const char* contributions;
    double col1, col2, col3, line57;
  } cases[] = {
      {"0", 0, 0, 0, 0},
      {"400", 300, 0, 0, 300},          // 400 × 75 %
      {"401", 0, 300.5, 0, 300.5},      // 300 + 1 × 50 %
      {"750", 0, 475, 0, 475},          // 300 + 350 × 50 %
      {"751", 0, 0, 475.33, 475.33},    // 475 + 1 × 33.33 %
      {"1275", 0, 0, 649.98, 649.98},   // 475 + 525 × 33.33 % = 649.9825
      {"1276", 0, 0, 0, 650},           // above the last band: the maximum
      {"5000", 0, 0, 0, 650},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("YT428", "line63850", c.contributions));
    EXPECT_DOUBLE_EQ(ws("line57_col1_line7"), c.col1) << c.contributions;
    EXPECT_DOUBLE_EQ(ws("line57_col2_line7"), c.col2) << c.contributions;
    EXPECT_DOUBLE_EQ(ws("line57_col3_line7"), c.col3) << c.contributions;
    EXPECT_DOUBLE_EQ(yt("line57"), c.line57) << c.contributions;
  }
}

// Yukon takes its age amount and disability supplement from the federal
// return: the worksheet has no charts for them, and a part-year resident
// gets the same dividend credit.
TEST_F(YTSchedules, WorksheetHasNoAgeOrSupplementChart) {
  EXPECT_EQ(copyOf("YT428WS")->field("line58080_line7"), nullptr);
  EXPECT_EQ(copyOf("YT428WS")->field("line58440_line5"), nullptr);
  ASSERT_NE(copyOf("YT428WS")->field("line7_9_line1"), nullptr);
  ASSERT_NE(copyOf("YT428WS")->field("line17_19_line3"), nullptr);
  partYearRate("0.5");
  set("T1", "line12000", "1000");
  EXPECT_DOUBLE_EQ(ws("line61520_line0"), 120.2);
  EXPECT_EQ(printNum("YT428WS"), -1);
}

// ---------------------------------------------------------------- schedule 2

TEST_F(YTSchedules, SpouseTransferEntryLimits) {
  // Any 0 passes, whatever the marital status and the spouse's birth year.
  EXPECT_TRUE(enter("YT(S2)", "line59020", "0"));
  EXPECT_FALSE(enter("YT(S2)", "line59020", "100"));
  EXPECT_EQ(lastAlert(), "Date of birth for your spouse on form ID has not been entered.");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1955"));
  EXPECT_FALSE(enter("YT(S2)", "line59020", "100"));
  EXPECT_EQ(lastAlert(), "Your spouse must be 65 or older to claim the credit. (Form ID)");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1954"));
  EXPECT_FALSE(enter("YT(S2)", "line59020", "7494.01"));
  EXPECT_EQ(lastAlert(), "Line 59020 can't be more than $7,494.");
  EXPECT_FALSE(enter("YT(S2)", "line59020", "7494"));  // within the limit, but no spouse
  EXPECT_EQ(lastAlert(),
            "You must be married or living common-law to claim the credit (form ID).\n"
            "If your marital status changed in this tax year, designate it on form APPENDIX.");
  tick("ID", "married");
  EXPECT_TRUE(enter("YT(S2)", "line59020", "7494"));

  const struct {
    const char* birthYear;
    const char* amount;
    bool accepted;
    const char* message;
  } disability[] = {
      {"2001", "8416", true, nullptr},
      {"2001", "8417", false, "Line 59070 can't be more than $8,416."},
      {"2002", "13325", true, nullptr},  // a spouse under 18
      {"2002", "13326", false, "Line 59070 can't be more than $13,325."},
  };
  for (const auto& d : disability) {
    EXPECT_TRUE(enter("ID", "spouse_DOB_year", d.birthYear));
    EXPECT_EQ(enter("YT(S2)", "line59070", d.amount), d.accepted) << d.birthYear << " " << d.amount;
    if (d.message) { EXPECT_EQ(lastAlert(), d.message); }
  }
  EXPECT_TRUE(enter("YT(S2)", "line59090", "5000"));
  EXPECT_FALSE(enter("YT(S2)", "line59090", "5000.01"));
  EXPECT_EQ(lastAlert(), "Line 59090 can't be more than $5,000.");
}

// A single return: the spouse's amounts entered, the own-tax rule not
// applied. The federal amounts for infirm children (line 59040) and the
// pension amount (line 59050, not capped) come from this return's S2.
TEST_F(YTSchedules, SingleReturnTransfer) {
  tick("ID", "married");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  partYearRate("0.5");  // a single return's share of the year for the spouse too
  EXPECT_TRUE(enter("S2", "line35300", "2000"));
  EXPECT_TRUE(enter("S2", "line35500", "2000"));
  ASSERT_TRUE(enter("YT(S2)", "line59020", "7494"));
  ASSERT_TRUE(enter("YT(S2)", "line59090", "1000"));
  ASSERT_TRUE(enter("YT(S2)", "line7", "20000"));
  ASSERT_TRUE(enter("YT(S2)", "line8", "15000"));
  EXPECT_DOUBLE_EQ(s2("line59040"), 2000);
  EXPECT_DOUBLE_EQ(s2("line59050"), 2000);
  // 7494 × 50 % + 2000 × 50 % + 2000 + 0 + 1000
  EXPECT_DOUBLE_EQ(s2("line6"), 7747);
  EXPECT_DOUBLE_EQ(s2("line59120"), 5000);
  EXPECT_DOUBLE_EQ(s2("line10"), 2747);
  EXPECT_DOUBLE_EQ(yt("line58640"), 2747);
  EXPECT_EQ(printNum("YT(S2)"), 0);
  // The spouse's income left after the spouse's credits uses it all.
  ASSERT_TRUE(enter("YT(S2)", "line8", "10000"));
  EXPECT_DOUBLE_EQ(s2("line10"), 0);
  EXPECT_EQ(printNum("YT(S2)"), -1);
}

// A couple: the spouse's lines come from the spouse's return, and a
// claimant whose own credits cover the Yukon tax takes no transfer.
TEST_F(YTSchedules, CoupleReadsTheSpousesReturn) {
  couple();
  recal_spouse();
  province("YT", 1);
  for (int ret = 0; ret < 2; ++ret) tick("ID", "married", ret);
  // The claimant's answer, as the spouse's appendix mirrors it.
  set("APPENDIX", "spouseT2201_spouse", "X", 0, 1);
  set("T1", "line31600", "8416", 0, 1);   // the spouse's disability amount
  set("T1", "line26000", "47630", 0, 1);  // at the second threshold: the income itself
  EXPECT_DOUBLE_EQ(s2("line59070"), 8416);
  EXPECT_DOUBLE_EQ(s2("line7"), 47630);
  set("T1", "line26000", "50000", 0, 1);
  // (3048 + 2370 × 9 %) / 6.4 % = 3261.30 / 0.064
  EXPECT_DOUBLE_EQ(s2("line7"), 50957.81);
  // The spouse's own credits: the basic amount and the disability amount
  // are not among them; line 58560 would be.
  EXPECT_DOUBLE_EQ(s2("line8"), 12069);
  EXPECT_DOUBLE_EQ(s2("line59120"), 38888.81);
  EXPECT_DOUBLE_EQ(s2("line10"), 0);
  set("T1", "line26000", "10000", 0, 1);
  EXPECT_DOUBLE_EQ(s2("line59120"), 0);
  // The claimant's own tax: 20000 × 6.4 % = 1280 above 12069 × 6.4 % = 772.42.
  set("T1", "line26000", "20000", 0, 0);
  EXPECT_DOUBLE_EQ(s2("line10"), 8416);
  EXPECT_DOUBLE_EQ(yt("line58640"), 8416);
  // 12069 at the lowest rate covers a tax of 772.42 or less: nothing is
  // transferred.
  set("T1", "line26000", "12000", 0, 0);
  EXPECT_DOUBLE_EQ(s2("line10"), 0);
}

// ---------------------------------------------------------------- schedule 11

TEST_F(YTSchedules, TuitionClaimedTransferredAndCarriedForward) {
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "1000"));
  set("S11", "line32000", "6000");
  set("T1", "line26000", "15000");
  EXPECT_DOUBLE_EQ(s11("line3"), 7000);
  EXPECT_DOUBLE_EQ(s11("line4"), 15000);
  EXPECT_DOUBLE_EQ(s11("line5"), 12069);  // the basic amount alone
  EXPECT_DOUBLE_EQ(s11("line6"), 2931);
  EXPECT_DOUBLE_EQ(s11("line7"), 1000);   // the carried amount first
  EXPECT_DOUBLE_EQ(s11("line9"), 1931);   // then this year's fees
  EXPECT_DOUBLE_EQ(s11("line10"), 2931);
  EXPECT_DOUBLE_EQ(yt("line58560"), 2931);
  EXPECT_DOUBLE_EQ(s11("line13"), 4069);
  EXPECT_DOUBLE_EQ(s11("line14"), 5000);
  EXPECT_DOUBLE_EQ(s11("line16"), 3069);  // 5000 − 1931
  EXPECT_FALSE(enter("YT(S11)", "line59200", "3069.01"));
  EXPECT_EQ(lastAlert(), "Line 59200 can't be greater than line 16.");
  EXPECT_TRUE(enter("YT(S11)", "line59200", "3069"));
  EXPECT_DOUBLE_EQ(s11("line18"), 1000);
  // Months of enrolment count for nothing in Yukon.
  set("S11", "line32020", "8");
  set("S11", "line32010", "2");
  EXPECT_DOUBLE_EQ(s11("line3"), 7000);
  // More room claims more of the fees; the transfer comes down to the new
  // maximum: 5000 − 3931.
  set("T1", "line26000", "17000");
  EXPECT_DOUBLE_EQ(s11("line9"), 3931);
  EXPECT_DOUBLE_EQ(s11("line16"), 1069);
  EXPECT_DOUBLE_EQ(value("YT(S11)", "line59200"), 1069);
  EXPECT_DOUBLE_EQ(s11("line18"), 1000);  // 7000 − 4931 − 1069
  EXPECT_EQ(printNum("YT(S11)"), 0);
}

TEST_F(YTSchedules, TuitionRoomAboveTheFirstBracket) {
  set("S11", "line32000", "100000");
  set("T1", "line26000", "60000");
  // 3048 + 12370 × 9 % = 4161.30, at 6.4 %
  EXPECT_DOUBLE_EQ(s11("line4"), 65020.31);
  EXPECT_DOUBLE_EQ(s11("line9"), 52951.31);  // 65020.31 − 12069
  EXPECT_DOUBLE_EQ(s11("line16"), 0);        // all of the first 5000 claimed
  EXPECT_DOUBLE_EQ(s11("line18"), 47048.69);
}

TEST_F(YTSchedules, NothingEnteredIsNotPrinted) {
  EXPECT_DOUBLE_EQ(s11("line10"), 0);
  EXPECT_DOUBLE_EQ(s11("line18"), 0);
  EXPECT_EQ(printNum("YT(S11)"), -1);
}

}  // namespace
}  // namespace ledger::testing
