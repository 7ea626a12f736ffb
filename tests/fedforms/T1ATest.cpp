// Form T1A: the year's losses worked out from the T1 lines, the amounts
// carried back to the three preceding years held within each section's
// loss (refused above it, brought down when the year's figures change), and
// the balances left to carry forward.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

class T1A : public FedFormTest {
 protected:
  void SetUp() override { boot(registryCalculating({"T1A"})); }
  double t1a(const std::string& field) { return num(field, "T1A"); }
  // The T1's lines as it works them out: a loss is negative, which no page takes.
  void lines(const std::vector<std::pair<const char*, const char*>>& t1) {
    for (const auto& [line, amount] : t1) set("T1", line, amount);
  }
};

TEST_F(T1A, FarmingLossAloneGoesToSectionTwo) {
  lines({{"line14100", "-10000"}});
  EXPECT_DOUBLE_EQ(t1a("loss8"), 10000);
  EXPECT_DOUBLE_EQ(t1a("income8"), 0);
  EXPECT_DOUBLE_EQ(t1a("lineA"), 0);
  EXPECT_DOUBLE_EQ(t1a("lineC"), 0);
  EXPECT_DOUBLE_EQ(t1a("lineD"), 10000);
  EXPECT_DOUBLE_EQ(t1a("sectionII_line1"), 10000);
  EXPECT_DOUBLE_EQ(t1a("lineE"), 10000);
  EXPECT_DOUBLE_EQ(t1a("lineF"), 10000);
  EXPECT_DOUBLE_EQ(t1a("lineG"), 0);
  EXPECT_DOUBLE_EQ(t1a("lineI"), 10000);
  EXPECT_DOUBLE_EQ(t1a("sectionII_result"), 10000);
}

TEST_F(T1A, BusinessLossAboveEmploymentIncome) {
  lines({{"line10100", "5000"}, {"line13500", "-8000"}});
  EXPECT_DOUBLE_EQ(t1a("income1"), 5000);
  EXPECT_DOUBLE_EQ(t1a("loss5"), 8000);
  EXPECT_DOUBLE_EQ(t1a("lineA"), 5000);
  EXPECT_DOUBLE_EQ(t1a("lineB"), 8000);
  EXPECT_DOUBLE_EQ(t1a("lineC"), 5000);
  EXPECT_DOUBLE_EQ(t1a("lineD"), 3000);
  EXPECT_DOUBLE_EQ(t1a("lineE"), 0);
  EXPECT_DOUBLE_EQ(t1a("lineF"), 0);
  EXPECT_DOUBLE_EQ(t1a("lineG"), 3000);
  EXPECT_DOUBLE_EQ(t1a("sectionI_result"), 3000);
}

TEST_F(T1A, DeductionsAndOtherLosses) {
  // 20,000 employment less 1,000 dues; 2,000 RRSP deduction and a further
  // 500; 25,000 business loss and an entered 100 among the losses.
  lines({{"line10100", "20000"}, {"line21200", "1000"}, {"line20800", "2000"}, {"line13500", "-25000"}});
  EXPECT_TRUE(enter("T1A", "lineNote2", "500"));
  EXPECT_TRUE(enter("T1A", "loss16", "100"));
  EXPECT_DOUBLE_EQ(t1a("income1"), 19000);
  EXPECT_DOUBLE_EQ(t1a("income22"), 2000);
  EXPECT_DOUBLE_EQ(t1a("lineC"), 16500);  // 19,000 − 2,000 − 500
  EXPECT_DOUBLE_EQ(t1a("lineB"), 25100);
  EXPECT_DOUBLE_EQ(t1a("lineD"), 8600);
}

TEST_F(T1A, FarmingAndFishingNetted) {
  lines({{"line14100", "-4000"}, {"line14300", "1000"}});
  EXPECT_DOUBLE_EQ(t1a("sectionII_line1"), 3000);
  EXPECT_DOUBLE_EQ(t1a("sectionII_line2"), 0);
  lines({{"line14100", "4000"}, {"line14300", "-1000"}});
  EXPECT_DOUBLE_EQ(t1a("sectionII_line1"), 0);
  EXPECT_DOUBLE_EQ(t1a("sectionII_line2"), 3000);
  EXPECT_DOUBLE_EQ(t1a("lineE"), 0);
  lines({{"line14100", "0"}, {"line14300", "0"}});
  EXPECT_DOUBLE_EQ(t1a("income8"), 0);
  EXPECT_DOUBLE_EQ(t1a("loss8"), 0);
}

