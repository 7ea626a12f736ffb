// NS(WS)MJ, the Nova Scotia worksheet of a multiple-jurisdiction return, for
// a taxpayer living in Ontario, with the forms it reads holding what a test
// stores. Figures worked by hand from the worksheet's amounts: basic 8,481
// plus a supplement of 3,000 less 6 % of taxable income over 25,000 (at most
// 11,481, not prorated); spouse and dependant 9,329 less the other's net
// income (counted at least 848, at most 8,481) plus their supplement of up
// to 3,000 less 6 % over 25,000 and less the other's net income; dividends
// 8.85 % eligible, 2.99 % other.
#include <gtest/gtest.h>

#include <string>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class NSWorksheetMJ : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("ON", {"ID", "NS(WS)MJ"}); }
  double ws(const std::string& line) { return value("NS(WS)MJ", line); }
  void taxable(const char* amount) { set("T1", "line26000", amount); }
};

// The worksheet follows the return whatever the residence: here an Ontario
// resident's taxable income, less Schedule 3 line 52300 on the basic amount's
// line 3 as on the supplements' lines.
TEST_F(NSWorksheetMJ, BasicAmountWithItsSupplement) {
  const struct {
    const char* taxable;
    const char* line52300;
    double line3, basic;
  } cases[] = {
      {"20000", "0", 20000, 11481},
      {"25000", "0", 25000, 11481},
      {"50000", "0", 50000, 9981},      // 3,000 − 25,000 × 6 % = 1,500
      {"75000", "0", 75000, 8481},      // the supplement used up
      {"90000", "0", 90000, 8481},
      {"50000", "10000", 40000, 10581}, // 3,000 − 15,000 × 6 % = 2,100
  };
  for (const auto& c : cases) {
    taxable(c.taxable);
    set("S3", "line52300", c.line52300);
    EXPECT_DOUBLE_EQ(ws("line58040_line3"), c.line3) << c.taxable;
    EXPECT_DOUBLE_EQ(ws("line58040_line9"), c.basic) << c.taxable;
  }
}

// Amounts and thresholds at the share of the year; the cap of 11,481 is not.
TEST_F(NSWorksheetMJ, BasicAmountOfAPartYearResident) {
  partYearRate("0.5");
  taxable("0");
  EXPECT_DOUBLE_EQ(ws("line58040_line1"), 4240.5);
  EXPECT_DOUBLE_EQ(ws("line58040_line8"), 1500);
  EXPECT_DOUBLE_EQ(ws("line58040_line9"), 5740.5);
  // 30,000 over the prorated 12,500: 3,000 × 0.5 − 17,500 × 6 % = 450.
  taxable("30000");
  EXPECT_DOUBLE_EQ(ws("line58040_line9"), 4690.5);
}

// The year of a bankruptcy adds the net income of the periods in and after
// it: 20,000 + 5,000 + 10,000 = 35,000, 3,000 − 10,000 × 6 % = 2,400 (the
// taxable income after the bankruptcy is not this worksheet's).
TEST_F(NSWorksheetMJ, TheBankruptcyYearAddsItsNetIncomes) {
  taxable("20000");
  set("APPENDIX", "preBankrupt", "X");
  set("APPENDIX", "bankrupt_year", "2019");
  set("APPENDIX", "bankrupt_month", "5");
  set("APPENDIX", "bankrupt_day", "10");
  set("APPENDIX", "inBankruptcyNetIncome", "5000");
  set("APPENDIX", "postBankruptcyNetIncome", "10000");
  set("APPENDIX", "postBankruptcyTaxableIncome", "8000");
  EXPECT_DOUBLE_EQ(ws("line58040_line3"), 35000);
  EXPECT_DOUBLE_EQ(ws("line58040_line9"), 10881);
}

