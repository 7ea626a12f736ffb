// Ledgerline 2019: the program's entry.
#include <QApplication>

#include <syslog.h>

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/QtPlatform.h"
#include "app/ViewEdit.h"
#include "app/ViewReview.h"
#include "engine/Engine.h"
#include "engine/Helpers.h"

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
  QCoreApplication::setApplicationName("Ledgerline 2019");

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
  const int result = app.exec();
  engine().ui = nullptr;
  return result;
}
