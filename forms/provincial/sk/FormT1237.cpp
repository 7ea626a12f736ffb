// Form T1237, the Saskatchewan farm and small business capital gains tax
// credit: the taxable part of the qualifying gains and reserves left after
// the capital gains deduction is taken out of taxable income, the rest is
// taxed by Saskatchewan's chart (Part B, rows 14 to 20), the gains at the
// lowest Saskatchewan rate, and the Saskatchewan tax on taxable income
// exceeds that recomputed tax by the credit (line 28), which SK428 takes
// back into its line 61499. The chart's brackets and the lowest rate are
// Saskatchewan's own, the form's defaults, which the user may edit.
#include <algorithm>
#include <array>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "forms/Registry.h"
#include "forms/common/Brackets.h"
#include "forms/common/ChartCells.h"
#include "forms/common/LineBasics.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/sk/Saskatchewan.h"

namespace ledger {

using namespace prov;

namespace {

constexpr const char* kInclusionRate = "50";  // line 5
constexpr int kFirstRow = 14;                 // Part B's rows 14 to 20
constexpr int kColumns = 3;

double amount(const char* field, const char* form = "") { return fieldValue(field, form).num(); }

std::string cell(int column, int row) { return chart::cellName(column, row, kFirstRow); }

const std::vector<Bracket>& saskatchewanChart() { return saskatchewan428().chart; }

}  // namespace

class FormT1237 : public AtStartCopy<FormT1237> {
 public:
  static FieldList buildFields() {
    FieldList f;
    f.money("line1", 1, "1 Taxable income (line 26000 of your return)")
        .under("Part A - Qualifying taxable capital gains");
    f.money("line2", 1, "2 Capital gains on qualified small business corporation shares and qualified farm or fishing "
                        "property (lines 10700, 11000 and 12400 of Schedule 3)");
    f.money("line3", 1, "3 Reserves on qualified property (lines C and D of form T2017)");
    f.money("line4", 1, "4 Line 2 plus line 3");
    f.add("line5", kPercent, "0", 1, kInclusionRate, "5 Inclusion rate");
    f.money("line6", 1, "6 Line 4 multiplied by the rate on line 5");
    f.money("line7", 1, "7 Taxable capital gains (line 12700 of your return)");
    f.money("line8", 1, "8 Net capital losses of other years (line 25300 of your return)");
    f.money("line9", 1, "9 Line 7 minus line 8 (if negative, enter 0)");
    f.money("line10", 1, "10 Line 6 or line 9, whichever is less");
    f.money("line11", 1, "11 Capital gains deduction (line 25400 of your return)");
    f.money("line12_1", 1, "Line 10 minus line 11").inner();
    f.money("line12", 1, "12 Qualifying taxable capital gains after the deduction");
    f.money("line13", 1, "13 Line 1 minus line 12 (if negative, enter 0)");
    addChartFields(f);
    f.money("line21", 1, "21 Saskatchewan tax on line 13 (line 20 of the column you completed)")
        .under("Part C - Saskatchewan farm and small business capital gains tax credit");
    f.money("line22", 1, "22 Amount from line 12");
    f.add("line23", kPercent, "2", 1, chartRateDefault(saskatchewanChart().front().rate).c_str(),
          "23 Lowest Saskatchewan tax rate");
    f.money("line24_1", 1, "Line 22 multiplied by the rate on line 23").inner();
    f.money("line24", 1, "24 Amount from the inner column");
    f.money("line25", 1, "25 Line 21 plus line 24");
    f.money("line26", 1, "26 Saskatchewan tax on taxable income (line 47 of form SK428)");
    f.money("line27", 1, "27 Amount from line 25");
    f.money("line28", 1, "28 Saskatchewan farm and small business capital gains tax credit: line 26 minus line 27 "
                         "(if negative, enter 0)");
    return f;
  }
  static CalcList buildCalcs();

  int printNum() override {
    if (residenceProvince() != "SK") return -1;
    const FieldData* f = field("line13");
    return f && numValueOf(f) != 0 ? 0 : -1;
  }

