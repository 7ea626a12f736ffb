#pragma once
// Every field of every copy of both returns as text, with each copy's
// re-file records: two pictures are equal when the returns are field for
// field the same.

#include <map>
#include <string>

#include "platform/ScriptedPlatform.h"

namespace ledger {
class FieldData;
}

namespace ledger::testing {

// A scripted platform that records changes for re-filing in the copies, as
// the program does, so that a picture shows them.
class RefileRecordingPlatform : public ScriptedPlatform {
 public:
  void editorAddField4ReFile(FieldData& field, const std::string& fieldName,
                             const std::string& oldDisplay) override;
};

// "return/form/copy/field" → "stored text|shown text"; "…/#refile" → the
// copy's own and spouse re-file records.
std::map<std::string, std::string> returnPicture();

}  // namespace ledger::testing
