// A jurisdiction that takes part in a return only through income allocated
// to it on T2203 works its forms out from the return as it stands, whichever
// came first, the allocation or what the forms read, and the reopened return
// shows the same.

#include <gtest/gtest.h>

#include <string>

#include "forms/provincial/mj/OtherJurisdictions.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

class JurisdictionTakingPart : public ProgramFormsTest {
 protected:
  // An Ontario resident who also had income allocated to `code`.
  void allocate(const std::string& code) {
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    ASSERT_TRUE(enter("T2203", "column2_" + code, "5000"));
    ASSERT_TRUE(jurisdictionOnT2203(code, 0));
  }
  // A newcomer from August 8 who earned as much outside Canada as in it: the
  // personal amounts are prorated by the 146 days of residence out of 365.
  void newcomerFromAugust() {
    ASSERT_TRUE(enter("ID", "entry_month", "8"));
    ASSERT_TRUE(enter("ID", "entry_day", "8"));
    ASSERT_TRUE(enter("APPENDIX", "line52920", "10000"));
    ASSERT_TRUE(enter("APPENDIX", "line52930", "10000"));
  }
  void reopen() {
    TaxFile file;
    std::string message;
    ASSERT_TRUE(readTaxFileFromMemory(taxFileText(), "allocated.X19", file, message)) << message;
    openTaxFile(file, "allocated.X19");
  }
};

TEST_F(JurisdictionTakingPart, ItsFormsFollowTheReturnWhicheverCameFirst) {
  struct Case {
    const char* code;
    const char* form;
    // The basic personal amount × 146 / 365.
    const char* prorated;
    bool allocatedFirst;
  };
  // Alberta 19,369 × 146 / 365 = 7,747.60; British Columbia
  // 10,682 × 146 / 365 = 4,272.80.
  const Case cases[] = {
      {"AB", "AB428", "7,747.60", true},
      {"AB", "AB428", "7,747.60", false},
      {"BC", "BC428", "4,272.80", true},
      {"BC", "BC428", "4,272.80", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + (c.allocatedFirst ? ", allocated first" : ", allocated last"));
    startAgain();
    ASSERT_TRUE(enter("ID", "dec31_province", "ON"));
    ASSERT_TRUE(enter("ID", "DOB_year", "1980"));
    if (c.allocatedFirst) allocate(c.code);
    newcomerFromAugust();
    if (!c.allocatedFirst) allocate(c.code);
    EXPECT_EQ(disp("line58040", c.form), c.prorated);
    EXPECT_EQ(disp("line9", c.form), c.prorated);
    reopen();
    EXPECT_EQ(disp("line58040", c.form), c.prorated);
    EXPECT_EQ(disp("line9", c.form), c.prorated);
  }
}

}  // namespace
}  // namespace ledger::testing
