// T3 slip, statement of trust income allocations: one copy per slip, which
// may be shared with the spouse. Six other-information pairs carry box
// numbers; the copy works out its other income and its Schedule 3 lines and
// files the foreign amounts under a country slot for form T2209.
#include <iterator>
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"
#include "forms/slips/SharedSlip.h"

namespace ledger {

using namespace lines;

extern const SlipLayout kT3Layout;

namespace {

// Handed to SharedSlip as the slip's foreign boxes. The trigger1 row of kCalcs lists the same four
// beside foreign_country, so a change here has to be made there too.
constexpr const char* kForeign[] = {"box24", "box25", "box33", "box34"};

}  // namespace

// The amounts are split so that boxes 30 and 35 count once: box 30 leaves line17600 and goes to
// line10700 or line11000, and box 35 is taken out of box 26 before it is added back in full.
// percentage_internal_cal and trigger1_cal, which kCalcs names beside the methods here, are
// inherited.
class FormT3 : public SharedSlip {
 public:
  FormT3() : SharedSlip(kT3Layout, kForeign, "T3") {}
  bool form_validate(FieldData& f) override;
  const MethodTable& methods() const override;

  // Box 35 counts whole; box 26 adds only what exceeds boxes 31 and 35.
  void line13000_cal() {
    // With 100 in box 22, 1,000 in box 26, 200 in box 31 and 300 in box 35, the rest of box 26 is
    // 500 and the line is 100 + 500 + 300 = 900. The communalOrganization tick drops box 26 alone,
    // which leaves 400.
    const double a = ticked("communalOrganization") ? 0 : amount("box26");
    // The floors at 0 keep boxes 31 and 35 from eating into box 22 when box 26 is smaller than
    // they are.
    double t = atLeastZero(a - amount("box31"));
    t = atLeastZero(t - amount("box35"));
    store(amount("box22") + t + amount("box35"));
  }
  // There is no floor at 0, so the result may be negative: 1,000 in box 21 less 1,200 in box 30
  // and 300 in box 37 stores -500.
  void line17600_cal() { store(amount("box21") - amount("box30") - amount("box37")); }
  // The farm tick sends all of box 30 to one line and a 0 to the other, so an earlier amount does
  // not linger when the tick changes.
  void line10700_cal() { farm() ? storeWhole(0) : store(amount("box30")); }
  void line11000_cal() { farm() ? store(amount("box30")) : storeWhole(0); }

