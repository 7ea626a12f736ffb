#include "app/ViewEdit.h"

#include "app/ViewTaxData.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <algorithm>
#include <cmath>

#include "app/EditForward.h"
#include "app/FormPage.h"
#include "app/MainWindow.h"
#include "app/SourceSheet.h"
#include "app/ViewHelp.h"
#include "app/ViewInterview.h"
#include "app/ViewNavigate.h"
#include "app/WindowFit.h"
#include "app/core/CoreStartup.h"
#include "app/core/FieldSources.h"
#include "app/core/PageNames.h"
#include "engine/Start.h"
#include "engine/cascade/Access.h"
#include "engine/field/SrcFields.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Helpers.h"
#include "engine/model/Taxpayer.h"
#include "print/core/PrintNames.h"
#include "print/pdf417/PDF417.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace {

// One step of the web view's larger-text or smaller-text operation.
constexpr double kZoomStep = 1.2;

// Run after every load, in the page: stop when there is no body (the page
// is reloaded), size the inputs, register the event handlers and list the
// named elements.
const char* const kPageInit = R"JS(
(function () {
  if (!document.body) return "no body";
  if (typeof registerEventHandler !== "function") return "no script";
  sizeInputs();
  registerEventHandler();
  return pageFieldNames();
})()
)JS";

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The web channel's own page-side library, injected into the program's pages
// before their scripts run.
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

}  // namespace

ViewEdit::ViewEdit(MainWindow& window)
    : QObject(&window),
      window_(window),
      editForward_(new EditForward(*this, this)),
      // Off the record: the editor's pages leave no cache or cookies behind.
      profile_(new QWebEngineProfile(this)),
      page_(new FormPage(profile_, QString(), this)),
      channel_(new QWebChannel(this)) {
  profile_->scripts()->insert(channelScript());
  channel_->registerObject(QStringLiteral("EditForward"), editForward_);
  page_->setWebChannel(channel_);
  window_.webView->setPage(page_);
  window_.webView->setContextMenuPolicy(Qt::NoContextMenu);
  connect(page_, &QWebEnginePage::loadFinished, this, &ViewEdit::onLoadFinished);

  EditorHooks& hooks = editorHooks();
  hooks.restoreValue = [this] { restoreValue(); };
  hooks.setPageIndex = [this](int page) { currPageIndex_ = page; };
  hooks.setNamedSpan = [this](const std::string& anchor) { setNamedSpan(anchor); };
  // Asked during an entry: the entry's own handling finishes on the page
  // shown first, then the page is loaded again, staying on the page index.
  hooks.loadForm = [this](const std::string& form, int copy) {
    QTimer::singleShot(0, this, [this, form, copy] {
      if (engine().currForm != form || engine().currCopy != copy) return;
      freezePageBase_ = true;
      loadForm(form, copy, currPageIndex_);
    });
  };

  // The application-wide objects, in their order: the current province
  // (empty), the workbook, the barcode encoder and the external address.
  // Those of parts still to come (barcode strings, interview callbacks,
  // quick-jump registry, the application delegate, the SOAP clients, the
  // help window) are created by them.
  engine().currProvince.clear();
  thisWorkBook();
  encoder_ = std::make_unique<PDF417>();
  externalAddress_ = "0.0.0.0";
}

ViewEdit::~ViewEdit() {
  EditorHooks& hooks = editorHooks();
  hooks.restoreValue = nullptr;
  hooks.setPageIndex = nullptr;
  hooks.setNamedSpan = nullptr;
  hooks.loadForm = nullptr;
  // The page must go before its profile.
  window_.webView->setPage(nullptr);
  delete page_;
  page_ = nullptr;
}

QWebEngineView& ViewEdit::view() { return *window_.webView; }

// ------------------------------------------------------------ start-up

