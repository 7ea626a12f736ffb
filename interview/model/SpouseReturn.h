#pragma once
// Adding the spouse's return to a single-return file from the interview: the
// step that leaves the question about a return for the spouse.

namespace ledger::interview {

// Adds return 2, filled from the principal's identification, and makes it
// the return being edited. Runs with return 1 current on a single return;
// afterwards the file holds two returns.
void addSpouseReturn();

}  // namespace ledger::interview
