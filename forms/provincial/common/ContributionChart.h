#pragma once
// The political contribution chart of the provincial forms: one column per
// band of contributions; the column whose band holds the contributions gives
// its base credit plus the contributions above its floor at its rate.
//
//   row 1  the contributions when they fall in the column's band, else 0
//   row 2  the band's floor (a default)
//   row 3  row 1 − row 2 when row 1 is not 0, else 0
//   row 4  the rate (a default percent)
//   row 5  row 3 × row 4
//   row 6  the credit up to the floor (a default)
//   row 7  row 5 + row 6 when row 1 is not 0, else 0
//
// Contributions above the last band leave every column at 0: the form that
// reads the chart then gives its maximum itself.

#include <string>
#include <vector>

#include "forms/common/CalcList.h"

namespace ledger::prov {

struct ContributionBand {
  double floor;    // the band holds contributions above this (from 0 when 0)
  double ceiling;  // and up to this
  const char* rate;   // percent text, as the chart prints it ("75")
  const char* rateDec;
  double baseCredit;
};

// What the chart's rows say: the title above its columns, what the bands
// of the column heads count ("contributions": "Column 2: contributions of
// more than $400 ...") and rows 1 to 7.
struct ChartWording {
  const char* title;
  const char* bandOf;
  const char* rows[7];
};

// The rows of a political contribution tax credit chart.
extern const ChartWording kPoliticalContributionWording;

struct ContributionChart {
  const char* prefix;         // "line63_col": fields "line63_col1_line1" ...
  const char* contributions;  // the source of the contributions ("MB428+line61794")
  std::vector<ContributionBand> bands;
  int page;
  // The credit at most (row 7 of the last column); 0: the bands alone. A
  // printed rate rounded down can leave the top of the last band a few
  // cents over the credit's maximum.
  double maximum = 0;
  // One column whose cells carry no column number ("line58_line1" ...).
  bool single = false;
  // How the page words the rows; none: the form words them itself.
  const ChartWording* wording = nullptr;

  std::string cell(int column, int row) const {
    if (single) return prefix + std::string("line") + std::to_string(row);
    return prefix + std::to_string(column) + "_line" + std::to_string(row);
  }
};

// The row-7 fields (read by other forms) and the other rows.
void addContributionResults(const ContributionChart& c, FieldList& out);
void addContributionRows(const ContributionChart& c, FieldList& out);

// Calculates the chart cell being calculated (rows 1, 3, 5 and 7).
void contributionCell(const ContributionChart& c);

// Declares the cells with `method`, the copy class's one-line call of
// contributionCell.
template <class F>
void addContributionCalcs(const ContributionChart& c, CalcList& out, void (F::*method)()) {
  for (std::size_t k = 1; k <= c.bands.size(); ++k) {
    const int col = static_cast<int>(k);
    out.add(c.cell(col, 1), method, {c.contributions});
    out.add(c.cell(col, 3), method, {c.cell(col, 1), c.cell(col, 2)});
    out.add(c.cell(col, 5), method, {c.cell(col, 3), c.cell(col, 4)});
    out.add(c.cell(col, 7), method, {c.cell(col, 1), c.cell(col, 5), c.cell(col, 6)});
  }
}

}  // namespace ledger::prov
