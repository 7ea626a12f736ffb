// Form GST370: the employee and partner GST/HST rebate (one copy per
// employer or partnership). Chart 1 (expenses) and chart 2 (capital cost
// allowance) give, by tax rate, the eligible amounts less the part not
// eligible, never below 0; chart 3 the amounts of the other rates. Each
// rate's amount turns into a rebate by the fraction of tax it includes,
// rate / (100 + rate); line 16, the total, goes to T1 line 45700 (summed
// over the copies) and to next year's income through CARRY.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/RowRuns.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

// Fills the form by small methods that each work out one field: a _cal method reads its source
// fields by name with amount(), does one step and hands the result to store(). None of them names
// its own target or calls another _cal method; kCalcs and methods() tie a method to its field, and
// the declared sources tie it to the fields it reads. Amounts flow from the chart cells to the
// chart totals, from there to the lines of page 1, and meet in line16, which also decides in
// printNum() whether the form prints. The class holds no amounts itself, only constants.
class FormGST370 : public FormData {
 public:
  void add_fields() override;
  // Printed with a rebate to claim. The page of charts 2 and 3 is laid out
  // for itself; printing asks nothing.
  int printNum() override { return numValueOf(field("line16")) != 0 ? 0 : -1; }
  const MethodTable& methods() const override;

  // The three identity fields are copied as text from the form "ID", so they follow what is
  // entered there. The matching sources in kCalcs are written "ID+first_name" and so on, form
  // first, because a plain name there means a field of this form.
  void first_name_cal() { storeText(fieldValue("first_name", "ID").text()); }
  void last_name_cal() { storeText(fieldValue("last_name", "ID").text()); }
  void SIN_cal() { storeText(fieldValue("SIN", "ID").text()); }

  // Chart 1, column 3 of each rate: column 1 less column 2 of the row.
  void chart1_col3A_line_cal(int row) { store(eligible('A', row)); }
  // The letter stands for the tax rate: A is 5%, B 12%, C 13%, D 14% and E 15%. Chart 2 and the
  // col3B to col3E lines of page 1 use the same letters, but chart 3 starts again with A for 1%,
  // so a letter can't be carried over from one chart to the other.
  void chart1_col3B_line_cal(int row) { store(eligible('B', row)); }
  void chart1_col3C_line_cal(int row) { store(eligible('C', row)); }
  void chart1_col3D_line_cal(int row) { store(eligible('D', row)); }
  void chart1_col3E_line_cal(int row) { store(eligible('E', row)); }
  // Adds up the column 3 cells, which have already been held at 0 row by row. A row whose part not
  // eligible exceeds its expenses therefore takes nothing from the others: with 100 less 150 in
  // one row and 200 less 50 in another, the total is 0 + 150 = 150, not 100.
  void chart1_col3A_total_eligible_expenses_cal() { store(columnTotal("chart1_col3A_line")); }
  void chart1_col3B_total_eligible_expenses_cal() { store(columnTotal("chart1_col3B_line")); }
  void chart1_col3C_total_eligible_expenses_cal() { store(columnTotal("chart1_col3C_line")); }
  void chart1_col3D_total_eligible_expenses_cal() { store(columnTotal("chart1_col3D_line")); }
  void chart1_col3E_total_eligible_expenses_cal() { store(columnTotal("chart1_col3E_line")); }

  // Chart 2: the capital cost allowance less the part not eligible.
  void chart2_CCA_col3A_cal() { store(atLeastZero(amount("chart2_CCA_col1A") - amount("chart2_CCA_col2A"))); }
  // The floor applies to each rate alone, so an excess at one rate doesn't lower the allowance at
  // another. With 1000 in column 1 and 250 in column 2 the result is 750; with 250 and 1000 it is
  // 0.
  void chart2_CCA_col3B_cal() { store(atLeastZero(amount("chart2_CCA_col1B") - amount("chart2_CCA_col2B"))); }
  void chart2_CCA_col3C_cal() { store(atLeastZero(amount("chart2_CCA_col1C") - amount("chart2_CCA_col2C"))); }
  void chart2_CCA_col3D_cal() { store(atLeastZero(amount("chart2_CCA_col1D") - amount("chart2_CCA_col2D"))); }
  void chart2_CCA_col3E_cal() { store(atLeastZero(amount("chart2_CCA_col1E") - amount("chart2_CCA_col2E"))); }

