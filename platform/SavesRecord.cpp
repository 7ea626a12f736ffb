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
#include <limits>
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

// A data folder on a full disk, or one this user may not write: the record
// cannot be kept there, which only keeps it from helping a later start.
bool unwritable(int error) {
  return error == ENOSPC || error == EDQUOT || error == EROFS || error == EACCES || error == EPERM;
}
std::string unwritableFolder(const std::string& folder, int error) {
  if (error == ENOSPC || error == EDQUOT) return cannotKeep("the disk that holds " + folder + " is full");
  if (error == EROFS) return cannotKeep(folder + " is on a disk that cannot be written");
  return cannotKeep(folder + " cannot be written by this user");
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
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    int error = 0;
    const auto regularOfThisUser = [&](const struct stat& held) {
      problem = refusedKind(held, path_);
      return problem.empty();
    };
    switch (lockFileStandingAt(path_, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, deadline,
                               regularOfThisUser, fd_, error)) {
      case LockStep::Held:
      case LockStep::Refused:
        return;
      case LockStep::Open:
        error_ = error;
        if (unwritable(error)) problem = unwritableFolder(folderOf(path_), error);
        else if (error == ELOOP) problem = oddFile(path_, "is a symbolic link");
        else if (error == EISDIR) problem = oddFile(path_, "is a folder, not a file");
        else problem = failedCall(path_, "opened", error);
        return;
      case LockStep::Look:
        problem = failedCall(path_, "read", error);
        return;
      case LockStep::Wait:
        problem = "The record of saves under way is locked: another program has kept " + path_ +
                  " locked for more than " + waitText() + ". Close the other copy of the program, or try again.";
        return;
      case LockStep::Lock:
        problem = failedCall(path_, "locked", error);
        return;
      case LockStep::Replaced:
        problem = cannotKeep(path_ + " keeps being replaced");
        return;
    }
  }
  ~RecordLock() { release(); }
  RecordLock(const RecordLock&) = delete;
  RecordLock& operator=(const RecordLock&) = delete;
  bool held() const { return fd_ >= 0; }
  // The error that kept the lock file from being opened, 0 for another cause.
  int error() const { return error_; }
  // Called while the lock is held, when the record is gone.
  void removeLockFile() { ::unlink(path_.c_str()); }

 private:
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  std::string path_;
  int fd_ = -1;
  int error_ = 0;
};

// A line of the record. A line names the temporary by the whole path of
// its file, through the real path of its folder, so that any copy finds it
// whatever folder it runs in and whatever road named the file:
//   "<process> <identity> ~<six letters or digits> <whole path>"
// where the identity tells the process apart from a later one of the same
// number ("@" when the writer could not read its own) and the path is
// written with "%", line ends and other control characters as "%" and two
// hexadecimal digits, so that any name keeps to its line. The same line
// without the "~" is an earlier version's, whose temporary was the file's
// name, a dot and the six letters or digits. Lines of the earlier forms are
// read as they were written and kept as they stand:
// "<process> <six letters or digits> <file>", "<process> <file>" and
// "<file>", whose file, when it is not a whole path, names a file of a
// folder no longer known; one that names no temporary ("<process> <file>")
// is never acted on.
struct Line {
  long pid = 0;          // 0: a line written before writes noted their process
  std::string identity;  // empty in a line of an earlier form
  std::string suffix;    // the temporary's; empty in a line written before
                         // temporaries were listed, which names the file saved
  std::string target;
  bool known = true;     // false: the file's folder cannot be told
  bool real = false;     // the path was written through its folder's real path
  std::string asRead;    // a line of an earlier form, written back as it stands
  bool marked = false;   // the temporary carries the program's mark; false in
                         // a line an earlier version wrote, whose temporary
                         // is "<file>.<six letters or digits>"
  bool forget = false;   // the line names no temporary of ours: it is dropped
                         // and nothing is done on its account

