// The Yukon First Nations tax form YT432: 95 % of the basic federal tax, and
// 95 % of the Yukon tax less three Yukon credits, for a Yukon resident with a
// First Nation code; every line 0 without one. Figures worked by hand from
// the form's two 95 % shares.
#include <gtest/gtest.h>

#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class YT432 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("YT", {"ID", "YT432"}); }
  double fn(const std::string& line) { return value("YT432", line); }
};

struct FirstNationCase {
  const char* name;
  const char* code;        // ID YT_first_nation_ID
  const char* mj;          // ID self_employ_province
  const char* line52;      // YT428: Yukon additional tax for minimum tax purposes
  const char* line55;      // YT428: Yukon tax
  const char* mjLine28;    // YT428MJ: Yukon tax of the allocation
  const char* share;       // T2203 column5_YT, percent
  const char* credits[3];  // YT479 lines 6, 19, 63840
  double line1, line3, line4, line5, line6, line8, line9;
};

// Basic federal tax (T1 line 42900) 10,000 and T691 line 105 12,000 in every case.
const FirstNationCase kCases[] = {
    {"NoFirstNationCode", "", "", "0", "4000", "0", "0", {"300", "150", "50"}, 0, 0, 0, 0, 0, 0, 0},
    // 10000 × 95 %; (4000 − 500) × 95 % = 3325; 9500 + 3325
    {"FederalAndYukonTax", "11004", "", "0", "4000", "0", "0", {"300", "150", "50"},
     10000, 9500, 4000, 500, 3500, 3325, 12825},
    // A Yukon minimum tax switches line 1 to the federal tax of T691: 12000 × 95 %
    {"MinimumTax", "11004", "", "200", "4000", "0", "0", {"300", "150", "50"},
     12000, 11400, 4000, 500, 3500, 3325, 14725},
    // Credits above the Yukon tax leave only the federal share.
    {"CreditsAboveTheYukonTax", "11004", "", "0", "4000", "0", "0", {"3000", "1000", "500"},
     10000, 9500, 4000, 4500, 0, 0, 9500},
    // 60 % allocated to Yukon: 10000 × 95 % × 60 %; the Yukon tax of YT428MJ:
    // (3000 − 500) × 95 % = 2375
    {"MultipleJurisdictions", "11004", "MJ", "0", "4000", "3000", "60", {"300", "150", "50"},
     10000, 5700, 3000, 500, 2500, 2375, 8075},
};

class YT432Case : public YT432, public ::testing::WithParamInterface<FirstNationCase> {};

TEST_P(YT432Case, SharesOfTheFederalAndYukonTax) {
  const FirstNationCase& c = GetParam();
  set("T1", "line42900", "10000");
  set("T691", "line105", "12000");
  set("YT428", "line52", c.line52);
  set("YT428", "line55", c.line55);
  set("YT428MJ", "line28", c.mjLine28);
  set("T2203", "column5_YT", c.share);
  set("YT479", "line6", c.credits[0]);
  set("YT479", "line19", c.credits[1]);
  set("YT479", "line63840", c.credits[2]);
  EXPECT_TRUE(enter("ID", "self_employ_province", c.mj));
  EXPECT_TRUE(enter("ID", "YT_first_nation_ID", c.code));
  EXPECT_DOUBLE_EQ(fn("line1"), c.line1);
  EXPECT_DOUBLE_EQ(fn("line3"), c.line3);
  EXPECT_DOUBLE_EQ(fn("line4"), c.line4);
  EXPECT_DOUBLE_EQ(fn("line5"), c.line5);
  EXPECT_DOUBLE_EQ(fn("line6"), c.line6);
  EXPECT_DOUBLE_EQ(fn("line8"), c.line8);
  EXPECT_DOUBLE_EQ(fn("line9"), c.line9);
  EXPECT_EQ(printNum("YT432"), c.line9 != 0 ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, YT432Case, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(YT432, ClearingTheCodeClearsEveryLine) {
  set("T1", "line42900", "10000");
  set("YT428", "line55", "4000");
  EXPECT_TRUE(enter("ID", "YT_first_nation_ID", "11004"));
  ASSERT_DOUBLE_EQ(fn("line9"), 13300);  // no credits: 9500 + 4000 × 95 %
  EXPECT_TRUE(enter("ID", "YT_first_nation_ID", ""));
  EXPECT_DOUBLE_EQ(fn("line3"), 0);
  EXPECT_DOUBLE_EQ(fn("line8"), 0);
  EXPECT_DOUBLE_EQ(fn("line9"), 0);
  EXPECT_EQ(printNum("YT432"), -1);
}

TEST_F(YT432, NotPrintedOutsideYukon) {
  set("T1", "line42900", "10000");
  EXPECT_TRUE(enter("ID", "YT_first_nation_ID", "11004"));
  ASSERT_EQ(printNum("YT432"), 0);
  province("BC");
  EXPECT_EQ(printNum("YT432"), -1);
}

}  // namespace
}  // namespace ledger::testing
