/*
 * Resolves the per-user data folder, writes pages into it and keeps the panels' starting folder in
 * the user settings. Nothing is cached: each call reads the environment again and makes missing
 * folders.
 */
#include "platform/Paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Platform.h"

namespace ledger {

namespace {

bool makePrivateDir(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) return false;
  // The mode is set again even on a folder that already stood; EPERM (another user owns it) still
  // counts as success.
  return ::chmod(dir.c_str(), 0700) == 0 || errno == EPERM;
}

}  // namespace

std::string userDataDir(const std::string& sub) {
  std::string base;
  // A relative XDG_DATA_HOME is passed over for HOME, so the result never depends on the working
  // folder through it.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::string(home) + "/.local/share";
  } else {
    return {};
  }
  std::string dir = base + "/ledgerline";
  // Made separately from `sub`, since only the last folder of a path gets mode 0700.
  if (!makePrivateDir(dir)) return {};
  if (!sub.empty()) {
    dir += "/" + sub;
    if (!makePrivateDir(dir)) return {};
  }
  return dir;
}

std::string writeUserPage(const std::string& sub, const std::string& name, const std::string& bytes,
                          std::string* reason) {
  const std::string dir = userDataDir(sub);
  if (dir.empty()) {
    if (reason) *reason = "The program's data folder cannot be made.";
    return {};
  }
  const std::string path = dir + "/" + name;
  return writeOwnFileAtomically(path, bytes, reason) ? path : std::string();
}

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? home : "/";
}

namespace {
constexpr const char* kStartingDirectory = "StartingDirectory";
}

std::string startingFolder(Platform& ui) { return ui.setting(kStartingDirectory, homeFolder()); }

void rememberFolderOf(Platform& ui, const std::string& chosen) {
  // "/home/a/x.X19" is kept as "/home/a".
  ui.setSetting(kStartingDirectory, folderOf(chosen));
}

}  // namespace ledger
