// Two copies of the program with one file open: the second copy's save
// replaced the first's without a word (both were told "saved"), and the
// first still counted its return as saved, so closing it asked nothing. A
// save over a file changed on the disk since this copy read or wrote it,
// or over one the filer made read-only, asks first; the other copy's save
// stands here as what it does to the disk (an atomic rename over the file).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "engine/model/Engine.h"
#include "platform/Files.h"
#include "platform/SavesRecord.h"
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
    EXPECT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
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
    ASSERT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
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
  EXPECT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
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
  EXPECT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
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
  ASSERT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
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

// Another copy's save may land while this copy writes the return out (its
// serializing, the record's flushes, the temporary's write and flush): the
// last look at the file and the rename are one step among the program's
// copies, so that save is seen and asked about, never replaced unasked.
std::string landsWhileWriting;  // the other copy's file, renamed over the one saved

int otherCopySavesWhileThisOneFlushes(int fd) {
  if (!landsWhileWriting.empty()) fs::rename(std::exchange(landsWhileWriting, {}), savedFile);
  return ::fsync(fd);
}

TEST_F(ChangedOnDisk, AnotherCopysSaveLandingWhileThisOneWritesIsAskedAbout) {
  ASSERT_TRUE(writeXML(path("t.X19")));
  savedFile = path("t.X19");
  setFileSyncForTesting(otherCopySavesWhileThisOneFlushes);
  const std::string asked =
      "t.X19 was written on the disk while the return was being saved here: another copy of the program, or "
      "another program, saved it. Replace it with the return shown here? What it holds now will be lost.";
  for (const AlertAnswer answer : {AlertAnswer::No, AlertAnswer::Yes}) {
    SCOPED_TRACE(answer == AlertAnswer::No ? "No" : "Yes");
    const std::string theirs = fileHolding(answer == AlertAnswer::No ? "333" : "555");
    open("t.X19");
    change("444");
    writeFile(path("theirs.X19"), theirs);
    landsWhileWriting = path("theirs.X19");
    platform.answer(answer);
    book().saveTaxFile();
    ASSERT_TRUE(landsWhileWriting.empty()) << "the other copy's save did not land";
    ASSERT_EQ(platform.alertTexts(), std::vector<std::string>{asked});
    EXPECT_EQ(platform.alerts[0].buttons, AlertButtons::YesNoDefaultNo);
    EXPECT_EQ(holds("t.X19", "333.00"), answer == AlertAnswer::No);
    EXPECT_FALSE(holds("t.X19", "555.00"));
    EXPECT_EQ(holds("t.X19", "444.00"), answer == AlertAnswer::Yes);
    EXPECT_EQ(book().saved, answer == AlertAnswer::Yes);
    EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"t.X19"}) << "a temporary was left";
    platform.clear();
  }
  setFileSyncForTesting(nullptr);
  // The save agreed to stands as this copy's own: the next one asks nothing.
  change("5");
  book().saveTaxFile();
  EXPECT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
  EXPECT_TRUE(holds("t.X19", "5.00"));
}

// Another program points the link saved through at another file (the
// spouse's return, never read here) after the save agreed over the file it
// led to, before the writer follows it: what the writer would replace is
// then not what was agreed, and it asks. Here the link is re-pointed while
// the save asks whether to replace the file open, which is read-only.
class RepointingPlatform : public ScriptedPlatform {
 public:
  std::function<void()> whenAsked;
  AlertAnswer alert(const std::string& title, const std::string& text, AlertButtons buttons) override {
    if (whenAsked) std::exchange(whenAsked, {})();
    return ScriptedPlatform::alert(title, text, buttons);
  }
};

// Saves the return open with the read-only question answered Yes and the
// next one No, `repoint` run as the first is asked: what was asked.
std::vector<std::string> saveRepointingWhenAsked(ScriptedPlatform& platform, std::function<void()> repoint) {
  RepointingPlatform asking;
  engine().ui = &asking;
  asking.whenAsked = std::move(repoint);
  asking.answer(AlertAnswer::Yes);  // replace the read-only file open
  asking.answer(AlertAnswer::No);
  thisWorkBook().saveTaxFile();
  engine().ui = &platform;
  return asking.alertTexts();
}

