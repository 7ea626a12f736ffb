/*
 * Keeps the form editor's page inside one folder: files there load, clicked web links go to the
 * system browser, and anything else is refused and logged. The page's script errors go to the same
 * log.
 */
#include "app/FormPage.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "engine/model/Messages.h"

namespace ledger {

FormPage::FormPage(QWebEngineProfile* profile, QString ownFolder, QObject* parent)
    : QWebEnginePage(profile, parent) {
  setOwnFolder(ownFolder);
}

void FormPage::setOwnFolder(const QString& folder) {
  QString canonical = QFileInfo(folder).canonicalFilePath();
  // A named folder that does not exist has no canonical path; without this fallback the prefix
  // would become "/" and match any local file.
  if (canonical.isEmpty()) canonical = QDir::cleanPath(folder);
  ownFolder_ = canonical.endsWith('/') ? canonical : canonical + '/';
}

bool FormPage::isOwnPage(const QUrl& url) const {
  if (!url.isLocalFile()) return false;
  const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
  // Both sides are canonical, so links and ".." are resolved before comparing; a missing file is
  // refused.
  return !path.isEmpty() && path.startsWith(ownFolder_);
}

bool FormPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  if (isOwnPage(url)) return true;
  if (type == NavigationTypeLinkClicked && (url.scheme() == "https" || url.scheme() == "http"))
    QDesktopServices::openUrl(url);
  else
    logLine("Form editor: refused to open " + url.toString().toStdString());
  return false;
}

void FormPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                        int line, const QString& source) {
  // Warnings and plain messages are dropped; errors keep only the script's file name and line.
  if (level == ErrorMessageLevel)
    logLine("Form page script: " + message.toStdString() + " (" +
            QFileInfo(QUrl(source).path()).fileName().toStdString() + ":" + std::to_string(line) +
            ")");
}

}  // namespace ledger
