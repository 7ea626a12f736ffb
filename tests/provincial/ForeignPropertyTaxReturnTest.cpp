// Whole returns with foreign tax on income from property other than real
// property: the tax is credited, federally on T2209 and provincially on
// T2036, only up to 15 % of that income, and the tax above it is deducted
// on T1 line 23200 (subsections 126(7) and 20(11)). Figures worked by hand
// from the 2019 forms' rates and chart amounts:
//
// A Saskatchewan resident with a T4 of 50,000 (CPP 2,371.50, EI 810, tax
// withheld 9,000) and a T5 of 10,000 of foreign income (box 15) with 3,000
// of foreign tax (box 16). 15 % of 10,000 is 1,500: T2209 line 43100 is
// 1,500 and the other 1,500 is deducted on line 23200.
//   Net income 60,000 − 69.75 (line 22215) − 1,500 = 58,430.25.
//   Federal: 7,145 + 10,800.25 x 20.5 % = 9,359.05 (line 40400); credits
//   (12,069 + 2,301.75 + 810 + 1,222) x 15 % = 2,460.41; basic federal tax
//   6,898.64. T2209 line 2: 10,000 / 58,430.25 x 6,898.64 = 1,180.66, the
//   credit (line 40500); line 42000 5,717.98.
//   SK428: 4,749 + 13,205.25 x 12.5 % = 6,399.66; credits (16,065 + 2,301.75
//   + 810) x 10.5 % = 2,013.56; line 59 4,386.10. T2036: line 1 1,500,
//   line 2 1,180.66, line 3 319.34, line 4 10,000 / 58,430.25 x 4,386.10 =
//   750.66, line 5 319.34 = SK428 line 60; line 61 4,066.76 (T1 42800).
//   Line 43500 5,717.98 + 4,066.76 = 9,784.74; paid 9,000 + the climate
//   action incentive of 405: balance owing 379.74.
// Before the deduction (line 43100 held at 1,500, net income 59,930.25) the
// same return shows line 40500 1,202.42, T2036 line 3 297.58, SK428 line 61
// 4,276.02 and a balance owing of 874.74; credited in full, 43100 3,000,
// SK428 line 60 763.15 and a balance owing of 409.17.
//
// The same T5 with a T4 of 200,000 (CPP 2,748.90, EI 860.22): net income
// 210,000 − 80.85 − 1,500 = 208,419.15; federal tax 30,535 + 60,752.15 x
// 29 % = 48,153.12, less 16,819.27 x 15 % = 2,522.89: 45,630.23. The share
// 10,000 / 208,419.15 x 45,630.23 = 2,189.35 is above the 1,500 of tax
// credited, so line 40500 is 1,500 (credited in full it was 2,194.43), and
// the provincial form has no tax left to credit.
#include <gtest/gtest.h>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class ForeignPropertyTax : public ProvincialReturnTest {
 protected:
  // The Saskatchewan resident with a T4 of 50,000.
  void employee() {
    resident("SK");
    slip("50000", "2371.50", "810.00", "9000");
  }
  void foreignT5(const char* income, const char* tax) {
    ASSERT_TRUE(enter("T5", "add_box1_num", "15"));
    ASSERT_TRUE(enter("T5", "add_box1_amount", income));
    ASSERT_TRUE(enter("T5", "add_box2_num", "16"));
    ASSERT_TRUE(enter("T5", "add_box2_amount", tax));
  }
};

