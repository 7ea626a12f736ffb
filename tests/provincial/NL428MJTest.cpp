// NL428MJ, Newfoundland and Labrador tax on a multiple-jurisdiction return,
// with T2203 and the other forms holding what a test stores. Figures worked
// by hand from the province's 2019 chart (8.7 % to 37,591, 14.5 % over it
// with 3,270, 15.8 % over 75,181 with 8,721, 17.3 % over 134,224 with
// 18,050, 18.3 % over 187,913 with 27,338), the minimum tax share of 58 %,
// and the resident's low-income tax reduction: 850, 474 for a spouse and 474
// for an eligible dependant, less 16 % of the family income over 20,354
// (34,417 with either of the last two).
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/JurisdictionNames.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class NL428MJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("NL", {"ID", "NL428MJ"}); }
  double nl(const std::string& line, int ret = 0) { return value("NL428MJ", line, ret); }
  std::string stored(const std::string& line) { return valueOf(copyOf("NL428MJ")->field(line)); }
  void allocated(const char* share, const char* taxable, int ret = 0) {
    set("T2203", lineFromProvMJ("NL"), "1000", 0, ret);
    set("T2203", "column5_NL", share, 0, ret);
    set("T1", "line26000", taxable, 0, ret);
  }
};

// 60,001: 3,270 + 22,410 x 14.5 % (3,249.45) = 6,519.45, less 1,500 of
// credits = 5,019.45; 60 % = 3,011.67. The resident's two amounts of 500 at
// 8.7 % = 87, 40 % of it given back: 34.80.
TEST_F(NL428MJ, TheShareAndTheCreditsGivenBack) {
  allocated("60", "60001");
  set("T1", "line23600_TOSI", "60001");
  set("T2203", "line57890", "1500");
  set("T2203", "NL_line58330", "500");
  set("T2203", "NL_line58360", "500");
  EXPECT_NEAR(nl("line9"), 6519.45, 0.005);
  EXPECT_NEAR(nl("line18"), 5019.45, 0.005);
  EXPECT_NEAR(nl("line20"), 3011.67, 0.005);
  EXPECT_NEAR(nl("line21"), 87, 0.005);
  EXPECT_NEAR(nl("line24"), 0.4, 1e-9);
  EXPECT_NEAR(nl("line25"), 34.80, 0.005);
  EXPECT_NEAR(nl("line26"), 2976.87, 0.005);
  EXPECT_NEAR(nl("line62"), 2976.87, 0.005);  // no reduction at 60,000
  // The minimum tax lines at 58 % of the federal amounts.
  set("T1", "line40427", "100");
  set("T691", "line120", "200");
  EXPECT_NEAR(nl("line14"), 58, 0.005);
  EXPECT_NEAR(nl("line17"), 116, 0.005);
  EXPECT_NEAR(nl("line18"), 5019.45 - 58 + 116, 0.005);
}

// The foreign tax credit larger than the tax leaves line 28 below 0; line
// 32 holds it at 0.
TEST_F(NL428MJ, LineTwentyEightMayGoBelowZero) {
  allocated("100", "10000");  // 870
  set("T1", "line23600_TOSI", "40000");
  set("T2036", "amountCountry0", "1000");
  EXPECT_NEAR(nl("line28"), -130, 0.005);
  EXPECT_NEAR(nl("line29"), -130, 0.005);
  EXPECT_DOUBLE_EQ(nl("line32"), 0);
  EXPECT_DOUBLE_EQ(nl("line62"), 0);
}

