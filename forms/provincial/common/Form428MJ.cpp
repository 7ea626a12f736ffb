/*
 * Works out one jurisdiction's tax on a multiple-jurisdiction return, driven by a
 * Jurisdiction428MJ table that names the lines, rates and options. The static add methods declare
 * the fields and bind calculated lines to _cal methods, together with the sources those methods
 * read. Amounts run from taxable income through the chart, the split income, the credits and the
 * additional tax to the T2203 share, after which a resident gets part of the credits back. A rule
 * and its source list are written apart, so they must be changed together. The form keeps only a
 * reference to its table, which must outlive it.
 */
#include "forms/provincial/common/Form428MJ.h"

#include <array>
#include <string>
#include <utility>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/JurisdictionNames.h"
#include "forms/common/ChartCells.h"
#include "forms/common/ResidenceSource.h"
#include "forms/provincial/common/AmountWording.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/mj/MultiJurisdiction.h"

namespace ledger::prov {

namespace {

std::string cell(int column, int row) { return chart::cellName(column, row); }

}  // namespace

std::string Jurisdiction428MJ::allocation() const { return lineFromProvMJ(code()); }

std::string Jurisdiction428MJ::creditTotal() const {
  const mj::CreditBlock* b = mj::blockOf(code());
  // A code without a credit block gives an empty line name, so the null pointer is never followed.
  return b ? b->total : "";
}


// Compares the return's residence province with the table's code. A rule that calls this also
// needs kResidenceSource among its sources, because a change of province alone can switch its
// result to or from 0.
bool Form428MJ::resident() const { return residenceProvince() == m_.code(); }

int Form428MJ::printNum() {
  // The test is for exactly 0, so a negative allocation still gives 0, the same as a positive one.
  return getFieldValue(m_.allocation(), "T2203").num() != 0 ? 0 : -1;
}

// ------------------------------------------------------------------ lines

// The whole taxable income is taxed; the share acts after the credits.
void Form428MJ::line1_cal() {
  // With no allocation the income is 0, which leaves the chart columns empty and the tax on income
  // at 0.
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
  // Column 1 is the fallback and its own threshold is not compared, so an income of 0 still has a
  // column.
  int column = 1;
  // The comparison is strict: with thresholds of 0, 50000 and 100000, an income of 60000 picks
  // column 2, and so does exactly 100000. The scan does not stop at the first match, so the
  // thresholds are expected to rise from column to column.
  for (int k = 2; k <= m_.chartColumns; ++k)
    if (income > c(k, 2)) column = k;
  // The instance for each K makes the same choice on its own, so at most one column receives the
  // income and the others get 0.
  store(column == K ? income : 0);
}

template <int K>
void Form428MJ::chartExcess_cal() {
  chart::Cells c;
  // In a column that was not chosen, row 1 is 0 and the difference would be minus the threshold;
  // the floor turns that into 0.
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
  // Row 6 has a default in each column whether or not it is used. Without this test the total
  // would pick up the base amounts of the unused columns as well.
  store(c(K, 1) != 0 ? c(K, 5) + c(K, 6) : 0);
}

// Adding up the columns amounts to picking the one in use, since the others hold 0. With a second
// column of threshold 50000, base 5000 and rate 12 %, an income of 60000 gives 10000 × 0.12 + 5000
// = 6200 there and 0 in column 1, so the sum is 6200.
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
  const std::string ws = m_.worksheet();
  // A non-zero total, even a negative one, selects the worksheet line that counts other than
  // eligible dividends; exactly 0 selects the eligible-only line.
  store(amount("line12010", "T1") != 0 ? amount(m_.dividendWithOtherLine(), ws)
                                        : amount(m_.dividendEligibleOnlyLine(), ws));
}

// The percent field holds the same fraction as T2203's column 5.
void Form428MJ::share_cal() { store(amount(m_.column5(), "T2203") * 100); }

// A percent field is stored as a percentage but read back as a fraction. A column 5 of 0.25 is
// stored as 25 by share_cal, read here as 0.25, and leaves 100 - 25 = 75, which later rules read
// as 0.75.
void Form428MJ::unallocated_cal() { store(100 - amount(m_.share()) * 100); }

void Form428MJ::addBackSum_cal() {
  if (!resident()) return storeWhole(0);
  double v = 0;
  // The tokens begin with one character that blockLine drops before it adds the jurisdiction's
  // code.
  for (const char* token : m_.addBackLines) v += amount(m_.blockLine(token), "T2203");
  store(v);
}

