#pragma once
// The desktop services the core asks for, on Qt: modal alerts with exactly
// the buttons asked for, the main window's status line, the log, user
// settings and the hooks into the form editor.

#include <functional>
#include <optional>
#include <string>

#include <QString>

#include "platform/Platform.h"

class QMainWindow;

namespace ledger {

class ViewEdit;

// For as long as it lives, Qt's file dialogs keep their state (last folder,
// history) in the program's private folder, never in the settings every Qt
// program of the user shares; the program's own settings stay where they are.
class PrivateDialogState {
 public:
  PrivateDialogState();
  ~PrivateDialogState();
  PrivateDialogState(const PrivateDialogState&) = delete;
  PrivateDialogState& operator=(const PrivateDialogState&) = delete;

 private:
  QString userFolder_, privateFolder_;
};

// The program's name, as alerts and the window title show it.
inline constexpr const char* kProgramName = "Ledgerline 2019";

class QtPlatform : public Platform {
 public:
  AlertAnswer alert(const std::string& title, const std::string& text,
                    AlertButtons buttons) override;
  void status(const std::string& text) override;
  void log(const std::string& line) override;
  std::string setting(const std::string& key, const std::string& fallback) override;
  void setSetting(const std::string& key, const std::string& value) override;
  void editorSetFocus() override;
  void editorForceBlur() override;
  void openURL(const std::string& url) override;
  // Opens a page the program made in its user folder (a regular file there)
  // in the system browser; any other path is refused and logged.
  void openOwnPage(const std::string& path);
  void setWindowTitle(const std::string& title) override;
  void editorLoadID() override;
  AlertAnswer alertChoice(const std::string& title, const std::string& text,
                          const std::string& yesButton, const std::string& noButton) override;
  int alertChoice3(const std::string& title, const std::string& text, const std::string& first,
                   const std::string& second, const std::string& third) override;
  std::optional<std::string> openPanel(const std::string& folder,
                                       const std::string& fileType) override;
  std::optional<std::string> savePanel(const std::string& folder, const std::string& proposedName,
                                       const std::string& fileType) override;
  int workbookMaritalStatus() override;
  void closeReviewWindow() override;
  void editorAddField4ReFile(FieldData& field, const std::string& fieldName,
                             const std::string& oldDisplay) override;
  void navigatorGenerateFormList() override;
  void quickJumpHide() override;
  void navigatorSetTaxpayerItems(const std::string& first, const std::string& second) override;
  void navigatorRenameTaxpayer(int ret, const std::string& title) override;
  std::string interviewNextPage(int ret, const std::string& page) override;
  void interviewLoadPage(const std::string& page) override;
  void editorCommand(const std::string& command) override;

  // The window the alerts and the status line belong to.
  void attach(QMainWindow* window, ViewEdit* editor);
  // Also hands every log line to this observer (tests).
  std::function<void(const std::string&)> logObserver;
  // Takes the addresses for the system browser in its place (tests).
  std::function<void(const std::string&)> browserStandIn;

 private:
  QMainWindow* window_ = nullptr;
  ViewEdit* editor_ = nullptr;
};

}  // namespace ledger
