#pragma once
// The record of the writes under way, shared by every running copy of the
// program. Each temporary an atomic write makes beside the file it replaces
// (a tax file, a printed return, an export, a downloaded file: each holds
// names, SINs and amounts) is listed with the number of the writing process
// from the moment it is made until it is renamed over its file or removed.
// So a start removes what a killed write left, and no copy removes the
// temporary of a write another running copy is making.
//
// A temporary carries the program's mark, which no person types and no
// other program writes: it is hidden, and its name is the file's with
// ".~ledgerline." and six random letters or digits ("taxes.X19" has
// ".taxes.X19.~ledgerline.Ab3xY9"). What is removed beside a file is only a
// marked temporary the record names for a write that has ended: a file
// that merely looks like a temporary ("taxes.X19.backup", or one an earlier
// version of the program would have made) is never touched unless the
// record names it.
//
// The record is "saves-under-way" in the program's private data folder, one
// line a temporary: the writing process's number and what tells it apart
// from a later process of that number, the temporary's six letters or
// digits (after a "~" for a marked temporary), and its file's whole path through the real path of its folder
// (escaped, so any name keeps to its line), so that any copy finds it from
// any folder. Every copy changes the record under the lock of its companion
// file ("saves-under-way.lock", flock), which it waits for a bounded time,
// woken as soon as the holder lets go. A lock file or record that is not a
// regular file of this user is refused, with a message, rather than gone on
// without. A data folder on a full disk, or one this user may not write,
// only keeps the record from helping a later start: the write goes on
// unrecorded, as it does where there is no data folder.
//
// A process number alone cannot tell that a write has ended: a copy in
// another PID namespace (a container's desktop sharing the home) lists its
// write under a number that names no process here, or another one. So each
// write holds the lock (flock) of its temporary until the temporary is
// renamed or removed, and nothing is removed while its lock is held.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ledger {

// Extended attributes a written temporary takes before its rename, by name
// with their values (an access list among them).
using FileAttributes = std::vector<std::pair<std::string, std::string>>;

// What a temporary's name adds to the file's: the mark before its six
// letters or digits, and the dot that hides it.
inline constexpr const char kTemporaryMark[] = ".~ledgerline.";
inline constexpr std::size_t kTemporaryNameExtra = 1 + sizeof kTemporaryMark - 1 + 6;

// The marked temporary of `target` (a path) with the six letters or digits
// `suffix`: in the same folder, ".<name>.~ledgerline.<suffix>".
std::string temporaryName(const std::string& target, const std::string& suffix);

// At start, before this process writes anything: removes the temporaries
// listed for processes that no longer run (a line whose number now names
// another process, or no process at all, is a killed write's) and forgets
// them, leaving alone the writes of the copies still running (whose
// temporaries' locks are held), and removes what a killed rewrite of the
// record itself left. A line that names no temporary this
// copy can find (one of an earlier form naming its file from the folder its
// copy ran in, or the saved file rather than a temporary, or a path a NUL
// would cut short) is forgotten, and nothing is removed on its account. Empty when done; otherwise the message saying why
// nothing could be removed (the record is locked too long, or refused, or
// its disk is full).
std::string removeInterruptedSaves();

// How long a copy waits for the record's lock before it gives up with a
// message (10 seconds; tests shorten it, 0 puts the default back).
void setSavesRecordWaitForTesting(int ms);
// Tests stand in for the flush of the record's own data and folder, to see
// that each rewrite of it reaches the disk before its rename (nullptr: the
// system's).
void setRecordSyncForTesting(int (*sync)(int fd));
// Tests run this once a write has made its temporary, before it locks it
// (nullptr: nothing), to put something else at the temporary's name then.
void setTemporaryMadeHookForTesting(void (*hook)(const std::string& temporary));

// A marked temporary beside `target`, listed in the record for as long as
// this object stands, and locked; the line reaches the disk before the
// temporary is made. Making it first removes the temporaries the record
// names of ended writes of `target`. On a failure `fd()` is negative and
// `reason` says why.
class TemporaryUnderWay {
 public:
  TemporaryUnderWay(const std::string& target, std::string& reason);
  ~TemporaryUnderWay();  // the line goes from the record
  TemporaryUnderWay(const TemporaryUnderWay&) = delete;
  TemporaryUnderWay& operator=(const TemporaryUnderWay&) = delete;

