// Form MB479, Manitoba credits: the family net income, the personal tax
// credit, the education property tax credit, the seniors' school tax rebate,
// the school tax assistance for homeowners of 55 or older, the reduction by
// shelter benefits and social assistance, the other credits and the total
// (line 80), which T1 line 47900 takes. The form waits for its first use;
// only line 80 exists before.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "engine/model/Taxpayer.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/provincial/common/CoupleCredit.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/mb/ResidenceChart.h"

namespace ledger {

using namespace prov;
using prov::mb479::kResidences;
using prov::mb479::residenceRent;

namespace {

// Lines 1 to 5 for each spouse, with the deductions of lines 23200 and
// 12500; line 1 is Manitoba's own (the net income unreduced, with the
// bankruptcy periods' income).
const FamilyIncomeChart kFamilyIncome{1, true};

// The year's amounts of the form.
constexpr double kBasicCredit = 195;      // lines 7, 9 and 13
constexpr double kAgeCredit = 113;        // lines 8, 10, 11 and 60950
constexpr double kLine60970 = 62;
constexpr double kLine60999 = 26;
constexpr double kIncomeRate = 0.01;      // lines 18 and 25
constexpr double kRentShare = 0.2;        // line 61100
constexpr double kSeniorsMaximum = 1100;  // line 24
constexpr double kPropertyMaximum = 700;  // line 27 and the advance of line 61140
constexpr double kRebateMaximum = 470;    // line 34
constexpr double kSchoolTaxMaximum = 175; // line 61200
// Family net income up to this amount leaves the full 175. The step of 100 and the 2 per step are
// written in line61200_cal itself.
constexpr double kSchoolTaxIncome = 15000;
constexpr double kFertilityRate = 0.4;
// Caps the credit, not the expenses: at 40 % it is reached with expenses of 20,000 when no
// bankruptcy rate reduces them.
constexpr double kFertilityMaximum = 8000;
constexpr double kAssistanceFull = 1.01;  // line 61255 at most (as a fraction)

// Reads a cell as a number. Without a form name it reads a line of this form; otherwise the name
// is that of the other form, as in "T1" or "MB(S2)".
double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
// A box counts as ticked as soon as its text is not empty, whatever that text is.
bool ticked(const std::string& field, const std::string& form = {}) {
  return !fieldValue(field, form).text().empty();
}

// 65 or older, or 55 or older, at the end of the year. An empty year of
// birth is no age at all: it passes neither test.
bool bornBy(const std::string& field, int age) {
  // Comparing years is enough because the age is taken at the end of the year: for tax year 2019
  // and age 65, a birth year of 1954 passes and 1955 does not.
  const double year = amount(field, "ID");
  return year != 0 && year <= currTaxYear - age;
}

bool separationBox() {
  return ticked("line60890") || ticked("line60890_1") || ticked("line60890_2");
}

}  // namespace

// Apart from the entry checks and the reactions to changes, the form is a net of small
// calculations. Each one reads other lines and passes its result to store without naming a target;
// buildCalcs ties it to its line and to the sources that make it run again. A calculation that
// starts reading another line therefore needs that line in its source list too.
class FormMB479 : public DeferredCopy<FormMB479> {
 public:
  static FieldList buildResults();
  static FieldList buildFields();
  static CalcList buildCalcs();

  void init_value() override;
  bool form_validate(FieldData& f) override;
  void Form_Change(FieldData& f) override;
  int printNum() override { return 0; }
  void carryChartRent();

