// The donation and gift planner on a real couple: Ontario residents earning
// 60,000 each, with 3,000 and 1,000 of Canadian donations.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>

#include "engine/Start.h"
#include "engine/model/Engine.h"
#include "planner/core/DonationPlanner.h"
#include "review/core/ReviewClock.h"
#include "storage/WorkBook.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReturnPicture.h"

namespace ledger::testing {
namespace {

class DonationReturn : public EngineTest {
 protected:
  void SetUp() override {
    freshEngine(recording);
    startEngine();
    resetWorkBook();
    for (int ret = 0; ret < 2; ++ret) {
      engine().currTaxpayer = ret;
      ASSERT_TRUE(enter("ID", "married", "X", 0, ret));
    }
    engine().taxpayerNumber = 2;
    const char* donations[] = {"3000", "1000"};
    for (int ret = 0; ret < 2; ++ret) {
      engine().currTaxpayer = ret;
      ASSERT_TRUE(enter("ID", "DOB_year", "1980", 0, ret));
      ASSERT_TRUE(enter("ID", "dec31_province", "ON", 0, ret));
      ASSERT_TRUE(enter("T4", "box14", "60000", 0, ret));
      use("DONATION", ret);
      ASSERT_TRUE(enter("DONATION", "chart01_amount2", donations[ret], 0, ret));
    }
    engine().currTaxpayer = 0;
    thisWorkBook().saved = true;
  }
  double balance(int ret) { return num("line48400_48500", "T1", 0, ret); }

