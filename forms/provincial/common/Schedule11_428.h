#pragma once
// The provincial tuition and education schedule ("MB(S11)", ...), written
// once for the jurisdictions that have this year's amounts and a transfer:
// the unused amounts of earlier years are claimed first, then this year's
// amounts, both within the room the provincial tax leaves after the other
// credit amounts; what this year's amounts leave may be transferred, at most
// the year's maximum; the rest is carried forward.

#include <string>
#include <vector>

#include "engine/model/FormData.h"
#include "forms/provincial/common/CalcList.h"
#include "forms/provincial/common/Form428.h"

namespace ledger {
}

namespace ledger::prov {

// The names of the lines a tuition schedule numbers apart: the resident
// schedule's, or a multiple-jurisdiction schedule's (`line2` for the fees,
// `line17` for the transfer).
struct TuitionLines {
  const char* fees = "line59140";
  const char* partTime = "line59160";
  const char* partTimeMonths = "line59160_1";
  const char* fullTime = "line59180";
  const char* fullTimeMonths = "line59180_1";
  const char* transferable = "line17";  // this year's amounts, at most the transfer maximum
  const char* claimedAgain = "line18";  // this year's amounts claimed, again
  const char* maximum = "line19";       // the maximum transferable
  const char* transfer = "line59200";   // the entered transfer
  const char* transferMark = "line59200_1";
};

// The lines of the multiple-jurisdiction schedules with monthly amounts
// (AB(S11)MJ, NS(S11)MJ, NL(S11)MJ, NT(S11)MJ; PE(S11)MJ up to line 5).
inline constexpr TuitionLines kMonthlyTuitionLinesMJ{.fees = "line2",
                                                     .partTime = "line3",
                                                     .partTimeMonths = "line3_1",
                                                     .fullTime = "line4",
                                                     .fullTimeMonths = "line4_1",
                                                     .transferable = "line14",
                                                     .claimedAgain = "line15",
                                                     .maximum = "line16",
                                                     .transfer = "line17",
                                                     .transferMark = "line17_1"};

// A multiple-jurisdiction tuition schedule ("AB(S11)MJ"): the resident
// schedule's amounts with the room worked out from the jurisdiction's tax
// form "AB428MJ" and the credits of its block on T2203, no carryforward part,
// and printed only while T2203 allocates income to the jurisdiction.
struct Tuition11MJ {
  // The T2203 lines of the other credit amounts ("AB_line58040", "line56200").
  std::vector<const char*> otherCredits;
  TuitionLines lines;
  // No transfer part (PE(S11)MJ): the schedule ends with line 10, the total
  // claimed, line 6 or line 9 whichever is less.
  bool transferPart = true;
  // The earlier years' amounts are the lesser of the federal and the
  // provincial balance; the federal one for a resident of Quebec, who has no
  // provincial balance (PE(S11)MJ).
  bool lesserBalance = false;
};

// What a jurisdiction's resident schedule gives as this year's amounts and
// their transfer: the fees with an amount for each part-time and full-time
// month (0: the fees alone), at most `transferMax` transferable.
struct TuitionAmounts {
  double partTimeMonthly = 0;
  double fullTimeMonthly = 0;
  double transferMax = 0;
};

struct Schedule11_428 {
  const Jurisdiction428& form;
  const char* number;
  double partTimeMonthly;   // education amount per part-time month
  double fullTimeMonthly;   // per full-time month
  double transferMax;       // line 17: this year's amounts transferable at most
  // The 428 lines that make the other credit amounts (line 8).
  std::vector<const char*> otherCredits;
  // The multiple-jurisdiction schedule's differences; nullptr: the resident one.
  const Tuition11MJ* mj = nullptr;

  const TuitionLines& lines() const {
    static const TuitionLines resident;
    return mj ? mj->lines : resident;
  }
  std::string name() const { return mj ? form.code + std::string("(S11)MJ") : form.schedule11(); }
  bool transferPart() const { return !mj || mj->transferPart; }
  TuitionAmounts amounts() const { return {partTimeMonthly, fullTimeMonthly, transferMax}; }
  // The multiple-jurisdiction schedule on this resident table's amounts.
  Schedule11_428 multiJurisdiction(const char* mjNumber, const Tuition11MJ& differences) const {
    Schedule11_428 s = *this;
    s.number = mjNumber;
    s.mj = &differences;
    return s;
  }
};

// Built once: the multiple-jurisdiction schedule numbered `number` on the
// amounts of `resident`, with the differences `mj`, for
// `FrameCopy<FormSchedule11_428, &...>`.
template <const Schedule11_428& (*resident)(), const char* number, const Tuition11MJ& mj>
const Schedule11_428& multiJurisdictionScheduleOf() {
  static const Schedule11_428 s = resident().multiJurisdiction(number, mj);
  return s;
}

class FormSchedule11_428 : public FormData {
 public:
  explicit FormSchedule11_428(const Schedule11_428& s) : s_(s) {}

  static void addResultFields(const Schedule11_428& s, FieldList& out);
  static void addWorkingFields(const Schedule11_428& s, FieldList& out);
  static void addCalcs(const Schedule11_428& s, CalcList& out);

