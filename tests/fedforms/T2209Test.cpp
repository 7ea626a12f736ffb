// Form T2209: federal foreign tax credits by country slot. The credit on
// non-business income is the least of the tax paid, the share of basic
// federal tax that the foreign income bears to net income, and the federal
// tax; the business credit likewise within what the non-business credit
// leaves. The "M" series lowers the tax by Quebec's abatement of 16.5 % or a
// Yukon First Nation's 95 %. The slips and the T1 are given; figures worked
// out by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

class T2209 : public FedFormTest {
 protected:
  // The slips' country slots and the T1's basic federal tax are working
  // values, on no page: set as their forms hold them.
  void SetUp() override {
    boot(registryCalculating({"T2209", "ID"}));
    province("ON");
    EXPECT_TRUE(enter("T1", "line23600", "50000"));
    set("T1", "basic_federal_tax", "6000");
    EXPECT_TRUE(enter("T1", "line42900", "6000"));
  }
  double ftc(const std::string& line) { return num(line, "T2209"); }
  double slotField(const char* family, int slot) { return ftc(family + std::to_string(slot)); }
};

// One T3 slip of slot 0: 150 of tax on 1,000 of income; 1,000 / 50,000 x 6,000.
TEST_F(T2209, SlipOfTheCopysSlot) {
  set("T3", "box34_country0", "150");
  set("T3", "box25_country0", "1000");
  EXPECT_DOUBLE_EQ(ftc("line43100"), 150);
  EXPECT_DOUBLE_EQ(ftc("line43300"), 1000);
  EXPECT_DOUBLE_EQ(ftc("line2"), 120);
  EXPECT_DOUBLE_EQ(ftc("line3"), 120);
  EXPECT_DOUBLE_EQ(ftc("line12"), 120);
  EXPECT_DOUBLE_EQ(slotField("amountCountry", 0), 120);
  EXPECT_DOUBLE_EQ(slotField("line1_country", 0), 150);
  EXPECT_DOUBLE_EQ(slotField("entitleCountry", 0), 120);
  for (int k = 1; k < 5; ++k) EXPECT_DOUBLE_EQ(slotField("amountCountry", k), 0) << k;
  EXPECT_EQ(printNum("T2209"), 0);
  // The federal tax caps the credit.
  EXPECT_TRUE(enter("T1", "line42900", "100"));
  EXPECT_DOUBLE_EQ(ftc("line3"), 100);
  // A copy of slot 1 collects nothing from the slip of slot 0.
  EXPECT_TRUE(enter("T2209", "foreign_country", "1"));
  EXPECT_DOUBLE_EQ(ftc("line43100"), 0);
  EXPECT_TRUE(enter("T2209", "foreign_tax_not_from_slips", "50"));
  EXPECT_DOUBLE_EQ(ftc("line43100"), 50);
  EXPECT_DOUBLE_EQ(ftc("line43300"), 0);
  EXPECT_DOUBLE_EQ(ftc("line3"), 0);
}

TEST_F(T2209, SlipsNamingNoCountryCountInSlotZero) {
  EXPECT_TRUE(enter("T4PS", "box39", "20"));
  EXPECT_TRUE(enter("T4PS", "box37", "100"));
  EXPECT_TRUE(enter("T4PS", "box38", "300"));
  EXPECT_DOUBLE_EQ(ftc("line43100"), 20);
  EXPECT_DOUBLE_EQ(ftc("line43300"), 400);
  EXPECT_TRUE(enter("T2209", "foreign_country", "2"));
  EXPECT_DOUBLE_EQ(ftc("line43100"), 0);
  EXPECT_DOUBLE_EQ(ftc("line43300"), 0);
}