// At the block's own credit rate, so what is given back is what the block
// worked out.
void Form428MJ::addBack_cal() { store(amount(m_.addBackSum()) * amount(m_.blockRate(), "T2203")); }

// The split income went through the share with the other tax, so a resident's form has to restore
// the rest. With 1000 of split income and 75 % unallocated, this is 750.
void Form428MJ::splitBack_cal() {
  if (!resident()) return storeWhole(0);
  store(amount(m_.splitBackIncome) * amount(m_.splitBackShare));
}

void Form428MJ::foreignCredit_cal() {
  if (!resident()) return storeWhole(0);
  store(foreignTaxByCountry());
}

// Takes the contribution ceiling and the maximum credit from the table. Residence plays no part in
// this rule, unlike the foreign credit above.
void Form428MJ::political_cal() {
  store(worksheetChartCredit(m_.worksheet(), m_.politicalChart, amount(m_.contributions), m_.contributionCeiling,
                             m_.contributionMax));
}

// With `first` at 11, before() is line9, the chart's total. With `first` at 13 it is line11, which
// this frame does not calculate, so the form must supply it.
void Form428MJ::withSplit_cal() { store(amount(m_.before()) + amount(m_.splitIncome())); }
void Form428MJ::carryover_1_cal() {
  // The same flag decides in addCalcs whether residence is listed as a source, so the two tests
  // must stay in step.
  if (m_.carryoverResidentOnly && !resident()) return storeWhole(0);
  store(amount("line40427", "T1"));
}
void Form428MJ::carryover_cal() { store(amount(m_.line(3) + "_1") * m_.minimumTaxShare); }
void Form428MJ::credits_1_cal() {
  // The block's total counts for residents and non-residents alike; the dividend credit is already
  // 0 for a non-resident.
  store(amount("lineD_1") + amount(m_.dividendCredit()) + amount(m_.line(3)));
}
void Form428MJ::credits_cal() { store(amount(m_.line(4) + "_1")); }
// Credits beyond the tax are lost here. They cannot reduce the additional tax, which is added
// after this floor.
void Form428MJ::afterCredits_cal() { store(atLeastZero(amount(m_.withSplit()) - amount(m_.line(4)))); }
void Form428MJ::additional_1_cal() {
  if (m_.additionalFromLine120) return store(atLeastZero(amount("line120", "T691")));
  store(atLeastZero(amount("line111", "T691") - amount("line114", "T691")));
}
void Form428MJ::additional_cal() { store(amount(m_.line(6) + "_1") * m_.minimumTaxShare); }
void Form428MJ::beforeShare_cal() { store(amount(m_.line(5)) + amount(m_.line(6))); }
// The share acts on the tax after credits, so it cuts the credits down too. That is why a
// resident's form gives part of them back further on.
void Form428MJ::prorated_cal() { store(amount(m_.line(7)) * amount(m_.share())); }
void Form428MJ::dividendAgain_cal() { store(amount(m_.dividendCredit())); }
void Form428MJ::givenBackBase_cal() { store(amount(m_.addBack()) + amount(m_.line(11))); }
void Form428MJ::givenBack_1_cal() {
  if (!resident()) return storeWhole(0);
  // With a dividend credit of 200 and a share of 25 %, the prorated tax has benefited from only
  // 50; this line gives back 200 × 0.75 = 150, which restores the full 200. The carryover is not
  // in the base and stays prorated.
  store(amount(m_.line(12)) * amount(m_.unallocated()));
}
void Form428MJ::givenBack_cal() { store(amount(m_.line(14) + "_1")); }
void Form428MJ::afterGivenBack_cal() {
  // The split income part is added outside the floor, so surplus credits cannot eat into it. A
  // prorated tax of 1000 less 1200 given back, plus 300, makes 300 and not 100.
  store(atLeastZero(amount(m_.line(9)) - amount(m_.givenBack())) + amount(m_.splitBack));
}
std::vector<std::string> Form428MJ::afterGivenBackSources(const Jurisdiction428MJ& m) {
  return {m.line(9), m.givenBack(), m.splitBack};
}
void Form428MJ::afterForeign_cal() {
  store(atLeastZero(amount(m_.afterGivenBack()) - amount(m_.foreignCredit)));
}
std::vector<std::string> Form428MJ::afterForeignSources(const Jurisdiction428MJ& m) {
  return {m.afterGivenBack(), m.foreignCredit};
}

