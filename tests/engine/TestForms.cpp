/*
 * Forwards to the shared fixture, fixing only its options.
 */
#include "tests/engine/TestForms.h"

namespace ledger::testing {

void registerTestForms(Taxpayer& t) {
  registerFixtureForms(t, {.totSumsSlips = true, .provincialBase = "line15000", .shareOfBox14 = false});
}

// No extra forms are registered above, so the catalogue needs no added lines.
std::string testCatalogue() { return fixtureCatalogue(); }

}  // namespace ledger::testing
