#include "app/core/LineHelp.h"

#include "engine/model/FieldAccess.h"

namespace ledger {

std::string lineHelpSection(const FieldData& field) { return nameOf(field); }

std::optional<LineHelpPlace> lineHelpPlace(const FieldData& field) {
  const std::string anchor(helpFileOf(field).str());
  if (anchor.empty()) return std::nullopt;
  return LineHelpPlace{anchor + ".htm", lineHelpSection(field)};
}

}  // namespace ledger