  void line1_cal() { store(amount("line26000", "T1")); }
  void line2_cal() { store(amount("line10700", "S3") + amount("line11000", "S3") + amount("line12400", "S3")); }
  void line3_cal() { store(amount("lineC", "T2017") + amount("lineD", "T2017")); }
  void line4_cal() { store(amount("line2") + amount("line3")); }
  void line6_cal() { store(amount("line4") * amount("line5")); }
  void line7_cal() { store(amount("line12700", "T1")); }
  void line8_cal() { store(amount("line25300", "T1")); }
  void line9_cal() { store(atLeastZero(amount("line7") - amount("line8"))); }
  void line10_cal() { store(std::min(amount("line6"), amount("line9"))); }
  void line11_cal() { store(amount("line25400", "T1")); }
  // Not held at 0: a deduction above the gains shows as a negative amount.
  void line12_1_cal() { store(amount("line10") - amount("line11")); }
  void line12_cal() { store(amount("line12_1")); }
  void line13_cal() {
    const double gains = amount("line12");
    store(gains > 0 ? atLeastZero(amount("line1") - gains) : 0);
  }

  // ---- Part B: the chart's rows, one method per row for all columns
  template <int K>
  void income_cal() {
    chart::Cells cells(kFirstRow);
    const double income = amount("line13");
    // One column receives the income and the others 0, and the rows below rely on that zero to
    // stay empty. With thresholds of 50,000 and 150,000 for columns 2 and 3, an income of 60,000
    // goes to column 2 alone.
    store(columnOf(cells, income) == K ? income : 0);
  }
  template <int K>
  void excess_cal() {
    chart::Cells cells(kFirstRow);
    if (cells(K, 1) == 0) return storeWhole(0);
    store(cells(K, 1) - cells(K, 2));
  }
  template <int K>
  void product_cal() {
    chart::Cells cells(kFirstRow);
    store(cells(K, 3) * cells(K, 4));
  }
  template <int K>
  void tax_cal() {
    chart::Cells cells(kFirstRow);
    if (cells(K, 1) == 0) return storeWhole(0);
    store(cells(K, 5) + cells(K, 6));
  }

  void line21_cal() {
    chart::Cells cells(kFirstRow);
    double tax = 0;
    for (int k = 1; k <= kColumns; ++k) tax += cells(k, 7);
    store(tax);
  }
  void line22_cal() { store(amount("line12")); }
  void line24_1_cal() { store(amount("line22") * amount("line23")); }
  void line24_cal() { store(amount("line24_1")); }
  void line25_cal() { store(amount("line21") + amount("line24")); }
  // Saskatchewan's tax counts only for its resident: read for another
  // province, it would keep what SK428 held when the residence changed.
  void line26_cal() {
    if (amount("line12") <= 0 || fieldValue("dec31_province_internal", "ID").text() != "SK") return storeWhole(0);
    if (fieldValue("self_employ_province", "ID").text() == "MJ") return store(amount("line9", "SK428MJ"));
    store(amount("line47", "SK428"));
  }
  void line27_cal() { store(amount("line25")); }
  void line28_cal() {
    if (amount("line12") <= 0) return store(0);
    store(atLeastZero(amount("line26") - amount("line27")));
  }

 private:
  static void addChartFields(FieldList& f);

