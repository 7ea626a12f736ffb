// Form APPENDIX: the answers, marks and amounts of a return that the
// agency's forms have no field for: the marital status of last year and of
// this year and the flags worked out from them, a bankruptcy in the year,
// part-year residence amounts, the parts of T1 income and deduction lines,
// foreign pensions by country, amounts read from the spouse's return and
// the marks only the filing tables and the review read. Never printed.
#include <iterator>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/Value.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/common/RowRuns.h"
#include "platform/Platform.h"

namespace ledger {

using namespace lines;

// Holds the answers, marks and amounts the filer enters and works out totals, copies and 1-or-0
// flags from them for the rest of the return. `add_fields` declares the rows of `kFields`;
// `kCalcs` ties calculated fields to a method and to the sources whose change calls for it again.
// An entry passes `form_validate`, which can refuse it, while `Form_Change` keeps option boxes
// exclusive and then guards the marital status. The foreign pension columns take another path:
// `trigger1_cal` writes them from outside, and their own method leaves them alone.
class FormAPPENDIX : public FormData {
 public:
  void add_fields() override;
  void init_value() override;
  bool form_validate(FieldData& f) override;
  void Form_Change(FieldData& f) override;
  const MethodTable& methods() const override;

  // The read names this form's own field. What points it at the other return is the `spouse(...)`
  // mark on the row in `kFields`, so that mark has to stay with the method. `medicalFromSpouse`,
  // `line55370` and the other fields marked this way work alike.
  void spouseT2201_spouse_cal() { storeText(fieldValue("spouseT2201").text()); }
  void spouse_split_income_cal() { store(amount("line68360", "T1206")); }
  // Expenses above the grants count as 0 instead of going negative, so they cannot eat into other
  // employment income: grants of 5,000 with expenses of 6,200 give 0, not -1,200.
  void line10400_4_cal() { store(atLeastZero(amount("line10400_2") - amount("line10400_3"))); }
  // The total below reads this copy and not `line10400_4`, so a change in grants travels through
  // `line10400_4`, then `line10400_41`, then `line10400_7`.
  void line10400_41_cal() { store(amount("line10400_4")); }
  // With `line10400_1` at 1,000, grants of 5,000, grant expenses of 2,000 and the other parts at
  // 0, the copy holds 3,000 and the total is 4,000.
  void line10400_7_cal() {
    store(amount("line10400_1") + amount("line10400_41") + amount("line10400_5") + amount("line10400_6"));
  }
  // Both foreign pension amounts enter the total in full; the deduction rates in their labels are
  // not applied here.
  void line11500_3_cal() { store(amount("line11500_1") + amount("line11500_1_1") + amount("line11500_2")); }
  void line13000_3_cal() { store(amount("line13000_1") + amount("line13000_2")); }
  // A new part has to be added twice, in this sum and in the field's source list in `kCalcs`; with
  // the sum alone, a change to the part would not bring the total up to date. `line23200_23` is
  // also read by itself, for `line55380`.
  void line23200_5_cal() {
    store(amount("line23200_1") + amount("line23200_11") + amount("line23200_2") + amount("line23200_21") +
          amount("line23200_23") + amount("line23200_3") + amount("line23200_4"));
  }
  void line25600_4_cal() {
    store(amount("line25600_0") + amount("line25600_1") + amount("line25600_2") + amount("line25600_3"));
  }
  void medicalFromSpouse_cal() { store(amount("medicalToSpouse")); }
  void line52300_cal() { store(amount("line52300", "S3")); }
  void line53440_cal() { store(amount("line53440", "T1032")); }
  void line55370_cal() { store(amount("line12500", "T1")); }
  void line55380_cal() { store(amount("line23200_23")); }
  // On a couple's file the spouse's date of death is the one the spouse's
  // own return gives; on a single return the filer enters it here.
  void decease_year_cal() { storeWhole(amount("deceased_year", "ID")); }
  void decease_month_cal() { storeWhole(amount("deceased_month", "ID")); }
  void decease_day_cal() { storeWhole(amount("deceased_day", "ID")); }
  // Passing true makes the first test of `transferFromSpouse` also ask for the `No90DaySeparation`
  // box; `line55220` passes false and does without it. Both flags are stored as 1 or 0, not as a
  // tick mark.
  void line57730_cal() { storeWhole(transferFromSpouse(true) ? 1 : 0); }
  void line55220_cal() { storeWhole(transferFromSpouse(false) ? 1 : 0); }
  void line55220_1_cal();
  void trigger1_cal();
  // The country columns change only through trigger1, which writes them.
  void column_cal() {}

