// Three small slips of the T4 family, one copy per slip: T4A(OAS) (old age
// security), T4A-RCA (retirement compensation arrangement) and T4PS
// (employees profit sharing plan). The return reads their boxes; each works
// out at most two values of its own.
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/slips/PensionSlip.h"

namespace ledger {

using namespace lines;
using rows::money;
using rows::signedMoney;
using rows::text;

// ------------------------------------------------------------ T4A(OAS)

extern const SlipLayout kT4A_OAS_Layout;

// A copy of this slip only holds what is entered. It works out nothing itself, so the calculation
// lists passed to slipMethods and SlipForms below are both empty; a first calculation would have
// to go into both.
class FormT4A_OAS_ : public SlipForm {
 public:
  FormT4A_OAS_() : SlipForm(kT4A_OAS_Layout) {}
  const MethodTable& methods() const override;
};

namespace {

// These names are the keys by which the boxes are read, so renaming a row means changing its
// readers too. The box12 row must keep the name that .sinCopy gives in the layout.
const FieldSpec kOasPage1[] = {
    slipRows::yearText().under("Slip"),
    money("box18", 1, "18 Taxable pension paid").under("Amounts"),
    money("box19", 1, "19 Gross pension paid"),
    money("box20", 1, "20 Overpayment recovered"),
    money("box21", 1, "21 Net supplements paid"),
    money("box22", 1, "22 Income tax deducted"),
    money("box23", 1, "23 Quebec income tax deducted"),
    slipRows::sinCopy("box12", "12 Social insurance number").under("Recipient"),
    text("box13", 1, "13 Old age security number"),
};
const FieldSpec kRecipientLine[] = {text("recipient%d", 1, "Recipient's name and address")};
// One template row stands for 10 recipient rows. The %d in its name is the place of the row
// number, which keeps the names of the repeated rows distinct.
const SlipRowGroup kOasRecipient[] = {{kRecipientLine, 10}};

}  // namespace

// Designated initializers must follow the order in which SlipLayout declares its members, and a
// member left out takes its default. The extern declaration above gives this constant external
// linkage, which a const at namespace scope would not have by itself, and lets the constructor
// name it before it is defined.
const SlipLayout kT4A_OAS_Layout = {
    .download = true,
    .sinCopy = "box12",
    .page1 = kOasPage1,
    .rowGroups = kOasRecipient,
};

const MethodTable& FormT4A_OAS_::methods() const {
  // Built on the first call and shared by all copies of the slip afterwards, so nothing that
  // differs from one copy to another may go into it.
  static const MethodTable t = slipMethods<FormT4A_OAS_>(kT4A_OAS_Layout, {});
  return t;
}

class FormT4A_OAS_s : public SlipForms<FormT4A_OAS_> {
 public:
  FormT4A_OAS_s() : SlipForms("T4A(OAS)", kT4A_OAS_Layout, {}) {}
};

LEDGER_FORM_FACTORY(FormT4A_OAS_s)

// ------------------------------------------------------------- T4A-RCA

extern const SlipLayout kT4A_RCALayout;

// Deriving from PensionSlip rather than SlipForm gives this slip pensionTax. Its two results read
// entered fields alone, so neither has to be worked out before the other.
class FormT4A_RCA : public PensionSlip {
 public:
  FormT4A_RCA() : PensionSlip(kT4A_RCALayout) {}
  const MethodTable& methods() const override;

  // Box 16 reaches line 13000 unless the slip says it is not income.
  void box16_1_cal() { store(ticked("no_income_include") ? 0 : amount("box16")); }
  // The tax deducted on the pension part (box 17), less what the recipient
  // marks as tax on other income.
  void pension_tax_cal() {
    // The pension goes in first and its tax second. With 500 in box 22 and 200 marked as other
    // tax, 300 is passed on; with 600 marked, the floor passes 0 instead of -100.
    store(pensionTax(amount("box17"), atLeastZero(amount("box22") - amount("non_pension_tax"))));
  }
};

namespace {

// Results, not entries: each name here must also have its row in kRcaCalcs, spelled the same way.
const FieldSpec kRcaPage0[] = {
    money("box16_1", 0),
    money("pension_tax", 0),
};

// The box numbers do not mean what they mean on the other two slips: here box12 is an amount and
// the social insurance number is in box24. The no_income_include tick and non_pension_tax are
// entries that change the results: the first drops box 16 from box16_1, the second lowers the tax
// given to pension_tax.
const FieldSpec kRcaPage1[] = {
    slipRows::yearText().under("Slip"),
    money("box12", 1, "12 Amount of box 12").under("Amounts"),
    money("box14", 1, "14 Amount of box 14"),
    money("box16", 1, "16 Amount of box 16"),
    money("box17", 1, "17 Amount of box 17"),
    text("no_income_include", 1, "Tick if box 16 is not to be included in income").tick(),
    money("box18", 1, "18 Amount of box 18"),
    money("box20", 1, "20 Amount of box 20"),
    money("box22", 1, "22 Income tax deducted"),
    slipRows::sinCopy("box24", "24 Social insurance number").under("Recipient"),
    text("recipient_last_name", 1, "Recipient's last name"),
    text("recipient_first_name", 1, "Recipient's first name"),
    text("custodian_name", 1, "Custodian's name").under("Custodian"),
    text("business_number", 1, "Account number"),
    money("non_pension_tax", 1, "Part of box 22 that is not tax on pension income")
        .under("About this slip"),
};

// Each row ties a field to its method and to the fields that method reads. A method that starts
// reading another field needs that field added to its list.
const Calc<FormT4A_RCA> kRcaCalcs[] = {
    {"box16_1", &FormT4A_RCA::box16_1_cal, {"box16", "no_income_include"}},
    {"pension_tax", &FormT4A_RCA::pension_tax_cal, {"box17", "box22", "non_pension_tax"}},
};

}  // namespace

// The SIN field has to be box24 here; copying the usual "box12" from another slip would point at
// an amount.
const SlipLayout kT4A_RCALayout = {
    .sinCopy = "box24",
    .page0First = kRcaPage0,
    .page1 = kRcaPage1,
};

const MethodTable& FormT4A_RCA::methods() const {
  static const MethodTable t = slipMethods<FormT4A_RCA>(kT4A_RCALayout, kRcaCalcs);
  return t;
}

class FormT4A_RCAs : public SlipForms<FormT4A_RCA> {
 public:
  // The same layout and calculation list go to the set of slips and to the method table above, so
  // the two must be changed together.
  FormT4A_RCAs() : SlipForms("T4A-RCA", kT4A_RCALayout, kRcaCalcs) {}
};

LEDGER_FORM_FACTORY(FormT4A_RCAs)

// ---------------------------------------------------------------- T4PS

extern const SlipLayout kT4PSLayout;

// The only calculation is box41_1, which keeps box 41 as entered and holds the filtered amount in
// a field of its own.
class FormT4PS : public SlipForm {
 public:
  FormT4PS() : SlipForm(kT4PSLayout) {}
  const MethodTable& methods() const override;

