// New, Open, Save, Save As and the re-file copy through scripted panels.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "interview/model/InterviewPages.h"
#include "platform/Files.h"
#include "storage/TaxFileFormat.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;

// Fixture whose tests queue answers on platform (answer, saveAnswers, openAnswers) before running
// a workbook command, then read back what platform recorded: panels, alerts, window title,
// settings. The order matters, since the command takes its answers while it runs. A panel that
// finds no queued answer counts as cancelled, and several tests rely on this instead of queuing
// anything.
class Commands : public StorageTest {
 protected:
  WorkBook& book() { return thisWorkBook(); }
  // A change made in the editor: the value, and the file marked unsaved.
  void change(const std::string& form, const std::string& field, const std::string& value, int ret = 0) {
    EXPECT_TRUE(enter(form, field, value, 0, ret));
    // Cleared directly, so that the save question comes up whatever enter itself does to the mark.
    book().saved = false;
  }
};

TEST_F(Commands, OpeningTheWorkbookNamesTheNewReturnAndLearnsFixedSeparators) {
  EXPECT_EQ(book().taxFileName, "newtaxfile.X19");
  EXPECT_EQ(platform.windowTitle, "Ledgerline 2019 - newtaxfile.X19");
  // Two separate marks: saved says there are no changes to lose, so no question is asked;
  // taxFileSaved says the return already has a file, so Save may write without a panel. A new
  // return starts with the first true and the second false.
  EXPECT_TRUE(book().saved);
  EXPECT_FALSE(book().taxFileSaved);
  EXPECT_EQ(engine().decimalSep, '.');
  EXPECT_EQ(engine().groupSep, ',');
}

TEST_F(Commands, TheSaveQuestionNamesTheFileAndTellsANewReturnAboutTheFile) {
  change("TOT", "line10100", "5");
  platform.answer(AlertAnswer::Cancel);
  // False tells the calling command to stop; true lets it go on.
  EXPECT_FALSE(book().checkSaved());
  EXPECT_EQ(platform.lastAlertText(),
            "Do you want to save the changes you made to newtaxfile.X19?\n\n"
            "(You will need the .X19 file to review the tax return.)");
  EXPECT_EQ(platform.alerts.back().buttons, AlertButtons::YesNoCancel);

  // With a name other than newtaxfile.X19 the hint about the .X19 file falls away, and the
  // question shows the full path, unlike the window title.
  book().changeFileName(path("named.X19"));
  platform.answer(AlertAnswer::Cancel);
  EXPECT_FALSE(book().checkSaved());
  EXPECT_EQ(platform.lastAlertText(),
            "Do you want to save the changes you made to " + path("named.X19") + "?");
  // Cancel keeps the unsaved mark, so the same changes can be asked about again just below.
  EXPECT_FALSE(book().saved);

  platform.answer(AlertAnswer::No);
  EXPECT_TRUE(book().checkSaved());
  EXPECT_TRUE(book().saved);  // the changes were given up
}

TEST_F(Commands, YesToTheQuestionButCancelledPanelStopsTheCommand) {
  change("TOT", "line10100", "5");
  platform.answer(AlertAnswer::Yes);  // save: the panel is cancelled (no answer queued)
  book().newTaxFile();
  // One recorded panel proves that Yes went on to the save; its cancellation must then stop New as
  // well, or the entered 5 would be wiped without ever reaching a file.
  EXPECT_EQ(platform.savePanels.size(), 1u);
  EXPECT_FALSE(book().saved);
  EXPECT_EQ(disp("line10100", "TOT"), "5.00");
}

