#pragma once
// The fiscal period of each business, rental, farming, fishing and
// partnership statement: the form and the fields of its first and last days.
// The review checks them on this year's return; carry-forward reads them in
// last year's file to tell which year it holds.

#include <span>
#include <vector>

#include "storage/WorkBook.h"

namespace ledger {

// Each form with the fields of its period, in the order the review reads them.
const std::vector<EPSPeriodForm>& statementPeriods();

// Last year's statement forms in the order carry-forward takes them, each
// with this year's form (the older business statements become "T2125"),
// and the forms whose closing balances open this year's as a statement's
// do: the employment expenses' classes, the investment tax credit.
struct CarriedStatement {
  const char* lastYear;
  const char* thisYear;
};
std::span<const CarriedStatement> carriedStatements();

}  // namespace ledger
