// Form MEDICAL: the rows and the three capped amounts, federal caps 10,000
// (attendant care without the disability amount), 20 % of the van up to
// 5,000 and moving up to 2,000; Ontario allows up to 4,633, 2,317 and 927
// more. T1 line 33099 adds every copy's total. Figures worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/fedforms/FedFormsFixture.h"

namespace ledger::testing {
namespace {

struct CapCase {
  const char* name;
  const char* field;  // the entered amount: cost1, van1 or moving1
  const char* value;
  const char* noDisability;
  const char* allowed;   // the federal field
  const char* ontario;   // the Ontario field
  double federal, ontarioPart;
};

class MedicalCaps : public FedFormTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(MedicalCaps, FederalCapAndOntarioPart) {
  const CapCase& c = GetParam();
  use("MEDICAL");
  EXPECT_TRUE(enter("MEDICAL", "no_disability", c.noDisability));
  EXPECT_TRUE(enter("MEDICAL", c.field, c.value));
  EXPECT_DOUBLE_EQ(num(c.allowed, "MEDICAL"), c.federal);
  EXPECT_DOUBLE_EQ(num(c.ontario, "MEDICAL"), c.ontarioPart);
  EXPECT_DOUBLE_EQ(num("total", "MEDICAL"), c.federal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MedicalCaps,
    ::testing::Values(CapCase{"cost_12000", "cost1", "12000", "", "cost", "ONcost", 10000, 2000},
                      CapCase{"cost_marked", "cost1", "12000", "X", "cost", "ONcost", 12000, 0},
                      CapCase{"cost_20000", "cost1", "20000", "", "cost", "ONcost", 10000, 4633},
                      CapCase{"cost_under", "cost1", "8000", "", "cost", "ONcost", 8000, 0},
                      CapCase{"van_30000", "van1", "30000", "", "van", "ONvan", 5000, 1000},
                      CapCase{"van_50000", "van1", "50000", "", "van", "ONvan", 5000, 2317},
                      CapCase{"van_10000", "van1", "10000", "", "van", "ONvan", 2000, 0},
                      CapCase{"moving_2000", "moving1", "2000", "", "moving", "ONmoving", 2000, 0},
                      CapCase{"moving_3500", "moving1", "3500", "", "moving", "ONmoving", 2000, 927}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows and caps add up in each copy; the T1 adds the copies and takes off
// 3 % of net income (40,000 x 3 % = 1,200, under the 2,352 ceiling).
TEST_F(FedFormTest, MedicalCopiesReachLine33099) {
  set("T1", "line10100", "40000");  // as the slips make it
  copies("MEDICAL", 2);
  EXPECT_TRUE(enter("MEDICAL", "amount1", "400", 0));
  EXPECT_TRUE(enter("MEDICAL", "amount30", "350", 0));
  EXPECT_TRUE(enter("MEDICAL", "moving1", "250", 0));
  EXPECT_TRUE(enter("MEDICAL", "amount1", "500", 1));
  EXPECT_DOUBLE_EQ(num("subtotal", "MEDICAL", 0), 750);
  EXPECT_DOUBLE_EQ(num("total", "MEDICAL", 0), 1000);
  EXPECT_DOUBLE_EQ(num("total", "MEDICAL", 1), 500);
  EXPECT_DOUBLE_EQ(t1("line33099"), 1500);
  EXPECT_DOUBLE_EQ(t1("line33099_2"), 300);
}

// Two rows of expenses paid 21 months apart.
const std::pair<const char*, const char*> kRowsTwentyOneMonthsApart[] = {
    {"date1", "2018-02-01"}, {"amount1", "2500"}, {"date2", "2019-11-15"}, {"amount2", "900"}};

// Expenses paid over more than twelve months: only one period of twelve
// months ending in 2019 is claimed. Rows of 2018-02-01 (2,500) and
// 2019-11-15 (900), 21 months apart: the period from 2018-02-01 to
// 2019-01-31 holds 2,500, every period holding the second row (ending from
// 2019-11-15 on) only 900, so the best claims 2,500. The filer may choose
// the calendar year instead, which claims 900. With 40,000 of net income
// the threshold is 1,200 (3 %).
TEST_F(FedFormTest, MedicalExpensesOverMoreThanTwelveMonthsClaimOnePeriod) {
  set("T1", "line10100", "40000");  // as the slips make it
  for (const auto& [field, value] : kRowsTwentyOneMonthsApart) EXPECT_TRUE(enter("MEDICAL", field, value));
  EXPECT_EQ(disp("period", "MEDICAL"), "2018-02-01 to 2019-01-31");
  EXPECT_DOUBLE_EQ(num("subtotal", "MEDICAL"), 2500);
  EXPECT_DOUBLE_EQ(t1("line33099"), 2500);
  EXPECT_DOUBLE_EQ(t1("line33099_2"), 1300);

  EXPECT_TRUE(enter("MEDICAL", "period_end", "2019-12-31"));
  EXPECT_EQ(disp("period", "MEDICAL"), "2019-01-01 to 2019-12-31");
  EXPECT_DOUBLE_EQ(t1("line33099"), 900);
  // A period must end in 2019, on a day that exists.
  for (const char* wrong : {"2018-12-31", "2020-01-15", "2019-02-30", "December"})
    EXPECT_FALSE(enter("MEDICAL", "period_end", wrong)) << wrong;
  EXPECT_EQ(disp("period_end", "MEDICAL"), "2019-12-31");
  EXPECT_TRUE(enter("MEDICAL", "period_end", ""));
  EXPECT_DOUBLE_EQ(t1("line33099"), 2500);

  // Within one calendar year every row counts, and a row without a date, or
  // whose date a file brings that cannot be read, is never left out.
  EXPECT_TRUE(enter("MEDICAL", "date1", "2019/3/1"));
  set("MEDICAL", "date3", "last spring");  // as a file may hold it: no entry takes it
  noReopenCheck("the row's date is what a file may hold and no entry takes");
  EXPECT_TRUE(enter("MEDICAL", "amount3", "100"));
  EXPECT_EQ(disp("period", "MEDICAL"), "2019-01-01 to 2019-12-31");
  EXPECT_DOUBLE_EQ(t1("line33099"), 3500);
}

// A row's date that cannot be read, or names a day that does not exist, is
// refused: kept in every period, "15/11/2019" in the second of the rows
// above once claimed its 900 beside the 2,500 of the first, 3,400 on line
// 33099.
TEST_F(FedFormTest, AMedicalRowsDateIsRefusedWhenItCannotBeReadOrDoesNotExist) {
  set("T1", "line10100", "40000");  // as the slips make it
  for (const auto& [field, value] : kRowsTwentyOneMonthsApart) EXPECT_TRUE(enter("MEDICAL", field, value));
  struct Case {
    const char* typed;
    const char* message;
  } cases[] = {
      {"15/11/2019", "\"15/11/2019\" can't be read as a date: enter it as yyyy-mm-dd, for example 2019-11-15."},
      {"Nov 15, 2019", "\"Nov 15, 2019\" can't be read as a date: enter it as yyyy-mm-dd, for example 2019-11-15."},
      {"20191115", "\"20191115\" can't be read as a date: enter it as yyyy-mm-dd, for example 2019-11-15."},
      {"00/00", "\"00/00\" can't be read as a date: enter it as yyyy-mm-dd, for example 2019-11-15."},
      {"31/06", "\"31/06\" can't be read as a date: enter it as yyyy-mm-dd, for example 2019-11-15."},
      {"2019-00-15", "\"2019-00-15\" can't be read as a date: enter it as yyyy-mm-dd, for example 2019-11-15."},
      {"2019-02-29", "There is no February 29, 2019: February 2019 has 28 days."},
      {"2019-04-31", "There is no April 31, 2019: April has 30 days."},
      {"2019/13/01", "There is no day 1 of month 13, 2019: a year has 12 months."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    platform.clear();
    EXPECT_FALSE(enter("MEDICAL", "date2", c.typed));
    EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(disp("date2", "MEDICAL"), "2019-11-15");
    EXPECT_DOUBLE_EQ(t1("line33099"), 2500);
  }
  // The period's last day is read the same way.
  platform.clear();
  EXPECT_FALSE(enter("MEDICAL", "period_end", "31/12/2019"));
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{
                "\"31/12/2019\" can't be read as a date: enter it as yyyy-mm-dd, for example 2019-11-15."});
  EXPECT_TRUE(enter("MEDICAL", "date2", "2019/11/15"));
  EXPECT_DOUBLE_EQ(t1("line33099"), 2500);
}

// The period is the return's, over every copy: a row of the second copy
// moves the period of the first.
TEST_F(FedFormTest, TheMedicalPeriodIsTheSameOverEveryCopy) {
  copies("MEDICAL", 2);
  EXPECT_TRUE(enter("MEDICAL", "date1", "2019-06-01", 0));
  EXPECT_TRUE(enter("MEDICAL", "amount1", "300", 0));
  EXPECT_TRUE(enter("MEDICAL", "date1", "2018-07-01", 1));
  EXPECT_TRUE(enter("MEDICAL", "amount1", "1000", 1));
  // From 2018-07-01 to 2019-06-30: both rows, 1,300.
  for (int copy : {0, 1}) EXPECT_EQ(disp("period", "MEDICAL", copy), "2018-07-01 to 2019-06-30") << copy;
  EXPECT_DOUBLE_EQ(t1("line33099"), 1300);
  // The period is chosen on the first copy only.
  EXPECT_FALSE(enter("MEDICAL", "period_end", "2019-12-31", 1));
  EXPECT_EQ(disp("period_end", "MEDICAL", 1), "");
  EXPECT_TRUE(enter("MEDICAL", "date1", "2017-07-01", 1));
  for (int copy : {0, 1}) EXPECT_EQ(disp("period", "MEDICAL", copy), "2019-01-01 to 2019-12-31") << copy;
  EXPECT_DOUBLE_EQ(t1("line33099"), 300);
}

// Until the form is first used its rows do not exist and it totals nothing.
TEST_F(FedFormTest, MedicalRowsWaitForTheFirstUse) {
  EXPECT_EQ(copyOf("MEDICAL")->field("amount1"), nullptr);
  EXPECT_NE(copyOf("MEDICAL")->field("total"), nullptr);
  use("MEDICAL");
  ASSERT_NE(copyOf("MEDICAL")->field("amount1"), nullptr);
  EXPECT_TRUE(enter("MEDICAL", "amount2", "75"));
  EXPECT_DOUBLE_EQ(num("total", "MEDICAL"), 75);
}

}  // namespace
}  // namespace ledger::testing
