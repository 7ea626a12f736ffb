// What a carry keeps of last year's balances: a row's balance less what
// last year's form took off it, balances older than this year's rows, the
// donations a carry-forward holds beyond its rows, last year's capital gains
// reserves; a file read with its own separators; a copy recognised whatever
// value this year refused; a single person's status leaving no spouse; an
// impossible date and a form's reminder named in the closing note; a
// year-2000 balance converted at an assumed rate named; the employment
// expenses' classes and work-space carry and the investment tax credit's
// balance. Every amount is worked out by
// hand from the values of last year's file given beside it.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/carryforward/CarryFixture.h"

namespace ledger::testing {
namespace {

class KeptTest : public CarryTest {
 protected:
  void expectAll(std::initializer_list<Held> held) {
    for (const Held& h : held) EXPECT_NEAR(num(h.field, h.form), h.amount, 0.005) << h.form << " " << h.field;
  }
};

}  // namespace

// subtracted_rows.X18 takes amounts off each row in its "_1" and "_2"
// fields, and claims nothing:
//   non-capital row 3: 1,000 - 400 = 600, into row 2;
//   farm row 5: 800 - 300 = 500, into row 4;
//   restricted farm row 2: 700 - 100 - 100 = 500, into row 1;
//   listed personal row 4: 90 - 40 = 50, into row 3;
//   limited partnership: 500 - 200 = 300 and 100 - 100 = 0.
// The totals are last year's: 600, 500, 500, 50 and 300. What this year's
// rows had taken off them is of other rows and goes.
TEST_F(KeptTest, ARowIsCarriedLessWhatLastYearsFormTookOffIt) {
  ASSERT_TRUE(enter("LOSS", "nonCapital_amount2_1", "50"));
  ASSERT_TRUE(enter("LOSS", "limit_amount8687_2", "25"));
  carry(data("subtracted_rows.X18"));
  const std::vector<Held> held = {
      {"LOSS", "nonCapital_amount2", 600}, {"LOSS", "nonCapital_amount2_1", 0}, {"LOSS", "nonCapital_amount3", 0},
      {"LOSS", "nonCapital_total", 600},   {"LOSS", "farm_amount4", 500},       {"LOSS", "farm_total", 500},
      {"LOSS", "restrictFarm_amount1", 500}, {"LOSS", "restrictFarm_total", 500},
      {"LOSS", "personal_amount3", 50},    {"LOSS", "personal_total", 50},
      {"LOSS", "limit_amount8687", 300},   {"LOSS", "limit_amount8687_2", 0},   {"LOSS", "limit_amount1", 0},
      {"LOSS", "limit_total", 300},
  };
  for (const Held& h : held) EXPECT_EQ(num(h.field, h.form), h.amount) << h.field;
  EXPECT_FALSE(names(closingNote(), "Field ")) << "nothing is left out: " << closingNote();

  const std::string once = snapshot();
  carry(data("subtracted_rows.X18"));
  EXPECT_EQ(snapshot(), once) << "a second carry changes nothing";
}

// Last year's claim is charged to what is left of a row, not to the row:
//   non-capital row 1: 1,000 - 500 = 500, claimed 500: 0, so row 2's
//   2,000 - 0 is all that is left (row 1 this year): 2,000;
//   limited partnership: 400 - 100 - 50 = 250 and 300 - 0 = 300, 300
//   claimed: 0 and 250;
//   farm row 2: 100 less 150 taken off is more than the row: 0, named.
TEST_F(KeptTest, LastYearsClaimIsChargedToWhatIsLeftOfTheRow) {
  carry(file("claimed.X18",
             "<file><return><form name=\"LOSS\"><formData index=\"1\">"
             "<field name=\"nonCapital_thisyear\">500.00</field>"
             "<field name=\"nonCapital_amount1\">1,000.00</field>"
             "<field name=\"nonCapital_amount1_2\">500.00</field>"
             "<field name=\"nonCapital_amount2\">2,000.00</field>"
             "<field name=\"limit_thisyear\">300.00</field>"
             "<field name=\"limit_amount8687\">400.00</field>"
             "<field name=\"limit_amount8687_1\">100.00</field>"
             "<field name=\"limit_amount8687_2\">50.00</field>"
             "<field name=\"limit_amount1\">300.00</field>"
             "<field name=\"farm_amount2\">100.00</field>"
             "<field name=\"farm_amount2_1\">150.00</field>"
             "</formData></form></return></file>"));
  EXPECT_EQ(num("nonCapital_amount03", "LOSS"), 0);
  EXPECT_EQ(num("nonCapital_amount1", "LOSS"), 2000);
  EXPECT_EQ(num("nonCapital_total", "LOSS"), 2000);
  EXPECT_EQ(num("limit_amount8687", "LOSS"), 0);
  EXPECT_EQ(num("limit_amount1", "LOSS"), 250);
  EXPECT_EQ(num("limit_total", "LOSS"), 250);
  EXPECT_EQ(num("farm_amount1", "LOSS"), 0);
  EXPECT_TRUE(names(closingNote(), "Field farm_amount2 of last year's form LOSS: the amounts taken off it "
                                   "(farm_amount2_1 and farm_amount2_2, 150.00) are more than the row (100.00)"))
      << closingNote();
}

// A row whose "_1" or "_2" amount cannot be read (a negative amount taken
// off) is not carried, and the note names the row itself as well: its
// balance of 100 is not lost without a word.
TEST_F(KeptTest, ARowWhoseTakenOffAmountCannotBeReadIsNamed) {
  carry(file("neg_taken.X18", "<file><return><form name=\"LOSS\"><formData index=\"1\">"
                              "<field name=\"limit_amount1\">100.00</field>"
                              "<field name=\"limit_amount1_2\">-50.00</field>"
                              "<field name=\"nonCapital_amount3\">1,000.00</field>"
                              "<field name=\"nonCapital_amount3_1\">-400.00</field>"
                              "</formData></form></return></file>"));
  expectAll({{"LOSS", "limit_amount1", 0}, {"LOSS", "nonCapital_amount2", 0}});
  const std::string note = closingNote();
  for (const char* row : {"limit_amount1", "nonCapital_amount3"})
    EXPECT_TRUE(names(note, std::string("Field ") + row + " of last year's form LOSS: its balance was not carried "
                                                          "forward, as what was taken off it cannot be read."))
        << row << "\n" << note;
}

// oldest_rows7.X18: non-capital rows 01-03 of 100, 200 and 300 and rows 1
// and 2 of 400 and 500; farm rows 1 and 2 of 600 and 700; restricted farm
// row 1 of 800; listed personal rows 1 and 2 of 90 and 10. Each moves one
// row older: non-capital 200, 300, 400 into rows 01-03 and 500 into row 1
// (1,400); farm 700 (1 row); restricted farm 0. The oldest non-capital,
// farm and restricted farm rows (100, 600, 800) have no row left but have
// not run out in twenty years: each is named with where to add it. Listed
// personal property losses last seven years: the 90 expires, the 10 stays.
TEST_F(KeptTest, ABalanceOlderThanThisYearsRowsIsCarriedOrNamed) {
  carry(data("oldest_rows7.X18"));
  expectAll({{"LOSS", "nonCapital_amount01", 200},
                    {"LOSS", "nonCapital_amount02", 300},
                    {"LOSS", "nonCapital_amount03", 400},
                    {"LOSS", "nonCapital_amount1", 500},
                    {"LOSS", "nonCapital_total", 1400},
                    {"LOSS", "farm_amount1", 700},
                    {"LOSS", "farm_total", 700},
                    {"LOSS", "restrictFarm_total", 0},
                    {"LOSS", "personal_amount1", 10},
                    {"LOSS", "personal_total", 10}});
  const std::string note = closingNote();
  for (const auto& [field, balance, into] :
       {std::tuple{"nonCapital_amount01", "100.00", "nonCapital_amount01"},
        std::tuple{"farm_amount1", "600.00", "farm_amount1"},
        std::tuple{"restrictFarm_amount1", "800.00", "restrictFarm_amount1"}})
    EXPECT_TRUE(names(note, std::string("Field ") + field + " of last year's form LOSS: its balance of " + balance +
                                " can still be claimed in 2019") &&
                names(note, std::string("add ") + balance + " to field " + into + " of form LOSS."))
        << field << "\n" << note;
  EXPECT_FALSE(names(note, "personal_amount1")) << "an expired balance is no balance";
}

// The claim is charged from the oldest of all rows, the further rows first:
// 250 claimed of rows 01 (100) and 02 (200) leaves 50 of row 02 (row 01 this
// year), row 03's nothing (row 02) and row 1's 400 (row 03): 450, last
// year's 700 less 250.
TEST_F(KeptTest, TheClaimIsChargedFromTheFurtherRowsFirst) {
  carry(file("older.X18", "<file><return><form name=\"LOSS\"><formData index=\"1\">"
                          "<field name=\"nonCapital_thisyear\">250.00</field>"
                          "<field name=\"nonCapital_amount01\">100.00</field>"
                          "<field name=\"nonCapital_amount02\">200.00</field>"
                          "<field name=\"nonCapital_amount1\">400.00</field>"
                          "</formData></form></return></file>"));
  expectAll({{"LOSS", "nonCapital_amount01", 50},
                    {"LOSS", "nonCapital_amount02", 0},
                    {"LOSS", "nonCapital_amount03", 400},
                    {"LOSS", "nonCapital_total", 450}});
  EXPECT_FALSE(names(closingNote(), "Field ")) << closingNote();
}

// donation_gifts.X18: 600 carried forward of last year's 100 of donations
// and 500 of cultural and ecological gifts. The gifts are last year's, so
// last year's row holds 600. A carry-forward that even the gifts do not
// explain (1,000 of 100 and 500) is named for what is left: 400.
TEST_F(KeptTest, TheDonationsCarriedBeyondTheRowsAreKeptOrNamed) {
  carry(data("donation_gifts.X18"));
  expectAll({{"DONATION", "chart03_amount5", 600},
                    {"DONATION", "chart03_amount4", 0},
                    {"DONATION", "chart03_total", 600}});
  EXPECT_FALSE(names(closingNote(), "Field ")) << closingNote();

  restart();
  carry(file("beyond.X18", "<file><return><form name=\"DONATION\"><formData index=\"1\">"
                           "<field name=\"chart01_total\">100.00</field>"
                           "<field name=\"chart02_total\">500.00</field>"
                           "<field name=\"chart04_carry\">1,000.00</field>"
                           "<field name=\"chart04_carry_1\">30.00</field>"
                           "</formData></form></return></file>"));
  expectAll({{"DONATION", "chart03_amount5", 600}, {"DONATION", "chart03_amount5_1", 0}});
  const std::string note = closingNote();
  EXPECT_TRUE(names(note, "Field chart04_carry of last year's form DONATION: 400.00 of the carry-forward is more "
                          "than the donations of its rows"))
      << note;
  EXPECT_TRUE(names(note, "Field chart04_carry_1 and US_donation_carry of last year's form DONATION: 30.00 of the "
                          "carry-forward"))
      << note;
}

// Each reserve kept last year is this year's reserve from last year:
// 66840 5,000 into 66815, 66844 1,000 into 66843, 66850 2,000 into 66883.
// Brought into income with nothing kept: A 5,000, B 1,000, C 6,000, D 2,000,
// line 67060 8,000. Last year's 66848 is kept as its entry there.
TEST_F(KeptTest, LastYearsCapitalGainsReservesAreThisYearsFromLastYear) {
  carry(file("reserves.X18", "<file><return><form name=\"T2017\"><formData index=\"1\">"
                             "<field name=\"line66815\">9,000</field>"
                             "<field name=\"line66840\">5,000</field>"
                             "<field name=\"line66844\">1,000</field>"
                             "<field name=\"line66850\">2,000</field>"
                             "<field name=\"line66848\">300</field>"
                             "</formData></form></return></file>"));
  expectAll({{"T2017", "line66815", 5000},
                    {"T2017", "line66843", 1000},
                    {"T2017", "line66883", 2000},
                    {"T2017", "line66840", 0},
                    {"T2017", "lineC", 6000},
                    {"T2017", "lineD", 2000},
                    {"T2017", "line67060", 8000}});
  EXPECT_EQ(disp("lastYear_line66848", "T2017"), "300");
  EXPECT_FALSE(names(closingNote(), "Field ")) << closingNote();

  const std::string once = snapshot();
  carry(dir_.string() + "/reserves.X18");
  EXPECT_EQ(snapshot(), once) << "a second carry changes nothing";
}

// This year's T2017 has one copy: a reserve that last year's file keeps on a
// further copy has no line of its own and is named with what to enter.
// Copy 1's 66840 of 1,000 is this year's 66815; copy 2's 66840 of 5,000 and
// 66990 of 700 are named for 66815 and 66960. A further copy of another
// form of one copy (CARRY) is named too.
TEST_F(KeptTest, AReserveOnAFurtherCopyOfLastYearsT2017IsNamed) {
  carry(file("reserves2.X18", "<file><return><form name=\"T2017\">"
                              "<formData index=\"1\"><field name=\"line66840\">1,000</field></formData>"
                              "<formData index=\"2\"><field name=\"line66840\">5,000</field>"
                              "<field name=\"line66990\">700</field></formData></form>"
                              "<form name=\"CARRY\"><formData index=\"1\"><field name=\"RRSP3\">100</field>"
                              "</formData><formData index=\"2\"><field name=\"RRSP3\">300</field></formData>"
                              "</form></return></file>"));
  expectAll({{"T2017", "line66815", 1000}, {"T2017", "line66960", 0}, {"CARRY", "RRSP1", 100}});
  const std::string note = closingNote();
  for (const auto& [field, amount, into] : {std::tuple{"line66840", "5,000.00", "line66815"},
                                            std::tuple{"line66990", "700.00", "line66960"}})
    EXPECT_TRUE(names(note, std::string("Field ") + field + " of last year's form T2017 (2): its reserve of " +
                                amount + " was not carried forward") &&
                names(note, std::string("add ") + amount + " to field " + into + " of form T2017."))
        << field << "\n" << note;
  EXPECT_TRUE(names(note, "Last year's form CARRY (2) was not carried forward: this year's form CARRY has one copy."))
      << note;
  EXPECT_FALSE(names(note, "Last year's form T2017 (2) was not carried forward")) << "its reserves are named";
}

// A file's numbers are read with its own separators: one that names none is
// in the program's format, whatever file was read before; a French file's
// "1.500", whose "." is no separator of it, is named and not read as 1.5.
TEST_F(KeptTest, AFileIsReadWithItsOwnSeparators) {
  carry(data("sep_fr_first.X18"));
  EXPECT_EQ(num("RRSP1", "CARRY"), 1200.5);
  carry(data("sep_none_after.X18"));
  EXPECT_EQ(num("RRSP1", "CARRY"), 1500);
  EXPECT_EQ(num("GST1", "CARRY"), 2000);
  EXPECT_FALSE(names(closingNote(), "Field ")) << closingNote();

  restart();
  ASSERT_TRUE(enter("CARRY", "RRSP1", "77"));
  carry(file("fr_point.X18", "<file decimalSep=\",\" groupSep=\" \"><return><form name=\"CARRY\">"
                             "<formData index=\"1\"><field name=\"RRSP3\">1.500</field>"
                             "<field name=\"GST3\">2 000,25</field></formData></form></return></file>"));
  EXPECT_EQ(num("RRSP1", "CARRY"), 77) << "left as it is";
  EXPECT_EQ(num("GST1", "CARRY"), 2000.25);
  EXPECT_TRUE(names(closingNote(), "Field RRSP3 of last year's form CARRY: \"1.500\" holds \".\", which is no "
                                   "separator of last year's file"))
      << closingNote();
}

// A copy of last year is found again whichever of its values this year
// refuses: a rental statement's postal code "XYZ", a dependant born on
// February 31. Three carries leave one copy, named each time.
TEST_F(KeptTest, ACopyWithARefusedValueIsFoundAgainOnTheNextCarry) {
  const struct {
    const char* file;
    const char* form;
    const char* refused;
  } cases[] = {
      {"again_t776_postal.X18", "T776", "Field property1_postal_code of last year's form T776 (1):"},
      {"again_s5a_feb31.X18", "S5A", "Field chart2_day of last year's form S5A (1):"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    restart();
    for (int run = 1; run <= 3; ++run) {
      carry(data(c.file));
      EXPECT_EQ(copyCount(c.form), 1u) << "after carry " << run;
      EXPECT_TRUE(names(closingNote(), c.refused)) << closingNote();
    }
  }
  // 144,000 is the opening balance of the one statement.
  restart();
  carry(data("again_t776_postal.X18"));
  carry(data("again_t776_postal.X18"));
  EXPECT_EQ(num("start_UCC1", "T776"), 144000);
}

// thin_single.X18 holds a name, a SIN and "single": carried over a return
// typed as married with a spouse, the status is single and nothing of the
// spouse stays, as the note says.
TEST_F(KeptTest, ASinglePersonsFileLeavesNoSpouse) {
  ASSERT_TRUE(enter("ID", "married", "X"));
  ASSERT_TRUE(enter("ID", "spouse_first_name", "JAN"));
  ASSERT_TRUE(enter("ID", "spouse_SIN", "123456782"));
  ASSERT_TRUE(enter("ID", "spouse_net_income", "15000"));
  carry(data("thin_single.X18"));
  EXPECT_EQ(disp("single", "ID"), "X");
  for (const char* field : {"married", "spouse_first_name", "spouse_SIN", "spouse_net_income"})
    EXPECT_EQ(disp(field, "ID"), "") << field;
  const std::string note = closingNote();
  EXPECT_TRUE(names(note, "Last year's marital status (single) has no spouse or common-law partner: what form ID "
                          "held of one was emptied (spouse_SIN, spouse_first_name, spouse_net_income)."))
      << note;
  EXPECT_FALSE(names(note, "123456782")) << "no social insurance number in a note";

  // A married person's file keeps this year's spouse.
  restart();
  ASSERT_TRUE(enter("ID", "spouse_first_name", "JAN"));
  carry(file("married.X18", "<file><return><form name=\"ID\"><formData index=\"1\">"
                            "<field name=\"married\">X</field></formData></form></return></file>"));
  EXPECT_EQ(disp("spouse_first_name", "ID"), "JAN");
}

// date_s5a_feb31.X18: a dependant born 2010-02-31. No alert breaks into the
// run: the closing note, the one message, names the day as last year's
// field of its copy, and the year and month are carried.
TEST_F(KeptTest, AnImpossibleDateIsNamedInTheClosingNoteAlone) {
  carry(data("date_s5a_feb31.X18"));
  ASSERT_EQ(platform.alertTexts().size(), 1u) << platform.alertsSaid();
  EXPECT_TRUE(names(closingNote(), "Field chart2_day of last year's form S5A (1): There is no February 31, 2010: "
                                   "February 2010 has 28 days."))
      << closingNote();
  EXPECT_EQ(disp("chart2_first_name", "S5A"), "ADAM");
  EXPECT_EQ(num("chart2_year", "S5A"), 2010);
  EXPECT_EQ(num("chart2_month", "S5A"), 2);
  EXPECT_EQ(disp("chart2_day", "S5A"), "");
}
// "62,5 %" in a file whose group separator is a blank is 62.5 per cent: the
// blank before the sign separates no digits. Year 2000's balance of 1,250.00
// is converted at it, 1,250 x 2 x 0.625 = 1,562.50, which LOSS shows again
// as 1,562.50 / 1.25 = 1,250.00, whatever rate is typed after. The same
// blank in an amount ("1 200,50 $") and the no-break blank of a file that
// groups with it.
TEST_F(KeptTest, ABlankBeforeASignInAFrenchFileIsNoGroupSeparator) {
  carry(data("ir8_fr_blank_625.X18"));
  EXPECT_EQ(num("IR", "CARRY"), 0.625);
  expectAll(
      {{"LOSS", "capital_amount4_1", 1562.5}, {"LOSS", "capital_amount4", 1250}, {"LOSS", "capital_total", 1250}});
  EXPECT_FALSE(names(closingNote(), "IR")) << closingNote();
  ASSERT_TRUE(enter("CARRY", "IR", "62.5"));
  expectAll({{"LOSS", "capital_amount4", 1250}, {"LOSS", "capital_total", 1250}});

  const std::string nbsp = "\xC2\xA0";
  const struct {
    const char* group;
    std::string rate, rrsp;
  } cases[] = {
      {" ", "50 %", "1 200,50 $"},
      {"\xC2\xA0", "50" + nbsp + "%", "1" + nbsp + "200,50" + nbsp + "$"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    restart();
    carry(file("fr.X18", std::string("<file decimalSep=\",\" groupSep=\"") + c.group +
                             "\"><return><form name=\"CARRY\"><formData index=\"1\"><field name=\"IR\">" + c.rate +
                             "</field><field name=\"RRSP3\">" + c.rrsp + "</field></formData></form></return></file>"));
    EXPECT_EQ(num("IR", "CARRY"), 0.5);
    EXPECT_EQ(num("RRSP1", "CARRY"), 1200.5);
    EXPECT_FALSE(names(closingNote(), "Field ")) << closingNote();
  }
}

// A rate that is not carried ("66 2/3%" is no number an entry takes, 5,000 %
// no rate of that year, none at all) leaves CARRY's rate empty, which LOSS
// takes as 75 %: the balance of 1,250.00 is converted at it (1,875.00) and
// shown as 1,250.00, and the note says so and what to enter with the true
// rate. Following it with 66.6667 % keeps 1,250.00: 1,250 x 2 x 0.666667 =
// 1,666.67, shown as 1,666.67 / 1.333334 = 1,250.00.
TEST_F(KeptTest, AYear2000BalanceConvertedAtAnAssumedRateIsNamed) {
  const std::string named =
      "Field capital_amount4 of last year's form LOSS: the balance of 1,250.00 of the year 2000 was converted at "
      "75%, the rate form LOSS takes while field IR of form CARRY is empty";
  carry(data("ir8_dot_fraction.X18"));
  EXPECT_EQ(disp("IR", "CARRY"), "");
  expectAll({{"LOSS", "capital_amount4_1", 1875}, {"LOSS", "capital_amount4", 1250}});
  const std::string note = closingNote();
  EXPECT_TRUE(names(note, "Field IR of last year's form CARRY: ")) << note;
  EXPECT_TRUE(names(note, named)) << note;
  EXPECT_TRUE(names(note, "(1,250.00 x 2 x the rate) in field capital_amount4_1 of form LOSS")) << note;
  ASSERT_TRUE(enter("CARRY", "IR", "66.6667"));
  ASSERT_TRUE(enter("LOSS", "capital_amount4_1", "1666.67"));
  expectAll({{"LOSS", "capital_amount4", 1250}, {"LOSS", "capital_total", 1250}});

  for (const char* carryForm : {"<form name=\"CARRY\"><formData index=\"1\"><field name=\"IR\">5000%</field>"
                                "</formData></form>",
                                ""}) {
    SCOPED_TRACE(carryForm);
    restart();
    carry(file("rate.X18", std::string("<file><return>") + carryForm +
                               "<form name=\"LOSS\"><formData index=\"1\"><field name=\"capital_amount4\">1,250.00"
                               "</field></formData></form></return></file>"));
    expectAll({{"LOSS", "capital_amount4_1", 1875}, {"LOSS", "capital_amount4", 1250}});
    EXPECT_TRUE(names(closingNote(), named)) << closingNote();
  }

  // A rate carried, or one this year's return already holds, converts at
  // itself: nothing is assumed.
  restart();
  ASSERT_TRUE(enter("CARRY", "IR", "60"));
  carry(file("typed.X18", "<file><return><form name=\"LOSS\"><formData index=\"1\"><field name=\"capital_amount4\">"
                          "1,250.00</field></formData></form></return></file>"));
  expectAll({{"LOSS", "capital_amount4_1", 1500}, {"LOSS", "capital_amount4", 1250}});
  EXPECT_FALSE(names(closingNote(), "capital_amount4")) << closingNote();
}

// notemplate8.X18: last year's T777 held class 10 at 30 % closing at
// 8,000.00 in its first row and 640.00 of work-space expenses carried to
// the next year; its T2038(IND) closed at 1,200.00. This year's T777 opens
// the class at 8,000.00 on the same row (the allowance 8,000 x 30 % =
// 2,400.00 leaves 5,600.00), the other rows keeping the form's own classes,
// and takes the 640.00 as the amount carried forward from last year; the
// credit's balance at the end of last year is 1,200.00, all of it available.
TEST_F(KeptTest, TheEmploymentExpensesClassesAndTheCreditsBalanceOpenThisYear) {
  carry(data("notemplate8.X18"));
  ASSERT_EQ(copyCount("T777"), 1u);
  EXPECT_EQ(disp("areaA_class_number1", "T777"), "10");
  EXPECT_EQ(num("rate1", "T777"), 0.30);
  expectAll({{"T777", "start_UCC1", 8000},
             {"T777", "CCA1", 2400},
             {"T777", "end_UCC1", 5600},
             {"T777", "line24_1", 640},
             {"T777", "line24", 640},
             {"T2038(IND)", "col1", 1200},
             {"T2038(IND)", "col5", 1200},
             {"T2038(IND)", "col9", 1200},
             {"CARRY", "moving1", 600}});
  const std::pair<const char*, const char*> defaults[] = {{"10", "30%"}, {"54", "30%"}, {"55", "40%"}};
  for (int row = 2; row <= 4; ++row) {
    EXPECT_EQ(disp("areaA_class_number" + std::to_string(row), "T777"), defaults[row - 2].first) << row;
    EXPECT_EQ(disp("rate" + std::to_string(row), "T777"), defaults[row - 2].second) << row;
  }
  for (const char* form : {"T777", "T2038(IND)"}) EXPECT_FALSE(names(closingNote(), form)) << closingNote();
  const std::string once = snapshot();
  carry(data("notemplate8.X18"));
  EXPECT_EQ(snapshot(), once) << "a second carry changes nothing";

  // This year's T777 takes one copy: a second of last year is named.
  restart();
  carry(file("two.X18", "<file><return><form name=\"T777\"><formData index=\"1\"><field name=\"end_UCC1\">"
                        "100.00</field></formData><formData index=\"2\"><field name=\"end_UCC1\">200.00</field>"
                        "</formData></form></return></file>"));
  EXPECT_EQ(num("start_UCC1", "T777"), 100);
  EXPECT_TRUE(names(closingNote(), "Last year's form T777 (2) was not carried forward: this year's form T777 has "
                                   "one copy."))
      << closingNote();
}

// farmprog8_noprov.X18: a Statement A without its province of main farmstead,
// and the same of a harmonized statement. The statement's reminder to
// designate the province is said once, in the closing note, the one message
// of the carry; the values arrive.
TEST_F(KeptTest, AFormsReminderDuringTheCarryIsNamedOnceInTheClosingNote) {
  carry(data("farmprog8_noprov.X18"));
  ASSERT_EQ(platform.alertTexts().size(), 1u) << platform.alertsSaid();
  const std::string note = closingNote();
  const std::string reminder = "Form T1163: Designate your province/territory of main farmstead. If your "
                               "province/territory of main farmstead is BC, MB, NB, NS, NL or YT, use form T1273 "
                               "instead of T1163.";
  EXPECT_TRUE(names(note, reminder)) << note;
  EXPECT_EQ(note.find("Designate"), note.rfind("Designate")) << note;
  expectAll({{"T1163", "fiscal_from_year", 2019}, {"T1163", "line9937", 3210}, {"T1163", "line9938", 1200}});

  restart();
  carry(file("t1273.X18", "<file><return><form name=\"T1273\"><formData index=\"1\">"
                          "<field name=\"fiscal_from_year\">2018</field><field name=\"fiscal_to_year\">2018</field>"
                          "<field name=\"line9941\">500.00</field></formData></form></return></file>"));
  ASSERT_EQ(platform.alertTexts().size(), 1u) << platform.alertsSaid();
  EXPECT_TRUE(names(closingNote(), "Form T1273: Designate your province/territory of main farmstead. Otherwise, "
                                   "you can't input inventory valuation code"))
      << closingNote();
  EXPECT_EQ(closingNote().find("Designate"), closingNote().rfind("Designate")) << closingNote();
  expectAll({{"T1273", "fiscal_from_year", 2019}, {"T1273", "line9937", 500}});
}
}  // namespace ledger::testing
