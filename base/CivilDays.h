#pragma once
// Days since 1970-01-01 and the proleptic Gregorian date of each, on
// <chrono>'s calendar. <chrono>'s years end at ±32767; the calendar repeats
// every 400 years (146,097 days), so a year outside them is worked in the
// era that holds it and moved back, and any year an int holds has its days.

#include <cstdint>

namespace ledger {

struct CivilDate {
  std::int64_t year;
  unsigned month;  // 1 to 12
  unsigned day;    // 1 to 31
};

// The day number of year/month/day; month 1 to 12, day 1 to 31, a day past
// the month's end counting on into the next month.
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day);

// The date of day number `days`.
CivilDate civilFromDays(std::int64_t days);

}  // namespace ledger
