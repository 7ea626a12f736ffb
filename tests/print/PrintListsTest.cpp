#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "print/core/PrintCommands.h"
#include "print/core/PrintLists.h"
#include "storage/WorkBook.h"
#include "tests/print/PrintFixture.h"

namespace ledger {
namespace {

class PrintLists : public testing::PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    engine().currProvince = "ON";
    write("2D", "5|0|@|HELLO\r\n");
  }
  void reviewed(bool done) {
    engine().current().returnReviewed = true;
    engine().current().barcodeReviewDone = done;
  }
  // The return's barcode text was built from the template.
  static bool built() {
    const std::string& t = barcodes().text[0];
    return t.size() > 12 && t.compare(4, 5, "HELLO") == 0 && t.compare(t.size() - 4, 4, "-EOD") == 0;
  }
  std::string help() const { return dir(); }
  std::vector<std::string> pages() const { return thisWorkBook().printFileCol; }
  bool listed(const std::string& page) const {
    const auto p = pages();
    return std::find(p.begin(), p.end(), page) != p.end();
  }
};

TEST_F(PrintLists, ReviewQuestionNamesTheBarcodeOnlyWhenTheRunPrintsOne) {
  platform.answer(AlertAnswer::No);
  EXPECT_FALSE(checkReviewed(true));
  platform.answer(AlertAnswer::Yes);
  EXPECT_TRUE(checkReviewed(false));
  ASSERT_EQ(platform.alerts.size(), 2u);
  EXPECT_NE(platform.alerts[0].text.find("2D barcode will not be printed"), std::string::npos);
  EXPECT_EQ(platform.alerts[1].text.find("2D barcode"), std::string::npos);

  reviewed(false);
  platform.answer(AlertAnswer::Yes);
  EXPECT_TRUE(checkReviewed(true));
  EXPECT_EQ(platform.lastAlertText().rfind("There are Errors or unticked Review items.", 0), 0u);
  // Each question names the command by the menu path the menu shows.
  for (const auto& alert : platform.alerts)
    EXPECT_NE(alert.text.find("\nPlease first use the menu Tax Return > Review Tax Return.\n"), std::string::npos)
        << alert.text;
  for (int k : {0, 1})
    EXPECT_EQ(platform.alerts[k].text.rfind("You haven't reviewed your tax return after the latest change.", 0), 0u)
        << platform.alerts[k].text;

  reviewed(true);
  const std::size_t shown = platform.alerts.size();
  EXPECT_TRUE(checkReviewed(true));
  EXPECT_EQ(platform.alerts.size(), shown);  // no question for a finished review
}

TEST_F(PrintLists, BarcodeGate) {
  struct Case {
    bool reviewed, done;
    const char *month, *day;
    bool printed;
  } cases[] = {
      {false, false, "", "", false}, {true, false, "", "", false}, {true, true, "", "", true},
      {true, true, "3", "15", false}, {true, true, "3", "0", true},
  };
  for (const Case& c : cases) {
    engine().current().returnReviewed = c.reviewed;
    engine().current().barcodeReviewDone = c.done;
    setFieldValue(c.month, "entry_month", "ID");
    setFieldValue(c.day, "entry_day", "ID");
    engine().current().returnReviewed = c.reviewed;  // a stored change clears the marks
    engine().current().barcodeReviewDone = c.done;
    barcodes().text.fill("old");
    barcodes().split.fill(true);
    const std::size_t alerts = platform.alerts.size();
    barcodeGate(help());
    EXPECT_EQ(built(), c.printed) << c.month << "/" << c.day;
    // A reviewed newcomer's return is told why it prints without its
    // barcode; nothing else is said here.
    const bool newcomer = c.reviewed && c.done && !c.printed;
    ASSERT_EQ(platform.alerts.size(), alerts + (newcomer ? 1 : 0)) << c.month << "/" << c.day;
    if (newcomer) {
      EXPECT_EQ(platform.lastAlertText(),
                "Form ID gives a date of entry into Canada in 2019: the 2D barcode is not printed on the return of "
                "a newcomer to Canada. Mail the printed return without it.");
    }
    EXPECT_EQ(barcodes().text[1], "");
    EXPECT_EQ(barcodes().text[2], "");  // no statement is marked
    if (c.printed) { EXPECT_FALSE(barcodes().split[0]); }
  }
}

TEST_F(PrintLists, MailingListLeavesOutTheProvincialFormsAndPrintsTheCondensedT1) {
  reviewed(true);  // the barcode carries the provincial forms
  print4CRA(dir(), dir(), dir());
  ASSERT_TRUE(built());
  ASSERT_FALSE(pages().empty());
  EXPECT_EQ(pages().front(), "T1-ON-C4");  // empty templates: one condensed page
  EXPECT_EQ(thisWorkBook().pageCount, 1);
  EXPECT_TRUE(std::filesystem::exists(folder / "T1-C-3.htm"));
  EXPECT_FALSE(listed("ON428"));
  EXPECT_FALSE(listed("ID"));
  EXPECT_EQ(thisWorkBook().formCol.size(), pages().size());
}

