#pragma once
// A closed table from method name to member of one form class: the engine
// finds a field's calculation ("line15000_cal") or a chart row's method
// ("NLTDRI_col1_line_cal" with the row) by name here, never by symbol lookup.

#include <functional>
#include <string>
#include <unordered_map>

namespace ledger {

class FormData;

class MethodTable {
 public:
  template <class F>
  void add(const std::string& name, void (F::*method)()) {
    plain_[name] = [method](FormData& copy) { (static_cast<F&>(copy).*method)(); };
  }
  template <class F>
  void add(const std::string& name, void (F::*method)(int)) {
    chart_[name] = [method](FormData& copy, int row) { (static_cast<F&>(copy).*method)(row); };
  }

  // Runs the named method on the copy; false when the table has no such name.
  bool call(FormData& copy, const std::string& name) const {
    auto it = plain_.find(name);
    if (it == plain_.end()) return false;
    it->second(copy);
    return true;
  }
  bool callChart(FormData& copy, const std::string& name, int row) const {
    auto it = chart_.find(name);
    if (it == chart_.end()) return false;
    it->second(copy, row);
    return true;
  }
  bool has(const std::string& name) const { return plain_.count(name) != 0; }
  bool hasChart(const std::string& name) const { return chart_.count(name) != 0; }
  bool empty() const { return plain_.empty() && chart_.empty(); }

  template <class Fn>
  void forEachName(Fn fn) const {
    for (const auto& [name, m] : plain_) fn(name, false);
    for (const auto& [name, m] : chart_) fn(name, true);
  }

 private:
  std::unordered_map<std::string, std::function<void(FormData&)>> plain_;
  std::unordered_map<std::string, std::function<void(FormData&, int)>> chart_;
};

}  // namespace ledger
