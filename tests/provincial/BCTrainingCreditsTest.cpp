// The British Columbia training and shipbuilding credits: T1014 for
// individuals, the employers' worksheets T10141WS and T10142WS with their
// summaries T10141 and T10142, into BC479 lines 60550 to 60570, and their
// filing values. Figures worked out by hand from the forms' rates and caps.
#include <gtest/gtest.h>

#include <string>

#include "print/core/Condense.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class BCTraining : public ProvincialTest {
 protected:
  void SetUp() override {
    // Sfield is in the list because filed() reads its answers from that table.
    bootProvince("BC", {"ID", "BC479", "T1014", "T10141", "T10141WS", "T10142", "T10142WS", "Sfield"});
  }
  // Takes the form before the field, the reverse of num(). Copies count from 0, so copy 1 is the
  // second worksheet.
  double line(const char* form, const char* field, int copy = 0) { return num(field, form, copy); }
  // What the supplementary filing table answers for a method, as the
  // filing and barcode writers call it.
  std::string filed(const std::string& method) { return returnTable("Sfield")->callValue(method).value_or("none"); }
};

// ---------------------------------------------------------------- T1014

TEST_F(BCTraining, IndividualsWithoutTheFurtherAmount) {
  ASSERT_TRUE(enter("T1014", "line1", "1000"));
  ASSERT_TRUE(enter("T1014", "line2", "250"));
  ASSERT_TRUE(enter("T1014", "line63440", "300"));
  ASSERT_TRUE(enter("T1014", "line63450", "200"));
  ASSERT_TRUE(enter("T1014", "line9", "5000"));  // counts only with the further amount
  EXPECT_DOUBLE_EQ(line("T1014", "line63430"), 1250);
  EXPECT_DOUBLE_EQ(line("T1014", "line6"), 500);
  for (const char* f : {"line7", "line8", "line10", "line63460", "line15"})
    EXPECT_DOUBLE_EQ(line("T1014", f), 0) << f;
  EXPECT_DOUBLE_EQ(line("T1014", "line16"), 1750);
  EXPECT_DOUBLE_EQ(line("BC479", "line60550"), 1750);
  EXPECT_EQ(printNum("T1014"), 0);
}

// Entries are text, as enter() takes them, and expected results are numbers. The name becomes the
// suffix of the test's name, so it must be unique and hold only letters, digits and underscores,
// as GoogleTest requires.
struct FurtherCase {
  const char* name;
  const char *line1, *line63440, *line9;
  double line10, line63460, line16;
};

class T1014Further : public BCTraining, public ::testing::WithParamInterface<FurtherCase> {};

