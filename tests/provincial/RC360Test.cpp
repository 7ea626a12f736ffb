// Form RC360, the Saskatchewan graduate tuition tax credit: the lesser of
// each program row's two amounts, 10 % of their total plus line 1, limited
// by SK428 line 72, into SK428 line 63640. Figures worked out by hand.
#include <gtest/gtest.h>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class RC360 : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("SK", {"ID", "SK428", "RC360"}); }
  double rc360(const char* line) { return value("RC360", line); }
  // Rows 5,000/3,000 and 2,000/2,500, row 3 empty, line 1 100.
  void programs() {
    ASSERT_TRUE(enter("RC360", "line59700", "1"));
    ASSERT_TRUE(enter("RC360", "line59710", "5000"));
    ASSERT_TRUE(enter("RC360", "line59720", "3000"));
    ASSERT_TRUE(enter("RC360", "line59730", "2"));
    ASSERT_TRUE(enter("RC360", "line59740", "2000"));
    ASSERT_TRUE(enter("RC360", "line59750", "2500"));
    ASSERT_TRUE(enter("RC360", "line1", "100"));
  }
  // Saskatchewan tax on line 72 from taxable income alone: below the basic
  // amount's credit (16,065 x 10.5 % = 1,686.825) nothing is left.
  void taxableIncome(const char* amount) { set("T1", "line26000", amount); }
};

TEST_F(RC360, TheLesserAmountOfEachRowAtTheRate) {
  programs();
  EXPECT_DOUBLE_EQ(rc360("line2"), 3000);
  EXPECT_DOUBLE_EQ(rc360("line3"), 2000);
  EXPECT_DOUBLE_EQ(rc360("line4"), 0);
  EXPECT_DOUBLE_EQ(rc360("line5"), 5000);
  EXPECT_DOUBLE_EQ(rc360("line7"), 500);
  EXPECT_DOUBLE_EQ(rc360("line8"), 600);
  ASSERT_TRUE(enter("RC360", "line6", "5"));
  EXPECT_DOUBLE_EQ(rc360("line7"), 250);
  EXPECT_DOUBLE_EQ(rc360("line8"), 350);
}

TEST_F(RC360, ARowWithOneAmountCountsNothing) {
  ASSERT_TRUE(enter("RC360", "line59770", "4000"));
  EXPECT_DOUBLE_EQ(rc360("line4"), 0);
  ASSERT_TRUE(enter("RC360", "line59780", "1000"));
  EXPECT_DOUBLE_EQ(rc360("line4"), 1000);
}

struct LimitCase {
  const char* name;
  const char* taxable;
  double line72, line10, line13;
};

class RC360Limit : public RC360, public ::testing::WithParamInterface<LimitCase> {};

// SK428 line 72 is the tax on taxable income less the basic credit of
// 1,686.825 here (no other credit): 30,000 x 10.5 % = 3,150 gives 1,463.175.
TEST_P(RC360Limit, CreditLimitedByTheSaskatchewanTax) {
  const LimitCase& c = GetParam();
  programs();
  taxableIncome(c.taxable);
  // Amounts are held to the cent.
  EXPECT_NEAR(value("SK428", "line72"), c.line72, 0.0051);
  EXPECT_NEAR(rc360("line9"), c.line72, 0.0051);
  EXPECT_NEAR(rc360("line10"), c.line10, 0.0051);
  EXPECT_NEAR(rc360("line13"), c.line13, 0.0051);
  EXPECT_NEAR(value("SK428", "line63640"), c.line10, 0.0051);
  EXPECT_NEAR(value("SK428", "line74"), c.line72 - c.line10, 0.0101);
  EXPECT_EQ(printNum("RC360"), 0) << "a credit or an amount left";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RC360Limit,
    ::testing::Values(
        // 2,000 x 10.5 % = 210 below 1,686.825: no tax, the whole 600 left.
        LimitCase{"no_tax", "2000", 0, 0, 600},
        // 19,875 x 10.5 % = 2,086.875; less 1,686.825 = 400.05.
        LimitCase{"tax_below_the_credit", "19875", 400.05, 400.05, 199.95},
        // 3,150 - 1,686.825 = 1,463.175, above 600.
        LimitCase{"tax_above_the_credit", "30000", 1463.175, 600, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Another province's resident takes no Saskatchewan tax into the form: the
// whole amount is left, and the form is printed all the same.
TEST_F(RC360, PrintedWhateverTheProvinceWhenItHoldsAnAmount) {
  EXPECT_EQ(printNum("RC360"), -1);
  programs();
  taxableIncome("30000");
  EXPECT_DOUBLE_EQ(rc360("line10"), 600);
  EXPECT_EQ(printNum("RC360"), 0);
  province("MB");
  EXPECT_DOUBLE_EQ(rc360("line9"), 0);
  EXPECT_DOUBLE_EQ(rc360("line10"), 0);
  EXPECT_DOUBLE_EQ(rc360("line13"), 600);
  EXPECT_EQ(printNum("RC360"), 0);
}

}  // namespace
}  // namespace ledger::testing
