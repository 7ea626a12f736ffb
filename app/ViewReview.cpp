#include "app/ViewReview.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/ViewEdit.h"
#include "app/WindowFit.h"
#include "review/core/ReviewEditor.h"
#include "review/core/ReviewRun.h"
#include "interview/model/InterviewSession.h"

namespace ledger {

namespace {

constexpr int kRowHeight = 15;

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ViewReview::ViewReview(MainWindow& main) : QWidget(nullptr, Qt::Window), main_(main) {
  setWindowTitle(tr("Review"));
  auto* column = new QVBoxLayout(this);
  table = new QTableWidget(0, 3, this);
  table->setHorizontalHeaderLabels({tr("Reviewed"), tr("Type"), tr("Description")});
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  table->verticalHeader()->setVisible(false);
  table->verticalHeader()->setDefaultSectionSize(kRowHeight + 3);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setWordWrap(false);
  // Tab leaves the table for the text area and the buttons; the arrows
  // move between the rows.
  table->setTabKeyNavigation(false);
  table->setAccessibleName(tr("Review items"));
  table->installEventFilter(this);
  column->addWidget(table, 3);

  text1 = new QPlainTextEdit(this);
  text1->setReadOnly(true);
  text1->setTabChangesFocus(true);
  // Read by the keyboard too: the arrows scroll and select in it.
  text1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  text1->setAccessibleName(tr("Review text"));
  column->addWidget(text1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  cmdRefresh = new QPushButton(tr("Refresh"), this);
  cmdDone = new QPushButton(tr("Done"), this);
  // Return presses the button that has the focus, as Space does.
  for (QPushButton* b : {cmdRefresh, cmdDone}) b->setAutoDefault(true);
  buttons->addWidget(cmdRefresh);
  buttons->addWidget(cmdDone);
  column->addLayout(buttons);
  resize(720, 480);

  // Escape and the platform's close key close the window, as its close box does.
  QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
    if (!closeKeys.contains(key)) closeKeys.append(key);
  for (const QKeySequence& key : closeKeys) {
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, this, [this] { QWidget::close(); });
  }

  review::ReviewList& list = review::reviewList();
  list.view = this;
  connect(cmdDone, &QPushButton::clicked, this, [] { review::reviewList().done(); });
  connect(cmdRefresh, &QPushButton::clicked, this, [] { review::reviewList().refresh(); });
  connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (filling_ || item->column() != 0) return;
    review::reviewList().tick(item->row(), item->checkState() == Qt::Checked);
  });
  // A click on a row's kind or text shows its whole text; the focus moving
  // into the table does not replace the summary.
  connect(table, &QTableWidget::cellClicked, this, [](int row, int column) {
    if (column > 0) review::reviewList().select(row);
  });
  connect(table, &QTableWidget::cellDoubleClicked, this,
          [](int row, int) { review::reviewList().gotoSource(row); });
  // The arrows moving to another row show its whole text, as a click does;
  // the first row made current when the focus comes in does not.
  connect(table, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
    if (filling_ || row < 0 || previous < 0 || row == previous) return;
    if (QApplication::mouseButtons() != Qt::NoButton) return;  // a click: cellClicked answers for it
    review::reviewList().select(row);
  });

  // The editor's command, and what the jump asks of the editor.
  reviewCommand = main_.mainMenu().action("Review Tax Return");

  review::ReviewEditor& ed = review::reviewEditor();
  ViewEdit* edit = &main_.viewEdit();
  ed.loadForm = [edit](const std::string& form, int copy, int page) { edit->loadForm(form, copy, page); };
  ed.showField = [edit](const std::string& form, const std::string& field, int kind) {
    edit->showField(form, field, kind);
  };
  ed.showFieldDelay = [edit](const std::string& form, const std::string& field, int kind) {
    edit->showFieldDelay = true;
    edit->formDelay = form;
    edit->fieldDelay = field;
    edit->colorDelay = kind;
  };
  ed.currPageIndex = [edit] { return edit->currPageIndex(); };
  ed.bringToFront = [edit] { edit->bringToFront(); };
  ed.clearLoadFlags = [] {
    interview::session().loadByNavigate = false;
    interview::session().loadByGo = false;
  };
  changed();
}

ViewReview::~ViewReview() {
  review::ReviewList& list = review::reviewList();
  if (list.view == this) list.view = nullptr;
  review::reviewEditor() = review::ReviewEditor{};
}

void ViewReview::changed() {
  const review::ReviewList& list = review::reviewList();
  filling_ = true;
  table->setRowCount(static_cast<int>(list.rows.size()));
  for (int r = 0; r < static_cast<int>(list.rows.size()); ++r) {
    const review::ReviewRow& row = list.rows[static_cast<std::size_t>(r)];
    auto* box = new QTableWidgetItem(QString::number(row.item));
    box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    box->setCheckState(row.ticked ? Qt::Checked : Qt::Unchecked);
    table->setItem(r, 0, box);
    table->setItem(r, 1, new QTableWidgetItem(QStringLiteral("           ") + qs(row.kind)));
    // One line per row; the whole text shows in the text area when selected.
    auto* desc = new QTableWidgetItem(qs(row.text).simplified());
    table->setItem(r, 2, desc);
  }
  filling_ = false;
  text1->setPlainText(qs(list.text));
  paintText();
  cmdRefresh->setEnabled(list.refreshEnabled);
}

void ViewReview::paintText() {
  // The window's palette gives the text and its background; the notice's
  // blue is the blue that reads on that background.
  const QPalette window = palette();
  QPalette own = window;
  const QColor base = window.color(QPalette::Base);
  own.setColor(QPalette::Text, review::reviewList().textBlue ? readableOn(QColor(Qt::blue), base)
                                                            : window.color(QPalette::Text));
  text1->setPalette(own);
}

bool ViewReview::ctrlTab(const QKeyEvent& key) {
  // Ctrl+Tab moves on from any part of the window, as from a text area.
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  if (key.key() == Qt::Key_Tab && mods == Qt::ControlModifier) return focusNextPrevChild(true);
  if ((key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab) && mods == (Qt::ControlModifier | Qt::ShiftModifier))
    return focusNextPrevChild(false);
  return false;
}

void ViewReview::keyPressEvent(QKeyEvent* event) {
  if (!ctrlTab(*event)) QWidget::keyPressEvent(event);
}

bool ViewReview::eventFilter(QObject* watched, QEvent* event) {
  if (watched != table || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (ctrlTab(*key)) return true;
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  const int row = table->currentRow();
  if (row < 0 || mods != Qt::NoModifier) return false;
  // Return, Enter and F2 jump to the row's field, as a double click does;
  // so does Space, except on the tick box, which it ticks.
  const bool jump = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_F2 ||
                    (key->key() == Qt::Key_Space && table->currentColumn() != 0);
  if (!jump) return false;
  review::reviewList().gotoSource(row);
  return true;
}

void ViewReview::show(bool raise) {
  QWidget::show();
  if (raise) {
    QWidget::raise();
    activateWindow();
  }
}

void ViewReview::close() { hide(); }

void ViewReview::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) paintText();
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) review::reviewList().becameKey();
}

}  // namespace ledger
