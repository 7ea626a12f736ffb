#pragma once
// What the jump from a review row asks of the form editor, the navigator and
// the main window. The program installs these when its windows exist; left
// empty they do nothing, so the list and its tests run without windows.

#include <functional>
#include <string>

namespace ledger::review {

struct ReviewEditor {
  // Loads a copy's page in the editor (form name, 0-based copy, page number).
  std::function<void(const std::string& form, int copy, int page)> loadForm;
  // Highlights a field on the page shown now (kind 1 entered, 2 calculated).
  std::function<void(const std::string& form, const std::string& field, int kind)> showField;
  // Highlights a field once the next page of that form has loaded.
  std::function<void(const std::string& form, const std::string& field, int kind)> showFieldDelay;
  // The page number the editor shows.
  std::function<int()> currPageIndex;
  // Selects the navigator entry of that text ("T4 (2)").
  std::function<void(const std::string& entry)> idForm;
  // Brings the main window to the front.
  std::function<void()> bringToFront;
  // Clears the interview loader's flags before the editor switches returns.
  std::function<void()> clearLoadFlags;
};

ReviewEditor& reviewEditor();

}  // namespace ledger::review
