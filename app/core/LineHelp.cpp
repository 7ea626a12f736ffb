/*
 * Turns a form field into the help page, section and title that explain it. Place and title both
 * go through explainedLine first, so a tick box and the line it claims get the same answer.
 */
#include "app/core/LineHelp.h"

#include <cctype>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"

namespace ledger {

namespace {

// A tick box that claims a line ("claim30300" beside "line30300") has no
// help of its own: it is explained by the line it claims.
const FieldData& explainedLine(const FieldData& field) {
  if (!helpFileOf(field).empty()) return field;
  const std::string name = nameOf(field);
  constexpr std::string_view kClaim = "claim";
  // At least one character must follow the prefix, so a field named just "claim" explains itself.
  // "claim30300" leads to "line30300", while "claim303a" stops at the letter.
  if (name.size() <= kClaim.size() || name.compare(0, kClaim.size(), kClaim) != 0) return field;
  for (std::size_t k = kClaim.size(); k < name.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(name[k]))) return field;
  const FormData* copy = parentOf(field);
  // Without a parent copy or a matching line the field itself comes back; its help file is empty,
  // so lineHelpPlace gives nullopt.
  const FieldData* line = copy ? copy->field("line" + name.substr(kClaim.size())) : nullptr;
  return line ? *line : field;
}

}  // namespace

std::string lineHelpSection(const FieldData& field) { return nameOf(field); }

std::optional<LineHelpPlace> lineHelpPlace(const FieldData& field) {
  const FieldData& line = explainedLine(field);
  const std::string anchor(helpFileOf(line).str());
  if (anchor.empty()) return std::nullopt;
  return LineHelpPlace{anchor + ".htm", lineHelpSection(line)};
}

std::string lineHelpTitle(const FieldData& field) {
  const FieldData& line = explainedLine(field);
  const FormData* copy = parentOf(line);
  const std::string form = copy && copy->parent ? copy->parent->formName : std::string();
  const std::string label(labelOf(line).str());
  return form + ": " + (label.empty() ? nameOf(line) : label);
}

}  // namespace ledger
