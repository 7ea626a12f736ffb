#pragma once
// The filing layer's form types ("Field", "Sfield", "Condense", "X12"):
// the registry holds their rows in its fixed order, and this installs their
// makers in it.

namespace ledger::netfile {

void installFilingForms();

}  // namespace ledger::netfile
