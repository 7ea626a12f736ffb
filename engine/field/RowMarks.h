#pragma once
// The jurisdictions a declared row is marked for (`onlyIn`: "BC MB YT").
// The window's pages, the print pages and a form leaving rows off its paper
// all read a mark by these, so they cannot read it apart.

#include <string>
#include <vector>

namespace ledger {

// The codes of a mark, split at the spaces; none for a row of every page.
std::vector<std::string> rowJurisdictions(const char* codes);
// Whether the row marked `codes` is one of the jurisdiction `code`'s; a row
// with no mark is no one jurisdiction's.
bool rowMarkedFor(const char* codes, const std::string& code);

}  // namespace ledger
