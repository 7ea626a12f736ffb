// The window under a keyboard user's hands: Enter walks the fields as Tab
// does, F1 answers for the field the focus is in, whatever its kind, the
// quick-jump drawer takes and gives back the focus, and the window fits a
// small screen at any scale.
#include <QAccessible>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QLayout>
#include <QProcess>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "app/MainMenu.h"
#include "app/ViewNavigate.h"
#include "app/ViewSearch.h"
#include "app/WindowFit.h"
#include "app/ViewQuickJump.h"
#include "app/core/LineHelp.h"
#include "app/tests/WindowFixture.h"

namespace ledger::testing {
namespace {

class KeyboardWindowTest : public WindowTest {
 protected:
  // The element with the focus as a person sees it: its name (a group's
  // list by its boxes), its tag and whether it is locked; empty when the
  // page has no focused element.
  QString focused() {
    return js("(function () { var e = document.activeElement;"
              " if (!e || e === document.body || !document.hasFocus()) return '';"
              " return e.tagName + ':' + (e.getAttribute('name') || e.getAttribute('data-boxes') || e.id) +"
              " (e.readOnly ? ':locked' : ''); })()")
        .toString();
  }
  static bool isField(const QString& at) { return at.startsWith("INPUT:") || at.startsWith("SELECT:"); }

  // Focuses the page's first field a person fills, by the page's own order.
  QString focusFirstField() {
    edit().setFocus();
    EXPECT_TRUE(waitFor([&] { return js("document.hasFocus()").toBool(); })) << "the page has no focus";
    const bool done = js("(function () { var list = document.querySelectorAll('input, select');"
                         " for (var i = 0; i < list.length; i++) { var e = list[i];"
                         "  if (e.type === 'hidden' || e.readOnly || e.disabled || e.tabIndex < 0) continue;"
                         "  e.focus(); return document.activeElement === e; }"
                         " return false; })()")
                          .toBool();
    EXPECT_TRUE(done) << "the page has no field to fill";
    QString at;
    waitFor([&] { return isField(at = focused()); }, 3000);
    return at;
  }

