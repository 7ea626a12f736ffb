// A file saved while form T2091(IND) held only the fields other forms read:
// line 9954 then worded as the year of acquisition and line 9955 as the
// proceeds, both amounts. The form now takes line 9954 as the proceeds and
// line 9955 as a year; what fits is kept, what does not is refused.

#include <gtest/gtest.h>

#include <string>

#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

class ResidenceFile : public ProgramFormsTest {
 protected:
  // The file of a return whose T2091(IND) holds these two saved entries.
  std::string savedWith(const std::string& line9954, const std::string& line9955) {
    EXPECT_TRUE(enter("T2091(IND)", "line1", "7"));
    std::string text = taxFileText();
    const std::string years = "<field name=\"line1\" type=\"0\">7</field>";
    const auto at = text.find(years);
    EXPECT_NE(at, std::string::npos);
    text.insert(at + years.size(), "<field name=\"line9954\" type=\"0\">" + line9954 +
                                       "</field><field name=\"line9955\" type=\"0\">" + line9955 + "</field>");
    return text;
  }
};

TEST_F(ResidenceFile, AYearInLine9955IsKept) {
  writeFile(path("year.X19"), savedWith("2005", "2005"));
  startAgain();
  ASSERT_TRUE(loadXML(path("year.X19"))) << platform.alertsSaid();
  EXPECT_EQ(num("line9955", "T2091(IND)"), 2005);
  EXPECT_EQ(num("line9954", "T2091(IND)"), 2005);
  EXPECT_EQ(num("line9956", "T2091(IND)"), 7);
}

// Proceeds where a year now stands: the file is refused by name, and the
// return open before stays as it was.
TEST_F(ResidenceFile, ProceedsInLine9955RefuseTheFile) {
  writeFile(path("proceeds.X19"), savedWith("2005", "250000"));
  startAgain();
  ASSERT_TRUE(enter("T2091(IND)", "line1", "3"));
  platform.clear();
  EXPECT_FALSE(loadXML(path("proceeds.X19")));
  ASSERT_FALSE(platform.alertTexts().empty());
  const std::string message = platform.alertTexts().front();
  EXPECT_NE(message.find("The value of field line9955 on form T2091(IND) is refused"), std::string::npos) << message;
  EXPECT_EQ(num("line1", "T2091(IND)"), 3);
  EXPECT_EQ(num("line9956", "T2091(IND)"), 3);
}

}  // namespace
}  // namespace ledger::testing
