#pragma once
// The names the jurisdictions' forms and lines go by.

#include <string>
#include <string_view>

namespace ledger {

// The T2203 line of a jurisdiction code ("AB" gives "line52180"); "" for none.
std::string lineFromProvMJ(const std::string& code);
// Whether a form belongs to jurisdiction `code` ("AB", "ON", ...) by the
// first two letters of its name, which is how the forms of a province are
// told by name. "ABIL" and "ON-WSA" only begin like a code: they are never
// taken for a jurisdiction's form.
bool namedForJurisdiction(std::string_view formName, std::string_view code);

}  // namespace ledger