  // ---- family net income
  void col1_line1_cal();
  // A loss of the spouse counts as 0, so it can't lower the family net income through column 2.
  void col2_line1_cal() { store(atLeastZero(amount("spouse_net_income", "ID"))); }
  void familyIncome_cal() { familyIncomeCell(kFamilyIncome); }
  void line6_cal();
  // ---- personal tax credit
  void line8_cal();
  void line9_cal();
  void line10_cal();
  void line11_cal();
  void line60900_cal() { store(amount("line9") + amount("line10") + amount("line11")); }
  void line60900_1_cal() { store(amount("line60900")); }
  void line13_cal();
  void line60950_1_cal() { store(amount("line60950") * kAgeCredit); }
  void line60970_1_cal() { store(amount("line60970") * kLine60970); }
  void line60999_1_cal() { store(amount("line60999") * kLine60999); }
  void line61050_cal();
  void line18_1_cal() { store(amount("line6")); }
  void line18_cal() { store(amount("line18_1") * kIncomeRate); }
  void line19_cal() { store(atLeastZero(amount("line61050") - amount("line18"))); }
  // ---- education property tax credit
  void line61100_1_cal() { store(amount("line61100") * kRentShare); }
  void line61160_cal() { store(amount("line61100_1") + amount("line61120") + amount("line61140")); }
  void line24_cal() { store(bornBy("DOB_year", 65) ? kSeniorsMaximum : 0); }
  void line25_1_cal() { store(amount("line6")); }
  void line25_cal() { store(amount("line25_1") * kIncomeRate); }
  void line26_cal() { store(atLeastZero(amount("line24") - amount("line25"))); }
  void line27_cal();
  void line28_cal() { store(std::min(amount("line61160"), amount("line27"))); }
  void line29_cal() { store(amount("line61140")); }
  // An advance as large as the credit leaves 0 here, never an amount to repay.
  void line30_cal() { store(atLeastZero(amount("line28") - amount("line29"))); }
  void line31_cal() { store(amount("line30")); }
  // ---- seniors' school tax rebate
  void line33_cal() { store(amount("line28")); }
  void line34_cal() { store(atLeastZero(std::min(amount("line61170") - amount("line33"), kRebateMaximum))); }
  void line35_cal() { store(amount("line6")); }
  void line37_cal() { store(atLeastZero(amount("line35") - amount("line36"))); }
  void line39_1_cal() { store(amount("line37") * amount("line38")); }
  void line39_cal() { store(amount("line39_1")); }
  void line40_1_cal() { store(atLeastZero(amount("line34") - amount("line39"))); }
  void line40_cal() { store(amount("line40_1")); }
  void line41_cal() { store(amount("line31") + amount("line40")); }
  void line42_cal() { store(amount("line41")); }
  // ---- school tax assistance for homeowners of 55 or older
  void line61200_cal();
  void line46_cal() { store(atLeastZero(amount("line61220") - amount("line45"))); }
  void line48_1_cal() { store(atLeastZero(amount("line46") - amount("line47"))); }
  void line48_cal() { store(amount("line48_1")); }
  void line49_cal() { store(amount("line61160")); }
  void line50_cal() { store(amount("line28")); }
  void line51_1_cal() { store(atLeastZero(amount("line49") - amount("line50"))); }
  void line51_cal() { store(amount("line51_1")); }
  void line61240_cal() {
    store(std::min(std::min(amount("line61200"), amount("line48")), amount("line51")));
  }
  // ---- shelter benefits and social assistance
  void line53_cal() { store(amount("line42") + amount("line61240")); }
  void line61250_cal() { store(fieldSumValue("shelter_benefit", "RENTASST")); }
  void line55_cal() { store(atLeastZero(amount("line53") - amount("line61250"))); }
  void line56_cal() { store(amount("line19")); }
  void line57_cal() { store(amount("line55") + amount("line56")); }
  void line61255_cal();
  void line59_cal() { store(ticked("MBBenefit") ? 0 : amount("line57") * amount("line61255")); }
  void line60_cal() { store(amount("line59")); }
  // ---- other credits and the total
  void line62_cal() { store(amount("line60") + amount("line61260")); }
  void line61268_1_cal() {
    // The bankruptcy rate is applied before the cap, so it reduces the credit and not the 8,000.
    // Expenses of 25,000 at a rate of 1 give 10,000, cut to 8,000; at a rate of 0.5 they give
    // 5,000.
    store(std::min(kFertilityMaximum, amount("line61268") * kFertilityRate * bankruptRate()));
  }
  void line64_cal() { store(amount("line62") + amount("line61268_1")); }
  void line66_cal() { store(amount("line64") + amount("line61310")); }
  void line68_cal() { store(amount("line66") + amount("line61340")); }
  void line71_1_cal() { store(amount("line61380") + amount("line61390")); }
  void line71_cal() { store(amount("line71_1")); }
  void line72_cal() { store(amount("line68") + amount("line71")); }
  void line61430_cal() { store(amount("line17", "T1299")); }
  void line74_cal() { store(amount("line72") + amount("line61430")); }
  void line76_cal() { store(amount("line74") + amount("line61480")); }
  void line61484_cal() { store(amount("line4", "T1256")); }
  void line78_cal() { store(amount("line76") + amount("line61484")); }
  // The "line6" read here is that of form T12562, not this form's family net income.
  void line61490_cal() { store(amount("line6", "T12562")); }
  void line80_cal();
};

// Line 26 is left to its calculation rather than starting at the seniors'
// 1,100: a 0 is not kept by the file, so a return whose line 26 works out to
// 0 would reopen with 1,100 there (and line 27 with it) wherever the form is
// not recalculated whole, as for a province the return only allocates to.
void FormMB479::init_value() {
  if (FieldData* f = field("line7")) setValueOf(f, "195");
  if (FieldData* f = field("line61140")) noAutoClearOf(f) = true;
}

// The return's income only while Manitoba's forms follow their sources, so
// a form first used for another province keeps no snapshot.
void FormMB479::col1_line1_cal() {
  // Gives 0 rather than leaving the cell as it was. The province is among the sources of this
  // line, so a change of province runs the calculation again.
  if (!jurisdictionCalculates("MB")) return store(0);
  double v = amount("line23600", "T1");
  if (ticked("preBankrupt", "APPENDIX"))
    v += amount("inBankruptcyNetIncome", "APPENDIX") + amount("postBankruptcyNetIncome", "APPENDIX");
  // The floor applies to the sum and not to each period: -5,000 and 20,000 give 15,000, while a
  // year that is negative overall gives 0.
  store(atLeastZero(v));
}

// The spouse's income counts with a spouse resident in Canada, married or
// living common-law at the end of the year (or widowed after a marriage of
// this year that is claimed), and no involuntary separation.
void FormMB479::line6_cal() {
  const bool spouse =
      !ticked("spouseNonResident", "APPENDIX") &&
      (marriedOnID() ||
       (ticked("widowed", "ID") &&
        (ticked("marriedThisYear", "APPENDIX") || ticked("commonLawThisYear", "APPENDIX")) &&
        (ticked("claim30300", "T1") || ticked("spouse_claim30300", "T1")))) &&
      !separationBox();
  // With 30,000 in column 1 and 20,000 in column 2 the family has 50,000, or 30,000 once one of
  // the separation boxes is ticked.
  store(amount("col1_line5") + (spouse ? amount("col2_line5") : 0));
}

void FormMB479::line8_cal() {
  store(amount("line30100_line1", "T1WS") != 0 && amount("line7") != 0 ? kAgeCredit : 0);
}

void FormMB479::line9_cal() {
  bool ok = (ticked("claim30300", "T1") || ticked("spouse_claim30300", "T1")) &&
            (marriedOnID() || (ticked("widowed", "ID") && (ticked("marriedThisYear", "APPENDIX") ||
                                                           ticked("commonLawThisYear", "APPENDIX")))) &&
            amount("line7") != 0;
  if (ok && separationBox())
    ok = amount("line58120", "MB428") != 0 ||
         ((amount("line59020", "MB(S2)") != 0 || amount("line59070", "MB(S2)") != 0) &&
          amount("line5", "MB(S2)") > amount("line59120_1", "MB(S2)"));
  ok = ok && !ticked("spouseNonResident", "APPENDIX") && !ticked("spouse_in_prison") &&
       !fieldShownText("spouse_net_income", "ID").empty() && amount("line13") == 0;
  store(ok ? kBasicCredit : 0);
}

void FormMB479::line10_cal() {
  store(amount("line9") != 0 && bornBy("spouse_DOB_year", 65) ? kAgeCredit : 0);
}

void FormMB479::line11_cal() {
  store(amount("line9") != 0 && amount("line60710", "MB428") != 0 ? kAgeCredit : 0);
}

void FormMB479::line13_cal() {
  store(amount("line7") != 0 && amount("line58160", "MB428") != 0 ? kBasicCredit : 0);
}

void FormMB479::line61050_cal() {
  store(amount("line7") + amount("line8") + amount("line60900_1") + amount("line13") +
        amount("line60950_1") + amount("line60970_1") + amount("line60999_1"));
}

void FormMB479::line27_cal() {
  if (bornBy("DOB_year", 65) || bornBy("spouse_DOB_year", 65))
    store(std::max(kPropertyMaximum, amount("line26")));
  else
    store(kPropertyMaximum);
}

// 175 less 2 for each full 100 of family net income above 15,000.
void FormMB479::line61200_cal() {
  if (amount("line61220") == 0 || !bornBy("DOB_year", 55)) {
    storeWhole(0);
    return;
  }
  // Income is floored before the division, so an income below 15,000 gives no steps instead of
  // negative ones that would raise the 175. An income of 17,350 is 2,350 over, which makes 23 full
  // steps.
  const double steps = std::trunc(atLeastZero(amount("line6") - kSchoolTaxIncome) / 100);
  // 23 steps give 175 - 46 = 129. The last positive amount is 1, at 87 steps; from an income of
  // 23,800 on, 88 steps would give -1, and the floor makes it 0.
  store(atLeastZero(kSchoolTaxMaximum - 2 * steps));
}

// The share of the credits a person on social assistance may claim: all of
// it for a single person without assistance, otherwise the percentage of the
// T5007 slip, or 101 % with a whole year of assistance.
void FormMB479::line61255_cal() {
  if (!marriedOnID() && amount("line14500", "T1") == 0) {
    store(100);
    return;
  }
  // The share is handled as a fraction until the last step. A slip without a percentage reads as
  // 0, which is taken as no information and not as a share of 0 %; 1 or 1.01 then replaces it.
  double share = amount("box14", "T5007");
  if (share == 0) share = ticked("MBBenefit") ? kAssistanceFull : 1;
  // Limits a larger figure from the slip to 1.01, then turns the fraction into the percentage the
  // cell holds: 0.6 is stored as 60.
  store(std::min(share, kAssistanceFull) * 100);
}

// A resident of another province with income allocated to Manitoba keeps
// only the credits that do not depend on residence.
void FormMB479::line80_cal() {
  if (residenceProvince() == "MB")
    store(amount("line78") + amount("line61490"));
  else
    store(amount("line61310") + amount("line61340") + amount("line61484") + amount("line61490"));
}

bool FormMB479::form_validate(FieldData& f) {
  const std::string& name = nameOf(f);
  if ((name == "line60890" || name == "line60890_1" || name == "line60890_2") &&
      !getFieldValue("spouseNonResident", "APPENDIX").text().empty()) {
    setMsgBox(
        "You've indicated on form APPENDIX that your spouse is non-resident therefore you can't enter "
        "line 60890.");
    return false;
  }
  if (name == "line61140") {
    // Checks the text being entered and not the amount already in the line. Exactly 700 is
    // accepted.
    if (leadingNumber(checkedEntry()) > kPropertyMaximum) {
      setMsgBox("Line 61140 can't be greater than $700.");
      return false;
    }
    // A return marked as having no provincial assistance can't have an advance, so an entry is
    // refused here whatever its amount, after the limit has been checked.
    if (!getFieldValue("noMBAssistance", "APPENDIX").text().empty()) {
      setMsgBox(
          "You've indicated on form APPENDIX that no provincial assistance received (line 9914) "
          "therefore you can't enter line 61140.");
      return false;
    }
  }
  return true;
}

// The rent of line 61100 is the total of the residence chart: a rent entered
// in the chart carries the chart's total there (the filer may still type the
// line itself; a file whose chart and line differ is named by the review).
void FormMB479::carryChartRent() {
  double rent = 0;
  for (int n = 1; n <= kResidences; ++n) rent += numValueOf(field(residenceRent(n)));
  // A total of 0 empties the line instead of writing a zero there.
  setValueOf(field("line61100"), rent == 0 ? std::string() : format("%f", rent));
}

// The basic credit is claimed by one spouse only, unless they lived apart
// involuntarily and the other return claims no spouse amount.
void FormMB479::Form_Change(FieldData& f) {
  for (int n = 1; n <= kResidences; ++n)
    if (nameOf(f) == residenceRent(n)) {
      carryChartRent();
      return;
    }
  if (nameOf(f) != "line7" || numValueOf(f) == 0 || !isCouple()) return;
  // The two returns of a couple have the indexes 0 and 1, so 1 minus the own index is the other
  // one. Without a current taxpayer the own index is taken as 0.
  const std::string other = std::to_string(1 - (taxpayer() ? taxpayer()->index : 0));
  // Looks up the boxes on the very form that holds the changed field, and not by form name.
  const bool apart = !valueOf(parentOf(f)->field("line60890")).empty() ||
                     !valueOf(parentOf(f)->field("line60890_1")).empty() ||
                     !valueOf(parentOf(f)->field("line60890_2")).empty();
  if (apart && getFieldValue("line2", "MB428", std::string("0"), other).num() == 0) return;
  if (getFieldValue("line7", "MB479", std::string("0"), other).num() != 0) {
    MsgBox("You cannot claim the credit since your spouse has claimed.");
    setValueOf(f, "0");
  }
}

// Line 80 exists before the form's first use (the return reads it), so it
// leads its page.
FieldList FormMB479::buildResults() {
  FieldList f;
  f.money("line80", 4, "80 Manitoba credits: line 78 plus line 61490 (enter on line 47900 of your return)")
      .under("Total Manitoba credits");
  return f;
}

FieldList FormMB479::buildFields() {
  FieldList f;
  // ---- page 1
  addFamilyIncomeFields(kFamilyIncome, f, 1, "Family net income",
                        "Net income (line 23600 of the return)");
  f.money("line6", 1, "6 Family net income: line 5 of column 1 plus line 5 of column 2").within("Family");
  f.text("line60890", 1,
         "60890 You and your spouse or common-law partner lived apart on December 31, 2019, for medical reasons")
      .tick();
  f.text("line60890_1", 1,
         "60890 You and your spouse or common-law partner lived apart on December 31, 2019, because one of you "
         "lived in a personal care home")
      .tick();
  f.text("line60890_2", 1,
         "60890 You and your spouse or common-law partner lived apart on December 31, 2019, for another reason "
         "beyond your control")
      .tick();
  f.text("spouse_in_prison", 1, "Your spouse or common-law partner was confined to a prison or similar institution")
      .tick();
  f.money("line7", 1, "7 Basic credit ($195)").under("Personal tax credit").inner();
  f.money("line8", 1, "8 Age credit for yourself, if you were 65 or older ($113)").inner();
  f.money("line9", 1, "9 Spouse or common-law partner credit ($195)").inner();
  f.money("line10", 1, "10 Age credit for your spouse or common-law partner, 65 or older ($113)").inner();
  f.money("line11", 1, "11 Disability credit for your spouse or common-law partner ($113)").inner();
  f.whole("line60900", 1, "60900 Add lines 9 to 11");
  f.money("line60900_1", 1, "Amount from line 60900").inner();
  f.money("line13", 1, "13 Credit for an eligible dependant ($195)").inner();
  // A count and not an amount of money; the calculation of the "_1" cell beside it turns it into
  // dollars.
  f.add("line60950", kNumber, nullptr, 1, nullptr, "60950 Number of persons for the disability credit ($113 each)");
  f.money("line60950_1", 1, "Disability credit: line 60950 multiplied by $113").inner();
  f.add("line60970", kNumber, nullptr, 1, nullptr, "60970 Number of dependants for the dependant credit ($62 each)");
  f.money("line60970_1", 1, "Dependant credit: line 60970 multiplied by $62").inner();
  f.add("line60999", kNumber, nullptr, 1, nullptr, "60999 Number of other dependants ($26 each)");
  f.money("line60999_1", 1, "Line 60999 multiplied by $26").inner();
  f.whole("line61050", 1, "61050 Total personal tax credits: add lines 7, 8, 60900, 13 and the amounts for lines 60950 to 60999");
  f.money("line18", 1, "18 1 % of family net income (line 6)");
  f.money("line18_1", 1, "Family net income (line 6)").inner();
  f.money("line19", 1, "19 Personal tax credit: line 61050 minus line 18 (if negative, enter 0)");
  // ---- page 2: the residences
  for (int n = 1; n <= kResidences; ++n) {
    // Gives names such as "residence1_address1". The heading of the section is set on the first
    // residence alone, while each one gets its own numbered subheading.
    const std::string r = "residence" + std::to_string(n);
    auto address = f.text(r + "_address1", 2, "Address of the residence");
    if (n == 1) address.under("Principal residences in Manitoba in 2019");
    address.within("Residence " + std::to_string(n));
    f.text(r + "_address2", 2, "Address of the residence (continued)");
    f.add(r + "_num_of_month", kNumber, nullptr, 2, nullptr, "Number of months you lived there in 2019");
    f.money(residenceRent(n), 2, "Rent paid");
    f.text(r + "_individual", 2, "Name of the person who paid the rent or the property taxes");
    f.text(r + "_landlord", 2, "Name of landlord (if you rented)");
    f.text(r + "_roll_number", 2, "Roll number of the property (if you owned it)");
  }
  f.whole("line61100", 2, "61100 Rent paid in 2019 for your principal residence in Manitoba")
      .under("Education property tax credit")
      .inner();
  f.money("line61100_1", 2, "Line 61100 multiplied by 20 %").inner();
  f.whole("line61120", 2, "61120 Net school taxes and property taxes paid for 2019 for your principal residence in Manitoba")
      .inner();
  f.whole("line61140", 2, "61140 Education property tax credit advance received in 2019 (maximum $700)").inner();
  f.whole("line61160", 2, "61160 Total occupancy cost: add the amount for line 61100 and lines 61120 and 61140");
  f.money("line24", 2, "24 Senior's maximum credit, if you were 65 or older ($1,100)", "0");
  f.money("line25", 2, "25 1 % of family net income (line 6)");
  f.money("line25_1", 2, "Family net income (line 6)").inner();
  f.money("line26", 2, "26 Line 24 minus line 25 (if negative, enter 0)");
  f.money("line27", 2, "27 Maximum credit: $700, or line 26 if you or your spouse or common-law partner were 65 or older and it is more");
  f.money("line28", 2, "28 Line 61160 or line 27, whichever is less");
  f.money("line29", 2, "29 Advance received (amount from line 61140)");
  f.money("line30", 2, "30 Education property tax credit: line 28 minus line 29 (if negative, enter 0)");
  f.money("line31", 2, "31 Amount from line 30");
  f.money("line61170", 2, "61170 School taxes paid in 2019 for your principal residence in Manitoba")
      .under("Seniors' school tax rebate");
  f.money("line33", 2, "33 Amount from line 28");
  f.money("line34", 2, "34 Line 61170 minus line 33 (if negative, enter 0; maximum $470)");
  f.money("line35", 2, "35 Family net income (line 6)");
  f.money("line36", 2, "36 Base amount", "40000");
  f.money("line37", 2, "37 Line 35 minus line 36 (if negative, enter 0)");
  f.add("line38", kPercent, nullptr, 2, "2", "38 Rate");
  f.money("line39", 2, "39 Line 37 multiplied by line 38");
  f.money("line39_1", 2, "Line 37 multiplied by line 38").inner();
  f.money("line40", 2, "40 Seniors' school tax rebate: line 34 minus line 39 (if negative, enter 0)");
  f.money("line40_1", 2, "Line 34 minus line 39 (if negative, enter 0)").inner();
  f.money("line41", 2, "41 Line 31 plus line 40");
  // ---- page 3
  f.money("line42", 3, "42 Amount from line 41").under("School tax assistance for homeowners and tenants 55 and older");
  f.whole("line61200", 3, "61200 School tax assistance: $175 minus 2 % of family net income over $15,000 (if negative, enter 0)")
      .inner();
  f.whole("line61220", 3, "61220 School taxes paid for 2019 for your principal residence");
  f.money("line45", 3, "45 Base amount", "160");
  f.money("line46", 3, "46 Line 61220 minus line 45 (if negative, enter 0)");
  f.money("line47", 3, "47 Other school tax reductions received");
  f.money("line48", 3, "48 Line 46 minus line 47 (if negative, enter 0)");
  f.money("line48_1", 3, "Line 46 minus line 47 (if negative, enter 0)").inner();
  f.money("line49", 3, "49 Total occupancy cost (line 61160)");
  f.money("line50", 3, "50 Amount from line 28");
  f.money("line51", 3, "51 Line 49 minus line 50 (if negative, enter 0)");
  f.money("line51_1", 3, "Line 49 minus line 50 (if negative, enter 0)").inner();
  f.whole("line61240", 3, "61240 School tax assistance: line 61200, 48 or 51, whichever is least");
  f.money("line53", 3, "53 Line 42 plus line 61240").under("Shelter benefits and social assistance");
  f.whole("line61250", 3, "61250 Shelter benefits received in 2019 (Rent Assist)");
  f.money("line55", 3, "55 Line 53 minus line 61250 (if negative, enter 0)");
  f.money("line56", 3, "56 Personal tax credit (line 19)");
  f.money("line57", 3, "57 Line 55 plus line 56");
  f.text("MBBenefit", 3, "You received Manitoba social assistance for all of 2019").tick();
  f.add("line61255", kPercent, "2", 3, nullptr, "61255 Percentage of the credits allowed (box 14 of your T5007 slip)");
  f.money("line59", 3, "59 Line 57 multiplied by line 61255");
  // ---- page 4
  f.money("line60", 4, "60 Amount from line 59").under("Other Manitoba credits");
  f.money("line61260", 4, "61260 Primary caregiver tax credit").inner();
  f.money("line62", 4, "62 Line 60 plus line 61260");
  f.money("line61268", 4, "61268 Eligible fertility treatment expenses");
  f.money("line61268_1", 4, "Fertility treatment tax credit: line 61268 multiplied by 40 % (maximum $8,000)").inner();
  f.money("line64", 4, "64 Line 62 plus the fertility treatment tax credit");
  f.money("line61310", 4, "61310 Paid work experience tax credits (co-operative education and apprenticeship)")
      .inner();
  f.money("line66", 4, "66 Line 64 plus line 61310");
  f.money("line61340", 4, "61340 Odour-control tax credit").inner();
  f.money("line68", 4, "68 Line 66 plus line 61340");
  f.money("line61380", 4, "61380 Green energy equipment tax credit: geothermal heat pump").inner();
  f.money("line61390", 4, "61390 Green energy equipment tax credit: solar thermal").inner();
  f.money("line71", 4, "71 Line 61380 plus line 61390");
  f.money("line71_1", 4, "Line 61380 plus line 61390").inner();
  f.money("line72", 4, "72 Line 68 plus line 71");
  f.money("line61430", 4, "61430 Book publishing tax credit (form T1299)").inner();
  f.money("line74", 4, "74 Line 72 plus line 61430");
  f.money("line61480", 4, "61480 Cultural industries printing tax credit").inner();
  f.money("line76", 4, "76 Line 74 plus line 61480");
  f.money("line61484", 4, "61484 Community enterprise development tax credit (form T1256)").inner();
  f.money("line78", 4, "78 Line 76 plus line 61484");
  f.money("line61490", 4, "61490 Employee share purchase tax credit (form T1256-2)").inner();
  return f;
}

// A plain source name is a line of this form, and a name such as "T1+line23600" is a line of
// another form. The lists must cover what a calculation reads in any of its branches, or its line
// would keep an old value after a change.
CalcList FormMB479::buildCalcs() {
  using F = FormMB479;
  CalcList c;
  const std::vector<std::string> marriage = {
      "ID+married", "ID+common_law", "ID+widowed", "APPENDIX+marriedThisYear", "APPENDIX+commonLawThisYear",
      "T1+claim30300", "T1+spouse_claim30300"};
  // Takes the first list by value, so the common marriage list stays unchanged for the next line
  // that extends it.
  auto with = [](std::vector<std::string> a, std::initializer_list<std::string> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  addFamilyIncomeCalcs(kFamilyIncome, c, &F::familyIncome_cal);
  c.add("col1_line1", &F::col1_line1_cal,
        {"T1+line23600", "APPENDIX+preBankrupt", "APPENDIX+inBankruptcyNetIncome",
         "APPENDIX+postBankruptcyNetIncome", "ID+dec31_province_internal"});
  c.add("col2_line1", &F::col2_line1_cal, {"ID+spouse_net_income"});
  // The separation boxes and the spouse's residence are sources as much as the two columns are:
  // ticking one changes the result without any income having changed.
  c.add("line6", &F::line6_cal,
        with(marriage, {"col1_line5", "col2_line5", "APPENDIX+spouseNonResident", "line60890",
                        "line60890_1", "line60890_2"}));
  c.add("line8", &F::line8_cal, {"T1WS+line30100_line1", "line7"});
  c.add("line9", &F::line9_cal,
        with(marriage, {"line7", "line60890", "line60890_1", "line60890_2", "MB428+line58120",
                        "MB(S2)+line59020", "MB(S2)+line59070", "MB(S2)+line5", "MB(S2)+line59120_1",
                        "APPENDIX+spouseNonResident", "spouse_in_prison", "ID+spouse_net_income",
                        "line13"}));
  c.add("line10", &F::line10_cal, {"line9", "ID+spouse_DOB_year"});
  c.add("line11", &F::line11_cal, {"line9", "MB428+line60710"});
  c.add("line60900", &F::line60900_cal, {"line9", "line10", "line11"});
  c.add("line60900_1", &F::line60900_1_cal, {"line60900"});
  c.add("line13", &F::line13_cal, {"line7", "MB428+line58160"});
  c.add("line60950_1", &F::line60950_1_cal, {"line60950"});
  c.add("line60970_1", &F::line60970_1_cal, {"line60970"});
  c.add("line60999_1", &F::line60999_1_cal, {"line60999"});
  c.add("line61050", &F::line61050_cal,
        {"line7", "line8", "line60900_1", "line13", "line60950_1", "line60970_1", "line60999_1"});
  c.add("line18_1", &F::line18_1_cal, {"line6"});
  c.add("line18", &F::line18_cal, {"line18_1"});
  c.add("line19", &F::line19_cal, {"line61050", "line18"});
  c.add("line61100_1", &F::line61100_1_cal, {"line61100"});
  c.add("line61160", &F::line61160_cal, {"line61100_1", "line61120", "line61140"});
  c.add("line24", &F::line24_cal, {"ID+DOB_year"});
  c.add("line25_1", &F::line25_1_cal, {"line6"});
  c.add("line25", &F::line25_cal, {"line25_1"});
  c.add("line26", &F::line26_cal, {"line24", "line25"});
  c.add("line27", &F::line27_cal, {"ID+DOB_year", "ID+spouse_DOB_year", "line26"});
  c.add("line28", &F::line28_cal, {"line61160", "line27"});
  c.add("line29", &F::line29_cal, {"line61140"});
  c.add("line30", &F::line30_cal, {"line28", "line29"});
  c.add("line31", &F::line31_cal, {"line30"});
  c.add("line33", &F::line33_cal, {"line28"});
  c.add("line34", &F::line34_cal, {"line61170", "line33"});
  c.add("line35", &F::line35_cal, {"line6"});
  c.add("line37", &F::line37_cal, {"line35", "line36"});
  c.add("line39_1", &F::line39_1_cal, {"line37", "line38"});
  c.add("line39", &F::line39_cal, {"line39_1"});
  c.add("line40_1", &F::line40_1_cal, {"line34", "line39"});
  c.add("line40", &F::line40_cal, {"line40_1"});
  c.add("line41", &F::line41_cal, {"line31", "line40"});
  c.add("line42", &F::line42_cal, {"line41"});
  c.add("line61200", &F::line61200_cal, {"line61220", "ID+DOB_year", "line6"});
  c.add("line46", &F::line46_cal, {"line61220", "line45"});
  c.add("line48_1", &F::line48_1_cal, {"line46", "line47"});
  c.add("line48", &F::line48_cal, {"line48_1"});
  c.add("line49", &F::line49_cal, {"line61160"});
  c.add("line50", &F::line50_cal, {"line28"});
  c.add("line51_1", &F::line51_1_cal, {"line49", "line50"});
  c.add("line51", &F::line51_cal, {"line51_1"});
  c.add("line61240", &F::line61240_cal, {"line61200", "line48", "line51"});
  c.add("line53", &F::line53_cal, {"line42", "line61240"});
  c.add("line61250", &F::line61250_cal, {"RENTASST+shelter_benefit"});
  c.add("line55", &F::line55_cal, {"line53", "line61250"});
  c.add("line56", &F::line56_cal, {"line19"});
  c.add("line57", &F::line57_cal, {"line55", "line56"});
  c.add("line61255", &F::line61255_cal,
        {"ID+married", "ID+common_law", "T1+line14500", "T5007+box14", "MBBenefit"});
  c.add("line59", &F::line59_cal, {"MBBenefit", "line57", "line61255"});
  c.add("line60", &F::line60_cal, {"line59"});
  c.add("line62", &F::line62_cal, {"line60", "line61260"});
  c.add("line61268_1", &F::line61268_1_cal, {"line61268", kBankruptRate});
  c.add("line64", &F::line64_cal, {"line62", "line61268_1"});
  c.add("line66", &F::line66_cal, {"line64", "line61310"});
  c.add("line68", &F::line68_cal, {"line66", "line61340"});
  c.add("line71_1", &F::line71_1_cal, {"line61380", "line61390"});
  c.add("line71", &F::line71_cal, {"line71_1"});
  c.add("line72", &F::line72_cal, {"line68", "line71"});
  c.add("line61430", &F::line61430_cal, {"T1299+line17"});
  c.add("line74", &F::line74_cal, {"line72", "line61430"});
  c.add("line76", &F::line76_cal, {"line74", "line61480"});
  c.add("line61484", &F::line61484_cal, {"T1256+line4"});
  c.add("line78", &F::line78_cal, {"line76", "line61484"});
  c.add("line61490", &F::line61490_cal, {"T12562+line6"});
  // Lists the sources of both branches of line80_cal. The province comes with them, because a move
  // in or out of Manitoba changes which credits are added even when no amount changes.
  c.add("line80", &F::line80_cal,
        {"ID+dec31_province_internal", "line78", "line61490", "line61310", "line61340", "line61484"});
  return c;
}

class FormMB479s : public DeferredType<FormMB479> {
 public:
  FormMB479s() : DeferredType("MB479", "5007-TC") {}
};

LEDGER_FORM_FACTORY(FormMB479s)

}  // namespace ledger
