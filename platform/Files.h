#pragma once
// The one way the program reads a file a user chose or a page names: only a
// regular file is read, opened without waiting (a pipe or a device named like
// the file must not hold the program up), and never more than the caller's
// limit, even when the file grows while it is read.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/FileStamp.h"

namespace ledger {

// Last year's tax files: no write of this year's program replaces one, since
// carry-forward reads them and a file written over one loses last year's
// return.
inline constexpr const char* kLastYearsTaxFileType = "X18";

enum class FileRefusal {
  None,
  Unreadable,   // missing, or a read that failed
  NoPermission, // this user may not read it
  Folder,       // a folder, not a file
  NotRegular,   // a pipe, a device, a socket
  TooLarge,     // more than the caller's limit
};

// Reads the whole file into `bytes`; on a refusal `bytes` is empty and the
// reason is returned.
FileRefusal readRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes);

// The same checks without reading: the file is a regular file of at most
// `maxBytes` (for files another component reads, a page the help window loads).
FileRefusal checkRegularFile(const std::string& path, std::size_t maxBytes);

// A file's or folder's name as a message shows it: the name's own
// characters, but a line end or any other control character (a name may
// hold them) written as an escape ("\n", "\x1B", "\u2028"), so that the
// message keeps its lines and shows the name as it is.
std::string nameShown(std::string_view name);

// The folder part of a path ("." when it has none).
std::string folderOf(const std::string& path);
// The part of a path after its last slash.
std::string lastPartOf(const std::string& path);
// A relative path as it names a file from the folder this process works
// in now ("new.X19" is "<that folder>/new.X19"), its links kept; a whole
// path as it is. A name the user gave is made whole once, where it was
// given, so that every later look and write goes to the same file.
std::string absolutePathOf(const std::string& path);
// The whole path of `path` through the real path of its folder, its last
// part as it is (a link there is not followed); empty when the folder
// cannot be found. Every stamp, record line and rename names a file so,
// so that two roads to one file give one name.
std::string wholePathOf(const std::string& path);

// The file a path leads to through every symbolic link of its last part (a
// chain of links, relative or absolute; a link to a file not yet there leads
// to that file); the path itself when it is no link. False when the links
// cannot be followed to an end (a loop, a link that cannot be read).
bool fileBehindLinks(const std::string& path, std::string& file);

// Writes `bytes` to `path` the way the return itself is saved: a temporary
// of this user only (mode 0600) in the same folder is flushed to the disk and
// then renamed over `path`, so a failed write leaves an existing file whole;
// false when any step failed (the temporary file is then removed), with the
// reason in `reason`. Through a symbolic link the file it names is replaced
// and the link kept: the links are followed once, and the file they lead to
// then is the one checked, the one the temporary is made beside and the one
// renamed onto, whatever a link leads to later. Every write is refused over
// last year's tax file (".X18", whatever the road to it), over a name that
// is not a regular file (a pipe, a socket, a device: "It is not a regular
// file.") and over any file that holds a tax return of either year,
// whatever its name (`holdsTaxFile`): an export, a downloaded file or a PDF
// written there would leave the return shown here its only copy. These
// checks are made again just before the rename, under the lock every copy
// takes for its rename (see `Replacing`): what stands at the name must be
// the file they saw (or still none), else nothing is written and `reason`
// says why, so another copy's save landing meanwhile is never replaced. A file
// replaced keeps its permissions and its group where this user may set
// them (a return shared in a group's folder stays the group's), and its
// access list and "user." attributes; a write made whole that the system
// let keep less says so in `reason`, though it returns true. A new file is
// this user's only. A rename the disk reports failed is judged by what
// stands at the name: made (true), not made, or, where that cannot be
// told, a `reason` that says so rather than "unchanged". `check`, when
// given, is asked first with the file the links lead to (empty when they
// cannot be followed to an end): what it returns, when not empty, refuses
// the write with that reason. What interrupted saves of the same file left
// and the record of saves under way names is removed first. The temporary
// is listed in the record while it stands (platform/SavesRecord.h): a write
// is refused, with the reason, when that record cannot be kept.
// `replaced` tells whether the new file took the old one's place, which it
// may have done although a later step (flushing the folder) failed.
// `what` names the kind of file written ("an export"), which this copy
// keeps of each file it wrote (`ownWriteAt`).
using WriteCheck = std::function<std::string(const std::string& file)>;
struct Replacing;
bool writeFileAtomically(const std::string& path, const std::string& bytes,
                         std::string* reason = nullptr, bool* replaced = nullptr,
                         const WriteCheck& check = {}, const std::string& what = "a file");
