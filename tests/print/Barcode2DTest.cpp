#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "print/core/Barcode2D.h"
#include "print/core/Condense.h"
#include "print/core/PrintLists.h"
#include "storage/WorkBook.h"
#include "tests/print/FakeTable.h"
#include "tests/print/PrintFixture.h"

namespace ledger {
namespace {

namespace fs = std::filesystem;

using testing::FakeTable;

class BarcodeText : public testing::PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    field = std::make_shared<FakeTable>();
    sfield = std::make_shared<FakeTable>();
    condenseTables() = {nullptr, field, sfield};
  }
  // The return's text from a template of one literal line of width w.
  void literal(int w) {
    write("2D", std::to_string(w) + "|0|@|X\r\n");
    generate_2D(dir());
  }
  std::shared_ptr<FakeTable> field, sfield;
};

TEST_F(BarcodeText, HeadAndRecordsOfAWorkedReturn) {
  EXPECT_TRUE(enter("ID", "SIN", "046454286"));
  EXPECT_TRUE(enter("ID", "last_name", "Lee"));
  EXPECT_TRUE(enter("ID", "DOB_year", "1985"));
  set("T1", "line10100", "1234.56");
  write("2D",
        "# head\r\n"
        "4|0|@|T119\r\n"
        "\r\n"
        "9|1|N|SIN,ID\r\n"
        "10|1|@|last_name,ID\r\n"
        "5|1|N|DOB_year,ID\r\n"
        "6|1|A|line10100,T1\r\n"
        "3|0|$+|-5\r\n");
  field->add("10100", "$/C", "50000.25");
  field->add("12000", "$", "-12.5");
  field->add("12100", "$", "0");          // nothing to report: no record, no separator
  field->add("13000", "$", "-0.4");
  field->add("30000", "A", "A1B-2C3 4D");
  field->add("45000", "M", "3");
  field->add("46000", "A", "");
  sfield->add("58080", "$/C", "7.5");
  sfield->add("60491", "A", "Y-1");       // writes its own value
  sfield->add("60496", "A", "");
  generate_2D(dir());
  // The T1 amount 1234.56 reads as 1234 (cut before the point), fitted to 6 as "1234  ".
  const std::string body = std::string("T119") + "046454286" + "Lee       " + "01985" + "1234  " +
                           "000" + "101005000025" + "-12000&13" + "-13000&0" + "-30000A1B2C34D" +
                           "-4500003" + "-58080750" + "-60491Y1";
  EXPECT_EQ(barcodes().text[0], format("%04d", static_cast<int>(body.size()) + 8) + body + "-EOD");
  EXPECT_EQ(barcodes().text[1], "");
  EXPECT_FALSE(barcodes().split[0]);
  EXPECT_FALSE(thisWorkBook().in2D);
  EXPECT_TRUE(platform.alerts.empty());
}

TEST_F(BarcodeText, KindOneNumbersKeepOneDecimalOnly) {
  set("T1", "line10100", "1234.5");
  write("2D", "6|1|@|line10100,T1\r\n");
  generate_2D(dir());
  EXPECT_EQ(barcodes().text[0], "0014" "1234.5" "-EOD");
}

TEST_F(BarcodeText, OneSymbolTwoHalvesOrNone) {
  struct Case {
    int length;
    std::size_t first, second;
  } cases[] = {{840, 840, 0}, {841, 421, 420}, {842, 422, 420}, {1337, 669, 668}, {1338, 0, 0}};
  for (const Case& c : cases) {
    barcodes() = {};
    literal(c.length - 8);
    EXPECT_EQ(barcodes().text[0].size(), c.first) << c.length;
    EXPECT_EQ(barcodes().text[1].size(), c.second) << c.length;
    EXPECT_EQ(barcodes().split[0], c.second != 0) << c.length;
    if (c.first) { EXPECT_EQ(barcodes().text[0].substr(0, 4), format("%04d", c.length)); }
  }
}

// The length in front counts the whole text, also after a value that did not fit its width.
TEST_F(BarcodeText, LengthCountsAValueLongerThanItsWidth) {
  write("2D", "3|0|N|12345\r\n2|0|N|7\r\n");
  generate_2D(dir());
  EXPECT_EQ(barcodes().text[0], "0015" "12345" "07" "-EOD");
  ASSERT_EQ(platform.alerts.size(), 1u);
  EXPECT_EQ(platform.alerts[0].text, "Field over size: 12345");
}

// Characters are counted and cut as characters, never as bytes of their
// encoding; a letter outside Latin-1 is written as its base letter.
TEST_F(BarcodeText, LatinOneCharacters) {
  EXPECT_EQ(latin1Text("\xC5\x81" "ukasz \xC3\x96" "d\xC3\xB6" "n \xE2\x82\xAC"), "Lukasz \xC3\x96" "d\xC3\xB6" "n ?");
  EXPECT_EQ(latin1Text("a\xFF" "b"), "a?b");
  set("ID", "last_name", "\xC3\x89" "lodie \xC5\xBB" "ak");
  write("2D", "8|1|@|last_name,ID\r\n");
  generate_2D(dir());
  EXPECT_EQ(barcodes().text[0], "0016" "\xC3\x89" "lodie Z" "-EOD");

  // A split text whose cut falls after a two-byte character.
  std::string name(420, 'a');
  name += "\xC3\xA9";
  name += std::string(500, 'b');
  EXPECT_TRUE(enter("ID", "last_name", name));
  write("2D", "921|1|@|last_name,ID\r\n");
  generate_2D(dir());
  ASSERT_TRUE(barcodes().split[0]);
  EXPECT_EQ(charCount(barcodes().text[0]), 465u);  // N = 929
  EXPECT_EQ(charCount(barcodes().text[1]), 464u);
  EXPECT_EQ(barcodes().text[0] + barcodes().text[1], "0929" + name + "-EOD");
}

