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
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "platform/LockWait.h"
#include "platform/Paths.h"
#include "platform/ProcessIdentity.h"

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
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (const int error = lockExclusiveWithin(fd_, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
          error == EWOULDBLOCK) {
        problem = "The record of saves under way is locked: another program has kept " + path_ +
                  " locked for more than " + waitText() + ". Close the other copy of the program, or try again.";
        release();
        return;
      } else if (error != 0) {
        problem = failedCall(path_, "locked", error);
        release();
        return;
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

// A line of the record. A line names the temporary by the whole path of
// its file, through the real path of its folder, so that any copy finds it
// whatever folder it runs in and whatever road named the file:
//   "<process> <identity> <six letters or digits> <whole path>"
// where the identity tells the process apart from a later one of the same
// number ("@" when the writer could not read its own) and the path is
// written with "%", line ends and other control characters as "%" and two
// hexadecimal digits, so that any name keeps to its line. Lines of the
// earlier forms are read as they were written and kept as they stand:
// "<process> <six letters or digits> <file>", "<process> <file>" and
// "<file>", whose file, when it is not a whole path, names a file of a
// folder no longer known.
struct Line {
  long pid = 0;          // 0: a line written before writes noted their process
  std::string identity;  // empty in a line of an earlier form
  std::string suffix;    // the temporary's; empty in a line written before
                         // temporaries were listed, which names the file saved
  std::string target;
  bool known = true;     // false: the file's folder cannot be told
  bool real = false;     // the path was written through its folder's real path
  std::string asRead;    // a line of an earlier form, written back as it stands

  std::string temporary() const { return target + "." + suffix; }
};

constexpr char kUnknownIdentity[] = "@";

bool isSuffix(std::string_view s) {
  return s.size() == 6 && std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

bool isNumber(std::string_view s) {
  return !s.empty() && s.size() < 20 && s.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string escapedPath(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size());
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '%' || byte < 0x20 || byte == 0x7f) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

// The path as written; false on an escape that is not "%" and two
// hexadecimal digits.
bool unescapedPath(std::string_view text, std::string& path) {
  const auto hex = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  path.clear();
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '%') {
      path += text[k];
      continue;
    }
    if (k + 2 >= text.size()) return false;
    const int high = hex(text[k + 1]), low = hex(text[k + 2]);
    if (high < 0 || low < 0) return false;
    path += static_cast<char>(high * 16 + low);
    k += 2;
  }
  return true;
}

std::string lineText(const Line& l) {
  if (!l.asRead.empty()) return l.asRead;
  return std::to_string(l.pid) + " " + l.identity + " " + l.suffix + " " + escapedPath(l.target);
}

// A line of the present form, when `line` is one.
bool parseLine(std::string_view line, Line& l) {
  const std::size_t first = line.find(' ');
  if (first == std::string_view::npos || !isNumber(line.substr(0, first))) return false;
  const std::size_t second = line.find(' ', first + 1);
  if (second == std::string_view::npos) return false;
  const std::string_view identity = line.substr(first + 1, second - first - 1);
  if (identity.find('@') == std::string_view::npos) return false;
  const std::string_view suffix = line.substr(second + 1, 6);
  if (!isSuffix(suffix) || line.size() < second + 9 || line[second + 7] != ' ') return false;
  l.pid = std::strtol(std::string(line.substr(0, first)).c_str(), nullptr, 10);
  l.identity = identity;
  l.suffix = suffix;
  l.known = unescapedPath(line.substr(second + 8), l.target) && !l.target.empty() && l.target.front() == '/';
  l.real = l.known;
  return true;
}

// A line of an earlier form.
Line parseEarlierLine(const std::string& line) {
  const std::size_t space = line.find(' ');
  const bool numbered = space != std::string::npos && isNumber(std::string_view(line).substr(0, space));
  Line l;
  l.asRead = line;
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
  // A file named from the folder its copy ran in: another copy's folder is
  // not that one, so it stands for no file this copy can find.
  l.known = !rest.empty() && rest.front() == '/';
  return l;
}

std::vector<Line> parse(const std::string& text) {
  std::vector<Line> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (line.empty()) continue;
    Line l;
    if (!parseLine(line, l)) l = parseEarlierLine(line);
    lines.push_back(std::move(l));
  }
  return lines;
}

