// Symbols drawn by the encoder, read back by an independent decoder
// (zxing-cpp): the bytes read must be the text's bytes exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "print/pdf417/PDF417.h"
#include "tests/pdf417/SymbolReader.h"

namespace ledger {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& ascii) { return Bytes(ascii.begin(), ascii.end()); }

// A text shaped like the return's barcode text: a 4-digit length, records
// of agency code and value separated by "-", and "-EOD".
std::string returnText(std::size_t length) {
  std::string body;
  for (int code = 10000; body.size() + 12 < length; code += 7) {
    body += (body.empty() ? "" : "-") + std::to_string(code) + std::to_string(code % 97 * 131);
  }
  body.resize(length - 12, '0');
  char head[5];
  std::snprintf(head, sizeof head, "%04zu", length);
  return std::string(head) + "T1" + "01" + body + "-EOD";
}

Bytes pseudoRandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(n);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random() & 0xff);
  return bytes;
}

// Paints the text and reads the symbol back.
test::Decoded roundTrip(PDF417& pdf, const Bytes& bytes) {
  pdf.m_code = test::latin1ToUtf8(bytes);
  const PDF417Result r = pdf.UserControl_Paint();
  EXPECT_TRUE(r.ok) << r.message;
  test::Decoded d = test::decodeSvg(pdf.svgString());
  EXPECT_TRUE(d.ok) << d.error;
  return d;
}

TEST(PDF417Decode, ShortAndLongTexts) {
  const std::vector<Bytes> texts = {
      bytesOf("PDF417 Test"),
      bytesOf("A"),
      bytesOf("0123456789"),
      bytesOf("Jos\xe9 \xc9mile-Fran\xe7ois"),  // Latin-1 letters of names
      bytesOf(returnText(100)),
      bytesOf(returnText(421)),
      bytesOf(returnText(840)),  // the longest return text of one symbol
      pseudoRandomBytes(500, 7),
  };
  for (const Bytes& text : texts) {
    SCOPED_TRACE(testing::Message() << text.size() << " bytes");
    PDF417 pdf;
    EXPECT_EQ(roundTrip(pdf, text).bytes, text);
  }
}

TEST(PDF417Decode, EveryLengthUpToSeventyTwo) {
  // Every remainder of six, with and without padding before the error
  // correction, and the three-row floor.
  for (std::size_t n = 1; n <= 72; ++n) {
    SCOPED_TRACE(testing::Message() << n << " bytes");
    PDF417 pdf;
    const Bytes text = pseudoRandomBytes(n, static_cast<unsigned>(n));
    EXPECT_EQ(roundTrip(pdf, text).bytes, text);
  }
}

TEST(PDF417Decode, EveryByteValue) {
  Bytes all(256);
  std::iota(all.begin(), all.end(), 0);
  Bytes reversed(all.rbegin(), all.rend());
  Bytes shuffled = all;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(2019));
  for (const Bytes& text : {all, reversed, shuffled}) {
    PDF417 pdf;
    const test::Decoded d = roundTrip(pdf, text);
    EXPECT_EQ(d.bytes, text);
  }
}

TEST(PDF417Decode, LongestSingleSymbol) {
  // 1068 bytes fill 66 rows of 14 exactly (924 codewords, no pad); the
  // return's own texts stop at 840 characters, 53 rows.
  PDF417 pdf;
  const Bytes text = pseudoRandomBytes(1068, 1068);
  EXPECT_EQ(roundTrip(pdf, text).bytes, text);
  EXPECT_EQ(pdf.runtimeRows(), 66);
  EXPECT_EQ(pdf.codewords().size(), 924u);

  const Bytes longest = bytesOf(returnText(840));
  EXPECT_EQ(roundTrip(pdf, longest).bytes, longest);
  EXPECT_EQ(pdf.runtimeRows(), 53);
}

