#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/LockWait.h"
#include "platform/SavesRecord.h"

namespace ledger {

namespace {

// Opens `path` for reading without blocking on a pipe or a terminal and tells
// what it is; -1 with the refusal when it is not a regular file within the limit.
int openRegular(const std::string& path, std::size_t maxBytes, struct stat& st, FileRefusal& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    // What stands there tells more than the open's error: a socket is
    // refused as "no such device", a folder or a pipe of another user as
    // no permission.
    struct stat named {};
    const bool stands = ::stat(path.c_str(), &named) == 0;
    if (error == EISDIR || (stands && S_ISDIR(named.st_mode))) why = FileRefusal::Folder;
    else if (stands && !S_ISREG(named.st_mode)) why = FileRefusal::NotRegular;
    else why = error == EACCES || error == EPERM ? FileRefusal::NoPermission : FileRefusal::Unreadable;
    return -1;
  }
  why = FileRefusal::None;
  if (::fstat(fd, &st) != 0) {
    why = FileRefusal::Unreadable;
  } else if (S_ISDIR(st.st_mode)) {
    why = FileRefusal::Folder;
  } else if (!S_ISREG(st.st_mode)) {
    why = FileRefusal::NotRegular;
  } else if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
    why = FileRefusal::TooLarge;
  }
  if (why != FileRefusal::None) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool writeAll(int fd, const std::string& bytes) {
  std::string_view rest(bytes);
  while (!rest.empty()) {
    const ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool fileBehindLinks(const std::string& path, std::string& file) {
  file = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(file.c_str(), target.data(), target.size());
    if (n <= 0) return false;
    target.resize(static_cast<std::size_t>(n));
    // A relative link is read from the folder the link stands in; the folders
    // on the way are left for the system to follow, as it does on a write.
    file = target.front() == '/' ? target : folderOf(file) + "/" + target;
  }
  return false;
}

namespace {

// The file a write replaces: the one the path leads to, so that the link is
// kept (a link that cannot be followed to its end is replaced itself).
std::string resolveLinks(const std::string& path) {
  std::string file;
  return fileBehindLinks(path, file) ? file : path;
}

}  // namespace

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string lastPartOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string absolutePathOf(const std::string& path) {
  if (path.empty() || path.front() == '/') return path;
  char* here = ::getcwd(nullptr, 0);
  if (!here) return path;
  std::string whole = here;
  std::free(here);
  if (whole.back() != '/') whole += '/';
  return whole + path;
}

std::string wholePathOf(const std::string& path) {
  char* folder = ::realpath(folderOf(path).c_str(), nullptr);
  if (!folder) return {};
  std::string whole = folder;
  std::free(folder);
  if (whole.back() != '/') whole += '/';
  return whole + lastPartOf(path);
}

void removeStaleTemporaries(const std::string& path) { removeLeftTemporaries(resolveLinks(path)); }

std::string nameShown(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  const auto code = [&out](const char* form, unsigned value) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, form, value);
    out += escaped;
  };
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    const auto next = [&](std::size_t k) {
      return i + k < name.size() ? static_cast<unsigned char>(name[i + k]) : 0u;
    };
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      code("\\x%02X", c);
    } else if (c == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {  // the C1 controls
      code("\\u%04X", next(1));
      i += 1;
    } else if (c == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {  // line, paragraph separators
      code("\\u%04X", 0x2000u + next(2) - 0x80u);
      i += 2;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

namespace {
const char kChangedWhileWritten[] = "The file was changed on the disk while it was being written; it is unchanged.";
FolderSync folderSync = nullptr;
FileSync fileSync = nullptr;
RenameCall renameCall = nullptr;
CheckedHook checkedHook = nullptr;

// The extension after the last dot of a file's own name, in capitals.
std::string upperExtensionOf(const std::string& path) {
  const std::string name = lastPartOf(path);
  const auto dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return {};
  std::string ext = name.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext;
}

// What the message says of the file a write would replace: the name chosen
// alone when it is the file, else which file its links lead to.
std::string namedFile(const std::string& path, const std::string& file) {
  const std::string name = nameShown(lastPartOf(path));
  return file == path ? name : name + " (a link to " + nameShown(lastPartOf(file)) + ")";
}

enum class Links { Follow, Replace };
// Whether the write is a save of the returns, which alone may replace a
// tax file.
enum class Writes { Returns, Other };

// What a file's owner gives a file of the attributes `file` carries: its
// access list and its "user." attributes, with their values. The reason
// when they cannot all be read ("" when they can, or the disk keeps none).
std::string attributesOf(const std::string& file, FileAttributes& kept) {
  const auto cannotRead = [&](int error) {
    return nameShown(lastPartOf(file)) + "'s access list and extended attributes could not be read (" + std::strerror(error) +
           "), so the new file may not have them.";
  };
  std::string names;
  for (int tries = 0;; ++tries) {
    const ssize_t size = ::llistxattr(file.c_str(), nullptr, 0);
    if (size < 0) return errno == ENOTSUP || errno == ENODATA ? std::string() : cannotRead(errno);
    names.assign(static_cast<std::size_t>(size), '\0');
    const ssize_t n = size == 0 ? 0 : ::llistxattr(file.c_str(), names.data(), names.size());
    if (n >= 0) {
      names.resize(static_cast<std::size_t>(n));
      break;
    }
    if (errno != ERANGE || tries == 3) return cannotRead(errno);  // grown meanwhile: asked again
  }
  for (std::size_t at = 0; at < names.size();) {
    const std::string name = names.c_str() + at;
    at += name.size() + 1;
    if (name != "system.posix_acl_access" && name.rfind("user.", 0) != 0) continue;
    std::string value;
    ssize_t n = -1;
    for (int tries = 0; tries < 4; ++tries) {
      const ssize_t size = ::lgetxattr(file.c_str(), name.c_str(), nullptr, 0);
      if (size < 0) break;
      value.assign(static_cast<std::size_t>(size), '\0');
      n = size == 0 ? 0 : ::lgetxattr(file.c_str(), name.c_str(), value.data(), value.size());
      if (n >= 0 || errno != ERANGE) break;
    }
    if (n < 0) {
      if (errno == ENODATA) continue;  // gone meanwhile
      return cannotRead(errno);
    }
    value.resize(static_cast<std::size_t>(n));
    kept.emplace_back(name, std::move(value));
  }
  return {};
}

// The file being replaced gives the temporary its permissions and its group
// before the rename, so that a return kept in a folder a couple shares (its
// group's, 0660) stays theirs whoever saves it. The group is kept where this
// user may set it; where not, the group's permissions go, since they would
// then be another group's. A new file keeps the temporary's 0600. The
// group is given at once; the mode, which may be one its owner cannot open
// (0000, 0200), only once the bytes are written (TemporaryUnderWay::keepMode),
// so that a start can open a running write's temporary to try its lock.
//
// Its access list and its extended attributes go with it too, given with
// the mode (an access list may take its owner's own rights away as a mode
// may): a return shared with a spouse by an access list stays shared.
// Only what the file's owner may give is carried: the access list
// ("system.posix_acl_access") and the "user." attributes; the system's
// own labels ("security.", "trusted.") are the system's to give. What
// cannot be read here is said, as what cannot be given is (`notKept`).
void keepModeAndGroup(TemporaryUnderWay& temp, std::string& notKept) {
  struct stat old {};
  struct stat mine {};
  if (::lstat(temp.target().c_str(), &old) != 0 || !S_ISREG(old.st_mode) || ::fstat(temp.fd(), &mine) != 0) return;
  mode_t mode = old.st_mode & 0777;
  if (old.st_gid != mine.st_gid && ::fchown(temp.fd(), static_cast<uid_t>(-1), old.st_gid) != 0) mode &= ~mode_t{070};
  temp.keepMode(mode);
  FileAttributes kept;
  notKept = attributesOf(temp.target(), kept);
  temp.keepAttributes(std::move(kept));
}

// What refuses a write over a file that holds a tax return ("" when none).
std::string taxFileRefusal(const std::string& path, const std::string& target) {
  bool pastLimit = false;
  switch (holdsTaxFile(target, &pastLimit)) {
    case TaxFileLook::No:
      return {};
    case TaxFileLook::Yes:
      return namedFile(path, target) +
             " holds a tax return, which this would replace: only File > Save writes over a return. Choose "
             "another name.";
    case TaxFileLook::Unknown:
      break;
  }
  if (pastLimit)
    return namedFile(path, target) +
           " begins with more than a mebibyte before its first element, so it may hold a tax return, which this would "
           "replace. Choose another name.";
  return namedFile(path, target) +
         " cannot be read here, so it may hold a tax return, which this would replace. Choose another name.";
}

// The last look of a write that is no save, under the lock of what stands
// at `file` (the whole path of `target`) just before the rename: what the
// first checks would refuse now, in their words, or that it is no longer
// what they saw (`checked`, when `checkedStands`); empty when it may still be
// replaced.
std::string lastLookRefusal(const std::string& path, const std::string& target, const std::string& file,
                            bool checkedStands, const struct stat& checked) {
  const std::string changed = kChangedWhileWritten;
  struct stat now {};
  if (::lstat(file.c_str(), &now) != 0) return errno == ENOENT && !checkedStands ? std::string() : changed;
  const bool same = checkedStands && now.st_dev == checked.st_dev && now.st_ino == checked.st_ino &&
                    (now.st_mode & S_IFMT) == (checked.st_mode & S_IFMT);
  if (S_ISDIR(now.st_mode)) return "The name chosen is that of a folder; choose a file name.";
  // A link the checks found standing there, which led nowhere, is
  // replaced as it would have been.
  if (!S_ISREG(now.st_mode)) return same && S_ISLNK(now.st_mode) ? std::string() : "It is not a regular file.";
  if (std::string refusal = taxFileRefusal(path, target); !refusal.empty()) return refusal;
  return same ? std::string() : changed;
}

// The files this copy's writes that are no save put in place, newest
// first, by what they hold, and what each was.
struct OwnWrite {
  FileStamp stamp;
  std::string what;
};
std::vector<OwnWrite>& ownWrites() {
  static std::vector<OwnWrite> writes;
  return writes;
}
std::mutex& ownWritesGuard() {
  static std::mutex guard;  // a print run writes from its own thread
  return guard;
}
void noteOwnWrite(const std::string& file, const std::string& bytes, const std::string& what) {
  constexpr std::size_t kKept = 32;
  const std::lock_guard<std::mutex> held(ownWritesGuard());
  std::vector<OwnWrite>& writes = ownWrites();
  FileStamp stamp = stampOfBytes(file, bytes);
  std::erase_if(writes, [&](const OwnWrite& w) { return w.stamp.file == stamp.file; });
  writes.insert(writes.begin(), {std::move(stamp), what});
  if (writes.size() > kKept) writes.resize(kKept);
}

bool writeAtomically(const std::string& path, const std::string& bytes, std::string* reason, bool* replaced,
                     const WriteCheck& check, Links links, Writes writes, Replacing* replacing = nullptr,
                     const std::string& what = {}) {
  if (replaced) *replaced = false;
  auto fail = [&](const std::string& why) {
    if (reason) *reason = why;
    return false;
  };
  if (path.empty() || path.back() == '/') return fail("Choose a file name, not a folder.");
  // The links are followed once: the file checked here is the one the
  // temporary is made beside and renamed onto, whatever a link leads to by
  // then (a rename replaces a link standing at that name; it never follows
  // it). A link that cannot be followed to an end is replaced itself.
  std::string target = path;
  bool followed = true;
  if (links == Links::Follow) {
    std::string file;
    followed = fileBehindLinks(path, file);
    if (followed) target = file;
  }
  if (check) {
    if (const std::string refusal = check(followed ? target : std::string()); !refusal.empty()) return fail(refusal);
  }
  if (upperExtensionOf(target) == kLastYearsTaxFileType || upperExtensionOf(path) == kLastYearsTaxFileType)
    return fail("Last year's tax file " + namedFile(path, target) +
                " is not written over: it is what File > Start from Last Year's Return reads. Choose another name.");
  struct stat st {};
  const bool stands = (links == Links::Follow ? ::stat(target.c_str(), &st) : ::lstat(target.c_str(), &st)) == 0;
  if (stands && S_ISDIR(st.st_mode)) return fail("The name chosen is that of a folder; choose a file name.");
  // A pipe, a socket or a device at the name chosen would be replaced by a
  // regular file without a word; one planted at a name of the program's own
  // is replaced, as a link there is.
  if (stands && links == Links::Follow && !S_ISREG(st.st_mode)) return fail("It is not a regular file.");
  if (stands && S_ISREG(st.st_mode) && writes == Writes::Other)
    if (std::string refusal = taxFileRefusal(path, target); !refusal.empty()) return fail(refusal);
  // What stands at the name as it was checked, which the last look finds
  // again (the rename replaces what stands there, never what it leads to).
  struct stat checked {};
  const bool checkedStands = ::lstat(target.c_str(), &checked) == 0;
  // The temporary's name is the file's own with its mark.
  const long nameMax = ::pathconf(folderOf(target).c_str(), _PC_NAME_MAX);
  if (lastPartOf(target).size() + kTemporaryNameExtra > static_cast<std::size_t>(nameMax > 0 ? nameMax : NAME_MAX))
    return fail("The file name is too long to save under; choose a shorter name.");
  // The folder as the filer gave it: one that is not there, or whose path is
  // longer than the system takes, is said so, not that it cannot be written.
  const std::string givenFolder = folderOf(path);
  if (temporaryName(target, "XXXXXX").size() >= PATH_MAX)
    return fail("The folder " + nameShown(lastPartOf(givenFolder)) +
                " lies too deep: its path is too long to save in. Choose a folder nearer the top, or shorter names.");
  if (struct stat folder {}; ::stat(folderOf(target).c_str(), &folder) != 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      return fail("There is no folder " + nameShown(givenFolder) +
                  ": it was moved or removed, or never made. Choose a folder that exists.");
  } else if (!S_ISDIR(folder.st_mode)) {
    return fail("There is no folder " + nameShown(givenFolder) + ": it is a file. Choose a folder that exists.");
  }
  if (checkedHook) checkedHook(target);
  std::string why;
  TemporaryUnderWay temp(target, why);
  if (temp.fd() < 0) return fail(why);
  std::string notKept;
  keepModeAndGroup(temp, notKept);
  // A write made whole that could not carry everything over says so in
  // `reason`, though it did its work.
  const auto sayNotKept = [&](bool whole) {
    if (whole && reason) {
      std::string said = notKept;
      if (!temp.notKept().empty()) said += (said.empty() ? "" : " ") + temp.notKept();
      *reason = said;
    }
    return whole;
  };
  if (!replacing && (links == Links::Replace || writes == Writes::Returns))
    return sayNotKept(temp.finish(bytes, reason, replaced, fileSync, folderSync));
  if (!replacing) {
    // Between the checks and the rename come the wait for the record, its
    // flush, the write and the flush of the temporary: another copy's save
    // may land a return at the name meanwhile. So the checks are made again
    // under the lock every copy takes for its rename.
    std::string refusedAtLast;
    bool renamed = false;
    const bool whole = temp.finish(bytes, reason, &renamed, fileSync, folderSync, [&] {
      refusedAtLast = lastLookRefusal(path, target, temp.target(), checkedStands, checked);
      return refusedAtLast.empty();
    });
    if (temp.gaveUp() && !refusedAtLast.empty() && reason) *reason = refusedAtLast;
    if (renamed) noteOwnWrite(temp.target(), bytes, what);
    if (replaced) *replaced = renamed;
    return sayNotKept(whole);
  }
  // The file the links led to when they were followed here must be the one
  // the save was agreed over, and hold what it held then.
  bool renamed = false;
  const bool whole = temp.finish(bytes, reason, &renamed, fileSync, folderSync, [&] {
    return stillStands(temp.target(), replacing->expected, replacing->maxBytes);
  });
  replacing->changed = temp.gaveUp();
  replacing->mayHaveReplaced = temp.mayHaveLanded();
  if (renamed || replacing->mayHaveReplaced) replacing->file = temp.target();
  if (replaced) *replaced = renamed;
  return sayNotKept(whole);
}

}  // namespace

void setFolderSyncForTesting(FolderSync sync) { folderSync = sync; }
void setFileSyncForTesting(FileSync sync) { fileSync = sync; }
void setCheckedHookForTesting(CheckedHook hook) { checkedHook = hook; }
void setRenameForTesting(RenameCall rename) { renameCall = rename; }

namespace {

constexpr int kReplaceWaitMs = 10000;

// Holds the lock of the file standing at `file` (flock), which every copy
// of the program takes for the last look at a file it replaces and the
// rename over it, waiting a bounded time; taken again on the file that
// stands there when the one locked was replaced meanwhile. Nothing is
// locked where nothing stands (`nothingThere`), nor where the file cannot
// be opened or its disk takes no locks: the last look is made all the same.
class ReplaceLock {
 public:
  ReplaceLock(const std::string& file, std::string& problem) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplaceWaitMs);
    int error = 0;
    const auto regular = [](const struct stat& held) { return S_ISREG(held.st_mode); };
    switch (lockFileStandingAt(file, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, deadline, regular,
                               fd_, error)) {
      case LockStep::Open:
        nothingThere_ = error == ENOENT;
        return;
      case LockStep::Wait:
        problem = nameShown(lastPartOf(file)) + " is kept locked by another program for more than " +
                  std::to_string(kReplaceWaitMs / 1000) +
                  " seconds. Close the other copy of the program, or try again; the file is unchanged.";
        return;
      case LockStep::Replaced:
        problem = nameShown(lastPartOf(file)) + " keeps being replaced; the file is unchanged. Try again.";
        return;
      case LockStep::Held:
      case LockStep::Look:
      case LockStep::Refused:
      case LockStep::Lock:
        return;
    }
  }
  ~ReplaceLock() { release(); }
  ReplaceLock(const ReplaceLock&) = delete;
  ReplaceLock& operator=(const ReplaceLock&) = delete;
  bool nothingThere() const { return nothingThere_; }

 private:
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_ = -1;
  bool nothingThere_ = false;
};

int systemRename(const char* from, const char* to, bool noReplace) {
  return noReplace ? ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) : ::rename(from, to);
}
int renameFile(const std::string& temp, const std::string& target, bool noReplace) {
  return (renameCall ? renameCall : systemRename)(temp.c_str(), target.c_str(), noReplace);
}

// A rename that fails where a file stands at `target` (another copy's save
// that came meanwhile); a plain rename where the disk cannot tell.
int renameOntoNothing(const std::string& temp, const std::string& target) {
  if (renameFile(temp, target, true) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return -1;
  return renameFile(temp, target, false);
}

// What a rename that reported a failure did. A network disk whose reply
// was lost reports one (EIO, ESTALE, ENOENT) for a rename it made: what
// stands at the name tells, the file written (`written`) there or still at
// the temporary's name; neither, and it cannot be told.
enum class Landed { No, Yes, Unknown };
Landed whereItLanded(const std::string& temp, const std::string& target, const struct stat* written, int error) {
  if (!written) return error == EIO || error == ESTALE || error == ENOENT ? Landed::Unknown : Landed::No;
  const auto holdsWritten = [&](const std::string& name) {
    struct stat now {};
    return ::lstat(name.c_str(), &now) == 0 && now.st_dev == written->st_dev && now.st_ino == written->st_ino;
  };
  if (holdsWritten(target)) return Landed::Yes;
  if (holdsWritten(temp)) return Landed::No;
  return Landed::Unknown;
}

// The rename of a write that asks `stillSo` at the last moment, under the
// lock of what stands at the target.
bool renameIfStillSo(const std::string& temp, const std::string& target, AtomicEnd& end, std::string& problem,
                     const std::function<bool()>& stillOurs, const struct stat* written) {
  for (int round = 0;; ++round) {
    const ReplaceLock lock(target, problem);
    if (!problem.empty()) return false;
    if (!stillOurs()) {
      end.temporaryReplaced = true;
      return false;
    }
    if (!end.stillSo()) {
      end.gaveUp = true;
      return false;
    }
    if ((lock.nothingThere() ? renameOntoNothing(temp, target) : renameFile(temp, target, false)) == 0) return true;
    const int error = errno;
    switch (whereItLanded(temp, target, written, error)) {
      case Landed::Yes:
        return true;
      case Landed::Unknown:
        end.error = error;
        end.mayHaveLanded = true;
        return false;
      case Landed::No:
        break;
    }
    // A file came where none stood: its lock and its look are taken.
    if (error != EEXIST || round == 3) {
      end.error = error;
      return false;
    }
  }
}

}  // namespace

bool finishAtomicWrite(int fd, const std::string& temp, const std::string& target, const std::string& bytes,
                       std::string* reason, bool* replaced, int (*syncFile)(int), int (*syncFolder)(int),
                       AtomicEnd* end) {
  if (replaced) *replaced = false;
  AtomicEnd none;
  AtomicEnd& steps = end ? *end : none;
  auto fail = [&](const std::string& why) {
    if (reason) *reason = why;
    return false;
  };
  const auto letGoOfTemporary = [&] {
    if (steps.heldLock && *steps.heldLock >= 0) ::close(*steps.heldLock);
    if (steps.heldLock) *steps.heldLock = -1;
  };
  bool ok = writeAll(fd, bytes) && (syncFile ? syncFile(fd) : ::fsync(fd)) == 0;
  if (!ok) steps.error = errno;
  if (ok && steps.attributes)
    for (const auto& [name, value] : *steps.attributes) {
      if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) == 0) continue;
      const std::string what = name == "system.posix_acl_access"
                                   ? std::string("its access list, so whoever it was shared with by it may no longer "
                                                 "reach it")
                                   : "its extended attribute " + name;
      steps.notKept += (steps.notKept.empty() ? "" : " ") + nameShown(lastPartOf(target)) +
                       " was written, but the system did not let it keep " + what + " (" + std::strerror(errno) + ").";
    }
  if (ok && steps.mode >= 0) ::fchmod(fd, static_cast<mode_t>(steps.mode));
  // The rename goes by the temporary's name, where by now another program
  // may have put a file of its own (a folder shared by a couple): only the
  // file written here is renamed, or removed.
  struct stat written {};
  const bool knowsWritten = ::fstat(fd, &written) == 0;
  const auto stillOurs = [&] {
    struct stat now {};
    return !knowsWritten ||
           (::lstat(temp.c_str(), &now) == 0 && now.st_dev == written.st_dev && now.st_ino == written.st_ino);
  };
  if (::close(fd) != 0 && ok) {
    steps.error = errno;
    ok = false;
  }
  std::string problem;
  if (ok && steps.stillSo) {
    ok = renameIfStillSo(temp, target, steps, problem, stillOurs, knowsWritten ? &written : nullptr);
  } else if (ok && !stillOurs()) {
    steps.temporaryReplaced = true;
    ok = false;
  } else if (ok && renameFile(temp, target, false) != 0) {
    steps.error = errno;
    const Landed landed = whereItLanded(temp, target, knowsWritten ? &written : nullptr, steps.error);
    ok = landed == Landed::Yes;
    steps.mayHaveLanded = landed == Landed::Unknown;
  }
  if (!ok && steps.mayHaveLanded) {
    // Neither "saved" nor "unchanged": either may be so.
    letGoOfTemporary();
    return fail("The disk reported an error (" + std::string(std::strerror(steps.error)) + ") as " +
                nameShown(lastPartOf(target)) + " was being replaced, and what stands there now cannot be told: it may hold "
                "what was just written, or what it held before.");
  }
  if (!ok) {
    if (stillOurs()) ::unlink(temp.c_str());
    letGoOfTemporary();
    if (steps.temporaryReplaced)
      return fail("Another program put a file of its own where this one was being written, so nothing was "
                  "written; the file that was there is unchanged.");
    if (steps.gaveUp) return fail(kChangedWhileWritten);
    if (!problem.empty()) return fail(problem);
    if (steps.error == ENOSPC || steps.error == EDQUOT)
      return fail("The disk is full: the file could not be written whole; the file that was there is unchanged. "
                  "Make room on the disk, and save again.");
    return fail("The file could not be written whole; the file that was there is unchanged.");
  }
  letGoOfTemporary();
  if (replaced) *replaced = true;
  // The rename itself reaches the disk with the folder; a folder that does
  // not take fsync at all (EINVAL) has nothing to flush.
  const int dir = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = dir >= 0 && ((syncFolder ? syncFolder(dir) : ::fsync(dir)) == 0 || errno == EINVAL);
  if (!synced) steps.error = errno;
  if (dir >= 0) ::close(dir);
  if (!synced) {
    steps.unflushedFolder = true;
    return fail("The folder could not be written to the disk.");
  }
  return true;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string* reason, bool* replaced,
                         const WriteCheck& check, const std::string& what) {
  return writeAtomically(path, bytes, reason, replaced, check, Links::Follow, Writes::Other, nullptr, what);
}

