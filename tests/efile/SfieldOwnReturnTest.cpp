// The lines "Sfield" works out for a return read that return, whichever
// return of a couple is the current one when a change reaches them.
#include <gtest/gtest.h>

#include "engine/model/Engine.h"
#include "tests/efile/FilingFixture.h"

namespace ledger::testing {
namespace {

class SfieldOwnReturn : public FilingTest {
 protected:
  void SetUp() override {
    FilingTest::SetUp();
    engine().taxpayerNumber = 2;
    engine().currTaxpayer = 0;  // the principal's return is shown throughout
  }
};

// The spouse's return holds the pension amounts of T1WS (3,000 on line 1,
// 2,000 on line 5): its pension lines take the smaller, 2,000; the
// principal's return, which holds none, keeps 0.
TEST_F(SfieldOwnReturn, ThePensionLinesReadTheirOwnReturnsWorksheet) {
  given({{"T1WS", "line31400_line1", "3000", 0, 1}, {"T1WS", "line31400_line5_1", "2000", 0, 1}});
  EXPECT_EQ(num("line53440", "Sfield", 0, 1), 2000);
  EXPECT_EQ(num("spouse_line53440_1", "Sfield", 0, 1), 2000);
  EXPECT_EQ(num("line53440", "Sfield", 0, 0), 0);
}

// The CPP election stops for a spouse born in 1952 (67 at the end of 2019)
// who elected in June 2019, the principal born in 1980 being too young.
TEST_F(SfieldOwnReturn, TheCppElectionReadsItsOwnReturnsYearOfBirth) {
  ASSERT_TRUE(enter("ID", "DOB_year", "1980", 0, 0));
  ASSERT_TRUE(enter("ID", "DOB_year", "1952", 0, 1));
  given({{"S8", "CPT30_year", "2019", 0, 1}, {"S8", "CPT30_month", "6", 0, 1}});
  EXPECT_EQ(num("stopCPPElection", "Sfield", 0, 1), 1);
  EXPECT_EQ(num("stopCPPElection", "Sfield", 0, 0), 0);
}

}  // namespace
}  // namespace ledger::testing
