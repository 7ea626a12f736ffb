#pragma once
// The PDF417 codeword bar-space patterns (the standard's three cluster tables).

#include <array>
#include <cstdint>

namespace ledger {

inline constexpr int kPDF417Codewords = 929;

// kPDF417Patterns[c][v]: codeword v of cluster 3c (rows whose index mod 3 is c).
// A pattern is a 17-bit number whose highest bit is the first module; 1 = bar.
// Codeword 0 of cluster 0, for example, is 0x1d5c0: 11101010111000000, the
// bar and space widths 3,1,1,1,1,1,3,6.
extern const std::array<std::array<std::uint32_t, kPDF417Codewords>, 3> kPDF417Patterns;

}  // namespace ledger
