/*
 * Finds the last bracket an income exceeds and taxes the excess on top of its base.
 */
#include "forms/common/Brackets.h"

namespace ledger {

std::size_t bracketIndex(BracketChart chart, double income) {
  std::size_t index = 0;
  for (std::size_t i = 1; i < chart.size(); ++i)
    if (income > chart[i].threshold) index = i;
  return index;
}

double bracketTax(BracketChart chart, double income) {
  if (chart.empty() || income <= 0) return 0;
  const Bracket& b = chart[bracketIndex(chart, income)];
  const double excess = income - b.threshold;
  // On the 2019 chart, 50,000 gives 2,370 × 0.205 + 7,145 = 7,630.85.
  return (excess > 0 ? excess : 0) * b.rate + b.base;
}

}  // namespace ledger
