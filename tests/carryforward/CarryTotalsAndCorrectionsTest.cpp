// What a carry makes of LOSS's entered total of net capital losses, of a
// business statement's choice of the line its income reaches, of amounts of
// eleven digits and more, and of a corrected file carried after the first.
// The amounts are worked out by hand from last year's file given beside
// them: a class 8 balance of 11,000 at 20% allows 2,200, leaving 8,800.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <string>

#include "engine/cascade/Clearing.h"
#include "engine/field/FieldTypes.h"
#include "storage/LastYearFile.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "tests/carryforward/CarryFixture.h"

namespace ledger::testing {
namespace {

// The process runs in a locale for as long as it lives.
class LocaleIn {
 public:
  explicit LocaleIn(const char* name) : saved_(std::setlocale(LC_ALL, nullptr)) {
    ok_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~LocaleIn() { std::setlocale(LC_ALL, saved_.c_str()); }
  LocaleIn(const LocaleIn&) = delete;
  LocaleIn& operator=(const LocaleIn&) = delete;
  bool ok() const { return ok_; }

 private:
  std::string saved_;
  bool ok_ = false;
};

std::string lastYear(const std::string& forms, bool french = false) {
  return std::string("<file") + (french ? " decimalSep=\",\" groupSep=\" \"" : " decimalSep=\".\" groupSep=\",\"") +
         "><return><form name=\"ID\"><formData index=\"1\"><field name=\"SIN\">046454286</field>"
         "<field name=\"single\">X</field><field name=\"dec31_province\">ON</field></formData></form>" +
         forms + "</return></file>";
}

std::string form(const std::string& name, const std::string& fields) {
  return "<form name=\"" + name + "\"><formData index=\"1\">" + fields + "</formData></form>";
}

std::string field(const std::string& name, const std::string& text) {
  return "<field name=\"" + name + "\">" + text + "</field>";
}

}  // namespace

// LOSS's entered total stands in for the sum of its rows, an entered 0
// too; what last year's claim leaves of it is this year's total:
//   a total of 4,000 alone: 4,000;
//   3,000 entered beside rows of 5,000: 3,000, not 5,000;
//   4,000 less a claim of 1,000: 3,000;
//   0 entered beside rows of 5,000: 0;
//   4,000 less 1,000 claimed, with last year's new loss of 500: 3,500.
TEST_F(CarryTest, AnEnteredTotalOfNetCapitalLossesIsCarriedAsLastYearsFormReadIt) {
  const struct {
    std::string file;
    double total;
  } cases[] = {
      {data("captotal9_only.X18"), 4000},
      {data("captotal9_below.X18"), 3000},
      {data("captotal9_claim.X18"), 3000},
      {data("captotal9_zero.X18"), 0},
      {"new_loss", 3500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    restart();
    const std::string path =
        c.file != "new_loss"
            ? c.file
            : file("new_loss.X18", lastYear(form("LOSS", field("unused_capital_total", "4,000.00") +
                                                         field("capital_thisyear", "1,000.00")) +
                                            form("T1A", field("sectionIII_result", "500.00"))));
    carry(path);
    EXPECT_EQ(num("capital_total", "LOSS"), c.total);
    EXPECT_EQ(num("unused_capital_total", "LOSS"), c.total);
    EXPECT_FALSE(names(closingNote(), "unused_capital_total")) << closingNote();
    const std::string once = snapshot();
    carry(path);
    EXPECT_EQ(snapshot(), once) << "a second carry changes nothing";
  }

  // A total left in this year's form (typed, or carried from another file)
  // would stand in for the rows a file without a total brings: it goes, named.
  restart();
  ASSERT_TRUE(enter("LOSS", "unused_capital_total", "9000"));
  carry(file("rows.X18", lastYear(form("LOSS", field("capital_thisyear", "0.00") +
                                                   field("capital_amount5", "5,000.00")))));
  EXPECT_EQ(num("capital_total", "LOSS"), 5000);
  EXPECT_EQ(disp("unused_capital_total", "LOSS"), "");
  EXPECT_TRUE(names(closingNote(), "Field unused_capital_total of form LOSS: 9,000.00 was emptied")) << closingNote();

  // A total that cannot be read is named with what to enter.
  restart();
  carry(file("unreadable.X18", lastYear(form("LOSS", field("unused_capital_total", "4,OOO.00") +
                                                         field("capital_thisyear", "0.00")))));
  EXPECT_TRUE(names(closingNote(), "Field unused_capital_total of last year's form LOSS: the net capital losses "
                                   "total was not carried forward. To carry it, enter"))
      << closingNote();
}

// The same balances in a file of either separators, carried in either
// locale: the total of 4,000; the RRSP balance of 1,234,567.89; the rental
// class balance of 12,345,678.90; the first reserve of T2017, the further
// copy's 700.00 named; the donations, 300 of last year and 500 of gifts in
// a carry-forward of 1,000: 800 in the newest row, 200 named. And amounts
// of eleven digits and more, to the cent whatever the cents, up to the
// ceiling of every amount, which is named.
TEST_F(CarryTest, TotalsAndLargeAmountsArriveInEitherSeparatorsAndLocale) {
  for (const char* locale : {"C", "fr_CA.UTF-8"}) {
    const LocaleIn in(locale);
    if (!in.ok()) continue;
    for (const bool french : {false, true}) {
      SCOPED_TRACE(std::string(locale) + (french ? " French file" : " English file"));
      restart();
      carry(data(french ? "losstotal9_fr.X18" : "losstotal9.X18"));
      const std::string note = closingNote();
      EXPECT_EQ(num("capital_total", "LOSS"), 4000);
      EXPECT_EQ(num("RRSP1", "CARRY"), 1234567.89);
      EXPECT_EQ(num("start_UCC1", "T776"), 12345678.90);
      EXPECT_EQ(num("line66815", "T2017"), 1000);
      EXPECT_TRUE(names(note, "its reserve of 700.00 was not carried forward")) << note;
      EXPECT_EQ(num("chart03_amount5", "DONATION"), 800);
      EXPECT_TRUE(names(note, "200.00 of the carry-forward is more than the donations")) << note;

      restart();
      const auto amount = [&](const char* whole, const char* cents) {
        std::string text = whole;
        if (french)
          for (char& c : text)
            if (c == ',') c = ' ';
        return text + (french ? "," : ".") + cents;
      };
      carry(file("large.X18", lastYear(form("CARRY", field("RRSP3", amount("123,456,789,012", "34")) +
                                                         field("GST3", amount("9,999,999,999,999", "99")) +
                                                         field("moving3", amount("10,000,000,000,000", "00")) +
                                                         field("AMT3", amount("12,345,678,901", "27"))),
                                       french)));
      EXPECT_EQ(num("RRSP1", "CARRY"), 123456789012.34);
      EXPECT_EQ(num("GST1", "CARRY"), 9999999999999.99);
      EXPECT_EQ(num("AMT1", "CARRY"), 12345678901.27);
      EXPECT_EQ(disp("moving1", "CARRY"), "");
      EXPECT_TRUE(names(closingNote(), "Field moving3 of last year's form CARRY: Amount must be less than "
                                       "10,000,000,000,000."))
          << closingNote();
      EXPECT_FALSE(names(closingNote(), "RRSP3")) << closingNote();
    }
  }
}

// Every cents value of amounts of eleven to thirteen digits reads to the
// cent, as last year's file writes them and as a person types one.
TEST_F(CarryTest, AnAmountOfElevenDigitsOrMoreIsReadToTheCentWhateverItsCents) {
  for (const char* whole : {"12345678901", "98765432109", "123456789012", "1234567890123", "9999999999999"}) {
    for (int cents = 0; cents < 100; ++cents) {
      const std::string text = std::string(whole) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
      const FileNumber read = readNumber(text, kMoney, false);
      EXPECT_EQ(read.refusal, "") << text;
      // The amount in cents is a whole number a double holds exactly, so its
      // quotient by 100 is the double nearest the decimal (and no parse of the
      // process's locale stands in the way).
      const double expected = static_cast<double>(std::stoll(whole) * 100 + cents) / 100;
      EXPECT_EQ(read.value, expected) << text;
    }
  }
  ASSERT_TRUE(enter("CARRY", "RRSP1", "123,456,789,012.34"));
  EXPECT_EQ(num("RRSP1", "CARRY"), 123456789012.34);
  EXPECT_EQ(disp("RRSP1", "CARRY"), "123,456,789,012.34");
  EXPECT_NE(readNumber("10000000000000.00", kMoney, false).refusal, "") << "the ceiling stands";
  EXPECT_NE(readNumber("99999999999999999999", kMoney, false).refusal, "");
}

// A business statement's income reaches the line it chose last year: the
// carried class balance of 11,000 allows 2,200 of capital cost (8,800 left),
// the statement's loss of 2,200 on line 13500 for part 3A (part1_9.X18), on
// line 13900 for commissions, on line 13700 for the professional statement
// of earlier years (T2032, part 3B) and on line 13500 for the business one
// (T2124, part 3A).
TEST_F(CarryTest, ACarriedBusinessStatementReachesTheLineItTicked) {
  const std::string classRow = field("fiscal_from_year", "2018") + field("fiscal_to_year", "2018") +
                               field("areaA_class_number1", "8") + field("rate1", "20") +
                               field("end_UCC1", "11,000.00");
  const struct {
    std::string file;
    const char* line;
  } cases[] = {
      {data("part1_9.X18"), "line13500"},
      {"T2125|" + field("part1", "X") + field("line_in_T1", "13900"), "line13900"},
      {"T2032|", "line13700"},
      {"T2124|", "line13500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    restart();
    std::string path = c.file;
    if (const auto bar = c.file.find('|'); bar != std::string::npos)
      path = file("statement.X18", lastYear(form(c.file.substr(0, bar), c.file.substr(bar + 1) + classRow)));
    carry(path);
    ASSERT_EQ(copyCount("T2125"), 1u);
    EXPECT_EQ(num("CCA1", "T2125"), 2200);
    EXPECT_EQ(num("end_UCC1", "T2125"), 8800);
    for (const char* line : {"line13500", "line13700", "line13900"})
      EXPECT_EQ(num(line, "T1"), std::string(line) == c.line ? -2200 : 0) << line;
  }
}

// twoB9.X18 corrects twoA9.X18: carried after it, its balances replace the
// first's, and its business statement goes into the copy the first gave,
// whose sales typed since stay: one copy opening at 4,000, not two copies
// opening at 5,000 and 4,000. A copy whose carried values the person
// changed since stands, and the note names both copies and how to delete
// one; so does one of a statement the corrected file does not hold.
TEST_F(CarryTest, ACorrectedFileCarriedAfterTheFirstReplacesWhatTheFirstGave) {
  carry(data("twoA9.X18"));
  ASSERT_EQ(copyCount("T2125"), 1u);
  ASSERT_TRUE(enter("T2125", "line8230", "700"));
  carry(data("twoB9.X18"));
  EXPECT_EQ(copyCount("T2125"), 1u);
  EXPECT_EQ(num("start_UCC1", "T2125"), 4000);
  EXPECT_EQ(num("line8230", "T2125"), 700) << "what the person typed stays";
  EXPECT_EQ(num("RRSP1", "CARRY"), 3000);
  EXPECT_EQ(num("nonCapital_amount9", "LOSS"), 500);
  EXPECT_EQ(copyCount("S5A"), 1u);
  EXPECT_FALSE(names(closingNote(), "Delete Form")) << closingNote();
  const std::string once = snapshot();
  carry(data("twoB9.X18"));
  EXPECT_EQ(snapshot(), once) << "carrying the corrected file again changes nothing";

  // Each statement form the carry fills, and the dependants.
  const struct {
    const char* form;
    std::string a, b;  // the first file's copy and the corrected one
    const char* field;
    double corrected;
  } cases[] = {
      {"T776", field("property1_address", "1 ELM") + field("end_UCC1", "5,000.00"),
       field("property1_address", "1 ELM") + field("end_UCC1", "4,000.00"), "start_UCC1", 4000},
      {"T2042", field("farm_name", "FARM") + field("end_UCC1", "5,000.00"),
       field("farm_name", "FARM") + field("end_UCC1", "4,000.00"), "start_UCC1", 4000},
      {"T2121", field("boat_name", "BOAT") + field("end_UCC1", "5,000.00"),
       field("boat_name", "BOAT") + field("end_UCC1", "4,000.00"), "start_UCC1", 4000},
      {"T2125", field("business_name", "BIZ") + field("part1", "X"),
       field("business_name", "BIZ") + field("part2", "X"), "part1", 0},
      {"S5A", field("chart2_first_name", "MIA") + field("chart2_year", "2012"),
       field("chart2_first_name", "MIA") + field("chart2_year", "2013"), "chart2_year", 2013},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    restart();
    carry(file("a.X18", lastYear(form(c.form, c.a))));
    carry(file("b.X18", lastYear(form(c.form, c.b))));
    EXPECT_EQ(copyCount(c.form), 1u);
    EXPECT_EQ(num(c.field, c.form), c.corrected);
  }

  restart();
  carry(data("twoA9.X18"));
  ASSERT_TRUE(enter("T2125", "start_UCC1", "4500"));
  carry(data("twoB9.X18"));
  ASSERT_EQ(copyCount("T2125"), 2u);
  EXPECT_EQ(num("start_UCC1", "T2125", 0), 4500) << "the person's change stands";
  EXPECT_EQ(num("start_UCC1", "T2125", 1), 4000);
  EXPECT_TRUE(names(closingNote(), "Form T2125 (1) holds last year's T2125 (1) as a file carried forward before "
                                   "gave it, changed since, so it was left as it is; last year's T2125 (1) of "
                                   "this file went into form T2125 (2). If it is not this year's, show it and "
                                   "choose Delete Form in the Form menu."))
      << closingNote();

  restart();
  carry(data("twoA9.X18"));
  carry(file("none.X18", lastYear(form("CARRY", field("RRSP3", "1.00")))));
  EXPECT_EQ(copyCount("T2125"), 1u);
  EXPECT_TRUE(names(closingNote(), "Form T2125 (1) holds last year's T2125 (1) of a file carried forward before, "
                                   "which this file does not hold; it was left as it is."))
      << closingNote();
}

// A child copy's field the person typed, which the carried statement's child
// does not hold, stays when the same file or a corrected one is carried
// again; a field an earlier carry wrote there, which the corrected file no
// longer holds, goes back to how the copy starts.
TEST_F(CarryTest, CarryingAgainKeepsWhatThePersonTypedInAStatementsChildCopy) {
  const auto statement = [](const std::string& motor) {
    return lastYear(form("T2125", field("business_name", "BIZ") + field("motor", "X") +
                                      "<form name=\"child\"><formData index=\"3\">" + motor + "</formData></form>"));
  };
  const std::string first = file("motorA.X18", statement(field("chartC_line4", "30,000.00")));
  carry(first);
  ASSERT_EQ(copyCount("T2125"), 1u);
  ASSERT_EQ(num("chartC_line4", "MOTOR"), 30000);
  ASSERT_TRUE(enter("MOTOR", "gst", "13"));
  const std::string typed = disp("gst", "MOTOR");
  ASSERT_NE(typed, "");
  carry(first);
  EXPECT_EQ(disp("gst", "MOTOR"), typed) << "carrying the same file again changes nothing";
  EXPECT_EQ(num("chartC_line4", "MOTOR"), 30000);
  const std::string corrected = file("motorB.X18", statement(field("chartC_line4", "31,000.00")));
  carry(corrected);
  EXPECT_EQ(copyCount("T2125"), 1u);
  EXPECT_EQ(disp("gst", "MOTOR"), typed) << "what the person typed stays";
  EXPECT_EQ(num("chartC_line4", "MOTOR"), 31000);
  ASSERT_TRUE(enter("MOTOR", "chartC_line4", "32000"));
  carry(corrected);
  EXPECT_EQ(num("chartC_line4", "MOTOR"), 32000) << "a carried value the person changed stays";
  EXPECT_TRUE(names(closingNote(), "Field chartC_line4 of last year's form T2125 (1) MOTOR: 31,000.00 was not "
                                   "carried forward, as form MOTOR of T2125 (1) shows 32,000.00, entered since. To "
                                   "take it, enter it there."))
      << closingNote();

  restart();
  carry(file("motorC.X18", statement(field("chartC_line4", "30,000.00") + field("gst", "13"))));
  ASSERT_NE(disp("gst", "MOTOR"), "");
  carry(file("motorD.X18", statement(field("chartC_line4", "31,000.00"))));
  EXPECT_EQ(copyCount("T2125"), 1u);
  EXPECT_EQ(disp("gst", "MOTOR"), "") << "what only the first carry wrote goes";
  EXPECT_EQ(num("chartC_line4", "MOTOR"), 31000);
}

// A statement or dependant a carry gave and the person then deleted, or that
// went with the return as another file was opened, is no copy an earlier
// carry gave: a later carry names none, and the emptied copy takes the next
// file's statement.
TEST_F(CarryTest, ACarriedCopyDeletedOrLeftWithItsReturnIsNotNamedByTheNextCarry) {
  const std::string empty = (dir_ / "empty.X19").string();
  ASSERT_TRUE(writeXML(empty)) << platform.alertsSaid();
  const std::string other = file("none.X18", lastYear(form("CARRY", field("RRSP3", "1.00"))));
  const struct {
    const char* how;
    std::function<void()> leave;
  } cases[] = {
      {"deleted", [] {
         deleForm("T2125", 0);
         deleForm("S5A", 0);
       }},
      {"another file opened", [&] { ASSERT_TRUE(loadXML(empty)) << platform.alertsSaid(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    restart();
    carry(data("twoA9.X18"));
    ASSERT_EQ(disp("business_name", "T2125"), "BIZ");
    c.leave();
    ASSERT_EQ(disp("business_name", "T2125"), "");
    carry(other);
    EXPECT_FALSE(names(closingNote(), "carried forward before")) << closingNote();
    carry(data("twoB9.X18"));
    EXPECT_EQ(copyCount("T2125"), 1u);
    EXPECT_EQ(num("start_UCC1", "T2125"), 4000);
    EXPECT_FALSE(names(closingNote(), "Delete Form")) << closingNote();
  }
}

}  // namespace ledger::testing

namespace ledger::testing {

// The plans' balances and T657's cumulative figures of last year's file are
// not this year's to take: each is named with its amount and where to enter
// it, one of 0 is not.
TEST_F(CarryTest, ABalanceThisYearsReturnDoesNotTakeIsNamedWithWhereToEnterIt) {
  carry(file("plans.X18", lastYear(form("CARRY", field("HBPBalance", "12,000.00") + field("HBPRepayable", "800.00") +
                                                     field("LLPBalance", "3,000.00") + field("LLPRepayable", "0.00")) +
                                   form("T657", field("line15", "1,500.00") + field("line22", "2,500.00") +
                                                    field("line25", "400.00") + field("chart2_line_a", "700.00")))));
  const std::string note = closingNote();
  for (const char* line :
       {"Field HBPBalance of last year's form CARRY: the Home Buyers' Plan balance of 12,000.00 was not carried "
        "forward, as this year's return does not take it from last year's. To take it, enter this year's balance "
        "in field HBPBalance of form CARRY and the repayment your notice of assessment names in field HBPRepay.",
        "Field HBPRepayable of last year's form CARRY: the Home Buyers' Plan amount repayable of 800.00",
        "Field LLPBalance of last year's form CARRY: the Lifelong Learning Plan balance of 3,000.00",
        "Field line15 of last year's form T657: the cumulative gains of earlier years of 1,500.00 was not carried "
        "forward, as this year's return does not take it from last year's. To take it, enter it in field line15 "
        "of form T657.",
        "Field line22 of last year's form T657: last year's net taxable capital gains of 2,500.00 was not carried "
        "forward, as this year's return does not take it from last year's. To take it, add it to the cumulative "
        "gains of earlier years in field line22_1 of form T657.",
        "Field line25 of last year's form T657: a deduction from the cumulative gains limit of 400.00",
        "Field chart2_line_a of last year's form T657: capital gains deductions claimed in earlier years of 700.00"})
    EXPECT_TRUE(names(note, line)) << line << "\n" << note;
  EXPECT_FALSE(names(note, "LLPRepayable")) << "an amount of 0 is no balance";
  EXPECT_EQ(disp("HBPBalance", "CARRY"), "") << "nothing of it is entered";
}

}  // namespace ledger::testing

namespace ledger::testing {

// Once the program has started again (the return saved and opened), what a
// carry gave is no longer known: a corrected file's statement goes into a
// copy of its own, and the note names the two copies of the one business.
// A statement reconciled on T1139 last year is named with last year's
// additional income of 1,200 and where it goes this year.
TEST_F(CarryTest, AStatementBesideAnotherOfTheSameNameOrReconciledLastYearIsNamed) {
  const DataFolderIn folder(dir_);
  carry(data("twoA9.X18"));
  const std::string saved = (dir_ / "first.X19").string();
  ASSERT_TRUE(writeXML(saved)) << platform.alertsSaid();
  restart();
  ASSERT_TRUE(loadXML(saved)) << platform.alertsSaid();
  carry(data("twoB9.X18"));
  ASSERT_EQ(copyCount("T2125"), 2u);
  EXPECT_EQ(num("start_UCC1", "T2125", 1), 4000);
  EXPECT_TRUE(names(closingNote(), "Form T2125 (2), given last year's T2125 (1), stands beside form T2125 (1), "
                                   "which names the same statement with other values. If one of them is not this "
                                   "year's, show it and choose Delete Form in the Form menu."))
      << closingNote();
  EXPECT_FALSE(names(closingNote(), "same dependant")) << "the dependant is the same: " << closingNote();

  for (const bool french : {false, true}) {
    SCOPED_TRACE(french ? "French file" : "English file");
    restart();
    carry(file("reconciled.X18",
               lastYear("<form name=\"T2125\"><formData index=\"1\">" + field("business_name", "BIZ") +
                            field("reconciliation", "X") + "<form name=\"child\"><formData index=\"1\">" +
                            field("business_lineD", french ? "1 200,00" : "1,200.00") +
                            "</formData></form></formData></form>",
                        french)));
    EXPECT_TRUE(names(closingNote(), "Last year's form T2125 (1) T1139 was not carried forward: its additional "
                                     "business income of 1,200.00 is this year's line F. To take it, tick "
                                     "reconciliation on form T2125 (1) and enter it in field business_lineF of "
                                     "its form T1139."))
        << closingNote();
  }
}

}  // namespace ledger::testing
