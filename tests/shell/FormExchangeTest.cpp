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
#include "engine/Access.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/FormBase.h"
#include "engine/FormData.h"
#include "engine/Helpers.h"
#include "engine/Taxpayer.h"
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
      if (!f->calculationLocal.srcField.empty()) return f->fieldName;
    return {};
  }

  std::filesystem::path folder;
  std::string dir;
  static inline int made = 0;
};

TEST_F(FormExchangeTest, AnExportedCopyImportsIntoAnotherCopyWithTheSameValues) {
  set("S3A", "name1", "Maple Fund", 0);
  set("S3A", "proceed1", "1500.25", 0);
  set("S3A", "ACB1", "1000", 0);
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

TEST_F(FormExchangeTest, AValueHoldingAnEqualsSignReadsBackWhole) {
  // The value is everything after the separator: never cut at a later "=".
  const exchange::Import plan = exchange::readImport("[S3A]\r\nproceed1= 12=5\r\n", "S3A", copy(0));
  EXPECT_NE(plan.message.find("line 2 (proceed1)"), std::string::npos) << plan.message;
  EXPECT_TRUE(plan.entries.empty());
  // So a text the field's check refuses is refused whole, not stored cut short.
  EXPECT_EQ(exchange::loadImportFile(write("equals.IO9", "[S3A]\r\nname1= Fund A=B\r\n")), 0);
  EXPECT_NE(platform.alertTexts().back().find("Invalid character \"=\""), std::string::npos);
  EXPECT_EQ(disp("name1", "S3A", 0), "");
  // A value the check takes comes whole, its separator dropped.
  const exchange::Import fine = exchange::readImport("[S3A]\r\nname1=|Maple Fund\r\n", "S3A", copy(0));
  ASSERT_EQ(fine.entries.size(), 1u);
  EXPECT_EQ(fine.entries[0].value, "Maple Fund") << fine.message;
}

TEST_F(FormExchangeTest, AFileOfAnotherFormIsRefusedAndNothingIsStored) {
  set("S3A", "name1", "Kept", 0);
  const std::string text = "# from a rental statement\r\n[T776]\r\nname1= Other\r\n";
  EXPECT_EQ(exchange::loadImportFile(write("other.IO9", text)), -1);
  EXPECT_EQ(platform.alertTexts().back(),
            "Form mismatch.\n\nFirst go to the form to be imported. Add a new T776 if needed.");
  EXPECT_EQ(disp("name1", "S3A", 0), "Kept");
}

TEST_F(FormExchangeTest, ABadLineChangesNothingAndIsNamedByItsNumber) {
  set("S3A", "name1", "Kept", 0);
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
    const std::string said = platform.alertTexts().back();
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    EXPECT_NE(said.find("Nothing was changed."), std::string::npos) << said;
    EXPECT_EQ(disp("name1", "S3A", 0), "Kept") << c.line;
    EXPECT_EQ(disp("ACB1", "S3A", 0), "") << c.line;
  }
  // Lines before the form's header, and a file without any, are refused too.
  EXPECT_EQ(exchange::loadImportFile(write("early.IO9", "name1= X\r\n[S3A]\r\n")), 0);
  EXPECT_NE(platform.alertTexts().back().find("line 1 comes before the form's section header."), std::string::npos);
  EXPECT_EQ(exchange::loadImportFile(write("none.IO9", "# nothing\r\n")), 0);
  EXPECT_EQ(disp("name1", "S3A", 0), "Kept");
}

TEST_F(FormExchangeTest, CommentsBlankLinesAndEmptyChildSlotsArePassedOverAndAnEmptyValueClears) {
  set("S3A", "name1", "Old", 0);
  set("S3A", "ACB1", "100", 0);
  const std::string text =
      "# exported\r\n\r\n  \t\r\n[S3A]\r\nname1= New\r\nACB1= \r\n[T1139]\r\nline1= 5\r\n";
  EXPECT_EQ(exchange::loadImportFile(write("children.IO9", text)), 1);
  EXPECT_EQ(disp("name1", "S3A", 0), "New");
  EXPECT_EQ(disp("ACB1", "S3A", 0), "");
  // Only the copy shown was written.
  EXPECT_EQ(disp("name1", "S3A", 1), "");
}

TEST_F(FormExchangeTest, AnImportIntoATransmittedReturnStampsItsAmendedDate) {
  setFieldValue("2020-03-01", "returnNetfiled", "ID", "0", "0");
  EXPECT_EQ(exchange::loadImportFile(write("amend.IO9", "[S3A]\r\nname1= Fund\r\n")), 1);
  EXPECT_EQ(getFieldValue("returnAmended", "ID", "0", "0").text(), todayEST().text());
}

TEST_F(FormExchangeTest, ExportIsOfferedOnTheStatementFormsOnly) {
  engine().currForm = "T1";
  EXPECT_FALSE(exchange::exportForm(dir));
  EXPECT_EQ(platform.alertTexts().back().rfind("Please first go to the form to be exported.", 0), 0u);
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
    EXPECT_EQ(platform.alertTexts().back(),
              "The file can't be imported: " + path + " can't be read as an export file.");
    EXPECT_EQ(disp("name1", "S3A", 0), "");
  }
  ::unlink(fifo.c_str());
  ::unlink(zero.c_str());
  ::rmdir(folder.c_str());
}

TEST_F(FormExchangeTest, AnExportIsWrittenPrivatelyAndNeverThroughAPlantedTemporary) {
  set("S3A", "name1", "Maple Fund", 0);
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
  ASSERT_TRUE(written) << (platform.alertTexts().empty() ? "" : platform.alertTexts().back());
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

}  // namespace
}  // namespace ledger::testing
