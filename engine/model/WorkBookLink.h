#pragma once
// What the engine needs of the open tax file, without depending on the
// storage layer above it: clearing and deleting copies mark the file unsaved
// and keep a deleted copy's entry for the re-filing record (its number and a
// snapshot of the copy, in the record's format: storage/ReFileFormat.h). The
// storage layer installs both at start-up (app/core/CoreStartup.h).

#include <functional>
#include <string>

namespace ledger {

class FormData;

struct WorkBookLink {
  std::function<void()> markUnsaved;
  std::function<std::string(int number, const FormData&)> deletionEntry;
};

WorkBookLink& workBookLink();

}  // namespace ledger
