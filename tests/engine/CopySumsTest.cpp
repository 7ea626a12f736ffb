// A total over every copy of a form keeps running totals between reads. It
// must stay exactly what adding the copies one by one from the first gives,
// whatever happened to the copies in between.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/Clearing.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "tests/engine/TestForms.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

class CopySums : public EngineTest {
 protected:
  void SetUp() override { boot(registerTestForms, testCatalogue()); }
  FormBase* slips(int ret = 0) { return engine().taxpayer(ret).form("SLIP"); }

  // Box 14 added over the slips in order, by name: the full re-sum.
  double reSum(int ret = 0) {
    double sum = 0;
    for (FormData* c : slips(ret)->formDatas)
      if (FieldData* f = c->field("box14")) sum += numValueOf(f);
    return sum;
  }
  // The same total read as the return's total line reads it.
  double kept(int ret = 0) {
    FieldData* saved = engine().currCalculationField;
    engine().currCalculationField =
        findField("line10100", "TOT", std::string("0"), std::to_string(ret));
    const double sum = fieldSumValue("box14", "SLIP");
    engine().currCalculationField = saved;
    return sum;
  }
  // The largest box 14 of 0 and the slips, by name, and as a total line reads it.
  double reMax() {
    double max = 0;
    for (FormData* c : slips()->formDatas)
      if (FieldData* f = c->field("box14")) max = std::max(max, numValueOf(f));
    return max;
  }
  // Box 14 over the slips before copy `c`, by name, and as a total line
  // reads it.
  double reSumBefore(int c) {
    double sum = 0;
    for (int i = 0; i < c; ++i)
      if (FieldData* f = slips()->formDatas[i]->field("box14")) sum += numValueOf(f);
    return sum;
  }
  double keptBefore(int c) {
    FieldData* saved = engine().currCalculationField;
    engine().currCalculationField = findField("line10100", "TOT", std::string("0"), std::string("0"));
    const double sum = fieldSumBeforeCopy("box14", "SLIP", *slips()->formDatas[c]);
    engine().currCalculationField = saved;
    return sum;
  }
  double keptMax() {
    FieldData* saved = engine().currCalculationField;
    engine().currCalculationField = findField("line10100", "TOT", std::string("0"), std::string("0"));
    const double max = fieldMaxValue("box14", "SLIP");
    engine().currCalculationField = saved;
    return max;
  }
  // The kept total equals the re-sum to the last bit, and the total line
  // shows the amount worked out by hand.
  void expectTotal(double byHand, const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(kept(), reSum());
    EXPECT_DOUBLE_EQ(num("line10100", "TOT"), byHand);
  }
};

// Amounts such as 0.10, 0.20 and 0.30 add to different last bits in
// different orders, so a total kept by adding and taking away the change
// of one copy would drift from the re-sum. A return of many slips keeps its
// totals; one of a few sums them afresh, and going from one to the other
// must lose nothing.
TEST_F(CopySums, TotalsFollowEveryChangeOfTheCopies) {
  copies("SLIP", 10);
  const char* amounts[] = {"0.10", "0.20", "0.30", "1000.55", "2.05"};
  for (int c = 0; c < 5; ++c) set("SLIP", "box14", amounts[c], c);
  expectTotal(1003.20, "five of ten slips entered in order");

  set("SLIP", "box14", "0.70", 2);
  expectTotal(1003.60, "a middle slip changed");
  set("SLIP", "box14", "0.40", 0);
  expectTotal(1003.90, "the first slip changed");

  deleForm("SLIP", 0);
  expectTotal(1003.50, "the first slip deleted");
  deleForm("SLIP", 1);
  expectTotal(1002.80, "a middle slip deleted");

  copies("SLIP", 9);
  set("SLIP", "box14", "5.25", 8);
  expectTotal(1008.05, "a slip added");
  set("SLIP", "box14", "", 0);
  expectTotal(1007.85, "a slip's amount emptied");
  set("SLIP", "box14", "-1000.55", 0);
  expectTotal(7.30, "an amount that cancels another");

  for (int i = 0; i < 5; ++i) deleForm("SLIP", 3);
  ASSERT_EQ(slips()->formDatas.size(), 4u);
  expectTotal(7.30, "down to four slips");
  set("SLIP", "box14", "1.25", 3);
  expectTotal(3.30, "a change among few slips");
  copies("SLIP", 9);
  set("SLIP", "box14", "1", 8);
  expectTotal(4.30, "many slips again");
}

