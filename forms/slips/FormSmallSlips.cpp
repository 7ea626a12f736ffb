// Five small slips, one copy per slip: RC62 (universal child care benefit,
// designated to a dependant or not), RC210 (advance payments of the working
// income benefit), RL-1 (Quebec tax withheld and the income it was withheld
// on), T101 (resource expenses, read by the resource forms) and T1204 (a
// record only).
#include <algorithm>

#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"
#include "forms/slips/SlipForm.h"

namespace ledger {

using namespace lines;
using rows::money;
using rows::text;

// A slip that works out nothing beyond the frame's SIN copy.
template <const SlipLayout& Layout>
class RecordSlip : public SlipForm {
 public:
  RecordSlip() : SlipForm(Layout) {}
  const MethodTable& methods() const override {
    // The layout is a template argument, so each slip built on this class is a type of its own and
    // keeps its own static table, filled on the first call.
    static const MethodTable t = slipMethods<RecordSlip>(Layout, {});
    return t;
  }
};

// ------------------------------------------------------------------- RC62

extern const SlipLayout kRC62Layout;

// Box 10 ends up whole on one of two lines. qualify_cal settles the case as 0 or 1, and the two
// line methods read that flag, so it has to be worked out before them.
class FormRC62 : public SlipForm {
 public:
  FormRC62() : SlipForm(kRC62Layout) {}
  const MethodTable& methods() const override;

  // Only a taxpayer neither married nor living common-law can designate the
  // benefit to a dependant.
  void qualify_cal() {
    // The designation alone is not enough: with 1,200 in box 10, the tick set and the ID form
    // saying married, qualify is 0 and the 1,200 goes to line11700. With neither status ticked,
    // the same designation moves it to line11701.
    const bool single = !ticked("married", "ID") && !ticked("common_law", "ID");
    storeWhole(single && ticked("designation") ? 1 : 0);
  }
  // The 0 is stored explicitly so that a line gives up its earlier amount when qualify changes;
  // otherwise box 10 could stand on both lines.
  void line11700_cal() { amount("qualify") == 0 ? store(amount("box10")) : storeWhole(0); }
  void line11701_cal() { amount("qualify") == 1 ? store(amount("box10")) : storeWhole(0); }
};

namespace {

// Page 0 holds the three fields that the calculations fill; the slip's own boxes they read are on
// page 1.
const FieldSpec kRC62Page0[] = {
    money("line11700", 0),
    money("line11701", 0),
    {"qualify", kNumber, 0, nullptr, 0},
};
const FieldSpec kRC62Page1[] = {
    text("designation", 1, "Tick if the benefit is designated to a dependant")
        .tick()
        .under("About this slip"),
    slipRows::yearNumber().under("Slip"),
    slipRows::sinCopy("SIN"),
    money("box10", 1, "10 Amount of benefit paid").under("Amounts"),
    money("box12", 1, "12 Amount of benefit repaid"),
};
// Ten rows of two year and amount pairs: "year11", "amount11", "year12", ...
const FieldSpec kRC62Periods[] = {
    FieldSpec{"year%d1", kYear, 0, nullptr, 1, nullptr, "Year"}.under("Benefit by year"),
    money("amount%d1", 1, "Amount for that year"),
    FieldSpec{"year%d2", kYear, 0, nullptr, 1, nullptr, "Year"},
    money("amount%d2", 1, "Amount for that year"),
};
const FieldSpec kRC62Recipient[] = {
    text("recipient%d", 1, "Recipient's name and address").under("Recipient")};
// The row number replaces %d, so the tenth row of periods has year101, amount101, year102 and
// amount102. Ten rows of four specs make 40 fields, and the recipient group adds nine.
const SlipRowGroup kRC62Rows[] = {{kRC62Periods, 10, "Row %d"}, {kRC62Recipient, 9}};

// Inputs from another form carry its name before a plus sign, so the marital status on ID is an
// input of qualify as much as the slip's own tick.
const Calc<FormRC62> kRC62Calcs[] = {
    {"qualify", &FormRC62::qualify_cal, {"ID+married", "ID+common_law", "designation"}},
    {"line11700", &FormRC62::line11700_cal, {"qualify", "box10"}},
    {"line11701", &FormRC62::line11701_cal, {"qualify", "box10"}},
};

}  // namespace

const SlipLayout kRC62Layout = {
    .download = true,
    .sinCopy = "SIN",
    .page0First = kRC62Page0,
    .page1 = kRC62Page1,
    .rowGroups = kRC62Rows,
};

// Defined down here because the table needs kRC62Calcs, and that in turn needs the class, whose
// member functions it points to.
const MethodTable& FormRC62::methods() const {
  static const MethodTable t = slipMethods<FormRC62>(kRC62Layout, kRC62Calcs);
  return t;
}

class FormRC62s : public SlipForms<FormRC62> {
 public:
  // Takes the same layout and calculations as methods(), so the two uses have to be changed
  // together.
  FormRC62s() : SlipForms("RC62", kRC62Layout, kRC62Calcs) {}
};

LEDGER_FORM_FACTORY(FormRC62s)

// ------------------------------------------------------------------ RC210

namespace {

const FieldSpec kRC210Page1[] = {
    slipRows::yearNumber().under("Slip"),
    slipRows::sinCopy("SIN"),
    money("box10", 1, "10 Advance payments received").under("Amounts"),
};

}  // namespace

// The separate extern line gives the constant external linkage before its definition; const alone
// would keep it internal to this file. T101 and T1204 do the same.
extern const SlipLayout kRC210Layout;
const SlipLayout kRC210Layout = {.download = true, .sinCopy = "SIN", .page1 = kRC210Page1};

using FormRC210 = RecordSlip<kRC210Layout>;

class FormRC210s : public SlipForms<FormRC210> {
 public:
  FormRC210s() : SlipForms("RC210", kRC210Layout, {}) {}
};

LEDGER_FORM_FACTORY(FormRC210s)

// ------------------------------------------------------------------- RL-1

extern const SlipLayout kRL_1Layout;

// Boxes A and E are read together for both results. With 50,000 in box A and 7,000 in box E,
// line53490 gets 7,000 and line53500 the full 50,000; with only 5,000 in box A and the same tax,
// both get 5,000.
class FormRL_1 : public SlipForm {
 public:
  FormRL_1() : SlipForm(kRL_1Layout) {}
  const MethodTable& methods() const override;

