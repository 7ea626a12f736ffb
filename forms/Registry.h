#pragma once
namespace ledger {
class Taxpayer;
// Registers every form type of a return in the fixed order.
void registerAllForms(Taxpayer& taxpayer);
}  // namespace ledger
