// The RRSP planner on a real return: the checks of the opening, a sweep
// through the whole engine, Evaluate and Close, after which the return is
// field for field as it was opened.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Start.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/FieldAccess.h"
#include "planner/core/RrspPlanner.h"
#include "storage/WorkBook.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReturnPicture.h"

namespace ledger::testing {
namespace {

using planner::RrspPlanner;

class RrspReturn : public EngineTest {
 protected:
  void SetUp() override {
    freshEngine(recording);
    startEngine();
    resetWorkBook();
  }
  // A single Ontario filer earning 60,000, 2,000 already contributed.
  void ontarioEmployee(const char* contributed = "2000") {
    ASSERT_TRUE(enter("ID", "single", "X"));
    ASSERT_TRUE(enter("ID", "DOB_year", "1980"));
    ASSERT_TRUE(enter("ID", "dec31_province", "ON"));
    ASSERT_TRUE(enter("T4", "box14", "60000"));
    ASSERT_TRUE(enter("T4", "box22", "9000"));
    if (*contributed) { ASSERT_TRUE(enter("RRSP(R)", "curr_year_amount", contributed)); }
    ASSERT_TRUE(enter("S7", "RRSPLimit", "10000"));
  }

  RefileRecordingPlatform recording;
  std::unique_ptr<planner::ReturnAccess> returns = planner::engineReturns();
  RrspPlanner rrsp{*returns};
};

TEST_F(RrspReturn, OpeningChecksInOrder) {
  // The identification form first: its own message.
  EXPECT_FALSE(rrsp.mayOpen());
  ASSERT_EQ(recording.alertTexts().size(), 1u);
  EXPECT_EQ(recording.alertTexts()[0], "Please select your marital status on Dec. 31.");
  ASSERT_TRUE(enter("ID", "single", "X"));
  ASSERT_TRUE(enter("ID", "DOB_year", "1980"));
  ASSERT_TRUE(enter("ID", "dec31_province", "ON"));
  // No total income.
  EXPECT_FALSE(rrsp.mayOpen());
  EXPECT_EQ(recording.lastAlertText(),
            "Total income (line 15000 on form T1) is zero.\nPlease first enter your income before running RRSP "
            "planner.");
  // A negative total income passes; no deduction limit asks whether to go on.
  ASSERT_TRUE(enter("T5013", "box114", "-500"));  // other income (loss), T1 line 13000
  const auto before = returnPicture();
  recording.answer(AlertAnswer::No);
  EXPECT_FALSE(rrsp.mayOpen());
  EXPECT_EQ(recording.lastAlertText(),
            "RRSP planner will not check your RRSP over contribution since you have not entered RRSP deduction limit "
            "on form S7.");
  EXPECT_EQ(returnPicture(), before);
  recording.answer(AlertAnswer::Yes);
  EXPECT_TRUE(rrsp.mayOpen());
}

TEST_F(RrspReturn, SweepEvaluateAndCloseLeaveNoTrace) {
  ontarioEmployee();
  // Filed, reviewed and saved: none of it may change.
  engine().taxpayer(0).NetfileXML = "<answer/>";
  engine().taxpayer(0).returnReviewed = engine().taxpayer(0).reviewDone = true;
  thisWorkBook().saved = true;
  int restores = 0;
  editorHooks().restoreValue = [&] { ++restores; };
  const auto opened = returnPicture();

  ASSERT_TRUE(rrsp.mayOpen());
  rrsp.genList(400, 200);
  EXPECT_EQ(returnPicture(), opened);
  EXPECT_TRUE(thisWorkBook().saved);
  EXPECT_TRUE(engine().taxpayer(0).returnReviewed);
  EXPECT_TRUE(engine().taxpayer(0).reviewDone);

  const planner::Sweep& s = rrsp.sweep();
  // The range: taxable income plus the RRSP deduction of 2,000 claimed.
  EXPECT_DOUBLE_EQ(s.maxValue, num("line26000", "T1") + 2000);
  // The mark starts at the year's 2,000, to the nearest slider step.
  EXPECT_DOUBLE_EQ(s.valueBuff, std::round(2000.0 / s.scrollRate) * s.scrollRate);
  EXPECT_DOUBLE_EQ(rrsp.lineValue3, 2000);
  // Room 10,000 − unused 0: the marker stands at 10,000.
  EXPECT_DOUBLE_EQ(rrsp.RRSPLimit, 10000);
  // At the year's own 2,000, the point read back is the return's balance.
  EXPECT_NEAR(s.yValue(2000), num("line48400_48500", "T1"), 0.02);
  // Between the first points taxable income stays within the federal
  // 20.5 % and Ontario 9.15 % brackets: 29.65 cents a dollar.
  EXPECT_EQ(rrsp.changeScroll(1500 / s.scrollRate).marginalText, "29.65%");

  // Evaluate at 0: line 2 "0", line 3 "0", and the return's balance is the
  // first point's.
  rrsp.changeScroll(0);
  rrsp.evaluate();
  EXPECT_DOUBLE_EQ(num("line3", "S7"), 0);
  EXPECT_DOUBLE_EQ(num("line48400_48500", "T1"), s.points[0].y);
  EXPECT_EQ(restores, 1);
  // Evaluate at 8,000 (over the room by nothing: no warning).
  const std::size_t alerts = recording.alertTexts().size();
  rrsp.changeScroll(8000 / s.scrollRate);
  rrsp.evaluate();
  EXPECT_DOUBLE_EQ(num("line3", "S7"), rrsp.sweep().currValue);
  EXPECT_EQ(recording.alertTexts().size(), alerts);

  rrsp.close();
  EXPECT_EQ(returnPicture(), opened);
  EXPECT_TRUE(thisWorkBook().saved);
  EXPECT_TRUE(engine().taxpayer(0).returnReviewed);
  EXPECT_EQ(restores, 3);
  editorHooks().restoreValue = nullptr;
}

TEST_F(RrspReturn, AnEmptyLineStaysEmpty) {
  // Line 3 empty (no receipt) stays empty, not "0", after a sweep.
  ontarioEmployee("");
  ASSERT_EQ(valueOf(findField("line3", "S7")).str(), "");
  const auto opened = returnPicture();
  ASSERT_TRUE(rrsp.mayOpen());
  rrsp.genList(300, 300);
  EXPECT_EQ(valueOf(findField("line3", "S7")).str(), "");
  EXPECT_EQ(returnPicture(), opened);
}

}  // namespace
}  // namespace ledger::testing
