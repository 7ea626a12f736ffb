// The names of a chart's numbered rows: a row's name is its stem, the row
// number as decimal digits, and its suffix, made alike by the one-off
// `rowName` and by the run of names `RowNames` writes in one text; a tax
// chart's cell is "col<column>_line<line>", its line counted from the
// chart's first.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "forms/common/ChartCells.h"
#include "forms/common/RowRuns.h"

namespace ledger::testing {
namespace {

TEST(RowNamesTest, ARowIsItsStemNumberAndSuffixWhateverTheirLengths) {
  const struct {
    const char* stem;
    int row;
    const char* suffix;
    const char* name;
  } cases[] = {
      {"line", 3, "", "line3"},
      {"chart01_amount", 12, "_1", "chart01_amount12_1"},
      // Past the room a short text holds in place, on either side of it.
      {"fifteen_bytes__", 7, "", "fifteen_bytes__7"},
      {"fourteen_bytes", 7, "", "fourteen_bytes7"},
      {"a_stem_far_longer_than_a_short_text", 100, "_suffix_too", "a_stem_far_longer_than_a_short_text100_suffix_too"},
      {"", 0, "", "0"},
      {"row", -1, "_x", "row-1_x"},
      {"max", INT_MAX, "", "max2147483647"},
      {"min", INT_MIN, "_", "min-2147483648_"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rowName(c.stem, c.row, c.suffix), c.name) << c.name;
    RowNames run(c.stem, c.suffix);
    EXPECT_EQ(run.at(c.row), c.name) << c.name;
  }
}

TEST(RowNamesTest, AChartCellIsItsColumnAndItsLineFromTheChartsFirst) {
  const struct {
    int column, row, firstRow;
    const char* name;
  } cases[] = {
      {1, 1, 1, "col1_line1"},         {5, 7, 1, "col5_line7"},
      {3, 7, 14, "col3_line20"},       {10, 1, 1, "col10_line1"},
      {0, 0, 1, "col0_line0"},         {12, 99, 100, "col12_line198"},
      {INT_MAX, 1, 1, "col2147483647_line1"}, {-1, INT_MIN + 1, 0, "col-1_line-2147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(chart::cellName(c.column, c.row, c.firstRow), c.name) << c.name;
}

}  // namespace
}  // namespace ledger::testing
