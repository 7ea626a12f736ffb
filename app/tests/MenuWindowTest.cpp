// The main menu on the real window: the commands' enabling in the states
// that matter, the form search, copies added, stepped through and deleted.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QtTest/QTest>

#include "app/MainMenu.h"
#include "app/ViewNavigate.h"
#include "app/ViewSearch.h"
#include "app/tests/WindowFixture.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"

namespace ledger::testing {
namespace {

class MenuWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    identify();
  }
  MainMenu& menu() { return window->mainMenu(); }
  bool enabled(const char* title) {
    menu().updateEnabling();
    QAction* a = menu().action(title);
    EXPECT_NE(a, nullptr) << title;
    return a && a->isEnabled();
  }
  void trigger(const char* title) {
    const std::size_t before = shown.size();
    menu().action(title)->trigger();
    ASSERT_TRUE(waitFor([&] { return shown.size() > before; })) << title << ": no page loaded";
  }
};

TEST_F(MenuWindowTest, CommandsAreEnabledByTheStateOfTheReturn) {
  EXPECT_TRUE(enabled("Import Downloaded Tax Data..."));
  EXPECT_TRUE(enabled("Download Tax Data from CRA..."));
  EXPECT_TRUE(enabled("Create Netfile for Tax Return"));
  EXPECT_TRUE(enabled("Save"));
  EXPECT_TRUE(enabled("Review Tax Return"));
  // A single return: no split; a single-copy form: no copies.
  EXPECT_FALSE(enabled("Split T3/T5/S3A between Spouses"));
  EXPECT_FALSE(enabled("New Copy"));
  EXPECT_FALSE(enabled("ReFILE Change List"));
  // A multi-copy form shown.
  window->viewNavigate().selectForm("T4");
  ASSERT_TRUE(waitFor([&] { return shown.back() == "T4.htm"; }));
  EXPECT_TRUE(enabled("New Copy"));
  EXPECT_FALSE(enabled("Next Copy"));
  EXPECT_FALSE(enabled("Previous Copy"));
  // A couple.
  engine().taxpayerNumber = 2;
  EXPECT_TRUE(enabled("Split T3/T5/S3A between Spouses"));
  EXPECT_EQ(menu().action("Save")->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(menu().action("Find Form...")->shortcut(), QKeySequence(QKeySequence::Find));
  // Quit and Save As: the platform's standard key, or the common one where
  // its key scheme has none; never no key.
  const struct {
    const char* action;
    QKeySequence::StandardKey key;
    const char* common;
  } keys[] = {{"Quit", QKeySequence::Quit, "Ctrl+Q"}, {"Save As...", QKeySequence::SaveAs, "Ctrl+Shift+S"}};
  for (const auto& k : keys) {
    const QList<QKeySequence> standard = QKeySequence::keyBindings(k.key);
    const QKeySequence expected = standard.isEmpty() ? QKeySequence(QString::fromLatin1(k.common)) : standard.first();
    EXPECT_FALSE(menu().action(k.action)->shortcut().isEmpty()) << k.action;
    EXPECT_EQ(menu().action(k.action)->shortcut(), expected) << k.action;
  }
}

TEST_F(MenuWindowTest, SearchingForTuitionFindsTheCertificateAndOpensIt) {
  menu().mnuFormSearch_Click();
  ViewSearch& search = menu().search();
  ASSERT_TRUE(search.isVisible());
  EXPECT_GT(search.ListView1->rowCount(), 100);
  // Typing narrows the list at once.
  search.Text1->setText("tuition");
  ASSERT_GE(search.ListView1->rowCount(), 1);
  bool listed = false;
  for (int r = 0; r < search.ListView1->rowCount(); ++r)
    listed = listed || search.ListView1->item(r, 0)->text() == "T2202";
  EXPECT_TRUE(listed);
  search.Text1->setText("T2202");
  ASSERT_EQ(search.ListView1->item(0, 0)->text(), "T2202");
  const std::size_t before = shown.size();
  search.ListView1_dblClick(0);
  ASSERT_TRUE(waitFor([&] { return shown.size() > before; }));
  EXPECT_EQ(engine().currForm, "T2202");
  EXPECT_FALSE(search.isVisible());
}

// Typed as a filer reads the titles: with blanks between the words. The
// list shows the titles with blanks, and the search matches what it shows.
TEST_F(MenuWindowTest, FindFormMatchesTextsWithBlanksAsTheTitlesShowThem) {
  menu().mnuFormSearch_Click();
  ViewSearch& search = menu().search();
  ASSERT_TRUE(search.isVisible());
  const auto listed = [&](const char* text) {
    search.Text1->setText(QString::fromUtf8(text));
    QStringList forms;
    for (int r = 0; r < search.ListView1->rowCount(); ++r) forms << search.ListView1->item(r, 0)->text();
    return forms;
  };
  const struct {
    const char* text;
    const char* form;
  } cases[] = {{"child care", "T778"},   {"Child Care Expenses", "T778"}, {"Schedule 11", "S11"},
               {"schedule 9", "S9"},     {"Statement of", "T4"},          {"Statement_of", "T4"},
               {"t4 statement", "T4"}};
  for (const auto& c : cases) EXPECT_TRUE(listed(c.text).contains(c.form)) << c.text << ": " << listed(c.text).join(' ').toStdString();
  // The number's own words still narrow: schedule 9 is not schedule 11.
  EXPECT_FALSE(listed("Schedule 9").contains("S11"));
  EXPECT_TRUE(listed("no such form at all").isEmpty());
  search.cmdClose_Click();
}

// A double click on a row opens its form once: no second open reports the
// form just opened as the one already shown.
TEST_F(MenuWindowTest, ADoubleClickInFindFormOpensTheFormOnce) {
  menu().mnuFormSearch_Click();
  ViewSearch& search = menu().search();
  ASSERT_TRUE(search.isVisible());
  search.Text1->setText("MEDICAL");
  ASSERT_GE(search.ListView1->rowCount(), 1);
  ASSERT_EQ(search.ListView1->item(0, 0)->text(), "MEDICAL");
  QTableWidget& list = *search.ListView1;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&search));
  const QRect cell = list.visualRect(list.model()->index(0, 1));
  const std::size_t asked = alerts.size();
  const std::size_t before = shown.size();
  // What the window system sends for a double click: press, release, the
  // double click, release.
  const QPoint at = cell.center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                            QEvent::MouseButtonRelease}) {
    const bool down = type != QEvent::MouseButtonRelease;
    QMouseEvent event(type, at, list.viewport()->mapToGlobal(at), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &event);
  }
  ASSERT_TRUE(waitFor([&] { return shown.size() > before; })) << "the form never loaded";
  EXPECT_EQ(engine().currForm, "MEDICAL");
  EXPECT_FALSE(search.isVisible());
  waitFor([] { return false; }, 300);
  for (std::size_t k = asked; k < alerts.size(); ++k) ADD_FAILURE() << alerts[k];
}

