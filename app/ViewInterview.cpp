#include "app/ViewInterview.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include "app/EditForward.h"
#include "app/InterviewForward.h"
#include "app/MainWindow.h"
#include "app/ViewEdit.h"
#include "app/ViewNavigate.h"
#include "app/ViewQuickJump.h"
#include "app/widgets/WindowFit.h"
#include "engine/field/Limits.h"
#include "engine/model/Messages.h"
#include "interview/model/InterviewSession.h"
#include "platform/Files.h"

namespace ledger {

// The interview pane's page: it stays on the program's interview pages; any
// other navigation is refused, so the bridge bound to this page is never
// reachable from another page.
class InterviewPage : public QWebEnginePage {
 public:
  InterviewPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

  void setOwnFolder(const QString& folder) {
    QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty()) canonical = QDir::cleanPath(folder);
    own_ = canonical.endsWith('/') ? canonical : canonical + '/';
  }
  bool isOwnPage(const QUrl& url) const {
    if (!url.isLocalFile() || own_.isEmpty()) return false;
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    return !path.isEmpty() && path.startsWith(own_);
  }
  // A generated page is shown from its text, with the interview folder as
  // its base; that one load is expected.
  void showText(const QString& html, const QUrl& base) {
    textPending_ = true;
    setHtml(html, base);
  }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    if (!isMainFrame) return isOwnPage(url);
    if (url.scheme() == QLatin1String("data") && textPending_) {
      textPending_ = false;
      return true;
    }
    if (isOwnPage(url)) return true;
    // The page script hands every link to the program, which opens a page of
    // the web in the system browser; a navigation of the page's own is refused.
    logLine("Interview: refused to open " + url.toString().toStdString());
    return false;
  }
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                const QString& source) override {
    if (level == ErrorMessageLevel)
      logLine("Interview page script: " + message.toStdString() + " (" +
              QFileInfo(QUrl(source).path()).fileName().toStdString() + ":" + std::to_string(line) + ")");
  }

 private:
  QString own_;
  bool textPending_ = false;
};

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QWebEngineScript channelScript() {
  QFile file(":/qtwebchannel/qwebchannel.js");
  QString source;
  if (file.open(QIODevice::ReadOnly)) source = QString::fromUtf8(file.readAll());
  QWebEngineScript script;
  script.setName("qwebchannel");
  script.setSourceCode(source);
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(false);
  return script;
}

const char* const kSectionNames[ViewInterview::kSections] = {
    "Start", "Identification", "Income and Deductions", "Credits", "Tax Paid", "Review and File"};

}  // namespace

ViewInterview::ViewInterview(MainWindow& window, QWidget* parent)
    : QWidget(parent),
      window_(window),
      controller_(std::make_unique<interview::Controller>(*this)),
      forward_(new InterviewForward(*controller_, this)),
      // Off the record: the interview's pages leave no cache or cookies behind.
      profile_(new QWebEngineProfile(this)),
      page_(new InterviewPage(profile_, this)),
      channel_(new QWebChannel(this)) {
  setObjectName("interviewPane");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* titleRow = new QWidget(this);
  titleRow->setObjectName("interviewTitle");
  auto* row = new QHBoxLayout(titleRow);
  row->setContentsMargins(8, 2, 8, 2);
  lblTitle = new QLabel(tr("Interview"), titleRow);
  QFont bold = lblTitle->font();
  bold.setBold(true);
  lblTitle->setFont(bold);
  row->addWidget(lblTitle);
  row->addStretch(1);
  // The section tab gives way in a narrow window rather than widen it.
  auto* sections = new QWidget;
  auto* segmentRow = new QHBoxLayout(sections);
  segmentRow->setContentsMargins(0, 0, 0, 0);
  tbsInterview = new QButtonGroup(titleRow);
  tbsInterview->setExclusive(true);
  for (int k = 0; k < kSections; ++k) {
    auto* b = new QToolButton(sections);
    b->setCheckable(true);
    b->setText(tr(kSectionNames[k]));
    tbsInterview->addButton(b, k);
    segmentRow->addWidget(b);
    segments[static_cast<std::size_t>(k)] = b;
  }
  row->addWidget(strip(sections), 0);
  row->addStretch(1);
  cmbUp = new QToolButton(titleRow);
  cmbUp->setArrowType(Qt::UpArrow);
  cmbUp->setToolTip(tr("Give the room to the form editor"));
  cmbUp->setAccessibleName(tr("Collapse the interview"));
  cmbDown = new QToolButton(titleRow);
  cmbDown->setArrowType(Qt::DownArrow);
  cmbDown->setToolTip(tr("Show the interview again"));
  cmbDown->setAccessibleName(tr("Expand the interview"));
  cmbDown->hide();
  row->addWidget(cmbUp);
  row->addWidget(cmbDown);
  column->addWidget(titleRow);

  viewInterview = new QWebEngineView(this);
  viewInterview->setContextMenuPolicy(Qt::NoContextMenu);
  profile_->scripts()->insert(channelScript());
  channel_->registerObject(QStringLiteral("InterviewForward"), forward_);
  page_->setWebChannel(channel_);
  viewInterview->setPage(page_);
  column->addWidget(viewInterview, 1);

  connect(cmbUp, &QToolButton::clicked, this, [this] { cmbUp_Click(); });
  connect(cmbDown, &QToolButton::clicked, this, [this] { cmbDown_Click(); });
  connect(tbsInterview, &QButtonGroup::idClicked, this, [this](int id) { tbsInterview_Click(id); });
  connect(page_, &QWebEnginePage::loadFinished, this, &ViewInterview::onLoadFinished);
}

