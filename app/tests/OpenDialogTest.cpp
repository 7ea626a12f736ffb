// The file dialogs of File > Open and File > Save As, as a user types a name
// into them: the filter shows only this year's files, but a typed name
// passes it, and last year's file was read as this year's return and then
// written over in this year's format. The menu keys hand the focus back to
// the field they were pressed in.

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AppDelegate.h"
#include "app/MainMenu.h"
#include "app/tests/WindowFixture.h"
#include "storage/TaxFileWriter.h"

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;

class OpenDialogTest : public WindowTest {
 protected:
  // The settings, the dialogs' state and the files live in the test's own
  // folder (`home`).
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    WindowTest::SetUp();
    folder = home.path().toStdString() + "/returns";
    fs::create_directory(folder);
    // Each file dialog that opens gets the next name typed into its name
    // box and is accepted; the name the dialog proposed is kept.
    QObject::connect(&dialogAnswerer, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible() || typed.empty()) return;
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      if (!name) return;
      proposed.push_back(name->text().toStdString());
      const std::string next = typed.front();
      typed.pop_front();
      if (next.empty()) {
        QMetaObject::invokeMethod(dialog, "reject");
        return;
      }
      name->setText(QString::fromStdString(next));
      // As the dialog's Open or Save button does.
      QMetaObject::invokeMethod(dialog, "accept");
    });
    dialogAnswerer.start(50);
  }
  void TearDown() override {
    dialogAnswerer.stop();
    WindowTest::TearDown();
  }
  static std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  QAction& command(const char* title) { return *window->mainMenu().action(title); }

  OwnHome home;
  std::string folder;
  QTimer dialogAnswerer;
  std::deque<std::string> typed;  // "" cancels the dialog
  std::vector<std::string> proposed;
};

TEST_F(OpenDialogTest, ANameTypedInTheOpenDialogNeverOpensLastYearsFile) {
  // Last year's return, as last year's program left it.
  setFieldValue("ANNA", "first_name", "ID", "0", "0");
  const std::string lastYear = folder + "/lastyear.X18";
  ASSERT_TRUE(writeXML(folder + "/lastyear.X19"));
  fs::rename(folder + "/lastyear.X19", lastYear);
  const std::string lastYearBytes = bytesOf(lastYear);
  setFieldValue("BOB", "first_name", "ID", "0", "0");
  thisWorkBook().saved = true;
  platform.setSetting("StartingDirectory", folder);

  typed = {"lastyear.X18"};
  command("Open...").trigger();
  ASSERT_TRUE(typed.empty()) << "the open dialog never showed";
  ASSERT_FALSE(alerts.empty());
  EXPECT_EQ(alerts.back(),
            "Last year's tax file lastyear.X18 is not opened as this year's return: it is brought into this year's "
            "return with File > Start from Last Year's Return.");
  EXPECT_EQ(window->windowTitle().toStdString(), "Ledgerline 2019 - newtaxfile.X19");
  EXPECT_EQ(getFieldValue("first_name", "ID", "0", "0").text(), "BOB");

  // Handed over by the desktop ("open with", the command line): the same.
  alerts.clear();
  EXPECT_FALSE(window->appDelegate().openFile(lastYear));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].find("File > Start from Last Year's Return"), std::string::npos) << alerts[0];
  EXPECT_EQ(getFieldValue("first_name", "ID", "0", "0").text(), "BOB");

  // Save As with last year's name typed: refused, and asked again with this
  // year's name in the same folder. The overwrite question is answered Yes,
  // as a user hurrying through it would.
  answerWith = QMessageBox::Yes;
  alerts.clear();
  typed = {"lastyear.X18", ""};
  command("Save As...").trigger();
  answerWith = QMessageBox::NoButton;
  ASSERT_TRUE(typed.empty()) << "the save dialog never showed again";
  ASSERT_EQ(proposed.size(), 3u);
  EXPECT_EQ(proposed[2], "lastyear.X19");
  EXPECT_NE(std::find(alerts.begin(), alerts.end(),
                      "This year's return is not saved over last year's tax file lastyear.X18: choose a name ending "
                      "in \".X19\"."),
            alerts.end());
  EXPECT_EQ(bytesOf(lastYear), lastYearBytes);
  EXPECT_EQ(window->windowTitle().toStdString(), "Ledgerline 2019 - newtaxfile.X19");
  EXPECT_FALSE(fs::exists(folder + "/lastyear.X19"));
}

