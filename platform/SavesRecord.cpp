#include "platform/SavesRecord.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "platform/Paths.h"

namespace ledger {

namespace {

constexpr std::size_t kMaxRecordBytes = 1u << 20;
constexpr int kDefaultWaitMs = 10000;
int waitMs = kDefaultWaitMs;

std::string recordPath() {
  const std::string dir = userDataDir();
  return dir.empty() ? std::string() : dir + "/saves-under-way";
}

std::string waitText() {
  char text[32];
  // Whole numbers only: "%.1f" would write the desktop locale's decimal
  // comma into an English message.
  if (waitMs % 1000 == 0)
    std::snprintf(text, sizeof text, "%d seconds", waitMs / 1000);
  else
    std::snprintf(text, sizeof text, "%d.%d seconds", waitMs / 1000, waitMs % 1000 / 100);
  return text;
}

// What is wrong with the record or its lock file, as the user is told it.
std::string cannotKeep(const std::string& what) {
  return "The record of saves under way cannot be kept: " + what + ".";
}
std::string oddFile(const std::string& path, const char* kind) {
  return cannotKeep(path + " " + kind) + " Remove it, then try again.";
}
std::string failedCall(const std::string& path, const char* call, int error) {
  return cannotKeep(path + " cannot be " + call + " (" + std::strerror(error) + ")");
}

// A file the record may stand in: a regular file of this user. Empty when
// it is one; else what it is.
std::string refusedKind(const struct stat& st, const std::string& path) {
  if (S_ISLNK(st.st_mode)) return oddFile(path, "is a symbolic link");
  if (S_ISDIR(st.st_mode)) return oddFile(path, "is a folder, not a file");
  if (!S_ISREG(st.st_mode)) return oddFile(path, "is not a regular file");
  if (st.st_uid != ::geteuid()) return oddFile(path, "belongs to another user");
  return {};
}

// Holds the record's lock while it stands, waiting for it a bounded time.
// The lock file goes with the record once no temporary is listed: a copy
// that locked the file just before it went takes the lock again on the file
// that stands in its place.
class RecordLock {
 public:
  RecordLock(const std::string& record, std::string& problem) : path_(record + ".lock") {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
      fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
      if (fd_ < 0) {
        const int error = errno;
        if (error == ELOOP) problem = oddFile(path_, "is a symbolic link");
        else if (error == EISDIR) problem = oddFile(path_, "is a folder, not a file");
        else problem = failedCall(path_, "opened", error);
        return;
      }
      struct stat held {};
      if (::fstat(fd_, &held) != 0) {
        problem = failedCall(path_, "read", errno);
        release();
        return;
      }
      if (problem = refusedKind(held, path_); !problem.empty()) {
        release();
        return;
      }
      for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) break;
        const int error = errno;
        if (error == EINTR) continue;
        if (error != EWOULDBLOCK) {
          problem = failedCall(path_, "locked", error);
          release();
          return;
        }
        if (Clock::now() >= deadline) {
          problem = "The record of saves under way is locked: another program has kept " + path_ +
                    " locked for more than " + waitText() + ". Close the other copy of the program, or try again.";
          release();
          return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      struct stat named {};
      if (::lstat(path_.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev)
        return;
      release();
      if (Clock::now() >= deadline) {
        problem = cannotKeep(path_ + " keeps being replaced");
        return;
      }
    }
  }
  ~RecordLock() { release(); }
  RecordLock(const RecordLock&) = delete;
  RecordLock& operator=(const RecordLock&) = delete;
  bool held() const { return fd_ >= 0; }
  // Called while the lock is held, when the record is gone.
  void removeLockFile() { ::unlink(path_.c_str()); }

 private:
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  std::string path_;
  int fd_ = -1;
};

struct Line {
  long pid = 0;        // 0: a line written before writes noted their process
  std::string suffix;  // the temporary's; empty in a line written before
                       // temporaries were listed, which names the file saved
  std::string target;

