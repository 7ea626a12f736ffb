#include "app/MainWindow.h"

#include <QKeyEvent>
#include <QApplication>
#include <QShortcut>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <algorithm>

#include "app/AppDelegate.h"
#include "app/MainMenu.h"
#include "app/ViewEdit.h"
#include "app/ViewHelp.h"
#include "app/ViewInterview.h"
#include "app/ViewNavigate.h"
#include "app/ViewQuickJump.h"
#include "app/WindowFit.h"
#include "app/core/InterviewPane.h"
#include "app/planner/ViewChart.h"
#include "app/planner/ViewCouple.h"
#include "app/planner/ViewDonation.h"
#include "app/planner/ViewRRSP.h"
#include "engine/model/Engine.h"
#include "engine/model/Helpers.h"
#include "platform/Paths.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace {
constexpr int kInterviewStretch = 2;
constexpr int kEditorStretch = 3;
// The least a panel beside the editor keeps when it gives up room to the page.
constexpr int kLeastPanelWidth = 120;

// A part of the window whose controls need more room than a small screen
// (or a large scale) leaves scrolls inside it (`scrolling`), so that the
// window itself can always shrink to the screen. The pages of the editor
// and the interview scroll on their own and take whatever room there is.

// The zoom steps as the zoom box shows them: "+2", "0", "-3".
class ZoomBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  QString textFromValue(int value) const override {
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
  }
};
}  // namespace

MainWindow::MainWindow() {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  viewInterview_ = new ViewInterview(*this, central);
  column->addWidget(viewInterview_, kInterviewStretch);
  editorPane_ = new QWidget(central);
  auto* editorColumn = new QVBoxLayout(editorPane_);
  editorColumn->setContentsMargins(0, 0, 0, 0);
  editorColumn->setSpacing(0);
  column->addWidget(editorPane_, kEditorStretch);

  auto* bar = new QWidget(editorPane_);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(8, 4, 8, 4);
  lblPage = new QLabel(bar);
  lblPage->setTextFormat(Qt::PlainText);
  QFont bold = lblPage->font();
  bold.setBold(true);
  lblPage->setFont(bold);
  row->addWidget(lblPage);
  row->addStretch(1);

  // The arrows and tabs give way in a narrow window (they scroll to the
  // tab that takes the focus); the zoom box beside them stays in view.
  auto* tabs = new QWidget;
  auto* tabRow = new QHBoxLayout(tabs);
  tabRow->setContentsMargins(0, 0, 0, 0);
  pageArrowLeft = new QToolButton(tabs);
  pageArrowLeft->setArrowType(Qt::LeftArrow);
  pageArrowLeft->setAccessibleName(tr("Earlier pages"));
  tabRow->addWidget(pageArrowLeft);
  tabGroup = new QButtonGroup(bar);
  tabGroup->setExclusive(true);
  for (int k = 0; k < kTabs; ++k) {
    // As wide as its text in the font of the desktop, whatever its size.
    auto* b = new QToolButton(tabs);
    b->setCheckable(true);
    b->setText(QStringLiteral("Page%1").arg(k + 1));
    tabGroup->addButton(b, k);
    tabRow->addWidget(b);
    tabPage[static_cast<std::size_t>(k)] = b;
  }
  pageArrowRight = new QToolButton(tabs);
  pageArrowRight->setArrowType(Qt::RightArrow);
  pageArrowRight->setAccessibleName(tr("Later pages"));
  tabRow->addWidget(pageArrowRight);
  row->addWidget(strip(tabs));

  row->addSpacing(16);
  auto* zoomLabel = new QLabel(tr("Zoom"), bar);
  row->addWidget(zoomLabel);
  zoomBox = new ZoomBox(bar);
  zoomBox->setRange(-5, 5);
  zoomLabel->setBuddy(zoomBox);
  row->addWidget(zoomBox);
  editorColumn->addWidget(bar);

  webView = new QWebEngineView(editorPane_);
  editorColumn->addWidget(webView, 1);
  column_ = column;
  setCentralWidget(scrolling(central));
  statusBar();
  resize(1200, 760);

  viewEdit_ = std::make_unique<ViewEdit>(*this);
  auto* dock = new QDockWidget(tr("Navigator"), this);
  dock->setObjectName("navigator");
  dock->setFeatures(QDockWidget::DockWidgetMovable);
  viewNavigate_ = new ViewNavigate(*viewEdit_, dock);
  dock->setWidget(scrolling(viewNavigate_));
  addDockWidget(Qt::LeftDockWidgetArea, dock);
  navigatorDock_ = dock;
  viewEdit_->setNavigator(viewNavigate_);
  auto* summary = new QDockWidget(tr("Summary"), this);
  summary->setObjectName("summary");
  summary->setFeatures(QDockWidget::DockWidgetMovable);
  viewChart_ = new ViewChart(summary);
  summary->setWidget(scrolling(viewChart_));
  addDockWidget(Qt::LeftDockWidgetArea, summary);
  viewRRSP_ = new ViewRRSP(*this, viewChart_);
  viewPension_ = new ViewPension(*this, viewChart_);
  viewMedical_ = new ViewMedical(*this, viewChart_);
  viewDonation_ = new ViewDonation(*this, viewChart_);
  appDelegate_ = new AppDelegate(*this, this);
  mainMenu_ = new MainMenu(*this);
  // F1 anywhere in the window: the help of the line being filled in.
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, [this] { viewEdit_->showHelpOfFocusedField(); });
  qApp->installEventFilter(this);
  keepFitted(*this);
  viewQuickJump_ = new ViewQuickJump(*viewEdit_, this);
  addDockWidget(Qt::RightDockWidgetArea, viewQuickJump_);
  connect(viewQuickJump_, &QDockWidget::visibilityChanged, this, [this] { roomForPageLater(); });
  connect(pageArrowLeft, &QToolButton::clicked, this, [this] { viewEdit_->leftPageButton_Click(); });
  connect(pageArrowRight, &QToolButton::clicked, this, [this] { viewEdit_->rightPageButton_Click(); });
  connect(tabGroup, &QButtonGroup::idClicked, this, [this](int id) { viewEdit_->tabPage_Click(id); });
  connect(zoomBox, &QSpinBox::valueChanged, this, [this](int steps) { viewEdit_->setScrRate1(steps); });
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!interview::Controller::windowShouldClose()) {
    event->ignore();
    return;
  }
  event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && viewEdit_) viewEdit_->windowActivated();
  if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized)) return;
  validateField();
  if (engine().validationError) {
    // Deferred: the window system finishes the minimising first.
    QTimer::singleShot(0, this, [this] { showNormal(); raise(); activateWindow(); });
  }
}

