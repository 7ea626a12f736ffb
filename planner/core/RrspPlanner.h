#pragma once
// The RRSP planner: the refund or balance owing of the return being edited
// against this year's RRSP and PRPP contributions, from none up to taxable
// income before the RRSP deduction plus the HBP and LLP repayments (or the
// contributions available on Schedule 7 line 5, when larger). The sweep
// holds S7 line 2 at 0 and tries 21 amounts on line 3; Evaluate shows a
// trial amount in the return while the sheet is open, and Close puts the
// return back exactly as it was opened.

#include <cstdint>
#include <string>

#include "planner/core/ReturnAccess.h"
#include "planner/core/Sweep.h"

namespace ledger::planner {

// The sheet's read-outs at the slider's amount.
struct RrspReadouts {
  double amount = 0;    // the trial amount
  double balance = 0;   // the balance at it, on the curve
  double saving = 0;    // the balance with no contribution less that balance
  double marginal = 0;  // the fall of the balance per dollar there, never below 0
  double average = 0;   // the saving per dollar contributed
  double over = 0;      // the part of the trial amount above the deduction room
  // As the sheet shows them: "#,##0.00", the rates "#,##0.00%".
  std::string amountText, balanceText, savingText, marginalText, averageText, overText;
  bool overRed = false;  // above 2,000.00
};

class RrspPlanner {
 public:
  explicit RrspPlanner(ReturnAccess& returns) : returns_(returns) {}

  // The checks of the opening after the entry being edited was committed
  // and the sheet found closed: the identification form, a total income,
  // and, without a deduction limit, whether to go on. False: nothing opens.
  bool mayOpen();
  // The sweep and the scales for a graph of that size in view units; the
  // return is then as it was.
  void genList(double width, double height);
  // The slider moved to `position`: the marked amount and the read-outs.
  const RrspReadouts& changeScroll(std::int64_t position);
  // Writes the slider's amount into Schedule 7, the first period first, and
  // warns of an over-contribution.
  void evaluate();
  // Puts the return back as it was when the planner opened.
  void close();

  const Sweep& sweep() const { return sweep_; }
  const RrspReadouts& readouts() const { return readouts_; }
  double lineValue2 = 0;  // S7 line 2 at the opening
  double lineValue3 = 0;  // S7 line 3 at the opening
  double RRSPLimit = 0;   // the deduction room marked on the axis

 private:
  void restoreInputs();

  ReturnAccess& returns_;
  int ret_ = 0;
  Sweep sweep_;
  std::string text2_, text3_;  // lines 2 and 3 as stored at the opening
  RrspReadouts readouts_;
};

// "#,##0.00" and "#,##0.00%" (a rate of 0.2 shows "20.00%").
std::string amountReadout(double amount);
std::string rateReadout(double rate);

}  // namespace ledger::planner
