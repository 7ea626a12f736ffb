// Two copies of the program with one file open: the second copy's save
// replaced the first's without a word (both were told "saved"), and the
// first still counted its return as saved, so closing it asked nothing. A
// save over a file changed on the disk since this copy read or wrote it,
// or over one the filer made read-only, asks first; the other copy's save
// stands here as what it does to the disk (an atomic rename over the file).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "engine/model/Engine.h"
#include "platform/Files.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;

class ChangedOnDisk : public StorageTest {
 protected:
  WorkBook& book() { return thisWorkBook(); }
  void change(const std::string& value) {
    ASSERT_TRUE(enter("TOT", "line10100", value));
    book().saved = false;
  }
  // A file of the program holding `value` on line 10100, as a copy's save writes it.
  std::string fileHolding(const std::string& value) {
    const std::string shown = disp("line10100", "TOT");
    EXPECT_TRUE(enter("TOT", "line10100", value));
    EXPECT_TRUE(writeXML(path("made.X19")));
    const std::string bytes = readFile(path("made.X19"));
    fs::remove(path("made.X19"));
    EXPECT_TRUE(enter("TOT", "line10100", shown));
    return bytes;
  }
  bool holds(const std::string& file, const std::string& amount) {
    return readFile(path(file)).find(">" + amount + "</field>") != std::string::npos;
  }
  void open(const std::string& name) {
    ASSERT_TRUE(book().openPanelDidEnd(path(name)));
    platform.clear();
  }
  // The other copy of the program saves the file the way every save does.
  void otherCopySaves(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(writeTaxFileAtomically(path(name), bytes, nullptr, nullptr, {}));
  }
};

