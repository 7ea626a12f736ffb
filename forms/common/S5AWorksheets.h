#pragma once
// The worksheets of Schedule 5A that S5A and S5AMJ share: what they read of
// a dependant's copy (its relationship, age and claims), the year's
// provincial and territorial dependant amounts, one row per jurisdiction,
// and the worksheet steps both S5A (for the province of residence) and
// S5AMJ (for a copy's own jurisdiction) work them out with. The steps read
// the copy being calculated.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ledger::s5a {

// What the worksheets share: a ticked box of this copy, the year of birth,
// the part-year factor, and the limit the user may enter on a line.
bool ticked(const char* box);
int birthYear();
double rate();
// `value` held to an entered limit: the limit when it is not 0 and at most
// the value; the value otherwise.
double limitedBy(double value, const char* limit);
// The relationship of the copy is one of these values of the list
// (`kRelationships`), read as `knownRelationship` reads it.
bool relationshipIs(std::initializer_list<const char*> names);

// The relatives an amount that tests the relationship is given for, as the
// list's values, and the words a message names them with.
struct Relatives {
  std::span<const char* const> values;
  const char* named;
  bool has(std::string_view known) const;
};
inline constexpr const char* kEligibleDependantValues[] = {"parent", "grandparent", "child",
                                                           "grandchild", "brother", "sister"};
inline constexpr const char* kDependantValues[] = {"child",  "grandchild", "parent", "grandparent", "brother",
                                                   "sister", "uncle",      "aunt",   "niece",       "nephew"};
inline constexpr const char* kDependantOrSpouseValues[] = {
    "child", "grandchild", "parent", "grandparent", "brother", "sister", "uncle",
    "aunt",  "niece",      "nephew", "spouse",      "common-law partner"};
// Line 30400 (and line 30425, which follows it): a parent or grandparent,
// or a child, grandchild, brother or sister under 18 or infirm.
inline constexpr Relatives kEligibleDependantRelatives{
    kEligibleDependantValues, "a parent, grandparent, child, grandchild, brother or sister"};
// Line 30450 and the provincial amounts for an infirm dependant 18 or older
// and the caregiver amounts (58200, 58400): a dependant as the Income Tax
// Act has it, the filer's child or grandchild, or parent, grandparent,
// brother, sister, uncle, aunt, niece or nephew. A spouse or common-law
// partner is claimed on line 30300 or 30425.
inline constexpr Relatives kDependantRelatives{
    kDependantValues,
    "a child or grandchild, or a parent, grandparent, brother, sister, uncle, aunt, niece or nephew"};
// The disability amount transferred from a dependant (line 31800, and the
// provincial line 58480 that follows it) is for the same relatives; a
// spouse's or common-law partner's goes through Schedule 2 (line 32600).
inline constexpr const Relatives& kDisabilityTransferRelatives = kDependantRelatives;
// The tuition amount transferred from a child (line 32400): the filer's
// child or grandchild; a spouse's or common-law partner's goes through
// Schedule 2 (line 32600).
inline constexpr const char* kChildValues[] = {"child", "grandchild"};
inline constexpr Relatives kTuitionTransferRelatives{kChildValues, "a child or grandchild"};
// British Columbia's caregiver amount (line 58175) is for those and for a
// spouse or common-law partner too (Ontario's, line 58185, takes an infirm
// spouse from Schedule 5, whatever this copy claims).
inline constexpr Relatives kCaregiverBCRelatives{
    kDependantOrSpouseValues,
    "a spouse or common-law partner, a child or grandchild, or a parent, grandparent, brother, sister, uncle, "
    "aunt, niece or nephew"};
// The copy's relationship, read as `knownRelationship` reads it, is one of
// `relatives`.
bool relationshipIs(const Relatives& relatives);
// The value of the relationship list that `text` names, ignoring case, the
// blanks around it and a leading "my" ("Child", " CHILD " give "child"), or
// a word an older file holds for one ("Son", "my son" give "child",
// `kRelationshipWords`); "" for a text that names none ("cousin") and for an
// empty one. Every amount that tests the relationship reads it so.
std::string knownRelationship(std::string_view text);
// Whole years of age at the end of the year, from the year of birth alone
// (an empty year gives the tax year itself).
int ageAtYearEnd();
// The relationship and age that line 30400 asks of the dependant: a parent
// or grandparent, or a child, grandchild, brother or sister born in the
// last 18 years or infirm.
bool eligibleDependantRelative();
// The copy claims line 30450 for a dependant it is given for: a relative
// of `relatives`, born 18 or more years before the year's end, infirm.
bool infirmAdultClaim(const Relatives& relatives = kDependantRelatives);


// The 2019 amounts of one jurisdiction. A claim cap left empty means the
// line has no cap there.
struct Jurisdiction {
  const char* code;
  double infirmBase, infirmCap;            // line 58200
  double caregiverBase, caregiverCap;      // line 58400
  double disabilityBase, supplement;       // line 58480
  double careThreshold;                    // line 58480: care expenses above it reduce the supplement
  double medicalThresholdCap;              // line 58729: the most 3 % of net income can be
  std::optional<double> medicalClaimCap;   // line 58729
  double adoptionCap;                      // line 58330
};

// The row of a code; all zeros for Quebec, a non-resident, "MJ" or any other text.
const Jurisdiction& amountsOf(std::string_view code);

// British Columbia caregiver amount (line 58175) and Ontario's (line 58185).
constexpr double kBCCaregiverBase = 20494;
constexpr double kBCCaregiverCap = 4674;
constexpr double kONCaregiverBase = 22051;
constexpr double kONCaregiverCap = 4987;

// Line 3 of every worksheet: clamped at zero first, then the prorated cap.
double cappedLine3(const char* line1, const char* line2, double cap);
// Line 5 of every worksheet: line 3 less line 4, held to the entered limit,
// then clamped at zero.
double line5(const char* line3, const char* line4, const char* limit);
// The caregiver conditions shared by lines 58400 and 58175: an adult of
// `relatives`, the claim ticked, and a parent or grandparent of 65 or older
// or an infirm dependant.
bool caregiverClaim(const char* claim, const Relatives& relatives);
// Line 1 of the Ontario caregiver chart is due (an adult eligible dependant,
// a caregiver amount, or an infirm spouse or common-law partner).
bool ontarioCaregiverDue();
// The copy is the filer's spouse or common-law partner, infirm by the
// caregiver addition of Schedule 5 (S5+line51090).
bool infirmSpouse();
// Line 2 of chart 58480 once line 31800 is claimed: the supplement of a
// dependant under 18, less care expenses above the threshold; not prorated.
double disabilitySupplement(const Jurisdiction& j);
// Chart 58480 line 7 and its line 7_2; Yukon takes the federal worksheet.
double disabilityLine7(bool yukon);
double disabilityTransferred(bool yukon);
// Ontario's medical expenses above the federal caps, up to its own caps.
double ontarioCostExcess();
double ontarioVanExcess();
double ontarioMovingExcess();
// Chart 58729: the expenses (Ontario adds its excess), the threshold for a
// net income, and the allowable amount.
double medicalExpenses(bool ontario);
double medicalThreshold(const Jurisdiction& j, double netIncome);
double medicalAllowed(const Jurisdiction& j);

}  // namespace ledger::s5a