void Form428MJ::addAfterGivenBackCalcs(const Jurisdiction428MJ& m, CalcList& c, bool clamped) {
  using F = Form428MJ;
  c.add(m.afterGivenBack(), &F::afterGivenBack_cal, afterGivenBackSources(m));
  // The names are compared as text, not as pointers. With `first` at 11 the foreign credit must be
  // "line27" to match; anywhere else, or when not clamped, first + 17 gets no rule here.
  if (!clamped || m.foreignCredit != m.line(16)) return;
  c.add(m.line(17), &F::afterForeign_cal, afterForeignSources(m));
}

// ------------------------------------------------------------------ fields

void Form428MJ::addChartFields(const Jurisdiction428MJ& m, FieldList& out) {
  const Jurisdiction428& j = m.form428();
  const std::string name = jurisdictionName(j.code);
  const int p = m.firstPage;
  out.money("line1", p, "1 Taxable income from line 26000 of your return")
      .under("Part A - " + name + " tax on taxable income");
  for (int col = 1; col <= m.chartColumns; ++col) {
    // Columns count from 1 and the chart from 0, so the jurisdiction's chart needs at least
    // chartColumns brackets.
    const Bracket& b = j.chart[static_cast<std::size_t>(col - 1)];
    const std::string rate = chartRateDefault(b.rate);
    std::string decimals = "0";
    // The field shows as many decimals as the default rate has: "10.8" gives 4 - 2 - 1 = 1, and a
    // rate without a point keeps 0.
    if (const auto dot = rate.find('.'); dot != std::string::npos) decimals = std::to_string(rate.size() - dot - 1);
    const std::string heading = "Column " + std::to_string(col);
    // Row r is printed as line r + 1. Rows 2, 4 and 6 start from the bracket's defaults and have
    // no rule in addChartCalcs, while the odd rows are calculated.
    out.money(cell(col, 1), p, "2 Amount from line 1").within(heading);
    out.money(cell(col, 2), p, "3 Minus: the threshold of the column", chartAmountDefault(b.threshold).c_str());
    out.money(cell(col, 3), p, "4 Line 2 minus line 3 (cannot be negative)");
    out.add(cell(col, 4), kPercent, decimals.c_str(), p, rate.c_str(), "5 Tax rate").inner();
    out.money(cell(col, 5), p, "6 Line 4 multiplied by the rate on line 5");
    out.money(cell(col, 6), p, "7 Plus: the tax on the threshold", chartAmountDefault(b.base).c_str());
    out.money(cell(col, 7), p, "8 Line 6 plus line 7");
  }
  out.money(m.taxOnIncome(), p,
            lineNumber(m.taxOnIncome()) + " " + name + " tax on taxable income (line 8 of the column you completed)");
}

void Form428MJ::addProratedFields(const Jurisdiction428MJ& m, FieldList& out, const std::string& addBackLabel) {
  const std::string name = jurisdictionName(m.code()), who = ", for a resident of " + name;
  const int page = m.firstPage;
  auto n = [&m](int k) { return lineNumber(m.line(k)); };
  const std::string rate = chartRateDefault(m.minimumTaxShare);
  out.money(m.splitIncome(), page, n(-1) + " " + name + " tax on split income (form T1206)" + who);
  out.money(m.withSplit(), page, n(0) + " Line " + n(-2) + " plus line " + n(-1));
  out.money("lineD_1", page, name + " non-refundable tax credits (line " + lineNumber(m.creditTotal()) + " of form T2203)");
  out.money(m.dividendCredit(), page, n(2) + " " + name + " dividend tax credit" + who);
  out.money(m.line(3), page, n(3) + " " + name + " minimum tax carryover (" + rate + " % of the federal amount)");
  out.money(m.line(3) + "_1", page, "Federal minimum tax carryover (line 40427 of your return)").inner();
  out.money(m.line(4), page, n(4) + " Add the credits, line " + n(2) + " and line " + n(3));
  out.money(m.line(4) + "_1", page, "Total of the credits, line " + n(2) + " and line " + n(3)).inner();
  out.money(m.line(5), page, n(5) + " Line " + n(0) + " minus line " + n(4) + " (if negative, enter 0)");
  out.money(m.line(6), page, n(6) + " " + name + " additional tax for minimum tax purposes (" + rate + " %)");
  out.money(m.line(6) + "_1", page, "Federal additional tax for minimum tax purposes (form T691)").inner();
  out.money(m.line(7), page, n(7) + " Line " + n(5) + " plus line " + n(6));
  addShareField(m, out, m.share(), n(8) + " Percentage of income allocated to " + name + " (form T2203)", "0");
  out.money(m.line(9), page, n(9) + " Line " + n(7) + " multiplied by the percentage on line " + n(8));
  out.money(m.addBackSum(), page, addBackLabel).within("For a resident of " + name).inner();
  out.money(m.addBack(), page, n(10) + " Those amounts multiplied by the credit rate");
  out.money(m.line(11), page, n(11) + " Amount from line " + n(2));
  out.money(m.line(12), page, n(12) + " Line " + n(10) + " plus line " + n(11));
  addShareField(m, out, m.unallocated(), n(13) + " 100 % minus the percentage on line " + n(8));
  out.money(m.line(14) + "_1", page, "Line " + n(12) + " multiplied by the percentage on line " + n(13)).inner();
  out.money(m.line(14), page, n(14) + " Credits given back to a resident of " + name);
}

