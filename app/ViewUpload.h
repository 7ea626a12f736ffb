#pragma once
// The terms window: one page of the filing road with an instruction line and
// Agree and Disagree, modal over the main window. It shows the terms page
// (the agency's terms, or the ReFILE terms page), whose Agree waits until the
// user has opened one of its links, and the ReFILE prompts page, whose Agree
// waits for its two confirmations and keeps the answers ticked. The pages
// are documents: no script of theirs runs; links to the web open in the
// system browser.

#include <QDialog>

#include <map>
#include <string>

#include "efile/core/FilingMethod.h"

class QLabel;
class QPushButton;
class QWebEngineProfile;
class QWebEngineView;

namespace ledger {

class DocumentPage;

class ViewUpload : public QDialog {
  Q_OBJECT

 public:
  ViewUpload(const std::string& helpDir, const std::string& userDir, QWidget* parent);
  ~ViewUpload() override;

  // Prepares the page `page` of the help folder for filing method `method`
  // and loads it; the window shows itself once it has loaded.
  void load(const std::string& page, bool reFilePrompts, FilingMethod method, const std::string& info);

  void buttonAgree_Click();
  void buttonDisagree_Click();

  QLabel* txtInfo = nullptr;
  QWebEngineView* WebBrowser1 = nullptr;
  QPushButton* buttonAgree = nullptr;
  QPushButton* buttonDisagree = nullptr;

  bool TermLinkNotClicked = false;
  bool showReFILEPrompts = false;
  FilingMethod method = FilingMethod::ReturnSend;

 signals:
  // The page has loaded and the window is up.
  void pageShown();

 private:
  bool termsPage() const;
  bool promptsPage() const;
  void promptsAnswered(const std::map<std::string, std::string>& ticked);

  std::string helpDir_;
  QWebEngineProfile* profile_;
  DocumentPage* page_;
};

}  // namespace ledger
