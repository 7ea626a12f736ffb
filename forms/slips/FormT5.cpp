// T5 slip, statement of investment income: one copy per slip, which may be
// shared with the spouse. The three other-information pairs carry text
// codes; box 19 moves to box 191 when it was received on the spouse's
// death; the foreign amounts go to a country slot for form T2209.
#include <iterator>
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"
#include "forms/slips/SharedSlip.h"

namespace ledger {

using namespace lines;

// Works out one investment income slip per copy, mostly by handing tables to shared slip code. The
// layout names the fields, the codes and the amounts that are split, and the constructor passes it
// to the base class, so it is declared here ahead of its definition. Once the coded pairs have
// been spread into boxes, afterSpread may move an amount between two of them, and line17400_cal
// adds up three others. kCalcs ties each worked-out field to its method and the fields it depends
// on, and serves both the single copy and the collection class at the end.
extern const SlipLayout kT5Layout;

namespace {

constexpr const char* kForeign[] = {"box15", "box16"};

}  // namespace

class FormT5 : public SharedSlip {
 public:
  FormT5() : SharedSlip(kT5Layout, kForeign, "T5") {}
  const MethodTable& methods() const override;

  // Boxes 40 and 41 come from codes 40 and 41 in kCodes, while box 18 has its own row on page 1.
  // With 100, 50 and 25 the line gets 175. A box added to this sum must also be added to the
  // line17400 entry of kCalcs.
  void line17400_cal() { store(amount("box18") + amount("box40") + amount("box41")); }

