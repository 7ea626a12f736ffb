// Schedule 11: federal tuition amount. The unused amount brought forward is
// used first, then this year's fees, both only as far as they are needed to
// bring federal tax to zero; up to 5,000 of this year's unclaimed fees may
// be transferred, and what is left is carried forward. Line 11 is what T1
// line 32300 reads.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/field/FieldTypes.h"
#include "engine/field/Value.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/TuitionTransfer.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

class FormS11 : public FormData {
 public:
  void add_fields() override;
  bool form_validate(FieldData& f) override;
  int printNum() override { return numValueOf(field("line4")) != 0 ? 0 : -1; }
  // A transfer read from a file above line 17 comes down to it.
  void applyLimits() override { calculateField(field("line17")); }
  const MethodTable& methods() const override;

  void line1_cal() { store(amount("federalTuition1", "CARRY")); }
  void line32000_cal() { store(certificates("tuitionTotal_domestic")); }
  void line32001_cal() { store(certificates("tuitionTotal_foreign")); }
  void line32010_cal();
  void line32020_cal() { store(std::min(certificates("fullTimeTotal"), kMonthsInYear)); }
  void line4_cal() { store(amount("line1") + amount("line32000") + amount("line32001")); }
  void line5_cal();
  void line6_cal();
  void line7_cal() { store(atLeastZero(amount("line5") - amount("line6"))); }
  void line8_1_cal() { store(std::min(amount("line1"), amount("line7"))); }
  void line8_cal() { store(amount("line8_1")); }
  void line9_cal() { store(amount("line7") - amount("line8_1")); }
  void line10_cal() { store(std::min(amount("line32000") + amount("line32001"), amount("line9"))); }
  void line11_cal() { store(amount("line8") + amount("line10")); }
  void line12_cal() { store(amount("line4")); }
  void line13_cal() { store(amount("line11")); }
  void line14_cal() { store(amount("line12") - amount("line13")); }
  void line15_cal();
  void line16_cal() { store(amount("line10")); }
  void line17_cal();
  void line19_cal();

 private:
  static constexpr double kMonthsInYear = 12;
  // A field of every tuition certificate, in and outside Canada.
  static double certificates(const char* field) {
    return total("T2202", field) + total("TL11ABCD", field);
  }
};

namespace {

using namespace rows;

constexpr double kTransferMaximum = 5000;

// Initialised before the table that points at it.
const std::string kDesignationLabel = tuition::designationLabel("32700");

const FieldSpec kFields[] = {
    money("line1", 1, "1 Unused federal tuition amount from your 2018 notice of assessment"),
    wholeMoney("line32000", 1, "32000 Eligible tuition fees"),
    wholeMoney("line32001", 1, "32001 Eligible tuition fees (certificates marked foreign)"),
    text("line32005", 1, "32005 Part-time months counted as full-time months (provincial schedules)"),
    number("line32010", 1, "32010 Number of months of part-time study", "1"),
    number("line32020", 1, "32020 Number of months of full-time study", "1"),
    money("line4", 1, "4 Total available: line 1 plus lines 32000 and 32001"),
    money("line5", 1, "5 Taxable income (line 26000), or the basis at the lowest rate"),
    money("line6", 1, "6 Non-refundable tax credit amounts claimed before tuition"),
    money("line7", 1, "7 Line 5 minus line 6 (if negative, enter 0)"),
    money("line8", 1, "8 Unused tuition amount claimed for 2019"),
    money("line8_1", 1, "The lesser of line 1 and line 7"),
    money("line9", 1, "9 Line 7 minus line 8"),
    money("line10", 1, "10 Current-year tuition amount claimed"),
    money("line11", 1, "11 Total tuition amount claimed: line 8 plus line 10 (to line 32300)"),
    money("line12", 1, "12 Total available: amount from line 4"),
    money("line13", 1, "13 Amount from line 11"),
    money("line14", 1, "14 Line 12 minus line 13"),
    money("line15", 1, "15 Current-year fees, maximum $5,000"),
    money("line16", 1, "16 Amount from line 10"),
    money("line17", 1, "17 Maximum transferable amount: line 15 minus line 16"),
    wholeMoney("line32700", 1, "32700 Amount transferred to a spouse, parent or grandparent"),
    box("line32700_1", 1, kDesignationLabel.c_str()),
    money("line19", 1, "19 Unused federal amount available to carry forward: line 14 minus line 32700"),
};

static_assert(std::size(kFields) == 24, "Schedule 11 declares 24 fields");

// The credit amounts claimed before tuition; the Quebec abatement lines only
// for a resident of Quebec.
constexpr const char* kCreditLinesBefore[] = {
    "line30000", "line30100", "line30300", "line30425", "line30400", "line30500",
    "line30450", "line30800", "line31000", "line31200", "line31217", "line31220",
    "line31240", "line31260", "line31285", "line31270"};
constexpr const char* kQuebecCreditLines[] = {"line31205", "line31210", "line31215"};
constexpr const char* kCreditLinesAfter[] = {"line31300", "line31400", "line31600", "line31800"};

using F = FormS11;

const Calc<F> kCalcs[] = {
    {"line1", &F::line1_cal, {"CARRY+federalTuition1"}},
    {"line32000", &F::line32000_cal, {"T2202+tuitionTotal_domestic", "TL11ABCD+tuitionTotal_domestic"}},
    {"line32001", &F::line32001_cal, {"T2202+tuitionTotal_foreign", "TL11ABCD+tuitionTotal_foreign"}},
    {"line32010", &F::line32010_cal, {"T2202+partTimeTotal", "TL11ABCD+partTimeTotal", "line32020"}},
    {"line32020", &F::line32020_cal, {"T2202+fullTimeTotal", "TL11ABCD+fullTimeTotal"}},
    {"line4", &F::line4_cal, {"line1", "line32000", "line32001"}},
    {"line5", &F::line5_cal,
     {"T1+col2_line2", "T1+line26000", "T1+line43", "T1+line46_QC", "T1+col1_line4", "T1206+line8A",
      "ID+dec31_province_internal"}},
    {"line6", &F::line6_cal,
     {"T1+line30000", "T1+line30100", "T1+line30300", "T1+line30425", "T1+line30400",
      "T1+line30500", "T1+line30450", "T1+line30800", "T1+line31000", "T1+line31200",
      "T1+line31217", "T1+line31220", "T1+line31240", "T1+line31260", "T1+line31285",
      "T1+line31270", "T1+line31205", "T1+line31210", "T1+line31215", "T1+line31300",
      "T1+line31400", "T1+line31600", "T1+line31800", "RC269+line51200",
      "ID+dec31_province_internal"}},
    {"line7", &F::line7_cal, {"line5", "line6"}},
    {"line8_1", &F::line8_1_cal, {"line1", "line7"}},
    {"line8", &F::line8_cal, {"line8_1"}},
    {"line9", &F::line9_cal, {"line7", "line8_1"}},
    {"line10", &F::line10_cal, {"line32000", "line32001", "line9"}},
    {"line11", &F::line11_cal, {"line8", "line10"}},
    {"line12", &F::line12_cal, {"line4"}},
    {"line13", &F::line13_cal, {"line11"}},
    {"line14", &F::line14_cal, {"line12", "line13"}},
    {"line15", &F::line15_cal, {"line32000", "line32001"}},
    {"line16", &F::line16_cal, {"line10"}},
    {"line17", &F::line17_cal, {"line15", "line16"}},
    {"line19", &F::line19_cal, {"line14", "line32700"}},
};

}  // namespace

