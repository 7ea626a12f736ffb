/*
 * Runs the windows that bring tax data from the agency into the return and show its notices and
 * notes. TaxDataWindows makes the four dialogs as children of the main window and is the desk
 * through which a download shows its wait text, connect sheet and messages. A download starts when
 * the consent sheet is agreed to. A file already downloaded is turned into an HTML page, shown
 * with tick boxes, read back as a tree of nodes and handed to importTDDFile. The dialogs are shown
 * with open(), which returns at once, so each next step hangs on a button, a signal or a callback.
 */
#include "app/ViewTaxData.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEngineScript>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cstdio>

#include "app/DocumentPage.h"
#include "app/MainWindow.h"
#include "app/QtPlatform.h"
#include "app/ViewEdit.h"
#include "app/ViewHelp.h"
#include "base/HtmlText.h"
#include "efile/core/TaxDataFiles.h"
#include "efile/core/TaxDataImport.h"
#include "efile/core/TaxDataRequests.h"
#include "engine/cascade/Access.h"
#include "engine/field/Limits.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/Helpers.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "storage/WorkBook.h"

namespace ledger {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// A sheet closes by leaving the screen and ending with code 1.
void closeSheet(QDialog& sheet) {
  // Code 1 is QDialog::Accepted, so done() does not emit rejected. The connect sheet depends on
  // this: its rejected handler cancels a running download, and a sheet closed from here must not
  // do that.
  sheet.hide();
  sheet.done(1);
}

// Window modal blocks the parent window alone. The same pointer comes back, so the call can be
// chained.
QDialog* sheetOf(QDialog* d, const char* name) {
  d->setObjectName(name);
  d->setWindowFlag(Qt::Sheet);
  d->setWindowModality(Qt::WindowModal);
  return d;
}

// The sheet's buttons at the bottom right, the last the default.
void addButtons(QDialog* d, QVBoxLayout* column, std::initializer_list<QPushButton**> buttons,
                std::initializer_list<const char*> titles) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  auto title = titles.begin();
  QPushButton* last = nullptr;
  // Buttons and titles are paired by position and the titles are not counted, so a call must pass
  // at least as many titles as buttons. With Cancel, Connect the second one ends up rightmost and
  // is the default.
  for (QPushButton** b : buttons) {
    *b = last = new QPushButton(QDialog::tr(*title++), d);
    row->addWidget(*b);
  }
  if (last) last->setDefault(true);
  column->addLayout(row);
}

// A profile built without a storage name is off the record: cookies and cache stay in memory. The
// owner deletes it, but a page using it has to be gone before then.
QWebEngineProfile* documentProfile(QObject* owner, bool scripts) {
  auto* profile = new QWebEngineProfile(owner);
  profile->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, scripts);
  // A page loaded from disk cannot pull in anything from a remote address.
  profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  return profile;
}

// The terms page of each command that opens the consent sheet.
const char* termsPage(int afrMethod) {
  // Paths are relative to the help folder. A number outside these four gives nullptr, which
  // showTerms() takes as nothing to show.
  switch (afrMethod) {
    case 1: return "cratdd/tddterms.htm";
    case 2: return "enoa/enoaterms.htm";
    case 11: return "cratdd/addressTerms.htm";
    case 12: return "cratdd/depositTerms.htm";
    default: return nullptr;
  }
}

// A page made for the user, written afresh in the user's folder (the folder
// 0700, the file 0600); its path, or "" after `failure`.
std::string userPage(const char* sub, const char* name, const std::string& page, const char* failure) {
  const std::string path = writeUserPage(sub, name, page);
  if (path.empty()) MsgBox(failure);
  return path;
}

// The path is joined straight to the host, so it must begin with a slash. Without a UI the host
// counts as empty, and the user gets the message instead of a page.
void openPublicPage(const char* path) {
  const std::string host = engine().ui ? ui().setting(taxdata::kPublicHostSetting, "") : std::string();
  if (host.empty()) {
    MsgBox("No address is set for the agency's public pages (setting \"" + std::string(taxdata::kPublicHostSetting) +
           "\"), so the page was not opened.");
    return;
  }
  openURL("https://" + host + path);
}

}  // namespace

// ------------------------------------------------------------ consent

