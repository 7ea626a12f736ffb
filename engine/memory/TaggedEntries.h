#pragma once
// The entries of the engine's open tables of names and kept texts: one word
// an entry, a number (a place, a text's number) in its low bits and a tag of
// the key's hash above them. A table holds at least twice as many entries as
// numbers and its size is a power of two, so a number never fills its bits
// and an entry of every bit set is an empty one.

#include <cstdint>
#include <vector>

namespace ledger::detail {

inline constexpr std::uint32_t kNoEntry = 0xffffffffu;

// The bits of the hash's upper half above the numbers' bits.
inline std::uint32_t entryTag(std::uint64_t h, std::uint32_t mask) {
  return static_cast<std::uint32_t>(h >> 32) & ~mask;
}

// Puts `number`, whose key hashes to `h`, at the first empty entry from the
// hash's place.
inline void placeEntry(std::vector<std::uint32_t>& entries, std::uint64_t h, std::uint32_t number) {
  const std::uint32_t mask = static_cast<std::uint32_t>(entries.size() - 1);
  std::uint32_t i = static_cast<std::uint32_t>(h) & mask;
  while (entries[i] != kNoEntry) i = (i + 1) & mask;
  entries[i] = entryTag(h, mask) | number;
}

}  // namespace ledger::detail
