#include "engine/memory/StartRoom.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <new>

namespace ledger {

namespace {
// Chunks stay below the size from which the allocator maps fresh pages of
// its own for a block (128 KB at first), so a start takes them from memory
// the process already holds.
constexpr std::size_t kChunkBytes = 112 * 1024;
constexpr std::size_t kAlign = alignof(std::max_align_t);

std::size_t aligned(std::size_t bytes) { return (bytes + kAlign - 1) / kAlign * kAlign; }
}  // namespace

struct StartRoom::Chunk {
  Chunk* next;
  std::size_t bytes;
};

StartRoom::~StartRoom() {
  // What this start took is what the next start of the return likely takes.
  if (taken_ > 0) lastTaken_.store(taken_, std::memory_order_relaxed);
  while (Chunk* c = chunks_) {
    chunks_ = c->next;
    ::operator delete(static_cast<void*>(c));
  }
}

void* StartRoom::take(std::size_t bytes) {
  if (bytes < kSmallestShared || bytes > kLargestShared) return nullptr;
  bytes = aligned(bytes);
  taken_ += bytes;
  for (Spare& s : spares_)
    if (s.left() >= bytes) {
      char* at = s.next;
      s.next += bytes;
      return at;
    }
  if (last_.left() >= bytes) {
    char* at = last_.next;
    last_.next += bytes;
    return at;
  }
  return takeNew(bytes);
}

void* StartRoom::takeNew(std::size_t bytes) {
  // The last start's size, once this start nears it, makes the last chunk
  // just large enough for the rest.
  const std::size_t header = aligned(sizeof(Chunk));
  const std::size_t before = taken_ - bytes;
  const std::size_t room =
      aligned(lastChunkRoom(kChunkBytes - header, bytes, before, lastTaken_.load(std::memory_order_relaxed)));
  auto* c = static_cast<Chunk*>(::operator new(header + room));
  c->next = chunks_;
  c->bytes = header + room;
  chunks_ = c;
  // The end left in the last chunk stays for smaller blocks, in place of
  // the smallest end kept when it is larger.
  Spare* smallest = std::min_element(std::begin(spares_), std::end(spares_),
                                     [](const Spare& a, const Spare& b) { return a.left() < b.left(); });
  if (last_.left() > smallest->left()) *smallest = last_;
  char* start = reinterpret_cast<char*>(c) + header;
  last_ = {start + bytes, start + room};
  return start;
}

std::size_t StartRoom::bytes() const {
  std::size_t n = 0;
  for (const Chunk* c = chunks_; c; c = c->next) n += c->bytes;
  return n;
}

}  // namespace ledger
