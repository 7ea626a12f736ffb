#pragma once
// The donation and gift planner's arithmetic, free of any return: how a claim
// level T (half the claim of both returns together) and a split x (the
// edited return claims T − x, the spouse's T + x) become the carry-forwards
// and transfers of each return's DONATION; the 21 claim levels; the 21 × 21
// grid of balances and the row blended between two levels; the two sliders.

#include <array>
#include <cstdint>

#include "planner/core/Sweep.h"

namespace ledger::planner {

constexpr int kDonationLevels = 21;
constexpr int kDonationColumns = 21;

// [0] Canadian donations, [1] U.S. donations, [2] gifts; carries [0] Canadian, [1] U.S.
using Amounts3 = std::array<double, 3>;
using Amounts2 = std::array<double, 2>;

// What the rule reads once per sweep, with the carries and transfers at 0.
struct DonationInputs {
  bool couple = false;
  Amounts3 a1{}, a2{};  // the amounts that may be transferred
  Amounts2 c1{}, c2{};  // the amounts that may be carried forward
  double L1 = 0, L2 = 0;  // each return's limit on U.S. donations
  double O1 = 0, O2 = 0;  // the U.S. donations above the couple's limit, shared
  double maxValueUS = 0;  // the U.S. donations that may be claimed
  double nonCarry = 0, nonCarry1 = 0, nonCarry2 = 0;  // what expires this year
  Amounts3 toAmount1{}, fromAmount1{};  // the edited return's transfers as opened
  double top = 0;  // T(20)
};

// Each return's carries and transfers for one point (return 2's are 0 on a
// single return). Never negative, never above what is available.
struct DonationAllocation {
  Amounts2 k1{}, k2{};
  Amounts3 t1{}, t2{};
};

DonationAllocation setVarValues(const DonationInputs& in, double x, double T);

// The U.S. donations over the couple's limits shared by what each return may
// transfer; `us` is the couple's U.S. donations of the year and earlier years.
void shareUsOverLimit(DonationInputs& in, double us);

// T(0) = what expires this year ÷ 2 up to T(20) = all that may be claimed ÷ 2.
std::array<double, kDonationLevels> donationLevels(double nonCarry, double top);

// The grid: [i][j] = (split, balance) at level T(i) and column j.
struct GridPoint {
  double x = 0, y = 0;
};
using DonationRow = std::array<GridPoint, kDonationColumns>;
using DonationSeries = std::array<DonationRow, kDonationLevels>;

// The split of column j at level T: −T on a single return, else from −T
// through 0 (column 10) to T.
double gridSplit(bool couple, int j, double T);

// The cell of the lowest balance, the first of equal ones.
struct GridBest {
  int level = 0, column = 0;
};
GridBest gridBest(const DonationSeries& combined);

// The row between levels s and s + 1 with weight w on row s.
struct Stage {
  int s = 0;
  double w = 1;
};
// The stage of level T between N = T(0) and T(20): 0 with weight 1 at N or
// for a range of zero width, 19 with weight 0 at T(20).
Stage stageOf(double T, double N, double top);
GridPoint blended(const DonationSeries& grid, Stage st, int column);

// The column a split falls in: the integer part of x ÷ (T ÷ 10), plus 10; 0 when T is 0.
int columnOf(double x, double T);

// The estimate at split x on the blended row, along the column's segment.
double estimateAt(const DonationSeries& grid, Stage st, double x, double T);

// The combined balance on the blended row at split v, on the segment that holds v.
double yValueAt(const DonationSeries& grid, Stage st, double v);

// The sliders: slider 2 chooses the level, slider 1 the split, both in
// whole steps of `scrollRate` dollars.
using Slider = SliderRange;

struct Frame {
  double left = 0, width = 0;
};

struct DonationSliders {
  bool couple = false;
  double N = 0, top = 0;  // T(0), T(20)
  double x20first = 0, x20last = 0;  // the splits of row 20's first and last columns
  std::int64_t scrollRate = 1;
  Slider s1, s2;
  Frame first;  // slider 1's frame when first laid out
  Frame frame;  // slider 1's frame now
  double T = 0, x = 0;  // the level and split the sliders stand at
  Stage stage;
  int column = 0;

  // The ranges at the end of the sweep: slider 2 at its top, slider 1 at its lowest.
  void setUp(Frame firstFrame);
  // Slider 2 moved to `position`: the level, slider 1 refitted to it (the
  // knob keeping its relative place), the split and the stage.
  void changeScroll2(std::int64_t position);
  // Slider 1 moved to `position`: the split within −T and T.
  void changeScroll(std::int64_t position);
};

// The dollar step of the sliders: the integer part of T(20) ÷ 1000 above 1,000, else 1.
std::int64_t donationScrollRate(double top);

}  // namespace ledger::planner
