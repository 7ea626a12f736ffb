// Exporting a copy of a form to a name and value file and importing it into
// another copy: the whole file is checked before anything is stored, only
// entry fields of the chosen copy are written, and a value keeps its "=".

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/core/FormExchange.h"
#include "app/core/ReFile.h"
#include "engine/cascade/Access.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/SrcFields.h"
#include "engine/model/Dates.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "storage/WorkBook.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

class FormExchangeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resetWorkBook();
    copies("S3A", 2);
    engine().currForm = "S3A";
    engine().currCopy = 0;
    folder = std::filesystem::path(::testing::TempDir()) /
             ("form-exchange-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::create_directories(folder);
    dir = folder.string() + "/";
  }
  // The exchange files each case writes go with its own folder.
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    EngineTest::TearDown();
  }
  FormData& copy(int k) { return *engine().current().form("S3A")->copy(static_cast<std::size_t>(k)); }
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = dir + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // A field of S3A that the form works out itself.
  std::string calculatedField() {
    for (const FieldData* f : copy(0).fields())
      if (!sourcesOf(f).srcField.empty()) return nameOf(f);
    return {};
  }

  std::filesystem::path folder;
  std::string dir;
  static inline int made = 0;
};

// The fields of a copy a person enters, each with the value it shows.
std::vector<std::pair<std::string, std::string>> enteredValues(const FormData& copy) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const FieldData* f : copy.fields())
    if (enteredField(*f)) out.emplace_back(nameOf(f), dispValueOf(f));
  return out;
}

// One entry of copy 0, as the person types it.
struct Entry {
  const char* form;
  const char* field;
  const char* value;
};

FormData& copyOf(const std::string& form, int k) {
  return *engine().current().form(form)->copy(static_cast<std::size_t>(k));
}

// A T2125 copy with values in its own fields (a default changed among them)
// and in its vehicle's, from the menu's export into a second copy that has a
// vehicle too.
TEST_F(FormExchangeTest, AStatementCopyWithItsVehicleComesBackWholeInAnotherCopy) {
  copies("T2125", 2);
  const Entry entries[] = {
      {"T2125", "business_name", "Maple Repairs"},
      {"T2125", "part1", "X"},
      {"T2125", "line_A", "50000"},
      {"T2125", "line8521", "1200"},
      {"T2125", "line8810", "800"},
      // The daily interest limit starts at 10: a changed default is the
      // person's entry as much as any.
      {"T2125", "chartB_lineB_1", "8"},
      {"T2125", "chartB_lineB_2", "100"},
      {"T2125", "motor", "X"},
      {"MOTOR", "chartA_line1", "15000"},
      {"MOTOR", "chartA_line2", "20000"},
      {"MOTOR", "chartA_line3", "5000"},
  };
  for (const auto& e : entries) ASSERT_TRUE(enter(e.form, e.field, e.value, 0)) << e.field;
  ASSERT_TRUE(enter("T2125", "motor", "X", 1));
  ASSERT_EQ(engine().current().form("MOTOR")->formDatas.size(), 2u);
  // 50,000 less 1,200 and 800, less the vehicle's 15,000 of 20,000 km of 5,000.
  EXPECT_DOUBLE_EQ(num("line9946", "T2125", 0), 44250);

  engine().currForm = "T2125";
  engine().currCopy = 0;
  const std::string path = dir + "repairs.IO9";
  platform.saveAnswers.push_back(path);
  ASSERT_TRUE(exchange::exportForm(engine().configDir + "/HelpFiles/"));
  engine().currCopy = 1;
  ASSERT_EQ(exchange::loadImportFile(path), 1) << (platform.alertTexts().empty() ? "" : platform.lastAlertText());

  const FormData* vehicle0 = childForm(copyOf("T2125", 0), 2);
  const FormData* vehicle1 = childForm(copyOf("T2125", 1), 2);
  ASSERT_TRUE(vehicle0 && vehicle1);
  EXPECT_EQ(enteredValues(copyOf("T2125", 1)), enteredValues(copyOf("T2125", 0)));
  EXPECT_EQ(enteredValues(*vehicle1), enteredValues(*vehicle0));
  EXPECT_EQ(disp("chartB_lineB_1", "T2125", 1), "8.00");
  EXPECT_EQ(disp("business_name", "T2125", 1), "Maple Repairs");
  EXPECT_DOUBLE_EQ(num("line9946", "T2125", 1), 44250);
}

