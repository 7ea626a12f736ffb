/*
 * Makes right-aligned read-only boxes and looks up the name of a return for the planners' sheets.
 */
#include "planner/SheetParts.h"

#include <QComboBox>
#include <QLineEdit>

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
  // Return 0 is the chooser's item 1, so a name needs at least ret + 2 items.
  if (!chooser || chooser->count() <= ret + 1) return fallback;
  const QString title = chooser->itemText(ret + 1).trimmed();
  return title.isEmpty() ? fallback : title;
}

}  // namespace ledger::sheet
