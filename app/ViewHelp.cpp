/*
 * Wraps one web view in a window that shows local pages and prints them. A path must pass the
 * folder check and then the file check before it is loaded; a refused one is logged and leaves the
 * window as it was. Loading runs on after showPage returns true, and its outcome arrives through
 * pageLoaded.
 */
#include "app/ViewHelp.h"

#include "app/DocumentPage.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "engine/field/Limits.h"
#include "engine/model/Messages.h"
#include "platform/Files.h"

namespace ledger {

ViewHelp::ViewHelp(const std::string& resourceDir, const std::string& userDir, QWidget* parent)
    : QWidget(parent, Qt::Window),
      profile_(documentProfile(this)),
      page_(new DocumentPage(profile_, folderPrefix(resourceDir), folderPrefix(userDir), this)) {
  setObjectName("viewHelp");
  setWindowTitle(tr("Help"));
  resize(760, 600);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  tlbPrint = new QToolButton(this);
  tlbPrint->setText(tr("Print..."));
  column->addWidget(tlbPrint, 0, Qt::AlignLeft);
  wbHelpBrowser = new QWebEngineView(this);
  wbHelpBrowser->setPage(page_);
  column->addWidget(wbHelpBrowser, 1);
  connect(tlbPrint, &QToolButton::clicked, this, [this] { mnuPrint_Click(); });
  connect(page_, &QWebEnginePage::loadFinished, this, &ViewHelp::pageLoaded);
}

ViewHelp::~ViewHelp() {
  // Qt needs a profile to outlive its pages, so the page is detached and deleted here, before the
  // base destructor deletes the child objects.
  wbHelpBrowser->setPage(nullptr);
  delete page_;
  page_ = nullptr;
}

bool ViewHelp::showPage(const std::string& path, const std::string& section, const std::string& title) {
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
  if (!page_->isOwnPage(url)) {
    logLine("Help window: no such help page " + path);
    return false;
  }
  // The page is read by the web view: let it read only a page-sized regular file.
  if (checkRegularFile(path, kMaxPageBytes) != FileRefusal::None) {
    logLine("Help window: not a help page " + path);
    return false;
  }
  // Added after both checks, which concern the bare file; section "a1" makes the address end in
  // "#a1".
  if (!section.empty()) url.setFragment(QString::fromStdString(section));
  setWindowTitle(title.empty() ? tr("Help") : QString::fromStdString(title) + tr(" - Help"));
  page_->load(url);
  show();
  raise();
  return true;
}

void ViewHelp::mnuPrint_Click() {
  // Kept in a member because print() returns before the job is done, and the printer must live
  // until then.
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Order is left, top, right, bottom; 18 points are a quarter inch.
  printer_->setPageMargins(QMarginsF(1, 18, 0, 0), QPageLayout::Point);
  QPrintDialog dialog(printer_.get(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  wbHelpBrowser->print(printer_.get());
}

}  // namespace ledger
