#pragma once
// The form editor's commands on forms and copies, without the window:
// opening a form by name, deleting the copy shown, splitting a slip between
// the spouses, the form search list and the enabling of menu items.

#include <string>
#include <utility>
#include <vector>

namespace ledger {

struct OpenForm {
  bool load = false;  // the editor is to show `form` at its first copy
  std::string form;
};
// Opens a form by its catalogue name, putting it in use first when needed;
// a child form is refused and the form already shown is reported.
OpenForm selector(const std::string& formName);

// The caption of the copy shown ("T4 (2)" for the second T4 slip).
std::string shownCopyCaption();

// Deletes the copy shown after its checks and the user's confirmation; true
// when it was deleted (the editor's form and copy then say what to show).
bool deleteShownCopy();

// Splits copy `copy` of T3, T5 or S3A between the spouses: 0 when split,
// -1 when refused or declined.
int split2Spouse(const std::string& formName, int copy);

// The rows of the form search: the catalogue's forms (the province's own
// provincial forms only) whose name and title contain `text`, any case.
std::vector<std::pair<std::string, std::string>> searchForms(const std::string& text);

// Whether the menu item of that title is enabled now.
bool menuItemEnabled(const std::string& title);

}  // namespace ledger