ViewTDDMsg::ViewTDDMsg(const std::string& helpDir, QWidget* parent)
    : QDialog(parent), helpDir_(helpDir), profile_(documentProfile(this, false)),
      page_(new DocumentPage(profile_, folderPrefix(helpDir), QString(), this)) {
  sheetOf(this, "viewTDDMsg");
  setWindowTitle(tr("Terms"));
  resize(640, 480);
  auto* column = new QVBoxLayout(this);
  WebBrowser1 = new QWebEngineView(this);
  WebBrowser1->setPage(page_);
  column->addWidget(WebBrowser1, 1);
  addButtons(this, column, {&btnDisagree, &btnAgree}, {"Disagree", "Agree"});
  connect(btnAgree, &QPushButton::clicked, this, &ViewTDDMsg::buttonAgree_Click);
  connect(btnDisagree, &QPushButton::clicked, this, &ViewTDDMsg::buttonDisagree_Click);
}

// The profile and the page are both children of this dialog, and the profile was made first, so
// QObject's own cleanup would delete it while the page still uses it. The page is therefore taken
// off the view and deleted by hand here.
ViewTDDMsg::~ViewTDDMsg() {
  WebBrowser1->setPage(nullptr);
  delete page_;
}

// Keeps the number for buttonAgree_Click(), which chooses the action by it. An unknown number
// leaves the sheet closed and the stored number as it was.
void ViewTDDMsg::showTerms(int afrMethod) {
  const char* page = termsPage(afrMethod);
  if (!page) return;
  AFRMethod = afrMethod;
  // The two parts are joined as they stand, so helpDir_ must end with a separator.
  page_->load(QUrl::fromLocalFile(qs(helpDir_ + page)));
  open();
}

// Closes with code 1 just as Agree does, so the dialog's result does not tell the two answers
// apart; the difference lies in what the click handlers do.
void ViewTDDMsg::buttonDisagree_Click() {
  page_->load(QUrl(QStringLiteral("about:blank")));
  closeSheet(*this);
}

void ViewTDDMsg::buttonAgree_Click() {
  page_->load(QUrl(QStringLiteral("about:blank")));
  // The sheet goes first: the time query answers later, and what follows
  // (the wait sheet, the connect sheet) needs the window free.
  closeSheet(*this);
  // 1 and 2 go on to a download under the same number; 11 and 12 just open a public page in the
  // browser.
  switch (AFRMethod) {
    case 1:
    case 2: taxdata::startDownload(AFRMethod); break;
    case 11: openPublicPage("/en/revenue-agency/services/e-services/change-address.html"); break;
    case 12: openPublicPage("/en/revenue-agency/services/e-services/change-direct-deposit.html"); break;
    default: break;
  }
}

// ------------------------------------------------------------ connect

ViewCRATDD::ViewCRATDD(taxdata::ClientTddDesk& desk, QWidget* parent) : QDialog(parent), desk_(desk) {
  sheetOf(this, "viewCRATDD");
  setWindowTitle(tr("Connect to CRA"));
  auto* column = new QVBoxLayout(this);
  auto* portRow = new QHBoxLayout;
  lblPort = new QLabel(tr("Port:"), this);
  textPort = new QLineEdit(QString::number(8080), this);
  portRow->addWidget(lblPort);
  portRow->addWidget(textPort, 1);
  column->addLayout(portRow);
  lblMsg = new QLabel(this);
  // Messages are shown literally, even if they contain something that looks like markup.
  lblMsg->setTextFormat(Qt::PlainText);
  column->addWidget(lblMsg);
  progressBar1 = new QProgressBar(this);
  progressBar1->setTextVisible(false);
  column->addWidget(progressBar1);
  addButtons(this, column, {&btnCancel, &btnConnect}, {"Cancel", "Connect"});
  connect(btnConnect, &QPushButton::clicked, this, &ViewCRATDD::buttonConnect_Click);
  connect(btnCancel, &QPushButton::clicked, this, &ViewCRATDD::buttonCancel_Click);
  // Escape is Cancel: the download ends with the sheet.
  connect(this, &QDialog::rejected, this, [this] {
    // The check keeps a dismissal with no download running from calling cancelDownload().
    if (taxdata::road().active) taxdata::cancelDownload();
  });
  resetView();
}

void ViewCRATDD::buttonConnect_Click() {
  const double n = leadingNumber(textPort->text().trimmed().toStdString());
  // The range is tested before the cast because converting a double that does not fit an int is
  // undefined; NaN fails the test too. So 8080 stays 8080, while -5 and 2000000 become -1. The
  // bound is wider than real port numbers: 70000 passes here and is left to connectOnPort().
  const int port = n >= 0 && n <= 1e6 ? static_cast<int>(n) : -1;
  // The listener refuses a port it cannot use and says why; the window then
  // still waits for Connect.
  if (!desk_.connectOnPort(port)) return;
  btnConnect->setEnabled(false);
  textPort->hide();
  lblPort->hide();
  // An empty range turns the bar into a busy indicator, as there is no progress to measure while
  // listening.
  progressBar1->setRange(0, 0);
  showMsg(format("Listening for port %d", port));
}