TEST_F(ChangedOnDisk, ASaveOverAnotherCopysSaveAsksAndNoKeepsItsWork) {
  const std::string theirs = fileHolding("444");
  ASSERT_TRUE(enter("TOT", "line10100", "10"));
  ASSERT_TRUE(writeXML(path("t.X19")));
  ASSERT_EQ(::symlink("t.X19", path("link.X19").c_str()), 0);
  const std::string original = readFile(path("t.X19"));
  std::string inPlace = original;  // the same length, the same file, within the clock's tick
  ASSERT_NE(inPlace.find(">10.00<"), std::string::npos);

  struct Road {
    const char* what;
    const char* opened;  // the name this copy opened the file by
    std::function<void()> otherSave;
  } roads[] = {
      {"another copy's save", "t.X19", [&] { otherCopySaves("t.X19", theirs); }},
      {"another copy's save, the file opened through a link", "link.X19", [&] { otherCopySaves("t.X19", theirs); }},
      {"another program rewriting the file in place", "t.X19",
       [&] {
         std::string edited = original;
         edited.replace(edited.find(">10.00<"), 7, ">20.00<");
         std::fstream(path("t.X19"), std::ios::in | std::ios::out | std::ios::binary) << edited;
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    writeFile(path("t.X19"), original);
    open(road.opened);
    road.otherSave();
    const std::string standing = readFile(path("t.X19"));
    change("333");

    platform.answer(AlertAnswer::No);
    book().saveTaxFile();
    ASSERT_EQ(platform.alerts.size(), 1u);
    EXPECT_EQ(platform.alerts[0].text,
              std::string(road.opened) + " has been changed on the disk since it was opened here: another copy of "
              "the program, or another program, saved it. Replace it with the return shown here? What it holds "
              "now will be lost.");
    EXPECT_EQ(platform.alerts[0].buttons, AlertButtons::YesNoDefaultNo);
    EXPECT_EQ(readFile(path("t.X19")), standing);
    EXPECT_FALSE(book().saved);

    platform.clear();
    platform.answer(AlertAnswer::Yes);
    book().saveTaxFile();
    EXPECT_EQ(platform.alerts.size(), 1u);
    EXPECT_TRUE(holds("t.X19", "333.00"));
    EXPECT_TRUE(book().saved);

    // Its own save stands: the next one asks nothing.
    platform.clear();
    change("5");
    book().saveTaxFile();
    EXPECT_TRUE(platform.alerts.empty()) << platform.alertTexts().front();
    EXPECT_TRUE(holds("t.X19", "5.00"));
  }
}

TEST_F(ChangedOnDisk, ACopyWhoseSaveWasReplacedNoLongerCountsItsReturnSaved) {
  ASSERT_TRUE(writeXML(path("t.X19")));
  const std::string theirs = fileHolding("333");
  for (const AlertAnswer answer : {AlertAnswer::Cancel, AlertAnswer::No, AlertAnswer::Yes}) {
    SCOPED_TRACE(static_cast<int>(answer));
    open("t.X19");
    change("444");
    book().saveTaxFile();  // the first save: nothing changed on the disk, nothing asked
    ASSERT_TRUE(platform.alerts.empty()) << platform.alertTexts().front();
    ASSERT_TRUE(book().saved);
    otherCopySaves("t.X19", theirs);

    platform.answer(answer);
    const bool goesOn = book().checkSaved();  // closing the window, New or Open
    ASSERT_EQ(platform.alerts.size(), 1u) << "one question, not a second one before the save";
    EXPECT_EQ(platform.alerts[0].text,
              "t.X19 has been changed on the disk since you saved it here: another copy of the program, or another "
              "program, saved it, and the return shown here is no longer in it. Do you want to save the return shown "
              "here over it?");
    EXPECT_EQ(platform.alerts[0].buttons, AlertButtons::YesNoCancelDefaultNo);
    EXPECT_EQ(goesOn, answer != AlertAnswer::Cancel);
    EXPECT_EQ(book().saved, answer != AlertAnswer::Cancel);
    EXPECT_TRUE(holds("t.X19", answer == AlertAnswer::Yes ? "444.00" : "333.00"));
    platform.clear();
    writeFile(path("t.X19"), theirs);
  }

  // A copy that only read the file held nothing the other copy's save lost.
  open("t.X19");
  otherCopySaves("t.X19", fileHolding("222"));
  EXPECT_TRUE(book().checkSaved());
  EXPECT_TRUE(platform.alerts.empty()) << platform.alertTexts().front();
}

// The close question over another copy's save answered Yes when the filer
// pressed Return, writing over that copy's work: its default is No, as the
// Save question's is.
TEST_F(ChangedOnDisk, TheCloseQuestionOverAnotherCopysSaveDefaultsToNo) {
  ASSERT_TRUE(writeXML(path("t.X19")));
  const std::string theirs = fileHolding("333");
  open("t.X19");
  change("444");
  book().saveTaxFile();
  otherCopySaves("t.X19", theirs);
  EXPECT_TRUE(book().checkSaved());  // Return pressed: the default answer
  ASSERT_EQ(platform.alerts.size(), 1u);
  EXPECT_EQ(platform.alerts[0].buttons, AlertButtons::YesNoCancelDefaultNo);
  EXPECT_EQ(platform.alerts[0].answer, AlertAnswer::No);
  EXPECT_EQ(readFile(path("t.X19")), theirs);
}

// The file open here replaced by something that is no return (an export or
// a PDF another program wrote at its name), or removed: the return shown is
// kept nowhere else, so closing, New and Open ask, even in a copy that only
// read the file. Another return saved there is asked about only by a copy
// whose own save it replaced.
TEST_F(ChangedOnDisk, ClosingAsksWhenTheFileOpenNoLongerHoldsTheReturnShown) {
  ASSERT_TRUE(enter("TOT", "line10100", "55"));
  ASSERT_TRUE(writeXML(path("t.X19")));
  const std::string ours = readFile(path("t.X19"));
  const std::string replacesNo = " since you opened it here, and the return shown here is kept nowhere else. Do you "
                                 "want to save the return shown here ";
  struct Road {
    const char* what;
    std::function<void()> change;
    std::function<void(WorkBook&)> command;  // what the filer does next
    std::string asks;
    AlertButtons buttons;
  } roads[] = {
      {"a PDF written over it, then New", [&] { writeFile(path("t.X19"), "%PDF-1.4 the printed return"); },
       [](WorkBook& b) { b.newTaxFile(); },
       "t.X19 no longer holds the return shown here: another program wrote something else over it" + replacesNo +
           "over it?",
       AlertButtons::YesNoCancelDefaultNo},
      {"an export written over it, then Open", [&] { writeFile(path("t.X19"), "T2125 export\n"); },
       [](WorkBook& b) { b.openTaxFile(); },
       "t.X19 no longer holds the return shown here: another program wrote something else over it" + replacesNo +
           "over it?",
       AlertButtons::YesNoCancelDefaultNo},
      {"removed, then closing", [&] { fs::remove(path("t.X19")); }, [](WorkBook& b) { b.checkSaved(); },
       "t.X19 is no longer on the disk: it was moved or removed" + replacesNo + "under its name again?",
       AlertButtons::YesNoCancel},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    for (const AlertAnswer answer : {AlertAnswer::Cancel, AlertAnswer::Yes}) {
      writeFile(path("t.X19"), ours);
      open("t.X19");
      road.change();
      const std::string standing = fs::exists(path("t.X19")) ? readFile(path("t.X19")) : std::string();
      platform.answer(answer);
      road.command(book());
      ASSERT_FALSE(platform.alerts.empty()) << "nothing was asked";
      EXPECT_EQ(platform.alerts[0].text, road.asks);
      EXPECT_EQ(platform.alerts[0].buttons, road.buttons);
      if (answer == AlertAnswer::Cancel) {
        EXPECT_EQ(platform.alerts.size(), 1u);
        EXPECT_EQ(fs::exists(path("t.X19")) ? readFile(path("t.X19")) : std::string(), standing);
        EXPECT_EQ(disp("line10100", "TOT"), "55.00") << "the return shown stays";
        EXPECT_FALSE(book().saved);
      } else {
        EXPECT_EQ(platform.alerts.size(), 1u) << "Yes is the answer to the replacing too";
        EXPECT_TRUE(holds("t.X19", "55.00"));
      }
      platform.clear();
    }
  }
}

// A name whose link was pointed at another file since this copy opened
// it: Save would replace a file this copy never read (another return), so
// it asks as for a changed file.
TEST_F(ChangedOnDisk, ASaveThroughALinkNowLeadingToAnotherFileAsks) {
  ASSERT_TRUE(writeXML(path("a.X19")));
  writeFile(path("b.X19"), fileHolding("333"));
  const std::string other = readFile(path("b.X19"));
  ASSERT_EQ(::symlink("a.X19", path("link.X19").c_str()), 0);
  open("link.X19");
  fs::remove(path("link.X19"));
  ASSERT_EQ(::symlink("b.X19", path("link.X19").c_str()), 0);
  change("444");

  platform.answer(AlertAnswer::No);
  book().saveTaxFile();
  ASSERT_EQ(platform.alerts.size(), 1u);
  EXPECT_EQ(platform.alerts[0].text,
            "link.X19 has been changed on the disk since it was opened here: another copy of the program, or "
            "another program, saved it. Replace it with the return shown here? What it holds now will be lost.");
  EXPECT_EQ(readFile(path("b.X19")), other);
  EXPECT_FALSE(book().saved);

  platform.clear();
  platform.answer(AlertAnswer::Yes);
  book().saveTaxFile();
  EXPECT_TRUE(holds("b.X19", "444.00"));
  EXPECT_TRUE(fs::is_symlink(path("link.X19")));
  EXPECT_TRUE(book().saved);

  // Save As onto another file than the one open asks nothing of this kind.
  platform.clear();
  change("5");
  platform.saveAnswers.push_back(path("a.X19"));
  book().saveAsTaxFile();
  EXPECT_TRUE(platform.alerts.empty()) << platform.alertTexts().front();
  EXPECT_TRUE(holds("a.X19", "5.00"));
}

// The other copy's save may land just after this copy's rename, while this
// copy still takes note of what it wrote: what it notes is its own return,
// not what stands on the disk by then, so closing it asks.
std::string landsAfterTheRename;  // the other copy's file, renamed over the save
std::string savedFile;

int otherCopySavesOnTheFoldersFlush(int fd) {
  if (!landsAfterTheRename.empty()) fs::rename(std::exchange(landsAfterTheRename, {}), savedFile);
  return ::fsync(fd);
}

TEST_F(ChangedOnDisk, AnotherCopysSaveRightAfterThisOnesRenameIsStillSeen) {
  ASSERT_TRUE(writeXML(path("t.X19")));
  writeFile(path("theirs.X19"), fileHolding("333"));
  open("t.X19");
  change("444");
  landsAfterTheRename = path("theirs.X19");
  savedFile = path("t.X19");
  setFolderSyncForTesting(otherCopySavesOnTheFoldersFlush);
  book().saveTaxFile();
  setFolderSyncForTesting(nullptr);
  ASSERT_TRUE(landsAfterTheRename.empty()) << "the other copy's save did not land";
  ASSERT_TRUE(platform.alerts.empty()) << platform.alertTexts().front();
  ASSERT_TRUE(holds("t.X19", "333.00"));

  platform.answer(AlertAnswer::Cancel);
  EXPECT_FALSE(book().checkSaved());
  ASSERT_EQ(platform.alerts.size(), 1u) << "closing asked nothing: the return shown is in no file";
  EXPECT_NE(platform.alerts[0].text.find("has been changed on the disk since you saved it here"), std::string::npos)
      << platform.alerts[0].text;
  EXPECT_FALSE(book().saved);
}

TEST_F(ChangedOnDisk, AReadOnlyFileIsReplacedOnlyWhenTheUserSaysSo) {
  ASSERT_TRUE(writeXML(path("locked.X19")));
  ASSERT_TRUE(writeXML(path("other.X19")));
  const std::string before = readFile(path("locked.X19"));
  for (const char* name : {"locked.X19", "other.X19"}) ASSERT_EQ(::chmod(path(name).c_str(), 0444), 0);

  // Save of the file open, and Save As onto another one.
  open("locked.X19");
  change("77");
  platform.answer(AlertAnswer::No);
  book().saveTaxFile();
  platform.saveAnswers.push_back(path("other.X19"));
  platform.answer(AlertAnswer::No);
  book().saveAsTaxFile();
  EXPECT_EQ(platform.alertTexts(),
            (std::vector<std::string>{
                "locked.X19 is read-only: it was locked against changes. Replace it with the return shown here all "
                "the same?",
                "other.X19 is read-only: it was locked against changes. Replace it with the return shown here all "
                "the same?"}));
  EXPECT_EQ(platform.alerts[0].buttons, AlertButtons::YesNoDefaultNo);
  EXPECT_EQ(readFile(path("locked.X19")), before);
  EXPECT_EQ(readFile(path("other.X19")), before);
  EXPECT_EQ(fs::status(path("locked.X19")).permissions() & fs::perms::all, static_cast<fs::perms>(0444));
  EXPECT_FALSE(book().saved);
  EXPECT_EQ(book().taxFileName, path("locked.X19"));

  platform.clear();
  platform.answer(AlertAnswer::Yes);
  book().saveTaxFile();
  EXPECT_TRUE(holds("locked.X19", "77.00"));
  EXPECT_TRUE(book().saved);
}

}  // namespace
}  // namespace ledger::testing
