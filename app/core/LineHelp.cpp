#include "app/core/LineHelp.h"

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"

namespace ledger {

std::string lineHelpSection(const FieldData& field) { return nameOf(field); }

std::optional<LineHelpPlace> lineHelpPlace(const FieldData& field) {
  const std::string anchor(helpFileOf(field).str());
  if (anchor.empty()) return std::nullopt;
  return LineHelpPlace{anchor + ".htm", lineHelpSection(field)};
}

std::string lineHelpTitle(const FieldData& field) {
  const FormData* copy = parentOf(field);
  const std::string form = copy && copy->parent ? copy->parent->formName : std::string();
  const std::string label(labelOf(field).str());
  return form + ": " + (label.empty() ? nameOf(field) : label);
}

}  // namespace ledger
