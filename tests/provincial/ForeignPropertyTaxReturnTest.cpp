// Whole returns with foreign tax on income from property other than real
// property: the tax is credited, federally on T2209 and provincially on
// T2036, only up to 15 % of that income, and the tax above it is deducted
// on T1 line 23200 (subsections 126(7) and 20(11)). That deduction is made
// in computing the income from the property, so the country's net foreign
// non-business income (line 43300), whose share of the tax limits both
// credits, is the income less it. Figures worked by hand from the 2019
// forms' rates and chart amounts:
//
// A Saskatchewan resident with a T4 of 50,000 (CPP 2,371.50, EI 810, tax
// withheld 9,000) and a T5 of 10,000 of foreign income (box 15) with 3,000
// of foreign tax (box 16). 15 % of 10,000 is 1,500: T2209 line 43100 is
// 1,500 and the other 1,500 is deducted on line 23200; line 43300 is
// 10,000 − 1,500 = 8,500.
//   Net income 60,000 − 69.75 (line 22215) − 1,500 = 58,430.25.
//   Federal: 7,145 + 10,800.25 x 20.5 % = 9,359.05 (line 40400); credits
//   (12,069 + 2,301.75 + 810 + 1,222) x 15 % = 2,460.41; basic federal tax
//   6,898.64. T2209 line 2: 8,500 / 58,430.25 x 6,898.64 = 1,003.56, the
//   credit (line 40500); line 42000 5,895.08.
//   SK428: 4,749 + 13,205.25 x 12.5 % = 6,399.66; credits (16,065 + 2,301.75
//   + 810) x 10.5 % = 2,013.56; line 59 4,386.10. T2036: line 1 1,500,
//   line 2 1,003.56, line 3 496.44, line 4 8,500 / 58,430.25 x 4,386.10 =
//   638.06, line 5 496.44 = SK428 line 60; line 61 3,889.66 (T1 42800).
//   Line 43500 5,895.08 + 3,889.66 = 9,784.74; paid 9,000 + the climate
//   action incentive of 405: balance owing 379.74.
// With the gross 10,000 on line 43300 the same return showed line 40500
// 1,180.66, T2036 line 3 319.34 and line 4 750.66, SK428 line 61 4,066.76:
// the province took up what the federal credit gave, so line 43500 is the
// same either way.
//
// The same T5 with a T4 of 200,000 (CPP 2,748.90, EI 860.22): net income
// 210,000 − 80.85 − 1,500 = 208,419.15; federal tax 30,535 + 60,752.15 x
// 29 % = 48,153.12, less 16,819.27 x 15 % = 2,522.89: 45,630.23. The share
// 8,500 / 208,419.15 x 45,630.23 = 1,860.95 is above the 1,500 of tax
// credited, so line 40500 is 1,500, and the provincial form has no tax left
// to credit.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/FormBase.h"
#include "forms/common/FilingLines.h"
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
  // A T3 of foreign non-business income (box 25) and its tax (box 34), of
  // the country in `slot`.
  void foreignT3(const char* income, const char* tax, const char* slot) {
    ASSERT_TRUE(enter("T3", "add_box1_num", "25"));
    ASSERT_TRUE(enter("T3", "add_box1_amount", income));
    ASSERT_TRUE(enter("T3", "add_box2_num", "34"));
    ASSERT_TRUE(enter("T3", "add_box2_amount", tax));
    ASSERT_TRUE(enter("T3", "foreign_country", slot));
  }
  // What the filing writes for a coded line of "Field" or "Sfield".
  std::string filed(const char* form, const std::string& method) {
    const auto* table = dynamic_cast<const FormDataSFD*>(engine().current().form(form)->copy(0));
    if (table == nullptr) return "no table";
    const FilingAnswer a = table->accessor(method);
    EXPECT_EQ(a.kind, FilingAnswer::Kind::Text) << method;
    return a.text;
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
  EXPECT_DOUBLE_EQ(value("T2209", "line43300"), 8500);
  EXPECT_DOUBLE_EQ(t1("line23200"), 1500);
  EXPECT_DOUBLE_EQ(t1("line23600"), 58430.25);
  EXPECT_DOUBLE_EQ(t1("line40400"), 9359.05);
  EXPECT_DOUBLE_EQ(t1("line42900"), 6898.64);
  EXPECT_DOUBLE_EQ(value("T2209", "line2"), 1003.56);
  EXPECT_DOUBLE_EQ(t1("line40500"), 1003.56);
  EXPECT_DOUBLE_EQ(t1("line42000"), 5895.08);

  EXPECT_DOUBLE_EQ(value("T2036", "line1"), 1500);
  EXPECT_DOUBLE_EQ(value("T2036", "line2"), 1003.56);
  EXPECT_DOUBLE_EQ(value("T2036", "line3"), 496.44);
  EXPECT_DOUBLE_EQ(value("T2036", "line4_1"), 8500);
  EXPECT_DOUBLE_EQ(value("T2036", "line4_3"), 4386.10);
  EXPECT_DOUBLE_EQ(value("T2036", "line4"), 638.06);
  EXPECT_DOUBLE_EQ(value("T2036", "line5"), 496.44);
  EXPECT_DOUBLE_EQ(value("SK428", "line59"), 4386.10);
  EXPECT_DOUBLE_EQ(value("SK428", "line60"), 496.44);
  EXPECT_DOUBLE_EQ(value("SK428", "line61"), 3889.66);
  EXPECT_DOUBLE_EQ(t1("line42800"), 3889.66);
  EXPECT_DOUBLE_EQ(t1("line43500"), 9784.74);
  EXPECT_DOUBLE_EQ(t1("line45110"), 405);
  EXPECT_DOUBLE_EQ(t1("line48500"), 379.74);
  // The minimum tax and the filed line read the same net income.
  EXPECT_DOUBLE_EQ(value("T691", "line83"), 8500);
  EXPECT_EQ(filed("Field", "line43300"), "8500.00");
  EXPECT_EQ(filed("Sfield", "line52730"), "8500.00");

  // Tax within 15 % is credited as paid, and nothing is deducted.
  ASSERT_TRUE(enter("T5", "add_box2_amount", "1000"));
  EXPECT_DOUBLE_EQ(value("T2209", "line43100"), 1000);
  EXPECT_DOUBLE_EQ(value("T2209", "line43300"), 10000);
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
  EXPECT_DOUBLE_EQ(num("line43300", "T2209", 1), 8500);
  EXPECT_DOUBLE_EQ(t1("line23200"), 1500);
  EXPECT_DOUBLE_EQ(t1("line40500"), 1003.56);
}

