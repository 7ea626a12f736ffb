// The Yukon credits form YT479: the children's credit at the first Yukon
// rate (6.4 %), the two credits limited by the Yukon tax with their
// carry-back checks, and the total of line 31 for a resident and for a
// multi-jurisdictional non-resident. Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class YT479 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("YT", {"ID", "YT428", "YT479"}); }
  double yt(const std::string& line) { return value("YT479", line); }
  using ProvincialTest::enter;
  // An entry on YT479's page, as the user makes it.
  bool enter(const std::string& field, const std::string& text) { return enter("YT479", field, text); }
  // A Yukon tax on YT428 line 58, from the taxable income alone.
  void yukonTax(const char* taxable) { set("T1", "line26000", taxable); }
};

TEST_F(YT479, ChildrensCreditAtTheFirstYukonRate) {
  EXPECT_TRUE(enter("S5A", "chart2_amount63800", "1000"));
  EXPECT_DOUBLE_EQ(yt("line63800"), 1000);
  EXPECT_NEAR(yt("line1"), 64, 1e-9);
  EXPECT_NEAR(yt("line31"), 64, 1e-9);
}

TEST_F(YT479, CreditOf63810IsLimitedByTheTaxAnd25000) {
  EXPECT_TRUE(enter("ID", "DOB_year", "1985"));  // line 63810 needs an adult
  // 600,000 taxable: line 44 73,146, less 772.42 of credits: 72,373.58
  yukonTax("600000");
  EXPECT_NEAR(value("YT428", "line58"), 72373.58, 1e-9);
  EXPECT_TRUE(enter("YT479", "line63810", "20000"));
  EXPECT_TRUE(enter("YT479", "line3", "10000"));
  EXPECT_DOUBLE_EQ(yt("line6"), 25000);
  EXPECT_DOUBLE_EQ(yt("line9"), 5000);
  // 30,000 taxable: 1,920 − 772.42 = 1,147.58 of tax
  yukonTax("30000");
  EXPECT_TRUE(enter("YT479", "line63810", "3000"));
  EXPECT_TRUE(enter("YT479", "line3", "0"));
  EXPECT_NEAR(yt("line6"), 1147.58, 1e-9);
  EXPECT_NEAR(yt("line9"), 1852.42, 1e-9);
}

TEST_F(YT479, CreditOf63830UsesTheTaxLeftAfterLine6) {
  EXPECT_TRUE(enter("ID", "DOB_year", "1985"));  // line 63810 needs an adult
  yukonTax("30000");  // tax 1,147.58
  EXPECT_TRUE(enter("YT479", "line63810", "1000"));
  EXPECT_TRUE(enter("YT479", "line63830", "1000"));
  EXPECT_DOUBLE_EQ(yt("line17"), 1000);
  EXPECT_NEAR(yt("line18"), 147.58, 1e-9);
  EXPECT_NEAR(yt("line19"), 147.58, 1e-9);
  EXPECT_NEAR(yt("line22"), 852.42, 1e-9);
  EXPECT_NEAR(yt("line26"), 1147.58, 1e-9);
  set("T1232", "line8", "300");
  set("YT(S14)", "line26", "27.60");
  set("YT432", "line8", "50");
  EXPECT_NEAR(yt("line31"), 1147.58 + 300 + 27.60 + 50, 1e-9);
}

TEST_F(YT479, ANonResidentKeepsOnlyTheAllocatedCredits) {
  EXPECT_TRUE(enter("ID", "DOB_year", "1985"));  // line 63810 needs an adult
  province("BC");
  set("T2203", "line52210", "10000");  // income allocated to Yukon
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  set("T2203", "part5_line10", "2000");
  EXPECT_TRUE(enter("S5A", "chart2_amount63800", "1000"));
  set("T1232", "line8", "300");
  set("YT432", "line8", "50");
  set("YT(S14)", "line26", "27.60");
  EXPECT_TRUE(enter("YT479", "line63810", "500"));
  EXPECT_TRUE(enter("YT479", "line63830", "1000"));
  EXPECT_DOUBLE_EQ(yt("line5"), 2000);
  EXPECT_DOUBLE_EQ(yt("line17"), 0);  // the whole tax is left for line 19
  EXPECT_DOUBLE_EQ(yt("line19"), 1000);
  EXPECT_DOUBLE_EQ(yt("line63855"), 0);  // no self-employment income
  EXPECT_DOUBLE_EQ(yt("line31"), 1000);
  set("T1", "line13500", "5000");
  EXPECT_NEAR(yt("line63855"), 27.60, 1e-9);
  EXPECT_NEAR(yt("line31"), 1027.60, 1e-9);
}

TEST_F(YT479, EntryChecks) {
  EXPECT_TRUE(enter("ID", "DOB_year", "2001"));
  EXPECT_FALSE(enter("line63810", "100"));
  EXPECT_TRUE(enter("ID", "DOB_year", ""));
  EXPECT_FALSE(enter("line63810", "100"));
  EXPECT_TRUE(enter("ID", "DOB_year", "2000"));
  EXPECT_TRUE(enter("line63810", "3000"));

  yukonTax("30000");  // line 6 1,147.58, line 9 1,852.42
  ASSERT_NEAR(yt("line9"), 1852.42, 1e-9);
  EXPECT_TRUE(enter("line63811", "1000"));
  EXPECT_TRUE(enter("line63812", "800"));
  EXPECT_FALSE(enter("line63813", "52.43"));  // one cent more than line 9
  EXPECT_TRUE(enter("line63813", "52.42"));

  EXPECT_TRUE(enter("line63830", "1250"));
  EXPECT_FALSE(enter("line63830", "1250.01"));
  // line 18 is 0 (line 6 takes the whole tax): the whole 1,250 remains
  ASSERT_NEAR(yt("line22"), 1250, 1e-9);
  EXPECT_TRUE(enter("line63831", "1250"));
  EXPECT_FALSE(enter("line63832", "0.01"));
}

}  // namespace
}  // namespace ledger::testing
