// How a text is laid out in codewords and rows, and how the rows are drawn.

#include <gtest/gtest.h>

#include <algorithm>

#include "print/pdf417/PDF417.h"
#include "tests/pdf417/SymbolReader.h"

namespace ledger {
namespace {

// Base-900 digits stop at 899 and the latches and control codewords used here are above 900, so a
// 900 in the data region can only be a pad.
constexpr int kPad = 900;

// Plain ASCII letters, so the length in characters is also the length in bytes; past Z the letters
// start again at A.
std::string text(int length) {
  std::string t;
  for (int i = 0; i < length; ++i) t += static_cast<char>('A' + i % 26);
  return t;
}

struct Layout {
  int rows;
  int descriptor;  // codeword 0: data, pads and control block
  int latch;
  int pads;
};

// A failed paint is recorded but does not stop the test, as an ASSERT cannot be used in a function
// that returns a value. The caller then gets an all-zero layout instead of a read past the end of
// the codewords.
Layout paint(PDF417& pdf) {
  const PDF417Result r = pdf.UserControl_Paint();
  EXPECT_TRUE(r.ok) << r.message;
  const std::vector<int>& cw = pdf.codewords();
  if (cw.size() < 2) return {};
  // The descriptor counts itself, so cw[0] is also the index of the first error-correction
  // codeword. The count must stop there: error-correction codewords run from 0 to 928 and may be
  // 900 by chance.
  const int pads = static_cast<int>(std::count(cw.begin(), cw.begin() + cw[0], kPad));
  return {pdf.runtimeRows(), cw[0], cw[1], pads};
}

// Latch 924 announces a byte count that is a multiple of six; 901 is expected for the other
// lengths, the empty text included.
TEST(PDF417Codewords, ByteCompactionLatchAndGroups) {
  struct Case {
    int length;
    int latch;
    int rows;
    int dataCodewords;  // descriptor, latch, groups and single bytes
  };
  // n bytes: 2 + 5 (n div 6) + (n mod 6) data codewords, 32 for error
  // correction, 14 columns; the rows come from the estimate
  // 5n/6 + 2 + (n mod 6) + 32 rounded up to whole rows, at least 3.
  const Case cases[] = {
      {0, 901, 3, 2},     {1, 901, 3, 3},     {3, 901, 3, 5},     {5, 901, 4, 7},   {6, 924, 3, 7},
      {7, 901, 3, 8},     {12, 924, 4, 12},   {840, 924, 53, 702},
      {1068, 924, 66, 892},  // the longest text of one symbol: 924 codewords, no pad
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " characters");
    PDF417 pdf;
    pdf.m_code = text(c.length);
    const Layout l = paint(pdf);
    EXPECT_EQ(l.latch, c.latch);
    EXPECT_EQ(l.rows, c.rows);
    EXPECT_EQ(pdf.codewords().size(), static_cast<std::size_t>(14 * c.rows));
    EXPECT_EQ(l.descriptor, 14 * c.rows - 32);
    // What the data leaves free is padded. For 840 bytes: 53 rows give 742 codewords, less 32 is
    // 710, less 702 data codewords leaves 8 pads.
    EXPECT_EQ(l.pads, 14 * c.rows - 32 - c.dataCodewords);
  }
}

// The estimate decides, not the need: 4 + 2 + 5 + 32 = 43 is one more than three rows hold,
// although 7 + 32 = 39 codewords would fit. Four rows leave 56 - 32 = 24 places, 7 of them used.
TEST(PDF417Codewords, FiveCharactersNeedFourRows) {
  PDF417 pdf;
  pdf.m_code = "ABCDE";
  const Layout l = paint(pdf);
  EXPECT_EQ(l.rows, 4);
  EXPECT_EQ(l.pads, 17);
  const std::vector<int>& cw = pdf.codewords();
  EXPECT_EQ(std::vector<int>(cw.begin(), cw.begin() + 7),
            (std::vector<int>{24, 901, 'A', 'B', 'C', 'D', 'E'}));
}

// Six bytes become five base-900 digits, highest first; the byte left over stands as a codeword of
// its own value.
TEST(PDF417Codewords, SevenCharactersGiveOneGroupAndOneByte) {
  PDF417 pdf;
  pdf.m_code = "ABCDEFG";
  paint(pdf);
  const std::vector<int>& cw = pdf.codewords();
  EXPECT_EQ(cw[1], 901);
  // "ABCDEF" as a base-256 number is 0x414243444546 = 71752852194630
  // = 109 x 900^4 + 326 x 900^3 + 368 x 900^2 + 127 x 900 + 330.
  EXPECT_EQ(std::vector<int>(cw.begin() + 2, cw.begin() + 8),
            (std::vector<int>{109, 326, 368, 127, 330, 'G'}));
  EXPECT_EQ(cw[8], kPad);
}

// The block is 928, the segment index in two codewords, the file identifier as given, and 922 on
// the last segment only. The index is written as five digits behind a leading 1: segment 0 is
// 100000 = 111 x 900 + 100, segment 1 is 100001 = 111 x 900 + 101.
TEST(PDF417Codewords, MacroBlockFollowsThePadding) {
  struct Case {
    int length;
    int segment;
    bool last;
    std::vector<int> block;
    int rows;
  };
  // The halves of an 841-character return text.
  const Case cases[] = {
      {421, 0, false, {928, 111, 100, 104}, 28},
      {420, 1, true, {928, 111, 101, 104, 922}, 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "segment " << c.segment);
    PDF417 pdf;
    pdf.m_code = text(c.length);
    pdf.m_PDFMacroSegment = c.segment;
    pdf.m_PDFMacroSegmentCount = -1;
    pdf.m_PDFMacroLastSegment = c.last;
    pdf.m_PDFMacroFileId = {104};
    const Layout l = paint(pdf);
    EXPECT_EQ(l.rows, c.rows);
    const std::vector<int>& cw = pdf.codewords();
    // The descriptor includes the control block, so the block's last codeword is at end - 1,
    // directly before the error correction.
    const int end = cw[0];
    const int m = static_cast<int>(c.block.size());
    EXPECT_EQ(std::vector<int>(cw.begin() + end - m, cw.begin() + end), c.block);
    EXPECT_EQ(cw[end - m - 1], kPad);  // the pads come before the block
    EXPECT_EQ(end, 14 * c.rows - 32);
  }
}

TEST(PDF417Codewords, TextNotSplitHasNoControlBlock) {
  PDF417 pdf;
  pdf.m_code = text(100);
  paint(pdf);
  const std::vector<int>& cw = pdf.codewords();
  // Only the data region is searched, since 928 is also a possible error-correction value.
  EXPECT_EQ(std::count(cw.begin(), cw.begin() + cw[0], 928), 0);
  EXPECT_EQ(cw[cw[0] - 1], kPad);
}

TEST(PDF417Codewords, ErrorCorrectionCoversTheWholeSymbol) {
  // The reader mends a few wrong error-correction codewords without a word,
  // so they are checked here: descriptor, data, pads and control block.
  struct Case {
    int length;
    int level;
    int segment;
  };
  for (const Case& c : {Case{5, 4, -1}, Case{840, 4, -1}, Case{420, 4, 1}, Case{100, 0, -1},
                        Case{100, 8, 0}}) {
    SCOPED_TRACE(testing::Message() << c.length << " characters, level " << c.level);
    PDF417 pdf;
    pdf.m_code = text(c.length);
    pdf.setPdfECLevel(c.level);
    pdf.m_PDFMacroSegment = c.segment;
    pdf.m_PDFMacroLastSegment = c.segment == 1;
    pdf.m_PDFMacroFileId = {104};
    paint(pdf);
    // Level 0 gives 2 codewords, level 4 gives 32 and level 8 gives 512.
    const int ecCount = 2 << c.level;
    EXPECT_EQ(pdf.codewords()[0], static_cast<int>(pdf.codewords().size()) - ecCount);
    // A valid Reed-Solomon sequence has a zero syndrome at every root of its generator, so one
    // wrong codeword anywhere in the symbol shows up here.
    EXPECT_EQ(test::firstNonZeroSyndrome(pdf.codewords(), ecCount), 0);
  }
}

// Levels outside 0 to 8 are ignored, not clamped. At level 2 the text "ABC" is estimated at 2 + 2
// + 3 + 8 = 15 codewords, two rows, which the floor raises to three.
TEST(PDF417Codewords, ErrorCorrectionLevelSetting) {
  PDF417 pdf;
  EXPECT_EQ(pdf.ecLevel(), 4);
  pdf.setPdfECLevel(9);
  EXPECT_EQ(pdf.ecLevel(), 4);
  pdf.setPdfECLevel(-1);
  EXPECT_EQ(pdf.ecLevel(), 4);
  pdf.setPdfECLevel(2);
  pdf.m_code = "ABC";
  const Layout l = paint(pdf);
  EXPECT_EQ(l.rows, 3);
  EXPECT_EQ(l.descriptor, 42 - 8);
}

TEST(PDF417Refusal, TextsThatCannotBeEncodedExactlyDrawNothing) {
  // The defaults describe an unsplit symbol of 14 columns with no row limits set, so a case spells
  // out only the settings up to the one it tests.
  struct Case {
    const char* what;
    std::string code;
    PDF417Error error;
    int columns = 14;
    int maxRows = 0;
    int minRows = 0;
    int segment = -1;
    std::vector<int> fileId = {};
  };
  // The 65 letters in one column are refused on the estimate, 54 + 2 + 5 + 32 = 93 rows, although
  // 89 codewords would fit in 90. With a most row count of 10, 200 bytes need 2 + 165 + 2 = 169
  // data codewords against 108.
  const Case cases[] = {
      {"a character above 255", "Jos\xc3\xa9 \xc5\x81\xc3\xb3" "d\xc5\xba", PDF417Error::CharacterAboveByte},
      {"a character outside the basic plane", "\xf0\x9f\x98\x80", PDF417Error::CharacterAboveByte},
      {"a lone Latin-1 byte", "Jos\xe9", PDF417Error::InvalidText},
      {"an overlong form", "\xc0\x80", PDF417Error::InvalidText},
      {"a cut sequence", "ab\xc3", PDF417Error::InvalidText},
      {"one byte more than the longest symbol", text(1069), PDF417Error::TooLong},
      {"more than 90 rows", text(65), PDF417Error::TooLong, 1},
      {"a least row count above 90", "A", PDF417Error::TooLong, 1, 0, 91},
      // Ten rows of 14 hold 108 data codewords; the text is never cut short.
      {"more bytes than a most row count leaves room for", text(200), PDF417Error::TooLong, 14, 10},
      {"a segment index of six digits", "A", PDF417Error::MacroSetting, 14, 0, 0, 100000},
      {"a file identifier that is no data codeword", "A", PDF417Error::MacroSetting, 14, 0, 0, 0, {900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PDF417 pdf;
    ASSERT_TRUE(pdf.UserControl_Paint().ok);  // the previous symbol is replaced
    pdf.m_code = c.code;
    pdf.m_PDFColumns = c.columns;
    pdf.m_pdfMaxRows = c.maxRows;
    pdf.m_pdfRows = c.minRows;
    pdf.m_PDFMacroSegment = c.segment;
    pdf.m_PDFMacroFileId = c.fileId;
    const PDF417Result r = pdf.UserControl_Paint();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, c.error);
    EXPECT_FALSE(r.message.empty());
    // Nothing of the symbol painted at the top of the loop may remain, or an old drawing could be
    // taken for the refused text.
    EXPECT_TRUE(pdf.svgString().empty());
    EXPECT_EQ(pdf.runtimeRows(), 0);
  }
}

// The bytes C5 81 are U+0141; the position in the message counts from 1.
TEST(PDF417Refusal, MessageNamesTheCharacter) {
  PDF417 pdf;
  pdf.m_code = "Ab\xc5\x81";
  const PDF417Result r = pdf.UserControl_Paint();
  EXPECT_NE(r.message.find("U+0141"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("character 3"), std::string::npos) << r.message;
}

TEST(PDF417Text, CharactersUpTo255BecomeOneByteEach) {
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(pdf417TextBytes("A\xc3\xa9\xc3\xbf\xc2\x80", bytes).ok);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'A', 0xe9, 0xff, 0x80}));
  // The explicit length keeps the zero byte, at which a plain literal would end. The vector is
  // reused, so this also shows that earlier bytes are replaced, not appended to.
  ASSERT_TRUE(pdf417TextBytes(std::string("a\0b", 3), bytes).ok);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'a', 0, 'b'}));
}

