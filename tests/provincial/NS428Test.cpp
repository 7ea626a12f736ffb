// The Nova Scotia forms: the NS428 chart and credits, the worksheet with its
// supplements, the low-income tax reduction, the credits taken off in turn,
// T224 and T225, and a return from the slip to the balance owing. Figures
// worked out by hand from the forms' 2019 amounts and rates: brackets 8.79 %
// to 29,590, 14.95 % (base 2,601) to 59,180, 16.67 % (base 7,025) to 93,000,
// 17.5 % (base 12,662) to 150,000, 21 % (base 22,637) above; credit rate
// 8.79 %. Money is kept to the cent, halves rounded away from zero.
#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/OptionBoxes.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormData.h"
#include "forms/provincial/mj/ProvincialSheets.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class NS428 : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("NS", {"ID", "NS428", "NS428WS", "T224", "T225"});
    adjustSheets("NS");  // as choosing the province on form ID does
  }
  double ns(const std::string& line, int ret = 0) { return value("NS428", line, ret); }
  double ws(const std::string& line) { return value("NS428WS", line); }
};

TEST_F(NS428, TaxOnTaxableIncomeByBracket) {
  const struct {
    const char* taxable;
    double line40;
  } cases[] = {
      {"0", 0},
      {"29590", 2600.96},    // 29590 × 8.79 % = 2600.961
      {"29591", 2601.15},    // 2601 + 1 × 14.95 %
      {"50000", 5652.30},    // 2601 + 20410 × 14.95 % = 2601 + 3051.295
      {"59180", 7024.71},    // 2601 + 29590 × 14.95 % = 2601 + 4423.705
      {"93000", 12662.79},   // 7025 + 33820 × 16.67 % = 7025 + 5637.794
      {"150000", 22637},     // 12662 + 57000 × 17.5 %
      {"200000", 33137},     // 22637 + 50000 × 21 %
  };
  for (const auto& c : cases) {
    set("T1", "line26000", c.taxable);
    EXPECT_NEAR(ns("line40"), c.line40, 1e-9) << c.taxable;
  }
}

// Split income added, the credits, dividend credit and carryover (57.5 %)
// taken off, 57.5 % of T691 line 120 added, the foreign tax credit taken off.
TEST_F(NS428, TaxAfterCreditsDownToLine51) {
  set("T1", "line26000", "50000");  // line 40: 5,652.30; basic 9,981 × 8.79 % = 877.33
  EXPECT_NEAR(ns("line61500"), 877.33, 1e-9);
  set("T1206", "line31", "100");
  set("T1", "line40427", "200");
  EXPECT_DOUBLE_EQ(ns("line61540"), 115);
  EXPECT_NEAR(ns("line42"), 5752.30, 1e-9);
  EXPECT_NEAR(ns("line46"), 992.33, 1e-9);
  EXPECT_NEAR(ns("line47"), 4759.97, 1e-9);
  set("T691", "line120", "500");
  EXPECT_DOUBLE_EQ(ns("line48"), 287.50);
  EXPECT_NEAR(ns("line49"), 5047.47, 1e-9);
  set("T2036", "amountCountry0", "300");
  EXPECT_DOUBLE_EQ(ns("line50"), 300);
  EXPECT_NEAR(ns("line51"), 4747.47, 1e-9);
  set("T2036", "amountCountry0", "6000");
  EXPECT_DOUBLE_EQ(ns("line51"), 0);
}

TEST_F(NS428, BasicAmountWithItsSupplement) {
  const struct {
    const char* taxable;
    double basic;
  } cases[] = {{"20000", 11481}, {"25000", 11481}, {"50000", 9981}, {"75000", 8481}, {"90000", 8481}};
  for (const auto& c : cases) {
    set("T1", "line26000", c.taxable);
    EXPECT_DOUBLE_EQ(ws("line58040_line9"), c.basic) << c.taxable;
    EXPECT_DOUBLE_EQ(ns("line58040"), c.basic) << c.taxable;
  }
}

TEST_F(NS428, AgeAmountWithItsSupplement) {
  set("T1WS", "line30100_line1", "7494");
  set("T1", "line23600", "40000");
  set("T1", "line26000", "40000");
  // 4141 − 9172 × 15 % = 2765.20; 1465 − 15000 × 2.93 % = 1025.50
  EXPECT_DOUBLE_EQ(ws("line58080_line7"), 2765.2);
  EXPECT_DOUBLE_EQ(ws("line58080_line14"), 1025.5);
  EXPECT_DOUBLE_EQ(ns("line58080"), 3790.7);
  set("T1WS", "line30100_line1", "0");  // under 65
  EXPECT_DOUBLE_EQ(ns("line58080"), 0);
}