// The first Save has no file to write to, so it acts like Save As; it then sets taxFileSaved,
// which is what makes the second Save in this test silent.
TEST_F(Commands, SaveOfANewReturnAsksForANameThenWritesThere) {
  change("TOT", "line10100", "1234");
  platform.saveAnswers.push_back(path("Smith.X19"));
  book().saveTaxFile();
  ASSERT_EQ(platform.savePanels.size(), 1u);
  EXPECT_EQ(platform.savePanels[0].folder, dir_);  // the home folder
  EXPECT_EQ(platform.savePanels[0].proposedName, "newtaxfile.X19");
  EXPECT_EQ(platform.savePanels[0].fileType, "X19");
  EXPECT_EQ(book().taxFileName, path("Smith.X19"));
  EXPECT_EQ(platform.windowTitle, "Ledgerline 2019 - Smith.X19") << "the file's name, not its path";
  EXPECT_TRUE(book().saved);
  EXPECT_TRUE(book().taxFileSaved);
  // The folder of the chosen file, without its name, is kept as a setting; the open panel starts
  // from it later.
  EXPECT_EQ(platform.setting("StartingDirectory", ""), dir_);
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"Smith.X19"});  // no temporary left behind

  // The next Save writes at once, over the file.
  change("TOT", "line10100", "99");
  book().saveTaxFile();
  // Still the one panel of the first Save, as the list was not cleared in between.
  EXPECT_EQ(platform.savePanels.size(), 1u);
  EXPECT_TRUE(book().saved);
  // Values are stored as they are displayed: 99 typed becomes 99.00 in the file.
  EXPECT_NE(readFile(path("Smith.X19")).find(">99.00</field>"), std::string::npos);
}

TEST_F(Commands, CancelledSaveAsChangesNothing) {
  book().changeFileName(path("a.X19"));
  // Only the marks claim that a.X19 exists; nothing was written, so the folder must still be empty
  // after the cancelled panel.
  book().taxFileSaved = true;
  change("TOT", "line10100", "5");
  book().saveAsTaxFile();
  EXPECT_EQ(platform.savePanels.size(), 1u);
  EXPECT_EQ(book().taxFileName, path("a.X19"));
  EXPECT_EQ(platform.windowTitle, "Ledgerline 2019 - a.X19");
  EXPECT_FALSE(book().saved);
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(Commands, AFailedSaveKeepsTheOldFileTheNameAndTheUnsavedMark) {
  // The old file is whole after a write that fails half-way: the target is
  // replaced only by a complete temporary file.
  fs::create_directory(path("blocked.X19"));
  // A folder stands where the file should go, so putting the finished temporary file in its place
  // has to fail. The file inside shows that the folder was not removed to make room.
  writeFile(path("blocked.X19") + "/keep", "old");
  change("TOT", "line10100", "5");
  platform.saveAnswers.push_back(path("blocked.X19"));
  book().saveAsTaxFile();
  // Comparing the whole list also checks that the failure is reported once, not by several layers
  // in turn.
  ASSERT_EQ(platform.alertTexts(),
            std::vector<std::string>{"Failed to save file.\nThe name chosen is that of a folder; choose a file name."});
  EXPECT_EQ(readFile(path("blocked.X19") + "/keep"), "old");
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"blocked.X19"});  // temporary removed
  EXPECT_EQ(book().taxFileName, "newtaxfile.X19");
  EXPECT_EQ(platform.windowTitle, "Ledgerline 2019 - newtaxfile.X19");
  // Had this mark been set by the failed save, the next Save would skip the panel and try a file
  // that was never made.
  EXPECT_FALSE(book().taxFileSaved);
  EXPECT_FALSE(book().saved);

  // Drops the first alert, so that the list compared below holds the second failure alone.
  platform.clear();
  platform.saveAnswers.push_back(path("no/such/folder/x.X19"));
  book().saveAsTaxFile();
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Failed to save file.\nThere is no folder " +
                                                             path("no/such/folder") +
                                                             ": it was moved or removed, or never made. Choose a "
                                                             "folder that exists."});
  EXPECT_EQ(book().taxFileName, "newtaxfile.X19");
}

