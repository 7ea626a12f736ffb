// The real window under the offscreen platform: start-up, the identification
// form, entry through the T1's page and its recalculation, a refused entry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QStatusBar>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/EditForward.h"
#include "app/MainWindow.h"
#include "app/QtPlatform.h"
#include "app/ViewEdit.h"
#include "engine/Access.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/Helpers.h"
#include "storage/WorkBook.h"

namespace ledger {
namespace {

std::string configDir() {
  const char* dir = std::getenv("LEDGER_CONFIG_DIR");
  return dir && *dir ? dir : LEDGER_BUILD_CONFIG_DIR;
}

// Runs the event loop until `done` holds or the time is up.
bool waitFor(const std::function<bool()>& done, int ms = 10000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngine();
    resetWorkBook();
    platform.logObserver = [this](const std::string& line) { log.push_back(line); };
    engine().ui = &platform;
    window = std::make_unique<MainWindow>();
    platform.attach(window.get(), &window->viewEdit());
    QObject::connect(&window->viewEdit(), &ViewEdit::pageShown,
                     [this](const QString& name) { shown.push_back(name.toStdString()); });
    // Alerts are modal: answer each with its default button and keep its text,
    // so that no test can hang on one.
    QObject::connect(&alertAnswerer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        alerts.push_back(box->text().toStdString());
        box->done(box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::Ok);
      }
    });
    alertAnswerer.start(50);
    window->show();
    // Typing needs a focused page, as it has under the user's hands.
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    edit().awakeFromNib(configDir());
    ASSERT_TRUE(waitFor([this] { return !shown.empty(); })) << "form ID never finished loading";
  }

  void TearDown() override {
    window.reset();
    engine().ui = nullptr;
  }

  ViewEdit& edit() { return window->viewEdit(); }

  QVariant js(const QString& code) {
    QVariant result;
    bool done = false;
    edit().view().page()->runJavaScript(code, [&](const QVariant& v) {
      result = v;
      done = true;
    });
    waitFor([&] { return done; });
    return result;
  }

  QString pageValue(const char* name) {
    return js(QStringLiteral("document.getElementsByName('%1')[0].value").arg(name)).toString();
  }

  void show(const std::string& form, int page = 0) {
    const std::size_t before = shown.size();
    edit().loadForm(form, 0, page);
    ASSERT_TRUE(waitFor([&] { return shown.size() > before; })) << form << " never loaded";
    edit().setFocus();
    ASSERT_TRUE(waitFor([&] { return js("document.hasFocus()").toBool(); })) << "page has no focus";
  }

  // Types into an input as a user does: focus, the keystrokes' edits, leaving it.
  void type(const char* name, const char* text) {
    js(QStringLiteral(R"(
      (function () {
        var e = document.getElementsByName('%1')[0];
        e.focus();
        e.value = '';
        var text = '%2';
        for (var i = 0; i < text.length; i++) {
          e.value += text[i];
          e.dispatchEvent(new Event('input'));
        }
        e.blur();
      })())")
           .arg(name, text));
  }

  void screenshot(const char* file) {
    QDir().mkpath(LEDGER_UI_ARTIFACT_DIR);
    // Let the compositor draw the filled page.
    waitFor([] { return false; }, 400);
    const QImage image = window->grab().toImage();
    ASSERT_FALSE(image.isNull());
    ASSERT_TRUE(image.save(QStringLiteral(LEDGER_UI_ARTIFACT_DIR "/%1").arg(file)));
  }

  bool logged(const std::string& prefix) const {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }

  QtPlatform platform;
  QTimer alertAnswerer;
  std::vector<std::string> alerts;
  std::vector<std::string> log;
  std::vector<std::string> shown;
  std::unique_ptr<MainWindow> window;
};

TEST_F(WindowTest, StartsOnTheIdentificationFormOfANewReturn) {
  EXPECT_EQ(window->windowTitle().toStdString(), "Ledgerline 2019 - newtaxfile.X19");
  EXPECT_EQ(shown.front(), "ID.htm");
  EXPECT_EQ(engine().currForm, "ID");
  EXPECT_EQ(edit().currPageIndex(), 1);
  EXPECT_TRUE(engine().initDone);
  EXPECT_EQ(engine().taxpayers.size(), 2u);
  EXPECT_EQ(window->lblPage->text().toStdString(), "ID");
  EXPECT_TRUE(edit().editForward().validation);
  // Every input of the page is one of the form's fields, filled from it.
  EXPECT_FALSE(logged("Can't find field"));
  EXPECT_GT(js("document.querySelectorAll('input[name]').length").toInt(), 10);
  screenshot("ID.png");
}