  std::string temporary() const { return marked ? temporaryName(target, suffix) : target + "." + suffix; }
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

// A line of a marked temporary writes its six letters or digits after a
// "~", which an earlier version reads as a line naming no folder it knows,
// so that it never removes what the line names.
constexpr char kMarkedLine = '~';

std::string lineText(const Line& l) {
  if (!l.asRead.empty()) return l.asRead;
  return std::to_string(l.pid) + " " + l.identity + " " + (l.marked ? std::string(1, kMarkedLine) : std::string()) +
         l.suffix + " " + escapedPath(l.target);
}

// A line of the present form, when `line` is one.
bool parseLine(std::string_view line, Line& l) {
  const std::size_t first = line.find(' ');
  if (first == std::string_view::npos || !isNumber(line.substr(0, first))) return false;
  const std::size_t second = line.find(' ', first + 1);
  if (second == std::string_view::npos) return false;
  const std::string_view identity = line.substr(first + 1, second - first - 1);
  if (identity.find('@') == std::string_view::npos) return false;
  const bool marked = second + 1 < line.size() && line[second + 1] == kMarkedLine;
  const std::size_t at = second + 1 + (marked ? 1 : 0);
  const std::string_view suffix = line.substr(at, 6);
  if (!isSuffix(suffix) || line.size() < at + 8 || line[at + 6] != ' ') return false;
  l.pid = std::strtol(std::string(line.substr(0, first)).c_str(), nullptr, 10);
  l.identity = identity;
  l.suffix = suffix;
  l.marked = marked;
  l.known = unescapedPath(line.substr(at + 7), l.target) && !l.target.empty() && l.target.front() == '/';
  // A NUL would end the name where the system reads it, so the line would
  // name another file than the temporary (".../notes.txt%00" names notes.txt).
  if (l.target.find('\0') != std::string::npos || lastPartOf(l.target).empty()) l.forget = true;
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
  // A line that names the file saved, not its temporary, is kept while its
  // copy runs but names nothing to remove: whatever stands beside that file
  // may be the filer's.
  if (lastPartOf(l.target).empty() || l.target.find('\0') != std::string::npos) l.forget = true;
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

// Whether `entry`, a name in a folder, is a marked temporary of the file
// named `base`.
bool isMarkedTemporaryOf(const std::string& entry, const std::string& base) {
  const std::string name = temporaryName(base, "000000");
  return entry.size() == name.size() && entry.compare(0, name.size() - 6, name, 0, name.size() - 6) == 0 &&
         isSuffix(std::string_view(entry).substr(name.size() - 6));
}

// Removes the temporaries of the record itself that a killed change of it
// left: only the holder of the lock writes the record, so every one that
// carries the mark is. Nothing else of the folder is touched.
void removeRecordTemporaries(const std::string& record) {
  const std::string folder = folderOf(record);
  const std::string base = lastPartOf(record);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* d = ::readdir(dir)) {
    const std::string entry = d->d_name;
    if (!isMarkedTemporaryOf(entry, base)) continue;
    const std::string full = folder + "/" + entry;
    struct stat st {};
    if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) ::unlink(full.c_str());
  }
  ::closedir(dir);
}

// Writes the lines back, or removes the record and its lock file when none
// is left. The new record's data always reaches the disk before it is
// renamed over the old one: a rename the system keeps while the data is
// lost would leave an empty record, and another save's temporary (a whole
// return) unnamed. Only the folder's flush may be skipped for a record that
// only forgets lines: should the system stop before the rename reaches the
// disk, the old record comes back, whose extra lines name temporaries that
// were renamed or removed, or processes of an earlier boot, and the next
// start forgets them. A line added before its temporary is made must stand
// on the disk, folder and all, so that no crash leaves a temporary the
// record does not name. Skipping that flush shortens the time each save
// holds the lock.
enum class Flush { ToDisk, DataOnly };

int noSync(int) { return 0; }
int (*recordSync)(int) = nullptr;
void (*temporaryMadeHook)(const std::string& temporary) = nullptr;

// `error`, when given, gets the error of the step that failed (0 when the
// record stands but its folder could not be flushed).
bool keepRecord(const std::string& record, RecordLock& lock, const std::vector<Line>& lines, std::string& problem,
                Flush flush = Flush::ToDisk, int* error = nullptr) {
  std::string text;
  for (const Line& l : lines) text += lineText(l) + "\n";
  removeRecordTemporaries(record);
  if (text.empty()) {
    ::unlink(record.c_str());
    lock.removeLockFile();
    return true;
  }
  std::string temp = temporaryName(record, "XXXXXX");
  const int fd = ::mkstemp(temp.data());
  AtomicEnd end;
  bool replaced = false;
  if (fd < 0)
    end.error = errno;
  else
    finishAtomicWrite(fd, temp, record, text, nullptr, &replaced, recordSync,
                      flush == Flush::ToDisk ? recordSync : noSync, &end);
  if (error) *error = replaced ? 0 : end.error;
  if (!replaced) {
    problem = unwritable(end.error) ? unwritableFolder(folderOf(record), end.error)
                                    : cannotKeep(record + " cannot be written");
    return false;
  }
  // A line that must be on the disk is not, while the folder's flush fails.
  if (flush == Flush::ToDisk && end.unflushedFolder) {
    problem = cannotKeep(folderOf(record) + " could not be written to the disk (" + std::strerror(end.error) + ")");
    return false;
  }
  return true;
}

