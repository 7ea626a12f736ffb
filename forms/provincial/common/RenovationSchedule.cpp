/*
 * Appends to the caller's field list the rows that home renovation schedules share: a numbered
 * expenditure table with its four closing lines and, through a separate call, the dwelling's
 * address; it sets only names and wording, so a schedule using these rows attaches its
 * calculations elsewhere.
 */
#include "forms/provincial/common/RenovationSchedule.h"

#include <string>

#include "forms/common/FieldRows.h"

namespace ledger::prov {

void addExpenditureRows(FieldList& out, int rows) {
  for (int row = 1; row <= rows; ++row) {
    const std::string n = std::to_string(row);
    RowShow first = out.add(ledger::rows::dateText(("date" + n).c_str(), 1, "Date of the invoice"));
    if (row == 1) first.under("Eligible expenditures");
    first.within("Expenditure " + n);
    out.text("name" + n, 1, "Name of the supplier");
    out.text("GST" + n, 1, "Supplier's GST/HST registration number");
    out.text("desc" + n, 1, "Description of the expenditure");
    out.money("amount" + n, 1, "Amount of the expenditure");
  }
  out.money("line1", 1, "1 Total expenditures: add the amounts above").within("Eligible amount");
  out.money("line2", 1, "2 Amounts included on line 1 that are not eligible expenditures");
  out.money("line3", 1, "3 Line 1 minus line 2 (maximum $10,000)");
  out.money("line4", 1, "4 Part of line 3 claimed by another person who lived in the eligible dwelling");
}

void addDwellingRows(FieldList& out) {
  out.text("same_address", 1, "The eligible dwelling is at the address on your return")
      .tick()
      .under("Eligible dwelling");
  for (const char* line : {"address1", "address2", "address3"})
    out.text(line, 1, "Address of the eligible dwelling");
}

}  // namespace ledger::prov
