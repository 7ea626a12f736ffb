/*
 * Declares and calculates the chart that turns taxable income into the levy, one row per band.
 * Control comes in through levyCell, which picks the row's band and works out one cell; the cells
 * pass values on only through the form's stored fields. Column 1 decides whether the row applies,
 * and columns 2 to 4 read it back, so it has to be calculated first.
 */
#include "forms/provincial/nl/LevyChart.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FormData.h"
#include "forms/provincial/common/AmountWording.h"

namespace ledger::prov::levy {

namespace {

struct LevyBand {
  double floor, ceiling, base;  // ceiling 0: no upper limit
};
// Each floor equals the ceiling before it and each base is 100 above the last, so the levy doesn't
// drop when income crosses into the next band.
constexpr LevyBand kLevy[] = {
    {50000, 55000, 0},       {55000, 60000, 100},     {60000, 65000, 200},     {65000, 70000, 300},
    {70000, 75000, 400},     {75000, 80000, 500},     {80000, 100000, 600},    {100000, 125000, 700},
    {125000, 175000, 800},   {175000, 250000, 900},   {250000, 300000, 1000},  {300000, 350000, 1100},
    {350000, 400000, 1200},  {400000, 450000, 1300},  {450000, 500000, 1400},  {500000, 550000, 1500},
    {550000, 600000, 1600},  {600000, 0, 1700},
};
// kRows drives the loops that declare and register cells, so the table must have exactly that many
// bands.
static_assert(std::size(kLevy) == kRows);
constexpr double kLevyRate = 0.1;
constexpr double kLevyStep = 100;

double amount(const std::string& field, const std::string& form = {}) { return fieldValue(field, form).num(); }
const LevyBand* band(int row) { return row >= 1 && row <= kRows ? &kLevy[row - 1] : nullptr; }
// Zero can stand for "not in this band" because the lowest floor is 50,000, so an income inside a
// band is never 0.
bool inBand(int row) { return amount(cell(1, row)) != 0; }

}  // namespace

// addCalcs spells out the same column stems by hand, so a change to this format must be made there
// too.
std::string cell(int column, int row) {
  return "NLTDRI_col" + std::to_string(column) + "_line" + std::to_string(row);
}

namespace {

enum class Cells { All, Levy, Working };

void declare(FieldList& f, int page, Cells which) {
  if (which != Cells::Levy)
    f.money("NLTDRI_line1", page, "Taxable income from line 26000 of your return")
        .under("Newfoundland and Labrador temporary deficit reduction levy");
  // One row of four cells per band of taxable income: the income in the
  // band, its excess over the floor, 10 % of it, and the levy.
  for (int row = 1; row <= kRows; ++row) {
    const LevyBand& b = kLevy[row - 1];
    const std::string floor = dollars(b.floor);
    if (which != Cells::Levy) {
      f.chartCell(cell(1, row), page, "Taxable income in the band")
          .within("Taxable income " + bandWording(b.floor, b.ceiling == 0 ? INFINITY : b.ceiling))
          .inner();
      f.chartCell(cell(2, row), page, "Taxable income minus $" + floor).inner();
      f.chartCell(cell(3, row), page, "Line above multiplied by 10 %").inner();
    }
    if (which != Cells::Working)
      f.chartCell(cell(4, row), page,
                  "Levy: $" + dollars(b.base) + " plus the line above (at most $" + dollars(b.base + kLevyStep) + ")");
  }
}

}  // namespace

void addFields(FieldList& f, int page) { declare(f, page, Cells::All); }
void addLevyFields(FieldList& f, int page) { declare(f, page, Cells::Levy); }
void addWorkingFields(FieldList& f, int page) { declare(f, page, Cells::Working); }

void taxableIncome() { FormData::store(amount("line26000", "T1")); }

void levyCell(int column, int row) {
  const LevyBand* b = band(row);
  if (!b) return;
  switch (column) {
    case 1: {
      const double income = amount("line26000", "T1");
      // The floor is excluded and the ceiling included: 55,000 falls in row 1 only, not in row 2.
      if (income > b->floor && (b->ceiling == 0 || income <= b->ceiling)) return FormData::store(income);
      return FormData::storeWhole(0);
    }
    case 2:
      if (inBand(row)) return FormData::store(amount(cell(1, row)) - b->floor);
      return FormData::storeWhole(0);
    case 3:
      if (inBand(row)) return FormData::store(amount(cell(2, row)) * kLevyRate);
      return FormData::storeWhole(0);
    case 4:
      // For 50,600 the excess is 600, 10 % is 60 and the levy 60; for 52,400 the 240 is cut to
      // 100.
      if (inBand(row)) return FormData::store(std::min(b->base + amount(cell(3, row)), b->base + kLevyStep));
      return FormData::store(0);
    default:
      return;
  }
}

}  // namespace ledger::prov::levy
