// The pension splitter and the medical expenses planner on a couple's
// returns worked out by hand: the sweep over both returns, the read-outs,
// the search, Apply and Close.
#include <gtest/gtest.h>

#include <cstdint>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "planner/core/CouplePlanners.h"
#include "platform/ScriptedPlatform.h"
#include "storage/WorkBook.h"

namespace ledger::planner {
namespace {

// Two returns of named fields; each return's balance is worked out by hand
// from the fields by `balance`.
class HandCouple : public ReturnAccess {
 public:
  std::map<std::pair<int, std::string>, std::string> texts;
  std::function<double(HandCouple&, int ret)> balance;
  int keeps = 0, putBacks = 0, writes = 0;

  double number(const FieldRef& ref, int ret) override {
    const std::string key = keyOf(ref);
    if (key == "T1+line48400_48500") return balance(*this, ret);
    if (key == "T1+line33099")  // own expenses, plus the spouse's transfer, less one's own
      return value(ret, "MEDICAL+total") + value(1 - ret, "APPENDIX+medicalToSpouse") -
             value(ret, "APPENDIX+medicalToSpouse");
    return value(ret, key);
  }
  double sum(const FieldRef& ref, int ret) override { return value(ret, keyOf(ref)); }
  std::string shown(const FieldRef& ref, int ret) override { return texts[{ret, keyOf(ref)}]; }
  std::string stored(const FieldRef& ref, int ret) override { return texts[{ret, keyOf(ref)}]; }
  void write(const FieldRef& ref, int ret, const std::string& text) override {
    texts[{ret, keyOf(ref)}] = text;
    ++writes;
  }
  void keep() override { ++keeps; }
  void putBack() override { ++putBacks; }
  int current() override { return 0; }

  std::string text(int ret, const std::string& key) { return texts[{ret, key}]; }
  double value(int ret, const std::string& key) {
    auto it = texts.find({ret, key});
    return it == texts.end() || it->second.empty() ? 0 : leadingNumber(it->second);
  }
  static std::string keyOf(const FieldRef& ref) { return std::string(ref.form) + "+" + ref.field; }
};

class CoupleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngine();
    resetWorkBook();
    engine().ui = &platform;
    engine().taxpayerNumber = 2;
  }
  void TearDown() override { engine().ui = nullptr; }
  ScriptedPlatform platform;
  HandCouple hand;
};

// Line F 12,000. Splitting g moves income to the spouse: the own balance
// falls 25 cents a dollar, the spouse's rises 15 cents; the family's falls 10.
class PensionSplit : public CoupleTest {
 protected:
  void SetUp() override {
    CoupleTest::SetUp();
    hand.texts[{0, "T1032+lineF"}] = "12000";
    hand.texts[{0, "T1032+lineG"}] = "";
    hand.balance = [](HandCouple& h, int ret) {
      const double g = h.value(0, "T1032+lineG");
      return ret == 0 ? 4000 - 0.25 * g : -1000 + 0.15 * g;
    };
  }
  PensionPlanner pension{hand};
};

TEST_F(PensionSplit, SweepsBothReturnsAndPutsLineGBack) {
  pension.genList(400, 200);
  const Sweep& s = pension.sweep();
  for (int i = 0; i <= kLastPoint; ++i) {
    const double g = i * 600.0;
    EXPECT_DOUBLE_EQ(s.points[i].x, g) << i;
    EXPECT_DOUBLE_EQ(pension.own()[i].y, 4000 - 0.25 * g) << i;
    EXPECT_DOUBLE_EQ(pension.spouse()[i].y, -1000 + 0.15 * g) << i;
    EXPECT_DOUBLE_EQ(s.points[i].y, 3000 - 0.1 * g) << i;
  }
  // The largest absolute balance: the own 4,000 at no split.
  EXPECT_DOUBLE_EQ(pension.maxValue1(), 4000);
  EXPECT_DOUBLE_EQ(s.scale.yrate, 200.0 / 2 / 4000 * 0.8);
  // Line F of 12,000: a slider step of 12, from 0 to 1,000.
  EXPECT_EQ(s.scrollRate, 12);
  EXPECT_EQ(s.slider.minimum, 0);
  EXPECT_EQ(s.slider.maximum, 1000);
  // An empty line G stays empty.
  EXPECT_EQ(hand.text(0, "T1032+lineG"), "");
  EXPECT_EQ(hand.putBacks, 1);
  EXPECT_EQ(platform.statuses.front(), "Generating Pension Chart...");
}

