// A name typed in the open or save panel may be a symbolic link. The 2018
// return opened through "link.X19" as this year's, and Save wrote through the
// link over "lastyear.X18": the file a name leads to is the one tested.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/model/Engine.h"
#include "storage/TaxFileName.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;

class TaxFileLinks : public StorageTest {
 protected:
  WorkBook& book() { return thisWorkBook(); }
  void link(const std::string& target, const std::string& name) {
    ASSERT_EQ(::symlink(target.c_str(), path(name).c_str()), 0) << name;
  }
  void SetUp() override {
    StorageTest::SetUp();
    EXPECT_TRUE(enter("TOT", "line10100", "10"));
    ASSERT_TRUE(writeXML(path("written.X19")));
    fs::rename(path("written.X19"), path("lastyear.X18"));
    lastYear_ = readFile(path("lastyear.X18"));
    writeFile(path("notes.txt"), "notes");
    fs::create_directory(path("sub"));
    link("lastyear.X18", "link.X19");                  // the link
    link("link.X19", "chain.X19");                     // a chain of links
    link(path("lastyear.X18"), "absolute.X19");        // an absolute link
    link("../lastyear.X18", "sub/up.X19");             // a relative link from another folder
    link("sub", "folder");                             // a link to a folder on the way
    link("lastyear.X18", "plain");                     // a link whose name has no .X19
    link("notes.txt", "notes.X19");                    // a link to a file of another kind
    link("missing.X18", "dangling.X19");               // a link to last year's name, no file yet
    link("nowhere", "danglingbare.X19");               // a link to a name of no kind
    link("loop.X19", "loop.X19");                      // a link that never ends
    EXPECT_TRUE(enter("TOT", "line10100", "5"));
    book().saved = true;
  }
  // Every file the links lead to is as the test made it, and none was made.
  void expectFilesUntouched() {
    EXPECT_EQ(readFile(path("lastyear.X18")), lastYear_);
    EXPECT_EQ(readFile(path("notes.txt")), "notes");
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("missing.X18"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("nowhere"))));
    for (const char* name : {"link.X19", "chain.X19", "absolute.X19", "sub/up.X19", "plain", "notes.X19",
                             "dangling.X19", "danglingbare.X19", "loop.X19"})
      EXPECT_TRUE(fs::is_symlink(path(name))) << name;
  }
  std::string lastYear_;
};

const char* const kRefused[] = {"link.X19",  "chain.X19", "absolute.X19",     "sub/up.X19", "folder/up.X19",
                                "plain",     "notes.X19", "dangling.X19",     "danglingbare.X19",
                                "loop.X19"};

TEST_F(TaxFileLinks, OpenNeverReadsLastYearsFileThroughALink) {
  const std::string before = returnsSnapshot();
  for (const char* name : kRefused) {
    SCOPED_TRACE(name);
    platform.clear();
    platform.openAnswers.push_back(path(name));
    book().openTaxFile();
    EXPECT_EQ(platform.alertTexts().size(), 1u);
    EXPECT_EQ(returnsSnapshot(), before);
    EXPECT_EQ(book().taxFileName, "newtaxfile.X19");
    EXPECT_FALSE(book().taxFileSaved);
  }
  platform.clear();
  EXPECT_FALSE(loadXML(path("link.X19")));
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"Last year's tax file link.X19 (a link to lastyear.X18) is not opened as this "
                                     "year's return: it is brought into this year's return with File > Start from "
                                     "Last Year's Return."});
  platform.clear();
  EXPECT_FALSE(loadXML(path("loop.X19")));
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{
                "loop.X19 is a link that leads to no file: this year's return is opened from the file itself."});
  expectFilesUntouched();
}

// Save As a link (the panel's "Replace?" answered Yes hands the name on),
// the re-file copy and Save of a file whose link now leads elsewhere.
TEST_F(TaxFileLinks, NoSaveWritesThroughALinkOntoAFileThatIsNotThisYears) {
  for (const char* name : kRefused) {
    SCOPED_TRACE(name);
    for (const bool reFile : {false, true}) {
      platform.clear();
      platform.savePanels.clear();
      book().saved = false;
      platform.saveAnswers.push_back(path(name));
      platform.saveAnswers.push_back(std::nullopt);
      reFile ? book().saveAsReFile() : book().saveAsTaxFile();
      EXPECT_EQ(platform.alertTexts().size(), 1u);
      EXPECT_EQ(platform.savePanels.size(), 2u);
      EXPECT_FALSE(book().saved);
      EXPECT_EQ(book().taxFileName, "newtaxfile.X19");
    }
    // A file once saved under the name: Save asks for another name.
    book().changeFileName(path(name));
    book().taxFileSaved = true;
    platform.clear();
    platform.savePanels.clear();
    platform.saveAnswers.push_back(std::nullopt);
    book().saveTaxFile();
    EXPECT_EQ(platform.savePanels.size(), 1u);
    EXPECT_FALSE(book().saveTaxFileLocal(path(name)));
    book().changeFileName("newtaxfile.X19");
    book().taxFileSaved = false;
  }
  platform.clear();
  EXPECT_FALSE(book().saveTaxFileLocal(path("link.X19")));
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"This year's return is not saved over last year's tax file link.X19 (a link to "
                                     "lastyear.X18): choose a name ending in \".X19\"."});
  expectFilesUntouched();
}

// A link to another file of this year stays a way to that file: Save
// replaces the file and keeps the link, and Open reads it.
TEST_F(TaxFileLinks, ALinkToThisYearsFileIsSavedThroughAndKept) {
  ASSERT_TRUE(writeXML(path("thisyear.X19")));
  link("thisyear.X19", "mine.X19");
  link("../thisyear.X19", "sub/mine.X19");
  EXPECT_TRUE(isThisYearsTaxFile(path("mine.X19")));
  EXPECT_TRUE(isThisYearsTaxFile(path("folder/mine.X19")));
  EXPECT_TRUE(enter("TOT", "line10100", "7"));
  ASSERT_TRUE(book().saveTaxFileLocal(path("folder/mine.X19")));
  EXPECT_TRUE(fs::is_symlink(path("mine.X19")));
  EXPECT_TRUE(fs::is_symlink(path("sub/mine.X19")));
  restart();
  ASSERT_TRUE(loadXML(path("mine.X19")));
  EXPECT_EQ(disp("line10100", "TOT"), "7.00");
  expectFilesUntouched();
}

}  // namespace
}  // namespace ledger::testing
