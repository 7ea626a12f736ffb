#include "forms/common/ChartCells.h"

#include <vector>

#include "engine/CalcReads.h"

namespace ledger::chart {

namespace {

const SourceRows& allCells() {
  static const SourceRows cells = [] {
    std::vector<std::string> keys;
    for (int column = 1; column <= kMaxColumns; ++column)
      for (int row = 1; row <= kRows; ++row) keys.push_back(cellName(column, row));
    return SourceRows(keys);
  }();
  return cells;
}

}  // namespace

std::string cellName(int column, int row) { return "col" + std::to_string(column) + "_line" + std::to_string(row); }

Cells::Cells() : read_(allCells()) {}

double Cells::operator()(int column, int row) {
  if (column < 1 || column > kMaxColumns || row < 1 || row > kRows) return fieldValue(cellName(column, row)).num();
  return read_.number(static_cast<std::size_t>((column - 1) * kRows + row - 1));
}

}  // namespace ledger::chart