// Ends the download but does not hide the sheet itself; closeConnectWindow() is what takes it off
// the screen.
void ViewCRATDD::buttonCancel_Click() { taxdata::cancelDownload(); }

// Undoes what a successful Connect did to the sheet: the button, the port row, the bar and the
// message. The typed port is kept.
void ViewCRATDD::resetView() {
  btnConnect->setEnabled(true);
  textPort->show();
  lblPort->show();
  // A real range again stops the busy animation and leaves the bar empty.
  progressBar1->setRange(0, 1);
  progressBar1->setValue(0);
  showMsg("No connection");
}

void ViewCRATDD::showMsg(const std::string& text) { lblMsg->setText(qs(text)); }

// ------------------------------------------------------------ notes

ViewAFRMsg::ViewAFRMsg(QWidget* parent) : QDialog(parent) {
  sheetOf(this, "viewAFRMsg");
  setWindowTitle(tr("Notes"));
  resize(520, 300);
  auto* column = new QVBoxLayout(this);
  // The agency's notes come from a file or a download: shown as text only.
  txtAFRMsg = new QPlainTextEdit(this);
  txtAFRMsg->setReadOnly(true);
  column->addWidget(txtAFRMsg, 1);
  addButtons(this, column, {&cmdClear, &cmdClose}, {"Clear", "Close"});
  connect(cmdClear, &QPushButton::clicked, this, &ViewAFRMsg::cmdClear_Click);
  connect(cmdClose, &QPushButton::clicked, this, &ViewAFRMsg::cmdClose_Click);
}

void ViewAFRMsg::showText(const std::string& text) {
  txtAFRMsg->setPlainText(qs(text));
  open();
}

void ViewAFRMsg::cmdClear_Click() {
  const Engine& e = engine();
  // Read before the field is emptied, since afterwards there is no telling whether the clearing
  // changed anything.
  const std::string before = getFieldValue("AFRMsg", e.currForm, std::to_string(e.currCopy)).text();
  setFieldValue("", "AFRMsg", e.currForm, std::to_string(e.currCopy));
  // Clearing a field that was already empty does not mark the return as unsaved.
  if (!before.empty()) thisWorkBook().saved = false;
  closeSheet(*this);
}

void ViewAFRMsg::cmdClose_Click() { closeSheet(*this); }

// ------------------------------------------------------------ import

ViewImportTDD::ViewImportTDD(const std::string& helpDir, const std::string& userDir, QWidget* parent)
    : QDialog(parent), profile_(documentProfile(this, false)),
      page_(new DocumentPage(profile_, folderPrefix(helpDir), folderPrefix(userDir), this)) {
  setObjectName("viewImportTDD");
  setWindowTitle(tr("Import Tax Data"));
  setWindowModality(Qt::ApplicationModal);
  resize(760, 560);
  auto* column = new QVBoxLayout(this);
  WebBrowser1 = new QWebEngineView(this);
  WebBrowser1->setPage(page_);
  WebBrowser1->setContextMenuPolicy(Qt::NoContextMenu);
  column->addWidget(WebBrowser1, 1);
  addButtons(this, column, {&btnCancel, &btnImport}, {"Cancel", "Import"});
  connect(btnImport, &QPushButton::clicked, this, &ViewImportTDD::buttonImport_Click);
  connect(btnCancel, &QPushButton::clicked, this, &ViewImportTDD::buttonCencel_Click);
  connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
    // The window appears once its page has loaded, so a failed load never shows an empty window.
    // The local file test keeps other addresses from opening it.
    if (ok && page_->url().isLocalFile()) open();
  });
  // The page holds the taxpayer's data: it lasts as long as the window.
  connect(this, &QDialog::finished, this, [this] { removePage(); });
}

// Removes the page file even if the window never opened and so never finished. The page then goes
// before its profile, as in the consent sheet.
ViewImportTDD::~ViewImportTDD() {
  removePage();
  WebBrowser1->setPage(nullptr);
  delete page_;
}

void ViewImportTDD::showPage(const std::string& path) {
  const QUrl url = QUrl::fromLocalFile(qs(path));
  if (!page_->isOwnPage(url)) {
    logLine("Import window: no such page " + path);
    return;
  }
  // Set after the check above, so removePage() deletes nothing but a file the page accepted as its
  // own.
  pagePath_ = path;
  page_->load(url);
}

