#pragma once
// The main window as the planners' host: hands their calls on to the
// editor, the help viewer and the navigator.

#include <QObject>

#include "app/planner/PlannerHost.h"

namespace ledger {

class MainWindow;

class WindowPlannerHost : public QObject, public PlannerHost {
 public:
  explicit WindowPlannerHost(MainWindow& window);

  QWidget* sheetParent() override;
  void showForm(const std::string& name) override;
  bool showHelpPage(const std::string& page) override;
  QString returnName(int ret) const override;

 private:
  MainWindow& window_;
};

}  // namespace ledger
