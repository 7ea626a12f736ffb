// Reading last year's file: the lookups, the separators, the files that are
// refused, and the carry templates.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/field/FieldTypes.h"
#include "engine/field/SrcFields.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "storage/CarryTemplate.h"
#include "storage/LastYearFile.h"
#include "storage/StatementPeriods.h"
#include "storage/TaxFileFormat.h"
#include "storage/WorkBook.h"
#include "tests/carryforward/CarryFixture.h"
#include "tests/support/ManyAttributes.h"

namespace ledger::testing {
namespace {

std::string oneReturn(const std::string& forms, const std::string& rootAttributes = "") {
  return "<?xml version=\"1.0\"?>\n<file" + rootAttributes + "><return>" + forms + "</return></file>\n";
}

// One call makes one form with exactly one formData. Two calls with the same name therefore give
// two form elements, not two copies of one form.
std::string form(const std::string& name, const std::string& fields, const std::string& index = "1") {
  return "<form name=\"" + name + "\"><formData index=\"" + index + "\">" + fields + "</formData></form>";
}

// The text is not escaped, so "&n;" stays an entity reference in the file. The type attribute is 0
// for amounts and texts alike, so nothing in these files marks which of the two a field is.
std::string field(const std::string& name, const std::string& text) {
  return "<field name=\"" + name + "\" type=\"0\">" + text + "</field>";
}

// At least one digit must follow "line", an underscore between digits is accepted, and a letter
// after the digits spoils the name, as in "line12a".
TEST(LastYearNames, LineNamesAreLinePlusANumber) {
  for (const char* yes : {"line101", "line6150", "line484_485"}) EXPECT_TRUE(isLine(yes)) << yes;
  for (const char* no : {"line", "lineA", "RRSP3", "line12a", ""}) EXPECT_FALSE(isLine(no)) << no;
}

// A number of last year's file is read whole, as this year's entry of one
// is: never the number at its start.
TEST_F(CarryTest, ANumberOfLastYearsFileIsReadWholeOrRefused) {
  // A refused entry also yields the value 0, so a caller has to look at the refusal to tell it
  // from a true zero. The kind decides about the percent sign: "12.5%" is 12.5 as kPercent and
  // refused as kMoney. The limit is exclusive, as 10,000,000,000,000 itself is refused, while the
  // twenty-digit number gets the "must be a number" message instead of the limit's.
  const struct {
    const char* text;
    int kind;
    bool mayBeNegative;
    double value;
    const char* refusal;  // "" when read
  } cases[] = {
      {"", kMoney, false, 0, ""},
      {" 1,234.5 ", kMoney, false, 1234.5, ""},
      {"$1,234.567", kMoney, false, 1234.57, ""},
      {"-80", kMoney, true, -80, ""},
      {"12.5%", kPercent, false, 12.5, ""},
      {"12.5", kNumber, false, 12.5, ""},
      {"-80", kMoney, false, 0, "Amount in this field can't be negative."},
      {"abc", kMoney, false, 0, "Amount must be a number."},
      {"SEVEN HUNDRED", kMoney, false, 0, "Amount must be a number."},
      {"nan", kMoney, false, 0, "Amount must be a number."},
      {"inf", kMoney, false, 0, "Amount must be a number."},
      {"1e300", kMoney, false, 0, "Amount must be a number."},
      {"12.5%", kMoney, false, 0, "Amount must be a number."},
      {"99999999999999999999", kMoney, false, 0, "Amount must be a number."},
      {"10000000000000", kMoney, false, 0, "Amount must be less than 10,000,000,000,000."},
      {"lots", kPercent, false, 0, "Field must be a number."},
  };
  for (const auto& c : cases) {
    // "-80" is in the table twice with only mayBeNegative changed, so the sign rule comes from
    // this argument and not from the kind.
    const FileNumber read = readNumber(c.text, c.kind, c.mayBeNegative);
    EXPECT_EQ(read.value, c.value) << c.text;
    EXPECT_EQ(read.refusal, c.refusal) << c.text;
  }
  // A letter O among the digits is no number, whatever its layout.
  EXPECT_FALSE(readNumber("1,2O0.00", kMoney, false).refusal.empty());
}

TEST_F(CarryTest, AmountsAreReadToTheCentAndTextsAsTheyStand) {
  // "$1,234.567" has a third decimal on purpose: the amount must come out as 1234.57, rounded and
  // not cut off at 1234.56.
  const std::string path =
      file("a.X18", oneReturn(form("T1", field("line150", "$1,234.567") + field("line101", "many") +
                                             field("line104", "")) +
                              form("ID", field("first_name", "J.R. 1,5"))));
  LastYearFile f;
  std::string message;
  ASSERT_TRUE(f.createXpathFromFile(path, message)) << message;
  // The lookup hands back text and readNumber makes the amount of it. A line the file lacks and a
  // line that is there without text thus both end as 0 with no refusal.
  auto amount = [&](const char* line) { return readNumber(f.xmlFieldValue(line, "T1", 1, 1), kMoney, false); };
  EXPECT_EQ(amount("line150").value, 1234.57);
  EXPECT_EQ(amount("line101").refusal, "Amount must be a number.");
  EXPECT_EQ(amount("line104").value, 0);
  EXPECT_EQ(amount("line104").refusal, "");
  EXPECT_EQ(amount("line999").value, 0);
  EXPECT_EQ(amount("line999").refusal, "");
  EXPECT_EQ(f.xmlFieldValue("first_name", "ID", 1, 1), "J.R. 1,5");
  // What the file does not hold reads as nothing, without a message.
  EXPECT_EQ(f.xmlFieldValue("first_name", "ID", 2, 1), "");
  // The last two arguments count from 1. The file has one return with one copy of the form, so a 2
  // in either place finds nothing.
  EXPECT_EQ(f.xmlFieldValue("first_name", "ID", 1, 2), "");
  EXPECT_EQ(f.xmlFormDataCount("S5A", 1), 0);
  // A quote in a name is looked up like any other character.
  EXPECT_EQ(f.xmlFieldValue("it's", "O'BRIEN", 1, 1), "");
  // An XPath 1.0 literal has no escape for its own quote, so a name holding both kinds of quote
  // cannot be written as one literal. The count must still come back as 0.
  EXPECT_EQ(f.xmlFormDataCount("a'b\"c", 1), 0);
  EXPECT_TRUE(platform.alertTexts().empty());
}

TEST_F(CarryTest, ClosingOneFileLeavesAnotherOpenFileReadable) {
  const std::string a = file("a.X18", oneReturn(form("ID", field("first_name", "ANNA"))));
  const std::string b = file("b.X18", oneReturn(form("ID", field("first_name", "PIOTR"))));
  // Both files are open at once, so each object must keep its own parsed document and its own
  // search state.
  LastYearFile first, second;
  std::string message;
  ASSERT_TRUE(first.createXpathFromFile(a, message)) << message;
  ASSERT_TRUE(second.createXpathFromFile(b, message)) << message;
  EXPECT_EQ(second.xmlFieldValue("first_name", "ID", 1, 1), "PIOTR");
  // The second file is closed before the first is read again. State shared between the two objects
  // would show up in the lookups that follow.
  second.cleanupXpath();
  EXPECT_FALSE(second.isOpen());
  EXPECT_EQ(first.xmlFieldValue("first_name", "ID", 1, 1), "ANNA");
  EXPECT_EQ(first.xmlFormDataCount("ID", 1), 1);
}

TEST_F(CarryTest, NumbersWrittenWithOtherSeparatorsAreConverted) {
  const std::string path = file(
      "eu.X18", oneReturn(form("T1", field("line150", "56.515,75")) +
                              form("CARRY", field("RRSP3", "1.234,56")) +
                              form("ID", field("first_name", "J.R") + field("SIN", "046-454-286")),
                          " decimalSep=\",\" groupSep=\".\""));
  LastYearFile f;
  std::string message;
  ASSERT_TRUE(f.createXpathFromFile(path, message)) << message;
  // The separators are exchanged during the lookup: "1.234,56" comes back as "1,234.56", so
  // readNumber has to know only the program's own separators.
  EXPECT_EQ(f.xmlFieldValue("RRSP3", "CARRY", 1, 1), "1,234.56");
  EXPECT_EQ(readNumber(f.xmlFieldValue("RRSP3", "CARRY", 1, 1), kMoney, false).value, 1234.56);
  EXPECT_EQ(f.xmlFieldValue("line150", "T1", 1, 1), "56,515.75") << "a line is money";
  // With the separators exchanged this would read "J,R". The conversion therefore has to depend on
  // what the field is, not on how its text looks.
  EXPECT_EQ(f.xmlFieldValue("first_name", "ID", 1, 1), "J.R") << "a text is never converted";
  f.cleanupXpath();

  carry(path);
  // The whole carry gives the same amounts as the single lookups, under this year's names: RRSP3
  // arrives in RRSP1, and line150 of T1 in total_income4 of SUM.
  EXPECT_EQ(num("RRSP1", "CARRY"), 1234.56);
  EXPECT_EQ(num("total_income4", "SUM"), 56515.75);
}

TEST_F(CarryTest, TheProgramsOwnSeparatorsNeedNoConversion) {
  // Here the root names a point for decimals and a comma for groups, so the text must come back
  // exactly as written, though the attributes are present.
  const std::string path = file("same.X18", oneReturn(form("CARRY", field("RRSP3", "1,234.56")),
                                                      " decimalSep=\".\" groupSep=\",\""));
  LastYearFile f;
  std::string message;
  ASSERT_TRUE(f.createXpathFromFile(path, message)) << message;
  EXPECT_EQ(f.xmlFieldValue("RRSP3", "CARRY", 1, 1), "1,234.56");
  EXPECT_EQ(readNumber(f.xmlFieldValue("RRSP3", "CARRY", 1, 1), kMoney, false).value, 1234.56);
}

TEST_F(CarryTest, ABadFileChangesNothingAndSaysWhy) {
  std::string manyCopies = "<form name=\"S5A\">";
  // The bound is inclusive and the count starts at 0, so this makes kMaxCopiesPerForm + 1 copies,
  // the smallest number that is over the limit.
  for (std::size_t i = 0; i <= kMaxCopiesPerForm; ++i) manyCopies += "<formData/>";
  manyCopies += "</form>";
  const std::string threeReturns =
      "<file><return/><return/><return>" + form("ID", field("first_name", "EVE")) + "</return></file>";
  struct Case {
    const char* name;
    std::string text;
    const char* why;
  };
  // Several cases hold a first_name of EVE, which would replace ANNA if any part of a refused file
  // were carried. In "commentquote" the lone quote sits inside a comment and the "]>" inside an
  // attribute value, so neither may be taken for markup when the end of the document type is
  // sought.
  const Case cases[] = {
      {"text", "last year's return, as plain text", "not an XML document"},
      {"entity",
       "<!DOCTYPE file [<!ENTITY n \"EVE\">]><file><return>" + form("ID", field("first_name", "&n;")) +
           "</return></file>",
       "declares entities"},
      {"outside", "<!DOCTYPE file SYSTEM \"file:///etc/passwd\"><file><return/></file>",
       "outside document type"},
      {"root", "<return>" + form("ID", field("first_name", "EVE")) + "</return>", "root element"},
      // Last year's file goes through the door every outside document takes:
      // its look reads what the parser reads.
      {"utf7",
       "<?xml version=\"1.0\" encoding=\"UTF-7\"?><file><return>+ADw-form name=\"ID\"" + manyAttributes(104000) +
           "/></return></file>",
       "written in UTF-7"},
      {"commentquote", "<!DOCTYPE file [<!-- \" -->]><file><return><form name=\"ID\"" + manyAttributes(104000) +
           " zz=\"]>\"/><form name=\"T1\"/></return></file>",
       "more than 16 attributes"},
      {"noreturn", "<file/>", ""},
      {"three", threeReturns, "more than two returns"},
      {"twice", oneReturn(form("ID", field("first_name", "EVE")) + form("ID", field("last_name", "X"))),
       "form ID twice"},
      {"copies", oneReturn(manyCopies), "more copies of form S5A"},
      {"separators", oneReturn(form("ID", field("first_name", "EVE")), " decimalSep=\"1\""),
       "separators"},
      {"layout", "<file><return><form name=\"ID\"><bogus/></form></return></file>", ""},
  };
  ASSERT_TRUE(enter("ID", "first_name", "ANNA"));
  // The flag is set after the entry above, so that it is true when the first file is refused. A
  // refused file must not mark the book as changed.
  thisWorkBook().saved = true;
  // Taken once, before the loop: each case is compared with the same starting state, so a change
  // left behind by an earlier case would show as well.
  const std::string before = snapshot();
  for (const Case& c : cases) {
    platform.clear();
    const std::string path = file(std::string(c.name) + ".X18", c.text);
    carry(path);
    EXPECT_EQ(snapshot(), before) << c.name;
    EXPECT_TRUE(thisWorkBook().saved) << c.name;
    // An assertion that ends the test, because the next line reads the first alert.
    ASSERT_EQ(platform.alertTexts().size(), 1u) << c.name;
    const std::string shown = platform.alertTexts()[0];
    // rfind with position 0 can match only at the very start, so this checks that the alert begins
    // with the path in quotes and a line break. The reason is looked for separately.
    EXPECT_EQ(shown.rfind("Error: unable to parse file \"" + path + "\".\n", 0), 0u) << shown;
    EXPECT_NE(shown.find(c.why), std::string::npos) << c.name << ": " << shown;
  }
  // A folder chosen as last year's file.
  platform.clear();
  carry(dir_.string());
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(platform.alertTexts().size(), 1u);
}

// A file that cannot be read was never parsed: the carry says why as File >
// Open says it of a tax file.
TEST_F(CarryTest, AFileThatCannotBeReadIsNamedAsFileOpenNamesIt) {
  // Opening a pipe for reading normally waits until someone opens it for writing, and nobody does
  // here. The carry has to tell what kind of file it is without getting stuck on it.
  const std::string fifo = (dir_ / "pipe.X18").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string locked = file("locked.X18", oneReturn(form("ID", field("first_name", "EVE"))));
  // The permissions go only after the file has been written, and are given back at the end of the
  // test.
  ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
  struct Case {
    std::string path;
    std::string why;
  };
  // A vector and not an array, because the case of the locked file is added only when the user
  // running the test is not root.
  std::vector<Case> cases = {
      {(dir_ / "missing.X18").string(), "There is no file of that name."},
      {dir_.string(), "It is a folder, not a tax file."},
      {fifo, "It is not a regular file."},
  };
  // Whoever may read any file reads this one.
  if (::geteuid() != 0) cases.push_back({locked, "You do not have permission to read locked.X18."});
  const std::string before = snapshot();
  for (const Case& c : cases) {
    platform.clear();
    carry(c.path);
    EXPECT_EQ(snapshot(), before) << c.path;
    ASSERT_EQ(platform.alertTexts().size(), 1u) << c.path;
    // The whole alert is compared, not just its start. Its opening, "Failed to open", differs from
    // the "unable to parse" of a file that was read and then refused.
    EXPECT_EQ(platform.alertTexts()[0], "Failed to open " + c.path + "\n" + c.why);
  }
  ::chmod(locked.c_str(), 0600);
}

TEST_F(CarryTest, ACancelledPanelDoesNothing) {
  // The setting has to be there before the panel opens, as the panel takes its starting folder
  // from it.
  platform.setSetting("StartingDirectory", "/tmp/last");
  const std::string before = snapshot();
  thisWorkBook().openCarryForward();
  ASSERT_EQ(platform.openPanels.size(), 1u);
  EXPECT_EQ(platform.openPanels[0].folder, "/tmp/last");
  EXPECT_EQ(platform.openPanels[0].fileType, "X18");
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(thisWorkBook().saved);
  // A chosen file's folder is where the panel opens next.
  carry(data("single.X18"));
  // What is kept is the folder of the chosen file, not the path of the file itself.
  EXPECT_EQ(platform.setting("StartingDirectory", ""), std::string(LEDGER_TEST_DATA_DIR));
}

TEST_F(CarryTest, AValueThisYearRefusesIsLeftOutAndNamed) {
  // The refused postal code stands between two good values. Both must still arrive, so one refusal
  // neither stops the carry nor undoes what was already carried.
  const std::string path = file(
      "refused.X18", oneReturn(form("ID", field("first_name", "ANNA") + field("postal_code", "NOT A CODE")) +
                               form("CARRY", field("RRSP3", "12,345.00"))));
  carry(path);
  EXPECT_EQ(disp("first_name", "ID"), "ANNA");
  EXPECT_EQ(disp("postal_code", "ID"), "");
  EXPECT_EQ(num("RRSP1", "CARRY"), 12345);
  ASSERT_EQ(platform.alertTexts().size(), 1u);
  EXPECT_NE(platform.alertTexts()[0].find("Field postal_code of last year's form ID"), std::string::npos)
      << platform.alertTexts()[0];
}

TEST(CarryTemplates, TheFormatTakesCrLfLinesCommentsAndFourKinds) {
  // Of ten lines five become records. The comment and the two blank lines are skipped, "odd|9" has
  // an unknown kind, and "short|2" lacks the third part that kind 2 needs. "box|3|" stays, as its
  // third part is present though empty, and "last|0" counts without a CR LF after it.
  const std::vector<CarryRecord> r = parseCarryTemplate(
      "# comment\r\n\r\n   \r\nname|0\r\nyear|1\r\nold|2|new\r\nbox|3|\r\nodd|9\r\nshort|2\r\nlast|0");
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].kind, 0);
  EXPECT_EQ(r[0].first, "name");
  EXPECT_EQ(r[1].kind, 1);
  EXPECT_EQ(r[2].kind, 2);
  EXPECT_EQ(r[2].first, "old");
  EXPECT_EQ(r[2].third, "new");
  EXPECT_EQ(r[3].kind, 3);
  EXPECT_EQ(r[3].third, "");
  EXPECT_EQ(r[4].first, "last");
  // Parts are used as written: a blank beside "|" belongs to the name.
  const std::vector<CarryRecord> blank = parseCarryTemplate("name |0\r\n");
  ASSERT_EQ(blank.size(), 1u);
  EXPECT_EQ(blank[0].first, "name ");
  // Lines end with CR LF only: a template of LF lines is one line, here one
  // whose second part ("0\nb") is no kind, or all of it a comment.
  EXPECT_TRUE(parseCarryTemplate("a|0\nb|0\n").empty());
  EXPECT_TRUE(parseCarryTemplate("# a|0\nb|0\r\n").empty());
}

