#pragma once
// Entering a value into a field, as the user does on a form page: the one
// road the form editor, the imports, the interview and the tests all take,
// so none of them rewrites the sequence (entry check, store, the form's
// reaction) or runs it in another order.

#include <string>

namespace ledger {

class FieldData;

struct EntryResult {
  bool accepted = false;  // false: refused by the entry check, nothing stored
  bool cleared = false;   // the entry was empty (never refused)
  bool changed = false;   // the shown value changed, and the form reacted
  std::string before;     // the shown value before the entry
};

// A field its calculation owns, which its page keeps locked: it has sources,
// except a spouse field of a single return (the person enters the spouse's
// figures there). A value stored into one by entry would be replaced by the
// next recalculation, or by saving and reopening the file.
bool calculatedField(const FieldData& field);

// A field a person enters: shown on a page of its form (a field on no page is
// a working value of the form, never shown) and not owned by its calculation
// (`calculatedField`). A field declared with a default is one too: the person
// may change what it starts with. The editor, the form export and import and
// the re-filing change records all ask this one question.
bool enteredField(const FieldData& field);

// The message an entry into a calculated field is refused with.
extern const char* const kCalculatedFieldRefusal;

// Enters `entered` into `field`, in the return that owns the field:
// 0. a calculated field (`calculatedField`) refuses every entry, an empty
//    one too, with `kCalculatedFieldRefusal`, and nothing changes; leaving
//    it with the very text it shows (a key such as F1 or Tab, a click
//    elsewhere) enters nothing: accepted unchanged, nothing stored, no
//    message;
// 1. `validValue` holds the entry without the blanks and tabs around it
//    (an entry of nothing but blanks as typed): the checks read what will
//    be stored;
// 2. an entry empty after trimming blanks and tabs empties the field (a
//    field marked `noAutoClear` keeps the text as typed);
// 3. any other entry passes the check of its type and the form's own check
//    (a refusal shows its message and stores nothing), then is stored trimmed;
// 4. when the shown value changed, the owning copy's `Form_Change` runs.
EntryResult enterValue(FieldData& field, const std::string& entered);

// The same road for an import that carries a value its source worked out
// (the agency's figure of a line this program calculates too): step 0 is
// passed over, every other step is the entry's. Nothing else may call it.
EntryResult enterImportedValue(FieldData& field, const std::string& entered);

}  // namespace ledger
