// T4A slip, pension, retirement, annuity and other income: one copy per
// slip. The twelve other-information rows carry three-digit codes; each
// copy spreads them over one box per code and works out what the return
// takes from the slip: other employment income, pension income by age or
// on the spouse's death, other income, the education amounts and the tax
// that goes with pension income.
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/slips/PensionSlip.h"

namespace ledger {

using namespace lines;

// Turns the boxes of one T4A copy into page 0 lines, each worked out by a small method that reads
// fields by name and stores a single result. The tables list the fields, codes and advice,
// kT4ALayout gathers them, and kCalcs ties every calculated line to its method and the fields it
// reads. Results feed one another: pension_tax reads line11500 and line11500_1, and the spouse's
// amount reads the spouse's age test. The user's ticks steer the split, and entries are checked
// only in the code fields of the pairs.
extern const SlipLayout kT4ALayout;

namespace {

// Part of a research or education grant that is not income.
constexpr double kEducationExemption = 500;

// Reads each named box of the slip and adds them up. The names are plain strings, so a box added
// to a sum here must also be added to the matching row of kCalcs.
double sumOf(std::initializer_list<const char*> boxes) {
  double s = 0;
  for (const char* b : boxes) s += amount(b);
  return s;
}

}  // namespace

class FormT4A : public PensionSlip {
 public:
  FormT4A() : PensionSlip(kT4ALayout) {}
  bool form_validate(FieldData& f) override;
  const MethodTable& methods() const override;

  void line10400_cal() {
    store(sumOf({"box104", "box107", "box118", "box119", "box127", "box132", "box152", "box156"}));
  }
  // The eligible tick brings this line to 0 and otherwise passes box 105 on whole. The exemption
  // is not taken off here but in earnedIncome.
  void educationAmount_cal() { store(eligible() ? 0 : amount("box105")); }
  void tuitionAssistance_cal() { store(eligible() ? 0 : amount("box196")); }
  // Only the part above the exemption counts, and only without the eligible tick: box 105 of 3,000
  // gives 2,500, while 500 or less gives 0 and never a negative amount.
  void earnedIncome_cal() {
    store(!eligible() && amount("box105") > kEducationExemption
              ? amount("box105") - kEducationExemption
              : 0);
  }
  // This line, line11500_1 and line13000 hand the same annuities sum to part(), each with a
  // different route. The three must keep using the same sum, or an amount could be counted twice
  // or lost between them.
  void line11500_cal() { store(part(annuities(), PensionRoute::Pension)); }
  void line11500_1_cal() { store(part(annuities(), PensionRoute::OnSpouseDeath)); }
  void nonPensionAmount_cal() { store(part(amount("box024"), PensionRoute::NotPension)); }
  // Same box and route as nonPensionAmount, but tested with the spouse's own field,
  // spouse_line30100_line1, which an inherited method works out.
  void spouse_nonPensionAmount_cal() {
    store(spousePart(amount("box024"), PensionRoute::NotPension));
  }
  // Pension here is box 016 plus whatever the two annuity lines kept, so those lines have to be
  // worked out first. The tax is box 022 less the part the user sets aside, floored at zero: 1,000
  // withheld with 1,200 set aside gives 0.
  void pension_tax_cal() {
    const double pension = amount("box016") + amount("line11500") + amount("line11500_1");
    store(pensionTax(pension, atLeastZero(amount("box022") - amount("non_pension_tax"))));
  }
  void line12500_cal() { store(amount("box131")); }
  void line13000_cal();
  void line53450_cal();
  // Names no target because two rows of kCalcs share it; store() writes to the line being worked
  // out.
  void box040_cal() { store(amount("box040")); }  // line68270, line68280
  // The tick copies box 016 here but does not remove it from pension_tax, which counts box 016
  // either way.
  void SPP_pension_cal() { store(ticked("SPP") ? amount("box016") : 0); }

