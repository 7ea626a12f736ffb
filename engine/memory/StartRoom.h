#pragma once
// Room for what a return's start makes in bulk: the field blocks of its
// form types' first copies. A start makes a few hundred, most of them a few
// kilobytes, and they live as long as the return: taken one after the other
// from a few large chunks they cost one allocation a chunk instead of one a
// block, and stand side by side.

#include <atomic>
#include <cstddef>

namespace ledger {

// The room of a new chunk of `room` bytes' usual size for a block of
// `bytes`, when `before` bytes are taken already and the last start took
// `expected`: once the start nears what the last one took, the chunk is
// made just large enough for the rest (never smaller than the block).
inline std::size_t lastChunkRoom(std::size_t room, std::size_t bytes, std::size_t before, std::size_t expected) {
  if (expected > before && expected - before < room) room = expected - before;
  return room > bytes ? room : bytes;
}

class StartRoom {
 public:
  // `lastTaken` remembers, from one start of a return to the next, how much
  // a start took, so that the last chunk is made no larger than needed.
  explicit StartRoom(std::atomic<std::size_t>& lastTaken) : lastTaken_(lastTaken) {}
  StartRoom(const StartRoom&) = delete;
  StartRoom& operator=(const StartRoom&) = delete;
  ~StartRoom();

  // Room for `bytes`, aligned for any object; nullptr for a block too large
  // to share a chunk with others, or small enough that the allocator keeps
  // blocks of its size at hand (its owner allocates it on its own). A
  // block taken here is never freed on its own: the room frees them all
  // with itself, so it must outlive whatever stands in its blocks.
  void* take(std::size_t bytes);
  // What the chunks hold, for measurement.
  std::size_t bytes() const;

  // Blocks of these sizes share chunks. A smaller block is one the
  // allocator hands out from the blocks of its size freed last (the last
  // start's, mostly), at little cost and with no memory of its own.
  static constexpr std::size_t kSmallestShared = 1025;
  static constexpr std::size_t kLargestShared = 32 * 1024;

 private:
  struct Chunk;
  void* takeNew(std::size_t bytes);
  std::atomic<std::size_t>& lastTaken_;
  Chunk* chunks_ = nullptr;
  std::size_t taken_ = 0;
  // The room left in the last chunk, and the largest rooms left at the
  // ends of the chunks before (a block too large for one's end made a new
  // chunk): smaller blocks fill them first.
  struct Spare {
    char* next = nullptr;
    char* end = nullptr;
    std::size_t left() const { return static_cast<std::size_t>(end - next); }
  };
  static constexpr std::size_t kSpares = 8;
  Spare last_;
  Spare spares_[kSpares];
};

}  // namespace ledger
