// The shared provincial tuition and education schedule.
#include "forms/common/LineBasics.h"
#include "forms/common/TuitionTransfer.h"
#include "forms/federal/LineReads.h"
#include "forms/provincial/common/Schedule11_428.h"

#include <algorithm>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "engine/model/Taxpayer.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"

namespace ledger::prov {

namespace {

using lines::amount;
// Text of any kind in Schedule 11's line32005 counts as the mark. Both month calculations branch
// on this, which is why both name S11+line32005 as a source in addCalcs.
bool studentMarked() { return !fieldValue("line32005", "S11").text().empty(); }

}  // namespace

const char* const kAvailableHeading = "Amounts available and claimed";
const char* const kTransferHeading = "Transfer/carryforward of unused amount";

std::string tuitionAmounts(const Jurisdiction428& form, const char* kind) {
  return jurisdictionName(form.code) + " " + kind;
}

std::string tuitionResultsHeading(const Jurisdiction428& form) {
  return "Amounts for Form " + std::string(form.form428()) + " and for future years";
}

void addTransferRows(FieldList& out, const char* transfer, const char* mark) {
  // Drops the four letters of "line" to get the number shown on the page: "line59200" gives
  // "59200" and "line17" gives "17". A name passed here must therefore begin with "line".
  const std::string n = std::string(transfer).substr(4);
  out.whole(transfer, 1, n + " Amount transferred to a designated individual");
  out.text(mark, 1, tuition::designationLabel(n)).tick();
}

namespace {

// The form the credits claimed before the tuition amounts are on.
std::string creditsFormOf(const Schedule11_428& s) { return s.mj ? "T2203" : s.form.form428(); }

}  // namespace

void addClaimRoomRows(const Jurisdiction428& form, int first, FieldList& out, const std::string& creditsForm) {
  const std::string n = std::to_string(first), n1 = std::to_string(first + 1), n2 = std::to_string(first + 2);
  const std::string name = jurisdictionName(form.code);
  out.money("line" + n, 1, n + " Taxable income (line 26000 of your return), or the " + name +
                               " tax on it as income at the lowest rate");
  out.money("line" + n1, 1, n1 + " " + name + " non-refundable tax credits claimed before this amount, from Form " +
                                (creditsForm.empty() ? form.form428() : creditsForm));
  out.money("line" + n2, 1, n2 + " Line " + n + " minus line " + n1 + " (if negative, enter 0)");
}

void addCarriedOnlyResults(const Jurisdiction428& form, FieldList& out) {
  out.money("line5", 1, "5 Unused " + tuitionAmounts(form) + " claimed for 2019, for line 58560 of Form " +
                            form.form428() + ": line 1 or line 4, whichever is less")
      .under(tuitionResultsHeading(form));
  out.money("line8", 1, "8 Unused " + tuitionAmounts(form) +
                            " available to carry forward to a future year: line 6 minus line 7");
}

void addCarriedOnlyWorking(const Jurisdiction428& form, FieldList& out) {
  out.money("line1", 1, "1 Unused " + tuitionAmounts(form) + " from your 2018 notice of assessment")
      .under(kAvailableHeading);
  addClaimRoomRows(form, 2, out);
  out.money("line6", 1, "6 Amount from line 1").under("Carryforward of unused amount");
  out.money("line7", 1, "7 Amount from line 5");
}

// The result lines come first on the page (they exist before the schedule
// is first used): the claim for the 428 form, the transfer and the amount
// carried forward. A multiple-jurisdiction schedule has no carryforward part;
// its total available amounts stand first, for its print test.
void FormSchedule11_428::addResultFields(const Schedule11_428& s, FieldList& out) {
  const TuitionLines& n = s.lines();
  const std::string form428 = "Form " + (s.mj ? std::string("T2203") : s.form.form428());
  const std::string heading = s.mj ? "Amounts for " + form428 : tuitionResultsHeading(s.form);
  if (s.mj) out.money("line6", 1, "6 Total available amounts: line 1 plus line 5").under(heading);
  if (!s.transferPart()) {
    out.money("line10", 1, "10 Total 2019 " + tuitionAmounts(s.form) + " claimed, for line 58560 of " + form428 +
                               ": line 6 or line 9, whichever is less");
    return;
  }
  RowShow claimed =
      out.money("line10", 1, "10 Unused " + tuitionAmounts(s.form) + " claimed for 2019: line 1 or line 9, whichever is less");
  if (!s.mj) claimed.under(heading);
  out.money("line13", 1, "13 Total 2019 tuition and education amounts claimed, for line 58560 of " + form428);
  addTransferRows(out, n.transfer, n.transferMark);
  if (s.mj) return;
  out.money(n.maximum, 1, "19 Maximum transferable: line 17 minus line 18 (if negative, enter 0)");
  out.money("line21", 1, "21 Unused " + tuitionAmounts(s.form) +
                             " available to carry forward to a future year: line 16 minus line 59200");
}

void FormSchedule11_428::addWorkingFields(const Schedule11_428& s, FieldList& out) {
  const TuitionLines& n = s.lines();
  const auto num = [](const char* field) { return std::string(field).substr(4); };
  out.money("line1", 1, "1 Unused " + tuitionAmounts(s.form) + " from your 2018 notice of assessment")
      .under(kAvailableHeading);
  out.whole(n.fees, 1, num(n.fees) + " Eligible tuition fees (Schedule 11, line 32000 plus line 32001)").inner();
  out.whole(n.partTime, 1, num(n.partTime) + " Education amount for part-time months: months x $" +
                               dollars(s.partTimeMonthly))
      .inner();
  out.add(n.partTimeMonths, kNumber, "1", 1, nullptr, "Number of months in 2019 as a part-time student");
  out.whole(n.fullTime, 1, num(n.fullTime) + " Education amount for full-time months: months x $" +
                               dollars(s.fullTimeMonthly))
      .inner();
  out.add(n.fullTimeMonths, kNumber, "1", 1, nullptr, "Number of months in 2019 as a full-time student");
  out.money("line5", 1, "5 Total 2019 tuition and education amounts");
  out.money("line5_1", 1,
            "Line " + num(n.fees) + " plus line " + num(n.partTime) + " plus line " + num(n.fullTime))
      .inner();
  if (!s.mj) out.money("line6", 1, "6 Total available amounts: line 1 plus line 5");
  addClaimRoomRows(s.form, 7, out, creditsFormOf(s));
  if (!s.transferPart()) return;
  out.money("line10_1", 1, "Line 1 or line 9, whichever is less").inner();
  out.money("line11", 1, "11 Line 9 minus line 10");
  out.money("line12", 1, "12 2019 tuition and education amounts claimed: line 5 or line 11, whichever is less");
  RowShow transferable = [&] {
    if (s.mj) return out.money(n.transferable, 1, num(n.transferable) + " Line 5 or $" + dollars(s.transferMax) +
                                                      ", whichever is less");
    out.money("line14", 1, "14 Total available amounts: amount from line 6").under(kTransferHeading);
    out.money("line15", 1, "15 Total amounts claimed: amount from line 13");
    out.money("line16", 1, "16 Unused amounts: line 14 minus line 15");
    return out.money(n.transferable, 1, "17 Line 5 or $" + dollars(s.transferMax) + ", whichever is less");
  }();
  if (s.mj) transferable.under("Transfer of unused amount");
  out.money(n.claimedAgain, 1,
            num(n.claimedAgain) + " 2019 tuition and education amounts claimed: amount from line 12");
  // The resident schedule has its maximum among the result lines already; the
  // multiple-jurisdiction one returned from addResultFields before that row, so it is declared
  // here.
  if (s.mj)
    out.money(n.maximum, 1, num(n.maximum) + " Maximum transferable: line " + num(n.transferable) + " minus line " +
                                num(n.claimedAgain) + " (if negative, enter 0)");
}

int FormSchedule11_428::printNum() {
  if (s_.mj) return multiJurisdictionPrintNum(*this, s_.form, "line6");
  const FieldData* f = field("line6");
  return f && numValueOf(f) != 0 ? 0 : -1;
}

void FormSchedule11_428::line1_cal() { store(amount("provincialTuition1", "CARRY")); }
void FormSchedule11_428::lesserBalance_cal() {
  const double federal = amount("federalTuition1", "CARRY");
  // With balances of 5,000 federal and 3,000 provincial this stores 3,000, but 5,000 for a
  // resident of Quebec, where a provincial balance of 0 would otherwise bring the lesser to 0.
  store(residenceProvince() == "QC" ? federal : std::min(federal, amount("provincialTuition1", "CARRY")));
}
void FormSchedule11_428::fees_cal() { store(amount("line32000", "S11") + amount("line32001", "S11")); }

// A student who is marked on Schedule 11 counts the part-time months as
// full-time months.
void FormSchedule11_428::partTimeMonths_cal() {
  // This branch and the one in fullTimeMonths_cal must stay a pair: with 2 part-time and 6
  // full-time months, a marked student gets 0 and 8, an unmarked one 2 and 6. Changing one alone
  // would count the part-time months twice or drop them.
  if (studentMarked())
    storeWhole(0);
  else
    store(amount("line32010", "S11"));
}
void FormSchedule11_428::partTime_cal() { store(amount(s_.lines().partTimeMonths) * s_.partTimeMonthly); }
void FormSchedule11_428::fullTimeMonths_cal() {
  store(studentMarked() ? amount("line32020", "S11") + amount("line32010", "S11")
                        : amount("line32020", "S11"));
}
void FormSchedule11_428::fullTime_cal() { store(amount(s_.lines().fullTimeMonths) * s_.fullTimeMonthly); }
void FormSchedule11_428::line5_1_cal() {
  const TuitionLines& n = s_.lines();
  store(amount(n.fees) + amount(n.partTime) + amount(n.fullTime));
}
void FormSchedule11_428::line5_cal() { store(amount("line5_1")); }
void FormSchedule11_428::line6_cal() { store(amount("line1") + amount("line5")); }
void FormSchedule11_428::line7_cal() {
  store(s_.mj ? multiJurisdictionIncome(s_.form) : incomeAtLowestRate(s_.form));
}

void FormSchedule11_428::line8_cal() {
  // The multiple-jurisdiction branch returns early because blockCredits already includes RC269
  // line51200; the resident branch adds that line itself before the 428 lines.
  if (s_.mj) {
    store(blockCredits(s_.mj->otherCredits));
    return;
  }
  double v = amount("line51200", "RC269");
  for (const char* line : s_.otherCredits) v += amount(line, s_.form.form428());
  store(v);
}

// The room stops at 0: income of 30,000 against credits of 32,000 gives 0 rather than -2,000. A
// negative room would turn the lesser-of steps after it into negative claims.
void FormSchedule11_428::line9_cal() { store(atLeastZero(amount("line7") - amount("line8"))); }
void FormSchedule11_428::line10_1_cal() { store(std::min(amount("line1"), amount("line9"))); }
void FormSchedule11_428::line10_cal() { store(amount("line10_1")); }
void FormSchedule11_428::line11_cal() { store(amount("line9") - amount("line10_1")); }
void FormSchedule11_428::line12_cal() { store(std::min(amount("line5"), amount("line11"))); }
void FormSchedule11_428::line13_cal() { store(amount("line10") + amount("line12")); }
void FormSchedule11_428::claimedWithoutTransfer_cal() { store(std::min(amount("line6"), amount("line9"))); }
void FormSchedule11_428::line14_cal() { store(amount("line6")); }
void FormSchedule11_428::line15_cal() { store(amount("line13")); }
void FormSchedule11_428::line16_cal() { store(amount("line14") - amount("line15")); }
void FormSchedule11_428::transferable_cal() { store(std::min(amount("line5"), s_.transferMax)); }
void FormSchedule11_428::claimedAgain_cal() { store(amount("line12")); }

// A transfer above the new maximum comes down to it at once, except while a
// file is loaded or the forms are cleared: then the fees may not all be in
// yet; the limit is applied once the file is in (holdTransfer).
void FormSchedule11_428::maximum_cal() {
  const TuitionLines& n = s_.lines();
  // The store comes first because holdTransfer reads the maximum back from its field. With 5,000
  // transferable and 3,000 claimed the maximum is 2,000; when the claim exceeds the transferable
  // part it is 0, and an entered transfer then comes down to 0 too.
  store(atLeastZero(amount(n.transferable) - amount(n.claimedAgain)));
  if (!inBatch()) holdTransfer();
}

void FormSchedule11_428::holdTransfer() {
  const TuitionLines& n = s_.lines();
  holdTransferWithin(*this, n.maximum, n.transfer);
}

void holdTransferWithin(FormData& copy, const char* maximumLine, const char* transferLine) {
  FieldData* transfer = copy.field(transferLine);
  const FieldData* maximum = copy.field(maximumLine);
  // Works one way only: a transfer of 2,500 over a maximum of 2,000 becomes 2,000, while one at or
  // below the maximum keeps its value, and a later rise of the maximum restores nothing. If either
  // field does not exist, nothing changes.
  if (transfer && maximum && numValueOf(transfer) > numValueOf(maximum))
    setValueOf(transfer, format("%f", numValueOf(maximum)));
}

// Never below 0: a transfer loaded with a file may stand above the limit
// until the limit is applied once the file is in.
void FormSchedule11_428::line21_cal() { store(atLeastZero(amount("line16") - amount("line59200"))); }

bool transferWithinMaximum(FormData& copy, const FieldData& f, const char* transferLine, const char* maximumLine) {
  if (nameOf(f) != transferLine) return true;
  const FieldData* maximum = copy.field(maximumLine);
  // The number compared is the entry under check, not the value stored in `f`. An entry equal to
  // the maximum passes, and so does any entry while the maximum's field does not exist.
  if (maximum && leadingNumber(FormFrame::checkedEntry()) > numValueOf(maximum)) {
    setMsgBox("Line " + std::string(transferLine).substr(4) + " can't be greater than line " +
                   std::string(maximumLine).substr(4) + ".");
    return false;
  }
  return true;
}

bool FormSchedule11_428::form_validate(FieldData& f) {
  const TuitionLines& n = s_.lines();
  return transferWithinMaximum(*this, f, n.transfer, n.maximum);
}

double multiJurisdictionIncome(const Jurisdiction428& form) {
  // The form name is the code with "428MJ" added, so "AB" reads "AB428MJ". The two line names must
  // match those in multiJurisdictionIncomeSources, or the calculation would be tied to cells other
  // than those it reads.
  return incomeAtLowestRate(form.code + std::string("428MJ"), "line1", "line9");
}
std::vector<std::string> multiJurisdictionIncomeSources(const Jurisdiction428& form) {
  return incomeAtLowestRateSources(form.code + std::string("428MJ"), "line1", "line9");
}

double blockCredits(const std::vector<const char*>& lines) {
  double v = amount("line51200", "RC269");
  for (const char* line : lines) v += amount(line, "T2203");
  return v;
}
std::vector<std::string> blockCreditSources(const std::vector<const char*>& lines) {
  std::vector<std::string> sources;
  for (const char* line : lines) sources.push_back(src("T2203", line));
  sources.push_back("RC269+line51200");
  return sources;
}

int multiJurisdictionPrintNum(FormData& copy, const Jurisdiction428& form, const char* line) {
  // The allocation is tested first: with 0 allocated the result is -1 even when `line` holds an
  // amount.
  if (getFieldValue(lineFromProvMJ(form.code), "T2203").num() == 0) return -1;
  const FieldData* f = copy.field(line);
  return f && numValueOf(f) != 0 ? 0 : -1;
}

// Ties each line to its calculation and to the cells it is worked out from. A cell newly read by a
// method belongs in its list here as well, and a calculation belongs under the same conditions as
// the declaration of its field.
void FormSchedule11_428::addCalcs(const Schedule11_428& s, CalcList& c) {
  using F = FormSchedule11_428;
  const TuitionLines& n = s.lines();
  if (s.mj && s.mj->lesserBalance)
    c.add("line1", &F::lesserBalance_cal,
          {"ID+dec31_province_internal", "CARRY+federalTuition1", "CARRY+provincialTuition1"});
  else
    c.add("line1", &F::line1_cal, {"CARRY+provincialTuition1"});
  c.add(n.fees, &F::fees_cal, {"S11+line32000", "S11+line32001"});
  c.add(n.partTimeMonths, &F::partTimeMonths_cal, {"S11+line32005", "S11+line32010"});
  c.add(n.partTime, &F::partTime_cal, {n.partTimeMonths});
  c.add(n.fullTimeMonths, &F::fullTimeMonths_cal, {"S11+line32005", "S11+line32010", "S11+line32020"});
  c.add(n.fullTime, &F::fullTime_cal, {n.fullTimeMonths});
  c.add("line5_1", &F::line5_1_cal, {n.fees, n.partTime, n.fullTime});
  c.add("line5", &F::line5_cal, {"line5_1"});
  c.add("line6", &F::line6_cal, {"line1", "line5"});
  if (s.mj) {
    c.add("line7", &F::line7_cal, multiJurisdictionIncomeSources(s.form));
    c.add("line8", &F::line8_cal, blockCreditSources(s.mj->otherCredits));
  } else {
    c.add("line7", &F::line7_cal, incomeAtLowestRateSources(s.form));
    std::vector<std::string> other;
    for (const char* line : s.otherCredits) other.push_back(src(s.form.form428(), line));
    other.push_back("RC269+line51200");
    c.add("line8", &F::line8_cal, other);
  }
  c.add("line9", &F::line9_cal, {"line7", "line8"});
  if (!s.transferPart()) {
    c.add("line10", &F::claimedWithoutTransfer_cal, {"line6", "line9"});
    return;
  }
  c.add("line10_1", &F::line10_1_cal, {"line1", "line9"});
  c.add("line10", &F::line10_cal, {"line10_1"});
  c.add("line11", &F::line11_cal, {"line9", "line10_1"});
  c.add("line12", &F::line12_cal, {"line5", "line11"});
  c.add("line13", &F::line13_cal, {"line10", "line12"});
  if (!s.mj) {
    c.add("line14", &F::line14_cal, {"line6"});
    c.add("line15", &F::line15_cal, {"line13"});
    c.add("line16", &F::line16_cal, {"line14", "line15"});
  }
  c.add(n.transferable, &F::transferable_cal, {"line5"});
  c.add(n.claimedAgain, &F::claimedAgain_cal, {"line12"});
  c.add(n.maximum, &F::maximum_cal, {n.transferable, n.claimedAgain});
  // line59200 can be written out because only the resident schedule gets here, and its
  // TuitionLines keep the default names.
  if (!s.mj) c.add("line21", &F::line21_cal, {"line16", "line59200"});
}

// ---- the multiple-jurisdiction schedule of earlier years' amounts only

void FormCarriedTuition11MJ::addResultFields(const CarriedTuition11MJ& s, FieldList& out) {
  out.money("line5", 1, "5 Unused " + tuitionAmounts(s.form) +
                            " claimed for 2019, for line 58560 of Form T2203: line 1 or line 4, whichever is less")
      .under("Amounts for Form T2203");
}

void FormCarriedTuition11MJ::addWorkingFields(const CarriedTuition11MJ& s, FieldList& out) {
  out.money("line1", 1, "1 Unused " + tuitionAmounts(s.form) + " from your 2018 notice of assessment")
      .under(kAvailableHeading);
  addClaimRoomRows(s.form, 2, out, "T2203");
}

int FormCarriedTuition11MJ::printNum() { return multiJurisdictionPrintNum(*this, s_.form, "line5"); }

void FormCarriedTuition11MJ::line1_cal() {
  // Picks one balance or the other, never the lesser of the two as lesserBalance_cal does. The
  // residence is asked only when `federalForQuebec` is set, so the short source list in addCalcs
  // is complete without the province.
  const bool federal = s_.federalForQuebec && residenceProvince() == "QC";
  store(amount(federal ? "federalTuition1" : "provincialTuition1", "CARRY"));
}
void FormCarriedTuition11MJ::line2_cal() {
  // `withSplitIncome` goes both to this call and to the source list in addCalcs; the two must
  // agree.
  store(incomeAtLowestRate(s_.form.code + std::string("428MJ"), "line1", "line9", s_.withSplitIncome));
}
void FormCarriedTuition11MJ::line3_cal() { store(blockCredits(s_.mj.otherCredits)); }
void FormCarriedTuition11MJ::line4_cal() { store(atLeastZero(amount("line2") - amount("line3"))); }
// With 4,000 carried and a room of 2,500 the claim is 2,500; the remaining 1,500 appears on no
// line of this schedule.
void FormCarriedTuition11MJ::line5_cal() { store(std::min(amount("line1"), amount("line4"))); }

void FormCarriedTuition11MJ::addCalcs(const CarriedTuition11MJ& s, CalcList& c) {
  using F = FormCarriedTuition11MJ;
  if (s.federalForQuebec)
    c.add("line1", &F::line1_cal,
          {"ID+dec31_province_internal", "CARRY+federalTuition1", "CARRY+provincialTuition1"});
  else
    c.add("line1", &F::line1_cal, {"CARRY+provincialTuition1"});
  c.add("line2", &F::line2_cal,
        incomeAtLowestRateSources(s.form.code + std::string("428MJ"), "line1", "line9", s.withSplitIncome));
  c.add("line3", &F::line3_cal, blockCreditSources(s.mj.otherCredits));
  c.add("line4", &F::line4_cal, {"line2", "line3"});
  c.add("line5", &F::line5_cal, {"line1", "line4"});
}

}  // namespace ledger::prov