TEST_F(T2209, IncomeWithoutTaxGivesNoCredit) {
  set("T3", "box25_country0", "1000");
  set("T3", "box24_country0", "1000");
  EXPECT_DOUBLE_EQ(ftc("line43300"), 0);
  EXPECT_DOUBLE_EQ(ftc("line43900"), 0);
  EXPECT_DOUBLE_EQ(ftc("line12"), 0);
  EXPECT_EQ(printNum("T2209"), -1);
  EXPECT_TRUE(enter("T1", "line23600", "0"));
  set("T3", "box34_country0", "100");
  EXPECT_DOUBLE_EQ(ftc("line2"), 0);  // no net income: no share, no division
}

// Business: 300 of tax on 2,000 of income, 2,000 / 50,000 x 6,000 = 240.
TEST_F(T2209, BusinessIncomeWithinWhatTheNonBusinessCreditLeaves) {
  set("T3", "box33_country0", "300");
  set("T3", "box24_country0", "2000");
  EXPECT_DOUBLE_EQ(ftc("line43400"), 300);
  EXPECT_DOUBLE_EQ(ftc("line43900"), 2000);
  EXPECT_DOUBLE_EQ(ftc("line5"), 240);
  EXPECT_DOUBLE_EQ(ftc("line10"), 6000);
  EXPECT_DOUBLE_EQ(ftc("line11"), 240);
  EXPECT_DOUBLE_EQ(ftc("line12"), 240);
  EXPECT_DOUBLE_EQ(slotField("line4_country", 0), 300);
  // A non-business credit of 6,000 leaves nothing of the federal tax (the
  // tax is 15 % of the income, all of it credited).
  set("T3", "box34_country0", "7500");
  set("T3", "box25_country0", "50000");
  EXPECT_DOUBLE_EQ(ftc("line3"), 6000);
  EXPECT_DOUBLE_EQ(ftc("line10"), 0);
  EXPECT_DOUBLE_EQ(ftc("line11"), 0);
}

// Foreign tax on income from property other than real property is credited
// only up to 15 % of that income; the tax above it goes to the copy's slot
// of the line 23200 deduction, and comes off the income of line 43300 whose
// share of the federal tax limits the credit. Tax on other non-business
// income is credited as paid.
struct PropertyTaxCase {
  const char* name;
  const char* field;  // a slot-0 cell of a slip, or an entry of the copy
  const char* income;
  const char* tax;
  double line43100, excess, line43300, line3;
};

class T2209PropertyTax : public T2209, public ::testing::WithParamInterface<PropertyTaxCase> {};

TEST_P(T2209PropertyTax, ForeignTaxOnPropertyIncomeIsCreditedOnlyUpToFifteenPercent) {
  const PropertyTaxCase& c = GetParam();
  const std::string field = c.field;
  if (field == "T5") {
    set("T5", "box15_country0", c.income);
    set("T5", "box16_country0", c.tax);
  } else if (field == "T3") {
    set("T3", "box25_country0", c.income);
    set("T3", "box34_country0", c.tax);
  } else if (field == "investment") {
    EXPECT_TRUE(enter("T2209", "foreign_investment_income_not_from_slips", c.income));
    EXPECT_TRUE(enter("T2209", "foreign_investment_tax_not_from_slips", c.tax));
  } else {
    EXPECT_TRUE(enter("T2209", field == "employment" ? "foreign_employment_income_not_from_slips"
                                                     : "foreign_other_income_not_from_slips",
                      c.income));
    EXPECT_TRUE(enter("T2209", "foreign_tax_not_from_slips", c.tax));
  }
  EXPECT_DOUBLE_EQ(ftc("line43100"), c.line43100);
  EXPECT_DOUBLE_EQ(ftc("foreign_property_tax_excess"), c.excess);
  EXPECT_DOUBLE_EQ(ftc("line43300"), c.line43300);
  EXPECT_DOUBLE_EQ(slotField("line1_country", 0), c.line43100);
  EXPECT_DOUBLE_EQ(slotField("line2_1_country", 0), c.line43300);
  EXPECT_DOUBLE_EQ(slotField("line23200_country", 0), c.excess);
  for (int k = 1; k < 5; ++k) EXPECT_DOUBLE_EQ(slotField("line23200_country", k), 0) << k;
  EXPECT_DOUBLE_EQ(ftc("line3"), c.line3);
  // The copy is printed with its credit or with the tax it deducts.
  EXPECT_EQ(printNum("T2209"), 0);
}