ViewInterview::~ViewInterview() {
  // The page must go before its profile.
  viewInterview->setPage(nullptr);
  delete page_;
  page_ = nullptr;
}

void ViewInterview::setInterviewDir(const std::string& dir) {
  interviewDir_ = dir;
  controller_->setInterviewDir(dir);
  page_->setOwnFolder(qs(dir));
}

// ------------------------------------------------------------ window actions

void ViewInterview::cmbUp_Click() {
  viewInterview->hide();
  cmbUp->hide();
  cmbDown->show();
  window_.interviewCollapsed(true);
}

void ViewInterview::cmbDown_Click() {
  viewInterview->show();
  cmbDown->hide();
  cmbUp->show();
  window_.interviewCollapsed(false);
}

bool ViewInterview::collapsed() const { return viewInterview->isHidden(); }

void ViewInterview::refreshQuietly() {
  if (controller_->shownPage().empty()) return;
  interview::session().noEditReload = true;
  controller_->refresh();
}

void ViewInterview::tbsInterview_Click(int segment) {
  MsgBox("You can only use three arrows at bottom of each interview page to go through interview pages.\n\n"
         "Use the arrow in the middle to directly jump to any previously visited interview page.");
  // The tab shows the section of the page, not the one clicked.
  const auto section = interview::sectionOf(controller_->shownPage());
  QAbstractButton* clicked = tbsInterview->button(segment);
  if (section) {
    selectSection(*section);
  } else if (clicked) {
    tbsInterview->setExclusive(false);
    clicked->setChecked(false);
    tbsInterview->setExclusive(true);
  }
}

// ------------------------------------------------------------ the pane

void ViewInterview::showPage(const std::string& pageName, const std::string& path) {
  ++serial_;
  loading_ = pageName;
  focusedAtLoad_ = holdsFocus(*viewInterview);
  forward_->setListening(false);
  const QUrl own = QUrl::fromLocalFile(qs(interviewDir_ + pageName + ".htm"));
  if (path == interviewDir_ + pageName + ".htm") {
    page_->load(own);
    return;
  }
  std::string text;
  if (readRegularFile(path, kMaxPageBytes, text) != FileRefusal::None) {
    page_->load(own);
    return;
  }
  page_->showText(QString::fromStdString(text), own);
}

void ViewInterview::reloadPage() { controller_->loadPage1(loading_); }

void ViewInterview::historyBack() { callPage(QStringLiteral("goBack")); }

void ViewInterview::hidePopups() { callPage(QStringLiteral("hidePopups")); }

void ViewInterview::registerEventHandler() {
  callPage(QStringLiteral("registerEventHandler"));
  forward_->setListening(true);
  // A page reached from the interview itself (its Next or Back, a link)
  // takes the focus at its first field, or its first link when it has no
  // field, so that a keyboard user goes on from there; a page refreshed or
  // loaded while the filer works elsewhere leaves the focus where it is. A
  // busy machine may hand the view a new widget to draw into while the page
  // loads, leaving the focus nowhere for a moment: the pane's focus at the
  // start of the load counts then.
  const bool focusNowhere = QApplication::focusWidget() == nullptr;
  if (loading_ != filled_ && (holdsFocus(*viewInterview) || (focusedAtLoad_ && focusNowhere))) {
    if (!holdsFocus(*viewInterview)) viewInterview->setFocus();
    page_->runJavaScript(QStringLiteral(
        "(function () { var shown = function (e) { return !e.disabled && e.tabIndex >= 0 &&"
        " e.type !== 'hidden' && e.getClientRects().length > 0; };"
        " var list = Array.prototype.filter.call(document.querySelectorAll('input, select, textarea'), shown);"
        " if (!list.length) list = Array.prototype.filter.call(document.querySelectorAll('a[href]'), shown);"
        " if (list.length) list[0].focus(); })()"));
  }
  filled_ = loading_;
  ++fills_;
  emit pageFilled(qs(loading_));
}