// A Saskatchewan resident whose income is mostly investment income: a T4
// of 10,000 (CPP 331.50, EI 162, tax withheld 1,000) and a T5 of 6,000 of
// Canadian interest (box 13) and 24,000 of foreign income with 6,000 of
// foreign tax. 15 % of 24,000 is 3,600 (line 43100); 2,400 is deducted on
// line 23200 and line 43300 is 21,600.
//   Net income 40,000 − 9.75 − 2,400 = 37,590.25. Federal: 37,590.25 x 15 %
//   = 5,638.54; credits (12,069 + 321.75 + 162 + 1,222) x 15 % = 2,066.21;
//   basic federal tax 3,572.33. Line 2: 21,600 / 37,590.25 x 3,572.33 =
//   2,052.72 (line 40500); line 42000 1,519.61.
//   SK428: 37,590.25 x 10.5 % = 3,946.98; credits (16,065 + 321.75 + 162)
//   x 10.5 % = 1,737.62; line 59 2,209.36. T2036: line 3 3,600 − 2,052.72 =
//   1,547.28; line 4 21,600 / 37,590.25 x 2,209.36 = 1,269.54, the credit:
//   the province's share cannot take up what the federal credit gives back.
//   Line 61 939.82; line 43500 2,459.43; paid 1,000 + 405: balance owing
//   1,054.43.
// With the gross 24,000 on line 43300: line 40500 2,280.80, T2036 line 3
// 1,319.20 (under line 4 1,410.60), line 43500 2,181.69 and a balance owing
// of 776.69, 277.74 too low.
TEST_F(ForeignPropertyTax, MostlyInvestmentIncomeTheProvincialShareLimitsTheCredit) {
  resident("SK");
  slip("10000", "331.50", "162.00", "1000");
  ASSERT_TRUE(enter("T5", "box13", "6000"));
  foreignT5("24000", "6000");

  EXPECT_DOUBLE_EQ(value("T2209", "line43100"), 3600);
  EXPECT_DOUBLE_EQ(t1("line23200"), 2400);
  EXPECT_DOUBLE_EQ(value("T2209", "line43300"), 21600);
  EXPECT_DOUBLE_EQ(t1("line23600"), 37590.25);
  EXPECT_DOUBLE_EQ(t1("line42900"), 3572.33);
  EXPECT_DOUBLE_EQ(value("T2209", "line2"), 2052.72);
  EXPECT_DOUBLE_EQ(t1("line40500"), 2052.72);
  EXPECT_DOUBLE_EQ(t1("line42000"), 1519.61);

  EXPECT_DOUBLE_EQ(value("SK428", "line59"), 2209.36);
  EXPECT_DOUBLE_EQ(value("T2036", "line3"), 1547.28);
  EXPECT_DOUBLE_EQ(value("T2036", "line4_1"), 21600);
  EXPECT_DOUBLE_EQ(value("T2036", "line4"), 1269.54);
  EXPECT_DOUBLE_EQ(value("T2036", "line5"), 1269.54);
  EXPECT_DOUBLE_EQ(value("SK428", "line60"), 1269.54);
  EXPECT_DOUBLE_EQ(value("SK428", "line61"), 939.82);
  EXPECT_DOUBLE_EQ(t1("line43500"), 2459.43);
  EXPECT_DOUBLE_EQ(t1("line48500"), 1054.43);
}

