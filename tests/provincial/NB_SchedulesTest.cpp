// The New Brunswick schedules 2 and 11: the amounts transferred from the
// spouse, on a single return (entered, with their limits) and on a couple's
// (from the spouse's return), and the tuition amounts claimed, transferred
// and carried forward. Figures from the year's amounts: basic amount 10,264,
// first bracket 9.68 % to 42,592.
#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/Clearing.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/BatchLimits.h"
#include "engine/model/Engine.h"
#include "forms/provincial/mj/ProvincialSheets.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class NBSchedules : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("NB", {"ID", "NB428", "NB428WS", "NB(S2)", "NB(S11)"});
    adjustSheets("NB");
  }
  double s2(const std::string& line, int ret = 0) { return value("NB(S2)", line, ret); }
  double s11(const std::string& line, int ret = 0) { return value("NB(S11)", line, ret); }
  void income(const std::string& amount, int ret = 0) {
    set("T1", "line23600", amount, 0, ret);
    set("T1", "line23600_TOSI", amount, 0, ret);
    set("T1", "line26000", amount, 0, ret);
  }
};

TEST_F(NBSchedules, SingleReturnEntriesWithinTheYearsLimits) {
  // An entry of 0 needs neither a spouse's date of birth nor a marital status.
  EXPECT_TRUE(enter("NB(S2)", "line59020", "0"));
  EXPECT_FALSE(enter("NB(S2)", "line59020", "1000"));
  EXPECT_EQ(lastAlert(), "Date of birth for your spouse on form ID has not been entered.");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1955"));
  EXPECT_FALSE(enter("NB(S2)", "line59020", "1000"));
  EXPECT_EQ(lastAlert(), "Your spouse must be 65 or older to claim the credit. (Form ID)");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1954"));
  EXPECT_FALSE(enter("NB(S2)", "line59020", "5012.01"));
  EXPECT_EQ(lastAlert(), "Line 59020 can't be more than $5,012.");
  EXPECT_FALSE(enter("NB(S2)", "line59020", "5012"));
  EXPECT_EQ(lastAlert(),
            "You must be married or living common-law to claim the credit (form ID).\n"
            "If your marital status changed in this tax year, designate it on form APPENDIX.");
  tick("ID", "married");
  EXPECT_TRUE(enter("NB(S2)", "line59020", "5012"));
  EXPECT_FALSE(enter("NB(S2)", "line59070", "8311"));
  EXPECT_EQ(lastAlert(), "Line 59070 can't be more than $8,310.");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "2002"));  // under 18: the higher limit
  EXPECT_TRUE(enter("NB(S2)", "line59070", "13158"));
  EXPECT_FALSE(enter("NB(S2)", "line59090", "5001"));
  EXPECT_EQ(lastAlert(), "Line 59090 can't be more than $5,000.");
}

TEST_F(NBSchedules, SingleReturnTransferIsWhatTheSpousesTaxLeaves) {
  tick("ID", "married");
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  EXPECT_TRUE(enter("NB(S2)", "line59020", "3000"));
  EXPECT_TRUE(enter("S2", "line35500", "2000"));
  EXPECT_DOUBLE_EQ(s2("line59050"), 1000);  // the pension amount at most 1,000
  EXPECT_TRUE(enter("NB(S2)", "line6", "12000"));
  EXPECT_TRUE(enter("NB(S2)", "line7", "11000"));
  EXPECT_DOUBLE_EQ(s2("line5"), 4000);
  EXPECT_DOUBLE_EQ(s2("line59120"), 1000);
  EXPECT_DOUBLE_EQ(s2("line9"), 3000);
  EXPECT_EQ(printNum("NB(S2)"), 0);
  EXPECT_DOUBLE_EQ(value("NB428", "line58640"), 3000);
  EXPECT_TRUE(enter("NB(S2)", "line7", "0"));  // the spouse's own tax needs more than all of it
  EXPECT_DOUBLE_EQ(s2("line9"), 0);
  EXPECT_EQ(printNum("NB(S2)"), -1);
}