void ViewInterview::callPage(const QString& function) {
  page_->runJavaScript(QStringLiteral("if (typeof window.%1 === 'function') window.%1();").arg(function));
}

void ViewInterview::onLoadFinished(bool ok) {
  if (!ok) {
    logLine("Interview: the page " + loading_ + " did not load");
    return;
  }
  controller_->pageLoaded(loading_);
}

void ViewInterview::snapshot(std::function<void(const std::vector<interview::MarkedElement>&)> done) {
  const int serial = serial_;
  page_->runJavaScript(
      QStringLiteral("typeof snapshot === 'function' && document.body ? snapshot() : null"),
      [this, serial, done = std::move(done)](const QVariant& result) {
        if (serial != serial_) return;  // another page is on its way
        std::vector<interview::MarkedElement> marks;
        for (const QVariant& item : result.toList()) {
          const QVariantMap m = item.toMap();
          marks.push_back({m.value("index").toInt(), m.value("tag").toString().toStdString(),
                           m.value("id").toString().toStdString(), m.value("type").toString().toStdString(),
                           m.value("html").toString().toStdString()});
        }
        done(marks);
      });
}

void ViewInterview::applyPatch(const std::vector<interview::PatchItem>& patch) {
  QJsonArray items;
  for (const interview::PatchItem& p : patch) {
    QJsonObject o{{"index", p.index}};
    if (p.html) o["html"] = qs(*p.html);
    if (p.styleAppend) o["style"] = qs(*p.styleAppend);
    if (p.hideChildren) o["hideChildren"] = true;
    if (p.checked) o["checked"] = *p.checked;
    if (p.disabled) o["disabled"] = *p.disabled;
    items.append(o);
  }
  const QString list = QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact));
  page_->runJavaScript(QStringLiteral("if (typeof applyPatch === 'function') applyPatch(%1);").arg(list));
}

int ViewInterview::selectedSection() const { return tbsInterview->checkedId(); }

void ViewInterview::selectSection(int segment) {
  if (QAbstractButton* b = tbsInterview->button(segment)) b->setChecked(true);
}

// ------------------------------------------------------------ the editor

void ViewInterview::loadForm(const std::string& form, int copy, int page) {
  window_.viewEdit().loadForm(form, copy, page);
}

void ViewInterview::setNamedSpan(const std::string& block) { window_.viewEdit().setNamedSpan(block); }

void ViewInterview::armBlock(const std::string& form, const std::string& block) {
  ViewEdit& edit = window_.viewEdit();
  edit.showBlockDelay = true;
  edit.formDelay = form;
  edit.blockDelay = block;
}

std::string ViewInterview::editorPageName() const {
  const QString name = QUrl(window_.viewEdit().view().url()).fileName();
  if (name.isEmpty()) return "BLANK";
  return (name.endsWith(".htm") ? name.left(name.size() - 4) : name).toStdString();
}

int ViewInterview::currPageIndex() const { return window_.viewEdit().currPageIndex(); }

void ViewInterview::setCurrPageIndex(int page) {
  // The editor takes its page from its next load; the interview's record
  // of the editor position follows.
  interview::session().currPageIndex = page;
}

void ViewInterview::refocusRefused() {
  EditForward& bridge = window_.viewEdit().editForward();
  if (bridge.currValidField.empty()) return;
  bridge.stopResponse2Blur = true;
  bridge.forceBlur();
  bridge.stopResponse2Blur = false;
  bridge.setInputElementFocus(bridge.currValidField);
}

// ------------------------------------------------------------ navigator and quick jump

void ViewInterview::navigatorShowReturn(int item) {
  ViewNavigate& nav = window_.viewNavigate();
  nav.putSelectorOn(item);
  nav.generateFormList();
}

bool ViewInterview::quickJumpShowed() const { return window_.viewQuickJump().showed(); }

void ViewInterview::quickJumpReload() { window_.viewQuickJump().reloadQJTree(); }

void ViewInterview::quickJumpOpen() {
  ViewQuickJump& drawer = window_.viewQuickJump();
  // Narrow the window, never move it, so that the drawer fits on the screen.
  if (QScreen* screen = window_.screen()) {
    const QRect visible = screen->availableGeometry();
    const int drawerWidth = drawer.sizeHint().width();
    if (window_.width() + drawerWidth + 10 > visible.width())
      window_.resize(visible.width() - (drawerWidth + 10), window_.height());
  }
  drawer.reloadQJTree();
  drawer.showView();
}

}  // namespace ledger