  // The GST at 5 %.
  void line1_1_cal() { store(amount("chart1_col3A_total_eligible_expenses")); }
  void line2_cal() { store(amount("chart2_CCA_col3A")); }
  // Takes three amounts though the printed label speaks of two: line1 is entered on page 1, while
  // line1_1 is brought over from chart 1. Both count in full, so an expense belongs in one of the
  // two places, not in both.
  void line64850_cal() { store(amount("line1") + amount("line1_1") + amount("line2")); }
  // The amounts include the tax, hence 5/105 and not 5/100: 1050 gives 1050 x 5 / 105 = 50.
  void line4_cal() { store(rebate("line64850", 5)); }

  // The HST at 12, 13, 14 and 15 %.
  void col3B_line5_1_cal() { store(amount("chart1_col3B_total_eligible_expenses")); }
  void col3C_line5_1_cal() { store(amount("chart1_col3C_total_eligible_expenses")); }
  void col3D_line5_1_cal() { store(amount("chart1_col3D_total_eligible_expenses")); }
  void col3E_line5_1_cal() { store(amount("chart1_col3E_total_eligible_expenses")); }
  void col3B_line6_cal() { store(amount("chart2_CCA_col3B")); }
  void col3C_line6_cal() { store(amount("chart2_CCA_col3C")); }
  void col3D_line6_cal() { store(amount("chart2_CCA_col3D")); }
  void col3E_line6_cal() { store(amount("chart2_CCA_col3E")); }
  void col3B_line7_cal() { store(amount("col3B_line5") + amount("col3B_line5_1") + amount("col3B_line6")); }
  void col3C_line7_cal() { store(amount("col3C_line5") + amount("col3C_line5_1") + amount("col3C_line6")); }
  void col3D_line7_cal() { store(amount("col3D_line5") + amount("col3D_line5_1") + amount("col3D_line6")); }
  void col3E_line7_cal() { store(amount("col3E_line5") + amount("col3E_line5_1") + amount("col3E_line6")); }
  void line64857_cal() {
    store(amount("col3B_line7") + amount("col3C_line7") + amount("col3D_line7") + amount("col3E_line7"));
  }
  // The rate given here must agree with the letter of the column it reads, as nothing else links
  // the two. At 12%, 1120 gives 1120 x 12 / 112 = 120.
  void line9_cal() { store(rebate("col3B_line7", 12)); }
  void line10_cal() { store(rebate("col3C_line7", 13)); }
  void line11_cal() { store(rebate("col3D_line7", 14)); }
  void line12_cal() { store(rebate("col3E_line7", 15)); }
  void line13_cal() { store(amount("line9") + amount("line10") + amount("line11") + amount("line12")); }

