// The Manitoba schedules of a multiple-jurisdiction return, with the forms
// they read holding what a test stores. MB(S11)MJ: 120 a part-time month,
// 400 a full-time month, at most 5,000 transferred; the room for the claim
// is MB428MJ's taxable income (below its second bracket) less the credits of
// T2203's Manitoba block. Figures worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/BatchLimits.h"
#include "engine/model/Engine.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class MBTuitionMJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("MB", {"ID", "MB(S11)MJ"}); }
  double s11(const std::string& line, int ret = 0) { return value("MB(S11)MJ", line, ret); }
  // MB428MJ's taxable income, below the second bracket, is the room before
  // the block's credits.
  void room(const char* amount) { set("MB428MJ", "line1", amount); }
};

TEST_F(MBTuitionMJ, TheMonthlyAmountsAndTheStudentsMark) {
  set("S11", "line32010", "4");
  set("S11", "line32020", "8");
  EXPECT_DOUBLE_EQ(s11("line3"), 480);   // 4 x 120
  EXPECT_DOUBLE_EQ(s11("line4"), 3200);  // 8 x 400
  EXPECT_TRUE(enter("S11", "line32005", "X"));
  EXPECT_EQ(valueOf(copyOf("MB(S11)MJ")->field("line3_1")), "0");
  EXPECT_DOUBLE_EQ(s11("line4_1"), 12);
  EXPECT_DOUBLE_EQ(s11("line4"), 4800);
  set("S11", "line32000", "1000");
  set("S11", "line32001", "200");
  EXPECT_DOUBLE_EQ(s11("line2"), 1200);
  EXPECT_DOUBLE_EQ(s11("line5"), 6000);
  EXPECT_DOUBLE_EQ(s11("line6"), 6000);
}

// Mend: the amounts carried from earlier years are the provincial balance,
// not the federal one.
TEST_F(MBTuitionMJ, EarlierYearsAmountsAreTheProvincialBalance) {
  EXPECT_TRUE(enter("CARRY", "federalTuition1", "5000"));
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "2000"));
  room("10000");
  EXPECT_DOUBLE_EQ(s11("line1"), 2000);
  EXPECT_DOUBLE_EQ(s11("line10"), 2000);
  EXPECT_DOUBLE_EQ(s11("line13"), 2000);
}

TEST_F(MBTuitionMJ, TheClaimTakesTheRoomTheBlocksCreditsLeave) {
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "1000"));
  set("S11", "line32000", "6000");
  room("12000");
  set("T2203", "MB_line58040", "9626");
  set("T2203", "line56880", "274");
  set("RC269", "line51200", "100");
  // 12,000 − 10,000 = 2,000: 1,000 of earlier years, then 1,000 of 6,000.
  EXPECT_DOUBLE_EQ(s11("line8"), 10000);
  EXPECT_DOUBLE_EQ(s11("line9"), 2000);
  EXPECT_DOUBLE_EQ(s11("line10"), 1000);
  EXPECT_DOUBLE_EQ(s11("line11"), 1000);
  EXPECT_DOUBLE_EQ(s11("line12"), 1000);
  EXPECT_DOUBLE_EQ(s11("line13"), 2000);
  // At most 5,000 of this year's 6,000 is transferable, less the 1,000 claimed.
  EXPECT_DOUBLE_EQ(s11("line14"), 5000);
  EXPECT_DOUBLE_EQ(s11("line16"), 4000);
  // No room at all: nothing claimed, 5,000 transferable.
  room("5000");
  EXPECT_DOUBLE_EQ(s11("line13"), 0);
  EXPECT_DOUBLE_EQ(s11("line16"), 5000);
}

TEST_F(MBTuitionMJ, TheTransferIsAtMostTheLesserOfBothMaximums) {
  set("S11", "line32000", "4000");
  room("0");
  EXPECT_DOUBLE_EQ(s11("line16"), 4000);
  // A single return: the spouse's maximum is entered.
  EXPECT_FALSE(enter("MB(S11)MJ", "line18", "1"));
  EXPECT_EQ(lastAlert(), "Line 18 can't be greater than the lesser of line 16 and line 17.");
  ASSERT_TRUE(enter("MB(S11)MJ", "line17", "3000"));
  EXPECT_FALSE(enter("MB(S11)MJ", "line18", "3001"));
  EXPECT_TRUE(enter("MB(S11)MJ", "line18", "3000"));
  // A lower entered maximum brings the transfer down with it.
  ASSERT_TRUE(enter("MB(S11)MJ", "line17", "2500"));
  EXPECT_DOUBLE_EQ(s11("line18"), 2500);
  // So does a lower maximum of this schedule.
  room("2000");
  EXPECT_DOUBLE_EQ(s11("line16"), 2000);
  EXPECT_DOUBLE_EQ(s11("line18"), 2000);
}

