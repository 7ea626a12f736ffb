// What a carry writes over a return that already holds values, and what its
// closing note names: rows last year's claims used up, signs inside an
// amount, the year 2000 rate that converts nothing, a field written twice,
// a thin identification form, and more notes than the message shows. The
// amounts are worked out by hand from the rows of last year's file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/field/FieldTypes.h"
#include "engine/model/Engine.h"
#include "storage/LastYearFile.h"
#include "tests/carryforward/CarryFixture.h"

namespace ledger::testing {
namespace {

// This year's oldest rows hold 5,000 each (typed, or carried from a file of
// the wrong year first); last year's claims used up the rows of 600 (of
// 1,000 claimed), 100 (of 500) and 250 (of 300). Each used-up row arrives as
// 0 over what this year held, so the totals are what is left of last year's
// rows alone:
//   non-capital: 1,000 - 600 = 400 of row 3's 1,000: 600;
//   net capital: 500 - 100 = 400 of row 2's 750: 350 (466.67 at 3/4);
//   limited partnership: 300 - 250 = 50 of the 400 of 1986 and later: 350
//   (the file without those rows leaves 0).
TEST_F(CarryTest, ARowLastYearsClaimUsedUpArrivesAsZeroOverWhatThisYearHeld) {
  const struct {
    const char* before;  // a file carried first, or none: the rows typed
    const char* file;
    double limitTotal;
  } cases[] = {
      {nullptr, "usedup_rows.X18", 350},
      {nullptr, "usedup_rows_only.X18", 0},
      {"first_wrong.X18", "usedup_rows.X18", 350},
      {"first_wrong.X18", "usedup_rows_only.X18", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before ? c.before : "typed") + " then " + c.file);
    restart();
    if (c.before) {
      carry(data(c.before));
      ASSERT_EQ(num("nonCapital_amount1", "LOSS"), 3000);
      ASSERT_EQ(num("capital_amount1_1", "LOSS"), 2000);
    }
    ASSERT_TRUE(enter("LOSS", "limit_amount8687", "5000"));
    if (!c.before) {
      ASSERT_TRUE(enter("LOSS", "nonCapital_amount1", "5000"));
      ASSERT_TRUE(enter("LOSS", "capital_amount1_1", "5000"));
    }
    carry(data(c.file));
    EXPECT_EQ(num("nonCapital_amount1", "LOSS"), 0);
    EXPECT_EQ(num("nonCapital_amount2", "LOSS"), 600);
    EXPECT_EQ(num("nonCapital_total", "LOSS"), 600);
    EXPECT_EQ(num("capital_amount1_1", "LOSS"), 0);
    EXPECT_NEAR(num("capital_amount2_1", "LOSS"), 350 / 0.75, 0.005);
    EXPECT_NEAR(num("capital_total", "LOSS"), 350, 0.005);
    EXPECT_EQ(num("limit_amount8687", "LOSS"), 0);
    EXPECT_EQ(num("limit_total", "LOSS"), c.limitTotal);

    const std::string once = snapshot();
    carry(data(c.file));
    EXPECT_EQ(snapshot(), once) << "a second carry changes nothing";
  }
}

// Every row of a kind is written, the newest limited partnership row too
// when last year's claim used it up: 700 claimed of 250 and 400.
TEST_F(CarryTest, BothLimitedPartnershipRowsUsedUpArriveAsZero) {
  ASSERT_TRUE(enter("LOSS", "limit_amount8687", "5000"));
  ASSERT_TRUE(enter("LOSS", "limit_amount1", "5000"));
  carry(file("lpl.X18", "<file><return><form name=\"LOSS\"><formData index=\"1\">"
                        "<field name=\"limit_thisyear\" type=\"1\">700.00</field>"
                        "<field name=\"limit_amount8687\" type=\"1\">250.00</field>"
                        "<field name=\"limit_amount1\" type=\"1\">400.00</field>"
                        "</formData></form></return></file>"));
  EXPECT_EQ(num("limit_amount8687", "LOSS"), 0);
  EXPECT_EQ(num("limit_amount1", "LOSS"), 0);
  EXPECT_EQ(num("limit_total", "LOSS"), 0);
}

// A currency sign stands once, first or last; a percent sign once, last.
// Any other sign is no number, named, and its balance is not carried.
TEST_F(CarryTest, ASignInsideAnAmountIsNoNumber) {
  const struct {
    const char* text;
    int kind;
    double value;
    bool refused;
  } cases[] = {
      {"$1,200.50", kMoney, 1200.5, false}, {"1,200.50$", kMoney, 1200.5, false},
      {"1$200.50", kMoney, 0, true},        {"$$1,200.50", kMoney, 0, true},
      {"$1,200.50$", kMoney, 0, true},      {"1,200.50$$", kMoney, 0, true},
      {"$", kMoney, 0, true},               {"$ 1,200.50", kMoney, 1200.5, false},
      {"1,200.50 $", kMoney, 1200.5, false}, {"$ $", kMoney, 0, true},
      {"75 %", kPercent, 75, false},        {"75%", kPercent, 75, false},
      {"5%0", kPercent, 0, true},           {"%75", kPercent, 0, true},
      {"66.6667%%", kPercent, 0, true},     {"%", kPercent, 0, true},
      {"$75", kPercent, 0, true},           {"75%", kMoney, 0, true},
  };
  for (const auto& c : cases) {
    const FileNumber read = readNumber(c.text, c.kind, false);
    EXPECT_EQ(read.value, c.value) << c.text;
    EXPECT_EQ(!read.refusal.empty(), c.refused) << c.text << ": " << read.refusal;
  }

  // "1$200.50" is no 1,200.50 in any balance; each is named as last year's
  // field, and the newest net capital row is not written from a row it
  // cannot read.
  carry(data("dollar_inside.X18"));
  const std::string note = closingNote();
  for (const char* field : {"nonCapital_amount3", "capital_amount5"})
    EXPECT_TRUE(names(note, std::string("Field ") + field + " of last year's form LOSS: Amount must be a number."))
        << field << "\n" << note;
  for (const char* field : {"chart04_carry", "chart01_total"})
    EXPECT_TRUE(names(note, std::string("Field ") + field + " of last year's form DONATION: Amount must be a "
                                                            "number."))
        << field << "\n" << note;
  for (const char* field : {"RRSP3", "federalTuition3"})
    EXPECT_TRUE(names(note, std::string("Field ") + field + " of last year's form CARRY: Amount must be a number."))
        << field << "\n" << note;
  EXPECT_FALSE(names(note, "of form CARRY:")) << note;
  EXPECT_EQ(disp("nonCapital_amount2", "LOSS"), "");
  EXPECT_EQ(disp("capital_amount5_1", "LOSS"), "");
  EXPECT_EQ(disp("chart03_amount5", "DONATION"), "");
  EXPECT_EQ(disp("RRSP1", "CARRY"), "");
  EXPECT_EQ(disp("federalTuition1", "CARRY"), "");

  // "5%0" is no 50%: the rate is not carried, and the year 2000 row of
  // 1,000 is converted at that year's highest rate, 1,000 x 2 x 0.75.
  restart();
  carry(data("ir_5pct0.X18"));
  EXPECT_EQ(disp("IR", "CARRY"), "");
  EXPECT_EQ(num("capital_amount4_1", "LOSS"), 1500);
  EXPECT_TRUE(names(closingNote(), "Field IR of last year's form CARRY: ")) << closingNote();

  // A statement's amounts and rates are read the same way: "3%0" is no 30%,
  // "1$200.00" no 1,200, while "$750.00" is 750.
  restart();
  carry(file("statement.X18", "<file><return><form name=\"T2032\"><formData index=\"1\">"
                              "<field name=\"profession_name\" type=\"0\">ADVICE INC</field>"
                              "<field name=\"rate1\" type=\"0\">3%0</field>"
                              "<field name=\"end_UCC1\" type=\"1\">1$200.00</field>"
                              "<field name=\"work_in_progress_end\" type=\"1\">$750.00</field>"
                              "</formData></form></return></file>"));
  EXPECT_EQ(disp("business_name", "T2125"), "ADVICE INC");
  EXPECT_EQ(disp("rate1", "T2125"), "");
  EXPECT_EQ(disp("start_UCC1", "T2125"), "");
  EXPECT_EQ(num("part2_line_ii", "T2125"), 750);
  for (const char* field : {"rate1", "end_UCC1"})
    EXPECT_TRUE(names(closingNote(), std::string("Field ") + field + " of last year's form T2032 (1): "))
        << field << "\n" << closingNote();
}

// A rate of 0 converts nothing: the year 2000 balance is not written, and
// the note names the row and what to enter to carry it. The same when this
// year's rate is 0 and last year's file holds no rate to carry.
TEST_F(CarryTest, AYear2000BalanceTheRateCannotConvertIsNamed) {
  carry(data("ir_zero.X18"));
  EXPECT_EQ(num("IR", "CARRY"), 0);
  EXPECT_EQ(disp("capital_amount4_1", "LOSS"), "");
  const std::string note = closingNote();
  EXPECT_TRUE(names(note, "Field capital_amount4 of last year's form LOSS: the balance of 1,000.00 of the year "
                          "2000 was not carried forward"))
      << note;
  EXPECT_TRUE(names(note, "field IR of form CARRY")) << note;
  EXPECT_TRUE(names(note, "field capital_amount4_1 of form LOSS")) << note;

  restart();
  ASSERT_TRUE(enter("CARRY", "IR", "0"));
  carry(file("norate.X18", "<file><return><form name=\"LOSS\"><formData index=\"1\">"
                           "<field name=\"capital_thisyear\" type=\"1\">200.00</field>"
                           "<field name=\"capital_amount4\" type=\"1\">1,000.00</field>"
                           "</formData></form></return></file>"));
  EXPECT_TRUE(names(closingNote(), "the balance of 800.00 of the year 2000 was not carried forward"))
      << closingNote();

  // A row the claim used up holds nothing to convert: no word of it.
  restart();
  ASSERT_TRUE(enter("CARRY", "IR", "0"));
  carry(file("usedup.X18", "<file><return><form name=\"LOSS\"><formData index=\"1\">"
                           "<field name=\"capital_thisyear\" type=\"1\">1,000.00</field>"
                           "<field name=\"capital_amount4\" type=\"1\">1,000.00</field>"
                           "</formData></form></return></file>"));
  EXPECT_FALSE(names(closingNote(), "year 2000")) << closingNote();
  EXPECT_EQ(num("capital_amount4_1", "LOSS"), 0);
}

// Sixteen values refused: the message names twelve, and the file it names
// holds every one.
TEST_F(CarryTest, EveryNoteIsInTheFileTheMessageNames) {
  {
    const DataFolderIn folder(dir_);
    carry(data("many_notes.X18"));
  }

  const std::string note = closingNote();
  const std::string path = (dir_ / "ledgerline" / "carryForwardNotes.txt").string();
  EXPECT_TRUE(names(note, "... and 4 more; every note is in the file " + path + ".")) << note;
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> expected;
  for (int row = 1; row <= 10; ++row)
    expected.push_back("Field nonCapital_amount" + std::to_string(row) + " of last year's form LOSS: ");
  for (int row = 1; row <= 5; ++row)
    expected.push_back("Field capital_amount" + std::to_string(row) +
                       " of last year's form LOSS: Amount in this field can't be negative.");
  expected.push_back("Field line150 of last year's form T1: ");
  for (const std::string& line : expected) EXPECT_TRUE(names(all, line)) << line << "\n" << all;
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 16) << all;
}

