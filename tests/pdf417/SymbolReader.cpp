/*
 * Reads a drawn PDF417 symbol back by two routes. Both start from parseSvgLines, which turns the
 * SVG text into line records in drawing order. decodeSvg paints those records into a grey-scale
 * buffer and leaves the reading to ZXing, while readRows groups them into rows and looks their
 * patterns up in the encoder's own tables. The syndrome check and the UTF-8 conversion need no
 * drawing.
 */
#include "tests/pdf417/SymbolReader.h"

#include <gtest/gtest.h>

#define ZX_USE_UTF8 1  // text results as UTF-8 std::string
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "print/pdf417/PDF417.h"
#include "print/pdf417/PDF417Patterns.h"

namespace ledger::test {

std::vector<SvgLine> parseSvgLines(const std::string& svg, bool& ok) {
  std::vector<SvgLine> lines;
  ok = true;
  std::size_t at = 0;
  while (at < svg.size()) {
    SvgLine line;
    int r = 0, g = 0, b = 0, used = 0;
    // %n is not counted in the result, so a full match gives 8, and `used` stays 0 when the text
    // after the stroke width does not match. Nothing skips white space before `<`, so even a
    // newline between two elements is refused.
    const int got = std::sscanf(svg.c_str() + at,
                                "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" "
                                "style=\"stroke:rgb(%d,%d,%d);stroke-width:%d;\" />%n",
                                &line.x1, &line.y1, &line.x2, &line.y2, &r, &g, &b,
                                &line.strokeWidth, &used);
    const bool black = r == 0 && g == 0 && b == 0;
    const bool white = r == 255 && g == 255 && b == 255;
    if (got != 8 || used == 0 || !(black || white)) {
      ADD_FAILURE() << "unexpected SVG at offset " << at << ": " << svg.substr(at, 80);
      ok = false;
      return lines;
    }
    line.bar = black;
    lines.push_back(line);
    at += static_cast<std::size_t>(used);
  }
  return lines;
}

Decoded decodeSvg(const std::string& svg, int pixelsPerUnit) {
  Decoded decoded;
  bool ok = false;
  const std::vector<SvgLine> lines = parseSvgLines(svg, ok);
  if (!ok || lines.empty()) {
    decoded.error = "nothing drawn";
    return decoded;
  }
  const int border = 20;
  int maxX = 0, maxY = 0;
  for (const SvgLine& l : lines) {
    maxX = std::max({maxX, l.x1, l.x2});
    maxY = std::max(maxY, l.y1 + (l.strokeWidth + 1) / 2);
  }
  const int s = pixelsPerUnit;
  const int width = (maxX + border) * s;
  const int height = (maxY + border) * s;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height, 255);
  // A horizontal line of stroke width h covers y - h/2 to y + h/2.
  for (const SvgLine& l : lines) {
    // With y1 10, stroke width 5 and 2 pixels per unit, top is 15 and bottom 25: ten pixel rows
    // for five units. The bottom is excluded, so strokes that touch do not overlap.
    const int top = static_cast<int>(std::lround((l.y1 - l.strokeWidth / 2.0) * s));
    const int bottom = static_cast<int>(std::lround((l.y1 + l.strokeWidth / 2.0) * s));
    const std::uint8_t value = l.bar ? 0 : 255;
    for (int y = std::max(top, 0); y < std::min(bottom, height); ++y) {
      for (int x = std::min(l.x1, l.x2) * s; x < std::max(l.x1, l.x2) * s; ++x) {
        pixels[static_cast<std::size_t>(y) * width + x] = value;
      }
    }
  }
  // The view only refers to the buffer, so `pixels` must outlive the read.
  ZXing::ImageView image(pixels.data(), width, height, ZXing::ImageFormat::Lum);
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::PDF417);
  const ZXing::Result result = ZXing::ReadBarcode(image, hints);
  if (!result.isValid()) {
    decoded.error = "zxing read no PDF417 symbol: " + ZXing::ToString(result.error());
    return decoded;
  }
  decoded.ok = true;
  decoded.bytes.assign(result.bytes().begin(), result.bytes().end());
  decoded.sequenceIndex = result.sequenceIndex();
  decoded.sequenceSize = result.sequenceSize();
  decoded.sequenceId = result.sequenceId();
  decoded.ecLevel = result.ecLevel();
  return decoded;
}

namespace {

// One bit per module, bars 1 and spaces 0, the leftmost module highest. Widths 8, 1, 1, 1, 1, 1,
// 1, 3 from a bar on give 0x1fea8.
std::uint32_t patternOf(const std::vector<SvgLine>& elements, std::size_t first, std::size_t count) {
  std::uint32_t pattern = 0;
  for (std::size_t e = first; e < first + count; ++e) {
    for (int m = 0; m < elements[e].x2 - elements[e].x1; ++m) {
      pattern = (pattern << 1) | (elements[e].bar ? 1u : 0u);
    }
  }
  return pattern;
}

}  // namespace

std::vector<ReadRow> readRows(const std::string& svg) {
  bool ok = false;
  const std::vector<SvgLine> lines = parseSvgLines(svg, ok);
  std::map<int, std::vector<SvgLine>> byRow;
  for (const SvgLine& l : lines) byRow[l.y1].push_back(l);

  std::vector<ReadRow> rows;
  for (auto& [y, elements] : byRow) {
    ReadRow row;
    row.y = y;
    row.x = elements.front().x1;
    row.endX = elements.back().x2;
    // The map yields rows by rising y, so the count so far is the row's index: index 4 uses
    // cluster table 1.
    const int cluster = static_cast<int>(rows.size() % 3);
    // Start (8 elements), codewords (8 each), stop (9) and the closing space.
    const std::size_t codewordElements = elements.size() - 8 - 10;
    row.startOk = patternOf(elements, 0, 8) == 0x1fea8;
    row.stopOk = patternOf(elements, elements.size() - 10, 9) == 0x3fa29 &&
                 !elements.back().bar && elements.back().x2 - elements.back().x1 == 3;
    for (std::size_t c = 0; c + 8 <= codewordElements; c += 8) {
      const std::uint32_t pattern = patternOf(elements, 8 + c, 8);
      const auto& table = kPDF417Patterns[cluster];
      const auto it = std::find(table.begin(), table.end(), pattern);
      row.codewords.push_back(it == table.end() ? -1 : static_cast<int>(it - table.begin()));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Evaluates the polynomial by Horner's rule at each power of 3 in turn. For {1, 926} the value at
// 3 is 929, so 0, but at 9 it is 935, so 6: with ecCount 2 the result is 2.
int firstNonZeroSyndrome(const std::vector<int>& codewords, int ecCount) {
  int root = 1;
  for (int j = 1; j <= ecCount; ++j) {
    root = root * 3 % 929;
    long value = 0;
    for (int c : codewords) value = (value * root + c) % 929;
    if (value != 0) return j;
  }
  return 0;
}

std::string latin1ToUtf8(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (std::uint8_t b : bytes) {
    if (b < 0x80) {
      text += static_cast<char>(b);
    } else {
      // Two bytes are enough up to 0xff: 0xe9 becomes 0xc3 0xa9.
      text += static_cast<char>(0xc0 | (b >> 6));
      text += static_cast<char>(0x80 | (b & 0x3f));
    }
  }
  return text;
}

}  // namespace ledger::test
