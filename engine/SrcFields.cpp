#include "engine/SrcFields.h"

#include <new>

namespace ledger {

LinkMap::iterator LinkMap::append(std::string_view key, FieldData* field) {
  if (!block_ || block_->size == block_->capacity) {
    // Most fields hold one or two links of a kind: start with room for two.
    const std::uint32_t size = block_ ? block_->size : 0;
    const std::uint32_t capacity = block_ ? block_->capacity * 2 : 2;
    auto* grown = static_cast<Block*>(::operator new(kHeader + capacity * sizeof(value_type)));
    grown->size = size;
    grown->capacity = capacity;
    grown->cursor = block_ ? block_->cursor : 0;
    auto* to = reinterpret_cast<value_type*>(reinterpret_cast<char*>(grown) + kHeader);
    if (block_) {
      value_type* from = links();
      for (std::uint32_t k = 0; k < size; ++k) {
        new (to + k) value_type(std::move(from[k]));
        from[k].~value_type();
      }
      ::operator delete(static_cast<void*>(block_));
    }
    block_ = grown;
  }
  value_type* at = links() + block_->size;
  new (at) value_type(std::string(key), field);
  ++block_->size;
  return at;
}

void LinkMap::release() {
  if (!block_) return;
  value_type* all = links();
  for (std::uint32_t k = block_->size; k-- > 0;) all[k].~value_type();
  ::operator delete(static_cast<void*>(block_));
  block_ = nullptr;
}

}  // namespace ledger
