/*
 * Turns a level and a split into carry-forwards and transfers, and reads balances off the finished
 * grid. shareUsOverLimit completes the inputs before setVarValues uses them; setVarValues settles
 * the carries first, because transfers divides what is left after them. For the readouts, stageOf
 * places a level between two grid rows, and blended mixes those rows for estimateAt and yValueAt.
 * DonationSliders turns whole slider steps into T and x, and holds both within the levels that
 * were swept.
 */
#include "planner/core/DonationRule.h"

#include <algorithm>
#include <cmath>

namespace ledger::planner {

namespace {

std::int64_t truncated(double v) { return static_cast<std::int64_t>(std::trunc(v)); }

// Never below 0, never above what the form makes available.
double within(double v, double available) { return std::clamp(v, 0.0, std::max(0.0, available)); }

// What one return keeps for itself of a claim D: its U.S. donations first,
// then its gifts, then its Canadian donations; the rest goes to the spouse.
Amounts3 transfers(const Amounts3& a, const Amounts2& k, double nonCarry, double D) {
  // d and g are the Canadian donations and gifts left to claim, and both branches make them add up
  // to a[0] + a[2] − k[0]. With a = {5,000, 1,000, 2,000}, a Canadian carry of 1,000, nonCarry 500
  // and D 4,000, d is 4,000 and g 2,000. The U.S. 1,000 leaves R at 3,000, gifts take 2,000 and
  // Canadian donations 1,000, so 3,000 Canadian is transferred.
  Amounts3 t{};
  const double P = a[0] + a[2] - k[0] - nonCarry;
  double g, d;
  if (a[2] > P) {
    g = P;
    d = nonCarry;
  } else {
    g = a[2];
    d = a[0] - k[0];
  }
  const double s = a[1] - k[1];
  if (s > D) {
    t = {d, s - D, g};
  } else {
    const double R = D - s;
    if (R > a[0] + a[2] - k[0])
      t = {0, 0, 0};
    else if (R > g)
      t = {d - (R - g), 0, 0};
    else
      t = {d, 0, g - R};
  }
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = within(t[i], a[i]);
  return t;
}

}  // namespace

DonationAllocation setVarValues(const DonationInputs& in, double x, double T) {
  DonationAllocation out;
  // A single return claims the whole level: nothing may go to a spouse it does not have.
  if (!in.couple) x = -T;
  auto& k1 = out.k1;
  auto& k2 = out.k2;

  // The U.S. carry-forward within the couple's limits.
  const double Q = in.maxValueUS > 2 * T ? 2 * T : in.maxValueUS;
  const double L = in.L1 + in.L2;
  // The U.S. claim Q is shared by the two limits: Q 900 with limits of 1,000 and 2,000 gives 300
  // and 600. Limits of 0 would divide by zero, so the shares are then 0.
  const double u1 = L == 0 ? 0 : Q * in.L1 / L;
  const double u2 = L == 0 ? 0 : Q * in.L2 / L;
  const double r1 = in.a1[1] - in.O1, r2 = in.a2[1] - in.O2;
  if (r1 + r2 > Q) {
    if (u1 > r1) {
      k1[1] = in.O1;
      k2[1] = in.O2 + u2 - (u1 - in.a1[1]) - in.a2[1];
    } else if (u2 > r2) {
      k2[1] = in.O2;
      k1[1] = in.O1 + u1 - (u2 - in.a2[1]) - in.a1[1];
    } else {
      k1[1] = in.c1[1] - u1;
      k2[1] = in.c2[1] - u2;
    }
  } else {
    k1[1] = in.O1;
    k2[1] = in.O2;
  }

  // What is not claimed is carried forward: Canadian donations first, in
  // proportion to what each return has, then U.S. donations.
  const double W = std::max(0.0, 2 * (in.top - T));
  const double A = in.c1[0] + (in.couple ? in.c2[0] : 0);
  const double cc = in.c1[0] + in.c2[0];
  if (cc == 0) {
    k1[0] = k2[0] = 0;
  } else {
    // With top 5,000 and T 3,000, W is 4,000. Canadian amounts of 3,000 and 2,000 cover it, so
    // they carry 2,400 and 1,600.
    const double m = A > W ? W : A;
    k1[0] = m * in.c1[0] / cc;
    if (in.couple) k2[0] = m * in.c2[0] / cc;
  }
  const double cu = in.c1[1] + in.c2[1];
  if (cu == 0) {
    k1[1] = k2[1] = 0;
  } else {
    // What the Canadian amounts could not cover: W 4,000 against A 2,500 leaves 1,500. It is added
    // to the U.S. carry already set above, not put in its place.
    const double e = A > W ? 0 : W - A;
    k1[1] += e * in.c1[1] / cu;
    if (in.couple) k2[1] += e * in.c2[1] / cu;
  }
  // The additions above can pass what a return has, so the carries are cut back here, before
  // transfers subtracts them.
  for (std::size_t i = 0; i < 2; ++i) {
    k1[i] = within(k1[i], in.c1[i]);
    k2[i] = in.couple ? within(k2[i], in.c2[i]) : 0;
  }

  // A single return has x = −T here, so its claim T − x is the whole 2T.
  out.t1 = transfers(in.a1, k1, in.nonCarry1, T - x);
  if (in.couple) out.t2 = transfers(in.a2, k2, in.nonCarry2, T + x);

  if (!in.couple) {
    // Alone, the U.S. donations above the return's own limit are carried.
    const double over = in.a1[1] - in.toAmount1[1] + in.fromAmount1[1] - in.L1;
    if (in.a1[1] - in.c1[1] - in.toAmount1[1] + in.fromAmount1[1] > in.L1) k1[1] = within(over, in.c1[1]);
  }
  return out;
}

// With us 5,000, limits adding up to 3,000 and transferable U.S. amounts of 3,000 and 1,000, the
// 2,000 over the limit is split into O1 1,500 and O2 500. With no transferable amounts there is
// nothing to share by, and both are 0.
void shareUsOverLimit(DonationInputs& in, double us) {
  const double L = in.L1 + in.L2;
  in.maxValueUS = L > us ? us : L;
  const double shares = in.a1[1] + in.a2[1];
  if (us > L && shares != 0) {
    in.O1 = (us - L) * in.a1[1] / shares;
    in.O2 = (us - L) * in.a2[1] / shares;
  } else {
    in.O1 = in.O2 = 0;
  }
}

// Twenty equal steps: nonCarry 2,000 and top 5,000 give 1,000, 1,200 and so on to 5,000. The
// levels rise as long as top is at least nonCarry ÷ 2, which beginSweep sees to.
std::array<double, kDonationLevels> donationLevels(double nonCarry, double top) {
  std::array<double, kDonationLevels> T{};
  const double N = nonCarry / 2;
  for (int b = 0; b < kDonationLevels; ++b) T[static_cast<std::size_t>(b)] = N + (top - N) / 20 * b;
  return T;
}

// At T 5,000 column 3 is −3,500. A single return gets the same split in every column.
double gridSplit(bool couple, int j, double T) { return couple ? j * T / 10 - T : -T; }

GridBest gridBest(const DonationSeries& combined) {
  GridBest best;
  // Starts from cell (0, 0), the same cell as best's defaults. Levels are scanned upwards, so of
  // equal balances the lowest level wins, then the lowest column.
  double balance = combined[0][0].y;
  for (int i = 0; i < kDonationLevels; ++i)
    for (int j = 0; j < kDonationColumns; ++j) {
      const double y = combined[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].y;
      if (y < balance || (y == balance && i < best.level)) {
        best = {i, j};
        balance = y;
      }
    }
  return best;
}

Stage stageOf(double T, double N, double top) {
  const double G = (top - N) / 20;
  Stage st;
  if (G == 0) return st;
  // With N 1,000, top 5,000 and T 1,750, G is 200 and the quotient 3.75, so s is 3 and w 0.25. The
  // cap of 19 keeps row s + 1, which blended reads, inside the grid.
  st.s = static_cast<int>(std::clamp(std::trunc((T - N) / G), 0.0, 19.0));
  st.w = T == N ? 1 : 1 - (T - N - st.s * G) / G;
  return st;
}

GridPoint blended(const DonationSeries& grid, Stage st, int column) {
  const auto& lo = grid[static_cast<std::size_t>(st.s)][static_cast<std::size_t>(column)];
  const auto& hi = grid[static_cast<std::size_t>(st.s + 1)][static_cast<std::size_t>(column)];
  return {lo.x * st.w + hi.x * (1 - st.w), lo.y * st.w + hi.y * (1 - st.w)};
}

int columnOf(double x, double T) {
  if (T == 0) return 0;
  return static_cast<int>(truncated(x / (T / 10))) + 10;
}

double estimateAt(const DonationSeries& grid, Stage st, double x, double T) {
  const int o = std::clamp(columnOf(x, T), 0, kDonationColumns - 1);
  // The last column has no right neighbour to interpolate towards.
  if (o == kDonationColumns - 1) return blended(grid, st, o).y;
  const GridPoint here = blended(grid, st, o), next = blended(grid, st, o + 1);
  // At T 5,000 and x 1,250 the column is 12, which stands at 1,000, so f is 0.5 and the estimate
  // lies halfway to column 13.
  const double f = T == 0 ? 0 : (x - here.x) / (T / 10);
  return here.y + (next.y - here.y) * f;
}

double yValueAt(const DonationSeries& grid, Stage st, double v) {
  int k = 0;
  for (int j = 0; j < kDonationColumns; ++j) {
    // Splits do not fall from left to right, so the scan can stop at the first one above v. On a
    // single return they are all equal, which leads to the last column or, below, to the b.x ==
    // a.x case.
    if (v >= blended(grid, st, j).x)
      k = j;
    else
      break;
  }
  if (k == kDonationColumns - 1) return blended(grid, st, k).y;
  const GridPoint a = blended(grid, st, k), b = blended(grid, st, k + 1);
  if (b.y == a.y) return a.y;
  if (b.x == a.x) return b.y;
  return a.y + (b.y - a.y) * (v - a.x) / (b.x - a.x);
}

std::int64_t donationScrollRate(double top) { return top > 1000 ? truncated(top / 1000) : 1; }

void DonationSliders::setUp(Frame firstFrame) {
  scrollRate = donationScrollRate(top);
  const double rate = static_cast<double>(scrollRate);
  // One extra step at each end makes up for the truncation, so the true ends can be reached: 5,003
  // at rate 5 is cut to 1,000 steps, and step 1,001 is then held to T by changeScroll.
  s1.minimum = truncated(x20first / rate) - 1;
  s1.maximum = truncated(x20last / rate) + 1;
  s1.value = s1.minimum;
  first = firstFrame;
  frame = firstFrame;
  // The slider holds whole steps: its lowest step at or below N ÷ rate − 1.
  s2.minimum = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(N / rate - 1)));
  s2.maximum = truncated(top / rate + 1);
  s2.value = s2.maximum;
  changeScroll2(s2.value);
  changeScroll(s1.value);
}

