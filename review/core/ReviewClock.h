#pragma once
// The review's sense of time. Dates entered on the return are compared with
// today, and filing deadlines with the current moment, both in Eastern
// Standard Time (UTC-5 all year). The clock is injected so that a review gives
// the same items on every day it is tested.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/model/DateFields.h"
#include "engine/model/Dates.h"

namespace ledger::review {

// Seconds since 1970-01-01 00:00:00 UTC.
using Clock = std::function<std::int64_t()>;

// Installs a clock; an empty one goes back to the computer's clock.
void setClock(Clock clock);
std::int64_t now();

// Today's day in Eastern Standard Time.
Date today();
// A valid date whose day comes after today.
bool laterThanToday(int year, int month, int day);
// The current moment is past 00:00:00 EST of that day.
bool deadlinePassed(int year, int month, int day);
// The item of a date that names no day of the calendar, in the words its
// entry is refused with: `what` ("Date of birth on form ID") + ": There is
// no April 31, 1980: April has 30 days."
std::string noSuchDate(const std::string& what, int year, int month, int day);

}  // namespace ledger::review