 private:
  // `ninetyDays` matters to the first of the two status tests alone. Neither the case of a spouse
  // who died in the year nor the second test looks at it.
  static bool transferFromSpouse(bool ninetyDays);
  void maritalStatusLock(const FieldData& f);
};

namespace {

using rows::money;
using rows::signedMoney;
using rows::number;
using rows::text;
using rows::box;
using rows::date;
using rows::spouse;

constexpr bool kSpouse = true;

// The foreign pension amounts, each with five country columns.
constexpr const char* kPensions[] = {"line11500_1", "line11500_1_1"};
// The column count sizes the declared runs, the loop that writes the columns, and their methods
// and sources, so these stay in step. Column numbers run from 0 to 4. The label of
// `foreign_country` states that range in words and does not follow this constant.
constexpr int kCountries = 5;

// Page 0 comes first, with the worked-out flags, the bankruptcy entries and the country columns;
// the page 1 rows follow. A row with two trailing numbers stands for a run of fields:
// `line11500_1_country` with 0 and 4 declares `line11500_1_country0` to `line11500_1_country4`,
// the names `columnName` builds. Fields are looked up by these names throughout the form, so
// renaming a row means renaming its uses in the methods, `kCalcs` and `kPairs`.
const FieldRun kFields[] = {
    {number("line57730", 0)},
    {number("line55220", 0)},
    {number("line55220_1", 0)},
    {rows::spouse(rows::text("spouseT2201_spouse", 0))},
    {number("bankruptRate", 0, "Proration factor of credits in the year of bankruptcy", "10", "0")},
    {box("preBankrupt", 0, "Return for the period before the bankruptcy")},
    {date("bankrupt_year", kYear, 0, "Date of bankruptcy: year")},
    {date("bankrupt_month", kMonth, 0, "Date of bankruptcy: month")},
    {date("bankrupt_day", kDay, 0, "Date of bankruptcy: day")},
    {signedMoney("inBankruptcyNetIncome", 0, "Net income before the bankruptcy")},
    {signedMoney("inBankruptcyNetIncome1", 0, "Net income before the bankruptcy (other period)")},
    {signedMoney("postBankruptcyNetIncome", 0, "Net income after the bankruptcy")},
    {signedMoney("postBankruptcyNetIncome1", 0, "Net income after the bankruptcy (other period)")},
    {signedMoney("postBankruptcyTaxableIncome", 0, "Taxable income after the bankruptcy")},
    {money("trigger1", 0)},
    {money("line11500_1_country", 0, "Foreign pension, country column"), 0, kCountries - 1},
    {money("line11500_1_1_country", 0, "Foreign pension (50 %), country column"), 0, kCountries - 1},

    {box("firstTime_yes", 1, "First return filed: yes")},
    {box("firstTime_no", 1, "First return filed: no")},
    {rows::careOf("care_of_line", 1, "Care of")},
    {box("priorYear", 1, "Return filed for the prior year")},
    {box("NoPriorYear", 1, "No return filed for the prior year")},
    {box("marriageChange", 1, "Marital status changed in the year")},
    {box("marriedLastYear", 1, "Last year: married")},
    {box("commonLawLastYear", 1, "Last year: living common-law")},
    {box("widowedLastYear", 1, "Last year: widowed")},
    {box("divorcedLastYear", 1, "Last year: divorced")},
    {box("separatedLastYear", 1, "Last year: separated")},
    {box("singleLastYear", 1, "Last year: single")},
    {box("marriedThisYear", 1, "This year: married")},
    {box("commonLawThisYear", 1, "This year: living common-law")},
    {box("widowedThisYear", 1, "This year: widowed")},
    {box("divorcedThisYear", 1, "This year: divorced")},
    {box("separatedThisYear", 1, "This year: separated")},
    {box("singleThisYear", 1, "This year: single")},
    {spouse(date("decease_year", kYear, 1, "Date of the spouse's death: year"))},
    {spouse(date("decease_month", kMonth, 1, "Date of the spouse's death: month"))},
    {spouse(date("decease_day", kDay, 1, "Date of the spouse's death: day"))},
    {box("90DaySeparation", 1, "Separated for 90 days or more")},
    {box("No90DaySeparation", 1, "Not separated for 90 days or more")},
    {box("currYearSeparation", 1, "Separated at some time in the year")},
    {box("spouseNonResident", 1, "Spouse is non-resident")},
    {signedMoney("line52630", 1, "52630 Spouse's net income while a resident")},
    {signedMoney("line52670", 1, "52670 Spouse's net income while a non-resident")},
    {signedMoney("line52920", 1, "52920 Income from Canada while a non-resident")},
    {signedMoney("line52930", 1, "52930 Income from outside Canada while a non-resident")},
    {box("spouseT2201", 1, "The agency holds an approved T2201 for the spouse")},
    {box("noSpouseT2201", 1, "No approved T2201 for the spouse")},
    {spouse(money("spouse_split_income", 1, "Spouse's split income"))},
    {box("priorElection_yes", 1, "Prior election to stop CPP contributions: yes")},
    {box("priorElection_no", 1, "Prior election to stop CPP contributions: no")},
    {box("CPT30_yes", 1, "Election on CPT30: yes")},
    {box("CPT30_no", 1, "Election on CPT30: no")},
    {box("S8_yes", 1, "Election on schedule 8: yes")},
    {box("S8_no", 1, "Election on schedule 8: no")},
    {box("S8_1_yes", 1, "Election on schedule 8 (second period): yes")},
    {box("S8_1_no", 1, "Election on schedule 8 (second period): no")},
    {box("CPT30_revoke_yes", 1, "Revocation on CPT30: yes")},
    {box("CPT30_revoke_no", 1, "Revocation on CPT30: no")},
    {box("S8_revoke_yes", 1, "Revocation on schedule 8: yes")},
    {box("S8_revoke_no", 1, "Revocation on schedule 8: no")},
    {box("S8_revoke_1_yes", 1, "Revocation on schedule 8 (second period): yes")},
    {box("S8_revoke_1_no", 1, "Revocation on schedule 8 (second period): no")},
    {money("line10130_1", 1, "10130 Wage loss replacement contributions")},
    {money("line10130_2", 1, "Wage loss replacement contributions repaid")},
    {money("line10400_1", 1, "Other employment income")},
    {money("line10400_2", 1, "Research grants")},
    {money("line10400_3", 1, "Research expenses")},
    {money("line10400_4", 1, "Net research grants")},
    {money("line10400_41", 1, "Net research grants")},
    {money("line10400_5", 1, "Other employment income (second part)")},
    {money("line10400_6", 1, "Other employment income (third part)")},
    {text("line10400_61", 1, "Description")},
    {money("line10400_7", 1, "Total other employment income (T1 line 10400)")},
    {number("foreign_country", 1, "Country column of the foreign pensions (0 to 4)")},
    {money("line11500_1", 1, "Foreign pension income (15 % deduction)")},
    {money("line11500_1_1", 1, "Foreign pension income (50 % deduction)")},
    {money("line11500_2", 1, "Other pensions and superannuation")},
    {money("line11500_3", 1, "Total pensions (T1 line 11500)")},
    {money("line11905_1", 1, "11905 Employment insurance maternity and parental benefits")},
    {signedMoney("line12200_1", 1, "Partnership income")},
    {signedMoney("line12200_2", 1, "Partnership income (second part)")},
    {text("otherIncome1", 1, "Other income: description")},
    {text("otherIncome2", 1, "Other income: description")},
    {money("line13000_1", 1, "Other income")},
    {money("line13000_2", 1, "Other income (second part)")},
    {money("line13000_3", 1, "Total other income (T1 line 13000)")},
    {money("line14500_1", 1, "14500 Social assistance payments")},
    {signedMoney("line17400_1", 1, "17400 Capital gains (schedule 3)")},
    {money("line21200_1", 1, "21200 Annual union, professional or like dues")},
    {money("line21699_1", 1, "21699 Business investment loss")},
    {text("employmentExpense", 1, "Employment expenses: description")},
    {money("line22900_1", 1, "22900 Other employment expenses")},
    {text("otherExpense1", 1, "Other expenses: description")},
    {text("otherExpense2", 1, "Other expenses: description")},
    {money("line23200_1", 1, "Other deductions")},
    {money("line23200_11", 1, "Other deductions (second part)")},
    {money("line23200_2", 1, "Other deductions (third part)")},
    {money("line23200_21", 1, "Other deductions (fourth part)")},
    {money("line23200_23", 1, "Other deductions (fifth part)")},
    {money("line23200_3", 1, "Other deductions (sixth part)")},
    {money("line23200_4", 1, "Other deductions (seventh part)")},
    {money("line23200_5", 1, "Total other deductions (T1 line 23200)")},
    {text("addDeduction1", 1, "Additional deductions: description")},
    {text("addDeduction2", 1, "Additional deductions: description")},
    {money("line25600_0", 1, "Additional deductions")},
    {money("line25600_1", 1, "Additional deductions (second part)")},
    {money("line25600_2", 1, "Additional deductions (third part)")},
    {money("line25600_3", 1, "Additional deductions (fourth part)")},
    {money("line25600_4", 1, "Total additional deductions (T1 line 25600)")},
    {money("medicalToSpouse", 1, "Medical expenses transferred to the spouse")},
    {spouse(money("medicalFromSpouse", 1, "Medical expenses transferred from the spouse"))},
    {money("BCLoggingIncome", 1, "British Columbia logging income", "0")},
    {money("BCLoggingTax", 1, "British Columbia logging tax paid", "0")},
    {money("QCLoggingIncome", 1, "Quebec logging income", "0")},
    {money("QCLoggingTax", 1, "Quebec logging tax paid", "0")},
    {money("line40900_1", 1, "40900 Federal political contributions")},
    {money("line68200", 1, "41800 Federal foreign tax credit on a specified foreign income")},
    {money("line50410", 1, "12700 Taxable capital gains")},
    {spouse(money("line52300", 1, "52300 Spouse's capital gains deduction"))},
    {spouse(money("line53440", 1, "53440 Spouse's amount from T1032"))},
    {money("line53450", 1, "53450 Income with tax withheld")},
    {money("line53470", 1, "53470 Amount filed on supplementary line 53470 with the T4 slips' box 71 amounts")},
    {money("line54950", 1, "54950 Farm losses under the restricted farm loss rules")},
    {money("line55070", 1, "55070 Self-employment income that is not earned income")},
    {spouse(money("line55370", 1, "55370 Spouse's universal child care benefit"))},
    {spouse(money("line55380", 1, "55380 Spouse's universal child care benefit repayment"))},
    {money("line55530", 1, "55530 Amount filed on supplementary line 55530")},
    {money("line55630", 1, "55630 Amount filed on supplementary line 55630")},
    {money("line55640", 1, "55640 Amount filed on supplementary line 55640")},
    {money("line57460", 1, "57460 Amount filed on supplementary line 57460")},
    {money("line57470", 1, "57470 Amount filed on supplementary line 57470")},
    {money("line57480", 1, "57480 Amount filed on supplementary line 57480")},
    {money("line58810", 1, "58810 Amount for RC383")},
    {money("line9907", 1, "9907 Annuity income included in line 11500")},
    {money("line9916", 1, "9916 Amount filed under information code 9916")},
    {box("volunteer", 1, "Volunteer preparer")},
    {box("refundCarry", 1, "Transfer the refund to the instalment account")},
    {box("noRefundCarry", 1, "Do not transfer the refund to the instalment account")},
    {box("limitPartnerLoss", 1, "53540 No limited partnership loss available for carry-forward")},
    {box("spouseCreditZero", 1, "8001 Spouse's credits are zero")},
    {box("communalMember", 1, "Member of a communal organization")},
    {box("noMBAssistance", 1, "9914 No provincial assistance received")},
    {box("noIncome", 1, "9915 No income")},
    {box("noOAS", 1, "9917 No Old Age Security received")},
    {box("spouseNoIncome", 1, "9918 The spouse's net income is nil")},
};

using F = FormAPPENDIX;

// These lists are macros because their names are pasted into the middle of braced source lists,
// which an array constant cannot do. They are undefined again right after the table.
#define SPOUSE_DEATH "decease_year", "decease_month", "decease_day"
// A source on another form is written as form, plus sign, field. All six status boxes of form ID
// are needed, since `transferFromSpouse` reads two of them as a union that holds and four as one
// that has ended.
#define ID_STATUS "ID+married", "ID+common_law", "ID+widowed", "ID+divorced", "ID+separated", "ID+single"
// Of the last-year boxes just the married and common-law ones are listed, because the flags ask
// only whether the year began with a spouse. The other last-year boxes do not affect them.
#define CHANGE_BOXES                                                                                     \
  "marriageChange", "marriedLastYear", "commonLawLastYear", "marriedThisYear", "commonLawThisYear",     \
      "widowedThisYear", "divorcedThisYear", "separatedThisYear", "singleThisYear"

// Each row names a field, the method that fills it and the fields that method reads. A read added
// to a method needs its source added here, or the result goes stale when that source changes.
// `line57730` lists `No90DaySeparation` and `line55220` does not, matching the argument each
// passes to `transferFromSpouse`.
const Calc<F> kCalcs[] = {
    {"spouseT2201_spouse", &F::spouseT2201_spouse_cal, {"spouseT2201"}},
    {"spouse_split_income", &F::spouse_split_income_cal, {"T1206+line68360"}},
    {"line10400_4", &F::line10400_4_cal, {"line10400_2", "line10400_3"}},
    {"line10400_41", &F::line10400_41_cal, {"line10400_4"}},
    {"line10400_7", &F::line10400_7_cal, {"line10400_1", "line10400_41", "line10400_5", "line10400_6"}},
    {"line11500_3", &F::line11500_3_cal, {"line11500_1", "line11500_1_1", "line11500_2"}},
    {"line13000_3", &F::line13000_3_cal, {"line13000_1", "line13000_2"}},
    {"line23200_5", &F::line23200_5_cal,
     {"line23200_1", "line23200_11", "line23200_2", "line23200_21", "line23200_23", "line23200_3",
      "line23200_4"}},
    {"line25600_4", &F::line25600_4_cal, {"line25600_0", "line25600_1", "line25600_2", "line25600_3"}},
    {"medicalFromSpouse", &F::medicalFromSpouse_cal, {"medicalToSpouse"}},
    {"line52300", &F::line52300_cal, {"S3+line52300"}},
    {"line53440", &F::line53440_cal, {"T1032+line53440"}},
    {"line55370", &F::line55370_cal, {"T1+line12500"}},
    {"line55380", &F::line55380_cal, {"line23200_23"}},
    {"decease_year", &F::decease_year_cal, {"ID+deceased_year"}},
    {"decease_month", &F::decease_month_cal, {"ID+deceased_month"}},
    {"decease_day", &F::decease_day_cal, {"ID+deceased_day"}},
    {"line57730", &F::line57730_cal, {CHANGE_BOXES, "No90DaySeparation", ID_STATUS, SPOUSE_DEATH}},
    {"line55220", &F::line55220_cal, {CHANGE_BOXES, ID_STATUS, SPOUSE_DEATH}},
    {"line55220_1", &F::line55220_1_cal,
     {"marriageChange", "marriedThisYear", "commonLawThisYear", "ID+widowed", "decease_year", "decease_month",
      "S6+line38101_yes"}},
    {"trigger1", &F::trigger1_cal, {"foreign_country", "line11500_1", "line11500_1_1"}},
};

#undef SPOUSE_DEATH
#undef ID_STATUS
#undef CHANGE_BOXES

// `columnName("line11500_1_1", 3)` gives `line11500_1_1_country3`. The middle part must match the
// run names in `kFields`, or the lookups in `trigger1_cal` find no column.
std::string columnName(const char* pension, int country) {
  return std::string(pension) + "_country" + std::to_string(country);
}

// The exclusive pairs of the form, applied in this order after any change.
constexpr const char* kPairs[][2] = {
    {"firstTime_yes", "firstTime_no"},       {"priorYear", "NoPriorYear"},
    {"LAST_YEAR", ""},                       {"THIS_YEAR", ""},
    {"90DaySeparation", "No90DaySeparation"}, {"spouseT2201", "noSpouseT2201"},
    {"priorElection_yes", "priorElection_no"}, {"CPT30_yes", "CPT30_no"},
    {"S8_yes", "S8_no"},                     {"S8_1_yes", "S8_1_no"},
    {"CPT30_revoke_yes", "CPT30_revoke_no"}, {"S8_revoke_yes", "S8_revoke_no"},
    {"S8_revoke_1_yes", "S8_revoke_1_no"},
};

// `Form_Change` passes these six by position as one exclusive group, and `maritalStatusLock` uses
// them to recognise a status box. An added name would reach the lock but not the group call, which
// spells out six indexes.
constexpr const char* kThisYear[] = {"marriedThisYear",   "commonLawThisYear", "widowedThisYear",
                                     "divorcedThisYear",  "separatedThisYear", "singleThisYear"};

}  // namespace

// A marital status change lets a return claim amounts transferred from the
// spouse. Test A: not married or common-law on form ID at the end of the
// year, after a year with a spouse (and, for line 57730, no 90-day
// separation). Test B: married or common-law on form ID after a year begun
// without a spouse, or with a status that ended during the year.
//
// On a couple's file whose other return is the final return of a spouse who
// died in the year, the survivor widowed on form ID keeps the transfers: the
// couple's returns show the union held until the death.
bool FormAPPENDIX::transferFromSpouse(bool ninetyDays) {
  // This case stands before the check of `marriageChange`, so a survivor keeps the transfers
  // without having ticked that box. The year is compared with the tax year as well as passing the
  // whole date on, so a death in an earlier year does not qualify.
  if (isCouple() && ticked("widowed", "ID") && amount("decease_year") == currTaxYear &&
      diedInTheYear(amount("decease_year"), amount("decease_month"), amount("decease_day")))
    return true;
  // Everything below depends on this box: status boxes left ticked without it give no transfer.
  if (!ticked("marriageChange")) return false;
  const bool partnerOnId = ticked("married", "ID") || ticked("common_law", "ID");
  const bool partnerLastYear = ticked("marriedLastYear") || ticked("commonLawLastYear");
  // A union formed and ended within the same year counts too: with no spouse last year, married
  // this year and divorced on form ID, the first test still passes on this value.
  const bool partnerThisYear = ticked("marriedThisYear") || ticked("commonLawThisYear");
  const bool endedOnId =
      ticked("widowed", "ID") || ticked("divorced", "ID") || ticked("separated", "ID") || ticked("single", "ID");
  // Married last year and separated on form ID passes at once for `line55220`; for `line57730` it
  // also needs the `No90DaySeparation` tick. The last condition keeps this test from passing while
  // form ID also shows a current union.
  if ((partnerLastYear || partnerThisYear) && (!ninetyDays || ticked("No90DaySeparation")) && endedOnId &&
      !partnerOnId)
    return true;
  // These are the this-year boxes of this form, not the form ID status. They record that a union
  // ended at some point, even if another is in place at the end of the year.
  const bool endedThisYear = ticked("widowedThisYear") || ticked("divorcedThisYear") ||
                             ticked("separatedThisYear") || ticked("singleThisYear");
  // Married on form ID and single last year gives true. Married on both dates gives false, unless
  // a this-year box such as `divorcedThisYear` shows that the earlier union ended before the
  // present one.
  return partnerOnId && (!partnerLastYear || endedThisYear);
}

// Here the union must have begun and ended by death in the same tax year, with the death in July
// or later: month 7 can give 1, month 6 gives 0. The tick on schedule 6 is needed as well. Unlike
// `transferFromSpouse`, this does not ask whether the file is a couple's.
void FormAPPENDIX::line55220_1_cal() {
  const bool widowedAfterJune = ticked("marriageChange") &&
                                (ticked("marriedThisYear") || ticked("commonLawThisYear")) &&
                                ticked("widowed", "ID") && amount("decease_year") == currTaxYear &&
                                amount("decease_month") > 6 && ticked("line38101_yes", "S6");
  storeWhole(widowedAfterJune ? 1 : 0);
}

// The foreign pensions go into the country column `foreign_country` names
// (column 0 when it is empty); every other column holds 0, and an index
// outside the five leaves every column at 0. Each column is stored in full
// so that what reads it follows.
void FormAPPENDIX::trigger1_cal() {
  // The index stays a double and is compared as it is, so a fraction such as 2.5 matches no column
  // and is not rounded to one.
  const double k = amount("foreign_country");
  // Both pensions use the same country. With `foreign_country` 2, `line11500_1` at 900 and
  // `line11500_1_1` at 400, `line11500_1_country2` receives 900, `line11500_1_1_country2` receives
  // 400 and the other eight columns receive 0. Writing the zeros is what empties the old column
  // when the country changes.
  for (const char* pension : kPensions) {
    const double amountOfPension = amount(pension);
    for (int i = 0; i < kCountries; ++i)
      if (FieldData* column = field(columnName(pension, i)))
        setValueOf(column, i == k ? fixedText(amountOfPension, 6) : std::string("0"));
  }
}

// Fields are found by name here, so they must have been declared by `add_fields` first.
void FormAPPENDIX::init_value() {
  // A factor of 1 leaves credits whole, which is the right start for a return without a
  // bankruptcy.
  setValueOf(field("bankruptRate"), "1");
  for (const char* kept : {"line52630", "line52670", "line52920", "line52930", "line23200_2"})
    noAutoClearOf(field(kept)) = true;
}

// Judges a new entry for `f` before it is accepted: `checkedEntry` gives the new text, while other
// fields are read as stored. Returning false after a message refuses the entry, and a field with
// no rule here is accepted.
bool FormAPPENDIX::form_validate(FieldData& f) {
  const std::string& name = nameOf(f);
  const std::string& entry = checkedEntry();
  const double entered = leadingNumber(entry);
  auto refuse = [](const char* message) {
    setMsgBox(message);
    return false;
  };
  // Reads the other half of a pair at its stored value. The new value of the field being changed
  // is in `entered`, so reading that field through this helper would compare against its old
  // amount.
  auto stored = [this](const char* other) { return numValueOf(field(other)); };

  // The pair is checked from both sides, and equal amounts pass. With income 500 and tax 80
  // stored, lowering the income to 60 is refused, and so is raising the tax to 600. While the
  // income is 0 a positive tax is refused, so the income is entered first, and when both go down
  // the tax is lowered first.
  if (name == "BCLoggingIncome" && entered < stored("BCLoggingTax"))
    return refuse("BC logging tax can't exceed BC logging income.");
  if (name == "BCLoggingTax" && entered > stored("BCLoggingIncome"))
    return refuse("BC logging tax can't exceed BC logging income.");
  if (name == "QCLoggingIncome" && entered < stored("QCLoggingTax"))
    return refuse("QC logging tax can't exceed QC logging income.");
  if (name == "QCLoggingTax" && entered > stored("QCLoggingIncome"))
    return refuse("QC logging tax can't exceed QC logging income.");

  // Only ticking a mark is refused: a mark the situation no longer allows
  // can always be taken off.
  if (name == "spouseNonResident" && !entry.empty()) {
    // The credit form of the province of residence is the one that counts; entries on another
    // province's form do not block the mark.
    const std::string& province = residenceProvince();
    // The test is on the text and not on the amount, so an entered 0 blocks the mark just as a
    // larger amount does.
    if (province == "BC" && !getFieldValue("line60890", "BC479").text().empty())
      return refuse("You've entered line 60890 on form BC479, so you can't select that spouse is non-resident.");
    if (province == "ON" && !getFieldValue("line61080", "ON-BEN").text().empty())
      return refuse("You've selected line 61080 on form ON-BEN, so you can't select that spouse is non-resident.");
    // Manitoba has three fields to look at, and an entry in one of them is enough to refuse.
    if (province == "MB" && (!getFieldValue("line60890", "MB479").text().empty() ||
                             !getFieldValue("line60890_1", "MB479").text().empty() ||
                             !getFieldValue("line60890_2", "MB479").text().empty()))
      return refuse("You've entered line 60890 on form MB479, so you can't select that spouse is non-resident.");
  }
  if (name == "noMBAssistance" && !entry.empty() && getFieldValue("line61140", "MB479").num() != 0)
    return refuse("You've entered line 61140 on form MB479, so you can't set line 9914 to 7");
  // A transfer equal to the total passes; a larger one is refused.
  if (name == "medicalToSpouse" && entered > getFieldSumValue("total", "MEDICAL"))
    return refuse("The amount transferred to your spouse can't be greater than the total medical expenses on "
                  "form MEDICAL.");
  return true;
}

// Runs through the whole list whichever field changed; `f` is handed on so that the helpers know
// which box the filer just touched.
void FormAPPENDIX::Form_Change(FieldData& f) {
  for (const auto& pair : kPairs) {
    // The table holds plain character pointers, and comparing those with a literal would compare
    // addresses. The string copy makes the two tests below compare text.
    const std::string first = pair[0];
    // `LAST_YEAR` and `THIS_YEAR` are place markers, not fields. They give the two groups of six
    // boxes their position in the order, and they must be caught here before the last branch would
    // treat them as box names.
    if (first == "LAST_YEAR")
      multiOptionBox("marriedLastYear", "commonLawLastYear", "widowedLastYear", "divorcedLastYear",
                     "separatedLastYear", "singleLastYear", f);
    else if (first == "THIS_YEAR")
      multiOptionBox(kThisYear[0], kThisYear[1], kThisYear[2], kThisYear[3], kThisYear[4], kThisYear[5], f);
    else
      optionBox(pair[0], pair[1], f);
  }
  // The lock comes after the exclusive groups so that the status it puts back has the last word
  // over what they left in the boxes.
  maritalStatusLock(f);
  optionBox("refundCarry", "noRefundCarry", f);
}

// With the spouse's return in the file, a change of marital status during
// the year recorded when the spouse's return was added (the units digit of
// the workbook's status, 1 married, 2 common-law) stands unless the status
// on December 31 (the tens digit) is itself married or common-law.
void FormAPPENDIX::maritalStatusLock(const FieldData& f) {
  // The lock answers to `marriageChange` and the six this-year boxes. Changes to the last-year
  // boxes pass through freely.
  bool statusBox = nameOf(f) == "marriageChange";
  for (const char* b : kThisYear) statusBox = statusBox || nameOf(f) == b;
  if (!statusBox || !isCouple()) return;
  const int status = ui().workbookMaritalStatus();
  // A status of 32 splits into 3 for December 31 and 2 for the change, so the common-law change is
  // locked in. The second remainder keeps a digit in the hundreds out: 132 also gives 3.
  const int onDecember31 = (status / 10) % 10;
  const int change = status % 10;
  // A status of 12 leaves here, because its tens digit is a current marriage, and 30 leaves
  // because it records no marriage or common-law change to protect.
  if (onDecember31 == 1 || onDecember31 == 2 || (change != 1 && change != 2)) return;
  MsgBox("You cannot change marital status since you have spousal return.");
  // The file holds two returns at this point, so the index of this one goes along with each write.
  const std::string ret = std::to_string(returnIndex());
  auto put = [&ret](const char* box, const char* value) { setFieldValue(value, box, "APPENDIX", "0", ret); };
  put("marriageChange", "X");
  // The recorded state is rebuilt in full instead of undoing one click. For 32 this ticks
  // `marriageChange` and `commonLawThisYear` and clears the other five this-year boxes, whichever
  // of them the filer had changed.
  put("marriedThisYear", change == 1 ? "X" : "");
  put("commonLawThisYear", change == 2 ? "X" : "");
  for (const char* b : {"widowedThisYear", "divorcedThisYear", "separatedThisYear", "singleThisYear"})
    put(b, "");
}

// The base class declares its fields first. The table is made of runs, so it goes through
// `declareRuns`, which turns the two country rows into ten fields.
void FormAPPENDIX::add_fields() {
  FormData::add_fields();
  declareRuns(*this, kFields);
}

const MethodTable& FormAPPENDIX::methods() const {
  // Built on the first call and then shared by all objects of this form, so nothing that depends
  // on one return may go into it.
  static const MethodTable table = [] {
    MethodTable t = methodsOf<FormAPPENDIX>(kCalcs);
    // The column names are built at run time, so their methods are added here and not in `kCalcs`.
    // Each gets the empty `column_cal` under a name such as `line11500_1_country0_cal`; a method
    // that stored something would overwrite what `trigger1_cal` put there.
    for (const char* pension : kPensions)
      for (int i = 0; i < kCountries; ++i) t.add(columnName(pension, i) + "_cal", &FormAPPENDIX::column_cal);
    return t;
  }();
  return table;
}

class FormAPPENDIXs : public FormTypeOf<FormAPPENDIX> {
 public:
  FormAPPENDIXs() : FormTypeOf("APPENDIX", "") {}
  void add_cal_srcs() override {
    // The same table supplies the methods and the sources, so one row in `kCalcs` covers both.
    declareSources<FormAPPENDIX>(*this, kCalcs);
    // Naming `trigger1` as the source of each column completes the chain from `foreign_country`
    // and the pension amounts through `trigger1` to the columns and on to whatever reads them.
    // Without it nothing here would tie the columns to the calculation that fills them.
    for (const char* pension : kPensions)
      for (int i = 0; i < kCountries; ++i) add_field_src(columnName(pension, i), "trigger1");
  }
};

LEDGER_FORM_FACTORY(FormAPPENDIXs)

}  // namespace ledger