// The base of the further amount is lines 7 + 8 + 9, at most line 8 + 2,000;
// the further amount is half of it.
TEST_P(T1014Further, BaseHeldWithin2000AboveTheSecondGroup) {
  const FurtherCase& c = GetParam();
  ASSERT_TRUE(enter("T1014", "indian", "X"));
  ASSERT_TRUE(enter("T1014", "line1", c.line1));
  ASSERT_TRUE(enter("T1014", "line63440", c.line63440));
  ASSERT_TRUE(enter("T1014", "line9", c.line9));
  EXPECT_DOUBLE_EQ(line("T1014", "line10"), c.line10);
  EXPECT_DOUBLE_EQ(line("T1014", "line63460"), c.line63460);
  EXPECT_DOUBLE_EQ(line("T1014", "line16"), c.line16);
  EXPECT_DOUBLE_EQ(line("BC479", "line60550"), c.line16);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T1014Further,
    ::testing::Values(
        // 1,000 + 0 + 5,000 = 6,000, at most 0 + 2,000; half is 1,000; 1,000 + 0 + 1,000.
        FurtherCase{"capped_by_line8_plus_2000", "1000", "0", "5000", 2000, 1000, 2000},
        // 500 + 3,000 + 1,000 = 4,500, below 3,000 + 2,000; half is 2,250; 500 + 3,000 + 2,250.
        FurtherCase{"below_the_cap", "500", "3000", "1000", 4500, 2250, 5750},
        // 1,000 + 3,000 + 5,000 = 9,000, at most 5,000; 1,000 + 3,000 + 2,500.
        FurtherCase{"second_group_raises_the_cap", "1000", "3000", "5000", 5000, 2500, 6500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BCTraining, TheDisabilityClaimOnT1BringsTheFurtherAmountAndTakesItAway) {
  ASSERT_TRUE(enter("T1014", "line1", "1000"));
  ASSERT_TRUE(enter("T1014", "line9", "5000"));
  EXPECT_DOUBLE_EQ(line("BC479", "line60550"), 1000);
  ASSERT_TRUE(enter("T1", "claim31600", "X"));
  EXPECT_DOUBLE_EQ(line("T1014", "line7"), 1000);
  EXPECT_DOUBLE_EQ(line("T1014", "line10"), 2000);
  EXPECT_DOUBLE_EQ(line("T1014", "line63460"), 1000);
  EXPECT_DOUBLE_EQ(line("BC479", "line60550"), 2000);
  ASSERT_TRUE(enter("T1", "claim31600", ""));
  EXPECT_DOUBLE_EQ(line("T1014", "line10"), 0);
  EXPECT_DOUBLE_EQ(line("T1014", "line63460"), 0);
  EXPECT_DOUBLE_EQ(line("BC479", "line60550"), 1000);
}

TEST_F(BCTraining, IndividualsFilingValuesForBritishColumbiaWithACredit) {
  ASSERT_TRUE(enter("T1014", "indian", "X"));
  ASSERT_TRUE(enter("T1014", "line1", "1000.40"));
  ASSERT_TRUE(enter("T1014", "line63440", "300"));
  ASSERT_TRUE(enter("T1014", "line63450", "200"));
  // line 10: 1,000.40 + 500 = 1,500.40; half 750.20; whole dollars on the whole-dollar lines.
  EXPECT_EQ(filed("line63430"), "1000.00");
  EXPECT_EQ(filed("line63440"), "300.00");
  EXPECT_EQ(filed("line63450"), "200.00");
  EXPECT_EQ(filed("line63460"), "750.00");
  // Only the province changes and the entries stay, so the zeros come from the province test in
  // the filing values and not from an empty form.
  province("AB");
  for (const char* m : {"line63430", "line63440", "line63450", "line63460"}) EXPECT_EQ(filed(m), "0") << m;
}

// The supplementary table lists the individuals' lines in dollars and the
// employers' in cents, each read through its value method of the same name.
TEST_F(BCTraining, FilingRowsNameTheirValueMethods) {
  const auto table = returnTable("Sfield");
  for (const char* code : {"63430", "63440", "63450", "63460", "63470", "63480", "63490"}) {
    const int row = getField(code, *table);
    // Must stop the test here: a negative row cast to size_t below would index far outside the
    // table.
    ASSERT_GE(row, 0) << code;
    const FilingCodeRow& r = table->rows()[static_cast<std::size_t>(row)];
    // Comparing as text gives the numeric order because every code has five digits. 63460 is the
    // last in dollars and 63470 the first in cents.
    EXPECT_EQ(r.type, std::string(code) < "63470" ? "$" : "$/C") << code;
    EXPECT_EQ(r.source, std::string("$line") + code) << code;
  }
}

TEST_F(BCTraining, NoFilingValuesWithoutACredit) {
  // The answer without a credit is a plain "0". A method that gave no value would read "none"
  // through filed() and fail here.
  for (const char* m : {"line63430", "line63440", "line63450", "line63460", "line63470", "line63480", "line63490"})
    EXPECT_EQ(filed(m), "0") << m;
  EXPECT_EQ(printNum("T1014"), -1);
  EXPECT_EQ(printNum("T10141"), -1);
  EXPECT_EQ(printNum("T10142"), -1);
}

// ---------------------------------------------------------------- T10141WS and T10141

struct CapCase {
  // One entry and the line that shows its product, both on the same worksheet, so each rate and
  // cap is tested apart from the others.
  const char* name;
  const char* field;
  const char* amount;
  const char* result;
  double value;
};

class T10141Caps : public BCTraining, public ::testing::WithParamInterface<CapCase> {};

TEST_P(T10141Caps, ProductOrItsCapWhicheverIsLess) {
  const CapCase& c = GetParam();
  ASSERT_TRUE(enter("T10141WS", "eligible", "X"));
  ASSERT_TRUE(enter("T10141WS", c.field, c.amount));
  EXPECT_DOUBLE_EQ(line("T10141WS", c.result), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T10141Caps,
    ::testing::Values(CapCase{"line5_30000", "line5", "30000", "line7", 4000},  // 6,000 capped
                      CapCase{"line5_20000", "line5", "20000", "line7", 4000},  // exactly the cap
                      CapCase{"line5_10000", "line5", "10000", "line7", 2000},
                      CapCase{"line8_20000", "line8", "20000", "line10", 2500},  // 3,000 capped
                      CapCase{"line8_10000", "line8", "10000", "line10", 1500},
                      CapCase{"line11_30000", "line11", "30000", "line13", 3000},  // 4,500 capped
                      CapCase{"line11_10000", "line11", "10000", "line13", 1500},
                      CapCase{"line20_10000", "line20", "10000", "line22", 550},  // 5.5 %
                      CapCase{"line20_20000", "line20", "20000", "line22", 1000}),  // 1,100 capped
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BCTraining, EmployersWorksheetEnhancedCreditOnlyWhenEligible) {
  ASSERT_TRUE(enter("T10141WS", "line5", "10000"));   // line 7: 2,000
  ASSERT_TRUE(enter("T10141WS", "line8", "10000"));   // line 10: 1,500
  ASSERT_TRUE(enter("T10141WS", "line11", "10000"));  // line 13: 1,500
  ASSERT_TRUE(enter("T10141WS", "line20", "10000"));  // line 22: 550
  EXPECT_DOUBLE_EQ(line("T10141WS", "line14"), 3000);
  EXPECT_DOUBLE_EQ(line("T10141WS", "line17"), 5000);
  EXPECT_DOUBLE_EQ(line("T10141WS", "line19"), 2500);
  EXPECT_DOUBLE_EQ(line("T10141WS", "line23"), 0);
  EXPECT_DOUBLE_EQ(line("T10141", "line4"), 5000);
  ASSERT_TRUE(enter("T10141WS", "eligible", "yes"));
  EXPECT_DOUBLE_EQ(line("T10141WS", "line23"), 3050);  // 2,500 + 550
  EXPECT_DOUBLE_EQ(line("T10141", "line63490"), 3050);
  EXPECT_DOUBLE_EQ(line("T10141", "line4"), 8050);
  EXPECT_DOUBLE_EQ(line("BC479", "line60560"), 8050);
  ASSERT_TRUE(enter("T10141WS", "eligible", ""));
  EXPECT_DOUBLE_EQ(line("T10141", "line4"), 5000);
}

TEST_F(BCTraining, EmployersSummaryAddsEveryWorksheetCopy) {
  // The second copy has to be there before anything is entered on copy 1.
  copies("T10141WS", 2);
  ASSERT_TRUE(enter("T10141WS", "line5", "20000", 0));  // 4,000
  ASSERT_TRUE(enter("T10141WS", "line5", "7500", 1));   // 1,500
  ASSERT_TRUE(enter("T10141WS", "line8", "4000", 1));   // 600
  // 4,000 + 1,500 is more than the 4,000 one worksheet allows, so the cap applies to each copy and
  // not to the sum.
  EXPECT_DOUBLE_EQ(line("T10141", "line63470"), 5500);
  EXPECT_DOUBLE_EQ(line("T10141", "line63480"), 600);
  EXPECT_DOUBLE_EQ(line("T10141", "line4"), 6100);
  EXPECT_DOUBLE_EQ(line("BC479", "line60560"), 6100);
  EXPECT_EQ(printNum("T10141"), 0);
  EXPECT_EQ(printNum("T10141WS", 1), 0);
  EXPECT_EQ(filed("line63470"), "5500.00");
  EXPECT_EQ(filed("line63480"), "600.00");
  // A line without an amount on a form that has a credit is filed as "0.00"; once the province is
  // not British Columbia the answer is "0".
  EXPECT_EQ(filed("line63490"), "0.00");
  province("ON");
  EXPECT_EQ(filed("line63470"), "0");
  EXPECT_EQ(printNum("T10141"), -1);
  EXPECT_EQ(printNum("T10141WS"), -1);
}

// ---------------------------------------------------------------- T10142WS and T10142

TEST_F(BCTraining, ShipbuildingWorksheetCapsEachProduct) {
  ASSERT_TRUE(enter("T10142WS", "line5", "30000"));
  EXPECT_DOUBLE_EQ(line("T10142WS", "line7"), 5250);  // 6,000 capped
  ASSERT_TRUE(enter("T10142WS", "line8", "10000"));
  ASSERT_TRUE(enter("T10142WS", "line11", "40000"));
  EXPECT_DOUBLE_EQ(line("T10142WS", "line10"), 2000);
  EXPECT_DOUBLE_EQ(line("T10142WS", "line13"), 5250);  // 8,000 capped
  EXPECT_DOUBLE_EQ(line("T10142WS", "line14"), 7250);
  EXPECT_DOUBLE_EQ(line("T10142WS", "line21"), 0);
  ASSERT_TRUE(enter("T10142WS", "line5", "10000"));
  ASSERT_TRUE(enter("T10142WS", "eligible", "X"));
  EXPECT_DOUBLE_EQ(line("T10142WS", "line15"), 2000);
  EXPECT_DOUBLE_EQ(line("T10142WS", "line17"), 1000);
  EXPECT_DOUBLE_EQ(line("T10142WS", "line18"), 7250);
  EXPECT_DOUBLE_EQ(line("T10142WS", "line20"), 3625);
  EXPECT_DOUBLE_EQ(line("T10142WS", "line21"), 4625);
  ASSERT_TRUE(enter("T10142WS", "eligible", ""));
  EXPECT_DOUBLE_EQ(line("T10142WS", "line15"), 0);
  EXPECT_DOUBLE_EQ(line("T10142WS", "line18"), 0);
  EXPECT_DOUBLE_EQ(line("T10142WS", "line21"), 0);
}

TEST_F(BCTraining, ShipbuildingSummaryReachesBC479OnlyWithoutTheTrainingCredit) {
  copies("T10142WS", 2);
  // Copy 1: line 7 2,000, line 14 7,250, line 21 4,625 (as above).
  ASSERT_TRUE(enter("T10142WS", "line5", "10000", 0));
  ASSERT_TRUE(enter("T10142WS", "line8", "10000", 0));
  ASSERT_TRUE(enter("T10142WS", "line11", "40000", 0));
  ASSERT_TRUE(enter("T10142WS", "eligible", "X", 0));
  // Copy 2: line 7 5,250 alone.
  ASSERT_TRUE(enter("T10142WS", "line5", "30000", 1));
  EXPECT_DOUBLE_EQ(line("T10142", "line1"), 7250);
  EXPECT_DOUBLE_EQ(line("T10142", "line2"), 7250);
  EXPECT_DOUBLE_EQ(line("T10142", "line3"), 4625);
  EXPECT_DOUBLE_EQ(line("T10142", "line4"), 19125);
  EXPECT_DOUBLE_EQ(line("BC479", "line60570"), 19125);
  EXPECT_EQ(printNum("T10142"), 0);
  // Emptying the second copy's one entry takes its 5,250 out of the sum and the copy out of print,
  // though the copy still exists.
  ASSERT_TRUE(enter("T10142WS", "line5", "", 1));
  EXPECT_DOUBLE_EQ(line("T10142", "line1"), 2000);
  EXPECT_DOUBLE_EQ(line("T10142", "line4"), 13875);
  EXPECT_EQ(printNum("T10142WS", 1), -1);
  // A training credit for employers on BC479 leaves the shipbuilding credit out.
  ASSERT_TRUE(enter("T10141WS", "line5", "1000"));
  // 20 % of 1,000. Even this 200 displaces the whole 13,875: the two credits are not compared for
  // the larger, and clearing the entry brings the shipbuilding credit back.
  EXPECT_DOUBLE_EQ(line("BC479", "line60560"), 200);
  EXPECT_DOUBLE_EQ(line("BC479", "line60570"), 0);
  ASSERT_TRUE(enter("T10141WS", "line5", ""));
  EXPECT_DOUBLE_EQ(line("BC479", "line60570"), 13875);
  province("SK");
  EXPECT_EQ(printNum("T10142"), -1);
  EXPECT_EQ(printNum("T10142WS"), -1);
}

// ---------------------------------------------------------------- before first use

class BCTrainingNeverUsed : public ProvincialTest {
 protected:
  void SetUp() override {
    boot(registryCalculating({"ID", "BC479", "T1014", "T10141", "T10141WS", "T10142", "T10142WS"}));
    // With the right province set, the zeros and blanks below can only come from nothing having
    // been entered.
    province("BC");
  }
};

TEST_F(BCTrainingNeverUsed, OnlyTheResultsExistAndReadZero) {
  for (const char* f : {"line1", "line9", "line63430"}) EXPECT_EQ(disp(f, "T1014"), "") << f;
  for (const char* f : {"line5", "eligible"}) {
    EXPECT_EQ(disp(f, "T10141WS"), "") << f;
    EXPECT_EQ(disp(f, "T10142WS"), "") << f;
  }
  for (const char* f : {"line60550", "line60560", "line60570"}) EXPECT_DOUBLE_EQ(num(f, "BC479"), 0) << f;
  for (const char* form : {"T1014", "T10141WS", "T10142WS", "T10141", "T10142"})
    EXPECT_EQ(printNum(form), -1) << form;
}

}  // namespace
}  // namespace ledger::testing
