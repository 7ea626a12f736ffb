// A couple's two returns are worked out for one province of residence, as
// form ID keeps it: a file whose two returns give two provinces is refused
// with both named, and no such file is written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "interview/model/SpouseReturn.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

class CoupleProvince : public ProgramFormsTest {
 protected:
  // A couple living outside Canada, the spouse with employment income.
  void couple() {
    ASSERT_TRUE(enter("ID", "married", "X"));
    ASSERT_TRUE(enter("ID", "dec31_province", "NR"));
    interview::startSpouseReturn(10);
    engine().currTaxpayer = 1;
    ASSERT_TRUE(enter("ID", "DOB_year", "1980", 0, 1));
    ASSERT_TRUE(enter("T4", "box14", "48000", 0, 1));
    ASSERT_TRUE(enter("T4", "box22", "7000", 0, 1));
    engine().currTaxpayer = 0;
    ASSERT_EQ(disp("dec31_province", "ID", 0, 1), "NR");
  }
  std::string message() const { return platform.alertTexts().empty() ? std::string() : platform.lastAlertText(); }
};

const char kTwoProvinces[] =
    "The principal's return gives NR as the province of residence on December 31 and the spouse's "
    "return gives QC: a couple's two returns are worked out for one province.";

TEST_F(CoupleProvince, AFileWhoseReturnsGiveTwoProvincesIsRefusedWithBothNamed) {
  couple();
  std::string text = taxFileText();
  const std::string province = "<field name=\"dec31_province\" type=\"0\">NR</field>";
  const std::size_t spouse = text.find(province, text.find("<return>", text.find("</return>")));
  ASSERT_NE(spouse, std::string::npos);
  text.replace(spouse, province.size(), "<field name=\"dec31_province\" type=\"0\">QC</field>");
  writeFile(path("two.X19"), text);

  startAgain();
  ASSERT_TRUE(enter("T4", "box14", "1234"));
  platform.clear();
  EXPECT_FALSE(loadXML(path("two.X19")));
  ASSERT_FALSE(platform.alertTexts().empty());
  EXPECT_EQ(message(), "Failed to validate " + path("two.X19") + "\n" + kTwoProvinces);
  EXPECT_EQ(num("box14", "T4"), 1234) << "the work in progress stays as it was";
  EXPECT_EQ(engine().taxpayerNumber, 1);
}

// Returns that came to give two provinces outside the entry check are not
// saved: the file would not reopen.
TEST_F(CoupleProvince, ReturnsGivingTwoProvincesAreNotSaved) {
  couple();
  noReopenCheck("the returns give two provinces, which no file keeps");
  setFieldValue("QC", "dec31_province", "ID", "0", "1");
  platform.clear();
  EXPECT_FALSE(writeXML(path("two.X19")));
  ASSERT_FALSE(platform.alertTexts().empty());
  EXPECT_EQ(message(), std::string("Failed to save file.\n") + kTwoProvinces +
                           " Give both returns the same province and save again.");
  EXPECT_FALSE(std::filesystem::exists(path("two.X19")));
}

// One province for the couple opens, saves and reopens unchanged.
TEST_F(CoupleProvince, ACoupleOfOneProvinceReopensUnchanged) {
  couple();
  const double tax = num("line43500", "T1", 0, 1), credits = num("line35000", "T1", 0, 1);
  ASSERT_GT(tax, 0);
  ASSERT_TRUE(writeXML(path("one.X19")));
  startAgain();
  ASSERT_TRUE(loadXML(path("one.X19"))) << message();
  EXPECT_DOUBLE_EQ(num("line43500", "T1", 0, 1), tax);
  EXPECT_DOUBLE_EQ(num("line35000", "T1", 0, 1), credits);
  ASSERT_TRUE(writeXML(path("again.X19")));
  EXPECT_EQ(readFile(path("again.X19")), readFile(path("one.X19")));
}

}  // namespace
}  // namespace ledger::testing
