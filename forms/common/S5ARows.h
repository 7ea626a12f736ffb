#pragma once
// The page-1 rows of the dependant chart that S5A declares and S5AMJ repeats
// (S5AMJ takes their values from the S5A copy of the same names), worded
// once so that the two pages cannot drift apart. Each form declares its own
// rows around them: S5A the care question, S5AMJ the jurisdiction and the
// social insurance number between the names and the address.

#include <array>
#include <utility>

#include "engine/field/FieldShow.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FormData.h"
#include "forms/common/FieldRows.h"

namespace ledger::s5a {

inline constexpr BoxGroup kInfirmity{"Does the dependant have an infirmity?"};

// The jurisdictions whose provincial form has the line each provincial
// chart works out: a province's page holds only the charts of its own lines.
inline constexpr const char* kOntario = "ON";                                          // 58185
inline constexpr const char* kBritishColumbia = "BC";                                  // 58175
inline constexpr const char* kInfirmAndCaregiverLines = "AB MB NB NL NS NT NU PE SK";  // 58200, 58400
inline constexpr const char* kDisabilityTransferLines = "AB BC MB NB NL NS NT NU ON PE SK YT";  // 58480
inline constexpr const char* kDependantMedicalLines = "AB BC MB NB NL NS NT ON PE";            // 58729
inline constexpr const char* kYukon = "YT";                                                    // 63800

// The relationships of a dependant to the filer, as the relationship row
// offers them: the values stored are the words the amounts test ("child"
// for a son or daughter), and the relatives a caregiver amount is also
// given for. A relationship typed before the row was a list, and matching
// one of these but for its case or blanks, is read as that one
// (`knownRelationship`, FormS5A.h).
inline constexpr Choice kRelationships[] = {
    {"child", "Child (son or daughter)"},
    {"grandchild", "Grandchild"},
    {"parent", "Parent"},
    {"grandparent", "Grandparent"},
    {"brother", "Brother"},
    {"sister", "Sister"},
    {"spouse", "Spouse"},
    {"common-law partner", "Common-law partner"},
    {"aunt", "Aunt"},
    {"uncle", "Uncle"},
    {"niece", "Niece"},
    {"nephew", "Nephew"},
};

// The words an older file or an import may hold for a relationship of the
// list: a son or daughter is the filer's child, and so on. (A stepchild or
// a relative by marriage is not read as one: the filer chooses.)
inline constexpr std::pair<const char*, const char*> kRelationshipWords[] = {
    {"son", "child"},           {"daughter", "child"},     {"grandson", "grandchild"},
    {"granddaughter", "grandchild"}, {"mother", "parent"}, {"father", "parent"},
    {"grandmother", "grandparent"}, {"grandfather", "grandparent"},
};

inline constexpr FieldSpec kDependantNameRows[] = {
    rows::name("chart2_last_name", 1, "Last name"),
    rows::name("chart2_first_name", 1, "First name"),
};

inline constexpr FieldSpec kDependantDetailRows[] = {
    rows::text("chart2_address1", 1, "Address"),
    rows::text("chart2_address2", 1, "Address (second line)"),
    rows::text("chart2_relationship", 1, "Relationship to you").among(kRelationships),
    rows::text("chart2_infirmity_yes", 1, "Infirmity: yes").answers(kInfirmity, "Yes"),
    rows::text("chart2_infirmity_no", 1, "Infirmity: no").answers(kInfirmity, "No"),
};

// The rows' arrays are sized by hand: a row taken out would leave a nameless
// row at the end, and one added would not fit. Reached while the array is
// built at compile time, the throw stops the build.
template <std::size_t n>
constexpr void filledWhole(const std::array<FieldSpec, n>& rows, std::size_t filled) {
  if (filled != n || rows[n - 1].name == nullptr) throw "a chart's row count is not its array's size";
}

// The claim boxes, the date of birth, the net income and the amounts. The
// claim box and amount of a provincial line stand, like its chart, only on
// the pages of the jurisdictions that have the line.
// `artsIn` names the jurisdictions whose page shows the children's arts rows
// (line 58326: "BC MB YT"), nullptr for every page.
constexpr std::array<FieldSpec, 32> claimAndAmountRows(const char* artsIn) {
  using rows::date;
  using rows::money;
  using rows::text;
  const std::array<FieldSpec, 32> out{{
      text("chart2_claim30400", 1, "Claim line 30400 for this dependant").within("Amounts claimed for this dependant").tick(),
      text("chart2_claim30450", 1, "Claim line 30450 for this dependant").tick(),
      text("chart2_claim58175", 1, "Claim line 58175 for this dependant").tick().onlyIn(kBritishColumbia),
      text("chart2_claim58400", 1, "Claim line 58400 for this dependant").tick().onlyIn(kInfirmAndCaregiverLines),
      text("chart2_claim31800", 1, "Claim line 31800 for this dependant").tick(),
      text("chart2_claim33199", 1, "Claim line 33199 for this dependant").tick(),
      text("chart2_claim32400", 1, "Claim line 32400 for this dependant").tick(),
      text("chart2_claim58600", 1, "Claim line 58600 for this dependant").tick(),
      text("chart2_claim31300", 1, "Claim line 31300 for this dependant").tick(),
      text("chart2_claim58330", 1, "Claim line 58330 for this dependant").tick(),
      text("chart2_claim63800", 1, "Claim line 63800 for this dependant").tick().onlyIn(kYukon),
      text("chart2_claim30500", 1, "Claim line 30500 for this dependant").tick(),
      text("chart2_claim58326", 1, "Claim line 58326 for this dependant").tick().onlyIn(artsIn),
      date("chart2_year", kYear, 1, "Date of birth: year").within("Date of birth and net income"),
      date("chart2_month", kMonth, 1, "Date of birth: month"),
      date("chart2_day", kDay, 1, "Date of birth: day"),
      rows::signedMoney("chart2_net_income", 1, "Net income of the dependant"),
      money("chart2_net_income_1", 1, "Net income of the dependant used for these amounts"),
      money("chart2_net_income_2", 1, "Net income of the dependant, for an eligible dependant"),
      money("chart2_amount30400", 1, "30400 Amount for an eligible dependant").within("Amounts for this dependant"),
      money("chart2_amount30450", 1, "30450 Canada caregiver amount for other infirm dependants age 18 or older"),
      money("chart2_amount58175", 1, "58175 Caregiver amount (British Columbia)").onlyIn(kBritishColumbia),
      money("chart2_amount58400", 1, "58400 Caregiver amount (provincial or territorial)").onlyIn(kInfirmAndCaregiverLines),
      money("chart2_amount31800", 1, "31800 Disability amount transferred from a dependant"),
      money("chart2_amount33199", 1, "33199 Allowable amount of medical expenses for other dependants"),
      money("chart2_amount32400", 1, "32400 Tuition amount transferred from a child"),
      money("chart2_amount58600", 1, "58600 Tuition amounts transferred from a child (provincial or territorial)"),
      money("chart2_amount31300", 1, "31300 Adoption expenses"),
      money("chart2_amount58330", 1, "58330 Adoption expenses (provincial or territorial)"),
      money("chart2_amount63800", 1, "63800 Children's amounts (Yukon)").onlyIn(kYukon),
      money("chart2_amount58326", 1, "58326 Children's arts amount (provincial or territorial)").onlyIn(artsIn),
      money("chart2_amount30500", 1, "30500 Canada caregiver amount for infirm children under 18"),
  }};
  filledWhole(out, out.size());
  return out;
}

// The provincial and territorial charts of a dependant, worded once for the
// page of S5A that works them out and the S5AMJ page that shows each
// jurisdiction's: each on the pages of the jurisdictions that have its line.
// `enteredUse` adds the box where the filer enters the disability amount the
// dependant uses, which S5A takes in place of the federal chart's.
template <bool enteredUse>
constexpr auto provincialChartRows(int page) {
  std::array<FieldSpec, 36 - (enteredUse ? 0 : 1)> out{};
  std::size_t i = 0;
  const auto add = [&](const FieldSpec& row) { out[i++] = row; };
  add(rows::money("chart58185_line1", page, "Line 58185, Ontario caregiver amount: 1 Base amount").under("Ontario caregiver amount (line 58185)").onlyIn(kOntario));
  add(rows::money("chart58185_line2", page, "Line 58185, Ontario caregiver amount: 2 Dependant's net income").onlyIn(kOntario));
  add(rows::money("chart58185_line3", page, "Line 58185, Ontario caregiver amount: 3 Line 1 minus line 2 (if negative, enter 0; limited to the maximum)").onlyIn(kOntario));
  add(rows::money("chart58185_line4", page, "Line 58185, Ontario caregiver amount: 4 Amount claimed for this dependant on line 58160 or 58120").onlyIn(kOntario));
  add(rows::money("chart58185_line5", page, "Line 58185, Ontario caregiver amount: 5 Line 3 minus line 4 (if negative, enter 0)").onlyIn(kOntario));
  add(rows::money("chart58185_line5_1", page, "Line 58185, Ontario caregiver amount: amount you limit the claim to").onlyIn(kOntario));
  add(rows::money("chart58200_line1", page, "Line 58200, Amount for infirm dependants age 18 or older (provincial or territorial): 1 Base amount").under("Amount for infirm dependants age 18 or older (line 58200)").onlyIn(kInfirmAndCaregiverLines));
  add(rows::money("chart58200_line2", page, "Line 58200, Amount for infirm dependants age 18 or older (provincial or territorial): 2 Dependant's net income").onlyIn(kInfirmAndCaregiverLines));
  add(rows::money("chart58200_line3", page, "Line 58200, Amount for infirm dependants age 18 or older (provincial or territorial): 3 Line 1 minus line 2 (if negative, enter 0; limited to the maximum)").onlyIn(kInfirmAndCaregiverLines));
  add(rows::money("chart58200_line4", page, "Line 58200, Amount for infirm dependants age 18 or older (provincial or territorial): 4 Amount claimed for this dependant on line 58160").onlyIn(kInfirmAndCaregiverLines));
  add(rows::money("chart58200_line5", page, "Line 58200, Amount for infirm dependants age 18 or older (provincial or territorial): 5 Line 3 minus line 4 (if negative, enter 0)").onlyIn(kInfirmAndCaregiverLines));
  add(rows::money("chart58200_line5_1", page, "Line 58200, Amount for infirm dependants age 18 or older (provincial or territorial): amount you limit the claim to").onlyIn(kInfirmAndCaregiverLines));
  add(rows::money("chart58175_line1", page, "Line 58175, British Columbia caregiver amount: 1 Base amount").under("British Columbia caregiver amount (line 58175)").onlyIn(kBritishColumbia));
  add(rows::money("chart58175_line2", page, "Line 58175, British Columbia caregiver amount: 2 Dependant's or spouse's net income").onlyIn(kBritishColumbia));
  add(rows::money("chart58175_line3", page, "Line 58175, British Columbia caregiver amount: 3 Line 1 minus line 2 (if negative, enter 0; limited to the maximum)").onlyIn(kBritishColumbia));
  add(rows::money("chart58175_line4", page, "Line 58175, British Columbia caregiver amount: 4 Amount claimed for this dependant on line 58160 or 58120").onlyIn(kBritishColumbia));
  add(rows::money("chart58175_line5", page, "Line 58175, British Columbia caregiver amount: 5 Line 3 minus line 4 (if negative, enter 0)").onlyIn(kBritishColumbia));
  add(rows::money("chart58175_line5_1", page, "Line 58175, British Columbia caregiver amount: amount you limit the claim to").onlyIn(kBritishColumbia));
  add(rows::money("chart58400_line1", page, "Line 58400, Caregiver amount (provincial or territorial): 1 Base amount").under("Caregiver amount (line 58400)").onlyIn(kInfirmAndCaregiverLines));
  add(rows::money("chart58400_line2", page, "Line 58400, Caregiver amount (provincial or territorial): 2 Dependant's net income").onlyIn(kInfirmAndCaregiverLines));
  add(rows::money("chart58400_line3", page, "Line 58400, Caregiver amount (provincial or territorial): 3 Line 1 minus line 2 (if negative, enter 0; limited to the maximum)").onlyIn(kInfirmAndCaregiverLines));
  add(rows::money("chart58400_line4", page, "Line 58400, Caregiver amount (provincial or territorial): 4 Amount claimed for this dependant on line 58160").onlyIn(kInfirmAndCaregiverLines));
  add(rows::money("chart58400_line5", page, "Line 58400, Caregiver amount (provincial or territorial): 5 Line 3 minus line 4 (if negative, enter 0)").onlyIn(kInfirmAndCaregiverLines));
  add(rows::money("chart58400_line5_1", page, "Line 58400, Caregiver amount (provincial or territorial): amount you limit the claim to").onlyIn(kInfirmAndCaregiverLines));
  add(rows::money("chart58480_line1", page, "Line 58480, disability amount transferred from a dependant (provincial or territorial): 1 Disability amount").under("Disability amount transferred from a dependant (line 58480)").onlyIn(kDisabilityTransferLines));
  add(rows::money("chart58480_line2", page, "Line 58480, disability amount transferred from a dependant (provincial or territorial): 2 Supplement for a person under 18").onlyIn(kDisabilityTransferLines));
  add(rows::money("chart58480_line3", page, "Line 58480, disability amount transferred from a dependant (provincial or territorial): 3 Line 1 plus line 2").onlyIn(kDisabilityTransferLines));
  add(rows::money("chart58480_line4", page, "Line 58480, disability amount transferred from a dependant (provincial or territorial): 4 Other amounts").onlyIn(kDisabilityTransferLines));
  add(rows::money("chart58480_line5", page, "Line 58480, disability amount transferred from a dependant (provincial or territorial): 5 Line 3 plus line 4").onlyIn(kDisabilityTransferLines));
  if (enteredUse) add(rows::money("chart58480_line6_1", page, "Line 58480, disability amount transferred from a dependant (provincial or territorial): amount the dependant uses on their own return, as entered").onlyIn(kDisabilityTransferLines));
  add(rows::money("chart58480_line6", page, "Line 58480, disability amount transferred from a dependant (provincial or territorial): 6 Amount the dependant uses on their own return").onlyIn(kDisabilityTransferLines));
  add(rows::money("chart58480_line7", page, "Line 58480, disability amount transferred from a dependant (provincial or territorial): 7 Line 5 minus line 6 (if negative, enter 0)").onlyIn(kDisabilityTransferLines));
  add(rows::money("chart58480_line7_1", page, "Line 58480, disability amount transferred from a dependant (provincial or territorial): amount you limit the claim to").onlyIn(kDisabilityTransferLines));
  add(rows::money("chart58729_line1", page, "Line 58729, medical expenses for other dependants (provincial or territorial): 1 Medical expenses for this dependant").under("Medical expenses for other dependants (line 58729)").onlyIn(kDependantMedicalLines));
  add(rows::money("chart58729_line2", page, "Line 58729, medical expenses for other dependants (provincial or territorial): 2 3 % of the dependant's net income, limited to the provincial maximum").onlyIn(kDependantMedicalLines));
  add(rows::money("chart58729_line3", page, "Line 58729, medical expenses for other dependants (provincial or territorial): 3 Line 1 minus line 2 (if negative, enter 0)").onlyIn(kDependantMedicalLines));
  filledWhole(out, i);
  return out;
}

}  // namespace ledger::s5a
