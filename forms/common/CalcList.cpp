/*
 * Builds a form's field table and calculation table row by row. FieldList keeps copies of the
 * names and labels it is given and returns a RowShow that alters the row just added. CalcList
 * pairs a calculated field with its method and sources, in the order added, with a hash index
 * beside the rows for look-ups by name; declare and bindInto then walk the rows to pass on sources
 * and methods. Changing a row through put or also forgets the kept run of declared sources.
 */
#include "forms/common/CalcList.h"

#include <cstring>
#include <stdexcept>

#include "engine/memory/WordHash.h"

namespace ledger {

RowShow FieldList::add(const std::string& name, int type, const char* dec, int page, const char* def,
                       const std::string& label, bool spouse, bool inChart) {
  FieldSpec spec{keep(name), type, 0, keepOrNull(dec), page, keepOrNull(def),
                 label.empty() ? nullptr : keep(label)};
  spec.spouse = spouse;
  spec.inChart = inChart;
  append(spec);
  return RowShow(*this, rows().size() - 1);
}

// Looks the row up by number at each call, so a RowShow still finds its row after others are
// added.
FieldShow& RowShow::show() { return list_.changeRow(row_).show; }

RowShow& RowShow::signedAmount() {
  list_.changeRow(row_).subType = kSigned;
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
RowShow& RowShow::answers(const BoxGroup& group, const char* answer) {
  // The group's address is stored and the answer does not go through keep, so both must outlive
  // the list.
  show().group = &group;
  show().answer = answer;
  return *this;
}
RowShow& RowShow::tick() {
  show().tick = true;
  return *this;
}
RowShow& RowShow::label(const std::string& text) {
  const char* kept = text.empty() ? nullptr : list_.keep(text);
  list_.changeRow(row_).label = kept;
  return *this;
}
RowShow& RowShow::quebec() {
  show().quebecOnly = true;
  return *this;
}

RowShow FieldList::add(const FieldSpec& spec) {
  // The copy carries over what is not text; the texts are then kept, since callers may pass
  // buffers that end with their loop step.
  FieldSpec kept = spec;
  kept.name = keep(spec.name);
  kept.dec = keepOrNull(spec.dec);
  kept.def = keepOrNull(spec.def);
  kept.label = keepOrNull(spec.label);
  if (spec.show.heading) kept.show.heading = keep(spec.show.heading);
  if (spec.show.subheading) kept.show.subheading = keep(spec.show.subheading);
  append(kept);
  return RowShow(*this, rows().size() - 1);
}

RowShow FieldList::row(const std::string& name) {
  for (std::size_t i = 0; i < rows().size(); ++i)
    if (name == rows()[i].name) return RowShow(*this, i);
  throw std::logic_error("no row " + name);
}

bool FieldList::has(const std::string& name) const {
  for (const FieldSpec& r : rows())
    if (name == r.name) return true;
  return false;
}

std::size_t CalcList::find(std::string_view field) const {
  // An empty index would give a mask of all ones and a read outside it.
  if (index_.empty()) return rows_.size();
  const std::size_t mask = index_.size() - 1;
  for (std::size_t i = wordHash(field) & mask;; i = (i + 1) & mask) {
    const std::uint32_t slot = index_[i];
    if (slot == 0) return rows_.size();
    if (rows_[slot - 1].field == field) return slot - 1;
  }
}

void CalcList::put(Row row) {
  declared_.forget();
  const std::size_t at = find(row.field);
  if (at < rows_.size()) {
    // The field, and so its hash, is unchanged: the index entry stays right.
    rows_[at] = std::move(row);
    return;
  }
  rows_.push_back(std::move(row));
  // Kept at most half full: a look-up ends at an empty slot.
  if (rows_.size() * 2 <= index_.size()) return place(rows_.size() - 1);
  // The size stays a power of two, which the mask needs. The 33rd row takes it from 64 slots to
  // 128, and the rows are all placed anew because their slots depend on the size.
  index_.assign(index_.empty() ? 64 : index_.size() * 2, 0);
  for (std::size_t r = 0; r < rows_.size(); ++r) place(r);
}

void CalcList::place(std::size_t row) {
  const std::size_t mask = index_.size() - 1;
  std::size_t i = wordHash(rows_[row].field) & mask;
  while (index_[i] != 0) i = (i + 1) & mask;
  index_[i] = static_cast<std::uint32_t>(row + 1);
}

void CalcList::also(const std::string& field, std::initializer_list<std::string> sources) {
  declared_.forget();
  const std::size_t at = find(field);
  // An unknown field is passed over silently, so its row must be added first; replacing the row
  // later drops these sources.
  if (at < rows_.size()) rows_[at].sources.insert(rows_[at].sources.end(), sources.begin(), sources.end());
}

void CalcList::declare(FormBase& type) const {
  type.declareSameSources(declared_, [&] {
    for (const Row& r : rows_)
      for (const std::string& key : r.sources) type.add_src_key(r.field, key);
  });
}

MethodTable CalcList::methods() const {
  MethodTable table;
  bindInto(table);
  return table;
}

void CalcList::bindInto(MethodTable& table) const {
  // CCA3 with the stem CCA binds CCA_cal; line9925, without a stem, binds line9925_cal.
  for (const Row& r : rows_) r.bind(table, (r.stem.empty() ? r.field : r.stem) + "_cal");
}

bool CalcList::has(const std::string& field) const { return find(field) < rows_.size(); }

}  // namespace ledger