  RefileRecordingPlatform recording;
  std::unique_ptr<planner::ReturnAccess> returns = planner::engineReturns();
  planner::DonationPlanner planner{*returns};
};

TEST_F(DonationReturn, OpensOnlyWithDonationsToPlan) {
  EXPECT_TRUE(planner.mayOpen());
  EXPECT_TRUE(planner.hasDonations());
  for (int ret = 0; ret < 2; ++ret) ASSERT_TRUE(enter("DONATION", "chart01_amount2", "", 0, ret));
  EXPECT_FALSE(planner.hasDonations());
  EXPECT_EQ(recording.lastAlertText(),
            "Total donation and gift on tax return(s) are zero.\nPlease first enter your donation and gift before "
            "running Donation and Gift Planner.");
}

TEST_F(DonationReturn, SweepCancelAndCloseLeaveBothReturnsAsOpened) {
  const auto opened = returnPicture();
  planner.genList(560, 300);
  EXPECT_EQ(returnPicture(), opened);
  EXPECT_TRUE(thisWorkBook().saved);
  // T(0) 0 and T(20) half of the 4,000; the sliders at the top level, all claimed by return 1.
  EXPECT_DOUBLE_EQ(planner.levels()[0], 0);
  EXPECT_DOUBLE_EQ(planner.levels()[20], 2000);
  EXPECT_DOUBLE_EQ(planner.currMaxValue(), 2000);
  EXPECT_DOUBLE_EQ(planner.currValue(), -2000);
  EXPECT_EQ(planner.texts()[6], "4,000.00");
  EXPECT_EQ(planner.texts()[7], "0.00");
  EXPECT_TRUE(planner.texts()[3].empty());

  // A search stopped halfway puts back what the returns held before it.
  recording.answer(AlertAnswer::Yes);
  ASSERT_TRUE(planner.beginBestValue());
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(planner.bestValueStep());
  planner.cancelBestValue();
  EXPECT_FALSE(planner.searching());
  EXPECT_EQ(returnPicture(), opened);
  // Answered No, the search does nothing.
  recording.answer(AlertAnswer::No);
  EXPECT_FALSE(planner.beginBestValue());
  EXPECT_FALSE(planner.searching());

  planner.changeScroll2(500);
  planner.evaluate();
  recording.answer(AlertAnswer::No);
  EXPECT_FALSE(planner.apply());
  planner.close();
  EXPECT_EQ(returnPicture(), opened);
  EXPECT_TRUE(thisWorkBook().saved);
}

TEST_F(DonationReturn, ApplyAsksWithTheSavingAndCloseWritesTheClaim) {
  review::setClock([] { return std::int64_t{1588291200}; });  // April 30, 2020 in EST
  for (const char* ret : {"0", "1"}) setFieldValue("20200420", "returnNetfiled", "ID", "0", ret);
  thisWorkBook().saved = true;
  const double opened = balance(0) + balance(1);
  planner.genList(560, 300);
  // All 4,000 claimed by return 1: one more 200 at the higher rates,
  // 200 × (29 % − 15 %) federal and 200 × (11.16 % − 5.05 %) Ontario.
  recording.answer(AlertAnswer::Yes);
  ASSERT_TRUE(planner.apply());
  EXPECT_EQ(recording.lastAlertText(),
            "Do you want to apply current Donations and Gifts (shown in the planner) to the tax returns?\n\n"
            "(It will reduce your tax owing / increase your tax refund by: 40.22\n It will also increase your "
            "donation and gift carry forward by: CAD 0.00  USD 0.00)");
  EXPECT_FALSE(thisWorkBook().saved);
  planner.close();
  EXPECT_NEAR(balance(0) + balance(1), opened - 40.22, 0.005);
  EXPECT_DOUBLE_EQ(num("transferTo1", "DONATION", 0, 1), 1000);
  EXPECT_DOUBLE_EQ(num("transferTo1", "DONATION", 0, 0), 0);
  EXPECT_DOUBLE_EQ(num("chart04_carry", "DONATION", 0, 0), 0);
  EXPECT_FALSE(thisWorkBook().saved);
  for (int ret = 0; ret < 2; ++ret) EXPECT_EQ(disp("returnAmended", "ID", 0, ret), "2020-04-30") << ret;
  review::setClock({});
}

TEST_F(DonationReturn, BestValueClaimsEverythingOnOneReturn) {
  planner.genList(560, 300);
  recording.answer(AlertAnswer::Yes);
  ASSERT_TRUE(planner.beginBestValue());
  while (planner.bestValueStep()) {
  }
  // Nothing is better than claiming all 4,000 now on one return.
  EXPECT_NEAR(planner.currMaxValue(), 2000, 0.01);
  EXPECT_NEAR(std::fabs(planner.currValue()), 2000, 0.01);
  // Both rows filled: on the graph (the top level's edge column, where the
  // search ends) and evaluated, the two within a dollar of each other.
  const auto amount = [](std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return std::stod(text);
  };
  for (int k = 0; k < 3; ++k) {
    ASSERT_FALSE(planner.texts()[static_cast<std::size_t>(k)].empty()) << k;
    ASSERT_FALSE(planner.texts()[static_cast<std::size_t>(k + 3)].empty()) << k;
    EXPECT_NEAR(amount(planner.texts()[static_cast<std::size_t>(k)]),
                amount(planner.texts()[static_cast<std::size_t>(k + 3)]), 1.0)
        << k;
  }
  planner.close();
}

TEST_F(DonationReturn, SingleReturnClaimsEachLevelWhole) {
  engine().taxpayerNumber = 1;
  const auto opened = returnPicture();
  planner.genList(560, 300);
  EXPECT_EQ(returnPicture(), opened);
  EXPECT_FALSE(planner.couple());
  // Only its own 3,000: T(20) 1,500, and every column of a level the split −T.
  EXPECT_DOUBLE_EQ(planner.levels()[20], 1500);
  for (int i = 0; i < planner::kDonationLevels; ++i)
    for (int j = 0; j < planner::kDonationColumns; ++j)
      EXPECT_DOUBLE_EQ(planner.combined()[i][j].x, -planner.levels()[i]) << i << " " << j;
  // Half claimed: 1,500 carried forward, nothing transferred.
  planner.changeScroll2(750);
  planner.evaluate();
  EXPECT_DOUBLE_EQ(num("chart04_carry", "DONATION", 0, 0), 1500);
  EXPECT_DOUBLE_EQ(num("transferTo1", "DONATION", 0, 0), 0);
  EXPECT_EQ(planner.texts()[5], "0.00");
  EXPECT_EQ(planner.texts()[6], "1,500.00");
  planner.close();
  EXPECT_EQ(returnPicture(), opened);
}

}  // namespace
}  // namespace ledger::testing
