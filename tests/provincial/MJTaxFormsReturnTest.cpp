// A multiple-jurisdiction return with T2203, its credit blocks and the
// Alberta and British Columbia tax forms calculating, the T1 and T2125
// holding what the test stores: a single full-year resident with 100,000 of
// taxable income, business income allocated 36,000 to Alberta and 24,000 to
// British Columbia, and 40,000 of other income in Alberta, so the shares are
// 76 % and 24 %. Worked by hand:
//   Alberta block: the basic amount 19,369 at 10 % = 1,936.90;
//   British Columbia block: 10,682 at 5.06 % = 540.5092;
//   AB428MJ: 100,000 x 10 % = 10,000 − 1,936.90 = 8,063.10 x 76 % = 6,127.956;
//   BC428MJ: 7,262.80 − 540.51 = 6,722.29 x 24 % = 1,613.3496;
//   Part 5: 6,127.96 + 1,613.35 = 7,741.31.
#include <gtest/gtest.h>

#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class MJTaxFormsReturn : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("AB", {"ID", "T2203", "S5AMJ", "AB428MJ", "BC428MJ", "SK428MJ"});
    ASSERT_TRUE(enter("ID", "single", "X"));
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    set("T1", "line23600", "100000");
    set("T1", "line23600_TOSI", "100000");
    set("T1", "line26000", "100000");
    set("T2125", "only_income", "60000");
    ASSERT_TRUE(enter("T2203", "column2_AB", "36000"));
    ASSERT_TRUE(enter("T2203", "column2_BC", "24000"));
    ASSERT_TRUE(enter("T2203", "column3_AB", "40000"));
  }
  double t(const std::string& line) { return value("T2203", line); }
};

TEST_F(MJTaxFormsReturn, EachJurisdictionTaxesItsShareAndPartFiveAddsThem) {
  EXPECT_NEAR(t("column5_AB"), 0.76, 1e-9);
  EXPECT_NEAR(t("column5_BC"), 0.24, 1e-9);
  EXPECT_NEAR(t("line57940"), 1936.90, 0.005);
  EXPECT_NEAR(t("line57950"), 540.51, 0.005);
  EXPECT_NEAR(value("AB428MJ", "line36"), 6127.96, 0.005);
  EXPECT_NEAR(value("BC428MJ", "line52"), 1613.35, 0.005);
  EXPECT_NEAR(t("part5_line13"), 7741.31, 0.005);
  // A pension amount of 2,000 gives the Alberta block 1,491 at 10 %:
  // 10,000 − 2,086.00 = 7,914 x 76 % = 6,014.64, less 149.10 x 24 % =
  // 35.784 given back: 5,978.86.
  set("T1", "line31400", "2000");
  EXPECT_NEAR(t("AB_line58360"), 1491, 0.005);
  EXPECT_NEAR(value("AB428MJ", "line36"), 5978.86, 0.005);
  EXPECT_NEAR(t("part5_line13"), 7592.21, 0.005);
}

TEST_F(MJTaxFormsReturn, TheResidentLinesFollowTheProvinceOfResidence) {
  set("T1206", "line31", "1000");
  set("T2036", "amountCountry0", "10");
  EXPECT_NEAR(value("AB428MJ", "line10"), 1000, 0.005);
  EXPECT_NEAR(value("AB428MJ", "line31"), 10, 0.005);
  EXPECT_DOUBLE_EQ(value("BC428MJ", "line10"), 0);
  EXPECT_DOUBLE_EQ(value("BC428MJ", "line27"), 0);
  province("BC");
  for (const char* line : {"line10", "line13", "line25", "line29", "line31"})
    EXPECT_DOUBLE_EQ(value("AB428MJ", line), 0) << line;
  EXPECT_NEAR(value("BC428MJ", "line10"), 1000, 0.005);
  EXPECT_NEAR(value("BC428MJ", "line27"), 10, 0.005);
}

// The tax on split income is the province of residence's: the resident's
// form counts all of it and no other form any, so the return's provincial
// tax rises by exactly the amount, wherever the income is allocated.
TEST_F(MJTaxFormsReturn, TheTaxOnSplitIncomeCountsOnceInFull) {
  for (const char* home : {"AB", "BC"}) {
    province(home);
    set("T1206", "line31", "");
    const double before = t("part5_line13");
    set("T1206", "line31", "1000");
    EXPECT_NEAR(t("part5_line13") - before, 1000, 0.005) << home;
  }
}

// A Manitoba resident with 20,000 of taxable and net income, business
// income allocated 12,000 to Manitoba and 8,000 to Alberta (60 % and 40 %).
// Worked by hand:
//   the family tax benefit: 2,065 less 9 % of 20,000 = 265, a credit of the
//   Manitoba block: (9,626 + 265) x 10.8 % = 1,068.228;
//   MB428MJ: 20,000 x 10.8 % = 2,160 − 1,068.23 = 1,091.77 x 60 % = 655.062;
//   AB428MJ: 20,000 x 10 % = 2,000 − 1,936.90 = 63.10 x 40 % = 25.24;
//   Part 5: 655.06 + 25.24 = 680.30.
class MJManitobaReturn : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("MB", {"ID", "T2203", "S5AMJ", "AB428MJ", "MB428MJ"});
    ASSERT_TRUE(enter("ID", "single", "X"));
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    set("T1", "line23600", "20000");
    set("T1", "line23600_TOSI", "20000");
    set("T1", "line26000", "20000");
    set("T2125", "only_income", "20000");
    ASSERT_TRUE(enter("T2203", "column2_MB", "12000"));
    ASSERT_TRUE(enter("T2203", "column2_AB", "8000"));
  }
  double t(const std::string& line) { return value("T2203", line); }
};

TEST_F(MJManitobaReturn, TheFamilyTaxBenefitIsACreditOfTheManitobaBlock) {
  EXPECT_NEAR(t("column5_MB"), 0.6, 1e-9);
  EXPECT_NEAR(value("MB428MJ", "A_line12"), 265, 0.005);
  EXPECT_NEAR(t("MB_line61470"), 265, 0.005);
  EXPECT_NEAR(t("line56930"), 1068.23, 0.005);
  EXPECT_NEAR(value("MB428MJ", "lineD_1"), 1068.23, 0.005);
  EXPECT_NEAR(value("MB428MJ", "line42"), 655.06, 0.005);
  EXPECT_NEAR(value("AB428MJ", "line36"), 25.24, 0.005);
  EXPECT_NEAR(t("part5_line13"), 680.30, 0.005);
  // A dependant counted on line 60720 adds 2,752: the benefit 3,017, the
  // block's credits (9,626 + 3,017) x 10.8 % = 1,365.444, so Manitoba's tax
  // is (2,160 − 1,365.44) x 60 % = 476.736.
  ASSERT_TRUE(enter("MB428MJ", "line60720", "1"));
  EXPECT_NEAR(value("MB428MJ", "A_line12"), 3017, 0.005);
  EXPECT_NEAR(value("MB428MJ", "line42"), 476.74, 0.005);
  EXPECT_NEAR(t("part5_line13"), 476.74 + 25.24, 0.005);
}

}  // namespace
}  // namespace ledger::testing
