#pragma once
// What a read of a file did not take over, named one value a line: the
// carry of last year's file and the open of a tax file both end with such
// a list, so the filer learns what is missing before a save writes the
// return without it.

#include <string>
#include <vector>

namespace ledger {

// One line of the list: "Field line10100 of form T1: why".
std::string fieldNote(const std::string& field, const std::string& where, const std::string& why);

// The message that names `notes` after `intro` (empty when there are none):
// the first twelve; when there are more, every one goes into the file
// `fileName` of the user's data folder, which the message names. When that
// file cannot be written the message shows them all. A list an earlier run
// left in that file goes, so the file only ever holds the notes of the run
// whose message named it.
std::string notTakenMessage(const std::string& intro, const std::vector<std::string>& notes, const char* fileName);

}  // namespace ledger
