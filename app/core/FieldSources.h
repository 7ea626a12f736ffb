#pragma once
// The sources of a calculated field, as the source sheet lists them, and
// where a jump to one of them (or to a change-list row) goes. UI-free: the
// editor shows the rows and carries out the jump.

#include <optional>
#include <string>
#include <vector>

namespace ledger {

class FieldData;

struct SourceEntry {
  FieldData* field = nullptr;
  bool spouse = false;  // the source lies in the other return
  std::string key;      // "FORM+field", with "+spouse" for the other return
};

class SourceList {
 public:
  // Lists the fields `field` is calculated from: sources on no page are
  // followed to the visible fields that feed them; other provinces' forms
  // and Quebec-only fields of a non-Quebec return are left out; sorted by
  // "FORM+field".
  void genSrcList(FieldData& field);
  void clear();

  const std::vector<SourceEntry>& entries() const { return entries_; }

 private:
  void addSources(FieldData& field);
  bool has(const std::string& key) const;

  std::vector<SourceEntry> entries_;
  std::vector<std::string> hidden_;  // intermediate sources already followed
};

// The row text of a source: "FORM --> field", " (spouse return)" for the
// other return, and "  <><><>" when the source holds a value (`hasValue`).
std::string sourceRowText(const SourceEntry& entry, bool* hasValue = nullptr);

// Where a jump goes.
struct JumpTarget {
  std::string form;
  int copy = 0;
  int page = 1;
  std::string field;     // empty: no highlight
  int colour = 0;        // 0 none, 1 an entry field, 2 a calculated field
  bool switchReturn = false;
  bool takeIntoUse = true;
  bool dException = false;  // "D" forms are not marked used
};

// The jump to a listed source.
JumpTarget sourceJump(const SourceEntry& entry);
// The jump of a change-list row; none for a deleted copy (`deletedMessage`
// set) or a row naming no field.
std::optional<JumpTarget> changeRowJump(const std::string& row, bool* deleted = nullptr);

// Splits "T4(2)" into the form and the copy index; "ID" gives copy 0.
void splitCaption(const std::string& word, std::string& form, int& copy);

// Takes form `form` of the current return into use when it is not (a "D"
// form only when `dException` is false), with its re-filing marks, what it
// reads of other forms, and the navigator rebuilt.
void takeFormIntoUse(const std::string& form, bool dException);

}  // namespace ledger
