#pragma once
// The tuition schedule of a jurisdiction that has no education amount
// ("NB(S11)", "YT(S11)"): this year's amount is the tuition fees alone, so
// its lines are numbered apart from the schedule with monthly amounts.
// Nunavut's schedule ("NU(S11)") runs the same lines on its own total of this
// year's tuition, education and textbook amounts. The
// unused amounts of earlier years are claimed first, then this year's fees,
// both within the room the provincial tax leaves after the other credit
// amounts; the fees not claimed may be transferred, at most the year's
// maximum; the rest is carried forward.
//
// The lines run on from `first`, the line of the total available amounts:
//   first       the amounts carried from earlier years plus this year's fees
//   first + 1   the taxable income at the lowest rate
//   first + 2   the other credit amounts
//   first + 3   the room left (not below 0)
//   first + 4   the carried amounts claimed
//   first + 5   the room they leave
//   first + 6   this year's fees claimed
//   first + 7   the total claimed (to the 428 form's line 58560)
//   first + 8 … first + 10   available, claimed, unused
//   first + 11  this year's fees, at most the transfer maximum
//   first + 12  this year's fees claimed again
//   first + 13  the maximum transferable
//   first + 15  the amount carried forward
// A schedule of only earlier years' amounts (`earlierYearsOnly`) numbers its
// lines 1 to 8 of its own.
// New Brunswick lets the user add earlier years' amounts that are not on the
// notice of assessment (line 59141), which makes its first line 5.
//
// A multiple-jurisdiction schedule ("BC(S11)MJ", `mj`) has no carryforward
// part: after the total claimed come this year's fees at most the transfer
// maximum (first + 8), the fees claimed again (first + 9), the maximum
// transferable (first + 10) and the transfer its table names.

#include <string>
#include <vector>

#include "engine/model/FormData.h"
#include "forms/common/CalcList.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/Schedule11_428.h"

namespace ledger::prov {

struct TuitionSchedule11 {
  const Jurisdiction428& form;
  const char* number;
  double transferMax;
  // The 428 lines that make the other credit amounts.
  std::vector<const char*> otherCredits;
  // Line 59141 and its line 3 (line 1 plus line 59141) before the fees.
  bool enteredEarlierAmounts = false;
  // That entered line's name (the multiple-jurisdiction schedule's line 2).
  const char* enteredEarlier = "line59141";
  // This year's amounts: the tuition fees (line 59140), or a line of the
  // jurisdiction's own that adds further amounts to them (Nunavut's
  // education and textbook amounts, line 9), which then numbers the first
  // line (`firstLine`, 0: the one that follows from the above).
  const char* currentYear = "line59140";
  int firstLine = 0;
  // What the page calls this year's amounts.
  const char* kind = "tuition amounts";
  // The multiple-jurisdiction schedule's differences (its `lines.fees` and
  // `lines.transfer` name the fees and the transfer); nullptr: the resident one.
  const Tuition11MJ* mj = nullptr;
  // The earlier years' amounts claimed (line first + 4) stand with the
  // results from registration (YT(S11)MJ, NU(S11)MJ).
  bool carriedClaimedAtStart = false;
  // Only the unused amounts of earlier years (ON(S11), SK(S11)): no amounts
  // of this year and no transfer. Lines 1 the amounts carried, 2 the
  // taxable income at the lowest rate, 3 the other credit amounts, 4 the
  // room left, 5 the amounts claimed (the 428 form's line 58560), 6 and 7
  // the carried and claimed amounts again, 8 the amount carried forward.
  bool earlierYearsOnly = false;
  // The room counts the split income taxed on T1206 (false: Ontario).
  bool withSplitIncome = true;

  int first() const { return earlierYearsOnly ? 1 : firstLine ? firstLine : enteredEarlierAmounts ? 5 : 3; }
  // "line<first + k>"
  std::string line(int k) const { return "line" + std::to_string(first() + k); }
  // The amounts carried from earlier years.
  std::string carried() const { return enteredEarlierAmounts ? "line3" : "line1"; }
  // The fees, the transfer lines and the lines of the transfer's maximum.
  const char* fees() const { return mj ? mj->lines.fees : "line59140"; }
  const char* transfer() const { return mj ? mj->lines.transfer : "line59200"; }
  const char* transferMark() const { return mj ? mj->lines.transferMark : "line59200_1"; }
  std::string transferable() const { return line(mj ? 8 : 11); }
  std::string claimedAgain() const { return line(mj ? 9 : 12); }
  std::string maximum() const { return line(mj ? 10 : 13); }
  // The fees alone (Nunavut's months apart, NunavutS11.h).
  TuitionAmounts amounts() const { return {.transferMax = transferMax}; }
};

class FormTuitionSchedule11 : public FormData {
 public:
  explicit FormTuitionSchedule11(const TuitionSchedule11& s) : s_(s) {}

  static void addResultFields(const TuitionSchedule11& s, FieldList& out);
  static void addWorkingFields(const TuitionSchedule11& s, FieldList& out);
  static void addCalcs(const TuitionSchedule11& s, CalcList& out);

  bool form_validate(FieldData& f) override;
  int printNum() override;
  void applyLimits() override;

  void line1_cal();
  void line3_cal();
  void fees_cal();
  void available_cal();
  void base_cal();
  void otherCredits_cal();
  void room_cal();
  void carriedClaimed1_cal();
  void carriedClaimed_cal();
  void roomLeft_cal();
  void feesClaimed_cal();
  void claimed_cal();
  void availableAgain_cal();
  void claimedAgain_cal();
  void unused_cal();
  void transferable_cal();
  void feesClaimedAgain_cal();
  void maximum_cal();
  void carriedForward_cal();
  void earlierClaimedAgain_cal();
  void earlierLeft_cal();

 protected:
  const TuitionSchedule11& s_;
};

}  // namespace ledger::prov
