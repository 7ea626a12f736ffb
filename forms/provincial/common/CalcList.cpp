/*
 * Collects the fields and calculations of a form as rows. FieldList keeps its own copy of names,
 * labels and headings, because its rows hold bare character pointers, and each add returns a
 * RowShow through which the caller sets how that row is shown. CalcList ties a field to its
 * sources and its method: declare passes the sources to the form type, and bindInto puts the
 * methods into a table.
 */
#include "forms/provincial/common/CalcList.h"

#include <stdexcept>

namespace ledger::prov {

// The pointer goes into a row, so strings_ must be a container that leaves its elements in place
// as it grows.
const char* FieldList::keep(const std::string& s) {
  strings_.push_back(s);
  return strings_.back().c_str();
}

RowShow FieldList::add(const std::string& name, int type, const char* dec, int page, const char* def,
                       const std::string& label, bool spouse, bool inChart) {
  FieldSpec spec{keep(name), type, 0, keepOrNull(dec), page, keepOrNull(def),
                 label.empty() ? nullptr : keep(label)};
  spec.spouse = spouse;
  spec.inChart = inChart;
  rows_.push_back(spec);
  // The handle holds an index and not a pointer, so it still finds its row after rows_ has grown.
  return RowShow(*this, rows_.size() - 1);
}

FieldShow& RowShow::show() { return list_.rows_[row_].show; }

RowShow& RowShow::signedAmount() {
  list_.rows_[row_].subType = kSigned;
  return *this;
}

RowShow& RowShow::under(const std::string& heading) {
  show().heading = list_.keep(heading);
  return *this;
}
RowShow& RowShow::within(const std::string& subheading) {
  show().subheading = list_.keep(subheading);
  return *this;
}
RowShow& RowShow::inner() {
  show().column = Column::Inner;
  return *this;
}
RowShow& RowShow::among(std::span<const Choice> choices) {
  show().choices = choices;
  return *this;
}
// Group and answer are stored as given, not copied through keep, so both must outlive the row.
RowShow& RowShow::answers(const BoxGroup& group, const char* answer) {
  show().group = &group;
  show().answer = answer;
  return *this;
}
RowShow& RowShow::tick() {
  show().tick = true;
  return *this;
}
RowShow& RowShow::label(const std::string& text) {
  list_.rows_[row_].label = text.empty() ? nullptr : list_.keep(text);
  return *this;
}
RowShow& RowShow::quebec() {
  show().quebecOnly = true;
  return *this;
}

// Copies the texts of a ready-made row; its choices, group and answer still point to the caller's
// data.
RowShow FieldList::add(const FieldSpec& spec) {
  FieldSpec kept = spec;
  kept.name = keep(spec.name);
  kept.dec = keepOrNull(spec.dec);
  kept.def = keepOrNull(spec.def);
  kept.label = keepOrNull(spec.label);
  if (spec.show.heading) kept.show.heading = keep(spec.show.heading);
  if (spec.show.subheading) kept.show.subheading = keep(spec.show.subheading);
  rows_.push_back(kept);
  return RowShow(*this, rows_.size() - 1);
}

// Finds a row added earlier, to change how it is shown; an unknown name throws.
RowShow FieldList::row(const std::string& name) {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (name == rows_[i].name) return RowShow(*this, i);
  throw std::logic_error("no row " + name);
}

bool FieldList::has(const std::string& name) const {
  for (const FieldSpec& r : rows_)
    if (name == r.name) return true;
  return false;
}

// A field has one row: a later calculation replaces the earlier one, sources included, in the same
// place.
void CalcList::put(Row row) {
  for (Row& r : rows_)
    if (r.field == row.field) {
      r = std::move(row);
      return;
    }
  rows_.push_back(std::move(row));
}

// Does nothing when the field has no row yet, and a later put for the field drops what was added
// here.
void CalcList::also(const std::string& field, std::initializer_list<std::string> sources) {
  for (Row& r : rows_)
    if (r.field == field) r.sources.insert(r.sources.end(), sources.begin(), sources.end());
}

void CalcList::declare(FormBase& type) const {
  for (const Row& r : rows_)
    for (const std::string& key : r.sources) type.add_src_key(r.field, key);
}

MethodTable CalcList::methods() const {
  MethodTable table;
  bindInto(table);
  return table;
}

void CalcList::bindInto(MethodTable& table) const {
  for (const Row& r : rows_) r.bind(table);
}

bool CalcList::has(const std::string& field) const {
  for (const Row& r : rows_)
    if (r.field == field) return true;
  return false;
}

}  // namespace ledger::prov
