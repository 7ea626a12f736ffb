#include "app/ViewReview.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/ViewEdit.h"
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
  column->addWidget(table, 3);

  text1 = new QPlainTextEdit(this);
  text1->setReadOnly(true);
  column->addWidget(text1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  cmdRefresh = new QPushButton(tr("Refresh"), this);
  cmdDone = new QPushButton(tr("Done"), this);
  buttons->addWidget(cmdRefresh);
  buttons->addWidget(cmdDone);
  column->addLayout(buttons);
  resize(720, 480);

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
  QPalette palette = text1->palette();
  palette.setColor(QPalette::Text, list.textBlue ? Qt::blue : Qt::black);
  text1->setPalette(palette);
  cmdRefresh->setEnabled(list.refreshEnabled);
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
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) review::reviewList().becameKey();
}

}  // namespace ledger
