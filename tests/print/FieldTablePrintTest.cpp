// The 2D barcode and the condensed T1 of a worked return read through the
// return's own "Field" table: its types (whole dollars, cents), its value
// methods and the flags they raise.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "print/core/Barcode2D.h"
#include "print/core/Condense.h"
#include "print/core/PrintLists.h"
#include "storage/WorkBook.h"
#include "tests/print/PrintFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

class FieldTablePrint : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    // Every form keeps its lines as set, so the return holds exactly these.
    boot(registryCalculating({"Field"}));
    condenseTables() = {};
    EXPECT_TRUE(enter("T1", "line10100", "50000.40"));
    EXPECT_TRUE(enter("T1", "line43700", "8000"));
    EXPECT_TRUE(enter("S3", "line10700", "250"));
    use("T1-DD");
    EXPECT_TRUE(enter("T1-DD", "line460", "12345"));
  }
  std::string page(int n) {
    std::ifstream in(folder / ("T1-C-" + std::to_string(n) + ".htm"), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
};

TEST_F(FieldTablePrint, TheBarcodeCarriesTheReturnLinesByTheirTypes) {
  write("2D", "4|0|@|T119\r\n");
  generate_2D(dir());
  // 10100 in whole dollars, 10699 "1" for its partner 10700, the basic
  // personal amount 30000 as the T1 starts with it, 43700 in cents; the lines
  // that read nothing file no record.
  const std::string body = "T119" "1010050000" "-106991" "-10700250" "-3000012069" "-43700800000";
  EXPECT_EQ(barcodes().text[0], "0061" + body + "-EOD");
  EXPECT_EQ(body.size() + 8, 61u);
  EXPECT_FALSE(thisWorkBook().in2D);
}

TEST_F(FieldTablePrint, TheCondensedReturnShowsALineOfAPairAtZero) {
  write("T1-C.htm", "<html>\r\n<table>\r\n<!-- insert point -->\r\n</table>\r\n</html>\r\n");
  write("T1-C1.htm", "<html><table>\r\n");
  write("CONDENSE", "1|N|Total income\r\n5|10000\r\n5|10100\r\n5|10699\r\n5|10700\r\n5|43700\r\n");
  generate_condense(dir(), dir(), dir());
  const std::string p = page(3);
  const std::string input = "<input class='S0027' style='text-align:right; padding-right: 2px' type='text' name='' size='9' value='";
  // 10100, reported in whole dollars, prints its cents as the return holds them.
  EXPECT_NE(p.find("<td class='S0236'>10100</td>\r\n\t\t\t<td class='S0027' colspan='3'>\r\n\t\t\t" + input + "50,000.40'>"),
            std::string::npos)
      << p;
  // the pair's empty line is shown with an empty box
  EXPECT_NE(p.find("<td class='S0236'>10699</td>\r\n\t\t\t<td class='S0027' colspan='3'>\r\n\t\t\t" + input + "'>"),
            std::string::npos);
  EXPECT_NE(p.find(input + "250.00'>"), std::string::npos);
  EXPECT_NE(p.find(input + "8,000.00'>\r\n\t\t\t<td class='S0020'>&nbsp;&nbsp;&nbsp;&#8226;"), std::string::npos);
  EXPECT_EQ(p.find(">10000<"), std::string::npos);
}

// Each contribution line prints once, under the title of the schedule in use.
TEST_F(FieldTablePrint, ContributionLinesPrintOnceUnderTheirSchedule) {
  boot(registryCalculating({"Field", "Sfield", "Condense"}));
  condenseTables() = {};
  EXPECT_TRUE(enter("S8", "line50373", "44"));
  set("T4", "line50330", "12");
  write("T1-C.htm", "<html>\r\n<table>\r\n<!-- insert point -->\r\n</table>\r\n</html>\r\n");
  write("T1-C1.htm", "<html><table>\r\n");
  write("CONDENSE",
        "1|Y|CPP or QPP contributions\r\n2|Schedule 8\r\n5|50373_S8\r\n5|50330_S8\r\n"
        "2|RC381\r\n5|50373_RC381\r\n5|50330_RC381\r\n");
  auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  for (const char* rc381 : {"", "1"}) {
    set("S8", "RC381", rc381);
    generate_condense(dir(), dir(), dir());
    const std::string p = page(3);
    EXPECT_EQ(count(p, ">Schedule 8<"), *rc381 ? 0 : 1) << p;
    EXPECT_EQ(count(p, ">RC381<"), *rc381 ? 1 : 0) << p;
    EXPECT_EQ(count(p, "<td class='S0236'>50373</td>"), 1) << p;
    EXPECT_EQ(count(p, "<td class='S0236'>50330</td>"), 1) << p;
    EXPECT_EQ(count(p, "value='44.00'"), 1) << p;
    EXPECT_EQ(count(p, "value='12.00'"), 1) << p;
  }
}

}  // namespace
}  // namespace ledger::testing