  // Quebec tax withheld, at most the income of box A it was withheld on.
  void line53490_cal() { store(std::min(amount("boxA"), amount("boxE"))); }
  // Income without tax withheld is left out: 50,000 in box A with 0 in box E stores 0 here, not
  // 50,000.
  void line53500_cal() { amount("boxE") != 0 ? store(amount("boxA")) : storeWhole(0); }
};

namespace {

const FieldSpec kRL1Page0[] = {money("line53490", 0), money("line53500", 0)};
// Boxes A and E feed the calculations below; no calculation here reads the other boxes.
const FieldSpec kRL1Page1[] = {
    money("boxA", 1, "A Employment income").under("Amounts"), money("boxB", 1, "B QPP contributions"),
    money("boxC", 1, "C EI premiums"),        money("boxD", 1, "D RPP contributions"),
    money("boxE", 1, "E Quebec income tax withheld"), money("boxF", 1, "F Union dues"),
    money("boxG", 1, "G Pensionable salary under the QPP"),
    money("boxH", 1, "H QPIP premiums"),      money("boxI", 1, "I Eligible salary under the QPIP"),
    money("boxJ", 1, "J Private health services plan"), money("boxK", 1, "K Trips"),
    money("boxL", 1, "L Other benefits"),     money("boxM", 1, "M Commissions"),
    money("boxN", 1, "N Charitable donations"), money("boxO", 1, "O Other income"),
    money("boxP", 1, "P Multi-employer insurance plan"), money("boxQ", 1, "Q Deferred salary"),
    money("boxR", 1, "R Tax-exempt income"),  money("boxS", 1, "S Tips received"),
    money("boxT", 1, "T Tips allocated"),     money("boxU", 1, "U Phased retirement"),
    money("boxV", 1, "V Meals and lodging"),  money("boxW", 1, "W Motor vehicle"),
    text("code", 1, "Code").under("Slip"),
    slipRows::sinCopy("SIN"),
    text("ref_num", 1, "Reference number"),
};

// Both rows name both boxes, since line53500 takes its amount from box A but its condition from
// box E.
const Calc<FormRL_1> kRL1Calcs[] = {
    {"line53490", &FormRL_1::line53490_cal, {"boxA", "boxE"}},
    {"line53500", &FormRL_1::line53500_cal, {"boxA", "boxE"}},
};

}  // namespace

const SlipLayout kRL_1Layout = {.sinCopy = "SIN", .page0First = kRL1Page0, .page1 = kRL1Page1};

const MethodTable& FormRL_1::methods() const {
  static const MethodTable t = slipMethods<FormRL_1>(kRL_1Layout, kRL1Calcs);
  return t;
}

class FormRL_1s : public SlipForms<FormRL_1> {
 public:
  FormRL_1s() : SlipForms("RL-1", kRL_1Layout, kRL1Calcs) {}
};

LEDGER_FORM_FACTORY(FormRL_1s)

// ------------------------------------------------------------------- T101

namespace {

const FieldSpec kT101Page1[] = {
    text("recipient_id", 1, "Recipient identification number").under("Statement"),
    text("effective_year", 1, "Effective date: year"),
    text("effective_month", 1, "Effective date: month"),
    text("effective_day", 1, "Effective date: day"),
    text("id_number", 1, "Identification number"),
    money("box120", 1, "120 Canadian exploration expense").under("Amounts"),
    money("box121", 1, "121 Canadian exploration expense: mining and oil and gas"),
    money("box124", 1, "124 Canadian development expense"),
    money("box125", 1, "125 Canadian development expense: renunciation"),
    money("box130", 1, "130 Canadian oil and gas property expense"),
    money("box128", 1, "128 Assistance for Canadian exploration expense"),
    money("box129", 1, "129 Assistance for Canadian development expense"),
    money("box141", 1, "141 Expenses qualifying for an investment tax credit"),
    money("box143", 1, "143 Amount of box 143"),
    money("box144", 1, "144 Amount of box 144"),
    money("box145", 1, "145 Amount of box 145"),
    text("recipient_name", 1, "Recipient's name").under("Names and addresses"),
    text("corporation_name1", 1, "Corporation's name and address"),
    text("corporation_name2", 1, "Corporation's name and address (line 2)"),
    text("corporation_name3", 1, "Corporation's name and address (line 3)"),
    text("corporation_name4", 1, "Corporation's name and address (line 4)"),
    text("corporation_name5", 1, "Corporation's name and address (line 5)"),
    text("original", 1, "Original").tick().under("Type of statement"),
    text("reduction", 1, "Reduction").tick(),
    text("reclassification", 1, "Reclassification").tick(),
    text("reduction_reclassification", 1, "Reduction and reclassification").tick(),
    text("other_reason", 1, "Other reason").tick(),
    text("duplicate", 1, "Duplicate").tick(),
};

}  // namespace

extern const SlipLayout kT101Layout;
// Names no sinCopy: the recipient is identified by the plain text row recipient_id, and the table
// has no slipRows::sinCopy row.
const SlipLayout kT101Layout = {.page1 = kT101Page1};

using FormT101 = RecordSlip<kT101Layout>;

class FormT101s : public SlipForms<FormT101> {
 public:
  FormT101s() : SlipForms("T101", kT101Layout, {}) {}
};

LEDGER_FORM_FACTORY(FormT101s)

// ------------------------------------------------------------------ T1204

namespace {

const FieldSpec kT1204Page1[] = {
    slipRows::yearText().under("Slip"),
    text("box23", 1, "23 Report code").among(slipCodes::kReport),
    money("box82", 1, "82 Service fees or contract payments").under("Amounts"),
    money("box84", 1, "84 Amount of box 84"),
    slipRows::sinCopy("box12", "12 Social insurance number").under("Recipient"),
    text("box61", 1, "61 Business number"),
    text("box86", 1, "86 Payer's program account number").under("Payer"),
    text("payerName", 1, "Payer's name"),
    text("payerAcctNum", 1, "Payer's account number"),
};

}  // namespace

extern const SlipLayout kT1204Layout;
// The SIN row is called box12 on this slip, not SIN, and sinCopy has to repeat that name exactly.
const SlipLayout kT1204Layout = {.download = true, .sinCopy = "box12", .page1 = kT1204Page1};

using FormT1204 = RecordSlip<kT1204Layout>;

class FormT1204s : public SlipForms<FormT1204> {
 public:
  FormT1204s() : SlipForms("T1204", kT1204Layout, {}) {}
};

LEDGER_FORM_FACTORY(FormT1204s)

}  // namespace ledger