 private:
  static bool farm() { return ticked("box30isfarm"); }
};

namespace {

using rows::text;

// Among the split amounts only box 21 is given kScaledSigned. Boxes such as 22 and 35, which the
// calculations read, have no row here: they are entered as other-information pairs under the codes
// of kCodes.
const FieldSpec kPage1[] = {
    slipRows::yearText().under("Slip"),
    splitMoney("box49", "49 Actual amount of eligible dividends").under("Amounts"),
    splitMoney("box50", "50 Taxable amount of eligible dividends"),
    splitMoney("box51", "51 Dividend tax credit for eligible dividends"),
    splitMoney("box23", "23 Actual amount of dividends other than eligible dividends"),
    splitMoney("box32", "32 Taxable amount of dividends other than eligible dividends"),
    splitMoney("box39", "39 Dividend tax credit for dividends other than eligible dividends"),
    splitMoney("box21", "21 Capital gains", kScaledSigned),
    splitMoney("box30", "30 Capital gains eligible for deduction"),
    splitMoney("box26", "26 Other income"),
    text("trust_year_ending_year", 1, "Year end of the trust: year").under("Trust's year end"),
    text("trust_year_ending_month", 1, "Year end of the trust: month"),
    slipRows::sinCopy("box12", "12 Recipient identification number").under("Recipient"),
    text("box14", 1, "14 Account number"),
    text("box16", 1, "16 Report code").among(slipCodes::kReport),
    text("box18", 1, "18 Beneficiary code").among(slipCodes::kRecipientType),
};

const FieldSpec kPage1AfterPairs[] = {
    text("footnotes1", 1, "Footnotes").under("Footnotes"),
    text("footnotes2", 1, "Footnotes (line 2)"),
    text("footnotes3", 1, "Footnotes (line 3)"),
    text("footnotes4", 1, "Footnotes (line 4)"),
    text("footnotes5", 1, "Footnotes (line 5)"),
    text("trust_name1", 1, "Trust's name and address").under("Names and addresses"),
    text("trust_name2", 1, "Trust's name and address (line 2)"),
    text("trust_name3", 1, "Trust's name and address (line 3)"),
    text("trust_name4", 1, "Trust's name and address (line 4)"),
    text("trust_name5", 1, "Trust's name and address (line 5)"),
    text("trust_name6", 1, "Trust's name and address (line 6)"),
    text("trust_name7", 1, "Trust's name and address (line 7)"),
    text("trust_name8", 1, "Trust's name and address (line 8)"),
    text("trust_name9", 1, "Trust's name and address (line 9)"),
    text("recipient_name", 1, "Recipient's name and address"),
    FieldSpec{"foreign_country", kNumber, 0, nullptr, 1, nullptr,
              "Foreign country number of boxes 24, 25, 33 and 34 on form T2209 (0 to 4)"}
        .under("About this slip"),
    share::enteredRow(),
    text("box30isfarm", 1, "Tick if box 30 is from qualified farm or fishing property").tick(),
    text("communalOrganization", 1,
         "Tick if box 26 is not other income (a communal organization's allocation)")
        .tick(),
};

const FieldSpec kPage0[] = {
    rows::money("line13000", 0),
    rows::money("line17600", 0),
    rows::money("line10700", 0),
    rows::money("line11000", 0),
    rows::money("trigger1", 0),
    share::appliedRow(),
};

constexpr const char* kCodes[] = {"22", "24", "25", "31", "33", "34", "35", "37", "38",
                                  "40", "41", "42", "43", "45", "46", "47", "48"};
static_assert(std::size(kCodes) == 17, "the T3 has 17 other-information boxes");
// Each of these codes also stands in kCodes, and the four foreign boxes are among them.
constexpr const char* kSplitCodes[] = {"24", "25", "33", "34", "37", "38"};
constexpr const char* kTriggerAlso[] = {"percentage_internal"};

}  // namespace

// The six pairs come between page1 and page1AfterPairs, which is why the rows of page 1 are cut
// into two tables.
const SlipLayout kT3Layout = {
    .download = true,
    .notes = true,
    .sinCopy = "box12",
    .pairs = 6,
    .codeKind = SlipCodeKind::Number,
    .codes = kCodes,
    .page1 = kPage1,
    .page1AfterPairs = kPage1AfterPairs,
    .page0 = kPage0,
    .splitCodes = kSplitCodes,
    .triggerAlso = kTriggerAlso,
};

// Boxes 35 and 24 are accepted with a word on how to report them, shown the
// way a refusal is so that it is read before moving on.
bool FormT3::form_validate(FieldData& f) {
  // An entry the shared check refuses ends here, so the notes below are shown only for one it has
  // accepted.
  if (!SharedSlip::form_validate(f)) return false;
  // The notes concern the box number of a pair; without this test a plain 24 or 35 typed into
  // another field would bring them up as well.
  if (!isPairCode(nameOf(f))) return true;
  const std::string& v = checkedEntry();
  if (v == "35")
    setMsgBox(
        "You may be able to exclude up to $10,000 from income. The total tax-free amount for all "
        "years cannot be more than $10,000.\nEnter death benefits exceed the tax-free amount.");
  else if (v == "24")
    setMsgBox(
        "Please also use form T2125 to add the foreign business income to your tax return. Enter "
        "following info on T2125.\n\n 1. Business name - your name\n 2. Fiscal period - January "
        "1st to December 31st\n 3. Industry code - 526912\n 4. Only enter on line 8000 of T2125 "
        "the amount from box 24 of T3 and don't enter other lines on T2125.\n\n(Unselect and "
        "reselect box 24 to show the message.)");
  return true;
}

namespace {

using F = FormT3;

// The ticks communalOrganization and box30isfarm are listed beside the amounts because a tick
// alone changes the result, with no box altered.
const Calc<F> kCalcs[] = {
    {"percentage_internal", &F::percentage_internal_cal, {"percentage"}},
    {"trigger1", &F::trigger1_cal, {"foreign_country", "box24", "box25", "box33", "box34"}},
    {"line13000", &F::line13000_cal, {"communalOrganization", "box22", "box26", "box31", "box35"}},
    {"line17600", &F::line17600_cal, {"box21", "box30", "box37"}},
    {"line10700", &F::line10700_cal, {"box30isfarm", "box30"}},
    {"line11000", &F::line11000_cal, {"box30isfarm", "box30"}},
};

}  // namespace

// Stands after kCalcs, which it needs and which itself needs the finished class.
const MethodTable& FormT3::methods() const {
  static const MethodTable t = slipMethods<F>(kT3Layout, kCalcs);
  return t;
}

class FormT3s : public SlipForms<FormT3> {
 public:
  FormT3s() : SlipForms("T3", kT3Layout, kCalcs) {}
};

LEDGER_FORM_FACTORY(FormT3s)

}  // namespace ledger