// The file's roads serve every form kind, a slip as well as a schedule: what
// a copy's description writes, another copy of the form reads back whole.
TEST_F(FormExchangeTest, EveryEnteredFieldOfASlipAndOfScheduleS3AComesBack) {
  copies("T4", 2);
  const Entry entries[] = {
      {"S3A", "name1", "Maple Fund"}, {"S3A", "proceed1", "1500.25"}, {"S3A", "ACB1", "1000"},
      {"T4", "employer_name1", "Northern Mills"}, {"T4", "box14", "48000"},  {"T4", "box22", "7200.50"},
  };
  for (const auto& e : entries) ASSERT_TRUE(enter(e.form, e.field, e.value, 0)) << e.field;
  for (const char* form : {"S3A", "T4"}) {
    SCOPED_TRACE(form);
    const std::string text = exchange::exportText(exchange::describe(copyOf(form, 0), {}), copyOf(form, 0));
    exchange::Import plan = exchange::readImport(text, form, copyOf(form, 1));
    ASSERT_TRUE(plan.message.empty()) << plan.message;
    std::string refusal;
    ASSERT_TRUE(exchange::applyImport(plan, refusal)) << refusal;
    EXPECT_EQ(enteredValues(copyOf(form, 1)), enteredValues(copyOf(form, 0)));
  }
  EXPECT_EQ(disp("box22", "T4", 1), "7,200.50");
  EXPECT_EQ(disp("proceed1", "S3A", 1), "1,500.25");
}

// After "Save for ReFILE", a change typed on a statement and one read from an
// import file are both in the change list, a changed default included.
TEST_F(FormExchangeTest, StatementChangesAfterSavingForReFilingAreListed) {
  copies("T2125", 1);
  ASSERT_TRUE(enter("T2125", "line_A", "50000"));
  platform.saveAnswers.push_back(dir + "refile.X19");
  thisWorkBook().saveAsReFile();
  ASSERT_TRUE(engine().current().isFiled());

  FieldData& sales = *copyOf("T2125", 0).field("line_A");
  EXPECT_TRUE(refile::recordEntry(sales, enterValue(sales, "52000")));
  FieldData& limit = *copyOf("T2125", 0).field("chartB_lineB_1");
  EXPECT_TRUE(refile::recordEntry(limit, enterValue(limit, "9")));
  // An entry that changes nothing is no change.
  EXPECT_FALSE(refile::recordEntry(sales, enterValue(sales, "52000")));
  engine().currForm = "T2125";
  engine().currCopy = 0;
  EXPECT_EQ(exchange::loadImportFile(write("refile.IO9", "[T2125]\r\nline8521= 300\r\n")), 1);

  const std::vector<std::string> rows = refile::changeList();
  for (const char* row : {"Field Changed:\tT2125(1) --> line_A", "Field Changed:\tT2125(1) --> chartB_lineB_1",
                          "Field Changed:\tT2125(1) --> line8521"})
    EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
  EXPECT_EQ(copyOf("T2125", 0).fields4ReFile, "line_A=50,000.00|chartB_lineB_1=10.00|line8521=");
}

