// Form T776: rents less the expenses' business part, the partner's share, the
// recapture of the class rows that went below 0, and a capital cost
// allowance that never makes a rental loss; T1 lines 12599 and 12600.
// Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <utility>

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
  EXPECT_DOUBLE_EQ(rental("total_CCA"), 16000);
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
  EXPECT_DOUBLE_EQ(rental("total_CCA"), 16000);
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
