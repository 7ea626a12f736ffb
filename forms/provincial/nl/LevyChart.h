#pragma once
// Newfoundland and Labrador's temporary deficit reduction levy on taxable
// income, the chart of 18 bands that NL428 and the multiple-jurisdiction
// worksheet NL(WS)MJ both carry: each band adds 10 % of the income above its
// floor to its base, at most 100 more than the base. Written once here; the
// copy classes bind their four cell methods to `levyCell`.

#include <string>

#include "forms/common/CalcList.h"

namespace ledger::prov::levy {

inline constexpr int kRows = 18;

// "NLTDRI_col<column>_line<row>"
std::string cell(int column, int row);
// "NLTDRI_line1" (the taxable income) and the rows' cells, on `page`.
void addFields(FieldList& out, int page);
// The same in two steps, for a form that declares its results before its
// first use: the levy cells (column 4), then the rest.
void addLevyFields(FieldList& out, int page);
void addWorkingFields(FieldList& out, int page);
// Works out the cell of `column` in `row` for the field being calculated.
void levyCell(int column, int row);
// T1 line 26000 for "NLTDRI_line1".
void taxableIncome();

// Declares the chart's cells with the copy class's methods.
template <class F>
void addCalcs(CalcList& c, void (F::*line1)(), void (F::*col1)(int), void (F::*col2)(int), void (F::*col3)(int),
              void (F::*col4)(int)) {
  c.add("NLTDRI_line1", line1, {"T1+line26000"});
  for (int row = 1; row <= kRows; ++row) {
    c.add(cell(1, row), "NLTDRI_col1_line", col1, {"T1+line26000"});
    c.add(cell(2, row), "NLTDRI_col2_line", col2, {cell(1, row)});
    c.add(cell(3, row), "NLTDRI_col3_line", col3, {cell(1, row), cell(2, row)});
    c.add(cell(4, row), "NLTDRI_col4_line", col4, {cell(1, row), cell(3, row)});
  }
}

}  // namespace ledger::prov::levy