// 15 % of 10,000 is 1,500. The credit is the least of line 43100 and the
// share line 43300 / 50,000 x 6,000: 10,000 gives 1,200, 8,500 (10,000 less
// 1,500 deducted) 1,020, 9,000 1,080, 9,500 1,140.
INSTANTIATE_TEST_SUITE_P(
    Cases, T2209PropertyTax,
    ::testing::Values(PropertyTaxCase{"t5_above", "T5", "10000", "3000", 1500, 1500, 8500, 1020},
                      PropertyTaxCase{"t5_at_the_limit", "T5", "10000", "1500", 1500, 0, 10000, 1200},
                      PropertyTaxCase{"t5_below", "T5", "10000", "1000", 1000, 0, 10000, 1000},
                      PropertyTaxCase{"t3_above", "T3", "10000", "2500", 1500, 1000, 9000, 1080},
                      PropertyTaxCase{"entered_investment_above", "investment", "10000", "2000", 1500, 500, 9500,
                                      1140},
                      PropertyTaxCase{"tax_without_income", "T5", "0", "300", 0, 300, 0, 0},
                      PropertyTaxCase{"employment_unlimited", "employment", "10000", "3000", 3000, 0, 10000, 1200},
                      PropertyTaxCase{"other_income_unlimited", "other", "10000", "3000", 3000, 0, 10000, 1200}),
    [](const auto& info) { return std::string(info.param.name); });

// Income of the country from other sources beside it: the deduction comes
// off the country's whole income, never below 0. A slot-0 copy with a T5 of
// 1,000 and 1,000 of tax on it (850 deducted) and 2,000 of pension income.
TEST_F(T2209, TheDeductionComesOffTheCountrysWholeIncome) {
  set("T5", "box15_country0", "1000");
  set("T5", "box16_country0", "1000");
  EXPECT_DOUBLE_EQ(ftc("line43100"), 150);
  EXPECT_DOUBLE_EQ(ftc("line43300"), 150);
  EXPECT_TRUE(enter("T2209", "foreign_pension_not_from_slips", "2000"));
  EXPECT_DOUBLE_EQ(ftc("line43300"), 2150);
  // 2,150 / 50,000 x 6,000 = 258: the tax credited, 150, is less.
  EXPECT_DOUBLE_EQ(ftc("line3"), 150);
  // More tax than 115 % of the income: the deduction takes all the income,
  // and no more.
  EXPECT_TRUE(enter("T2209", "foreign_pension_not_from_slips", "0"));
  set("T5", "box16_country0", "1500");
  EXPECT_DOUBLE_EQ(ftc("foreign_property_tax_excess"), 1350);
  EXPECT_DOUBLE_EQ(ftc("line43300"), 0);
  EXPECT_DOUBLE_EQ(ftc("line3"), 0);
}

// The limit is the country's: a slip of another slot counts in neither, and
// a copy with no slot writes no deduction.
TEST_F(T2209, PropertyTaxLimitIsTheSlotsOwn) {
  set("T5", "box15_country0", "10000");
  set("T5", "box16_country0", "3000");
  set("T5", "box15_country1", "1000");
  set("T5", "box16_country1", "500");
  EXPECT_DOUBLE_EQ(ftc("foreign_property_income"), 10000);
  EXPECT_DOUBLE_EQ(ftc("foreign_property_tax"), 3000);
  EXPECT_DOUBLE_EQ(ftc("foreign_property_tax_limit"), 1500);
  EXPECT_TRUE(enter("T2209", "foreign_country", "1"));
  EXPECT_DOUBLE_EQ(ftc("line43100"), 150);
  EXPECT_DOUBLE_EQ(slotField("line23200_country", 0), 0);
  EXPECT_DOUBLE_EQ(slotField("line23200_country", 1), 350);
  EXPECT_TRUE(enter("T2209", "foreign_country", "7"));
  for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(slotField("line23200_country", k), 0) << k;
}

