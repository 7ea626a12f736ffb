/*
 * Passes each planner call to the view of the main window that does the work, and holds no state
 * but the reference to that window, which also owns this object as its QObject parent.
 */
#include "app/WindowPlannerHost.h"

#include <QComboBox>

#include "app/MainWindow.h"
#include "app/ViewEdit.h"
#include "app/ViewHelp.h"
#include "app/ViewNavigate.h"

namespace ledger {

WindowPlannerHost::WindowPlannerHost(MainWindow& window) : QObject(&window), window_(window) {}

QWidget* WindowPlannerHost::sheetParent() { return &window_; }

void WindowPlannerHost::showForm(const std::string& name) { window_.viewEdit().loadForm(name); }

bool WindowPlannerHost::showHelpPage(const std::string& page) {
  return window_.viewHelp().showPage(window_.viewEdit().helpDir() + page);
}

QString WindowPlannerHost::returnName(int ret) const {
  const QString fallback = QStringLiteral("Taxpayer %1").arg(ret + 1);
  QComboBox* chooser = window_.viewNavigate().cmbTaxpayer;
  // `ret` counts from 0 and its title stands one row further down, so return 0 reads row 1 and
  // falls back to "Taxpayer 1" when that row is absent or blank.
  if (!chooser || chooser->count() <= ret + 1) return fallback;
  const QString title = chooser->itemText(ret + 1).trimmed();
  return title.isEmpty() ? fallback : title;
}

}  // namespace ledger
