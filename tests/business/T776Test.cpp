// Form T776: rents less the expenses' business part, the partner's share, the
// recapture of the class rows that went below 0, and a capital cost
// allowance that never makes a rental loss; T1 lines 12599 and 12600.
// Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/cascade/Clearing.h"
#include "tests/business/BusinessFixture.h"

namespace ledger::testing {
namespace {

class T776 : public BusinessTest {
 protected:
  void t776(const std::string& field, const std::string& value, int copy = 0) {
    ASSERT_TRUE(enter("T776", field, value, copy)) << field << " " << value;
  }
  double rental(const std::string& field) { return num(field, "T776"); }
  // Rents of 15,000 and 9,000, expenses of 9,400, a class 1 building of
  // 400,000 at 4 %.
  void building() {
    t776("property1_gross_rent", "15000");
    t776("property2_gross_rent", "9000");
    t776("line8690", "2400");
    t776("line9180", "7000");
    t776("areaA_class_number1", "1");
    t776("start_UCC1", "400000");
    t776("rate1", "4");
  }
};

TEST_F(T776, AllowanceNeverMakesARentalLoss) {
  EXPECT_EQ(printNum("T776"), -1);
  building();
  EXPECT_DOUBLE_EQ(rental("line8299"), 24000);
  EXPECT_DOUBLE_EQ(rental("line7"), 9400);
  EXPECT_DOUBLE_EQ(rental("line9369"), 14600);
  // 16,000 at 4 %, held to the 14,600 of income: the row deducts 14,600.
  EXPECT_DOUBLE_EQ(rental("total_CCA"), 14600);
  EXPECT_DOUBLE_EQ(rental("line9936"), 14600);
  EXPECT_DOUBLE_EQ(rental("line9946"), 0);
  EXPECT_DOUBLE_EQ(t1("line12599"), 24000);
  EXPECT_DOUBLE_EQ(t1("line12600"), 0);
  EXPECT_EQ(printNum("T776"), 0);
  // A class 8 pool of 1,000 sold for 3,000: 2,000 recaptured.
  t776("areaA_class_number2", "8");
  t776("start_UCC2", "1000");
  t776("proceeds_of_disposition2", "3000");
  t776("rate2", "20");
  EXPECT_DOUBLE_EQ(rental("line9947"), 2000);
  EXPECT_DOUBLE_EQ(rental("line9936"), 16000);
  EXPECT_DOUBLE_EQ(rental("line9946"), 600);
  EXPECT_DOUBLE_EQ(t1("line12600"), 600);
  // A half share of the income and of the recapture, all taken by the allowance.
  t776("percentage_of_partnership", "50");
  EXPECT_DOUBLE_EQ(rental("line9"), 7300);
  EXPECT_DOUBLE_EQ(rental("line9947"), 1000);
  EXPECT_DOUBLE_EQ(rental("line9936"), 8300);
  EXPECT_DOUBLE_EQ(rental("line9946"), 0);
  // The share of the allowance, entered, replaces the rows' total.
  t776("your_share_of_CCA", "1234");
  EXPECT_DOUBLE_EQ(rental("total_CCA"), 1234);
  EXPECT_DOUBLE_EQ(rental("line9946"), 8300 - 1234);
  t776("your_share_of_CCA", "");
  EXPECT_DOUBLE_EQ(rental("total_CCA"), 8300);
  // A partner's amount from the T5013 slip replaces line 17.
  t776("line18", "-500");
  t776("line9974", "100");
  t776("line9943", "50");
  EXPECT_DOUBLE_EQ(rental("line9946"), -450);
  EXPECT_DOUBLE_EQ(t1("line12600"), -450);
}

TEST_F(T776, LossBeforeTheAllowanceTakesNone) {
  t776("property1_gross_rent", "5000");
  t776("line8710", "6000");
  t776("start_UCC1", "10000");
  t776("rate1", "4");
  EXPECT_DOUBLE_EQ(rental("subtotal3"), -1000);
  EXPECT_DOUBLE_EQ(rental("line9936"), 0);
  EXPECT_DOUBLE_EQ(rental("line9946"), -1000);
  // Personal portions above the expenses: nothing allowed, never less.
  t776("line8710_1", "7000");
  EXPECT_DOUBLE_EQ(rental("line7"), 0);
  EXPECT_DOUBLE_EQ(rental("line9369"), 5000);
}

// The allowance on rental buildings can't exceed the net rental income of all
// the statements together before the allowance. Manitoba, employment income
// of 62,000 and two houses, A at 6,000 and B at -2,500 before the allowance,
// each class 1 at 4 %: 12,000 and 6,000 asked, 3,500 deducted in all, all by
// the first statement.
TEST_F(T776, RentalLimitIsTheNetIncomeOfAllStatementsTogether) {
  province("MB");
  born(1980);
  ASSERT_TRUE(enter("T4", "box14", "62000"));
  ASSERT_TRUE(enter("T4", "box16", "2748.90"));
  ASSERT_TRUE(enter("T4", "box18", "860.22"));
  ASSERT_TRUE(enter("T4", "box22", "10500"));
  copies("T776", 2);
  t776("property1_gross_rent", "10000", 0);
  t776("line9180", "4000", 0);
  t776("areaA_class_number1", "1", 0);
  t776("start_UCC1", "300000", 0);
  t776("rate1", "4", 0);
  t776("property1_gross_rent", "5000", 1);
  t776("line9180", "7500", 1);
  t776("areaA_class_number1", "1", 1);
  t776("start_UCC1", "150000", 1);
  t776("rate1", "4", 1);
  EXPECT_DOUBLE_EQ(num("line9936", "T776", 0), 3500);
  EXPECT_DOUBLE_EQ(num("CCA1", "T776", 0), 3500);
  EXPECT_DOUBLE_EQ(num("end_UCC1", "T776", 0), 296500);
  EXPECT_DOUBLE_EQ(num("line9946", "T776", 0), 2500);
  EXPECT_DOUBLE_EQ(num("line9936", "T776", 1), 0);
  EXPECT_DOUBLE_EQ(num("CCA1", "T776", 1), 0);
  EXPECT_DOUBLE_EQ(num("end_UCC1", "T776", 1), 150000);
  EXPECT_DOUBLE_EQ(num("line9946", "T776", 1), -2500);
  EXPECT_DOUBLE_EQ(t1("line12600"), 0);
  // 62,000 less the enhanced CPP deduction: 2,748.90 x 1 / 5.1 x 0.15 = 80.85.
  EXPECT_DOUBLE_EQ(t1("line23600"), 61919.15);
  // Federal: 7,145 on the first 47,630 and 14,289.15 x 20.5 %: 10,074.28,
  // less (12,069 + 2,668.05 + 860.22 + 1,222) x 15 % = 2,522.89: 7,551.39.
  EXPECT_NEAR(t1("line42000"), 7551.39, 1e-9);
  // Manitoba: 3,528 on the first 32,670 and 29,249.15 x 12.75 %: 7,257.27,
  // less (9,626 + 2,668.05 + 860.22) x 10.8 % = 1,420.66: 5,836.61.
  EXPECT_NEAR(t1("line42800"), 5836.61, 1e-9);
  // 13,388.00 less the 10,500 deducted and Manitoba's climate action
  // incentive of 243 for a single adult.
  EXPECT_DOUBLE_EQ(t1("line45110"), 243);
  EXPECT_NEAR(t1("line48500"), 2645.00, 1e-9);

  // A at 7,000 before the allowance: 4,500 in all, all for A's row.
  t776("line9180", "3000", 0);
  EXPECT_DOUBLE_EQ(num("CCA1", "T776", 0), 4500);
  EXPECT_DOUBLE_EQ(num("CCA1", "T776", 1), 0);
  // B at 1,000 of income: 8,000 in all, 12,000 asked by A first.
  t776("line9180", "4000", 1);
  EXPECT_DOUBLE_EQ(num("CCA1", "T776", 0), 8000);
  EXPECT_DOUBLE_EQ(num("end_UCC1", "T776", 0), 292000);
  EXPECT_DOUBLE_EQ(num("CCA1", "T776", 1), 0);
  EXPECT_DOUBLE_EQ(t1("line12600"), 0);
  // A's claim typed at 2,000 leaves 6,000 for B, which asks 6,000.
  t776("CCA_claim1", "2000", 0);
  EXPECT_DOUBLE_EQ(num("CCA1", "T776", 0), 2000);
  EXPECT_DOUBLE_EQ(num("CCA1", "T776", 1), 6000);
  EXPECT_DOUBLE_EQ(num("end_UCC1", "T776", 1), 144000);
  EXPECT_DOUBLE_EQ(num("line9946", "T776", 0), 5000);
  EXPECT_DOUBLE_EQ(num("line9946", "T776", 1), -5000);
  EXPECT_DOUBLE_EQ(t1("line12600"), 0);
  // A's statement deleted: B, first now, takes its own 1,000.
  deleForm("T776", 0);
  EXPECT_DOUBLE_EQ(num("CCA1", "T776", 0), 1000);
  EXPECT_DOUBLE_EQ(num("end_UCC1", "T776", 0), 149000);
  EXPECT_DOUBLE_EQ(t1("line12600"), 0);
}

// When the limit cuts the claim, the class row deducts what the limit leaves
// and its closing UCC falls by that alone. Rents of 18,000, a class 1
// building at 4 %.
struct CutClaim {
  const char* name;
  const char* expenses;
  const char* ucc;
  double line9936, cca, endUcc;
};

class T776CutClaim : public T776, public ::testing::WithParamInterface<CutClaim> {};

TEST_P(T776CutClaim, RowDeductsOnlyWhatTheLimitLeaves) {
  const CutClaim& c = GetParam();
  t776("property1_gross_rent", "18000");
  t776("line8710", c.expenses);
  t776("areaA_class_number1", "1");
  t776("start_UCC1", c.ucc);
  t776("rate1", "4");
  EXPECT_DOUBLE_EQ(rental("line9936"), c.line9936);
  EXPECT_DOUBLE_EQ(rental("CCA1"), c.cca);
  EXPECT_DOUBLE_EQ(rental("total_CCA"), c.cca);
  EXPECT_DOUBLE_EQ(rental("end_UCC1"), c.endUcc);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T776CutClaim,
    ::testing::Values(CutClaim{"Income8000Asked10000", "10000", "250000", 8000, 8000, 242000},
                      CutClaim{"Income8000Asked16000", "10000", "400000", 8000, 8000, 392000},
                      CutClaim{"RentalLossTakesNone", "20000", "180000", 0, 0, 180000},
                      CutClaim{"WithinTheIncome", "10000", "150000", 6000, 6000, 144000}),
    [](const auto& info) { return std::string(info.param.name); });

// Several classes share the limit in row order: the first rows keep their
// allowance, a typed claim gives up what it leaves for the rows after it.
TEST_F(T776, ClassRowsShareTheLimitInRowOrder) {
  t776("property1_gross_rent", "18000");
  t776("line8710", "10000");
  t776("areaA_class_number1", "1");
  t776("start_UCC1", "100000");
  t776("rate1", "4");  // 4,000
  t776("areaA_class_number2", "8");
  t776("start_UCC2", "30000");
  t776("rate2", "20");  // 6,000
  EXPECT_DOUBLE_EQ(rental("CCA1"), 4000);
  EXPECT_DOUBLE_EQ(rental("end_UCC1"), 96000);
  EXPECT_DOUBLE_EQ(rental("CCA2"), 4000);
  EXPECT_DOUBLE_EQ(rental("end_UCC2"), 26000);
  EXPECT_DOUBLE_EQ(rental("line9936"), 8000);
  t776("CCA_claim1", "0");
  EXPECT_DOUBLE_EQ(rental("CCA1"), 0);
  EXPECT_DOUBLE_EQ(rental("end_UCC1"), 100000);
  EXPECT_DOUBLE_EQ(rental("CCA2"), 6000);
  EXPECT_DOUBLE_EQ(rental("end_UCC2"), 24000);
  EXPECT_DOUBLE_EQ(rental("line9936"), 6000);
  t776("CCA_claim1", "1000");
  EXPECT_DOUBLE_EQ(rental("CCA2"), 6000);
  EXPECT_DOUBLE_EQ(rental("line9936"), 7000);
  EXPECT_DOUBLE_EQ(rental("line9946"), 1000);
  // A co-owner's share entered: the rows stand for the whole property and
  // are not cut; the line is held to the limit.
  t776("CCA_claim1", "");
  t776("your_share_of_CCA", "9000");
  EXPECT_DOUBLE_EQ(rental("CCA1"), 4000);
  EXPECT_DOUBLE_EQ(rental("CCA2"), 6000);
  EXPECT_DOUBLE_EQ(rental("line9936"), 8000);
}

// A partner's amount counts in the limit of the filer's own statements, and
// the partnership's statement keeps its own.
TEST_F(T776, PartnersAmountCountsInTheLimit) {
  copies("T776", 2);
  t776("property1_gross_rent", "5000", 0);
  t776("line8710", "8000", 0);  // -3,000 before the allowance
  t776("start_UCC1", "100000", 0);
  t776("rate1", "4", 0);  // 4,000 asked
  t776("line18", "5000", 1);
  // 5,000 - 3,000 = 2,000 to deduct.
  EXPECT_DOUBLE_EQ(num("CCA1", "T776", 0), 2000);
  EXPECT_DOUBLE_EQ(num("line9946", "T776", 0), -5000);
  EXPECT_DOUBLE_EQ(num("line9946", "T776", 1), 5000);
  EXPECT_DOUBLE_EQ(t1("line12600"), 0);
  // The partnership's own rows are held to its own income, none here.
  t776("start_UCC1", "50000", 1);
  t776("rate1", "4", 1);
  EXPECT_DOUBLE_EQ(num("CCA1", "T776", 1), 0);
  EXPECT_DOUBLE_EQ(num("CCA1", "T776", 0), 2000);
  t776("property1_gross_rent", "1500", 1);
  EXPECT_DOUBLE_EQ(num("CCA1", "T776", 1), 1500);
  EXPECT_DOUBLE_EQ(num("line9946", "T776", 1), 5000);
  EXPECT_DOUBLE_EQ(num("CCA1", "T776", 0), 2000);
}

TEST_F(T776, CalendarYearAndRefusedShare) {
  use("T776");
  EXPECT_DOUBLE_EQ(rental("to_month"), 12);
  EXPECT_DOUBLE_EQ(rental("to_day"), 31);
  t776("percentage_of_partnership", "40");
  EXPECT_FALSE(enter("T776", "percentage_of_partnership", "100.5"));
  EXPECT_EQ(lastAlert(), "Percentage of partnership can't be greater than 100%.");
  EXPECT_DOUBLE_EQ(rental("percentage_of_partnership"), 0.4);
}

TEST_F(T776, VehicleOfTheRentalStatement) {
  t776("motor", "X");
  EXPECT_EQ(lastAlert(), "Child form MOTOR is added.");
  ASSERT_TRUE(enter("MOTOR", "chartA_line1", "15000"));
  ASSERT_TRUE(enter("MOTOR", "chartA_line2", "20000"));
  ASSERT_TRUE(enter("MOTOR", "chartA_line3", "5000"));
  ASSERT_TRUE(enter("MOTOR", "chartA_line13", "200"));
  ASSERT_TRUE(enter("MOTOR", "chartA_line14", "100"));
  EXPECT_DOUBLE_EQ(rental("motor_expense"), 4050);
  EXPECT_DOUBLE_EQ(rental("line9281"), 4050);
  EXPECT_DOUBLE_EQ(rental("line9949_1"), 4050);
  t776("motor", "");
  EXPECT_DOUBLE_EQ(rental("motor_expense"), 0);
  EXPECT_DOUBLE_EQ(rental("line9281"), 0);
}

}  // namespace
}  // namespace ledger::testing

