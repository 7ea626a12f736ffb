#pragma once
// Every worked return of the test suite is also saved and reopened: the
// engine fixture runs this after each test, and any field whose shown value
// differs after reopening fails the test.

namespace ledger::testing {

// Writes the returns in use as a tax file, clears them and reads the file
// back, then compares every field of every copy of both returns.
void expectReopensAsSaved();

}  // namespace ledger::testing
