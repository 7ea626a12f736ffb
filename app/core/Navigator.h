#pragma once
// What the navigator panel shows and does, without the panel: the entries of
// the return's form list, the forms and slips its two lists offer, opening an
// entry and adding a form or a further copy. The Qt panel draws these.

#include <string>
#include <vector>

namespace ledger {

// Information slips, as the slip list offers them.
bool isSlip(const std::string& formName);

// At most this many entries are shown; further ones are dropped.
constexpr int kNavigatorCells = 80;

// The entries of the current return's form list: "D" forms, and "N" and "P"
// forms in use, in catalogue order; "NAME (n)" for each copy of a multi-copy
// form, child copies indented by two blanks under their owner, MJ forms
// indented.
std::vector<std::string> generateFormList();

struct NavigatorLists {
  std::vector<std::string> entries;  // the "D" forms
  std::vector<std::string> forms;    // the form list, item 0 empty, then "S3"
  std::vector<std::string> slips;    // the slip list, item 0 empty
};
// The lists as the start-up fills them.
NavigatorLists initFormList();

// An entry's form and copy index ("T4 (2)" gives T4 and 1).
void parseEntry(const std::string& entry, std::string& form, int& copy);

struct SelectResult {
  bool opened = false;      // the form or copy is to be shown
  std::string form;
  int copy = 0;
  std::string entry;        // the list entry to select
};
// Adds form `name` to the current return, or a further copy of it, as the
// two lists do; a single-copy form already there gives its message.
SelectResult selectForm(const std::string& name);

}  // namespace ledger
