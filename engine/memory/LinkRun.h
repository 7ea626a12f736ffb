#pragma once
// The room a return's link blocks are taken from.

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace ledger {

// Room for the link blocks of the fields and records one owner holds (a
// return), taken in large runs instead of one allocation a block. A block
// taken from a run is never freed on its own: the run frees them all with
// itself, so it must outlive every map that holds one of its blocks. A block
// given back (a map growing out of it) is taken again by the next block of
// its size.
class LinkRun {
 public:
  LinkRun() = default;
  // `lastTaken` remembers, from one start of a return to the next, how much
  // the run took, so that its last chunk is made no larger than needed.
  explicit LinkRun(std::atomic<std::size_t>& lastTaken) : lastTaken_(&lastTaken) {}
  LinkRun(const LinkRun&) = delete;
  LinkRun& operator=(const LinkRun&) = delete;
  ~LinkRun();

  // The size class of a lone link's room (a link with no block around it),
  // far above any block's.
  static constexpr std::uint8_t kLoneClass = 31;

  // Room for a block of `bytes` (a multiple of 8) of size class `room`.
  [[gnu::always_inline]] void* take(std::size_t bytes, std::uint8_t room) {
    if (room < kClasses && free_[room]) {
      void* block = free_[room];
      free_[room] = *static_cast<void**>(block);
      return block;
    }
    taken_ += bytes;
    if (static_cast<std::size_t>(end_ - next_) < bytes) return takeNew(bytes);
    void* block = next_;
    next_ += bytes;
    return block;
  }
  // A block of size class `room` no map holds any more, taken again if it
  // is one of this run's (a block of another run stays in its own).
  void giveBack(void* block, std::uint8_t room);
  // What the runs hold, for measurement.
  std::size_t bytes() const;

 private:
  struct Chunk;
  // Room from a new chunk, when the last has too little left.
  void* takeNew(std::size_t bytes);
  static constexpr std::size_t kClasses = 32;
  static_assert(kLoneClass < kClasses);
  std::atomic<std::size_t>* lastTaken_ = nullptr;
  std::size_t taken_ = 0;  // the bytes of the blocks made in the chunks
  Chunk* chunks_ = nullptr;
  char* next_ = nullptr;
  char* end_ = nullptr;
  void* free_[kClasses] = {};  // blocks given back, by size class
};

}  // namespace ledger
