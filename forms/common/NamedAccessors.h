#pragma once
// A copy's named accessors, the names the filing and barcode templates give
// ("$name", "C:name", and "$name,row" for the accessor of a row, named with
// a colon at its end: "IsForeignFundsRecord:"). A form that answers them
// implements `NamedAccessors`, with or without coded filing lines
// (`FilingLines` derives from it). A class's names are one closed table
// (`AccessorTable`), built once, that answers a name and lists every name it
// holds. A name outside the table answers nothing (FilingAnswer::Kind::None);
// nothing is called by a name the class does not list.

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ledger {

// What a named accessor answers: text, yes/no, or nothing for a name the
// copy's table does not hold.
struct FilingAnswer {
  enum class Kind { None, Text, YesNo };
  Kind kind = Kind::None;
  std::string text;
  bool yes = false;

  static FilingAnswer ofText(std::string t) { return {Kind::Text, std::move(t), false}; }
  static FilingAnswer ofYesNo(bool y) { return {Kind::YesNo, {}, y}; }
};

class NamedAccessors {
 public:
  virtual ~NamedAccessors() = default;
  // The copy's accessor of this name; `Kind::None` for a name it lacks.
  virtual FilingAnswer accessor(const std::string& name) const { return {}; }
  // The accessor of a row, named with its colon ("IsForeignFundsRecord:"),
  // as a template writes "name,row"; `Kind::None` for a name it lacks.
  virtual FilingAnswer accessor(const std::string& name, int row) const { return {}; }
  // Every name the two answer (a row's names with their colon), for a class
  // whose accessors are one closed table; empty for the others.
  virtual std::vector<std::string> accessorNames() const { return {}; }
};

// True for the name of a row's accessor.
inline bool isRowAccessorName(const std::string& name) { return !name.empty() && name.back() == ':'; }

template <class Copy>
class AccessorTable {
 public:
  // One accessor: what it answers for a copy, given the entry's number (a
  // partner's, a web site's), so that one function serves a family of names.
  using Method = FilingAnswer (*)(const Copy&, int number);
  // The accessor of a row: the entry's number and the row asked for.
  using RowMethod = FilingAnswer (*)(const Copy&, int number, int row);
  struct Entry {
    std::string name;
    Method method = nullptr;
    int number = 0;
    RowMethod rowMethod = nullptr;

    // A row's accessor; its name ends with a colon.
    static Entry ofRow(std::string name, RowMethod m, int number = 0) {
      return {std::move(name), nullptr, number, m};
    }
  };

  explicit AccessorTable(std::vector<Entry> entries) {
    for (Entry& e : entries) {
      names_.push_back(e.name);
      index_.emplace(e.name, e);
    }
  }
  FilingAnswer answer(const Copy& copy, const std::string& name) const {
    const auto it = index_.find(name);
    if (it == index_.end() || !it->second.method) return {};
    return it->second.method(copy, it->second.number);
  }
  FilingAnswer answer(const Copy& copy, const std::string& name, int row) const {
    const auto it = index_.find(name);
    if (it == index_.end() || !it->second.rowMethod) return {};
    return it->second.rowMethod(copy, it->second.number, row);
  }
  // Every name, in the order the table was given.
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::unordered_map<std::string, Entry> index_;
  std::vector<std::string> names_;
};

}  // namespace ledger