TEST_F(Commands, ASavedFileIsReadableByItsOwnerOnly) {
  platform.saveAnswers.push_back(path("private.X19"));
  book().saveAsTaxFile();
  struct stat st {};
  ASSERT_EQ(::stat(path("private.X19").c_str(), &st), 0);
  // The mask keeps the permission bits and drops the file type. 0600 is read and write for the
  // owner and nothing for others; a file created in the ordinary way under a umask of 022 would be
  // 0644 and fail here.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Commands, ReFileCopyOfACoupleMarksBothReturnsAndNamesTheCopy) {
  // Two returns are in use from here on, so the command has to mark the second one as well as the
  // first.
  engine().taxpayerNumber = 2;
  // Filled beforehand so that the emptying checked below can be seen.
  engine().taxpayer(0).ReFileXML = "<answer/>";
  engine().taxpayer(1).ReFileXML = "<answer/>";
  book().changeFileName(path("a.b.X19"));
  book().taxFileSaved = true;
  platform.saveAnswers.push_back(path("a-R.X19"));
  book().saveAsReFile();
  ASSERT_EQ(platform.savePanels.size(), 1u);
  // Both dots of a.b.X19 matter: the part before the first is kept, the part between them is lost.
  EXPECT_EQ(platform.savePanels[0].proposedName, "a-R.X19");
  EXPECT_EQ(disp("ReFile", "ID", 0, 0), "Ready");
  EXPECT_EQ(disp("ReFile", "ID", 0, 1), "Ready");
  EXPECT_EQ(engine().taxpayer(0).ReFileXML, "");
  EXPECT_EQ(engine().taxpayer(1).ReFileXML, "");
  // The workbook's own ReFile mark must not outlast the command, whatever it was while the copy
  // was written.
  EXPECT_FALSE(book().ReFile);
  EXPECT_EQ(platform.windowTitle, "Ledgerline 2019 - a-R.X19");
  // The mark is in the written file, so it has to be set before the write, not after it succeeds.
  EXPECT_NE(readFile(path("a-R.X19")).find("<field name=\"ReFile\" type=\"0\">Ready</field>"),
            std::string::npos);
}

// As the returns are marked before the file is written, a failed write must undo both changes: the
// field on ID and the emptied ReFileXML. The folder "missing" is never created, which makes the
// write fail.
TEST_F(Commands, AReFileCopyThatCannotBeWrittenPutsTheMarksBack) {
  engine().taxpayer(0).ReFileXML = "<answer/>";
  set("ID", "ReFile", "");
  platform.saveAnswers.push_back(path("missing/x-R.X19"));
  book().saveAsReFile();
  EXPECT_EQ(disp("ReFile", "ID"), "");
  EXPECT_EQ(engine().taxpayer(0).ReFileXML, "<answer/>");
}

TEST_F(Commands, ReFileNamesAreCutAtTheFirstAndLastDot) {
  // For a.b.X19 the first dot gives "a" and the last gives ".X19"; with "-R" between them the
  // proposal is a-R.X19. With a single dot both cuts fall at the same place, so Smith.X19 gives
  // Smith-R.X19.
  for (const auto& [name, proposed] : std::vector<std::pair<std::string, std::string>>{
           {"Smith.X19", "Smith-R.X19"}, {"a.b.X19", "a-R.X19"}, {"newtaxfile.X19", "newtaxfile-R.X19"}}) {
    // Each round checks panel 0, so the panel of the round before has to go first.
    platform.savePanels.clear();
    // The folder takes no part in the proposed name. It need not exist either, since the
    // unanswered panel cancels the copy before anything is written.
    book().changeFileName("/somewhere/" + name);
    book().saveAsReFile();
    ASSERT_EQ(platform.savePanels.size(), 1u);
    EXPECT_EQ(platform.savePanels[0].proposedName, proposed);
  }
}

