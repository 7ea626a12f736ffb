// Three investment and benefit slips, one copy per slip: T5003 (tax shelter
// information: box 11 on the T1 line that box 12 names), T5007 (statement
// of benefits: box 10 as income or as income exempt under the Indian Act)
// and T5008 (securities transactions, a record only).
#include <cmath>
#include <iterator>
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"
#include "forms/slips/SlipForm.h"

namespace ledger {

using namespace lines;
using rows::money;
using rows::text;

// ---------------------------------------------------------------- T5003

extern const SlipLayout kT5003Layout;

// Eight line fields share one method, which tells them apart by the name of the field being worked
// out. At most one of them receives box 11; if box 12 names none of the eight, all are 0.
class FormT5003 : public SlipForm {
 public:
  FormT5003() : SlipForm(kT5003Layout) {}
  const MethodTable& methods() const override;

  // line12600 ... line23200: box 11 on the line whose three-digit number
  // box 12 gives (the field's name carries the line, "line12600" is 126).
  void namedLine_cal() {
    const std::string& name = nameOf(lineWorkedOut());
    // Skips the four letters of "line" and takes three digits: "line12600" gives "126", then 126.
    // std::stod throws when it finds no number, so this method may only be bound to fields named
    // in that pattern.
    const double line = std::stod(name.substr(4, 3));
    // Both sides are small whole numbers when box 12 holds a line number, so comparing doubles for
    // equality is exact. The 0 matters as much as the amount: it clears a line that box 12 no
    // longer names.
    amount("box12") == line ? store(amount("box11")) : storeWhole(0);
  }
};

namespace {

// Each field here needs its entry in kT5003Calcs, and the name itself is data for namedLine_cal.
const FieldSpec kT5003Page0[] = {
    money("line12600", 0), money("line13500", 0), money("line14100", 0), money("line14300", 0),
    money("line21700", 0), money("line22100", 0), money("line22400", 0), money("line23200", 0),
};

const FieldSpec kT5003Page1[] = {
    slipRows::yearNumber().under("Slip"),
    text("box1", 1, "1 Tax shelter identification number"),
    slipRows::sinCopy("box2", "2 Social insurance number"),
    FieldSpec{"box3", kNumber, 0, nullptr, 1, nullptr, "3 Number of units acquired"}
        .under("Amounts"),
    money("box4", 1, "4 Cost per unit"),
    money("box5", 1, "5 Total cost of units"),
    money("box6", 1, "6 Limited-recourse amounts"),
    money("box7", 1, "7 At-risk adjustment"),
    money("box8", 1, "8 Other indirect reductions"),
    money("box9", 1, "9 Business or property income (loss)"),
    money("box10", 1, "10 Carrying charges"),
    money("box11", 1, "11 Amount claimed on the line of box 12"),
    text("box12", 1, "12 Line number for box 11"),
    money("box13", 1, "13 Gifting arrangement: eligible amount of gift"),
    money("box14", 1, "14 Gifting arrangement: eligible amount of political contribution"),
    text("investor_name1", 1, "Investor's name and address").under("Names and addresses"),
    text("investor_name2", 1, "Investor's name and address (line 2)"),
    text("investor_name3", 1, "Investor's name and address (line 3)"),
    text("investor_name4", 1, "Investor's name and address (line 4)"),
    text("tax_shelter_name1", 1, "Tax shelter's name and address"),
    text("tax_shelter_name2", 1, "Tax shelter's name and address (line 2)"),
    text("tax_shelter_name3", 1, "Tax shelter's name and address (line 3)"),
    text("tax_shelter_name4", 1, "Tax shelter's name and address (line 4)"),
};

}  // namespace

const SlipLayout kT5003Layout = {
    .sinCopy = "box2",
    .page0First = kT5003Page0,
    .page1 = kT5003Page1,
};

namespace {

// Gives every line the same method and sources. Box 12 has to be a source as well as box 11: when
// it changes from 126 to 221 with 500 in box 11, line12600 must fall to 0 and line22100 must rise
// to 500.
#define LEDGER_T5003_LINE(field) {field, &FormT5003::namedLine_cal, {"box12", "box11"}}
const Calc<FormT5003> kT5003Calcs[] = {
    LEDGER_T5003_LINE("line12600"), LEDGER_T5003_LINE("line13500"),
    LEDGER_T5003_LINE("line14100"), LEDGER_T5003_LINE("line14300"),
    LEDGER_T5003_LINE("line21700"), LEDGER_T5003_LINE("line22100"),
    LEDGER_T5003_LINE("line22400"), LEDGER_T5003_LINE("line23200"),
};
#undef LEDGER_T5003_LINE

}  // namespace

const MethodTable& FormT5003::methods() const {
  static const MethodTable t = slipMethods<FormT5003>(kT5003Layout, kT5003Calcs);
  return t;
}

class FormT5003s : public SlipForms<FormT5003> {
 public:
  FormT5003s() : SlipForms("T5003", kT5003Layout, kT5003Calcs) {}
};

LEDGER_FORM_FACTORY(FormT5003s)

// ---------------------------------------------------------------- T5007

extern const SlipLayout kT5007Layout;

// The tick sends the whole of box 10 to one of two fields and 0 to the other, so together they
// always equal box 10 and the benefit is never counted twice. Boxes 11 and 14 play no part in
// either amount.
class FormT5007 : public SlipForm {
 public:
  FormT5007() : SlipForm(kT5007Layout) {}
  bool form_validate(FieldData& f) override;
  const MethodTable& methods() const override;

