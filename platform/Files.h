#pragma once
// The one way the program reads a file a user chose or a page names: only a
// regular file is read, opened without waiting (a pipe or a device named like
// the file must not hold the program up), and never more than the caller's
// limit, even when the file grows while it is read.

#include <cstddef>
#include <string>

namespace ledger {

enum class FileRefusal {
  None,
  Unreadable,   // missing, no permission, or a read that failed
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

// The folder part of a path ("." when it has none).
std::string folderOf(const std::string& path);
// The part of a path after its last slash.
std::string lastPartOf(const std::string& path);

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
// and the link kept; temporaries an interrupted save of the same file left
// are removed first. The temporary is listed in the record of saves under
// way while it stands (platform/SavesRecord.h): a write is refused, with the
// reason, when that record cannot be kept.
// `replaced` tells whether the new file took the old one's place, which it
// may have done although a later step (flushing the folder) failed.
bool writeFileAtomically(const std::string& path, const std::string& bytes,
                         std::string* reason = nullptr, bool* replaced = nullptr);

// Tests stand in for the flush of the temporary before the rename and of the
// folder after it, to see what a failing or slow disk does (nullptr: the
// system's).
using FolderSync = int (*)(int fd);
void setFolderSyncForTesting(FolderSync sync);
using FileSync = int (*)(int fd);
void setFileSyncForTesting(FileSync sync);

// Removes what interrupted saves of this file left beside it ("<name>." and
// six letters or digits, a regular file of this user), leaving the
// temporaries of the writes that running copies of the program are making.
void removeStaleTemporaries(const std::string& path);

}  // namespace ledger