TEST_F(NS428, SpouseAmountWithItsSupplement) {
  tick("T1", "claim30300");
  EXPECT_TRUE(enter("ID", "spouse_net_income", "500"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "500"));
  set("T1", "line26000", "30000");
  EXPECT_DOUBLE_EQ(ws("line58120_line2"), 848);     // the floor
  EXPECT_DOUBLE_EQ(ws("line58120_line3"), 8481);    // 9329 − 848
  EXPECT_DOUBLE_EQ(ws("line58120_line12"), 2200);   // 3000 − 300 − 500
  EXPECT_DOUBLE_EQ(ns("line58120"), 10681);
  EXPECT_TRUE(enter("ID", "spouse_net_income", ""));               // no spouse's income shown: no claim
  EXPECT_DOUBLE_EQ(ns("line58120"), 0);
}

TEST_F(NS428, CreditLinesAndTheirLimits) {
  set("T1", "line31400", "2000");
  EXPECT_DOUBLE_EQ(ns("line58360"), 1173);
  set("T1", "line23600", "40000");
  set("T1", "line33099", "1000");
  EXPECT_DOUBLE_EQ(ns("line58689_1"), 1200);
  EXPECT_DOUBLE_EQ(ns("line58689_2"), 0);
  set("T1", "line23600", "60000");
  EXPECT_DOUBLE_EQ(ns("line58689_1"), 1637);
  set("T1", "line31600", "8416");
  set("T1WS", "line31600_line1", "8416");
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "0"));
  EXPECT_DOUBLE_EQ(ns("line58440"), 10790);  // 7341 + 3449
  EXPECT_TRUE(enter("T1WS", "line31600_line2", "3000"));    // 654 of care over 2,346
  EXPECT_DOUBLE_EQ(ws("line58440_line5"), 2795);
  EXPECT_DOUBLE_EQ(ns("line58440"), 10136);
  // Donations: 200 at 8.79 % and 800 at 21 %.
  set("S9", "line16", "200");
  set("S9", "line17", "800");
  EXPECT_NEAR(ns("line58969"), 185.58, 1e-9);
  // Young children: 12 and 5 months.
  EXPECT_TRUE(enter("NS428", "child1_month1", "12"));
  EXPECT_TRUE(enter("NS428", "child2_month1", "5"));
  EXPECT_DOUBLE_EQ(ns("line58229"), 17);
  EXPECT_DOUBLE_EQ(ns("line58230"), 1700);
}

TEST_F(NS428, LowIncomeTaxReduction) {
  const struct {
    const char* income;
    double reduction;
  } cases[] = {{"15000", 300}, {"20000", 50}, {"21000", 0}, {"30000", 0}};
  set("T1", "line26000", "30000");
  for (const auto& c : cases) {
    set("T1", "line23600", c.income);
    EXPECT_NEAR(ns("line70"), c.reduction, 1e-9) << c.income;
  }
  set("T1", "line23600", "20000");
  EXPECT_TRUE(enter("NS428", "line60999", "3"));  // 3 children: 495 more
  EXPECT_NEAR(ns("line70"), 545, 1e-9);
}

TEST_F(NS428, CreditsAfterTheReductionInTheirOrder) {
  set("T1", "line26000", "100000");
  set("T1", "line23600", "100000");
  EXPECT_TRUE(enter("NS428", "line62100", "500"));
  EXPECT_DOUBLE_EQ(ns("line62100_1"), 375);
  EXPECT_TRUE(enter("NS428", "line62100", "1200"));
  EXPECT_DOUBLE_EQ(ns("line62100_1"), 750);
  EXPECT_TRUE(enter("NS428", "line62180_1", "15000"));
  EXPECT_DOUBLE_EQ(ns("line62180"), 2000);
  EXPECT_TRUE(enter("NS428", "line62180_1", "5000"));
  EXPECT_DOUBLE_EQ(ns("line62180"), 1000);
  // The two credit forms claim at most the tax left at their point.
  use("T224");
  use("T225");
  const double left = ns("line80");
  ASSERT_GT(left, 3000);
  EXPECT_TRUE(enter("T225", "line62250", "3000"));
  EXPECT_DOUBLE_EQ(value("T225", "line3"), 3000);
  EXPECT_DOUBLE_EQ(ns("line82"), left - 3000);
  EXPECT_TRUE(enter("T224", "line62300", "100000"));
  EXPECT_DOUBLE_EQ(value("T224", "line3"), left - 3000);
  EXPECT_DOUBLE_EQ(value("T224", "line6"), 100000 - (left - 3000));
  EXPECT_DOUBLE_EQ(ns("line84"), 0);
}

TEST_F(NS428, InnovationEquityCreditAtMost112500) {
  use("T225");
  set("T1", "line26000", "800000");  // tax left well above 150,000
  set("T1", "line23600", "800000");
  ASSERT_GT(ns("line80"), 150000);
  EXPECT_TRUE(enter("T225", "line62250", "200000"));
  EXPECT_DOUBLE_EQ(value("T225", "line3"), 112500);
  EXPECT_DOUBLE_EQ(value("T225", "line6"), 87500);
  EXPECT_TRUE(enter("T225", "line62250", "250000"));
  EXPECT_FALSE(enter("T225", "line62250", "250000.01"));
  EXPECT_EQ(platform.lastAlertText(), "Line 62250 cannot be more than $250,000.");
}

