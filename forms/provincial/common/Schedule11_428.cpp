// The shared provincial tuition and education schedule.
#include "forms/provincial/common/Schedule11_428.h"

#include <algorithm>

#include "engine/CalcReads.h"
#include "engine/Engine.h"
#include "engine/Helpers.h"
#include "engine/Taxpayer.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"

namespace ledger::prov {

namespace {

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
double atLeastZero(double v) { return v < 0 ? 0 : v; }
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

void addTransferRows(FieldList& out) {
  out.whole("line59200", 1, "59200 Amount transferred to a designated individual");
  out.text("line59200_1", 1, "The amount on line 59200 is not transferred to your spouse or common-law partner").tick();
}

void addClaimRoomRows(const Jurisdiction428& form, int first, FieldList& out) {
  const std::string n = std::to_string(first), n1 = std::to_string(first + 1), n2 = std::to_string(first + 2);
  const std::string name = jurisdictionName(form.code);
  out.money("line" + n, 1, n + " Taxable income (line 26000 of your return), or the " + name +
                               " tax on it as income at the lowest rate");
  out.money("line" + n1, 1, n1 + " " + name + " non-refundable tax credits claimed before this amount, from Form " +
                                form.form428());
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
// carried forward.
void FormSchedule11_428::addResultFields(const Schedule11_428& s, FieldList& out) {
  const std::string form428 = "Form " + std::string(s.form.form428());
  out.money("line10", 1, "10 Unused " + tuitionAmounts(s.form) + " claimed for 2019: line 1 or line 9, whichever is less")
      .under(tuitionResultsHeading(s.form));
  out.money("line13", 1, "13 Total 2019 tuition and education amounts claimed, for line 58560 of " + form428);
  addTransferRows(out);
  out.money("line19", 1, "19 Maximum transferable: line 17 minus line 18 (if negative, enter 0)");
  out.money("line21", 1, "21 Unused " + tuitionAmounts(s.form) +
                             " available to carry forward to a future year: line 16 minus line 59200");
}

void FormSchedule11_428::addWorkingFields(const Schedule11_428& s, FieldList& out) {
  out.money("line1", 1, "1 Unused " + tuitionAmounts(s.form) + " from your 2018 notice of assessment")
      .under(kAvailableHeading);
  out.whole("line59140", 1, "59140 Eligible tuition fees (Schedule 11, line 32000 plus line 32001)").inner();
  out.whole("line59160", 1, "59160 Education amount for part-time months: months x $" + dollars(s.partTimeMonthly))
      .inner();
  out.add("line59160_1", kNumber, "1", 1, nullptr, "Number of months in 2019 as a part-time student");
  out.whole("line59180", 1, "59180 Education amount for full-time months: months x $" + dollars(s.fullTimeMonthly))
      .inner();
  out.add("line59180_1", kNumber, "1", 1, nullptr, "Number of months in 2019 as a full-time student");
  out.money("line5", 1, "5 Total 2019 tuition and education amounts");
  out.money("line5_1", 1, "Line 59140 plus line 59160 plus line 59180").inner();
  out.money("line6", 1, "6 Total available amounts: line 1 plus line 5");
  addClaimRoomRows(s.form, 7, out);
  out.money("line10_1", 1, "Line 1 or line 9, whichever is less").inner();
  out.money("line11", 1, "11 Line 9 minus line 10");
  out.money("line12", 1, "12 2019 tuition and education amounts claimed: line 5 or line 11, whichever is less");
  out.money("line14", 1, "14 Total available amounts: amount from line 6").under(kTransferHeading);
  out.money("line15", 1, "15 Total amounts claimed: amount from line 13");
  out.money("line16", 1, "16 Unused amounts: line 14 minus line 15");
  out.money("line17", 1, "17 Line 5 or $" + dollars(s.transferMax) + ", whichever is less");
  out.money("line18", 1, "18 2019 tuition and education amounts claimed: amount from line 12");
}

int FormSchedule11_428::printNum() {
  const FieldData* f = field("line6");
  return f && f->numValue != 0 ? 0 : -1;
}

void FormSchedule11_428::line1_cal() { store(amount("provincialTuition1", "CARRY")); }
void FormSchedule11_428::line59140_cal() { store(amount("line32000", "S11") + amount("line32001", "S11")); }

// A student who is marked on Schedule 11 counts the part-time months as
// full-time months.
void FormSchedule11_428::line59160_1_cal() {
  if (studentMarked())
    storeWhole(0);
  else
    store(amount("line32010", "S11"));
}
void FormSchedule11_428::line59160_cal() { store(amount("line59160_1") * s_.partTimeMonthly); }
void FormSchedule11_428::line59180_1_cal() {
  store(studentMarked() ? amount("line32020", "S11") + amount("line32010", "S11")
                        : amount("line32020", "S11"));
}
void FormSchedule11_428::line59180_cal() { store(amount("line59180_1") * s_.fullTimeMonthly); }
void FormSchedule11_428::line5_1_cal() {
  store(amount("line59140") + amount("line59160") + amount("line59180"));
}
void FormSchedule11_428::line5_cal() { store(amount("line5_1")); }
void FormSchedule11_428::line6_cal() { store(amount("line1") + amount("line5")); }
void FormSchedule11_428::line7_cal() { store(incomeAtLowestRate(s_.form)); }

void FormSchedule11_428::line8_cal() {
  double v = amount("line51200", "RC269");
  for (const char* line : s_.otherCredits) v += amount(line, s_.form.form428());
  store(v);
}

void FormSchedule11_428::line9_cal() { store(atLeastZero(amount("line7") - amount("line8"))); }
void FormSchedule11_428::line10_1_cal() { store(std::min(amount("line1"), amount("line9"))); }
void FormSchedule11_428::line10_cal() { store(amount("line10_1")); }
void FormSchedule11_428::line11_cal() { store(amount("line9") - amount("line10_1")); }
void FormSchedule11_428::line12_cal() { store(std::min(amount("line5"), amount("line11"))); }
void FormSchedule11_428::line13_cal() { store(amount("line10") + amount("line12")); }
void FormSchedule11_428::line14_cal() { store(amount("line6")); }
void FormSchedule11_428::line15_cal() { store(amount("line13")); }
void FormSchedule11_428::line16_cal() { store(amount("line14") - amount("line15")); }
void FormSchedule11_428::line17_cal() { store(std::min(amount("line5"), s_.transferMax)); }
void FormSchedule11_428::line18_cal() { store(amount("line12")); }

// A transfer above the new maximum comes down to it at once, except while a
// file is loaded or the forms are cleared: then the fees may not all be in
// yet; the limit is applied once the file is in (holdTransfer).
void FormSchedule11_428::line19_cal() {
  store(atLeastZero(amount("line17") - amount("line18")));
  if (!engine().inBatch()) holdTransfer();
}

void FormSchedule11_428::holdTransfer() { holdTransferWithin(*this, "line19"); }

void holdTransferWithin(FormData& copy, const char* maximumLine) {
  FieldData* transfer = copy.field("line59200");
  const FieldData* maximum = copy.field(maximumLine);
  if (transfer && maximum && transfer->numValue > maximum->numValue)
    transfer->setFieldValue(format("%f", maximum->numValue));
}

void holdTuitionTransfers(Taxpayer& taxpayer) {
  for (FormBase* type : taxpayer.allForms.values())
    if (type && !type->internalField)
      for (FormData* copy : type->formDatas)
        if (auto* s11 = dynamic_cast<FormSchedule11_428*>(copy)) s11->holdTransfer();
}

// Never below 0: a transfer loaded with a file may stand above the limit
// until the limit is applied once the file is in.
void FormSchedule11_428::line21_cal() { store(atLeastZero(amount("line16") - amount("line59200"))); }

bool FormSchedule11_428::form_validate(FieldData& f) {
  if (f.fieldName != "line59200") return true;
  const FieldData* maximum = field("line19");
  if (maximum && leadingNumber(engine().validValue) > maximum->numValue) {
    setMsgBox("Line 59200 can't be greater than line 19.");
    return false;
  }
  return true;
}

void FormSchedule11_428::addCalcs(const Schedule11_428& s, CalcList& c) {
  using F = FormSchedule11_428;
  c.add("line1", &F::line1_cal, {"CARRY+provincialTuition1"});
  c.add("line59140", &F::line59140_cal, {"S11+line32000", "S11+line32001"});
  c.add("line59160_1", &F::line59160_1_cal, {"S11+line32005", "S11+line32010"});
  c.add("line59160", &F::line59160_cal, {"line59160_1"});
  c.add("line59180_1", &F::line59180_1_cal, {"S11+line32005", "S11+line32010", "S11+line32020"});
  c.add("line59180", &F::line59180_cal, {"line59180_1"});
  c.add("line5_1", &F::line5_1_cal, {"line59140", "line59160", "line59180"});
  c.add("line5", &F::line5_cal, {"line5_1"});
  c.add("line6", &F::line6_cal, {"line1", "line5"});
  c.add("line7", &F::line7_cal, incomeAtLowestRateSources(s.form));
  std::vector<std::string> other;
  for (const char* line : s.otherCredits) other.push_back(src(s.form.form428(), line));
  other.push_back("RC269+line51200");
  c.add("line8", &F::line8_cal, other);
  c.add("line9", &F::line9_cal, {"line7", "line8"});
  c.add("line10_1", &F::line10_1_cal, {"line1", "line9"});
  c.add("line10", &F::line10_cal, {"line10_1"});
  c.add("line11", &F::line11_cal, {"line9", "line10_1"});
  c.add("line12", &F::line12_cal, {"line5", "line11"});
  c.add("line13", &F::line13_cal, {"line10", "line12"});
  c.add("line14", &F::line14_cal, {"line6"});
  c.add("line15", &F::line15_cal, {"line13"});
  c.add("line16", &F::line16_cal, {"line14", "line15"});
  c.add("line17", &F::line17_cal, {"line5"});
  c.add("line18", &F::line18_cal, {"line12"});
  c.add("line19", &F::line19_cal, {"line17", "line18"});
  c.add("line21", &F::line21_cal, {"line16", "line59200"});
}

}  // namespace ledger::prov