TEST(CarryTemplates, ASumTakesLastYearsAmountsJoinedByPlus) {
  // Kind 4 needs a third part, so "short|4" is dropped. The parser leaves the names joined by "+"
  // as one text, and splitting them is up to whoever uses the record.
  const std::vector<CarryRecord> r = parseCarryTemplate("chartC_line2|4|chartC_line2+chartC_line8\r\nshort|4\r\n");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].kind, 4);
  EXPECT_EQ(r[0].first, "chartC_line2");
  EXPECT_EQ(r[0].third, "chartC_line2+chartC_line8");
}

TEST_F(CarryTest, EveryTemplateNamesFieldsThisYearsFormHas) {
  for (const CarriedStatement& s : carriedStatements()) {
    const std::string lastYear = s.lastYear, thisYear = s.thisYear;
    const std::vector<CarryRecord> records = readCarryTemplate(lastYear);
    EXPECT_FALSE(records.empty()) << lastYear << ".car is missing";
    use(thisYear);
    FormData* c0 = engine().current().form(thisYear)->copy(0);
    for (const CarryRecord& r : records) {
      // The name in this year's form is the third part for a renamed field (kind 2) and the first
      // part for the other kinds. For "old|2|new" the field looked up is "new".
      const std::string name = r.kind == 2 ? r.third : r.first;
      const FieldData* f = c0->field(name);
      EXPECT_TRUE(f) << lastYear << ".car names " << name << ", which " << thisYear << " does not have";
      // A field with sources is calculated from other fields, so a template must not carry a value
      // into it. The pointer is tested again because EXPECT_TRUE reports a null and lets the test
      // go on.
      if (f) { EXPECT_TRUE(sourcesOf(f).srcField.empty()) << thisYear << " calculates " << name; }
    }
  }
  // The child copies' templates, against a child copy of a statement.
  struct Child {
    const char* form;
    const char* parent;
    const char* box;
    int slot;
  };
  // The slot counts from 1 and childForms from 0, so "motor" with slot 3 is read at index 2.
  for (const Child& c : {Child{"MOTOR", "T2125", "motor", 3}, Child{"T1175", "T1163", "cca", 2}}) {
    const std::vector<CarryRecord> records = readCarryTemplate(c.form);
    EXPECT_FALSE(records.empty()) << c.form << ".car is missing";
    // The box on the parent is filled in before the child is looked up, since the child copy is
    // expected to hang on the parent once its box is marked.
    ASSERT_TRUE(enter(c.parent, c.box, "X"));
    FormData* child = engine().current().form(c.parent)->copy(0)->childForms[static_cast<std::size_t>(c.slot - 1)];
    // This one ends the test on a null, as the loop below reads fields through the pointer.
    ASSERT_NE(child, nullptr) << c.parent << " has no " << c.form;
    for (const CarryRecord& r : records) {
      const std::string name = r.kind == 2 ? r.third : r.first;
      const FieldData* f = child->field(name);
      EXPECT_TRUE(f) << c.form << ".car names " << name << ", which " << c.form << " does not have";
      if (f) { EXPECT_TRUE(sourcesOf(f).srcField.empty()) << c.form << " calculates " << name; }
    }
  }
}

}  // namespace
}  // namespace ledger::testing
