#pragma once
// A field table built as the program runs (rows made per jurisdiction,
// numbered families of rows), which keeps its rows' texts itself. Its rows
// change only through it, and every table made and every change gives it a
// mark no other table or state of one has had in the process: a copy
// declaring the table again with the mark its run was kept with is known to
// give the very rows of that run, without reading them (FormData::declare).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/FormData.h"

namespace ledger {

class FieldSpecTable {
 public:
  FieldSpecTable() : mark_(newMark()) {}
  // The rows' texts are the table's own: a copy would point at another
  // table's. A move takes them with their places, under a mark of its own.
  FieldSpecTable(const FieldSpecTable&) = delete;
  FieldSpecTable& operator=(const FieldSpecTable&) = delete;
  FieldSpecTable(FieldSpecTable&& other) noexcept;
  FieldSpecTable& operator=(FieldSpecTable&& other) noexcept;

  const std::vector<FieldSpec>& rows() const { return rows_; }
  std::uint64_t mark() const { return mark_; }

 protected:
  ~FieldSpecTable() = default;
  // A text kept by the table for as long as it stands.
  const char* keep(std::string_view text);
  const char* keepOrNull(const char* text) { return text ? keep(text) : nullptr; }
  void append(const FieldSpec& row);
  // Row `i`, to be changed.
  FieldSpec& changeRow(std::size_t i);

 private:
  static std::uint64_t newMark();
  // The rows' texts, terminated, one after the other in blocks that never
  // move (a table is built once and kept, its texts with it): a text costs
  // no allocation of its own.
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;
  std::size_t room_ = 0;
  std::vector<FieldSpec> rows_;
  std::uint64_t mark_;
};

}  // namespace ledger
