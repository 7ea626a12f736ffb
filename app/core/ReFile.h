#pragma once
// The re-filing change records of a filed return: which fields changed since
// the filing and what they showed then, which copies were added and which
// were deleted with their contents; the change list and the change log page
// built from them. UI-free: the editor shows what these functions return.

#include <string>
#include <vector>

#include "storage/ReFileFormat.h"

namespace ledger {

class FieldData;
struct EntryResult;

namespace refile {

// The list formats themselves are in storage/ReFileFormat.h.

// The return counts as filed: it has a filing answer, or a re-file mark on ID.
bool returnFiled(int ret);

// Records the change of `field` whose display text was `before`, in its own
// copy's records (when the return being edited is filed) and in its spouse
// records (for a couple whose other return is filed). One entry per field:
// the first recorded text is kept.
void addField4ReFile(FieldData& field, const std::string& before);

// An entry a person made into `field` (typed in the editor, read from an
// import file): when it changed the shown value of a field a person enters
// (`enteredField`), the change is recorded (`addField4ReFile`, with the value
// shown before it) and the result is true, so the caller marks the file
// unsaved; false otherwise, and nothing is recorded.
bool recordEntry(FieldData& field, const EntryResult& entry);

// The rows of the change list: return `ret`'s own records, or (spouse) the
// records kept on it since the other return was filed. Suffix " (spouse
// return)" when `ret` is not the return being edited.
std::vector<std::string> changeListRows(int ret, bool spouseRecords);
// The change list shown for the return being edited: its own rows, then for
// a couple the other return's spouse rows, sorted by kind (stable).
std::vector<std::string> changeList();
// Orders rows by kind: added, then deleted, then changed; others equal.
int kindRank(const std::string& row);

// The change log page: `start` (the page head up to an open table), the
// rows of the return being edited and, for a couple, of the other return.
// `error` receives the first parse failure message, if any.
std::string changeLogPage(const std::string& start, std::string* error = nullptr);
// Writes the change log page into the user's data folder ("refile/
// changeLog.htm"), never into the program's resources. Returns its path,
// empty when it could not be written.
std::string genLogFile();

}  // namespace refile
}  // namespace ledger