TEST_F(WindowTest, EmploymentIncomeTypedOnASlipRecalculatesTheT1) {
  // Employment income comes from the T4 slips: line 10100 is their box 14.
  show("T4");
  EXPECT_EQ(shown.back(), "T4.htm");
  EXPECT_EQ(window->lblPage->text().toStdString(), "T4 (1)");
  type("box14_1", "52345.67");
  ASSERT_TRUE(waitFor([&] { return pageValue("box14_1") == "52,345.67"; }))
      << "box 14 shows " << pageValue("box14_1").toStdString();
  EXPECT_FALSE(thisWorkBook().saved);

  show("T1");
  EXPECT_EQ(shown.back(), "T1.htm");
  EXPECT_EQ(window->lblPage->text().toStdString(), "T1");
  // Both lines are calculated: locked on the page, with what they read.
  EXPECT_TRUE(js("document.getElementsByName('line10100')[0].readOnly").toBool());
  EXPECT_TRUE(js("document.getElementsByName('line15000')[0].readOnly").toBool());
  EXPECT_EQ(pageValue("line10100").toStdString(), "52,345.67");
  // Total income: employment income 52,345.67 and nothing else.
  EXPECT_EQ(pageValue("line15000").toStdString(), "52,345.67");
  screenshot("T1-page1.png");
}

TEST_F(WindowTest, AnEntryOnTheT1PageRecalculatesTotalIncomeAtOnce) {
  show("T4");
  type("box14_1", "40000");
  ASSERT_TRUE(waitFor([&] { return pageValue("box14_1") == "40,000.00"; }));
  show("T1");
  // Line 12800, taxable support payments, is typed on the T1 itself.
  ASSERT_FALSE(js("document.getElementsByName('line12800')[0].readOnly").toBool());
  type("line12800", "2500");
  // 40,000.00 + 2,500.00 = 42,500.00
  ASSERT_TRUE(waitFor([&] { return pageValue("line15000") == "42,500.00"; }))
      << "line 15000 shows " << pageValue("line15000").toStdString();
  EXPECT_EQ(pageValue("line12800").toStdString(), "2,500.00");
}

TEST_F(WindowTest, RefusedEntryShowsItsMessageAndKeepsTheField) {
  show("T1");
  type("line12800", "12abc");
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); })) << "no message for a bad amount";
  EXPECT_FALSE(edit().editForward().validation);
  EXPECT_EQ(edit().editForward().currValidField, "line12800");
  EXPECT_TRUE(engine().validationError);
  EXPECT_EQ(getFieldValue("line12800", "T1").num(), 0.0);
  // The focus comes back to the refused input.
  ASSERT_TRUE(waitFor([&] {
    return js("document.activeElement && document.activeElement.name").toString() == "line12800";
  }));
  // While the refusal stands, committing the entry is refused again.
  const std::size_t shownAlerts = alerts.size();
  EXPECT_FALSE(validateField1());
  EXPECT_GT(alerts.size(), shownAlerts);
  // Only that one message: the page's own blur that follows is not a second entry.
  waitFor([] { return false; }, 300);
  EXPECT_EQ(alerts.size(), shownAlerts + 1);
  ASSERT_TRUE(waitFor([&] {
    return js("document.activeElement && document.activeElement.name").toString() == "line12800";
  }));

  // Correcting it restores the normal state and recalculates.
  type("line12800", "1000");
  ASSERT_TRUE(waitFor([&] { return pageValue("line15000") == "1,000.00"; }));
  EXPECT_TRUE(edit().editForward().validation);
  EXPECT_TRUE(edit().editForward().currValidField.empty());
}

TEST_F(WindowTest, CommittingAnEntryDoesNotWaitOnThePage) {
  show("T1");
  // Typed but not left: the bridge has the edit and commits it at once.
  js(R"((function () {
    var e = document.getElementsByName('line12800')[0];
    e.focus(); e.value = '700'; e.dispatchEvent(new Event('input'));
  })())");
  ASSERT_TRUE(waitFor([&] { return edit().editForward().hasPendingEntry(); }));
  EXPECT_TRUE(validateField1());
  EXPECT_DOUBLE_EQ(getFieldValue("line15000", "T1").num(), 700.0);
  // The blur the page sends afterwards does not apply the entry twice.
  waitFor([] { return false; }, 300);
  EXPECT_DOUBLE_EQ(getFieldValue("line12800", "T1").num(), 700.0);
}

TEST_F(WindowTest, PageTabsMoveBetweenThePagesOfAForm) {
  show("T1");
  EXPECT_TRUE(window->tabPage[0]->isChecked());
  EXPECT_TRUE(window->tabPage[1]->isVisible());
  const std::size_t before = shown.size();
  edit().tabPage_Click(1);
  ASSERT_TRUE(waitFor([&] { return shown.size() > before; }));
  EXPECT_EQ(shown.back(), "T1-2.htm");
  EXPECT_EQ(edit().currPageIndex(), 2);
  EXPECT_TRUE(window->tabPage[1]->isChecked());
}

}  // namespace
}  // namespace ledger

int main(int argc, char** argv) {
  // The window tests always run offscreen; WebEngine needs its sandbox off
  // when the tests run as root.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
