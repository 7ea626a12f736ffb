#pragma once
// What the planners' sheets share: a read-out box and a return's name as
// the navigator's chooser shows it.

#include <QString>

class QLineEdit;
class QWidget;

namespace ledger {
class MainWindow;
}

namespace ledger::sheet {

QLineEdit* readout(QWidget* parent);
QString returnName(MainWindow& window, int ret);

}  // namespace ledger::sheet