TEST(PDF417Drawing, RowsOfTheLongestReturnSymbol) {
  PDF417 pdf;
  pdf.m_code = text(840);
  ASSERT_TRUE(pdf.UserControl_Paint().ok);
  ASSERT_EQ(pdf.runtimeRows(), 53);
  const std::vector<test::ReadRow> rows = test::readRows(pdf.svgString());
  ASSERT_EQ(rows.size(), 53u);
  const std::vector<int>& cw = pdf.codewords();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "row " << i);
    const test::ReadRow& row = rows[i];
    EXPECT_EQ(row.x, 10);
    EXPECT_EQ(row.y, 10 + 3 * static_cast<int>(i));
    // Start pattern 17, two indicators and 14 data columns of 17 each, stop pattern 18: 17 + 272 +
    // 18 = 307.
    EXPECT_EQ(row.endX, 320);  // 307 modules and 3 white units
    EXPECT_TRUE(row.startOk);
    EXPECT_TRUE(row.stopOk);
    ASSERT_EQ(row.codewords.size(), 16u);
    // The data columns, read back from the bars in the row's own cluster.
    EXPECT_EQ(std::vector<int>(row.codewords.begin() + 1, row.codewords.end() - 1),
              std::vector<int>(cw.begin() + 14 * i, cw.begin() + 14 * (i + 1)));
    // Indicators: 17 = (53 - 1) div 3 rows, 13 = 3 x 4 + (53 - 1) mod 3
    // for the level, 13 = 14 - 1 columns, rotated per cluster, plus 30 for
    // every three rows.
    const int g = 30 * static_cast<int>(i / 3);
    // Indexed by row mod 3, left then right. Row 4 has g = 30 and the pair {13, 17}, so it reads
    // 43 and 47.
    const int expected[3][2] = {{17, 13}, {13, 17}, {13, 13}};
    EXPECT_EQ(row.codewords.front(), g + expected[i % 3][0]);
    EXPECT_EQ(row.codewords.back(), g + expected[i % 3][1]);
  }
}

