#pragma once
// A Platform for tests and headless runs: records what was shown and answers
// alerts from a queue (the default button when the queue is empty).

#include <deque>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace ledger {

class ScriptedPlatform : public Platform {
 public:
  struct Alert {
    std::string title;
    std::string text;
    AlertButtons buttons;
    AlertAnswer answer;
  };

  AlertAnswer alert(const std::string& title, const std::string& text,
                    AlertButtons buttons) override;
  void status(const std::string& text) override { statuses.push_back(text); }
  void log(const std::string& line) override { logLines.push_back(line); }
  void editorSetFocus() override { ++focusRequests; }
  void editorForceBlur() override { ++blurRequests; }
  void editorAddField4ReFile(FieldData& field, const std::string& oldDisplay) override;
  void navigatorGenerateFormList() override { ++formListRebuilds; }
  void closeReviewWindow() override { ++reviewCloses; }
  void openURL(const std::string& url) override { openedURLs.push_back(url); }

  // Queue the answers of the next alerts, in order.
  void answer(AlertAnswer a) { answers.push_back(a); }
  // Texts of the alerts shown so far.
  std::vector<std::string> alertTexts() const;
  bool logged(const std::string& line) const;
  void clear();

  std::deque<AlertAnswer> answers;
  std::vector<Alert> alerts;
  std::vector<std::string> statuses;
  std::vector<std::string> logLines;
  std::vector<std::pair<std::string, std::string>> refileRecords;  // field name, old display
  std::vector<std::string> openedURLs;
  int focusRequests = 0;
  int blurRequests = 0;
  int formListRebuilds = 0;
  int reviewCloses = 0;
};

}  // namespace ledger