TEST(PDF417Decode, TextSplitIntoTwoMacroSegmentsJoinsBack) {
  // The return's texts of 841 to 1337 characters are printed as two
  // symbols, the first half rounded up.
  for (std::size_t length : {841u, 1000u, 1337u}) {
    SCOPED_TRACE(testing::Message() << length << " characters");
    const std::string whole = returnText(length);
    const std::size_t half = (length + 1) / 2;
    const std::string parts[2] = {whole.substr(0, half), whole.substr(half)};
    std::string joined;
    for (int segment = 0; segment < 2; ++segment) {
      PDF417 pdf;
      pdf.m_PDFMacroSegment = segment;
      pdf.m_PDFMacroSegmentCount = -1;
      pdf.m_PDFMacroLastSegment = segment == 1;
      pdf.m_PDFMacroFileId = {104};
      const test::Decoded d = roundTrip(pdf, bytesOf(parts[segment]));
      ASSERT_TRUE(d.ok);
      EXPECT_EQ(d.sequenceIndex, segment);
      EXPECT_EQ(d.sequenceId, "104");
      // The terminator tells the reader the file has two segments.
      if (segment == 1) {
        EXPECT_EQ(d.sequenceSize, 2);
      }
      joined.append(d.bytes.begin(), d.bytes.end());
    }
    EXPECT_EQ(joined, whole);
  }
}

TEST(PDF417Decode, RowCountClamps) {
  struct Case {
    const char* what;
    std::size_t length;
    int columns;
    int minRows;
    int maxRows;
    int rows;
  };
  const Case cases[] = {
      {"three characters still have three rows", 3, 14, 0, 0, 3},
      {"a least row count raises the rows", 10, 14, 20, 0, 20},
      {"a least row count below the need changes nothing", 100, 14, 5, 0, 9},
      // 23 bytes: estimate 58 codewords (5 rows), but 54 are enough.
      {"a most row count lowers the generous estimate", 23, 14, 0, 4, 4},
      // 65 bytes in one column: estimate 93 rows, 89 needed; a most row
      // count above 90 is taken as 90.
      {"a most row count above 90 is taken as 90", 65, 1, 0, 120, 90},
      {"columns outside 1 to 30 are taken as 1", 10, 31, 0, 0, 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PDF417 pdf;
    pdf.m_PDFColumns = c.columns;
    pdf.m_pdfRows = c.minRows;
    pdf.m_pdfMaxRows = c.maxRows;
    const Bytes text = pseudoRandomBytes(c.length, 3);
    EXPECT_EQ(roundTrip(pdf, text).bytes, text);
    EXPECT_EQ(pdf.runtimeRows(), c.rows);
  }
}

TEST(PDF417Decode, EveryErrorCorrectionLevel) {
  const Bytes text = bytesOf(returnText(150));
  for (int level = 0; level <= 8; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    PDF417 pdf;
    pdf.setPdfECLevel(level);
    EXPECT_EQ(roundTrip(pdf, text).bytes, text);
  }
}

TEST(PDF417Decode, DamagedSymbolIsStillRead) {
  // Paint white over a stretch of two rows: the error correction codewords
  // must be the real ones for the reader to mend it.
  PDF417 pdf;
  const Bytes text = bytesOf(returnText(300));
  pdf.m_code = std::string(text.begin(), text.end());
  ASSERT_TRUE(pdf.UserControl_Paint().ok);
  std::string svg = pdf.svgString();
  for (int y : {19, 22}) {
    for (int x = 100; x < 180; ++x) {
      svg += "<line x1=\"" + std::to_string(x) + "\" y1=\"" + std::to_string(y) + "\" x2=\"" +
             std::to_string(x + 1) + "\" y2=\"" + std::to_string(y) +
             "\" style=\"stroke:rgb(255,255,255);stroke-width:3;\" />";
    }
  }
  const test::Decoded d = test::decodeSvg(svg);
  ASSERT_TRUE(d.ok) << d.error;
  EXPECT_EQ(d.bytes, text);
}

}  // namespace
}  // namespace ledger
