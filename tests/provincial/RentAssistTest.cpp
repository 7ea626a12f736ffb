// The Manitoba rent assistance slip RENTASST: one copy per slip, its
// shelter benefits added into MB479 line 61250, never printed.
#include <gtest/gtest.h>

#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

class RentAssist : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("MB", {"ID", "MB479", "RENTASST"}); }
};

TEST_F(RentAssist, EverySlipAddsItsShelterBenefit) {
  EXPECT_DOUBLE_EQ(value("MB479", "line61250"), 0);
  copies("RENTASST", 2);
  ASSERT_TRUE(enter("RENTASST", "shelter_benefit", "1200", 0));
  ASSERT_TRUE(enter("RENTASST", "payer_name", "Manitoba Housing", 0));
  ASSERT_TRUE(enter("RENTASST", "year", "2019", 0));
  ASSERT_TRUE(enter("RENTASST", "shelter_benefit", "800", 1));  // a slip the user added
  EXPECT_EQ(disp("CRATDDHTML", "RENTASST", 1), "");
  EXPECT_DOUBLE_EQ(value("MB479", "line61250"), 2000);
  ASSERT_TRUE(enter("RENTASST", "shelter_benefit", "", 0));
  EXPECT_DOUBLE_EQ(value("MB479", "line61250"), 800);
  EXPECT_EQ(printNum("RENTASST", 0), -1);
  EXPECT_EQ(printNum("RENTASST", 1), -1);
}

TEST_F(RentAssist, TheDownloadedTextStaysOffThePage) {
  const FieldData* f = copyOf("RENTASST")->field("CRATDDHTML");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(pageNumOf(f), 0);
  EXPECT_EQ(pageNumOf(copyOf("RENTASST")->field("shelter_benefit")), 1);
}

}  // namespace
}  // namespace ledger::testing
