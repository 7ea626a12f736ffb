// The return's and the statements' barcode texts as the print page gets
// their symbols, read back by zxing-cpp: the symbols together carry the
// text exactly, one byte for each character.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "print/core/Barcode2D.h"
#include "print/core/Condense.h"
#include "print/core/PageFill.h"
#include "print/core/PrintLists.h"
#include "storage/WorkBook.h"
#include "tests/pdf417/SymbolReader.h"
#include "tests/print/PrintFixture.h"

namespace ledger {
namespace {

namespace fs = std::filesystem;

// The Latin-1 bytes of a UTF-8 text whose characters are all up to 255.
std::vector<std::uint8_t> latin1Bytes(const std::string& utf8) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out.push_back(c);
    } else {
      out.push_back(static_cast<std::uint8_t>(((c & 0x03) << 6) | (utf8[i + 1] & 0x3F)));
      ++i;
    }
  }
  return out;
}

class PrintedBarcodes : public testing::PrintTest {
 protected:
  // The drawings a page frame with these placeholders gets.
  std::vector<BarcodeEdit> printed(std::vector<std::string> placeholders) {
    ScanFrame frame;
    frame.svgParents = std::move(placeholders);
    const PageFill fill = fillPage({{frame}, {}}, *engine().current().form("T1")->copy(0), "T1");
    return fill.frames.at(0).barcodes;
  }
};

TEST_F(PrintedBarcodes, SplitReturnTextReadsBackAcrossItsTwoSymbols) {
  EXPECT_TRUE(enter("ID", "first_name", "J\xC3\xA9r\xC3\xB4me"));
  set("ID", "last_name", "W\xC5\x82odarczyk");  // the l with a stroke is written as l
  set("T1", "line10100", "52000");
  write("2D", "12|1|@|first_name,ID\r\n20|1|@|last_name,ID\r\n880|0|@|T119\r\n");
  generate_2D(dir());
  ASSERT_TRUE(barcodes().split[0]);
  const std::string text = barcodes().text[0] + barcodes().text[1];
  EXPECT_EQ(text.find("W\xC5\x82odarczyk"), std::string::npos);
  EXPECT_NE(text.find("Wlodarczyk"), std::string::npos);

  const auto drawn = printed({"PDF41700", "PDF41701"});
  ASSERT_EQ(drawn.size(), 2u);
  std::vector<std::uint8_t> read;
  for (int i = 0; i < 2; ++i) {
    const test::Decoded d = test::decodeSvg(drawn[static_cast<std::size_t>(i)].drawing);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.sequenceIndex, i);
    read.insert(read.end(), d.bytes.begin(), d.bytes.end());
  }
  EXPECT_EQ(read, latin1Bytes(text));
}

TEST_F(PrintedBarcodes, ShortReturnTextAndAStatementReadBack) {
  write("2D", "9|1|N|SIN,ID\r\n");
  EXPECT_TRUE(enter("ID", "SIN", "046454286"));
  use("T777");
  set("T777", "line9368", "1234");
  write("T777.2D", "1|0|@|SFD_number\r\n5|0|A |T777\r\n");
  generate_2D(dir());
  run_generate_SFD_2D(dir());
  ASSERT_FALSE(barcodes().split[0]);
  ASSERT_EQ(barcodes().text[2], "0022" "1T777 " "93681234" "-EOD");

  const auto drawn = printed({"PDF41700", "PDF41701", "PDF41710", "PDF41711"});
  ASSERT_EQ(drawn.size(), 4u);
  for (std::size_t slot : {0u, 2u}) {
    const test::Decoded d = test::decodeSvg(drawn[slot].drawing);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.bytes, latin1Bytes(barcodes().text[slot]));
  }
  EXPECT_EQ(drawn[1].drawing, "");  // no second symbol: the placeholder is cleared
  EXPECT_EQ(drawn[3].drawing, "");
}

// The principal residence statements through the program's own templates:
// the head (statement number, form, SIN), then the coded lines of the copy.
TEST_F(PrintedBarcodes, PrincipalResidenceStatementsReadBack) {
  const std::string help = engine().configDir + "/HelpFiles/";
  ASSERT_TRUE(enter("ID", "SIN", "046454286"));
  ASSERT_TRUE(enter("T2091(IND)", "line9954", "250000.40"));
  ASSERT_TRUE(enter("T2091(IND)", "line9955", "2005"));
  ASSERT_TRUE(enter("T2091(IND)", "line1", "3"));
  ASSERT_TRUE(enter("T2091(IND)", "line2", "4"));
  ASSERT_TRUE(enter("T1255", "line9954", "1000"));
  ASSERT_TRUE(enter("T1255", "line1", "1"));
  run_generate_SFD_2D(help);
  // Registration order: T1255 comes before T2091(IND). No year on T1255: no line 9955.
  ASSERT_EQ(barcodes().text[2], "0038" "1T1255046454286" "99541000-995601" "-EOD");
  ASSERT_EQ(barcodes().text[3], "0054" "2T2091(IND)046454286" "9954250000-99552005-995607" "-EOD");

  const auto drawn = printed({"PDF41710", "PDF41711"});
  ASSERT_EQ(drawn.size(), 2u);
  for (std::size_t slot : {0u, 1u}) {
    const test::Decoded d = test::decodeSvg(drawn[slot].drawing);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.bytes, latin1Bytes(barcodes().text[2 + slot]));
  }

  // No designated years: neither copy is a statement.
  for (const char* form : {"T2091(IND)", "T1255"})
    for (const char* line : {"line1", "line2"}) ASSERT_TRUE(enter(form, line, ""));
  barcodes() = {};
  run_generate_SFD_2D(help);
  EXPECT_EQ(barcodes().text[2], "");
  EXPECT_EQ(barcodes().text[3], "");
}

}  // namespace
}  // namespace ledger
