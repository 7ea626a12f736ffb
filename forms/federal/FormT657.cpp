// Form T657, the capital gains deduction: lines 1 to 14 (the annual gains
// limit: half of this year's gains on qualified property, within the net
// taxable capital gains, less the net capital losses of other years, the
// investment losses of chart A and the allowable business investment loss),
// lines 15 to 31 (the cumulative gains limit: the gains since 1985 less the
// deductions claimed and the cumulative net investment loss), the gains
// chart of the years before and chart 2.
#include "forms/federal/FormT657.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/cascade/OptionBoxes.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/common/RowRuns.h"
#include "forms/federal/LossRates.h"

namespace ledger {

using namespace lines;

namespace {

using rows::chart;
using rows::money;
using rows::percent;
using rows::text;

constexpr int kChartRows = 10;
// The most of line 24 the form allows.
constexpr double kLine24Limit = 2000;

const FieldSpec kPage0[] = {
    text("AFRMsg", 0, "Messages of the tax data download"),
};

const FieldSpec kPage1[] = {
    money("line1", 1, "1 Capital gains on qualified property (lines 10700, 11000 and 12400 of schedule 3)")
        .under("Annual gains limit"),
    money("line2", 1, "2 Reserves of qualified property (lines C and D of form T2017)"),
    money("line3", 1, "3 Line 1 plus line 2"),
    money("line4_1", 1, "Amount from line 3"),
    money("line4", 1, "4 Line 3 x 1/2"),
    money("line5", 1, "5 Taxable capital gains (line 19900 of schedule 3)"),
    money("line6", 1, "6 Line 17600 of schedule 3 x 1/2"),
    money("line6_1", 1, "Capital gains of T3 slips (line 17600 of schedule 3, if negative, enter 0)"),
    money("line7", 1, "7 Line 5 minus line 6"),
    money("line8_1", 1, "The lesser of line 4 and line 7"),
    money("line8", 1, "8 Net taxable capital gains on qualified property"),
    money("line9", 1, "9 Net capital losses of other years deducted (the lesser of line 25300 and line 7)"),
    money("line10", 1, "10 Net taxable capital gains not eligible (chart A line 9 of form T936)"),
    money("line11_1", 1, "Line 9 minus line 10 (if negative, enter 0)"),
    money("line11", 1, "11 Amount from line 9 minus line 10"),
    money("line12", 1, "12 Allowable business investment losses (line 21700)"),
    money("line13_1", 1, "Line 11 plus line 12"),
    money("line13", 1, "13 Total of lines 11 and 12"),
    money("line14", 1, "14 Annual gains limit: line 8 minus line 13 (if negative, enter 0)"),
    money("line15", 1, "15 Cumulative gains of earlier years").under("Cumulative gains limit"),
    money("line16", 1, "16 Cumulative gains of earlier years"),
    money("line17", 1, "17 Cumulative gains of earlier years"),
    money("line18", 1, "18 Cumulative gains of earlier years"),
    money("line19", 1, "19 Cumulative gains of earlier years"),
    money("line20", 1, "20 Cumulative gains of earlier years"),
    money("line21", 1, "21 Cumulative gains of earlier years"),
    money("line22", 1, "22 Net taxable capital gains of 2019 (line 8)"),
    money("line22_1", 1, "Other cumulative gains of earlier years"),
    money("line23", 1, "23 Total of the net taxable capital gains"),
    money("line23_1", 1, "Total of lines 15 to 22"),
    money("line24", 1, "24 Deduction from the cumulative gains limit (at most $2,000)"),
    money("line25", 1, "25 Deductions from the cumulative gains limit"),
    money("line26", 1, "26 Deductions of other years from the gains chart (column G)"),
    money("line27", 1, "27 Amount from line 13"),
    money("line28", 1, "28 Cumulative net investment loss (line C of form T936)"),
    money("line29", 1, "29 Other deductions from the cumulative gains limit"),
    money("line30_1", 1, "Total of lines 24 to 29"),
    money("line30", 1, "30 Total of lines 24 to 29"),
    money("line31", 1, "31 Cumulative gains limit: line 23 minus line 30 (if negative, enter 0)"),
};

// The chart cells by row, in the order the form reads them, and chart 2.
// Their names are made once for the process.
std::vector<FieldSpec> buildPage15() {
  // The rows keep bare pointers to these strings, so the strings have to outlive them and stay in
  // place. A deque doesn't move its elements when it grows at the end; a vector could, and would
  // leave earlier pointers dangling.
  static std::deque<std::string> texts;
  auto keep = [](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };
  std::vector<FieldSpec> rows;
  for (int row = 1; row <= kChartRows; ++row) {
    // Column "C" in row 4 gives the field colC_line4, the same name rowName("colC_line", 4) has to
    // produce in the column methods and the sources.
    auto cell = [&](const char* column, const char* wording) {
      FieldSpec s = chart(money(keep(format("col%s_line%d", column, row)), 15,
                                keep(format("Row %d: %s", row, wording))));
      if (row == 1 && rows.empty()) s = s.under("Gains chart of other years");
      rows.push_back(s);
    };
    cell("A", "net taxable capital gains of the year");
    // Rows 1 to 3 have columns A, B, F and G; rows 4 and 5 have A, C, D, E, F and G; rows 6 to 10
    // have the same without D. That makes 12 + 12 + 25 = 49 cells.
    if (row <= 3) cell("B", "capital gains deduction claimed");
    if (row >= 4) cell("C", "capital gains deduction claimed");
    if (row == 4 || row == 5) cell("D", "deduction claimed on the other gains of the year");
    if (row >= 4) cell("E", "deduction less column D (if negative, enter 0)");
    cell("F", "deduction of the year");
    cell("G", "column A minus column F (if negative, enter 0)");
  }
  const FieldSpec chart2[] = {
      money("chart2_line_a", 15, "a Capital gains deductions claimed at the 1/2 inclusion rate")
          .under("Chart 2 - Deductions of other years at this year's rate"),
      money("chart2_line_b", 15, "b Capital gains deductions claimed at the 2/3 inclusion rate"),
      money("chart2_line_c", 15, "c Line b x 1/4"),
      money("chart2_line_d", 15, "d Capital gains deductions claimed at the 3/4 inclusion rate"),
      money("chart2_line_e", 15, "e Line d x 1/3"),
      money("chart2_line_f", 15, "f Other capital gains deductions claimed at the 3/4 inclusion rate"),
      money("chart2_line_g", 15, "g Line f x 1/3"),
      money("chart2_line_h", 15, "h Capital gains deductions claimed for 2000"),
      money("chart2_line_i", 15, "i Line h converted by the 2000 inclusion rate (form CARRY)"),
      money("chart2_line_j", 15, "j Capital gains deductions claimed after 2000"),
      money("chart2_line_k", 15, "k Lines a to j: deductions of other years at this year's rate"),
      percent("IR", 15, "4", "Inclusion rate of 2000"),
  };
  // The specs are copied out of the local array, and their names are literals, so they need no
  // place in texts. With the 49 chart cells the page comes to 61 rows.
  rows.insert(rows.end(), std::begin(chart2), std::end(chart2));
  return rows;
}

const std::vector<FieldSpec>& page15() {
  // Built on the first call and then shared. Each run of buildPage15 would add its strings to
  // texts again, so callers should come through here.
  static const std::vector<FieldSpec> rows = buildPage15();
  return rows;
}

using F = FormT657;

// Lines 1 to 14, then 22 to 31.
const Calc<F> kLineCalcs[] = {
    {"line1", &F::line1_cal, {"S3+line10700", "S3+line11000", "S3+line12400"}},
    {"line2", &F::line2_cal, {"T2017+lineC", "T2017+lineD"}},
    {"line3", &F::line3_cal, {"line1", "line2"}},
    {"line4_1", &F::line4_1_cal, {"line3"}},
    {"line4", &F::line4_cal, {"line4_1"}},
    {"line5", &F::line5_cal, {"S3+line19900"}},
    {"line6_1", &F::line6_1_cal, {"S3+line17600", "line5"}},
    {"line6", &F::line6_cal, {"line6_1"}},
    {"line7", &F::line7_cal, {"line5", "line6"}},
    {"line8_1", &F::line8_1_cal, {"line4", "line7"}},
    {"line8", &F::line8_cal, {"line8_1"}},
    {"line9", &F::line9_cal, {"T1+line25300", "line7"}},
    {"line10", &F::line10_cal, {"T936+chartA_line9"}},
    {"line11_1", &F::line11_1_cal, {"line9", "line10"}},
    {"line11", &F::line11_cal, {"line11_1"}},
    {"line12", &F::line12_cal, {"T1+line21700"}},
    {"line13_1", &F::line13_1_cal, {"line11", "line12"}},
    {"line13", &F::line13_cal, {"line13_1"}},
    {"line14", &F::line14_cal, {"line8", "line13"}},
    {"line22", &F::line22_cal, {"line8"}},
    {"line23_1",
     &F::line23_1_cal,
     {"line15", "line16", "line17", "line18", "line19", "line20", "line21", "line22_1", "line22"}},
    {"line23", &F::line23_cal, {"line23_1"}},
    {"line26", &F::line26_cal, {}},  // the chart's column G, declared by the form type
    {"line27", &F::line27_cal, {"line13"}},
    {"line28", &F::line28_cal, {"T936+lineC"}},
    {"line30_1", &F::line30_1_cal, {"line24", "line25", "line26", "line27", "line28", "line29"}},
    {"line30", &F::line30_cal, {"line30_1"}},
    {"line31", &F::line31_cal, {"line23", "line30"}},
};

// This table is apart from kLineCalcs, so both methods() and add_cal_srcs() have to go through it
// as well. Lines a, b, d, f, h and j have no rule here and count as they stand.
const Calc<F> kChart2Calcs[] = {
    {"chart2_line_c", &F::chart2_line_c_cal, {"chart2_line_b"}},
    {"chart2_line_e", &F::chart2_line_e_cal, {"chart2_line_d"}},
    {"chart2_line_g", &F::chart2_line_g_cal, {"chart2_line_f"}},
    {"chart2_line_i", &F::chart2_line_i_cal, {"chart2_line_h", "CARRY+IR"}},
    {"chart2_line_k",
     &F::chart2_line_k_cal,
     {"chart2_line_a", "chart2_line_b", "chart2_line_c", "chart2_line_d", "chart2_line_e", "chart2_line_f",
      "chart2_line_g", "chart2_line_h", "chart2_line_i", "chart2_line_j"}},
};

}  // namespace

// ---- lines 1 to 14

void FormT657::line1_cal() {
  // The second argument names the form to read; without it the amount comes from this form. The
  // source keys put the same pair the other way round, as in "S3+line10700".
  store(amount("line10700", "S3") + amount("line11000", "S3") + amount("line12400", "S3"));
}
void FormT657::line2_cal() { store(amount("lineC", "T2017") + amount("lineD", "T2017")); }
void FormT657::line3_cal() { store(amount("line1") + amount("line2")); }
void FormT657::line4_1_cal() { store(amount("line3")); }
void FormT657::line4_cal() { store(amount("line4_1") / 2); }
void FormT657::line5_cal() { store(amount("line19900", "S3")); }
void FormT657::line6_1_cal() { store(atLeastZero(amount("line17600", "S3"))); }
void FormT657::line6_cal() { store(amount("line6_1") / 2); }
// May fall below 0: line 8 then takes it, and line 14 stays at 0.
void FormT657::line7_cal() { store(amount("line5") - amount("line6")); }
void FormT657::line8_1_cal() { store(std::min(amount("line4"), amount("line7"))); }
void FormT657::line8_cal() { store(amount("line8_1")); }
void FormT657::line9_cal() { store(std::min(amount("line25300", "T1"), amount("line7"))); }
void FormT657::line10_cal() { store(amount("chartA_line9", "T936")); }
void FormT657::line11_1_cal() { store(atLeastZero(amount("line9") - amount("line10"))); }
void FormT657::line11_cal() { store(amount("line11_1")); }
void FormT657::line12_cal() { store(amount("line21700", "T1")); }
void FormT657::line13_1_cal() { store(amount("line11") + amount("line12")); }
void FormT657::line13_cal() { store(amount("line13_1")); }
void FormT657::line14_cal() { store(atLeastZero(amount("line8") - amount("line13"))); }

// ---- lines 15 to 31

void FormT657::line22_cal() { store(amount("line8")); }
void FormT657::line23_1_cal() {
  store(amount("line15") + amount("line16") + amount("line17") + amount("line18") + amount("line19") +
        amount("line20") + amount("line21") + amount("line22_1") + amount("line22"));
}
void FormT657::line23_cal() { store(amount("line23_1")); }
// Adds colG_line1 to colG_line10. Each cell is already held at 0 or more, so a year with a larger
// deduction than gain can't offset another year.
void FormT657::line26_cal() { store(rowSum("colG_line", 1, kChartRows)); }
void FormT657::line27_cal() { store(amount("line13")); }
void FormT657::line28_cal() { store(amount("lineC", "T936")); }
void FormT657::line30_1_cal() {
  store(amount("line24") + amount("line25") + amount("line26") + amount("line27") + amount("line28") +
        amount("line29"));
}
void FormT657::line30_cal() { store(amount("line30_1")); }
void FormT657::line31_cal() { store(atLeastZero(amount("line23") - amount("line30"))); }

// ---- the gains chart: rows 1 to 3 take the deduction as entered, rows 4
// and 5 less column D, rows 6 to 10 as it is; column G keeps what is left.

void FormT657::colE_line_cal(int row) {
  // Columns C and E exist for rows 4 to 10 only, so the row has to be in that range.
  double v = amount(rowName("colC_line", row).c_str());
  if (row <= 5) v -= amount(rowName("colD_line", row).c_str());
  store(atLeastZero(v));
}

void FormT657::colF_line_cal(int row) {
  // Row 2 reads colB_line2, row 7 reads colE_line7. The sources in add_cal_srcs make the same
  // choice and have to change along with it.
  store(amount(rowName(row <= 3 ? "colB_line" : "colE_line", row).c_str()));
}

void FormT657::colG_line_cal(int row) {
  // Column A at 30,000 and column F at 12,000 leave 18,000; with column A at 10,000 the result is
  // 0, not -2,000.
  store(atLeastZero(amount(rowName("colA_line", row).c_str()) - amount(rowName("colF_line", row).c_str())));
}

// ---- chart 2: each line of another rate brought to this year's rate of 1/2

void FormT657::chart2_line_c_cal() { store(amount("chart2_line_b") / 4); }
void FormT657::chart2_line_e_cal() { store(amount("chart2_line_d") / 3); }
void FormT657::chart2_line_g_cal() { store(amount("chart2_line_f") / 3); }

// The year 2000 rate as every form reads it: empty, the year's highest rate;
// an entered 0 converts nothing.
void FormT657::chart2_line_i_cal() {
  // The shown text is passed along with the amount so that an empty rate can be told from an
  // entered 0.
  const double rate = year2000InclusionRate(fieldShownText("IR", "CARRY"), amount("IR", "CARRY"));
  // Also keeps the division below from running on a zero rate. With line i at 0, line k takes line
  // h in full.
  if (rate == 0) return storeWhole(0);
  // This is the part of line h to take off, not the converted amount. At a rate of 2/3 it is 1 -
  // 1/(4/3) = 1/4, so 8,000 on line h gives 2,000 here and leaves 6,000 in line k; at 1/2 nothing
  // comes off.
  store(amount("chart2_line_h") * (1 - 1 / (2 * rate)));
}

void FormT657::chart2_line_k_cal() {
  // Lines c, e, g and i are the reductions of the line before each, hence the minus signs; lines a
  // and j count in full. For example, 4,000 on line b less 1,000 on line c adds 3,000, and 9,000
  // on line d less 3,000 on line e adds 6,000. Each section takes the result through
  // chartAmount(), unless it has a nonzero replacement amount.
  store(amount("chart2_line_a") + amount("chart2_line_b") - amount("chart2_line_c") + amount("chart2_line_d") -
        amount("chart2_line_e") + amount("chart2_line_f") - amount("chart2_line_g") + amount("chart2_line_h") -
        amount("chart2_line_i") + amount("chart2_line_j"));
}

// ---- the copy

void FormT657::add_fields() {
  FormData::add_fields();
  declare(kPage0);
  declare(kPage1);
  // Puts the questions on page 2 and sections a to l on pages 3 to 14, so the call stands between
  // page 1 and page 15 to keep the rows in page order.
  declareSections();
  declare(page15());
}

// Looks up the yes box and the cap of each section by name, so the fields of add_fields have to be
// declared first.
void FormT657::init_value() { initSections(); }

bool FormT657::form_validate(FieldData& f) {
  if (nameOf(f) != "line24" || enteredAmount() <= kLine24Limit) return true;
  setMsgBox("Line 24 can't be more than $2,000.");
  return false;
}

int FormT657::printNum() { return anySectionTotal() ? 0 : -1; }

// The changed field is offered to each of the twelve yes and no pairs in turn.
void FormT657::Form_Change(FieldData& f) { reactToAnswer(f); }

const MethodTable& FormT657::methods() const {
  // Built on the first call and shared by all copies of the form; the table holds member pointers,
  // not values of a copy.
  static const MethodTable table = [] {
    MethodTable t = methodsOf<FormT657>(kLineCalcs);
    addSectionMethods(t);
    // The chart columns are registered once per column, without a row in the name; the method gets
    // the row as its argument.
    t.add("colE_line_cal", &FormT657::colE_line_cal);
    t.add("colF_line_cal", &FormT657::colF_line_cal);
    t.add("colG_line_cal", &FormT657::colG_line_cal);
    for (const Calc<F>& c : kChart2Calcs) t.add(std::string(c.field) + "_cal", c.method);
    return t;
  }();
  return table;
}

// Declares which fields each calculated line depends on, while the methods of FormT657 do the
// arithmetic. The two are written separately, so a method that starts to read another field needs
// that field added as a source here too.
class FormT657s : public FormTypeOf<FormT657> {
 public:
  FormT657s() : FormTypeOf("T657") {}
  void add_cal_srcs() override {
    declareSources<FormT657>(*this, kLineCalcs);
    addRowSources(*this, "line26", "colG_line", 1, kChartRows);
    FormT657::declareSectionSources(*this);
    // Starts at row 4 because the first three rows have no column E; column D is a source for rows
    // 4 and 5 only, as in colE_line_cal.
    for (int row = 4; row <= kChartRows; ++row) {
      const std::string cell = rowName("colE_line", row);
      add_field_src(cell, rowName("colC_line", row));
      if (row <= 5) add_field_src(cell, rowName("colD_line", row));
    }
    for (int row = 1; row <= kChartRows; ++row)
      add_field_src(rowName("colF_line", row), rowName(row <= 3 ? "colB_line" : "colE_line", row));
    for (int row = 1; row <= kChartRows; ++row)
      for (const char* column : {"colA_line", "colF_line"}) add_field_src(rowName("colG_line", row), rowName(column, row));
    declareSources<FormT657>(*this, kChart2Calcs);
  }
};

LEDGER_FORM_FACTORY(FormT657s)

}  // namespace ledger
