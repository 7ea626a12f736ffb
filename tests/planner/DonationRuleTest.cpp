// The donation and gift planner's arithmetic worked out by hand: the
// allocation of a point into carries and transfers, the levels, the grid
// read between its rows and columns, the sliders, and the search.
#include <gtest/gtest.h>

#include <cstdint>

#include <cmath>
#include <vector>

#include "planner/core/DonationRule.h"
#include "planner/core/DonationSearch.h"

namespace ledger::planner {
namespace {

// A couple with 3,000 and 1,000 of Canadian donations and nothing else.
DonationInputs canadianCouple() {
  DonationInputs in;
  in.couple = true;
  in.a1 = {3000, 0, 0};
  in.a2 = {1000, 0, 0};
  in.c1 = {3000, 0};
  in.c2 = {1000, 0};
  in.top = 2000;
  return in;
}

struct RuleCase {
  const char* name;
  DonationInputs in;
  double x, T;
  DonationAllocation want;
};

TEST(DonationRule, AllocatesEachPointByHand) {
  DonationInputs gifts;  // return 1: 1,000 Canadian and 500 of gifts; the spouse nothing
  gifts.couple = true;
  gifts.a1 = {1000, 0, 500};
  gifts.c1 = {1000, 0};
  gifts.top = 750;

  DonationInputs usOver;  // 1,500 U.S. against limits of 500 each: 500 over, carried
  usOver.couple = true;
  usOver.a1 = {0, 1500, 0};
  usOver.c1 = {0, 1500};
  usOver.L1 = usOver.L2 = 500;
  shareUsOverLimit(usOver, 1500);
  usOver.top = 500;

  DonationInputs usWithin = usOver;  // 400 U.S. within the limits
  usWithin.a1 = {0, 400, 0};
  usWithin.c1 = {0, 400};
  shareUsOverLimit(usWithin, 400);
  usWithin.top = 200;

  DonationInputs single;  // one return, 1,000 Canadian
  single.a1 = {1000, 0, 0};
  single.c1 = {1000, 0};
  single.top = 500;

  DonationInputs expiring;  // only 600 that expire this year
  expiring.a1 = {600, 0, 0};
  expiring.nonCarry = expiring.nonCarry1 = 600;
  expiring.top = 300;

  const std::vector<RuleCase> cases = {
      // Each claims 1,000: return 1 carries 1,500 and transfers 500, return 2 carries 500.
      {"half claimed", canadianCouple(), 0, 1000, {{1500, 0}, {500, 0}, {500, 0, 0}, {0, 0, 0}}},
      // All claimed by return 1: return 2 transfers its 1,000.
      {"all to return 1", canadianCouple(), -2000, 2000, {{0, 0}, {0, 0}, {0, 0, 0}, {1000, 0, 0}}},
      // Return 1 claims 500: from its gifts first, its Canadian donations go over.
      {"gifts first", gifts, 250, 750, {{0, 0}, {0, 0}, {1000, 0, 0}, {0, 0, 0}}},
      // Return 1 claims 1,000: the gifts and 500 Canadian, the other 500 over.
      {"then Canadian", gifts, -250, 750, {{0, 0}, {0, 0}, {500, 0, 0}, {0, 0, 0}}},
      {"U.S. over the limits", usOver, -500, 500, {{0, 500}, {0, 0}, {0, 0, 0}, {0, 0, 0}}},
      {"U.S. over, split", usOver, 0, 500, {{0, 500}, {0, 0}, {0, 500, 0}, {0, 0, 0}}},
      {"U.S. within the limits", usWithin, -200, 200, {{0, 0}, {0, 0}, {0, 0, 0}, {0, 0, 0}}},
      // Alone the return claims 2T whatever the split asks: nothing goes to a spouse.
      {"single return", single, 100, 250, {{500, 0}, {0, 0}, {0, 0, 0}, {0, 0, 0}}},
      {"expiring only", expiring, -300, 300, {{0, 0}, {0, 0}, {0, 0, 0}, {0, 0, 0}}},
  };
  for (const RuleCase& c : cases) {
    const DonationAllocation got = setVarValues(c.in, c.x, c.T);
    for (int i = 0; i < 2; ++i) {
      EXPECT_DOUBLE_EQ(got.k1[i], c.want.k1[i]) << c.name << " k1 " << i;
      EXPECT_DOUBLE_EQ(got.k2[i], c.want.k2[i]) << c.name << " k2 " << i;
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(got.t1[i], c.want.t1[i]) << c.name << " t1 " << i;
      EXPECT_DOUBLE_EQ(got.t2[i], c.want.t2[i]) << c.name << " t2 " << i;
    }
  }
  EXPECT_DOUBLE_EQ(usOver.maxValueUS, 1000);
  EXPECT_DOUBLE_EQ(usOver.O1, 500);
  EXPECT_DOUBLE_EQ(usWithin.O1 + usWithin.O2, 0);
  EXPECT_DOUBLE_EQ(usWithin.maxValueUS, 400);
}

TEST(DonationRule, NeverCarriesOrTransfersBelowZeroOrAboveWhatIsAvailable) {
  const DonationInputs in = canadianCouple();
  // Above T(20) the carry-forward 2 (T(20) − T) would be negative; a split
  // beyond T would make a claim negative.
  for (const auto& [x, T] : std::vector<std::pair<double, double>>{{0, 2500}, {1500, 1000}, {-1500, 1000}, {3000, 2600}}) {
    const DonationAllocation got = setVarValues(in, x, T);
    for (int i = 0; i < 2; ++i) {
      EXPECT_GE(got.k1[i], 0) << x << " " << T;
      EXPECT_GE(got.k2[i], 0) << x << " " << T;
      EXPECT_LE(got.k1[i], in.c1[i]);
      EXPECT_LE(got.k2[i], in.c2[i]);
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(got.t1[i], 0) << x << " " << T;
      EXPECT_GE(got.t2[i], 0) << x << " " << T;
      EXPECT_LE(got.t1[i], in.a1[i]);
      EXPECT_LE(got.t2[i], in.a2[i]);
    }
  }
  // At 2,500 nothing is carried, and return 1 claims 2,500 of its 3,000.
  const DonationAllocation above = setVarValues(in, 0, 2500);
  EXPECT_DOUBLE_EQ(above.k1[0], 0);
  EXPECT_DOUBLE_EQ(above.t1[0], 500);
}

TEST(DonationRule, LevelsRunFromWhatExpiresToAllThatMayBeClaimed) {
  const auto T = donationLevels(600, 2300);
  EXPECT_DOUBLE_EQ(T[0], 300);
  EXPECT_DOUBLE_EQ(T[10], 1300);
  EXPECT_DOUBLE_EQ(T[20], 2300);
  const auto flat = donationLevels(600, 300);
  for (double t : flat) EXPECT_DOUBLE_EQ(t, 300);
  EXPECT_DOUBLE_EQ(gridSplit(true, 0, 500), -500);
  EXPECT_DOUBLE_EQ(gridSplit(true, 10, 500), 0);
  EXPECT_DOUBLE_EQ(gridSplit(true, 20, 500), 500);
  EXPECT_DOUBLE_EQ(gridSplit(false, 20, 500), -500);
}

// A grid whose balance is x + T at every cell, over levels 100 to 2,100.
DonationSeries linearGrid(bool couple) {
  DonationSeries g{};
  const auto T = donationLevels(200, 2100);
  for (int i = 0; i < kDonationLevels; ++i)
    for (int j = 0; j < kDonationColumns; ++j) {
      const double x = gridSplit(couple, j, T[i]);
      g[i][j] = {x, x + T[i]};
    }
  return g;
}

TEST(DonationRule, StagesColumnsAndTheBlendedRow) {
  struct StageCase {
    double T, N, top;
    int s;
    double w;
  };
  for (const StageCase& c : std::vector<StageCase>{{100, 100, 2100, 0, 1},
                                                   {2100, 100, 2100, 19, 0},
                                                   {150, 100, 2100, 0, 0.5},
                                                   {1125, 100, 2100, 10, 0.75},
                                                   {300, 300, 300, 0, 1}}) {
    const Stage st = stageOf(c.T, c.N, c.top);
    EXPECT_EQ(st.s, c.s) << c.T;
    EXPECT_DOUBLE_EQ(st.w, c.w) << c.T;
  }
  struct ColumnCase {
    double x, T;
    int o;
  };
  for (const ColumnCase& c : std::vector<ColumnCase>{
           {-1000, 1000, 0}, {1000, 1000, 20}, {0, 1000, 10}, {-150, 1000, 9}, {150, 1000, 11}, {5, 0, 0}})
    EXPECT_EQ(columnOf(c.x, c.T), c.o) << c.x << " " << c.T;

  const DonationSeries g = linearGrid(true);
  // At the top level the blended row is row 20.
  const Stage top = stageOf(2100, 100, 2100);
  for (int j = 0; j < kDonationColumns; ++j) EXPECT_DOUBLE_EQ(blended(g, top, j).y, g[20][j].y);
  // Between levels and columns the estimate reads the plane x + T.
  for (const auto& [x, T] : std::vector<std::pair<double, double>>{{-1125, 1125}, {-200, 1125}, {333, 1700}, {2100, 2100}}) {
    EXPECT_NEAR(estimateAt(g, stageOf(T, 100, 2100), x, T), x + T, 1e-9) << x << " " << T;
    EXPECT_NEAR(yValueAt(g, stageOf(T, 100, 2100), x), x + T, 1e-9) << x << " " << T;
  }
  // A single return's columns are all −T: the value is the level's.
  const DonationSeries one = linearGrid(false);
  EXPECT_DOUBLE_EQ(yValueAt(one, stageOf(1100, 100, 2100), -700), 0);
}

// A couple's sliders: levels from 100 to 2,000 and splits of ±2,000 at the
// top, slider 1 first laid out 200 wide from 50.
DonationSliders coupleSliders() {
  DonationSliders s;
  s.couple = true;
  s.N = 100;
  s.top = 2000;
  s.x20first = -2000;
  s.x20last = 2000;
  s.setUp({50, 200});
  return s;
}

TEST(DonationRule, SlidersFitTheLevelAndKeepTheKnobsPlace) {
  DonationSliders s = coupleSliders();
  EXPECT_EQ(s.scrollRate, 2);
  // Slider 2 at its top, slider 1 at its lowest: return 1 claims everything.
  EXPECT_EQ(s.s2.maximum, 1001);
  EXPECT_EQ(s.s2.minimum, 49);
  EXPECT_DOUBLE_EQ(s.T, 2000);
  EXPECT_EQ(s.s1.minimum, -1001);
  EXPECT_EQ(s.s1.maximum, 1001);
  EXPECT_DOUBLE_EQ(s.x, -2000);
  EXPECT_EQ(s.column, 0);
  EXPECT_DOUBLE_EQ(s.frame.width, 200);

  // Halfway up the split, then the level halved: the knob stays halfway.
  s.changeScroll(500);
  EXPECT_DOUBLE_EQ(s.x, 1000);
  s.changeScroll2(500);
  EXPECT_DOUBLE_EQ(s.T, 1000);
  EXPECT_DOUBLE_EQ(s.frame.width, 200 * (0.8 * 0.5 + 0.2));
  EXPECT_DOUBLE_EQ(s.frame.left, 50 + 100 - 60);
  EXPECT_EQ(s.s1.maximum, 501);
  EXPECT_EQ(s.s1.value, 250);  // 1,000 ÷ 2,002 of 501
  // Below N the level is N; the split stays within −T and T.
  s.changeScroll2(10);
  EXPECT_DOUBLE_EQ(s.T, 100);
  EXPECT_EQ(s.stage.s, 0);
  EXPECT_DOUBLE_EQ(s.stage.w, 1);
  s.changeScroll(-400);
  EXPECT_DOUBLE_EQ(s.x, -100);
  // At 0 the knob stays at 0.
  s.changeScroll(0);
  s.changeScroll2(1000);
  EXPECT_EQ(s.s1.value, 0);

  // A single return: slider 1 pinned at trunc(−T ÷ rate), its frame's right edge mid-frame.
  DonationSliders one;
  one.N = 0;
  one.top = 1500;
  one.x20first = one.x20last = -1500;
  one.setUp({0, 100});
  one.changeScroll2(375);  // 375 × 1 = 375
  EXPECT_EQ(one.s1.minimum, one.s1.maximum);
  EXPECT_EQ(one.s1.value, -375);
  EXPECT_DOUBLE_EQ(one.frame.left + one.frame.width, 50);
  // A range of zero width: stage 0 with weight 1.
  DonationSliders flat;
  flat.couple = true;
  flat.N = flat.top = 300;
  flat.x20first = -300;
  flat.x20last = 300;
  flat.setUp({0, 100});
  EXPECT_DOUBLE_EQ(flat.T, 300);
  EXPECT_EQ(flat.stage.s, 0);
  EXPECT_DOUBLE_EQ(flat.stage.w, 1);
  EXPECT_EQ(donationScrollRate(999), 1);
  EXPECT_EQ(donationScrollRate(5999.9), 5);
}

// The search on a balance worked out by hand, from the grid's best cell.
struct Trial {
  double x, T;
};
struct SearchRun {
  double x, T;
  std::vector<Trial> trials;
};
template <class F>
SearchRun search(double t0, double t20, bool couple, F f) {
  DonationSeries g{};
  const auto T = donationLevels(2 * t0, t20);
  for (int i = 0; i < kDonationLevels; ++i)
    for (int j = 0; j < kDonationColumns; ++j) {
      const double x = gridSplit(couple, j, T[i]);
      g[i][j] = {x, f(x, T[i])};
    }
  const GridBest best = gridBest(g);
  DonationSearch s(t0, t20, couple, g[best.level][best.column].x, T[best.level]);
  SearchRun run{};
  while (s.step([&](double x, double t) {
    run.trials.push_back({x, t});
    return f(x, t);
  })) {
  }
  EXPECT_TRUE(s.done());
  EXPECT_LE(s.progress(), DonationSearch::estimate(t20) * 2);
  run.x = s.bestX();
  run.T = s.bestT();
  return run;
}

// Both donation sliders hold a position handed to them within their
// ranges: the level within N and T(20), the split within −T and T, and the
// sliders' values at their ends.
TEST(DonationRule, SliderPositionsOutsideTheirRangesAreHeldAtTheirEnds) {
  DonationSliders s = coupleSliders();
  s.changeScroll2(INT64_MIN);
  EXPECT_EQ(s.s2.value, s.s2.minimum);
  EXPECT_DOUBLE_EQ(s.T, 100);
  s.changeScroll2(50'000'000'000);
  EXPECT_EQ(s.s2.value, s.s2.maximum);
  EXPECT_DOUBLE_EQ(s.T, 2000);
  s.changeScroll(-50'000'000'000);
  EXPECT_EQ(s.s1.value, s.s1.minimum);
  EXPECT_DOUBLE_EQ(s.x, -2000);
  EXPECT_EQ(s.column, 0);
  s.changeScroll(INT64_MAX);
  EXPECT_EQ(s.s1.value, s.s1.maximum);
  EXPECT_DOUBLE_EQ(s.x, 2000);
  EXPECT_EQ(s.column, 20);
}

TEST(DonationSearchTest, FindsTheLowestBalanceToTheCent) {
  const SearchRun run =
      search(0, 5000, true, [](double x, double T) { return 0.3 * std::fabs(x - 111.11) + 0.5 * std::fabs(T - 1234.56) - 900; });
  EXPECT_NEAR(run.x, 111.11, 0.01);
  EXPECT_NEAR(run.T, 1234.56, 0.01);
  for (const Trial& t : run.trials) {
    EXPECT_GE(t.T, 0);
    EXPECT_LE(t.T, 5000);
    EXPECT_LE(std::fabs(t.x), t.T + 1e-9);
  }
}

TEST(DonationSearchTest, NoTrialLeavesTheLevelsOrTheSplits) {
  // The lowest balance at the top level: a window around it would reach above T(20).
  const SearchRun run = search(500, 5000, true, [](double x, double T) { return -T + 0.1 * std::fabs(x - 40); });
  EXPECT_NEAR(run.T, 5000, 0.01);
  // At an edge the last window's cent scan runs on its first level, below
  // the best: the split stands as the window before placed it.
  EXPECT_NEAR(run.x, 40, 0.1);
  for (const Trial& t : run.trials) {
    EXPECT_GE(t.T, 500) << t.x;
    EXPECT_LE(t.T, 5000) << t.x;
    EXPECT_GE(t.x, -t.T);
    EXPECT_LE(t.x, t.T);
  }
  // Alone: every trial claims the whole level.
  const SearchRun one = search(0, 3000, false, [](double, double T) { return std::fabs(T - 777.77); });
  EXPECT_NEAR(one.T, 777.77, 0.01);
  for (const Trial& t : one.trials) EXPECT_DOUBLE_EQ(t.x, -t.T);
  // Nothing to range over: the search ends at once.
  const SearchRun flat = search(300, 300, true, [](double x, double) { return std::fabs(x); });
  EXPECT_DOUBLE_EQ(flat.T, 300);
  EXPECT_LE(flat.trials.size(), 2000u);
}

TEST(DonationSearchTest, EstimateCountsTheZoomLevels) {
  // 5,000 × 100 = 500,000: five divisions by 20 bring it to 1 or below.
  EXPECT_EQ(DonationSearch::estimate(5000), 6 * 441);
  EXPECT_EQ(DonationSearch::estimate(0), 441);
}

}  // namespace
}  // namespace ledger::planner
