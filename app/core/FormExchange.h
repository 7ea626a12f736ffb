#pragma once
// Exporting one copy of a statement form (or schedule S3A) to a small text
// file of name and value lines, and importing such a file into a copy of the
// same form. The lines of a file: "[FORM]" headers (the first names the copy's
// form, the next three its child copies in slot order), "# comments", blank
// lines and data lines "name=" + one separator character + the value.
//
// Which fields are exported is a description per form (".kvs" in the help
// folder), generated at build time from the form's declarations: its entry
// fields (`enteredField`), in declaration order.

#include <string>
#include <vector>

namespace ledger {
class FieldData;
class FormData;
}

namespace ledger::exchange {

// The forms that can be exported, in the order the message lists them.
const std::vector<std::string>& exportForms();
bool exportable(const std::string& form);

// The export description of a form from a copy of it: its own section and,
// for a form that owns child copies, one section per child slot with the
// entry fields of `children` (the child forms' copies, by slot; nullptr
// where the form has no child in that slot).
std::string describe(const FormData& copy, const std::vector<const FormData*>& children);

// The file text for `copy` from the description: every line as it stands,
// data lines followed by the value shown of their field.
std::string exportText(const std::string& description, const FormData& copy);

// An import read and checked completely before anything is stored.
struct Import {
  bool formMismatch = false;  // the file is for another form: nothing stored
  std::string message;        // why the file is refused; empty when it is accepted
  int line = 0;               // the line refused, counted from 1
  struct Entry {
    FieldData* field;
    std::string value;
    int line;
  };
  std::vector<Entry> entries;
};
// Reads the file text for the copy (its form `form`): every line must be
// understood and every data line name an entry field of the copy (or of its
// child copy in that slot) with a value its type accepts. An empty child slot
// skips its section.
Import readImport(const std::string& text, const std::string& form, FormData& copy);

// Stores the entries of an accepted import as typed entries (the form's own
// checks and reactions run). When one is refused, every value already stored
// is put back and its message names the line: true when all were stored.
// The fields an accepted import changed are recorded for re-filing as typed
// entries are.
bool applyImport(const Import& import, std::string& refusal);

// ---- the Form menu's commands, on the copy the editor shows
// Export: the description of the form from `helpDir`, a save panel for an
// "IO9" file, the file replaced only once written whole. False when nothing
// was written (another form, no description, cancelled, a failed write).
bool exportForm(const std::string& helpDir);
// Import: an open panel for an "IO9" file, read and checked whole, then
// stored. True when values were stored (the caller shows the copy again).
bool importForm();
// Imports the file at `path` into the copy shown: -1 for a file of another
// form, 0 when nothing was stored (a message said why), 1 when stored.
int loadImportFile(const std::string& path);

}  // namespace ledger::exchange
