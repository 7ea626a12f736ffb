#pragma once
// The notes the tax-data import leaves on a copy where an amount it wrote
// needs the user's attention (a box that belongs on another form, a figure
// the agency's data may not cover in full, a change of province). A note is
// appended to the copy's "AFRMsg", which the notes sheet shows and clears;
// an import never removes one.

#include <string>

namespace ledger::taxdata {

// Appends `note` and two line breaks to "AFRMsg" of that copy of `form` in
// the current return.
void appendAFRMsg(const std::string& note, const std::string& form, int copy);

// The notes of a value the import wrote into copy 0 of `form`.
void formFieldNotes(const std::string& form, const std::string& field, const std::string& value);
// The notes of a value the import wrote into copy `copy` of the slip form
// `slip`; a slip field of "CARRY", "LOSS" or "T657" also gets their notes
// in copy 0 (for "CARRY" the province note only, in its own words).
void slipFieldNotes(const std::string& slip, const std::string& field, const std::string& value, int copy);

// The addresses of the agency's pages the notes name: the public pages'
// host of the settings ("https://host/path"); the path alone when no host
// is set.
std::string publicPageAddress(const char* path);

}  // namespace ledger::taxdata