TEST_F(Commands, CancelledOpenLeavesTheReturnsUntouched) {
  change("TOT", "line10100", "5");
  // No lets the command go on to the open panel, which is then cancelled. Declining to save does
  // not empty the return by itself: the 5.00 is still there afterwards.
  platform.answer(AlertAnswer::No);
  book().openTaxFile();
  ASSERT_EQ(platform.openPanels.size(), 1u);
  EXPECT_EQ(platform.openPanels[0].folder, dir_);  // home: no folder stored yet
  EXPECT_EQ(platform.openPanels[0].fileType, "X19");
  EXPECT_EQ(disp("line10100", "TOT"), "5.00");
}

TEST_F(Commands, OpenReadsTheChosenFileAndRemembersItsFolder) {
  fs::create_directory(path("returns"));
  change("TOT", "line10100", "321");
  change("ID", "dec31_province", "MB");
  platform.saveAnswers.push_back(path("returns/mine.X19"));
  book().saveAsTaxFile();
  // Starts the program state afresh, so that the values checked below can only come from the file.
  restart();

  // The earlier save stored the folder of returns. A different value here shows both halves: the
  // panel starts from the setting as it stands, and a successful open writes the new folder over
  // it.
  platform.setSetting("StartingDirectory", "/nowhere");
  platform.openAnswers.push_back(path("returns/mine.X19"));
  book().openTaxFile();
  ASSERT_EQ(platform.openPanels.size(), 1u);
  EXPECT_EQ(platform.openPanels[0].folder, "/nowhere");
  EXPECT_EQ(platform.setting("StartingDirectory", ""), path("returns"));
  EXPECT_EQ(disp("line10100", "TOT"), "321.00");
  EXPECT_EQ(book().taxFileName, path("returns/mine.X19"));
  EXPECT_EQ(platform.windowTitle, "Ledgerline 2019 - mine.X19");
  EXPECT_TRUE(book().saved);
  EXPECT_TRUE(book().taxFileSaved);
  // Opening also places the interview: both pages count as shown, and the current page is the one
  // last loaded into the view.
  InterviewPages& pages = *engine().taxpayer(0).interviewPages;
  EXPECT_TRUE(pages.getShowed("I1mn2"));
  EXPECT_TRUE(pages.getShowed("I2mn1"));
  EXPECT_EQ(pages.currPage, pages.findPage2("I2mn1"));
  // The visited provinces follow the province entered in the opened return.
  EXPECT_EQ(engine().visitedProvince, std::vector<std::string>{"MB"});
  EXPECT_EQ(platform.interviewLoads.back(), "I2mn1");
  EXPECT_EQ(platform.idLoads, 1);
  EXPECT_EQ(platform.taxpayerItems, (std::pair<std::string, std::string>{"Taxpayer 1", "Add spouse return"}));
}

TEST_F(Commands, OpenReplacesTheWorkInProgressWhole) {
  EXPECT_TRUE(enter("TOT", "line10100", "10"));
  // The file holds the state before the other work is added, so anything of that work found after
  // the open is a leftover.
  ASSERT_TRUE(writeXML(path("small.X19")));
  // Other work: a couple with slips and a child copy.
  engine().taxpayerNumber = 2;
  engine().taxpayer(0).addForm("SLIP");
  engine().taxpayer(0).addForm("SLIP");
  // Goes into the second slip copy, index 1, which also gets the child copy on the next line; the
  // open has to remove the copy and its child together.
  EXPECT_TRUE(enter("SLIP", "box14", "70", 1));
  addMotorChild(*engine().taxpayer(0).form("SLIP")->formDatas[1]);
  EXPECT_TRUE(enter("TOT", "note", "other work"));
  EXPECT_TRUE(enter("TOT", "line10100", "5", 0, 1));
  // Without this mark the open could stop at the save question, for which no answer is queued.
  book().saved = true;

  platform.openAnswers.push_back(path("small.X19"));
  book().openTaxFile();
  EXPECT_TRUE(platform.alerts.empty());
  EXPECT_EQ(engine().taxpayerNumber, 1);
  // The slip form goes back to a single copy, while MOTOR, whose copies hang on a parent, goes
  // back to none.
  EXPECT_EQ(engine().taxpayer(0).form("SLIP")->formDatas.size(), 1u);
  EXPECT_TRUE(engine().taxpayer(0).form("MOTOR")->formDatas.empty());
  EXPECT_EQ(disp("note", "TOT"), "");
  EXPECT_EQ(disp("line10100", "TOT"), "10.00");
  EXPECT_EQ(num("slips", "TOT"), 0);  // the other work's slip is gone
}

