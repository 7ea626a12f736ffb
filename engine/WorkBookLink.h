#pragma once
// What the engine needs of the open tax file, without depending on the
// storage layer above it: clearing and deleting copies mark the file unsaved
// and keep a snapshot of a deleted copy for the re-filing record. The storage
// layer installs both at start-up (app/core/CoreStartup.h).

#include <functional>
#include <string>

namespace ledger {

class FormData;

struct WorkBookLink {
  std::function<void()> markUnsaved;
  std::function<std::string(const FormData&)> snapshot;
};

WorkBookLink& workBookLink();

}  // namespace ledger
