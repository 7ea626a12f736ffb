// T1 return: total income, deductions, net income and taxable income.
#include "forms/federal/FormT1.h"

namespace ledger {

std::span<const Calc<FormT1>> t1IncomeCalcs() { return {}; }

}  // namespace ledger
