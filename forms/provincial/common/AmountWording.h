#pragma once
// Amounts as the provincial forms word them in their labels and headings.

#include <string>

namespace ledger::prov {

// Whole dollars with thousands separators, "43,906".
std::string dollars(double amount);
// "$1,575", or "$33.50" when the amount has cents.
std::string dollarsAndCents(double amount);
// A band of amounts as a chart's heading words it: "$400 or less" (no
// floor), "more than $48,000" (no ceiling: infinite), or "more than $400 but
// not more than $750".
std::string bandWording(double floor, double ceiling);

}  // namespace ledger::prov
