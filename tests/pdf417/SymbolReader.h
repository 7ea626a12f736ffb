#pragma once
// Test helpers that read a drawn PDF417 symbol back: the SVG line elements
// are parsed, painted into a grey-scale image and decoded by zxing-cpp, or
// turned back into the codewords of each row.

#include <cstdint>
#include <string>
#include <vector>

namespace ledger::test {

struct SvgLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool bar = false;  // black; otherwise white
  int strokeWidth = 0;
};

// Every element of svg, which must hold nothing but <line> elements in the
// encoder's format; `ok` is false (and a test failure added) otherwise.
std::vector<SvgLine> parseSvgLines(const std::string& svg, bool& ok);

// What zxing-cpp read from the symbol.
struct Decoded {
  bool ok = false;
  std::string error;
  std::vector<std::uint8_t> bytes;
  int sequenceIndex = -1;
  int sequenceSize = -1;
  std::string sequenceId;
  std::string ecLevel;
};

// Paints the lines (pixelsPerUnit pixels per SVG unit, a white border
// around them) and decodes the image as PDF417.
Decoded decodeSvg(const std::string& svg, int pixelsPerUnit = 2);

// One drawn row read back: the codewords of its left indicator, its data
// columns and its right indicator, found in the cluster table of its row.
// The symbol must be drawn at one SVG unit per module (the default width).
struct ReadRow {
  int x = 0;          // where the row starts
  int y = 0;          // the row's centre line
  int endX = 0;       // where the row's last element ends
  std::vector<int> codewords;  // -1 for a pattern found in no table entry
  bool startOk = false;
  bool stopOk = false;
};
std::vector<ReadRow> readRows(const std::string& svg);

// Whether a complete codeword list (data then error correction) is a
// Reed-Solomon code word: read as a polynomial, c0 the highest term, it
// must vanish at 3, 3^2, ..., 3^ecCount over GF(929). The first syndrome
// that is not zero, or 0 when all are.
int firstNonZeroSyndrome(const std::vector<int>& codewords, int ecCount);

// The bytes of a text of character codes 0 to 255 written as UTF-8, the
// encoder's input form.
std::string latin1ToUtf8(const std::vector<std::uint8_t>& bytes);

}  // namespace ledger::test
