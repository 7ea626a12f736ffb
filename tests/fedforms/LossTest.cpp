// Form LOSS: the totals of each kind of loss of other years, the claims held
// within them (refused above, brought down when a total falls later, with
// the T1 lines following), and the net capital loss rows converted to the
// current inclusion rate.
#include <gtest/gtest.h>

#include <string>

#include "engine/field/SrcFields.h"
#include "forms/federal/ImportEntryFields.h"
#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

// Types amounts into the forms LOSS and CARRY, lets the engine recalculate, and compares the
// resulting LOSS and T1 fields with figures worked out by hand. The result of enter() is part of
// each check: true for an entry the form takes, false for one it refuses. Entries stay in place
// for the rest of a test, so later figures build on earlier ones and the steps can't be reordered.
// One parameterised test takes every kind of loss through the same claim sequence, and the other
// LOSS tests each cover a separate calculation rule. The import checks at the end compare
// importMayWrite first with a fixed table, then with the fields the forms declare.
class Loss : public FedFormTest {
 protected:
  void SetUp() override { boot(registryCalculating({"LOSS", "CARRY", "T1"})); }
  double loss(const std::string& field) { return num(field, "LOSS"); }
};

struct ClaimCase {
  // The amount must reach the total unreduced. capital_amount5_1 does; 1,000 in capital_amount2_1
  // would count at 3/4, give 750 and fail the test.
  const char* row;  // a row field that makes the total 1,000
  const char* total;
  const char* claim;
  // Compared whole with the last alert, so a change of wording in the form has to be made here
  // too.
  const char* message;
};

// WithParamInterface adds only the parameter; the gtest fixture itself comes from Loss, so there
// is a single Test base.
class LossClaims : public Loss, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(LossClaims, ClaimUpToTheTotal) {
  const ClaimCase& c = GetParam();
  EXPECT_TRUE(enter("LOSS", c.claim, "0"));  // an empty form: 0 only
  EXPECT_FALSE(enter("LOSS", c.claim, "0.01"));
  EXPECT_TRUE(enter("LOSS", c.row, "1000"));
  EXPECT_DOUBLE_EQ(loss(c.total), 1000);
  EXPECT_TRUE(enter("LOSS", c.claim, "1000"));
  // One cent over the total is the smallest excess. The refusal must leave the 1,000 accepted
  // before it in place, which the check after the message confirms.
  EXPECT_FALSE(enter("LOSS", c.claim, "1000.01"));
  EXPECT_EQ(lastAlert(), c.message);
  EXPECT_DOUBLE_EQ(loss(c.claim), 1000);
  // The rows change later: the claim comes down with the total.
  EXPECT_TRUE(enter("LOSS", c.row, "600"));
  // The claim is not entered again: 600 can only come from the recalculation that follows the row.
  EXPECT_DOUBLE_EQ(loss(c.claim), 600);
}

// The claim field doubles as the test's name, so it must be unique among the cases and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LossClaims,
    ::testing::Values(
        ClaimCase{"limit_amount8687", "limit_total", "limit_thisyear",
                  "You can't claim more than the total limited partnership losses from other years."},
        ClaimCase{"restrictFarm_amount10", "restrictFarm_total", "restrictFarm_thisyear",
                  "You can't claim more than the total restricted farm losses from other years."},
        ClaimCase{"farm_amount3", "farm_total", "farm_thisyear",
                  "You can't claim more than the total farm or fishing losses from other years."},
        ClaimCase{"nonCapital_amount02", "nonCapital_total", "nonCapital_thisyear",
                  "You can't claim more than the total non-capital losses from other years."},
        ClaimCase{"capital_amount5_1", "capital_total", "capital_thisyear",
                  "You can't claim more than the total net capital losses from other years."},
        ClaimCase{"personal_amount7", "personal_total", "personal_thisyear",
                  "You can't claim more than the total listed-personal-property losses from other years."}),
    [](const auto& info) { return std::string(info.param.claim); });

TEST_F(Loss, SubtractionsAboveARowLowerTheOtherRows) {
  EXPECT_TRUE(enter("LOSS", "restrictFarm_amount1", "100"));
  EXPECT_TRUE(enter("LOSS", "restrictFarm_amount1_1", "150"));
  EXPECT_TRUE(enter("LOSS", "restrictFarm_amount2", "200"));
  // The 50 that row 1 can't absorb lowers row 2. Holding row 1 at zero by itself would give 200.
  EXPECT_DOUBLE_EQ(loss("restrictFarm_total"), 150);  // 100 − 150 + 200
  EXPECT_TRUE(enter("LOSS", "nonCapital_amount01", "50"));
  EXPECT_TRUE(enter("LOSS", "nonCapital_amount4", "500"));
  EXPECT_TRUE(enter("LOSS", "nonCapital_amount4_2", "700"));
  // The sum is −150 and becomes 0. Clamping row 4 alone would leave the 50 of the first row.
  EXPECT_DOUBLE_EQ(loss("nonCapital_total"), 0);  // 50 + 500 − 700, clamped once
  EXPECT_TRUE(enter("LOSS", "limit_amount1", "300"));
  EXPECT_TRUE(enter("LOSS", "limit_amount8687_2", "100"));
  // The row of this subtraction has no amount of its own, so its 100 comes off the 300 of row 1.
  EXPECT_DOUBLE_EQ(loss("limit_total"), 200);
}