TEST_F(ChangedOnDisk, ALinkPointedElsewhereBeforeTheWriterFollowsItIsAskedAbout) {
  ASSERT_TRUE(writeXML(path("mine.X19")));
  writeFile(path("spouse.X19"), fileHolding("999"));
  const std::string spouses = readFile(path("spouse.X19"));
  ASSERT_EQ(::symlink("mine.X19", path("link.X19").c_str()), 0);
  open("link.X19");
  ASSERT_EQ(::chmod(path("mine.X19").c_str(), 0444), 0);
  change("444");
  EXPECT_EQ(saveRepointingWhenAsked(platform,
                                    [&] {
                                      fs::remove(path("link.X19"));
                                      fs::create_symlink("spouse.X19", path("link.X19"));
                                    }),
            (std::vector<std::string>{"link.X19 is read-only: it was locked against changes. Replace it with the "
                                      "return shown here all the same?",
                                      "link.X19 was pointed at spouse.X19 while the return was being saved here. "
                                      "Replace spouse.X19 with the return shown here? What it holds now will be "
                                      "lost."}));
  EXPECT_EQ(readFile(path("spouse.X19")), spouses);
  EXPECT_FALSE(holds("mine.X19", "444.00"));
  EXPECT_FALSE(book().saved);
  EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{"link.X19", "mine.X19", "spouse.X19"}));
}

// The same with a link to the folder: the file's name is the same in both
// folders, so the question names the folders.
TEST_F(ChangedOnDisk, AFolderLinkPointedElsewhereWhileSavingNamesTheFolders) {
  fs::create_directory(path("a"));
  fs::create_directory(path("b"));
  ASSERT_TRUE(writeXML(path("a/t.X19")));
  writeFile(path("b/t.X19"), fileHolding("999"));
  const std::string spouses = readFile(path("b/t.X19"));
  fs::create_directory_symlink("a", path("work"));
  open("work/t.X19");
  ASSERT_EQ(::chmod(path("a/t.X19").c_str(), 0444), 0);
  change("444");
  const std::vector<std::string> asked = saveRepointingWhenAsked(platform, [&] {
    fs::remove(path("work"));
    fs::create_directory_symlink("b", path("work"));
  });
  const std::string a = fs::canonical(path("a")).string(), b = fs::canonical(path("b")).string();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1], "The folder of t.X19 was pointed at " + b + " (it was " + a +
                                        ") while the return was being saved here. Replace the t.X19 in " + b +
                                        " with the return shown here? What it holds now will be lost.");
  EXPECT_EQ(readFile(path("b/t.X19")), spouses);
  EXPECT_FALSE(holds("a/t.X19", "444.00"));
  EXPECT_FALSE(book().saved);
}

// A link whose target another program flips back and forth while the
// return is saved through it: the file it leads to at the last moment is
// the one checked, and the spouse's return it may lead to (never read here)
// is never replaced unasked.
TEST_F(ChangedOnDisk, ALinkFlippedWhileSavingSendsNothingOverTheFileItNowLeadsTo) {
  ASSERT_TRUE(writeXML(path("mine.X19")));
  writeFile(path("spouse.X19"), fileHolding("999"));
  const std::string spouses = readFile(path("spouse.X19"));
  ASSERT_EQ(::symlink("mine.X19", path("link.X19").c_str()), 0);
  open("link.X19");
  std::atomic<bool> flipping{true};
  struct Flipper {
    std::atomic<bool>& on;
    std::thread thread;
    ~Flipper() {
      on = false;
      thread.join();
    }
  } flipper{flipping, std::thread([&] {
              for (bool toSpouse = true; flipping; toSpouse = !toSpouse) {
                fs::remove(path("flip"));
                fs::create_symlink(toSpouse ? "spouse.X19" : "mine.X19", path("flip"));
                fs::rename(path("flip"), path("link.X19"));
              }
            })};
  int done = 0, asked = 0;
  for (int k = 0; k < 300; ++k) {
    change(std::to_string(1000 + k));
    platform.answers.assign(3, AlertAnswer::No);
    book().saveTaxFile();
    if (book().saved) {
      ++done;
      ASSERT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
    } else {
      ++asked;
      ASSERT_EQ(platform.alerts.size(), 1u);
      EXPECT_EQ(platform.alerts[0].buttons, AlertButtons::YesNoDefaultNo) << platform.alerts[0].text;
    }
    platform.clear();
  }
  flipping = false;
  EXPECT_EQ(readFile(path("spouse.X19")), spouses) << done << " saves done, " << asked << " asked about";
  EXPECT_GT(done, 0);
}

