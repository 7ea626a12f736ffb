#include "app/planner/SheetParts.h"

#include <QComboBox>
#include <QBoxLayout>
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

QString returnName(MainWindow& window, int ret) {
  const QString fallback = QStringLiteral("Taxpayer %1").arg(ret + 1);
  QComboBox* chooser = window.viewNavigate().cmbTaxpayer;
  if (!chooser || chooser->count() <= ret + 1) return fallback;
  const QString title = chooser->itemText(ret + 1).trimmed();
  return title.isEmpty() ? fallback : title;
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