TEST_F(NS428, AgeTaxCreditBelow23999_50) {
  set("T1WS", "line30100_line1", "7494");
  set("T1", "line26000", "23999");
  EXPECT_DOUBLE_EQ(ns("line85"), 1000);
  set("T1", "line26000", "24000");
  EXPECT_DOUBLE_EQ(ns("line85"), 0);
}

TEST_F(NS428, BasicReductionNeeds14YearsAndOneSpouseOnly) {
  EXPECT_TRUE(enter("ID", "DOB_year", "2006"));
  EXPECT_FALSE(enter("NS428", "line61950", "300"));
  EXPECT_EQ(platform.lastAlertText(), "You must be 14 or older to claim line 61950.");
  EXPECT_TRUE(enter("ID", "DOB_year", "2005"));
  EXPECT_TRUE(enter("NS428", "line61950", "0"));
  EXPECT_TRUE(enter("NS428", "line61950", "300"));
  // A couple: the second return's claim is taken back.
  engine().taxpayerNumber = 2;
  EXPECT_TRUE(enter("NS428", "line61950", "300", 0, 1));
  EXPECT_TRUE(enter("NS428", "line61950", "0"));
  EXPECT_TRUE(enter("NS428", "line61950", "300"));
  EXPECT_EQ(platform.lastAlertText(), "You cannot claim the credit since your spouse has claimed.");
  EXPECT_DOUBLE_EQ(ns("line61950"), 0);
}

// --------------------------------------------------- a whole return

class NovaScotiaReturn : public ProvincialReturnTest {
 protected:
  // Born in 1985, living in Nova Scotia, one T4 of 50,000 with CPP, EI and
  // 7,000 of tax withheld.
  void employedAt50000() {
    resident("NS");
    slip("50000", "2371.50", "810.00", "7000");
  }
};

// The same filer as a single parent of a son born in 2012 with no income,
// the relationship chosen from the list as "child" (or held as "Child" by a
// file written before the row was a list): line 30400 12,069, whose 15 %
// (1,810.35) leaves a federal tax of 5,156.14 - 1,810.35 = 3,345.79; the Nova
// Scotia amount for an eligible dependant is 9,329 - 848 = 8,481 plus the
// supplement 3,000 - 24,930.25 x 6 % (1,495.82) = 1,504.18, 9,985.18; the
// credits (9,985.18 + 9,985.18 + 2,301.75 + 810) x 8.79 % = 2,028.92 leave
// 5,641.87 - 2,028.92 = 3,612.95 of Nova Scotia tax (no low-income reduction:
// 600 - 34,930.25 x 5 % is below 0); the refund 7,000 - 3,345.79 - 3,612.95 =
// 41.26. A son an older file holds as "Son" is the same child; a dependant
// whose relationship names none of the list ("cousin") claims nothing: the
// balance owing stays 2,646.79.
TEST_F(NovaScotiaReturn, ASingleParentsSonIsAnEligibleDependantWhateverTheRelationshipsCase) {
  struct Case {
    const char* relationship;
    bool chosen;  // from the list, as the page offers it; else as an older file holds it
    double line30400, line58160, refund, owing;
  };
  const Case cases[] = {
      {"child", true, 12069, 9985.18, 41.26, 0},
      {"Child", false, 12069, 9985.18, 41.26, 0},
      {"Son", false, 12069, 9985.18, 41.26, 0},
      {"cousin", false, 0, 0, 0, 2646.79},
  };
  for (const Case& c : cases) {
    SetUp();
    employedAt50000();
    EXPECT_TRUE(enter("ID", "single", "X"));
    EXPECT_TRUE(enter("S5A", "chart2_first_name", "Finn"));
    EXPECT_TRUE(enter("S5A", "chart2_last_name", "Hale"));
    if (c.chosen) {
      EXPECT_TRUE(enter("S5A", "chart2_relationship", c.relationship));
    } else
      set("S5A", "chart2_relationship", c.relationship);
    EXPECT_TRUE(enter("S5A", "chart2_year", "2012"));
    EXPECT_TRUE(enter("S5A", "chart2_net_income", "0"));
    EXPECT_TRUE(enter("S5A", "chart2_claim30400", "X"));
    EXPECT_DOUBLE_EQ(t1("line30400"), c.line30400) << c.relationship;
    EXPECT_NEAR(num("line58160", "NS428"), c.line58160, 1e-9) << c.relationship;
    EXPECT_NEAR(t1("line48400"), c.refund, 1e-9) << c.relationship;
    EXPECT_NEAR(t1("line48500"), c.owing, 1e-9) << c.relationship;
  }
}

}  // namespace
}  // namespace ledger::testing