TEST_F(PensionSplit, ReadoutsOfTheCurvesOrOfTheEvaluation) {
  pension.genList(400, 200);
  const CoupleReadouts& r = pension.changeScroll(250);  // 3,000
  EXPECT_EQ(r.amountText, "3,000.00");
  EXPECT_EQ(r.curves[0], "2,700.00");
  EXPECT_EQ(r.curves[1], "3,250.00");
  EXPECT_EQ(r.curves[2], "-550.00");
  EXPECT_EQ(r.evaluated[0], "");
  pension.evaluate();
  EXPECT_EQ(hand.text(0, "T1032+lineG"), "3000.000000");
  EXPECT_EQ(pension.readouts().evaluated[0], "2,700.00");
  EXPECT_EQ(pension.readouts().evaluated[2], "-550.00");
  // Moving the slider empties the evaluation's read-outs again.
  pension.changeScroll(10);
  EXPECT_EQ(pension.readouts().evaluated[0], "");
}

TEST_F(PensionSplit, BestValueIsTheTopOfTheRangeAndApplyKeepsIt) {
  hand.texts[{0, "T1032+lineG"}] = "100.000000";
  pension.genList(400, 200);
  pension.bestValue();
  // The family balance falls to the end: exactly line F, never above it.
  EXPECT_DOUBLE_EQ(pension.sweep().currValue, 12000);
  EXPECT_EQ(hand.text(0, "T1032+lineG"), "12000.000000");
  // Both rows are filled: the curves at line F (the sweep's last point, the
  // trial of 12,000 itself) and the evaluation of it.
  EXPECT_EQ(pension.readouts().curves[0], "1,800.00");
  EXPECT_EQ(pension.readouts().evaluated[0], "1,800.00");
  EXPECT_EQ(pension.readouts().curves[1], pension.readouts().evaluated[1]);
  EXPECT_EQ(pension.readouts().curves[2], pension.readouts().evaluated[2]);
  EXPECT_EQ(pension.readouts().amountText, "12,000.00");
  EXPECT_EQ(pension.sweep().slider.value, 1000);

  // "No" changes nothing; Close then writes line G back as it was.
  platform.answer(AlertAnswer::No);
  EXPECT_FALSE(pension.apply());
  EXPECT_TRUE(thisWorkBook().saved);
  pension.close();
  EXPECT_EQ(hand.text(0, "T1032+lineG"), "100.000000");

  // Applied, Close writes the amount and the file is unsaved.
  pension.genList(400, 200);
  pension.bestValue();
  platform.answer(AlertAnswer::Yes);
  EXPECT_TRUE(pension.apply());
  EXPECT_EQ(platform.lastAlertText(),
            "Do you want to apply current split-pension amount (shown in the planner) to the tax return?");
  pension.close();
  EXPECT_EQ(hand.text(0, "T1032+lineG"), "12000.000000");
  EXPECT_FALSE(thisWorkBook().saved);
}

TEST_F(PensionSplit, NoPensionToSplit) {
  hand.texts[{0, "T1032+lineF"}] = "0";
  EXPECT_FALSE(pension.hasPension());
  EXPECT_EQ(platform.lastAlertText(),
            "You have no eligible pension income to split.\nPlease check line F on form T1032.");
  // A negative line F passes, and gives the empty range: one point.
  hand.texts[{0, "T1032+lineF"}] = "-50";
  EXPECT_TRUE(pension.hasPension());
  pension.genList(400, 200);
  EXPECT_DOUBLE_EQ(pension.sweep().maxValue, 0);
  EXPECT_EQ(pension.changeScroll(4).curves[0], "3,000.00");
  pension.bestValue();
  EXPECT_DOUBLE_EQ(pension.sweep().currValue, 0);
}

// Expenses 3,000 on the return being edited, 1,000 on the spouse's.
class MedicalSplit : public CoupleTest {
 protected:
  void SetUp() override {
    CoupleTest::SetUp();
    hand.texts[{0, "MEDICAL+total"}] = "3000";
    hand.texts[{1, "MEDICAL+total"}] = "1000";
    // Each return's balance falls 20 cents a dollar claimed, from 1,000 owing.
    hand.balance = [](HandCouple& h, int ret) {
      const FieldRef claimed{"T1", "line33099"};
      return 1000 - (ret == 0 ? 0.2 : 0.3) * h.number(claimed, ret);
    };
  }
  MedicalPlanner medical{hand};
};

