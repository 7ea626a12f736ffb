/*
 * Two fixed tables of statement forms, each kept in static storage, so the reference and the span
 * handed out stay valid after the call.
 */
#include "storage/StatementPeriods.h"

#include <iterator>

namespace ledger {

const std::vector<EPSPeriodForm>& statementPeriods() {
  // Built once, on the first call; later calls return the same vector.
  static const std::vector<EPSPeriodForm> forms = [] {
    std::vector<EPSPeriodForm> out;
    out.push_back({"T776", "from_year", "from_month", "from_day", "to_year", "to_month", "to_day"});
    // These seven forms share one set of field names, unlike T776 and T5013.
    for (const char* form : {"T2125", "T2121", "T2042", "T1163", "T1164", "T1273", "T1274"})
      out.push_back({form, "fiscal_from_year", "fiscal_from_month", "fiscal_from_day", "fiscal_to_year",
                     "fiscal_to_month", "fiscal_to_day"});
    out.push_back({"T5013", "fiscal_start_year", "fiscal_start_month", "fiscal_start_day", "fiscal_end_year",
                   "fiscal_end_month", "fiscal_end_day"});
    return out;
  }();
  return forms;
}

std::span<const CarriedStatement> carriedStatements() {
  // `thisYear` is not unique: T2032, T2124 and T2125 all lead to T2125, so a search by it can
  // match three rows.
  static constexpr CarriedStatement kStatements[] = {
      {"T776", "T776"},   {"T1163", "T1163"}, {"T1164", "T1164"}, {"T1273", "T1273"},
      {"T1274", "T1274"}, {"T2032", "T2125"}, {"T2042", "T2042"}, {"T2121", "T2121"},
      {"T2124", "T2125"}, {"T2125", "T2125"}, {"T777", "T777"},   {"T2038(IND)", "T2038(IND)"},
  };
  return kStatements;
}

}  // namespace ledger