void Form428MJ::addAfterGivenBackFields(const Jurisdiction428MJ& m, FieldList& out, bool clamped) {
  const std::string name = jurisdictionName(m.code());
  const int page = m.firstPage;
  auto n = [&m](int k) { return lineNumber(m.line(k)); };
  out.money(m.splitBack, page,
            "Line " + n(-1) + " multiplied by the percentage on line " + n(13) + " (the tax on split income not allocated)")
      .inner();
  out.money(m.afterGivenBack(), page,
            n(15) + " Line " + n(9) + " minus line " + n(14) +
                " (if negative, enter 0), plus the tax on split income not allocated");
  // Where the foreign credit is numbered elsewhere, the form declares it and the tax after it.
  if (m.foreignCredit != m.line(16)) return;
  out.money(m.foreignCredit, page,
            n(16) + " " + name + " foreign tax credit (form T2036), for a resident of " + name);
  // This field is declared even when not clamped, although addAfterGivenBackCalcs then adds no
  // rule for it; the form has to bring its own.
  out.money(m.line(17), page,
            n(17) + " Line " + n(15) + " minus line " + n(16) + (clamped ? " (if negative, enter 0)" : ""));
}

void Form428MJ::addShareField(const Jurisdiction428MJ& m, FieldList& out, const std::string& field,
                              const std::string& label, const char* def) {
  out.add(field, kPercent, "4", m.firstPage, def, label);
}

// ------------------------------------------------------------------ calculations

namespace {

using F = Form428MJ;
using Method = void (Form428MJ::*)();

// The rules of one chart column. A bound method takes no arguments, so the column number has to be
// part of the method itself, as its template argument.
struct ChartMethods {
  Method income, excess, product, tax;
};

template <std::size_t... I>
constexpr std::array<ChartMethods, sizeof...(I)> chartMethods(std::index_sequence<I...>) {
  // The indices start at 0 and the columns at 1, hence I + 1: entry 0 holds the methods of column
  // 1.
  return {ChartMethods{&F::chartIncome_cal<I + 1>, &F::chartExcess_cal<I + 1>, &F::chartProduct_cal<I + 1>,
                       &F::chartTax_cal<I + 1>}...};
}

constexpr auto kChartMethods = chartMethods(std::make_index_sequence<chart::kMaxColumns>{});

}  // namespace

void Form428MJ::addChartCalcs(const Jurisdiction428MJ& m, CalcList& c) {
  c.add("line1", &F::line1_cal, {sourceKey("T2203", m.allocation()), "T1+line26000"});
  std::vector<std::string> thresholds{"line1"}, columns;
  // Column 1's threshold is left out because the choice of column never reads it; it only feeds
  // that column's own row 3.
  for (int col = 2; col <= m.chartColumns; ++col) thresholds.push_back(cell(col, 2));
  for (int col = 1; col <= m.chartColumns; ++col) {
    // The table has chart::kMaxColumns entries and the index is not checked, so chartColumns must
    // not exceed that number.
    const ChartMethods& k = kChartMethods[static_cast<std::size_t>(col - 1)];
    // Each column depends on all these thresholds, not just its own: raising the one of column 3
    // can move the income into column 2.
    c.add(cell(col, 1), k.income, thresholds);
    c.add(cell(col, 3), k.excess, {cell(col, 1), cell(col, 2)});
    c.add(cell(col, 5), k.product, {cell(col, 3), cell(col, 4)});
    c.add(cell(col, 7), k.tax, {cell(col, 1), cell(col, 5), cell(col, 6)});
    columns.push_back(cell(col, 7));
  }
  c.add(m.taxOnIncome(), &F::taxOnIncome_cal, columns);
  c.add("lineD_1", &F::lineD_1_cal, {sourceKey("T2203", m.creditTotal())});
}