// A taxpayer who separated during the year claims either the spouse amount
// or the amount for an eligible dependant on Nova Scotia's block, never
// both; NS428 holds no spouse amount for one who lives in Ontario.
TEST_F(NSWorksheetMJ, ANonResidentWithASpouseAmountGetsNoDependantAmount) {
  taxable("20000");
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("APPENDIX", "currYearSeparation", "X"));
  EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X"));
  set("S5A", "line30400_line1", "8481");
  set("T1", "line30400_1", "0");
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "5000"));
  EXPECT_DOUBLE_EQ(value("NS428", "line58120"), 0);
  EXPECT_DOUBLE_EQ(ws("line58120_line3"), 4329);   // 9,329 − 5,000
  EXPECT_DOUBLE_EQ(ws("line58120_line12"), 0);     // 3,000 − 5,000
  EXPECT_DOUBLE_EQ(ws("line58120_line13"), 4329);
  EXPECT_DOUBLE_EQ(ws("line58160_line3"), 0);
  EXPECT_DOUBLE_EQ(ws("line58160_line12"), 0);
  EXPECT_DOUBLE_EQ(ws("line58160_line13"), 0);
  // Without the spouse amount the dependant's: 9,329 − 848, at most 8,481,
  // and the whole supplement of 3,000.
  EXPECT_TRUE(enter("T1", "claim30300", ""));
  EXPECT_DOUBLE_EQ(ws("line58120_line13"), 0);
  EXPECT_DOUBLE_EQ(ws("line58160_line3"), 8481);
  EXPECT_DOUBLE_EQ(ws("line58160_line12"), 3000);
  EXPECT_DOUBLE_EQ(ws("line58160_line13"), 11481);
}

TEST_F(NSWorksheetMJ, DividendTaxCreditForNS428MJ) {
  set("T1", "line12000", "3000");
  set("T1", "line12010", "2000");
  EXPECT_DOUBLE_EQ(ws("line13_line3"), 1000);
  EXPECT_NEAR(ws("line13_line4"), 59.80, 1e-9);   // 2,000 × 2.99 %
  EXPECT_NEAR(ws("line13_line5"), 88.50, 1e-9);   // 1,000 × 8.85 %
  EXPECT_NEAR(ws("line13_line6"), 148.30, 1e-9);
  EXPECT_NEAR(ws("line13_line0"), 265.50, 1e-9);  // 3,000 × 8.85 %
  set("T1", "line12010", "0");
  EXPECT_DOUBLE_EQ(ws("line13_line1"), 0);
  EXPECT_DOUBLE_EQ(ws("line13_line6"), 0);
}

TEST_F(NSWorksheetMJ, TheBlocksMedicalExpenseLinesLineForLine) {
  set("T2203", "NS_line58689", "2000");
  set("T2203", "NS_line58689_1", "700");
  set("T2203", "NS_lineME", "1300");
  EXPECT_DOUBLE_EQ(ws("lineME_line1"), 2000);
  EXPECT_DOUBLE_EQ(ws("lineME_line2"), 700);
  EXPECT_DOUBLE_EQ(ws("lineME_line3"), 1300);
  EXPECT_EQ(copyOf("NS(WS)MJ")->printNum(), -1);
}

// A whole return of an Ontario resident whose 43,500 of partnership income
// is all allocated to Nova Scotia: CPP on self-employment (43,500 − 3,500)
// × 10.2 %, of which 4.95 % (1,980) a credit and 5.25 % (2,100) a
// deduction: taxable income 41,400. The worksheet's basic amount 8,481 +
// 3,000 − 16,400 × 6 % = 10,497 reaches the block: with the 1,980, 12,477
// at 8.79 % = 1,096.73.
class NSWorksheetMJReturn : public ProvincialReturnTest {};

TEST_F(NSWorksheetMJReturn, TheWorksheetsAmountsReachTheNovaScotiaBlock) {
  ASSERT_TRUE(enter("ID", "dec31_province", "ON"));
  ASSERT_TRUE(enter("ID", "DOB_year", "1975"));
  ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  ASSERT_TRUE(enter("T5013", "box104", "43500"));
  ASSERT_TRUE(enter("T2203", "column2_NS", "43500"));
  EXPECT_DOUBLE_EQ(t1("line26000"), 41400);
  EXPECT_DOUBLE_EQ(value("NS(WS)MJ", "line58040_line9"), 10497);
  EXPECT_DOUBLE_EQ(value("T2203", "NS_line58040"), 10497);
  EXPECT_DOUBLE_EQ(value("T2203", "NS_subtotal"), 12477);
  EXPECT_NEAR(value("T2203", "line57910"), 1096.73, 0.005);
  EXPECT_NEAR(value("NS428MJ", "lineD_1"), 1096.73, 0.005);
}

}  // namespace
}  // namespace ledger::testing