std::string ownWriteAt(const FileStamp& now) {
  if (!now.present) return {};
  const std::lock_guard<std::mutex> held(ownWritesGuard());
  for (const OwnWrite& w : ownWrites())
    if (w.stamp.file == now.file) return w.stamp == now ? w.what : std::string();
  return {};
}

bool writeTaxFileAtomically(const std::string& path, const std::string& bytes, std::string* reason,
                            bool* replaced, const WriteCheck& check, Replacing* replacing) {
  return writeAtomically(path, bytes, reason, replaced, check, Links::Follow, Writes::Returns, replacing);
}

bool writeOwnFileAtomically(const std::string& path, const std::string& bytes, std::string* reason) {
  return writeAtomically(path, bytes, reason, nullptr, {}, Links::Replace, Writes::Other);
}

namespace {

// How far into a file its head is looked at: the program's own document
// type takes a few kilobytes. A file whose prolog runs on past it is
// "unknown".
constexpr std::size_t kTaxFileHeadBytes = 1u << 20;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The end of the markup opened at `i` that ends with `close`, npos when the
// head ends first.
std::size_t pastEnd(std::string_view b, std::size_t i, std::string_view close) {
  const std::size_t end = b.find(close, i);
  return end == std::string_view::npos ? end : end + close.size();
}

// The end of the quoted string opened at `i`, npos when the head ends first.
std::size_t pastQuoted(std::string_view b, std::size_t i) { return pastEnd(b, i + 1, b.substr(i, 1)); }

// The end of the internal subset from `i` (past its "["), up to and past
// its "]": a "]" or ">" inside a comment, a processing instruction or a
// declaration's quoted string ends nothing, as XML reads it.
std::size_t pastSubset(std::string_view b, std::size_t i) {
  while (i < b.size()) {
    if (b[i] == ']') return i + 1;
    if (b.compare(i, 4, "<!--") == 0) {
      i = pastEnd(b, i + 4, "-->");
    } else if (b.compare(i, 2, "<?") == 0) {
      i = pastEnd(b, i + 2, "?>");
    } else if (b.compare(i, 2, "<!") == 0) {
      // A declaration, up to its ">", its quoted strings passed over.
      for (i += 2; i < b.size() && b[i] != '>';) i = b[i] == '"' || b[i] == '\'' ? pastQuoted(b, i) : i + 1;
      if (i < b.size()) ++i;
    } else {
      ++i;  // blanks, a parameter entity's reference
    }
  }
  return std::string_view::npos;
}

// The end of the document type declaration opened at `i`: its external
// identifiers' quoted strings and its internal subset are passed over as
// XML reads them.
std::size_t pastDoctype(std::string_view b, std::size_t i) {
  for (i += 9; i < b.size();) {
    const char c = b[i];
    if (c == '>') return i + 1;
    i = c == '"' || c == '\'' ? pastQuoted(b, i) : c == '[' ? pastSubset(b, i + 1) : i + 1;
  }
  return std::string_view::npos;
}

// The name of the element or document type that starts at `i`.
std::string_view nameAt(std::string_view b, std::size_t i) {
  std::size_t k = i;
  while (k < b.size() && !isBlank(b[k]) && b[k] != '/' && b[k] != '>' && b[k] != '[') ++k;
  return b.substr(i, k - i);
}

// Whether the head `b` of a file begins as a tax file; none when it ends
// in the prolog and more of the file may follow (`whole`: nothing does).
std::optional<bool> beginsAsTaxFile(std::string_view b, bool whole) {
  std::size_t i = b.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  std::string_view doctype;
  // A head that ends in its prolog: a tax file by its document type.
  const auto endsInProlog = [&]() -> std::optional<bool> {
    if (!whole) return std::nullopt;
    return doctype == "file";
  };
  for (;;) {
    while (i < b.size() && isBlank(b[i])) ++i;
    if (i >= b.size()) return endsInProlog();
    if (b[i] != '<') return false;
    // Markup begun at the end of the head, its keyword or name cut.
    if (!whole && b.size() - i < 16) return std::nullopt;
    std::size_t next;
    if (b.compare(i, 4, "<!--") == 0) {
      next = pastEnd(b, i + 4, "-->");
    } else if (b.compare(i, 2, "<?") == 0) {
      next = pastEnd(b, i + 2, "?>");
    } else if (b.compare(i, 9, "<!DOCTYPE") == 0) {
      std::size_t k = i + 9;
      while (k < b.size() && isBlank(b[k])) ++k;
      doctype = nameAt(b, k);
      next = pastDoctype(b, i);
    } else {
      return nameAt(b, i + 1) == "file";
    }
    if (next == std::string_view::npos) return endsInProlog();
    i = next;
  }
}

}  // namespace

