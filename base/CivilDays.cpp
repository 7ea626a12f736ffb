/*
 * Splits a year or a day number into whole 400-year eras and a remainder that is never negative,
 * lets <chrono> convert the remainder, and shifts the result back by the eras. The two directions
 * count eras from different origins, year 0 and day 0, which works because every era has the same
 * length.
 */
#include "base/CivilDays.h"

#include <chrono>

namespace ledger {

namespace {

constexpr std::int64_t kYearsOfEra = 400;
constexpr std::int64_t kDaysOfEra = 146097;

// Floor division, for eras before 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  using namespace std::chrono;
  const std::int64_t era = floorDiv(year, kYearsOfEra);
  // Year -1 gives era -1 and year 399 within it.
  const int inEra = static_cast<int>(year - era * kYearsOfEra);
  const sys_days first{std::chrono::year{inEra} / std::chrono::month{month} / std::chrono::day{1}};
  return first.time_since_epoch().count() + static_cast<std::int64_t>(day) - 1 + era * kDaysOfEra;
}

CivilDate civilFromDays(std::int64_t days) {
  using namespace std::chrono;
  const std::int64_t era = floorDiv(days, kDaysOfEra);
  const year_month_day date{sys_days{std::chrono::days{days - era * kDaysOfEra}}};
  return {static_cast<int>(date.year()) + era * kYearsOfEra, static_cast<unsigned>(date.month()),
          static_cast<unsigned>(date.day())};
}

}  // namespace ledger
