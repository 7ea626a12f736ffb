// Schedule 11: the federal tuition amount. Months of study within the
// year, the claim limited to what brings federal tax to zero, the transfer
// of at most 5,000 of this year's fees, and the carry-forward, which is
// never negative. Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/BatchLimits.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "tests/support/ScheduleFixture.h"

namespace ledger::testing {
namespace {

class S11 : public ScheduleTest {
 protected:
  double s11(const std::string& line) { return num(line, "S11"); }
  void fees(const char* amount) { set("T2202", "tuitionTotal_domestic", amount); }
  // Taxable income; the T1 credit lines stay at the basic personal amount
  // (12069) the return starts with.
  void taxable(const char* amount) { set("T1", "line26000", amount); }
  // 3,000 of fees all transferred, then batch work (a file being read)
  // lowers the fees to 2,000: the transfer is kept above its new limit.
  void transferAboveItsLimit() {
    fees("3000");
    taxable("10000");
    ASSERT_TRUE(enter("S11", "line32700", "3000"));
    BatchMode batch;
    fees("2000");
  }
};

TEST_F(S11, NothingEnteredNothingPrinted) {
  for (const char* line : {"line4", "line11", "line17", "line19"})
    EXPECT_DOUBLE_EQ(s11(line), 0) << line;
  EXPECT_EQ(printNum("S11"), -1);
}

struct MonthsCase {
  const char* name;
  const char* partTime, *fullTime;
  double line32010, line32020;
};

class S11Months : public S11, public ::testing::WithParamInterface<MonthsCase> {};

TEST_P(S11Months, MonthsWithinTheYear) {
  const MonthsCase& c = GetParam();
  set("T2202", "partTimeTotal", c.partTime);
  set("TL11ABCD", "fullTimeTotal", c.fullTime);
  EXPECT_DOUBLE_EQ(s11("line32010"), c.line32010);
  EXPECT_DOUBLE_EQ(s11("line32020"), c.line32020);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S11Months,
    ::testing::Values(
        // 8 + 6 > 12: part-time becomes 12 - 6 = 6.
        MonthsCase{"part_time_cut", "8", "6", 6, 6},
        // Full-time 14 -> 12; part-time 12 - 12 = 0.
        MonthsCase{"full_time_cut", "3", "14", 0, 12},
        // 5 + 7 = 12: both kept.
        MonthsCase{"whole_year", "5", "7", 5, 7}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClaimCase {
  const char* name;
  const char* fees, *foreignFees, *carried, *taxableIncome;
  double line7, line8, line10, line11, line15, line17, line19;
};

class S11Claim : public S11, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(S11Claim, ClaimTransferAndCarryForward) {
  const ClaimCase& c = GetParam();
  fees(c.fees);
  set("TL11ABCD", "tuitionTotal_foreign", c.foreignFees);
  EXPECT_TRUE(enter("CARRY", "federalTuition1", c.carried));
  taxable(c.taxableIncome);
  EXPECT_DOUBLE_EQ(s11("line7"), c.line7);
  EXPECT_DOUBLE_EQ(s11("line8"), c.line8);
  EXPECT_DOUBLE_EQ(s11("line10"), c.line10);
  EXPECT_DOUBLE_EQ(s11("line11"), c.line11);
  EXPECT_DOUBLE_EQ(s11("line15"), c.line15);
  EXPECT_DOUBLE_EQ(s11("line17"), c.line17);
  EXPECT_DOUBLE_EQ(s11("line19"), c.line19);
  EXPECT_DOUBLE_EQ(num("line32300", "T1"), c.line11);
  EXPECT_EQ(printNum("S11"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, S11Claim,
    ::testing::Values(
        // Room max(0, 10000 - 12069) = 0: nothing claimed; transfer min(6000, 5000) - 0
        // = 5000; carry-forward 6000 - 0 - 0 = 6000.
        ClaimCase{"no_room", "6000", "0", "0", "10000", 0, 0, 0, 0, 5000, 5000, 6000},
        // Room 40000 - 12069 = 27931; carried 1000 used first; 3000 of fees fit;
        // claimed 4000; nothing left to transfer or carry.
        ClaimCase{"plenty_of_room", "3000", "0", "1000", "40000", 27931, 1000, 3000, 4000, 3000,
                  0, 0},
        // Room 20000 - 12069 = 7931; carried 2000; 5931 of 8000 fees (6000 + 2000
        // foreign); transfer min(8000, 5000) - 5931 = 0; carry 10000 - 7931 = 2069.
        ClaimCase{"partly_claimed", "6000", "2000", "2000", "20000", 7931, 2000, 5931, 7931, 5000,
                  0, 2069},
        // Room 14069 - 12069 = 2000; carried 0; 2000 of 9000 fees claimed;
        // transfer 5000 - 2000 = 3000; carry 9000 - 2000 = 7000.
        ClaimCase{"transfer_room", "9000", "0", "0", "14069", 2000, 0, 2000, 2000, 5000, 3000,
                  7000}),
    [](const auto& info) { return std::string(info.param.name); });

// Above the first bracket the basis is the federal tax at the lowest rate.
TEST_F(S11, TaxableIncomeBasis) {
  taxable("47630");
  EXPECT_DOUBLE_EQ(s11("line5"), 47630);
  taxable("47630.01");
  set("T1", "line43", "9000");
  // 9000 / 15% = 60000.
  EXPECT_DOUBLE_EQ(s11("line5"), 60000);
  set("T1206", "line8A", "500");
  EXPECT_DOUBLE_EQ(s11("line5"), 60500);
  // A resident of Quebec: the tax kept for Quebec, 7500 / 15% = 50000.
  province("QC");
  set("T1", "line46_QC", "7500");
  EXPECT_DOUBLE_EQ(s11("line5"), 50500);
}

TEST_F(S11, QuebecAbatementLinesCountOnlyInQuebec) {
  // T1 works out its Quebec lines again when the province changes: each is
  // set after the province.
  province("ON");
  set("T1", "line31205", "100");
  EXPECT_DOUBLE_EQ(s11("line6"), 12069);
  province("QC");
  set("T1", "line31205", "100");
  EXPECT_DOUBLE_EQ(s11("line6"), 12169);  // 12069 + 100
  set("RC269", "line51200", "50");
  EXPECT_DOUBLE_EQ(s11("line6"), 12219);
}

TEST_F(S11, TransferAboveLineSeventeenIsRefused) {
  fees("3000");
  taxable("10000");
  ASSERT_DOUBLE_EQ(s11("line17"), 3000);
  EXPECT_FALSE(enter("S11", "line32700", "3000.01"));
  EXPECT_EQ(lastAlert(), "Line 32700 can't be more than line 17.");
  EXPECT_TRUE(enter("S11", "line32700", "3000"));
  // Carry-forward 3000 - 3000 = 0.
  EXPECT_DOUBLE_EQ(s11("line19"), 0);
}

TEST_F(S11, LoweredFeesLowerTheTransfer) {
  fees("3000");
  taxable("10000");
  ASSERT_TRUE(enter("S11", "line32700", "3000"));
  fees("2000");
  // line 17 = 2000 - 0; the transfer follows; carry 2000 - 2000 = 0.
  EXPECT_DOUBLE_EQ(s11("line17"), 2000);
  EXPECT_DOUBLE_EQ(s11("line32700"), 2000);
  EXPECT_DOUBLE_EQ(s11("line19"), 0);
}

// While a file is loaded the entered transfer is kept; the carry-forward
// still never goes below zero.
TEST_F(S11, CarryForwardNeverNegativeWhenTheTransferIsKept) {
  transferAboveItsLimit();
  EXPECT_DOUBLE_EQ(s11("line32700"), 3000);
  // 2000 - 3000 would be -1000.
  EXPECT_DOUBLE_EQ(s11("line19"), 0);
  // Once the batch work is over the limit holds again: 2000.
  applyLimitsAfterBatch();
  EXPECT_DOUBLE_EQ(s11("line32700"), 2000);
  EXPECT_DOUBLE_EQ(s11("line19"), 0);
}

// A file saved while the transfer stood above its limit (batch work had
// lowered the fees) opens with the transfer held within it, as the program
// opens any file.
TEST_F(S11, AFileWithTheTransferAboveItsLimitOpensWithItHeld) {
  transferAboveItsLimit();
  ASSERT_DOUBLE_EQ(s11("line32700"), 3000);
  TaxFile file;
  std::string message;
  ASSERT_TRUE(readTaxFileFromMemory(taxFileText(), "limit.X19", file, message)) << message;
  openTaxFile(file, "limit.X19");
  EXPECT_DOUBLE_EQ(s11("line32700"), 2000);
  EXPECT_DOUBLE_EQ(s11("line19"), 0);
}

}  // namespace
}  // namespace ledger::testing
