/*
 * Makes the read-outs and buttons of the planners' sheets and works out the names shown for them.
 * A sheet fills a grid with captions and read-outs and passes it to nameReadouts(), then does so
 * again once returnName() has supplied the returns' names. Nothing is kept here between calls.
 */
#include "app/planner/SheetParts.h"

#include <QComboBox>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainWindow.h"
#include "app/ViewNavigate.h"

namespace ledger::sheet {

QLineEdit* readout(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

namespace {
QString labelAt(QGridLayout* grid, int row, int column) {
  QLayoutItem* item = grid->itemAtPosition(row, column);
  auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
  return label ? label->text().trimmed() : QString();
}
}  // namespace

// A row's own caption stays in rowCaption for the rows below that have none. In a row with no own
// caption, a label "Ann" and then a read-out, under a row captioned "Medical expenses claimed",
// the read-out becomes "Medical expenses claimed, Ann".
void nameReadouts(QGridLayout* grid) {
  QString rowCaption;
  for (int r = 0; r < grid->rowCount(); ++r) {
    const QString own = labelAt(grid, r, 0);
    if (!own.isEmpty()) rowCaption = own;
    QStringList left;  // the labels since the last read-out of the row
    for (int c = 0; c < grid->columnCount(); ++c) {
      QLayoutItem* item = grid->itemAtPosition(r, c);
      auto* edit = item ? qobject_cast<QLineEdit*>(item->widget()) : nullptr;
      if (!edit) {
        if (!labelAt(grid, r, c).isEmpty()) left << labelAt(grid, r, c);
        continue;
      }
      QStringList parts = left.isEmpty() ? QStringList{rowCaption} : left;
      if (own.isEmpty() && !parts.contains(rowCaption)) parts.prepend(rowCaption);
      // A plain row of a table: its column's heading says whose it is.
      if (r > 0 && parts == QStringList{rowCaption} && !labelAt(grid, 0, c).isEmpty()) parts << labelAt(grid, 0, c);
      // An empty caption would leave a stray comma in the spoken name.
      parts.removeAll(QString());
      edit->setAccessibleName(parts.join(QStringLiteral(", ")));
      left.clear();
    }
  }
}

QString returnName(MainWindow& window, int ret) {
  const QString fallback = QStringLiteral("Taxpayer %1").arg(ret + 1);
  QComboBox* chooser = window.viewNavigate().cmbTaxpayer;
  // Item 0 of the chooser is no return, so return `ret` is item ret + 1: return 1 needs at least
  // three items, otherwise it is "Taxpayer 2".
  if (!chooser || chooser->count() <= ret + 1) return fallback;
  const QString title = chooser->itemText(ret + 1).trimmed();
  return title.isEmpty() ? fallback : title;
}

SheetButtons addButtons(QWidget* sheet, QBoxLayout* column) {
  // The braces fill SheetButtons by position, so this order must follow the struct's members.
  SheetButtons b{new QPushButton(QObject::tr("Help"), sheet), new QPushButton(QObject::tr("Best Value"), sheet),
                 new QPushButton(QObject::tr("Evaluate"), sheet), new QPushButton(QObject::tr("Apply"), sheet),
                 new QPushButton(QObject::tr("Close"), sheet)};
  auto* row = new QHBoxLayout;
  row->addWidget(b.help);
  row->addStretch(1);
  for (QPushButton* p : {b.bestValue, b.evaluate, b.apply, b.close}) row->addWidget(p);
  for (QPushButton* p : {b.help, b.bestValue, b.evaluate, b.apply, b.close}) p->setAutoDefault(false);
  column->addLayout(row);
  return b;
}

}  // namespace ledger::sheet
