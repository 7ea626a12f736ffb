#pragma once
// What the planners' sheets share: a read-out box and the buttons' row.

#include <QString>

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ledger::sheet {

QLineEdit* readout(QWidget* parent);

// The buttons' row of a sheet: Help on the left; Best Value, Evaluate,
// Apply and Close on the right. None is a default button: Return in a
// read-out presses nothing.
struct SheetButtons {
  QPushButton *help, *bestValue, *evaluate, *apply, *close;
};
SheetButtons addButtons(QWidget* sheet, QBoxLayout* column);

}  // namespace ledger::sheet
