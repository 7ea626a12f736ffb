#pragma once
// What the program does before and around its main window: the web engine's
// sandbox rule, the version line, finding the resources and timing the
// start-up from process start.

#include <string>

namespace ledger {

// Qt WebEngine refuses to run as root with its sandbox on: a program run as
// root (and the test environment, which sets the variable itself) switches
// it off; a normal user's run keeps it.
void prepareWebEngine();

// The toolkit's version as a number (6.4.2 is 6.0402) for the "Build number" line.
double toolkitVersionNumber();

// The config folder: $LEDGER_CONFIG_DIR, else the one beside the executable
// (the build tree's, then the installed one), else the build's own.
std::string findConfigDir();

// Milliseconds since this process started (from the kernel's process table).
double msSinceProcessStart();

}  // namespace ledger
