#pragma once
// The two planners of a couple's returns on the frame of CouplePlanner: the
// pension splitter (T1032 line G from 0 to line F) and the medical expenses
// planner (the family's expenses moved between the two claims through the
// transfers on APPENDIX).

#include <string>

#include "planner/core/CouplePlanner.h"

namespace ledger::planner {

class PensionPlanner : public CouplePlanner {
 public:
  using CouplePlanner::CouplePlanner;
  // The checks after the entry being edited was committed and the sheet
  // found closed: the identification form and a couple's returns.
  bool mayOpen();
  // With T1032 shown and in use: an amount to split. False: the message.
  bool hasPension();
  double lineValueE = 0;  // line G at the opening

 protected:
  const char* statusText() const override { return "Generating Pension Chart..."; }
  const char* applyQuestion() const override;
  void readRange() override;
  double lowest() const override { return 0; }
  double gridX(int i) const override { return i * sweep_.maxValue / kLastPoint; }
  void trial(double amount) override;
  void fitSlider() override;
  void horizontalScale(double width) override;
  void writeOpened() override;

 private:
  std::string openedG_;
};

class MedicalPlanner : public CouplePlanner {
 public:
  using CouplePlanner::CouplePlanner;
  bool mayOpen();
  // With APPENDIX shown: expenses to move. False: the message.
  bool hasExpenses();
  // The transfers of both returns for a split: at most one is not 0, and
  // neither exceeds its return's own expenses.
  struct Transfers {
    double own = 0, spouse = 0;
  };
  Transfers transfersFor(double split) const;
  // The shares claimed by the return being edited and by the spouse's.
  double ownShare(double split) const { return sweep_.maxValue - split; }
  double spouseShare(double split) const { return sweep_.maxValue + split; }
  double medicalTotal1 = 0, medicalTotal2 = 0;

 protected:
  const char* statusText() const override { return "Generating Medical Expenses Chart..."; }
  void prepare() override;
  const char* applyQuestion() const override;
  void readRange() override;
  double lowest() const override { return -sweep_.maxValue; }
  double gridX(int j) const override { return j * sweep_.maxValue / 10 - sweep_.maxValue; }
  void trial(double split) override;
  void fitSlider() override;
  void horizontalScale(double width) override;
  void writeOpened() override;

 private:
  std::string opened1_, opened2_;
};

}  // namespace ledger::planner
