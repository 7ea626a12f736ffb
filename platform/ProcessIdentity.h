#pragma once
// What tells a running process apart from another that later bears its
// number: the number alone names another program after a reboot or once the
// system hands it out again.

#include <string>
#include <sys/types.h>

namespace ledger {

// "<start time>@<boot>" of the running process `pid`: the clock ticks after
// the boot at which it started, and the boot's own identifier. Empty when
// the process is gone, has ended and waits to be collected, or cannot be
// looked at (another user's, or no process table to read).
std::string processIdentity(pid_t pid);

// This process's identity, read once (again in a forked process).
const std::string& thisProcessIdentity();

}  // namespace ledger