// Whether the write a line lists is still being made: its process runs and
// is the one that wrote the line, not a later one given the same number
// (after a reboot, or once the number was handed out again). A line of an
// earlier form bears the number alone: a line of this process is a former
// run's at start, and a write of this run after it.
bool running(const Line& l, bool thisProcessToo) {
  // A number no process can bear is no running write's.
  if (l.pid <= 0 || l.pid > std::numeric_limits<pid_t>::max()) return false;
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

// Whether a line names a temporary this copy may act on: one of a file it
// can find, by the six letters or digits of that temporary.
bool actionable(const Line& l) { return l.known && !l.forget && !l.suffix.empty(); }

// Whether the write of a line's temporary is still being made, whatever its
// process number says here: a write holds its temporary's lock until the
// temporary is renamed or removed, and a copy in another PID namespace (or
// on another machine sharing the folder) lists a number that names no
// process here, or another one. A temporary that stands but cannot be
// probed counts as held: a written temporary takes the mode of the file it
// replaces just before its rename, which may be one its owner may not read
// (0200, 0000), and is never removed.
bool heldByItsWriter(const Line& l) {
  if (!actionable(l)) return false;
  const int fd = ::open(l.temporary().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno != ENOENT && ourRegularFile(l.temporary());
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

bool live(const Line& l, bool thisProcessToo) { return running(l, thisProcessToo) || heldByItsWriter(l); }

// The temporaries the running writes make: compared as files, not names, so
// that two names of one folder are the same temporary.
std::set<FileId> temporariesOf(const std::vector<Line>& runningLines) {
  std::set<FileId> ids;
  for (const Line& l : runningLines) {
    FileId id;
    if (actionable(l) && ourRegularFile(l.temporary(), &id)) ids.insert(id);
  }
  return ids;
}

// Removes the temporary a line of a write that has ended names, when it is
// a regular file of this user and no running write makes it. Nothing but
// what the line names is ever removed: a file that merely looks like a
// temporary may be the filer's own.
void removeNamed(const Line& l, const std::set<FileId>& running) {
  FileId id;
  if (actionable(l) && ourRegularFile(l.temporary(), &id) && !running.count(id)) ::unlink(l.temporary().c_str());
}

bool namesFile(const Line& l, const std::string& whole) {
  return l.known && (l.real ? l.target : wholePathOf(l.target)) == whole;
}

// Removes what the record names of ended writes of `target` (a whole path),
// what they name having been left by a killed write; whether there was any.
// Their lines are taken out of `lines`. Each line of that name is looked at
// once: ended, or a running write whose temporary is kept.
bool removeEndedWritesOf(const std::string& target, std::vector<Line>& lines) {
  std::vector<Line> ended, running;
  for (const Line& l : lines) {
    if (lastPartOf(l.target) != lastPartOf(target)) continue;
    if (live(l, true))
      running.push_back(l);
    else if (actionable(l) && namesFile(l, target))
      ended.push_back(l);
  }
  if (ended.empty()) return false;
  const std::set<FileId> kept = temporariesOf(running);
  for (const Line& l : ended) removeNamed(l, kept);
  std::erase_if(lines, [&](const Line& l) {
    return std::any_of(ended.begin(), ended.end(), [&](const Line& e) { return lineText(e) == lineText(l); });
  });
  return true;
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

// Why a temporary could not be made, from the call's error.
const char* cannotMake(int error) {
  switch (error) {
    case ENAMETOOLONG:
      return "The file name is too long to save under; choose a shorter name.";
    case ENOSPC:
    case EDQUOT:
      return "The disk is full: nothing was written; the file that was there is unchanged. Make room on the "
             "disk, and save again.";
    default:
      return "The folder cannot be written to.";
  }
}

// Chooses the six letters or digits of a temporary of `target` that no line
// lists and no file of the folder bears.
bool chooseSuffix(const std::string& target, const std::vector<Line>& lines, std::string& suffix,
                  std::string& reason) {
  for (int tries = 0; tries < 100; ++tries) {
    suffix = randomSuffix();
    if (std::any_of(lines.begin(), lines.end(), [&](const Line& l) {
          return l.suffix == suffix && (l.known ? l.target == target : lastPartOf(l.target) == lastPartOf(target));
        }))
      continue;
    struct stat st {};
    if (::lstat(temporaryName(target, suffix).c_str(), &st) == 0) continue;
    if (errno == ENOENT) return true;
    reason = cannotMake(errno);
    return false;
  }
  reason = "The folder cannot be written to.";
  return false;
}

int openTemporary(const std::string& path, std::string& reason) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) reason = cannotMake(errno);
  return fd;
}

const char kNothingWritten[] = " Nothing was written; the file that was there is unchanged.";

}  // namespace

std::string temporaryName(const std::string& target, const std::string& suffix) {
  const auto slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  return folder + "." + name + kTemporaryMark + suffix;
}

void setSavesRecordWaitForTesting(int ms) { waitMs = ms > 0 ? ms : kDefaultWaitMs; }
void setRecordSyncForTesting(int (*sync)(int)) { recordSync = sync; }
void setTemporaryMadeHookForTesting(void (*hook)(const std::string& temporary)) { temporaryMadeHook = hook; }

namespace {

// The temporary's own lock, taken as it is made (while the record's lock is
// held, so that no start sees it unlocked), on the file the write holds
// open: a lock belongs to the open file, so a second descriptor of it keeps
// the lock once the write's own is closed. The temporary is never opened
// again by its name, where by then another file may stand (which would get
// the lock) or a pipe (whose open would wait, the record locked, for ever).
// -1 where its disk takes none.
// -2 where another already holds it: a sweep of the temporaries no writer
// holds (`removeUnheldTemporariesOf`) took it as it was made, and removes
// it; the write then makes another.
constexpr int kTakenBySweep = -2;
int lockTemporary(int fd) {
  const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(lock);
    return error == EWOULDBLOCK ? kTakenBySweep : -1;
  }
  return lock;
}

// How many times a write makes its temporary again after a sweep took one.
constexpr int kTemporaryTries = 4;

}  // namespace

