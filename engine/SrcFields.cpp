#include "engine/SrcFields.h"

#include <mutex>
#include <new>
#include <ostream>
#include <unordered_set>

namespace ledger {

namespace {

struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct KeptTexts {
  std::mutex lock;
  std::unordered_set<std::string, KeyHash, std::equal_to<>> texts;  // nodes never move
};

KeptTexts& keptTexts() {
  static KeptTexts* k = new KeptTexts;  // lives to the end of the process, past every holder
  return *k;
}

}  // namespace

const std::string& keptText(std::string_view text) {
  KeptTexts& k = keptTexts();
  std::lock_guard<std::mutex> hold(k.lock);
  auto it = k.texts.find(text);
  if (it == k.texts.end()) it = k.texts.emplace(text).first;
  return *it;
}

std::size_t keptTextBytes() {
  KeptTexts& k = keptTexts();
  std::lock_guard<std::mutex> hold(k.lock);
  std::size_t bytes = k.texts.bucket_count() * sizeof(void*);
  for (const std::string& s : k.texts) bytes += 2 * sizeof(void*) + sizeof(std::string) + (s.capacity() > 15 ? s.capacity() + 1 : 0);
  return bytes;
}

std::ostream& operator<<(std::ostream& out, const LinkKey& key) { return out << key.str(); }

LinkMap::iterator LinkMap::append(const LinkKey& key, FieldData* field) {
  if (!block_ || block_->size == block_->capacity()) {
    // Most fields hold one link of a kind: start with room for one.
    const std::uint32_t size = block_ ? block_->size : 0;
    const std::uint8_t room = block_ ? static_cast<std::uint8_t>(block_->room + 1) : 0;
    auto* grown = static_cast<Block*>(::operator new(kHeader + (std::size_t{1} << room) * sizeof(value_type)));
    grown->size = size;
    grown->room = room;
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
  new (at) value_type(key, field);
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