TEST_F(FormExchangeTest, AnExportedCopyImportsIntoAnotherCopyWithTheSameValues) {
  EXPECT_TRUE(enter("S3A", "name1", "Maple Fund", 0));
  EXPECT_TRUE(enter("S3A", "proceed1", "1500.25", 0));
  EXPECT_TRUE(enter("S3A", "ACB1", "1000", 0));
  const std::string description = exchange::describe(copy(0), {});
  EXPECT_EQ(description.find("[S3A]\r\n"), description.find('[')) << "the form's own section comes first";
  EXPECT_NE(description.find("\r\nname1= \r\n"), std::string::npos);
  const std::string calculated = calculatedField();
  ASSERT_FALSE(calculated.empty());
  EXPECT_EQ(description.find("\r\n" + calculated + "="), std::string::npos) << "a calculated field is not exported";

  const std::string text = exchange::exportText(description, copy(0));
  EXPECT_NE(text.find("\r\nname1= Maple Fund\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");

  engine().currCopy = 1;
  EXPECT_EQ(exchange::loadImportFile(write("fund.IO9", text)), 1);
  EXPECT_EQ(disp("name1", "S3A", 1), "Maple Fund");
  EXPECT_EQ(disp("proceed1", "S3A", 1), disp("proceed1", "S3A", 0));
  EXPECT_EQ(disp("ACB1", "S3A", 1), disp("ACB1", "S3A", 0));
  EXPECT_FALSE(thisWorkBook().saved);
}

// An import writes a date box by box: the month of a new date meets the day
// of the old one ("April 31") on the way, which must not refuse the file.
TEST_F(FormExchangeTest, ADateIsImportedWholeWhateverDayItsMonthMetOnTheWay) {
  EXPECT_TRUE(enter("T2125", "fiscal_to_year", "2019"));
  EXPECT_TRUE(enter("T2125", "fiscal_to_month", "3"));
  EXPECT_TRUE(enter("T2125", "fiscal_to_day", "31"));
  engine().currForm = "T2125";
  engine().currCopy = 0;
  EXPECT_EQ(exchange::loadImportFile(write("period.IO9", "[T2125]\r\nfiscal_to_month= 4\r\nfiscal_to_day= 30\r\n")), 1)
      << (platform.alertTexts().empty() ? "" : platform.lastAlertText());
  EXPECT_EQ(num("fiscal_to_month", "T2125"), 4);
  EXPECT_EQ(num("fiscal_to_day", "T2125"), 30);
  // Typed by hand, the same month is refused while the day is 31.
  EXPECT_TRUE(enter("T2125", "fiscal_to_month", "3"));
  EXPECT_TRUE(enter("T2125", "fiscal_to_day", "31"));
  EXPECT_FALSE(enter("T2125", "fiscal_to_month", "4"));
}

TEST_F(FormExchangeTest, AValueHoldingAnEqualsSignReadsBackWhole) {
  // The value is everything after the separator: never cut at a later "=".
  const exchange::Import plan = exchange::readImport("[S3A]\r\nproceed1= 12=5\r\n", "S3A", copy(0));
  EXPECT_NE(plan.message.find("line 2 (proceed1)"), std::string::npos) << plan.message;
  EXPECT_TRUE(plan.entries.empty());
  // So a text the field's check refuses is refused whole, not stored cut short.
  EXPECT_EQ(exchange::loadImportFile(write("equals.IO9", "[S3A]\r\nname1= Fund A=B\r\n")), 0);
  EXPECT_NE(platform.lastAlertText().find("Invalid character \"=\""), std::string::npos);
  EXPECT_EQ(disp("name1", "S3A", 0), "");
  // A value the check takes comes whole, its separator dropped.
  const exchange::Import fine = exchange::readImport("[S3A]\r\nname1=|Maple Fund\r\n", "S3A", copy(0));
  ASSERT_EQ(fine.entries.size(), 1u);
  EXPECT_EQ(fine.entries[0].value, "Maple Fund") << fine.message;
}

TEST_F(FormExchangeTest, AFileOfAnotherFormIsRefusedAndNothingIsStored) {
  EXPECT_TRUE(enter("S3A", "name1", "Kept", 0));
  const std::string text = "# from a rental statement\r\n[T776]\r\nname1= Other\r\n";
  EXPECT_EQ(exchange::loadImportFile(write("other.IO9", text)), -1);
  EXPECT_EQ(platform.lastAlertText(),
            "Form mismatch.\n\nFirst go to the form to be imported. Add a new T776 if needed.");
  EXPECT_EQ(disp("name1", "S3A", 0), "Kept");
}

TEST_F(FormExchangeTest, ABadLineChangesNothingAndIsNamedByItsNumber) {
  EXPECT_TRUE(enter("S3A", "name1", "Kept", 0));
  const std::string calculated = calculatedField();
  ASSERT_FALSE(calculated.empty());
  struct Case {
    std::string line;  // the fourth line of the file
    std::string says;
  } cases[] = {
      {"nosuchfield= 1", "line 4 names the field nosuchfield, which the form does not have."},
      {calculated + "= 12", "line 4 names the field " + calculated + ", which is not entered on the form."},
      {"proceed1= twelve", "line 4 (proceed1): "},
      {"proceed1 12", "line 4 has no \"=\"."},
  };
  for (const Case& c : cases) {
    const std::string text = "# S3A\r\n[S3A]\r\nname1= Replaced\r\n" + c.line + "\r\nACB1= 5\r\n";
    EXPECT_EQ(exchange::loadImportFile(write("bad.IO9", text)), 0) << c.line;
    const std::string said = platform.lastAlertText();
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    EXPECT_NE(said.find("Nothing was changed."), std::string::npos) << said;
    EXPECT_EQ(disp("name1", "S3A", 0), "Kept") << c.line;
    EXPECT_EQ(disp("ACB1", "S3A", 0), "") << c.line;
  }
  // Lines before the form's header, and a file without any, are refused too.
  EXPECT_EQ(exchange::loadImportFile(write("early.IO9", "name1= X\r\n[S3A]\r\n")), 0);
  EXPECT_NE(platform.lastAlertText().find("line 1 comes before the form's section header."), std::string::npos);
  EXPECT_EQ(exchange::loadImportFile(write("none.IO9", "# nothing\r\n")), 0);
  EXPECT_EQ(disp("name1", "S3A", 0), "Kept");
}

TEST_F(FormExchangeTest, CommentsBlankLinesAndEmptyChildSlotsArePassedOverAndAnEmptyValueClears) {
  EXPECT_TRUE(enter("S3A", "name1", "Old", 0));
  EXPECT_TRUE(enter("S3A", "ACB1", "100", 0));
  const std::string text =
      "# exported\r\n\r\n  \t\r\n[S3A]\r\nname1= New\r\nACB1= \r\n[T1139]\r\nline1= 5\r\n";
  EXPECT_EQ(exchange::loadImportFile(write("children.IO9", text)), 1);
  EXPECT_EQ(disp("name1", "S3A", 0), "New");
  EXPECT_EQ(disp("ACB1", "S3A", 0), "");
  // Only the copy shown was written.
  EXPECT_EQ(disp("name1", "S3A", 1), "");
}

// An export an editor or another system saved again: its lines ended with
// "\n" alone, a UTF-8 byte-order mark before them. Both import as exported;
// a file turned into UTF-16 is named for what it is.
TEST_F(FormExchangeTest, AnExportSavedWithLineFeedsOrAByteOrderMarkImportsAsExported) {
  const std::vector<std::pair<const char*, std::string>> files = {
      {"line feeds", "# exported\n[S3A]\nname1= Fund\nACB1= 100\n"},
      {"a byte-order mark", "\xEF\xBB\xBF# exported\r\n[S3A]\r\nname1= Fund\r\nACB1= 100\r\n"},
      {"both, the header first", "\xEF\xBB\xBF[S3A]\nname1= Fund\r\nACB1= 100"},
  };
  for (const auto& [what, text] : files) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(enter("S3A", "name1", "Old", 0));
    EXPECT_TRUE(enter("S3A", "ACB1", "1", 0));
    platform.clear();
    EXPECT_EQ(exchange::loadImportFile(write("again.IO9", text)), 1) << platform.alertsSaid();
    EXPECT_EQ(disp("name1", "S3A", 0), "Fund");
    EXPECT_EQ(disp("ACB1", "S3A", 0), "100.00");
  }
  EXPECT_TRUE(enter("S3A", "name1", "Kept", 0));
  EXPECT_EQ(exchange::loadImportFile(write("wide.IO9", std::string("\xFF\xFE[\0S\0", 6))), 0);
  EXPECT_EQ(platform.lastAlertText(),
            "The file can't be imported: it is written in UTF-16, and an export file is UTF-8 text. Save it again as "
            "UTF-8 text, or export the copy again. Nothing was changed.");
  EXPECT_EQ(disp("name1", "S3A", 0), "Kept");
}