  bool form_validate(FieldData& f) override;
  int printNum() override;

  // Brings an entered transfer above line 19 down to it. The calculation of
  // line 19 does it at once outside batch work; after a file is opened or
  // imported it is done once for the loaded values.
  void holdTransfer();
  // The step run once after a file is opened or imported.
  void applyLimits() override { holdTransfer(); }

  void line1_cal();
  void lesserBalance_cal();
  void fees_cal();
  void partTimeMonths_cal();
  void partTime_cal();
  void fullTimeMonths_cal();
  void fullTime_cal();
  void line5_1_cal();
  void line5_cal();
  void line6_cal();
  void line7_cal();
  void line8_cal();
  void line9_cal();
  void line10_1_cal();
  void line10_cal();
  void line11_cal();
  void line12_cal();
  void line13_cal();
  void claimedWithoutTransfer_cal();
  void line14_cal();
  void line15_cal();
  void line16_cal();
  void transferable_cal();
  void claimedAgain_cal();
  void maximum_cal();
  void line21_cal();

 protected:
  const Schedule11_428& s_;
};

// The wording every provincial tuition schedule shares.
extern const char* const kAvailableHeading;  // the claim's part
extern const char* const kTransferHeading;   // the transfer's and carryforward's part
// "Manitoba tuition and education amounts", or the kind given ("tuition
// amounts").
std::string tuitionAmounts(const Jurisdiction428& form, const char* kind = "tuition and education amounts");
// The heading of the result lines, which stand first on the page.
std::string tuitionResultsHeading(const Jurisdiction428& form);
// Line 59200 and its box designating a parent or grandparent, not the spouse
// (or the lines a multiple-jurisdiction schedule names them).
void addTransferRows(FieldList& out, const char* transfer = "line59200", const char* mark = "line59200_1");
// Lines `first` to `first` + 2: the taxable income, the credits claimed
// before the tuition amounts and the room they leave.
// `creditsForm` names the form they come from (the 428 form when empty).
void addClaimRoomRows(const Jurisdiction428& form, int first, FieldList& out, const std::string& creditsForm = {});

// The schedule of a jurisdiction with no amounts of this year (ON(S11),
// SK(S11)): line 1 carried from earlier years, the room of lines 2 to 4, the
// claim of line 5 and the carryforward of lines 6 to 8. The results (lines
// 5 and 8) stand first on the page.
void addCarriedOnlyResults(const Jurisdiction428& form, FieldList& out);
void addCarriedOnlyWorking(const Jurisdiction428& form, FieldList& out);

// The multiple-jurisdiction schedule of a jurisdiction with no amounts of
// this year (SK(S11)MJ): lines 1 to 5 of the resident schedule, the room
// worked out from the XX428MJ form and T2203's block; the claim (line 5,
// for the block's line 58560) stands first. No carryforward part, no transfer.
struct CarriedTuition11MJ {
  const Jurisdiction428& form;
  Tuition11MJ mj;  // its other credit amounts (its lines unused)
  bool withSplitIncome = true;
  // A resident of Quebec, who has no provincial balance here, draws on the
  // federal one (ON(S11)MJ).
  bool federalForQuebec = false;
};

class FormCarriedTuition11MJ : public FormData {
 public:
  explicit FormCarriedTuition11MJ(const CarriedTuition11MJ& s) : s_(s) {}

  static void addResultFields(const CarriedTuition11MJ& s, FieldList& out);
  static void addWorkingFields(const CarriedTuition11MJ& s, FieldList& out);
  static void addCalcs(const CarriedTuition11MJ& s, CalcList& out);

  int printNum() override;

  void line1_cal();
  void line2_cal();
  void line3_cal();
  void line4_cal();
  void line5_cal();

 protected:
  const CarriedTuition11MJ& s_;
};

// Brings `copy`'s entered transfer (line 59200) above its maximum
// transferable line down to it: the rule of every provincial tuition
// schedule, whatever the line of its maximum is numbered.
void holdTransferWithin(FormData& copy, const char* maximumLine, const char* transferLine = "line59200");
// Refuses an entered transfer above the maximum ("Line 59200 can't be
// greater than line 19."); true for any other field.
bool transferWithinMaximum(FormData& copy, const FieldData& f, const char* transferLine, const char* maximumLine);

// ---- multiple-jurisdiction schedules

// The income the room is worked out from: the jurisdiction's XX428MJ
// taxable income up to its second bracket, above it the tax at the lowest
// rate, plus the split income taxed on T1206 (never a division by 0).
double multiJurisdictionIncome(const Jurisdiction428& form);
std::vector<std::string> multiJurisdictionIncomeSources(const Jurisdiction428& form);
// The other credit amounts of T2203's block with RC269 line 51200.
double blockCredits(const std::vector<const char*>& lines);
std::vector<std::string> blockCreditSources(const std::vector<const char*>& lines);
// Printed while T2203 allocates income to the jurisdiction and `line` is not 0.
int multiJurisdictionPrintNum(FormData& copy, const Jurisdiction428& form, const char* line);

}  // namespace ledger::prov
