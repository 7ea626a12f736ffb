// The navigator beside the editor, switching returns, adding the spouse's
// return and following a calculated field to where its value comes from.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <QAbstractItemView>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "app/SourceSheet.h"
#include "app/ViewHelp.h"
#include "app/ViewNavigate.h"
#include "app/ViewQuickJump.h"
#include "app/tests/WindowFixture.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/InterviewPages.h"

namespace ledger::testing {
namespace {

class NavigatorWindowTest : public WindowTest {
 protected:
  ViewNavigate& nav() { return window->viewNavigate(); }
  QStringList entries() {
    QStringList out;
    for (int k = 0; k < nav().lstTaxReturn->count(); ++k) out << nav().lstTaxReturn->item(k)->text();
    return out;
  }
  // Double-clicks an entry of the list and waits for its page.
  void open(const QString& entry) {
    const auto found = nav().lstTaxReturn->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << entry.toStdString();
    nav().lstTaxReturn->setCurrentItem(found[0]);
    const std::size_t before = shown.size();
    nav().lstTaxReturn_dblClick();
    ASSERT_TRUE(waitFor([&] { return shown.size() > before; })) << entry.toStdString() << " never loaded";
  }
  // Opens the return chooser with the keyboard and picks the item below the
  // filer's own, "Add spouse return".
  void pickAddSpouseReturn() {
    QComboBox* list = nav().cmbTaxpayer;
    window->activateWindow();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);  // opens the list
    waitFor([&] { return list->view()->isVisible(); }, 2000);
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
  }
  void waitForPage(std::size_t before) {
    ASSERT_TRUE(waitFor([&] { return shown.size() > before; })) << "no page loaded";
  }
  // Chooses a row of the source sheet whose text starts with `prefix`.
  void follow(const QString& prefix) {
    SourceSheet& sheet = edit().sourceSheet();
    ASSERT_TRUE(sheet.isVisible());
    int row = -1;
    for (int k = 0; k < sheet.List1->count(); ++k)
      if (sheet.List1->item(k)->text().startsWith(prefix)) row = k;
    ASSERT_GE(row, 0) << prefix.toStdString();
    sheet.List1->setCurrentRow(row);
    sheet.cmdOK_Click();
  }
};

TEST_F(NavigatorWindowTest, TheListOpensItsFormsAndShowsCopiesAsTheyAreAdded) {
  // Forms open once form ID says who files.
  nav().lstTaxReturn->setCurrentItem(nav().lstTaxReturn->findItems("T1", Qt::MatchExactly)[0]);
  nav().lstTaxReturn_dblClick();
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(), "Please select your marital status on Dec. 31.");
  EXPECT_EQ(nav().lstTaxReturn->currentRow(), 0);
  setFieldValue("X", "single", "ID");
  setFieldValue("1980", "DOB_year", "ID");
  setFieldValue("ON", "dec31_province", "ID");
  EXPECT_TRUE(entries().contains("ID"));
  EXPECT_TRUE(entries().contains("T1"));
  open("T1");
  EXPECT_EQ(shown.back(), "T1.htm");
  // The slip list adds a T4 slip, then a second one.
  const int t4 = nav().cmbSlip->findText("T4");
  ASSERT_GT(t4, 0);
  nav().cmbSlip->setCurrentIndex(t4);
  std::size_t before = shown.size();
  nav().cmbSlip_click();
  waitForPage(before);
  EXPECT_EQ(shown.back(), "T4.htm");
  EXPECT_TRUE(entries().contains("T4 (1)"));
  before = shown.size();
  nav().cmbSlip_click();
  waitForPage(before);
  EXPECT_TRUE(entries().contains("T4 (2)"));
  EXPECT_EQ(engine().currCopy, 1);
  EXPECT_EQ(nav().lstTaxReturn->currentItem()->text(), "T4 (2)");
  // The entry of the form on screen says so.
  open("T1");
  nav().lstTaxReturn->setCurrentItem(nav().lstTaxReturn->findItems("T1", Qt::MatchExactly)[0]);
  const std::size_t shownAlerts = alerts.size();
  nav().lstTaxReturn_dblClick();
  ASSERT_TRUE(waitFor([&] { return alerts.size() > shownAlerts; }));
  EXPECT_EQ(alerts.back(), "You are currently at form T1.");
  open("T4 (1)");
  EXPECT_EQ(engine().currCopy, 0);
  screenshot("navigator.png");
}

