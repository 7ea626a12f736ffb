// Last year's files that are damaged, hostile or of another year, and
// carries into returns that already hold claims: what arrives is worked out
// by hand from the rules of the forms, and every value the carry refuses
// or lowers is named in its closing note.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "storage/WorkBook.h"
#include "tests/carryforward/CarryFixture.h"

namespace ledger::testing {
namespace {

// This year's LOSS holds 5,000 in its oldest row and a claim of 200; last
// year's file holds one balance of 1,000 (750 at the rate of 3/4 for the
// net capital loss, 1,000 once converted back). The rows before it are
// written 0 first: the claim is held to the total of all rows, 1,000 (for
// net capital losses 1,000 x 3/4 = 750), not to the 0 on the way.
TEST_F(CarryTest, ACarryIntoAReturnHoldingALossClaimKeepsTheClaim) {
  const struct {
    const char* file;
    const char* oldestRow;
    const char* claim;
    const char* total;
    double carriedTotal;
    const char* line;
  } cases[] = {
      {"claim_noncap_erased.X18", "nonCapital_amount1", "nonCapital_thisyear", "nonCapital_total", 1000,
       "line25200"},
      {"claim_capital_erased.X18", "capital_amount1_1", "capital_thisyear", "capital_total", 750, "line25300"},
      {"claim_farm_erased.X18", "farm_amount1", "farm_thisyear", "farm_total", 1000, "line25200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    restart();
    ASSERT_TRUE(enter("LOSS", c.oldestRow, "5000"));
    ASSERT_TRUE(enter("LOSS", c.claim, "200"));
    ASSERT_EQ(num(c.line, "T1"), 200);
    carry(data(c.file));
    EXPECT_EQ(num(c.total, "LOSS"), c.carriedTotal);
    EXPECT_EQ(num(c.claim, "LOSS"), 200);
    EXPECT_EQ(num(c.line, "T1"), 200);
    EXPECT_FALSE(names(closingNote(), c.claim)) << closingNote();
  }
}

// A claim the carried balances really lower comes down to them, and the
// closing note says so: 1,500 claimed of non-capital losses that now total
// 1,000; this year's carry-forward of donations of 300 once the earlier
// years carried (0 + 0 + 50 + 100 from rows 2 to 5) come to 150; moving
// expenses of 800 claimed of the 1,000 typed as unused once last year's
// 450 arrive.
TEST_F(CarryTest, AClaimAboveWhatIsCarriedIsLoweredToItAndNamed) {
  ASSERT_TRUE(enter("LOSS", "nonCapital_amount1", "5000"));
  ASSERT_TRUE(enter("LOSS", "nonCapital_thisyear", "1500"));
  carry(data("claim_noncap_erased.X18"));
  EXPECT_EQ(num("nonCapital_thisyear", "LOSS"), 1000);
  EXPECT_EQ(num("line25200", "T1"), 1000);
  EXPECT_TRUE(names(closingNote(),
                    "Field nonCapital_thisyear of form LOSS: lowered from 1,500.00 to 1,000.00"))
      << closingNote();

  platform.clear();
  ASSERT_TRUE(enter("DONATION", "chart03_amount2", "300"));
  ASSERT_TRUE(enter("DONATION", "chart04_carry", "300"));
  ASSERT_TRUE(enter("CARRY", "moving1", "1000"));
  ASSERT_TRUE(enter("CARRY", "moving2", "800"));
  carry(data("single.X18"));
  EXPECT_EQ(num("chart04_carry", "DONATION"), 150);
  EXPECT_EQ(num("moving2", "CARRY"), 450);
  const std::string note = closingNote();
  EXPECT_TRUE(names(note, "Field chart04_carry of form DONATION: lowered from 300.00 to 150.00")) << note;
  EXPECT_TRUE(names(note, "Field moving2 of form CARRY: lowered from 800.00 to 450.00")) << note;
}

// A claim of last year is never negative: -500 claimed of a net capital loss
// of 1,000 leaves 1,000, not 1,500; -100 claimed of a limited partnership
// loss of 250 leaves 250, not 350.
TEST_F(CarryTest, ANegativeClaimOfLastYearIsRefusedAndInflatesNoBalance) {
  carry(data("neg_claim_capital.X18"));
  EXPECT_EQ(num("capital_amount1_1", "LOSS"), 1000);
  EXPECT_TRUE(names(closingNote(),
                    "Field capital_thisyear of last year's form LOSS: a claim is never negative; -500.00 was "
                    "taken as 0."))
      << closingNote();

  platform.clear();
  carry(data("neg_claim_lpl.X18"));
  EXPECT_EQ(num("limit_amount8687", "LOSS"), 250);
  EXPECT_EQ(num("limit_amount1", "LOSS"), 0);
  EXPECT_TRUE(names(closingNote(), "Field limit_thisyear of last year's form LOSS: a claim is never "
                                           "negative; -100.00 was taken as 0."))
      << closingNote();
}

// A negative row is refused and takes nothing from the rows after it: last
// year's non-capital row 3 of 1,500 becomes this year's row 2 whole, and
// the net capital row 2 of 750 at 3/4 becomes 750 / 0.75 = 1,000.
TEST_F(CarryTest, ANegativeLossRowIsRefusedAndTheRowsAfterItCarryWhole) {
  carry(data("neg_row_eats.X18"));
  EXPECT_EQ(num("nonCapital_amount2", "LOSS"), 1500);
  EXPECT_EQ(disp("nonCapital_amount1", "LOSS"), "");
  EXPECT_EQ(num("capital_amount2_1", "LOSS"), 1000);
  EXPECT_EQ(disp("capital_amount1_1", "LOSS"), "");
  const std::string note = closingNote();
  for (const char* field : {"nonCapital_amount2", "capital_amount1"})
    EXPECT_TRUE(names(note, std::string("Field ") + field +
                                " of last year's form LOSS: Amount in this field can't be negative."))
        << field << "\n" << note;
}

// No amount is read from the number at the start of its text, nor taken as
// 0 without a word: each is named and its row is not carried.
TEST_F(CarryTest, AnUnreadableAmountIsRefusedNamedAndNotCarried) {
  const struct {
    const char* file;
    std::vector<const char*> refused;   // last year's fields of LOSS
    std::vector<const char*> notWritten;  // this year's fields they would have gone to
  } cases[] = {
      {"huge_typo_loss.X18",
       {"nonCapital_amount2", "nonCapital_amount3", "capital_amount1"},
       {"nonCapital_amount1", "nonCapital_amount2", "capital_amount1_1"}},
      {"text_loss.X18", {"capital_amount2", "nonCapital_amount3"}, {"capital_amount2_1", "nonCapital_amount2"}},
      {"huge_loss.X18", {"capital_amount1", "nonCapital_amount2"}, {"capital_amount1_1", "nonCapital_amount1"}},
      {"nan_loss.X18", {"capital_amount1", "nonCapital_amount2"}, {"capital_amount1_1", "nonCapital_amount1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    platform.clear();
    carry(data(c.file));
    const std::string note = closingNote();
    for (const char* field : c.refused)
      EXPECT_TRUE(names(note, std::string("Field ") + field + " of last year's form LOSS: ")) << field << "\n"
                                                                                              << note;
    for (const char* field : c.notWritten) EXPECT_EQ(disp(field, "LOSS"), "") << field;
  }
}

// An unreadable carry-forward of donations leaves the rows as they stand
// (the 40 typed in row 2 stays), named, instead of sharing nothing among
// them and emptying every row.
TEST_F(CarryTest, AnUnreadableDonationCarryIsNamedAndEmptiesNoRow) {
  ASSERT_TRUE(enter("DONATION", "chart03_amount2", "40"));
  carry(data("text_donation.X18"));
  EXPECT_EQ(num("chart03_amount2", "DONATION"), 40);
  const std::string note = closingNote();
  EXPECT_TRUE(names(note, "Field chart04_carry of last year's form DONATION: Amount must be a number.")) << note;
  EXPECT_TRUE(names(note, "The Canadian donations of earlier years of form DONATION were not carried forward."))
      << note;
}

// A statement's sums are read whole too: "2,4O0.00" (a letter O) is no 2.
TEST_F(CarryTest, AnUnreadableAmountOfAStatementIsNamedAndNotSummed) {
  carry(file("lease.X18", "<file><return><form name=\"T2125\"><formData index=\"1\">"
                          "<field name=\"business_name\" type=\"0\">SHOP</field>"
                          "<field name=\"chartC_line2\" type=\"1\">3,000.00</field>"
                          "<field name=\"chartC_line8\" type=\"1\">2,4O0.00</field>"
                          "</formData></form></return></file>"));
  EXPECT_EQ(disp("business_name", "T2125"), "SHOP");
  EXPECT_EQ(disp("chartC_line2", "T2125"), "");
  EXPECT_TRUE(names(closingNote(), "Field chartC_line8 of last year's form T2125 (1): "))
      << closingNote();
}

// The year 2000 rate is a blend of that year's rates, 50% to 75%: another
// is refused, and that year's balance of 1,000 (at the rate) is converted at
// the rate this year's LOSS converts it back with, the highest of that year
// while CARRY holds none: 1,000 x 2 x 0.75 = 1,500, shown again as 1,000.
// A rate that stands converts at itself: 1,000 x 2 x 0.5 = 1,000.
TEST_F(CarryTest, AnInclusionRateOutsideTheYear2000sRatesIsRefused) {
  const struct {
    const char* rate;
    bool refused;
    double carriedRate;  // this year's IR, a fraction
    double row4;         // capital_amount4_1
  } cases[] = {
      {"5000%", true, 0, 1500},  {"49.99", true, 0, 1500}, {"75.01%", true, 0, 1500},
      {"50", false, 0.5, 1000},  {"75%", false, 0.75, 1500}, {"0", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    restart();
    carry(file("ir.X18", std::string("<file><return><form name=\"CARRY\"><formData index=\"1\">"
                                     "<field name=\"IR\" type=\"1\">") +
                             c.rate +
                             "</field></formData></form><form name=\"LOSS\"><formData index=\"1\">"
                             "<field name=\"capital_amount4\" type=\"1\">1,000.00</field>"
                             "</formData></form></return></file>"));
    EXPECT_EQ(num("IR", "CARRY"), c.carriedRate);
    EXPECT_EQ(num("capital_amount4_1", "LOSS"), c.row4);
    if (c.row4 != 0) {
      EXPECT_EQ(num("capital_amount4", "LOSS"), 1000);
    }
    EXPECT_EQ(names(closingNote(), std::string("Field IR of last year's form CARRY: ") + c.rate +
                                               " is no inclusion rate of the year 2000"),
              c.refused)
        << closingNote();
  }
  // The file of the report: 5000% would have carried 100,000.
  restart();
  carry(data("ir_huge.X18"));
  EXPECT_EQ(num("capital_amount4_1", "LOSS"), 1500);
}

// The file holds no year of its own; its dates do. One naming another year
// than 2018 asks before anything is carried: No changes nothing, Yes
// carries as for any file.
TEST_F(CarryTest, AFileOfAnotherYearAsksBeforeAnythingIsCarried) {
  const std::string before = snapshot();
  platform.answer(AlertAnswer::No);
  carry(data("year2017.X18"));
  ASSERT_EQ(platform.alerts.size(), 1u);
  EXPECT_EQ(platform.alerts[0].buttons, AlertButtons::YesNoDefaultNo);
  EXPECT_TRUE(names(platform.alerts[0].text, "Last year's file may not hold the return of 2018"));
  EXPECT_TRUE(names(platform.alerts[0].text, "form T776 (1): a fiscal period ending in 2017"));
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(thisWorkBook().saved);

  platform.clear();
  platform.answer(AlertAnswer::Yes);
  carry(data("year2017.X18"));
  EXPECT_EQ(num("RRSP1", "CARRY"), 1000);
  EXPECT_EQ(num("start_UCC1", "T776"), 5000);
}

// Which dates name another year: a fiscal period of a statement or a
// partnership, a slip's year, the date the return was filed.
TEST_F(CarryTest, TheDatesThatNameAnotherYear) {
  const struct {
    const char* form;
    std::vector<std::pair<const char*, const char*>> fields;
    bool asked;
  } cases[] = {
      {"T776", {{"from_year", "2017"}, {"to_year", "2017"}}, true},
      {"T2125", {{"fiscal_from_year", "2017"}, {"fiscal_to_year", "2018"}}, false},  // a period begun in 2017
      {"T2125", {{"fiscal_from_year", "2016"}, {"fiscal_to_year", "2018"}}, true},
      {"T2042", {{"fiscal_from_year", "2018"}, {"fiscal_to_year", "2018"}}, false},
      {"T5013", {{"fiscal_start_year", "2016"}, {"fiscal_end_year", "2016"}}, true},
      {"T4", {{"year", "2017"}}, true},
      {"T4", {{"year", "2018"}}, false},
      {"T3", {{"trust_year_ending_year", "2019"}}, true},
      {"RRSP(R)", {{"year", "2019"}}, false},  // the first sixty days of 2019
      {"ID", {{"returnNetfiled", "2018-04-30"}}, true},
      {"ID", {{"returnNetfiled", "2019-04-30"}}, false},
      {"T4", {{"year", "two thousand"}}, false},  // names no year
  };
  for (const auto& c : cases) {
    std::string fields;
    for (const auto& [name, value] : c.fields) {
      fields += std::string("<field name=\"") + name + "\" type=\"0\">" + value + "</field>";
      SCOPED_TRACE(std::string(c.form) + " " + name + " " + value);
    }
    SCOPED_TRACE(std::string(c.form) + " " + c.fields.back().first + " " + c.fields.back().second);
    platform.clear();
    platform.answer(AlertAnswer::No);
    carry(file("dates.X18", std::string("<file><return><form name=\"") + c.form + "\"><formData index=\"1\">" +
                                fields + "</formData></form></return></file>"));
    ASSERT_FALSE(platform.alerts.empty());
    EXPECT_EQ(names(platform.alerts[0].text, "may not hold the return of 2018"), c.asked)
        << platform.alerts[0].text;
  }
}

}  // namespace
}  // namespace ledger::testing
