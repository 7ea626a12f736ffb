// The T1 form itself: its fields, start value, entry checks and reactions.
#include <map>
#include <set>

#include "engine/field/FieldTypes.h"
#include "engine/model/FormData.h"
#include "forms/federal/FormT1.h"
#include "tests/t1/T1Fixture.h"

namespace ledger::testing {
namespace {

using T1Form = T1Test;

// Nothing is checked on the way, so the T1 must be built and have a first copy in return ret; a
// test that doubts this asks form("T1") itself, as the next one does.
FormData& t1Copy(int ret = 0) { return *engine().taxpayer(ret).form("T1")->copy(0); }

TEST_F(T1Form, IsTheBuiltFormInBothReturns) {
  for (int ret : {0, 1}) {
    FormBase* t = engine().taxpayer(ret).form("T1");
    ASSERT_NE(t, nullptr);
    // The cast tells the program's own class from a wrapper such as InputsOnly, which carries the
    // same name and number and would pass the other checks.
    EXPECT_NE(dynamic_cast<FormT1s*>(t), nullptr);
    EXPECT_EQ(t->formNumber, "5000-R");
    EXPECT_EQ(t->formDatas.size(), 1u);
    EXPECT_EQ(t->copy(0)->printNum(), -1);
  }
}

// Page counts catch a field that is missing, added or moved; the table below then samples type,
// page, decimals and spouse flag.
TEST_F(T1Form, DeclaresEveryLineOnItsPage) {
  std::map<int, int> perPage;
  int pageFields = 0;
  for (const FieldData* f : t1Copy().fields()) {
    if (nameOf(f).rfind("held_", 0) == 0) continue;  // the hold-down records
    ++perPage[pageNumOf(f)];
    ++pageFields;
    EXPECT_FALSE(inChartOf(f)) << nameOf(f);
  }
  // The total is the sum of the page counts, 27 + 44 + 42 + 44 + 65 + 55, so a field added to the
  // form changes both expectations.
  EXPECT_EQ(pageFields, 277);
  // Whole maps are compared, so a field on a page not listed here fails as well.
  EXPECT_EQ(perPage, (std::map<int, int>{{0, 27}, {1, 44}, {2, 42}, {3, 44}, {4, 65}, {5, 55}}));

  struct Row {
    const char* name;
    int type, page, dec;
    bool spouse;
  };
  const Row rows[] = {
      {"line11500_1", kMoney, 0, 0, true},      {"line11500_under65", kMoney, 0, 2, false},
      {"line14500_1", kMoney, 0, 2, true},      {"disability_child", kNumber, 0, 0, false},
      {"spouse_claim30300", kText, 0, 0, true}, {"basic_federal_tax", kMoney, 0, 2, false},
      {"line10100", kMoney, 1, 0, false},       {"line11410", kMoney, 1, 2, false},
      {"line11600", kMoney, 1, 0, true},        {"other_income", kText, 1, 0, false},
      {"line14700", kMoney, 1, 2, false},       {"line15000", kMoney, 1, 0, false},
      {"line15000_1", kMoney, 2, 2, false},     {"line22200", kMoney, 2, 2, false},
      {"line23200", kMoney, 2, 0, false},       {"line26000", kMoney, 2, 0, false},
      {"line30499", kNumber, 3, 0, false},      {"line31", kPercent, 3, 0, false},
      {"col2_line4", kPercent, 4, 1, false},    {"col3_line4", kPercent, 4, 0, false},
      {"line40900", kMoney, 4, 0, false},       {"line42000", kMoney, 4, 2, false},
      {"telephone", kPhone, 5, 0, false},       {"pro_telephone", kPhone, 5, 0, false},
      {"line48800", kText, 5, 0, false},
  };
  for (const Row& r : rows) {
    const FieldData* f = t1Copy().field(r.name);
    ASSERT_NE(f, nullptr) << r.name;
    EXPECT_EQ(fieldTypeOf(f), r.type) << r.name;
    EXPECT_EQ(pageNumOf(f), r.page) << r.name;
    EXPECT_EQ(fieldDecOf(f), r.dec) << r.name;
    EXPECT_EQ(isSpouseField(f), r.spouse) << r.name;
  }
}

// The check runs both ways: a typed line must have no calculation, and every other line on pages 1
// and 2, like each working line, must have one. A new line typed by the user therefore belongs in
// entered.
TEST_F(T1Form, EveryIncomeAndDeductionLineHasItsCalculation) {
  const std::set<std::string> entered = {
      "line12799", "line12800",        "other_income",         "line21999",
      "line22000", "other_deductions", "additional_deductions"};
  // Working lines lie outside pages 1 and 2. One that moved there would be counted once by its
  // page and again in the expected total, which would then be too high.
  const std::set<std::string> working = {
      "line11500_1", "line11500_under65", "line12900_1",   "line13000_1", "line14500_1",
      "line14500_2", "line15000_0",       "line15000_2",   "line23600_1", "line23600_negative",
      "line24500",   "line23400_TOSI",    "line23600_TOSI"};
  const MethodTable& methods = t1Copy().methods();
  int calculated = 0;
  for (const FieldData* f : t1Copy().fields()) {
    const bool mine = pageNumOf(f) == 1 || pageNumOf(f) == 2 || working.count(nameOf(f));
    if (!mine) continue;
    // A field finds its calculation by name: that of "line10100" is registered as "line10100_cal".
    const bool has = methods.has(nameOf(f) + "_cal");
    EXPECT_EQ(has, entered.count(nameOf(f)) == 0) << nameOf(f);
    calculated += has;
  }
  // 86 fields on the two pages, less the 7 typed ones, plus the 13 working lines: 92.
  EXPECT_EQ(calculated, 44 + 42 - 7 + 13);
}

TEST_F(T1Form, LinesCarryTheirNumberAndWording) {
  EXPECT_EQ(labelOf(t1Copy().field("line10100")), "10100 Employment income");
  EXPECT_EQ(labelOf(t1Copy().field("line23600")), "23600 Net income");
  EXPECT_EQ(labelOf(t1Copy().field("line26000")), "26000 Taxable income");
  // A field named after a line ("line31260", not "line31260_1" nor
  // "other_income") shows that line's number first.
  for (const FieldData* f : t1Copy().fields()) {
    const std::string& n = nameOf(f);
    // Nine characters are "line" and five digits. A short name such as "line31" has no five-digit
    // number to show and is passed over.
    const bool line = n.size() == 9 && n.rfind("line", 0) == 0 &&
                      n.find_first_not_of("0123456789", 4) == std::string::npos;
    // A line without a label is accepted; only a label that exists must begin with the number.
    if (line && !labelOf(f).empty()) { EXPECT_EQ(labelOf(f).substr(0, 5), n.substr(4, 5)) << n; }
  }
}

TEST_F(T1Form, BracketChartCarriesTheYearsThresholdsRatesAndTaxes) {
  struct Col {
    const char* col;
    double threshold, rate, base;
  };
  // Each base is the tax on all income up to the threshold, summed unrounded and only then rounded
  // to the dollar. 47,630 at 15% is 7,144.50, shown as 7145; the next 47,629 at 20.5% adds
  // 9,763.945, and 16,908.445 gives 16908. Adding to the rounded 7145 would give 16909.
  const Col cols[] = {{"col1", 0, 15, 0},
                      {"col2", 47630, 20.5, 7145},
                      {"col3", 95259, 26, 16908},
                      {"col4", 147667, 29, 30535},
                      {"col5", 210371, 33, 48719}};
  for (const Col& c : cols) {
    const std::string col = c.col;
    EXPECT_EQ(t1(col + "_line2"), c.threshold) << col;
    EXPECT_DOUBLE_EQ(t1(col + "_line4"), c.rate / 100) << col;  // percent kept as a fraction
    EXPECT_EQ(t1(col + "_line6"), c.base) << col;
    // The stored text is compared, so even a stored "0" fails here.
    for (const char* line : {"_line1", "_line3", "_line5", "_line7"}) {
      const FieldData* f = t1Copy().field(col + line);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(valueOf(f), "") << col << line;
    }
  }
  EXPECT_DOUBLE_EQ(t1("line31"), 0.15);
  EXPECT_DOUBLE_EQ(t1("line34_QC"), 0.15);
  EXPECT_EQ(t1("line44000"), 0);
}

TEST_F(T1Form, NewReturnStartsWithTheBasicPersonalAmount) {
  // The value is whole dollars while the page shows cents and a thousands comma, so both are
  // checked. Return 1 has the amount too, though couple() was not called.
  EXPECT_EQ(t1("line30000"), 12069);
  EXPECT_EQ(disp("line30000", "T1"), "12,069.00");
  EXPECT_EQ(t1("line30000", 1), 12069);
}

// Two different refusals are told apart by their alert: without the spouse's return the user is
// told to add it, and with it the line counts as calculated.
TEST_F(T1Form, SplitPensionNeedsTheSpouseReturn) {
  EXPECT_TRUE(enter("T1", "line11600", "0"));
  // Must stay ahead of the first refused entry, as it expects that no alert has been raised at
  // all.
  EXPECT_TRUE(platform.alerts.empty());
  EXPECT_FALSE(enter("T1", "line11600", "1,200"));
  EXPECT_EQ(lastAlert(),
            "To claim line 11600, you must first add your spouse tax return (as joint spousal tax "
            "returns).\nAdd form T1032 in your spouse's tax return to split his/her pension income "
            "to you.");
  EXPECT_EQ(t1("line11600"), 0);
  // A couple's line 11600 is the spouse's T1032 election, locked on the page.
  couple();
  EXPECT_FALSE(enter("T1", "line11600", "1200"));
  EXPECT_EQ(lastAlert(), kCalculatedFieldRefusal);
}

// The spouse's amount blocks the claim only when it is above zero and a couple box is ticked;
// either box, common_law or married, will do.
TEST_F(T1Form, ChildCareBenefitRefusedWhenTheSpouseClaimedIt) {
  // Line 11700 is the benefit statements' total, never entered on the T1.
  EXPECT_FALSE(enter("T1", "line11700", "500"));
  EXPECT_EQ(lastAlert(), kCalculatedFieldRefusal);
  EXPECT_TRUE(enter("ID", "spouse_UCCB", "300"));
  ASSERT_TRUE(enter("RC62", "line11700", "500"));  // RC62 only holds what a test stores here
  EXPECT_DOUBLE_EQ(t1("line11700"), 500);  // single: the spouse's amount plays no part
  EXPECT_TRUE(enter("ID", "common_law", "X"));
  // Only the T1 line drops to zero. The 500 stays on RC62, which is why the line comes back below
  // without being entered again.
  EXPECT_DOUBLE_EQ(t1("line11700"), 0);
  EXPECT_TRUE(enter("ID", "common_law", ""));
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_DOUBLE_EQ(t1("line11700"), 0);
  EXPECT_TRUE(enter("ID", "spouse_UCCB", "0"));
  EXPECT_DOUBLE_EQ(t1("line11700"), 500);
  // The spouse's claim is refused once this return claims: it is entered
  // first, then the statement.
  ASSERT_TRUE(enter("RC62", "line11700", ""));
  EXPECT_TRUE(enter("ID", "spouse_UCCB", "300"));
  ASSERT_TRUE(enter("RC62", "line11700", "500"));
  EXPECT_DOUBLE_EQ(t1("line11700"), 0);
}

// The limit itself is accepted, with or without a comma and cents, and one cent more is refused.
// The refused entry leaves the last accepted 5000 in place.
TEST_F(T1Form, EmergencyVolunteerAmountAtMostFiveThousand) {
  EXPECT_TRUE(enter("T1", "line31270", "5000"));
  EXPECT_TRUE(enter("T1", "line31270", "5,000.00"));
  EXPECT_FALSE(enter("T1", "line31270", "5000.01"));
  EXPECT_EQ(lastAlert(), "Line 31270 can't be greater than $5,000.");
  EXPECT_EQ(t1("line31270"), 5000);
}

TEST_F(T1Form, OnlyOneSpouseTicksTheSpouseAmountBox) {
  EXPECT_TRUE(enter("T1", "claim30300", "X"));  // single return: always allowed
  EXPECT_EQ(disp("claim30300", "T1"), "X");
  EXPECT_TRUE(enter("T1", "claim30300", ""));

  // The spouse ticks first here, so it is the principal who is refused: the earlier claim stands
  // whichever return holds it.
  couple();
  EXPECT_TRUE(enter("T1", "claim30300", "X", 1));
  EXPECT_TRUE(platform.alerts.empty());
  enter("T1", "claim30300", "X", 0);
  EXPECT_EQ(lastAlert(), "You cannot claim the credit since your spouse has claimed. (form S1)");
  // The alert alone is not enough: the refused box must also end up empty, or both returns would
  // claim.
  EXPECT_EQ(disp("claim30300", "T1", 0, 0), "");
  EXPECT_EQ(disp("claim30300", "T1", 0, 1), "X");
}

TEST_F(T1Form, CaregiverBoxIsCopiedToScheduleSix) {
  // Starting from a ticked "no" shows the difference between the two steps: unticking the T1 box
  // leaves it, ticking the T1 box clears it.
  EXPECT_TRUE(enter("S6", "line38103_no", "X"));
  enter("T1", "claim31600", "");  // unticking copies the empty value, leaves "no" alone
  EXPECT_EQ(disp("line38103_yes", "S6"), "");
  EXPECT_EQ(disp("line38103_no", "S6"), "X");
  enter("T1", "claim31600", "X");
  EXPECT_EQ(disp("line38103_yes", "S6"), "X");
  EXPECT_EQ(disp("line38103_no", "S6"), "");
  // The spouse's schedule is not touched.
  EXPECT_EQ(disp("line38103_yes", "S6", 0, 1), "");
}

// Both directions are tried, since each line has to empty the other: 31240 clears 31220 first,
// then 31220 clears 31240. The loser is shown blank, not as 0.00.
TEST_F(T1Form, VolunteerLinesExcludeEachOtherTheLaterEntryWins) {
  enter("T1", "line31220", "3000");
  enter("T1", "line31240", "0");  // 0 empties nothing
  EXPECT_EQ(t1("line31220"), 3000);
  enter("T1", "line31240", "3000");
  EXPECT_EQ(t1("line31240"), 3000);
  EXPECT_EQ(disp("line31220", "T1"), "");
  enter("T1", "line31220", "1500");
  EXPECT_EQ(t1("line31220"), 1500);
  EXPECT_EQ(disp("line31240", "T1"), "");
}

// Ticking either box clears the other, but both may be empty at once, which is how the test ends.
TEST_F(T1Form, FeeBoxesExcludeEachOther) {
  enter("T1", "fee_yes", "X");
  enter("T1", "fee_no", "X");
  EXPECT_EQ(disp("fee_yes", "T1"), "");
  EXPECT_EQ(disp("fee_no", "T1"), "X");
  enter("T1", "fee_yes", "X");
  EXPECT_EQ(disp("fee_no", "T1"), "");
  enter("T1", "fee_yes", "");  // emptying one never ticks the other
  EXPECT_EQ(disp("fee_no", "T1"), "");
}

}  // namespace
}  // namespace ledger::testing
