/*
 * Reads UTF-8 by three routes of differing strictness. latin1Text decodes to code points and puts
 * a question mark for what it cannot use, while charCount and firstChars only tell continuation
 * bytes from the rest. xmlCarriedText and xmlCarries share plainByte and xmlCharAt, so the copy
 * and the yes-or-no answer accept the same sequences; a change to what counts as an XML character
 * belongs in those helpers. Nothing is kept between calls.
 */
#include "base/Utf8Text.h"

#include <vector>

namespace ledger {

namespace {

// Base letters of U+0100 to U+017F (Latin Extended-A).
constexpr char kExtendedA[] =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSsSs"
    "SsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
// 128 letters and the closing null, so each index latin1Text forms, 0 to 0x7F, lands on a letter.
static_assert(sizeof kExtendedA == 129);

std::vector<char32_t> decode(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + static_cast<std::size_t>(n) > s.size()) {
      out.push_back(U'?');  // not UTF-8: never a byte of its own in the symbol
      ++i;
      continue;
    }
    // The lead byte's payload bits come first, then six from each continuation byte: C5 81 gives
    // 5, then 5 * 64 + 1 = 0x141, whose table entry 0x41 is "L".
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < n; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      ok = ok && (d >> 6) == 2;
      cp = (cp << 6) | (d & 0x3F);
    }
    out.push_back(ok ? cp : U'?');
    i += static_cast<std::size_t>(n);
  }
  return out;
}

void encodeLatin1(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else {
    // Two bytes are enough because the caller passes nothing above 0xFF; 0xE9 becomes C3 A9, so
    // the result is still UTF-8.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string latin1Text(const std::string& utf8) {
  std::string out;
  for (char32_t c : decode(utf8)) {
    if (c <= 0xFF)
      encodeLatin1(c, out);
    else if (c >= 0x100 && c <= 0x17F)
      out += kExtendedA[c - 0x100];
    else
      out += '?';
  }
  return out;
}

std::size_t charCount(const std::string& s) {
  std::size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::string firstChars(const std::string& s, std::size_t n) {
  std::size_t i = 0, seen = 0;
  while (i < s.size()) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // Stopping at the start of character n + 1, not on reaching n, keeps the continuation bytes
      // of the last character. A text of n characters or fewer comes back whole.
      if (seen == n) break;
      ++seen;
    }
    ++i;
  }
  return s.substr(0, i);
}

namespace {

// The length of the XML character's UTF-8 sequence at `i`, 0 when the bytes
// there are none.
std::size_t xmlCharAt(std::string_view text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) return c >= 0x20 || c == '\t' || c == '\n' || c == '\r' ? 1 : 0;
  // C0 and C1 could only start over-long forms, and F5 upwards would pass U+10FFFF, so they get no
  // length.
  const std::size_t len = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
  if (len == 0 || i + len > text.size()) return 0;
  for (std::size_t k = 1; k < len; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  const auto c1 = static_cast<unsigned char>(text[i + 1]);
  // The second byte settles the range: after E0 a value below A0 is over-long, after ED one from
  // A0 is a surrogate, and EF BF BE and EF BF BF are U+FFFE and U+FFFF.
  if (len == 3 && ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0) ||
                   (c == 0xEF && c1 == 0xBF && static_cast<unsigned char>(text[i + 2]) >= 0xBE)))
    return 0;
  if (len == 4 && ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90))) return 0;
  return len;
}

// A printable ASCII byte, or a tab or line end: most of a file's texts hold
// nothing else, and are carried at once.
bool plainByte(unsigned char c) { return (c >= 0x20 && c < 0x80) || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string xmlCarriedText(std::string_view text) {
  std::size_t plain = 0;
  while (plain < text.size() && plainByte(static_cast<unsigned char>(text[plain]))) ++plain;
  if (plain == text.size()) return std::string(text);
  std::string out(text.substr(0, plain));
  out.reserve(text.size());
  for (std::size_t i = plain; i < text.size();) {
    if (plainByte(static_cast<unsigned char>(text[i]))) {
      out += text[i++];
      continue;
    }
    if (const std::size_t len = xmlCharAt(text, i)) {
      out.append(text, i, len);
      i += len;
      continue;
    }
    // Moves on one byte at a time, so E2 82 followed by "A" gives two replacement characters and
    // keeps the "A". A control character adds nothing.
    if (static_cast<unsigned char>(text[i]) >= 0x80) out += "\xEF\xBF\xBD";
    ++i;
  }
  return out;
}

bool xmlCarries(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (plainByte(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    const std::size_t len = xmlCharAt(text, i);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

void appendUtf8(std::string& out, char32_t c) {
  // Each bound is the first code point needing one more byte: 0x20AC lies below 0x10000 and
  // becomes E2 82 AC.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace ledger
