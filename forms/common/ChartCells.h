#pragma once
// The cells of a tax chart on its form: "col<N>_line<R>", column N from 1,
// rows 1 to 7 (amount, threshold, excess, rate, product, base tax, tax). The
// chart's own lines read them as declared sources through names made once.

#include <string>

#include "engine/SourceRows.h"

namespace ledger::chart {

inline constexpr int kRows = 7;
// The most columns any chart of the return has.
inline constexpr int kMaxColumns = 8;

std::string cellName(int column, int row);

// The chart's cells as declared sources of the field being calculated: make
// one per calculation.
class Cells {
 public:
  Cells();
  // What fieldValue(cellName(column, row)).num() gives.
  double operator()(int column, int row);

 private:
  SourceRows::Reads read_;
};

}  // namespace ledger::chart
