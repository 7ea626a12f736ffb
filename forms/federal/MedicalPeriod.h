#pragma once
// The twelve-month period of a return's medical expenses. The expenses
// claimed are those paid in any period of twelve months ending in the tax
// year: the filer may name the period's last day, else the period that
// claims the most is taken. A row's date is refused at entry when it cannot
// be read; a row without a date, or with one a file brought that cannot be
// read (the review names it), is kept in every period.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ledger::medical {

// The rows of expenses of a copy of form MEDICAL.
inline constexpr int kRows = 30;

// A day as a number of days since 1970-01-01.
using Day = std::int64_t;

// The day a row's date names, read as every whole date is
// (`readDateText`, engine/model/DateFields.h): nothing for another text or a
// day that does not exist.
std::optional<Day> dayOf(std::string_view text);
// "yyyy-mm-dd".
std::string textOf(Day day);

struct Period {
  Day first = 0, last = 0;  // both days within
  bool holds(Day day) const { return day >= first && day <= last; }
};
// The twelve months ending on `last`: from the day after the same date a
// year before.
Period endingOn(Day last);

struct Expense {
  Day day = 0;
  double amount = 0;
};
// The period ending in `year` that holds the largest total of `expenses`;
// among equal totals the one ending latest (December 31 when the expenses
// fit the calendar year).
Period best(const std::vector<Expense>& expenses, int year);

}  // namespace ledger::medical
