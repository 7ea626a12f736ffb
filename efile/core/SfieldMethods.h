#pragma once
// The value methods of the supplementary-line table "Sfield", by family:
// each family's source file adds its methods to the closed table of names
// (the CPP, QPP, PPIP and EI lines; the amount lines; the minimum tax, split
// pension and other federal lines). A method reads the return being
// processed and answers the line's value as text.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "forms/common/FilingLines.h"

namespace ledger::sfield {

using Method = std::function<std::string(const FormDataSFD&)>;
using Methods = std::unordered_map<std::string, Method>;

void addContributionLines(Methods& methods);  // SfieldContributions.cpp
void addAmountLines(Methods& methods);        // SfieldAmounts.cpp
void addFederalLines(Methods& methods);       // SfieldFederal.cpp
void addSpouseLines(Methods& methods);        // SfieldSpouse.cpp
void addDependantLines(Methods& methods);     // SfieldDependants.cpp
void addInformationCodes(Methods& methods);   // SfieldInformation.cpp
void addProvincialCredits(Methods& methods);  // SfieldProvincial.cpp

// The marital-status indicator (code 55220), which other lines take as
// their married test, and the yes/no queries of the table copy: `married`,
// `getProvS2`, `getProvS2Claim` (Kind::None for any other name).
std::string line55220();
bool married();
FilingAnswer spouseQuery(const std::string& name);

// The table of copy 0 of "Sfield", every family added.
const Methods& methods();
// The text of one of those methods for the copy; "" for a name it lacks.
std::string call(const FormDataSFD& copy, const std::string& name);

// One country's amount from T2209's chart of five country rows ("<stem>0"
// to "<stem>4", each totalled over the copies): the k-th row (from 1) in
// which both `first` and `second` are non-zero gives its `result`; "0.00"
// when fewer rows qualify.
struct ChartEntry {
  const char* first;
  const char* second;
  const char* result;
};
inline constexpr ChartEntry kLine43100{"line1_country", "line2_1_country", "line1_country"};
inline constexpr ChartEntry kLine43300{"line1_country", "line2_1_country", "line2_1_country"};
inline constexpr ChartEntry kLine43400{"line4_country", "line5_1_country", "line4_country"};
inline constexpr ChartEntry kLine43900{"line4_country", "line5_1_country", "line5_1_country"};
std::string chartEntry(const FormDataSFD& copy, const ChartEntry& chart, int k);

// Shared reads: a total over the copies of a form of the copy's return.
inline double sum(const FormDataSFD& copy, const char* field, const char* form) {
  return copy.roundSumValue(field, form);
}
bool inQuebec();
// The year of birth is that of a person 65 to 70 years old at the end of the
// year, in return `ret` ("0" or "1"; none: the current return).
bool bornForCppElection(std::optional<std::string> ret = std::nullopt);

}  // namespace ledger::sfield
