#pragma once
// The locks of what the engine keeps once for the process (kept texts, page
// views, declaration tables). A start takes them all once, on the thread
// that starts the engine, and holds them to its end: its own thousands of
// look-ups then pass them by, while any other thread waits for the start
// to end as it would wait for one look-up.

#include <mutex>

namespace ledger {

namespace detail {
// Whether this thread holds every kept lock for a start.
inline thread_local bool holdsKeptLocks = false;
}  // namespace detail

class KeptLock {
 public:
  constexpr KeptLock() = default;
  KeptLock(const KeptLock&) = delete;
  KeptLock& operator=(const KeptLock&) = delete;
  void lock() {
    if (!detail::holdsKeptLocks) mutex_.lock();
  }
  void unlock() {
    if (!detail::holdsKeptLocks) mutex_.unlock();
  }
  bool try_lock() { return detail::holdsKeptLocks || mutex_.try_lock(); }

 private:
  friend class StartLocks;
  std::mutex mutex_;
};

// The kept texts', the page views' and the declaration tables' locks.
inline KeptLock keptTextsLock;
inline KeptLock keptViewsLock;
inline KeptLock declTablesLock;

// Holds every kept lock on this thread while it stands. A start nested in
// another (or begun while this thread holds them) changes nothing.
class StartLocks {
 public:
  StartLocks() {
    if (detail::holdsKeptLocks) return;
    // Always in this order, the only place more than one is taken.
    keptTextsLock.mutex_.lock();
    keptViewsLock.mutex_.lock();
    declTablesLock.mutex_.lock();
    detail::holdsKeptLocks = true;
    taken_ = true;
  }
  StartLocks(const StartLocks&) = delete;
  StartLocks& operator=(const StartLocks&) = delete;
  ~StartLocks() {
    if (!taken_) return;
    detail::holdsKeptLocks = false;
    declTablesLock.mutex_.unlock();
    keptViewsLock.mutex_.unlock();
    keptTextsLock.mutex_.unlock();
  }

 private:
  bool taken_ = false;
};

}  // namespace ledger