// Two countries on two copies: the T5 of the first example in the country
// not designated, and a T3 of 4,000 of foreign non-business income with
// 1,000 of tax in country 1, whose 15 % is 600: 400 more is deducted, and
// its line 43300 is 3,600.
//   Net income 64,000 − 69.75 − 1,900 = 62,030.25. Federal: 7,145 +
//   14,400.25 x 20.5 % = 10,097.05, less 2,460.41: 7,636.64. SK428: 4,749 +
//   16,805.25 x 12.5 % = 6,849.66, less 2,013.56: 4,836.10.
//   Country 0: 8,500 / 62,030.25 x 7,636.64 = 1,046.45; T2036 line 3 453.55
//   (line 4 8,500 / 62,030.25 x 4,836.10 = 662.69).
//   Country 1: 3,600 / 62,030.25 x 7,636.64 = 443.20; T2036 line 3 156.80
//   (line 4 280.67).
//   Line 40500 1,489.65; SK428 line 60 610.35, line 61 4,225.75.
TEST_F(ForeignPropertyTax, EachCountrysIncomeIsLessItsOwnDeduction) {
  employee();
  foreignT5("10000", "3000");
  foreignT3("4000", "1000", "1");
  copies("T2209", 2);
  ASSERT_TRUE(enter("T2209", "foreign_country", "1", 1));
  copies("T2036", 2);
  ASSERT_TRUE(enter("T2036", "foreign_country", "1", 1));

  EXPECT_DOUBLE_EQ(num("line43100", "T2209", 1), 600);
  EXPECT_DOUBLE_EQ(num("foreign_property_tax_excess", "T2209", 1), 400);
  EXPECT_DOUBLE_EQ(t1("line23200"), 1900);
  EXPECT_DOUBLE_EQ(t1("line23600"), 62030.25);
  EXPECT_DOUBLE_EQ(t1("line42900"), 7636.64);
  EXPECT_DOUBLE_EQ(value("T2209", "line43300"), 8500);
  EXPECT_DOUBLE_EQ(num("line43300", "T2209", 1), 3600);
  EXPECT_DOUBLE_EQ(value("T2209", "line2"), 1046.45);
  EXPECT_DOUBLE_EQ(num("line2", "T2209", 1), 443.20);
  EXPECT_DOUBLE_EQ(t1("line40500"), 1489.65);

  EXPECT_DOUBLE_EQ(value("SK428", "line59"), 4836.10);
  EXPECT_DOUBLE_EQ(value("T2036", "line4"), 662.69);
  EXPECT_DOUBLE_EQ(value("T2036", "line5"), 453.55);
  EXPECT_DOUBLE_EQ(num("line4_1", "T2036", 1), 3600);
  EXPECT_DOUBLE_EQ(num("line4", "T2036", 1), 280.67);
  EXPECT_DOUBLE_EQ(num("line5", "T2036", 1), 156.80);
  EXPECT_DOUBLE_EQ(value("SK428", "line60"), 610.35);
  EXPECT_DOUBLE_EQ(value("SK428", "line61"), 4225.75);
  EXPECT_DOUBLE_EQ(value("T691", "line83"), 12100);
  EXPECT_EQ(filed("Field", "line43300"), "12100.00");
  EXPECT_EQ(filed("Sfield", "line52730"), "8500.00");
  EXPECT_EQ(filed("Sfield", "line52740"), "3600.00");
}

TEST_F(ForeignPropertyTax, TheFederalCreditIsHeldToFifteenPercentOfPropertyIncome) {
  resident("SK");
  slip("200000", "2748.90", "860.22", "50000");
  foreignT5("10000", "3000");
  EXPECT_DOUBLE_EQ(t1("line23200"), 1500);
  EXPECT_DOUBLE_EQ(t1("line23600"), 208419.15);
  EXPECT_DOUBLE_EQ(t1("line42900"), 45630.23);
  EXPECT_DOUBLE_EQ(value("T2209", "line43300"), 8500);
  EXPECT_DOUBLE_EQ(value("T2209", "line2"), 1860.95);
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