TEST_F(ForeignPropertyTax, TaxAboveFifteenPercentOfPropertyIncomeIsDeductedNotCredited) {
  employee();
  foreignT5("10000", "3000");

  EXPECT_DOUBLE_EQ(value("T2209", "foreign_property_income"), 10000);
  EXPECT_DOUBLE_EQ(value("T2209", "foreign_property_tax"), 3000);
  EXPECT_DOUBLE_EQ(value("T2209", "foreign_property_tax_limit"), 1500);
  EXPECT_DOUBLE_EQ(value("T2209", "foreign_property_tax_excess"), 1500);
  EXPECT_DOUBLE_EQ(value("T2209", "line43100"), 1500);
  EXPECT_DOUBLE_EQ(value("T2209", "line43300"), 10000);
  EXPECT_DOUBLE_EQ(t1("line23200"), 1500);
  EXPECT_DOUBLE_EQ(t1("line23600"), 58430.25);
  EXPECT_DOUBLE_EQ(t1("line40400"), 9359.05);
  EXPECT_DOUBLE_EQ(t1("line42900"), 6898.64);
  EXPECT_DOUBLE_EQ(value("T2209", "line2"), 1180.66);
  EXPECT_DOUBLE_EQ(t1("line40500"), 1180.66);
  EXPECT_DOUBLE_EQ(t1("line42000"), 5717.98);

  EXPECT_DOUBLE_EQ(value("T2036", "line1"), 1500);
  EXPECT_DOUBLE_EQ(value("T2036", "line2"), 1180.66);
  EXPECT_DOUBLE_EQ(value("T2036", "line3"), 319.34);
  EXPECT_DOUBLE_EQ(value("T2036", "line4_3"), 4386.10);
  EXPECT_DOUBLE_EQ(value("T2036", "line4"), 750.66);
  EXPECT_DOUBLE_EQ(value("T2036", "line5"), 319.34);
  EXPECT_DOUBLE_EQ(value("SK428", "line59"), 4386.10);
  EXPECT_DOUBLE_EQ(value("SK428", "line60"), 319.34);
  EXPECT_DOUBLE_EQ(value("SK428", "line61"), 4066.76);
  EXPECT_DOUBLE_EQ(t1("line42800"), 4066.76);
  EXPECT_DOUBLE_EQ(t1("line43500"), 9784.74);
  EXPECT_DOUBLE_EQ(t1("line45110"), 405);
  EXPECT_DOUBLE_EQ(t1("line48500"), 379.74);

  // Tax within 15 % is credited as paid, and nothing is deducted.
  ASSERT_TRUE(enter("T5", "add_box2_amount", "1000"));
  EXPECT_DOUBLE_EQ(value("T2209", "line43100"), 1000);
  EXPECT_DOUBLE_EQ(t1("line23200"), 0);
  EXPECT_DOUBLE_EQ(t1("line23600"), 59930.25);
}

// A second copy of the same country collects the same slips: the deduction
// is the country's once, as the credit is.
TEST_F(ForeignPropertyTax, TwoCopiesOfOneCountryDeductItsTaxOnce) {
  employee();
  foreignT5("10000", "3000");
  copies("T2209", 2);
  EXPECT_DOUBLE_EQ(num("foreign_property_tax_excess", "T2209", 1), 1500);
  EXPECT_DOUBLE_EQ(t1("line23200"), 1500);
  EXPECT_DOUBLE_EQ(t1("line40500"), 1180.66);
}

TEST_F(ForeignPropertyTax, TheFederalCreditIsHeldToFifteenPercentOfPropertyIncome) {
  resident("SK");
  slip("200000", "2748.90", "860.22", "50000");
  foreignT5("10000", "3000");
  EXPECT_DOUBLE_EQ(t1("line23200"), 1500);
  EXPECT_DOUBLE_EQ(t1("line23600"), 208419.15);
  EXPECT_DOUBLE_EQ(t1("line42900"), 45630.23);
  EXPECT_DOUBLE_EQ(value("T2209", "line2"), 2189.35);
  EXPECT_DOUBLE_EQ(t1("line40500"), 1500);
  EXPECT_DOUBLE_EQ(t1("line42000"), 44130.23);
  EXPECT_DOUBLE_EQ(value("T2036", "line1"), 1500);
  EXPECT_DOUBLE_EQ(value("T2036", "line3"), 0);
  EXPECT_DOUBLE_EQ(value("SK428", "line60"), 0);
}

// Tax on foreign employment income is no tax on income from property: it
// is credited as paid, up to the share of the federal tax.
TEST_F(ForeignPropertyTax, TaxOnForeignEmploymentIncomeIsNotHeldToFifteenPercent) {
  employee();
  ASSERT_TRUE(enter("T2209", "foreign_employment_income_not_from_slips", "10000"));
  ASSERT_TRUE(enter("T2209", "foreign_tax_not_from_slips", "3000"));
  EXPECT_DOUBLE_EQ(value("T2209", "line43100"), 3000);
  EXPECT_DOUBLE_EQ(value("T2209", "foreign_property_tax_excess"), 0);
  EXPECT_DOUBLE_EQ(t1("line23200"), 0);
  // Net income 59,930.25 as with the T5: the share 1,202.42 is credited.
  EXPECT_DOUBLE_EQ(t1("line40500"), 1202.42);
}

}  // namespace
}  // namespace ledger::testing
