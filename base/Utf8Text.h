#pragma once
// Characters of a UTF-8 text: how many there are, the first few, and the
// text as the agency's Latin-1 fields carry it. Filing lines, barcodes and
// the forms that cut a text to a field's width count characters, not bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace ledger {

// Text as the barcode carries it: every character a code point up to 255.
// A letter outside that range is written as its base letter where it has
// one ("Ł" as "L"), any other character as "?".
std::string latin1Text(const std::string& utf8);
// The number of characters of a UTF-8 text, and its first n characters.
std::size_t charCount(const std::string& utf8);
std::string firstChars(const std::string& utf8, std::size_t n);
// What an XML document can carry of a text (the tax file keeps every text
// so): control characters other than tab and line ends are dropped and a
// byte that starts no valid UTF-8 sequence of an XML character (a broken or
// over-long sequence, a surrogate, U+FFFE or U+FFFF) becomes U+FFFD.
std::string xmlCarriedText(std::string_view text);
// Whether the text is carried as it stands (`xmlCarriedText` keeps it whole).
bool xmlCarries(std::string_view text);
// Appends the UTF-8 sequence of a code point (up to U+10FFFF).
void appendUtf8(std::string& out, char32_t c);

}  // namespace ledger
