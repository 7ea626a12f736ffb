#pragma once
// A copy class's named accessors, the names the filing and barcode templates
// give ("$name", "C:name"): one closed table of the class, built once, that
// answers a name and lists every name it holds. A name outside the table
// answers nothing (FilingAnswer::Kind::None); nothing is called by a name
// the class does not list.

#include <string>
#include <unordered_map>
#include <vector>

#include "efile/core/FilingLines.h"

namespace ledger {

template <class Copy>
class AccessorTable {
 public:
  // One accessor: what it answers for a copy, given the entry's number (a
  // partner's, a web site's), so that one function serves a family of names.
  using Method = FilingAnswer (*)(const Copy&, int);
  struct Entry {
    std::string name;
    Method method;
    int number = 0;
  };

  explicit AccessorTable(std::vector<Entry> entries) {
    for (Entry& e : entries) {
      names_.push_back(e.name);
      index_.emplace(e.name, e);
    }
  }
  FilingAnswer answer(const Copy& copy, const std::string& name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? FilingAnswer{} : it->second.method(copy, it->second.number);
  }
  // Every name, in the order the table was given.
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::unordered_map<std::string, Entry> index_;
  std::vector<std::string> names_;
};

}  // namespace ledger