struct ModifiedTaxCase {
  const char* name;
  const char* province;
  const char* firstNation;
  double mline2_3;
};

class T2209Modified : public T2209, public ::testing::WithParamInterface<ModifiedTaxCase> {};

// Federal tax 10,000: Quebec 10,000 − 16.5 % = 8,350; Yukon First Nation
// 10,000 − 95 % = 500.
TEST_P(T2209Modified, ModifiedBasicFederalTax) {
  const ModifiedTaxCase& c = GetParam();
  province(c.province);
  EXPECT_TRUE(enter("ID", "YT_first_nation_ID", c.firstNation));
  EXPECT_TRUE(enter("T1", "line42900", "10000"));
  EXPECT_DOUBLE_EQ(ftc("Mline2_3"), c.mline2_3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T2209Modified,
    ::testing::Values(ModifiedTaxCase{"quebec", "QC", "", 8350},
                      ModifiedTaxCase{"yukon_first_nation", "YT", "12345", 500},
                      ModifiedTaxCase{"yukon", "YT", "", 10000},
                      ModifiedTaxCase{"ontario", "ON", "12345", 10000}),
    [](const auto& info) { return std::string(info.param.name); });

// Foreign income above the net income: the share is the whole tax, never
// more. Quebec, federal tax 10,000 (8,350 after the abatement), 12,000 paid
// on 60,000: the M credit is 8,350, not 60,000 / 50,000 x 8,350 = 10,020
// held at the federal tax of 10,000.
TEST_F(T2209, ShareOfTheTaxIsAtMostTheWholeTax) {
  province("QC");
  EXPECT_TRUE(enter("T1", "line42900", "10000"));
  set("T1", "basic_federal_tax", "8350");
  set("T3", "box34_country0", "12000");
  set("T3", "box25_country0", "60000");
  EXPECT_DOUBLE_EQ(ftc("line2"), 8350);
  EXPECT_DOUBLE_EQ(ftc("Mline2"), 8350);
  EXPECT_DOUBLE_EQ(ftc("Mline3"), 8350);
  EXPECT_DOUBLE_EQ(slotField("MamountCountry", 0), 8350);
}

TEST_F(T2209, ChangingTheSlotMovesTheResults) {
  EXPECT_TRUE(enter("T2209", "foreign_country", "2"));
  EXPECT_TRUE(enter("T2209", "foreign_tax_not_from_slips", "100"));
  EXPECT_TRUE(enter("T2209", "foreign_other_income_not_from_slips", "1000"));
  EXPECT_DOUBLE_EQ(slotField("amountCountry", 2), 100);
  EXPECT_DOUBLE_EQ(slotField("line2_1_country", 2), 1000);
  EXPECT_TRUE(enter("T2209", "foreign_country", "3"));
  EXPECT_DOUBLE_EQ(slotField("amountCountry", 2), 0);
  EXPECT_DOUBLE_EQ(slotField("line2_1_country", 2), 0);
  EXPECT_DOUBLE_EQ(slotField("amountCountry", 3), 100);
  EXPECT_TRUE(enter("T2209", "foreign_country", "7"));  // no such slot: nothing written
  for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(slotField("amountCountry", k), 0) << k;
}

TEST_F(T2209, NetIncomeLessTheDeductions) {
  EXPECT_TRUE(enter("T1206", "line68360", "1000"));
  EXPECT_TRUE(enter("T1", "line25300", "3000"));
  EXPECT_TRUE(enter("T4E", "box21", "500"));
  EXPECT_TRUE(enter("T2209", "included_in_line25600", "200"));
  EXPECT_DOUBLE_EQ(ftc("line2_2"), 47300);  // 50,000 + 1,000 − 3,000 − 500 − 200
  EXPECT_DOUBLE_EQ(ftc("line2_2MJ"), 0);
}

}  // namespace
}  // namespace ledger::testing
