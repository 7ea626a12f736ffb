// The multiple-jurisdiction tuition schedules of British Columbia, Alberta
// and Saskatchewan, with the forms they read holding what a test stores. The
// room for the claim is the jurisdiction's taxable income on its 428MJ form
// (below its second bracket) less the credits of T2203's block; figures
// worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/BatchLimits.h"
#include "engine/model/Engine.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class MJTuition : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("ON", {"ID", "BC(S11)MJ", "AB(S11)MJ", "SK(S11)MJ"}); }
  // The room the jurisdiction's tax leaves: its taxable income on the 428MJ
  // form, below the second bracket, with no credits on the block.
  void room(const char* code, const char* amount) {
    const std::string form = std::string(code) + "428MJ";
    EXPECT_TRUE(enter(form, "col2_line2", "40000"));
    set(form, "line1", amount);
  }
  void allocated(const char* allocationLine) { set("T2203", allocationLine, "1000"); }
  double bc(const std::string& line) { return value("BC(S11)MJ", line); }
  double ab(const std::string& line) { return value("AB(S11)MJ", line); }
  double sk(const std::string& line) { return value("SK(S11)MJ", line); }
};

TEST_F(MJTuition, BritishColumbiaClaimsEarlierYearsFirstThenThisYearsFees) {
  // Fees of 6,000 and no room: nothing claimed, 5,000 transferable.
  set("S11", "line32000", "5000");
  set("S11", "line32001", "1000");
  room("BC", "0");
  EXPECT_DOUBLE_EQ(bc("line2"), 6000);
  EXPECT_DOUBLE_EQ(bc("line9"), 0);
  EXPECT_DOUBLE_EQ(bc("line11"), 5000);
  EXPECT_DOUBLE_EQ(bc("line13"), 5000);
  // 3,000 of earlier years and a room of 2,000: the earlier amounts take it.
  set("S11", "line32000", "0");
  set("S11", "line32001", "0");
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "3000"));
  room("BC", "2000");
  EXPECT_DOUBLE_EQ(bc("line3"), 3000);
  EXPECT_DOUBLE_EQ(bc("line7"), 2000);
  EXPECT_DOUBLE_EQ(bc("line8"), 0);
  EXPECT_DOUBLE_EQ(bc("line9"), 0);
  EXPECT_DOUBLE_EQ(bc("line10"), 2000);
}

TEST_F(MJTuition, TheBlocksCreditsLeaveLessRoomAndAboveTheBracketTheTaxCounts) {
  room("BC", "10000");
  set("S11", "line32000", "9000");
  set("T2203", "BC_line58040", "5000");
  set("T2203", "line56420", "1000");
  set("RC269", "line51200", "500");
  EXPECT_DOUBLE_EQ(bc("line5"), 6500);
  EXPECT_DOUBLE_EQ(bc("line6"), 3500);
  EXPECT_DOUBLE_EQ(bc("line10"), 3500);
  // Above the second bracket the income is the tax at the lowest rate:
  // 2,775.56 / 0.0506 = 54,852.96; a lowest rate of 0 gives 0.
  set("BC428MJ", "line1", "50000");
  set("BC428MJ", "line9", "2775.56");
  EXPECT_TRUE(enter("BC428MJ", "col1_line4", "5.06"));
  EXPECT_NEAR(bc("line4"), 54852.96, 0.005);
  set("T1206", "line31C", "100");
  EXPECT_NEAR(bc("line4"), 54952.96, 0.005);
  EXPECT_TRUE(enter("BC428MJ", "col1_line4", "0"));
  EXPECT_DOUBLE_EQ(bc("line4"), 100);
}

TEST_F(MJTuition, TheTransferIsHeldWithinTheMaximum) {
  set("S11", "line32000", "4000");
  room("BC", "1500");
  EXPECT_DOUBLE_EQ(bc("line7"), 0);
  EXPECT_DOUBLE_EQ(bc("line8"), 1500);
  EXPECT_DOUBLE_EQ(bc("line9"), 1500);
  EXPECT_DOUBLE_EQ(bc("line10"), 1500);
  EXPECT_DOUBLE_EQ(bc("line11"), 4000);
  EXPECT_DOUBLE_EQ(bc("line13"), 2500);
  EXPECT_FALSE(enter("BC(S11)MJ", "line14", "2600"));
  EXPECT_EQ(lastAlert(), "Line 14 can't be greater than line 13.");
  EXPECT_TRUE(enter("BC(S11)MJ", "line14", "2500"));
  // More room: the maximum falls to 1,000 and the transfer with it.
  room("BC", "3000");
  EXPECT_DOUBLE_EQ(bc("line13"), 1000);
  EXPECT_DOUBLE_EQ(bc("line14"), 1000);
  // Less room again: the maximum rises, the transfer stays.
  room("BC", "1500");
  EXPECT_DOUBLE_EQ(bc("line13"), 2500);
  EXPECT_DOUBLE_EQ(bc("line14"), 1000);
}

// While a file is loaded the transfer it holds is kept; the limit is applied
// once the loaded values are in.
TEST_F(MJTuition, ALoadedTransferAboveTheMaximumComesDownOnceTheFileIsIn) {
  set("S11", "line32000", "4000");
  room("BC", "0");
  {
    BatchMode batch;
    EXPECT_TRUE(enter("BC(S11)MJ", "line14", "2600"));
    room("BC", "1500");
  }
  EXPECT_DOUBLE_EQ(bc("line13"), 2500);
  EXPECT_DOUBLE_EQ(bc("line14"), 2600);
  applyLimitsAfterBatch();  // what opening or importing a file runs when it ends
  EXPECT_DOUBLE_EQ(bc("line14"), 2500);
}