void DonationSliders::changeScroll2(std::int64_t position) {
  const double rate = static_cast<double>(scrollRate);
  // The old place and maximum are taken before the range is refitted; the knob's relative place is
  // worked out from them.
  const double x0 = static_cast<double>(s1.value) * rate;
  const double M0 = static_cast<double>(s1.maximum) * rate;
  s2.value = heldWithin(s2, position);
  T = std::clamp(static_cast<double>(s2.value) * rate, N, std::max(N, top));
  const double share = top > 0 ? T / top : 0;
  const double W0 = first.width, L0 = first.left;
  if (!couple) {
    frame.width = (W0 * 0.8 * share + W0 * 0.1 * 2) / 2;
    frame.left = L0 + W0 / 2 - frame.width;
    // Both ends of the range meet, so a single return has no split to choose.
    s1.minimum = truncated(x20first / rate * share);
    s1.maximum = s1.minimum;
    s1.value = s1.minimum;
  } else {
    // A fifth of the first width is fixed and the rest follows the level: 500 wide at half of top
    // gives 200 + 100 = 300, centred on the first frame.
    frame.width = W0 * 0.8 * share + W0 * 0.2;
    frame.left = L0 + W0 / 2 - frame.width / 2;
    s1.minimum = truncated(x20first / rate * share) - 1;
    s1.maximum = truncated(x20last / rate * share) + 1;
    // Value 500 of 1,001 becomes 250 when the new maximum is 501. A knob in the middle stays at 0,
    // and a maximum of 0 is never divided by.
    s1.value = x0 == 0 || M0 == 0 ? 0 : truncated(x0 / M0 * static_cast<double>(s1.maximum));
  }
  stage = stageOf(T, N, top);
  // Run again even if the knob's step is unchanged, because x must be held to the new T.
  changeScroll(s1.value);
}

void DonationSliders::changeScroll(std::int64_t position) {
  s1.value = heldWithin(s1, position);
  x = std::clamp(static_cast<double>(s1.value) * static_cast<double>(scrollRate), -T, T);
  column = std::clamp(columnOf(x, T), 0, kDonationColumns - 1);
}

}  // namespace ledger::planner
