#pragma once
// The web page of the program's document windows (the help window, the
// download's terms and import pages): it opens pages of the program's own
// folders only, and a link to the web opens in the system browser, never in
// the window itself.

#include <QString>
#include <QUrl>
#include <QWebEnginePage>

#include <functional>
#include <string>

class QWebEngineProfile;

namespace ledger {

// The canonical path of a folder with its "/", "" when it does not exist.
QString folderPrefix(const std::string& dir);
bool isWebAddress(const QUrl& url);

// A profile of its own for documents: the agency's texts in them are shown as
// text, and nothing on them runs; a local page reaches nothing remote.
QWebEngineProfile* documentProfile(QObject* parent);

class DocumentPage : public QWebEnginePage {
 public:
  DocumentPage(QWebEngineProfile* profile, QString helpDir, QString userDir, QObject* parent);

  // A file of the page's own folder (the help window's is the program's whole
  // resource folder) or of the program's user folder.
  bool isOwnPage(const QUrl& url) const;
  // Told each web address a link of the page opened in the browser.
  std::function<void(const QUrl&)> webLinkOpened;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool) override;
  QWebEnginePage* createWindow(WebWindowType) override;

 private:
  void openInBrowser(const QUrl& url);
  QString helpDir_, userDir_;
};

}  // namespace ledger