 private:
  bool eligible() const { return ticked("education_amount_eligible"); }
  // Box 024 and codes 133 and 194 go together to one place.
  static double annuities() { return sumOf({"box024", "box133", "box194"}); }
};

namespace {

using rows::money;
using rows::text;

const FieldSpec kPage0Lines[] = {
    money("line10400", 0),
    money("line11500", 0),
    money("line11500_1", 0),
    money("line12500", 0),
    money("line13000", 0),
    money("educationAmount", 0),
    money("tuitionAssistance", 0),
    money("line53450", 0),
    money("line68280", 0),
    money("line68270", 0),
    money("earnedIncome", 0),
    money("nonPensionAmount", 0),
    spouseAgeTestRow(),
    money("spouse_nonPensionAmount", 0),
    money("pension_tax", 0),
    money("SPP_pension", 0),
};

const FieldSpec kPage1[] = {
    text("payer_name1", 1, "Payer's name").under("Payer"),
    text("payer_name2", 1, "Payer's name (line 2)"),
    text("payer_name3", 1, "Payer's name (line 3)"),
    text("payer_name4", 1, "Payer's name (line 4)"),
    text("payer_name5", 1, "Payer's name (line 5)"),
    text("account_number", 1, "Payer's account number"),
    slipRows::yearText(),
    slipRows::sinCopy("SIN", "012 Social insurance number").under("Recipient"),
    text("box061", 1, "061 Payer's program account number"),
    text("box013", 1, "013 Recipient's program account number"),
    text("recipient_last_name", 1, "Recipient's last name"),
    text("recipient_first_name", 1, "Recipient's first name"),
    text("recipient_initiales", 1, "Initials"),
    money("box016", 1, "016 Pension or superannuation").under("Amounts"),
    money("box018", 1, "018 Lump-sum payments"),
    money("box020", 1, "020 Self-employed commissions"),
    money("box022", 1, "022 Income tax deducted"),
    money("box024", 1, "024 Annuities"),
    money("box048", 1, "048 Fees for services"),
};

const FieldSpec kPage1AfterPairs[] = {
    text("education_amount_eligible", 1, "Education Amount Eligible").tick().under("About this slip"),
    text("income_tax_withheld", 1, "Tick if income tax was withheld on this slip's income").tick(),
    money("amount_tax_withheld", 1, "Amount of income on which tax was withheld"),
    text("SPP", 1, "Tick if box 016 is a pension the pension income amount leaves out").tick(),
    text("no130", 1, "Tick if code 028 was claimed on a line other than line 13000").tick(),
    text("death_of_spouse", 1,
         "Tick if received because of the death of your spouse or common-law partner")
        .tick(),
    money("non_pension_tax", 1, "Part of box 022 that is not tax on pension income"),
};

// Codes are text, so leading zeros matter. Boxes 016, 018, 020, 022, 024 and 048 are absent
// because they have fields of their own on page 1.
constexpr const char* kCodes[] = {
    "014", "028", "030", "032", "034", "036", "040", "042", "046", "102", "104", "105", "106", "107",
    "108", "109", "110", "111", "115", "116", "117", "118", "119", "122", "123", "124", "125", "126",
    "127", "128", "129", "130", "131", "132", "133", "134", "135", "136", "142", "143", "144", "146",
    "148", "150", "152", "154", "156", "158", "162", "180", "190", "194", "195", "196"};
// Catches an entry dropped or added by accident, though not a mistyped one; change the number
// together with the list.
static_assert(std::size(kCodes) == 54, "the T4A has 54 other-information codes");

const SlipTickAdvice kAmountAdvice[] = {
    {"box020", "You need to use form T2125 to calculate your net commission income."},
    {"box048", "You need to use form T2125 to calculate your net business/commission income."},
};

// The advice for 104, 106 and 107 matters to the results: those boxes are added in as entered,
// with no expense, exclusion or contribution taken off, so the user must enter net amounts.
const SlipCodeAdvice kCodeAdvice[] = {
    {{"028"},
     "If the amount of box 028 has been claimed on a line of T1 other than 13000, check the flag "
     "below."},
    {{"030"},
     "Do not enter box 030 if it was for goods or services you consumed and for which you cannot "
     "deduct the cost when you calculate your income."},
    {{"104"},
     "Subtract your expenses from the grant you received and enter the net amount in box 104."},
    {{"105"},
     "If you received the amount in box 105 (other than an artist's project grant) for a program "
     "for which you can claim the education amount for this tax year, you can claim some "
     "deduction for the income.\n\nTo claim the deduction, check box Education Amount Eligible."},
    {{"106"},
     "You may be able to exclude up to $10,000 from income. The total tax-free amount for all "
     "years cannot be more than $10,000.\nEnter in box 106 death benefits exceed the tax-free "
     "amount."},
    {{"107"},
     "Enter in box 107 the amount you received, minus contributions you made to the plan after "
     "1967, if you did not use them on a previous year's return."},
    {{"135"}, "Please add form MEDICAL to enter the medical expenses."},
};

}  // namespace

// The extern declaration near the top gives this constant external linkage and lets the
// constructor name it before this point. Designated initializers must follow the member order of
// SlipLayout.
const SlipLayout kT4ALayout = {
    .download = true,
    .notes = true,
    .sinCopy = "SIN",
    .pairs = 12,
    .codeKind = SlipCodeKind::Text,
    .codes = kCodes,
    .page0First = kPage0Lines,
    .page1 = kPage1,
    .page1AfterPairs = kPage1AfterPairs,
    .tickAdvice = kAmountAdvice,
    .codeAdvice = kCodeAdvice,
};

// Other income: lump sums, the other-income codes and, before 65, the
// annuities.
void FormT4A::line13000_cal() {
  double v = amount("box018");
  // The tick leaves out box 028, despite its name; box 130 is added below in either case.
  if (!ticked("no130")) v += amount("box028");
  v += sumOf({"box030", "box040", "box042", "box106", "box109", "box117", "box123", "box125",
              "box129", "box130", "box134", "box136", "box150", "box154"});
  v += part(annuities(), PensionRoute::NotPension);
  store(v);
}

// Filing line 53450: the amount the user gives, or the slip's income boxes
// when tax was withheld on them.
void FormT4A::line53450_cal() {
  // An amount from the user wins outright, whatever box 022 and the tick say. Zero counts as not
  // given.
  if (amount("amount_tax_withheld") != 0) return store(amount("amount_tax_withheld"));
  // Both signs of withholding are needed: a tick with an empty box 022 still gives 0.
  if (amount("box022") == 0 || !ticked("income_tax_withheld")) return storeWhole(0);
  store(sumOf({"box018", "box020", "box028", "box030", "box040", "box042", "box104",
               "box105", "box106", "box107", "box109", "box117", "box118", "box119",
               "box123", "box125", "box127", "box129", "box130", "box132", "box134",
               "box136", "box150", "box152", "box154", "box156"}));
}

// Codes 014 and 036 are the agency's own.
bool FormT4A::form_validate(FieldData& f) {
  // Entries in other fields pass unchecked; only the code half of a pair can hold a code to
  // refuse.
  if (!isPairCode(nameOf(f))) return true;
  const std::string& v = checkedEntry();
  if (v == "014" || v == "036") {
    setMsgBox("Don't enter box 014 or box 036. These boxes are used by CRA only.");
    return false;
  }
  return true;
}

namespace {

using F = FormT4A;

// Each row gives the line, its method and the fields it depends on, with a form prefix such as
// T1WS+ for fields elsewhere. Reads made through helpers are listed too: a row using annuities()
// names its three boxes, and one using part() names death_of_spouse.
const Calc<F> kCalcs[] = {
    {"line10400", &F::line10400_cal,
     {"box104", "box107", "box118", "box119", "box127", "box132", "box152", "box156"}},
    {"educationAmount", &F::educationAmount_cal, {"box105", "education_amount_eligible"}},
    {"tuitionAssistance", &F::tuitionAssistance_cal, {"box196", "education_amount_eligible"}},
    {"earnedIncome", &F::earnedIncome_cal, {"box105", "education_amount_eligible"}},
    {"line11500", &F::line11500_cal,
     {"death_of_spouse", "T1WS+line30100_line1", "box024", "box133", "box194"}},
    {"line11500_1", &F::line11500_1_cal, {"death_of_spouse", "box024", "box133", "box194"}},
    {"nonPensionAmount", &F::nonPensionAmount_cal,
     {"death_of_spouse", "T1WS+line30100_line1", "box024"}},
    {"spouse_line30100_line1", &F::spouse_line30100_line1_cal, {"T1WS+line30100_line1"}},
    {"spouse_nonPensionAmount", &F::spouse_nonPensionAmount_cal,
     {"death_of_spouse", "spouse_line30100_line1", "box024"}},
    {"pension_tax", &F::pension_tax_cal,
     {"box016", "line11500", "line11500_1", "box022", "non_pension_tax"}},
    {"line12500", &F::line12500_cal, {"box131"}},
    {"line13000", &F::line13000_cal,
     {"box018", "box028", "no130", "box030", "box040", "box042", "box106", "box109", "box117",
      "box123", "box125", "box129", "box130", "box134", "box136", "box150", "box154", "box024",
      "box133", "box194", "death_of_spouse", "T1WS+line30100_line1"}},
    {"line53450", &F::line53450_cal,
     {"amount_tax_withheld", "box022", "income_tax_withheld", "box018", "box020", "box028",
      "box030", "box040", "box042", "box104", "box105", "box106", "box107", "box109", "box117",
      "box118", "box119", "box123", "box125", "box127", "box129", "box130", "box132", "box134",
      "box136", "box150", "box152", "box154", "box156"}},
    {"line68280", &F::box040_cal, {"box040"}},
    {"line68270", &F::box040_cal, {"box040"}},
    {"SPP_pension", &F::SPP_pension_cal, {"box016", "SPP"}},
};

}  // namespace

const MethodTable& FormT4A::methods() const {
  // Built on the first call and then shared by all copies, so the returned reference stays valid
  // and nothing particular to one slip may go into it.
  static const MethodTable t = slipMethods<F>(kT4ALayout, kCalcs);
  return t;
}

// The set of T4A copies, and the class the factory is given. It takes the same layout and kCalcs
// as methods(), so the set and its copies work from one description.
class FormT4As : public SlipForms<FormT4A> {
 public:
  FormT4As() : SlipForms("T4A", kT4ALayout, kCalcs) {}
};

LEDGER_FORM_FACTORY(FormT4As)

}  // namespace ledger
