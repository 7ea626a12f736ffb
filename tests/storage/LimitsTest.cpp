// The one table of limits: what the entry checks let in, the file keeps and
// reopens; what they refuse, no file holds. And saving leaves nothing behind.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/cascade/Validators.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/Limits.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/SavesRecord.h"
#include "storage/TaxFileFormat.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;


class Limits : public StorageTest {};

// The entry check of each kind of value at and just past its limit.
TEST_F(Limits, TheEntryChecksStopAtTheLimits) {
  const std::string longest = std::string(kMaxTextLength - 1, 'a') + "\xC3\xA9";  // 4,096 characters
  struct Entry {
    const char* what;
    int type;
    int subType;
    std::string text;
    bool accepted;
  };
  const Entry entries[] = {
      {"longest free text", kText, kFreeText, longest, true},
      {"one character more", kText, kFreeText, longest + "a", false},
      {"longest tick box text", kFlagText, 0, std::string(kMaxTextLength, 'X'), true},
      {"largest amount", kMoney, kPlain, "9,999,999,999,999.99", true},
      {"smallest amount refused", kMoney, kPlain, "10000000000000", false},
      {"negative amount beyond", kMoney, kSigned, "-10000000000000", false},
      {"largest negative amount", kMoney, kSigned, "-9999999999999.99", true},
      {"number beyond", kNumber, kPlain, "1e13", false},
      {"percentage beyond", kPercent, kPlain, "10000000000000%", false},
  };
  for (const Entry& e : entries) {
    platform.clear();
    EXPECT_EQ(typeRuleValid(e.text, e.type, e.subType, 0, false), e.accepted) << e.what;
    EXPECT_EQ(platform.alerts.size(), e.accepted ? 0u : 1u) << e.what;
  }
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Number must be less than 10,000,000,000,000."});
}

TEST_F(Limits, TheLargestValueOfEveryLimitComesBack) {
  const std::string longest = "\xC3\xA9" + std::string(kMaxTextLength - 1, 'z');
  EXPECT_TRUE(enter("TOT", "note", longest));
  EXPECT_TRUE(enter("TOT", "line10100", "9999999999999.99"));
  EXPECT_TRUE(enter("TOT", "count", "9999999999999"));
  std::string answer(kMaxAgencyAnswerBytes - 3, 'r');
  answer += "]]>";
  engine().taxpayer(0).NetfileXML = answer;
  engine().taxpayer(0).ReFileXML = answer;
  Taxpayer& t = engine().taxpayer(0);
  FormBase* dependants = t.form("S5A");
  t.addForm("S5A");  // in use
  while (dependants->formDatas.size() < kMaxCopiesPerForm) t.addForm("S5A");
  EXPECT_TRUE(enter("S5A", "name", "Last", static_cast<int>(kMaxCopiesPerForm) - 1));
  platform.clear();
  t.addForm("S5A");  // one copy more than a file keeps
  EXPECT_EQ(dependants->formDatas.size(), kMaxCopiesPerForm);
  ASSERT_EQ(platform.alerts.size(), 1u);
  EXPECT_NE(platform.alerts[0].text.find("more than 5000 copies of form S5A"), std::string::npos);

  const std::string before = returnsSnapshot();
  ASSERT_TRUE(writeXML(path("limits.X19"))) << platform.alertsSaid();
  restart();
  ASSERT_TRUE(loadXML(path("limits.X19"))) << platform.alertsSaid();
  EXPECT_EQ(returnsSnapshot(), before);
  EXPECT_EQ(disp("note", "TOT"), longest);
  EXPECT_EQ(disp("line10100", "TOT"), "9,999,999,999,999.99");
  EXPECT_EQ(engine().taxpayer(0).NetfileXML, answer);
  EXPECT_EQ(engine().taxpayer(0).form("S5A")->formDatas.size(), kMaxCopiesPerForm);
  EXPECT_EQ(disp("name", "S5A", static_cast<int>(kMaxCopiesPerForm) - 1), "Last");
}

// A value that reached a field past the entry check (say by an import) is
// not written into a file that would then not open.
TEST_F(Limits, AValueTheReaderWouldRefuseStopsTheSave) {
  writeFile(path("kept.X19"), "old");
  set("SLIP", "box14", "-40");
  EXPECT_FALSE(writeXML(path("kept.X19")));
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"Failed to save file.\nThe value of field box14 on form SLIP can't be kept: "
                                     "Amount in this field can't be negative. Correct it and save again."});
  EXPECT_EQ(readFile(path("kept.X19")), "old");

  platform.clear();
  EXPECT_TRUE(enter("SLIP", "box14", "40"));
  engine().taxpayer(0).NetfileXML.assign(kMaxAgencyAnswerBytes + 1, 'a');
  EXPECT_FALSE(writeXML(path("kept.X19")));
  ASSERT_EQ(platform.alerts.size(), 1u);
  EXPECT_NE(platform.alerts[0].text.find("answer kept in return 1 is longer than"), std::string::npos);
  reopenCheck = false;  // the point of the test: no file for this return
}

