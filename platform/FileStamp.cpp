#include "platform/FileStamp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/Files.h"

namespace ledger {

namespace {

// The file behind the links of `path`, by the real path of its folder, as
// the writer names the file it renames onto (a folder gone: the path made
// whole as it reads).
std::string wholeFile(const std::string& path) {
  std::string file;
  if (!fileBehindLinks(path, file)) return {};
  if (std::string whole = wholePathOf(file); !whole.empty()) return whole;
  return std::filesystem::path(absolutePathOf(file)).lexically_normal().string();
}

// The bytes themselves, not the file's times: a change within the clock's
// tick, or a rewrite of the same length, is seen as well.
void stampBytes(FileStamp& stamp, std::string_view bytes) {
  stamp.size = bytes.size();
  stamp.digest = std::hash<std::string_view>{}(bytes) | 1;
}

}  // namespace

FileStamp stampOf(const std::string& path, std::size_t maxBytes) {
  FileStamp stamp;
  stamp.file = wholeFile(path);
  if (stamp.file.empty()) return stamp;
  struct stat st {};
  if (::stat(stamp.file.c_str(), &st) != 0) return stamp;
  stamp.present = true;
  stamp.size = static_cast<std::uint64_t>(st.st_size);
  std::string bytes;
  if (readRegularFile(stamp.file, maxBytes, bytes) == FileRefusal::None) stampBytes(stamp, bytes);
  return stamp;
}

FileStamp stampOfBytes(const std::string& path, std::string_view bytes) {
  FileStamp stamp;
  stamp.file = wholeFile(path);
  if (stamp.file.empty()) return stamp;
  stamp.present = true;
  stampBytes(stamp, bytes);
  return stamp;
}

bool stillStands(const std::string& file, const FileStamp& expected, std::size_t maxBytes) {
  if (file != expected.file) return false;
  // The rename replaces what stands at the name, never what a link there
  // leads to: a link that took the file's place holds nothing to lose.
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) return errno == ENOENT;
  if (S_ISLNK(st.st_mode)) return true;
  const FileStamp now = stampOf(file, maxBytes);
  return !now.present || now == expected;
}

bool isReadOnlyFile(const std::string& path) {
  std::string file;
  if (!fileBehindLinks(path, file)) return false;
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  // The system's administrator may write anything: only the file's own
  // rights above tell what its owner meant.
  return ::geteuid() != 0 && ::access(file.c_str(), W_OK) != 0 && errno == EACCES;
}

}  // namespace ledger
