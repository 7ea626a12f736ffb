/*
 * Declares the rows of a contribution chart and works out its calculated cells. One function
 * serves all of them: contributionCell takes the name of the line being worked out and reads the
 * column and row back from it, so it depends on the names that ContributionChart::cell builds. Row
 * 1 decides whether the column applies, and rows 3, 5 and 7 follow from cells of the same column.
 * Row 7 is declared apart from the other rows, so a whole chart needs both addContributionResults
 * and addContributionRows.
 */
#include "forms/common/LineReads.h"
#include "forms/provincial/common/ContributionChart.h"

#include <cmath>
#include <cstdlib>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Text.h"
#include "forms/provincial/common/AmountWording.h"

namespace ledger::prov {

namespace {

// As the chart prints it: whole dollars, or the cents it has.
std::string amountText(double v) {
  // The decimal point stops the loop, so 400.00 becomes 400 and not 4, while 33.50 becomes 33.5.
  std::string s = format("%.2f", v);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

using lines::amount;

// A row's wording: its number first, then its text, then the column where
// the chart has several.
std::string rowLabel(const ContributionChart& c, int column, int row) {
  if (!c.wording) return {};
  std::string label = std::to_string(row) + " " + c.wording->rows[row - 1];
  if (!c.single) label += " (column " + std::to_string(column) + ")";
  return label;
}

}  // namespace

const ChartWording kPoliticalContributionWording{
    "Political contribution tax credit",
    "contributions",
    {"Total political contributions", "Base amount", "Line 1 minus line 2", "Rate",
     "Line 3 multiplied by the rate", "Credit on the base amount", "Political contribution tax credit: line 5 plus line 6"},
};

void addContributionResults(const ContributionChart& c, FieldList& out) {
  for (std::size_t k = 1; k <= c.bands.size(); ++k) {
    const int col = static_cast<int>(k);
    out.money(c.cell(col, 7), c.page, rowLabel(c, col, 7));
  }
}

// Leaves out row 7, which addContributionResults declares; adding it here would declare it twice.
void addContributionRows(const ContributionChart& c, FieldList& out) {
  for (std::size_t k = 1; k <= c.bands.size(); ++k) {
    const int col = static_cast<int>(k);
    const ContributionBand& b = c.bands[k - 1];
    RowShow first = out.money(c.cell(col, 1), c.page, rowLabel(c, col, 1));
    if (c.wording) {
      if (col == 1) first.under(c.wording->title);
      if (!c.single) first.within("Column " + std::to_string(col) + ": " + c.wording->bandOf + " of " + bandWording(b.floor, b.ceiling));
    }
    // Floor, rate and base credit are defaults given as text; contributionCell calculates none of
    // them and reads them back from their fields.
    out.money(c.cell(col, 2), c.page, rowLabel(c, col, 2), amountText(b.floor).c_str());
    out.money(c.cell(col, 3), c.page, rowLabel(c, col, 3));
    out.add(c.cell(col, 4), kPercent, b.rateDec, c.page, b.rate, rowLabel(c, col, 4));
    out.money(c.cell(col, 5), c.page, rowLabel(c, col, 5));
    out.money(c.cell(col, 6), c.page, rowLabel(c, col, 6), amountText(b.baseCredit).c_str());
  }
}

void contributionCell(const ContributionChart& c) {
  const FieldData* f = FormFrame::lineWorkedOut();
  if (!f) return;
  // "<prefix><column>_line<row>"
  const std::string& name = nameOf(f);
  // With the prefix "line63_col", the name line63_col2_line7 gives column 2 and row 7. The last
  // "_line" is sought because the prefix may hold one too.
  const std::size_t cut = name.rfind("_line");
  if (cut == std::string::npos || name.compare(0, std::string(c.prefix).size(), c.prefix) != 0) return;
  const int col = c.single ? 1 : std::atoi(name.c_str() + std::string(c.prefix).size());
  const int row = std::atoi(name.c_str() + cut + 5);
  // A column outside the chart is left alone, which also keeps the index into bands within range.
  if (col < 1 || col > static_cast<int>(c.bands.size())) return;
  const ContributionBand& band = c.bands[static_cast<std::size_t>(col - 1)];
  const auto plus = std::string(c.contributions).find('+');
  switch (row) {
    case 1: {
      // The source is split at its plus sign: "MB428+line61794" reads line61794 of MB428.
      const double x = amount(std::string(c.contributions).substr(plus + 1),
                              std::string(c.contributions).substr(0, plus));
      // A floor belongs to the band below it: with bands meeting at 400, exactly 400 falls in the
      // lower one and 400.01 in the upper.
      const bool inBand = band.floor == 0 ? x <= band.ceiling : x > band.floor && x <= band.ceiling;
      if (inBand) FormData::store(x); else FormData::storeWhole(0);
      break;
    }
    case 3:
      // Row 1 at 0 marks a column that does not apply; without this test row 3 would become minus
      // the floor.
      if (amount(c.cell(col, 1)) != 0) FormData::store(amount(c.cell(col, 1)) - amount(c.cell(col, 2)));
      else FormData::storeWhole(0);
      break;
    case 5:
      FormData::store(amount(c.cell(col, 3)) * amount(c.cell(col, 4)));
      break;
    case 7: {
      // The column that holds the amount gives its base credit even when
      // the few cents above its floor earn nothing at its rate.
      if (amount(c.cell(col, 1)) == 0) {
        FormData::storeWhole(0);
        break;
      }
      // With a floor of 400, a rate of 50 % and a base credit of 300, contributions of 600 give
      // 200 on row 3, 100 on row 5 and 400 here.
      const double credit = amount(c.cell(col, 5)) + amount(c.cell(col, 6));
      // A maximum of 0 means no limit, so it is tested before the credit is compared with it.
      FormData::store(c.maximum > 0 && credit > c.maximum ? c.maximum : credit);
      break;
    }
    default:
      break;
  }
}

}  // namespace ledger::prov
