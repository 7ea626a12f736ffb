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

  using Plain = std::function<void(FormData&)>;
  using Chart = std::function<void(FormData&, int)>;

  // Runs the named method on the copy; false when the table has no such name.
  bool call(FormData& copy, const std::string& name) const {
    const Plain* m = find(name);
    if (m) (*m)(copy);
    return m != nullptr;
  }
  bool callChart(FormData& copy, const std::string& name, int row) const {
    const Chart* m = findChart(name);
    if (m) (*m)(copy, row);
    return m != nullptr;
  }
  // The named method, nullptr when the table has none; it stays valid as
  // long as the table does (tables are built once and never changed).
  const Plain* find(const std::string& name) const {
    auto it = plain_.find(name);
    return it == plain_.end() ? nullptr : &it->second;
  }
  const Chart* findChart(const std::string& name) const {
    auto it = chart_.find(name);
    return it == chart_.end() ? nullptr : &it->second;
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
  std::unordered_map<std::string, Plain> plain_;
  std::unordered_map<std::string, Chart> chart_;
};

}  // namespace ledger
