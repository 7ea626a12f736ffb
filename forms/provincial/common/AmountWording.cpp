/*
 * Turns amounts into the text of labels and headings: bandWording words the limits of a band
 * through dollarsAndCents, which has dollars group the digits.
 */
#include "forms/provincial/common/AmountWording.h"

#include <cctype>
#include <cmath>

#include "engine/model/Text.h"

namespace ledger::prov {

std::string dollars(double amount) {
  std::string digits = fixedText(amount, 0);
  // Works from the right; the digit test keeps a comma from following a minus sign, so -123456
  // gives -123,456.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0 && std::isdigit(digits[at - 1]); at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

std::string dollarsAndCents(double amount) {
  const std::string cents = fixedText(amount - std::floor(amount), 2);
  return "$" + dollars(std::floor(amount)) + (cents == "0.00" ? "" : cents.substr(1));
}

std::string bandWording(double floor, double ceiling) {
  if (floor == 0) return dollarsAndCents(ceiling) + " or less";
  if (std::isinf(ceiling)) return "more than " + dollarsAndCents(floor);
  return "more than " + dollarsAndCents(floor) + " but not more than " + dollarsAndCents(ceiling);
}

}  // namespace ledger::prov