TaxFileLook holdsTaxFile(const std::string& file, bool* pastLimit) {
  if (pastLimit) *pastLimit = false;
  struct stat st {};
  FileRefusal why = FileRefusal::None;
  const int fd = openRegular(file, SIZE_MAX, st, why);
  if (fd < 0) {
    struct stat named {};
    return ::stat(file.c_str(), &named) != 0 && errno == ENOENT ? TaxFileLook::No
           : why == FileRefusal::Folder || why == FileRefusal::NotRegular ? TaxFileLook::No
                                                                          : TaxFileLook::Unknown;
  }
  // Read a piece at a time: most files tell at their first bytes.
  constexpr std::size_t kPiece = 16384;
  std::string head;
  std::optional<bool> begins;
  while (!begins) {
    const std::size_t have = head.size();
    head.resize(have + kPiece);
    const ssize_t n = ::read(fd, head.data() + have, kPiece);
    if (n < 0 && errno == EINTR) {
      head.resize(have);
      continue;
    }
    if (n < 0) break;
    head.resize(have + static_cast<std::size_t>(n));
    begins = beginsAsTaxFile(head, n == 0);
    // A head still in its prolog at the limit may be a return's (the open
    // reads on): it is not judged, and refused as a return is.
    if (!begins && head.size() >= kTaxFileHeadBytes) {
      if (pastLimit) *pastLimit = true;
      break;
    }
  }
  ::close(fd);
  if (!begins) return TaxFileLook::Unknown;
  return *begins ? TaxFileLook::Yes : TaxFileLook::No;
}

FileRefusal checkRegularFile(const std::string& path, std::size_t maxBytes) {
  struct stat st {};
  FileRefusal why = FileRefusal::None;
  const int fd = openRegular(path, maxBytes, st, why);
  if (fd >= 0) ::close(fd);
  return why;
}

FileRefusal readRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
  bytes.clear();
  struct stat st {};
  FileRefusal why = FileRefusal::None;
  const int fd = openRegular(path, maxBytes, st, why);
  if (fd < 0) return why;
  // Room for one byte past the size, to see a file that grew meanwhile.
  bytes.assign(static_cast<std::size_t>(st.st_size) + 1, '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (bytes.size() > maxBytes) break;
      bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
    }
    const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = FileRefusal::Unreadable;
      break;
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(have);
  if (why == FileRefusal::None && have > maxBytes) why = FileRefusal::TooLarge;
  if (why != FileRefusal::None) bytes.clear();
  return why;
}

}  // namespace ledger