// Four copies of the program open one return, change it and save it as
// fast as they can, 120 times each. Each save that says it was done
// replaced exactly the return its copy had read or written last; a copy
// whose save is asked about answers No and opens the file again. So the
// saves done form one chain from the first file to the last, each the
// successor of one other: two saves replacing the same return would be one
// save lost without a word.
TEST_F(ChangedOnDisk, FourCopiesSavingOneFileNeverReplaceASaveUnasked) {
  constexpr int kCopies = 4, kSaves = 120;
  ASSERT_TRUE(enter("TOT", "line10100", "1"));
  ASSERT_TRUE(writeXML(path("shared.X19")));
  const auto marker = [this] {
    std::string shown = disp("line10100", "TOT");
    std::erase(shown, ',');
    return std::stol(shown);
  };
  std::vector<pid_t> copies;
  for (int c = 0; c < kCopies; ++c) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      std::ofstream log(path("log" + std::to_string(c)));
      const auto reopen = [&] { return book().openPanelDidEnd(path("shared.X19")); };
      bool ok = reopen();
      long prev = ok ? marker() : 0;
      for (int s = 0; ok && s < kSaves; ++s) {
        const long value = (c + 1) * 1000 + s;
        ok = enter("TOT", "line10100", std::to_string(value));
        book().saved = false;
        platform.clear();
        platform.answers.assign(3, AlertAnswer::No);
        book().saveTaxFile();
        if (book().saved && platform.alerts.empty()) {
          log << "saved " << value << " " << prev << "\n";
          prev = value;
        } else if (!book().saved && platform.alerts.size() == 1 &&
                   platform.alerts[0].buttons == AlertButtons::YesNoDefaultNo) {
          log << "asked\n";
          ok = reopen();
          prev = marker();
        } else {
          log << "failed";
          for (const std::string& text : platform.alertTexts()) log << " " << text;
          log << "\n";
          ok = false;
        }
      }
      log.close();
      ::_exit(ok ? 0 : 1);
    }
    copies.push_back(pid);
  }
  for (pid_t pid : copies) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy failed";
  }
  std::map<long, std::vector<long>> successors;
  int saves = 0, asks = 0;
  for (int c = 0; c < kCopies; ++c) {
    std::istringstream in(readFile(path("log" + std::to_string(c))));
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::string what;
      long value = 0, prev = 0;
      words >> what >> value >> prev;
      if (what == "saved") {
        successors[prev].push_back(value);
        ++saves;
      } else if (what == "asked") {
        ++asks;
      } else {
        ADD_FAILURE() << "copy " << c << ": " << line;
      }
    }
  }
  long last = 1;
  int chained = 0;
  for (auto it = successors.find(last); it != successors.end(); it = successors.find(last)) {
    ASSERT_EQ(it->second.size(), 1u) << "the saves of " << ::testing::PrintToString(it->second) << " all replaced "
                                     << last << ": all but one were lost without a word (" << saves << " saves, "
                                     << asks << " asked about)";
    last = it->second[0];
    ++chained;
  }
  EXPECT_EQ(chained, saves) << "saves done that replaced a return no save left";
  ASSERT_TRUE(book().openPanelDidEnd(path("shared.X19")));
  EXPECT_EQ(marker(), last) << "the file does not hold the last save done";
  EXPECT_GT(saves, 0);
  for (const std::string& entry : filesIn(dir_))
    EXPECT_EQ(entry.find(kTemporaryMark), std::string::npos) << entry << " was left";
}

}  // namespace
}  // namespace ledger::testing

namespace ledger::testing {
namespace {

// Runs `work` in a child process given `seconds` to end; whether it ended in
// time and held. A save that never returns fails the test here rather than
// holding the run up.
bool endsInTime(const std::function<bool()>& work, unsigned seconds = 20) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(seconds);
    ::_exit(work() ? 0 : 1);
  }
  int status = 0;
  return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The folder this process works in, put back when the test ends.
class InFolder {
 public:
  explicit InFolder(const std::string& folder) : before_(fs::current_path()) { fs::current_path(folder); }
  ~InFolder() { fs::current_path(before_); }

