#pragma once
// Every field of every copy of both returns as text, with each copy's
// re-file records: two pictures are equal when the returns are field for
// field the same.

#include <map>
#include <string>

namespace ledger::testing {

// "return/form/copy/field" → "stored text|shown text"; "…/#refile" → the
// copy's own and spouse re-file records.
std::map<std::string, std::string> returnPicture();

}  // namespace ledger::testing
