#include "forms/provincial/common/Form428MJ.h"

#include <array>
#include <string>
#include <utility>

#include "engine/Access.h"
#include "engine/CalcReads.h"
#include "engine/Engine.h"
#include "engine/Helpers.h"
#include "forms/common/ChartCells.h"
#include "forms/provincial/common/AmountWording.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/mj/MultiJurisdiction.h"

namespace ledger::prov {

namespace {

const std::string kProvince = "ID+dec31_province_internal";

std::string cell(int column, int row) { return chart::cellName(column, row); }

}  // namespace

std::string Jurisdiction428MJ::allocation() const { return lineFromProvMJ(code()); }

std::string Jurisdiction428MJ::creditTotal() const {
  const mj::CreditBlock* b = mj::blockOf(code());
  return b ? b->total : "";
}

double Form428MJ::amount(const std::string& field, const std::string& form) const {
  return fieldValue(field, form).num();
}

bool Form428MJ::resident() const { return engine().currProvince == m_.code(); }

int Form428MJ::printNum() {
  return getFieldValue(m_.allocation(), "T2203").num() != 0 ? 0 : -1;
}

// ------------------------------------------------------------------ lines

// The whole taxable income is taxed; the share acts after the credits.
void Form428MJ::line1_cal() {
  if (amount(m_.allocation(), "T2203") != 0)
    store(amount("line26000", "T1"));
  else
    storeWhole(0);
}

// The column is the last whose threshold (row 2, as the form holds it) the
// income exceeds, so an edited threshold moves the choice with it.
template <int K>
void Form428MJ::chartIncome_cal() {
  chart::Cells c;
  const double income = amount("line1");
  int column = 1;
  for (int k = 2; k <= m_.chartColumns; ++k)
    if (income > c(k, 2)) column = k;
  store(column == K ? income : 0);
}

template <int K>
void Form428MJ::chartExcess_cal() {
  chart::Cells c;
  store(atLeastZero(c(K, 1) - c(K, 2)));
}

template <int K>
void Form428MJ::chartProduct_cal() {
  chart::Cells c;
  store(c(K, 3) * c(K, 4));
}

// A column that does not hold the income adds no base amount.
template <int K>
void Form428MJ::chartTax_cal() {
  chart::Cells c;
  store(c(K, 1) != 0 ? c(K, 5) + c(K, 6) : 0);
}

void Form428MJ::taxOnIncome_cal() {
  chart::Cells c;
  double v = 0;
  for (int k = 1; k <= m_.chartColumns; ++k) v += c(k, 7);
  store(v);
}

void Form428MJ::lineD_1_cal() { store(amount(m_.creditTotal(), "T2203")); }

void Form428MJ::splitIncome_cal() {
  if (resident())
    store(amount("line31", "T1206"));
  else
    storeWhole(0);
}

// Chosen by the return's total of other than eligible dividends (every T1WS
// copy adds to T1 line 12010), not by the first worksheet copy.
void Form428MJ::dividendCredit_cal() {
  if (!resident()) return storeWhole(0);
  const std::string ws = m_.worksheet(), stem = m_.dividendCredit;
  store(amount("line12010", "T1") != 0 ? amount(stem + "_line6", ws) : amount(stem + "_line0", ws));
}

// The percent field holds the same fraction as T2203's column 5.
void Form428MJ::share_cal() { store(amount(m_.column5(), "T2203") * 100); }

void Form428MJ::unallocated_cal() { store(100 - amount(m_.share) * 100); }

void Form428MJ::addBackSum_cal() {
  if (!resident()) return storeWhole(0);
  double v = 0;
  for (const char* token : m_.addBackLines) v += amount(m_.blockLine(token), "T2203");
  store(v);
}

// At the block's own credit rate, so what is given back is what the block
// worked out.
void Form428MJ::addBack_cal() { store(amount(m_.addBackSum) * amount(m_.blockRate(), "T2203")); }

void Form428MJ::splitBack_cal() {
  if (!resident()) return storeWhole(0);
  store(amount(m_.splitBackIncome) * amount(m_.splitBackShare));
}

void Form428MJ::foreignCredit_cal() {
  if (!resident()) return storeWhole(0);
  store(foreignTaxByCountry());
}

void Form428MJ::political_cal() {
  store(worksheetChartCredit(m_.worksheet(), m_.politicalChart, amount(m_.contributions), m_.contributionCeiling,
                             m_.contributionMax));
}

// ------------------------------------------------------------------ fields

void Form428MJ::addChartFields(const Jurisdiction428MJ& m, FieldList& out) {
  const Jurisdiction428& j = m.form428();
  const std::string name = jurisdictionName(j.code);
  const int p = m.firstPage;
  out.money("line1", p, "1 Taxable income from line 26000 of your return")
      .under("Part A - " + name + " tax on taxable income");
  for (int col = 1; col <= m.chartColumns; ++col) {
    const Bracket& b = j.chart[static_cast<std::size_t>(col - 1)];
    const std::string rate = chartRateDefault(b.rate);
    std::string decimals = "0";
    if (const auto dot = rate.find('.'); dot != std::string::npos) decimals = std::to_string(rate.size() - dot - 1);
    const std::string heading = "Column " + std::to_string(col);
    out.money(cell(col, 1), p, "2 Amount from line 1").within(heading);
    out.money(cell(col, 2), p, "3 Minus: the threshold of the column", chartAmountDefault(b.threshold).c_str());
    out.money(cell(col, 3), p, "4 Line 2 minus line 3 (cannot be negative)");
    out.add(cell(col, 4), kPercent, decimals.c_str(), p, rate.c_str(), "5 Tax rate").inner();
    out.money(cell(col, 5), p, "6 Line 4 multiplied by the rate on line 5");
    out.money(cell(col, 6), p, "7 Plus: the tax on the threshold", chartAmountDefault(b.base).c_str());
    out.money(cell(col, 7), p, "8 Line 6 plus line 7");
  }
  out.money(m.taxOnIncome, p,
            lineNumber(m.taxOnIncome) + " " + name + " tax on taxable income (line 8 of the column you completed)");
}

void Form428MJ::addShareField(const Jurisdiction428MJ& m, FieldList& out, const char* field,
                              const std::string& label) {
  out.add(field, kPercent, "4", m.firstPage, nullptr, label);
}

// ------------------------------------------------------------------ calculations

namespace {

using F = Form428MJ;
using Method = void (Form428MJ::*)();

struct ChartMethods {
  Method income, excess, product, tax;
};

template <std::size_t... I>
constexpr std::array<ChartMethods, sizeof...(I)> chartMethods(std::index_sequence<I...>) {
  return {ChartMethods{&F::chartIncome_cal<I + 1>, &F::chartExcess_cal<I + 1>, &F::chartProduct_cal<I + 1>,
                       &F::chartTax_cal<I + 1>}...};
}

constexpr auto kChartMethods = chartMethods(std::make_index_sequence<chart::kMaxColumns>{});

}  // namespace

void Form428MJ::addCalcs(const Jurisdiction428MJ& m, CalcList& c) {
  c.add("line1", &F::line1_cal, {src("T2203", m.allocation()), "T1+line26000"});
  std::vector<std::string> thresholds{"line1"}, columns;
  for (int col = 2; col <= m.chartColumns; ++col) thresholds.push_back(cell(col, 2));
  for (int col = 1; col <= m.chartColumns; ++col) {
    const ChartMethods& k = kChartMethods[static_cast<std::size_t>(col - 1)];
    c.add(cell(col, 1), k.income, thresholds);
    c.add(cell(col, 3), k.excess, {cell(col, 1), cell(col, 2)});
    c.add(cell(col, 5), k.product, {cell(col, 3), cell(col, 4)});
    c.add(cell(col, 7), k.tax, {cell(col, 1), cell(col, 5), cell(col, 6)});
    columns.push_back(cell(col, 7));
  }
  c.add(m.taxOnIncome, &F::taxOnIncome_cal, columns);
  c.add("lineD_1", &F::lineD_1_cal, {src("T2203", m.creditTotal())});
  c.add(m.splitIncome, &F::splitIncome_cal, {kProvince, "T1206+line31"});
  const std::string ws = m.worksheet(), stem = m.dividendCredit;
  c.add(m.dividendCredit, &F::dividendCredit_cal,
        {kProvince, "T1+line12010", src(ws, stem + "_line6"), src(ws, stem + "_line0")});
  c.add(m.share, &F::share_cal, {src("T2203", m.column5())});
  c.add(m.unallocated, &F::unallocated_cal, {m.share});
  std::vector<std::string> addBacks{kProvince};
  for (const char* token : m.addBackLines) addBacks.push_back(src("T2203", m.blockLine(token)));
  c.add(m.addBackSum, &F::addBackSum_cal, addBacks);
  c.add(m.addBack, &F::addBack_cal, {m.addBackSum, src("T2203", m.blockRate())});
  c.add(m.splitBack, &F::splitBack_cal, {kProvince, m.splitBackIncome, m.splitBackShare});
  std::vector<std::string> foreign{kProvince};
  for (const std::string& s : foreignTaxByCountrySources()) foreign.push_back(s);
  c.add(m.foreignCredit, &F::foreignCredit_cal, foreign);
  c.add(m.political, &F::political_cal, worksheetChartCreditSources(ws, m.contributions, m.politicalChart));
}

}  // namespace ledger::prov
