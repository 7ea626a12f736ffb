// The RRSP planner's sweep, read-outs and evaluation on a return worked by
// hand: its balance falls 30 cents a dollar of contributions up to 10,000
// and 20 cents beyond, b(x) = 5,000 − 0.3 x, then 2,000 − 0.2 (x − 10,000).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "planner/core/GraphAxes.h"
#include "planner/core/RrspPlanner.h"
#include "platform/ScriptedPlatform.h"
#include "tests/support/EngineFixture.h"

namespace ledger::planner {
namespace {

double handBalance(double x) { return x <= 10000 ? 5000 - 0.3 * x : 2000 - 0.2 * (x - 10000); }

// A return of named fields whose balance follows the contributions of S7
// lines 2 and 3 by handBalance.
class HandReturn : public ReturnAccess {
 public:
  std::map<std::string, std::string> texts;  // "FORM+field" → stored text
  std::vector<std::pair<std::string, std::string>> writes;
  int keeps = 0, putBacks = 0;

  double number(const FieldRef& ref, int) override {
    const std::string key = keyOf(ref);
    if (key == "T1+line48400_48500") return handBalance(value("S7+line2") + value("S7+line3"));
    return value(key);
  }
  double sum(const FieldRef& ref, int ret) override { return number(ref, ret); }
  std::string shown(const FieldRef& ref, int) override { return texts[keyOf(ref)]; }
  std::string stored(const FieldRef& ref, int) override { return texts[keyOf(ref)]; }
  void write(const FieldRef& ref, int, const std::string& text) override {
    texts[keyOf(ref)] = text;
    writes.emplace_back(keyOf(ref), text);
  }
  void keep() override { ++keeps; }
  void putBack() override { ++putBacks; }
  int current() override { return 0; }

  double value(const std::string& key) {
    auto it = texts.find(key);
    return it == texts.end() || it->second.empty() ? 0 : leadingNumber(it->second);
  }
  static std::string keyOf(const FieldRef& ref) { return std::string(ref.form) + "+" + ref.field; }
};

class RrspSweep : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngine();
    engine().ui = &platform;
    // The range: taxable income 20,000, nothing else.
    hand.texts["T1+line26000"] = "20000";
  }
  void TearDown() override { engine().ui = nullptr; }

  // The sheet's graph is 400 by 200 view units.
  void sweep() { planner.genList(400, 200); }
  const RrspReadouts& at(double amount) {
    return planner.changeScroll(static_cast<std::int64_t>(amount) / planner.sweep().scrollRate);
  }

  ScriptedPlatform platform;
  HandReturn hand;
  RrspPlanner planner{hand};
};

TEST_F(RrspSweep, PointsFollowTheBalanceAndTheReturnIsPutBack) {
  hand.texts["S7+line2"] = "";
  hand.texts["S7+line3"] = "1000.000000";
  sweep();
  const Sweep& s = planner.sweep();
  EXPECT_DOUBLE_EQ(s.maxValue, 20000);
  for (int i = 0; i <= kLastPoint; ++i) {
    EXPECT_DOUBLE_EQ(s.points[i].x, i * 1000.0) << i;
    EXPECT_DOUBLE_EQ(s.points[i].y, handBalance(i * 1000.0)) << i;
  }
  // Line 2 is 0 already: not written; line 3 takes each amount as "%f".
  EXPECT_EQ(hand.writes[0], std::make_pair(std::string("S7+line3"), std::string("0.000000")));
  EXPECT_EQ(hand.writes[20], std::make_pair(std::string("S7+line3"), std::string("20000.000000")));
  // Then both lines get their texts back exactly (an empty line stays
  // empty) and the rest of the return is put back as kept.
  EXPECT_EQ(hand.texts["S7+line2"], "");
  EXPECT_EQ(hand.texts["S7+line3"], "1000.000000");
  EXPECT_EQ(hand.keeps, 1);
  EXPECT_EQ(hand.putBacks, 1);
  // The slider starts at the year's contributions: 1,000 in steps of 20.
  EXPECT_EQ(s.scrollRate, 20);
  EXPECT_EQ(s.slider.minimum, 0);
  EXPECT_EQ(s.slider.maximum, 1000);
  EXPECT_EQ(s.slider.value, 50);
  EXPECT_DOUBLE_EQ(s.valueBuff, 1000);
  // The scales: the origin at 5 % and 45 %, 0.9 × width over the range,
  // the largest balance (5,000 with no contribution) 40 % of the height
  // from the axis: 80 units for 5,000.
  EXPECT_EQ(s.scale.xbase, 20);
  EXPECT_EQ(s.scale.ybase, 90);
  EXPECT_DOUBLE_EQ(s.scale.xrate, 360.0 / 20000);
  EXPECT_DOUBLE_EQ(s.scale.yrate, 80.0 / 5000);
  EXPECT_EQ(platform.statuses.front(), "Generating RRSP Chart...");
  EXPECT_EQ(platform.statuses.back(), "");
}