// Clearing frees the copies of the file left behind; copies made after it
// may sit where freed ones were and must not inherit their amounts.
TEST_F(CopySums, TotalsStartAgainAfterClearingAndOnNewCopies) {
  copies("SLIP", 9);
  for (int c = 0; c < 3; ++c) set("SLIP", "box14", std::to_string(100 * (c + 1)) + ".10", c);
  expectTotal(600.30, "three of nine slips filled");
  clearForms();
  EXPECT_EQ(slips()->formDatas.size(), 1u);
  expectTotal(0, "after clearing");

  copies("SLIP", 9);
  set("SLIP", "box14", "12.34", 8);
  expectTotal(12.34, "new slips, only the last filled");
  set("SLIP", "box14", "1.01", 0);
  expectTotal(13.35, "the first new slip filled");
}

// Each return keeps its own totals.
TEST_F(CopySums, EachReturnSumsItsOwnSlips) {
  ASSERT_GE(engine().taxpayers.size(), 2u);
  copies("SLIP", 9);
  copies("SLIP", 9, 1);
  set("SLIP", "box14", "10.10", 0);
  set("SLIP", "box14", "20.20", 1);
  set("SLIP", "box14", "5.05", 1, 1);
  EXPECT_EQ(kept(0), reSum(0));
  EXPECT_EQ(kept(1), reSum(1));
  EXPECT_DOUBLE_EQ(kept(0), 30.30);
  EXPECT_DOUBLE_EQ(kept(1), 5.05);
  EXPECT_DOUBLE_EQ(num("line10100", "TOT", 0, 1), 5.05);
}

// The largest amount over the copies is kept like the totals: lowering or
// deleting the slip that held it, or a slip added after, must give what a
// look over every slip gives.
TEST_F(CopySums, TheLargestAmountFollowsEveryChangeOfTheCopies) {
  copies("SLIP", 10);
  const char* amounts[] = {"10", "250.50", "-30", "99.99", "250.49"};
  for (int c = 0; c < 5; ++c) set("SLIP", "box14", amounts[c], c);
  const struct {
    const char* step;
    std::function<void()> change;
    double largest;
  } steps[] = {
      {"five of ten slips entered", [] {}, 250.50},
      {"the largest lowered", [this] { set("SLIP", "box14", "5", 1); }, 250.49},
      {"a later slip raised above it", [this] { set("SLIP", "box14", "300", 8); }, 300},
      {"the largest slip deleted", [] { deleForm("SLIP", 8); }, 250.49},
      {"the first slip deleted", [] { deleForm("SLIP", 0); }, 250.49},
      {"a slip added at the end", [this] { copies("SLIP", 10); set("SLIP", "box14", "1000.01", 9); }, 1000.01},
      {"that slip emptied", [this] { set("SLIP", "box14", "", 9); }, 250.49},
      {"every amount negative", [this] {
         for (int c = 0; c < 10; ++c) set("SLIP", "box14", "-1", c);
       }, 0},
      {"down to few slips", [this] {
         for (int i = 0; i < 7; ++i) deleForm("SLIP", 0);
         set("SLIP", "box14", "12.5", 2);
       }, 12.5},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    step.change();
    EXPECT_EQ(keptMax(), reMax());
    EXPECT_DOUBLE_EQ(keptMax(), step.largest);
  }
}

// What the copies before each one hold, read from the same running totals,
// for a few slips (summed afresh) and for many (kept): the same bits as
// adding them one by one, after a change in the middle and a deletion.
TEST_F(CopySums, TheSumBeforeEachCopyFollowsTheCopies) {
  for (const int count : {5, 12}) {
    SCOPED_TRACE(count);
    copies("SLIP", count);
    for (int c = 0; c < count; ++c) set("SLIP", "box14", c % 3 == 0 ? "0.10" : "1000.55", c);
    const auto expectEvery = [&](const char* step, const std::vector<double>& byHand) {
      SCOPED_TRACE(step);
      const int n = static_cast<int>(slips()->formDatas.size());
      for (int c = 0; c < n; ++c) EXPECT_EQ(keptBefore(c), reSumBefore(c)) << "copy " << c;
      for (std::size_t c = 0; c < byHand.size(); ++c) EXPECT_NEAR(keptBefore(static_cast<int>(c)), byHand[c], 1e-9);
    };
    expectEvery("entered", {0, 0.10, 1000.65, 2001.20, 2001.30});
    set("SLIP", "box14", "5", 1);
    expectEvery("the second slip changed", {0, 0.10, 5.10, 1005.65, 1005.75});
    deleForm("SLIP", 0);
    expectEvery("the first slip deleted", {0, 5, 1005.55, 1005.65});
    clearForms();
  }
}

}  // namespace
}  // namespace ledger::testing