// What this copy of the program last wrote, by a write that is no save, that
// the file stamped `now` still holds ("an export", "a printed PDF"); empty
// when it holds nothing this copy wrote so. So a copy that finds the return
// it opened replaced names its own write, not another program.
std::string ownWriteAt(const FileStamp& now);
// The same write for a save of the returns, the one write that may replace
// a tax file (of this year: `check` says which). `replacing`, when given,
// makes it a save that replaces only what it was agreed to replace: see
// `Replacing`.
bool writeTaxFileAtomically(const std::string& path, const std::string& bytes, std::string* reason,
                            bool* replaced, const WriteCheck& check, Replacing* replacing = nullptr);

// Whether `file` holds a tax file of either year, whatever its name: after
// its XML declaration, comments and document type, its first element is the
// tax file's "file" (a file cut short in its document type counts by the
// type's name). Unknown when it stands but cannot be read, or when its
// prolog runs on past the first mebibyte, which is not judged (`pastLimit`,
// when given, tells that case).
enum class TaxFileLook { No, Yes, Unknown };
TaxFileLook holdsTaxFile(const std::string& file, bool* pastLimit = nullptr);
// What a save may replace: what `path` led to when the save was agreed. The
// last look at the file and the rename over it are one step among the
// program's copies (each holds the file's lock from that look to its
// rename), so that another copy's save that landed while this one wrote
// its temporary, or a link pointed elsewhere meanwhile, is seen: then
// nothing is written, `changed` is set, and the caller asks.
struct Replacing {
  FileStamp expected;         // what the save was agreed over (none present: nothing stood there)
  std::size_t maxBytes = 0;   // the limit `expected` was stamped with
  bool changed = false;       // no longer so at the last moment: nothing was written
  // The rename reported a failure, and what stands at the name cannot tell
  // whether it was made (a network disk's lost reply): the file may hold
  // the new bytes or the old.
  bool mayHaveReplaced = false;
  std::string file;           // the file the save was renamed onto (or may have been)
};

// The same write of a file the program names itself (in its own data
// folder): a link standing at the name is replaced by the file, never
// followed, so that a link planted there cannot send the write elsewhere
// (nor a pipe or device planted there hold the write up).
bool writeOwnFileAtomically(const std::string& path, const std::string& bytes, std::string* reason = nullptr);

// Tests stand in for the flush of the temporary before the rename and of the
// folder after it, to see what a failing or slow disk does (nullptr: the
// system's).
using FolderSync = int (*)(int fd);
void setFolderSyncForTesting(FolderSync sync);
using FileSync = int (*)(int fd);
void setFileSyncForTesting(FileSync sync);
// Tests stand in for the rename of the temporary over its file (`noReplace`:
// only where nothing stands), to see what a network disk that reports a
// rename it made as failed does (nullptr: the system's).
using RenameCall = int (*)(const char* from, const char* to, bool noReplace);
void setRenameForTesting(RenameCall rename);
// Tests run this once a write has checked the file it replaces, before
// anything is written (nullptr: nothing), to change what a link leads to
// at that moment.
using CheckedHook = void (*)(const std::string& file);
void setCheckedHookForTesting(CheckedHook hook);

// Removes what interrupted saves of this file left beside it: the marked
// temporaries the record of saves under way names for writes that have
// ended (a regular file of this user), never a file merely named like one.
void removeStaleTemporaries(const std::string& path);

}  // namespace ledger