// The transfer a file holds above its maximum is kept while the file is
// read and brought down once it is in, also through a save and an open.
TEST_F(MBTuitionMJ, AFileHoldingTheTransferAboveItsMaximumReopensWithItLowered) {
  set("S11", "line32000", "4000");
  room("0");
  ASSERT_TRUE(enter("MB(S11)MJ", "line17", "5000"));
  ASSERT_TRUE(enter("MB(S11)MJ", "line18", "3000"));
  {
    BatchMode batch;
    room("2000");
  }
  EXPECT_DOUBLE_EQ(s11("line16"), 2000);
  EXPECT_DOUBLE_EQ(s11("line18"), 3000);
  const std::string text = taxFileText();
  ASSERT_FALSE(text.empty());
  TaxFile file;
  std::string message;
  ASSERT_TRUE(readTaxFileFromMemory(text, "held.X19", file, message)) << message;
  openTaxFile(file, "held.X19");
  EXPECT_DOUBLE_EQ(s11("line16"), 2000);
  EXPECT_DOUBLE_EQ(s11("line18"), 2000);
}

// On a couple's return line 17 is the maximum of the spouse's own tuition
// schedule, by the couple's province; Ontario's and Saskatchewan's carry
// none, so no transfer is accepted.
TEST_F(MBTuitionMJ, ACouplesSpouseMaximumFollowsTheProvince) {
  const struct {
    const char* province;
    double maximum;
  } cases[] = {{"AB", 2500}, {"ON", 0}};
  for (const auto& c : cases) {
    bootProvince(c.province, {"ID", "MB(S11)MJ", "AB(S11)"});
    ScheduleTest::couple();
    province(c.province, 1);
    engine().currTaxpayer = 0;
    set("S11", "line32000", "4000");
    set("MB428MJ", "line1", "0");
    // The spouse's fees of 2,500, with no room on AB428: all transferable.
    set("S11", "line32000", "2500", 0, 1);
    EXPECT_DOUBLE_EQ(s11("line17"), c.maximum) << c.province;
    EXPECT_FALSE(enter("MB(S11)MJ", "line18", formatNumber(c.maximum + 1, 2))) << c.province;
    EXPECT_TRUE(enter("MB(S11)MJ", "line18", formatNumber(c.maximum, 2))) << c.province;
  }
}

TEST_F(MBTuitionMJ, PrintedWhileManitobaIsAllocatedAndAmountsAreAvailable) {
  set("S11", "line32000", "1000");
  EXPECT_EQ(copyOf("MB(S11)MJ")->printNum(), -1);
  set("T2203", "line52160", "500");
  EXPECT_EQ(copyOf("MB(S11)MJ")->printNum(), 0);
  set("S11", "line32000", "0");
  EXPECT_EQ(copyOf("MB(S11)MJ")->printNum(), -1);
}

// The Manitoba, New Brunswick and Nova Scotia schedules 2 of a
// multiple-jurisdiction return on a single return: the spouse's amounts
// entered at their caps, the pension amount of S2 line 35500 (1,500) at its
// cap, and the part the spouse's own income needs (15,000 less 10,000 of own
// credits) kept back.
class SpouseSchedulesMJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("ON", {"ID", "MB(S2)MJ", "NB(S2)MJ", "NS(S2)MJ"}); }
};

TEST_F(SpouseSchedulesMJ, TheSpousesAmountsLessWhatTheSpousesIncomeNeeds) {
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  EXPECT_TRUE(enter("S2", "line35500", "1500"));
  const struct {
    const char* form;
    const char* age;
    const char* disability;
    double pension, total;
    const char* allocation;
  } cases[] = {
      {"MB(S2)MJ", "3728", "6180", 1000, 3728 + 1000 + 6180 + 1000, "line52160"},
      {"NB(S2)MJ", "5012", "8310", 1000, 5012 + 1000 + 8310 + 1000, "line52130"},
      {"NS(S2)MJ", "5606", "7341", 1173, 5606 + 1173 + 7341 + 1000, "line52120"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(enter(c.form, "line1", c.age)) << c.form;
    ASSERT_TRUE(enter(c.form, "line3", c.disability)) << c.form;
    ASSERT_TRUE(enter(c.form, "line4", "1000")) << c.form;
    ASSERT_TRUE(enter(c.form, "line6", "15000")) << c.form;
    ASSERT_TRUE(enter(c.form, "line7", "10000")) << c.form;
    EXPECT_DOUBLE_EQ(value(c.form, "line2"), c.pension) << c.form;
    EXPECT_DOUBLE_EQ(value(c.form, "line5"), c.total) << c.form;
    EXPECT_DOUBLE_EQ(value(c.form, "line8_1"), 5000) << c.form;
    EXPECT_DOUBLE_EQ(value(c.form, "line9"), c.total - 5000) << c.form;
    // Printed only while the jurisdiction is allocated.
    EXPECT_EQ(copyOf(c.form)->printNum(), -1) << c.form;
    set("T2203", c.allocation, "100");
    EXPECT_EQ(copyOf(c.form)->printNum(), 0) << c.form;
  }
}

// NS(S11)MJ: 60 a part-time month, 200 a full-time month, at most 5,000
// transferred; the room is NS428MJ's taxable income less the block's
// credits.
class NSTuitionMJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("NS", {"ID", "NS(S11)MJ"}); }
  double s11(const std::string& line) { return value("NS(S11)MJ", line); }
};

