// T4RSP slip, statement of RRSP income: one copy per slip. Each copy splits
// the slip into RRSP income, the amounts of a spousal plan for form T2205,
// a negative box 28 as a deduction, and box 16 annuity payments routed as
// pension income by age or on the spouse's death.
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"
#include "forms/slips/PensionSlip.h"

namespace ledger {

using namespace lines;

// Splits one RRSP slip into separate results by three independent tests. The sign of box 28
// decides between income and deduction, the answer in box 24 decides whether boxes 20, 22 and 26
// count in line12900 or in line12900_1, and box 16 is divided by pension route. The pension tax is
// worked out from the stored pensionAmount and pensionAmount1, and the spouse's share from the
// stored spouse_line30100_line1, so those fields must be up to date first.
extern const SlipLayout kT4RSPLayout;

class FormT4RSP : public PensionSlip {
 public:
  FormT4RSP() : PensionSlip(kT4RSPLayout) {}
  const MethodTable& methods() const override;

  // The spouse's SIN, read as a number.
  void box36_cal() { store(fieldValue("spouse_SIN", "ID").num()); }
  // Box 28 stays in this line even for a spousal plan; only the withdrawals move. With box 28 at
  // -300 and box 22 at 1,000, an ordinary plan gives 1,000 here and 300 on line23200. A spousal
  // plan gives 0 here and 1,000 on line12900_1.
  void line12900_cal() {
    store(atLeastZero(amount("box28")) + (spousalPlan() ? 0 : withdrawals()));
  }
  // The exact counterpart of the test in line12900_cal, so the withdrawals land in one of the two
  // lines and never in both.
  void line12900_1_cal() { store(spousalPlan() ? withdrawals() : 0); }
  // A negative box 28 is a deduction; 0 gives 0, never "-0".
  void line23200_cal() { store(amount("box28") < 0 ? -amount("box28") : 0); }
  // This method and the next two pass the same box 16 and differ only in the route they ask for.
  // As the calculation table shows, the spouse's death route needs no age input, while the other
  // two do.
  void pensionAmount_cal() { store(part(amount("box16"), PensionRoute::Pension)); }
  void pensionAmount1_cal() { store(part(amount("box16"), PensionRoute::OnSpouseDeath)); }
  void nonPensionAmount_cal() { store(part(amount("box16"), PensionRoute::NotPension)); }
  void spouse_nonPensionAmount_cal() {
    // Uses spousePart instead of part: the result depends on the spouse's own age line, not on the
    // taxpayer's.
    store(spousePart(amount("box16"), PensionRoute::NotPension));
  }
  void pension_tax_cal() {
    // Only the two pension routes are added; nonPensionAmount stays out. Box 30 is passed whole,
    // without the comparison against the worksheet that the T4RIF slip makes first.
    store(pensionTax(amount("pensionAmount") + amount("pensionAmount1"), amount("box30")));
  }

