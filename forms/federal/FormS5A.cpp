// Schedule 5A: the dependant chart, its checks and the federal amounts of
// each dependant. The provincial and territorial worksheets of page 3 are in
// FormS5A_Provincial.cpp.
#include "forms/federal/FormS5A.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <vector>
#include <utility>

#include "engine/cascade/Access.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/RowMarks.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/InterviewLink.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/FederalAmounts.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/common/RowRuns.h"
#include "forms/common/S5ARows.h"
#include "forms/federal/FormS6.h"
#include "forms/federal/MaritalChangeRows.h"
#include "forms/federal/S5AClaims.h"
#include "forms/federal/T778Rows.h"

namespace ledger {

using lines::amount;


using namespace s5a;

namespace {

using rows::money;
using rows::number;
using rows::text;
using rows::name;
using rows::date;

// The 2019 federal amounts.
constexpr double kEligibleDependantAmount = 12069;
// The addition goes to a dependant through one line only: chart2_amount30500 stores it for a child
// under 18, and line51100_cal gives 0 wherever that amount is not 0.
constexpr double kCaregiverAddition = 2230;  // also the line 30500 amount
constexpr double kCaregiverBase = 23906;
constexpr double kCaregiverMaximum = 7140;
constexpr double kCaregiverLeastNetIncome = 7159;
constexpr double kDisabilitySupplement = federal::kDisabilitySupplement;
constexpr double kDisabilityAmount = federal::kDisabilityAmount;
// The caps from here to the moving maximum limit each kind of expense by itself, before
// line33199_line3_cal adds them up, so an unused part of one cap does not raise another.
constexpr double kMedicalCostMaximum = 10000;
// At this rate a van costing 25,000 reaches the 5,000 maximum exactly.
constexpr double kMedicalVanRate = 0.2;
constexpr double kMedicalVanMaximum = 5000;
constexpr double kMedicalMovingMaximum = 2000;
constexpr double kMedicalThresholdRate = 0.03;
// The 3 % reaches this ceiling at a net income of 78,400; above that the threshold stays the same.
constexpr double kMedicalThresholdMaximum = 2352;

// Tests for a minor are written as year > kAdultBirthYear, so 2002 is a minor and 2001 an adult. A
// year of 0 is not greater either, so checks that must let a missing year pass test for 0
// separately.
constexpr int kAdultBirthYear = currTaxYear - 18;   // 2001: born then or earlier is 18 or older
constexpr int kSeniorBirthYear = currTaxYear - 65;  // 1954

// A yes/no question whose two boxes the form keeps exclusive (the
// infirmity question is among the shared rows).
constexpr BoxGroup kNeedsCare{"Does the dependant need care because of an infirmity?"};

// The tables only declare fields. Methods and source lists find them by name as text at run time,
// so renaming a row here also means renaming it in kFederalCalcs and in every amount(), ticked()
// or field() call that reads it.
const FieldSpec kFields[] = {
    // ---- internal
    money("chart2_amount31300_1", 0),
    // The tuition amount entered for this dependant as line 32400 takes it:
    // from a child or grandchild only.
    money("chart2_amount32400_1", 0),
    money("chart2_amount58330_1", 0),
    number("chart2_line30499", 0),
    money("chart58480_line7_2", 0), money("line33199_ONCost", 0), money("line33199_ONVan", 0),
    money("line33199_ONMoving", 0), number("disability_child", 0), number("dependent_child", 0),
    // 1 for a dependant the workers benefit counts as the return's eligible
    // dependant while Schedule 6 leaves line 38100 unanswered; Schedule 6
    // adds these up, so a change of one copy costs what one copy costs.
    number("workers_dependant", 0),
    // 1 for a copy that stands for the spouse or common-law partner: ON428
    // works the spouse's caregiver chart itself only where none does, and
    // reads the sum of these, not every copy.
    number("ontario_spouse_copy", 0),
    money("line30300_line1_prt", 0, nullptr, "12069"),
    money("line30425_line1_prt", 0, nullptr, "23906"),
    money("line30400_line1_prt", 0, nullptr, "12069"),
    money("line30450_line1_prt", 0, nullptr, "23906"),
    money("line58180_YT", 0), money("line58189_YT", 0),

    // ---- page 1: the dependant chart
    text("FCA_yes", 1, "The dependant needs care because of an infirmity: yes").answers(kNeedsCare, "Yes").under("Dependant"),
    text("FCA_no", 1, "The dependant needs care because of an infirmity: no").answers(kNeedsCare, "No"),
};

// After the marital status change (MaritalChangeRows.h).
const FieldSpec kFieldsAfterMaritalChange[] = {
    money("line30300_line1", 1, "Spouse or common-law partner amount: 1 Base amount").under("Spouse or common-law partner amount (line 30300)"),
    money("line51090", 1, "51090 Canada caregiver amount for an infirm spouse ($2,230)"),
    money("line30300_line3", 1, "Spouse or common-law partner amount: 3 Line 1 plus line 51090"),
    money("line30300_line4", 1, "Spouse or common-law partner amount: 4 Spouse's or common-law partner's net income"),
    money("line30300_line5", 1, "Spouse or common-law partner amount: 5 Line 3 minus line 4 (if negative, enter 0)"),
    text("line30400_name", 1, "Eligible dependant: name").under("Eligible dependant (line 30400)"),
    text("line30400_address", 1, "Eligible dependant: address"),
    date("line30400_year", kYear, 1, "Eligible dependant: year of birth"),
    text("line30400_relationship", 1, "Eligible dependant: relationship to you"),
    text("line30400_infirmity_yes", 1, "Eligible dependant infirm: yes").tick(),
    text("line30400_infirmity_no", 1, "Eligible dependant infirm: no").tick(),
    text("line30450_name", 1, "Infirm dependant age 18 or older: name").under("Infirm dependant age 18 or older (line 30450)"),
    text("line30450_address", 1, "Infirm dependant age 18 or older: address"),
    date("line30450_year", kYear, 1, "Infirm dependant age 18 or older: year of birth"),
    text("line30450_relationship", 1, "Infirm dependant age 18 or older: relationship to you"),

    // ---- page 2: federal worksheets
    money("line30425_line1", 2, "Line 30425: 1 Base amount").under("Canada caregiver amount for an eligible dependant age 18 or older (line 30425)"),
    money("line30425_line2", 2, "Line 30425: 2 Dependant's net income"),
    money("line30425_line3", 2, "Line 30425: 3 Line 1 minus line 2 (maximum $7,140)"),
    money("line30425_line4", 2, "Line 30425: 4 Amount claimed on line 30400"),
    money("line30425_line5", 2, "30425 Canada caregiver amount for an eligible dependant"),
    money("line30400_line1", 2, "Line 30400: 1 Base amount").under("Amount for an eligible dependant (line 30400)"),
    money("line51100", 2, "51100 Canada caregiver amount"),
    money("line30400_line3", 2, "Line 30400: 3 Line 1 plus line 51100"),
    money("line51106", 2, "51106 Dependant's net income"),
    money("line30400_line5", 2, "30400 Amount for an eligible dependant"),
    money("line30450_line1", 2, "Line 30450: 1 Base amount").under("Canada caregiver amount for an infirm dependant age 18 or older (line 30450)"),
    money("line30450_line2", 2, "Line 30450: 2 Dependant's net income"),
    money("line30450_line3", 2, "30450 Canada caregiver amount"),
    money("line30450_line3_1", 2, "Line 30450: amount you limit the claim to"),
    number("line51120_1", 2, "Infirm dependants age 18 or older claimed in this copy"),
    number("line51120", 2, "51120 Number of infirm dependants age 18 or older for whom the caregiver amount is claimed"),
    money("line31600_line1", 2, "Line 31600 supplement: 1 Supplement for a person under 18").under("Supplement for a person under 18 (line 31600)"),
    money("line31600_line2", 2, "Line 31600 supplement: 2 Child care and attendant care expenses claimed for this person"),
    money("line31600_line2_1", 2, "Line 31600 supplement: attendant care and other care expenses claimed for this person, not on form T778"),
    money("line31600_line3", 2, "Line 31600 supplement: 3 Base amount", "2875"),
    money("line31600_line4", 2, "Line 31600 supplement: 4 Line 2 minus line 3 (if negative, enter 0)"),
    money("line31600_line4_1", 2, "Line 31600 supplement: line 2 minus line 3, worked out"),
    money("line31600_line5", 2, "Line 31600 supplement: 5 Line 1 minus line 4 (if negative, enter 0)"),
    money("line31800_line1", 2, "Line 31800: 1 Disability amount").under("Disability amount transferred from a dependant (line 31800)"),
    money("line31800_line2", 2, "Line 31800: 2 Supplement for a person under 18 (line 5 above)"),
    money("line31800_line3", 2, "Line 31800: 3 Line 1 plus line 2"),
    money("line31800_line4", 2, "Line 31800: 4 Other amounts"),
    money("line31800_line5", 2, "Line 31800: 5 Line 3 plus line 4"),
    money("line31800_line6", 2, "Line 31800: 6 Amount the dependant uses on their own return"),
    money("line31800_line7", 2, "Line 31800: 7 Line 5 minus line 6 (disability amount transferred)"),
    money("line31800_line7_1", 2, "Line 31800: amount you limit the claim to"),
    money("line33199_line1", 2, "Line 33199: 1 Medical expenses for this dependant").under("Medical expenses for other dependants (line 33199)"),
    money("line33199_cost1", 2, "Line 33199: part-time attendant care paid (claim limited to $10,000)"),
    money("line33199_van1", 2, "Line 33199: cost of a van adapted for a wheelchair (20 % claimed, at most $5,000)"),
    money("line33199_moving1", 2, "Line 33199: moving expenses to accessible housing (claim limited to $2,000)"),
    money("line33199_cost", 2, "Line 33199: attendant care claimed, at most $10,000"),
    money("line33199_van", 2, "Line 33199: van expenses claimed, at most $5,000"),
    money("line33199_moving", 2, "Line 33199: moving expenses claimed, at most $2,000"),
    money("line33199_line2", 2, "Line 33199: 2 3 % of the dependant's net income, at most $2,352"),
    money("line33199_line3", 2, "Line 33199: 3 Line 1 plus the expenses claimed minus line 2 (if negative, enter 0)"),
    money("line33199_line4", 2, "33199 Allowable amount of medical expenses for this dependant"),
};

// Page 3: the provincial and territorial worksheets.
constexpr auto kProvincialChartRows = provincialChartRows<true>(3);

// printNum also walks this table: a row whose name starts with chart2_amount makes the copy print
// once it holds a value.
constexpr auto kClaimAndAmountRows = claimAndAmountRows(nullptr);

// Adding or dropping a row in one of these tables stops the build until the count is changed too.
// The rows of kSpouseChildCareRuns are declared as well but are not part of the 157.
static_assert(std::size(kFields) + kProvincialChartRows.size() + std::size(kDependantNameRows) + std::size(kDependantDetailRows) +
                      kClaimAndAmountRows.size() + std::size(maritalChange::kRows) + std::size(kFieldsAfterMaritalChange) == 157,
              "Schedule 5A declares 157 fields");

// The spouse's chart of children on form T778, row by row, read from the
// spouse's return: the child care either spouse claims for this dependant
// lowers the supplement of a child under 18.
const FieldRun kSpouseChildCareRuns[] = {
    {rows::spouse(rows::chart(text("spouse_T778_name_child", 0))), 1, t778::kChildren},
    {rows::spouse(rows::chart(number("spouse_T778_year_child", 0))), 1, t778::kChildren},
    {rows::spouse(rows::chart(money("spouse_T778_claimed_child", 0))), 1, t778::kChildren},
};

// The space is put in whether or not either part is empty, so the result always holds at least one
// character.
std::string joined(const char* a, const char* b) {
  return fieldValue(a).text() + " " + fieldValue(b).text();
}

// A worksheet copy of a chart entry, filled only while its claim is ticked.
void copyWhileClaimed(const char* claim, const std::string& text) {
  // Storing the empty string matters as much as storing the text: when the claim is unticked, the
  // old copy is wiped from the worksheet instead of staying behind.
  FormData::storeText(ticked(claim) ? text : std::string());
}

}  // namespace

// ------------------------------------------------------------ worksheet copies

void FormS5A::line30400_name_cal() {
  // These worksheet lines are copies of the dependant chart, each listing the claim box as a
  // source in kFederalCalcs so that ticking or unticking it fills or clears them.
  copyWhileClaimed("chart2_claim30400", joined("chart2_first_name", "chart2_last_name"));
}
void FormS5A::line30400_address_cal() {
  copyWhileClaimed("chart2_claim30400", joined("chart2_address1", "chart2_address2"));
}
void FormS5A::line30400_year_cal() { copyWhileClaimed("chart2_claim30400", format("%i", birthYear())); }
void FormS5A::line30400_relationship_cal() {
  copyWhileClaimed("chart2_claim30400", fieldValue("chart2_relationship").text());
}
// The text of the chart's box is carried over as it stands, so a blank box stays blank here even
// while the claim is ticked.
void FormS5A::line30400_infirmity_yes_cal() {
  copyWhileClaimed("chart2_claim30400", fieldValue("chart2_infirmity_yes").text());
}
void FormS5A::line30400_infirmity_no_cal() {
  copyWhileClaimed("chart2_claim30400", fieldValue("chart2_infirmity_no").text());
}
void FormS5A::line30450_name_cal() {
  copyWhileClaimed("chart2_claim30450", joined("chart2_first_name", "chart2_last_name"));
}
void FormS5A::line30450_address_cal() {
  copyWhileClaimed("chart2_claim30450", joined("chart2_address1", "chart2_address2"));
}
void FormS5A::line30450_year_cal() { copyWhileClaimed("chart2_claim30450", format("%i", birthYear())); }
void FormS5A::line30450_relationship_cal() {
  copyWhileClaimed("chart2_claim30450", fieldValue("chart2_relationship").text());
}

// ------------------------------------------------------------ net income

// A negative net income counts as 0; the benefit designated to a dependant
// counts only for the eligible dependant.
void FormS5A::chart2_net_income_1_cal() {
  const double own = atLeastZero(amount("chart2_net_income"));
  store(ticked("chart2_claim30400") ? own + amount("line11701", "T1") : own);
}
void FormS5A::chart2_net_income_2_cal() {
  const double own = atLeastZero(amount("chart2_net_income"));
  store(ticked("chart2_claim30400") ? own + amount("line11701", "T1") : 0);
}

// ------------------------------------------------------------ line 30400

void FormS5A::line30400_line1_cal() {
  if (ticked("chart2_claim30400") && eligibleDependantRelative())
    store(kEligibleDependantAmount);
  else
    storeWhole(0);
}

void FormS5A::line51100_cal() {
  if (ticked("FCA_yes") && amount("line30400_line1") != 0 && amount("chart2_amount30500") == 0)
    store(kCaregiverAddition);
  else
    storeWhole(0);
}

void FormS5A::line30400_line3_cal() { store((amount("line30400_line1") + amount("line51100")) * rate()); }

// Without a base amount the line stays at 0, so the worksheet shows no income for a dependant who
// is not claimed here.
void FormS5A::line51106_cal() {
  if (amount("line30400_line1") != 0)
    store(amount("chart2_net_income_1"));
  else
    storeWhole(0);
}

// For a full year with the addition, 14,299 less an income of 9,000 leaves 5,299; an income of
// 14,299 or more leaves 0.
void FormS5A::line30400_line5_cal() { store(atLeastZero(amount("line30400_line3") - amount("line51106"))); }
void FormS5A::chart2_amount30400_cal() { store(amount("line30400_line5")); }

// ------------------------------------------------------------ line 30425

void FormS5A::line30425_line1_cal() {
  if (amount("line30400_line1") != 0 && amount("line51100") != 0 &&
      amount("chart2_net_income_1") >= kCaregiverLeastNetIncome && birthYear() <= kAdultBirthYear)
    store(kCaregiverBase);
  else
    store(0);
}
void FormS5A::line30425_line2_cal() { store(amount("chart2_net_income_1")); }
// The cap applies before prorating.
void FormS5A::line30425_line3_cal() {
  // With an income of 10,000, 23,906 less 10,000 is 13,906, capped at 7,140; a rate of 0.5 then
  // gives 3,570. Multiplying the base first would give 1,953, so the order of cap and rate decides
  // the amount.
  store(std::min(atLeastZero(amount("line30425_line1") - amount("line30425_line2")), kCaregiverMaximum) *
        rate());
}
void FormS5A::line30425_line4_cal() { store(amount("line30400_line5")); }
void FormS5A::line30425_line5_cal() {
  store(atLeastZero(amount("line30425_line3") - amount("line30425_line4")));
}

// ------------------------------------------------------------ line 30450

// No line 30450 amount for a dependant who already yields a line 30400 amount.
void FormS5A::line30450_line1_cal() {
  if (infirmAdultClaim() && amount("line30400_line5") == 0)
    store(kCaregiverBase * rate());
  else
    storeWhole(0);
}
void FormS5A::line30450_line2_cal() { store(amount("chart2_net_income_1")); }
// The base was prorated on line 1, the cap is prorated here.
void FormS5A::line30450_line3_cal() {
  // The filer's own limit from line30450_line3_1 is applied to the plain difference, and the floor
  // at 0 comes after it, so an income above the base ends as 0.
  const double v = atLeastZero(
      limitedBy(amount("line30450_line1") - amount("line30450_line2"), "line30450_line3_1"));
  // At a rate of 0.5 and an income of 10,000, the base of 11,953 leaves 1,953, below the prorated
  // cap of 3,570, so 1,953 is stored.
  store(std::min(v, kCaregiverMaximum * rate()));
}
void FormS5A::chart2_amount30450_cal() { store(amount("line30450_line3")); }
void FormS5A::line51120_1_cal() {
  if (amount("line30450_line3") != 0)
    store(1);
  else
    storeWhole(0);
}
// The number of dependants with a line 30450 amount, counted by Schedule 5.
void FormS5A::line51120_cal() { store(amount("line51120", "S5")); }

// ------------------------------------------------------------ line 30500

void FormS5A::chart2_amount30500_cal() {
  // The box is ticked by init_value, so the age and the answer on care decide the amount for a
  // copy nobody has touched. The amount is not prorated.
  if (ticked("chart2_claim30500") && ageAtYearEnd() < 18 && ticked("FCA_yes"))
    store(kCaregiverAddition);
  else
    store(0);
}
void FormS5A::chart2_line30499_cal() {
  store(amount("chart2_amount30500") != 0 && ticked("FCA_yes") ? 1 : 0);
}

// ------------------------------------------------------------ line 31800

namespace {

// Gives the key by which two names are compared: leading blanks are skipped, the text is cut at
// the next space or tab, and case is dropped. "  Marie-Eve Roy" becomes "marie-eve".
std::string firstWordLowered(const std::string& text) {
  const std::size_t from = text.find_first_not_of(" \t");
  // Text that is empty or only blanks gives an empty key, which namesThisChild refuses to match.
  if (from == std::string::npos) return {};
  // When no blank follows the word, find_first_of returns npos and the length becomes larger than
  // the text; substr then stops at the end, so a single word is taken whole.
  std::string word = text.substr(from, text.find_first_of(" \t", from) - from);
  // tolower is undefined for negative values, which a plain char can hold for accented letters,
  // hence the step through unsigned char.
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

}  // namespace

// A row of form T778 is this dependant's when it gives the same first name
// (T778 takes the child's whole name in one text) and year of birth.
bool FormS5A::namesThisChild(const std::string& t778Name, double t778Year) {
  // Only the first word of each name counts: "Anna Lee Smith" on T778 and "Anna Lee" on the chart
  // both become "anna", and the year must then agree.
  const std::string first = firstWordLowered(t778Name);
  // The tests for an empty name and a year of 0 keep unused T778 rows from matching a copy whose
  // own name or year is still blank.
  return !first.empty() && first == firstWordLowered(fieldValue("chart2_first_name").text()) && t778Year != 0 &&
         t778Year == amount("chart2_year");
}

void FormS5A::line31600_line1_cal() {
  if (ticked("chart2_claim31800") && relationshipIs(kDisabilityTransferRelatives) && birthYear() > kAdultBirthYear)
    store(kDisabilitySupplement);
  else
    storeWhole(0);
}
// Line 2: the child care claimed for this dependant on either spouse's form
// T778, and the attendant care (or care claimed elsewhere) the filer adds.
void FormS5A::line31600_line2_cal() {
  double care = amount("line31600_line2_1");
  // Rows of both charts are tested one by one and every match is added, so a child who appears in
  // several rows has them all counted.
  for (int row = 1; row <= t778::kChildren; ++row) {
    // The first test reads this return's own T778 directly.
    if (namesThisChild(fieldValue(rowName("care_name_child", row), "T778").text(),
                       amount(rowName("care_year_child", row), "T778")))
      care += amount(rowName("claimed_child", row), "T778");
    // The second test reads the fields of this copy that mirror the spouse's T778, filled by the
    // three methods below.
    if (namesThisChild(fieldValue(rowName("spouse_T778_name_child", row)).text(),
                       amount(rowName("spouse_T778_year_child", row))))
      care += amount(rowName("spouse_T778_claimed_child", row));
  }
  store(care);
}
// This method and the two after it fill the mirror of the spouse's chart. They are worked out in
// the spouse's return, so "T778" means the spouse's form here, while the same name in
// line31600_line2_cal means this return's.
void FormS5A::spouse_T778_name_child_cal(int row) {
  storeText(fieldValue(rowName("care_name_child", row), "T778").text());
}
void FormS5A::spouse_T778_year_child_cal(int row) { store(amount(rowName("care_year_child", row), "T778")); }
void FormS5A::spouse_T778_claimed_child_cal(int row) { store(amount(rowName("claimed_child", row), "T778")); }
// The base is read from the field line31600_line3, whose row in the table carries 2875. Care of
// 4,500 leaves 1,625; care of 2,875 or less leaves 0.
void FormS5A::line31600_line4_1_cal() {
  store(atLeastZero(amount("line31600_line2") - amount("line31600_line3")));
}
void FormS5A::line31600_line4_cal() { store(amount("line31600_line4_1")); }
void FormS5A::line31600_line5_cal() { store(atLeastZero(amount("line31600_line1") - amount("line31600_line4"))); }
void FormS5A::line31800_line1_cal() {
  if (ticked("chart2_claim31800") && relationshipIs(kDisabilityTransferRelatives))
    store(kDisabilityAmount * rate());
  else
    storeWhole(0);
}
void FormS5A::line31800_line2_cal() { store(amount("line31600_line5")); }
void FormS5A::line31800_line3_cal() { store(amount("line31800_line1") + amount("line31800_line2")); }
void FormS5A::line31800_line5_cal() { store(amount("line31800_line3") + amount("line31800_line4")); }
void FormS5A::line31800_line7_cal() {
  store(atLeastZero(limitedBy(amount("line31800_line5") - amount("line31800_line6"), "line31800_line7_1")));
}
// Never more than the dependant's disability amount with the supplement.
void FormS5A::chart2_amount31800_cal() {
  store(std::min(amount("line31800_line7"), amount("line31800_line3")));
}

// ------------------------------------------------------------ line 32400

void FormS5A::chart2_amount32400_1_cal() {
  // The typed amount is left alone and only this field drops to 0, so choosing a relationship that
  // qualifies later brings the amount back without typing it again.
  store(relationshipIs(kTuitionTransferRelatives) ? amount("chart2_amount32400") : 0);
}

// ------------------------------------------------------------ line 33199

void FormS5A::line33199_cost_cal() { store(std::min(amount("line33199_cost1"), kMedicalCostMaximum)); }
void FormS5A::line33199_van_cal() {
  // The rate comes before the cap: a van costing 20,000 gives 4,000, and one costing 30,000 gives
  // 6,000, cut to 5,000.
  store(std::min(kMedicalVanRate * amount("line33199_van1"), kMedicalVanMaximum));
}
void FormS5A::line33199_moving_cal() { store(std::min(amount("line33199_moving1"), kMedicalMovingMaximum)); }
void FormS5A::line33199_line2_cal() {
  // An income of 50,000 gives 1,500; 100,000 would give 3,000 and is held at 2,352. The income
  // used already has its floor at 0, so a loss cannot produce a negative threshold that would
  // raise the claim.
  store(std::min(kMedicalThresholdRate * amount("chart2_net_income_1"), kMedicalThresholdMaximum));
}
void FormS5A::line33199_line3_cal() {
  store(atLeastZero(amount("line33199_line1") + amount("line33199_cost") + amount("line33199_van") +
                    amount("line33199_moving") - amount("line33199_line2")));
}
// The tick is tested only on this last line, so the worksheet above keeps its figures while the
// box is empty and just the claim becomes 0.
void FormS5A::line33199_line4_cal() {
  store(ticked("chart2_claim33199") ? amount("line33199_line3") : 0);
}
void FormS5A::chart2_amount33199_cal() { store(amount("line33199_line4")); }

// ------------------------------------------------------------ child markers

void FormS5A::disability_child_cal() {
  if (relationshipIs({"child"}) && ticked("chart2_claim31800"))
    store(1);
  else
    storeWhole(0);
}
// The rule itself lives with Schedule 6. The three values handed to it are the same three sources
// listed for this field in kFederalCalcs; a further value needed by the rule must be added in both
// places.
void FormS5A::workers_dependant_cal() {
  if (s6::countsAsEligibleDependant(amount("line30400_line1"), birthYear(), fieldValue("chart2_relationship").text()))
    store(1);
  else
    storeWhole(0);
}
void FormS5A::dependent_child_cal() {
  if (relationshipIs({"child"}))
    store(1);
  else
    storeWhole(0);
}

// ------------------------------------------------------------ the copy

void FormS5A::add_fields() {
  // The base class declares its own fields first, then the tables follow, with the marital status
  // rows placed between the claims and the worksheets.
  FormData::add_fields();
  declare(kFields);
  declare(kProvincialChartRows);
  declare(kDependantNameRows);
  declare(kDependantDetailRows);
  declare(kClaimAndAmountRows);
  declare(maritalChange::kRows);
  declare(kFieldsAfterMaritalChange);
  // Declares the mirror rows as runs, one field per column and child, up to t778::kChildren.
  declareRuns(*this, kSpouseChildCareRuns);
}

void FormS5A::init_value() {
  noAutoClearOf(field("chart2_net_income")) = true;
  noAutoClearOf(field("chart58480_line6_1")) = true;
  // Ticking this by default gives nothing by itself, since chart2_amount30500_cal also asks for a
  // child under 18 who needs care.
  setValueOf(field("chart2_claim30500"), "30500");
}

// A copy is printed when it holds any claim for its dependant: every amount
// of the chart (a disabled child's 31800 and 30500 as much as an eligible
// dependant's 30400), the caregiver amount for an eligible dependant and the
// provincial amounts worked out on page 3.
// The mailed return prints every resident's copy from one page: a chart
// of lines the province of residence does not have (British Columbia's
// caregiver chart on an Ontario return) stays off its paper, as it stays
// off the province's own page.
// A claim box prints only where its line holds an amount for the dependant:
// the 30500 box, ticked in every copy so that an infirm child's amount comes
// by itself, would read as a claim for a dependant who gets none.
bool FormS5A::printsField(const FieldData& f) const {
  // Rows that carry no province codes give null and skip this test; the others print only if their
  // codes include the province of residence.
  const char* codes = showOf(f).rowOf();
  if (codes && !rowMarkedFor(codes, FormFrame::residenceProvince())) return false;
  constexpr std::string_view kClaim = "chart2_claim";
  const std::string& name = nameOf(f);
  if (name.starts_with(kClaim)) {
    // The amount is found by swapping the prefix and keeping the line number: chart2_claim30500
    // looks up chart2_amount30500. A box with no such amount field is not printed.
    const FieldData* claimed = field("chart2_amount" + name.substr(kClaim.size()));
    return claimed && numValueOf(claimed) != 0;
  }
  return true;
}

// Returns 1 as soon as one listed amount is not 0, and -1 when all are 0 or absent.
int FormS5A::printNum() {
  // The list is built once, on the first call, and shared by every copy. It keeps bare pointers to
  // the names, which works because the table and the literals last as long as the program.
  static const std::vector<const char*> claims = [] {
    std::vector<const char*> c;
    for (const FieldSpec& row : kClaimAndAmountRows)
      if (std::string_view(row.name).starts_with("chart2_amount")) c.push_back(row.name);
    // These results do not come from the claim table's chart2_amount rows, so they are added by
    // name. A new worksheet result that should make a copy print belongs here too.
    for (const char* n : {"line30425_line5", "chart58175_line5", "chart58185_line5", "chart58200_line5",
                          "chart58400_line5", "chart58480_line7", "chart58729_line3"})
      c.push_back(n);
    return c;
  }();
  for (const char* n : claims)
    if (const FieldData* f = field(n); f && numValueOf(f) != 0) return 1;
  return -1;
}

namespace {

// Always returns false, so a check can give its message and reject the entry in one return
// statement.
bool refuse(const std::string& message) {
  setMsgBox(message);
  return false;
}

// A box on form ID counts as ticked when it holds any text at all.
bool idTicked(const char* box) { return !getFieldValue(box, "ID").text().empty(); }

// The provinces whose adoption expenses amount can be entered per child, and
// the most for each child.
struct AdoptionCap {
  const char* province;
  double cap;
  // Ends in "for " because checkProvincialAdoption appends the province code and a full stop.
  const char* text;
};
constexpr AdoptionCap kAdoptionCaps[] = {
    {"ON", 12910, "The maximum claim for each child is $12,910 for "},
    {"BC", 16255, "The maximum claim for each child is $16,255 for "},
    {"YT", 16255, "The maximum claim for each child is $16,255 for "},
    {"AB", 13247, "The maximum claim for each child is $13,247 for "},
    {"MB", 10000, "The maximum claim for each child is $10,000 for "},
    {"NL", 12704, "The maximum claim for each child is $12,704 for "},
};

const char kFollowFederalAdoption[] =
    "Your marital status is not married or living common-law, or, you are resident of BC or YT.\n"
    "In this case, provincial adoption expenses amount will be calculated based on federal adoption "
    "expenses amount.\n"
    "Please enter line 31300 instead of line 58330.";

// The order of the checks decides which message is shown: no province, a province without the
// credit, an amount over the cap, and last the cases that follow the federal line.
bool checkProvincialAdoption(double value) {
  const std::string& p = FormFrame::residenceProvince();
  const AdoptionCap* cap = nullptr;
  for (const AdoptionCap& c : kAdoptionCaps)
    if (p == c.province) cap = &c;
  // An empty province means form ID is not filled in yet, so it gets its own message rather than a
  // refusal that names no province.
  if (!cap) {
    if (p.empty()) return refuse("First select your province of residence on December 31 on form ID.");
    return refuse("You can't claim adoption expenses tax credit for " + p + ".");
  }
  // The cap itself is accepted: in ON 12,910 passes and 12,911 does not.
  if (value > cap->cap) return refuse(cap->text + p + ".");
  if (!(idTicked("married") || idTicked("common_law")) || p == "BC" || p == "YT")
    return refuse(kFollowFederalAdoption);
  return true;
}

}  // namespace

// The checks look at the field being entered, the amount typed and the year
// of birth already in the copy. Clearing a box or an amount is always
// accepted, so that a claim that no longer applies can be taken back.
bool FormS5A::form_validate(FieldData& f) {
  const std::string& entry = checkedEntry();
  const double value = leadingNumber(entry);
  // For numeric fields a 0 is treated as clearing, and so is text from which no number can be
  // read.
  if (entry.empty() || (isNumericField(f) && value == 0)) return true;

  const std::string& name = nameOf(f);
  const int y = static_cast<int>(numValueOf(field("chart2_year")));
  const std::string relationship = knownRelationship(valueOf(field("chart2_relationship")));
  const bool disabledMinor = !valueOf(field("chart2_claim31800")).empty() && y > kAdultBirthYear;

  if (name == "chart2_amount32400" && value > 5000)
    return refuse("You can claim maximum $5,000 for each child.");
  if (name == "chart2_amount58600") {
    if (residenceProvince() == "ON") {
      // The Ontario limit stands in its own branch, so an Ontario entry of 6,000 passes while the
      // same entry elsewhere is refused.
      if (value > 7033) return refuse("You can claim maximum $7,033 for each child.");
    } else if (value > 5000) {
      return refuse("You can claim maximum $5,000 for each child.");
    }
  }
  // A blank year is let through, since the chart may be filled in any order. Born in 2002 is
  // refused, born in 2001 is accepted.
  if (name == "chart2_claim30450" && y != 0 && y > kAdultBirthYear)
    return refuse("You can't claim line 30450 for a dependant under 18.");
  if (name == "chart2_claim58400") {
    if (y != 0 && y > kAdultBirthYear) return refuse("You can't claim line 58400 for a dependant under 18.");
    // A parent or grandparent born in 1954 passes; one born in 1955 is refused unless the
    // infirmity box is ticked, so that box has to be ticked before the claim.
    if (y != 0 && (relationship == "parent" || relationship == "grandparent") && y > kSeniorBirthYear &&
        valueOf(field("chart2_infirmity_yes")).empty())
      return refuse("You can't claim line 58400 for a parent/grandparent under 65.");
  }
  // The count covers the whole chart, not just this copy, so the claim must be cleared on one
  // dependant before it can be ticked on another.
  if (name == "chart2_claim30400" && getFieldCountValue("chart2_claim30400", "S5A") != 0)
    return refuse("You can only claim line 30400 for one dependant.");
  if (name == "chart2_amount31300" && value > 16255)
    return refuse("The maximum claim for each child is $16,255.");
  if (name == "chart2_amount58330") return checkProvincialAdoption(value);
  if (name == "chart2_amount63800") {
    if (disabledMinor && value > 1500)
      return refuse("The maximum claim for each child with disabilities and under 18 is $1500.");
    if (!disabledMinor && value > 1000)
      return refuse(
          "The maximum claim for each child is $1000.\n"
          "For child with disabilities and under 18, first claim line 31800.");
  }
  if (name == "chart2_amount58326") {
    if (disabledMinor && value > 1000)
      return refuse("The maximum claim for each child with disabilities and under 18 is $1000.");
    if (!disabledMinor && value > 500)
      return refuse(
          "The maximum claim for each child is $500.\n"
          "For child with disabilities and under 18, first claim line 31800.");
  }
  return true;
}

void FormS5A::Form_Change(FieldData& f) {
  // Called for every change; these two calls keep each yes/no pair exclusive before the rest of
  // the method reads the copy.
  optionBox("FCA_yes", "FCA_no", f);
  optionBox("chart2_infirmity_yes", "chart2_infirmity_no", f);
  const std::string& name = nameOf(f);
  // True for any field left with text in it, so for chart2_amount32400 it means an amount was
  // typed rather than a box ticked.
  const bool nowTicked = !valueOf(f).empty();
  // The interview's own dependant pages already walk through the worksheets.
  const auto outsideInterview = [] {
    // The link may have no place function, so it is tested before the call. With no interview
    // running, or one standing on another form, the reminders are shown.
    const auto& place = interviewLink().place;
    const auto at = place ? place(returnWorkedOut().index) : std::nullopt;
    return !at || at->formName != "S5A";
  };
  if (name == "chart2_claim31800" && nowTicked && outsideInterview())
    MsgBox(
        "Please also enter chart for line 31800 and chart for line 31600 (dependent return) on page 2.\n"
        "Use chart for line 58480 on page 3 to calculate provincial credit.");
  if (name == "chart2_claim33199" && nowTicked && outsideInterview())
    MsgBox("Please enter chart for line 33199 on page 2.");
  if (name == "chart2_claim30500" && nowTicked && numValueOf(field("chart2_year")) == 0)
    MsgBox("Please enter in the chart date of birth for the child to claim line 30500.");

  // A relationship typed before the row was a list is read as the list's
  // own word where it names one but for its case.
  const int copyIndex = getFormIndex(parent->formDatas, this);
  if (name == "chart2_relationship") {
    // A word that is not on the list gives an empty result and is left as typed. A word already in
    // the list's form is not written again. This comes before the shortfalls are gathered, so they
    // see the corrected relationship.
    const std::string known = knownRelationship(valueOf(f));
    if (!known.empty() && known != valueOf(f))
      setFieldValue(known, name, "S5A", std::to_string(copyIndex), std::to_string(taxpayer()->index));
  }
  // A claim that the choice just made leaves at 0 says why, once the
  // amounts have followed it (batch work, an import or a carry-forward,
  // works them out later; the review lists them then). The relationship is
  // said at once; the return's own rules of line 30400 at its tick.
  // The field that claims a line: its tick box, or the tuition amount.
  const auto claimField = [](const char* line) {
    return std::string(line) == "32400" ? std::string("chart2_amount32400") : std::string("chart2_claim") + line;
  };
  // Only these fields lead to an explanation when ticked or filled in. Unticking never does,
  // because nowTicked is then false.
  const bool claimTicked = nowTicked && (name == "chart2_claim30400" || name == "chart2_claim30450" ||
                                         name == "chart2_claim31800" || name == "chart2_amount32400" ||
                                         name == "chart2_claim58400" || name == "chart2_claim58175");
  // Leaves before any shortfall is worked out for batch work and for fields that neither make one
  // of these claims nor change the relationship.
  if (inBatch() || (!claimTicked && name != "chart2_relationship")) return;
  std::string said;
  const int number = copyIndex + 1;
  const std::string dependant = dependantName(valueOf(field("chart2_first_name")), valueOf(field("chart2_last_name")));
  for (const ClaimShortfall& s : claimShortfalls(*this)) {
    // Only shortfalls that can be settled at this point are said: those caused by the
    // relationship, by an entry on T1, or by line55290.
    const bool atEntry = s.relationship || std::string(s.form) == "T1" || std::string(s.field) == "line55290";
    // After a tick, only the line just claimed is explained; after a change of relationship, every
    // affected line of this copy is.
    if (!atEntry || (claimTicked && name != claimField(s.line))) continue;
    // The messages are joined by line breaks so that one choice opens a single box, however many
    // lines it affects.
    said += (said.empty() ? "" : "\n") + shortfallMessage(s, dependant, number);
  }
  if (!said.empty()) MsgBox(said);
}

namespace {

using F = FormS5A;

// Each row ties a field to its method and to the fields whose change makes it work again.
// "ID+rate" means the field rate on form ID; a bare name is a field of this copy. A method that
// starts reading another field needs that field added here, or its result stays old when that
// field changes.
const Calc<F> kFederalCalcs[] = {
    {"line30400_name", &F::line30400_name_cal, {"chart2_claim30400", "chart2_first_name", "chart2_last_name"}},
    {"line30400_address", &F::line30400_address_cal, {"chart2_claim30400", "chart2_address1", "chart2_address2"}},
    {"line30400_year", &F::line30400_year_cal, {"chart2_claim30400", "chart2_year"}},
    {"line30400_relationship", &F::line30400_relationship_cal, {"chart2_claim30400", "chart2_relationship"}},
    {"line30400_infirmity_yes", &F::line30400_infirmity_yes_cal, {"chart2_claim30400", "chart2_infirmity_yes"}},
    {"line30400_infirmity_no", &F::line30400_infirmity_no_cal, {"chart2_claim30400", "chart2_infirmity_no"}},
    {"line30450_name", &F::line30450_name_cal, {"chart2_claim30450", "chart2_first_name", "chart2_last_name"}},
    {"line30450_address", &F::line30450_address_cal, {"chart2_claim30450", "chart2_address1", "chart2_address2"}},
    {"line30450_year", &F::line30450_year_cal, {"chart2_claim30450", "chart2_year"}},
    {"line30450_relationship", &F::line30450_relationship_cal, {"chart2_claim30450", "chart2_relationship"}},

    {"chart2_net_income_1", &F::chart2_net_income_1_cal, {"chart2_net_income", "chart2_claim30400", "T1+line11701"}},
    {"chart2_net_income_2", &F::chart2_net_income_2_cal, {"chart2_net_income", "chart2_claim30400", "T1+line11701"}},

    {"line30400_line1", &F::line30400_line1_cal,
     {"chart2_claim30400", "chart2_relationship", "chart2_infirmity_yes", "chart2_year"}},
    {"line51100", &F::line51100_cal, {"FCA_yes", "line30400_line1", "chart2_amount30500"}},
    {"line30400_line3", &F::line30400_line3_cal, {"line30400_line1", "line51100", "ID+rate"}},
    {"line51106", &F::line51106_cal, {"chart2_net_income_1", "line30400_line1"}},
    {"line30400_line5", &F::line30400_line5_cal, {"line30400_line3", "line51106"}},
    {"chart2_amount30400", &F::chart2_amount30400_cal, {"line30400_line5", "chart2_claim30400"}},

    {"line30425_line1", &F::line30425_line1_cal,
     {"line30400_line1", "line51100", "chart2_net_income_1", "chart2_year"}},
    {"line30425_line2", &F::line30425_line2_cal, {"chart2_net_income_1"}},
    {"line30425_line3", &F::line30425_line3_cal, {"line30425_line1", "line30425_line2", "ID+rate"}},
    {"line30425_line4", &F::line30425_line4_cal, {"line30400_line5"}},
    {"line30425_line5", &F::line30425_line5_cal, {"line30425_line3", "line30425_line4"}},

    {"line30450_line1", &F::line30450_line1_cal,
     {"chart2_year", "chart2_relationship", "chart2_infirmity_yes", "chart2_claim30450", "line30400_line5",
      "ID+rate"}},
    {"line30450_line2", &F::line30450_line2_cal, {"chart2_net_income_1"}},
    {"line30450_line3", &F::line30450_line3_cal, {"line30450_line1", "line30450_line2", "line30450_line3_1", "ID+rate"}},
    {"chart2_amount30450", &F::chart2_amount30450_cal, {"line30450_line3"}},
    {"line51120_1", &F::line51120_1_cal, {"line30450_line3"}},
    {"line51120", &F::line51120_cal, {"S5+line51120"}},

    {"chart2_amount30500", &F::chart2_amount30500_cal, {"chart2_claim30500", "chart2_year", "FCA_yes"}},
    {"chart2_line30499", &F::chart2_line30499_cal, {"chart2_amount30500", "FCA_yes"}},

    {"line31600_line1", &F::line31600_line1_cal, {"chart2_claim31800", "chart2_relationship", "chart2_year"}},
    // and the chart of children of either spouse's form T778 (FormS5As)
    {"line31600_line2", &F::line31600_line2_cal, {"chart2_first_name", "chart2_year", "line31600_line2_1"}},
    {"line31600_line4_1", &F::line31600_line4_1_cal, {"line31600_line2", "line31600_line3"}},
    {"line31600_line4", &F::line31600_line4_cal, {"line31600_line4_1"}},
    {"line31600_line5", &F::line31600_line5_cal, {"line31600_line1", "line31600_line4"}},
    {"line31800_line1", &F::line31800_line1_cal, {"chart2_claim31800", "chart2_relationship", "ID+rate"}},
    {"chart2_amount32400_1", &F::chart2_amount32400_1_cal, {"chart2_amount32400", "chart2_relationship"}},
    {"line31800_line2", &F::line31800_line2_cal, {"line31600_line5"}},
    {"line31800_line3", &F::line31800_line3_cal, {"line31800_line1", "line31800_line2"}},
    {"line31800_line5", &F::line31800_line5_cal, {"line31800_line3", "line31800_line4"}},
    {"line31800_line7", &F::line31800_line7_cal, {"line31800_line5", "line31800_line6", "line31800_line7_1"}},
    {"chart2_amount31800", &F::chart2_amount31800_cal, {"line31800_line7", "line31800_line3"}},

    {"line33199_cost", &F::line33199_cost_cal, {"line33199_cost1"}},
    {"line33199_van", &F::line33199_van_cal, {"line33199_van1"}},
    {"line33199_moving", &F::line33199_moving_cal, {"line33199_moving1"}},
    {"line33199_line2", &F::line33199_line2_cal, {"chart2_net_income_1"}},
    {"line33199_line3", &F::line33199_line3_cal,
     {"line33199_line1", "line33199_cost", "line33199_van", "line33199_moving", "line33199_line2"}},
    {"line33199_line4", &F::line33199_line4_cal, {"line33199_line3", "chart2_claim33199"}},
    {"chart2_amount33199", &F::chart2_amount33199_cal, {"line33199_line4"}},

    {"disability_child", &F::disability_child_cal, {"chart2_relationship", "chart2_claim31800"}},
    {"dependent_child", &F::dependent_child_cal, {"chart2_relationship"}},
    {"workers_dependant", &F::workers_dependant_cal, {"line30400_line1", "chart2_year", "chart2_relationship"}},
};

}  // namespace

const MethodTable& FormS5A::methods() const {
  static const MethodTable table = [] {
    MethodTable t = methodsOf<FormS5A>(kFederalCalcs);
    // The provincial rows get the same name pattern as the federal ones, the field's name followed
    // by _cal, by which the methods are found.
    for (const auto& c : provincialS5ACalcs()) t.add(std::string(c.field) + "_cal", c.method);
    // The three mirror methods take a row number, so one entry serves every row. They are not in
    // the calculation tables and have to be added by hand.
    t.add("spouse_T778_name_child_cal", &FormS5A::spouse_T778_name_child_cal);
    t.add("spouse_T778_year_child_cal", &FormS5A::spouse_T778_year_child_cal);
    t.add("spouse_T778_claimed_child_cal", &FormS5A::spouse_T778_claimed_child_cal);
    return t;
  }();
  return table;
}

class FormS5As : public FormTypeOf<FormS5A> {
 public:
  FormS5As() : FormTypeOf("S5A", "5000-S5") { formAlias = "Dependant/Child's Amounts"; }
  void add_cal_srcs() override {
    declareSources<FormS5A>(*this, kFederalCalcs);
    declareSources<FormS5A>(*this, provincialS5ACalcs());
    // The spouse's rows are read in the spouse's return, this return's own
    // rows beside them.
    const std::pair<const char*, const char*> kColumns[] = {
        {"care_name_child", "spouse_T778_name_child"},
        {"care_year_child", "spouse_T778_year_child"},
        {"claimed_child", "spouse_T778_claimed_child"}};
    // Each column of T778 is wired twice: once into its mirror field, row by row, and once into
    // line31600_line2, which sums over both charts.
    for (const auto& [column, mirrorStem] : kColumns) {
      const std::string mirror = mirrorStem;
      for (int row = 1; row <= t778::kChildren; ++row)
        add_field_src(rowName(mirror.c_str(), row), rowName(column, row), "T778");
      addRowSources(*this, "line31600_line2", column, 1, t778::kChildren, "", "T778");
      addRowSources(*this, "line31600_line2", mirror.c_str(), 1, t778::kChildren);
    }
  }
};

LEDGER_FORM_FACTORY(FormS5As)

}  // namespace ledger