TEST_F(NL428MJ, TheLowIncomeReductionAResidentTakes) {
  struct Case {
    const char* what;
    const char* family;
    bool spouse, dependant;
    double line53, line55, line59;
  } cases[] = {
      // 850 − (25,000 − 20,354) x 16 % (743.36)
      {"single", "25000", false, false, 850, 20354, 106.64},
      // 1,324 − (40,000 − 34,417) x 16 % (893.28)
      {"an eligible dependant", "40000", false, true, 1324, 34417, 430.72},
      {"single, the income uses it up", "30000", false, false, 850, 20354, 0},
      // the spouse's net income of 0 adds nothing: 1,324 − 893.28
      {"a spouse", "40000", true, false, 1324, 34417, 430.72},
  };
  for (const Case& c : cases) {
    allocated("100", "25000");
    set("T1", "line23600_TOSI", c.family);
    EXPECT_TRUE(enter("ID", "married", c.spouse ? "X" : ""));
    EXPECT_TRUE(enter("T1", "claim30300", c.spouse ? "X" : ""));
    EXPECT_TRUE(enter("ID", "spouse_net_income", c.spouse ? "0" : ""));
    set("T2203", "NL_line58160", c.dependant ? "9414" : "");
    EXPECT_DOUBLE_EQ(nl("line53"), c.line53) << c.what;
    EXPECT_DOUBLE_EQ(nl("line55"), c.line55) << c.what;
    EXPECT_NEAR(nl("line59"), c.line59, 0.005) << c.what;
  }
  // 25,000 x 8.7 % = 2,175, less the reduction of 106.64.
  allocated("100", "25000");
  set("T1", "line23600_TOSI", "25000");
  EXPECT_TRUE(enter("ID", "married", ""));
  EXPECT_TRUE(enter("T1", "claim30300", ""));
  EXPECT_TRUE(enter("ID", "spouse_net_income", ""));
  set("T2203", "NL_line58160", "");
  EXPECT_NEAR(nl("line62"), 2175 - 106.64, 0.005);
  // Not a resident: the 850 stays but reduces nothing.
  province("NS");
  engine().currTaxpayer = 0;
  EXPECT_DOUBLE_EQ(nl("line61870"), 850);
  EXPECT_EQ(stored("line59_1"), "0");
  EXPECT_NEAR(nl("line62"), 2175, 0.005);
}

TEST_F(NL428MJ, CreditsAfterTheShareAndTheLevy) {
  allocated("100", "60001");
  set("T1", "line23600_TOSI", "60001");
  set("NL(WS)MJ", "line31_col1_line7", "75");
  set("NL(WS)MJ", "line31_col2_line7", "225");
  set("NL(WS)MJ", "line31_col3_line7", "199.98");
  EXPECT_TRUE(enter("NL428MJ", "line61750", "1150"));
  EXPECT_NEAR(nl("line31"), 499.98, 0.005);
  EXPECT_TRUE(enter("NL428MJ", "line61750", "1150.01"));
  EXPECT_DOUBLE_EQ(nl("line31"), 500);
  set("T1272", "line6", "100");
  set("T1297", "line6", "200");
  EXPECT_NEAR(nl("line32"), 6019.45, 0.005);  // read by T1272
  EXPECT_NEAR(nl("line34"), 5919.45, 0.005);  // read by T1297
  EXPECT_NEAR(nl("line36"), 5719.45, 0.005);
  EXPECT_TRUE(enter("NL428MJ", "line61820", "75000"));
  EXPECT_FALSE(enter("NL428MJ", "line61820", "75000.01"));
  EXPECT_EQ(lastAlert(), "Line 61820 can't be greater than $75,000.");
  ASSERT_TRUE(enter("NL428MJ", "line61820", "1000"));
  EXPECT_TRUE(enter("NL428MJ", "line38", "500"));
  EXPECT_NEAR(nl("line40"), 4219.45, 0.005);
  // The levy rows of the worksheet, a resident's only.
  set("NL(WS)MJ", "NLTDRI_col4_line1", "100");
  set("NL(WS)MJ", "NLTDRI_col4_line18", "50");
  EXPECT_DOUBLE_EQ(nl("line61"), 150);
  EXPECT_NEAR(nl("line62"), 4369.45, 0.005);
  province("NS");
  engine().currTaxpayer = 0;
  EXPECT_EQ(stored("line61"), "0");
}