TEST_F(MenuWindowTest, CopiesAreAddedSteppedThroughAndDeletedFromTheMenu) {
  window->viewNavigate().selectForm("T4");
  ASSERT_TRUE(waitFor([&] { return shown.back() == "T4.htm"; }));
  trigger("New Copy");
  EXPECT_EQ(engine().currCopy, 1);
  EXPECT_EQ(engine().current().form("T4")->formDatas.size(), 2u);
  trigger("Previous Copy");
  EXPECT_EQ(engine().currCopy, 0);
  trigger("Next Copy");
  EXPECT_EQ(engine().currCopy, 1);
  // Delete asks first; Enter (the default answer) keeps the copy, Yes deletes it.
  const std::size_t asked = alerts.size();
  menu().action("Delete Form")->trigger();
  ASSERT_TRUE(waitFor([&] { return alerts.size() > asked; }));
  EXPECT_EQ(alerts.back(), "T4 (2) will be permanently deleted.");
  EXPECT_EQ(engine().current().form("T4")->formDatas.size(), 2u);
  answerWith = QMessageBox::Yes;
  trigger("Delete Form");
  answerWith = QMessageBox::NoButton;
  EXPECT_EQ(alerts.back(), "T4 (2) will be permanently deleted.");
  EXPECT_EQ(engine().current().form("T4")->formDatas.size(), 1u);
  QStringList entries;
  for (int k = 0; k < window->viewNavigate().lstTaxReturn->count(); ++k)
    entries << window->viewNavigate().lstTaxReturn->item(k)->text();
  EXPECT_TRUE(entries.contains("T4 (1)"));
  EXPECT_FALSE(entries.contains("T4 (2)"));
}

}  // namespace
}  // namespace ledger::testing
