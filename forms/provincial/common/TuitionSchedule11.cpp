// The shared tuition schedule of the jurisdictions with no education amount.
#include "forms/common/LineBasics.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/TuitionSchedule11.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "platform/Platform.h"

namespace ledger::prov {

namespace {

using lines::amount;

// Gives the printed number of the line k places after the first: with first() at 3, k = 4 gives
// "7".
std::string number(const TuitionSchedule11& s, int k) { return std::to_string(s.first() + k); }
// "line 59140": a line of the schedule named by its field, as its wording says it.
std::string lineOf(const std::string& field) { return "line " + field.substr(4); }

// Line first + 4: the earlier years' amounts claimed.
RowShow addCarriedClaimed(const TuitionSchedule11& s, FieldList& out) {
  return out.money(s.line(4), 1, number(s, 4) + " Unused " + tuitionAmounts(s.form, s.kind) + " claimed for 2019: " +
                                     lineOf(s.carried()) + " or line " + number(s, 3) + ", whichever is less");
}

// The other credit amounts' lines of the 428 form, then RC269's.
std::vector<std::string> otherCreditSources(const TuitionSchedule11& s) {
  std::vector<std::string> credits;
  for (const char* line : s.otherCredits) credits.push_back(sourceKey(s.form.form428(), line));
  credits.push_back("RC269+line51200");
  return credits;
}

}  // namespace

std::string number(const std::string& line) { return line.substr(4); }

// The result lines come first on the page (they exist before the schedule
// is first used). A multiple-jurisdiction schedule's total available amounts
// stand first, for its print test.
void FormTuitionSchedule11::addResultFields(const TuitionSchedule11& s, FieldList& out) {
  // A schedule of earlier years only has its own rows, so none of the rows below are added for it.
  if (s.earlierYearsOnly) return addCarriedOnlyResults(s.form, out);
  const std::string amounts = tuitionAmounts(s.form, s.kind);
  const std::string form428 = "Form " + (s.mj ? std::string("T2203") : s.form.form428());
  if (s.mj) {
    out.money(s.line(0), 1, number(s, 0) + " Total available amounts: " + lineOf(s.carried()) + " plus " +
                                lineOf(s.currentYear))
        .under("Amounts for " + form428);
    // The flag decides where the claimed carried amounts stand in a multiple-jurisdiction
    // schedule: here, or among the working rows. The two tests are opposites, so the row is added
    // once.
    if (s.carriedClaimedAtStart) addCarriedClaimed(s, out);
  } else {
    addCarriedClaimed(s, out).under(tuitionResultsHeading(s.form));
  }
  out.money(s.line(7), 1, number(s, 7) + " Total 2019 " + s.kind + " claimed, for line 58560 of " + form428 +
                              ": line " + number(s, 4) + " plus line " + number(s, 6));
  addTransferRows(out, s.transfer(), s.transferMark());
  // The rows below belong to the carryforward part. A multiple-jurisdiction schedule gets its
  // maximum in addWorkingFields, under another number.
  if (s.mj) return;
  out.money(s.line(13), 1, number(s, 13) + " Maximum transferable: line " + number(s, 11) + " minus line " +
                               number(s, 12) + " (if negative, enter 0)");
  out.money(s.line(15), 1, number(s, 15) + " Unused " + amounts + " available to carry forward to a future year: line " +
                               number(s, 10) + " minus line 59200");
}

void FormTuitionSchedule11::addWorkingFields(const TuitionSchedule11& s, FieldList& out) {
  if (s.earlierYearsOnly) return addCarriedOnlyWorking(s.form, out);
  const std::string amounts = tuitionAmounts(s.form, s.kind);
  out.money("line1", 1, "1 Unused " + amounts + " from your 2018 notice of assessment").under(kAvailableHeading);
  if (s.enteredEarlierAmounts) {
    const std::string entered = std::string(s.enteredEarlier).substr(4);
    out.whole(s.enteredEarlier, 1, entered + " Unused " + amounts + " of earlier years not shown on your notice of assessment");
    // This row exists just when enteredEarlierAmounts is set, the same flag that makes carried()
    // name line3 instead of line1.
    out.money("line3", 1, "3 Line 1 plus line " + entered);
  }
  out.whole(s.fees(), 1, number(s.fees()) + " Eligible tuition fees (Schedule 11, line 32000 plus line 32001)");
  if (!s.mj)
    out.money(s.line(0), 1, number(s, 0) + " Total available amounts: " + lineOf(s.carried()) + " plus " +
                                lineOf(s.currentYear));
  addClaimRoomRows(s.form, s.first() + 1, out, s.mj ? "T2203" : "");
  if (s.mj && !s.carriedClaimedAtStart) addCarriedClaimed(s, out);
  // The inner row holds the lesser amount itself, and line first + 4 copies it. The room left is
  // worked out from the inner row too.
  out.money(s.line(4) + "_1", 1, "Line " + s.carried().substr(4) + " or line " + number(s, 3) + ", whichever is less")
      .inner();
  out.money(s.line(5), 1, number(s, 5) + " Line " + number(s, 3) + " minus line " + number(s, 4));
  out.money(s.line(6), 1, number(s, 6) + " 2019 " + s.kind + " claimed: " + lineOf(s.currentYear) + " or line " +
                              number(s, 5) + ", whichever is less");
  // With mj, first + 8 to first + 10 are the transferable fees, the fees claimed again and the
  // maximum. Adding these rows there as well would give two rows the same names.
  if (!s.mj) {
    out.money(s.line(8), 1, number(s, 8) + " Total available amounts: amount from line " + number(s, 0))
        .under(kTransferHeading);
    out.money(s.line(9), 1, number(s, 9) + " Total amounts claimed: amount from line " + number(s, 7));
    out.money(s.line(10), 1, number(s, 10) + " Unused amounts: line " + number(s, 8) + " minus line " + number(s, 9));
  }
  RowShow transferable = out.money(s.transferable(), 1, number(s.transferable()) + " Line " +
                                                            number(s.currentYear) + " or $" + dollars(s.transferMax) +
                                                            ", whichever is less");
  if (s.mj) transferable.under("Transfer of unused amount");
  out.money(s.claimedAgain(), 1,
            number(s.claimedAgain()) + " 2019 " + s.kind + " claimed: amount from line " + number(s, 6));
  // Without mj the maximum is line first + 13, which addResultFields has already added.
  if (s.mj)
    out.money(s.maximum(), 1, number(s.maximum()) + " Maximum transferable: line " + number(s.transferable()) +
                                  " minus line " + number(s.claimedAgain()) + " (if negative, enter 0)");
}

// Without mj, the result is 0 when the deciding line exists and is not zero, and -1 otherwise.
// That line is the total available, or the amount claimed when the schedule has earlier years
// only.
int FormTuitionSchedule11::printNum() {
  if (s_.mj) return multiJurisdictionPrintNum(*this, s_.form, s_.line(0).c_str());
  const FieldData* f = field(s_.line(s_.earlierYearsOnly ? 4 : 0));
  return f && numValueOf(f) != 0 ? 0 : -1;
}

bool FormTuitionSchedule11::form_validate(FieldData& f) {
  return transferWithinMaximum(*this, f, s_.transfer(), s_.maximum().c_str());
}

// Uses the same transfer and maximum lines as form_validate, so an entered transfer and a
// recalculated one are held to one limit.
void FormTuitionSchedule11::applyLimits() { holdTransferWithin(*this, s_.maximum().c_str(), s_.transfer()); }

void FormTuitionSchedule11::line1_cal() { store(amount("provincialTuition1", "CARRY")); }
void FormTuitionSchedule11::line3_cal() { store(amount("line1") + amount(s_.enteredEarlier)); }
void FormTuitionSchedule11::fees_cal() { store(amount("line32000", "S11") + amount("line32001", "S11")); }
void FormTuitionSchedule11::available_cal() { store(amount(s_.carried()) + amount(s_.currentYear)); }
void FormTuitionSchedule11::base_cal() {
  store(s_.mj ? multiJurisdictionIncome(s_.form) : incomeAtLowestRate(s_.form, s_.withSplitIncome));
}
// The multiple-jurisdiction schedule takes its credits from its own block, and the others add
// RC269 to the listed 428 lines. addCalcs makes the same choice of sources.
void FormTuitionSchedule11::otherCredits_cal() {
  if (s_.mj) {
    store(blockCredits(s_.mj->otherCredits));
    return;
  }
  double v = amount("line51200", "RC269");
  for (const char* line : s_.otherCredits) v += amount(line, s_.form.form428());
  store(v);
}
// Credits above the income leave no room: 12,000 less 13,500 stores 0, and then neither carried
// amounts nor this year's are claimed.
void FormTuitionSchedule11::room_cal() { store(atLeastZero(amount(s_.line(1)) - amount(s_.line(2)))); }
// Carried amounts use the room first. With 3,000 carried, 5,000 of fees and room of 6,500, this
// stores 3,000, which leaves 3,500 for the fees. A schedule of earlier years only stores it
// straight into line first + 4.
void FormTuitionSchedule11::carriedClaimed1_cal() {
  store(std::min(amount(s_.carried()), amount(s_.line(3))));
}
void FormTuitionSchedule11::carriedClaimed_cal() { store(amount(s_.line(4) + "_1")); }
// Needs no floor, because the amount subtracted is at most line first + 3.
void FormTuitionSchedule11::roomLeft_cal() { store(amount(s_.line(3)) - amount(s_.line(4) + "_1")); }
// Continuing that example, the lesser of 5,000 and 3,500 is claimed, so the total claimed is 6,500
// of the 8,000 available and 1,500 stays unused.
void FormTuitionSchedule11::feesClaimed_cal() { store(std::min(amount(s_.currentYear), amount(s_.line(5)))); }
void FormTuitionSchedule11::claimed_cal() { store(amount(s_.line(4)) + amount(s_.line(6))); }
void FormTuitionSchedule11::availableAgain_cal() { store(amount(s_.line(0))); }
void FormTuitionSchedule11::claimedAgain_cal() { store(amount(s_.line(7))); }
void FormTuitionSchedule11::unused_cal() { store(amount(s_.line(8)) - amount(s_.line(9))); }
// The cap applies to the whole year's amount before the claimed part comes off in maximum_cal.
// With a transferMax of 5,000, fees of 8,000 and 6,000 claimed, the maximum is therefore 0,
// although 2,000 is unused.
void FormTuitionSchedule11::transferable_cal() { store(std::min(amount(s_.currentYear), s_.transferMax)); }
void FormTuitionSchedule11::feesClaimedAgain_cal() { store(amount(s_.line(6))); }

// A transfer above the new maximum comes down to it at once, except in batch
// work (applyLimits does it once the file is in).
void FormTuitionSchedule11::maximum_cal() {
  // The maximum has to be stored before the limit is applied, since applyLimits passes it on by
  // line name.
  store(atLeastZero(amount(s_.transferable()) - amount(s_.claimedAgain())));
  if (!inBatch()) applyLimits();
}

// Never below 0, even while a loaded transfer waits for its limit.
void FormTuitionSchedule11::carriedForward_cal() {
  // With 1,500 unused and 1,000 transferred, 500 is carried forward. The literal line59200 is what
  // transfer() returns without mj, the one case in which this method is registered.
  store(atLeastZero(amount(s_.line(10)) - amount("line59200")));
}

void FormTuitionSchedule11::earlierClaimedAgain_cal() { store(amount(s_.line(4))); }
// Lines first + 5 and first + 6 repeat the carried and claimed amounts here; in the full schedule
// the same offsets hold the room left and the fees claimed.
void FormTuitionSchedule11::earlierLeft_cal() { store(atLeastZero(amount(s_.line(5)) - amount(s_.line(6)))); }

// A method is not tied to one line: availableAgain_cal fills first + 5 for earlier years only and
// first + 8 in the full schedule. Check both branches before changing a method that serves them.
void FormTuitionSchedule11::addCalcs(const TuitionSchedule11& s, CalcList& c) {
  using F = FormTuitionSchedule11;
  const auto l = [&s](int k) { return s.line(k); };
  c.add("line1", &F::line1_cal, {"CARRY+provincialTuition1"});
  // first() is 1 here, so l(0) is line1, which has just been registered, and l(7) is line8. The
  // return keeps the full schedule from registering other methods for the same names.
  if (s.earlierYearsOnly) {
    c.add(l(1), &F::base_cal, incomeAtLowestRateSources(s.form, s.withSplitIncome));
    c.add(l(2), &F::otherCredits_cal, otherCreditSources(s));
    c.add(l(3), &F::room_cal, {l(1), l(2)});
    c.add(l(4), &F::carriedClaimed1_cal, {s.carried(), l(3)});
    c.add(l(5), &F::availableAgain_cal, {l(0)});
    c.add(l(6), &F::earlierClaimedAgain_cal, {l(4)});
    c.add(l(7), &F::earlierLeft_cal, {l(5), l(6)});
    return;
  }
  // The condition also keeps names apart. Without entered amounts and with no firstLine, first()
  // is 3, so "line3" is the total available registered as l(0) below.
  if (s.enteredEarlierAmounts) c.add("line3", &F::line3_cal, {"line1", s.enteredEarlier});
  c.add(s.fees(), &F::fees_cal, {"S11+line32000", "S11+line32001"});
  c.add(l(0), &F::available_cal, {s.carried(), s.currentYear});
  if (s.mj) {
    c.add(l(1), &F::base_cal, multiJurisdictionIncomeSources(s.form));
    c.add(l(2), &F::otherCredits_cal, blockCreditSources(s.mj->otherCredits));
  } else {
    c.add(l(1), &F::base_cal, incomeAtLowestRateSources(s.form, s.withSplitIncome));
    c.add(l(2), &F::otherCredits_cal, otherCreditSources(s));
  }
  c.add(l(3), &F::room_cal, {l(1), l(2)});
  // The inner line depends on the carried amount and the room; the visible claim and the room left
  // both depend on it, which makes the fees wait for the carried amounts.
  c.add(l(4) + "_1", &F::carriedClaimed1_cal, {s.carried(), l(3)});
  c.add(l(4), &F::carriedClaimed_cal, {l(4) + "_1"});
  c.add(l(5), &F::roomLeft_cal, {l(3), l(4) + "_1"});
  c.add(l(6), &F::feesClaimed_cal, {s.currentYear, l(5)});
  c.add(l(7), &F::claimed_cal, {l(4), l(6)});
  if (!s.mj) {
    c.add(l(8), &F::availableAgain_cal, {l(0)});
    c.add(l(9), &F::claimedAgain_cal, {l(7)});
    c.add(l(10), &F::unused_cal, {l(8), l(9)});
  }
  c.add(s.transferable(), &F::transferable_cal, {s.currentYear});
  c.add(s.claimedAgain(), &F::feesClaimedAgain_cal, {l(6)});
  // The transfer is not listed as a source, although maximum_cal may lower it. A change to the
  // transfer alone is checked by form_validate.
  c.add(s.maximum(), &F::maximum_cal, {s.transferable(), s.claimedAgain()});
  // Lists the transfer as well as the unused amount, so that a transfer entered or lowered to its
  // limit counts in what is carried forward.
  if (!s.mj) c.add(l(15), &F::carriedForward_cal, {l(10), "line59200"});
}

}  // namespace ledger::prov
