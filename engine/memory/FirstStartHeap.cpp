#include "engine/memory/FirstStartHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace ledger {

namespace {

// The room a first start's heap grows by, and the size of a huge page.
constexpr std::size_t kFirstStartRoom = 24u << 20;
constexpr std::size_t kHugePage = 2u << 20;
// The allocator's own pad at the heap's top, which it keeps by default.
constexpr int kDefaultTopPad = 128 * 1024;
// Blocks small enough to come from the heap, not a mapping of their own.
constexpr std::size_t kProbeBlock = 64 * 1024;
constexpr int kMostProbes = 64;

std::atomic<bool> firstStartSeen{false};

}  // namespace

FirstStartHeap::FirstStartHeap() {
  if (firstStartSeen.exchange(true)) return;
  char* const before = static_cast<char*>(::sbrk(0));
  if (before == reinterpret_cast<char*>(-1)) return;
  if (::mallopt(M_TOP_PAD, static_cast<int>(kFirstStartRoom)) != 1) return;
  padded_ = true;
  // Take blocks from the heap's top until it grows (by the pad), then give
  // them back: the room stays at the top for the start's own blocks.
  void* probes[kMostProbes];
  int taken = 0;
  while (taken < kMostProbes && static_cast<char*>(::sbrk(0)) == before) {
    void* p = std::malloc(kProbeBlock);
    if (!p) break;
    asm volatile("" : : "r"(p) : "memory");  // taken for its effect on the heap: kept
    probes[taken++] = p;
  }
  char* const after = static_cast<char*>(::sbrk(0));
  while (taken > 0) std::free(probes[--taken]);
  if (after <= before) return;
  grew_ = true;
  const auto first = (reinterpret_cast<std::uintptr_t>(before) + kHugePage - 1) & ~(kHugePage - 1);
  const auto last = reinterpret_cast<std::uintptr_t>(after) & ~(kHugePage - 1);
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

FirstStartHeap::~FirstStartHeap() {
  if (padded_) ::mallopt(M_TOP_PAD, kDefaultTopPad);
}

}  // namespace ledger