TEST_F(Loss, AppliedNetCapitalLossesAreChargedFromTheOldestRow) {
  EXPECT_TRUE(enter("LOSS", "capital_amount1_1", "100"));
  EXPECT_TRUE(enter("LOSS", "capital_amount2_1", "500"));
  EXPECT_TRUE(enter("LOSS", "capital_amount1_2", "200"));
  EXPECT_TRUE(enter("LOSS", "capital_amount2_3", "100"));
  // The applied amounts form one pool, 200 + 100, whichever row or column they were typed in. Row
  // 1 uses up 100 of it and row 2 the other 200.
  EXPECT_DOUBLE_EQ(loss("capital_applied_total"), 300);
  EXPECT_DOUBLE_EQ(loss("capital_amount1_4"), 0);
  EXPECT_DOUBLE_EQ(loss("capital_amount2_4"), 300);  // 500 − (300 − 100)
  EXPECT_DOUBLE_EQ(loss("capital_amount2"), 225);    // 300 × 3/4
  EXPECT_DOUBLE_EQ(loss("capital_total"), 225);
  EXPECT_TRUE(enter("LOSS", "capital_amount3_1", "600"));
  // Rows 1 and 2 have already absorbed the whole pool of 300, so row 3 converts its full 600.
  EXPECT_DOUBLE_EQ(loss("capital_amount3"), 400);  // 600 × 2/3
  // The pool is now 5,100 against losses of 1,200 (100 + 500 + 600): each row must stop at zero,
  // with no negative remainder.
  EXPECT_TRUE(enter("LOSS", "capital_amount1_2", "5000"));
  for (const char* row : {"1", "2", "3", "4", "5"}) {
    EXPECT_DOUBLE_EQ(loss(std::string("capital_amount") + row + "_4"), 0) << row;
    EXPECT_DOUBLE_EQ(loss(std::string("capital_amount") + row), 0) << row;
  }
}

TEST_F(Loss, YearTwoThousandRowConvertedByTheCarriedRate) {
  EXPECT_TRUE(enter("LOSS", "capital_amount4_1", "600"));
  EXPECT_TRUE(enter("CARRY", "IR", "66.6667"));
  // The rate is a percentage rounded to four decimals, which gives about 449.9998; the tolerance
  // of 1e-6 used below would fail here.
  EXPECT_NEAR(loss("capital_amount4"), 450, 0.01);  // 600 / (2 × 0.666667)
  EXPECT_TRUE(enter("CARRY", "IR", "75"));
  EXPECT_NEAR(loss("capital_amount4"), 400, 1e-6);  // 600 × 2/3
  // A typed 0 is not the same as no rate: it blanks the row, while an empty field falls back to a
  // rate and gives 400.
  EXPECT_TRUE(enter("CARRY", "IR", "0"));
  EXPECT_EQ(disp("capital_amount4", "LOSS"), "");
  EXPECT_DOUBLE_EQ(loss("capital_amount4"), 0);
  // No rate carried: the row still counts, at the year's highest rate.
  EXPECT_TRUE(enter("CARRY", "IR", ""));
  EXPECT_NEAR(loss("capital_amount4"), 400, 1e-6);
  EXPECT_NEAR(loss("capital_total"), 400, 1e-6);
}

TEST_F(Loss, EnteredUnusedTotalReplacesTheSum) {
  EXPECT_TRUE(enter("LOSS", "capital_amount5_1", "800"));
  EXPECT_DOUBLE_EQ(loss("capital_total"), 800);
  ASSERT_TRUE(enter("LOSS", "capital_thisyear", "500"));
  // An entered 0 counts as a total and overrides the 800 of the rows; only an empty field brings
  // the sum back.
  ASSERT_TRUE(enter("LOSS", "unused_capital_total", "0"));
  EXPECT_DOUBLE_EQ(loss("capital_total"), 0);
  EXPECT_DOUBLE_EQ(loss("capital_thisyear"), 0);
  EXPECT_FALSE(enter("LOSS", "capital_thisyear", "1"));
  ASSERT_TRUE(enter("LOSS", "unused_capital_total", ""));
  EXPECT_DOUBLE_EQ(loss("capital_total"), 800);
}

