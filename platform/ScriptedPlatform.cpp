#include "platform/ScriptedPlatform.h"

#include <algorithm>

#include "engine/FieldData.h"

namespace ledger {

AlertAnswer ScriptedPlatform::alert(const std::string& title, const std::string& text,
                                    AlertButtons buttons) {
  AlertAnswer a;
  if (!answers.empty()) {
    a = answers.front();
    answers.pop_front();
  } else {
    a = buttons == AlertButtons::Ok ? AlertAnswer::Ok : AlertAnswer::Yes;
  }
  alerts.push_back({title, text, buttons, a});
  return a;
}

void ScriptedPlatform::editorAddField4ReFile(FieldData& field, const std::string& oldDisplay) {
  refileRecords.emplace_back(field.fieldName, oldDisplay);
}

std::vector<std::string> ScriptedPlatform::alertTexts() const {
  std::vector<std::string> out;
  for (const auto& a : alerts) out.push_back(a.text);
  return out;
}

bool ScriptedPlatform::logged(const std::string& line) const {
  return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
}

void ScriptedPlatform::clear() {
  answers.clear();
  alerts.clear();
  statuses.clear();
  logLines.clear();
  refileRecords.clear();
  openedURLs.clear();
  focusRequests = blurRequests = formListRebuilds = reviewCloses = 0;
}

}  // namespace ledger