  // Chart 3: the amounts of the other rates.
  void chart3_colA_line3_cal() { store(amount("chart3_colA_line1") + amount("chart3_colA_line2")); }
  // Chart 3 has no column for a part not eligible, so both entered amounts count in full; nothing
  // is subtracted and there is no floor at 0 as in charts 1 and 2.
  void chart3_colB_line3_cal() { store(amount("chart3_colB_line1") + amount("chart3_colB_line2")); }
  void chart3_colC_line3_cal() { store(amount("chart3_colC_line1") + amount("chart3_colC_line2")); }
  void chart3_colD_line3_cal() { store(amount("chart3_colD_line1") + amount("chart3_colD_line2")); }
  void chart3_colE_line3_cal() { store(amount("chart3_colE_line1") + amount("chart3_colE_line2")); }
  void chart3_colF_line3_cal() { store(amount("chart3_colF_line1") + amount("chart3_colF_line2")); }
  void chart3_colG_line3_cal() { store(amount("chart3_colG_line1") + amount("chart3_colG_line2")); }
  // Sums the expenses, not the rebates, of the seven rates. The result reaches page 1 as line64860
  // and has no part in line16.
  void chart3_line64860_cal() {
    double sum = 0;
    for (const char* column : kChart3Totals) sum += amount(column);
    store(sum);
  }
  // Columns A to G go with the rates 1, 2, 3, 7, 8, 9 and 10%, which do not run on evenly: column
  // D is 7%, not 4%. A total of 1070 in column D gives 1070 x 7 / 107 = 70.
  void chart3_line5_cal() { store(rebate("chart3_colA_line3", 1)); }
  void chart3_line6_cal() { store(rebate("chart3_colB_line3", 2)); }
  void chart3_line7_cal() { store(rebate("chart3_colC_line3", 3)); }
  void chart3_line8_cal() { store(rebate("chart3_colD_line3", 7)); }
  void chart3_line9_cal() { store(rebate("chart3_colE_line3", 8)); }
  void chart3_line10_cal() { store(rebate("chart3_colF_line3", 9)); }
  void chart3_line11_cal() { store(rebate("chart3_colG_line3", 10)); }
  // Sums the rebates already worked out for each rate; line15 then carries the result to page 1.
  void chart3_line12_cal() {
    double sum = 0;
    for (const char* line : kChart3Rebates) sum += amount(line);
    store(sum);
  }
  // Only shown on page 1: the rebate at these rates arrives separately, through line15.
  void line64860_cal() { store(amount("chart3_line64860")); }
  void line15_cal() { store(amount("chart3_line12")); }
  // Joins the three ways to a rebate: the GST, the HST and the other rates. With 50 in line4, 120
  // in line13 and 70 in line15 it gives 240, and since that isn't 0, printNum() returns 0 instead
  // of -1.
  void line16_cal() { store(amount("line4") + amount("line13") + amount("line15")); }

  // The number of rows in chart 1. It sets the fields declared, the sources declared and the rows
  // summed, so these stay in step when it changes. It is public because code outside the class
  // reads it too.
  static constexpr int kRows = 20;
  // These names must match the sources listed for chart3_line64860 in kCalcs. A column added here
  // but not there would be summed without being declared as something the total depends on.
  static constexpr const char* kChart3Totals[] = {"chart3_colA_line3", "chart3_colB_line3", "chart3_colC_line3",
                                                  "chart3_colD_line3", "chart3_colE_line3", "chart3_colF_line3",
                                                  "chart3_colG_line3"};
  static constexpr const char* kChart3Rebates[] = {"chart3_line5", "chart3_line6", "chart3_line7", "chart3_line8",
                                                   "chart3_line9", "chart3_line10", "chart3_line11"};

 private:
  // The tax an amount of `line` includes at `rate` per cent.
  static double rebate(const char* line, double rate) { return amount(line) * rate / (100 + rate); }
  // A chart 1 row's eligible expenses of one rate, never below 0.
  static double eligible(char column, int row) {
    // Turned into a string first, because adding a char to a string literal would move the pointer
    // instead of joining the text.
    const std::string letter(1, column);
    // Column 1 less column 2 of the same row and rate: for 'B' and row 3, the stems are
    // chart1_col1B_line and chart1_col2B_line, both with row 3. The strings behind the c_str()
    // pointers are temporaries that live until the end of the whole expression, so they outlast
    // the amount() calls; a pointer kept in a variable of its own would not.
    return atLeastZero(amount(rowName(("chart1_col1" + letter + "_line").c_str(), row).c_str()) -
                       amount(rowName(("chart1_col2" + letter + "_line").c_str(), row).c_str()));
  }
  // Rows count from 1, as in the loops that declare the fields and their sources.
  static double columnTotal(const char* stem) { return rowSum(stem, 1, kRows); }
};