TEST_F(BarcodeText, TemplateAndTableErrorsAreReported) {
  write("2D", "2|7|@|x\r\n2|0|Q|ab\r\nshort|line\r\n");
  field->add("10100", "X", "5");
  generate_2D(dir());
  ASSERT_EQ(platform.alerts.size(), 3u);
  EXPECT_EQ(platform.alerts[0].text, "Undefined second parameter: 7");
  EXPECT_EQ(platform.alerts[1].text, "Undefined third parameter: Q");
  EXPECT_EQ(platform.alerts[2].text, "Undefined field type on form Field: X");
  EXPECT_EQ(barcodes().text[0], "0017" "  " "ab" "10100" "-EOD");
}

TEST_F(BarcodeText, ProvincialSourcesOfAMultipleJurisdictionReturn) {
  engine().currProvince = "ON";
  use("ON428");
  use("ON428MJ");
  use("T2203");
  set("ON428", "line62140", "100");
  sfield->addSource("58000", "$", "(line62140,province,ON428,ON428MJ)");
  generate_2D(dir());
  EXPECT_EQ(barcodes().text[0], "0016" "58000100" "-EOD");

  // Becoming a multiple-jurisdiction return works its forms out again: the
  // line the barcode takes is stored after.
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  set("ON428MJ", "line62140", "200");
  set("T2203", "line52150", "5000");  // income allocated to Ontario
  generate_2D(dir());
  EXPECT_EQ(barcodes().text[0], "0016" "58000200" "-EOD");
}

class StatementText : public BarcodeText {};

TEST_F(StatementText, OneOrTwoStatementsInTheSecondPair) {
  use("T777");
  use("TL2");
  set("T777", "line9368", "1234");
  set("TL2", "line12", "50");
  set("TL2", "line8523", "300");
  ASSERT_EQ(disp("netfile", "T777"), "2");
  ASSERT_EQ(disp("netfile", "TL2"), "2");
  write("T777.2D", "1|0|A |SFD_number\r\n4|0|A |T777\r\n3|0|N |0\r\n3|0|A+| \r\n");
  write("TL2.2D", "1|0|A |SFD_number\r\n");
  run_generate_SFD_2D(dir());
  // Registration order: T777 comes before TL2.
  EXPECT_EQ(barcodes().text[2], "0027" "1" "T777" "   " "000" "93681234" "-EOD");
  EXPECT_EQ(barcodes().text[3], "0016" "2" "8523300" "-EOD");
  EXPECT_FALSE(barcodes().split[2]);

  // A first statement that needs both symbols leaves no room for the second.
  write("T777.2D", "900|0|A |x\r\n");
  barcodes() = {};
  run_generate_SFD_2D(dir());
  EXPECT_EQ(barcodes().text[2], "");
  EXPECT_EQ(barcodes().text[3], "");

  // Alone, it fills the pair as two halves.
  set("TL2", "line12", "0");
  ASSERT_EQ(disp("netfile", "TL2"), "");
  barcodes() = {};
  run_generate_SFD_2D(dir());
  EXPECT_EQ(charCount(barcodes().text[2]) + charCount(barcodes().text[3]), 916u);
  EXPECT_TRUE(barcodes().split[2]);
  EXPECT_TRUE(barcodes().split[3]);
}

// Every description the program ships is one its writer takes: no line of
// the return's "2D" or of a statement's "<form>.2D" raises a message, and
// each statement's text starts with its length and its statement number.
TEST_F(StatementText, EveryShippedDescriptionIsTheWritersOwn) {
  const std::string help = std::string(LEDGER_SOURCE_CONFIG_DIR) + "/HelpFiles/";
  generate_2D(help);
  EXPECT_TRUE(platform.alerts.empty()) << "2D: " << platform.alerts.front().text;
  EXPECT_FALSE(barcodes().text[0].empty());
  int statements = 0;
  for (const auto& entry : fs::directory_iterator(help)) {
    if (entry.path().extension() != ".2D") continue;
    const std::string form = entry.path().stem().string();
    ++statements;
    use(form);
    FormBase* type = engine().current().form(form);
    ASSERT_TRUE(type && type->copy(0)) << form;
    platform.alerts.clear();
    barcodes() = {};
    ASSERT_EQ(generate_2D_SFD(*type->copy(0), 1, help), 1) << form;
    for (const auto& alert : platform.alerts) ADD_FAILURE() << form << ": " << alert.text;
    const std::string& text = barcodes().text[3];
    ASSERT_GT(text.size(), 5u) << form;
    EXPECT_EQ(text.substr(0, 4), format("%04d", static_cast<int>(charCount(text)))) << form;
    EXPECT_EQ(text[4], '2') << form;
  }
  EXPECT_EQ(statements, 8);
}

}  // namespace
}  // namespace ledger
