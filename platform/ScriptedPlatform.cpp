/*
 * Answers prompts from queues filled beforehand and records what was asked, so a run needs nobody
 * at the screen. Alerts and file panels take the front entry of their queue; an empty queue means
 * a default button for an alert and a cancel for a panel. Answers must therefore be queued before
 * the code that asks runs, in the order it asks.
 */
#include "platform/ScriptedPlatform.h"

#include <algorithm>


namespace ledger {

AlertAnswer ScriptedPlatform::alert(const std::string& title, const std::string& text,
                                    AlertButtons buttons) {
  AlertAnswer a;
  // A queued answer is given as it stands, without a check that `buttons` offers it.
  if (!answers.empty()) {
    a = answers.front();
    answers.pop_front();
  } else {
    // With nothing queued, Ok gives Ok, YesNoCancelDefaultNo gives No and the other button sets
    // give Yes.
    a = buttons == AlertButtons::Ok                     ? AlertAnswer::Ok
        : buttons == AlertButtons::YesNoCancelDefaultNo ? AlertAnswer::No
                                                        : AlertAnswer::Yes;
  }
  alerts.push_back({title, text, buttons, a});
  return a;
}

void ScriptedPlatform::editorAddField4ReFile(FieldData&, const std::string& fieldName,
                                             const std::string& oldDisplay) {
  refileRecords.emplace_back(fieldName, oldDisplay);
}

AlertAnswer ScriptedPlatform::alertChoice(const std::string& title, const std::string& text,
                                          const std::string& yesButton, const std::string& noButton) {
  const AlertAnswer a = alert(title, text, AlertButtons::YesNo);
  // alert() has just appended this alert's entry, so back() is the one to receive the button
  // texts.
  alerts.back().yesButton = yesButton;
  alerts.back().noButton = noButton;
  return a;
}

std::string ScriptedPlatform::interviewNextPage(int ret, const std::string& page) {
  nextPageRequests.push_back(page);
  // The first pair for a page wins; a page without a pair gives "", though its request is still
  // recorded.
  for (const auto& [from, to] : nextPages)
    if (from == page) return to;
  return {};
}

namespace {
// A queued nullopt and an empty queue both mean cancelled, but only the former uses up an entry.
std::optional<std::string> nextAnswer(std::deque<std::optional<std::string>>& queue) {
  if (queue.empty()) return std::nullopt;
  std::optional<std::string> a = queue.front();
  queue.pop_front();
  return a;
}
}  // namespace

std::optional<std::string> ScriptedPlatform::openPanel(const std::string& folder,
                                                       const std::string& fileType) {
  openPanels.push_back({folder, {}, fileType});
  return nextAnswer(openAnswers);
}

std::optional<std::string> ScriptedPlatform::savePanel(const std::string& folder,
                                                       const std::string& proposedName,
                                                       const std::string& fileType) {
  savePanels.push_back({folder, proposedName, fileType});
  return nextAnswer(saveAnswers);
}

std::vector<std::string> ScriptedPlatform::alertTexts() const {
  std::vector<std::string> out;
  for (const auto& a : alerts) out.push_back(a.text);
  return out;
}

std::string ScriptedPlatform::alertsSaid() const {
  std::string out;
  for (const auto& a : alerts) out += (out.empty() ? "" : "\n") + a.text;
  return out;
}

bool ScriptedPlatform::logged(const std::string& line) const {
  // The whole line must match, not a part of it.
  return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
}

// The panel queues and records, window title, taxpayer items and spouse flag also keep their
// values.
void ScriptedPlatform::clear() {
  answers.clear();
  alerts.clear();
  statuses.clear();
  logLines.clear();
  refileRecords.clear();
  openedURLs.clear();
  focusRequests = blurRequests = formListRebuilds = reviewCloses = 0;
  quickJumpHides = idLoads = 0;
  taxpayerTitles.clear();
  interviewLoads.clear();
  editorCommands.clear();
  nextPageRequests.clear();
}

}  // namespace ledger