  // Form RC359 takes box 41 only from a slip that answers yes in box 40.
  void box41_1_cal() { store(ticked("box40_yes") ? amount("box41") : 0); }
};

namespace {

// Box 40 is a yes or no; form RC359 takes box 41 only from a slip answering yes.
constexpr BoxGroup kBox40{"Box 40: yes or no"};

// Boxes 34 and 38 use signedMoney because they can hold a loss; the other amounts are plain money.
// The two box 40 rows share the group kBox40, which makes them answers to one question.
const FieldSpec kPsPage1[] = {
    slipRows::yearText().under("Payer"),
    text("employer_name1", 1, "Payer's name"),
    text("employer_name2", 1, "Payer's name (line 2)"),
    text("employer_name3", 1, "Payer's name (line 3)"),
    text("employer_name4", 1, "Payer's name (line 4)"),
    text("box54", 1, "54 Payer's account number"),
    money("box30", 1, "30 Specified employee").under("Amounts"),
    money("box31", 1, "31 Actual amount of dividends other than eligible dividends"),
    money("box32", 1, "32 Taxable amount of dividends other than eligible dividends"),
    signedMoney("box34", 1, "34 Capital gains or losses"),
    money("box35", 1, "35 Other employment income"),
    money("box36", 1, "36 Forfeited amounts"),
    money("box24", 1, "24 Actual amount of eligible dividends"),
    money("box25", 1, "25 Taxable amount of eligible dividends"),
    money("box26", 1, "26 Dividend tax credit for eligible dividends"),
    money("box37", 1, "37 Foreign non-business income"),
    signedMoney("box38", 1, "38 Foreign capital gains or losses"),
    money("box39", 1, "39 Foreign non-business income tax paid"),
    text("box40_yes", 1, "40 Yes").answers(kBox40, "Yes"),
    text("box40_no", 1, "40 No").answers(kBox40, "No"),
    money("box41", 1, "41 Excess EPSP amount"),
    slipRows::sinCopy("box12", "12 Social insurance number").under("Employee"),
    text("employee_first_name", 1, "Employee's first name"),
    text("employee_last_name", 1, "Employee's last name"),
    text("employee_initials", 1, "Initials"),
    text("plan_name", 1, "Name of the plan").under("Plan"),
};

const FieldSpec kPsPage0[] = {money("box41_1", 0)};

// Yes and no exclude each other, but both can still be blank. A blank box 40 counts as no:
// box41_1_cal tests box40_yes alone and stores 0.
const SlipExclusivePair kPsExclusive[] = {{"box40_yes", "box40_no"}};

// box40_no is not among the inputs because the method never reads it.
const Calc<FormT4PS> kPsCalcs[] = {
    {"box41_1", &FormT4PS::box41_1_cal, {"box41", "box40_yes"}},
};

}  // namespace

// Box 40 is described twice, as an answer group in the rows and as an exclusive pair here; a
// renamed box has to change in both places.
const SlipLayout kT4PSLayout = {
    .sinCopy = "box12",
    .page1 = kPsPage1,
    .page0 = kPsPage0,
    .exclusive = kPsExclusive,
};

const MethodTable& FormT4PS::methods() const {
  static const MethodTable t = slipMethods<FormT4PS>(kT4PSLayout, kPsCalcs);
  return t;
}

class FormT4PSs : public SlipForms<FormT4PS> {
 public:
  FormT4PSs() : SlipForms("T4PS", kT4PSLayout, kPsCalcs) {}
};

LEDGER_FORM_FACTORY(FormT4PSs)

}  // namespace ledger