// A save killed between making its temporary and renaming it leaves the
// temporary (the whole return, readable by its owner only), which the record
// of saves under way names; the next save or open of that file removes it,
// and nothing else: not a file of the filer's named like a temporary of an
// earlier version, nor another file's temporary.
TEST_F(Limits, WhatAKilledSaveLeftIsRemovedByTheNextSaveOrOpen) {
  const std::string file = path("mine.X19");
  const std::string record = userDataDir() + "/saves-under-way";
  fs::create_directories(userDataDir());
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  auto leaveTemporary = [&](const char* suffix) {
    writeFile(temporaryName(file, suffix), "half a return");
    ::chmod(temporaryName(file, suffix).c_str(), 0600);
    writeFile(record, std::to_string(gone) + " @ ~" + suffix + " " + file + "\n");
  };
  leaveTemporary("aB3xY9");
  writeFile(file + ".notes", "the user's own");
  writeFile(file + ".Qw12Er", "the user's own, named like an earlier version's temporary");
  writeFile(temporaryName(path("other.X19"), "Qw12Er"), "another file's");
  const std::vector<std::string> kept = {".other.X19.~ledgerline.Qw12Er", "mine.X19", "mine.X19.Qw12Er",
                                         "mine.X19.notes"};
  EXPECT_TRUE(enter("TOT", "line10100", "10"));
  ASSERT_TRUE(writeXML(file));
  EXPECT_EQ(filesIn(dir_), kept);

  leaveTemporary("Zz0000");
  restart();
  ASSERT_TRUE(loadXML(file));
  EXPECT_EQ(filesIn(dir_), kept);
  EXPECT_EQ(disp("line10100", "TOT"), "10.00");
}

TEST_F(Limits, ASaveTheDiskDidNotConfirmSaysTheReturnWasWrittenAndKeepsItSaved) {
  setFolderSyncForTesting([](int) {
    errno = EIO;
    return -1;
  });
  EXPECT_TRUE(enter("TOT", "line10100", "12"));
  thisWorkBook().saved = false;
  const bool saved = writeXML(path("late.X19"));
  setFolderSyncForTesting(nullptr);
  EXPECT_TRUE(saved);
  EXPECT_TRUE(thisWorkBook().saved) << "the file holds the return: the work is not left as if unsaved";
  ASSERT_EQ(platform.alertTexts().size(), 1u);
  EXPECT_EQ(platform.alertTexts()[0], "The return was written to " + path("late.X19") +
                                          ", but it may not be on the disk yet: the disk did not confirm "
                                          "the save. Save again before you turn the computer off.");
  EXPECT_NE(readFile(path("late.X19")).find("line10100"), std::string::npos);
}

TEST_F(Limits, SavingThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
  fs::create_directory(path("real"));
  writeFile(path("real/target.X19"), "old");
  fs::create_symlink("real/target.X19", path("link.X19"));
  EXPECT_TRUE(enter("TOT", "line10100", "7"));
  ASSERT_TRUE(writeXML(path("link.X19")));
  EXPECT_TRUE(fs::is_symlink(path("link.X19")));
  EXPECT_NE(readFile(path("real/target.X19")).find("line10100"), std::string::npos);
  EXPECT_EQ(filesIn(path("real")), std::vector<std::string>{"target.X19"});
}

// Another program changes what a link leads to just after the save checked
// the file: the file checked is the file written, and last year's file,
// which the link or the file it led to now names, is never replaced.
std::string swapAt, swapTo;
void swapTheLink(const std::string&) {
  fs::remove(swapAt);
  fs::create_symlink(swapTo, swapAt);
}

TEST_F(Limits, ALinkChangedBetweenTheSavesCheckAndItsWriteSendsTheReturnNowhereElse) {
  struct Case {
    const char* what;
    std::string changed;  // what becomes a link to last year's file
  };
  const Case cases[] = {
      {"the link saved through", "t.X19"},
      {"the file it led to", "a.X19"},
  };
  EXPECT_TRUE(enter("TOT", "line10100", "7"));
  for (const Case& c : cases) {
    writeFile(path("a.X19"), "this year's, before the save");
    writeFile(path("last.X18"), "last year's return");
    fs::create_symlink("a.X19", path("t.X19"));
    // Each case as a copy that has saved no file yet.
    thisWorkBook().rememberOnDisk({}, false);
    swapAt = path(c.changed);
    swapTo = "last.X18";
    setCheckedHookForTesting(swapTheLink);
    const bool saved = thisWorkBook().saveTaxFileLocal(path("t.X19"));
    setCheckedHookForTesting(nullptr);
    EXPECT_TRUE(saved) << c.what;
    EXPECT_EQ(readFile(path("last.X18")), "last year's return") << c.what;
    EXPECT_FALSE(fs::is_symlink(path("a.X19"))) << c.what;
    EXPECT_NE(readFile(path("a.X19")).find("line10100"), std::string::npos) << c.what;
    for (const std::string& f : filesIn(dir_)) fs::remove(path(f));
  }
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{});
}

TEST_F(Limits, ANameTooLongForTheTemporaryGetsAClearMessage) {
  const std::string name = std::string(250, 'n') + ".X19";
  EXPECT_FALSE(writeXML(path(name)));
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Failed to save file.\nThe file name is too long to "
                                                            "save under; choose a shorter name."});
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{});
}

}  // namespace
}  // namespace ledger::testing
