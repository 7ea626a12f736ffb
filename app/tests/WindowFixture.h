#pragma once
// The real main window under the offscreen platform, started as the program
// starts it, with helpers that act on its page as a user would.
#include <gtest/gtest.h>

#include <iostream>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QStatusBar>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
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
#include "app/ViewHelp.h"
#include "app/ViewEdit.h"
#include "app/ViewInterview.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Helpers.h"
#include "storage/WorkBook.h"

namespace ledger::testing {


inline std::string configDir() {
  const char* dir = std::getenv("LEDGER_CONFIG_DIR");
  return dir && *dir ? dir : LEDGER_BUILD_CONFIG_DIR;
}

// Runs the event loop until `done` holds or the time is up.
inline bool waitFor(const std::function<bool()>& done, int ms = 10000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// For as long as it lives, the home folder, the data folder and the settings
// are a temporary folder of the test's own, so that the program's settings,
// its dialogs' state and the files it writes stay there and go with it.
class OwnHome {
 public:
  // The settings' own folder is taken before HOME moves, to be put back
  // where it was, not into the folder that goes with this one.
  OwnHome()
      : home_(qgetenv("HOME")),
        data_(qgetenv("XDG_DATA_HOME")),
        settings_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) {
    qputenv("HOME", QFile::encodeName(dir_.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path() + "/data"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path() + "/settings");
  }
  ~OwnHome() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_);
    restore("HOME", home_);
    restore("XDG_DATA_HOME", data_);
  }
  OwnHome(const OwnHome&) = delete;
  OwnHome& operator=(const OwnHome&) = delete;
  bool isValid() const { return dir_.isValid(); }
  QString path() const { return dir_.path(); }

 private:
  static void restore(const char* name, const QByteArray& value) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  QTemporaryDir dir_;
  QByteArray home_, data_;
  QString settings_;
};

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
        alertFormats.push_back(box->textFormat());
        alertTitles.push_back(box->windowTitle().toStdString());
        alertIcons.push_back(box->icon());
        if (answerWith) {
          // Clicked, as a user does: Qt's own questions (the save dialog's
          // "Replace?") read the button clicked, not the box's result.
          if (QAbstractButton* button = box->button(answerWith))
            button->click();
          else
            box->done(answerWith);
        } else {
          box->done(box->defaultButton() ? box->standardButton(box->defaultButton())
                                         : QMessageBox::Ok);
        }
      }
    });
    alertAnswerer.start(50);
    window->show();
    // Typing needs a focused page, as it has under the user's hands.
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    edit().awakeFromNib(configDir());
    ASSERT_TRUE(waitFor([this] { return !shown.empty(); })) << "form ID never finished loading";
    // The interview pane's first page loads beside the editor and, once
    // filled, shows its form in the editor: let it finish, so a test's own
    // page is never replaced by it.
    ASSERT_TRUE(waitFor([this] { return window->viewInterview().fills() > 0; }))
        << "the first interview page never filled";
    ASSERT_TRUE(waitFor([this] { return edit().editForward().isReady(); })) << "the editor's page never settled";
  }

  void TearDown() override {
    window.reset();
    engine().ui = nullptr;
  }

  ViewEdit& edit() { return window->viewEdit(); }

  // What the identification check asks for: a single Ontario resident born in 1980.
  void identify() {
    setFieldValue("X", "single", "ID");
    setFieldValue("1980", "DOB_year", "ID");
    setFieldValue("ON", "dec31_province", "ID");
  }

  QVariant js(const QString& code) { return js(edit().view(), code); }
  // Runs a script in the page of another web view of the window (the interview's).
  QVariant js(QWebEngineView& view, const QString& code) {
    QVariant result;
    bool done = false;
    view.page()->runJavaScript(code, [&](const QVariant& v) {
      result = v;
      done = true;
    });
    waitFor([&] { return done; });
    return result;
  }

  // Reads the help window's page. Its pages run no script of their own, so
  // the test reads them from the program's side.
  QVariant helpPage(ViewHelp& help, const QString& code) {
    QVariant result;
    bool done = false;
    help.wbHelpBrowser->page()->runJavaScript(code, QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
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
    // A load still in flight from before (the start page of a new return)
    // can finish first: wait for the form's own page.
    auto isForm = [&](const std::string& page) {
      return page.rfind(form + ".", 0) == 0 || page.rfind(form + "-", 0) == 0;
    };
    ASSERT_TRUE(waitFor([&] { return shown.size() > before && isForm(shown.back()); }))
        << form << " never loaded";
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

  // Picks an answer in a list as a user does: the choice, then its change event.
  void choose(const char* selector, const char* value) {
    js(QStringLiteral("(function () { var s = document.querySelector(\"%1\"); s.value = '%2';"
                      " s.dispatchEvent(new Event('change')); })()")
           .arg(selector, value));
  }

  void screenshot(const char* file) {
    // Let the compositor draw the filled page.
    waitFor([] { return false; }, 400);
    saveArtifact(*window, file);
  }

  // A picture of a widget kept as a build artifact; the folder is made first,
  // whichever test runs first. False only when no picture could be taken: a
  // folder that cannot be written is said, and the test goes on.
  static bool saveArtifact(QWidget& widget, const char* file) {
    const QImage image = widget.grab().toImage();
    if (image.isNull()) return false;
    const QString path = QStringLiteral(LEDGER_UI_ARTIFACT_DIR "/%1").arg(file);
    if (!QDir().mkpath(LEDGER_UI_ARTIFACT_DIR) || !image.save(path))
      std::cerr << "The picture " << path.toStdString() << " could not be kept: its folder can't be written.\n";
    return true;
  }

  bool logged(const std::string& prefix) const {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }

  QtPlatform platform;
  QTimer alertAnswerer;
  std::vector<std::string> alerts;
  std::vector<Qt::TextFormat> alertFormats;
  std::vector<std::string> alertTitles;
  std::vector<QMessageBox::Icon> alertIcons;
  QMessageBox::StandardButton answerWith = QMessageBox::NoButton;  // none: the default button
  std::vector<std::string> log;
  std::vector<std::string> shown;
  std::unique_ptr<MainWindow> window;
};

}  // namespace ledger::testing