ViewHelp& MainWindow::viewHelp() {
  // The lines' help pages ("Pacewise/ref/") lie beside the help folder, not in
  // it: the window shows the pages of the whole resource folder.
  if (!viewHelp_) viewHelp_ = new ViewHelp(viewEdit_->installDir(), userDataDir(), this);
  return *viewHelp_;
}

void MainWindow::interviewCollapsed(bool collapsed) {
  column_->setStretchFactor(viewInterview_, collapsed ? 0 : kInterviewStretch);
}


void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  roomForPageLater();
}

void MainWindow::fitPage(int pageWidth) {
  pageWidth_ = pageWidth;
  roomForPageLater();
}

void MainWindow::roomForPageLater() {
  if (roomPending_) return;
  roomPending_ = true;
  QTimer::singleShot(0, this, [this] {
    roomPending_ = false;
    roomForPage();
  });
}

void MainWindow::roomForPage() {
  if (pageWidth_ <= 0) return;
  auto* area = qobject_cast<QScrollArea*>(centralWidget());
  int have = area ? area->viewport()->width() : centralWidget()->width();
  // The page's own scroll bar and a pixel or two of rounding beside it.
  const int need = pageWidth_ + webView->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
  int deficit = need - have;
  // The drawer of visited pages first, then the navigator's column.
  for (QDockWidget* dock : {static_cast<QDockWidget*>(viewQuickJump_), navigatorDock_}) {
    if (deficit <= 0) break;
    if (!dock || !dock->isVisible() || dock->isFloating()) continue;
    const int least = std::max(dock->minimumSizeHint().width(), kLeastPanelWidth);
    const int give = std::min(deficit, dock->width() - least);
    if (give <= 0) continue;
    resizeDocks({dock}, {dock->width() - give}, Qt::Horizontal);
    have += give;
    deficit -= give;
  }
  const int room = have - (need - pageWidth_);
  viewEdit_->setFitRate(deficit > 0 && pageWidth_ > 0 ? static_cast<double>(room) / pageWidth_ : 1.0);
}

void MainWindow::startInterview(const std::string& interviewDir) {
  viewInterview_->setInterviewDir(interviewDir);
  viewInterview_->controller().loadPage("I1mn1");
}

void MainWindow::setScrZoom(int steps) {
  const QSignalBlocker quiet(zoomBox);
  zoomBox->setValue(steps);
}

bool MainWindow::pageTabKey(QToolButton* tab, QKeyEvent* key) {
  int step = 0;
  if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up) step = -1;
  if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down) step = 1;
  if (step == 0 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  // The arrows open the tab they move to, so that the tab checked is
  // always the page shown.
  const int at = tabGroup->id(tab);
  for (int k = at + step; k >= 0 && k < kTabs; k += step) {
    QToolButton* next = tabPage[static_cast<std::size_t>(k)];
    if (!next->isVisible()) continue;
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    viewEdit_->tabPage_Click(k);
    break;
  }
  return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Every window and dialog of the program, the alerts too, fits the screen.
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* shown = static_cast<QWidget*>(watched);
    const Qt::WindowType type = shown->windowType();
    const bool transient = type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen ||
                           type == Qt::Desktop || type == Qt::ForeignWindow;
    if (shown->isWindow() && !transient) {
      keepFitted(*shown);
      fitToScreen(*shown);
    }
  }
  if (event->type() == QEvent::KeyPress) {
    if (auto* tab = qobject_cast<QToolButton*>(watched); tab && tabGroup && tabGroup->id(tab) >= 0)
      if (pageTabKey(tab, static_cast<QKeyEvent*>(event))) return true;
  }
  // A web page asks to keep every plain key while an input has the focus;
  // F1 is left to the window's help shortcut.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
      event->ignore();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace ledger
