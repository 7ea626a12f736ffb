#pragma once
// A Platform for tests and headless runs: records what was shown and answers
// alerts from a queue (the default button when the queue is empty).

#include <deque>
#include <optional>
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
    std::string yesButton = {};  // own button texts of alertChoice
    std::string noButton = {};
  };

  AlertAnswer alert(const std::string& title, const std::string& text,
                    AlertButtons buttons) override;
  void status(const std::string& text) override { statuses.push_back(text); }
  void log(const std::string& line) override { logLines.push_back(line); }
  void editorSetFocus() override { ++focusRequests; }
  void editorForceBlur() override { ++blurRequests; }
  void editorAddField4ReFile(FieldData& field, const std::string& fieldName,
                             const std::string& oldDisplay) override;
  void navigatorGenerateFormList() override { ++formListRebuilds; }
  void closeReviewWindow() override { ++reviewCloses; }
  void openURL(const std::string& url) override { openedURLs.push_back(url); }

  // Panels answer from their queues (cancelled when a queue is empty) and
  // record how they were asked.
  struct Panel {
    std::string folder;
    std::string proposedName;  // save panels only
    std::string fileType;
  };
  std::optional<std::string> openPanel(const std::string& folder,
                                       const std::string& fileType) override;
  std::optional<std::string> savePanel(const std::string& folder, const std::string& proposedName,
                                       const std::string& fileType) override;
  void setWindowTitle(const std::string& title) override { windowTitle = title; }
  void navigatorSetTaxpayerItems(const std::string& first, const std::string& second) override {
    taxpayerItems = {first, second};
  }
  void setFormSpouseCommandEnabled(bool enabled) override { formSpouseEnabled = enabled; }
  std::deque<std::optional<std::string>> openAnswers, saveAnswers;
  std::vector<Panel> openPanels, savePanels;
  std::string windowTitle;
  std::pair<std::string, std::string> taxpayerItems;
  bool formSpouseEnabled = false;
  AlertAnswer alertChoice(const std::string& title, const std::string& text,
                          const std::string& yesButton, const std::string& noButton) override;
  void quickJumpHide() override { ++quickJumpHides; }
  void editorLoadID() override { ++idLoads; }
  void navigatorRenameTaxpayer(int ret, const std::string& title) override {
    taxpayerTitles.emplace_back(ret, title);
  }
  std::string interviewNextPage(int ret, const std::string& page) override;
  void interviewLoadPage(const std::string& page) override { interviewLoads.push_back(page); }
  int workbookMaritalStatus() override { return maritalStatus; }
  void editorCommand(const std::string& command) override { editorCommands.push_back(command); }

  // Queue the answers of the next alerts, in order.
  void answer(AlertAnswer a) { answers.push_back(a); }
  // Texts of the alerts shown so far.
  std::vector<std::string> alertTexts() const;
  // The same, one a line ("" when none was shown): for a failure's message,
  // which is wanted most when no alert came.
  std::string alertsSaid() const;
  // The last alert's text ("" when none was shown).
  std::string lastAlertText() const { return alerts.empty() ? std::string() : alerts.back().text; }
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
  int quickJumpHides = 0;
  int idLoads = 0;
  std::vector<std::string> editorCommands;
  std::vector<std::pair<int, std::string>> taxpayerTitles;  // return, new title
  std::vector<std::string> interviewLoads;
  // The interview's answers to interviewNextPage, by page asked after (kept by clear()).
  std::vector<std::pair<std::string, std::string>> nextPages;
  std::vector<std::string> nextPageRequests;
  int maritalStatus = 0;  // what workbookMaritalStatus answers (kept by clear())
};

}  // namespace ledger