namespace {

using rows::chart;
using rows::date;
using rows::money;
using rows::sin;
using rows::text;
using rows::wholeMoney;

// Lets the code outside FormGST370, such as add_cal_srcs() below, use the row count of the class
// rather than a second number that could differ.
constexpr int kRows = FormGST370::kRows;

const FieldSpec kPage1[] = {
    text("last_name", 1, "Last name").under("Identification"),
    text("first_name", 1, "First name"),
    rows::taxYear("tax_year", 1),
    sin("SIN", 1, "Social insurance number"),
    text("name_of_employer", 1, "Name of employer or partnership"),
    text("business_number", 1, "Business number of the employer or partnership"),
    money("line1", 1, "1 Eligible expenses on which you paid GST at 5%, other than capital cost allowance")
        .under("Part B - Calculating your rebate"),
    money("line1_1", 1, "Eligible expenses at 5% from chart 1").inner(),
    money("line2", 1, "2 Eligible capital cost allowance at 5% (chart 2)"),
    wholeMoney("line64850", 1, "64850 Expenses at 5%: line 1 plus line 2"),
    money("line4", 1, "4 Rebate at 5%: line 64850 x 5/105"),
    money("col3B_line5", 1, "5 Eligible expenses on which you paid HST at 12%").within("HST expenses by rate"),
    money("col3B_line5_1", 1, "Eligible expenses at 12% from chart 1").inner(),
    money("col3C_line5", 1, "5 Eligible expenses on which you paid HST at 13%"),
    money("col3C_line5_1", 1, "Eligible expenses at 13% from chart 1").inner(),
    money("col3D_line5", 1, "5 Eligible expenses on which you paid HST at 14%"),
    money("col3D_line5_1", 1, "Eligible expenses at 14% from chart 1").inner(),
    money("col3E_line5", 1, "5 Eligible expenses on which you paid HST at 15%"),
    money("col3E_line5_1", 1, "Eligible expenses at 15% from chart 1").inner(),
    money("col3B_line6", 1, "6 Eligible capital cost allowance at 12% (chart 2)"),
    money("col3C_line6", 1, "6 Eligible capital cost allowance at 13% (chart 2)"),
    money("col3D_line6", 1, "6 Eligible capital cost allowance at 14% (chart 2)"),
    money("col3E_line6", 1, "6 Eligible capital cost allowance at 15% (chart 2)"),
    money("col3B_line7", 1, "7 Expenses at 12%: line 5 plus line 6"),
    money("col3C_line7", 1, "7 Expenses at 13%: line 5 plus line 6"),
    money("col3D_line7", 1, "7 Expenses at 14%: line 5 plus line 6"),
    money("col3E_line7", 1, "7 Expenses at 15%: line 5 plus line 6"),
    wholeMoney("line64857", 1, "64857 Total expenses on which you paid HST"),
    money("line9", 1, "9 Rebate at 12%: line 7 x 12/112"),
    money("line10", 1, "10 Rebate at 13%: line 7 x 13/113"),
    money("line11", 1, "11 Rebate at 14%: line 7 x 14/114"),
    money("line12", 1, "12 Rebate at 15%: line 7 x 15/115"),
    money("line13", 1, "13 HST rebate: lines 9 to 12"),
    wholeMoney("line64860", 1, "64860 Expenses at other rates (chart 3)"),
    money("line15", 1, "15 Rebate at other rates (chart 3)"),
    money("line16", 1, "16 Employee and partner GST/HST rebate: line 4 plus line 13 plus line 15"),
    money("areaC_amount_received", 1, "Amount of the rebate received in 2019")
        .under("Area C - Rebate received in the year"),
    text("areaC_reason1", 1, "Reason for the rebate (first line)"),
    text("areaC_reason2", 1, "Reason for the rebate (second line)"),
    text("areaC_name_of_employer", 1, "Name of employer or partnership"),
    text("areaC_position", 1, "Position or job title"),
    date("areaC_year", kYear, 1, "Date of the application: year"),
    date("areaC_month", kMonth, 1, "Date of the application: month"),
    date("areaC_day", kDay, 1, "Date of the application: day"),
    date("areaD_year", kYear, 1, "Date signed: year").under("Area D - Certification"),
    date("areaD_month", kMonth, 1, "Date signed: month"),
    date("areaD_day", kDay, 1, "Date signed: day"),
};

// The fifteen cells of a chart 1 row: the expenses (column 1), the part not
// eligible (column 2) and the eligible part (column 3) at each rate.
const FieldSpec kChart1Row[] = {
    chart(money("chart1_col1A_line", 2, "Column 1 Expenses at 5%")),
    chart(money("chart1_col1B_line", 2, "Column 1 Expenses at 12%")),
    chart(money("chart1_col1C_line", 2, "Column 1 Expenses at 13%")),
    chart(money("chart1_col1D_line", 2, "Column 1 Expenses at 14%")),
    chart(money("chart1_col1E_line", 2, "Column 1 Expenses at 15%")),
    chart(money("chart1_col2A_line", 2, "Column 2 Part not eligible at 5%")),
    chart(money("chart1_col2B_line", 2, "Column 2 Part not eligible at 12%")),
    chart(money("chart1_col2C_line", 2, "Column 2 Part not eligible at 13%")),
    chart(money("chart1_col2D_line", 2, "Column 2 Part not eligible at 14%")),
    chart(money("chart1_col2E_line", 2, "Column 2 Part not eligible at 15%")),
    chart(money("chart1_col3A_line", 2, "Column 3 Eligible expenses at 5%")),
    chart(money("chart1_col3B_line", 2, "Column 3 Eligible expenses at 12%")),
    chart(money("chart1_col3C_line", 2, "Column 3 Eligible expenses at 13%")),
    chart(money("chart1_col3D_line", 2, "Column 3 Eligible expenses at 14%")),
    chart(money("chart1_col3E_line", 2, "Column 3 Eligible expenses at 15%")),
};

// Kept apart from kChart1Row because these fields exist once, not once per row. The three lines
// for other expenses are text only; their amounts count through the cells of the chart.
const FieldSpec kChart1Totals[] = {
    text("chart1_other_expenses1", 2, "Other expenses (specify)"),
    text("chart1_other_expenses2", 2, "Other expenses (specify, second line)"),
    text("chart1_other_expenses3", 2, "Other expenses (specify, third line)"),
    money("chart1_col3A_total_eligible_expenses", 2, "Total eligible expenses at 5%").under("Chart 1 totals"),
    money("chart1_col3B_total_eligible_expenses", 2, "Total eligible expenses at 12%"),
    money("chart1_col3C_total_eligible_expenses", 2, "Total eligible expenses at 13%"),
    money("chart1_col3D_total_eligible_expenses", 2, "Total eligible expenses at 14%"),
    money("chart1_col3E_total_eligible_expenses", 2, "Total eligible expenses at 15%"),
};

const FieldSpec kPage3[] = {
    money("chart2_CCA_col1A", 3, "Column 1 Capital cost allowance at 5%")
        .under("Chart 2 - Eligible capital cost allowance"),
    money("chart2_CCA_col1B", 3, "Column 1 Capital cost allowance at 12%"),
    money("chart2_CCA_col1C", 3, "Column 1 Capital cost allowance at 13%"),
    money("chart2_CCA_col1D", 3, "Column 1 Capital cost allowance at 14%"),
    money("chart2_CCA_col1E", 3, "Column 1 Capital cost allowance at 15%"),
    money("chart2_CCA_col2A", 3, "Column 2 Part not eligible at 5%"),
    money("chart2_CCA_col2B", 3, "Column 2 Part not eligible at 12%"),
    money("chart2_CCA_col2C", 3, "Column 2 Part not eligible at 13%"),
    money("chart2_CCA_col2D", 3, "Column 2 Part not eligible at 14%"),
    money("chart2_CCA_col2E", 3, "Column 2 Part not eligible at 15%"),
    money("chart2_CCA_col3A", 3, "Column 3 Eligible capital cost allowance at 5%"),
    money("chart2_CCA_col3B", 3, "Column 3 Eligible capital cost allowance at 12%"),
    money("chart2_CCA_col3C", 3, "Column 3 Eligible capital cost allowance at 13%"),
    money("chart2_CCA_col3D", 3, "Column 3 Eligible capital cost allowance at 14%"),
    money("chart2_CCA_col3E", 3, "Column 3 Eligible capital cost allowance at 15%"),
    money("chart3_colA_line1", 3, "1 Expenses at 1%").under("Chart 3 - Expenses at other rates"),
    money("chart3_colB_line1", 3, "1 Expenses at 2%"),
    money("chart3_colC_line1", 3, "1 Expenses at 3%"),
    money("chart3_colD_line1", 3, "1 Expenses at 7%"),
    money("chart3_colE_line1", 3, "1 Expenses at 8%"),
    money("chart3_colF_line1", 3, "1 Expenses at 9%"),
    money("chart3_colG_line1", 3, "1 Expenses at 10%"),
    money("chart3_colA_line2", 3, "2 Capital cost allowance at 1%"),
    money("chart3_colB_line2", 3, "2 Capital cost allowance at 2%"),
    money("chart3_colC_line2", 3, "2 Capital cost allowance at 3%"),
    money("chart3_colD_line2", 3, "2 Capital cost allowance at 7%"),
    money("chart3_colE_line2", 3, "2 Capital cost allowance at 8%"),
    money("chart3_colF_line2", 3, "2 Capital cost allowance at 9%"),
    money("chart3_colG_line2", 3, "2 Capital cost allowance at 10%"),
    money("chart3_colA_line3", 3, "3 Total at 1%: line 1 plus line 2"),
    money("chart3_colB_line3", 3, "3 Total at 2%: line 1 plus line 2"),
    money("chart3_colC_line3", 3, "3 Total at 3%: line 1 plus line 2"),
    money("chart3_colD_line3", 3, "3 Total at 7%: line 1 plus line 2"),
    money("chart3_colE_line3", 3, "3 Total at 8%: line 1 plus line 2"),
    money("chart3_colF_line3", 3, "3 Total at 9%: line 1 plus line 2"),
    money("chart3_colG_line3", 3, "3 Total at 10%: line 1 plus line 2"),
    money("chart3_line64860", 3, "64860 Total expenses at other rates"),
    money("chart3_line5", 3, "5 Rebate at 1%: x 1/101"),
    money("chart3_line6", 3, "6 Rebate at 2%: x 2/102"),
    money("chart3_line7", 3, "7 Rebate at 3%: x 3/103"),
    money("chart3_line8", 3, "8 Rebate at 7%: x 7/107"),
    money("chart3_line9", 3, "9 Rebate at 8%: x 8/108"),
    money("chart3_line10", 3, "10 Rebate at 9%: x 9/109"),
    money("chart3_line11", 3, "11 Rebate at 10%: x 10/110"),
    money("chart3_line12", 3, "12 Rebate at other rates: lines 5 to 11"),
};

using F = FormGST370;

// One row per calculated field: the field, its method and the fields that method reads. It serves
// twice, for the method table in methods() and for the sources in add_cal_srcs(), so the source
// list must name each field the method reads. The rows aren't in order of calculation: line2
// stands well before the chart2_CCA_col3A it reads. The chart 1 totals have empty lists because
// their twenty sources each are added in add_cal_srcs(). The column 3 cells of chart 1 are absent,
// as their methods take a row number.
const Calc<F> kCalcs[] = {
    {"first_name", &F::first_name_cal, {"ID+first_name"}},
    {"last_name", &F::last_name_cal, {"ID+last_name"}},
    {"SIN", &F::SIN_cal, {"ID+SIN"}},
    {"line1_1", &F::line1_1_cal, {"chart1_col3A_total_eligible_expenses"}},
    {"line2", &F::line2_cal, {"chart2_CCA_col3A"}},
    {"line64850", &F::line64850_cal, {"line1", "line1_1", "line2"}},
    {"line4", &F::line4_cal, {"line64850"}},
    {"col3B_line5_1", &F::col3B_line5_1_cal, {"chart1_col3B_total_eligible_expenses"}},
    {"col3C_line5_1", &F::col3C_line5_1_cal, {"chart1_col3C_total_eligible_expenses"}},
    {"col3D_line5_1", &F::col3D_line5_1_cal, {"chart1_col3D_total_eligible_expenses"}},
    {"col3E_line5_1", &F::col3E_line5_1_cal, {"chart1_col3E_total_eligible_expenses"}},
    {"col3B_line6", &F::col3B_line6_cal, {"chart2_CCA_col3B"}},
    {"col3C_line6", &F::col3C_line6_cal, {"chart2_CCA_col3C"}},
    {"col3D_line6", &F::col3D_line6_cal, {"chart2_CCA_col3D"}},
    {"col3E_line6", &F::col3E_line6_cal, {"chart2_CCA_col3E"}},
    {"col3B_line7", &F::col3B_line7_cal, {"col3B_line5", "col3B_line5_1", "col3B_line6"}},
    {"col3C_line7", &F::col3C_line7_cal, {"col3C_line5", "col3C_line5_1", "col3C_line6"}},
    {"col3D_line7", &F::col3D_line7_cal, {"col3D_line5", "col3D_line5_1", "col3D_line6"}},
    {"col3E_line7", &F::col3E_line7_cal, {"col3E_line5", "col3E_line5_1", "col3E_line6"}},
    {"line64857", &F::line64857_cal, {"col3B_line7", "col3C_line7", "col3D_line7", "col3E_line7"}},
    {"line9", &F::line9_cal, {"col3B_line7"}},
    {"line10", &F::line10_cal, {"col3C_line7"}},
    {"line11", &F::line11_cal, {"col3D_line7"}},
    {"line12", &F::line12_cal, {"col3E_line7"}},
    {"line13", &F::line13_cal, {"line9", "line10", "line11", "line12"}},
    {"line64860", &F::line64860_cal, {"chart3_line64860"}},
    {"line15", &F::line15_cal, {"chart3_line12"}},
    {"line16", &F::line16_cal, {"line4", "line13", "line15"}},
    {"chart2_CCA_col3A", &F::chart2_CCA_col3A_cal, {"chart2_CCA_col1A", "chart2_CCA_col2A"}},
    {"chart2_CCA_col3B", &F::chart2_CCA_col3B_cal, {"chart2_CCA_col1B", "chart2_CCA_col2B"}},
    {"chart2_CCA_col3C", &F::chart2_CCA_col3C_cal, {"chart2_CCA_col1C", "chart2_CCA_col2C"}},
    {"chart2_CCA_col3D", &F::chart2_CCA_col3D_cal, {"chart2_CCA_col1D", "chart2_CCA_col2D"}},
    {"chart2_CCA_col3E", &F::chart2_CCA_col3E_cal, {"chart2_CCA_col1E", "chart2_CCA_col2E"}},
    {"chart3_colA_line3", &F::chart3_colA_line3_cal, {"chart3_colA_line1", "chart3_colA_line2"}},
    {"chart3_colB_line3", &F::chart3_colB_line3_cal, {"chart3_colB_line1", "chart3_colB_line2"}},
    {"chart3_colC_line3", &F::chart3_colC_line3_cal, {"chart3_colC_line1", "chart3_colC_line2"}},
    {"chart3_colD_line3", &F::chart3_colD_line3_cal, {"chart3_colD_line1", "chart3_colD_line2"}},
    {"chart3_colE_line3", &F::chart3_colE_line3_cal, {"chart3_colE_line1", "chart3_colE_line2"}},
    {"chart3_colF_line3", &F::chart3_colF_line3_cal, {"chart3_colF_line1", "chart3_colF_line2"}},
    {"chart3_colG_line3", &F::chart3_colG_line3_cal, {"chart3_colG_line1", "chart3_colG_line2"}},
    {"chart3_line64860", &F::chart3_line64860_cal,
     {"chart3_colA_line3", "chart3_colB_line3", "chart3_colC_line3", "chart3_colD_line3", "chart3_colE_line3",
      "chart3_colF_line3", "chart3_colG_line3"}},
    {"chart3_line5", &F::chart3_line5_cal, {"chart3_colA_line3"}},
    {"chart3_line6", &F::chart3_line6_cal, {"chart3_colB_line3"}},
    {"chart3_line7", &F::chart3_line7_cal, {"chart3_colC_line3"}},
    {"chart3_line8", &F::chart3_line8_cal, {"chart3_colD_line3"}},
    {"chart3_line9", &F::chart3_line9_cal, {"chart3_colE_line3"}},
    {"chart3_line10", &F::chart3_line10_cal, {"chart3_colF_line3"}},
    {"chart3_line11", &F::chart3_line11_cal, {"chart3_colG_line3"}},
    {"chart3_line12", &F::chart3_line12_cal,
     {"chart3_line5", "chart3_line6", "chart3_line7", "chart3_line8", "chart3_line9", "chart3_line10",
      "chart3_line11"}},
    {"chart1_col3A_total_eligible_expenses", &F::chart1_col3A_total_eligible_expenses_cal, {}},
    {"chart1_col3B_total_eligible_expenses", &F::chart1_col3B_total_eligible_expenses_cal, {}},
    {"chart1_col3C_total_eligible_expenses", &F::chart1_col3C_total_eligible_expenses_cal, {}},
    {"chart1_col3D_total_eligible_expenses", &F::chart1_col3D_total_eligible_expenses_cal, {}},
    {"chart1_col3E_total_eligible_expenses", &F::chart1_col3E_total_eligible_expenses_cal, {}},
};

// The five rates of chart 1, used to build field names. Chart 3 has seven columns with other rates
// and doesn't use this list.
constexpr const char* kLetters[] = {"A", "B", "C", "D", "E"};

}  // namespace

