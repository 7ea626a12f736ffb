#pragma once
// Adding the spouse's return to a single-return file. The navigator's
// return selector (app/core/SpouseReturn.h) and the interview's question
// about a return for the spouse both add it through `startSpouseReturn`.

namespace ledger::interview {

// The principal's marital status as the work book keeps it: the tens digit
// the status on December 31 (1 married ... 6 single; `previous` stands in
// for it when no status box is ticked), the units digit a marriage (1) or
// common-law union (2) during the year.
int maritalCode(int previous);

// Adds return 2, filled from the principal's identification (with the
// marital status `marital`, a maritalCode), clears in it the amounts the
// principal's return already carries for the couple, marks both returns as
// a couple and leaves return 2 the return being edited. Runs with return 1
// current on a single return; afterwards the file holds two returns.
void startSpouseReturn(int marital);

// The interview's step: the work book's marital status, then the return
// added as above, the navigator naming it and the interview going on with
// it.
void addSpouseReturn();

}  // namespace ledger::interview
