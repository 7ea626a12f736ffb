#pragma once
// The cells of a tax chart on its form: "col<N>_line<R>", column N from 1,
// rows 1 to 7 (amount, threshold, excess, rate, product, base tax, tax). The
// chart's own lines read them as declared sources through names made once.
// A chart that stands further down its form numbers its rows on from its
// first line (T1237's rows 14 to 20): row 1 of the chart is then that line.

#include <string>

#include "engine/cascade/SourceRows.h"

namespace ledger::chart {

inline constexpr int kRows = 7;
// The most columns any chart of the return has.
inline constexpr int kMaxColumns = 8;

// The cell of chart row `row` (1 to 7) in `column`, the chart's rows
// numbered from `firstRow`.
std::string cellName(int column, int row, int firstRow = 1);

// The chart's cells as declared sources of the field being calculated: make
// one per calculation.
class Cells {
 public:
  explicit Cells(int firstRow = 1);
  // What fieldValue(cellName(column, row, firstRow)).num() gives.
  double operator()(int column, int row);

 private:
  int firstRow_;
  SourceRows::Reads read_;
};

}  // namespace ledger::chart