void ViewEdit::awakeFromNib(const std::string& configDir) {
  init_windows();
  Engine& e = engine();
  e.configDir = configDir;
  installLedgerCore();
  startEngine();
  installDir_ = configDir;
  if (installDir_.empty() || installDir_.back() != '/') installDir_ += '/';
  editForward_->validation = true;
  formDir_ = installDir_ + "Forms/";
  helpDir_ = installDir_ + "HelpFiles/";
  stepDir_ = installDir_ + "Pacewise/";
  interviewDir_ = installDir_ + "Interview/";
  printDir_ = installDir_ + "Print/";
  page_->setOwnFolder(qs(formDir_));
  readZoomRate();
  initWindows();
  loadID();
  window_.startInterview(interviewDir_);
}

void ViewEdit::init_windows() { thisWorkBook().Workbook_Open(); }

void ViewEdit::initWindows() {
  // The chart's first drawing comes with the window's: its totals only.
  if (editorHooks().chartSetValues) editorHooks().chartSetValues();
  if (navigator_) navigator_->initFormList();
  ui().navigatorGenerateFormList();
  setScrRate();
  setPrtRate();
  engine().initDone = true;
}

void ViewEdit::markUnsaved() { thisWorkBook().saved = false; }

void ViewEdit::chartSetValues() { refreshChart(); }

// ------------------------------------------------------------ zoom

void ViewEdit::readZoomRate() { zoom_.readFile(installDir_ + "zoom.lst"); }

void ViewEdit::applyZoom(int steps) {
  view().setZoomFactor(std::pow(kZoomStep, steps) * fitRate_);
}

void ViewEdit::setFitRate(double rate) {
  rate = std::clamp(rate, 0.25, 1.0);
  if (std::abs(rate - fitRate_) < 0.01) return;
  fitRate_ = rate;
  applyZoom(currZoomRate_);
}

void ViewEdit::measurePageWidth() {
  // The page's least width: its width when the body is given none, in the
  // page's own pixels; the window learns it at the page's zoom.
  const int serial = loadSerial_;
  page_->runJavaScript(QStringLiteral("(function () { var b = document.body; if (!b) return 0;"
                                      " var kept = b.style.width; b.style.width = '0px';"
                                      " var w = document.documentElement.scrollWidth; b.style.width = kept;"
                                      " return w; })()"),
                       [this, serial](const QVariant& width) {
                         if (serial != loadSerial_) return;
                         window_.fitPage(static_cast<int>(std::ceil(width.toDouble() * std::pow(kZoomStep, currZoomRate_))));
                       });
}

void ViewEdit::setScrRate() {
  const int row = zoom_.zoomIndex(engine().currForm);
  if (row >= 0) currZoomRate_ = zoom_.row(row).screen;
  window_.setScrZoom(currZoomRate_);
  applyZoom(currZoomRate_);
}

void ViewEdit::setScrRate1(int steps) {
  const int row = zoom_.zoomIndex(engine().currForm);
  if (row >= 0) zoom_.row(row).screen = steps;
  loadForm(engine().currForm, engine().currCopy, currPageIndex_);
}

// ------------------------------------------------------------ loading

std::string ViewEdit::idFormName(const std::string& form, int page) const {
  const Engine& e = engine();
  PageSituation s{e.currProvince, e.currCopy,
                  [](const std::string& f, const std::string& field, int copy) {
                    return getFieldValue(field, f, std::to_string(copy),
                                         std::to_string(engine().currTaxpayer))
                        .text();
                  }};
  return ledger::idFormName(form, page, s);
}

void ViewEdit::loadPageFile(const std::string& path) {
  // The page of the copy shown loaded again (the province chosen shows its
  // own page of form ID): the field the filer is in keeps the focus, so
  // that the arrows go on stepping through its list.
  const Engine& e = engine();
  keepFocus_.clear();
  if (editForward_->isReady() && shownForm_ == e.currForm && shownCopyIndex_ == e.currCopy && holdsFocus(view()))
    keepFocus_ = editForward_->focusedName;
  ++loadSerial_;
  editForward_->pageLoading();
  page_->load(QUrl::fromLocalFile(qs(path)));
}

void ViewEdit::loadUrl(const std::string& path) {
  pageBase_ = 0;
  loadPageFile(path);
}

void ViewEdit::loadID() {
  Engine& e = engine();
  e.currForm = "ID";
  e.currCopy = 0;
  currPageIndex_ = 1;
  pageBase_ = 0;
  loadPageFile(formDir_ + idFormName("ID", 0) + ".htm");
}