// A couple: the spouse, 65 or older with 10,000 of income, needs none of the
// age amount, and the taxpayer's own credits do not cover the tax.
TEST_F(NBSchedules, CoupleTakesTheSpousesUnusedAmounts) {
  couple();
  recal_spouse();  // as adding the spouse's return does
  for (int ret = 0; ret < 2; ++ret) tick("ID", "married", ret);
  use("NB428WS", 1);
  use("NB(S11)", 1);
  set("T1WS", "line30100_line1", "7494", 0, 1);
  income("10000", 1);
  income("60000", 0);
  EXPECT_DOUBLE_EQ(value("NB428", "line58080", 1), 5012);
  EXPECT_DOUBLE_EQ(s2("line59020"), 5012);
  EXPECT_DOUBLE_EQ(s2("line6"), 10000);  // the spouse's taxable income, in the first bracket
  EXPECT_DOUBLE_EQ(s2("line7"), 10264);
  EXPECT_DOUBLE_EQ(s2("line9"), 5012);
  EXPECT_DOUBLE_EQ(value("NB428", "line58640"), 5012);
  // The spouse's tuition transfer, unless it goes to someone else.
  set("S11", "line32000", "3000", 0, 1);
  EXPECT_TRUE(enter("NB(S11)", "line59200", "2000", 0, 1));
  EXPECT_DOUBLE_EQ(s2("line59090"), 2000);
  tick("NB(S11)", "line59200_1", 1);
  EXPECT_DOUBLE_EQ(s2("line59090"), 0);
  // Own credits at the lowest rate at least the tax: nothing is transferred.
  income("10000", 0);
  EXPECT_DOUBLE_EQ(s2("line9"), 0);
}

TEST_F(NBSchedules, TuitionClaimedWithinTheRoomOfTheTax) {
  set("S11", "line32000", "3000");
  EXPECT_TRUE(enter("NB(S11)", "line59141", "1000"));
  income("20000");
  // Room 20000 − 10264: first the 1,000 of earlier years, then this year's.
  EXPECT_DOUBLE_EQ(s11("line8"), 9736);
  EXPECT_DOUBLE_EQ(s11("line9"), 1000);
  EXPECT_DOUBLE_EQ(s11("line11"), 3000);
  EXPECT_DOUBLE_EQ(s11("line12"), 4000);
  EXPECT_DOUBLE_EQ(value("NB428", "line58560"), 4000);
  EXPECT_DOUBLE_EQ(s11("line18"), 0);
  EXPECT_DOUBLE_EQ(s11("line20"), 0);
  // No room: this year's fees are transferable up to 5,000; the entered
  // amount of earlier years is not.
  income("9000");
  EXPECT_DOUBLE_EQ(s11("line12"), 0);
  EXPECT_DOUBLE_EQ(s11("line18"), 3000);
  EXPECT_DOUBLE_EQ(s11("line20"), 4000);
  set("S11", "line32000", "7000");
  EXPECT_DOUBLE_EQ(s11("line18"), 5000);
}

TEST_F(NBSchedules, TransferWithinLine18AlsoAfterAFileIsLoaded) {
  set("S11", "line32000", "3000");
  income("9000");
  EXPECT_FALSE(enter("NB(S11)", "line59200", "3000.01"));
  EXPECT_EQ(lastAlert(), "Line 59200 can't be greater than line 18.");
  EXPECT_TRUE(enter("NB(S11)", "line59200", "3000"));
  EXPECT_DOUBLE_EQ(s11("line20"), 0);
  // More room: the maximum falls to 1,000 and the transfer follows it.
  income("12264");
  EXPECT_DOUBLE_EQ(s11("line18"), 1000);
  EXPECT_DOUBLE_EQ(s11("line59200"), 1000);
  EXPECT_DOUBLE_EQ(s11("line20"), 0);
  // While a file is loaded the transfer waits; the carry-forward is never
  // below 0 meanwhile, and the limit holds once the file is in.
  income("9000");
  EXPECT_TRUE(enter("NB(S11)", "line59200", "3000"));
  {
    BatchMode batch;
    income("12264");
  }
  EXPECT_DOUBLE_EQ(s11("line59200"), 3000);
  EXPECT_DOUBLE_EQ(s11("line20"), 0);  // 1000 − 3000 would be −2,000
  applyLimitsAfterBatch();
  EXPECT_DOUBLE_EQ(s11("line59200"), 1000);
  EXPECT_DOUBLE_EQ(s11("line20"), 0);
}

}  // namespace
}  // namespace ledger::testing