TEST_F(NSTuitionMJ, TheMonthlyAmountsTheClaimAndTheTransfer) {
  set("S11", "line32010", "4");
  set("S11", "line32020", "8");
  EXPECT_DOUBLE_EQ(s11("line3"), 240);   // 4 x 60
  EXPECT_DOUBLE_EQ(s11("line4"), 1600);  // 8 x 200
  EXPECT_TRUE(enter("S11", "line32005", "X"));
  EXPECT_EQ(valueOf(copyOf("NS(S11)MJ")->field("line3_1")), "0");
  EXPECT_DOUBLE_EQ(s11("line3"), 0);
  EXPECT_DOUBLE_EQ(s11("line4"), 2400);
  // Earlier years' 1,000 (the provincial balance, not the federal 3,000)
  // and fees of 4,000: a room of 12,000 − 10,500 = 1,500 takes the 1,000,
  // then 500 of this year's 6,400.
  EXPECT_TRUE(enter("CARRY", "federalTuition1", "3000"));
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "1000"));
  set("S11", "line32000", "4000");
  set("NS428MJ", "line1", "12000");
  set("T2203", "NS_line58040", "10000");
  set("RC269", "line51200", "500");
  EXPECT_DOUBLE_EQ(s11("line1"), 1000);
  EXPECT_DOUBLE_EQ(s11("line6"), 7400);
  EXPECT_DOUBLE_EQ(s11("line9"), 1500);
  EXPECT_DOUBLE_EQ(s11("line10"), 1000);
  EXPECT_DOUBLE_EQ(s11("line12"), 500);
  EXPECT_DOUBLE_EQ(s11("line13"), 1500);
  EXPECT_DOUBLE_EQ(s11("line14"), 5000);
  EXPECT_DOUBLE_EQ(s11("line16"), 4500);
  EXPECT_FALSE(enter("NS(S11)MJ", "line17", "4501"));
  EXPECT_EQ(lastAlert(), "Line 17 can't be greater than line 16.");
  EXPECT_TRUE(enter("NS(S11)MJ", "line17", "4500"));
  // More room: the maximum falls and the transfer with it.
  set("NS428MJ", "line1", "13000");
  EXPECT_DOUBLE_EQ(s11("line16"), 3500);
  EXPECT_DOUBLE_EQ(s11("line17"), 3500);
}

// NB(S11)MJ: this year's fees only, the earlier years' amounts with those
// entered on line 2, at most 5,000 transferred.
class NBTuitionMJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("NB", {"ID", "NB(S11)MJ"}); }
  double s11(const std::string& line) { return value("NB(S11)MJ", line); }
};

TEST_F(NBTuitionMJ, TheEnteredEarlierAmountsTheClaimAndTheTransfer) {
  // 1,000 of the provincial balance (not the federal 3,000) and 500 entered;
  // fees of 4,000; a room of 12,000 − 10,000 = 2,000 takes the 1,500, then
  // 500 of the fees.
  EXPECT_TRUE(enter("CARRY", "federalTuition1", "3000"));
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "1000"));
  ASSERT_TRUE(enter("NB(S11)MJ", "line2", "500"));
  set("S11", "line32000", "4000");
  set("NB428MJ", "line1", "12000");
  set("T2203", "NB_line58040", "10000");
  EXPECT_DOUBLE_EQ(s11("line1"), 1000);
  EXPECT_DOUBLE_EQ(s11("line3"), 1500);
  EXPECT_DOUBLE_EQ(s11("line5"), 5500);
  EXPECT_DOUBLE_EQ(s11("line8"), 2000);
  EXPECT_DOUBLE_EQ(s11("line9"), 1500);
  EXPECT_DOUBLE_EQ(s11("line10"), 500);
  EXPECT_DOUBLE_EQ(s11("line11"), 500);
  EXPECT_DOUBLE_EQ(s11("line12"), 2000);
  EXPECT_DOUBLE_EQ(s11("line13"), 4000);
  EXPECT_DOUBLE_EQ(s11("line15"), 3500);
  EXPECT_FALSE(enter("NB(S11)MJ", "line16", "3501"));
  EXPECT_EQ(lastAlert(), "Line 16 can't be greater than line 15.");
  EXPECT_TRUE(enter("NB(S11)MJ", "line16", "3500"));
  // Held within the maximum after batch work as during it.
  {
    BatchMode batch;
    set("NB428MJ", "line1", "13000");
  }
  EXPECT_DOUBLE_EQ(s11("line15"), 2500);
  EXPECT_DOUBLE_EQ(s11("line16"), 3500);
  applyLimitsAfterBatch();
  EXPECT_DOUBLE_EQ(s11("line16"), 2500);
}

}  // namespace
}  // namespace ledger::testing
