#pragma once
// The engine's clearing as Open and New use it: the returns in use emptied
// before a file is started or read, and the spouse fields recalculated once
// a couple's file is in.

namespace ledger {

void clearReturns();
void recalSpouseFields();

}  // namespace ledger
