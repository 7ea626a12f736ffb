#pragma once
// Joins the core's layers once per process, before the first startEngine():
// the engine gets the catalogue's form registry and the tax file's link
// (engine/model/WorkBookLink.h). The program, its build tools, benchmarks, fuzzers
// and the test support all start here; calling it again changes nothing.

namespace ledger {

void installLedgerCore();

}  // namespace ledger
