/*
 * Turns a column and row of a chart into a value of the field being calculated. Each numbering's
 * names are built once and shared, and a Cells object reads them by position, so the build order
 * in cellKeys and the index in operator() must change together.
 */
#include "forms/common/ChartCells.h"

#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "engine/cascade/CalcReads.h"

namespace ledger::chart {

namespace {

std::vector<std::string> cellKeys(int firstRow) {
  std::vector<std::string> keys;
  for (int column = 1; column <= kMaxColumns; ++column)
    for (int row = 1; row <= kRows; ++row) keys.push_back(cellName(column, row, firstRow));
  return keys;
}

// The names of each numbering, made once for the process.
const SourceRows& allCells(int firstRow) {
  if (firstRow == 1) {
    static const SourceRows cells(cellKeys(1));
    return cells;
  }
  static std::map<int, std::unique_ptr<SourceRows>> others;
  std::unique_ptr<SourceRows>& cells = others[firstRow];
  // Held by pointer, so the names stay at one address for the Cells objects reading them.
  if (!cells) cells = std::make_unique<SourceRows>(cellKeys(firstRow));
  return *cells;
}

}  // namespace

std::string cellName(int column, int row, int firstRow) {
  // Written in place: "col", the column, "_line", the line.
  char text[3 + 11 + 5 + 11];
  char* at = text;
  std::memcpy(at, "col", 3);
  at = std::to_chars(at + 3, text + sizeof text, column).ptr;
  std::memcpy(at, "_line", 5);
  at = std::to_chars(at + 5, text + sizeof text, firstRow + row - 1).ptr;
  return std::string(text, at);
}

Cells::Cells(int firstRow) : firstRow_(firstRow), read_(allCells(firstRow)) {}

double Cells::operator()(int column, int row) {
  if (column < 1 || column > kMaxColumns || row < 1 || row > kRows)
    return fieldValue(cellName(column, row, firstRow_)).num();
  // Column 2, row 3 is (2 - 1) * 7 + 3 - 1 = 9, the tenth name built.
  return read_.number(static_cast<std::size_t>((column - 1) * kRows + row - 1));
}

}  // namespace ledger::chart