void ViewEdit::loadForm(const std::string& form, int copy, int page) {
  // An entry still being typed on the page shown belongs to that page's
  // form: commit it before the editor moves, and stay when it is refused.
  if ((editForward_->hasPendingEntry() || !editForward_->validation) && !validateField1()) return;

  Engine& e = engine();
  info("Loading form...");
  e.currForm = form;
  e.currCopy = copy;
  currPageIndex_ = page == 0 ? 1 : page;
  if (freezePageBase_)
    freezePageBase_ = false;
  else
    pageBase_ = 0;

  Taxpayer& ret = e.current();
  formlist& catalogue = *ret.formList;
  const int row = catalogue.indexOf(form);
  if (row >= 0 && catalogue.getFormType(row) != "D" && catalogue.getFormType(row) != "C" &&
      !catalogue.getFormUsed(row)) {
    if (copy == 0) {
      catalogue.setFormUsed(row, true);
      if (FormBase* type = ret.form(form)) {
        if (FormData* c0 = type->copy(0)) {
          if (ret.isFiled()) c0->add4ReFile = true;
          if (e.taxpayerNumber == 2 && e.taxpayer(getSpouse()).isFiled()) c0->spouse_add4ReFile = true;
        }
      }
      calExternal(form, 0);
      ui().navigatorGenerateFormList();
    } else {
      e.currForm = "BLANK";
      e.currCopy = 0;
      currPageIndex_ = 1;
    }
  }
  if (FormBase* type = ret.form(e.currForm)) {
    if (!type->formDatas.empty() && static_cast<std::size_t>(e.currCopy) >= type->formDatas.size()) {
      e.currCopy = 0;
      currPageIndex_ = 1;
    }
  }
  const std::string name =
      currPageIndex_ == 1 ? idFormName(e.currForm) : idFormName(e.currForm, currPageIndex_);
  loadPageFile(formDir_ + name + ".htm");
}

// ------------------------------------------------------------ page load

void ViewEdit::onLoadFinished(bool ok) {
  // A page that did not load keeps "Loading form..." in the status line and
  // no bridge: nothing typed on the page left on screen is applied.
  if (!ok || !page_->isOwnPage(page_->url())) return;
  page_->history()->clear();
  const int serial = loadSerial_;
  const QString name = QUrl(page_->url()).fileName();
  page_->runJavaScript(QString::fromUtf8(kPageInit), [this, serial, name](const QVariant& result) {
    if (serial == loadSerial_) pageInitDone(result, name);
  });
}

void ViewEdit::pageInitDone(const QVariant& result, const QString& pageName) {
  if (result.toString() == "no body") {
    page_->triggerAction(QWebEnginePage::Reload);
    return;
  }
  if (result.typeId() != QMetaType::QVariantList) {
    logLine("Form page without its page script: " + pageName.toStdString());
    return;
  }
  // Zoom: bring the text back to normal, then apply the form's own steps.
  currZoomRate_ = 0;
  setScrRate();

  std::vector<std::pair<std::string, EditForward::Kind>> elements;
  for (const QVariant& item : result.toList()) {
    const QVariantList pair = item.toList();
    if (pair.size() != 2) continue;
    elements.emplace_back(pair[0].toString().toStdString(), pair[1].toString() == "select"
                                                                 ? EditForward::kSelect
                                                                 : EditForward::kInput);
  }
  editForward_->pageReady(std::move(elements));
  measurePageWidth();
  restoreValue();
  showFormNumber();
  chartSetValues();
  drawPageTabs();
  info("");

  const Engine& e = engine();
  if (showBlockDelay && formDelay == e.currForm) {
    setNamedSpan(blockDelay);
    showBlockDelay = false;
  }
  if (showFieldDelay && formDelay == e.currForm) {
    showField(formDelay, fieldDelay, colorDelay);
    showFieldDelay = false;
  }
  shownForm_ = e.currForm;
  shownCopyIndex_ = e.currCopy;
  if (focusFirstOnLoad_ == loadSerial_) {
    focusFirstOnLoad_ = -1;
    keepFocus_.clear();
    focusForm();
  } else if (!keepFocus_.empty()) {
    const bool onPage = std::any_of(editForward_->elements().begin(), editForward_->elements().end(),
                                    [&](const auto& el) { return el.first == keepFocus_; });
    if (onPage && holdsFocus(view())) callPage("setInputElementFocus", {qs(keepFocus_)});
    keepFocus_.clear();
  }
  showAFRMessage();
  emit pageShown(pageName);
}

