#pragma once
// The year's provincial and territorial dependant amounts of Schedule 5A, one
// row per jurisdiction, and the worksheet steps both S5A (for the province of
// residence) and S5AMJ (for a copy's own jurisdiction) work them out with.
// The steps read the copy being calculated.

#include <optional>
#include <string_view>

namespace ledger::s5a {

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
