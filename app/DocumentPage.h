#pragma once
// The web page of the program's document windows (the help window, the
// download's terms and import pages): it opens pages of the program's own
// folders only, and a link to the web opens in the system browser, never in
// the window itself.

#include <QString>
#include <QUrl>
#include <QWebEnginePage>

#include <string>

class QWebEngineProfile;

namespace ledger {

// The canonical path of a folder with its "/", "" when it does not exist.
QString folderPrefix(const std::string& dir);
bool isWebAddress(const QUrl& url);

class DocumentPage : public QWebEnginePage {
 public:
  DocumentPage(QWebEngineProfile* profile, QString helpDir, QString userDir, QObject* parent);

  // A file of the help folder or of the program's user folder.
  bool isOwnPage(const QUrl& url) const;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool) override;
  QWebEnginePage* createWindow(WebWindowType) override;

 private:
  QString helpDir_, userDir_;
};

}  // namespace ledger