// The return's barcode carries its schedules and provincial forms, which the
// mailed return then leaves out. A return printed without it, for whatever
// reason, prints them (a final return's Schedule 9 and ON428, which back
// lines 34900 and 42800) and says on its paper why it has no barcode.
TEST_F(PrintLists, ReturnWithoutItsBarcodeIsMailedWithTheFormsItWouldCarry) {
  set("S9", "line32", "100");  // Schedule 9 prints
  struct Case {
    const char* what;
    bool reviewed, done;
    const char* entryDay;
    int width;           // of the template's one value
    const char* note;    // how the paper's note begins ("" when the barcode prints)
  } cases[] = {
      {"carried", true, true, "", 5, ""},
      {"not reviewed", false, false, "", 5, "No 2D barcode: the return was not reviewed after its latest change"},
      {"open items", true, false, "", 5, "No 2D barcode: the review of the return has Errors or unticked Review"},
      {"newcomer", true, true, "15", 5, "No 2D barcode: form ID gives a date of entry into Canada in 2019"},
      {"too long", true, true, "", 1400, "No 2D barcode: its text would hold "},
  };
  for (const Case& c : cases) {
    write("2D", std::to_string(c.width) + "|0|@|HELLO\r\n");
    setFieldValue(*c.entryDay ? "3" : "", "entry_month", "ID");
    setFieldValue(c.entryDay, "entry_day", "ID");
    engine().current().returnReviewed = c.reviewed;
    engine().current().barcodeReviewDone = c.done;
    print4CRA(dir(), dir(), dir());
    const bool carried = *c.note == 0;
    EXPECT_EQ(!barcodes().text[0].empty(), carried) << c.what;
    EXPECT_EQ(listed("S9"), !carried) << c.what;
    EXPECT_EQ(listed("ON428"), !carried) << c.what;
    EXPECT_FALSE(listed("AB428")) << c.what;
    EXPECT_FALSE(listed("ID")) << c.what;
    EXPECT_EQ(barcodes().withheld.rfind(c.note, 0), 0u) << c.what << ": " << barcodes().withheld;
    EXPECT_EQ(barcodes().withheld.empty(), carried) << c.what;
  }
  // The count it gives is the framed text's: more than the symbols take.
  const std::string& note = barcodes().withheld;
  const std::string tail = " characters, more than the 1337 its symbols take.";
  ASSERT_GE(note.size(), tail.size());
  EXPECT_EQ(note.substr(note.size() - tail.size()), tail);
  EXPECT_GT(std::stoi(note.substr(std::string("No 2D barcode: its text would hold ").size())), 1337);
}

// A provincial credit form waiting for its first use holds none of its
// working lines: neither print lists it, so no print asks it for them.
TEST_F(PrintLists, FormNotInUseIsNotPrinted) {
  for (const char* province : {"ON", "BC"}) {
    engine().currProvince = province;
    const std::string form = std::string(province) + "479";
    ASSERT_TRUE(engine().current().form(form) && engine().current().form(form)->internalField) << form;
    for (bool all : {true, false}) {
      const std::size_t alerts = platform.alerts.size();
      if (all)
        printAll(help());
      else
        print4CRA(dir(), dir(), dir());  // not reviewed: the provincial forms are printed
      EXPECT_TRUE(listed(std::string(province) + "428")) << form << all;
      EXPECT_FALSE(listed(form)) << form << all;
      EXPECT_EQ(platform.alerts.size(), alerts) << platform.lastAlertText();
    }
  }
}

TEST_F(PrintLists, AllFormsListHoldsTheProvinceOfResidenceOnly) {
  printAll(help());
  ASSERT_FALSE(pages().empty());
  EXPECT_EQ(pages().front(), "T1-ON");
  EXPECT_TRUE(listed("ON428"));
  EXPECT_FALSE(listed("AB428"));
  EXPECT_FALSE(listed("Condense"));
  for (FormData* copy : thisWorkBook().formCol)
    if (copy->formName() != "T1") { EXPECT_GE(copy->printNum(), 0) << copy->formName(); }
}

TEST_F(PrintLists, CurrentFormCommand) {
  reviewed(true);
  engine().currForm = "BLANK";
  EXPECT_EQ(mnuFilePrint_Click(0, {help(), help(), help()}).outcome, PrintJob::Outcome::Stopped);
  EXPECT_EQ(platform.lastAlertText(), "First go to the form you want to print.");

  engine().currForm = "ID";
  engine().currProvince = "YT";
  const PrintJob job = mnuFilePrint_Click(0, {help(), help(), help()});
  ASSERT_EQ(job.outcome, PrintJob::Outcome::Start);
  ASSERT_EQ(job.pages.size(), 1u);
  EXPECT_EQ(job.pages[0].page, "T1-YT");
  EXPECT_EQ(job.pages[0].copy, engine().current().form("T1")->copy(0));
  EXPECT_EQ(engine().currPrintForm, "T1");
  EXPECT_FALSE(thisWorkBook().inPrint);
  EXPECT_TRUE(built());  // reviewed, no entry date
}

TEST_F(PrintLists, MailingCommandAsksAboutADateOfDeath) {
  reviewed(true);
  for (const char* f : {"deceased_year", "deceased_month", "deceased_day"})
    setFieldValue(f == std::string("deceased_year") ? "2019" : "5", f, "ID");
  reviewed(true);
  platform.answer(AlertAnswer::No);
  const PrintJob job = mnuFilePrint4CRA_Click({dir(), dir(), dir()});
  EXPECT_EQ(job.outcome, PrintJob::Outcome::ShowDeathDate);
  EXPECT_TRUE(job.pages.empty());

  platform.answer(AlertAnswer::Yes);
  const PrintJob yes = mnuFilePrint4CRA_Click({dir(), dir(), dir()});
  EXPECT_EQ(yes.outcome, PrintJob::Outcome::Start);
  EXPECT_TRUE(thisWorkBook().printForCRA);
  EXPECT_TRUE(yes.collect);
}

}  // namespace
}  // namespace ledger
