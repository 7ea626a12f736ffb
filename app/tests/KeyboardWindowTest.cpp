// The window under a keyboard user's hands: Enter walks the fields as Tab
// does, F1 answers for the field the focus is in, whatever its kind, the
// quick-jump drawer takes and gives back the focus, and the window fits a
// small screen at any scale.
#include <QDockWidget>
#include <QLayout>
#include <QProcess>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "app/ViewNavigate.h"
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
  EXPECT_EQ(box, expected("T1", "claim31600"));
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