namespace ledger::testing {
namespace {

// A business with both children and a rental with a vehicle: the fixture
// saves the return, opens it again and finds every field and T1 line the same.
using Statements = BusinessTest;

TEST_F(Statements, ChildrenOfBothStatementsReopenAsSaved) {
  t2125("part1", "X");
  t2125("line_A", "36500");
  for (const auto& [field, value] : {std::pair{"fiscal_from_year", "2018"}, {"fiscal_from_month", "10"},
                                     {"fiscal_from_day", "1"}, {"fiscal_to_year", "2019"},
                                     {"fiscal_to_month", "9"}, {"fiscal_to_day", "30"}})
    t2125(field, value);
  t2125("reconciliation", "X");
  t2125("motor", "X");
  ASSERT_TRUE(enter("MOTOR", "chartA_line13", "250"));
  ASSERT_TRUE(enter("T776", "property1_gross_rent", "12000"));
  ASSERT_TRUE(enter("T776", "motor", "X"));
  ASSERT_TRUE(enter("MOTOR", "chartA_line14", "400", 1));
  // 36,500 less 250, with 92 of 365 days of it added: 36,250 + 9,137.
  EXPECT_NEAR(t1("line13500"), 36250 + 36250 * 92.0 / 365, 0.005);
  EXPECT_DOUBLE_EQ(t1("line12600"), 12000 - 400);
}

}  // namespace
}  // namespace ledger::testing