// The program names its notes file itself: a link planted at that name,
// to a file of the filer's or to a name where none stands yet, is replaced
// by the notes file, and what it led to is neither written nor made.
TEST_F(CarryTest, ALinkPlantedAtTheNotesFileIsReplacedNotWrittenThrough) {
  namespace fs = std::filesystem;
  const fs::path notes = dir_ / "ledgerline" / "carryForwardNotes.txt";
  const fs::path theirs = dir_ / "theirs.txt";
  const fs::path none = dir_ / "none.txt";
  struct Case {
    const char* what;
    fs::path leadsTo;
  };
  const Case cases[] = {{"a file of the filer's", theirs}, {"a name where no file stands", none}};
  for (const Case& c : cases) {
    fs::create_directories(notes.parent_path());
    std::ofstream(theirs, std::ios::binary) << "the filer's own";
    fs::create_symlink(c.leadsTo, notes);
    {
      const DataFolderIn folder(dir_);
      carry(data("many_notes.X18"));
    }
    EXPECT_FALSE(fs::is_symlink(notes)) << c.what;
    std::ifstream in(notes, std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 16) << c.what << "\n" << all;
    std::ifstream kept(theirs, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the filer's own") << c.what;
    EXPECT_FALSE(fs::exists(none)) << c.what;
    fs::remove(notes);
    restart();
  }
}

// A later carry whose message names every note leaves no notes file of an
// earlier carry behind, where a filer would read notes of another file.
TEST_F(CarryTest, ANotesFileOfAnEarlierCarryGoesWhenTheMessageShowsEveryNote) {
  const std::string path = (dir_ / "ledgerline" / "carryForwardNotes.txt").string();
  const DataFolderIn folder(dir_);
  carry(data("many_notes.X18"));
  ASSERT_TRUE(std::filesystem::exists(path));
  carry(data("ir_zero.X18"));
  const std::string note = closingNote();
  EXPECT_TRUE(names(note, "capital_amount4")) << note;
  EXPECT_FALSE(names(note, "every note is in the file")) << note;
  EXPECT_FALSE(std::filesystem::exists(path)) << "the earlier carry's notes are still in " << path;
}

// A field written twice in one copy of last year's file is carried with
// neither value, and named with both; what this year held stays.
TEST_F(CarryTest, AFieldWrittenTwiceIsNamedAndNeitherValueCarried) {
  ASSERT_TRUE(enter("CARRY", "RRSP1", "777"));
  carry(data("field_twice.X18"));
  EXPECT_EQ(num("RRSP1", "CARRY"), 777);
  EXPECT_EQ(disp("total_income4", "SUM"), "");
  EXPECT_EQ(disp("nonCapital_amount2", "LOSS"), "");
  const std::string note = closingNote();
  EXPECT_TRUE(names(note, "Field line150 of last year's form T1 is written twice (50,000.00 and 90,000.00): "
                          "neither value was carried forward."))
      << note;
  EXPECT_TRUE(names(note, "Field RRSP3 of last year's form CARRY is written twice")) << note;
  EXPECT_TRUE(names(note, "Field nonCapital_amount3 of last year's form LOSS is written twice")) << note;
  // Named once, however often the run reads it.
  EXPECT_EQ(note.find("Field RRSP3 of last year's form CARRY is written"),
            note.rfind("Field RRSP3 of last year's form CARRY is written"));
  EXPECT_EQ(disp("first_name", "ID"), "ANNA");

  // In a dependant's and a statement's copy too, however the name is written.
  restart();
  ASSERT_TRUE(enter("ID", "first_name", "EVE"));
  carry(file("twice.X18",
             "<file><return><form name=\"ID\"><formData index=\"1\">"
             "<field name=\"first_name\" type=\"0\">ANNA</field><!-- again -->"
             "<field name=\"first_&#110;ame\" type=\"0\">ANNE</field>"
             "<field name=\"spouse_SIN\" type=\"5\">046454286</field>"
             "<field name=\"spouse_SIN\" type=\"5\">130692544</field>"
             "<field name=\"last_name\" type=\"0\">ROE&#10;Field x of form Y: made up</field>"
             "<field name=\"last_name\" type=\"0\">DOE&#x2028;Every value of last year was carried forward."
             "</field>"
             "</formData></form><form name=\"S5A\"><formData index=\"1\">"
             "<field name=\"chart2_first_name\" type=\"0\">ADAM</field>"
             "<field name=\"chart2_year\" type=\"2\">2008</field>"
             "<field name=\"chart2_year\" type=\"2\">2009</field>"
             "</formData></form><form name=\"T2125\"><formData index=\"1\">"
             "<field name=\"business_name\" type=\"0\">SHOP</field>"
             "<field name=\"business_name\" type=\"0\">STORE</field>"
             "<field name=\"main_product\" type=\"0\">BREAD</field>"
             "</formData></form></return></file>"));
  EXPECT_EQ(disp("first_name", "ID"), "EVE");
  EXPECT_EQ(disp("chart2_first_name", "S5A"), "ADAM");
  EXPECT_EQ(disp("chart2_year", "S5A"), "");
  EXPECT_EQ(disp("business_name", "T2125"), "");
  EXPECT_EQ(disp("main_product", "T2125"), "BREAD");
  const std::string twice = closingNote();
  for (const char* named : {"Field first_name of last year's form ID is written twice (ANNA and ANNE)",
                            "Field chart2_year of last year's form S5A (1) is written twice",
                            "Field business_name of last year's form T2125 (1) is written twice",
                            // No number of a person in a note, and no line the file makes up.
                            "Field spouse_SIN of last year's form ID is written twice: neither value",
                            "Field last_name of last year's form ID is written twice (ROE Field x of form Y: made up "
                            "and DOE Every value of last year was carried forward.)"})
    EXPECT_TRUE(names(twice, named)) << named << "\n" << twice;
  EXPECT_EQ(twice.find("\xE2\x80\xA8"), std::string::npos) << "a line separator breaks the note's line";
  for (const char* number : {"046454286", "046 454 286", "130692544", "130 692 544"})
    EXPECT_FALSE(names(twice, number)) << number << "\n" << twice;
}

// An identification form holding only the SIN leaves the name and address
// typed this year as they are.
TEST_F(CarryTest, AValueLastYearsFileDoesNotHoldLeavesThisYearsAsItIs) {
  ASSERT_TRUE(enter("ID", "first_name", "ANNA"));
  ASSERT_TRUE(enter("ID", "last_name", "KOWALSKI"));
  ASSERT_TRUE(enter("ID", "street", "3 BIRCH LANE"));
  ASSERT_TRUE(enter("ID", "city", "CALGARY"));
  ASSERT_TRUE(enter("ID", "dec31_province", "AB"));
  ASSERT_TRUE(enter("ID", "curr_province", "AB"));
  ASSERT_TRUE(enter("ID", "single", "X"));
  carry(data("id_sin_only.X18"));
  EXPECT_EQ(disp("first_name", "ID"), "ANNA");
  EXPECT_EQ(disp("last_name", "ID"), "KOWALSKI");
  EXPECT_EQ(disp("street", "ID"), "3 BIRCH LANE");
  EXPECT_EQ(disp("city", "ID"), "CALGARY");
  EXPECT_EQ(disp("curr_province", "ID"), "AB");
  EXPECT_EQ(disp("single", "ID"), "X");
  EXPECT_EQ(getFieldValue("SIN", "ID", "0", "0").text(), "046454286");
  EXPECT_EQ(num("federalTuition1", "CARRY"), 100);
  EXPECT_TRUE(platform.alertTexts().empty() || !names(closingNote(), "form ID")) << closingNote();

  // What the file does hold is taken, the boxes that exclude it emptied.
  carry(file("married.X18", "<file><return><form name=\"ID\"><formData index=\"1\">"
                            "<field name=\"married\" type=\"0\">X</field>"
                            "</formData></form></return></file>"));
  EXPECT_EQ(disp("married", "ID"), "X");
  EXPECT_EQ(disp("single", "ID"), "");
  EXPECT_EQ(disp("first_name", "ID"), "ANNA");
}

// A value this year refuses is named as last year's field of last year's
// form: T1A's new loss, CARRY's balances, a statement's renamed field.
TEST_F(CarryTest, ARefusedValueIsNamedAsLastYearsField) {
  carry(file("names.X18",
             "<file><return><form name=\"T1A\"><formData index=\"1\">"
             "<field name=\"sectionI_result\" type=\"1\">9O0.00</field>"
             "</formData></form><form name=\"CARRY\"><formData index=\"1\">"
             "<field name=\"RRSP3\" type=\"1\">-50.00</field>"
             "</formData></form><form name=\"T2032\"><formData index=\"1\">"
             "<field name=\"profession_name\" type=\"0\">ADVICE INC</field>"
             "<field name=\"profession_postal_code\" type=\"0\">NOT A CODE</field>"
             "</formData></form></return></file>"));
  const std::string note = closingNote();
  for (const char* named : {"Field sectionI_result of last year's form T1A: ",
                            "Field RRSP3 of last year's form CARRY: ",
                            "Field profession_postal_code of last year's form T2032 (1): "})
    EXPECT_TRUE(names(note, named)) << named << "\n" << note;
  for (const char* wrong : {"nonCapital_amount10", "RRSP1", "Field postal_code"})
    EXPECT_FALSE(names(note, wrong)) << wrong << "\n" << note;
  EXPECT_EQ(disp("nonCapital_amount10", "LOSS"), "");
  EXPECT_EQ(disp("business_name", "T2125"), "ADVICE INC");
  EXPECT_EQ(disp("postal_code", "T2125"), "");
}

// Each of these files carried a second time changes nothing, and says again
// what it did not carry.
TEST_F(CarryTest, ASecondCarryOfAFileWithNotesChangesNothing) {
  for (const char* name : {"dollar_inside.X18", "ir_5pct0.X18", "ir_zero.X18", "field_twice.X18",
                           "id_sin_only.X18", "usedup_rows.X18"}) {
    SCOPED_TRACE(name);
    restart();
    ASSERT_TRUE(enter("ID", "street", "3 BIRCH LANE"));
    carry(data(name));
    const std::string once = snapshot();
    const std::string note = closingNote();
    platform.clear();
    carry(data(name));
    EXPECT_EQ(snapshot(), once);
    EXPECT_EQ(closingNote(), note);
  }
}

}  // namespace
}  // namespace ledger::testing
