#include "platform/LockWait.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <chrono>
#include <mutex>

namespace ledger {

namespace {

using Clock = std::chrono::steady_clock;

// The signal the timer sends to the waiting thread: one of the real-time
// signals no other part of the program uses, caught by a handler that does
// nothing, installed without SA_RESTART so that the lock call returns.
int wakeSignal() { return SIGRTMAX - 2; }

void wake(int) {}

bool installWake() {
  static std::once_flag once;
  static bool installed = false;
  std::call_once(once, [] {
    struct sigaction action {};
    action.sa_handler = wake;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    installed = ::sigaction(wakeSignal(), &action, nullptr) == 0;
  });
  return installed;
}

timespec asTimespec(std::chrono::nanoseconds ns) {
  timespec t{};
  t.tv_sec = static_cast<time_t>(ns.count() / 1000000000);
  t.tv_nsec = static_cast<long>(ns.count() % 1000000000);
  return t;
}

// A timer that interrupts this thread at the deadline, and again every few
// milliseconds after it: a signal that lands just before the lock call
// begins to sleep is followed by another.
class DeadlineTimer {
 public:
  explicit DeadlineTimer(Clock::duration wait) {
    sigset_t wakeOnly;
    sigemptyset(&wakeOnly);
    sigaddset(&wakeOnly, wakeSignal());
    ::pthread_sigmask(SIG_UNBLOCK, &wakeOnly, &kept_);
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = wakeSignal();
    event._sigev_un._tid = static_cast<pid_t>(::syscall(SYS_gettid));
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0) return;
    armed_ = true;
    itimerspec when{};
    when.it_value = asTimespec(std::max<Clock::duration>(wait, std::chrono::microseconds(1)));
    when.it_interval = asTimespec(std::chrono::milliseconds(5));
    if (::timer_settime(timer_, 0, &when, nullptr) != 0) {
      ::timer_delete(timer_);
      armed_ = false;
    }
  }
  ~DeadlineTimer() {
    sigset_t wakeOnly;
    sigemptyset(&wakeOnly);
    sigaddset(&wakeOnly, wakeSignal());
    ::pthread_sigmask(SIG_BLOCK, &wakeOnly, nullptr);
    if (armed_) ::timer_delete(timer_);
    // A signal the timer sent but that has not arrived yet must not
    // interrupt a later call of this thread.
    const timespec now{};
    while (::sigtimedwait(&wakeOnly, nullptr, &now) > 0) {
    }
    ::pthread_sigmask(SIG_SETMASK, &kept_, nullptr);
  }
  DeadlineTimer(const DeadlineTimer&) = delete;
  DeadlineTimer& operator=(const DeadlineTimer&) = delete;
  bool armed() const { return armed_; }

 private:
  timer_t timer_{};
  sigset_t kept_{};
  bool armed_ = false;
};

}  // namespace

int lockExclusiveWithin(int fd, int ms) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EINTR) break;
  }
  if (errno != EWOULDBLOCK) return errno;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ms);
  if (ms <= 0) return EWOULDBLOCK;
  if (!installWake()) return errno ? errno : EINVAL;
  const DeadlineTimer timer(deadline - Clock::now());
  if (!timer.armed()) return errno ? errno : EINVAL;
  for (;;) {
    if (::flock(fd, LOCK_EX) == 0) return 0;
    const int error = errno;
    if (error != EINTR) return error;
    // Another signal interrupted the wait: it goes on until the deadline.
    if (Clock::now() >= deadline) return EWOULDBLOCK;
  }
}

LockStep lockFileStandingAt(const std::string& path, int flags, Clock::time_point deadline,
                            const std::function<bool(const struct stat&)>& acceptable, int& fd, int& error) {
  error = 0;
  const auto stop = [&](LockStep step, int why) {
    if (fd >= 0) ::close(fd);
    fd = -1;
    error = why;
    return step;
  };
  for (;;) {
    fd = ::open(path.c_str(), flags, 0600);
    if (fd < 0) return stop(LockStep::Open, errno);
    struct stat held {};
    if (::fstat(fd, &held) != 0) return stop(LockStep::Look, errno);
    if (!acceptable(held)) return stop(LockStep::Refused, 0);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    const int locked = lockExclusiveWithin(fd, static_cast<int>(std::max<std::int64_t>(left, 0)));
    if (locked == EWOULDBLOCK) return stop(LockStep::Wait, locked);
    if (locked != 0) return stop(LockStep::Lock, locked);
    struct stat named {};
    if (::lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev)
      return LockStep::Held;
    stop(LockStep::Replaced, 0);
    if (Clock::now() >= deadline) return LockStep::Replaced;
  }
}

}  // namespace ledger
