#pragma once
// Which return of the file is the other spouse's.

namespace ledger {

// The other return's index (0 or 1) from the current one's.
int getSpouse();
// The spouse's return, or -1 in a file of one return.
int getSavedTaxpayer();

}  // namespace ledger
