#pragma once
// The donation and gift planner's sheet: the graph, slider 2 (the claim
// level) and slider 1 (the split, refitted to the level by hand over its
// first frame), the read-outs, the progress bar with its Cancel button, and
// Evaluate, Best value, Apply, Close and Help. What it does is
// planner/core/DonationPlanner; the sweep and the search run in slices of
// about 20 ms, so the window keeps answering while the sheet stays modal.
// Only Close ends the sheet.

#include <QDialog>

#include <array>
#include <memory>

#include "planner/core/DonationPlanner.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;

namespace ledger {

class DonationGraph;
class MainWindow;
class ViewChart;

class ViewDonation : public QDialog {
  Q_OBJECT

 public:
  ViewDonation(MainWindow& window, ViewChart* viewChart);

  // The menu item and the interview's callback: the checks with DONATION
  // shown, then the sheet and its sweep. Nothing while the sheet shows.
  void mnuDonation_Click();
  void SliderDonation_Scroll();
  void SliderDonation_Scroll2();
  void cmdDonationEvaluate_Click();
  void cmdDonationApply_Click();
  void cmdDonationClose_Click();
  void cmdDonationBestValue_Click();
  void cmdDonationCancel_Click();
  void cmdDonationHelp_Click();

  // True while the sweep or the search has points left.
  bool busy() const { return sweeping_ || planner_.searching(); }
  const planner::DonationPlanner& planner() const { return planner_; }

  DonationGraph* picture4 = nullptr;
  QSlider* donationHScroll1 = nullptr;  // the split, placed by hand
  QSlider* donationHScroll2 = nullptr;  // the claim level
  std::array<QLineEdit*, 8> donationText{};
  std::array<QLabel*, 6> lblDonation{};
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* donationCmdWait = nullptr;  // Cancel, shown while the search runs
  QPushButton *cmdEvaluate = nullptr, *cmdBestValue = nullptr, *cmdApply = nullptr, *cmdClose = nullptr,
              *cmdHelp = nullptr;

 protected:
  void reject() override {}
  void closeEvent(QCloseEvent* event) override;

 private:
  QGridLayout* grid_ = nullptr;  // the read-outs, named by their captions
  void sweepSlice();
  void searchSlice();
  void searchEnded();
  void showSliders();
  void showReadouts();
  void enableActions(bool on);

  MainWindow& window_;
  std::unique_ptr<planner::ReturnAccess> returns_;
  planner::DonationPlanner planner_;
  QWidget* slider1Room_ = nullptr;
  bool sweeping_ = false;
};

}  // namespace ledger
