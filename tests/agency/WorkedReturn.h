#pragma once
// The worked return the filing tests send: a single Ontario resident born on
// April 7, 1985, with one T4 and interest, and the review that makes it ready
// for filing.

#include <string>
#include <vector>

#include "review/core/ReviewList.h"
#include "review/core/ReviewRun.h"

namespace ledger::testing {

struct WorkedEntry {
  const char* form;
  const char* field;
  const char* value;
};

// The entries after the name and SIN, form by form.
inline const std::vector<WorkedEntry>& workedOntarioReturn() {
  static const std::vector<WorkedEntry> entries = {
      {"ID", "DOB_year", "1985"}, {"ID", "DOB_month", "4"}, {"ID", "DOB_day", "7"}, {"ID", "street", "12 Elm St"},
      {"ID", "city", "Ottawa"}, {"ID", "prov", "ON"}, {"ID", "postal_code", "K1A0B1"},
      {"ID", "dec31_province", "ON"}, {"ID", "language_english", "X"}, {"ID", "single", "X"},
      {"ID", "citizen_yes", "X"}, {"ID", "election_canada_yes", "X"}, {"ID", "email_address", "zoe@example.invalid"},
      {"ID", "email_confirm", "zoe@example.invalid"}, {"ID", "foreign_property_no", "X"},
      {"T4", "province", "ON"}, {"T4", "box14", "60000"}, {"T4", "box16", "2748.90"}, {"T4", "box18", "860.22"},
      {"T4", "box22", "11000"}, {"T4", "box24", "53100"}, {"T4", "box26", "57400"},
      {"T5", "box13", "1000"},
      {"S6", "q1_no", "X"}, {"S6", "q2_no", "X"}, {"S6", "q3_no", "X"},
  };
  return entries;
}

// Reviews the return and ticks every Review item: the texts of the Errors
// found, "" when there are none.
inline std::string reviewedWithTicks() {
  review::review_return();
  review::ReviewList& list = review::reviewList();
  std::string errors;
  for (const review::ReviewRow& r : list.rows)
    if (r.kind != "Review") errors += r.text + "\n";
  for (std::size_t k = 0; k < list.rows.size(); ++k) list.tick(static_cast<int>(k), true);
  list.done();
  return errors;
}

}  // namespace ledger::testing