 private:
  fs::path before_;
};

// After an open, a save under a name without its folder that no file held
// yet ("new.X19") spun for good: its stamp named the file "new.X19" while
// the writer's last look named it by its folder's real path, so the look
// never found what was agreed and the save began again, unasked, for ever.
// Every name a save is given (bare, in a folder below, a link to a file not
// yet there) is saved once and the next save asks nothing; and a return
// opened by a bare name is saved in the folder it was opened from, whatever
// folder the program works in by then.
TEST_F(ChangedOnDisk, ASaveUnderABareNewNameEndsAndTheNextAsksNothing) {
  fs::create_directory(path("sub"));
  fs::create_directory(path("elsewhere"));
  ASSERT_TRUE(enter("TOT", "line10100", "10"));
  ASSERT_TRUE(writeXML(path("t.X19")));
  ASSERT_EQ(::symlink("sub/behind.X19", path("link.X19").c_str()), 0);
  const InFolder here(dir_);
  ASSERT_TRUE(book().openHandedOverFile("t.X19")) << platform.alertsSaid();
  EXPECT_EQ(book().taxFileName, path("t.X19"));
  struct Case {
    const char* name;  // as the save is given it
    const char* file;  // what holds the return then
  } cases[] = {
      {"new.X19", "new.X19"},
      {"sub/new.X19", "sub/new.X19"},
      {"./sub/../other.X19", "other.X19"},
      {"link.X19", "sub/behind.X19"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(endsInTime([&] {
      platform.clear();
      if (!enter("TOT", "line10100", "20") || !book().saveTaxFileLocal(c.name) || !platform.alerts.empty())
        return false;
      // Its own save stands: the next asks nothing.
      return enter("TOT", "line10100", "30") && book().saveTaxFileLocal(c.name) && platform.alerts.empty() &&
             holds(c.file, "30.00");
    }));
    EXPECT_TRUE(holds(c.file, "30.00"));
  }
  EXPECT_TRUE(fs::is_symlink(path("link.X19")));
  // The file opened by its bare name was moved away before Save: the save
  // writes it where it was opened from.
  fs::remove(path("t.X19"));
  EXPECT_TRUE(endsInTime([&] {
    const InFolder away(path("elsewhere"));
    platform.clear();
    platform.answer(AlertAnswer::Yes);
    change("40");
    book().saveTaxFile();
    return book().saved;
  }));
  EXPECT_TRUE(holds("t.X19", "40.00"));
  EXPECT_EQ(filesIn(path("elsewhere")), std::vector<std::string>{});
}

}  // namespace
}  // namespace ledger::testing

