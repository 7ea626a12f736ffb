// Form T1223: the clergy residence deduction of T1 line 23100. Page 1 holds
// the answers about the office, page 2 the employer's certification and the
// deduction: the fair rental value or the rent paid, limited by the greater
// of one third of the remuneration and $1,000 a month (at most $10,000),
// and by the remuneration itself.
#include <algorithm>
#include <iterator>

#include "engine/cascade/OptionBoxes.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

class FormT1223 : public FormData {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  int printNum() override;
  void Form_Change(FieldData& f) override;
  const MethodTable& methods() const override;

  void last_name_cal() { storeText(fieldValue("last_name", "ID").text()); }
  void first_name_cal() { storeText(fieldValue("first_name", "ID").text()); }
  void SIN_cal() { storeText(fieldValue("SIN", "ID").text()); }
  void line2_cal() { store(amount("line1") / 3); }
  // Eight months give 8,000; from ten months on the yearly limit holds, so twelve give 10,000 and
  // not 12,000.
  void line4_cal() { store(std::min(amount("line3") * kMonthly, kYearly)); }
  void line5_cal() { store(std::max(amount("line2"), amount("line4"))); }
  void line8_cal() { store(atLeastZero(amount("line6") - amount("line7"))); }
  void line9_cal() { store(std::min(amount("line5"), amount("line8"))); }
  void line10_cal() { store(std::min(amount("line6"), amount("line9"))); }
  void line11_cal() { store(std::min(amount("line1"), amount("line10"))); }
  void line23100_cal();

  // $1,000 for each month, at most $10,000 a year.
  static constexpr double kMonthly = 1000;
  static constexpr double kYearly = 10000;
};

namespace {

using rows::money;
using rows::number;
using rows::text;
using rows::dateText;
using rows::freeText;

// Kept apart from kFields because add_fields() declares this table alone; the pages come from
// add_internal_fields().
const FieldSpec kReadFields[] = {money("line23100", 0, "23100 Clergy residence deduction")};

// The calculations, printNum() and Form_Change() find these fields by the text of their names, so
// a name changed here must change there too.
const FieldSpec kFields[] = {
    text("last_name", 1, "Last name"),
    text("first_name", 1, "First name"),
    rows::taxYear("taxation_year", 1),
    {"SIN", kSIN, 0, nullptr, 1, nullptr, "Social insurance number"},
    text("home_adress1", 1, "Home address"),
    text("home_adress2", 1, "Home address (continued)"),
    text("address_of_residence1", 1, "Address of the residence"),
    text("address_of_residence2", 1, "Address of the residence (continued)"),
    freeText("member_of_clergy", 1, "Member of the clergy"),
    text("title1", 1, "Title"),
    text("title2", 1, "Title (continued)"),
    freeText("regular_minister", 1, "Regular minister of a religious denomination"),
    text("spiritual_duty1", 1, "Spiritual duties"),
    text("spiritual_duty2", 1, "Spiritual duties (continued)"),
    freeText("member_of_religious_order", 1, "Member of a religious order"),
    text("name_of_order", 1, "Name of the order"),
    freeText("full_time_yes", 1, "Full-time service: yes"),
    freeText("full_time_no", 1, "Full-time service: no"),
    freeText("restriction_yes", 1, "Restrictions: yes"),
    freeText("restriction_no", 1, "Restrictions: no"),
    text("restrctions", 1, "Restrictions"),
    text("admitted_to_order1", 1, "Admitted to the order"),
    text("admitted_to_order2", 1, "Admitted to the order (continued)"),
    text("admitted_to_order3", 1, "Admitted to the order (continued, last line)"),
    freeText("standard_of_conduct_yes", 1, "Standard of conduct: yes"),
    freeText("standard_of_conduct_no", 1, "Standard of conduct: no"),
    freeText("standard_exclusive_yes", 1, "Exclusively: yes"),
    freeText("standard_exclusive_no", 1, "Exclusively: no"),
    freeText("in_charge", 1, "In charge of a diocese, parish or congregation"),
    freeText("ministering", 1, "Ministering to a diocese, parish or congregation"),
    freeText("engaged_exclusively", 1, "Engaged exclusively in full-time administrative service"),
    text("name_of_organization1", 1, "Name of the organization"),
    text("name_of_organization2", 1, "Name of the organization (continued)"),
    text("job_title1", 1, "Job title"),
    text("job_title2", 1, "Job title (continued)"),
    text("job_title3", 1, "Job title (continued, last line)"),
    freeText("free_accommodation_yes", 1, "Free accommodation: yes"),
    freeText("free_accommodation_no", 1, "Free accommodation: no"),
    text("name_of_employer", 2, "Name of the employer"),
    text("authorized_person", 2, "Authorized person"),
    dateText("certification_date", 2, "Date"),
    text("telephone", 2, "Telephone"),
    text("signature_of_employer", 2, "Signature"),
    money("line23100_claim", 2, "Other amount claimed"),
    number("month_of_residence", 2, "Months of residence"),
    money("line1", 2, "1 Remuneration from the office or employment"),
    money("line2", 2, "2 One third of line 1"),
    number("line3", 2, "3 Number of months"),
    money("line4", 2, "4 Line 3 x $1,000 (maximum $10,000)"),
    money("line5", 2, "5 The greater of line 2 and line 4"),
    money("line6", 2, "6 Fair rental value, or rent and utilities paid"),
    money("line7", 2, "7 Amount deducted elsewhere for the residence"),
    money("line8", 2, "8 Line 6 minus line 7"),
    money("line9", 2, "9 The lesser of line 5 and line 8"),
    money("line10", 2, "10 The lesser of line 6 and line 9"),
    money("line11", 2, "11 The lesser of line 1 and line 10"),
};

using F = FormT1223;

const Calc<F> kCalcs[] = {
    {"last_name", &F::last_name_cal, {"ID+last_name"}},
    {"first_name", &F::first_name_cal, {"ID+first_name"}},
    {"SIN", &F::SIN_cal, {"ID+SIN"}},
    {"line2", &F::line2_cal, {"line1"}},
    {"line4", &F::line4_cal, {"line3"}},
    {"line5", &F::line5_cal, {"line2", "line4"}},
    {"line8", &F::line8_cal, {"line6", "line7"}},
    {"line9", &F::line9_cal, {"line5", "line8"}},
    {"line10", &F::line10_cal, {"line6", "line9"}},
    {"line11", &F::line11_cal, {"line1", "line10"}},
    {"line23100", &F::line23100_cal, {"line23100_claim", "line11", "line1"}},
};

}  // namespace

