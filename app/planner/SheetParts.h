#pragma once
// What the planners' sheets share: a read-out box and a return's name as
// the navigator's chooser shows it.

#include <QString>

class QBoxLayout;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ledger {
class MainWindow;
}

namespace ledger::sheet {

QLineEdit* readout(QWidget* parent);
// Names each read-out of a grid for a screen reader by the captions of its
// row (the labels to its left, or the row's caption above when its row has
// none of its own) and of its column (the label heading it in the first
// row). Called again once the captions change (the returns' names).
void nameReadouts(QGridLayout* grid);
QString returnName(MainWindow& window, int ret);

// The buttons' row of a sheet: Help on the left; Best Value, Evaluate,
// Apply and Close on the right. None is a default button: Return in a
// read-out presses nothing.
struct SheetButtons {
  QPushButton *help, *bestValue, *evaluate, *apply, *close;
};
SheetButtons addButtons(QWidget* sheet, QBoxLayout* column);

}  // namespace ledger::sheet
