/*
 * Calculates the capital cost allowance schedule and declares its fields. A calculation reads
 * other cells by name and row and stores one result in the field being calculated, so the steps of
 * area A meet only through cells: additions and proceeds give after_UCC and the two adjustments,
 * these give base_amount, then CCA, then end_UCC. Because nothing is passed directly, a cell read
 * here must also be among the sources the header's templates declare. Areas B to E follow one
 * layout, with a remainder per row and a total per area.
 */
#include "forms/common/CapitalCost.h"

#include <algorithm>
#include <iterator>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FormData.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"

namespace ledger::capital_cost {

namespace {

double cell(const char* stem, int row) { return fieldNumber(rowName(stem, row)); }

struct ClassFactor {
  const char* klass;
  double factor;
};
// Rate x (1 + factor) = 1 for each: class 43.1 at 30 %, 43.2 and 53 at 50 %,
// class 54 at 30 % and class 55 at 40 %.
constexpr ClassFactor kFullFirstYear[] = {
    {"43.1", 7.0 / 3.0}, {"43.2", 1}, {"53", 1}, {"54", 7.0 / 3.0}, {"55", 1.5}};
constexpr double kOtherClasses = 0.5;
constexpr double kHalfYear = 0.5;

}  // namespace

// The text must match exactly: "43.10", or an empty class, takes the factor of the other classes.
double classFactor(std::string_view klass) {
  for (const ClassFactor& c : kFullFirstYear)
    if (klass == c.klass) return c.factor;
  return kOtherClasses;
}

// Not floored: 10,000 + 2,000 − 15,000 is stored as −3,000. The allowance and the closing UCC
// apply their own floor of 0.
void afterUCC(int row) {
  FormData::store(cell("start_UCC", row) + cell("cost_of_addition", row) - cell("proceeds_of_disposition", row));
}

// Proceeds use up the ordinary additions first, and only what is left reduces the AIIP. With
// additions of 10,000, of which 6,000 AIIP, and proceeds of 5,000, the ordinary 4,000 goes first
// and the reduction is 1,000.
void aiipReduction(int row) {
  FormData::store(atLeastZero(cell("proceeds_of_disposition", row) - cell("cost_of_addition", row) +
                              cell("AIIP_addition", row)));
}

void uccAdjustment(int row) {
  const double factor = classFactor(fieldValue(rowName("areaA_class_number", row)).text());
  // Continuing that example for an ordinary class: (6,000 − 1,000) × 0.5 = 2,500. The floor
  // matters when the reduction exceeds the AIIP itself.
  FormData::store(atLeastZero((cell("AIIP_addition", row) - cell("AIIP_reduction", row)) * factor));
}

void halfYearAdjustment(int row) {
  // AIIP is taken out because it has its own adjustment. Additions of 10,000 with 6,000 AIIP and
  // proceeds of 1,000 give 0.5 × 3,000 = 1,500; proceeds of 5,000 give 0.
  FormData::store(atLeastZero(kHalfYear * (cell("cost_of_addition", row) - cell("AIIP_addition", row) -
                                           cell("proceeds_of_disposition", row))));
}

void baseAmount(int row) {
  FormData::store(atLeastZero(cell("after_UCC", row) + cell("UCC_adjustment", row) - cell("adjustment", row)));
}

// The claim shown decides: an empty one takes the whole allowance, an entered
// 0 claims nothing, a larger one is held to the allowance. The accelerated
// adjustment raises the base of a class written off at 100 % above what the
// class holds: nothing deducts more than the UCC itself.
double rowAllowance(int row) {
  // At a rate of 100 %, an AIIP addition of 10,000 in an otherwise empty ordinary class has a base
  // of 15,000, but the allowance stops at 10,000.
  const double allowance =
      std::min(cell("base_amount", row) * cell("rate", row), atLeastZero(cell("after_UCC", row)));
  const std::string claim = rowName("CCA_claim", row);
  // The shown text tells an empty claim from an entered 0. With an allowance of 500, an empty
  // claim gives 500, 0 gives 0, 200 gives 200 and 800 gives 500.
  if (!fieldShownText(claim).empty() && fieldNumber(claim) <= allowance) return fieldNumber(claim);
  return allowance;
}

// Zero rows sum to 0, which ccaWithin relies on for row 1.
double allowanceOfRows(int rows) {
  double sum = 0;
  for (int row = 1; row <= rows; ++row) sum += rowAllowance(row);
  return sum;
}

void cca(int row) { FormData::store(rowAllowance(row)); }

void ccaWithin(const AllowanceLimit& limit, int row) {
  if (fieldNumber(limit.share) != 0) return FormData::store(rowAllowance(row));
  // Sums the earlier rows' allowances before any cut, not their stored CCA, so the result does not
  // hang on those cells being calculated first. With a limit of 1,000 and allowances of 600, 300
  // and 400, the rows take 600, 300 and 100; a fourth row would take 0.
  const double left = atLeastZero(fieldNumber(limit.limit) - allowanceOfRows(row - 1));
  FormData::store(std::min(rowAllowance(row), left));
}

// Must name each cell rowAllowance reads: RowCCA declares these for the row and, under a limit,
// for the rows before it.
std::vector<std::string> allowanceSources(int row) {
  std::vector<std::string> sources;
  for (const char* stem : {"base_amount", "rate", "CCA_claim", "after_UCC"}) sources.push_back(rowName(stem, row));
  return sources;
}

void endUCC(int row) { FormData::store(atLeastZero(cell("after_UCC", row) - cell("CCA", row))); }

double totalCCA(int rows) { return rowSum("CCA", 1, rows); }

void addAreaAFields(prov::FieldList& out, int rows, int page, bool withClassAndRate) {
  using namespace rows;
  // One pattern per column, its name being the stem; the loop below adds the row number to name
  // and label.
  const FieldSpec cells[] = {
      text("areaA_class_number", page, "Class number"),
      money("start_UCC", page, "Undepreciated capital cost at the start of the year"),
      money("cost_of_addition", page, "Cost of additions in the year"),
      money("AIIP_addition", page,
            "Cost of additions that are accelerated investment incentive property (acquired after "
            "November 20, 2018)"),
      money("proceeds_of_disposition", page, "Proceeds of dispositions in the year"),
      money("after_UCC", page, "Undepreciated capital cost after additions and dispositions"),
      money("AIIP_reduction", page, "Proceeds of dispositions available to reduce the additions of AIIP"),
      money("UCC_adjustment", page, "UCC adjustment for the accelerated investment incentive property"),
      money("adjustment", page, "Adjustment for current-year additions (half-year rule)"),
      money("base_amount", page, "Base amount for the capital cost allowance"),
      percent("rate", page, "2", "Rate (%)"),
      money("CCA_claim", page, "Capital cost allowance claimed (empty: the maximum)"),
      money("CCA", page, "Capital cost allowance for the year"),
      money("end_UCC", page, "Undepreciated capital cost at the end of the year"),
  };
  for (int row = 1; row <= rows; ++row)
    for (const FieldSpec& c : cells) {
      const std::string stem = c.name;
      // A form that leaves these out declares them itself under the same names, since
      // uccAdjustment and rowAllowance still read them.
      if (!withClassAndRate && (stem == "areaA_class_number" || stem == "rate")) continue;
      FieldSpec s = chart(c);
      const std::string name = rowName(c.name, row);
      const std::string label = std::string(c.label) + " (class row " + std::to_string(row) + ")";
      s.name = name.c_str();
      s.label = label.c_str();
      // The spec points into this step's local strings, so it has to be added before they end; the
      // list keeps its own copies.
      auto shown = out.add(s);
      // The heading hangs on the class cell, so a form without that cell gets none from here.
      if (row == 1 && stem == "areaA_class_number")
        shown.under("Area A - Calculation of capital cost allowance claim");
    }
}

void addPartXVIIFields(prov::FieldList& out, int page) {
  using namespace rows;
  for (int row = 1; row <= kPartXVIIRows; ++row) {
    const std::string n = " (Part XVII row " + std::to_string(row) + ")";
    // Turns a column pattern into the cell of this row and returns its RowShow, so that the first
    // cell can carry the heading.
    const auto cell = [&](const char* stem, FieldSpec spec, const std::string& label) {
      const std::string name = rowName(stem, row);
      FieldSpec s = chart(spec);
      s.name = name.c_str();
      const std::string words = label + n;
      s.label = words.c_str();
      return out.add(s);
    };
    auto first = cell("areaA_partXVII_year", text("", page), "Year of acquisition");
    if (row == 1) first.under("Area A - Part XVII property (acquired before 1972)");
    cell("areaA_partXVII_property", text("", page), "Property details");
    cell("areaA_partXVII_month", number("", page), "Number of months owned in the year");
    cell("areaA_partXVII_cost", money("", page), "Capital cost");
    cell("areaA_partXVII_rate", percent("", page, "2"), "Rate (%)");
    cell("areaA_partXVII_CCA", money("", page), "Capital cost allowance for the year");
    cell("areaA_partXVII_total_CCA", money("", page), "Total capital cost allowance to the end of the year");
  }
  // The area's total has the same stem as the rows' running totals but no row number.
  out.add(money("areaA_partXVII_total_CCA", page, "Total capital cost allowance of the Part XVII property"));
}

// Adds the rows' allowances for the year, not their running totals, which also hold earlier years.
void partXVIITotal() { FormData::store(rowSum("areaA_partXVII_CCA", 1, kPartXVIIRows)); }

std::string areaStem(const Area& area, const char* column) {
  return std::string("area") + area.letter + "_" + column;
}

void addAreaFields(prov::FieldList& out, const AreasLayout& layout, const Area& area) {
  static constexpr const char* kHeadings[] = {
      "Area B - Details of equipment additions in the year",
      "Area C - Details of building additions in the year",
      "Area D - Details of equipment dispositions in the year",
      "Area E - Details of building dispositions in the year"};
  // The position comes from the address, so `area` must be an element of kAreas itself; a copy
  // would give a meaningless index. It picks the page, the heading and the words of the total.
  const int index = static_cast<int>(&area - kAreas);
  const int page = layout.pages[index];
  const bool equipment = area.letter == 'B' || area.letter == 'D';
  // Every cell of a row is a chart cell, as in area A.
  const auto cell = [&](const char* column, int type, int row, const std::string& label) {
    // The name has the form the calculations look up, such as areaB_personal_part1.
    return out.add(areaStem(area, column) + std::to_string(row), type, nullptr, page, nullptr, label, false, true);
  };
  for (int row = 1; row <= layout.rows; ++row) {
    const std::string n = " (row " + std::to_string(row) + ")";
    auto first = cell("class_number", kText, row, "Class number" + n);
    if (row == 1) first.under(kHeadings[index]);
    cell("property", kText, row, std::string(equipment ? "Property details" : "Property address") + n);
    if (area.proceeds)
      cell("proceed", kMoney, row, "Proceeds of disposition" + n);
    else
      cell("total_cost", kMoney, row, "Total cost" + n);
    cell(layout.personal, kMoney, row, layout.personalLabel + n);
    cell(layout.remainder, kMoney, row, layout.remainderLabel + n);
  }
  const char* dec = layout.wholeTotals ? "0" : nullptr;
  static constexpr const char* kTotals[] = {
      "Total equipment additions in the year", "Total building additions in the year",
      "Total proceeds of equipment dispositions in the year", "Total proceeds of building dispositions in the year"};
  // Skipping four characters drops "line" from the field name, so that line9925 is labelled "9925
  // Total equipment additions in the year".
  out.add(area.total, kMoney, dec, page, nullptr, std::string(area.total + 4) + " " + kTotals[index]);
  if (area.letter != 'E') return;
  out.add("line9923", kMoney, dec, page, nullptr, "9923 Total of the capital cost of additions of the year");
  out.add("line9924", kMoney, dec, page, nullptr, "9924 Total of the proceeds of dispositions of the year");
}

void addAreasBToE(prov::FieldList& out, const AreasLayout& layout) {
  for (const Area& area : kAreas) addAreaFields(out, layout, area);
}

// The column names must come from the layout the fields were declared with. A cost of 3,000 with a
// personal part of 750 leaves 2,250; a personal part above the cost leaves 0.
void areaRemainder(const AreasLayout& layout, const Area& area, int row) {
  const std::string amount = areaStem(area, area.proceeds ? "proceed" : "total_cost");
  const std::string personal = areaStem(area, layout.personal);
  FormData::store(atLeastZero(cell(amount.c_str(), row) - cell(personal.c_str(), row)));
}

}  // namespace ledger::capital_cost