TEST_F(FormExchangeTest, AnImportIntoATransmittedReturnStampsItsAmendedDate) {
  setFieldValue("2020-03-01", "returnNetfiled", "ID", "0", "0");
  EXPECT_EQ(exchange::loadImportFile(write("amend.IO9", "[S3A]\r\nname1= Fund\r\n")), 1);
  EXPECT_EQ(getFieldValue("returnAmended", "ID", "0", "0").text(), todayEST().text());
}

TEST_F(FormExchangeTest, ExportIsOfferedOnTheStatementFormsOnly) {
  engine().currForm = "T1";
  EXPECT_FALSE(exchange::exportForm(dir));
  EXPECT_EQ(platform.lastAlertText().rfind("Please first go to the form to be exported.", 0), 0u);
  EXPECT_TRUE(exchange::exportable("T2125"));
  EXPECT_FALSE(exchange::exportable("T4"));
}

TEST_F(FormExchangeTest, AnImportOfWhatIsNotARegularFileIsRefusedAtOnce) {
  // A pipe with no writer would hold the window forever; a device or a folder
  // is no export file whatever its name.
  const std::string fifo = dir + "pipe.IO9";
  ::unlink(fifo.c_str());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = dir + "zero.IO9";
  ::unlink(zero.c_str());
  ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
  const std::string folder = dir + "folder.IO9";
  ::rmdir(folder.c_str());
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  for (const std::string& path : {fifo, zero, folder}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(exchange::loadImportFile(path), 0);
    EXPECT_EQ(platform.lastAlertText(),
              "The file can't be imported: " + path + " can't be read as an export file.");
    EXPECT_EQ(disp("name1", "S3A", 0), "");
  }
  ::unlink(fifo.c_str());
  ::unlink(zero.c_str());
  ::rmdir(folder.c_str());
}

