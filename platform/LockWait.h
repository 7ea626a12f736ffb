#pragma once
// Taking a file's lock (flock) with a bounded wait. The wait is the system's
// own: the caller sleeps in the lock call and is woken as soon as the holder
// lets go, in the order the system queues its waiters, rather than trying
// again on a clock; a timer interrupts the call once the time is up.

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <string>

namespace ledger {

// Takes the exclusive lock of `fd`, waiting at most `ms` milliseconds.
// 0 once held; EWOULDBLOCK when the time ran out; otherwise the error of
// the lock call.
int lockExclusiveWithin(int fd, int ms);

// Where taking the lock of the file standing at a name stopped.
enum class LockStep {
  Held,      // the lock is held on the file standing at the name
  Open,      // the name could not be opened (`error`)
  Look,      // the file opened could not be looked at (`error`)
  Refused,   // the file opened is not one `acceptable` takes
  Wait,      // another holds its lock past the deadline
  Lock,      // the lock call failed (`error`)
  Replaced,  // the name kept leading to another file until the deadline
};
// Opens `path` (with `flags`; a file it makes is 0600) and takes the
// exclusive lock of the file opened, waiting until `deadline`, once
// `acceptable` takes it. A file replaced at the name while its lock was
// waited for is let go, and the one standing there then is opened and
// locked instead: the lock held is always that of the file the name leads
// to. `fd` is the file held, -1 unless `Held`.
LockStep lockFileStandingAt(const std::string& path, int flags, std::chrono::steady_clock::time_point deadline,
                            const std::function<bool(const struct stat&)>& acceptable, int& fd, int& error);

}  // namespace ledger