// The amount claimed on its own is limited by the remuneration when there is one.
void FormT1223::line23100_cal() {
  const double claimed = amount("line23100_claim") + amount("line11");
  store(amount("line1") == 0 ? claimed : std::min(claimed, amount("line1")));
}

int FormT1223::printNum() {
  // Settles the answer before any amount is looked at; a form without a parent goes on to the test
  // of the amounts.
  if (parent && parent->internalField) return -1;
  return numValueOf(field("line11")) != 0 || numValueOf(field("line23100_claim")) != 0 ? 0 : -1;
}

void FormT1223::Form_Change(FieldData& f) {
  // Every group gets the changed field, with no test here of which group it belongs to. A new set
  // of boxes needs its own call, with names as in kFields.
  multiOptionBox1(f, "member_of_clergy", "regular_minister");
  optionBox("full_time_yes", "full_time_no", f);
  optionBox("restriction_yes", "restriction_no", f);
  optionBox("standard_of_conduct_yes", "standard_of_conduct_no", f);
  optionBox("standard_exclusive_yes", "standard_exclusive_no", f);
  optionBox("free_accommodation_yes", "free_accommodation_no", f);
  multiOptionBox1(f, "in_charge", "ministering", "engaged_exclusively");
}

void FormT1223::add_fields() {
  FormData::add_fields();
  declare(kReadFields);
}

void FormT1223::add_internal_fields() { declare(kFields); }

const MethodTable& FormT1223::methods() const {
  static const MethodTable table = methodsOf<FormT1223>(kCalcs);
  return table;
}

class FormT1223s : public FormTypeOf<FormT1223> {
 public:
  FormT1223s() : FormTypeOf("T1223", "", true) {}
  void add_internal_srcs() override { declareSources<FormT1223>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormT1223s)

}  // namespace ledger
