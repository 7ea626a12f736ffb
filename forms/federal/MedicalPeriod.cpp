#include "forms/federal/MedicalPeriod.h"

#include <algorithm>

#include "engine/model/DateFields.h"

namespace ledger::medical {

namespace {

Day dayOf(int year, int month, int day) { return DateSerial(year, month, day).dayNumber; }

}  // namespace

std::optional<Day> dayOf(std::string_view text) {
  const std::optional<Date> date = readDateText(text);
  if (!date) return std::nullopt;
  return date->dayNumber;
}

std::string textOf(Day day) { return DateSerial(1970, 1, static_cast<int>(1 + day)).text(); }

Period endingOn(Day last) {
  const Date d = DateSerial(1970, 1, static_cast<int>(1 + last));
  // The day after the same date a year before (February 29 rolls to March 1).
  return {dayOf(d.year - 1, d.month, d.day) + 1, last};
}

Period best(const std::vector<Expense>& expenses, int year) {
  const Day yearFirst = dayOf(year, 1, 1);
  const Day yearLast = dayOf(year, 12, 31);
  // The period's end is the year's last day, a day an expense was paid, or
  // the day before an expense's date a year later: one of these holds the
  // most.
  std::vector<Day> ends{yearLast};
  for (const Expense& e : expenses) {
    ends.push_back(e.day);
    const Date d = DateSerial(1970, 1, static_cast<int>(1 + e.day));
    ends.push_back(dayOf(d.year + 1, d.month, d.day) - 1);
  }
  std::erase_if(ends, [&](Day end) { return end < yearFirst || end > yearLast; });
  std::sort(ends.begin(), ends.end(), [](Day a, Day b) { return a > b; });
  Period chosen = endingOn(yearLast);
  double most = -1;
  for (const Day end : ends) {
    const Period p = endingOn(end);
    double total = 0;
    for (const Expense& e : expenses)
      if (p.holds(e.day)) total += e.amount;
    if (total > most) {
      most = total;
      chosen = p;
    }
  }
  return chosen;
}

}  // namespace ledger::medical
