#pragma once
// The web page of the form editor. It stays on the program's own pages (the
// form pages in the config folder): any other navigation is refused, and a
// link the user follows to the web opens in the system browser. So the
// bridge bound to this page is never reachable from a remote page.

#include <QWebEnginePage>

namespace ledger {

class FormPage : public QWebEnginePage {
  Q_OBJECT

 public:
  FormPage(QWebEngineProfile* profile, QString ownFolder, QObject* parent = nullptr);

  // True for a page file inside the program's own pages folder.
  bool isOwnPage(const QUrl& url) const;
  void setOwnFolder(const QString& folder);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                int line, const QString& source) override;

 private:
  QString ownFolder_;  // canonical, ending in "/"
};

}  // namespace ledger
