// The Ontario schedule 11 of a multiple-jurisdiction return, ON(S11)MJ, with
// ON428MJ working out the tax it reads and the other forms holding what a
// test enters. Figures worked by hand from the Ontario chart (5.05 % up to
// 43,906, 9.15 % above it from a base of 2,217).
#include <gtest/gtest.h>

#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class ON_S11_MJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("AB", {"ID", "ON428MJ", "ON(S11)MJ"}); }
  double s11(const std::string& line) { return value("ON(S11)MJ", line); }
  void allocated(const char* taxable) {
    set("T2203", "line52150", "1000");
    set("T1", "line26000", taxable);
  }
};

TEST_F(ON_S11_MJ, TheBalanceIsTheProvincialOneButAQuebecResidentsIsTheFederalOne) {
  set("CARRY", "provincialTuition1", "3000");
  set("CARRY", "federalTuition1", "5000");
  allocated("40000");
  EXPECT_DOUBLE_EQ(s11("line1"), 3000);
  province("ON");
  EXPECT_DOUBLE_EQ(s11("line1"), 3000);
  province("QC");
  EXPECT_DOUBLE_EQ(s11("line1"), 5000);
  EXPECT_DOUBLE_EQ(s11("line5"), 5000);
  province("ON");
  EXPECT_DOUBLE_EQ(s11("line5"), 3000);
}

TEST_F(ON_S11_MJ, TheRoomIsTheIncomeAtTheLowestRateLessTheBlocksOtherCredits) {
  set("CARRY", "provincialTuition1", "50000");
  struct Case {
    const char* taxable;
    double line2;
  } cases[] = {
      {"43906", 43906},
      // 2,217 + 0.01 x 9.15 % = 2,217.00 of tax, over 5.05 %: 43,900.99.
      {"43906.01", 43900.99},
      // 2,217 + 6,094 x 9.15 % = 2,774.60, over 5.05 %: 54,942.57.
      {"50000", 54942.57},
  };
  for (const Case& c : cases) {
    allocated(c.taxable);
    EXPECT_NEAR(s11("line2"), c.line2, 0.005) << c.taxable;
  }
  // The split income taxed on T1206 does not count here.
  set("T1206", "line31C", "2000");
  EXPECT_NEAR(s11("line2"), 54942.57, 0.005);
  // Each of the block's other credits and RC269 take room.
  const char* credits[] = {"ON_line58040", "ON_line58080", "ON_line58120", "ON_line58160", "ON_line58185",
                           "ON_line58240", "ON_line58280", "ON_line58300", "ON_line58305", "ON_line58330",
                           "ON_line58360", "line56320",    "line56390"};
  for (const char* line : credits) set("T2203", line, "1000");
  set("RC269", "line51200", "500");
  EXPECT_NEAR(s11("line3"), 13500, 0.005);
  EXPECT_NEAR(s11("line4"), 41442.57, 0.005);
  EXPECT_NEAR(s11("line5"), 41442.57, 0.005);  // the balance is larger than the room
  // Credits that cover the income leave the whole balance carried.
  set("T2203", "ON_line58040", "50000");
  EXPECT_DOUBLE_EQ(s11("line4"), 0);
  EXPECT_DOUBLE_EQ(s11("line5"), 0);
}

TEST_F(ON_S11_MJ, AnEditedLowestRateOfZeroLeavesNoRoomRatherThanAnInfiniteOne) {
  set("CARRY", "provincialTuition1", "3000");
  allocated("50000");
  ASSERT_TRUE(enter("ON428MJ", "col1_line4", "0"));
  EXPECT_DOUBLE_EQ(s11("line2"), 0);
  EXPECT_DOUBLE_EQ(s11("line5"), 0);
}

TEST_F(ON_S11_MJ, PrintedOnlyWhileOntarioIsAllocatedAndSomethingIsClaimed) {
  set("T1", "line26000", "40000");
  set("CARRY", "provincialTuition1", "3000");
  EXPECT_EQ(copyOf("ON(S11)MJ")->printNum(), -1);  // no allocation: no room either
  allocated("40000");
  EXPECT_EQ(copyOf("ON(S11)MJ")->printNum(), 0);
  set("CARRY", "provincialTuition1", "0");
  EXPECT_EQ(copyOf("ON(S11)MJ")->printNum(), -1);
}

// T2203's Ontario block takes the claim on its line 58560.
class ON_S11_MJOnT2203 : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("AB", {"ID", "T2203", "ON428MJ", "ON(S11)MJ"});
    ASSERT_TRUE(enter("ID", "single", "X"));
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    set("T1", "line23600", "30000");
    set("T1", "line26000", "30000");
    set("T2125", "only_income", "30000");
    ASSERT_TRUE(enter("T2203", "column2_ON", "10000"));
  }
};

TEST_F(ON_S11_MJOnT2203, TheOntarioBlockTakesTheClaim) {
  set("CARRY", "provincialTuition1", "1000");
  EXPECT_DOUBLE_EQ(value("ON(S11)MJ", "line5"), 1000);
  EXPECT_DOUBLE_EQ(value("T2203", "ON_line58560"), 1000);
}

}  // namespace
}  // namespace ledger::testing
