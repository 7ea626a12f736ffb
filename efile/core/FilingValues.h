#pragma once
// The reads and texts the value methods of the filing-code tables share:
// a field of copy 0 of a form of the current return, whether a field is
// set, and an amount as the agency's tables take it ("%.2f" with a point
// whatever the desktop's locale).
#include <string>

namespace ledger::filing {

// FormDataSFD::getRoundValue of the field (0 for a form still waiting for
// its first use; a field the form lacks is reported).
double amount(const char* field, const char* form);
inline double amount(const char* field, const std::string& form) { return amount(field, form.c_str()); }
// The field's text is not empty.
bool isSet(const char* field, const char* form);
// "%.2f" of the amount, a point as the decimal separator; no "-0.00".
std::string money(double value);

// Whether the province of residence has a schedule 2 whose total transfer
// line is non-zero (ON line 8; SK, NU and YT line 10; the others line 9).
// No for Quebec, a non-resident and an empty province.
bool getProvS2();

}  // namespace ledger::filing
