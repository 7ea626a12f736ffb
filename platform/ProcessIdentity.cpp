#include "platform/ProcessIdentity.h"

#include <unistd.h>

#include <cstddef>
#include <string_view>

#include "platform/Files.h"

namespace ledger {

namespace {

std::string readSmallFile(const std::string& path) {
  std::string text;
  readRegularFile(path, 4096, text);
  return text;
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
  const std::string stat = readSmallFile("/proc/" + std::to_string(pid) + "/stat");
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
