#pragma once
// Short reads for calculation methods that read like the form: an amount of
// a declared source, a total over every copy of a form of the return, a
// ticked box, the clamp at zero the forms write as "if negative, enter 0"
// (forms/common/LineBasics.h), the province of residence being Quebec, and
// the amount of an entry under check.

#include <string>
#include <string_view>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "forms/common/LineBasics.h"

namespace ledger::lines {

// A declared source: a field of this copy, or of copy 0 of `form`. Names
// given as literals are read at the calculation's read slots; names given
// as views (or built texts) by their marks or their text.
inline double amount(const char* field, const char* form = "") { return fieldNumber(field, form); }
inline double amount(std::string_view field, std::string_view form = {}) { return fieldNumber(field, form); }
// A field summed over every copy of a form of the return being calculated.
inline double total(const char* form, const char* field) { return fieldSumValue(field, form); }
// A check box (or any text) of a declared source holds something.
inline bool ticked(const char* field, const char* form = "") { return !fieldTextIs(field, form, {}); }
// A form's copy of a line of the identification form (name, SIN), as it stands.
inline void storeFromID(const char* field) { FormData::storeText(fieldValue(field, "ID").text()); }
// The taxpayer's name as the identification form gives it: first name, one
// blank, last name (sources ID+first_name and ID+last_name).
inline void storeNameFromID() {
  FormData::storeText(fieldValue("first_name", "ID").text() + " " + fieldValue("last_name", "ID").text());
}

// Quebec is the province of residence on December 31.
inline bool quebec() { return FormFrame::residenceProvince() == "QC"; }

// The spouse's or common-law partner's net income the amounts for a spouse
// read: for a part-year resident, the income of the part of the year on
// the appendix; otherwise the net income with split income added back
// (sources ID+rate, APPENDIX+line52630 and ID+spouse_net_income_TOSI).
inline double spouseNetIncomeForAmounts() {
  return amount("rate", "ID") != 1 ? amount("line52630", "APPENDIX") : amount("spouse_net_income_TOSI", "ID");
}

// A date of entry into Canada after January 1, and a date of departure, by
// their month and day (0 for none).
inline bool enteredCanadaInYear(long long month, long long day) {
  return month != 0 && day != 0 && !(month == 1 && day == 1);
}
inline bool leftCanadaInYear(long long month, long long day) { return month != 0 && day != 0; }
// The identification form gives a date of entry into Canada after January 1
// (sources ID+entry_month and ID+entry_day).
inline bool enteredCanadaInYear() {
  return enteredCanadaInYear(static_cast<long long>(amount("entry_month", "ID")),
                             static_cast<long long>(amount("entry_day", "ID")));
}
// The identification form gives a date of departure from Canada (sources
// ID+departure_month and ID+departure_day).
inline bool leftCanadaInYear() {
  return leftCanadaInYear(static_cast<long long>(amount("departure_month", "ID")),
                          static_cast<long long>(amount("departure_day", "ID")));
}
// Resident in Canada throughout the year, by the dates of entry and
// departure: the benefits that the Act gives only to a person resident all
// year test these, not the part-year rate, which a newcomer or emigrant
// earning most of the world income in Canada keeps at 1.
inline bool residentThroughoutYear() { return !enteredCanadaInYear() && !leftCanadaInYear(); }

// The identification form gives a whole date of death: the return is the
// final return of a person who died in the year (sources ID+deceased_year,
// ID+deceased_month and ID+deceased_day: LEDGER_DATE_OF_DEATH_SOURCES).
inline bool diedInTheYear(double year, double month, double day) { return year != 0 && month != 0 && day != 0; }
inline bool diedInTheYear() {
  return diedInTheYear(amount("deceased_year", "ID"), amount("deceased_month", "ID"), amount("deceased_day", "ID"));
}
#define LEDGER_DATE_OF_DEATH_SOURCES "ID+deceased_year", "ID+deceased_month", "ID+deceased_day"

// The amount of the entry under check, read as a money field reads it:
// group separators and "$" left out.
inline double enteredAmount() {
  std::string t = FormFrame::checkedEntry();
  std::erase(t, FormFrame::groupSeparator());
  std::erase(t, '$');
  return leadingNumber(t);
}

}  // namespace ledger::lines