  // Box 19 received because of the spouse's death is pension income at any
  // age: it moves to box 191, adding to what code 191 already gives.
  void afterSpread() override {
    // Without the tick both boxes keep what the spread gave them.
    if (!ticked("death_of_spouse")) return;
    FieldData* from = field("box19");
    FieldData* to = field("box191");
    const double moved = leadingNumber(valueOf(from));
    // Nothing to move, so box 191 keeps its text as it stands instead of being rewritten.
    if (moved == 0) return;
    // With 300 in box 19 and 200 in box 191, box 191 becomes 500 and box 19 becomes 0. Because box
    // 19 is emptied, a second call on the same values moves nothing and the amount is not counted
    // twice.
    setValueOf(to, fixedText(leadingNumber(valueOf(to)) + moved, 6));
    setValueOf(from, "0");
  }
};

namespace {

using rows::text;

const FieldSpec kPage1[] = {
    slipRows::yearText().under("Slip"),
    splitMoney("box24", "24 Actual amount of eligible dividends").under("Amounts"),
    splitMoney("box25", "25 Taxable amount of eligible dividends"),
    splitMoney("box26", "26 Dividend tax credit for eligible dividends"),
    splitMoney("box10", "10 Actual amount of dividends other than eligible dividends"),
    splitMoney("box11", "11 Taxable amount of dividends other than eligible dividends"),
    splitMoney("box12", "12 Dividend tax credit for dividends other than eligible dividends"),
    splitMoney("box13", "13 Interest from Canadian sources"),
    splitMoney("box18", "18 Capital gains dividends", kScaledSigned),
    text("box21", 1, "21 Report code").among(slipCodes::kReport).under("Recipient"),
    slipRows::sinCopy("box22", "22 Recipient identification number"),
    text("box23", 1, "23 Recipient type").among(slipCodes::kRecipientType),
};

const FieldSpec kPage1AfterPairs[] = {
    text("recipient_name1", 1, "Recipient's name and address").under("Names and addresses"),
    text("recipient_name2", 1, "Recipient's name and address (line 2)"),
    text("recipient_name3", 1, "Recipient's name and address (line 3)"),
    text("recipient_name4", 1, "Recipient's name and address (line 4)"),
    text("recipient_name5", 1, "Recipient's name and address (line 5)"),
    text("recipient_name6", 1, "Recipient's name and address (line 6)"),
    text("recipient_name7", 1, "Recipient's name and address (line 7)"),
    text("recipient_name8", 1, "Recipient's name and address (line 8)"),
    text("recipient_name9", 1, "Recipient's name and address (line 9)"),
    text("recipient_name10", 1, "Recipient's name and address (line 10)"),
    text("payer_name1", 1, "Payer's name and address"),
    text("payer_name2", 1, "Payer's name and address (line 2)"),
    text("payer_name3", 1, "Payer's name and address (line 3)"),
    text("payer_name4", 1, "Payer's name and address (line 4)"),
    text("payer_name5", 1, "Payer's name and address (line 5)"),
    text("payer_name6", 1, "Payer's name and address (line 6)"),
    text("payer_name7", 1, "Payer's name and address (line 7)"),
    text("payer_name8", 1, "Payer's name and address (line 8)"),
    text("payer_name9", 1, "Payer's name and address (line 9)"),
    text("payer_name10", 1, "Payer's name and address (line 10)"),
    text("box27", 1, "27 Foreign currency").under("Account"),
    text("box28", 1, "28 Transit number"),
    text("box29", 1, "29 Recipient account number"),
    text("death_of_spouse", 1,
         "Tick if box 19 was received because of the death of your spouse or common-law partner")
        .tick()
        .under("About this slip"),
    FieldSpec{"foreign_country", kNumber, 0, nullptr, 1, nullptr,
              "Foreign country number of boxes 15 and 16 on form T2209 (0 to 4)"},
    share::enteredRow(),
};

const FieldSpec kPage0[] = {
    rows::money("line17400", 0),
    rows::money("trigger1", 0),
    share::appliedRow(),
};

// Codes are kept as text because some, such as 17-104, are not plain numbers; the layout's
// codeKind says the same. A new code changes the count asserted below, and goes into kSplitCodes
// too if its amount is to be shared.
constexpr const char* kCodes[] = {"14", "15", "16", "17-104", "17-121", "17-135",
                                  "19", "20", "30", "40", "41", "191"};
static_assert(std::size(kCodes) == 12, "the T5 has 12 other-information codes");
// Code 20 counts in full on both returns.
constexpr const char* kSplitCodes[] = {"14", "15", "16", "17-104", "17-121", "17-135",
                                       "19", "30", "40", "41", "191"};
// afterSpread reads the tick, but the trigger1 entry of kCalcs does not list it, so it is named
// here.
constexpr const char* kTriggerAlso[] = {"death_of_spouse", "percentage_internal"};

const SlipCodeAdvice kCodeAdvice[] = {
    {{"17-135"},
     "You need to use form T2125 to claim your royalties that have expenses associated with "
     "them."},
};

}  // namespace

const SlipLayout kT5Layout = {
    .download = true,
    .notes = true,
    .sinCopy = "box22",
    .pairs = 3,
    .codeKind = SlipCodeKind::Text,
    .codes = kCodes,
    .page1 = kPage1,
    .page1AfterPairs = kPage1AfterPairs,
    .page0 = kPage0,
    .codeAdvice = kCodeAdvice,
    .splitCodes = kSplitCodes,
    .triggerAlso = kTriggerAlso,
};

namespace {

using F = FormT5;

// The methods for percentage_internal and trigger1 are inherited; only line17400_cal is written in
// this class.
const Calc<F> kCalcs[] = {
    {"percentage_internal", &F::percentage_internal_cal, {"percentage"}},
    {"trigger1", &F::trigger1_cal, {"foreign_country", "box15", "box16"}},
    {"line17400", &F::line17400_cal, {"box18", "box40", "box41"}},
};

}  // namespace

const MethodTable& FormT5::methods() const {
  // Built on the first call and then shared by all copies, so the table must not depend on the
  // data of one copy.
  static const MethodTable t = slipMethods<F>(kT5Layout, kCalcs);
  return t;
}

class FormT5s : public SlipForms<FormT5> {
 public:
  FormT5s() : SlipForms("T5", kT5Layout, kCalcs) {}
};

LEDGER_FORM_FACTORY(FormT5s)

}  // namespace ledger
