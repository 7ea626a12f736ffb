#pragma once
// The engine's clearing as Open and New use it: the returns in use emptied
// before a file is started or read, and the spouse fields recalculated once
// a couple's file is in.

#include <string>

namespace ledger {

void clearReturns();
void recalSpouseFields();
// Records a province whose forms are in use since the forms were cleared.
void addVisitedProvince(const std::string& code);

}  // namespace ledger