void Form428MJ::addShareCalcs(const Jurisdiction428MJ& m, CalcList& c) {
  c.add(m.share(), &F::share_cal, {sourceKey("T2203", m.column5())});
  c.add(m.unallocated(), &F::unallocated_cal, {m.share()});
}

std::vector<std::string> Form428MJ::dividendCreditSources(const Jurisdiction428MJ& m) {
  const std::string ws = m.worksheet();
  return {kResidenceSource, "T1+line12010", sourceKey(ws, m.dividendWithOtherLine()), sourceKey(ws, m.dividendEligibleOnlyLine())};
}

// The rules are not added in line order; the credits, for instance, come before the dividend
// credit they read, and the source lists carry the dependencies. The tax after the credits given
// back is not among them and needs addAfterGivenBackCalcs or a rule of the form's own.
void Form428MJ::addCalcs(const Jurisdiction428MJ& m, CalcList& c) {
  addChartCalcs(m, c);
  c.add(m.splitIncome(), &F::splitIncome_cal, {kResidenceSource, "T1206+line31"});
  c.add(m.withSplit(), &F::withSplit_cal, {m.before(), m.splitIncome()});
  if (m.carryoverResidentOnly)
    c.add(m.line(3) + "_1", &F::carryover_1_cal, {kResidenceSource, "T1+line40427"});
  else
    c.add(m.line(3) + "_1", &F::carryover_1_cal, {"T1+line40427"});
  c.add(m.line(3), &F::carryover_cal, {m.line(3) + "_1"});
  c.add(m.line(4) + "_1", &F::credits_1_cal, {"lineD_1", m.dividendCredit(), m.line(3)});
  c.add(m.line(4), &F::credits_cal, {m.line(4) + "_1"});
  c.add(m.line(5), &F::afterCredits_cal, {m.withSplit(), m.line(4)});
  // The sources follow the same flag as additional_1_cal, so only the T691 lines that the rule
  // reads are listed.
  if (m.additionalFromLine120)
    c.add(m.line(6) + "_1", &F::additional_1_cal, {"T691+line120"});
  else
    c.add(m.line(6) + "_1", &F::additional_1_cal, {"T691+line111", "T691+line114"});
  c.add(m.line(6), &F::additional_cal, {m.line(6) + "_1"});
  c.add(m.line(7), &F::beforeShare_cal, {m.line(5), m.line(6)});
  c.add(m.line(9), &F::prorated_cal, {m.line(7), m.share()});
  c.add(m.line(11), &F::dividendAgain_cal, {m.dividendCredit()});
  c.add(m.line(12), &F::givenBackBase_cal, {m.addBack(), m.line(11)});
  c.add(m.line(14) + "_1", &F::givenBack_1_cal, {kResidenceSource, m.line(12), m.unallocated()});
  c.add(m.line(14), &F::givenBack_cal, {m.line(14) + "_1"});
  const std::string ws = m.worksheet();
  c.add(m.dividendCredit(), &F::dividendCredit_cal, dividendCreditSources(m));
  addShareCalcs(m, c);
  std::vector<std::string> addBacks{kResidenceSource};
  for (const char* token : m.addBackLines) addBacks.push_back(sourceKey("T2203", m.blockLine(token)));
  c.add(m.addBackSum(), &F::addBackSum_cal, addBacks);
  c.add(m.addBack(), &F::addBack_cal, {m.addBackSum(), sourceKey("T2203", m.blockRate())});
  c.add(m.splitBack, &F::splitBack_cal, {kResidenceSource, m.splitBackIncome, m.splitBackShare});
  std::vector<std::string> foreign{kResidenceSource};
  for (const std::string& s : foreignTaxByCountrySources()) foreign.push_back(s);
  c.add(m.foreignCredit, &F::foreignCredit_cal, foreign);
  // A null name means the form has no such line here. The test must come first, as a string cannot
  // be built from a null pointer.
  if (m.political)
    c.add(m.political, &F::political_cal, worksheetChartCreditSources(ws, m.contributions, m.politicalChart));
}

}  // namespace ledger::prov