TEST_F(T1A, CarryBackWithinTheLossAvailable) {
  lines({{"line10100", "5000"}, {"line13500", "-8000"}});
  EXPECT_EQ(printNum("T1A"), -1);
  EXPECT_TRUE(enter("T1A", "line66250", "2000"));
  EXPECT_FALSE(enter("T1A", "line66260", "1500"));
  EXPECT_EQ(lastAlert(), "Exceed the total amount available to carry back.");
  EXPECT_TRUE(enter("T1A", "line66260", "1000"));
  EXPECT_DOUBLE_EQ(t1a("lineH"), 3000);
  EXPECT_DOUBLE_EQ(t1a("sectionI_result"), 0);
  EXPECT_EQ(printNum("T1A"), 0);
}

// Income rises after the lines were entered: the non-capital loss falls to
// 2,000 and the latest year's line comes down first.
TEST_F(T1A, LinesComeDownWhenTheIncomeRises) {
  lines({{"line10100", "5000"}, {"line13500", "-8000"}});
  ASSERT_TRUE(enter("T1A", "line66250", "1500"));
  ASSERT_TRUE(enter("T1A", "line66260", "1000"));
  ASSERT_TRUE(enter("T1A", "line66270", "500"));
  lines({{"line10100", "6000"}});
  EXPECT_DOUBLE_EQ(t1a("lineG"), 2000);
  EXPECT_DOUBLE_EQ(t1a("line66270"), 0);
  EXPECT_DOUBLE_EQ(t1a("line66260"), 500);
  EXPECT_DOUBLE_EQ(t1a("line66250"), 1500);
  EXPECT_DOUBLE_EQ(t1a("lineH"), 2000);
  EXPECT_DOUBLE_EQ(t1a("sectionI_result"), 0);
  lines({{"line10100", "9000"}});  // no loss left at all
  EXPECT_DOUBLE_EQ(t1a("lineH"), 0);
  EXPECT_EQ(printNum("T1A"), -1);
}

TEST_F(T1A, CapitalAndPropertyAndRestrictedFarmSections) {
  set("S3", "line19900", "-1200");  // losses, which no page takes
  copies("S3", 2);
  set("S3", "eighth_gain", "-300", 0);
  EXPECT_TRUE(enter("S3", "eighth_gain", "100", 1));
  set("T2042", "line14100_1", "-700");
  EXPECT_DOUBLE_EQ(t1a("lineM"), 1200);
  EXPECT_DOUBLE_EQ(t1a("lineO"), 200);
  EXPECT_DOUBLE_EQ(t1a("lineK"), 700);
  ASSERT_TRUE(enter("T1A", "line66380", "1200"));
  EXPECT_FALSE(enter("T1A", "line66420", "201"));
  ASSERT_TRUE(enter("T1A", "line66490", "300"));
  EXPECT_DOUBLE_EQ(t1a("sectionIII_result"), 0);
  EXPECT_DOUBLE_EQ(t1a("sectionV_result"), 400);
  EXPECT_EQ(printNum("T1A"), 0);
  set("T2042", "line14100_1", "-200");  // the restricted farm loss falls
  EXPECT_DOUBLE_EQ(t1a("line66490"), 200);
}

TEST_F(T1A, NameFromTheIdentificationForm) {
  EXPECT_TRUE(enter("ID", "first_name", "Ann"));
  EXPECT_TRUE(enter("ID", "last_name", "Lee"));
  EXPECT_EQ(disp("name", "T1A"), "Ann Lee");
  EXPECT_TRUE(enter("ID", "first_name", ""));
  EXPECT_TRUE(enter("ID", "last_name", ""));
  EXPECT_EQ(disp("name", "T1A"), " ");
}

}  // namespace
}  // namespace ledger::testing