TEST_F(FormExchangeTest, AnExportIsWrittenPrivatelyAndNeverThroughAPlantedTemporary) {
  EXPECT_TRUE(enter("S3A", "name1", "Maple Fund", 0));
  const std::string path = dir + "out.IO9";
  const std::string target = dir + "victim.txt";
  ::unlink(path.c_str());
  write("victim.txt", "keep me");
  // A link where an older export wrote its temporary must not be followed.
  const std::string planted = path + ".part";
  ::unlink(planted.c_str());
  ASSERT_EQ(::symlink(target.c_str(), planted.c_str()), 0);
  const mode_t before = ::umask(022);
  platform.saveAnswers.push_back(path);
  const bool written = exchange::exportForm(engine().configDir + "/HelpFiles/");
  ::umask(before);
  ASSERT_TRUE(written) << (platform.alertTexts().empty() ? "" : platform.lastAlertText());
  std::ifstream victim(target, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "keep me");
  std::ifstream out(path, std::ios::binary);
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(out), {}).find("name1= Maple Fund"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the export holds the filer's amounts";
  ::unlink(path.c_str());
  ::unlink(planted.c_str());
  ::unlink(target.c_str());
}

// An export to a name that leads to last year's tax file is refused and
// says why: last year's file stays as it was.
TEST_F(FormExchangeTest, AnExportThroughALinkToLastYearsTaxFileIsRefused) {
  EXPECT_TRUE(enter("S3A", "name1", "Maple Fund", 0));
  const std::string last = dir + "last.X18";
  const std::string path = dir + "t2125.IO9";
  ::unlink(path.c_str());
  write("last.X18", "last year's return");
  ASSERT_EQ(::symlink(last.c_str(), path.c_str()), 0);
  platform.saveAnswers.push_back(path);
  EXPECT_FALSE(exchange::exportForm(engine().configDir + "/HelpFiles/"));
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"Can't write " + path +
                                     ".\nLast year's tax file t2125.IO9 (a link to last.X18) is not written over: "
                                     "it is what File > Start from Last Year's Return reads. Choose another name."});
  std::ifstream kept(last, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "last year's return");
  ::unlink(path.c_str());
  ::unlink(last.c_str());
}

}  // namespace
}  // namespace ledger::testing
