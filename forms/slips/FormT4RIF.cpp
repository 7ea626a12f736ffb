// T4RIF slip, income from a registered retirement income fund: one copy per
// slip. Each copy sorts the fund's amounts into other income, pension
// income at any age and pension income from 65 on (other income before),
// sets aside the amounts of a spousal fund for form T2205 and takes a
// negative box 22 as a deduction.
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"
#include "forms/slips/PensionSlip.h"

namespace ledger {

using namespace lines;

// Sorts the amounts of one fund slip into lines according to three ticks: spousal fund, deceased
// annuitant's fund and death of the spouse. A positive box 22 goes to exactly one of line13000,
// line130001 and line130002, chosen by the last two ticks, while a negative one goes to line23200.
// The spousal tick moves boxes 16 and 20 out of line130002 into fields of their own. The pension
// tax comes last, since it reads the stored line130001 and line130002. The calculation table near
// the end ties each field to its method and inputs.
extern const SlipLayout kT4RIFLayout;

class FormT4RIF : public PensionSlip {
 public:
  FormT4RIF() : PensionSlip(kT4RIFLayout) {}
  const MethodTable& methods() const override;

  // Boxes 16, 20 and 24 of a spousal fund, for form T2205.
  void spousal_cal() {
    // One method serves three fields, so it finds its source box from the name of the field being
    // worked out.
    const std::string& name = nameOf(lineWorkedOut());  // "box16_1" ...
    // Dropping the last two characters turns "box16_1" into "box16". A field added to this method
    // must therefore be named after its box plus a two-character suffix. Without the spousal tick
    // the result is 0, and boxes 16 and 20 count in line130002 instead.
    store(spousalFund() ? amount(name.substr(0, name.size() - 2).c_str()) : 0);
  }
  void line13000_cal() {
    const double fund = deceasedFund() ? 0 : positiveBox22();
    // Box 18 counts only when neither tick is set. With box 18 at 10,000 and box 22 at 500, the
    // line is 10,500 with no ticks, 500 with death_of_spouse alone, and 0 once deceased_RRIF is
    // ticked.
    const double fairValue = !deceasedFund() && !onSpouseDeath() ? amount("box18") : 0;
    store(fund + fairValue);
  }
  // Needs both ticks; with deceased_RRIF alone the same amount goes to line130002.
  void line130001_cal() { store(deceasedFund() && onSpouseDeath() ? positiveBox22() : 0); }
  void line130002_cal() {
    // A spousal fund removes boxes 16 and 20 from this line but not box 22, which is added below
    // under its own test.
    const double taxable = spousalFund() ? 0 : amount("box16") + amount("box20");
    store(taxable + (deceasedFund() && !onSpouseDeath() ? positiveBox22() : 0));
  }
  // A box 22 of -400 gives 400 here and 0 from positiveBox22, so one entry never counts both as
  // income and as a deduction.
  void line23200_cal() { store(amount("box22") < 0 ? -amount("box22") : 0); }
  void line53450_cal() {
    // Box 28 is only a condition here: it must be non-zero, but the amount stored is box 22.
    store(amount("box28") != 0 && ticked("income_tax_withheld") ? amount("box22") : 0);
  }
  // The tax deducted goes with pension income when the slip's pension income
  // is more than the pension amount worksheet's own figure.
  void pension_tax_cal() {
    // line130002 counts as pension only when aged() holds; line130001 counts at any age.
    const double pension = (aged() ? amount("line130002") : 0) + amount("line130001");
    // The test is strict. Against a worksheet figure of 2,000, a pension of 3,000 passes box 28 on
    // as the tax, while a pension of exactly 2,000 passes 0.
    const bool over = pension > amount("line31400_line4", "T1WS");
    store(pensionTax(pension, over ? amount("box28") : 0));
  }