void ViewEdit::loadFormFocused(const std::string& form, int copy, int page) {
  const int before = loadSerial_;
  loadForm(form, copy, page);
  if (loadSerial_ != before) focusFirstOnLoad_ = loadSerial_;
}

void ViewEdit::focusForm() {
  // Given while a dialog is still in front, the focus waits in the window
  // and is there when the window comes back to the front.
  view().setFocus(Qt::OtherFocusReason);
  if (editForward_->isReady()) callPage("focusFirstField", {});
}

void ViewEdit::showAFRMessage() {
  const Engine& e = engine();
  if (!isAFRMsgSlip(e.currForm) && e.currForm != "CARRY" && e.currForm != "LOSS" &&
      e.currForm != "T657")
    return;
  taxData().showAFRMessage();
}

TaxDataWindows& ViewEdit::taxData() {
  if (!taxData_) taxData_ = std::make_unique<TaxDataWindows>(window_);
  return *taxData_;
}

FormData* ViewEdit::shownCopy() const {
  const Engine& e = engine();
  FormBase* type = e.taxpayers.empty() ? nullptr : engine().current().form(e.currForm);
  return type ? type->copy(static_cast<std::size_t>(e.currCopy)) : nullptr;
}

int ViewEdit::shownPageCount() const {
  FormData* copy = shownCopy();
  return copy ? formPageCount(*copy) : 1;
}

// ------------------------------------------------------------ filling

void ViewEdit::restoreValue() {
  if (!editForward_->isReady()) return;
  FormData* copy = shownCopy();
  if (!copy) return;
  const bool couple = engine().taxpayerNumber == 2;
  QJsonArray rows;
  for (const auto& [name, kind] : editForward_->elements()) {
    FieldData* f = copy->field(name);
    if (!f) {
      logLine(format("Can't find field %s", name.c_str()));
      break;
    }
    // 0 open, 1 reads the spouse's return, 2 calculated, 3 calculated with
    // help, 4 reads the spouse's return and has help.
    int lock = 0;
    if (isSpouseField(f)) {
      if (couple) lock = helpFileOf(f).empty() ? 1 : 4;
    } else if (!sourcesOf(f).srcField.empty() || valueTypeOf(f) == 2) {
      lock = helpFileOf(f).empty() ? 2 : 3;
    }
    rows.append(QJsonArray{qs(name), qs(dispValueOf(f)), lock});
  }
  QVariantList args;
  args.append(QVariant(rows.toVariantList()));
  callPage("applyValues", args);
}

void ViewEdit::showFormNumber() {
  Engine& e = engine();
  const FormBase* type = e.taxpayers.empty() ? nullptr : e.current().form(e.currForm);
  if (!type || type->formNumber.empty()) return;
  callPage("setFormNumber", {qs(jurisdictionFormNumber(type->formNumber, e.currProvince))});
}

void ViewEdit::callPage(const char* function, const QVariantList& args) {
  const QByteArray list = QJsonDocument(QJsonArray::fromVariantList(args)).toJson(QJsonDocument::Compact);
  const QString fn = QString::fromLatin1(function);
  page_->runJavaScript(QStringLiteral("if (typeof window.%1 === 'function') window.%1.apply(null, %2);")
                           .arg(fn, QString::fromUtf8(list)));
}

// ------------------------------------------------------------ highlights

void ViewEdit::showField(const std::string&, const std::string& field, int colour) {
  // The filer is sent to another line: a command's field no longer waits for the focus.
  focusReturn_.reset();
  callPage("showField", {qs(field), colour == 1 ? 1 : 2});
}

