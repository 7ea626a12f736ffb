// The Ontario rules the resident and the multiple-jurisdiction forms share.
#include <string>

#include "engine/CalcReads.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/FormData.h"
#include "engine/Helpers.h"
#include "forms/provincial/common/AmountWording.h"
#include "forms/provincial/on/Ontario.h"

namespace ledger::prov::ontario {

namespace {

double atLeastZero(double v) { return v < 0 ? 0 : v; }

double amount(const std::string& field, const std::string& form = {}) { return fieldValue(field, form).num(); }

std::string on(const std::string& chart, const std::string& field) { return chart.empty() ? field : src(chart, field); }

}  // namespace

double surtaxFirstTier(double tax) { return atLeastZero(tax - kSurtaxFirst) * kSurtaxFirstRate; }
double surtaxSecondTier(double tax) { return atLeastZero(tax - kSurtaxSecond) * kSurtaxSecondRate; }

std::string premiumCell(int row, int col) {
  return "OHP_line" + std::to_string(row) + "_col" + std::to_string(col);
}

std::string premiumOfRow(int row) { return premiumCell(row, row == 1 ? 3 : 4); }

double healthPremium(const std::string& chart) {
  const double income = amount("OHP_line1", chart);
  if (income <= kPremiumBands[0].floor) return 0;
  for (int row = 1; row <= kPremiumRows; ++row) {
    const PremiumBand& b = kPremiumBands[row - 1];
    if (income <= b.ceiling) return amount(premiumOfRow(row), chart);
    if (row < kPremiumRows && income <= kPremiumBands[row].floor) return kPremiumBands[row].base;
  }
  return kPremiumMaximum;
}

std::vector<std::string> healthPremiumSources(const std::string& chart) {
  std::vector<std::string> sources{on(chart, "OHP_line1")};
  for (int row = 1; row <= kPremiumRows; ++row) sources.push_back(on(chart, premiumOfRow(row)));
  return sources;
}

void addPremiumChartFields(FieldList& f, int page, PremiumCells which) {
  const bool results = which != PremiumCells::Working, working = which != PremiumCells::Results;
  if (results) f.money("OHP_line1", page, "Taxable income from line 26000 of your return").under("Ontario health premium chart");
  // A band's row: the income in the band, its excess over the floor, the
  // excess at the band's rate and, from the second band on, the premium.
  for (int row = 1; row <= kPremiumRows; ++row) {
    const PremiumBand& b = kPremiumBands[row - 1];
    const std::string floor = dollars(b.floor), rate = format("%.0f", b.rate * 100);
    const std::string band = "Taxable income " + bandWording(b.floor, b.ceiling);
    if (working) {
      f.money(premiumCell(row, 1), page, "Taxable income in the band").within(band).inner();
      f.money(premiumCell(row, 2), page, "Taxable income minus $" + floor).inner();
    }
    if (row == 1) {
      if (results) {
        RowShow r = f.money(premiumCell(row, 3), page, "Premium: line above multiplied by " + rate + " %");
        if (!working) r.within(band);
      }
      continue;
    }
    if (working) f.money(premiumCell(row, 3), page, "Line above multiplied by " + rate + " %").inner();
    if (results) {
      RowShow r = f.money(premiumCell(row, 4), page, "Premium: line above plus $" + dollars(b.base));
      if (!working) r.within(band);
    }
  }
}

// One cell of the chart: column 1 the income in the row's band, column 2 its
// excess over the floor, column 3 that excess at the row's rate, column 4
// the row's premium.
void storePremiumCell() {
  const FieldData* f = engine().currCalculationField;
  if (!f) return;
  const std::string& name = f->fieldName;  // "OHP_line<row>_col<col>"
  const int row = name[8] - '0';
  const int col = name.back() - '0';
  if (row < 1 || row > kPremiumRows) return;
  const PremiumBand& b = kPremiumBands[row - 1];
  switch (col) {
    case 1: {
      const double x = amount("OHP_line1");
      FormData::store(x > b.floor && x <= b.ceiling ? x : 0);
      break;
    }
    case 2: FormData::store(atLeastZero(amount(premiumCell(row, 1)) - b.floor)); break;
    case 3: FormData::store(amount(premiumCell(row, 2)) * b.rate); break;
    case 4: FormData::store(amount(premiumCell(row, 1)) == 0 ? 0 : amount(premiumCell(row, 3)) + b.base); break;
    default: break;
  }
}

}  // namespace ledger::prov::ontario