// The whole path of `target` through the real path of its folder; empty
// when the folder cannot be found.
std::string wholePath(const std::string& target) {
  char* folder = ::realpath(folderOf(target).c_str(), nullptr);
  if (!folder) return {};
  std::string whole = folder;
  std::free(folder);
  if (whole.back() != '/') whole += '/';
  return whole + lastPartOf(target);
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
// A record that only forgets lines need not reach the disk before the lock
// goes: should the system stop first, the lines come back naming temporaries
// that were renamed or removed, or processes of an earlier boot, and the next
// start forgets them. Only a line added before its temporary is written must
// stand on the disk, so that no crash leaves a temporary the record does not
// name. Skipping the flush shortens the time each save holds the lock.
enum class Flush { ToDisk, NotNeeded };

int noSync(int) { return 0; }

bool keepRecord(const std::string& record, RecordLock& lock, const std::vector<Line>& lines, std::string& problem,
                Flush flush = Flush::ToDisk) {
  std::string text;
  for (const Line& l : lines) text += lineText(l) + "\n";
  if (text.empty()) {
    ::unlink(record.c_str());
    lock.removeLockFile();
    return true;
  }
  removeRecordTemporaries(record);
  std::string temp = record + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  bool replaced = false;
  int (*sync)(int) = flush == Flush::ToDisk ? nullptr : noSync;
  if (fd >= 0) finishAtomicWrite(fd, temp, record, text, nullptr, &replaced, sync, sync);
  // Once renamed, the record stands, even if the folder's flush failed.
  if (!replaced) problem = cannotKeep(record + " cannot be written");
  return replaced;
}

// Whether the write a line lists is still being made: its process runs and
// is the one that wrote the line, not a later one given the same number
// (after a reboot, or once the number was handed out again). A line of an
// earlier form bears the number alone: a line of this process is a former
// run's at start, and a write of this run after it.
bool running(const Line& l, bool thisProcessToo) {
  if (l.pid <= 0) return false;
  const bool mine = l.pid == static_cast<long>(::getpid());
  if (!l.identity.empty() && l.identity != kUnknownIdentity && !thisProcessIdentity().empty()) {
    if (mine) return l.identity == thisProcessIdentity();
    // Gone, ended, or another user's (whose process table this user may not
    // read): no write of this user's copies.
    return processIdentity(static_cast<pid_t>(l.pid)) == l.identity;
  }
  if (mine) return thisProcessToo;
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
    if (l.known && !l.suffix.empty() && ourRegularFile(l.temporary(), &id)) ids.insert(id);
  }
  return ids;
}

// Removes the temporaries beside `target` (its name, a dot and six letters
// or digits; a regular file of this user) that no running write makes.
void removeUnlisted(const std::string& target, const std::vector<Line>& runningLines) {
  const std::string whole = wholePath(target);
  const std::string base = lastPartOf(target);
  if (whole.empty() || base.empty()) return;
  // A running copy's line that names no folder this copy can find may be
  // about this file: what it names is kept wherever it stands.
  std::set<std::string> keptNames;
  for (const Line& l : runningLines) {
    const bool thisFile = !l.known ? lastPartOf(l.target) == base
                                   : (l.real ? l.target : wholePath(l.target)) == whole;
    if (!thisFile) continue;
    // A copy of the program that lists the file it saves, not its
    // temporary, may be making any of them.
    if (l.suffix.empty()) return;
    if (!l.known) keptNames.insert(base + "." + l.suffix);
  }
  const std::set<FileId> kept = temporariesOf(runningLines);
  const std::string folder = folderOf(whole);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* d = ::readdir(dir)) {
    const std::string entry = d->d_name;
    if (entry.size() != base.size() + 7 || entry.compare(0, base.size(), base) != 0 || entry[base.size()] != '.' ||
        !isSuffix(std::string_view(entry).substr(base.size() + 1)) || keptNames.count(entry))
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

// The running writes that may make a temporary of `target`: those of a
// file of its name. Only they are looked up in the process table, which
// the lock's holder reads for every line it asks about.
std::vector<Line> runningWritesOf(const std::string& target, const std::vector<Line>& lines) {
  const std::string base = lastPartOf(target);
  std::vector<Line> out;
  for (const Line& l : lines)
    if (lastPartOf(l.target) == base && running(l, true)) out.push_back(l);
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
    if (std::any_of(lines.begin(), lines.end(), [&](const Line& l) {
          return l.suffix == suffix && (l.known ? l.target == target : lastPartOf(l.target) == lastPartOf(target));
        }))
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

TemporaryUnderWay::TemporaryUnderWay(const std::string& target, std::string& reason) : target_(wholePath(target)) {
  if (target_.empty()) {
    reason = "The folder cannot be written to.";
    return;
  }
  std::string suffix;
  const std::string record = recordPath();
  if (record.empty()) {
    // No private folder to keep the record in: the write goes unrecorded.
    removeUnlisted(target_, {});
    fd_ = makeTemporary(target_, {}, suffix, path_, reason);
    return;
  }
  std::string problem;
  RecordLock lock(record, problem);
  std::vector<Line> lines;
  if (!lock.held() || !readRecord(record, lines, problem)) {
    reason = problem + kNothingWritten;
    return;
  }
  removeUnlisted(target_, runningWritesOf(target_, lines));
  const int fd = makeTemporary(target_, lines, suffix, path_, reason);
  if (fd < 0) return;
  Line mine;
  mine.pid = static_cast<long>(::getpid());
  mine.identity = thisProcessIdentity().empty() ? kUnknownIdentity : thisProcessIdentity();
  mine.suffix = suffix;
  mine.target = target_;
  lines.push_back(std::move(mine));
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
  std::erase_if(lines, [&](const Line& l) {
    return l.asRead.empty() && l.pid == me && l.suffix == suffix_ && l.target == target_;
  });
  keepRecord(record, lock, lines, problem, Flush::NotNeeded);
}

void removeUnlistedTemporaries(const std::string& target) {
  const std::string record = recordPath();
  if (record.empty()) return removeUnlisted(target, {});
  std::string problem;
  RecordLock lock(record, problem);
  std::vector<Line> lines;
  // Without the record, what is there may be a running write's: it stays.
  if (!lock.held() || !readRecord(record, lines, problem)) return;
  removeUnlisted(target, runningWritesOf(target, lines));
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
    // A line naming no folder this copy can find is forgotten, and nothing
    // is removed on its account: the file it names, a same-named one here
    // is not. An open or save of its file removes what it left there.
    if (running(l, false) || !l.known) continue;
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
