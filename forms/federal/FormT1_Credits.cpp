// T1 return: non-refundable credits.
#include "forms/federal/FormT1.h"

namespace ledger {

std::span<const Calc<FormT1>> t1CreditCalcs() { return {}; }

}  // namespace ledger
