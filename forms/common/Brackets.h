#pragma once
// Tax by brackets: one routine for every rate chart of the return (the
// federal chart of the T1, and the provincial and territorial charts of the
// 428 forms). A chart is a list of brackets in increasing order of threshold;
// the first threshold is 0. Each bracket taxes the income above its threshold
// at its rate and adds the tax on the income below the threshold (its base
// amount, as the chart prints it).

#include <cstddef>
#include <span>

namespace ledger {

struct Bracket {
  double threshold;  // the bracket taxes income over this amount
  double rate;       // as a fraction: 20.5 % is 0.205
  double base;       // tax on the income up to the threshold
};

using BracketChart = std::span<const Bracket>;

// The bracket (0-based column of the chart) that taxes `income`: the last one
// whose threshold the income exceeds. An amount equal to a threshold stays in
// the lower bracket; 0 and negative amounts fall in the first.
std::size_t bracketIndex(BracketChart chart, double income);

// The tax on `income`: (income − threshold) × rate + base of its bracket;
// 0 for an income of 0 or less. Not rounded.
double bracketTax(BracketChart chart, double income);

// The federal chart of 2019, with the base amounts in whole dollars as the
// chart of the return prints them.
inline constexpr Bracket kFederalBrackets2019[] = {
    {0, 0.15, 0},
    {47630, 0.205, 7145},
    {95259, 0.26, 16908},
    {147667, 0.29, 30535},
    {210371, 0.33, 48719},
};

}  // namespace ledger
