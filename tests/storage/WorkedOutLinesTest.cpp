// A line worked out from an entry that was made and then emptied keeps what
// it worked out (one plus no years is one) after the return is saved and
// opened in a new run, on every copy of the form.

#include <gtest/gtest.h>

#include <string>

#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

class WorkedOutLines : public ProgramFormsTest {
 protected:
  void SetUp() override {
    ProgramFormsTest::SetUp();
    noReopenCheck("each case saves and opens its return in a new run itself");
  }
};

TEST_F(WorkedOutLines, OnePlusTheYearsDesignatedStaysWhenTheYearsAreEmptied) {
  // Line 19 is one plus line 3 (lines 1 and 2), line 28 one plus line 1,
  // worksheet line 23 one plus its line 3, worksheet line 32 one plus its
  // line 2 (line 2): with no years, each is 0 + 1 = 1.
  const char* const lines[] = {"line19", "line28", "ws_line23", "ws_line32"};
  for (const char* form : {"T2091(IND)", "T1255"})
    for (int copy : {0, 1}) {
      SCOPED_TRACE(std::string(form) + " copy " + std::to_string(copy + 1));
      startAgain();
      copies(form, 2);
      // Both copies hold a property, so each keeps its place in the file.
      for (int c : {0, 1}) ASSERT_TRUE(enter(form, "line7", std::to_string(250000 + c), c));
      for (const char* years : {"line1", "line2"}) {
        ASSERT_TRUE(enter(form, years, "4", copy));
        ASSERT_TRUE(enter(form, years, "", copy));
      }
      for (const char* line : lines) EXPECT_EQ(disp(line, form, copy), "1") << line;
      ASSERT_TRUE(writeXML(path("designation.X19"))) << platform.alertsSaid();
      startAgain();
      ASSERT_TRUE(loadXML(path("designation.X19"))) << platform.alertsSaid();
      for (const char* line : lines) EXPECT_EQ(disp(line, form, copy), "1") << line << " reopened";
      EXPECT_EQ(disp("line7", form, copy), copy == 0 ? "250,000.00" : "250,001.00");
    }
}

}  // namespace
}  // namespace ledger::testing
