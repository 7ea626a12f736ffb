#pragma once
// What a file held when the program last read or wrote it, so that a later
// save can tell whether someone else (another copy of the program, another
// program) has changed it since, and ask before that work is replaced.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ledger {

struct FileStamp {
  // The file the name leads to through its links, by the real path of its
  // folder, so that two names of one file give one stamp; empty: no stamp.
  std::string file;
  bool present = false;  // a file stood there
  std::uint64_t size = 0;
  std::size_t digest = 0;  // of its bytes, 0 when they could not be read
  bool operator==(const FileStamp&) const = default;
};

// The stamp of what `path` leads to now; a file of more than `maxBytes` is
// stamped by its size alone.
FileStamp stampOf(const std::string& path, std::size_t maxBytes);
// The stamp of `bytes` as the file `path` leads to, just written with them.
FileStamp stampOfBytes(const std::string& path, std::string_view bytes);

// Whether `file` (a whole path through the real path of its folder) may now
// be replaced by a save agreed over `expected` (stamped with `maxBytes`): it
// is the file the save was agreed over (the links of the name saved led
// there when the writer followed them), and it holds what it held, or
// nothing stands there to lose (no file, or a link that took its place).
bool stillStands(const std::string& file, const FileStamp& expected, std::size_t maxBytes);

// `path` leads to a file that may not be written: nobody has the right to
// write it (its write permissions were taken away), or this user has not.
bool isReadOnlyFile(const std::string& path);

}  // namespace ledger
