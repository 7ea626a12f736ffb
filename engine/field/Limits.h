#pragma once
// The one table of limits on what a return can hold. The entry checks refuse
// what lies beyond them, the tax file writer never writes beyond them and
// the reader refuses a file that does; so whatever the editor accepts the
// file keeps, and whatever the program writes it reopens.

#include <cstddef>
#include <string_view>

namespace ledger {

// Characters (not bytes) in one text value.
inline constexpr std::size_t kMaxTextLength = 4096;
// Amounts, numbers and percentages stay below this in size.
inline constexpr double kMaxAmount = 1e13;
inline constexpr const char* kMaxAmountText = "10,000,000,000,000";
// Copies of one form type in one return, and of all forms in one file.
inline constexpr std::size_t kMaxCopiesPerForm = 5000;
inline constexpr std::size_t kMaxCopiesPerFile = 20000;
// Bytes of one stored answer of the agency (NETFILE, ReFILE).
inline constexpr std::size_t kMaxAgencyAnswerBytes = 1u << 20;
// Characters of a confirmation number and of a sign-in token the agency
// gives: longer than any it gives.
inline constexpr std::size_t kMaxConfirmationCodeLength = 32;
inline constexpr std::size_t kMaxSignInTokenLength = 1024;

// The tax file itself.
// A business statement with its vehicle, every field filled, writes up to
// 25 KB: a couple each at the copy limit of such statements (the file's copy
// limit) writes about 255 MB, which the bound holds.
// The reader streams the file: one at the bound is refused or read in about
// twelve seconds, and nothing larger is read at all.
inline constexpr std::size_t kMaxTaxFileBytes = 256u << 20;
// A page the program shows from a file (help, interview, downloaded pages):
// larger than any page it ships or writes.
inline constexpr std::size_t kMaxPageBytes = 8u << 20;
// Attributes of one element of any document read from outside (a tax file,
// its snapshots, an agency answer, a downloaded file): more than any of them
// carries, so the parser's check of each new attribute against those before
// it stays cheap.
inline constexpr std::size_t kMaxAttributesPerElement = 16;
inline constexpr std::size_t kMaxNameLength = 256;
// Those statements hold up to 460 fields with their vehicles: 4.6 million
// for the couple above.
inline constexpr std::size_t kMaxElements = 8'000'000;

// The number of characters of a UTF-8 text (a stray byte counts as one).
inline std::size_t characterCount(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

inline bool textFits(std::string_view text) { return characterCount(text) <= kMaxTextLength; }
inline bool agencyAnswerFits(std::string_view text) { return text.size() <= kMaxAgencyAnswerBytes; }

}  // namespace ledger