TEST_F(MedicalSplit, TheGridTheSliderAndTheTransfers) {
  medical.genList(400, 200);
  const Sweep& s = medical.sweep();
  EXPECT_DOUBLE_EQ(s.maxValue, 2000);
  for (int j = 0; j <= kLastPoint; ++j) EXPECT_DOUBLE_EQ(s.points[j].x, -2000 + 200.0 * j) << j;
  EXPECT_EQ(s.scrollRate, 2);
  EXPECT_EQ(s.slider.minimum, -1001);
  EXPECT_EQ(s.slider.maximum, 1001);
  // No transfers: the split in force is (1,000 − 3,000) / 2 = −1,000.
  EXPECT_EQ(s.slider.value, -500);
  EXPECT_EQ(s.scale.xbase, 200);
  EXPECT_DOUBLE_EQ(s.scale.xrate, 360.0 / 8000);

  // At −2,000 the spouse transfers its 1,000; at 0 the edited return 1,000;
  // at 2,000 all its 3,000.
  struct Case {
    double split, own, spouse;
  };
  for (const Case& c : {Case{-2000, 0, 1000}, Case{0, 1000, 0}, Case{2000, 3000, 0}, Case{-1000, 0, 0}}) {
    const MedicalPlanner::Transfers t = medical.transfersFor(c.split);
    EXPECT_DOUBLE_EQ(t.own, c.own) << c.split;
    EXPECT_DOUBLE_EQ(t.spouse, c.spouse) << c.split;
    EXPECT_DOUBLE_EQ(medical.ownShare(c.split) + medical.spouseShare(c.split), 4000) << c.split;
  }
  // One step beyond either end is the end: shares 4,000 and 0.
  medical.changeScroll(-1001);
  EXPECT_DOUBLE_EQ(s.currValue, -2000);
  EXPECT_DOUBLE_EQ(medical.ownShare(s.currValue), 4000);
  medical.changeScroll(1001);
  EXPECT_DOUBLE_EQ(medical.spouseShare(s.currValue), 4000);
  // The transfers are as opened again.
  EXPECT_EQ(hand.text(0, "APPENDIX+medicalToSpouse"), "");
  EXPECT_EQ(hand.text(1, "APPENDIX+medicalToSpouse"), "");
}

// The medical planner's slider runs from −1,001 to 1,001 steps: a position
// beyond either end stands at that end, and the split never passes the
// family's expenses.
TEST_F(MedicalSplit, ASliderPositionOutsideItsRangeIsHeldAtItsEnd) {
  medical.genList(400, 200);
  const Sweep& s = medical.sweep();
  for (const std::int64_t position : {INT64_MIN, std::int64_t{-50'000'000'000}, std::int64_t{-1002}}) {
    medical.changeScroll(position);
    EXPECT_EQ(s.slider.value, s.slider.minimum) << position;
    EXPECT_DOUBLE_EQ(s.currValue, -s.maxValue) << position;
    EXPECT_DOUBLE_EQ(medical.ownShare(s.currValue), 4000) << position;
  }
  for (const std::int64_t position : {INT64_MAX, std::int64_t{50'000'000'000}, std::int64_t{1002}}) {
    medical.changeScroll(position);
    EXPECT_EQ(s.slider.value, s.slider.maximum) << position;
    EXPECT_DOUBLE_EQ(s.currValue, s.maxValue) << position;
    EXPECT_DOUBLE_EQ(medical.spouseShare(s.currValue), 4000) << position;
  }
}

TEST_F(MedicalSplit, BestValuePutsTheClaimWhereItSavesMore) {
  // The spouse's return saves 30 cents a dollar claimed, the edited one 20:
  // the whole claim on the spouse's return, the split at 2,000.
  medical.genList(400, 200);
  medical.bestValue();
  EXPECT_DOUBLE_EQ(medical.sweep().currValue, 2000);
  EXPECT_EQ(hand.text(0, "APPENDIX+medicalToSpouse"), "3000.000000");
  EXPECT_EQ(hand.text(1, "APPENDIX+medicalToSpouse"), "0.000000");
  platform.answer(AlertAnswer::Yes);
  ASSERT_TRUE(medical.apply());
  medical.close();
  EXPECT_EQ(hand.text(0, "APPENDIX+medicalToSpouse"), "3000.000000");
  // Not applied: both transfers as opened.
  medical.genList(400, 200);
  medical.bestValue();
  medical.close();
  EXPECT_EQ(hand.text(0, "APPENDIX+medicalToSpouse"), "3000.000000");
}

}  // namespace
}  // namespace ledger::planner
