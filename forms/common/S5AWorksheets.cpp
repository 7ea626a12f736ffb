// The worksheets of Schedule 5A that S5A and S5AMJ share: the dependant's
// relationship, age and claims as the chart holds them, and each
// jurisdiction's amounts and steps of its provincial charts.
#include "forms/common/S5AWorksheets.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormFrame.h"
#include "forms/common/LineReads.h"
#include "forms/common/S5ARows.h"

namespace ledger {

using lines::amount;
using namespace s5a;

namespace {

// Not the same as a cap of 0: `medicalAllowed` leaves the amount unlimited for this value, while 0
// brings it down to nothing.
constexpr std::nullopt_t kNoCap = std::nullopt;

const Jurisdiction kJurisdictions[] = {
    {"AB", 18619, 11212, 29038, 11212, 14940, 11212, 3057, 2503, kNoCap, 13247},
    {"BC", 0, 0, 0, 0, 8012, 4674, 2714, 2221, kNoCap, 16255},
    {"MB", 8720, 3605, 15917, 3605, 6180, 3605, 2112, 1728, kNoCap, 10000},
    {"NB", 11725, 4847, 21402, 4848, 8310, 4848, 2839, 2323, kNoCap, 0},
    {"NL", 9414, 2990, 17599, 2990, 6352, 2989, 2541, 2050, kNoCap, 12704},
    {"NS", 8481, 2798, 18575, 4898, 7341, 3449, 2346, 1637, kNoCap, 0},
    {"NT", 11875, 4909, 21676, 4910, 12011, 4909, 2875, 2352, 5000, 0},
    {"NU", 11875, 4909, 21676, 4910, 13618, 4909, 2875, 0, 0, 0},
    {"ON", 0, 0, 0, 0, 8549, 4987, 2920, 2395, 12910, 12910},
    {"PE", 7412, 2446, 14399, 2446, 6890, 4019, 2354, 1678, kNoCap, 0},
    {"SK", 16179, 9464, 25628, 9464, 9464, 9464, 2772, 0, 0, 0},
    {"YT", 0, 0, 0, 0, 0, 0, 0, 0, 0, 16255},
};
// Quebec, a non-resident, several jurisdictions or none yet: no amounts.
const Jurisdiction kElsewhere = {"", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Ontario's medical expenses above the federal caps, and their own caps.
constexpr double kONCostCap = 4633;
constexpr double kONVanCap = 2317;
constexpr double kONMovingCap = 927;
constexpr double kFederalCostCap = 10000;
constexpr double kFederalVanRate = 0.2;
constexpr double kFederalVanCap = 5000;
constexpr double kFederalMovingCap = 2000;
constexpr double kMedicalThresholdRate = 0.03;

// Birth years, not ages: a person has reached the age by the end of the tax year when their birth
// year is this one or smaller.
constexpr int kAdultBirthYear = currTaxYear - 18;
constexpr int kSeniorBirthYear = currTaxYear - 65;

}  // namespace

namespace s5a {

bool ticked(const char* box) { return lines::ticked(box); }
int birthYear() { return static_cast<int>(amount("chart2_year")); }
double rate() { return amount("rate", "ID"); }
// A limit of 0 counts as none entered. A value of 500 gives 300 under a limit of 300, and stays
// 500 under a limit of 800 or 0.
double limitedBy(double value, const char* limit) {
  const double l = amount(limit);
  return l != 0 && l <= value ? l : value;
}
// Gives the stored value of a typed relationship, or an empty text when nothing matches. "  My Son
// " is trimmed, loses "My ", fails the list of values and then matches the word "son", giving
// "child".
std::string knownRelationship(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  std::string_view given = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  const auto sameLetters = [](std::string_view value, std::string_view typed) {
    // The sizes are compared first because `std::equal` is given no end for the second text and
    // would read past a shorter one.
    return value.size() == typed.size() &&
           std::equal(value.begin(), value.end(), typed.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
  };
  // "my son" says no more than "son".
  if (given.size() > 3 && sameLetters("my ", given.substr(0, 3))) {
    given.remove_prefix(3);
    given.remove_prefix(std::min(given.find_first_not_of(" \t"), given.size()));
  }
  for (const Choice& c : kRelationships)
    if (sameLetters(c.value, given)) return c.value;
  for (const auto& [word, value] : kRelationshipWords)
    if (sameLetters(word, given)) return value;
  return {};
}
// The names must be stored values of `kRelationships`: asking for "son" never matches, since a
// typed "son" has already become "child".
bool relationshipIs(std::initializer_list<const char*> names) {
  const std::string r = knownRelationship(fieldValue("chart2_relationship").text());
  return !r.empty() && std::any_of(names.begin(), names.end(), [&](const char* n) { return r == n; });
}
bool Relatives::has(std::string_view known) const {
  return !known.empty() && std::any_of(values.begin(), values.end(), [&](const char* v) { return known == v; });
}
bool relationshipIs(const Relatives& relatives) {
  return relatives.has(knownRelationship(fieldValue("chart2_relationship").text()));
}
int ageAtYearEnd() { return currTaxYear - birthYear(); }
// Parents and grandparents qualify at any age. The others need an infirmity or a birth year no
// earlier than 18 years before the tax year, so one who turns 18 in the year still qualifies; a
// year of 0 fails that test.
bool eligibleDependantRelative() {
  return relationshipIs({"parent", "grandparent"}) ||
         (relationshipIs({"child", "grandchild", "brother", "sister"}) &&
          (ticked("chart2_infirmity_yes") || birthYear() >= currTaxYear - 18));
}
bool infirmAdultClaim(const Relatives& relatives) {
  const int y = birthYear();
  // A birth year of 0 would pass the age comparison as a very old person, so it is ruled out
  // first.
  return y != 0 && y <= currTaxYear - 18 && relationshipIs(relatives) && ticked("chart2_infirmity_yes") &&
         ticked("chart2_claim30450");
}

}  // namespace s5a

namespace s5a {

// A code not in the table gets the row of zeros, so callers always hold a valid row.
const Jurisdiction& amountsOf(std::string_view code) {
  for (const Jurisdiction& j : kJurisdictions)
    if (code == j.code) return j;
  return kElsewhere;
}

// The floor comes before the cap, and the cap is scaled by ID's rate. With a cap of 3605 and a
// rate of 0.5, 8720 less 6000 leaves 2720, which is cut to 1802.50.
double cappedLine3(const char* line1, const char* line2, double cap) {
  return std::min(atLeastZero(amount(line1) - amount(line2)), cap * rate());
}
// The limit is applied before the floor: 1000 less 400 under a limit of 500 gives 500, and 400
// less 1000 gives 0.
double line5(const char* line3, const char* line4, const char* limit) {
  return atLeastZero(limitedBy(amount(line3) - amount(line4), limit));
}

// A parent or grandparent who reaches 65 by year end needs no infirmity; any other adult relative
// does, a brother of 70 included.
bool caregiverClaim(const char* claim, const Relatives& relatives) {
  const int y = birthYear();
  return y != 0 && y <= kAdultBirthYear && relationshipIs(relatives) && ticked(claim) &&
         ((relationshipIs({"parent", "grandparent"}) && y <= kSeniorBirthYear) || ticked("chart2_infirmity_yes"));
}

bool ontarioCaregiverDue() {
  const bool adultDependant = amount("line30400_line1") != 0 && ageAtYearEnd() >= 18;
  return adultDependant || amount("line30450_line1") != 0 || infirmSpouse();
}

// A spouse or common-law partner is infirm on the return by the caregiver
// addition entered on Schedule 5, which the federal spouse amount and its
// caregiver amount read; line 30450 is not claimed for a spouse.
bool infirmSpouse() {
  return relationshipIs({"spouse", "common-law partner"}) && amount("line51090", "S5") != 0;
}

double disabilitySupplement(const Jurisdiction& j) {
  const double supplement = amount("line31600_line1") != 0 ? j.supplement : 0;
  return atLeastZero(supplement - atLeastZero(amount("line31600_line2") - j.careThreshold));
}
double disabilityLine7(bool yukon) {
  const double v = yukon ? amount("line31800_line5") - amount("line31800_line6")
                         : amount("chart58480_line5") - amount("chart58480_line6");
  return atLeastZero(limitedBy(v, "chart58480_line7_1"));
}
double disabilityTransferred(bool yukon) {
  const double most = yukon ? amount("line31800_line3") : amount("chart58480_line3");
  return std::min(amount("chart58480_line7"), most);
}

double ontarioCostExcess() {
  return std::min(atLeastZero(amount("line33199_cost1") - kFederalCostCap), kONCostCap);
}
// The rate applies before the federal cap is taken off: 30000 gives 6000, so 1000 is in excess.
// The result stops growing at a cost of 36585.
double ontarioVanExcess() {
  return std::min(atLeastZero(kFederalVanRate * amount("line33199_van1") - kFederalVanCap), kONVanCap);
}
double ontarioMovingExcess() {
  return std::min(atLeastZero(amount("line33199_moving1") - kFederalMovingCap), kONMovingCap);
}
double medicalExpenses(bool ontario) {
  double expenses = amount("line33199_line1") + amount("line33199_cost") + amount("line33199_van") +
                    amount("line33199_moving");
  if (ontario) expenses += amount("line33199_ONCost") + amount("line33199_ONVan") + amount("line33199_ONMoving");
  return expenses;
}
// The smaller of the two: 3 % of 30000 is 900, or 800 where the cap is 800.
double medicalThreshold(const Jurisdiction& j, double netIncome) {
  return std::min(kMedicalThresholdRate * netIncome, j.medicalThresholdCap);
}
double medicalAllowed(const Jurisdiction& j) {
  double allowed = atLeastZero(amount("chart58729_line1") - amount("chart58729_line2"));
  if (const auto cap = j.medicalClaimCap) allowed = std::min(allowed, *cap);
  // The claim box decides last: without the tick the result is 0, whatever the chart shows.
  return ticked("chart2_claim33199") ? allowed : 0;
}

}  // namespace s5a

}  // namespace ledger
