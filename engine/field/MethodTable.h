#pragma once
// A closed table from method name to member of one form class: the engine
// finds a field's calculation ("line15000_cal") or a chart row's method
// ("NLTDRI_col1_line_cal" with the row) by name here, never by symbol lookup.

#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>

namespace ledger {

class FormData;

// One entry: the member of the copy class and the one function of that class
// that calls it, so a call is a plain function call and a member call.
template <class... Args>
class MethodOf {
 public:
  template <class F>
  explicit MethodOf(void (F::*method)(Args...)) : call_(&callAs<F>) {
    static_assert(sizeof method == sizeof member_, "a member function pointer of unusual size");
    std::memcpy(member_, &method, sizeof method);
  }
  void operator()(FormData& copy, Args... args) const { call_(*this, copy, args...); }

 private:
  template <class F>
  static void callAs(const MethodOf& m, FormData& copy, Args... args) {
    void (F::*method)(Args...);
    std::memcpy(&method, m.member_, sizeof method);
    (static_cast<F&>(copy).*method)(args...);
  }

  void (*call_)(const MethodOf&, FormData&, Args...);
  alignas(void (FormData::*)()) unsigned char member_[sizeof(void (FormData::*)())];
};

class MethodTable {
 public:
  template <class F>
  void add(const std::string& name, void (F::*method)()) {
    plain_.insert_or_assign(name, Plain(method));
  }
  template <class F>
  void add(const std::string& name, void (F::*method)(int)) {
    chart_.insert_or_assign(name, Chart(method));
  }

  using Plain = MethodOf<>;
  using Chart = MethodOf<int>;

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