void ViewEdit::setNamedSpan(const std::string& block) { callPage("setNamedSpan", {qs(block)}); }
void ViewEdit::clearSpan() { callPage("clearSpan", {}); }
void ViewEdit::scrollToTD(const std::string& block) { callPage("scrollToElement", {qs(block)}); }
void ViewEdit::scrollToField(const std::string& field) { callPage("scrollToField", {qs(field)}); }

void ViewEdit::setFocus() { view().setFocus(Qt::OtherFocusReason); }

void ViewEdit::bringToFront() {
  window_.raise();
  window_.activateWindow();
  view().setFocus(Qt::OtherFocusReason);
}

void ViewEdit::runKeepingFocus(const std::function<void()>& command) {
  const std::string field = editForward_->focusedName;
  const int serial = loadSerial_;
  command();
  if (field.empty()) return;
  focusReturn_ = FocusReturn{field, serial};
  if (QApplication::activeWindow() == &window_ && !QApplication::activeModalWidget()) giveFocusBack();
}

void ViewEdit::windowActivated() {
  if (focusReturn_) giveFocusBack();
}

void ViewEdit::giveFocusBack() {
  const std::optional<FocusReturn> back = std::move(focusReturn_);
  focusReturn_.reset();
  // Not onto a page loaded since (another form, an opened file), and not
  // while a refused entry holds the focus in its own field.
  if (!back || back->loadSerial != loadSerial_ || !editForward_->isReady() || !editForward_->validation) return;
  view().setFocus(Qt::OtherFocusReason);
  callPage("setInputElementFocus", {qs(back->field)});
}

void ViewEdit::showFieldInfo(FieldData& field) {
  shownFieldHelp_ = lineHelpPlace(field);
  shownFieldTitle_ = shownFieldHelp_ ? lineHelpTitle(field) : std::string();
  sourceSheet().showSources(field);
}

void ViewEdit::showChangeList() { sourceSheet().showChangeList(); }

void ViewEdit::refreshInterview() { window_.viewInterview().refreshQuietly(); }

SourceSheet& ViewEdit::sourceSheet() {
  if (!sourceSheet_) sourceSheet_ = new SourceSheet(*this, &window_);
  return *sourceSheet_;
}

void ViewEdit::jumpTo(const JumpTarget& t) {
  Engine& e = engine();
  bool switched = false;
  if (t.switchReturn && e.taxpayerNumber == 2 && navigator_) {
    const int before = e.currTaxpayer;
    navigator_->switchTo(2 - e.currTaxpayer);
    switched = e.currTaxpayer != before;
    if (!switched) return;  // the entry being edited was refused
    refreshInterview();
  }
  if (!switched && t.form == e.currForm && t.copy == e.currCopy && t.page == currPageIndex_) {
    if (!t.field.empty()) showField(t.form, t.field, t.colour);
    return;
  }
  takeFormIntoUse(t.form, t.dException);
  showFieldDelay = !t.field.empty();
  formDelay = t.form;
  fieldDelay = t.field;
  colorDelay = t.colour;
  if (navigator_) navigator_->idForm(t.form + " (" + std::to_string(t.copy + 1) + ")");
  loadForm(t.form, t.copy, t.page);
}

namespace {
constexpr const char* kNoHelpPage = "There is no help page for this line.";
}  // namespace

void ViewEdit::showHelpPage(const std::string& path) {
  // Pages of the program's own help and the change log are documents, shown
  // in the help window; a page that is not there says so.
  if (!window_.viewHelp().showPage(path)) MsgBox(kNoHelpPage);
}

void ViewEdit::showHelpOfFocusedField() {
  Engine& e = engine();
  FormBase* type = e.current().form(e.currForm);
  FormData* copy = type ? type->copy(static_cast<std::size_t>(std::max(e.currCopy, 0))) : nullptr;
  FieldData* field = copy && !editForward_->focusedName.empty() ? copy->field(editForward_->focusedName) : nullptr;
  if (!field) {
    MsgBox("Click in a line of the form first, then press F1 for its help.");
    return;
  }
  showLineHelp(*field);
}