  std::string temporary() const { return target + "." + suffix; }
};

bool isSuffix(std::string_view s) {
  return s.size() == 6 && std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

std::vector<Line> parse(const std::string& text) {
  std::vector<Line> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (line.empty()) continue;
    const std::size_t space = line.find(' ');
    const bool numbered = space != std::string::npos && space > 0 && space < 20 &&
                          line.find_first_not_of("0123456789") == space;
    Line l;
    std::string rest = line;
    if (numbered) {
      l.pid = std::strtol(line.c_str(), nullptr, 10);
      rest = line.substr(space + 1);
    }
    if (l.pid > 0 && rest.size() > 7 && rest[6] == ' ' && isSuffix(std::string_view(rest).substr(0, 6))) {
      l.suffix = rest.substr(0, 6);
      rest = rest.substr(7);
    }
    l.target = rest;
    lines.push_back(std::move(l));
  }
  return lines;
}

// Reads the record (none yet: no line); false, with the reason, when the
// record is no regular file of this user or cannot be read.
bool readRecord(const std::string& record, std::vector<Line>& lines, std::string& problem) {
  lines.clear();
  struct stat st {};
  if (::lstat(record.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    problem = failedCall(record, "read", errno);
    return false;
  }
  if (problem = refusedKind(st, record); !problem.empty()) return false;
  std::string text;
  switch (readRegularFile(record, kMaxRecordBytes, text)) {
    case FileRefusal::None:
      lines = parse(text);
      return true;
    case FileRefusal::TooLarge:
      problem = oddFile(record, "is larger than a record of saves can be");
      return false;
    default:
      problem = cannotKeep(record + " cannot be read");
      return false;
  }
}

// Removes the temporaries of the record itself that a killed change of it
// left: only the holder of the lock writes the record, so all of them are.
void removeRecordTemporaries(const std::string& record) {
  const std::string folder = folderOf(record);
  const std::string base = lastPartOf(record);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* d = ::readdir(dir)) {
    const std::string entry = d->d_name;
    if (entry.size() != base.size() + 7 || entry.compare(0, base.size() + 1, base + ".") != 0 ||
        !isSuffix(std::string_view(entry).substr(base.size() + 1)))
      continue;
    const std::string full = folder + "/" + entry;
    struct stat st {};
    if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) ::unlink(full.c_str());
  }
  ::closedir(dir);
}

// Writes the lines back, or removes the record and its lock file when none is left.
bool keepRecord(const std::string& record, RecordLock& lock, const std::vector<Line>& lines, std::string& problem) {
  std::string text;
  for (const Line& l : lines) {
    if (l.pid) text += std::to_string(l.pid) + " ";
    if (!l.suffix.empty()) text += l.suffix + " ";
    text += l.target + "\n";
  }
  if (text.empty()) {
    ::unlink(record.c_str());
    lock.removeLockFile();
    return true;
  }
  removeRecordTemporaries(record);
  std::string temp = record + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  bool replaced = false;
  if (fd >= 0) finishAtomicWrite(fd, temp, record, text, nullptr, &replaced, nullptr, nullptr);
  // Once renamed, the record stands, even if the folder's flush failed.
  if (!replaced) problem = cannotKeep(record + " cannot be written");
  return replaced;
}

// Whether the write a line lists is still being made. A line of this
// process is a former run's at start, and a write of this run after it.
bool running(const Line& l, bool thisProcessToo) {
  if (l.pid <= 0) return false;
  if (l.pid == static_cast<long>(::getpid())) return thisProcessToo;
  return ::kill(static_cast<pid_t>(l.pid), 0) == 0 || errno != ESRCH;
}

using FileId = std::pair<dev_t, ino_t>;

// What stands at `path`, when it is a regular file of this user: a
// temporary a write of ours made.
bool ourRegularFile(const std::string& path, FileId* id = nullptr) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
  if (id) *id = {st.st_dev, st.st_ino};
  return true;
}

// The temporaries the running writes make: compared as files, not names, so
// that two names of one folder are the same temporary.
std::set<FileId> temporariesOf(const std::vector<Line>& runningLines) {
  std::set<FileId> ids;
  for (const Line& l : runningLines) {
    FileId id;
    if (!l.suffix.empty() && ourRegularFile(l.temporary(), &id)) ids.insert(id);
  }
  return ids;
}

// Removes the temporaries beside `target` (its name, a dot and six letters
// or digits; a regular file of this user) that no running write makes.
void removeUnlisted(const std::string& target, const std::vector<Line>& runningLines) {
  // A copy of the program that lists the file it saves, not its temporary,
  // may be making any of them.
  for (const Line& l : runningLines)
    if (l.suffix.empty() && l.target == target) return;
  const std::set<FileId> kept = temporariesOf(runningLines);
  const std::string folder = folderOf(target);
  const std::string base = lastPartOf(target);
  if (base.empty()) return;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* d = ::readdir(dir)) {
    const std::string entry = d->d_name;
    if (entry.size() != base.size() + 7 || entry.compare(0, base.size(), base) != 0 || entry[base.size()] != '.' ||
        !isSuffix(std::string_view(entry).substr(base.size() + 1)))
      continue;
    const std::string full = folder + "/" + entry;
    FileId id;
    if (ourRegularFile(full, &id) && !kept.count(id)) ::unlink(full.c_str());
  }
  ::closedir(dir);
}