  int fd() const { return fd_; }  // open for writing, mode 0600
  const std::string& path() const { return path_; }
  // The file it replaces, through the real path of its folder: the
  // temporary stands in that folder, and the rename goes onto this path.
  const std::string& target() const { return target_; }

  // The steps of finishAtomicWrite on this temporary. When `stillSo` is
  // given, the rename is made only while the file at the target is locked
  // against the program's other copies' renames onto it (each takes that
  // lock for this step) and `stillSo` says what stands there may still be
  // replaced; when it says no, nothing is written (`gaveUp`).
  bool finish(const std::string& bytes, std::string* reason, bool* replaced, int (*fileSync)(int),
              int (*folderSync)(int), const std::function<bool()>& stillSo = {});
  bool gaveUp() const { return gaveUp_; }
  // The rename reported a failure and may have been made all the same.
  bool mayHaveLanded() const { return mayHaveLanded_; }
  // The mode the temporary takes once its bytes are written, before the
  // rename (it is 0600 until then).
  void keepMode(unsigned mode) { mode_ = static_cast<int>(mode); }
  // The extended attributes it takes with its mode.
  void keepAttributes(FileAttributes attributes) { attributes_ = std::move(attributes); }
  // What of them the system refused to give it, said for the user; "" when none.
  const std::string& notKept() const { return notKept_; }

 private:
  std::string target_;
  std::string suffix_;
  std::string path_;
  int fd_ = -1;
  int lock_ = -1;  // the temporary's lock, held until it is renamed or removed
  bool gaveUp_ = false;
  bool mayHaveLanded_ = false;
  int mode_ = -1;  // none: the temporary's own
  FileAttributes attributes_;
  std::string notKept_;
};

// Removes the temporaries the record names of writes of `target` that have
// ended, and forgets their lines (none while the record cannot be read:
// they may be a running write's); then every marked temporary of `target`
// no writer holds (`removeUnheldTemporariesOf`).
void removeLeftTemporaries(const std::string& target);
// Removes beside `target` (a whole path) every marked temporary of it
// whose lock no writer holds, whether the record names it or not: a write
// killed while the record could not be kept (its data folder full) left one
// no line names. A write holds its temporary's lock from the moment it makes
// it until it is renamed or removed, and one that finds its new temporary
// locked by this sweep makes another. Only a regular file of this user
// bearing the mark of `target`'s temporaries goes; one whose lock is held,
// or that cannot be opened to try it, or that has another name too (a
// hard link to a file of the filer's), stays. Making a temporary does this
// first.
void removeUnheldTemporariesOf(const std::string& target);

// The steps of an atomic write once its temporary `temp` is open as `fd`:
// the bytes written and flushed (`fileSync`, nullptr for the system's), the
// temporary closed and renamed over `target`, the folder flushed
// (`folderSync`). Before the rename, a failure removes the temporary.
// `replaced` tells whether the rename took place. `end`, when given, adds
// to the steps and tells what failed.
struct AtomicEnd {
  // Asked just before the rename, with the file at the target locked (see
  // TemporaryUnderWay::finish); false gives the write up.
  std::function<bool()> stillSo;
  int* heldLock = nullptr;  // a lock of the temporary's, let go once it is renamed or removed
  int mode = -1;            // the mode the written temporary takes before the rename (none: its own)
  const FileAttributes* attributes = nullptr;  // given with the mode
  std::string notKept;      // what of `attributes` the system refused, said for the user
  int error = 0;            // the error of the step that failed
  bool gaveUp = false;      // `stillSo` said no
  bool temporaryReplaced = false;  // another file stood at the temporary's name by the rename
  bool unflushedFolder = false;  // renamed, but the folder's flush failed
  bool mayHaveLanded = false;    // the rename reported a failure, and whether it was made cannot be told
};
bool finishAtomicWrite(int fd, const std::string& temp, const std::string& target, const std::string& bytes,
                       std::string* reason, bool* replaced, int (*fileSync)(int), int (*folderSync)(int),
                       AtomicEnd* end = nullptr);

}  // namespace ledger
