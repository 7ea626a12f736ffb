/*
 * Start-up helpers that keep no state and read only the process's surroundings. prepareWebEngine
 * works through the environment, so it must run before the web engine starts; findConfigDir asks
 * for the executable's folder, which needs the application object to exist.
 */
#include "app/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QVersionNumber>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ledger {

void prepareWebEngine() {
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

double toolkitVersionNumber() {
  const QVersionNumber v = QLibraryInfo::version();
  // Two digits each for minor and micro: 6.10.1 gives 6.1001, which sorts after 6.9.3 (6.0903).
  return v.majorVersion() + v.minorVersion() / 100.0 + v.microVersion() / 10000.0;
}

std::string findConfigDir() {
  if (const char* dir = std::getenv("LEDGER_CONFIG_DIR"); dir && *dir) return dir;
  const QString exe = QCoreApplication::applicationDirPath();
  for (const QString& candidate :
       {exe + "/../config", exe + "/config", exe + "/../share/ledgerline/config"}) {
    // Only a folder holding "Forms" counts here; the environment's folder above is taken
    // unchecked.
    if (QFileInfo(candidate + "/Forms").isDir()) return QDir::cleanPath(candidate).toStdString();
  }
  return LEDGER_BUILD_CONFIG_DIR;
}

double msSinceProcessStart() {
  // Field 22 of /proc/self/stat: start time in clock ticks after boot.
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The program name in field 2 may itself hold spaces or ")", so the last ")" ends it. Skipping
  // ") " leaves field 3 first, hence the count from 3.
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(text.substr(close + 2));
  std::string field;
  unsigned long long startTicks = 0;
  for (int i = 3; i <= 22 && rest >> field; ++i)
    if (i == 22) startTicks = std::stoull(field);
  double uptime = 0;
  std::ifstream("/proc/uptime") >> uptime;
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  // Uptime is in seconds: 500.25 less 50000 ticks at 100 a second is 0.25, so 250 ms.
  return (uptime - static_cast<double>(startTicks) / ticks) * 1000.0;
}

}  // namespace ledger