TEST_F(RrspSweep, ReadoutsBetweenThePoints) {
  sweep();
  const RrspReadouts& r = at(10500);
  EXPECT_DOUBLE_EQ(r.amount, 10500);
  EXPECT_DOUBLE_EQ(r.balance, 1900);  // 2,000 − 0.2 × 500
  EXPECT_DOUBLE_EQ(r.saving, 3100);   // 5,000 − 1,900
  EXPECT_DOUBLE_EQ(r.marginal, 0.2);
  EXPECT_EQ(r.amountText, "10,500.00");
  EXPECT_EQ(r.balanceText, "1,900.00");
  EXPECT_EQ(r.savingText, "3,100.00");
  EXPECT_EQ(r.marginalText, "20.00%");
  EXPECT_EQ(r.averageText, "29.52%");  // 3,100 / 10,500 = 29.5238 %
  // Nothing entered as the deduction limit: the room is the whole range.
  EXPECT_DOUBLE_EQ(planner.RRSPLimit, 20000);
  EXPECT_EQ(r.overText, "0.00");

  // At no contribution the saving is 0 and the average is the first segment's rate.
  const RrspReadouts& zero = at(0);
  EXPECT_EQ(zero.savingText, "0.00");
  EXPECT_EQ(zero.marginalText, "30.00%");
  EXPECT_EQ(zero.averageText, "30.00%");
  // At the right end the amount is the range and the rate the last segment's.
  const RrspReadouts& end = planner.changeScroll(planner.sweep().slider.maximum + 5);
  EXPECT_DOUBLE_EQ(end.amount, 20000);
  EXPECT_DOUBLE_EQ(end.balance, 0);
  EXPECT_EQ(end.marginalText, "20.00%");
}