// A file the desktop hands over (the command line, "open with") that cannot
// be opened opened nothing and said nothing: it says why, in the words
// File > Open gives for the same name, and the work stays as it was.
TEST_F(Commands, AFileHandedOverThatCannotBeOpenedSaysWhyAsOpenDoes) {
  // The targets are relative, so they are looked up from the link's own folder. gone.X19 is never
  // made, loop.X19 leads to itself, and one.X19 and two.X19 lead to each other, so following them
  // never reaches a file.
  fs::create_directory(path("folder.X19"));
  ASSERT_EQ(::symlink("gone.X19", path("dangling.X19").c_str()), 0);
  ASSERT_EQ(::symlink("loop.X19", path("loop.X19").c_str()), 0);
  ASSERT_EQ(::symlink("two.X19", path("one.X19").c_str()), 0);
  ASSERT_EQ(::symlink("one.X19", path("two.X19").c_str()), 0);
  ASSERT_EQ(::symlink("folder.X19", path("tofolder.X19").c_str()), 0);
  change("TOT", "line10100", "5");
  book().changeFileName(path("work.X19"));
  book().taxFileSaved = true;
  // Keeps the save question out of the way: it would add an alert of its own to the lists compared
  // below.
  book().saved = true;
  const std::string before = returnsSnapshot();
  const std::string cwd = fs::current_path();
  // The bare names in the table are resolved from the current folder. That folder belongs to the
  // whole process, so the old one is kept and restored at the end for the tests that follow.
  fs::current_path(dir_);
  struct Case {
    std::string name, says;
  } cases[] = {
      {path("dangling.X19"), "dangling.X19 is a link to gone.X19, which does not exist."},
      {path("loop.X19"), "loop.X19 is a link that leads to no file: this year's return is opened from the file itself."},
      {path("one.X19"), "one.X19 is a link that leads to no file: this year's return is opened from the file itself."},
      {path("folder.X19"), "It is a folder, not a tax file."},
      {path("tofolder.X19"), "It is a folder, not a tax file."},
      {path("missing.X19"), "There is no file of that name."},
      {path("nofolder/missing.X19"), "There is no file of that name."},
      // The same names as the desktop may give them, from the folder the program runs in.
      {"dangling.X19", "dangling.X19 is a link to gone.X19, which does not exist."},
      {"loop.X19", "loop.X19 is a link that leads to no file"},
      {"folder.X19", "It is a folder, not a tax file."},
      {"missing.X19", "There is no file of that name."},
      // A name ending in "/" names a folder: said as such, never as a name left empty.
      {"folder.X19/", "It is a folder, not a tax file."},
      {"tofolder.X19//", "It is a folder, not a tax file."},
      {path("dangling.X19") + "/", "There is no file of that name."},
      {"missing.X19/", "There is no file of that name."},
  };
  for (const Case& c : cases) {
    platform.clear();
    EXPECT_FALSE(book().openHandedOverFile(c.name)) << c.name;
    const std::vector<std::string> handedOver = platform.alertTexts();
    ASSERT_EQ(handedOver.size(), 1u) << c.name;
    // A search, not a comparison, because the table may give just a part of the message, as it
    // does for the bare loop.X19.
    EXPECT_NE(handedOver[0].find(c.says), std::string::npos) << c.name << ": " << handedOver[0];
    // Empties the alerts between the two ways of opening, so that the second list can be compared
    // with the first word for word.
    platform.clear();
    platform.openAnswers.push_back(c.name);
    book().openTaxFile();
    EXPECT_EQ(platform.alertTexts(), handedOver) << c.name;
    EXPECT_EQ(returnsSnapshot(), before) << c.name;
    EXPECT_EQ(book().taxFileName, path("work.X19")) << c.name;
  }
  fs::current_path(cwd);
}

