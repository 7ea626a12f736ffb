#pragma once
// Byte compares and hashes for the short names the engine looks up (field
// names, "FORM+field" keys), done in place with no library call.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace ledger {

// The 8 (or 4) bytes at p as one word, read wherever they stand.
inline std::uint64_t load64(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
inline std::uint32_t load32(const char* p) {
  std::uint32_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// Asks for every cache line of `bytes` at `data`, ahead of reading them
// (or of writing them, when `forWrite`).
template <bool forWrite = false>
inline void prefetchLines(const void* data, std::size_t bytes) {
  const char* p = static_cast<const char*>(data);
  for (std::size_t at = 0; at < bytes; at += 64) __builtin_prefetch(p + at, forWrite ? 1 : 0);
}

// Whether n bytes at a and b are the same: names are short, so words are
// compared in place (two overlapping words cover 8 to 16 bytes).
inline bool sameBytes(const char* a, const char* b, std::size_t n) {
  if (n >= 8 && n <= 16) return load64(a) == load64(b) && load64(a + n - 8) == load64(b + n - 8);
  if (n >= 4 && n < 8) return load32(a) == load32(b) && load32(a + n - 4) == load32(b + n - 4);
  if (n < 4) {
    // The first, middle and last bytes are every byte of 1 to 3.
    return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
  }
  return std::memcmp(a, b, n) == 0;
}

inline bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && sameBytes(a.data(), b.data(), a.size());
}

}  // namespace ledger
