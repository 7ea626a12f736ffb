#pragma once
// The RRSP planner's sheet over the main window: the what-if graph, the
// slider of the trial contribution, its read-outs and the Evaluate, Close
// and Help buttons. What it does is planner/core/RrspPlanner; the sheet
// only shows it and hands on the user's moves. Only Close ends it, and
// Close puts the return back as it was opened.

#include <QDialog>

#include <array>
#include <memory>

#include "planner/core/RrspPlanner.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace ledger {

class PlannerHost;
class PlannerGraph;
class ViewChart;

class ViewRRSP : public QDialog {
  Q_OBJECT

 public:
  ViewRRSP(PlannerHost& host, ViewChart* viewChart);
  ~ViewRRSP() override;

  // The menu item and the interview's callback: the checks, then the sweep,
  // the sheet and Schedule 7 in the editor. Nothing while the sheet shows.
  void mnuRRSP_Click();
  void SliderRRSP_Scroll();
  void cmdRRSPEvaluate_Click();
  void cmdRRSPClose_Click();
  void cmdRRSPHelp_Click();

  PlannerGraph* picture1 = nullptr;
  QSlider* RRSPHScroll1 = nullptr;
  // Marginal rate, average rate, over-contribution, saving, amount, balance.
  std::array<QLineEdit*, 6> RRSPText{};
  QPushButton* cmdEvaluate = nullptr;
  QPushButton* cmdClose = nullptr;
  QPushButton* cmdHelp = nullptr;
  const planner::RrspPlanner& planner() const { return planner_; }

 protected:
  // Escape and the window's close box do not end the sheet: Close does.
  void reject() override {}
  void closeEvent(QCloseEvent* event) override;

 private:
  void RRSPWizard();
  void showReadouts();

  PlannerHost& host_;
  std::unique_ptr<planner::ReturnAccess> returns_;
  planner::RrspPlanner planner_;
};

}  // namespace ledger
