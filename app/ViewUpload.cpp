/*
 * Takes the user through one page of the filing road, from loading to the answer. load() stores
 * the filing method and the prompts flag, prepares the page and starts loading it; the
 * loadFinished handler then opens the sheet. The stored method and flag decide, through
 * termsPage() and promptsPage(), what Agree does, so load() has to come before any click. Agree on
 * a terms page goes straight on to sendToCRA, while on a prompts page the ticked boxes are first
 * fetched from the page and then judged in promptsAnswered().
 */
#include "app/ViewUpload.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineScript>
#include <QWebEngineView>

#include "app/DocumentPage.h"
#include "efile/core/FilingRoad.h"
#include "efile/core/FilingRoadPages.h"
#include "engine/model/Messages.h"
#include "storage/WorkBook.h"

namespace ledger {

ViewUpload::ViewUpload(const std::string& helpDir, const std::string& userDir, QWidget* parent)
    : QDialog(parent),
      helpDir_(helpDir),
      profile_(documentProfile(this)),
      page_(new DocumentPage(profile_, folderPrefix(helpDir), folderPrefix(userDir), this)) {
  setObjectName("viewUpload");
  setWindowTitle(tr("NETFILE"));
  setWindowModality(Qt::WindowModal);
  resize(720, 560);
  auto* column = new QVBoxLayout(this);
  txtInfo = new QLabel(this);
  txtInfo->setTextFormat(Qt::PlainText);
  txtInfo->setWordWrap(true);
  column->addWidget(txtInfo);
  WebBrowser1 = new QWebEngineView(this);
  WebBrowser1->setPage(page_);
  column->addWidget(WebBrowser1, 1);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  buttonDisagree = new QPushButton(tr("Disagree"), this);
  buttonAgree = new QPushButton(tr("Agree"), this);
  buttonAgree->setDefault(true);
  row->addWidget(buttonDisagree);
  row->addWidget(buttonAgree);
  column->addLayout(row);

  connect(buttonAgree, &QPushButton::clicked, this, [this] { buttonAgree_Click(); });
  connect(buttonDisagree, &QPushButton::clicked, this, [this] { buttonDisagree_Click(); });
  // True means that no link has been opened yet. The first web link clears the flag, and it stays
  // cleared until load() sets it again for the next terms page.
  page_->webLinkOpened = [this](const QUrl&) { TermLinkNotClicked = false; };
  // The sheet is opened here and not in load(), so a page that fails to load gives a message
  // instead of an empty sheet.
  connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
    if (!ok) {
      MsgBox("The page of the filing window could not be shown.");
      return;
    }
    open();
    raise();
    emit pageShown();
  });
}

ViewUpload::~ViewUpload() {
  // Qt wants a web page gone before the profile it uses, so the page is taken off the view and
  // deleted by hand rather than left to the clean-up of child objects.
  WebBrowser1->setPage(nullptr);
  delete page_;
  page_ = nullptr;
}

bool ViewUpload::termsPage() const {
  return method == FilingMethod::ReturnSend || method == FilingMethod::T1135Send ||
         (method == FilingMethod::ReFileSend && !showReFILEPrompts);
}

// For ReFileSend this is the exact opposite of termsPage(): the flag alone decides which of the
// two holds.
bool ViewUpload::promptsPage() const {
  return method == FilingMethod::ReFileFile || (method == FilingMethod::ReFileSend && showReFILEPrompts);
}

void ViewUpload::load(const std::string& page, bool reFilePrompts, FilingMethod filingMethod, const std::string& info) {
  showReFILEPrompts = reFilePrompts;
  method = filingMethod;
  txtInfo->setText(QString::fromStdString(info));
  std::string path;
  if (method == FilingMethod::ReturnSend || method == FilingMethod::T1135Send) {
    // The agency's terms, escaped when the answer was read, with their links.
    const std::string body = netfile::termsPageBody(netfile::filingDesk()->answer());
    path = netfile::filledHelpPage(page, [&](const std::string& p) { return netfile::withBodyContent(p, body); });
    TermLinkNotClicked = true;
  } else if (method == FilingMethod::ReFileSend && page.find("prompts.htm") == std::string::npos) {
    // This page is shown as it lies in the help folder, with nothing filled in. The branch goes by
    // the page's name but termsPage() by the flag, so the caller's `page` and `reFilePrompts` must
    // agree.
    path = helpDir_ + page;
    TermLinkNotClicked = true;
  } else {
    path = netfile::filledHelpPage(page, [](const std::string& p) { return netfile::promptsPage(p); });
    TermLinkNotClicked = false;
  }
  // With no prepared page nothing is loaded, so the sheet does not open.
  if (path.empty()) return;
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
  if (!page_->isOwnPage(url)) {
    MsgBox("The page " + page + " of the filing window is missing.");
    return;
  }
  page_->load(url);
}

void ViewUpload::buttonAgree_Click() {
  if (termsPage()) {
    if (TermLinkNotClicked) {
      MsgBox("Please first click the NETFILE Terms and Conditions and Privacy Notice link to show the terms and "
             "conditions.");
      return;
    }
    accept();
    netfile::sendToCRA(1);
    return;
  }
  if (!promptsPage()) return;
  // The page runs no script of its own: its inputs are read from the
  // program's own script world.
  page_->runJavaScript(
      QStringLiteral("Array.prototype.map.call(document.querySelectorAll('input'), function (e) {"
                     "  return e.id && e.checked ? e.id : ''; }).filter(function (id) { return id; })"),
      QWebEngineScript::ApplicationWorld, [this](const QVariant& result) {
        // The answer arrives after buttonAgree_Click() has returned. Each ticked id is both key
        // and value, so a ticked "wish" gives ticked["wish"] == "wish"; a result that is not a
        // list leaves the map empty.
        std::map<std::string, std::string> ticked;
        for (const QVariant& id : result.toList()) ticked[id.toString().toStdString()] = id.toString().toStdString();
        promptsAnswered(ticked);
      });
}

void ViewUpload::promptsAnswered(const std::map<std::string, std::string>& ticked) {
  // The answers are kept before they are checked, so an Agree that is turned down below still
  // replaces the earlier ones. The sheet then stays open for another try.
  thisWorkBook().checkBoxes = ticked;
  if (!ticked.count("wish") || !ticked.count("correct")) {
    MsgBox("Please tick the two checkboxes under terms and conditions to confirm those terms and conditions are met.");
    return;
  }
  accept();
  netfile::reFilePromptsAgreed(method, ticked);
}

void ViewUpload::buttonDisagree_Click() { reject(); }

}  // namespace ledger
