#pragma once
// Field tables and calculation tables built at start-up rather than written
// as constant arrays: a provincial form's fields and sources depend on its
// jurisdiction's constants (its form names, the lines it has, the columns of
// its chart), so the shared frame makes them once per jurisdiction.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/field/FieldTypes.h"
#include "engine/field/MethodTable.h"
#include "engine/model/FieldSpecTable.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"

namespace ledger {

class FieldList;

// How the page shows the row just added to a FieldList, written after it
// like the builders of a constant table:
// `out.money("line13", 1, "13 Total claimed").under("Part 2")`. The list
// keeps the texts, so a frame may build them per jurisdiction.
class RowShow {
 public:
  RowShow(FieldList& list, std::size_t row) : list_(list), row_(row) {}
  RowShow& under(const std::string& heading);
  RowShow& within(const std::string& subheading);
  RowShow& inner();
  RowShow& among(std::span<const Choice> choices);
  RowShow& answers(const BoxGroup& group, const char* answer);
  RowShow& tick();
  RowShow& quebec();
  // Words a row another table declared (a jurisdiction's own text).
  RowShow& label(const std::string& text);
  // An amount the type check lets below zero, for the form's own check to
  // answer with its own words.
  RowShow& signedAmount();

 private:
  FieldShow& show();
  FieldList& list_;
  std::size_t row_;
};

// A field table whose names and labels it owns.
class FieldList : public FieldSpecTable {
 public:
  // Adds a row; `dec`, `def` and `label` may be null.
  RowShow add(const std::string& name, int type, const char* dec, int page, const char* def,
              const std::string& label = {}, bool spouse = false, bool inChart = false);
  // Adds a row written with the builders of a constant table (rows::money,
  // rows::box, ...), its texts kept by the list.
  RowShow add(const FieldSpec& spec);
  // A money cell of a chart whose rows share one calculation method.
  RowShow chartCell(const std::string& name, int page, const std::string& label = {}) {
    return add(name, kMoney, nullptr, page, nullptr, label, false, true);
  }
  RowShow money(const std::string& name, int page, const std::string& label = {}, const char* def = nullptr) {
    return add(name, kMoney, nullptr, page, def, label);
  }
  RowShow whole(const std::string& name, int page, const std::string& label = {}, const char* def = nullptr) {
    return add(name, kMoney, "0", page, def, label);
  }
  RowShow text(const std::string& name, int page, const std::string& label = {}) {
    return add(name, kText, nullptr, page, nullptr, label);
  }
  // The row already added under `name`, to show it otherwise (a frame's
  // row that a jurisdiction heads or words apart); the row must exist.
  RowShow row(const std::string& name);
  bool has(const std::string& name) const;

 private:
  friend class RowShow;
};

// The calculated fields of a form: each with its method and the sources it
// reads, declared together. Adding a field a second time replaces its row,
// so a jurisdiction can give a shared line its own rule.
class CalcList {
 public:
  template <class F>
  void add(const std::string& field, void (F::*method)(), std::vector<std::string> sources) {
    put({field, {}, [method](MethodTable& t, const std::string& name) { t.add(name, method); }, std::move(sources)});
  }
  // A chart cell: the engine runs `method` with the cell's row number, the
  // method being named after the cell without its row (`stem` + "_cal").
  template <class F>
  void add(const std::string& field, const std::string& stem, void (F::*method)(int),
           std::vector<std::string> sources) {
    put({field, stem, [method](MethodTable& t, const std::string& name) { t.add(name, method); },
         std::move(sources)});
  }
  // Adds sources to a field's row (a trigger that the rule does not read).
  void also(const std::string& field, std::initializer_list<std::string> sources);

  void declare(FormBase& type) const;
  MethodTable methods() const;
  // Adds the list's methods to a form's table built from several lists.
  void bindInto(MethodTable& table) const;
  bool has(const std::string& field) const;

 private:
  struct Row {
    std::string field;
    std::string stem;  // a chart cell's method stem; empty: the method is named after the field
    // Binds the method under the name given ("<field>_cal", "<stem>_cal");
    // it holds only the method, so it is made without an allocation.
    std::function<void(MethodTable&, const std::string&)> bind;
    std::vector<std::string> sources;
  };
  // Adds a row, or replaces the row of the same field.
  void put(Row row);
  // The row of `field`, or rows_.size().
  std::size_t find(std::string_view field) const;
  // Gives a row the first empty slot from its hash on.
  void place(std::size_t row);
  std::vector<Row> rows_;
  // The rows by their field's hash, open-addressed: a row's place + 1, or
  // 0 for an empty slot (a list of hundreds of rows is built row by row).
  std::vector<std::uint32_t> index_;
  // The declared sources the rows' sources went through when last declared:
  // the list declares the same calls until a row changes.
  mutable FormBase::KeptSourceRun declared_;
};

// "FORM+field", the key of a source in another form.
inline std::string sourceKey(const std::string& form, const std::string& field) {
  return form + "+" + field;
}

}  // namespace ledger