// The name typed is a link to last year's file ("ln -s lastyear.X18
// link.X19"): the 2018 return opened as this year's, and Save As the link,
// "Replace?" answered Yes, wrote through it over last year's file.
TEST_F(OpenDialogTest, ALinkNamedLikeThisYearsFileNeverLeadsToLastYearsFile) {
  setFieldValue("ANNA", "first_name", "ID", "0", "0");
  const std::string lastYear = folder + "/lastyear.X18";
  ASSERT_TRUE(writeXML(folder + "/lastyear.X19"));
  fs::rename(folder + "/lastyear.X19", lastYear);
  const std::string lastYearBytes = bytesOf(lastYear);
  ASSERT_EQ(::symlink("lastyear.X18", (folder + "/link.X19").c_str()), 0);
  setFieldValue("BOB", "first_name", "ID", "0", "0");
  thisWorkBook().saved = true;
  platform.setSetting("StartingDirectory", folder);

  typed = {"link.X19"};
  command("Open...").trigger();
  ASSERT_TRUE(typed.empty()) << "the open dialog never showed";
  ASSERT_FALSE(alerts.empty());
  EXPECT_EQ(alerts.back(),
            "Last year's tax file link.X19 (a link to lastyear.X18) is not opened as this year's return: it is "
            "brought into this year's return with File > Start from Last Year's Return.");
  EXPECT_EQ(getFieldValue("first_name", "ID", "0", "0").text(), "BOB");

  answerWith = QMessageBox::Yes;
  alerts.clear();
  typed = {folder + "/link.X19", ""};  // the save dialog opens in the home folder
  command("Save As...").trigger();
  answerWith = QMessageBox::NoButton;
  ASSERT_TRUE(typed.empty()) << "the save dialog never showed again";
  EXPECT_NE(std::find(alerts.begin(), alerts.end(),
                      "This year's return is not saved over last year's tax file link.X19 (a link to lastyear.X18): "
                      "choose a name ending in \".X19\"."),
            alerts.end());
  EXPECT_EQ(bytesOf(lastYear), lastYearBytes);
  EXPECT_TRUE(fs::is_symlink(folder + "/link.X19"));
  EXPECT_EQ(window->windowTitle().toStdString(), "Ledgerline 2019 - newtaxfile.X19");
}

