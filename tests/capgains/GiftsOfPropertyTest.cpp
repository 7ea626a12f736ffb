// Form T1170, the capital gains on gifts of mutual fund units, bonds and
// ecologically sensitive land, with the whole registry: the gain of each
// row shared out by the eligible amount of the gift over the proceeds, the
// rest to schedule 3, the eligible amounts to DONATION.
#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/Access.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormList.h"
#include "tests/capgains/CapGainsFixture.h"

namespace ledger::testing {
namespace {

class Gifts : public CapGainsTest {
 protected:
  double t1170(const std::string& field) { return line("T1170", field); }
  std::string cell(const char* kind, int column, int row) {
    return std::string(kind) + "_col" + std::to_string(column) + "_line" + std::to_string(row);
  }
};

TEST_F(Gifts, WaitsForFirstUseWithTheEligibleAmountsAndTotals) {
  EXPECT_NE(findField("mutual_fund_col6_line3", "T1170"), nullptr);
  EXPECT_NE(findField("line2", "T1170"), nullptr);
  EXPECT_EQ(findField("mutual_fund_col2_line1", "T1170"), nullptr);
  use("T1170");
  EXPECT_NE(findField("land_col8_line4", "T1170"), nullptr);
}

TEST_F(Gifts, AMutualFundGiftSharesItsGainOut) {
  entered("T1170", "mutual_fund_col2_line2", "10000");
  entered("T1170", "mutual_fund_col3_line2", "4000");
  entered("T1170", "mutual_fund_col6_line2", "5000");
  EXPECT_DOUBLE_EQ(t1170("mutual_fund_col5_line2"), 6000);
  EXPECT_DOUBLE_EQ(t1170("mutual_fund_col7_line2"), 3000);  // 6,000 x 5,000 / 10,000
  EXPECT_DOUBLE_EQ(t1170("mutual_fund_col8_line2"), 3000);
  EXPECT_DOUBLE_EQ(t1170("line68220"), 10000);
  EXPECT_DOUBLE_EQ(t1170("line68230"), 3000);
  EXPECT_DOUBLE_EQ(t1170("line1"), 3000);
  EXPECT_DOUBLE_EQ(line("S3", "line13199"), 10000);
  EXPECT_DOUBLE_EQ(line("S3", "line13200"), 3000);
  EXPECT_DOUBLE_EQ(line("DONATION", "line1_1"), 5000);
  EXPECT_EQ(printNum("T1170"), 0);
}

TEST_F(Gifts, BondsAndLandGoToTheirOwnLines) {
  entered("T1170", "bond_col2_line1", "2000");
  entered("T1170", "bond_col4_line1", "500");
  entered("T1170", "bond_col6_line1", "600");
  entered("T1170", "land_col2_line4", "9000");
  entered("T1170", "land_col3_line4", "1000");
  entered("T1170", "land_col6_line4", "9000");  // all of it given: nothing taxed
  EXPECT_DOUBLE_EQ(t1170("bond_col5_line1"), 1500);
  EXPECT_DOUBLE_EQ(t1170("bond_col7_line1"), 450);  // 1,500 x 600 / 2,000
  EXPECT_DOUBLE_EQ(t1170("bond_col8_line1"), 1050);
  EXPECT_DOUBLE_EQ(t1170("land_col5_line4"), 8000);
  EXPECT_DOUBLE_EQ(t1170("land_col7_line4"), 8000);
  EXPECT_DOUBLE_EQ(t1170("land_col8_line4"), 0);
  EXPECT_DOUBLE_EQ(t1170("line68240"), 11000);
  EXPECT_DOUBLE_EQ(t1170("line68250"), 8450);
  EXPECT_DOUBLE_EQ(t1170("line2"), 1050);
  EXPECT_DOUBLE_EQ(line("S3", "line15199"), 11000);
  EXPECT_DOUBLE_EQ(line("S3", "line15300"), 1050);
  EXPECT_DOUBLE_EQ(line("DONATION", "line1_1"), 9600);
  // More given than the proceeds: still nothing below 0.
  entered("T1170", "bond_col6_line1", "5000");
  EXPECT_DOUBLE_EQ(t1170("bond_col8_line1"), 0);
}

TEST_F(Gifts, NoProceedsSharesNothingInEveryGroup) {
  for (const auto& [kind, row] : {std::pair{"mutual_fund", 3}, std::pair{"bond", 2}, std::pair{"land", 4}}) {
    SCOPED_TRACE(kind);
    entered("T1170", cell(kind, 2, row), "100");
    entered("T1170", cell(kind, 6, row), "50");
    EXPECT_DOUBLE_EQ(t1170(cell(kind, 7, row)), 50);
    entered("T1170", cell(kind, 2, row), "");
    EXPECT_DOUBLE_EQ(t1170(cell(kind, 7, row)), 0);
    EXPECT_EQ(valueOf(findField(cell(kind, 7, row), "T1170")), "0");
    // Costs above the proceeds: no gain, never a negative one.
    entered("T1170", cell(kind, 2, row), "100");
    entered("T1170", cell(kind, 3, row), "80");
    entered("T1170", cell(kind, 4, row), "30");
    EXPECT_DOUBLE_EQ(t1170(cell(kind, 5, row)), 0);
    EXPECT_DOUBLE_EQ(t1170(cell(kind, 8, row)), 0);
  }
  // Proceeds with no gain leave nothing to print.
  EXPECT_DOUBLE_EQ(t1170("line68220"), 100);
  EXPECT_EQ(printNum("T1170"), -1);
}

// Every reader takes the first copy: the form is one copy per return.
TEST_F(Gifts, IsOneCopyPerReturn) {
  const formlist& list = *engine().taxpayer(0).formList;
  EXPECT_EQ(list.getMulti(list.indexOf("T1170")), "N");
}

}  // namespace
}  // namespace ledger::testing