 private:
  // Box 24 marked yes: a spousal or common-law partner plan.
  static bool spousalPlan() { return ticked("box24_yes"); }
  // Kept in one place so that both lines that use it always move the same three boxes.
  static double withdrawals() { return amount("box20") + amount("box22") + amount("box26"); }
};

namespace {

using rows::money;
using rows::text;

// The results shown on page 0. box36 is worked out as well, but its row is on page 1 among the
// boxes of the slip.
const FieldSpec kPage0[] = {
    money("line12900", 0),   money("line12900_1", 0),      money("line23200", 0),
    money("pensionAmount", 0), money("pensionAmount1", 0), money("nonPensionAmount", 0),
    money("pension_tax", 0), spouseAgeTestRow(),           money("spouse_nonPensionAmount", 0),
};

constexpr BoxGroup kSpouseContributor{"Spouse or common-law partner contributor"};

// Box 28 needs kSigned, because a negative entry is what feeds line23200. Boxes 18, 25, 27, 34, 35
// and 40 are entered here, but no calculation in this slip's table reads them.
const FieldSpec kPage1[] = {
    slipRows::yearText().under("Slip"),
    money("box16", 1, "16 Annuity payments").under("Amounts"),
    money("box18", 1, "18 Refund of premiums"),
    money("box20", 1, "20 Refund of excess contributions"),
    money("box22", 1, "22 Withdrawal and commutation payments"),
    money("box25", 1, "25 LLP withdrawal"),
    money("box26", 1, "26 Amounts deemed received on deregistration"),
    {"box28", kMoney, kSigned, nullptr, 1, nullptr, "28 Other income or deductions"},
    money("box30", 1, "30 Income tax deducted"),
    money("box34", 1, "34 Amounts deemed received on death"),
    money("box27", 1, "27 HBP withdrawal"),
    money("box35", 1, "35 Transfers on breakdown of marriage or common-law partnership"),
    text("box24_yes", 1, "24 Spouse or common-law partner contributor: yes")
        .answers(kSpouseContributor, "Yes"),
    text("box24_no", 1, "24 Spouse or common-law partner contributor: no")
        .answers(kSpouseContributor, "No"),
    {"box36", kSIN, 0, nullptr, 1, nullptr, "36 Spouse's or common-law partner's SIN"},
    text("recipient_last_name", 1, "Recipient's last name").under("Recipient"),
    text("recipient_first_name", 1, "Recipient's first name"),
    text("recipient_initials", 1, "Initials"),
    slipRows::sinCopy("box12", "12 Social insurance number"),
    text("box14", 1, "14 Contract number"),
    text("box60", 1, "60 Name of payer").under("Payer"),
    text("box61", 1, "61 Account number"),
    money("box40", 1, "40 Tax-paid amount").under("Other amounts"),
    text("death_of_spouse", 1,
         "Tick if box 16 was received because of the death of your spouse or common-law partner")
        .tick()
        .under("About this slip"),
};

// With neither box ticked the plan is treated as not spousal, because spousalPlan reads box24_yes
// alone.
const SlipExclusivePair kExclusive[] = {{"box24_yes", "box24_no"}};
const SlipTickAdvice kAdvice[] = {
    {"box24_yes",
     "Your spouse or common-law partner may have to include in income part or all of the amounts "
     "in boxes 20, 22, or 26.\nUse form T2205 to calculate the income."},
    {"box34",
     "The amount reported on the deceased annuitant's final return may be reduced.\nFor more "
     "information, refer to CRA Guide T4040, RRSPs and Other Registered Plans for Retirement."},
};

}  // namespace

const SlipLayout kT4RSPLayout = {
    .download = true,
    .notes = true,
    .sinCopy = "box12",
    .page0First = kPage0,
    .page1 = kPage1,
    .exclusive = kExclusive,
    .tickAdvice = kAdvice,
};

namespace {

using F = FormT4RSP;

// spouse_line30100_line1_cal is inherited, not declared in this class; C++ converts a pointer to a
// base class method to one of the derived class, so it fits the table. Its result is an input of
// spouse_nonPensionAmount two rows on.
const Calc<F> kCalcs[] = {
    {"box36", &F::box36_cal, {"ID+spouse_SIN"}},
    {"line12900", &F::line12900_cal, {"box28", "box24_yes", "box20", "box22", "box26"}},
    {"line12900_1", &F::line12900_1_cal, {"box24_yes", "box20", "box22", "box26"}},
    {"line23200", &F::line23200_cal, {"box28"}},
    {"pensionAmount", &F::pensionAmount_cal, {"box16", "death_of_spouse", "T1WS+line30100_line1"}},
    {"pensionAmount1", &F::pensionAmount1_cal, {"box16", "death_of_spouse"}},
    {"nonPensionAmount", &F::nonPensionAmount_cal,
     {"box16", "death_of_spouse", "T1WS+line30100_line1"}},
    {"spouse_line30100_line1", &F::spouse_line30100_line1_cal, {"T1WS+line30100_line1"}},
    {"spouse_nonPensionAmount", &F::spouse_nonPensionAmount_cal,
     {"box16", "death_of_spouse", "spouse_line30100_line1"}},
    {"pension_tax", &F::pension_tax_cal, {"pensionAmount", "pensionAmount1", "box30"}},
};

}  // namespace

const MethodTable& FormT4RSP::methods() const {
  static const MethodTable t = slipMethods<F>(kT4RSPLayout, kCalcs);
  return t;
}

class FormT4RSPs : public SlipForms<FormT4RSP> {
 public:
  // Takes the same kCalcs as methods() above, so a row added to the table reaches both.
  FormT4RSPs() : SlipForms("T4RSP", kT4RSPLayout, kCalcs) {}
};

LEDGER_FORM_FACTORY(FormT4RSPs)

}  // namespace ledger