// A name typed in the open panel passes its filter: last year's file was
// read as this year's return, and the next Save wrote it over in this
// year's format. Every open refuses a file that is not this year's.
TEST_F(Commands, LastYearsFileIsNeverOpenedAsThisYearsReturn) {
  EXPECT_TRUE(enter("TOT", "line10100", "10"));
  ASSERT_TRUE(writeXML(path("lastyear.X19")));
  // The content is a valid file of this year under another ending, so the refusal can rest on the
  // name alone and not on a failed read.
  fs::rename(path("lastyear.X19"), path("lastyear.X18"));
  fs::copy_file(path("lastyear.X18"), path("lastyear.TD9"));
  const std::string lastYear = readFile(path("lastyear.X18"));
  // Makes the open return differ from the file, 5 against 10, so that a file read by mistake would
  // change the snapshot.
  EXPECT_TRUE(enter("TOT", "line10100", "5"));
  book().saved = true;
  const std::string before = returnsSnapshot();

  struct Case {
    std::string file, message;
  } cases[] = {
      {path("lastyear.X18"),
       "Last year's tax file lastyear.X18 is not opened as this year's return: it is brought into this year's "
       "return with File > Start from Last Year's Return."},
      {path("lastyear.TD9"),
       "lastyear.TD9 is not a tax file of this year: this year's returns are kept in files ending in \".X19\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    platform.clear();
    platform.openAnswers.push_back(c.file);
    book().openTaxFile();
    EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(returnsSnapshot(), before);
    EXPECT_EQ(book().taxFileName, "newtaxfile.X19");
    EXPECT_EQ(platform.windowTitle, "Ledgerline 2019 - newtaxfile.X19");
    EXPECT_FALSE(book().taxFileSaved);
  }
  // The name's case is the desktop's: "mine.x19" is this year's file.
  fs::copy_file(path("lastyear.X18"), path("mine.x19"));
  // The same content under an accepted ending loads, which confirms that the refusals above were
  // not due to the content.
  EXPECT_TRUE(loadXML(path("mine.x19")));

  // Save of the work in progress goes through the panel, never over the file.
  book().changeFileName(path("lastyear.X18"));
  // Sets up the dangerous state by hand: a return said to have its own file, which is last year's.
  // Save would normally write there without asking.
  book().taxFileSaved = true;
  platform.clear();
  book().saveTaxFile();
  ASSERT_EQ(platform.savePanels.size(), 1u);
  // The refused ending is replaced and the rest of the name kept, so lastyear.X18 is proposed as
  // lastyear.X19.
  EXPECT_EQ(platform.savePanels[0].proposedName, "lastyear.X19");
  EXPECT_EQ(readFile(path("lastyear.X18")), lastYear);
}

TEST_F(Commands, SaveAsRefusesANameThatIsNotThisYearsAndAsksAgain) {
  writeFile(path("lastyear.X18"), "last year's return");
  change("TOT", "line10100", "5");
  // The answers are used in order: the first panel gets the refused name, the panel opened after
  // the alert gets the good one.
  platform.saveAnswers.push_back(path("lastyear.X18"));
  platform.saveAnswers.push_back(path("lastyear.X19"));
  book().saveAsTaxFile();
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"This year's return is not saved over last year's tax file lastyear.X18: "
                                     "choose a name ending in \".X19\"."});
  ASSERT_EQ(platform.savePanels.size(), 2u);
  // The second panel opens in the folder of the refused name, so the user does not have to find it
  // again.
  EXPECT_EQ(platform.savePanels[1].folder, dir_);
  EXPECT_EQ(platform.savePanels[1].proposedName, "lastyear.X19");
  EXPECT_EQ(readFile(path("lastyear.X18")), "last year's return");
  EXPECT_EQ(book().taxFileName, path("lastyear.X19"));
  EXPECT_TRUE(book().saved);
  ASSERT_TRUE(loadXML(path("lastyear.X19")));
  EXPECT_EQ(disp("line10100", "TOT"), "5.00");

  // Cancelled after a refusal: nothing written, nothing moved.
  platform.clear();
  // Emptied so that the two panels counted below belong to this Save As.
  platform.savePanels.clear();
  change("TOT", "line10100", "6");
  // The only answer queued: after notes.txt is refused, the second panel finds none and is
  // cancelled.
  platform.saveAnswers.push_back(path("notes.txt"));
  book().saveAsTaxFile();
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"This year's return is saved in a file ending in \".X19\", not notes.txt: "
                                     "choose a name ending in \".X19\"."});
  ASSERT_EQ(platform.savePanels.size(), 2u);
  EXPECT_EQ(platform.savePanels[1].proposedName, "notes.X19");
  EXPECT_FALSE(fs::exists(path("notes.txt")));
  EXPECT_EQ(book().taxFileName, path("lastyear.X19"));
  EXPECT_FALSE(book().saved);
}

