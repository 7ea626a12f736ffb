/*
 * Shows the filing road's windows, making each one when first needed and reusing it afterwards.
 * The constructor installs the object as the filing desk, so the filing code reaches the windows
 * through the desk's virtual methods. The dialogs are shown with open(), which returns at once:
 * what the filer does comes back through button clicks, and the wait panel closes when the client
 * stops being busy. Since a dialog outlives its closing, each show method fills in its texts again
 * before opening it.
 */
#include "app/FilingWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/MainWindow.h"
#include "app/ViewEdit.h"
#include "app/ViewHelp.h"
#include "app/ViewUpload.h"
#include "efile/core/FilingRoad.h"
#include "efile/core/FilingRoadPages.h"
#include "efile/services/HTTPHandler.h"
#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "platform/Paths.h"
#include "platform/Platform.h"

namespace ledger {

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// Kept outside the unnamed namespace because the header declares this class by name for its
// fullName_ pointer.
class ViewFullName : public QDialog {
 public:
  explicit ViewFullName(QWidget* parent) : QDialog(parent) {
    setObjectName("viewFullName");
    setWindowTitle(tr("First Time Filer"));
    setWindowModality(Qt::ApplicationModal);
    auto* column = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Enter your name as you want the agency to register it."), this);
    intro->setWordWrap(true);
    column->addWidget(intro);
    // Adds one labelled row and returns its input. It captures locals by reference, so it is
    // usable only while the constructor runs.
    auto field = [&](const QString& label, const char* name) {
      auto* row = new QHBoxLayout;
      auto* l = new QLabel(label, this);
      l->setMinimumWidth(110);
      auto* edit = new QLineEdit(this);
      edit->setObjectName(name);
      // Typed or pasted text past 60 characters is cut by the input itself, so cmdFullNameOK_Click
      // gets no longer name.
      edit->setMaxLength(60);
      row->addWidget(l);
      row->addWidget(edit, 1);
      column->addLayout(row);
      return edit;
    };
    FirstName = field(tr("Given name:"), "FirstName");
    SecondName = field(tr("Second name:"), "SecondName");
    FamilyName = field(tr("Family name:"), "FamilyName");
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    row->addWidget(cancel);
    row->addWidget(ok);
    column->addLayout(row);
    connect(ok, &QPushButton::clicked, this, [this] { cmdFullNameOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  }

  // Hands the names over exactly as typed, with no trimming here. Cancel goes straight to reject()
  // and does not call fullNameEntered.
  void cmdFullNameOK_Click() {
    // A refused family name keeps the sheet open; the request is out once it closes.
    if (netfile::fullNameEntered(FirstName->text().toStdString(), SecondName->text().toStdString(),
                                 FamilyName->text().toStdString()))
      accept();
  }

  QLineEdit* FirstName;
  QLineEdit* SecondName;
  QLineEdit* FamilyName;
};

FilingWindows::FilingWindows(MainWindow& window)
    : QObject(&window), netfile::ClientDesk(netfile::httpHandler()), window_(window) {
  // From here on the filing code can call any of the show methods, so they must cope with windows
  // not made yet.
  netfile::setFilingDesk(this);
  // The wait panel goes when the request is no longer out, answered or not.
  connect(&client(), &netfile::HTTPHandler::busyChanged, this, [this](bool busy) {
    // The signal reports both changes; a true leaves the panel alone, as only showWait opens it,
    // with its text.
    if (!busy) hideWait();
  });
}

FilingWindows::~FilingWindows() {
  // Another desk may have been installed since; clearing without this test would remove that one.
  // When this one is still installed, the pointer must go before the object does.
  if (netfile::filingDesk() == this) netfile::setFilingDesk(nullptr);
}

ViewUpload& FilingWindows::viewUpload() {
  // The help and user folders are read once, at the first call; a later change of either does not
  // reach the existing window.
  if (!upload_) upload_ = new ViewUpload(window_.viewEdit().helpDir(), userDataDir(), &window_);
  return *upload_;
}

// Defined here and not in the header, because turning the pointer into a QDialog* needs the full
// class. Null until the sheet is first shown.
QDialog* FilingWindows::fullNameSheet() const { return fullName_; }

void FilingWindows::showUploadPage(const std::string& page, bool reFilePrompts, FilingMethod method,
                                   const std::string& info) {
  viewUpload().load(page, reFilePrompts, method, info);
}

void FilingWindows::showResultPage() {
  // The body is made from the answer and notice current at this moment, then placed in the help
  // page's template by the callback below.
  const std::string body = netfile::resultPageBody(answer(), netfile::currentResultNotice());
  const std::string path = netfile::filledHelpPage(
      "wservice/soapResult.htm", [&](const std::string& page) { return netfile::withBodyContent(page, body); });
  // An empty path means there is no filled page to show, so the help window keeps what it has and
  // no signal goes out.
  if (path.empty()) return;
  // The signal goes out only if the help window reports success, so a listener can count on the
  // page having been taken.
  if (window_.viewHelp().showPage(path)) emit resultPageShown(qs(path));
}

void FilingWindows::showWait(const std::string& text) {
  if (!wait_) {
    // Custom hints without the close-button one give the panel a title bar that has no close
    // button.
    wait_ = new QDialog(&window_, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    wait_->setObjectName("viewWait");
    wait_->setWindowTitle(tr("Please wait"));
    wait_->setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(wait_);
    waitText_ = new QLabel(wait_);
    // A label left to guess would read a text with tags in it as rich text; this shows every
    // character as it is.
    waitText_->setTextFormat(Qt::PlainText);
    waitText_->setMinimumWidth(320);
    column->addWidget(waitText_);
  }
  waitText_->setText(qs(text));
  // Unlike exec(), open() does not wait here, so the caller goes on while the panel is up.
  wait_->open();
}

void FilingWindows::hideWait() {
  // May be called with no panel made or with it already closed, for instance when a request ends
  // that never showed one; both do nothing.
  if (wait_ && wait_->isVisible()) wait_->done(0);
}

void FilingWindows::showResultSheet(bool labels, const std::string& who, const std::string& file) {
  if (!netfileMsg_) {
    netfileMsg_ = new QDialog(&window_);
    netfileMsg_->setObjectName("netfileMsg");
    netfileMsg_->setWindowTitle(tr("NETFILE"));
    netfileMsg_->setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(netfileMsg_);
    auto* head = new QLabel(tr("The NETFILE file is ready to be uploaded to CRA."), netfileMsg_);
    column->addWidget(head);
    netfileLabel1_ = new QLabel(tr("It holds the tax return of:"), netfileMsg_);
    column->addWidget(netfileLabel1_);
    netfileWho_ = new QLabel(netfileMsg_);
    // The name comes from the caller, so it too is shown letter for letter and never read as
    // markup.
    netfileWho_->setTextFormat(Qt::PlainText);
    column->addWidget(netfileWho_);
    netfileLabel2_ = new QLabel(tr("It was saved as:"), netfileMsg_);
    column->addWidget(netfileLabel2_);
    netfilePath_ = new QLineEdit(netfileMsg_);
    netfilePath_->setObjectName("netfilePath");
    netfilePath_->setReadOnly(true);
    netfilePath_->setMinimumWidth(420);
    column->addWidget(netfilePath_);
    auto* row = new QHBoxLayout;
    auto* copy = new QPushButton(tr("Copy the File Name"), netfileMsg_);
    row->addWidget(copy);
    netfileLink_ = new QPushButton(tr("How to Upload the File..."), netfileMsg_);
    netfileLink_->setObjectName("cmdNetfileHTMLLink");
    row->addWidget(netfileLink_);
    row->addStretch(1);
    auto* ok = new QPushButton(tr("OK"), netfileMsg_);
    ok->setDefault(true);
    row->addWidget(ok);
    column->addLayout(row);
    // The connections are made once, with the dialog; making them on each show would run every
    // click several times.
    connect(ok, &QPushButton::clicked, netfileMsg_, [this] { netfileMsg_->done(1); });
    connect(copy, &QPushButton::clicked, netfileMsg_,
            [this] { QApplication::clipboard()->setText(netfilePath_->text(), QClipboard::Clipboard); });
    // The address is read at the click, not when the dialog is built, so the button follows the
    // current setting.
    connect(netfileLink_, &QPushButton::clicked, netfileMsg_,
            [] { openURL(ui().setting(kUploadHelpAddressSetting, "")); });
  }
  // The maker's page on uploading a request file, when the program knows one.
  netfileLink_->setVisible(!ui().setting(kUploadHelpAddressSetting, "").empty());
  // Without labels only the two captions go; the name and path lines stay and are still filled in
  // below.
  netfileLabel1_->setVisible(labels);
  netfileLabel2_->setVisible(labels);
  netfileWho_->setText(qs(who));
  netfilePath_->setText(qs(file));
  netfileMsg_->open();
}

void FilingWindows::showFullNameSheet() {
  if (!fullName_) fullName_ = new ViewFullName(&window_);
  // The sheet is reused, so names typed earlier, even ones cancelled, would otherwise greet the
  // next filer.
  fullName_->FirstName->clear();
  fullName_->SecondName->clear();
  fullName_->FamilyName->clear();
  fullName_->open();
}

}  // namespace ledger