std::vector<Line> runningOnly(const std::vector<Line>& lines, bool thisProcessToo) {
  std::vector<Line> out;
  for (const Line& l : lines)
    if (running(l, thisProcessToo)) out.push_back(l);
  return out;
}

// Six letters or digits; the generator is seeded again in a forked process,
// which would otherwise draw the same names as its parent.
std::string randomSuffix() {
  static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 draw;
  thread_local pid_t seededFor = 0;
  if (seededFor != ::getpid()) {
    std::random_device device;
    draw.seed((static_cast<std::uint64_t>(device()) << 32) ^ device() ^ static_cast<std::uint64_t>(::getpid()));
    seededFor = ::getpid();
  }
  std::string s(6, '0');
  for (char& c : s) c = kChars[draw() % (sizeof kChars - 1)];
  return s;
}

// Makes a temporary of `target` named by a suffix no line lists.
int makeTemporary(const std::string& target, const std::vector<Line>& lines, std::string& suffix, std::string& path,
                  std::string& reason) {
  for (int tries = 0; tries < 100; ++tries) {
    suffix = randomSuffix();
    if (std::any_of(lines.begin(), lines.end(), [&](const Line& l) { return l.suffix == suffix && l.target == target; }))
      continue;
    path = target + "." + suffix;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    if (errno == EEXIST) continue;
    reason = errno == ENAMETOOLONG ? "The file name is too long to save under; choose a shorter name."
                                   : "The folder cannot be written to.";
    return -1;
  }
  reason = "The folder cannot be written to.";
  return -1;
}

const char kNothingWritten[] = " Nothing was written; the file that was there is unchanged.";

}  // namespace

void setSavesRecordWaitForTesting(int ms) { waitMs = ms > 0 ? ms : kDefaultWaitMs; }

TemporaryUnderWay::TemporaryUnderWay(const std::string& target, std::string& reason) : target_(target) {
  std::string suffix;
  const std::string record = recordPath();
  if (record.empty()) {
    // No private folder to keep the record in: the write goes unrecorded.
    removeUnlisted(target, {});
    fd_ = makeTemporary(target, {}, suffix, path_, reason);
    return;
  }
  std::string problem;
  RecordLock lock(record, problem);
  std::vector<Line> lines;
  if (!lock.held() || !readRecord(record, lines, problem)) {
    reason = problem + kNothingWritten;
    return;
  }
  removeUnlisted(target, runningOnly(lines, true));
  const int fd = makeTemporary(target, lines, suffix, path_, reason);
  if (fd < 0) return;
  lines.push_back({static_cast<long>(::getpid()), suffix, target});
  if (!keepRecord(record, lock, lines, problem)) {
    ::close(fd);
    ::unlink(path_.c_str());
    reason = problem + kNothingWritten;
    return;
  }
  fd_ = fd;
  suffix_ = suffix;
}

TemporaryUnderWay::~TemporaryUnderWay() {
  if (suffix_.empty()) return;
  const std::string record = recordPath();
  std::string problem;
  RecordLock lock(record, problem);
  std::vector<Line> lines;
  // A line that cannot go now names a temporary no longer there: the next
  // start forgets it.
  if (record.empty() || !lock.held() || !readRecord(record, lines, problem)) return;
  const long me = static_cast<long>(::getpid());
  std::erase_if(lines, [&](const Line& l) { return l.pid == me && l.suffix == suffix_ && l.target == target_; });
  keepRecord(record, lock, lines, problem);
}

void removeUnlistedTemporaries(const std::string& target) {
  const std::string record = recordPath();
  if (record.empty()) return removeUnlisted(target, {});
  std::string problem;
  RecordLock lock(record, problem);
  std::vector<Line> lines;
  // Without the record, what is there may be a running write's: it stays.
  if (!lock.held() || !readRecord(record, lines, problem)) return;
  removeUnlisted(target, runningOnly(lines, true));
}

std::string removeInterruptedSaves() {
  const std::string record = recordPath();
  if (record.empty()) return {};
  std::string problem;
  RecordLock lock(record, problem);
  std::vector<Line> lines;
  if (!lock.held() || !readRecord(record, lines, problem))
    return "What killed saves left beside their files was not removed. " + problem;
  const std::vector<Line> kept = runningOnly(lines, false);
  const std::set<FileId> keptTemporaries = temporariesOf(kept);
  for (const Line& l : lines) {
    if (running(l, false)) continue;
    FileId id;
    if (l.suffix.empty())
      removeUnlisted(l.target, kept);
    else if (ourRegularFile(l.temporary(), &id) && !keptTemporaries.count(id))
      ::unlink(l.temporary().c_str());
  }
  if (!keepRecord(record, lock, kept, problem)) return "What killed saves left beside their files was not removed. " + problem;
  return {};
}

}  // namespace ledger
