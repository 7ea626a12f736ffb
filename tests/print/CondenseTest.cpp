#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "print/core/Condense.h"
#include "storage/WorkBook.h"
#include "tests/print/FakeTable.h"
#include "tests/print/PrintFixture.h"
#include "tests/support/PlantedLink.h"

namespace ledger {
namespace {

namespace fs = std::filesystem;

using testing::FakeTable;

class Condensed : public testing::PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    write("T1-C.htm", "<html>\r\n<table>\r\n<!-- insert point -->\r\n</table>\r\n</html>\r\n");
    write("T1-C1.htm", "<html><table>\r\n");
    table = std::make_shared<FakeTable>();
    condenseTables() = {nullptr, table, nullptr};
  }
  std::string page(int n) {
    std::ifstream in(folder / ("T1-C-" + std::to_string(n) + ".htm"), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  void generate(const std::string& layout) {
    write("CONDENSE", layout);
    generate_condense(dir(), dir(), dir());
  }
  static int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  std::shared_ptr<FakeTable> table;
};

TEST_F(Condensed, AmountsOfDescribedLinesAndGridEntries) {
  table->add("10100", "$/C", "1234.5");
  table->add("12000", "$", "1234.5");
  table->add("45300", "$/C", "0.01");
  table->add("35000", "$", "2442.46");
  generate("1|N|Total income\r\n3|10100|Employment income\r\n5|12000\r\n5|45300\r\n5|35000\r\n");
  const std::string p = page(3);
  EXPECT_NE(p.find("\t\t\t<td height='17' class='S0151' colspan='22' style='height:12.75pt'>"
                   "Employment income</td>\r\n\t\t\t<td class='S0236'>10100</td>\r\n"
                   "\t\t\t<td class='S0027' colspan='3'>\r\n\t\t\t<input class='S0027' "
                   "style='text-align:right; padding-right: 2px' type='text' name='' size='9' "
                   "value='1,234&#9474;50'>\r\n\t\t\t</td>\r\n"
                   "\t\t\t<td class='S0020'>&nbsp;&nbsp;&nbsp;&#8226;</td>\n"),
            std::string::npos)
      << p;
  // A line the tables report in whole dollars prints its cents all the same.
  EXPECT_NE(p.find("value='1,234.50'>\r\n\t\t\t<td class='S0020'>&nbsp;&nbsp;&nbsp;</td>\n"),
            std::string::npos);
  EXPECT_NE(p.find("value='2,442.46'>\r\n\t\t\t<td class='S0020'>&nbsp;&nbsp;&nbsp;</td>\n"),
            std::string::npos);
  EXPECT_NE(p.find("value='1.00'>\r\n\t\t\t<td class='S0020'>&nbsp;&nbsp;&nbsp;&#8226;</td>\n"),
            std::string::npos);
  // The title prints once, with its two introduction lines; the head and tail frame the rows.
  EXPECT_EQ(count(p, "class='S0053'"), 1);
  EXPECT_EQ(count(p, "class='S0526'"), 2);
  EXPECT_EQ(p.rfind("<html>\r\n<table>\r\n", 0), 0u);
  EXPECT_NE(p.find("</table>\r\n</html>\r\n"), std::string::npos);
  EXPECT_EQ(p.find("insert point"), std::string::npos);
  EXPECT_EQ(thisWorkBook().pageCount, 1);
}

// The condensed sheets are pages the run names itself: a link planted at
// a sheet's name is replaced by the sheet, never written through.
TEST_F(Condensed, ASheetReplacesALinkPlantedAtItsName) {
  const testing::PlantedLink link((folder / "T1-C-3.htm").string());
  ASSERT_TRUE(link.planted());
  table->add("10100", "$/C", "1234.5");
  generate("3|10100|Employment income\r\n");
  EXPECT_TRUE(link.replaced());
  EXPECT_TRUE(link.letterIntact());
  EXPECT_NE(page(3).find("Employment income"), std::string::npos);
}

TEST_F(Condensed, ZeroLinesAndForeignProvinceItemsAreLeftOut) {
  engine().currProvince = "MB";
  table->add("10100", "$/C", "0");
  table->add("58000", "$/C", "250");
  generate("1|N|Empty section\r\n3|10100|Employment income\r\n"
           "1|N|Credits\r\n5|58000,ON\r\n5|10100\r\n");
  const std::string p = page(3);
  EXPECT_EQ(p.find("Empty section"), std::string::npos);
  EXPECT_EQ(p.find("Credits"), std::string::npos);  // nothing printed under it
  EXPECT_EQ(p.find("58000"), std::string::npos);
}

TEST_F(Condensed, SevenGridEntriesMakeTwoRowsClosedWithEmptyEntries) {
  std::string layout = "1|N|Refund\r\n";
  for (int i = 1; i <= 7; ++i) {
    table->add("4000" + std::to_string(i), "$/C", "10");
    layout += "5|4000" + std::to_string(i) + "\r\n";
  }
  generate(layout + "1|N|Next\r\n");
  const std::string p = page(3);
  EXPECT_EQ(count(p, "<td height='17' class='S0009' style='height:12.75pt'></td>"), 2);
  EXPECT_EQ(count(p, "\t\t\t<td class='S0235' align='right'></td>\r\n"), 3);
}

TEST_F(Condensed, ScheduleEightOrRC381SubSection) {
  table->add("22215", "$/C", "100");
  const std::string layout = "1|Y|Deductions\r\n2|RC381\r\n5|22215\r\n2|Schedule 8\r\n5|22215\r\n";
  generate(layout);
  EXPECT_NE(page(3).find(">Schedule 8</td>"), std::string::npos);
  EXPECT_EQ(page(3).find(">RC381</td>"), std::string::npos);
  use("S8");
  setFieldValue("1", "RC381", "S8");
  ASSERT_EQ(getFieldValue("RC381", "S8").num(), 1);
  generate(layout);
  EXPECT_NE(page(3).find(">RC381</td>"), std::string::npos);
  EXPECT_EQ(page(3).find(">Schedule 8</td>"), std::string::npos);
}

// A described line printed even when zero shows its number in the dark
// number box, whichever table knows it: net income (23600), which the
// "Condense" table knows, printed as plain text that the amount box cut.
TEST_F(Condensed, NetIncomeLineNumberStandsInItsBoxLikeTheOthers) {
  auto condense = std::make_shared<FakeTable>();
  condense->add("23600", "$/C", "49930.25");
  table->add("15000", "$/C", "50000");
  condenseTables() = {condense, table, nullptr};
  generate("1|N|Net income\r\n6|15000|Total income\r\n6|23600|Net income\r\n6.1|23600|Net income again\r\n");
  const std::string p = page(3);
  EXPECT_EQ(count(p, "<td class='S0236'>15000</td>"), 1) << p;
  EXPECT_EQ(count(p, "<td class='S0236'>23600</td>"), 2) << p;
  EXPECT_EQ(count(p, "<td class='S0065'>2"), 0) << p;
  EXPECT_NE(p.find("value='49,930&#9474;25'"), std::string::npos) << p;
}

TEST_F(Condensed, FullPageOverflowsOntoTheNextPageFile) {
  // Height starts at 102; the title takes 34 (136); each line 17.
  // 38 lines reach 782, line 39 reaches 799 and the 40th (816) overflows.
  std::string layout = "1|N|Lines\r\n";
  for (int i = 0; i < 41; ++i) {
    const std::string n = std::to_string(10000 + i);
    table->add(n, "$/C", "5");
    layout += "6|" + n + "|Line " + n + "\r\n";
  }
  generate(layout);
  EXPECT_EQ(thisWorkBook().pageCount, 2);
  EXPECT_EQ(thisWorkBook().currCondense, 4);
  EXPECT_NE(page(3).find("Line 10038"), std::string::npos);
  EXPECT_EQ(page(3).find("Line 10039"), std::string::npos);
  const std::string next = page(4);
  EXPECT_EQ(next.rfind("<html><table>\r\n", 0), 0u);
  EXPECT_NE(next.find("Line 10039"), std::string::npos);
  // The last page is padded up to 900 with blank rows: 34 + 17 ... from 17 + 17 * 2.
  EXPECT_EQ(count(next, "colspan='28'"), (900 - 51 + 16) / 17);
  EXPECT_EQ(count(next, "class='S0724' colspan='25'"), 5);
}

// Every sheet of the condensed return heads with its title and the
// return's number, the sheets after the first too: they once carried only
// the name and the page number.
TEST_F(Condensed, EverySheetCarriesTheReturnsTitleAndNumber) {
  const char* config = std::getenv("LEDGER_CONFIG_DIR");
  const fs::path forms = fs::path(config && *config ? config : LEDGER_BUILD_CONFIG_DIR) / "Forms";
  for (const char* page : {"T1-C.htm", "T1-C1.htm"}) {
    std::ifstream in(forms / page, std::ios::binary);
    ASSERT_TRUE(in) << page;
    write(page, std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  }
  ASSERT_TRUE(enter("ID", "dec31_province", "ON"));
  std::string layout = "1|N|Lines\r\n";
  for (int i = 0; i < 90; ++i) {
    const std::string n = std::to_string(10000 + i);
    table->add(n, "$/C", "5");
    layout += "6|" + n + "|Line " + n + "\r\n";
  }
  generate(layout);
  ASSERT_EQ(thisWorkBook().currCondense, 5) << "three sheets";
  for (int sheet = 3; sheet <= 5; ++sheet) {
    const std::string p = page(sheet);
    EXPECT_NE(p.find("<span class=\"form-number\">5006-R</span><h1>Income Tax and Benefit Return (condensed)</h1>"),
              std::string::npos)
        << "sheet " << sheet << ": " << p.substr(0, 2000);
  }
}

TEST_F(Condensed, UnknownLinesAndNumbersAreReported) {
  generate("9|x\r\n# comment\r\n\r\n3|99999|Nothing\r\n");
  ASSERT_EQ(platform.alerts.size(), 2u);
  EXPECT_EQ(platform.alerts[0].text, "Undefined first parameter: 9");
  EXPECT_EQ(platform.alerts[1].text, "Undefined field number: 99999");
}

TEST(GroupedNumber, CommasAndRounding) {
  EXPECT_EQ(groupedNumber(1234567.125, 2), "1,234,567.13");
  EXPECT_EQ(groupedNumber(-1234.5, 0), "-1,235");
  EXPECT_EQ(groupedNumber(0, 2), "0.00");
  EXPECT_EQ(groupedNumber(999.995, 2), "1,000.00");
}

// A desktop with a comma-decimal number locale (fr_CA, that of many filers)
// prints the same amounts: the point is found and the cents stay cents.
TEST(GroupedNumber, TheSameUnderACommaDecimalLocale) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "fr_CA.UTF-8")) GTEST_SKIP() << "no fr_CA.UTF-8 locale here";
  const std::string amount = groupedNumber(1234567.125, 2);
  const std::string whole = groupedNumber(-1234.5, 0);
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_EQ(amount, "1,234,567.13");
  EXPECT_EQ(whole, "-1,235");
}

}  // namespace
}  // namespace ledger
