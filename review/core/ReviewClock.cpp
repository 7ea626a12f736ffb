#include "review/core/ReviewClock.h"

#include <chrono>

namespace ledger::review {

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kEasternOffset = 5 * 3600;  // EST is five hours behind UTC

Clock& installed() {
  static Clock clock;
  return clock;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

void setClock(Clock clock) { installed() = std::move(clock); }

std::int64_t now() {
  if (installed()) return installed()();
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

Date today() {
  const std::int64_t days = floorDiv(now() - kEasternOffset, kDay);
  // DateSerial rolls days over, so day 1 of January 1970 plus the day count
  // is the calendar day.
  return DateSerial(1970, 1, static_cast<int>(days) + 1);
}

bool laterThanToday(int year, int month, int day) {
  return DateSerial(year, month, day).dayNumber > today().dayNumber;
}

bool deadlinePassed(int year, int month, int day) {
  const std::int64_t midnight = DateSerial(year, month, day).dayNumber * kDay + kEasternOffset;
  return now() > midnight;
}

std::string noSuchDate(const std::string& what, int year, int month, int day) {
  return what + ": " + noSuchDayMessage(year, month, day);
}

}  // namespace ledger::review
