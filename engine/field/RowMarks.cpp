/*
 * Collects a mark's codes in one pass over its characters, then tests membership against that list
 * by whole, case-sensitive codes.
 */
#include "engine/field/RowMarks.h"

#include <algorithm>

namespace ledger {

std::vector<std::string> rowJurisdictions(const char* codes) {
  std::vector<std::string> out;
  if (!codes) return out;
  std::string one;
  for (const char* c = codes;; ++c) {
    // The ending NUL closes a code as a space does, so the "MB" of "BC MB" is kept too.
    if (*c == ' ' || *c == '\0') {
      // Leading, doubled or trailing spaces add no empty code.
      if (!one.empty()) out.push_back(one);
      one.clear();
      if (*c == '\0') break;
    } else {
      one += *c;
    }
  }
  return out;
}

bool rowMarkedFor(const char* codes, const std::string& code) {
  const std::vector<std::string> list = rowJurisdictions(codes);
  return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace ledger
