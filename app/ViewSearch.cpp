#include "app/ViewSearch.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/ViewEdit.h"
#include "app/ViewNavigate.h"
#include "app/core/FormCommands.h"
#include "engine/cascade/Validators.h"

namespace ledger {

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

ViewSearch::ViewSearch(ViewEdit& editor, QWidget* parent) : QDialog(parent), editor_(editor) {
  setWindowTitle(tr("Find a Form"));
  setWindowModality(Qt::WindowModal);
  auto* column = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(tr("&Search:"), this);
  Text1 = new QLineEdit(this);
  Text1->setAccessibleName(tr("Search"));
  label->setBuddy(Text1);
  row->addWidget(label);
  row->addWidget(Text1, 1);
  column->addLayout(row);
  ListView1 = new QTableWidget(0, 2, this);
  ListView1->setHorizontalHeaderLabels({tr("Form"), tr("Title")});
  ListView1->horizontalHeader()->setStretchLastSection(true);
  ListView1->verticalHeader()->hide();
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setAccessibleName(tr("Forms"));
  // Return on a row opens its form, as a double click does.
  ListView1->installEventFilter(this);
  column->addWidget(ListView1, 1);
  auto* close = new QPushButton(tr("Close"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close);
  column->addLayout(buttons);

  connect(Text1, &QLineEdit::textChanged, this, [this] { generateList(); });
  // Enter in the search text opens the first form listed.
  connect(Text1, &QLineEdit::returnPressed, this, [this] {
    ListView1_dblClick(ListView1->currentRow() >= 0 ? ListView1->currentRow() : 0);
  });
  // The double click alone opens the form: the list's activation, which a
  // double click also sends, would open it a second time.
  connect(ListView1, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { ListView1_dblClick(r); });
  connect(close, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  // The list keeps a useful size where the screen has room; on a smaller
  // one the dialog is made to fit it and the list scrolls.
  resize(600, 460);
}

bool ViewSearch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      ListView1_dblClick(ListView1->currentRow());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ViewSearch::showSearch() {
  Text1->clear();
  generateList();
  open();
  Text1->setFocus();
}

void ViewSearch::generateList() {
  rows_ = searchForms(Text1->text().toStdString());
  ListView1->setRowCount(static_cast<int>(rows_.size()));
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
    ListView1->setItem(r, 0, new QTableWidgetItem(qs(rows_[static_cast<std::size_t>(r)].first)));
    ListView1->setItem(r, 1, new QTableWidgetItem(qs(rows_[static_cast<std::size_t>(r)].second)));
  }
  if (!rows_.empty()) ListView1->setCurrentCell(0, 0);
}

void ViewSearch::ListView1_dblClick(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  if (checkID()) {
    const OpenForm open = selector(rows_[static_cast<std::size_t>(row)].first);
    if (open.load) {
      editor_.loadFormFocused(open.form, 0, 1);
      if (editor_.navigator()) editor_.navigator()->idForm(open.form);
    } else {
      editor_.focusForm();  // the form asked for is the one shown
    }
  }
  hide();
  done(1);
}

void ViewSearch::cmdClose_Click() {
  hide();
  done(1);
}

}  // namespace ledger
