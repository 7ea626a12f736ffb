/*
 * Stores rows and their texts so that the pointers in the rows stay good while the table grows or
 * moves. Texts are packed into heap blocks whose addresses never change, and each change of the
 * rows takes a new mark from one process-wide counter.
 */
#include "engine/model/FieldSpecTable.h"

#include <atomic>
#include <cstring>
#include <utility>

namespace ledger {

std::uint64_t FieldSpecTable::newMark() {
  // Never 0, which a table given only by its rows has; counted for the
  // whole process, so a mark is never given twice.
  static std::atomic<std::uint64_t> last{0};
  // Relaxed order is enough: the addition is atomic, so two threads never get the same number, and
  // no other data is published through it.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

FieldSpecTable::FieldSpecTable(FieldSpecTable&& other) noexcept
    : blocks_(std::move(other.blocks_)),
      free_(std::exchange(other.free_, nullptr)),
      room_(std::exchange(other.room_, 0)),
      rows_(std::move(other.rows_)),
      mark_(newMark()) {
  // The source has lost its rows, so its old mark must not go on standing for them.
  other.mark_ = newMark();
}

FieldSpecTable& FieldSpecTable::operator=(FieldSpecTable&& other) noexcept {
  blocks_ = std::move(other.blocks_);
  free_ = std::exchange(other.free_, nullptr);
  room_ = std::exchange(other.room_, 0);
  rows_ = std::move(other.rows_);
  mark_ = newMark();
  other.mark_ = newMark();
  return *this;
}

namespace {
constexpr std::size_t kTextBlock = 4096;
}

const char* FieldSpecTable::keep(std::string_view s) {
  const std::size_t size = s.size() + 1;
  if (size > room_) {
    // A text of 5 characters takes 6 bytes, leaving 4090 of a new block; one of 5000 gets a block
    // of exactly 5001. What was left in the previous block is not used again.
    const std::size_t block = size > kTextBlock ? size : kTextBlock;
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(block));
    free_ = blocks_.back().get();
    room_ = block;
  }
  char* text = free_;
  if (!s.empty()) std::memcpy(text, s.data(), s.size());
  text[s.size()] = '\0';
  free_ += size;
  room_ -= size;
  return text;
}

void FieldSpecTable::append(const FieldSpec& row) {
  rows_.push_back(row);
  mark_ = newMark();
}

FieldSpec& FieldSpecTable::changeRow(std::size_t i) {
  // The mark is renewed before the caller writes, so write at once: a later write through a kept
  // reference would go unmarked, and an append may move the rows.
  mark_ = newMark();
  return rows_[i];
}

}  // namespace ledger
