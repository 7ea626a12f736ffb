// The pension splitter and the medical expenses planner on a real couple:
// both Ontario residents of 69, pensions of 40,000 and 5,000.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Start.h"
#include "engine/model/Engine.h"
#include "planner/core/CouplePlanners.h"
#include "review/core/ReviewClock.h"
#include "storage/WorkBook.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReturnPicture.h"

namespace ledger::testing {
namespace {

// Puts the couple into a fresh engine before each test, with the larger pension on return 0, the
// one being edited. Tests build their own planner on `returns`, which reaches the engine's real
// fields, so what a planner writes can be read back with num(). `recording` supplies the answers
// to alerts and keeps their text.
class CoupleReturn : public EngineTest {
 protected:
  void SetUp() override {
    freshEngine(recording);
    startEngine();
    resetWorkBook();
    // The marital status first: a couple's file keeps it.
    for (int ret = 0; ret < 2; ++ret) {
      engine().currTaxpayer = ret;
      ASSERT_TRUE(enter("ID", "married", "X", 0, ret));
    }
    engine().taxpayerNumber = 2;
    const char* pensions[] = {"40000", "5000"};
    for (int ret = 0; ret < 2; ++ret) {
      engine().currTaxpayer = ret;
      ASSERT_TRUE(enter("ID", "DOB_year", "1950", 0, ret));
      ASSERT_TRUE(enter("ID", "dec31_province", "ON", 0, ret));
      ASSERT_TRUE(enter("T4A", "box016", pensions[ret], 0, ret));
    }
    engine().currTaxpayer = 0;
    use("T1032");
  }
  double balance(int ret) { return num("line48400_48500", "T1", 0, ret); }