// Whatever position it is handed, the planner's slider stands within its
// range: no trial amount below 0 or above the range, and Evaluate writes
// only such an amount into Schedule 7.
TEST_F(RrspSweep, ASliderPositionOutsideItsRangeIsHeldAtItsEnd) {
  sweep();
  const Sweep& s = planner.sweep();
  ASSERT_EQ(s.slider.minimum, 0);
  ASSERT_EQ(s.slider.maximum, 1000);
  struct Case {
    std::int64_t position;
    std::int64_t held;
    double amount;
  };
  const Case cases[] = {
      {-2'500'000'000, 0, 0},  // the −50,000,000,000.00 of 20-dollar steps
      {INT64_MIN, 0, 0},
      {-1, 0, 0},
      {1001, 1000, 20000},
      {INT64_MAX, 1000, 20000},
      {525, 525, 10500},
  };
  for (const Case& c : cases) {
    const RrspReadouts& r = planner.changeScroll(c.position);
    EXPECT_EQ(s.slider.value, c.held) << c.position;
    EXPECT_DOUBLE_EQ(r.amount, c.amount) << c.position;
    EXPECT_DOUBLE_EQ(s.currValue, c.amount) << c.position;
    EXPECT_DOUBLE_EQ(r.balance, handBalance(c.amount)) << c.position;
  }
  planner.changeScroll(-2'500'000'000);
  planner.evaluate();
  EXPECT_EQ(hand.texts["S7+line2"], "0.000000");
  EXPECT_EQ(hand.texts["S7+line3"], "0");
}

TEST_F(RrspSweep, ReadoutAndMarkerFollowTheDrawnCurve) {
  // 9,600 lies on the segment from 9,000 (2,300) to 10,000 (2,000):
  // 2,300 − 0.3 × 600 = 2,120. Reading the segment that starts at 10,000
  // would give 2,080, off the curve.
  sweep();
  const RrspReadouts& r = at(9600);
  EXPECT_DOUBLE_EQ(r.balance, 2120);
  EXPECT_DOUBLE_EQ(planner.sweep().yValue(9600), 2120);
  EXPECT_DOUBLE_EQ(r.marginal, 0.3);
  // The marker's top is where the curve passes at that amount.
  const PlotScale& sc = planner.sweep().scale;
  EXPECT_EQ(sc.y(planner.sweep().yValue(planner.sweep().valueBuff)), sc.y(2120));
  // On a point, its own balance; within the last segment, that segment.
  EXPECT_DOUBLE_EQ(planner.sweep().yValue(10000), 2000);
  EXPECT_NEAR(planner.sweep().yValue(19999), handBalance(19999), 1e-9);
}

TEST_F(RrspSweep, OverContributionRedAboveTwoThousand) {
  hand.texts["S7+RRSPLimit"] = "8500";
  struct Case {
    const char* room;  // S7 line 13
    const char* text;
    bool red;
  };
  for (const Case& c : {Case{"8500", "2,000.00", false}, Case{"8499.99", "2,000.01", true},
                        Case{"-500", "10,500.00", true}}) {
    hand.texts["S7+line13"] = c.room;
    sweep();
    const RrspReadouts& r = at(10500);
    EXPECT_EQ(r.overText, c.text) << c.room;
    EXPECT_EQ(r.overRed, c.red) << c.room;
  }
  // A room that comes out negative is 0.
  EXPECT_DOUBLE_EQ(planner.RRSPLimit, 0);
}

// The RRSP graph is no flat line: its balances span the height the
// largest of them gives, however wide the range of contributions. A range
// of 60,000 over which the balance falls from 3,000 to 0 draws the balance
// of 3,000 80 units (40 % of 200) above the axis; scaled by half the range,
// as it was, it stood 8 units above it.
TEST_F(RrspSweep, TheCurveSpansTheHeightWhateverTheRange) {
  hand.texts["T1+line26000"] = "60000";
  planner.genList(400, 200);
  const Sweep& s = planner.sweep();
  ASSERT_DOUBLE_EQ(s.maxValue, 60000);
  // b(0) = 5,000 is the largest balance; b(60,000) = 2,000 − 0.2 × 50,000 = −8,000.
  EXPECT_DOUBLE_EQ(s.points[kLastPoint].y, -8000);
  EXPECT_DOUBLE_EQ(s.scale.yrate, 80.0 / 8000);
  EXPECT_EQ(s.scale.y(s.points[kLastPoint].y), 90 - 80);
  EXPECT_EQ(s.scale.y(s.points[0].y), 90 + 50);
}

// The graph's axes carry round amounts in the return's number format,
// where its scales put them: 0 to 20,000 in steps of 5,000 along the
// contributions (x = 20 + 0.018 v), −5,000 to 5,000 in steps of 2,500 along
// the balance (y = 90 + 0.016 b).
TEST_F(RrspSweep, TheAxesCarryRoundAmountsWhereTheScalesPutThem) {
  sweep();
  // The ticks' texts, the first one's place and the distance between them.
  const auto expectTicks = [](const std::vector<AxisTick>& ticks, std::vector<std::string> texts, double first,
                              double apart) {
    ASSERT_EQ(ticks.size(), texts.size());
    for (std::size_t k = 0; k < ticks.size(); ++k) {
      EXPECT_EQ(ticks[k].text, texts[k]) << k;
      EXPECT_DOUBLE_EQ(ticks[k].at, first + apart * static_cast<double>(k)) << k;
    }
  };
  expectTicks(horizontalTicks(planner.sweep().scale), {"0.00", "5,000.00", "10,000.00", "15,000.00", "20,000.00"},
              20, 90);
  expectTicks(verticalTicks(planner.sweep().scale), {"-5,000.00", "-2,500.00", "0.00", "2,500.00", "5,000.00"}, 10,
              40);
  // No range: the one amount, 0.00 at the origin.
  const std::vector<AxisTick> none = horizontalTicks(plotOrigin(400, 200));
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].text, "0.00");
  EXPECT_DOUBLE_EQ(none[0].at, 20);
  // Round steps: 1, 2, 2.5 or 5 times a power of ten.
  EXPECT_DOUBLE_EQ(roundStep(22222, 6), 5000);
  EXPECT_DOUBLE_EQ(roundStep(12500, 6), 2500);
  EXPECT_DOUBLE_EQ(roundStep(600, 6), 100);
  EXPECT_DOUBLE_EQ(roundStep(7, 6), 2);
}

