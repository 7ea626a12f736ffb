// Values the program keeps off the pages (a slip's accumulators, say) are
// read from a file under the rule the writer writes them by: an amount that
// is no number is refused with the field named, never opened as nothing.

#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

class HeldValues : public ProgramFormsTest {
 protected:
  // A file of one T3 slip whose accumulator of box 45 holds `text`.
  std::string slipFile(const std::string& text) {
    const std::string file = path("held.X19");
    writeFile(file,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<file decimalSep=\".\" groupSep=\",\"><return>"
              "<form name=\"ID\"><formData index=\"1\"><field name=\"dec31_province\" type=\"0\">ON</field>"
              "</formData></form><form name=\"T3\"><formData index=\"1\"><field name=\"ibox45\" type=\"0\">" +
                  text + "</field></formData></form></return></file>");
    return file;
  }
};

TEST_F(HeldValues, AnAmountOffThePagesThatIsNoNumberIsRefusedWithItsField) {
  for (const char* text : {"abc", "12abc", "1.2.3", "--5", "5-", "1e5", ".", "-", "12,34.5.6"}) {
    SCOPED_TRACE(text);
    platform.clear();
    EXPECT_FALSE(loadXML(slipFile(text)));
    ASSERT_FALSE(platform.alertTexts().empty());
    EXPECT_NE(platform.lastAlertText().find("The value of field ibox45 on form T3 is refused: It is not a number."),
              std::string::npos)
        << platform.alertsSaid();
  }
}

TEST_F(HeldValues, AnAmountAsTheProgramWritesOneOpens) {
  for (const char* text : {"46.46", "-46.46", "1,234.50", "0", ".5", "7."}) {
    SCOPED_TRACE(text);
    platform.clear();
    EXPECT_TRUE(loadXML(slipFile(text))) << (platform.alertTexts().empty() ? "" : platform.lastAlertText());
  }
}

}  // namespace
}  // namespace ledger::testing