// Real keys on the focused widget: arrows open the slip list and move in it,
// adding nothing; Enter adds the slip chosen.
TEST_F(NavigatorWindowTest, ArrowKeysAddNoSlipAndEnterAddsTheChosenOne) {
  setFieldValue("X", "single", "ID");
  setFieldValue("1980", "DOB_year", "ID");
  setFieldValue("ON", "dec31_province", "ID");
  const QStringList before = entries();
  nav().cmbSlip->setFocus();
  ASSERT_TRUE(waitFor([&] { return nav().cmbSlip->hasFocus(); }));
  for (int k = 0; k < 3; ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QApplication::processEvents();
  }
  EXPECT_EQ(entries(), before) << "an arrow key added a slip";
  QAbstractItemView* popup = nav().cmbSlip->view();
  ASSERT_TRUE(waitFor([&] { return popup->isVisible(); })) << "the arrow did not open the list";
  const QString chosen = popup->currentIndex().data().toString();
  ASSERT_FALSE(chosen.isEmpty());
  const std::size_t pages = shown.size();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  waitForPage(pages);
  EXPECT_TRUE(entries().contains(chosen + " (1)")) << chosen.toStdString();
  // A letter typed on the closed list opens it too, choosing nothing.
  const QStringList now = entries();
  nav().cmbForm->setFocus();
  ASSERT_TRUE(waitFor([&] { return nav().cmbForm->hasFocus(); }));
  QTest::keyClick(nav().cmbForm, Qt::Key_S);
  QApplication::processEvents();
  EXPECT_EQ(entries(), now);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

TEST_F(NavigatorWindowTest, AddingTheSpouseReturnThenSwitchingBackAndForth) {
  setFieldValue("X", "married", "ID");
  setFieldValue("ON", "dec31_province", "ID");
  engine().currProvince = "ON";
  setFieldValue("Marie", "spouse_first_name", "ID");
  EXPECT_EQ(nav().cmbTaxpayer->itemText(2), "Add spouse return");
  std::size_t before = shown.size();
  nav().chooseTaxpayer(2);  // the spouse's ID names no province yet: no question
  waitForPage(before);
  EXPECT_EQ(engine().taxpayerNumber, 2);
  EXPECT_EQ(engine().currTaxpayer, 1);
  EXPECT_EQ(nav().cmbTaxpayer->currentIndex(), 2);
  EXPECT_EQ(pageValue("first_name").toStdString(), "Marie");

  before = shown.size();
  nav().chooseTaxpayer(1);
  waitForPage(before);
  EXPECT_EQ(engine().currTaxpayer, 0);
  EXPECT_EQ(nav().cmbTaxpayer->currentIndex(), 1);
  EXPECT_EQ(pageValue("spouse_first_name").toStdString(), "Marie");
  before = shown.size();
  nav().chooseTaxpayer(2);
  waitForPage(before);
  EXPECT_EQ(engine().currTaxpayer, 1);
}

// Picking "Add spouse return" with the keyboard right after filling in one's
// own ID: the spouse's ID is still empty, so nothing warns of two provinces
// and the return is added. The warning stands only for a spouse's ID that
// names another province.
TEST_F(NavigatorWindowTest, TheTwoProvincesWarningOnlyWhenBothAreKnownAndDiffer) {
  setFieldValue("X", "married", "ID");
  // A spouse's ID that says Alberta: the question, and No keeps one return.
  setFieldValue("AB", "dec31_province", "ID", "0", "1");
  setFieldValue("ON", "dec31_province", "ID");
  ASSERT_EQ(engine().currProvince, "ON");
  answerWith = QMessageBox::No;
  pickAddSpouseReturn();
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(),
            "To use spouse return, you and your spouse or common-law partner need to reside in the same province or "
            "territory on December 31. \n\nPlease confirm you want to add spouse return.");
  EXPECT_EQ(engine().taxpayerNumber, 1);
  ASSERT_TRUE(waitFor([&] { return nav().cmbTaxpayer->currentIndex() == 1; }));
  answerWith = QMessageBox::NoButton;

  // The spouse's ID empty, as it is before the spouse's return exists.
  setFieldValue("", "dec31_province", "ID", "0", "1");
  // The residence in force is the filer's, whichever return was written last.
  engine().currTaxpayer = 0;
  engine().currProvince = "ON";
  const std::size_t asked = alerts.size();
  const std::size_t before = shown.size();
  pickAddSpouseReturn();
  waitForPage(before);
  EXPECT_EQ(alerts.size(), asked) << alerts.back();
  EXPECT_EQ(engine().taxpayerNumber, 2);
  EXPECT_EQ(engine().currTaxpayer, 1);
  EXPECT_EQ(nav().cmbTaxpayer->currentIndex(), 2);
  EXPECT_EQ(pageValue("dec31_province").toStdString(), "ON");
}

TEST_F(NavigatorWindowTest, ASingleReturnRefusesASpouseWithoutAMaritalStatus) {
  nav().chooseTaxpayer(2);
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(), "Enter your marital status on form ID.");
  EXPECT_EQ(engine().taxpayerNumber, 1);
  EXPECT_EQ(nav().cmbTaxpayer->currentIndex(), 1);
}