TEST_F(Loss, T1LinesFollowAClaimBroughtDown) {
  EXPECT_TRUE(enter("LOSS", "nonCapital_amount9", "4000"));
  EXPECT_TRUE(enter("LOSS", "capital_amount5_1", "3000"));
  EXPECT_TRUE(enter("LOSS", "limit_amount1", "2000"));
  ASSERT_TRUE(enter("LOSS", "nonCapital_thisyear", "4000"));
  ASSERT_TRUE(enter("LOSS", "capital_thisyear", "3000"));
  ASSERT_TRUE(enter("LOSS", "limit_thisyear", "2000"));
  EXPECT_DOUBLE_EQ(t1("line25200"), 4000);
  EXPECT_DOUBLE_EQ(t1("line25300"), 3000);
  EXPECT_DOUBLE_EQ(t1("line25100"), 2000);
  // Each claim equals its full total, so any cut must show on the T1: 4,000 − 1,500 = 2,500 and
  // 3,000 − 1,000 = 2,000. Clearing the only limited partnership row leaves 0.
  EXPECT_TRUE(enter("LOSS", "nonCapital_amount9_1", "1500"));
  EXPECT_TRUE(enter("LOSS", "capital_amount5_2", "1000"));
  EXPECT_TRUE(enter("LOSS", "limit_amount1", ""));
  EXPECT_DOUBLE_EQ(t1("line25200"), 2500);
  EXPECT_DOUBLE_EQ(t1("line25300"), 2000);
  EXPECT_DOUBLE_EQ(t1("line25100"), 0);
}

// What the tax-data import may write into CARRY and LOSS.
TEST(ImportEntryFields, OnlyTheFormsEntries) {
  struct Case {
    const char* form;
    const char* field;
    bool writable;
  };
  // The false cases mix calculated fields, names that merely resemble an entry (unfiledYear01
  // beside unfiledYear20) and a form outside the two. A leading zero alone decides nothing:
  // nonCapital_amount03_1 is writable.
  const Case cases[] = {
      {"CARRY", "RRSP1", true},           {"CARRY", "IR", true},
      {"CARRY", "AFRMsg", true},          {"CARRY", "unfiledYear20", true},
      {"CARRY", "HBPRepay", true},        {"CARRY", "RRSP3", false},
      {"CARRY", "moving3", false},        {"CARRY", "provincialTuition2", false},
      {"CARRY", "unfiledYear21", false},  {"CARRY", "unfiledYear0", false},
      {"CARRY", "unfiledYear01", false},  {"CARRY", "nosuchfield", false},
      {"LOSS", "AFRMsg", true},           {"LOSS", "limit_amount8687_2", true},
      {"LOSS", "restrictFarm_amount10_2", true}, {"LOSS", "farm_amount1", true},
      {"LOSS", "nonCapital_amount03_1", true},   {"LOSS", "nonCapital_amount10", true},
      {"LOSS", "personal_amount7_1", true},      {"LOSS", "capital_amount5_3", true},
      {"LOSS", "capital_thisyear", true},        {"LOSS", "unused_capital_total", true},
      {"LOSS", "capital_amount3_4", false},      {"LOSS", "capital_amount3", false},
      {"LOSS", "capital_total", false},          {"LOSS", "capital_applied_total", false},
      {"LOSS", "nonCapital_total", false},       {"LOSS", "personal_amount8", false},
      {"LOSS", "nonCapital_amount04", false},    {"LOSS", "restrictFarm_amount1_3", false},
      {"LOSS", "farm_amount11", false},          {"T1", "line10100", false},
  };
  for (const Case& c : cases) EXPECT_EQ(importMayWrite(c.form, c.field), c.writable) << c.form << " " << c.field;
}

// Every entry field of the two forms is on the list, and nothing else.
class ImportList : public Loss {};

TEST_F(ImportList, MatchesTheFormsOwnEntries) {
  for (const char* form : {"CARRY", "LOSS"}) {
    FormData* copy = copyOf(form);
    ASSERT_NE(copy, nullptr);
    int entries = 0;
    for (const FieldData* f : copy->fields()) {
      // A field with no source field counts as an entry. A new entry field missing from the import
      // list therefore fails here, as does a listed field that becomes calculated.
      const bool calculated = !sourcesOf(f).srcField.empty();
      EXPECT_EQ(importMayWrite(form, nameOf(f)), !calculated) << form << " " << nameOf(f);
      entries += calculated ? 0 : 1;
    }
    // Keeps the loop from passing on a form that declares few or no entry fields.
    EXPECT_GT(entries, 20) << form;
  }
}

}  // namespace
}  // namespace ledger::testing
