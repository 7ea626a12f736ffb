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

// The claim boxes, the date of birth, the net income and the amounts. The
// claim box and amount of a provincial line stand, like its chart, only on
// the pages of the jurisdictions that have the line.
// `artsIn` names the jurisdictions whose page shows the children's arts rows
// (line 58326: "BC MB YT"), nullptr for every page.
constexpr std::array<FieldSpec, 32> claimAndAmountRows(const char* artsIn) {
  using rows::date;
  using rows::money;
  using rows::text;
  return {{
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
      {"chart2_net_income", kMoney, kSigned, nullptr, 1, nullptr, "Net income of the dependant"},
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
}

}  // namespace ledger::s5a
