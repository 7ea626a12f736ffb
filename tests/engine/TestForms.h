#pragma once
// The engine tests' registration of the shared fixture forms.
#include <string>

#include "tests/support/FixtureForms.h"

namespace ledger::testing {

// The shared set, with TOT line10100 the sum of the slips' box14, the
// provincial forms' tax read from line15000, and a slip's share its scaled
// amount.
void registerTestForms(Taxpayer& t);
std::string testCatalogue();

}  // namespace ledger::testing