TEST_F(Commands, TheReturnSelectorShowsTheNamesOfACouple) {
  engine().taxpayerNumber = 2;
  EXPECT_TRUE(enter("ID", "first_name", "Ann", 0, 0));
  EXPECT_TRUE(enter("ID", "last_name", "Lee", 0, 0));
  ASSERT_TRUE(writeXML(path("couple.X19")));
  restart();
  ASSERT_TRUE(loadXML(path("couple.X19")));
  // The second return has no name entered and falls back to its number. With one return in use,
  // that place reads "Add spouse return" instead.
  EXPECT_EQ(platform.taxpayerItems, (std::pair<std::string, std::string>{"Ann Lee", "Taxpayer 2"}));
  EXPECT_TRUE(platform.formSpouseEnabled);
}

TEST_F(Commands, NewAfterNoStartsAnEmptyNewReturn) {
  book().changeFileName(path("old.X19"));
  book().taxFileSaved = true;
  change("TOT", "line10100", "5");
  engine().taxpayerNumber = 2;
  engine().maritalStatus = 22;
  // Set on the second return, which is no longer in use once New has put the number back to 1; it
  // must be emptied all the same, or a spouse added later would start with it.
  engine().taxpayer(1).NetfileXML = "<filed/>";
  platform.answer(AlertAnswer::No);
  book().newTaxFile();
  EXPECT_EQ(book().taxFileName, "newtaxfile.X19");
  EXPECT_EQ(platform.windowTitle, "Ledgerline 2019 - newtaxfile.X19");
  EXPECT_TRUE(book().saved);
  EXPECT_FALSE(book().taxFileSaved);
  EXPECT_EQ(engine().taxpayerNumber, 1);
  EXPECT_EQ(disp("line10100", "TOT"), "");
  EXPECT_EQ(engine().maritalStatus, 0);
  EXPECT_EQ(engine().taxpayer(1).NetfileXML, "");
  EXPECT_FALSE(platform.formSpouseEnabled);
  EXPECT_EQ(platform.taxpayerItems, (std::pair<std::string, std::string>{"Taxpayer 1", "Add spouse return"}));
  EXPECT_TRUE(engine().taxpayer(0).interviewPages->getShowed("I1mn2"));

  book().saveTaxFile();  // a new return: the panel
  EXPECT_EQ(platform.savePanels.size(), 1u);
}

