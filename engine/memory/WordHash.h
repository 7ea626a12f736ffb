#pragma once
// The hash of the engine's own tables of names and kept texts.

#include <cstdint>
#include <string_view>

#include "engine/memory/Bytes.h"

namespace ledger {

// A hash of every byte of a text, a word at a time with no byte-by-byte
// tail: the last word of a text of 8 bytes or more overlaps the one before
// it, a shorter text is read in two overlapping halves (or its first,
// middle and last bytes, which are all of 1 to 3); its length is mixed in
// first. Mixed so that its low bits serve as a table index. Only the
// process's own tables hold it: it is never stored.
inline std::uint64_t wordHash(std::string_view text) {
  const char* p = text.data();
  std::size_t n = text.size();
  std::uint64_t h = 0x9e3779b97f4a7c15ull ^ n;
  auto mix = [&h](std::uint64_t w) {
    h = (h ^ w) * 0xbf58476d1ce4e5b9ull;
    h ^= h >> 31;
  };
  if (n >= 8) {
    for (; n > 8; p += 8, n -= 8) mix(load64(p));
    mix(load64(p + n - 8));
  } else if (n >= 4) {
    mix(std::uint64_t{load32(p)} | std::uint64_t{load32(p + n - 4)} << 32);
  } else if (n > 0) {
    const auto byte = [p](std::size_t k) { return std::uint64_t{static_cast<unsigned char>(p[k])}; };
    mix(byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16);
  }
  h *= 0x94d049bb133111ebull;
  return h ^ (h >> 32);
}

}  // namespace ledger
