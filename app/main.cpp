// Ledgerline 2019: the program's entry.
#include <QApplication>
#include <QIcon>

#include <syslog.h>

#include "app/AppDelegate.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/QtPlatform.h"
#include "app/ViewEdit.h"
#include "app/ViewReview.h"
#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "platform/SavesRecord.h"
#include "print/ui/ViewPrint.h"

int main(int argc, char** argv) {
  using namespace ledger;
  prepareWebEngine();
  openlog("ledgerline", LOG_PID, LOG_USER);
  QtPlatform platform;
  engine().ui = &platform;
  logLine(format("Build number: %f", toolkitVersionNumber()));

  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName("Ledgerline");
  QCoreApplication::setApplicationName(ledger::kProgramName);
  // The desktop entry the install writes, and its icon, name the window.
  QGuiApplication::setDesktopFileName("ledgerline");
  QApplication::setWindowIcon(QIcon::fromTheme("ledgerline"));
  // What a killed run left behind holds names, SINs and amounts.
  const std::string unremoved = removeInterruptedSaves();
  removeStaleScratchFolders();

  MainWindow window;
  platform.attach(&window, &window.viewEdit());
  ViewReview review(window);
  bool ready = false;
  QObject::connect(&window.viewEdit(), &ViewEdit::pageShown, &window, [&ready] {
    if (ready) return;
    ready = true;
    logLine(format("Window ready %.0f ms after process start", msSinceProcessStart()));
  });
  window.viewEdit().awakeFromNib(findConfigDir());
  window.show();
  if (!unremoved.empty()) MsgBox(unremoved);
  // A file named on the command line (the desktop's "open with") is opened
  // as every file is: one that is not this year's tax file (last year's
  // ".X18") is refused with the way to bring it in.
  for (const QString& arg : QCoreApplication::arguments().mid(1)) {
    if (arg.startsWith('-')) continue;
    window.appDelegate().openFile(arg.toStdString());
    break;
  }
  const int result = app.exec();
  window.appDelegate().applicationWillTerminate();
  engine().ui = nullptr;
  return result;
}