TEST_F(MJTuition, AlbertaCountsTheStudentsPartTimeMonthsAsFullTime) {
  set("S11", "line32010", "4");
  set("S11", "line32020", "8");
  EXPECT_DOUBLE_EQ(ab("line3"), 904);   // 4 x 226
  EXPECT_DOUBLE_EQ(ab("line4"), 6024);  // 8 x 753
  EXPECT_TRUE(enter("S11", "line32005", "X"));
  EXPECT_EQ(valueOf(copyOf("AB(S11)MJ")->field("line3_1")), "0");
  EXPECT_DOUBLE_EQ(ab("line4_1"), 12);
  EXPECT_DOUBLE_EQ(ab("line4"), 9036);
  // With fees of 1,000 and a room of 2,000: 10,036 this year, 2,000
  // claimed, 5,000 at most transferable less the 2,000 claimed.
  set("S11", "line32000", "1000");
  room("AB", "2000");
  EXPECT_DOUBLE_EQ(ab("line5"), 10036);
  EXPECT_DOUBLE_EQ(ab("line6"), 10036);
  EXPECT_DOUBLE_EQ(ab("line12"), 2000);
  EXPECT_DOUBLE_EQ(ab("line13"), 2000);
  EXPECT_DOUBLE_EQ(ab("line14"), 5000);
  EXPECT_DOUBLE_EQ(ab("line16"), 3000);
  EXPECT_FALSE(enter("AB(S11)MJ", "line17", "3000.01"));
  EXPECT_EQ(lastAlert(), "Line 17 can't be greater than line 16.");
  EXPECT_TRUE(enter("AB(S11)MJ", "line17", "3000"));
}

TEST_F(MJTuition, SaskatchewanClaimsOnlyEarlierYearsAmounts) {
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "3000"));
  room("SK", "2000");
  EXPECT_DOUBLE_EQ(sk("line4"), 2000);
  EXPECT_DOUBLE_EQ(sk("line5"), 2000);
  EXPECT_TRUE(enter("T2203", "SK_line58357", "1500"));
  EXPECT_DOUBLE_EQ(sk("line3"), 1500);
  EXPECT_DOUBLE_EQ(sk("line5"), 500);
}

// The earlier years' amounts are the provincial balance the agency keeps,
// not the federal one.
TEST_F(MJTuition, EarlierYearsAmountsAreTheProvincialBalance) {
  EXPECT_TRUE(enter("CARRY", "federalTuition1", "5000"));
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "2000"));
  for (const char* code : {"BC", "AB", "SK"}) room(code, "10000");
  EXPECT_DOUBLE_EQ(bc("line1"), 2000);
  EXPECT_DOUBLE_EQ(bc("line10"), 2000);
  EXPECT_DOUBLE_EQ(ab("line1"), 2000);
  EXPECT_DOUBLE_EQ(ab("line13"), 2000);
  EXPECT_DOUBLE_EQ(sk("line1"), 2000);
  EXPECT_DOUBLE_EQ(sk("line5"), 2000);
}

// Printed while T2203 allocates income to the jurisdiction and the schedule
// holds an amount; Saskatchewan's too.
TEST_F(MJTuition, PrintedOnlyWhileTheJurisdictionIsAllocated) {
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "3000"));
  for (const char* code : {"BC", "AB", "SK"}) room(code, "10000");
  for (const char* form : {"BC(S11)MJ", "AB(S11)MJ", "SK(S11)MJ"}) EXPECT_EQ(copyOf(form)->printNum(), -1) << form;
  allocated("line52190");
  allocated("line52180");
  allocated("line52170");
  for (const char* form : {"BC(S11)MJ", "AB(S11)MJ", "SK(S11)MJ"}) EXPECT_EQ(copyOf(form)->printNum(), 0) << form;
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "0"));
  for (const char* form : {"BC(S11)MJ", "AB(S11)MJ", "SK(S11)MJ"}) EXPECT_EQ(copyOf(form)->printNum(), -1) << form;
}

// T2203's blocks take the claims: BC line 10, AB line 13, SK line 5.
class MJTuitionOnT2203 : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("AB", {"ID", "T2203", "BC(S11)MJ", "AB(S11)MJ", "SK(S11)MJ"});
    ASSERT_TRUE(enter("ID", "single", "X"));
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    set("T1", "line26000", "30000");
    set("T2125", "only_income", "30000");
    for (const char* code : {"BC", "AB", "SK"}) {
      ASSERT_TRUE(enter("T2203", std::string("column2_") + code, "10000"));
      EXPECT_TRUE(enter(std::string(code) + "428MJ", "col2_line2", "40000"));
      set(std::string(code) + "428MJ", "line1", "30000");
    }
  }
};

TEST_F(MJTuitionOnT2203, EachBlockTakesItsSchedulesClaim) {
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "1000"));
  EXPECT_DOUBLE_EQ(value("T2203", "BC_line58560"), 1000);
  EXPECT_DOUBLE_EQ(value("T2203", "AB_line58560"), 1000);
  EXPECT_DOUBLE_EQ(value("T2203", "SK_line58560"), 1000);
}

}  // namespace
}  // namespace ledger::testing