TEST_F(Commands, ADownloadedFileIsWrittenWhereChosenAndLeavesTheFileStateAlone) {
  platform.saveAnswers.push_back(path("data.TD9"));
  // The first argument chooses the file type offered by the panel: 1 gives TD9 here, and 2 gives
  // NA9 below.
  book().saveTDDFile(1, "<tdd/>");
  ASSERT_EQ(platform.savePanels.size(), 1u);
  EXPECT_EQ(platform.savePanels[0].fileType, "TD9");
  EXPECT_EQ(readFile(path("data.TD9")), "<tdd/>");
  EXPECT_EQ(book().taxFileName, "newtaxfile.X19");

  platform.saveAnswers.push_back(path("gone/notice.NA9"));
  book().saveTDDFile(2, "<noa/>");
  // Panel 1 is the second download, as the list was not cleared. The alerts were not cleared
  // either, so the single message below also shows that the first download raised none.
  EXPECT_EQ(platform.savePanels[1].fileType, "NA9");
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"Failed to save TDD file.\nThere is no folder " + path("gone") +
                                     ": it was moved or removed, or never made. Choose a folder that exists."});
}

// A name the filer gives any write (a downloaded file, an export, a printed
// PDF) that leads to last year's tax file, by a link, a chain of links, a
// relative link or as its own name, in any case of letters: the write is
// refused and says why, and last year's file stays as it was.
TEST_F(Commands, NoWriteReplacesLastYearsTaxFileWhateverTheRoadToIt) {
  fs::create_directory(path("last"));
  writeFile(path("last/2018.X18"), "last year's return");
  writeFile(path("last/lower.x18"), "last year's return");
  // The link names end in TD9, IO9 and pdf, which say nothing of last year's file; only following
  // the link to its end shows what would be replaced.
  fs::create_symlink(path("last/2018.X18"), path("slips.TD9"));
  fs::create_symlink("last/2018.X18", path("relative.IO9"));
  // Two steps: chain.pdf leads to relative.IO9, which leads to last/2018.X18. The message must
  // name the end of the chain, not the link in the middle.
  fs::create_symlink("relative.IO9", path("chain.pdf"));
  fs::create_symlink(path("last/lower.x18"), path("lower.TD9"));
  const std::string refused = " is not written over: it is what File > Start from Last Year's Return reads. "
                              "Choose another name.";
  struct Case {
    const char* what;
    std::string name;
    std::string said;  // how the message names the file
  };
  const Case cases[] = {
      {"a link", "slips.TD9", "slips.TD9 (a link to 2018.X18)"},
      {"a relative link", "relative.IO9", "relative.IO9 (a link to 2018.X18)"},
      {"a chain of links", "chain.pdf", "chain.pdf (a link to 2018.X18)"},
      {"small letters", "lower.TD9", "lower.TD9 (a link to lower.x18)"},
      {"its own name", "last/2018.X18", "2018.X18"},
  };
  for (const Case& c : cases) {
    platform.clear();
    EXPECT_FALSE(book().saveTDDFileLocal(path(c.name), "<TDD/>")) << c.what;
    EXPECT_EQ(platform.alertTexts(),
              std::vector<std::string>{"Failed to save TDD file.\nLast year's tax file " + c.said + refused})
        << c.what;
    std::string why;
    // The writer itself refuses, so other callers get the same protection. Its reason is the text
    // shown in the alert above without the "Failed to save TDD file." heading.
    EXPECT_FALSE(writeFileAtomically(path(c.name), "%PDF-1.4", &why)) << c.what;
    EXPECT_EQ(why, "Last year's tax file " + c.said + refused) << c.what;
  }
  EXPECT_EQ(readFile(path("last/2018.X18")), "last year's return");
  EXPECT_EQ(readFile(path("last/lower.x18")), "last year's return");
  // The full listing shows that no temporary file was left beside last year's files.
  EXPECT_EQ(filesIn(path("last")), (std::vector<std::string>{"2018.X18", "lower.x18"}));
}

}  // namespace
}  // namespace ledger::testing