TEST_F(NavigatorWindowTest, TotalIncomeLeadsBackToBox14OfTheSlip) {
  show("T4");
  type("box14", "30000");
  ASSERT_TRUE(waitFor([&] { return pageValue("box14") == "30,000.00"; }));
  show("T1");
  FieldData* total = findField("line15000", "T1");
  ASSERT_NE(total, nullptr);
  edit().showFieldInfo(*total);
  follow("T1 --> line10100");
  // Employment income, on the T1 itself: highlighted where it is.
  FieldData* employment = findField("line10100", "T1");
  edit().showFieldInfo(*employment);
  const std::size_t before = shown.size();
  follow("T4 --> box14  <><><>");
  waitForPage(before);
  EXPECT_EQ(shown.back(), "T4.htm");
  ASSERT_TRUE(waitFor([&] {
    return js("document.getElementsByName('box14')[0].getAttribute('style') || ''").toString().contains("#FFFF99");
  }));
}

// A double click on a worked-out line opens its sources; the sheet's Help
// button is there to press only for a line with a help page, and pressing it
// opens that page at the line's section. Total income has no page.
TEST_F(NavigatorWindowTest, TheSourceSheetsHelpButtonIsEnabledOnlyForALineWithAHelpPage) {
  identify();
  struct Case {
    const char* line;
    bool help;
  };
  for (const Case& c : {Case{"line15000", false}, Case{"line10400", true}, Case{"line23600", false}}) {
    FieldData* f = findField(c.line, "T1");
    ASSERT_NE(f, nullptr) << c.line;
    show("T1", pageNumOf(f));
    ASSERT_TRUE(js(QStringLiteral("(function () { var e = document.getElementsByName('%1')[0]; if (!e) return false;"
                                  " e.dispatchEvent(new MouseEvent('dblclick', {bubbles: true})); return true; })()")
                       .arg(c.line))
                    .toBool())
        << c.line;
    SourceSheet& sheet = edit().sourceSheet();
    ASSERT_TRUE(waitFor([&] { return sheet.isVisible(); })) << c.line << ": no source sheet";
    EXPECT_EQ(sheet.cmdHelp->text(), "Help");
    EXPECT_EQ(sheet.cmdHelp->isEnabled(), c.help) << c.line;
    if (c.help) {
      ViewHelp& help = window->viewHelp();
      QTest::mouseClick(sheet.cmdHelp, Qt::LeftButton);
      ASSERT_TRUE(waitFor([&] { return help.isVisible() && help.wbHelpBrowser->url().fragment() == c.line; }))
          << help.wbHelpBrowser->url().toString().toStdString();
      EXPECT_TRUE(help.wbHelpBrowser->url().toLocalFile().endsWith("/Pacewise/ref/s3rf3.htm"));
      // The sheet stays open over the editor.
      EXPECT_TRUE(sheet.isVisible());
      help.hide();
    }
    sheet.cmdCancel_Click();
    ASSERT_TRUE(waitFor([&] { return !sheet.isVisible(); }));
    window->activateWindow();
  }
  // The change list's button opens the change log: always there to press.
  edit().showChangeList();
  EXPECT_EQ(edit().sourceSheet().cmdHelp->text(), "Details");
  EXPECT_TRUE(edit().sourceSheet().cmdHelp->isEnabled());
  edit().sourceSheet().cmdCancel_Click();
}

}  // namespace
}  // namespace ledger::testing

namespace ledger::testing {
namespace {

TEST_F(WindowTest, TheQuickJumpDrawerListsVisitedPagesAndGoesBackToOne) {
  ViewQuickJump& drawer = window->viewQuickJump();
  InterviewPages& principal = *engine().taxpayer(0).interviewPages;
  ASSERT_TRUE(principal.setShowed("I2mn2"));
  principal.jumplist1();
  drawer.reloadQJTree();
  drawer.showView();
  EXPECT_TRUE(drawer.showed());
  QTreeWidgetItem* root = drawer.treeViewJump->topLevelItem(0);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->text(0), "Interview Pages (visited)");
  EXPECT_TRUE(root->isExpanded());
  ASSERT_GT(root->childCount(), 0);
  QTreeWidgetItem* page = nullptr;
  for (QTreeWidgetItemIterator it(drawer.treeViewJump); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toString() == "I2mn2") page = *it;
  ASSERT_NE(page, nullptr);
  engine().taxpayerNumber = 2;
  engine().currTaxpayer = 1;
  window->viewNavigate().putSelectorOn(2);
  drawer.treeViewJump_Click(page);
  EXPECT_EQ(engine().currTaxpayer, 0);
  EXPECT_EQ(window->viewNavigate().cmbTaxpayer->currentIndex(), 1);
  drawer.hideView();
  EXPECT_FALSE(drawer.showed());
}

}  // namespace
}  // namespace ledger::testing
