#pragma once
// Small text helpers the print core shares: reading a resource file whole,
// splitting at a separator (empty parts kept), suffix tests.

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/model/Text.h"

namespace ledger::printtext {

using ledger::endsWith;

// The whole file, or "" when it cannot be read.
inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> split(const std::string& s, const std::string& sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = s.find(sep, start);
    if (at == std::string::npos) {
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, at - start));
    start = at + sep.size();
  }
}

inline bool oneOf(const std::string& s, std::initializer_list<const char*> list) {
  for (const char* v : list)
    if (s == v) return true;
  return false;
}

}  // namespace ledger::printtext
