#pragma once
// Calendar days as the forms count them: a day from its year, month and
// day (parts out of range roll over), the words of a date, today.

#include <cstdint>
#include <string>

namespace ledger {

// A calendar day at midnight in the "EST" zone; out-of-range parts roll over.
struct Date {
  int year = 0, month = 0, day = 0;
  std::int64_t dayNumber = 0;  // days since 1970-01-01
  std::string text() const;    // "yyyy-MM-dd"
  bool operator<(const Date& o) const { return dayNumber < o.dayNumber; }
  bool operator==(const Date& o) const { return dayNumber == o.dayNumber; }
};
Date DateSerial(int year, int month, int day);
bool isDate(int year, int month, int day);
// Why a day and month (and year, when it is known: not 0) name no day of the
// calendar, as a person says it: "April has 30 days", "February 2019 has 28
// days", "a year has 12 months"; "" when they name one. A day or month below
// 1 is not known, and passes.
std::string missingDayReason(int year, int month, int day);
// A date as a person writes it: "April 31, 1980", or "April 31" with no year.
std::string dateWords(int year, int month, int day);
// Today in the "EST" zone.
Date todayEST();

}  // namespace ledger
