// The fields that built forms read from forms not built yet, one row per
// field: form, field, type, wording, sub-type, decimals, default. A row
// that needs more of its page (a tick box, the inner column, a heading, no
// page at all) is written `Row{...}` with the builder after it. When a form is
// built its rows may go; a field that a built form starts to read from a form
// still standing in is added as one row (anywhere; rows are kept by form).
#include <vector>

#include "engine/FieldTypes.h"
#include "forms/standin/StandinForm.h"

namespace ledger {

namespace {

using Row = StandinField;

// The farm programs' accounting methods, as their statements store them.
constexpr Choice kAccountingMethods[] = {{"1", "Accrual"}, {"2", "Cash"}};

// A vector, so that the table compiles while every form is built and it
// holds no row.
const std::vector<StandinField> kRows = {
    // ---- read by T2203 Part 5: each jurisdiction's tax on the income allocated to it
    // ---- read by the Yukon forms
    // ---- read by the Nunavut forms
    // ---- read by the Newfoundland and Labrador forms
    // ---- read by the New Brunswick forms
    // ---- read by the Nova Scotia forms
    // ---- read by the credit forms limited by the provincial tax
    // ---- read by the British Columbia credit forms
    // ---- read by the Saskatchewan forms
    // ---- read or pointed at by the review checks
    // ---- end of the review checks' rows
    // ---- read by the credit blocks of T2203
    // Read by the provincial forms (428, worksheets, 479).
    // ---- entered on the statements, taken over by carry-forward
    // ---- read by T1A: the restricted farm loss of each farming statement
};

}  // namespace

std::span<const StandinField> allStandinFields() { return kRows; }

}  // namespace ledger