// Declares the fields of the base class first, then those of the form in page order: page 1, chart
// 1 with its totals, and page 3.
void FormGST370::add_fields() {
  FormData::add_fields();
  declare(kPage1);
  // The rows are the outer loop, so the fields come row by row: the fifteen cells of row 1, then
  // those of row 2, 300 in all. With the loops the other way round, a whole column would come
  // before the next one.
  for (int row = 1; row <= kRows; ++row)
    for (const FieldSpec& cell : kChart1Row) {
      // A run that starts and ends at the same row, so that each call declares a single cell. A
      // run from 1 to kRows would declare the same fields, but column by column.
      const FieldRun run[] = {{cell, row, row}};
      declareRuns(*this, run);
    }
  declare(kChart1Totals);
  declare(kPage3);
}

const MethodTable& FormGST370::methods() const {
  // Built on the first call and then shared by all copies of the form. Being static, it outlives
  // the call, which is what makes returning a reference to it valid. The language also guarantees
  // that it is built only once if several threads arrive together.
  static const MethodTable table = [] {
    MethodTable t = methodsOf<FormGST370>(kCalcs);
    // The five row methods are added by hand because they take the row as an argument, unlike the
    // methods in kCalcs. One entry serves all twenty rows of its column, so its name has the stem
    // of the field and no row number.
    t.add("chart1_col3A_line_cal", &FormGST370::chart1_col3A_line_cal);
    t.add("chart1_col3B_line_cal", &FormGST370::chart1_col3B_line_cal);
    t.add("chart1_col3C_line_cal", &FormGST370::chart1_col3C_line_cal);
    t.add("chart1_col3D_line_cal", &FormGST370::chart1_col3D_line_cal);
    t.add("chart1_col3E_line_cal", &FormGST370::chart1_col3E_line_cal);
    return t;
  }();
  return table;
}

