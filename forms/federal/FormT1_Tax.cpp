// T1 return: federal tax, refundable credits and refund.
#include "forms/federal/FormT1.h"

namespace ledger {

std::span<const Calc<FormT1>> t1TaxCalcs() { return {}; }

}  // namespace ledger
