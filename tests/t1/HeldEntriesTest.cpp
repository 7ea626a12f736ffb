// Entries of other forms that are part of a T1 line and may not exceed it:
// "T936" line 68110 (part of line 13000) and "T691" lines 2 and 14 (parts of
// lines 22100, 22400 and 23200). The T1 lowers them, outside batch work, and
// gives a lowered entry back once the line allows it again.
#include "engine/model/Engine.h"
#include "tests/t1/T1Fixture.h"

namespace ledger::testing {
namespace {

using HeldEntries = T1Test;

double t936(int ret = 0) {
  return getFieldValue("line68110", "T936", std::string("0"), std::to_string(ret)).num();
}
double t691(const char* line) { return getFieldValue(line, "T691", std::string("0")).num(); }

// Line 13000 from one T3 slip amount.
struct RecoveryCase {
  const char* otherIncome;
  const char* entry;
  double expected;
};

TEST_F(HeldEntries, RecoveryLoweredToOtherIncome) {
  const RecoveryCase cases[] = {
      {"1000", "800", 800},       // below line 13000: left alone
      {"800", "800", 800},        // equal: left alone
      {"800", "800.01", 800},     // one cent more: lowered
      {"250.75", "900", 250.75},  // lowered to the unrounded line
      {"-100", "50", 0},          // a negative line 13000 holds it at zero
      {"-100", "0", 0},           // and never makes an empty entry negative
      {"100", "-30", -30},        // a negative entry is within any limit
  };
  for (const RecoveryCase& c : cases) {
    SCOPED_TRACE(std::string(c.otherIncome) + " / " + c.entry);
    boot();
    // The slip's line and the entry as they stand when line 13000 is worked
    // out again: an entry above the line, or negative, is one no page takes.
    set("T3", "line13000", c.otherIncome);
    set("T936", "line68110", c.entry);
    set("T4A", "line13000", "0.01");  // recalculates line 13000
    set("T4A", "line13000", "");
    EXPECT_DOUBLE_EQ(t936(), c.expected);
  }
}

TEST_F(HeldEntries, RecoveryComesBackAfterAPassingDip) {
  set("T3", "line13000", "1000");
  EXPECT_TRUE(enter("T936", "line68110", "800"));
  // The slip is retyped: first emptied, then the new amount.
  set("T3", "line13000", "");
  EXPECT_DOUBLE_EQ(t936(), 0);
  set("T3", "line13000", "600");
  EXPECT_DOUBLE_EQ(t936(), 600);
  set("T3", "line13000", "1200");
  EXPECT_DOUBLE_EQ(t936(), 800);  // the user's entry, not more
  set("T3", "line13000", "2000");
  EXPECT_DOUBLE_EQ(t936(), 800);
}

TEST_F(HeldEntries, ANewEntryWhileHeldDownReplacesTheOldOne) {
  set("T3", "line13000", "1000");
  EXPECT_TRUE(enter("T936", "line68110", "800"));
  set("T3", "line13000", "500");
  EXPECT_DOUBLE_EQ(t936(), 500);
  EXPECT_TRUE(enter("T936", "line68110", "300"));  // the user corrects the entry
  set("T3", "line13000", "1000");
  EXPECT_DOUBLE_EQ(t936(), 300);
}

TEST_F(HeldEntries, NothingIsWrittenInBatchWork) {
  set("T3", "line13000", "1000");
  EXPECT_TRUE(enter("T936", "line68110", "800"));
  {
    BatchMode batch;
    set("T3", "line13000", "100");
  }
  EXPECT_DOUBLE_EQ(t1("line13000"), 100);
  EXPECT_DOUBLE_EQ(t936(), 800);
}

TEST_F(HeldEntries, EachReturnHoldsDownItsOwnForm) {
  couple();
  // Each return's line 13000 allows the entry.
  set("T3", "line13000", "1000", 0, 0);
  set("T3", "line13000", "1000", 0, 1);
  EXPECT_TRUE(EngineTest::enter("T936", "line68110", "800", 0, 0));
  EXPECT_TRUE(EngineTest::enter("T936", "line68110", "800", 0, 1));
  engine().currTaxpayer = 0;  // the spouse's slip changes while the principal is shown
  set("T3", "line13000", "300", 0, 1);
  EXPECT_DOUBLE_EQ(t936(1), 300);
  EXPECT_DOUBLE_EQ(t936(0), 800);
  EXPECT_EQ(engine().currTaxpayer, 0);
}

// Line 22100 from the worksheet, 22400 from T1229 part III, 23200 from T4E box 30.
struct MinimumTaxCase {
  const char* name;
  const char* line22100;
  const char* line22400;
  const char* line23200;
  const char* entry2;
  const char* entry14;
  double expected2, expected14;
};

class MinimumTaxCaps : public T1Test, public ::testing::WithParamInterface<MinimumTaxCase> {};

TEST_P(MinimumTaxCaps, LinesTwoAndFourteenWithinTheirDeductions) {
  const MinimumTaxCase& c = GetParam();
  // Entered while a larger deduction allows them, then held by the case's.
  EXPECT_TRUE(enter("T1WS", "line22100", "100000"));
  EXPECT_TRUE(enter("T691", "line2", c.entry2));
  EXPECT_TRUE(enter("T691", "line14", c.entry14));
  EXPECT_TRUE(enter("T1WS", "line22100", c.line22100));
  EXPECT_TRUE(enter("T1229", "partIII_line4", c.line22400));
  set("T4E", "box30", c.line23200);
  EXPECT_DOUBLE_EQ(t691("line2"), c.expected2) << c.name;
  EXPECT_DOUBLE_EQ(t691("line14"), c.expected14) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinimumTaxCaps,
    ::testing::Values(
        // S1 = 22100 + 23200, S2 = 22100 + 22400 + 23200
        MinimumTaxCase{"both within", "1000", "300", "500", "1200", "1700", 1200, 1700},
        MinimumTaxCase{"both equal to their limits", "1000", "300", "500", "1500", "1800", 1500,
                       1800},
        MinimumTaxCase{"one cent more each", "1000", "300", "500", "1500.01", "1800.01", 1500,
                       1800},
        MinimumTaxCase{"line 2 lowered by line 22100", "200", "0", "0", "900", "100", 200, 100},
        MinimumTaxCase{"line 14 lowered by line 22400", "0", "250", "0", "0", "600", 0, 250},
        MinimumTaxCase{"line 22400 leaves line 2 alone", "40", "5000", "0", "40", "0", 40, 0},
        MinimumTaxCase{"negative deductions hold at zero", "0", "0", "-500", "0", "200", 0, 0}));

TEST_F(HeldEntries, MinimumTaxEntriesComeBackWhenTheDeductionsRise) {
  EXPECT_TRUE(enter("T1WS", "line22100", "1000"));
  EXPECT_TRUE(enter("T691", "line2", "900"));
  EXPECT_TRUE(enter("T1229", "partIII_line4", "200"));
  EXPECT_TRUE(enter("T691", "line14", "1100"));
  // A passing dip: the worksheet amount is retyped.
  EXPECT_TRUE(enter("T1WS", "line22100", "100"));
  EXPECT_DOUBLE_EQ(t691("line2"), 100);
  EXPECT_DOUBLE_EQ(t691("line14"), 300);  // 100 + 200
  EXPECT_TRUE(enter("T1WS", "line22100", "1000"));
  EXPECT_DOUBLE_EQ(t691("line2"), 900);
  EXPECT_DOUBLE_EQ(t691("line14"), 1100);
  // Line 22400 alone raises the limit of line 14 only.
  EXPECT_TRUE(enter("T1WS", "line22100", "0"));
  EXPECT_DOUBLE_EQ(t691("line2"), 0);
  EXPECT_DOUBLE_EQ(t691("line14"), 200);
  EXPECT_TRUE(enter("T1229", "partIII_line4", "5000"));
  EXPECT_DOUBLE_EQ(t691("line14"), 1100);
  EXPECT_DOUBLE_EQ(t691("line2"), 0);
  set("T4E", "box30", "2000");  // line 23200 raises both
  EXPECT_DOUBLE_EQ(t691("line2"), 900);
}

TEST_F(HeldEntries, MinimumTaxEntriesUntouchedInBatchWork) {
  EXPECT_TRUE(enter("T1WS", "line22100", "1000"));
  EXPECT_TRUE(enter("T691", "line2", "900"));
  EXPECT_TRUE(enter("T691", "line14", "900"));
  {
    BatchMode batch;
    set("T1WS", "line22100", "10");  // as the file being read stores it
  }
  EXPECT_DOUBLE_EQ(t1("line22100"), 10);
  EXPECT_DOUBLE_EQ(t691("line2"), 900);
  EXPECT_DOUBLE_EQ(t691("line14"), 900);
}

}  // namespace
}  // namespace ledger::testing
