#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "engine/field/SrcFields.h"
#include "engine/memory/FirstStartHeap.h"
#include "engine/memory/KeptLock.h"
#include "engine/memory/StartRoom.h"

namespace ledger::testing {
namespace {

struct Taken {
  unsigned char* at;
  std::size_t bytes;
  unsigned char mark;
};

// Takes blocks of these sizes, each filled with a mark of its own.
std::vector<Taken> takeAll(StartRoom& room, const std::vector<std::size_t>& sizes) {
  std::vector<Taken> taken;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    auto* at = static_cast<unsigned char*>(room.take(sizes[i]));
    if (!at) {
      ADD_FAILURE() << "no room for block " << i << " of " << sizes[i] << " bytes";
      continue;
    }
    const auto mark = static_cast<unsigned char>(i * 37 + 1);
    std::memset(at, mark, sizes[i]);
    taken.push_back({at, sizes[i], mark});
  }
  return taken;
}

// Whether every block still holds its own mark (no block overlaps another)
// and stands aligned for any object.
bool eachHoldsItsOwn(const std::vector<Taken>& taken) {
  for (const Taken& t : taken) {
    if (reinterpret_cast<std::uintptr_t>(t.at) % alignof(std::max_align_t) != 0) return false;
    for (std::size_t k = 0; k < t.bytes; ++k)
      if (t.at[k] != t.mark) return false;
  }
  std::vector<std::pair<unsigned char*, std::size_t>> spans;
  for (const Taken& t : taken) spans.emplace_back(t.at, t.bytes);
  std::sort(spans.begin(), spans.end());
  for (std::size_t i = 1; i < spans.size(); ++i)
    if (spans[i - 1].first + spans[i - 1].second > spans[i].first) return false;
  return true;
}

TEST(StartRoom, BlocksOfAStartStandApartAndTheRoomAChunksEndLeftIsTaken) {
  // A start's shape: field blocks of a few kilobytes, with a few odd sizes.
  std::vector<std::size_t> sizes;
  for (int i = 0; i < 40; ++i) {
    sizes.push_back(12'600 + 168 * static_cast<std::size_t>(i % 5));
    sizes.push_back(1'200);
    sizes.push_back(2'000);
  }
  sizes.insert(sizes.end(), {StartRoom::kSmallestShared, 1'100, 4'095, 30'000});
  std::size_t asked = 0;
  for (std::size_t s : sizes) asked += s;

  std::atomic<std::size_t> last{0};
  {
    StartRoom room(last);
    const std::vector<Taken> taken = takeAll(room, sizes);
    EXPECT_TRUE(eachHoldsItsOwn(taken));
    // A block too large to share a chunk, or one the allocator keeps at
    // hand, is its owner's to allocate.
    EXPECT_EQ(room.take(StartRoom::kLargestShared + 1), nullptr);
    EXPECT_EQ(room.take(StartRoom::kSmallestShared - 1), nullptr);
    // What the chunks hold beyond what was asked is small beside it: the
    // ends of the chunks the field blocks did not fit are taken by the
    // smaller blocks.
    EXPECT_GE(room.bytes(), asked);
    EXPECT_LT(room.bytes() - asked, asked / 4);
  }
  EXPECT_GE(last.load(), asked);
}

TEST(StartRoom, TheNextStartMakesItsLastChunkNoLargerThanTheLastStartTook) {
  const std::vector<std::size_t> sizes(25, 10'000);
  std::atomic<std::size_t> last{0};
  std::size_t firstBytes = 0;
  {
    StartRoom first(last);
    takeAll(first, sizes);
    firstBytes = first.bytes();
    // The first start's last chunk has room left: a block more fits.
    EXPECT_NE(first.take(10'000), nullptr);
    EXPECT_EQ(first.bytes(), firstBytes);
  }
  // The first start's size was kept without the block taken after it.
  last.store(25 * 10'000);
  StartRoom next(last);
  const std::vector<Taken> taken = takeAll(next, sizes);
  EXPECT_TRUE(eachHoldsItsOwn(taken));
  EXPECT_LT(next.bytes(), firstBytes);
  // Its last chunk ends with the last block: a block more takes a chunk more.
  const std::size_t full = next.bytes();
  EXPECT_NE(next.take(10'000), nullptr);
  EXPECT_GT(next.bytes(), full);
}

// Whether the mapping holding `at` is advised for huge pages.
bool advisedHuge(const void* at) {
  std::ifstream maps("/proc/self/smaps");
  const auto where = reinterpret_cast<std::uintptr_t>(at);
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    unsigned long from = 0, to = 0;
    // A mapping's first line: "from-to perms ..."; its fields follow it.
    if (std::sscanf(line.c_str(), "%lx-%lx", &from, &to) == 2) {
      inside = where >= from && where < to;
      continue;
    }
    if (inside && line.rfind("VmFlags:", 0) == 0) return line.find(" hg") != std::string::npos;
  }
  return false;
}

// The first start of a process grows the heap once by room for the whole
// start, advised for huge pages; no later start does.
TEST(FirstStartHeap, OnlyTheFirstStartGrowsTheHeapByRoomAdvisedForHugePages) {
  char* const before = static_cast<char*>(::sbrk(0));
  {
    const FirstStartHeap first;
    if (!first.grew()) GTEST_SKIP() << "an engine started in this process already, or the heap can't grow so";
    char* const after = static_cast<char*>(::sbrk(0));
    EXPECT_GE(static_cast<std::size_t>(after - before), std::size_t{16} << 20);
    // Past the first huge page of the new room, the heap is advised.
    EXPECT_TRUE(advisedHuge(before + (std::size_t{4} << 20)));
    // The room is the heap's own: blocks the start takes come from it.
    std::vector<void*> blocks;
    for (int i = 0; i < 64; ++i) blocks.push_back(std::malloc(2'000));
    for (void* b : blocks) {
      EXPECT_GE(static_cast<char*>(b), before - (std::size_t{1} << 20));
      EXPECT_LT(static_cast<char*>(b), after);
      std::free(b);
    }
    const FirstStartHeap second;
    EXPECT_FALSE(second.grew());
    EXPECT_EQ(static_cast<char*>(::sbrk(0)), after);
  }
  const FirstStartHeap later;
  EXPECT_FALSE(later.grew());
}

// A start holds the locks of what is kept for the process on its own
// thread: its look-ups pass them by, another thread's wait for its end.
TEST(StartLocks, TheStartingThreadPassesTheKeptLocksWhileOthersWait) {
  bool othersGotIn = true;
  {
    const StartLocks start;
    const StartLocks nested;  // a start within a start changes nothing
    EXPECT_EQ(&keptText("start lock check"), &keptText("start lock check"));
    EXPECT_TRUE(keptTextsLock.try_lock());  // passed by on this thread
    keptTextsLock.unlock();
    std::thread other([&] {
      othersGotIn = keptTextsLock.try_lock() || keptViewsLock.try_lock() || declTablesLock.try_lock();
    });
    other.join();
  }
  EXPECT_FALSE(othersGotIn);
  // Once the start ends, another thread takes them as usual.
  bool free = false;
  std::thread after([&] {
    free = keptTextsLock.try_lock() && keptViewsLock.try_lock() && declTablesLock.try_lock();
    if (free) {
      declTablesLock.unlock();
      keptViewsLock.unlock();
      keptTextsLock.unlock();
    }
  });
  after.join();
  EXPECT_TRUE(free);
}

}  // namespace
}  // namespace ledger::testing