void ViewEdit::showLineHelp(const FieldData& field) {
  const auto place = lineHelpPlace(field);
  if (!place) {
    MsgBox(kNoHelpPage);
    return;
  }
  openLineHelp(*place, lineHelpTitle(field));
}

void ViewEdit::showLineHelpOfShownField() {
  if (shownFieldHelp_) openLineHelp(*shownFieldHelp_, shownFieldTitle_);
}

void ViewEdit::openLineHelp(const LineHelpPlace& place, const std::string& title) {
  if (!window_.viewHelp().showPage(stepDir_ + "ref/" + place.page, place.section, title))
    MsgBox(kNoHelpPage);
}

// ------------------------------------------------------------ page tabs

void ViewEdit::drawPageTabs() {
  const Engine& e = engine();
  if (e.currForm == "BLANK") {
    window_.lblPage->clear();
    for (QToolButton* b : window_.tabPage) b->hide();
    window_.pageArrowLeft->hide();
    window_.pageArrowRight->hide();
    return;
  }
  std::string label = e.currForm;
  const formlist& catalogue = *engine().current().formList;
  const int row = catalogue.indexOf(e.currForm);
  if (row >= 0 && catalogue.getMulti(row) == "Y")
    label += " (" + std::to_string(e.currCopy + 1) + ")";
  window_.lblPage->setText(qs(label));
  const int pages = shownPageCount();
  const bool arrows = pages >= 6;
  window_.pageArrowLeft->setVisible(arrows);
  window_.pageArrowRight->setVisible(arrows);
  const int segments = arrows ? MainWindow::kTabs : pages;
  for (int k = 0; k < MainWindow::kTabs; ++k) window_.tabPage[static_cast<std::size_t>(k)]->setVisible(k < segments);
  relabelTabs();
}

void ViewEdit::relabelTabs() {
  const int selected = currPageIndex_ - 1 - pageBase_;
  window_.tabGroup->setExclusive(false);
  for (int k = 0; k < MainWindow::kTabs; ++k) {
    QToolButton* b = window_.tabPage[static_cast<std::size_t>(k)];
    b->setText(QStringLiteral("Page%1").arg(pageBase_ + k + 1));
    b->setChecked(k == selected && b->isVisible());
  }
  window_.tabGroup->setExclusive(true);
}

void ViewEdit::leftPageButton_Click() {
  if (!validateField1()) return;
  if (pageBase_ > 0) --pageBase_;
  relabelTabs();
}

void ViewEdit::rightPageButton_Click() {
  if (!validateField1()) return;
  if (pageBase_ + MainWindow::kTabs < shownPageCount()) ++pageBase_;
  relabelTabs();
}

void ViewEdit::tabPage_Click(int segment) {
  if (!validateField1()) {
    relabelTabs();
    return;
  }
  const int chosen = segment + 1 + pageBase_;
  if (chosen == currPageIndex_) {
    relabelTabs();
    return;
  }
  // The page index is the load's to set: a load refused leaves the tabs
  // showing the page that stays.
  freezePageBase_ = true;
  const int before = loadSerial_;
  loadForm(engine().currForm, engine().currCopy, chosen);
  if (loadSerial_ == before) {
    freezePageBase_ = false;
    relabelTabs();
  }
}

// ------------------------------------------------------------ wait panel

void ViewEdit::showViewWait(const std::string& message) {
  if (alertPanel_) {
    alertPanel_->deleteLater();
    alertPanel_ = nullptr;
  }
  auto* panel = new QDialog(&window_, Qt::Sheet);
  panel->setWindowTitle(QString());
  panel->setWindowModality(Qt::WindowModal);
  auto* layout = new QVBoxLayout(panel);
  auto* label = new QLabel(qs(message), panel);
  label->setTextFormat(Qt::PlainText);
  layout->addWidget(label);
  auto* spinner = new QProgressBar(panel);
  spinner->setRange(0, 0);  // busy
  spinner->setTextVisible(false);
  layout->addWidget(spinner);
  alertPanel_ = panel;
  panel->open();
}

void ViewEdit::hideViewWait() {
  if (alertPanel_) alertPanel_->done(1);
}

}  // namespace ledger