  // The fields one key reaches from the first, pressed until the focus
  // leaves the page or stays where it is; stops other than fields (links)
  // are passed over.
  std::vector<std::string> walk(Qt::Key key, int most) {
    std::vector<std::string> stops;
    QString at = focusFirstField();
    stops.push_back(at.toStdString());
    for (int k = 0; k < most; ++k) {
      QTest::keyClick(QApplication::focusWidget(), key);
      QString next;
      if (!waitFor([&] { return (next = focused()) != at; }, 1500)) break;  // stuck, or left the page
      at = next;
      if (at.isEmpty()) break;
      if (isField(at)) stops.push_back(at.toStdString());
    }
    return stops;
  }
};

// Enter from the first field goes where Tab goes, field after field: the
// lists, the tick boxes and the yes/no choices included, never a locked
// line, and never sticking on a box.
TEST_F(KeyboardWindowTest, EnterReachesTheFieldsTabReachesNotOnlyTheTextBoxes) {
  struct Page {
    const char* form;
    int page;
    const char* reached;  // a field Enter used to miss or stick on
  };
  for (const Page& p : {Page{"ID", 1, "SELECT:dec31_province"}, Page{"T4", 1, "INPUT:CPP_exempt"},
                        Page{"DONATION", 1, nullptr}}) {
    show(p.form, p.page);
    const std::vector<std::string> tab = walk(Qt::Key_Tab, 200);
    ASSERT_GT(tab.size(), 3u) << p.form << ": Tab reaches almost nothing";
    const std::vector<std::string> enter = walk(Qt::Key_Return, 200);
    // The walks are the same, or where they part.
    const auto parted = std::mismatch(enter.begin(), enter.end(), tab.begin(), tab.end());
    EXPECT_TRUE(parted.first == enter.end() && parted.second == tab.end())
        << p.form << ": Enter reached " << (parted.first == enter.end() ? "the end" : *parted.first)
        << " where Tab reached " << (parted.second == tab.end() ? "the end" : *parted.second) << " ("
        << enter.size() << " fields by Enter, " << tab.size() << " by Tab)";
    for (const std::string& stop : enter) EXPECT_EQ(stop.find(":locked"), std::string::npos) << p.form << " " << stop;
    if (p.reached) {
      EXPECT_NE(std::find(enter.begin(), enter.end(), p.reached), enter.end()) << p.form << ": " << p.reached;
    }
  }
}

// A locked line takes the focus when the program puts it there (a review
// check or a search leads to it) or a click does; Enter from it goes on to
// the field Tab goes to, and the focus stays in the page.
TEST_F(KeyboardWindowTest, EnterFromALockedLineGoesWhereTabGoes) {
  show("T4", 1);
  edit().setFocus();
  ASSERT_TRUE(waitFor([&] { return js("document.hasFocus()").toBool(); }));
  const auto fromLocked = [&](Qt::Key key) {
    const bool done = js("(function () { var e = document.querySelector('input[readonly][name]');"
                         " if (!e) return false; e.focus(); return document.activeElement === e; })()")
                          .toBool();
    EXPECT_TRUE(done) << "the page has no locked line";
    QString at;
    EXPECT_TRUE(waitFor([&] { return (at = focused()).endsWith(":locked"); }, 3000)) << at.toStdString();
    QTest::keyClick(QApplication::focusWidget(), key);
    QString next;
    waitFor([&] { return (next = focused()) != at; }, 1500);
    return next.toStdString();
  };
  const std::string byTab = fromLocked(Qt::Key_Tab);
  ASSERT_TRUE(isField(QString::fromStdString(byTab))) << "Tab from the locked line reached " << byTab;
  EXPECT_EQ(fromLocked(Qt::Key_Return), byTab);
}

// F1 answers for the field the focus is in, whatever its kind: the tick box
// reached by Tab from a text line, a list, a group's list. The message that
// asks for a line comes only when no field has the focus.
TEST_F(KeyboardWindowTest, F1AnswersForTheTickBoxOrListTheFocusIsIn) {
  identify();
  ViewHelp& help = window->viewHelp();
  // What F1 shows for a field: its help page's title, or the message that it has none.
  const auto expected = [](const char* form, const char* name) {
    FieldData* f = findField(name, form);
    EXPECT_NE(f, nullptr) << name;
    if (!f || !lineHelpPlace(*f)) return std::string("There is no help page for this line.");
    return lineHelpTitle(*f);
  };
  const auto pressF1 = [&] {
    const std::size_t asked = alerts.size();
    help.hide();
    help.setWindowTitle(QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    std::string said;
    waitFor([&] {
      if (alerts.size() > asked) said = alerts.back();
      else if (help.isVisible() && !help.windowTitle().isEmpty()) said = help.windowTitle().toStdString();
      return !said.empty();
    });
    help.hide();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    edit().setFocus();
    return said;
  };

  // Tab from the home buyers' line to the disability box below it.
  show("T1", 3);
  ASSERT_TRUE(js("(function () { var e = document.getElementsByName('line31270')[0]; e.focus();"
                 " return document.activeElement === e; })()")
                  .toBool());
  ASSERT_TRUE(waitFor([&] { return edit().editForward().focusedName == "line31270"; }));
  for (int k = 0; k < 6 && focused() != "INPUT:claim31600"; ++k) {
    const QString at = focused();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    waitFor([&] { return focused() != at; }, 1500);
  }
  ASSERT_EQ(focused(), "INPUT:claim31600");
  const std::string box = pressF1();
  EXPECT_EQ(box.rfind(expected("T1", "claim31600"), 0), 0u) << box;
  EXPECT_EQ(box.rfind("T1: 31270", 0), std::string::npos) << "F1 answered for the line before";

  // A list, and a group's list (answered by its first box while none is ticked).
  show("ID", 1);
  struct Case {
    const char* selector;
    const char* field;
  };
  for (const Case& c : {Case{"select[name=dec31_province]", "dec31_province"},
                        Case{"select.group[data-boxes~=sameAddress_yes]", "sameAddress_yes"}}) {
    ASSERT_TRUE(js(QStringLiteral("(function () { var e = document.querySelector('%1'); e.focus();"
                                  " return document.activeElement === e; })()")
                       .arg(c.selector))
                    .toBool())
        << c.selector;
    ASSERT_TRUE(waitFor([&] { return edit().editForward().focusedName == c.field; })) << c.field;
    const std::string said = pressF1();
    EXPECT_EQ(said, expected("ID", c.field)) << c.selector;
  }

  // The focus out of the page, in the navigator: no field is focused, even
  // when the group's list left holds another box than it took the focus by.
  ASSERT_TRUE(js("(function () { var s = document.querySelector('select.group[data-boxes~=sameAddress_yes]');"
                 " s.focus(); s.value = 'sameAddress_no'; s.dispatchEvent(new Event('change'));"
                 " return document.activeElement === s; })()")
                  .toBool());
  ASSERT_TRUE(waitFor([] { return getFieldValue("sameAddress_no", "ID").text() == "X"; }));
  window->viewNavigate().setFocus();
  ASSERT_TRUE(waitFor([&] { return edit().editForward().focusedName.empty(); })) << "the page never said it was left";
  const std::size_t asked = alerts.size();
  window->viewEdit().showHelpOfFocusedField();
  ASSERT_EQ(alerts.size(), asked + 1);
  EXPECT_EQ(alerts.back(), "Click in a line of the form first, then press F1 for its help.");
}

// A box that claims a line (the spouse amount, the disability amount) has
// no help of its own: F1 on it opens the help of the line it claims, at
// that line's section.
TEST_F(KeyboardWindowTest, F1OnALinesClaimBoxOpensThatLinesHelp) {
  identify();
  ViewHelp& help = window->viewHelp();
  for (const char* line : {"30300", "31600"}) {
    show("T1", 3);
    const QString box = QStringLiteral("claim%1").arg(line);
    ASSERT_TRUE(js(QStringLiteral("(function () { var e = document.getElementsByName('%1')[0]; e.focus();"
                                  " return document.activeElement === e; })()")
                       .arg(box))
                    .toBool())
        << line;
    ASSERT_TRUE(waitFor([&] { return edit().editForward().focusedName == box.toStdString(); })) << line;
    const std::size_t asked = alerts.size();
    help.hide();
    help.setWindowTitle(QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ASSERT_TRUE(waitFor([&] { return alerts.size() > asked || (help.isVisible() && !help.windowTitle().isEmpty()); }))
        << line;
    ASSERT_EQ(alerts.size(), asked) << line << ": " << alerts.back();
    EXPECT_TRUE(help.windowTitle().startsWith(QStringLiteral("T1: %1").arg(line))) << help.windowTitle().toStdString();
    EXPECT_TRUE(waitFor([&] { return help.wbHelpBrowser->url().fragment() == QStringLiteral("line%1").arg(line); }))
        << line << ": the help opened at " << help.wbHelpBrowser->url().toString().toStdString();
    help.hide();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    // The page hears it has the focus again when it comes back to it.
    window->viewNavigate().setFocus();
    waitFor([&] { return !js("document.hasFocus()").toBool(); }, 1000);
  }
}

// Stepping the province of residence with the arrows: each step shows the
// page of the province chosen, and the focus is back in the list, so that
// the next step goes on from there; a letter typed chooses as well.
TEST_F(KeyboardWindowTest, TheProvinceListStepsWithTheArrowsThroughEachProvincesPage) {
  show("ID", 1);
  ASSERT_TRUE(js("(function () { var e = document.getElementsByName('dec31_province')[0]; e.focus();"
                 " return document.activeElement === e; })()")
                  .toBool());
  ASSERT_TRUE(waitFor([&] { return edit().editForward().focusedName == "dec31_province"; }));
  const auto press = [&](Qt::Key key, const char* province) {
    const std::size_t before = shown.size();
    QTest::keyClick(QApplication::focusWidget(), key);
    ASSERT_TRUE(waitFor([&] { return getFieldValue("dec31_province", "ID").text() == province; }))
        << "the list never chose " << province << ": " << getFieldValue("dec31_province", "ID").text();
    ASSERT_TRUE(waitFor([&] { return shown.size() > before && edit().editForward().isReady(); }))
        << province << ": the province's page never showed";
    EXPECT_TRUE(waitFor([&] { return focused() == "SELECT:dec31_province"; }, 3000))
        << province << ": the focus is on '" << focused().toStdString() << "'";
  };
  press(Qt::Key_Down, "NL");
  press(Qt::Key_Down, "PE");
  press(Qt::Key_Down, "NS");
  press(Qt::Key_Up, "PE");
  press(Qt::Key_O, "ON");
}

// The page tabs stepped by the arrows show the page they check, and the
// tab checked opens by Space as by a click.
TEST_F(KeyboardWindowTest, ThePageTabsSteppedByTheArrowsShowTheirPage) {
  show("T1");
  QToolButton* first = window->tabPage[0];
  first->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(waitFor([&] { return first->hasFocus(); }));
  const auto step = [&](Qt::Key key, int page, const char* file) {
    const std::size_t before = shown.size();
    QTest::keyClick(QApplication::focusWidget(), key);
    ASSERT_TRUE(waitFor([&] { return shown.size() > before; })) << file << " never showed";
    EXPECT_EQ(shown.back(), file);
    EXPECT_EQ(edit().currPageIndex(), page);
    for (int k = 0; k < MainWindow::kTabs; ++k)
      EXPECT_EQ(window->tabPage[static_cast<std::size_t>(k)]->isChecked(), k == page - 1) << file << " tab " << k;
  };
  step(Qt::Key_Right, 2, "T1-2.htm");
  step(Qt::Key_Right, 3, "T1-3.htm");
  step(Qt::Key_Left, 2, "T1-2.htm");
  // From a tab the focus reached without opening it (the page shown is
  // another one), the arrow still opens the tab it moves to.
  window->tabPage[3]->setFocus(Qt::TabFocusReason);
  step(Qt::Key_Left, 3, "T1-3.htm");
  // Space on the first tab, reached by the keyboard, opens it.
  window->tabPage[0]->setFocus(Qt::TabFocusReason);
  step(Qt::Key_Space, 1, "T1.htm");
}

// The form Find Form opens takes the focus at its first field, wherever the
// focus was when the search began (here the interview's page).
TEST_F(KeyboardWindowTest, TheFormFindFormOpensTakesTheFocus) {
  identify();
  QWebEngineView& pane = *window->viewInterview().viewInterview;
  pane.setFocus();
  ASSERT_TRUE(waitFor([&] { return js(pane, "document.hasFocus()").toBool(); }));
  window->mainMenu().mnuFormSearch_Click();
  ViewSearch& search = window->mainMenu().search();
  ASSERT_TRUE(search.isVisible());
  search.Text1->setText("T4");
  ASSERT_EQ(search.ListView1->item(0, 0)->text(), "T4");
  const std::size_t before = shown.size();
  QTest::keyClick(search.Text1, Qt::Key_Return);
  ASSERT_TRUE(waitFor([&] { return shown.size() > before; })) << "T4 never opened";
  EXPECT_EQ(shown.back(), "T4.htm");
  // The window system gives the main window back the front when the dialog goes.
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  // The editor has the focus, at the form's first field (the offscreen
  // window system does not tell the page it is in front: its element is read).
  EXPECT_TRUE(holdsFocus(edit().view()));
  const QString first = js("(function () { var l = document.querySelectorAll('input[name], select');"
                           " for (var i = 0; i < l.length; i++) { var e = l[i];"
                           "  if (e.type === 'hidden' || e.readOnly || e.disabled || e.tabIndex < 0) continue;"
                           "  return e.getAttribute('name'); }"
                           " return ''; })()")
                            .toString();
  ASSERT_FALSE(first.isEmpty());
  EXPECT_TRUE(waitFor([&] { return js("(document.activeElement || {}).name || ''").toString() == first; }, 3000))
      << "the focus is on '" << js("(document.activeElement || {}).name || ''").toString().toStdString() << "'";
}

// What a screen reader reads for each control of the window: every button,
// box and text area has a name, the arrows and the collapse buttons too, and
// the Zoom box is named by its label.
TEST_F(KeyboardWindowTest, EveryControlOfTheWindowHasANameAScreenReaderReads) {
  const auto name = [](QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
  };
  std::vector<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
        qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
      controls.push_back(w);
  }
  ASSERT_GT(controls.size(), 10u);
  for (QWidget* w : controls) {
    if (qobject_cast<QLineEdit*>(w) && qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;  // the box's own line
    if (w->objectName().startsWith("qt_")) continue;  // Qt's own (the menu bar's overflow button)
    EXPECT_FALSE(name(w).trimmed().isEmpty()) << w->metaObject()->className() << " " << w->objectName().toStdString()
                                              << " (" << w->toolTip().toStdString() << ")";
  }
  EXPECT_EQ(name(window->zoomBox), "Zoom");
  EXPECT_FALSE(name(window->pageArrowLeft).isEmpty());
  EXPECT_NE(name(window->pageArrowLeft), name(window->pageArrowRight));
  EXPECT_FALSE(name(window->viewInterview().cmbUp).isEmpty());
  EXPECT_FALSE(name(window->viewInterview().cmbDown).isEmpty());
}

// The drawer of visited pages opened from the keyboard (Return on the
// interview's "Visited pages") takes the focus into its outline; Escape
// closes it and the focus is back on the interview page.
TEST_F(KeyboardWindowTest, TheQuickJumpDrawerTakesTheFocusAndEscapeGivesItBack) {
  ViewQuickJump& drawer = window->viewQuickJump();
  QWebEngineView& pane = *window->viewInterview().viewInterview;
  pane.setFocus();
  ASSERT_TRUE(waitFor([&] { return js(pane, "document.hasFocus()").toBool(); }));
  ASSERT_TRUE(js(pane, "(function () { var e = document.querySelector('img[title=\"QUICK JUMP\"]');"
                       " if (!e) return false; e.parentNode.focus(); return document.activeElement === e.parentNode; })()")
                  .toBool())
      << "no Visited pages on the first interview page";
  QWidget* before = QApplication::focusWidget();
  QTest::keyClick(before, Qt::Key_Return);
  ASSERT_TRUE(waitFor([&] { return drawer.isVisible(); })) << "Return opened no drawer";
  EXPECT_EQ(QApplication::focusWidget(), drawer.treeViewJump);
  EXPECT_NE(drawer.treeViewJump->currentItem(), nullptr) << "arrows have no item to start from";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ASSERT_TRUE(waitFor([&] { return !drawer.isVisible(); })) << "Escape left the drawer open";
  EXPECT_FALSE(drawer.showed());
  EXPECT_EQ(QApplication::focusWidget(), before);
  EXPECT_TRUE(waitFor([&] { return js(pane, "document.hasFocus()").toBool(); }));
}

// The window shrinks to a 1024 x 600 screen's free area, at scale 1 and at
// scale 2, with room left for the interview and the form. Each scale runs in
// a process of its own, as the program starts on such a screen.
TEST_F(KeyboardWindowTest, TheWindowFitsASmallScreenAtAnyScale) {
  if (qEnvironmentVariableIsSet("LEDGER_TEST_SMALL_SCREEN")) {
    const QRect room = window->screen()->availableGeometry();
    std::cerr << "screen " << room.width() << "x" << room.height() << "\n";
    ASSERT_TRUE(waitFor([&] {
      const QSize frame = window->frameGeometry().size();
      return frame.width() <= room.width() && frame.height() <= room.height();
    })) << "the window stays " << window->width() << "x" << window->height();
    const QSize least = window->layout()->minimumSize();
    EXPECT_LE(least.width(), room.width());
    EXPECT_LE(least.height(), room.height());
    for (QWidget* part : {static_cast<QWidget*>(window->viewInterview().viewInterview),
                          static_cast<QWidget*>(&edit().view())}) {
      const QRect shown = QRect(part->mapTo(window.get(), QPoint(0, 0)), part->size()).intersected(window->rect());
      EXPECT_GT(shown.height(), 40) << part->metaObject()->className();
      EXPECT_GT(shown.width(), 100) << part->metaObject()->className();
    }
    screenshot(qgetenv("QT_SCALE_FACTOR") == "2" ? "small-screen-scale-2.png" : "small-screen.png");
    return;
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile config(dir.filePath("screen.json"));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 600,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  config.close();
  for (const char* scale : {"1", "2"}) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
    env.insert("QT_SCALE_FACTOR", scale);
    env.insert("LEDGER_TEST_SMALL_SCREEN", "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=KeyboardWindowTest.TheWindowFitsASmallScreenAtAnyScale"});
    ASSERT_TRUE(child.waitForFinished(90000)) << "scale " << scale;
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << "scale " << scale << ":\n" << out.right(3000).toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.right(3000).toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("screen %1x%2").arg(1024 / atoi(scale)).arg(600 / atoi(scale))))
        << "scale " << scale << " ran on another screen:\n" << out.right(3000).toStdString();
  }
}

}  // namespace
}  // namespace ledger::testing
