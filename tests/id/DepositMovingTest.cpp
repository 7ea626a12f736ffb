// Forms "T1-DD" (direct deposit) and "T1-M" (moving expenses).
#include <gtest/gtest.h>

#include <tuple>

#include "engine/cascade/Validators.h"
#include "engine/model/FormBase.h"
#include "tests/id/IdFixture.h"

namespace ledger::testing {
namespace {

// ------------------------------------------------------------------ T1-DD

TEST_F(IdTest, DirectDepositCopiesIdentityOnceInUse) {
  // These names go in before the deposit form is used, so the form has to fetch what the ID form
  // already holds when it is initialised, not only react to later changes.
  EXPECT_TRUE(enter("ID", "first_name", "Ann"));
  EXPECT_TRUE(enter("ID", "last_name", "Lee"));
  // A deferred form reads as nothing until it is first used.
  EXPECT_EQ(getFieldValue("first_name", "T1-DD").text(), "");
  use("T1-DD");
  FormData* dd = engine().taxpayer(0).form("T1-DD")->copy(0);
  ASSERT_NE(dd, nullptr);
  EXPECT_EQ(dd->fieldCount(), 29u);
  for (const FieldData* f : dd->fields()) EXPECT_EQ(pageNumOf(f), 1) << nameOf(f);
  // The number is -1 here although the form is in use and holds the copied names.
  EXPECT_EQ(dd->printNum(), -1);
  EXPECT_EQ(disp("first_name", "T1-DD"), "Ann");
  EXPECT_EQ(disp("last_name", "T1-DD"), "Lee");

  // Each pair is the ID field and the T1-DD field that follows it. Most names agree, but street
  // feeds address and PO_box feeds PObox, so the destination can't be derived from the source
  // name.
  const std::pair<const char*, const char*> copied[] = {
      {"first_name", "first_name"}, {"last_name", "last_name"}, {"street", "address"},
      {"PO_box", "PObox"},          {"RR", "RR"},               {"city", "city"},
      {"prov", "prov"},             {"postal_code", "postal_code"}};
  // Parallel to the pairs above: both lists need the same length and order. The first two values
  // replace Ann and Lee, which shows that a copy already made is refreshed.
  const char* const values[] = {"Anne", "Leigh", "12 Main St", "PO 4", "RR 2", "Regina", "SK", "S4P3Y2"};
  int i = 0;
  for (const auto& [from, to] : copied) {
    EXPECT_TRUE(enter("ID", from, values[i]));
    // The index advances here, after the entry has used the same value. The assertion evaluates
    // its arguments once, so i moves one step for each pair.
    EXPECT_EQ(disp(to, "T1-DD"), values[i++]) << to;
  }
  EXPECT_TRUE(enter("ID", "SIN", "046454286"));
  // The SIN is entered as nine plain digits and shown here in groups of three. T1-M shows the same
  // copied number without hyphens.
  EXPECT_EQ(disp("SIN", "T1-DD"), "046-454-286");
}

struct BankEntry {
  const char* field;
  const char* entry;
  const char* message;  // nullptr: accepted
};

class DirectDepositCheckTest : public IdTest, public ::testing::WithParamInterface<BankEntry> {};

// Alerts are cleared after the form is put in use, so the list compared below holds only what the
// entry itself raised. Comparing the whole list also refuses a second message.
TEST_P(DirectDepositCheckTest, BankingNumbers) {
  const BankEntry& b = GetParam();
  use("T1-DD");
  platform.clear();
  const bool accepted = enter("T1-DD", b.field, b.entry);
  if (b.message) {
    EXPECT_FALSE(accepted);
    EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{b.message});
    // The box was empty before the entry, so an empty reading means that the refused text was not
    // stored.
    EXPECT_EQ(disp(b.field, "T1-DD"), "");
  } else {
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(platform.alerts.empty());
    EXPECT_EQ(disp(b.field, "T1-DD"), b.entry);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DirectDepositCheckTest,
    ::testing::Values(BankEntry{"line460", "12345", nullptr},
                      BankEntry{"line460", "1234", "Line 460 must be 5 digits."},
                      BankEntry{"line460", "123456", "Line 460 must be 5 digits."},
                      BankEntry{"line460", "", nullptr},
                      BankEntry{"line460", "1234A", "Line 460 can only contain digits."},
                      BankEntry{"line461", "003", nullptr},
                      BankEntry{"line461", "03", "Line 461 must be 3 digits."},
                      BankEntry{"line462", "123456789012", nullptr},
                      BankEntry{"line462", "1234567890123", "Line 462 can only be maximum 12 digits."},
                      BankEntry{"line462", "1", nullptr},
                      BankEntry{"line462", "12-34", "Line 462 can only contain digits."},
                      BankEntry{"line471", "1234", "Line 471 must be 5 digits."},
                      BankEntry{"line472", "1234", "Line 472 must be 3 digits."},
                      BankEntry{"line473", "1234567890123", "Line 473 can only be maximum 12 digits."},
                      BankEntry{"line493", "54321", nullptr},
                      BankEntry{"line493", "5432 ", "Line 493 must be 5 digits."},  // checked without the blank
                      BankEntry{"line493", "5432 1", "Line 493 can only contain digits."},
                      BankEntry{"line494", "12", "Line 494 must be 3 digits."},
                      BankEntry{"line495", "1234567890123", "Line 495 can only be maximum 12 digits."},
                      BankEntry{"income_tax_gst", "X", nullptr}));

TEST_F(IdTest, DirectDepositBoxGroupsAreExclusive) {
  use("T1-DD");
  enter("T1-DD", "line491_same_GST_account", "X");
  enter("T1-DD", "line492_same_CCTB_account", "X");
  EXPECT_EQ(disp("line491_same_GST_account", "T1-DD"), "");
  enter("T1-DD", "line492_diff_account", "X");
  EXPECT_EQ(disp("line491_same_GST_account", "T1-DD"), "");
  EXPECT_EQ(disp("line492_same_CCTB_account", "T1-DD"), "");
  EXPECT_EQ(disp("line492_diff_account", "T1-DD"), "X");
  enter("T1-DD", "new_address_yes", "X");
  enter("T1-DD", "new_address_no", "X");
  EXPECT_EQ(disp("new_address_yes", "T1-DD"), "");
  enter("T1-DD", "line463_diff_account", "X");
  enter("T1-DD", "line463_same_account", "X");
  EXPECT_EQ(disp("line463_diff_account", "T1-DD"), "");
}

// ------------------------------------------------------------------- T1-M

struct Move {
  // The distances and amounts are text because they are typed in, while the results are compared
  // as numbers.
  const char* distance1;
  const char* distance2;
  std::vector<std::pair<const char*, const char*>> lines;  // expense lines
  double line3, line19, line21, line23, carryForward;
};

class MovingExpensesTest : public IdTest, public ::testing::WithParamInterface<Move> {};

TEST_P(MovingExpensesTest, ClaimAndCarryForward) {
  const Move& m = GetParam();
  use("T1-M");
  EXPECT_TRUE(enter("T1-M", "distance_line1", m.distance1));
  EXPECT_TRUE(enter("T1-M", "distance_line2", m.distance2));
  for (const auto& [line, amount] : m.lines) EXPECT_TRUE(enter("T1-M", line, amount));
  EXPECT_EQ(num("distance_line3", "T1-M"), m.line3);
  EXPECT_EQ(num("line19", "T1-M"), m.line19);
  EXPECT_EQ(num("line21", "T1-M"), m.line21);
  EXPECT_EQ(num("line23", "T1-M"), m.line23);
  EXPECT_EQ(num("carryForward", "T1-M"), m.carryForward);
  EXPECT_EQ(engine().taxpayer(0).form("T1-M")->copy(0)->printNum(), m.line23 != 0 ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MovingExpensesTest,
    ::testing::Values(
        // 100 − 70 = 30 km: under 40, nothing claimed or carried.
        Move{"100", "70", {{"line4", "3000"}, {"line22", "2000"}}, 30, 3000, 3000, 0, 0},
        // 100 − 60 = 40 km qualifies: claim min(3,000, 2,000) = 2,000, carry 3,000 − 2,000 = 1,000.
        Move{"100", "60", {{"line4", "1000"}, {"line5", "1500"}, {"line12", "500"}, {"line22", "2000"}},
             40, 3000, 3000, 2000, 1000},
        // Income above the expenses: claim 3,000 − 500 = 2,500, nothing to carry.
        Move{"500", "20", {{"line4", "2000"}, {"line18", "1000"}, {"line20", "500"}, {"line22", "9000"}},
             480, 3000, 2500, 2500, 0},
        // Reimbursed beyond the expenses: line 21 is 0.
        Move{"500", "20", {{"line6", "800"}, {"line20", "1000"}, {"line22", "9000"}}, 480, 800, 0, 0, 0},
        // 100 − 60.4 = 39.6 km, shown as 40 but short of it: nothing claimed.
        Move{"100", "60.4", {{"line4", "3000"}, {"line22", "2000"}}, 40, 3000, 3000, 0, 0},
        // 100.4 − 60.4 = 40 km exactly qualifies.
        Move{"100.4", "60.4", {{"line4", "3000"}, {"line22", "2000"}}, 40, 3000, 3000, 2000, 1000},
        // Line 2 beyond line 1: no distance.
        Move{"20", "50", {{"line4", "800"}, {"line22", "9000"}}, 0, 800, 800, 0, 0},
        // Every expense line counts: 4 + 5 + ... + 18 = 15 lines of 100 = 1,500.
        Move{"90", "10",
             {{"line4", "100"}, {"line5", "100"}, {"line6", "100"}, {"line7", "100"}, {"line8", "100"},
              {"line9", "100"}, {"line10", "100"}, {"line11", "100"}, {"line12", "100"}, {"line13", "100"},
              {"line14", "100"}, {"line15", "100"}, {"line16", "100"}, {"line17", "100"}, {"line18", "100"},
              {"line22", "1000"}},
             80, 1500, 1500, 1000, 500}));

TEST_F(IdTest, MovingExpensesCopiesAndTheirTotals) {
  EXPECT_TRUE(enter("ID", "first_name", "Ann"));
  EXPECT_TRUE(enter("ID", "SIN", "046454286"));
  use("T1-M");
  FormBase* type = engine().taxpayer(0).form("T1-M");
  EXPECT_EQ(type->formAlias, "Move");
  EXPECT_EQ(type->copy(0)->fieldCount(), 64u);
  EXPECT_EQ(disp("first_name", "T1-M"), "Ann");
  EXPECT_EQ(disp("SIN", "T1-M"), "046454286");
  use("T1-M");  // a second move
  // Using the form again adds a copy to the same type rather than replacing the first. This stops
  // the test on failure, since the lines below address copy 1.
  ASSERT_EQ(type->formDatas.size(), 2u);
  EXPECT_EQ(disp("first_name", "T1-M", 1), "Ann");
  // First move: 1,000 of expenses against 400 of income; second: 700 against 5,000.
  const std::pair<int, std::vector<std::pair<const char*, const char*>>> moves[] = {
      {0, {{"distance_line1", "300"}, {"distance_line2", "10"}, {"line4", "1000"}, {"line22", "400"}}},
      {1, {{"distance_line1", "80"}, {"distance_line2", "30"}, {"line7", "700"}, {"line22", "5000"}}}};
  // The fourth argument picks the copy, so both moves are filled through the same field names.
  for (const auto& [copy, lines] : moves)
    for (const auto& [line, amount] : lines) EXPECT_TRUE(enter("T1-M", line, amount, copy));
  EXPECT_EQ(num("line23", "T1-M", 0), 400);
  EXPECT_EQ(num("carryForward", "T1-M", 0), 600);  // 1,000 − 400
  EXPECT_EQ(num("line23", "T1-M", 1), 700);
  EXPECT_EQ(num("carryForward", "T1-M", 1), 0);
  EXPECT_EQ(getFieldSumValue("line23", "T1-M"), 1100);       // 400 + 700
  EXPECT_EQ(getFieldSumValue("carryForward", "T1-M"), 600);
  // The T1 line has to follow the sum over the copies. Reading copy 0 alone would give 400.
  EXPECT_EQ(num("line21900", "T1"), 1100);  // the deduction takes every move's claim
  // Changing the second move's expenses leaves the first alone.
  EXPECT_TRUE(enter("T1-M", "line7", "6000", 1));
  EXPECT_EQ(num("line23", "T1-M", 1), 5000);
  EXPECT_EQ(num("carryForward", "T1-M", 1), 1000);  // 6,000 − 5,000
  EXPECT_EQ(num("line23", "T1-M", 0), 400);
  EXPECT_EQ(num("line21900", "T1"), 5400);  // 400 + 5,000
}

TEST_F(IdTest, MovingExpensesLine12AndTheReasonForTheMove) {
  use("T1-M");
  // The thousands comma is accepted and the limit itself is allowed; one cent more is refused.
  EXPECT_TRUE(enter("T1-M", "line12", "5,000"));
  platform.clear();
  EXPECT_FALSE(enter("T1-M", "line12", "5000.01"));
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Line 12 can't be more than $5,000."});
  // The refused 5000.01 leaves the earlier amount in place.
  EXPECT_EQ(num("line12", "T1-M"), 5000);
  enter("T1-M", "employed", "X");
  enter("T1-M", "study", "X");
  EXPECT_EQ(disp("employed", "T1-M"), "");
  {
    // Batch mode lasts as long as this object, to the end of the block. Ticking one reason must
    // still clear the other under it, or a file read in could end with both ticked.
    BatchMode batch;  // also while a file is read
    enter("T1-M", "employed", "X");
  }
  EXPECT_EQ(disp("study", "T1-M"), "");
}

}  // namespace
}  // namespace ledger::testing

namespace ledger::testing {
namespace {

// The editor's check runs the type's rule first and then the form's own.
TEST_F(IdTest, EditorCheckEndsInTheFormsOwnCheck) {
  use("T1-DD");
  // Gives the first case something to clash with: the own SIN is refused only because it equals
  // this one, hyphens aside.
  EXPECT_TRUE(enter("ID", "spouse_SIN", "046454286"));
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"ID", "SIN", "046-454-286", "Your SIN cannot be same as your spouse's."},
      {"ID", "move_year", "2018", "Year of move can only be 2019 or 2020."},
      {"T1-DD", "line460", "1234A", "Line 460 can only contain digits."},
      {"T1-DD", "line461", "12", "Line 461 must be 3 digits."},
  };
  for (const auto& [form, field, entry, message] : cases) {
    platform.clear();
    // The check receives just the field, so the text to be judged has to be placed in the engine
    // before each call. Left unset, the previous case's text would be judged.
    engine().validValue = entry;
    EXPECT_FALSE(validate_call(*findField(field, form, "0", "0"))) << field;
    EXPECT_EQ(lastAlert(), message) << field;
  }
  // The accepting case: the same field that refused "1234A" above now passes, so the refusals come
  // from the text and not from the field.
  engine().validValue = "12345";
  EXPECT_TRUE(validate_call(*findField("line460", "T1-DD", "0", "0")));
}

}  // namespace
}  // namespace ledger::testing
