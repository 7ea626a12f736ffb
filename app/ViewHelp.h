#pragma once
// The help window: one web view for the program's own pages (the help
// pages, the lines' help pages and the other pages of the program's resource
// folder, and the pages the program writes into the user's folder), with a
// print button. Its pages are documents: no script runs on them, and a link
// to the web opens in the system browser, never in this window.

#include <QWidget>

#include <memory>
#include <string>

class QPrinter;
class QToolButton;
class QWebEngineProfile;
class QWebEngineView;

namespace ledger {

class DocumentPage;

class ViewHelp : public QWidget {
  Q_OBJECT

 public:
  // Pages are shown from these folders only: the program's resource folder
  // (its "HelpFiles/" and the lines' pages under "Pacewise/ref/" alike) and
  // the user's folder.
  ViewHelp(const std::string& resourceDir, const std::string& userDir, QWidget* parent = nullptr);
  ~ViewHelp() override;

  // Shows the page file at `path` (in one of the two folders) and brings
  // the window up; false, and nothing shown, for any other file. Given a
  // section, the page opens at the element of that id (a line's section of
  // a help page several lines share), and a title names in the window's
  // title bar what the page was opened for.
  bool showPage(const std::string& path, const std::string& section = {}, const std::string& title = {});
  // Prints the page shown through the system print dialog.
  void mnuPrint_Click();

  QWebEngineView* wbHelpBrowser = nullptr;
  QToolButton* tlbPrint = nullptr;

 signals:
  void pageLoaded(bool ok);

 private:
  QWebEngineProfile* profile_;
  DocumentPage* page_;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace ledger
