#pragma once
// Every worked return of the test suite is also saved and reopened: the
// engine fixture runs this after each test. A field whose shown value
// differs after reopening fails the test, unless ReopenCheck.cpp lists the
// test with its reason (a state no user can make, or a fault still open),
// which reports the differences on the test's output instead
// (LEDGER_REOPEN_EVERY_TEST=1 makes those fail too).

namespace ledger::testing {

// Writes the returns in use as a tax file, clears them and reads the file
// back, then compares every field of every copy of both returns.
void expectReopensAsSaved();

}  // namespace ledger::testing