 private:
  static bool spousalFund() { return ticked("box26"); }
  static bool deceasedFund() { return ticked("deceased_RRIF"); }
  static bool onSpouseDeath() { return ticked("death_of_spouse"); }
  static double positiveBox22() { return atLeastZero(amount("box22")); }
};

namespace {

using rows::money;
using rows::text;

const FieldSpec kPage0[] = {
    money("box16_1", 0),
    money("box20_1", 0),
    money("box24_1", 0),
    money("line13000", 0),
    money("line130001", 0),
    money("line130002", 0),
    money("line23200", 0),
    money("line53450", 0),
    money("pension_tax", 0),
};

// Box 22 is written out in full to carry kSigned, since line23200 depends on a negative entry. The
// ticks income_tax_withheld, death_of_spouse and deceased_RRIF have no box number, yet they decide
// where the amounts go.
const FieldSpec kPage1[] = {
    slipRows::yearText().under("Slip"),
    text("income_tax_withheld", 1, "Tick if income tax was withheld on box 22").tick(),
    money("box16", 1, "16 Taxable amounts").under("Amounts"),
    money("box18", 1, "18 Amounts deemed received by the annuitant - deceased"),
    money("box20", 1, "20 Excess amount"),
    {"box22", kMoney, kSigned, nullptr, 1, nullptr, "22 Other income or deductions"},
    money("box24", 1, "24 Excess amount or transfer to spouse"),
    text("box26", 1, "26 Spouse or common-law partner annuitant").tick(),
    money("box28", 1, "28 Income tax deducted"),
    text("box30_year", 1, "30 Date: year"),
    text("box30_month", 1, "30 Date: month"),
    text("box30_day", 1, "30 Date: day"),
    money("box35", 1, "35 Transfers on breakdown of marriage or common-law partnership"),
    {"box32", kSIN, 0, nullptr, 1, nullptr, "32 Social insurance number of box 32"},
    slipRows::sinCopy("box12", "12 Social insurance number").under("Recipient"),
    text("box14", 1, "14 Contract number"),
    text("box60", 1, "60 Name of payer").under("Payer"),
    text("box61", 1, "61 Account number"),
    money("box36", 1, "36 Amount of box 36"),
    text("recipient_first_name", 1, "Recipient's first name").under("Recipient's name"),
    text("recipient_last_name", 1, "Recipient's last name"),
    text("recipient_initials", 1, "Initials"),
    text("death_of_spouse", 1,
         "Tick if received because of the death of your spouse or common-law partner")
        .tick()
        .under("About this slip"),
    text("deceased_RRIF", 1, "Tick if the fund is that of a deceased annuitant").tick(),
};

const SlipTickAdvice kAdvice[] = {
    {"box18",
     "This is the fair market value of all the property held by the RRIF at the time of the "
     "annuitant's death.\nFor more information on how to report this amount, see Guide T4040, "
     "RRSPs and Other Registered Plans for Retirement."},
    {"box26",
     "Your spouse or common-law partner may have to include in income part or all of the amounts "
     "in boxes 20 or 24.\nUse form T2205 to calculate the income."},
};

}  // namespace

const SlipLayout kT4RIFLayout = {
    .download = true,
    .notes = true,
    .sinCopy = "box12",
    .page0First = kPage0,
    .page1 = kPage1,
    .tickAdvice = kAdvice,
};

namespace {

using F = FormT4RIF;

// The first three rows share spousal_cal, and each lists its own box beside box26. Fields of this
// slip are named alone; those of another form carry its name and a plus sign.
const Calc<F> kCalcs[] = {
    {"box16_1", &F::spousal_cal, {"box16", "box26"}},
    {"box20_1", &F::spousal_cal, {"box20", "box26"}},
    {"box24_1", &F::spousal_cal, {"box24", "box26"}},
    {"line13000", &F::line13000_cal, {"box22", "deceased_RRIF", "death_of_spouse", "box18"}},
    {"line130001", &F::line130001_cal, {"box22", "deceased_RRIF", "death_of_spouse"}},
    {"line130002", &F::line130002_cal,
     {"box16", "box20", "box26", "box22", "deceased_RRIF", "death_of_spouse"}},
    {"line23200", &F::line23200_cal, {"box22"}},
    {"line53450", &F::line53450_cal, {"box22", "box28", "income_tax_withheld"}},
    {"pension_tax", &F::pension_tax_cal,
     {"line130002", "line130001", "box28", "T1WS+line30100_line1", "T1WS+line31400_line4",
      "line13000"}},
};

}  // namespace

const MethodTable& FormT4RIF::methods() const {
  static const MethodTable t = slipMethods<F>(kT4RIFLayout, kCalcs);
  return t;
}

class FormT4RIFs : public SlipForms<FormT4RIF> {
 public:
  FormT4RIFs() : SlipForms("T4RIF", kT4RIFLayout, kCalcs) {}
};

LEDGER_FORM_FACTORY(FormT4RIFs)

}  // namespace ledger
