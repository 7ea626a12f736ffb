#include "platform/ProcessIdentity.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstddef>
#include <string_view>


namespace ledger {

namespace {

// The text of a file of the process table: read at once, without the
// checks of a user's file (these files tell no size, and are read often, by
// a copy holding the record's lock).
std::string readSmallFile(const char* path) {
  char text[1024];
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return {};
  ssize_t n;
  do n = ::read(fd, text, sizeof text);
  while (n < 0 && errno == EINTR);
  ::close(fd);
  return n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
}

// The boot's identifier: a new one at every boot of the system.
const std::string& bootId() {
  static const std::string id = [] {
    std::string text = readSmallFile("/proc/sys/kernel/random/boot_id");
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
  }();
  return id;
}

}  // namespace

std::string processIdentity(pid_t pid) {
  if (pid <= 0 || bootId().empty()) return {};
  // "<pid> (<name>) <state> ..." where the name may hold spaces and
  // brackets: the fields are counted from the last ')'. The start time is
  // the 22nd field, the 20th after the name.
  char path[32];
  std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
  const std::string stat = readSmallFile(path);
  const std::size_t name = stat.rfind(')');
  if (name == std::string::npos) return {};
  std::string_view rest = std::string_view(stat).substr(name + 1);
  std::string_view field;
  for (int k = 0; k < 20; ++k) {
    const std::size_t from = rest.find_first_not_of(' ');
    if (from == std::string_view::npos) return {};
    rest.remove_prefix(from);
    const std::size_t to = std::min(rest.find(' '), rest.size());
    field = rest.substr(0, to);
    rest.remove_prefix(to);
    // A process that has ended writes nothing more, though its number stands
    // until its parent collects it.
    if (k == 0 && (field == "Z" || field == "X" || field == "x")) return {};
  }
  if (field.empty() || field.find_first_not_of("0123456789") != std::string_view::npos) return {};
  return std::string(field) + "@" + bootId();
}

const std::string& thisProcessIdentity() {
  thread_local pid_t readFor = 0;
  thread_local std::string identity;
  if (readFor != ::getpid()) {
    identity = processIdentity(::getpid());
    readFor = ::getpid();
  }
  return identity;
}

}  // namespace ledger