// The three values 1, 4 and 2 all differ, so a swap of any two is seen; in the 53-row symbol level
// and columns are both 13. Row 3 starts the next group of three: 30 + 1 on the left, 30 + 2 on the
// right.
TEST(PDF417Drawing, IndicatorsTellRowsLevelAndColumnsApart) {
  // 5 rows, 3 columns, level 1: rows value 1, level value 3 + 1, columns 2.
  PDF417 pdf;
  pdf.m_PDFColumns = 3;
  pdf.m_pdfRows = 5;
  pdf.setPdfECLevel(1);
  pdf.m_code = "AB";
  ASSERT_TRUE(pdf.UserControl_Paint().ok);
  const std::vector<test::ReadRow> rows = test::readRows(pdf.svgString());
  ASSERT_EQ(rows.size(), 5u);
  const int left[5] = {1, 4, 2, 31, 34};
  const int right[5] = {2, 1, 4, 32, 31};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rows[i].codewords.front(), left[i]) << "row " << i;
    EXPECT_EQ(rows[i].codewords.back(), right[i]) << "row " << i;
  }
}

TEST(PDF417Drawing, LineElementsAndBarHeight) {
  PDF417 pdf;
  pdf.m_code = "A";
  pdf.m_barHeight = 0;  // taken as 6
  ASSERT_TRUE(pdf.UserControl_Paint().ok);
  const std::string& svg = pdf.svgString();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
  // black bar of 8 modules, then a white one of 1.
  EXPECT_EQ(svg.rfind("<line x1=\"10\" y1=\"10\" x2=\"18\" y2=\"10\" "
                      "style=\"stroke:rgb(0,0,0);stroke-width:6;\" />"
                      "<line x1=\"18\" y1=\"10\" x2=\"19\" y2=\"10\" "
                      "style=\"stroke:rgb(255,255,255);stroke-width:6;\" />",
                      0),
            0u);
  const std::vector<test::ReadRow> rows = test::readRows(svg);
  ASSERT_EQ(rows.size(), 3u);
  // Rows are one bar height apart: 10 + 2 x 6.
  EXPECT_EQ(rows[2].y, 22);

  pdf.UserControl_Cls();
  EXPECT_TRUE(pdf.svgString().empty());
}

TEST(PDF417Drawing, ModuleWidthAndMargins) {
  PDF417 pdf;
  pdf.m_code = "A";
  pdf.m_barWidth = 2;
  pdf.m_leftMargin = 5;
  pdf.m_topMargin = 7;
  ASSERT_TRUE(pdf.UserControl_Paint().ok);
  bool ok = false;
  const std::vector<test::SvgLine> lines = test::parseSvgLines(pdf.svgString(), ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(lines.front().x1, 5);
  EXPECT_EQ(lines.front().x2, 21);  // start bar of 8 modules
  EXPECT_EQ(lines.front().y1, 7);
  // The module width scales the three white units after the stop pattern too, but not the margin:
  // 5 + 620 = 625.
  EXPECT_EQ(lines.back().x2, 5 + 2 * (307 + 3));
}

}  // namespace
}  // namespace ledger
