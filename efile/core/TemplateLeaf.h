#pragma once
// The checks of a template leaf shared by the document builder and the
// section writer: a value written and measured against the leaf's
// `minLen` and `maxLen`, a missing mandatory or conditional value, and the
// review error at the leaf's `fldLoc`.
#include <string>

#include <libxml/tree.h>

namespace ledger {
class FormData;
}

namespace ledger::netfile {

// Writes a non-empty `value` into `out` and checks its length (`label`
// names the value in the message); lists an empty one that the leaf's
// `required` ("M" or "C...") asks for. A `fldLoc` of one part names a field
// of `own` (the copy written, or the variables form's copy).
void leafValue(const xmlNode* leaf, xmlNode* out, const std::string& value, const std::string& label,
               FormData* own, const std::string& ownForm);

// "Invalid field length <label>:<n>.\nThe valid length is between <min> and <max>."
std::string lengthMessage(const std::string& label, std::size_t length, const std::string& minLen,
                          const std::string& maxLen);

}  // namespace ledger::netfile
