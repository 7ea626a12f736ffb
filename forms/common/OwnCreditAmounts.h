#pragma once
// What Schedule 2 counts of a return as the spouse's own non-refundable
// credit amounts (line 8), shared with the provincial schedules that measure
// the spouse's income against them in the same way (PE(S2)MJ off the island).

#include <string>
#include <vector>

namespace ledger {

// The credit amounts of the return being read: a spouse line's sources are
// read in the spouse's return, so there they are the spouse's own.
double ownCreditAmounts();
// Its sources: the T1 lines, the residence (Quebec counts its parental
// insurance premiums) and RC269 line 51200.
std::vector<std::string> ownCreditSources();

}  // namespace ledger