  RefileRecordingPlatform recording;
  std::unique_ptr<planner::ReturnAccess> returns = planner::engineReturns();
};

// The family balance at a split-pension amount, line G written as the planner writes it.
double familyAt(double g) {
  // The write comes first because both balances depend on it. Line G is left at g, so each call
  // replaces the amount the one before it wrote.
  setFieldValue(planner::fixedText(g), "lineG", "T1032", "0", "0");
  return getFieldValue("line48400_48500", "T1", "0", "0").num() + getFieldValue("line48400_48500", "T1", "0", "1").num();
}

TEST_F(CoupleReturn, PensionSplitterOpensOnlyForACouple) {
  planner::PensionPlanner pension{*returns};
  // The same planner is asked twice: mayOpen goes by the number of returns at the time of the
  // call, not at construction.
  engine().taxpayerNumber = 1;
  EXPECT_FALSE(pension.mayOpen());
  EXPECT_EQ(recording.lastAlertText(),
            "To use Pension Splitter, you must use joint spousal returns.\nPlease first add your spouse's tax return "
            "before running Pension Splitter.");
  engine().taxpayerNumber = 2;
  EXPECT_TRUE(pension.mayOpen());
  // Half of the 40,000 pension may be split.
  EXPECT_DOUBLE_EQ(num("lineF", "T1032"), 20000);
  EXPECT_TRUE(pension.hasPension());
}

TEST_F(CoupleReturn, BestSplitIsTheLowestFamilyBalanceToTheCent) {
  planner::PensionPlanner pension{*returns};
  pension.genList(400, 200);
  pension.bestValue();
  const double found = pension.sweep().currValue;
  EXPECT_GE(found, 0);
  EXPECT_LE(found, 20000);
  // Trying every cent from 0 to 20,000 would take two million evaluations; the bound holds the
  // search to a tiny part of that.
  EXPECT_LE(pension.evaluations(), 130);
  // Line G holds it, and no cent within five dollars of it does better.
  EXPECT_DOUBLE_EQ(num("lineG", "T1032"), std::round(found * 100) / 100);
  // The found amount goes through familyAt like its neighbours, so both sides of the comparison
  // are written and calculated in the same way.
  const double best = familyAt(found);
  for (int cents = -500; cents <= 500; ++cents) {
    const double g = found + cents / 100.0;
    // Amounts outside 0 to line F are no valid split. If the best were 20,000 itself, only the 501
    // amounts from 19,995 up to it would be tried.
    if (g < 0 || g > 20000) continue;
    EXPECT_GE(familyAt(g), best) << g;
  }
  // Splitting pays: the family does better than with nothing split.
  EXPECT_LT(best, pension.sweep().points[0].y);
  // Closed after the checks, since without Apply it puts line G back as opened.
  pension.close();
}

TEST_F(CoupleReturn, CloseWithoutApplyLeavesBothReturnsAsOpened) {
  // Set after the fixture's entries, so that the last check shows whether the planner itself
  // marked the file as changed.
  thisWorkBook().saved = true;
  const auto opened = returnPicture();
  planner::PensionPlanner pension{*returns};
  pension.genList(400, 200);
  EXPECT_EQ(returnPicture(), opened);
  pension.changeScroll(pension.sweep().slider.maximum / 2);
  pension.evaluate();
  pension.bestValue();
  recording.answer(AlertAnswer::No);
  EXPECT_FALSE(pension.apply());
  pension.close();
  EXPECT_EQ(returnPicture(), opened);
  EXPECT_TRUE(thisWorkBook().saved);
}

TEST_F(CoupleReturn, ApplyThenCloseStampsBothFiledReturns) {
  review::setClock([] { return std::int64_t{1588291200}; });  // 2020-05-01 00:00 UTC: April 30 in EST
  // Both returns carry a filing date, which makes the later change an amendment. `saved` is set
  // after these writes so that they do not count as the planner's.
  for (const char* ret : {"0", "1"}) setFieldValue("20200420", "returnNetfiled", "ID", "0", ret);
  thisWorkBook().saved = true;
  planner::PensionPlanner pension{*returns};
  pension.genList(400, 200);
  pension.bestValue();
  const double found = pension.sweep().currValue;
  recording.answer(AlertAnswer::Yes);
  ASSERT_TRUE(pension.apply());
  pension.close();
  EXPECT_LE(num("lineG", "T1032"), num("lineF", "T1032"));
  EXPECT_DOUBLE_EQ(num("lineG", "T1032"), std::round(found * 100) / 100);
  EXPECT_FALSE(thisWorkBook().saved);
  // Line G is written on one return only, yet both are stamped. The date is April 30, not May 1,
  // because the day is taken in EST.
  for (int ret = 0; ret < 2; ++ret) EXPECT_EQ(disp("returnAmended", "ID", 0, ret), "2020-04-30") << ret;
  // Takes the fixed time away again, as the clock is not part of the fixture.
  review::setClock({});
}

TEST_F(CoupleReturn, MedicalPlannerMovesTheClaimAndPutsItBack) {
  ASSERT_TRUE(enter("MEDICAL", "amount1", "3000", 0, 0));
  ASSERT_TRUE(enter("MEDICAL", "amount1", "1000", 0, 1));
  thisWorkBook().saved = true;
  const auto opened = returnPicture();
  planner::MedicalPlanner medical{*returns};
  EXPECT_TRUE(medical.mayOpen());
  EXPECT_TRUE(medical.hasExpenses());
  medical.genList(400, 200);
  EXPECT_EQ(returnPicture(), opened);
  // Half of the family's 4,000 is the furthest the split goes either way. With no transfers it
  // stands at (1,000 − 3,000) / 2 = −1,000, which at 2 dollars a step is slider position −500.
  EXPECT_DOUBLE_EQ(medical.sweep().maxValue, 2000);
  EXPECT_EQ(medical.sweep().slider.value, -500);
  // Each point's claims: the edited return m − v, the spouse's m + v.
  medical.changeScroll(500);  // the split 1,000
  medical.evaluate();
  EXPECT_DOUBLE_EQ(num("line33099", "T1", 0, 0), 1000);
  EXPECT_DOUBLE_EQ(num("line33099", "T1", 0, 1), 3000);
  // Return 0 has 3,000 of expenses and claims 1,000, so it transfers the other 2,000.
  EXPECT_DOUBLE_EQ(num("medicalToSpouse", "APPENDIX", 0, 0), 2000);
  medical.bestValue();
  EXPECT_GE(medical.sweep().currValue, -2000);
  EXPECT_LE(medical.sweep().currValue, 2000);
  medical.close();
  EXPECT_EQ(returnPicture(), opened);
  EXPECT_TRUE(thisWorkBook().saved);
}

}  // namespace
}  // namespace ledger::testing
