#include "app/DocumentPage.h"

#include <QFileInfo>

#include "engine/Helpers.h"

namespace ledger {
namespace {

// The page a link meant for a new window would open in: it hands a web
// address to the system browser and opens nothing itself.
class NewWindowPage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    if (isWebAddress(url)) openURL(url.toString().toStdString());
    deleteLater();
    return false;
  }
};

}  // namespace

QString folderPrefix(const std::string& dir) {
  QString canonical = QFileInfo(QString::fromStdString(dir)).canonicalFilePath();
  if (canonical.isEmpty()) return {};
  return canonical.endsWith('/') ? canonical : canonical + '/';
}

bool isWebAddress(const QUrl& url) { return url.scheme() == "https" || url.scheme() == "http"; }

DocumentPage::DocumentPage(QWebEngineProfile* profile, QString helpDir, QString userDir, QObject* parent)
    : QWebEnginePage(profile, parent), helpDir_(std::move(helpDir)), userDir_(std::move(userDir)) {}

bool DocumentPage::isOwnPage(const QUrl& url) const {
  if (!url.isLocalFile()) return false;
  const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
  if (path.isEmpty()) return false;
  return (!helpDir_.isEmpty() && path.startsWith(helpDir_)) || (!userDir_.isEmpty() && path.startsWith(userDir_));
}

bool DocumentPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool) {
  if (isOwnPage(url) || url == QUrl(QStringLiteral("about:blank"))) return true;
  if (type == NavigationTypeLinkClicked && isWebAddress(url))
    openURL(url.toString().toStdString());
  else
    logLine("Document window: refused to open " + url.toString().toStdString());
  return false;
}

QWebEnginePage* DocumentPage::createWindow(WebWindowType) { return new NewWindowPage(profile(), this); }

}  // namespace ledger