TEST_F(NL428MJ, EntryChecksOfTheExcludingReductions) {
  // The initial basic reduction excludes the spouse's; 0 always goes in.
  EXPECT_TRUE(enter("NL428MJ", "line61860", "0"));
  EXPECT_FALSE(enter("NL428MJ", "line61860", "100"));
  EXPECT_EQ(lastAlert(), "You can't claim both line 61860 and 61870.");
  EXPECT_TRUE(enter("NL428MJ", "line61870", "0"));
  EXPECT_TRUE(enter("NL428MJ", "line61860", "100"));
  EXPECT_FALSE(enter("NL428MJ", "line61870", "850"));
  EXPECT_EQ(lastAlert(), "You can't claim both line 61860 and 61870.");
  EXPECT_TRUE(enter("NL428MJ", "line61870", "0"));
}

// A couple: the first return is a multiple-jurisdiction one with its 850 on
// NL428MJ, the spouse's is not and keeps NL428. The spouse's claim on NL428
// is set back while the first return claims, and goes in once it gives the
// claim up, even though the first return's unused NL428 still holds 850.
TEST_F(NL428MJ, TheCoupleClaimsOnTheFormEachFiles) {
  allocated("100", "25000");
  couple();
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  province("NL", 1);
  EXPECT_TRUE(enter("NL428", "line61870", "850", 0, 0));
  use("NL428", 1);
  engine().currTaxpayer = 1;
  EXPECT_TRUE(enter("NL428", "line61870", "850", 0, 1));
  EXPECT_EQ(lastAlert(), "You cannot claim the credit since your spouse has claimed.");
  EXPECT_DOUBLE_EQ(value("NL428", "line61870", 1), 0);
  engine().currTaxpayer = 0;
  ASSERT_TRUE(enter("NL428MJ", "line61870", "0"));
  engine().currTaxpayer = 1;
  EXPECT_TRUE(enter("NL428", "line61870", "850", 0, 1));
  EXPECT_DOUBLE_EQ(value("NL428", "line61870", 1), 850);
  engine().currTaxpayer = 0;
}

// The spouse is not on a multiple-jurisdiction return: the reduction its
// tax does not absorb comes from its NL428; once the spouse is, from its
// NL428MJ (the reduction of 106.64 with no tax to take it).
TEST_F(NL428MJ, TheSpousePassesTheUnusedReductionFromTheFormItFiles) {
  allocated("100", "25000");
  set("T1", "line23600_TOSI", "25000");
  couple();
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  province("NL", 1);
  engine().currTaxpayer = 0;
  set("NL428", "line97", "300", 0, 1);
  EXPECT_TRUE(enter("NL428MJ", "line61870", "0"));
  EXPECT_NEAR(nl("line61860"), 300, 0.005);
  // 2,175 less 300 = 1,875: the first return's own reduction is given up.
  EXPECT_NEAR(nl("line42"), 1875, 0.005);
  EXPECT_NEAR(nl("line62"), 1875, 0.005);
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ", 0, 1));
  allocated("100", "25000", 1);
  set("T1", "line23600_TOSI", "25000", 0, 1);
  set("T2203", "line57890", "3000", 0, 1);
  EXPECT_TRUE(enter("NL428MJ", "line61870", "850", 0, 1));
  // Each return's line 61860 reads the other's line 65: the loop settles.
  EXPECT_FALSE(engine().depthLimitReported);
  EXPECT_NEAR(nl("line59", 1), 106.64, 0.005);
  EXPECT_NEAR(nl("line65", 1), 106.64, 0.005);
  EXPECT_NEAR(nl("line61860"), 106.64, 0.005);
  EXPECT_NEAR(nl("line62"), 2175 - 106.64, 0.005);
}

TEST_F(NL428MJ, NoAllocationTaxesNothingAndDoesNotPrint) {
  allocated("60", "60000");
  EXPECT_EQ(copyOf("NL428MJ")->printNum(), 0);
  set("T2203", lineFromProvMJ("NL"), "0");
  set("T2203", "column5_NL", "0");
  EXPECT_EQ(stored("line1"), "0");
  EXPECT_DOUBLE_EQ(nl("line9"), 0);
  EXPECT_EQ(copyOf("NL428MJ")->printNum(), -1);
}

}  // namespace
}  // namespace ledger::testing
