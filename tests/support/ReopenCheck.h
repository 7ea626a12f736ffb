#pragma once
// Every worked return of the test suite is also saved and reopened: the
// engine fixture runs this after each test. A field whose shown value
// differs after reopening fails the test when the check is strict (every
// test program but the few CMakeLists.txt still lists as reporting, and
// every test with LEDGER_REOPEN_EVERY_TEST=1); otherwise the differences
// are reported on the test's output. A test whose state no user can make is
// listed in ReopenCheck.cpp with its reason.

namespace ledger::testing {

// Writes the returns in use as a tax file, clears them and reads the file
// back, then compares every field of every copy of both returns.
void expectReopensAsSaved(bool strict);

}  // namespace ledger::testing
