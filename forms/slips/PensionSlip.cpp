#include "forms/slips/PensionSlip.h"

#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

bool PensionSlip::aged() { return amount("line30100_line1", "T1WS") != 0; }

PensionRoute PensionSlip::route() {
  if (ticked("death_of_spouse")) return PensionRoute::OnSpouseDeath;
  return aged() ? PensionRoute::Pension : PensionRoute::NotPension;
}

// An amount received because of the spouse's death takes no age test: the
// age is read only for the two routes it decides, which declare it.
double PensionSlip::part(double amount, PensionRoute wanted) {
  if (wanted == PensionRoute::OnSpouseDeath) return ticked("death_of_spouse") ? amount : 0;
  return route() == wanted ? amount : 0;
}

PensionRoute PensionSlip::spouseRoute() {
  if (ticked("death_of_spouse")) return PensionRoute::OnSpouseDeath;
  return amount("spouse_line30100_line1") != 0 ? PensionRoute::Pension : PensionRoute::NotPension;
}

void PensionSlip::spouse_line30100_line1_cal() { store(amount("line30100_line1", "T1WS")); }

}  // namespace ledger
