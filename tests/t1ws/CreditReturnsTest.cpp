// Whole returns through the worksheet's credit charts and the T1's
// non-refundable credits: ages, part-year residence, employment and pension
// income, the disability amount, and political contributions at and around
// the column bounds 400, 750 and 1,275. Every expected figure is worked out
// by hand from the 2019 amounts: basic personal amount 12,069; age amount
// 7,494 less 15 % of net income above 37,790; Canada employment amount
// 1,222; pension amount 2,000; disability amount 8,416 with a supplement of
// 4,909 less care expenses above 2,875 (at most 13,325); medical threshold
// 3 % of net income (at most 2,352); credit rate 15 %.
#include <gtest/gtest.h>

#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "tests/t1ws/WorksheetFixture.h"

namespace ledger::testing {
namespace {

struct Given {
  int born;             // "ID" DOB_year, 0 for empty
  double rate;          // "ID" rate (part-year factor)
  double employment;    // T1 line 10100
  double pension;       // T1 line 11500
  double political;     // T1 line 40900
  bool disabled;        // T1 claim31600 ticked
  double care;          // worksheet line31600_line2
};

struct Expected {
  double line30000;
  double age1, age5, line30100;  // worksheet lines 1 and 5 of the age chart, T1 line 30100
  double line31260;
  double line31400;
  double supp1, supp5, line31600;  // worksheet disability supplement lines 1 and 5, T1 line 31600
  double col7[3];                  // political contribution columns, line 7
  double line33099_1;
  double line33500;
  double line33800;
};

struct Return {
  const char* name;
  Given in;
  Expected out;
};

// Net income (lines 23600 and its split-income variant) is employment plus pension.
const Return kReturns[] = {
    {"born1985_employee_contributes_400",
     {1985, 1, 50000, 0, 400, false, 0},
     {12069,               // 12069 x 1
      0,                   // born after 1954: no age amount
      1831.5,              // (50000 - 37790) x 15% = 12210 x 0.15
      0,                   // max(0, 0 - 1831.5)
      1222,                // min(50000, 1222)
      0,                   // no pension income
      0, 0, 0,             // box not ticked
      {300, 0, 0},         // column 1: (400 - 0) x 75% + 0
      1500,                // 50000 x 3%
      13291,               // 12069 + 1222
      1993.65}},           // 13291 x 15%
    {"born1954_turns65_pension_contributes_750",
     {1954, 1, 23790, 24000, 750, false, 0},
     {12069,
      7494,                // born in 1954: 65 at the end of 2019
      1500,                // (47790 - 37790) x 15%
      5994,                // 7494 - 1500
      1222,                // min(23790, 1222)
      2000,                // min(24000, 2000)
      0, 0, 0,
      {0, 475, 0},         // column 2: (750 - 400) x 50% + 300 = 175 + 300
      1433.70,             // 47790 x 3%
      21285,               // 12069 + 5994 + 1222 + 2000
      3192.75}},           // 21285 x 15%
    {"born1955_under65_pension_contributes_401",
     {1955, 1, 0, 15000, 401, false, 0},
     {12069,
      0,                   // born in 1955: 64 at the end of 2019
      0,                   // 15000 is below 37790
      0,
      0,                   // no employment income
      2000,                // min(15000, 2000)
      0, 0, 0,
      {0, 300.5, 0},       // column 2: (401 - 400) x 50% + 300
      450,                 // 15000 x 3%
      14069,               // 12069 + 2000
      2110.35}},           // 14069 x 15%
    {"born1951_contributes_751",
     {1951, 1, 30000, 5000, 751, false, 0},
     {12069,
      7494,
      0,                   // 35000 is below 37790
      7494,
      1222,
      2000,                // min(5000, 2000)
      0, 0, 0,
      {0, 0, 475.33},      // column 3: (751 - 750) x 33.33% = 0.3333 -> 0.33, + 475
      1050,                // 35000 x 3%
      22785,               // 12069 + 7494 + 1222 + 2000
      3417.75}},           // 22785 x 15%
    {"born1950_high_income_contributes_1275",
     {1950, 1, 90000, 0, 1275, false, 0},
     {12069,
      7494,
      7831.5,              // (90000 - 37790) x 15% = 52210 x 0.15
      0,                   // max(0, 7494 - 7831.5)
      1222,
      0,
      0, 0, 0,
      // Contributions of 1,275 or more earn the maximum 650; the printed rate
      // would give (1275 - 750) x 33.33% = 174.98, + 475 = 649.98.
      {0, 0, 650},
      2352,                // 90000 x 3% = 2700, at most 2352
      13291,               // 12069 + 1222
      1993.65}},
    {"born1950_contributes_1276_above_the_columns",
     {1950, 1, 40010, 0, 1276, false, 0},
     {12069,
      7494,
      333,                 // (40010 - 37790) x 15% = 2220 x 0.15
      7161,                // 7494 - 333
      1222,
      0,
      0, 0, 0,
      {0, 0, 0},           // above 1275 no column takes the total
      1200.30,             // 40010 x 3%
      20452,               // 12069 + 7161 + 1222
      3067.80}},           // 20452 x 15%
    {"part_year_0_4_disabled_senior",
     {1950, 0.4, 0, 10000, 0, true, 0},
     {4827.6,              // 12069 x 0.4
      2997.6,              // 7494 x 0.4
      0,                   // 10000 is below 37790 x 0.4 = 15116
      2997.6,
      0,
      2000,
      0, 0,                // an adult: no supplement
      3366.4,              // min(0 + 8416, 13325) x 0.4
      {0, 0, 0},
      300,                 // 10000 x 3%
      13191.6,             // 4827.6 + 2997.6 + 2000 + 3366.4
      1978.74}},           // 13191.6 x 15%
    {"child_born2005_disabled_care_5000",
     {2005, 1, 0, 0, 0, true, 5000},
     {12069,
      0, 0, 0,
      0,
      0,
      4909,                // born after 2001, box ticked
      2784,                // 4909 - (5000 - 2875) = 4909 - 2125
      11200,               // min(2784 + 8416, 13325)
      {0, 0, 0},
      0,
      23269,               // 12069 + 11200
      3490.35}},           // 23269 x 15%
    {"child_born2002_disabled_no_care",
     {2002, 1, 0, 0, 0, true, 0},
     {12069,
      0, 0, 0,
      0,
      0,
      4909,
      4909,                // no care expenses above 2875
      13325,               // min(4909 + 8416, 13325) = 13325
      {0, 0, 0},
      0,
      25394,               // 12069 + 13325
      3809.10}},           // 25394 x 15%
    {"born2001_disabled_no_supplement",
     {2001, 1, 0, 0, 0, true, 0},
     {12069,
      0, 0, 0,
      0,
      0,
      0, 0,                // born in 2001: 18 at the end of 2019
      8416,                // min(0 + 8416, 13325)
      {0, 0, 0},
      0,
      20485,               // 12069 + 8416
      3072.75}},           // 20485 x 15%
    {"no_birth_year_small_employment",
     {0, 1, 1000, 0, 0, false, 0},
     {12069,
      0,                   // an empty year counts as 2019
      0, 0,
      1000,                // min(1000, 1222)
      0,
      0, 0, 0,
      {0, 0, 0},
      30,                  // 1000 x 3%
      13069,               // 12069 + 1000
      1960.35}},           // 13069 x 15%
};

class CreditReturns : public WorksheetTest, public ::testing::WithParamInterface<Return> {
 protected:
  // The identification form first: the T1 lines set afterwards are not
  // recalculated away by the age indicator they read.
  void enterReturn(const Given& g) {
    if (g.born != 0) { EXPECT_TRUE(enter("ID", "DOB_year", std::to_string(g.born))); }
    if (g.rate != 1) set("ID", "rate", fixedText(g.rate, 6));
    if (g.disabled) { EXPECT_TRUE(enter("T1", "claim31600", "X")); }
    if (g.care != 0) { EXPECT_TRUE(enter("T1WS", "line31600_line2", fixedText(g.care, 2))); }
    set("T1", "line10100", fixedText(g.employment, 2));
    set("T1", "line11500", fixedText(g.pension, 2));
    const std::string net = fixedText(g.employment + g.pension, 2);
    set("T1", "line23600_TOSI", net);
    set("T1", "line23600", net);
    set("T1", "line40900", fixedText(g.political, 2));
  }
};

TEST_P(CreditReturns, EveryCreditLineAsWorkedOutByHand) {
  const Return& r = GetParam();
  enterReturn(r.in);
  const Expected& e = r.out;

  EXPECT_DOUBLE_EQ(t1("line30000"), e.line30000);
  EXPECT_DOUBLE_EQ(ws("line30100_line1"), e.age1);
  EXPECT_DOUBLE_EQ(ws("line30100_line5"), e.age5);
  EXPECT_DOUBLE_EQ(ws("line30100_line6"), e.line30100);
  EXPECT_DOUBLE_EQ(t1("line30100"), e.line30100);
  EXPECT_DOUBLE_EQ(t1("line31260"), e.line31260);
  EXPECT_DOUBLE_EQ(t1("line31400"), e.line31400);
  EXPECT_DOUBLE_EQ(ws("line31600_line1"), e.supp1);
  EXPECT_DOUBLE_EQ(ws("line31600_line5"), e.supp5);
  EXPECT_DOUBLE_EQ(t1("line31600"), e.line31600);
  EXPECT_DOUBLE_EQ(ws("line41000_col1_line7"), e.col7[0]);
  EXPECT_DOUBLE_EQ(ws("line41000_col2_line7"), e.col7[1]);
  EXPECT_DOUBLE_EQ(ws("line41000_col3_line7"), e.col7[2]);
  EXPECT_DOUBLE_EQ(t1("line33099_1"), e.line33099_1);
  EXPECT_DOUBLE_EQ(t1("line33200"), 0);  // no medical expenses
  EXPECT_DOUBLE_EQ(t1("line33500_noSpouse"), e.line33500);
  EXPECT_DOUBLE_EQ(t1("line33500"), e.line33500);  // no amounts from a spouse
  EXPECT_DOUBLE_EQ(t1("line33800"), e.line33800);
  EXPECT_DOUBLE_EQ(t1("line35000"), e.line33800);  // no donations
}

// The return's own political credit takes the worksheet's column; the
// federal tax of an employment income of 90,000 is far above 650, so it
// does not limit the credit.
struct PoliticalCredit {
  const char* contributions;
  double line41000;
};

class PoliticalCreditOnTheReturn : public WorksheetTest,
                                   public ::testing::WithParamInterface<PoliticalCredit> {};

TEST_P(PoliticalCreditOnTheReturn, FollowsTheWorksheetUpToTheMaximum) {
  set("T1", "line10100", "90000");
  set("T1", "line40900", GetParam().contributions);
  ASSERT_GT(t1("line40600"), 650);
  EXPECT_DOUBLE_EQ(t1("line41000"), GetParam().line41000);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, PoliticalCreditOnTheReturn,
    ::testing::Values(PoliticalCredit{"400", 300},      // 400 x 75%
                      PoliticalCredit{"750", 475},      // 350 x 50% + 300
                      PoliticalCredit{"1274", 649.65},  // 524 x 33.33% = 174.65, + 475
                      PoliticalCredit{"1275", 650},     // the maximum from 1,275 on
                      PoliticalCredit{"2000", 650}));

INSTANTIATE_TEST_SUITE_P(Returns, CreditReturns, ::testing::ValuesIn(kReturns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ledger::testing