// Clearing the path makes a second call harmless: the destructor calls this again after finished
// has already done so.
void ViewImportTDD::removePage() {
  if (!pagePath_.empty()) std::remove(pagePath_.c_str());
  pagePath_.clear();
}

namespace {

// The page's tree as the import reads it: each node's kind, an element's
// tag name, title, an input's state and value, the first line of the text of
// an element that holds items, and the HTML inside an item's fourth child.
// Run in the program's own script world: the page's own scripts stay off.
constexpr const char* kPagePicture = R"(JSON.stringify((function picture(n, depth) {
  if (n.nodeType === 3) return {k: "t", t: n.nodeValue};
  if (n.nodeType !== 1 || depth > 200) return {k: "o"};
  var o = {k: "e", n: n.tagName.toLowerCase(), c: []};
  if (n.hasAttribute("title")) o.title = n.getAttribute("title");
  if (o.n === "input") { o.checked = !!n.checked; o.value = n.value || ""; }
  var items = false;
  for (var i = 0; i < n.childNodes.length; i++) {
    var c = n.childNodes[i], p = picture(c, depth + 1);
    if (c.nodeType === 1 && c.tagName.toLowerCase() === "li") items = true;
    if (o.n === "li" && i === 3) p.html = c.nodeType === 1 ? c.innerHTML : (c.nodeValue || "");
    o.c.push(p);
  }
  if (items) o.lead = (n.textContent || "").split("\n")[0];
  return o;
})(document.body, 0)))";

// Rebuilds the script's JSON recursively. A node of another kind, such as an HTML comment, still
// becomes a default node, so the children keep their positions. The script stops descending past
// depth 200, which bounds the recursion here as well.
taxdata::PageNode pageNodeOf(const QJsonObject& o) {
  using taxdata::PageNode;
  PageNode n;
  const QString kind = o.value("k").toString();
  if (kind == "t") {
    n.kind = PageNode::Kind::Text;
    n.text = o.value("t").toString().toStdString();
  } else if (kind == "e") {
    n.kind = PageNode::Kind::Element;
    n.name = o.value("n").toString().toStdString();
    // Set when the element has the attribute, even an empty one. The fields below need no such
    // test: a missing key reads as false or an empty string.
    if (o.contains("title")) n.title = o.value("title").toString().toStdString();
    n.checked = o.value("checked").toBool();
    n.value = o.value("value").toString().toStdString();
    n.lead = o.value("lead").toString().toStdString();
    for (const QJsonValue c : o.value("c").toArray()) n.children.push_back(pageNodeOf(c.toObject()));
  }
  // Outside the branches because an item's fourth child can be of any kind, a text node included.
  n.html = o.value("html").toString().toStdString();
  return n;
}

}  // namespace

void ViewImportTDD::buttonImport_Click() {
  // The page is read as it stands now; the answer comes back later, so
  // Import waits for it.
  btnImport->setEnabled(false);
  // The script reads the live state of the inputs, so the ticks the user has just made are in the
  // picture.
  page_->runJavaScript(qs(kPagePicture), QWebEngineScript::ApplicationWorld, [this](const QVariant& result) {
    // Comes before the checks, so that every early return leaves Import usable again.
    btnImport->setEnabled(true);
    const QJsonDocument picture = QJsonDocument::fromJson(result.toString().toUtf8());
    // A script that failed gives an empty result, which does not parse as an object and ends here.
    if (!picture.isObject()) {
      MsgBox("The page of the tax data could not be read; nothing was imported.");
      return;
    }
    // Cleared first so that a tick found by an earlier import cannot count for this one. If it is
    // still false after importTDDFile, the window stays open for the user to tick something and
    // try again.
    taxdata::importState().TDDChecked = false;
    if (importTDDFile) importTDDFile(pageNodeOf(picture.object()));
    if (!taxdata::importState().TDDChecked) {
      MsgBox("Please tick checkbox to designate the CRA Data to be imported.");
      return;
    }
    hide();
    // Emits finished, which deletes the page file; the tree was copied out of the page before
    // that. afterImport runs last, when the window is gone and the notes sheet can open.
    done(1);
    if (afterImport) afterImport();
  });
}

void ViewImportTDD::buttonCencel_Click() {
  hide();
  // Code 0 also emits finished, so the page file is removed here too, with nothing imported.
  done(0);
}

// ------------------------------------------------------------ the desk

