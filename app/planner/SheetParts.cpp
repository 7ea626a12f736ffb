#include "app/planner/SheetParts.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>


namespace ledger::sheet {

QLineEdit* readout(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

SheetButtons addButtons(QWidget* sheet, QBoxLayout* column) {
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