// Describes the form as a type, under the name GST370, while FormGST370 holds the calculations of
// one copy. Its part is to declare which fields each calculated field depends on: first those
// listed in kCalcs, then those of chart 1, whose names are built from row and letter.
class FormGST370s : public FormTypeOf<FormGST370> {
 public:
  FormGST370s() : FormTypeOf("GST370", "") {}
  void add_cal_srcs() override {
    declareSources<FormGST370>(*this, kCalcs);
    // Gives each eligible cell its two sources, the very cells that eligible() reads. Twenty rows
    // at five rates make 100 cells and 200 sources; the cell of column 3 at 12% in row 4, for
    // instance, depends on columns 1 and 2 at 12% in row 4.
    for (int row = 1; row <= kRows; ++row)
      for (const char* letter : kLetters) {
        const std::string column = letter;
        // The name must be built by rowName() from the same stem that add_fields() declares, or
        // the sources would be attached to a field that doesn't exist.
        const std::string cell = rowName(("chart1_col3" + column + "_line").c_str(), row);
        add_field_src(cell, rowName(("chart1_col1" + column + "_line").c_str(), row));
        add_field_src(cell, rowName(("chart1_col2" + column + "_line").c_str(), row));
      }
    // Supplies what the empty lists in kCalcs leave open: each total depends on the column 3 cells
    // of its letter in rows 1 to kRows, the same range that columnTotal() sums. If the two ranges
    // differed, a row could count in the total without being one of its sources.
    for (const char* letter : kLetters) {
      const std::string column = letter;
      addRowSources(*this, "chart1_col3" + column + "_total_eligible_expenses",
                    ("chart1_col3" + column + "_line").c_str(), 1, kRows);
    }
  }
};

// Stands inside the namespace because it names the class without a qualifier.
LEDGER_FORM_FACTORY(FormGST370s)

}  // namespace ledger