void removeUnheldTemporariesOf(const std::string& target) {
  const std::string folder = folderOf(target);
  const std::string base = lastPartOf(target);
  std::vector<std::string> found;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* d = ::readdir(dir))
      if (isMarkedTemporaryOf(d->d_name, base)) found.push_back(folder + "/" + d->d_name);
    ::closedir(dir);
  }
  for (const std::string& full : found) {
    const int fd = ::open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) continue;  // a mode its owner may not read: it may be a running write's
    struct stat held {};
    struct stat named {};
    // Locked here before it goes, and gone only if it is still the file
    // locked (a rename may have taken it, another write made one anew). A
    // write's temporary has no other name until it is renamed: one that
    // has is a name given to a file of the filer's own, which stays.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_nlink == 1 && held.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(full.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino)
      ::unlink(full.c_str());
    ::close(fd);
  }
}

namespace {

}  // namespace

TemporaryUnderWay::TemporaryUnderWay(const std::string& target, std::string& reason) : target_(wholePathOf(target)) {
  if (target_.empty()) {
    reason = "The folder cannot be written to.";
    return;
  }
  std::string suffix;
  // What killed writes of this file left that no writer holds goes first,
  // whether the record names it or not (one killed while the record could
  // not be kept).
  removeUnheldTemporariesOf(target_);
  // Makes and locks the temporary of `suffix`: made, or taken by a sweep as
  // it was made (it is closed, and goes: another is made), or not made.
  enum class Made { Yes, Taken, No };
  const auto makeTemporary = [&]() {
    path_ = temporaryName(target_, suffix);
    fd_ = openTemporary(path_, reason);
    if (fd_ < 0) return Made::No;
    if (temporaryMadeHook) temporaryMadeHook(path_);
    lock_ = lockTemporary(fd_);
    // A sweep that locked it first and has removed it since let go of
    // its lock on a file no name leads to any more.
    struct stat named {};
    const bool gone = ::lstat(path_.c_str(), &named) != 0 && errno == ENOENT;
    if (lock_ != kTakenBySweep && !gone) return Made::Yes;
    if (lock_ >= 0) ::close(lock_);
    lock_ = -1;
    ::close(fd_);
    fd_ = -1;
    reason = "The folder cannot be written to.";
    return Made::Taken;
  };
  // No private folder to keep the record in, or one on a full disk or that
  // this user may not write: the write goes unrecorded.
  const auto unrecorded = [&](const std::vector<Line>& lines) {
    for (int tries = 0; tries < kTemporaryTries; ++tries)
      if (!chooseSuffix(target_, lines, suffix, reason) || makeTemporary() != Made::Taken) return;
  };
  const std::string record = recordPath();
  if (record.empty()) {
    unrecorded({});
    return;
  }
  std::string problem;
  RecordLock lock(record, problem);
  if (!lock.held() && unwritable(lock.error())) {
    unrecorded({});
    return;
  }
  std::vector<Line> lines;
  if (!lock.held() || !readRecord(record, lines, problem)) {
    reason = problem + kNothingWritten;
    return;
  }
  removeEndedWritesOf(target_, lines);
  for (int tries = 0;; ++tries) {
    if (!chooseSuffix(target_, lines, suffix, reason)) return;
    // The line stands on the disk before the temporary is made, so that no
    // crash leaves a temporary the record does not name.
    Line mine;
    mine.pid = static_cast<long>(::getpid());
    mine.identity = thisProcessIdentity().empty() ? kUnknownIdentity : thisProcessIdentity();
    mine.suffix = suffix;
    mine.target = target_;
    mine.marked = true;
    mine.real = true;
    lines.push_back(mine);
    int error = 0;
    if (!keepRecord(record, lock, lines, problem, Flush::ToDisk, &error)) {
      lines.pop_back();
      if (unwritable(error)) {
        unrecorded(lines);
        return;
      }
      // The line may stand, though not surely on the disk: it goes again.
      if (error == 0) keepRecord(record, lock, lines, problem, Flush::DataOnly);
      reason = problem + kNothingWritten;
      return;
    }
    const Made made = makeTemporary();
    if (made == Made::Yes) {
      suffix_ = suffix;
      return;
    }
    lines.pop_back();
    keepRecord(record, lock, lines, problem, Flush::DataOnly);
    if (made == Made::No || tries + 1 == kTemporaryTries) return;
  }
}