// Each menu key pressed in a form's field, and the dialog it opens, gives
// the focus back to that field: Save of a new return (its Save As), Save of
// a named one, Save As, Open cancelled, Print answered No, Find Form closed
// with Escape.
TEST_F(OpenDialogTest, AMenuKeyAndItsDialogGiveTheFocusBackToTheFieldItWasPressedIn) {
  identify();
  platform.setSetting("StartingDirectory", folder);
  show("T4");
  const auto inBox22 = [&] {
    return js("document.hasFocus() && document.activeElement && document.activeElement.name === 'box22'").toBool();
  };
  struct Key {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::deque<std::string> typed;  // the names the file dialogs get
    QMessageBox::StandardButton answer;
    bool escape;  // the window it opens is closed with Escape
  };
  const Key keys[] = {
      {"Save of a new return", Qt::Key_S, Qt::ControlModifier, {folder + "/keys.X19"}, QMessageBox::NoButton, false},
      {"Save", Qt::Key_S, Qt::ControlModifier, {}, QMessageBox::NoButton, false},
      {"Save As", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, {folder + "/keys2.X19"}, QMessageBox::NoButton,
       false},
      {"Open, cancelled", Qt::Key_O, Qt::ControlModifier, {""}, QMessageBox::NoButton, false},
      {"Print, not reviewed: No", Qt::Key_P, Qt::ControlModifier, {}, QMessageBox::No, false},
      {"Find Form", Qt::Key_F, Qt::ControlModifier, {}, QMessageBox::NoButton, true},
  };
  for (const Key& k : keys) {
    // Each key from the field, whatever the one before left.
    edit().setFocus();
    ASSERT_TRUE(js("(function () { var e = document.getElementsByName('box22')[0]; e.focus();"
                   " return document.activeElement === e; })()")
                    .toBool());
    ASSERT_TRUE(waitFor([&] { return inBox22() && edit().editForward().focusedName == "box22"; })) << k.what;
    typed = k.typed;
    answerWith = k.answer;
    QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
    if (k.escape) {
      ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() != nullptr; })) << k.what << " opened nothing";
      QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
      ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; })) << k.what << " stays open";
    }
    answerWith = QMessageBox::NoButton;
    EXPECT_TRUE(typed.empty()) << k.what << ": the file dialog never showed";
    // The window comes back to the front, as the window system brings it
    // back when its dialogs have gone.
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(waitFor(inBox22)) << k.what << " left the focus on "
                                  << js("document.activeElement ? document.activeElement.tagName + ' ' + "
                                        "document.activeElement.name : 'nothing'")
                                         .toString()
                                         .toStdString();
  }
  EXPECT_TRUE(fs::exists(folder + "/keys.X19"));
  EXPECT_TRUE(fs::exists(folder + "/keys2.X19"));
}

// The same from a tick box, a list and a group's list: the focus comes
// back to the element the filer was in, whatever its kind.
TEST_F(OpenDialogTest, AMenuKeyGivesTheFocusBackToTheTickBoxOrListItWasPressedIn) {
  identify();
  platform.setSetting("StartingDirectory", folder);
  struct Place {
    const char* form;
    const char* selector;
  };
  const Place places[] = {{"T4", "input[name=CPP_exempt]"},
                          {"T4", "select[name=province]"},
                          {"ID", "select.group[data-boxes~=sameAddress_yes]"}};
  for (const Place& p : places) {
    SCOPED_TRACE(p.selector);
    show(p.form, 1);
    const QString element = QStringLiteral("document.querySelector('%1')").arg(QString::fromLatin1(p.selector));
    const auto inIt = [&] { return js("document.hasFocus() && document.activeElement === " + element).toBool(); };
    // Save (a new return's Save As, then a named one's) and Find Form closed with Escape.
    for (const bool find : {false, true}) {
      edit().setFocus();
      ASSERT_TRUE(js("(function () { var e = " + element + "; e.focus(); return document.activeElement === e; })()")
                      .toBool());
      ASSERT_TRUE(waitFor([&] { return inIt() && !edit().editForward().focusedName.empty(); }));
      if (!find && window->windowTitle().contains("newtaxfile")) typed = {folder + "/kinds.X19"};
      QTest::keyClick(QApplication::focusWidget(), find ? Qt::Key_F : Qt::Key_S, Qt::ControlModifier);
      if (find) {
        ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() != nullptr; })) << "Find Form opened nothing";
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }));
      }
      EXPECT_TRUE(typed.empty()) << "the save dialog never showed";
      window->activateWindow();
      QApplication::setActiveWindow(window.get());
      EXPECT_TRUE(waitFor(inIt)) << (find ? "Find Form" : "Save") << " left the focus on "
                                 << js("document.activeElement ? document.activeElement.tagName : 'nothing'")
                                        .toString()
                                        .toStdString();
    }
  }
  EXPECT_TRUE(fs::exists(folder + "/kinds.X19"));
}

}  // namespace
}  // namespace ledger::testing
