// Form "T1-DD": the direct deposit request. Banking numbers for up to three
// kinds of payment, with the name, SIN and address copied from form "ID".
// The numbers go into the electronic return as they are, so they hold digits only.
#include <algorithm>
#include <cctype>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"

namespace ledger {

// The copied fields get their values from the _cal methods, the banking numbers are typed in and
// checked by form_validate, and Form_Change handles the boxes that answer one question.
class FormT1_DD : public FormData {
 public:
  void add_internal_fields() override;
  bool form_validate(FieldData& field) override;
  int printNum() override { return -1; }
  void Form_Change(FieldData& field) override;
  const MethodTable& methods() const override;

  // Copied as text, as are the fields below. That matters for the SIN, where a number would lose a
  // leading zero.
  void first_name_cal() { storeText(fieldValue("first_name", "ID").text()); }
  void last_name_cal() { storeText(fieldValue("last_name", "ID").text()); }
  void SIN_cal() { storeText(fieldValue("SIN", "ID").text()); }
  // The field names of the two forms differ in places: "address" takes "street" and "PObox" takes
  // "PO_box".
  void address_cal() { storeText(fieldValue("street", "ID").text()); }
  void PObox_cal() { storeText(fieldValue("PO_box", "ID").text()); }
  void RR_cal() { storeText(fieldValue("RR", "ID").text()); }
  void city_cal() { storeText(fieldValue("city", "ID").text()); }
  void prov_cal() { storeText(fieldValue("prov", "ID").text()); }
  void postal_code_cal() { storeText(fieldValue("postal_code", "ID").text()); }
};

namespace {

// Each group joins the boxes that answer one question. The same boxes are named again in
// Form_Change, so a new answer has to be added in both places.
constexpr BoxGroup kNewAddress{"Is this a new address?"};
constexpr BoxGroup kChildBenefit{"Canada child benefit: which account?"};
constexpr BoxGroup kOtherPayments{"Other payments: which account?"};

// Names declared here are used as plain strings in the calculation table, in the list of banking
// numbers and in Form_Change; a renamed field has to change there too. The lengths in the labels
// are only text, and the limits that are checked stand in kBankNumbers.
const FieldSpec kFields[] = {
    FieldSpec{"first_name", kText, 0, nullptr, 1, nullptr, "First name and initial"}.under("Identification"),
    {"last_name", kText, 0, nullptr, 1, nullptr, "Last name"},
    {"SIN", kSIN, 0, nullptr, 1, nullptr, "Social insurance number"},
    FieldSpec{"address", kText, 0, nullptr, 1, nullptr, "Mailing address: apartment, street number and name"}
        .within("Address"),
    FieldSpec{"new_address_yes", kText, kTickBox, nullptr, 1, nullptr, "New address: yes"}.answers(kNewAddress, "Yes"),
    FieldSpec{"new_address_no", kText, kTickBox, nullptr, 1, nullptr, "New address: no"}.answers(kNewAddress, "No"),
    {"PObox", kText, 0, nullptr, 1, nullptr, "PO Box"},
    {"RR", kText, 0, nullptr, 1, nullptr, "Rural route (RR)"},
    {"city", kText, 0, nullptr, 1, nullptr, "City"},
    FieldSpec{"prov", kText, 0, nullptr, 1, nullptr, "Province or territory"}.among(provinceChoices()),
    {"postal_code", kText, 0, nullptr, 1, nullptr, "Postal code"},
    {"move_year", kText, 0, nullptr, 1, nullptr, "Date of move: year"},
    {"move_month", kText, 0, nullptr, 1, nullptr, "Date of move: month"},
    {"move_day", kText, 0, nullptr, 1, nullptr, "Date of move: day"},
    FieldSpec{"income_tax_gst", kText, 0, nullptr, 1, nullptr,
              "Income tax refund and GST/HST credit"}
        .under("Income tax refund and GST/HST credit"),
    {"line460", kText, 0, nullptr, 1, nullptr, "460 Branch number (5 digits)"},
    {"line461", kText, 0, nullptr, 1, nullptr, "461 Institution number (3 digits)"},
    {"line462", kText, 0, nullptr, 1, nullptr, "462 Account number (maximum 12 digits)"},
    FieldSpec{"line463_same_account", kText, 0, nullptr, 1, nullptr, "463 Same account for the Canada child benefit"}
        .under("Canada child benefit")
        .answers(kChildBenefit, "The same account as for the income tax refund"),
    FieldSpec{"line463_diff_account", kText, 0, nullptr, 1, nullptr, "463 Different account for the Canada child benefit"}
        .answers(kChildBenefit, "A different account"),
    {"line471", kText, 0, nullptr, 1, nullptr, "471 Branch number (5 digits)"},
    {"line472", kText, 0, nullptr, 1, nullptr, "472 Institution number (3 digits)"},
    {"line473", kText, 0, nullptr, 1, nullptr, "473 Account number (maximum 12 digits)"},
    FieldSpec{"line491_same_GST_account", kText, 0, nullptr, 1, nullptr, "491 Same account as for the GST/HST credit"}
        .under("Other payments")
        .answers(kOtherPayments, "491 The same account as for the GST/HST credit"),
    FieldSpec{"line492_same_CCTB_account", kText, 0, nullptr, 1, nullptr, "492 Same account as for the Canada child benefit"}
        .answers(kOtherPayments, "492 The same account as for the Canada child benefit"),
    FieldSpec{"line492_diff_account", kText, 0, nullptr, 1, nullptr, "492 Different account"}
        .answers(kOtherPayments, "492 A different account"),
    {"line493", kText, 0, nullptr, 1, nullptr, "493 Branch number (5 digits)"},
    {"line494", kText, 0, nullptr, 1, nullptr, "494 Institution number (3 digits)"},
    {"line495", kText, 0, nullptr, 1, nullptr, "495 Account number (maximum 12 digits)"},
};

// Covers the fields copied from form "ID". The new address boxes, the date of move and the banking
// numbers have no row, so nothing calculated overwrites what is typed there.
const Calc<FormT1_DD> kCalcs[] = {
    {"first_name", &FormT1_DD::first_name_cal, {"ID+first_name"}},
    {"last_name", &FormT1_DD::last_name_cal, {"ID+last_name"}},
    {"SIN", &FormT1_DD::SIN_cal, {"ID+SIN"}},
    {"address", &FormT1_DD::address_cal, {"ID+street"}},
    {"PObox", &FormT1_DD::PObox_cal, {"ID+PO_box"}},
    {"RR", &FormT1_DD::RR_cal, {"ID+RR"}},
    {"city", &FormT1_DD::city_cal, {"ID+city"}},
    {"prov", &FormT1_DD::prov_cal, {"ID+prov"}},
    {"postal_code", &FormT1_DD::postal_code_cal, {"ID+postal_code"}},
};

// One banking number: its line and its length (exact, or at most).
struct BankNumber {
  const char* field;
  // Number shown in the message, without the "line" prefix of the field name.
  const char* line;
  std::size_t length;
  // True for branch and institution numbers, which need the full length; false for account
  // numbers, where `length` is an upper limit.
  bool exact;
};

// Three sets of branch, institution and account number, one for each kind of payment. A field
// missing here is accepted with any content.
const BankNumber kBankNumbers[] = {
    {"line460", "460", 5, true}, {"line461", "461", 3, true}, {"line462", "462", 12, false},
    {"line471", "471", 5, true}, {"line472", "472", 3, true}, {"line473", "473", 12, false},
    {"line493", "493", 5, true}, {"line494", "494", 3, true}, {"line495", "495", 12, false},
};

}  // namespace

void FormT1_DD::add_internal_fields() {
  pageNum = 0;
  declare(kFields);
}

// Looks the field up in the list and refuses the entry at the first rule it breaks, with a message
// naming the line. Fields that aren't banking numbers pass through to the end and are accepted.
bool FormT1_DD::form_validate(FieldData& f) {
  const std::string& entry = checkedEntry();
  // An empty entry is allowed, so a number can be deleted. The three numbers of an account aren't
  // checked against each other.
  if (entry.empty()) return true;
  for (const BankNumber& n : kBankNumbers) {
    if (nameOf(f) != n.field) continue;
    // Checked before the length, so "12-34" is reported for its hyphen although it has five
    // characters. The parameter is an unsigned char because isdigit is undefined for negative
    // values, which accented letters can have as plain char.
    if (!std::all_of(entry.begin(), entry.end(), [](unsigned char c) { return std::isdigit(c); })) {
      MsgBox(format("Line %s can only contain digits.", n.line));
      return false;
    }
    // Counts characters, so leading zeros matter: "00123" is a valid branch number and "123"
    // isn't.
    if (n.exact && entry.size() != n.length) {
      MsgBox(format("Line %s must be %zu digits.", n.line, n.length));
      return false;
    }
    // One digit is enough for an account number; 13 are refused.
    if (!n.exact && entry.size() > n.length) {
      MsgBox(format("Line %s can only be maximum %zu digits.", n.line, n.length));
      return false;
    }
  }
  return true;
}

void FormT1_DD::Form_Change(FieldData& f) {
  // While a file is loaded or cleared the boxes are left as they come, so the order in which
  // fields arrive doesn't matter.
  if (inBatch()) return;
  // The calls run for a change in any field and are handed that field. The first two deal with a
  // pair of boxes, the last with a group of three.
  optionBox("new_address_yes", "new_address_no", f);
  optionBox("line463_same_account", "line463_diff_account", f);
  multiOptionBox1(f, "line491_same_GST_account", "line492_same_CCTB_account", "line492_diff_account");
}

const MethodTable& FormT1_DD::methods() const {
  // Built on the first call and shared by all copies of the form from then on. Being static, it
  // outlives the call, so the reference stays valid.
  static const MethodTable t = methodsOf<FormT1_DD>(kCalcs);
  return t;
}

class FormT1_DDs : public FormTypeOf<FormT1_DD> {
 public:
  FormT1_DDs() : FormTypeOf("T1-DD", "", true) {}
  // Uses the same table as methods(), so a field's method and its sources can't drift apart.
  void add_internal_srcs() override { declareSources<FormT1_DD>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormT1_DDs)

}  // namespace ledger
