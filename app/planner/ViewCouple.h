#pragma once
// The sheets of the planners of a couple's returns: the pension splitter and
// the medical expenses planner. The graph of the three balances, the slider,
// the read-outs of the curves and of the last evaluation, and Evaluate,
// Best value, Apply, Close and Help. What they do is planner/core; the
// sheets show it and hand on the user's moves. Only Close ends a sheet.

#include <QDialog>

#include <array>
#include <memory>

#include "planner/core/CouplePlanners.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;

namespace ledger {

class CoupleGraph;
class MainWindow;
class ViewChart;

class ViewCouple : public QDialog {
  Q_OBJECT

 public:
  // The menu item and the interview's callback: the checks, then the sweep,
  // the sheet and the planner's form in the editor. Nothing while it shows.
  void open_Click();
  void Slider_Scroll();
  void cmdEvaluate_Click();
  void cmdBestValue_Click();
  void cmdApply_Click();
  void cmdClose_Click();
  void cmdHelp_Click();

  CoupleGraph* picture = nullptr;
  QSlider* hScroll = nullptr;
  // Texts 1 to 3 (the curves), 4 to 6 (the evaluation), 7 (the amount or
  // the edited return's share), 8 (the spouse's share: medical only).
  std::array<QLineEdit*, 8> text{};
  // The returns' names: over the read-outs, then (medical) beside the shares.
  std::array<QLabel*, 4> names{};
  QProgressBar* cmdWait = nullptr;
  QPushButton *cmdEvaluate = nullptr, *cmdBestValue = nullptr, *cmdApply = nullptr, *cmdClose = nullptr,
              *cmdHelp = nullptr;
  virtual const planner::CouplePlanner& model() const = 0;

 protected:
  ViewCouple(MainWindow& window, ViewChart* viewChart, const char* title, bool medical);
  void reject() override {}
  void closeEvent(QCloseEvent* event) override;

  virtual planner::CouplePlanner& plan() = 0;
  // The planner's own checks with its form shown; false: nothing opens.
  virtual bool mayOpen() = 0;
  virtual const char* formName() const = 0;
  virtual const char* helpPage() const = 0;
  // The bar's ends and the extra read-outs of the amount under consideration.
  virtual void showAmount(double amount) = 0;
  virtual std::pair<double, double> barFor(double amount) const = 0;

  MainWindow& window_;
  std::unique_ptr<planner::ReturnAccess> returns_;

 private:
  QGridLayout* grid_ = nullptr;  // the read-outs, named by their captions
  void launch();
  void showReadouts();
  void redraw();
};

class ViewPension : public ViewCouple {
  Q_OBJECT
 public:
  ViewPension(MainWindow& window, ViewChart* viewChart);
  const planner::CouplePlanner& model() const override { return planner_; }

 protected:
  planner::CouplePlanner& plan() override { return planner_; }
  bool mayOpen() override;
  const char* formName() const override { return "T1032"; }
  const char* helpPage() const override { return "pension.htm"; }
  void showAmount(double amount) override;
  std::pair<double, double> barFor(double amount) const override { return {0, amount}; }

 private:
  planner::PensionPlanner planner_;
};

class ViewMedical : public ViewCouple {
  Q_OBJECT
 public:
  ViewMedical(MainWindow& window, ViewChart* viewChart);
  const planner::CouplePlanner& model() const override { return planner_; }

 protected:
  planner::CouplePlanner& plan() override { return planner_; }
  bool mayOpen() override;
  const char* formName() const override { return "APPENDIX"; }
  const char* helpPage() const override { return "medical.htm"; }
  void showAmount(double amount) override;
  std::pair<double, double> barFor(double amount) const override;

 private:
  planner::MedicalPlanner planner_;
};

}  // namespace ledger
