/*
 * Each method hands its arguments unchanged to the one platform given at construction and returns
 * that platform's answer as it came. The class keeps no state but that reference, so it adds no
 * order of calls of its own. A derived class overrides the calls it wants to take over, and the
 * others still reach the target.
 */
#pragma once
// A platform that passes everything on to another: the base of one that
// takes over a part of it for a while (the alerts of a run that gathers
// them) and leaves the rest to the window.

#include <optional>
#include <string>

#include "platform/Platform.h"

namespace ledger {

class RelayPlatform : public Platform {
 public:
  // The target is borrowed, not owned: it must outlive this object, and nothing here deletes it.
  explicit RelayPlatform(Platform& to) : to_(to) {}

  AlertAnswer alert(const std::string& title, const std::string& text, AlertButtons buttons) override {
    return to_.alert(title, text, buttons);
  }
  void status(const std::string& text) override { to_.status(text); }
  void log(const std::string& line) override { to_.log(line); }
  // The fallback goes along too, so the target alone decides when it applies.
  std::string setting(const std::string& key, const std::string& fallback) override {
    return to_.setting(key, fallback);
  }
  void setSetting(const std::string& key, const std::string& value) override { to_.setSetting(key, value); }
  void editorSetFocus() override { to_.editorSetFocus(); }
  void editorForceBlur() override { to_.editorForceBlur(); }
  // The field is passed by reference, so whatever the target changes in it is changed in the
  // caller's own object.
  void editorAddField4ReFile(FieldData& field, const std::string& fieldName, const std::string& oldDisplay) override {
    to_.editorAddField4ReFile(field, fieldName, oldDisplay);
  }
  void navigatorGenerateFormList() override { to_.navigatorGenerateFormList(); }
  void closeReviewWindow() override { to_.closeReviewWindow(); }
  void openURL(const std::string& url) override { to_.openURL(url); }
  // An empty optional comes back as it is, never turned into an empty string.
  std::optional<std::string> openPanel(const std::string& folder, const std::string& fileType) override {
    return to_.openPanel(folder, fileType);
  }
  std::optional<std::string> savePanel(const std::string& folder, const std::string& proposedName,
                                       const std::string& fileType) override {
    return to_.savePanel(folder, proposedName, fileType);
  }
  void setWindowTitle(const std::string& title) override { to_.setWindowTitle(title); }
  void navigatorSetTaxpayerItems(const std::string& first, const std::string& second) override {
    to_.navigatorSetTaxpayerItems(first, second);
  }
  void setFormSpouseCommandEnabled(bool enabled) override { to_.setFormSpouseCommandEnabled(enabled); }
  // Goes to the target's own alertChoice, not through alert above: a derived class that overrides
  // alert alone does not see these questions, nor those of alertChoice3, and must override each
  // one it wants to catch.
  AlertAnswer alertChoice(const std::string& title, const std::string& text, const std::string& yesButton,
                          const std::string& noButton) override {
    return to_.alertChoice(title, text, yesButton, noButton);
  }
  int alertChoice3(const std::string& title, const std::string& text, const std::string& first,
                   const std::string& second, const std::string& third) override {
    return to_.alertChoice3(title, text, first, second, third);
  }
  void quickJumpHide() override { to_.quickJumpHide(); }
  void editorLoadID() override { to_.editorLoadID(); }
  void navigatorRenameTaxpayer(int ret, const std::string& title) override { to_.navigatorRenameTaxpayer(ret, title); }
  std::string interviewNextPage(int ret, const std::string& page) override { return to_.interviewNextPage(ret, page); }
  void interviewLoadPage(const std::string& page) override { to_.interviewLoadPage(page); }
  int workbookMaritalStatus() override { return to_.workbookMaritalStatus(); }
  void editorCommand(const std::string& command) override { to_.editorCommand(command); }

 protected:
  // Open to derived classes, so that an override can still pass a call on. A call made through it
  // skips the derived class's own overrides.
  Platform& to_;
};

}  // namespace ledger
