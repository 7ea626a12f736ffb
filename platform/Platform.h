#pragma once
// The services the core asks of the desktop: alerts, the status line, the
// system log, user settings and the hooks into the form editor. The Qt
// program installs a real implementation; tests install ScriptedPlatform.
//
// New services are added as virtual functions with a harmless default, so
// that every implementation keeps compiling.

#include <map>
#include <string>

namespace ledger {

class FieldData;

enum class AlertButtons { Ok, YesNo, YesNoCancel };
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
  virtual void editorAddField4ReFile(FieldData& field, const std::string& oldDisplay) {}
  virtual void navigatorGenerateFormList() {}
  virtual void closeReviewWindow() {}
  virtual void openURL(const std::string& url) {}

 private:
  std::map<std::string, std::string> settings_;
};

}  // namespace ledger