TaxDataWindows::TaxDataWindows(MainWindow& window)
    : window_(window),
      consent_(new ViewTDDMsg(window.viewEdit().helpDir(), &window)),
      connect_(new ViewCRATDD(*this, &window)),
      import_(new ViewImportTDD(window.viewEdit().helpDir(), userDataDir(), &window)),
      notes_(new ViewAFRMsg(&window)) {
  import_->afterImport = [this] {
    const std::string& form = engine().currForm;
    // On these three forms the notes follow the import at once; on another form none are shown.
    if (form == "CARRY" || form == "LOSS" || form == "T657") showAFRMessage();
  };
}

TaxDataWindows::~TaxDataWindows() {
  // The notice is opened outside the program's own windows, so no closing of a dialog marks the
  // end of its use. Its file is kept until the desk itself goes.
  if (!noticePage_.empty()) std::remove(noticePage_.c_str());
}

// File, page, saved copy, window: a step without a result ends the chain. The page is built with
// the SHA-256 of sinOfId() rather than the number itself.
void TaxDataWindows::importTaxData() {
  const std::optional<std::string> path = taxdata::chooseDownloadedFile("TD9");
  if (!path) return;
  const std::optional<std::string> page = taxdata::importPage(*path, taxdata::sha256Hex(taxdata::sinOfId()));
  if (!page) return;
  const std::string shown = userPage("cratdd", "fileTDD.html", *page, "Failed to save the page of the tax data.");
  if (!shown.empty()) import_->showPage(shown);
}

void TaxDataWindows::showNotice() {
  const std::optional<std::string> path = taxdata::chooseDownloadedFile("NA9");
  if (!path) return;
  const std::optional<std::string> page = taxdata::noticePage(*path, taxdata::sha256Hex(taxdata::sinOfId()));
  if (!page) return;
  const std::string shown = userPage("enoa", "fileNOA.html", *page, "Failed to save NOA XML file.");
  if (shown.empty()) return;
  // Remembered for the destructor. If the engine's UI is not a QtPlatform, the page has been
  // written but is not opened.
  noticePage_ = shown;
  // The browser opens web addresses only; the program's own page goes by
  // its own road.
  if (auto* desktop = dynamic_cast<QtPlatform*>(engine().ui)) desktop->openOwnPage(noticePage_);
}

void TaxDataWindows::showWait(const std::string& text) { window_.viewEdit().showViewWait(text); }

void TaxDataWindows::hideWait() { window_.viewEdit().hideViewWait(); }

void TaxDataWindows::showConnectWindow() {
  // Reset before opening, since an earlier connection may have left the port row hidden and the
  // bar busy.
  connect_->resetView();
  connect_->open();
}

void TaxDataWindows::resetConnectWindow() {
  // The base class resets its own part first; the override adds the sheet.
  ClientTddDesk::resetConnectWindow();
  connect_->resetView();
}

void TaxDataWindows::closeConnectWindow() {
  // A sheet already closed is left alone, so done() does not emit its signals a second time.
  if (connect_->isVisible()) closeSheet(*connect_);
}

void TaxDataWindows::showConnectMessage(const std::string& text) { connect_->showMsg(text); }

void TaxDataWindows::showHelpPage(const std::string& page, const std::string& textEn, const std::string& textFr) {
  const std::string helpPath = window_.viewEdit().helpDir() + page;
  // Other help pages are shown straight from the help folder; this one has places to fill in.
  if (page != "enoa/enoaResult.html") {
    window_.viewHelp().showPage(helpPath);
    return;
  }
  // The agency's two texts go into a copy of the page in the user's folder,
  // as text; the copy is made afresh each time.
  std::string text;
  if (readRegularFile(helpPath, kMaxPageBytes, text) != FileRefusal::None) {
    MsgBox("Failed to read " + helpPath);
    return;
  }
  // Replaces the first occurrence of the mark. A page without the mark stays as it is, and that
  // text is then not shown.
  const auto put = [&text](const std::string& mark, const std::string& value) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), htmlText(value));
  };
  put("<!--en-->", textEn);
  put("<!--fr-->", textFr);
  const std::string path = userPage("enoa", "enoaResult.html", text, "Failed to write the notice's page.");
  if (!path.empty()) window_.viewHelp().showPage(path);
}

void TaxDataWindows::showAFRMessage() {
  const Engine& e = engine();
  const std::string text = getFieldValue("AFRMsg", e.currForm, std::to_string(e.currCopy)).text();
  // An empty field opens no sheet, so a form without notes passes silently.
  if (!text.empty()) notes_->showText(text);
}

}  // namespace ledger