  // With 1000 in box 10, an unticked slip gives 1000 here and 0 in exemptIncome; a ticked one
  // gives 0 here and 1000 there. The two conditions must stay exact opposites.
  void box10_1_cal() { exempt() ? storeWhole(0) : store(amount("box10")); }
  void exemptIncome_cal() { exempt() ? store(amount("box10")) : storeWhole(0); }

 private:
  static bool exempt() { return ticked("indian"); }
};

namespace {

const FieldSpec kT5007Page0[] = {
    money("box10_1", 0),
    money("exemptIncome", 0),
};

const FieldSpec kT5007Page1[] = {
    slipRows::yearText().under("Slip"),
    text("indian", 1, "Tick if the benefits are exempt under the Indian Act").tick(),
    money("box10", 1, "10 Workers' compensation benefits").under("Amounts"),
    money("box11", 1, "11 Social assistance payments"),
    slipRows::sinCopy("box12", "12 Social insurance number").under("Recipient"),
    text("box13", 1, "13 Recipient number"),
    rows::percent("box14", 1, "2", "14 Percentage of the benefit"),
    text("recipient_last_name", 1, "Recipient's last name"),
    text("recipient_first_name", 1, "Recipient's first name"),
    text("recipient_initials", 1, "Initials"),
    text("payer_name1", 1, "Payer's name and address").under("Payer"),
    text("payer_name2", 1, "Payer's name and address (line 2)"),
    text("payer_name3", 1, "Payer's name and address (line 3)"),
    text("payer_name4", 1, "Payer's name and address (line 4)"),
    text("payer_name5", 1, "Payer's name and address (line 5)"),
    text("payer_name6", 1, "Payer's name and address (line 6)"),
};

// Both entries list the tick, since changing it alone moves the amount from one field to the
// other.
const Calc<FormT5007> kT5007Calcs[] = {
    {"box10_1", &FormT5007::box10_1_cal, {"indian", "box10"}},
    {"exemptIncome", &FormT5007::exemptIncome_cal, {"indian", "box10"}},
};

}  // namespace

const SlipLayout kT5007Layout = {
    .download = true,
    .sinCopy = "box12",
    .page0First = kT5007Page0,
    .page1 = kT5007Page1,
};

// Box 14 is a percentage of at least 1 %.
bool FormT5007::form_validate(FieldData& f) {
  // This is called with the field being checked; every field other than box 14 is accepted here.
  if (nameOf(f) != "box14") return true;
  std::string entry = checkedEntry();
  // Works on a local copy, so the percent sign is dropped for the comparison only: "5%" is
  // compared as 5.
  std::erase(entry, '%');
  // The limit itself passes: 1 is accepted and 0.5 is refused with the message below. No upper
  // limit is tested here.
  if (leadingNumber(entry) >= 1) return true;
  setMsgBox("Box 14 can't be less than 1%.");
  return false;
}

const MethodTable& FormT5007::methods() const {
  static const MethodTable t = slipMethods<FormT5007>(kT5007Layout, kT5007Calcs);
  return t;
}

class FormT5007s : public SlipForms<FormT5007> {
 public:
  FormT5007s() : SlipForms("T5007", kT5007Layout, kT5007Calcs) {}
};

LEDGER_FORM_FACTORY(FormT5007s)

// ---------------------------------------------------------------- T5008

extern const SlipLayout kT5008Layout;

// Has no methods of its own to calculate with, so an empty list stands where the other slips pass
// their table of calculations, both in methods() and in the collection class.
class FormT5008 : public SlipForm {
 public:
  FormT5008() : SlipForm(kT5008Layout) {}
  const MethodTable& methods() const override;
};

namespace {

// Box 21 is the only amount in this table marked as signed; boxes 16 and 23 are plain numbers, not
// money.
const FieldSpec kT5008Page1[] = {
    slipRows::yearText().under("Slip"),
    text("box10", 1, "10 Type of transaction"),
    text("box11", 1, "11 Recipient type").among(slipCodes::kRecipientType),
    slipRows::sinCopy("box12", "12 Social insurance number"),
    text("box13", 1, "13 Foreign currency"),
    text("box14", 1, "14 Identification of securities").under("Securities"),
    text("box15", 1, "15 Type of security"),
    {"box16", kNumber, 0, nullptr, 1, nullptr, "16 Quantity of securities"},
    text("box17", 1, "17 ISIN or CUSIP number"),
    text("box18", 1, "18 Description of securities"),
    money("box19", 1, "19 Face amount").under("Amounts"),
    money("box20", 1, "20 Cost or book value"),
    {"box21", kMoney, kSigned, nullptr, 1, nullptr, "21 Proceeds of disposition or settlement amount"},
    text("box22", 1, "22 Recipient account number").under("Account"),
    {"box23", kNumber, 0, nullptr, 1, nullptr, "23 Payer's business number"},
    text("box24", 1, "24 Date of settlement"),
};

// The names of up to ten recipients, then the dealer's nine lines.
const FieldSpec kRecipient[] = {
    text("recipient%d_last_name", 1, "Recipient's last name").under("Recipients"),
    text("recipient%d_first_name", 1, "Recipient's first name"),
    text("recipient%d_initials", 1, "Initials"),
};
const FieldSpec kDealer[] = {
    text("dealer_name%d", 1, "Dealer's name and address").under("Dealer")};
// The %d in the field names is the row number, so the first group stands for 30 fields, three for
// each of ten recipients, and the second for nine. Only the recipients have a numbered title for
// each row.
const SlipRowGroup kT5008Rows[] = {{kRecipient, 10, "Recipient %d"}, {kDealer, 9}};

}  // namespace

const SlipLayout kT5008Layout = {
    .download = true,
    .sinCopy = "box12",
    .page1 = kT5008Page1,
    .rowGroups = kT5008Rows,
};

const MethodTable& FormT5008::methods() const {
  // The empty list must stay in step with the one given to FormT5008s below: a calculation added
  // to this slip has to reach both.
  static const MethodTable t = slipMethods<FormT5008>(kT5008Layout, {});
  return t;
}

class FormT5008s : public SlipForms<FormT5008> {
 public:
  FormT5008s() : SlipForms("T5008", kT5008Layout, {}) {}
};

LEDGER_FORM_FACTORY(FormT5008s)

}  // namespace ledger
