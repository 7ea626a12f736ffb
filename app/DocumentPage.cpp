/*
 * Decides whether an address loads in the document window, goes to the system browser or is
 * refused with a log line. Ordinary navigation arrives at DocumentPage::acceptNavigationRequest; a
 * link meant for a new window arrives through createWindow, whose short-lived page passes the
 * address to openInBrowser.
 */
#include "app/DocumentPage.h"

#include <QFileInfo>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include "engine/model/Messages.h"

namespace ledger {
namespace {

// The page a link meant for a new window would open in: it hands the address
// to its opener and opens nothing itself.
class NewWindowPage : public QWebEnginePage {
 public:
  NewWindowPage(QWebEngineProfile* profile, std::function<void(const QUrl&)> open, QObject* parent)
      : QWebEnginePage(profile, parent), open_(std::move(open)) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    open_(url);
    // Deferred because the page is still inside its own virtual call; deleting it here would pull
    // it from under the engine.
    deleteLater();
    return false;
  }

 private:
  std::function<void(const QUrl&)> open_;
};

}  // namespace

QString folderPrefix(const std::string& dir) {
  QString canonical = QFileInfo(QString::fromStdString(dir)).canonicalFilePath();
  if (canonical.isEmpty()) return {};
  // The closing "/" keeps "/a/help" from also matching "/a/help2/page.htm" in isOwnPage.
  return canonical.endsWith('/') ? canonical : canonical + '/';
}

bool isWebAddress(const QUrl& url) { return url.scheme() == "https" || url.scheme() == "http"; }

QWebEngineProfile* documentProfile(QObject* parent) {
  auto* profile = new QWebEngineProfile(parent);
  profile->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  return profile;
}

DocumentPage::DocumentPage(QWebEngineProfile* profile, QString helpDir, QString userDir, QObject* parent)
    : QWebEnginePage(profile, parent), helpDir_(std::move(helpDir)), userDir_(std::move(userDir)) {}

bool DocumentPage::isOwnPage(const QUrl& url) const {
  if (!url.isLocalFile()) return false;
  // Resolving links and ".." first means a path that only starts in an own folder but leads out of
  // it does not match. A missing file gives "" and is refused.
  const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
  if (path.isEmpty()) return false;
  return (!helpDir_.isEmpty() && path.startsWith(helpDir_)) || (!userDir_.isEmpty() && path.startsWith(userDir_));
}

bool DocumentPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool) {
  if (isOwnPage(url) || url == QUrl(QStringLiteral("about:blank"))) return true;
  // A web address reached without a click, such as by a redirect, is logged and not passed on.
  if (type == NavigationTypeLinkClicked && isWebAddress(url))
    openInBrowser(url);
  else
    logLine("Document window: refused to open " + url.toString().toStdString());
  return false;
}

QWebEnginePage* DocumentPage::createWindow(WebWindowType) {
  // The parent frees the new page if no navigation ever reaches it.
  return new NewWindowPage(profile(), [this](const QUrl& url) { openInBrowser(url); }, this);
}

void DocumentPage::openInBrowser(const QUrl& url) {
  // For addresses from createWindow this is the only check of the scheme.
  if (!isWebAddress(url)) {
    logLine("Document window: refused to open " + url.toString().toStdString());
    return;
  }
  openURL(url.toString().toStdString());
  if (webLinkOpened) webLinkOpened(url);
}

}  // namespace ledger
