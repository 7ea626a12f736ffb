/*
 * Converts year, month and day to a serial day number and back, so parts out of range roll over by
 * plain addition. The checks rest on DateSerial: a date exists when its parts come back unchanged,
 * and day 0 of the next month gives a month's length.
 */
#include "engine/model/Dates.h"

#include <chrono>

#include "base/CivilDays.h"
#include "engine/model/Text.h"

namespace ledger {

namespace {

Date dateOfDay(std::int64_t z) {
  const CivilDate civil = civilFromDays(z);
  Date out;
  out.year = static_cast<int>(civil.year);
  out.month = static_cast<int>(civil.month);
  out.day = static_cast<int>(civil.day);
  out.dayNumber = z;
  return out;
}

}  // namespace

std::string Date::text() const { return format("%04d-%02d-%02d", year, month, day); }

Date DateSerial(int year, int month, int day) {
  std::int64_t y = year;
  std::int64_t m0 = static_cast<std::int64_t>(month) - 1;  // months from January, may overflow
  // Floor division, since C++ truncates toward zero: month 0 gives m0 = -1 and -(12 / 12) = -1, so
  // December of the year before.
  y += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
  m0 = ((m0 % 12) + 12) % 12;
  const std::int64_t first = daysFromCivil(y, static_cast<unsigned>(m0 + 1), 1);
  return dateOfDay(first + static_cast<std::int64_t>(day) - 1);
}

bool isDate(int year, int month, int day) {
  // April 31 comes back as May 1, so the parts differ.
  const Date d = DateSerial(year, month, day);
  return d.year == year && d.month == month && d.day == day;
}

namespace {

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::string missingDayReason(int year, int month, int day) {
  if (month < 1 || day < 1) return {};
  if (month > 12) return "a year has 12 months";
  const std::string name = kMonthNames[month - 1];
  // With no year known, February 29 must pass, as leap years have it.
  if (month == 2 && year == 0)
    return day > 29 ? "February has 29 days at most" : std::string();
  // The last day of the month is the day before the first of the next.
  const int days = DateSerial(year == 0 ? 2000 : year, month + 1, 0).day;
  // December asked for month 13, which DateSerial rolls into the next January.
  if (day <= days) return {};
  if (month == 2) return format("February %d has %d days", year, days);
  return format("%s has %d days", name.c_str(), days);
}

std::string dateWords(int year, int month, int day) {
  std::string words = month >= 1 && month <= 12 ? format("%s %d", kMonthNames[month - 1], day)
                                                : format("day %d of month %d", day, month);
  if (year != 0) words += format(", %d", year);
  return words;
}

Date todayEST() {
  using namespace std::chrono;
  const auto now = system_clock::now() - hours(5);  // "EST": five hours behind UTC all year
  // `days` holds hours; the next line floors them to days, so -1 hour gives -24 / 24 = -1.
  const auto days = duration_cast<hours>(now.time_since_epoch()).count();
  const std::int64_t d = days >= 0 ? days / 24 : (days - 23) / 24;
  return dateOfDay(d);
}

}  // namespace ledger
