#pragma once
// An element's attributes by the thousand, with names as short as they can
// be ("a0", "a1", ... "az", "a10", ...) so that 104,000 of them fit in a
// file of an agency answer's size: what a file made to slow the parser
// down carries.

#include <string>

namespace ledger::testing {

inline std::string manyAttributes(int n) {
  std::string many;
  for (int k = 0; k < n; ++k) {
    many += " a";
    for (int rest = k; rest > 0 || many.back() == 'a'; rest /= 36) many += "0123456789abcdefghijklmnopqrstuvwxyz"[rest % 36];
    many += "=\"\"";
  }
  return many;
}

}  // namespace ledger::testing
