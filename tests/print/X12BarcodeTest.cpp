// The return's 2D head takes the template's kind-2 rows from form "X12":
// the number of statements, the street line with the rural route before
// the post office box, the entry date as eight digits; a name "X12" lacks
// gives an empty value.
#include <gtest/gtest.h>

#include <string>

#include "print/core/Barcode2D.h"
#include "tests/print/PrintFixture.h"

namespace ledger::testing {
namespace {

class X12Barcode : public PrintTest {};

TEST_F(X12Barcode, KindTwoRowsOfTheHeadAreTheVariables) {
  EXPECT_TRUE(enter("ID", "street", "12 Elm St"));
  EXPECT_TRUE(enter("ID", "PO_box", "45"));
  EXPECT_TRUE(enter("ID", "RR", "3"));
  EXPECT_TRUE(enter("ID", "entry_month", "7"));
  EXPECT_TRUE(enter("ID", "entry_day", "1"));
  write("2D",
        "4|0|@|T119\r\n"
        "2|2|N|SFDCount_2D\r\n"
        "30|2|@|street_2D\r\n"
        "8|2|@|entryDate_2D\r\n"
        "3|2|@|noSuchVariable\r\n");
  generate_2D(dir());
  const std::string body = std::string("T119") + "00" + "12 Elm St RR 3 PO Box 45      " + "20190701" + "   ";
  // The head follows the text's length; the return's lines come after it.
  EXPECT_EQ(barcodes().text[0].substr(4, body.size()), body);
}

}  // namespace
}  // namespace ledger::testing
