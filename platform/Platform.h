#pragma once
// The services the core asks of the desktop: alerts, the status line, the
// system log, user settings and the hooks into the form editor. The Qt
// program installs a real implementation; tests install ScriptedPlatform.
//
// New services are added as virtual functions with a harmless default, so
// that every implementation keeps compiling.

#include <map>
#include <optional>
#include <string>

namespace ledger {

class FieldData;

// YesNoDefaultNo: a question whose Yes loses something (deleting a copy):
// Enter and closing the alert answer No. YesNoCancelDefaultNo: the same
// with Cancel (saving over another copy's work at close): Enter answers No,
// closing the alert Cancel.
enum class AlertButtons { Ok, YesNo, YesNoCancel, YesNoDefaultNo, YesNoCancelDefaultNo };
enum class AlertAnswer { Ok, Yes, No, Cancel };

class Platform {
 public:
  virtual ~Platform() = default;

  // A modal alert; waits for a button.
  virtual AlertAnswer alert(const std::string& title, const std::string& text,
                            AlertButtons buttons) = 0;
  // The main window's status line (one transient text, "" clears it).
  virtual void status(const std::string& text) = 0;
  // One diagnostic line for the system log.
  virtual void log(const std::string& line) = 0;

  // User defaults ("StartingDirectory", ...).
  virtual std::string setting(const std::string& key, const std::string& fallback) {
    auto it = settings_.find(key);
    return it == settings_.end() ? fallback : it->second;
  }
  virtual void setSetting(const std::string& key, const std::string& value) {
    settings_[key] = value;
  }

  // Hooks into the form editor and navigator; no-ops without a window.
  virtual void editorSetFocus() {}
  virtual void editorForceBlur() {}
  // A changed line for the re-filing record: the field itself for the
  // window's change list, its name and shown text before as plain data.
  virtual void editorAddField4ReFile(FieldData& field, const std::string& fieldName,
                                     const std::string& oldDisplay) {}
  virtual void navigatorGenerateFormList() {}
  virtual void closeReviewWindow() {}
  virtual void openURL(const std::string& url) {}

  // ---- tax file commands
  // The open panel in `folder`, for one existing file of type `fileType`
  // ("X19"): the chosen full path, none when cancelled.
  virtual std::optional<std::string> openPanel(const std::string& folder,
                                               const std::string& fileType) {
    return std::nullopt;
  }
  // The save panel in `folder` proposing `proposedName`, requiring the type
  // `fileType`: the chosen full path, none when cancelled.
  virtual std::optional<std::string> savePanel(const std::string& folder,
                                               const std::string& proposedName,
                                               const std::string& fileType) {
    return std::nullopt;
  }
  virtual void setWindowTitle(const std::string& title) {}
  // The navigator's return selector: the texts of its two items; the first
  // is selected.
  virtual void navigatorSetTaxpayerItems(const std::string& first, const std::string& second) {}
  // The Form menu's command that splits a copy between the spouses.
  virtual void setFormSpouseCommandEnabled(bool enabled) {}

  // A two-button alert whose buttons carry their own texts; the first button
  // is the default and answers Yes, the second answers No.
  virtual AlertAnswer alertChoice(const std::string& title, const std::string& text,
                                  const std::string& yesButton, const std::string& noButton) {
    return alert(title, text, AlertButtons::YesNo);
  }
  // A three-button alert whose buttons carry their own texts, the first the
  // default: the index of the button chosen. Without its own buttons it asks
  // Yes/No/Cancel: No is the first button, Cancel the second, Yes the third.
  virtual int alertChoice3(const std::string& title, const std::string& text, const std::string& first,
                           const std::string& second, const std::string& third) {
    switch (alert(title, text, AlertButtons::YesNoCancel)) {
      case AlertAnswer::No: return 0;
      case AlertAnswer::Yes: return 2;
      default: return 1;
    }
  }
  // Closes the quick-jump window and marks it not shown.
  virtual void quickJumpHide() {}
  // Shows form "ID" in the form editor.
  virtual void editorLoadID() {}
  // Renames the item of return `ret` (pop-up index ret + 1) in the navigator's
  // list of returns, selects it and shows that return.
  virtual void navigatorRenameTaxpayer(int ret, const std::string& title) {}
  // The interview page that follows `page` in return `ret` (show conditions
  // applied, the page's form marked used); "" when there is none.
  virtual std::string interviewNextPage(int ret, const std::string& page) { return {}; }
  // Loads an interview page as a navigation: not an editor reload, not a GO link.
  virtual void interviewLoadPage(const std::string& page) {}
  // The work book's saved marital status of a couple's file: tens digit the
  // status (1 married ... 6 single), units digit the change during the year.
  virtual int workbookMaritalStatus() { return 0; }
  // Runs a command of the form editor by its name ("mnuRRSP_Click", ...),
  // as choosing it from the menu does.
  virtual void editorCommand(const std::string& command) {}

 private:
  std::map<std::string, std::string> settings_;
};

}  // namespace ledger
