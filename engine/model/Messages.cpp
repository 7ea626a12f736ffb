/*
 * Carries the forms' messages, questions and log lines to the user interface, and turns its
 * answers into the numbers the forms test. Entry checks report back through the engine's shared
 * validationError flag.
 */
#include "engine/model/Messages.h"

#include "engine/model/Engine.h"

namespace ledger {

void logLine(const std::string& line) { ui().log(line); }
void info(const std::string& text) { ui().status(text); }

void setMsgBox(const std::string& text) {
  Engine& e = engine();
  ui().editorSetFocus();
  const std::string shown =
      e.importing ? "Field validation error: " + e.importField + "\n\n" + text : text;
  ui().alert(" ", shown, AlertButtons::Ok);
}

void MsgBox(const std::string& text) { ui().alert(" ", text, AlertButtons::Ok); }

int getMsgBox(const std::string& question) {
  return ui().alert(" ", question, AlertButtons::YesNo) == AlertAnswer::Yes ? 1 : 0;
}

int getMsgBoxDefaultNo(const std::string& question) {
  return ui().alert(" ", question, AlertButtons::YesNoDefaultNo) == AlertAnswer::Yes ? 1 : 0;
}

namespace {
int yesNoCancel(const std::string& question, AlertButtons buttons) {
  switch (ui().alert(" ", question, buttons)) {
    case AlertAnswer::Yes: return 1;
    case AlertAnswer::No: return 0;
    // Cancel lands here with every answer other than Yes and No, so a caller must not read -1 as
    // true.
    default: return -1;
  }
}
}  // namespace

int getMsgBox1(const std::string& question) { return yesNoCancel(question, AlertButtons::YesNoCancel); }

int getMsgBox1DefaultNo(const std::string& question) {
  return yesNoCancel(question, AlertButtons::YesNoCancelDefaultNo);
}

bool validateField() {
  ui().closeReviewWindow();
  return validateField1();
}

bool validateField1() {
  Engine& e = engine();
  // Cleared before the blur, because the flag is read right after it: a refusal left from an
  // earlier entry would otherwise fail this one.
  e.validationError = false;
  ui().editorForceBlur();
  return !e.validationError;
}

void openURL(const std::string& url) { ui().openURL(url); }

}  // namespace ledger