void FormS11::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

// Part-time months count only in the months left after the full-time ones.
void FormS11::line32010_cal() {
  double partTime = certificates("partTimeTotal");
  const double fullTime = amount("line32020");
  if (partTime + fullTime > kMonthsInYear) partTime = kMonthsInYear - fullTime;
  store(partTime);
}

// Taxable income, or above the first bracket the income that the federal
// tax would bear at the lowest rate; split income taxed on T1206 is added
// the same way.
void FormS11::line5_cal() {
  const double taxable = amount("line26000", "T1");
  const double lowestRate = amount("col1_line4", "T1");
  double basis = taxable;
  if (taxable > amount("col2_line2", "T1") && lowestRate != 0) {
    const double tax =
        residenceProvince() == "QC" ? amount("line46_QC", "T1") : amount("line43", "T1");
    basis = tax / lowestRate;
  }
  store(basis + amount("line8A", "T1206"));
}

void FormS11::line6_cal() {
  double sum = 0;
  for (const char* line : kCreditLinesBefore) sum += amount(line, "T1");
  if (residenceProvince() == "QC")
    for (const char* line : kQuebecCreditLines) sum += amount(line, "T1");
  for (const char* line : kCreditLinesAfter) sum += amount(line, "T1");
  store(sum + amount("line51200", "RC269"));
}

void FormS11::line15_cal() {
  store(std::min(amount("line32000") + amount("line32001"), kTransferMaximum));
}

// A transfer above the new maximum comes down to it at once, except while a
// file is loaded or the forms are cleared: then the fees may not all be in
// yet, and the entered transfer is kept.
void FormS11::line17_cal() {
  const double maximum = atLeastZero(amount("line15") - amount("line16"));
  store(maximum);
  FieldData* transfer = field("line32700");
  if (!inBatch() && numValueOf(transfer) > maximum)
    setValueOf(transfer, format("%f", maximum));
}

// Never below zero, even when a transfer kept from a file exceeds what is
// left.
void FormS11::line19_cal() { store(atLeastZero(amount("line14") - amount("line32700"))); }

bool FormS11::form_validate(FieldData& f) {
  if (nameOf(f) != "line32700") return true;
  if (leadingNumber(checkedEntry()) > numValueOf(field("line17"))) {
    setMsgBox("Line 32700 can't be more than line 17.");
    return false;
  }
  return true;
}

const MethodTable& FormS11::methods() const {
  static const MethodTable table = methodsOf<FormS11>(kCalcs);
  return table;
}

class FormS11s : public FormTypeOf<FormS11> {
 public:
  FormS11s() : FormTypeOf("S11", "5000-S11") {}
  void add_cal_srcs() override { declareSources<FormS11>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormS11s)

}  // namespace ledger