  // The column is chosen by the thresholds the form holds (row 15), as the
  // columns subtract them: an edited threshold moves the column with it.
  static int columnOf(chart::Cells& cells, double income) {
    std::array<Bracket, kColumns> held{};
    for (int k = 1; k <= kColumns; ++k) held[k - 1] = {k == 1 ? 0 : cells(k, 2), 0, 0};
    return static_cast<int>(bracketIndex(held, income)) + 1;
  }
};

void FormT1237::addChartFields(FieldList& f) {
  // Saskatchewan's chart must hold at least kColumns brackets, as they are read by index with no
  // size check.
  const std::vector<Bracket>& brackets = saskatchewanChart();
  for (int k = 1; k <= kColumns; ++k) {
    const Bracket& b = brackets[k - 1];
    const std::string column = "Column " + std::to_string(k) + ": ";
    RowShow first = f.money(cell(k, 1), 1, "14 " + column + "amount from line 13");
    if (k == 1) first.under("Part B - Saskatchewan tax on line 13");
    f.money(cell(k, 2), 1, "15 " + column + "threshold", chartAmountDefault(b.threshold).c_str());
    f.money(cell(k, 3), 1, "16 " + column + "line 14 minus line 15");
    f.add(cell(k, 4), kPercent, "2", 1, chartRateDefault(b.rate).c_str(), "17 " + column + "tax rate");
    f.money(cell(k, 5), 1, "18 " + column + "line 16 multiplied by the rate on line 17");
    f.money(cell(k, 6), 1, "19 " + column + "tax on the threshold", chartAmountDefault(b.base).c_str());
    f.money(cell(k, 7), 1, "20 " + column + "line 18 plus line 19");
  }
}

CalcList FormT1237::buildCalcs() {
  using F = FormT1237;
  CalcList c;
  c.add("line1", &F::line1_cal, {"T1+line26000"});
  c.add("line2", &F::line2_cal, {"S3+line10700", "S3+line11000", "S3+line12400"});
  c.add("line3", &F::line3_cal, {"T2017+lineC", "T2017+lineD"});
  c.add("line4", &F::line4_cal, {"line2", "line3"});
  c.add("line6", &F::line6_cal, {"line4", "line5"});
  c.add("line7", &F::line7_cal, {"T1+line12700"});
  c.add("line8", &F::line8_cal, {"T1+line25300"});
  c.add("line9", &F::line9_cal, {"line7", "line8"});
  c.add("line10", &F::line10_cal, {"line6", "line9"});
  c.add("line11", &F::line11_cal, {"T1+line25400"});
  c.add("line12_1", &F::line12_1_cal, {"line10", "line11"});
  c.add("line12", &F::line12_cal, {"line12_1"});
  c.add("line13", &F::line13_cal, {"line1", "line12"});
  // Every column's amount follows the thresholds of the columns above the
  // first, which decide where line 13 goes.
  std::vector<std::string> choice = {"line13"};
  for (int k = 2; k <= kColumns; ++k) choice.push_back(cell(k, 2));
  using Method = void (F::*)();
  // Each row's method is a template on the column number, so these tables turn the loop's k into
  // the matching instance. A larger kColumns needs a further entry in all four.
  const Method income[] = {&F::income_cal<1>, &F::income_cal<2>, &F::income_cal<3>};
  const Method excess[] = {&F::excess_cal<1>, &F::excess_cal<2>, &F::excess_cal<3>};
  const Method product[] = {&F::product_cal<1>, &F::product_cal<2>, &F::product_cal<3>};
  const Method tax[] = {&F::tax_cal<1>, &F::tax_cal<2>, &F::tax_cal<3>};
  std::vector<std::string> columnTaxes;
  for (int k = 1; k <= kColumns; ++k) {
    c.add(cell(k, 1), income[k - 1], choice);
    c.add(cell(k, 3), excess[k - 1], {cell(k, 1), cell(k, 2)});
    c.add(cell(k, 5), product[k - 1], {cell(k, 3), cell(k, 4)});
    c.add(cell(k, 7), tax[k - 1], {cell(k, 1), cell(k, 5), cell(k, 6)});
    columnTaxes.push_back(cell(k, 7));
  }
  c.add("line21", &F::line21_cal, columnTaxes);
  c.add("line22", &F::line22_cal, {"line12"});
  c.add("line24_1", &F::line24_1_cal, {"line22", "line23"});
  c.add("line24", &F::line24_cal, {"line24_1"});
  c.add("line25", &F::line25_cal, {"line21", "line24"});
  c.add("line26", &F::line26_cal, {"line12", "ID+self_employ_province", "ID+dec31_province_internal", "SK428MJ+line9", "SK428+line47"});
  c.add("line27", &F::line27_cal, {"line25"});
  c.add("line28", &F::line28_cal, {"line26", "line27", "line12"});
  return c;
}

class FormT1237s : public AtStartType<FormT1237> {
 public:
  FormT1237s() : AtStartType("T1237", "") {}
};

LEDGER_FORM_FACTORY(FormT1237s)

}  // namespace ledger