namespace ledger::testing {
namespace {

// A network disk whose reply to the rename was lost: the rename onto the
// test's file is made, or not, and reported failed with `lostReplyError`;
// another program may put its own file there just after (`thenTheirs`).
int lostReplyError = EIO;
bool renameMade = true;
std::string thenTheirs;  // a file renamed onto the name after the rename, when not empty
int renameWithLostReply(const char* from, const char* to, bool noReplace) {
  const std::string target = to;
  const bool ours = target.ends_with("/t.X19") || target.ends_with("/t.pdf") || target.ends_with("/t\n.X19") ||
                    target.ends_with("/t\n.pdf");
  if (!ours) return noReplace ? ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) : ::rename(from, to);
  if (renameMade && ::rename(from, to) != 0) return -1;
  if (!thenTheirs.empty()) ::rename(thenTheirs.c_str(), to);
  errno = lostReplyError;
  return -1;
}

class LostRenameReply : public ChangedOnDisk {
 protected:
  void TearDown() override {
    setRenameForTesting(nullptr);
    ChangedOnDisk::TearDown();
  }
  std::string said() const { return platform.alertsSaid(); }
};

// The rename onto the return was made but reported EIO, ESTALE or ENOENT:
// the save said "the file that was there is unchanged" while the file held
// the new return, and the next save of the same copy asked about "another
// copy ... saved it". What stands at the name is looked at: the save made
// is said saved; one not made, unchanged; one that cannot be told, that it
// may not have been made, and the file then holding this copy's return is
// never taken for another copy's save. The PDF write likewise.
TEST_F(LostRenameReply, ARenameMadeButReportedFailedIsToldAsWhatStandsThere) {
  ASSERT_TRUE(enter("TOT", "line10100", "10"));
  ASSERT_TRUE(writeXML(path("t.X19")));
  open("t.X19");
  setRenameForTesting(renameWithLostReply);
  for (const int error : {EIO, ESTALE, ENOENT}) {
    SCOPED_TRACE(std::strerror(error));
    lostReplyError = error;
    // Made: saved, and the next save asks nothing.
    renameMade = true;
    platform.clear();
    change("20");
    book().saveTaxFile();
    EXPECT_TRUE(book().saved) << said();
    EXPECT_TRUE(platform.alerts.empty()) << said();
    EXPECT_TRUE(holds("t.X19", "20.00"));
    setRenameForTesting(nullptr);
    change("25");
    book().saveTaxFile();
    EXPECT_TRUE(platform.alerts.empty()) << said();
    setRenameForTesting(renameWithLostReply);

    // Not made: unchanged, as before.
    renameMade = false;
    platform.clear();
    change("30");
    book().saveTaxFile();
    EXPECT_FALSE(book().saved);
    EXPECT_NE(said().find("the file that was there is unchanged"), std::string::npos) << said();
    EXPECT_TRUE(holds("t.X19", "25.00"));
    EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"t.X19"}) << "the temporary goes";
  }

  // Made, then another program's file put there before the look: whether
  // it was made cannot be told.
  renameMade = true;
  lostReplyError = EIO;
  writeFile(path("theirs"), fileHolding("777"));
  thenTheirs = path("theirs");
  platform.clear();
  change("40");
  book().saveTaxFile();
  thenTheirs.clear();
  EXPECT_FALSE(book().saved);
  ASSERT_EQ(platform.alerts.size(), 1u) << said();
  EXPECT_EQ(said().find("unchanged"), std::string::npos) << said();
  EXPECT_NE(said().find("The return may not have been saved to " + path("t.X19") + ". The disk reported an error ("),
            std::string::npos)
      << said();
  // Had the rename been made as the disk came back, the file holding this
  // copy's return is its own save: the next save asks nothing.
  setRenameForTesting(nullptr);
  writeFile(path("t.X19"), fileHolding("40"));
  platform.clear();
  change("50");
  book().saveTaxFile();
  EXPECT_TRUE(platform.alerts.empty()) << said();
  EXPECT_TRUE(holds("t.X19", "50.00"));

  // The PDF write: made is written; cannot be told is said so, never "unchanged".
  setRenameForTesting(renameWithLostReply);
  renameMade = true;
  std::string why;
  EXPECT_TRUE(writeFileAtomically(path("t.pdf"), "%PDF-1.4 printed", &why)) << why;
  EXPECT_EQ(readFile(path("t.pdf")), "%PDF-1.4 printed");
  writeFile(path("theirs"), "%PDF-1.4 of another program");
  thenTheirs = path("theirs");
  EXPECT_FALSE(writeFileAtomically(path("t.pdf"), "%PDF-1.4 printed again", &why));
  thenTheirs.clear();
  EXPECT_EQ(why.find("unchanged"), std::string::npos) << why;
  EXPECT_NE(why.find("what stands there now cannot be told"), std::string::npos) << why;
  renameMade = false;
  EXPECT_FALSE(writeFileAtomically(path("t.pdf"), "%PDF-1.4 printed a third time", &why));
  EXPECT_NE(why.find("unchanged"), std::string::npos) << why;
}

// The words of a rename that may or may not have been made put a name's
// line end in the message as it stood, breaking its lines: the name is
// shown as its own, on the save's road and the PDF write's.
TEST_F(LostRenameReply, AMayNotHaveBeenMadeMessageShowsALineEndInTheNameAsItsOwn) {
  ASSERT_TRUE(enter("TOT", "line10100", "10"));
  setRenameForTesting(renameWithLostReply);
  renameMade = true;
  lostReplyError = EIO;
  writeFile(path("theirs"), fileHolding("777"));
  thenTheirs = path("theirs");
  platform.clear();
  EXPECT_FALSE(book().saveTaxFileLocal(path("t\n.X19")));
  EXPECT_NE(said().find("The return may not have been saved to " + path("t\\n.X19") +
                        ". The disk reported an error (" + std::strerror(EIO) + ") as t\\n.X19 was being replaced"),
            std::string::npos)
      << said();

  writeFile(path("theirs"), "%PDF-1.4 of another program");
  std::string why;
  EXPECT_FALSE(writeFileAtomically(path("t\n.pdf"), "%PDF-1.4 printed", &why));
  thenTheirs.clear();
  EXPECT_NE(why.find(" as t\\n.pdf was being replaced"), std::string::npos) << why;
  EXPECT_EQ(why.find('\n'), std::string::npos) << why;
}

}  // namespace
}  // namespace ledger::testing
