/*
 * Fills one reusable dialog with either a field's sources or the re-filing change list, and sends
 * the editor to the row chosen. The mode flag set by each show call decides how the rows are
 * filled, what the left button does and how a row becomes a jump. Rows stand in the same order as
 * the list behind them, so the row number alone finds the entry again.
 */
#include "app/SourceSheet.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/ViewEdit.h"
#include "app/core/ReFile.h"
#include "engine/model/Engine.h"
#include "engine/model/Helpers.h"
#include "platform/Platform.h"

namespace ledger {

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

SourceSheet::SourceSheet(ViewEdit& editor, QWidget* parent) : QDialog(parent), editor_(editor) {
  setWindowTitle(" ");
  setWindowModality(Qt::WindowModal);
  auto* column = new QVBoxLayout(this);
  lblSource = new QLabel(this);
  lblSource->setTextFormat(Qt::PlainText);
  lblSource->setWordWrap(true);
  column->addWidget(lblSource);
  List1 = new QListWidget(this);
  List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  column->addWidget(List1, 1);
  auto* row = new QHBoxLayout;
  cmdHelp = new QPushButton(tr("Help"), this);
  row->addWidget(cmdHelp);
  row->addStretch(1);
  cmdCancel = new QPushButton(tr("Cancel"), this);
  cmdOK = new QPushButton(tr("OK"), this);
  cmdOK->setDefault(true);
  row->addWidget(cmdCancel);
  row->addWidget(cmdOK);
  column->addLayout(row);

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
  connect(List1, &QListWidget::itemActivated, this, [this] { cmdOK_Click(); });
  // Roomy where the screen has room; on a smaller one it is made to fit and
  // the list scrolls.
  resize(460, 360);
}

// The editor must have noted this field's help place before the call, as the button's state and
// its click both rely on it.
void SourceSheet::showSources(FieldData& field) {
  changeMode_ = false;
  sources_.clear();
  sources_.genSrcList(field);
  lblSource->setText(tr("The value of this field is calculated from the fields below. Double-click one to go to it."));
  cmdHelp->setText(tr("Help"));
  // Only a line with a help page has help to open.
  cmdHelp->setEnabled(editor_.shownFieldHasHelp());
  fill();
  // Returns at once; the choice arrives later through the button slots.
  open();
}

void SourceSheet::showChangeList() {
  changeMode_ = true;
  ui().status("Generating Change List for ReFile...");
  // Kept as a member because the jump later parses the chosen row's own text.
  changes_ = refile::changeList();
  ui().status("");
  lblSource->setText(
      tr("The following forms and fields have been changed since the last time the tax return is sent to CRA. Double "
         "click a form/field to directly jump to the form/field."));
  cmdHelp->setText(tr("Details"));
  cmdHelp->setEnabled(true);
  fill();
  open();
}

void SourceSheet::fill() {
  List1->clear();
  if (changeMode_) {
    for (const std::string& row : changes_) List1->addItem(qs(row));
    return;
  }
  const QColor disabled = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
  for (const SourceEntry& entry : sources_.entries()) {
    bool hasValue = false;
    // Given the list as parent, the item appends itself and belongs to the list, which deletes it
    // on the next clear.
    auto* item = new QListWidgetItem(qs(sourceRowText(entry, &hasValue)), List1);
    // A row without a value is only dimmed; it can still be chosen and jumped to.
    if (!hasValue) item->setForeground(disabled);
  }
}

// Hides first, so the sheet is gone before a jump loads a page or a message appears. With no row
// chosen it simply closes.
void SourceSheet::cmdOK_Click() {
  hide();
  gotoSource();
  done(1);
}

void SourceSheet::cmdCancel_Click() {
  hide();
  // The same result code as OK, so it can't tell the two apart.
  done(1);
}

void SourceSheet::cmdHelp_Click() {
  if (changeMode_) {
    // The log is made afresh at each click, and the sheet stays open; an empty path shows nothing.
    const std::string page = refile::genLogFile();
    if (!page.empty()) editor_.showHelpPage(page);
    return;
  }
  editor_.showLineHelpOfShownField();
}

void SourceSheet::gotoSource() {
  const int row = List1->currentRow();
  // With nothing selected the row is -1.
  if (row < 0) return;
  if (changeMode_) {
    if (static_cast<std::size_t>(row) >= changes_.size()) return;
    bool deleted = false;
    const auto target = changeRowJump(changes_[static_cast<std::size_t>(row)], &deleted);
    if (deleted) {
      MsgBox("The deleted form can't be jumped to.");
      return;
    }
    if (target) editor_.jumpTo(*target);
    return;
  }
  if (static_cast<std::size_t>(row) >= sources_.entries().size()) return;
  editor_.jumpTo(sourceJump(sources_.entries()[static_cast<std::size_t>(row)]));
}

}  // namespace ledger