bool TemporaryUnderWay::finish(const std::string& bytes, std::string* reason, bool* replaced, int (*fileSync)(int),
                               int (*folderSync)(int), const std::function<bool()>& stillSo) {
  AtomicEnd end;
  end.stillSo = stillSo;
  end.heldLock = &lock_;
  end.mode = mode_;
  end.attributes = &attributes_;
  const bool whole = finishAtomicWrite(fd_, path_, target_, bytes, reason, replaced, fileSync, folderSync, &end);
  fd_ = -1;
  gaveUp_ = end.gaveUp;
  notKept_ = end.notKept;
  mayHaveLanded_ = end.mayHaveLanded;
  return whole;
}

TemporaryUnderWay::~TemporaryUnderWay() {
  if (lock_ >= 0) ::close(lock_);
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
    return l.asRead.empty() && l.marked && l.pid == me && l.suffix == suffix_ && l.target == target_;
  });
  keepRecord(record, lock, lines, problem, Flush::DataOnly);
}

void removeLeftTemporaries(const std::string& target) {
  const std::string record = recordPath();
  const std::string whole = wholePathOf(target);
  if (whole.empty()) return;
  if (!record.empty()) {
    std::string problem;
    RecordLock lock(record, problem);
    std::vector<Line> lines;
    // Without the record, what it names may be a running write's: only
    // what no writer holds goes then.
    if (lock.held() && readRecord(record, lines, problem) && removeEndedWritesOf(whole, lines))
      keepRecord(record, lock, lines, problem, Flush::DataOnly);
  }
  removeUnheldTemporariesOf(whole);
}

std::string removeInterruptedSaves() {
  const std::string record = recordPath();
  if (record.empty()) return {};
  const std::string notRemoved = "What killed saves left beside their files was not removed. ";
  std::string problem;
  RecordLock lock(record, problem);
  std::vector<Line> lines;
  if (!lock.held() && unwritable(lock.error())) {
    // No record can stand in a data folder no copy could write (nor one
    // this user may not look into): nothing was left that it names.
    struct stat st {};
    if (::lstat(record.c_str(), &st) != 0 && (errno == ENOENT || errno == EACCES)) return {};
    return notRemoved + problem;
  }
  if (!lock.held() || !readRecord(record, lines, problem)) return notRemoved + problem;
  // Each line is looked at once (its process looked up, its temporary's
  // lock tried): the write it lists runs, or has ended. A line naming no
  // folder this copy can find, or no temporary of ours (a saved file, a
  // path a NUL cuts short), is forgotten, and nothing is removed on its
  // account.
  std::vector<Line> kept, ended;
  for (const Line& l : lines) (live(l, false) ? kept : ended).push_back(l);
  std::erase_if(kept, [](const Line& l) { return l.forget; });
  const std::set<FileId> keptTemporaries = temporariesOf(kept);
  for (const Line& l : ended) removeNamed(l, keptTemporaries);
  // Only forgetting lines: a record the system loses comes back with lines
  // the next start forgets. Rewriting it also removes the record's own
  // temporaries a killed rewrite left (keepRecord), even when no line is left.
  if (!keepRecord(record, lock, kept, problem, Flush::DataOnly)) return notRemoved + problem;
  return {};
}

}  // namespace ledger
