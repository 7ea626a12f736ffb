#pragma once
// Taking a file's lock (flock) with a bounded wait. The wait is the system's
// own: the caller sleeps in the lock call and is woken as soon as the holder
// lets go, in the order the system queues its waiters, rather than trying
// again on a clock; a timer interrupts the call once the time is up.

namespace ledger {

// Takes the exclusive lock of `fd`, waiting at most `ms` milliseconds.
// 0 once held; EWOULDBLOCK when the time ran out; otherwise the error of
// the lock call.
int lockExclusiveWithin(int fd, int ms);

}  // namespace ledger