TEST_F(RrspSweep, SliderStepRoundsAThousandthOfTheRange) {
  EXPECT_EQ(roundedScrollRate(0), 1);
  EXPECT_EQ(roundedScrollRate(1000), 1);
  EXPECT_EQ(roundedScrollRate(1001), 1);
  EXPECT_EQ(roundedScrollRate(25499), 25);
  EXPECT_EQ(roundedScrollRate(25500), 26);
}

TEST_F(RrspSweep, AnEmptyRangeShowsItsOnePoint) {
  hand.texts["T1+line26000"] = "-300";
  sweep();
  const Sweep& s = planner.sweep();
  EXPECT_DOUBLE_EQ(s.maxValue, 0);
  EXPECT_DOUBLE_EQ(s.scale.xrate, 0);
  EXPECT_DOUBLE_EQ(s.scale.yrate, 0);
  EXPECT_EQ(s.slider.minimum, 0);
  EXPECT_EQ(s.slider.maximum, 0);
  const RrspReadouts& r = planner.changeScroll(3);
  EXPECT_DOUBLE_EQ(r.amount, 0);
  EXPECT_EQ(r.balanceText, "5,000.00");
  EXPECT_EQ(r.savingText, "0.00");
  EXPECT_EQ(r.marginalText, "0.00%");
  EXPECT_EQ(r.averageText, "0.00%");
}

TEST_F(RrspSweep, TheLargerOfTheRangeAndLineFive) {
  hand.texts["T1+line26000"] = "15000";
  hand.texts["T1+line20800"] = "2000";
  hand.texts["S7+line24600"] = "1000";
  hand.texts["S7+line24620"] = "500";
  sweep();
  EXPECT_DOUBLE_EQ(planner.sweep().maxValue, 18500);
  hand.texts["S7+line5"] = "30000";
  sweep();
  EXPECT_DOUBLE_EQ(planner.sweep().maxValue, 30000);
}

TEST_F(RrspSweep, EvaluateWritesTheFirstPeriodFirstAndWarns) {
  hand.texts["S7+line2"] = "3000.000000";
  hand.texts["S7+line3"] = "";
  hand.texts["S7+RRSPLimit"] = "5000";
  hand.texts["S7+line13"] = "5000";
  sweep();
  // An amount above the first period's: line 2 keeps its 3,000, line 3 the rest.
  at(8000);
  hand.writes.clear();
  planner.evaluate();
  ASSERT_EQ(hand.writes.size(), 2u);
  EXPECT_EQ(hand.texts["S7+line2"], "3000.000000");
  EXPECT_EQ(hand.texts["S7+line3"], "5000.000000");
  ASSERT_EQ(platform.alerts.size(), 1u);
  EXPECT_EQ(platform.alerts[0].text, "You will have RRSP over contribution if current RRSP contribution is claimed.");
  // Not above it: all on line 2, line 3 "0"; within the room, no warning.
  at(2000);
  planner.evaluate();
  EXPECT_EQ(hand.texts["S7+line2"], "2000.000000");
  EXPECT_EQ(hand.texts["S7+line3"], "0");
  EXPECT_EQ(platform.alerts.size(), 1u);
  // Close: both lines as they were at the opening, the rest put back.
  const int putBacks = hand.putBacks;
  planner.close();
  EXPECT_EQ(hand.texts["S7+line2"], "3000.000000");
  EXPECT_EQ(hand.texts["S7+line3"], "");
  EXPECT_EQ(hand.putBacks, putBacks + 1);
}

}  // namespace
}  // namespace ledger::planner
