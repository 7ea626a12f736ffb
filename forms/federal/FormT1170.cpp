// Form T1170: the capital gains on gifts of mutual fund units and shares,
// bonds and ecologically sensitive land to a qualified donee. For each
// property the gain (column 5: proceeds less cost and outlays, never below
// 0) is shared out by the eligible amount of the gift over the proceeds
// (column 7, which is not taxed) and the rest (column 8) goes to schedule 3.
// Three rows of each of the first two kinds and one land row.
//
// The form waits for its first use: the eligible amounts (which DONATION
// reads) and the totals exist from the start and read as 0 until then.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/common/RowRuns.h"

namespace ledger {

using namespace lines;

// Works out the taxed and untaxed parts of the gain on gifts of securities and land, then adds the
// rows into six totals. One set of helpers serves the three kinds of property: gain, giftShare and
// taxedGain read a row's cells through cell and store into whichever field is being worked out.
// Control reaches them through the name table built in methods, and the sources declared in
// FormT1170s say which cells each result depends on. A row is settled from column 5 to column 7 to
// column 8, and the totals follow.
class FormT1170 : public FormData {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  // Tests the totals of column 8, so the form prints (0) once some gain is left to tax and is left
  // out (-1) otherwise. Both fields are in readFields, so they can be read before the other
  // columns of the rows exist.
  int printNum() override {
    return numValueOf(field("line1")) != 0 || numValueOf(field("line2")) != 0 ? 0 : -1;
  }
  const MethodTable& methods() const override;

  // The fund and bond methods are registered without a row number and get it as an argument, so
  // this one serves mutual_fund_col5_line1 to mutual_fund_col5_line3.
  void mutual_fund_col5_line_cal(int row) { gain("mutual_fund", row); }
  void mutual_fund_col7_line_cal(int row) { giftShare("mutual_fund", row); }
  void mutual_fund_col8_line_cal(int row) { taxedGain("mutual_fund", row); }
  void bond_col5_line_cal(int row) { gain("bond", row); }
  void bond_col7_line_cal(int row) { giftShare("bond", row); }
  void bond_col8_line_cal(int row) { taxedGain("bond", row); }
  // There is a single land row, so its methods carry the 4 in their names and pass kLandRow
  // themselves.
  void land_col5_line4_cal() { gain("land", kLandRow); }
  void land_col7_line4_cal() { giftShare("land", kLandRow); }
  void land_col8_line4_cal() { taxedGain("land", kLandRow); }

  void line68220_cal() { store(rowSum("mutual_fund_col2_line", 1, kRows)); }
  void line68230_cal() { store(rowSum("mutual_fund_col7_line", 1, kRows)); }
  void line1_cal() { store(rowSum("mutual_fund_col8_line", 1, kRows)); }
  // Bonds and land share their totals. The land cell has to be added by name because its number 4
  // lies outside the rows 1 to kRows that are summed.
  void line68240_cal() { store(rowSum("bond_col2_line", 1, kRows) + amount("land_col2_line4")); }
  void line68250_cal() { store(rowSum("bond_col7_line", 1, kRows) + amount("land_col7_line4")); }
  void line2_cal() { store(rowSum("bond_col8_line", 1, kRows) + amount("land_col8_line4")); }

  static constexpr int kRows = 3;     // rows of mutual funds, and of bonds
  static constexpr int kLandRow = 4;  // the land row's number

 private:
  // Column `column` of row `row` of the group of rows `kind`, named once
  // for the process.
  static const char* cell(const char* kind, int column, int row);
  double column(const char* kind, int column, int row) { return amount(cell(kind, column, row)); }
  // A loss stops at 0 here, so columns 7 and 8 see no negative gain. Proceeds of 10,000, a cost of
  // 6,000 and outlays of 500 give 3,500; a cost of 12,000 gives 0.
  void gain(const char* kind, int row) {
    store(atLeastZero(column(kind, 2, row) - column(kind, 3, row) - column(kind, 4, row)));
  }
  // No proceeds: nothing to share out.
  void giftShare(const char* kind, int row) {
    const double proceeds = column(kind, 2, row);
    // The test has to come before the division, which would be by 0 in a row whose proceeds are
    // not filled in.
    if (proceeds == 0) return storeWhole(0);
    // With a gain of 3,500, an eligible amount of 8,000 and proceeds of 10,000, this stores 2,800,
    // and taxedGain then leaves 700.
    store(column(kind, 5, row) * column(kind, 6, row) / proceeds);
  }
  // Column 7 exceeds column 5 when the eligible amount is larger than the proceeds; the floor then
  // makes the taxed part 0 instead of a negative gain.
  void taxedGain(const char* kind, int row) { store(atLeastZero(column(kind, 5, row) - column(kind, 7, row))); }
};

// Looks the name up in a table filled on the first call, so the pointer returned stays valid for
// the rest of the process. Callers must keep the column within 2 to 8 and the row within 1 to 4,
// since both index the arrays directly.
const char* FormT1170::cell(const char* kind, int column, int row) {
  static const auto names = [] {
    // Sized one past the highest column and row, so that the form's own numbers serve as indexes;
    // columns 0 and 1 and row 0 stay empty.
    std::array<std::array<std::array<std::string, kLandRow + 1>, 9>, 3> n;
    const char* kinds[] = {"mutual_fund", "bond", "land"};
    for (int k = 0; k < 3; ++k)
      for (int c = 2; c <= 8; ++c)
        for (int r = 1; r <= kLandRow; ++r) n[k][c][r] = format("%s_col%d_line%d", kinds[k], c, r);
    return n;
  }();
  // The first letter alone picks the kind, in the order of the kinds list above. A further kind
  // needs a change here as well as in that list.
  const int k = kind[0] == 'm' ? 0 : kind[0] == 'b' ? 1 : 2;
  return names[k][column][row].c_str();
}

namespace {

using rows::chart;
using rows::date;
using rows::money;
using rows::number;
using rows::text;
using rows::dateText;

constexpr int kRows = FormT1170::kRows;

// The FieldSpecs are given plain pointers to names and labels, so built texts need an owner that
// outlives them. Adding at the end of a deque leaves the earlier strings where they are; in a
// vector, growth would move them and the pointers handed out could go stale.
const char* keep(std::string s) {
  static std::deque<std::string> texts;
  return texts.emplace_back(std::move(s)).c_str();
}

// The eligible amounts of the gifts and the totals, which other forms read.
std::vector<FieldSpec> buildReadFields() {
  std::vector<FieldSpec> rows;
  for (int row = 1; row <= kRows; ++row) {
    // Column 6 is the one column of the fund and bond rows declared here; the others come from
    // buildRowFields, so a row's cells are spread over both lists.
    FieldSpec fund = chart(money(keep(format("mutual_fund_col6_line%d", row)), 1,
                                 keep(format("Mutual fund units and shares, row %d: column 6 eligible amount of the gift", row))));
    if (row == 1) fund = fund.under("Eligible amounts of the gifts");
    rows.push_back(fund);
    rows.push_back(chart(money(keep(format("bond_col6_line%d", row)), 1,
                               keep(format("Bonds, row %d: column 6 eligible amount of the gift", row)))));
  }
  const FieldSpec rest[] = {
      money("land_col6_line4", 1, "Ecologically sensitive land: column 6 eligible amount of the gift"),
      money("line68220", 1, "68220 Mutual fund units and shares: total proceeds of disposition (column 2)")
          .under("Totals"),
      money("line68230", 1, "68230 Mutual fund units and shares: total of column 7"),
      money("line1", 1, "1 Mutual fund units and shares: total capital gains (column 8, line 13200 of schedule 3)"),
      money("line68240", 1, "68240 Bonds and ecologically sensitive land: total proceeds of disposition (column 2)"),
      money("line68250", 1, "68250 Bonds and ecologically sensitive land: total of column 7"),
      money("line2", 1, "2 Bonds and ecologically sensitive land: total capital gains (column 8, line 15300 of schedule 3)"),
  };
  rows.insert(rows.end(), std::begin(rest), std::end(rest));
  return rows;
}

// The columns every row of a group shares, after the row's own description.
void addColumns(std::vector<FieldSpec>& rows, const char* kind, const char* group, int row, bool inChart) {
  // Indexed by column number. The null entries are columns the loop below skips: 0 and 1 have no
  // cell, and column 6 is already declared in buildReadFields. A column added to the loop needs
  // its wording here first, or format would get a null for its text.
  const char* wording[] = {nullptr, nullptr, "column 2 proceeds of disposition",
                           "column 3 adjusted cost base", "column 4 outlays and expenses",
                           "column 5 gain (column 2 minus columns 3 and 4, if negative, enter 0)", nullptr,
                           "column 7 gain on the eligible amount (column 5 x column 6 / column 2)",
                           "column 8 capital gain (column 5 minus column 7, if negative, enter 0)"};
  for (int column : {2, 3, 4, 5, 7, 8}) {
    FieldSpec s = money(keep(format("%s_col%d_line%d", kind, column, row)), 1,
                        keep(format("%s, row %d: %s", group, row, wording[column])));
    rows.push_back(inChart ? chart(s) : s);
  }
}

std::vector<FieldSpec> buildRowFields() {
  std::vector<FieldSpec> rows;
  for (int row = 1; row <= kRows; ++row) {
    const char* group = "Mutual fund units and shares";
    FieldSpec first = chart(number(keep(format("mutual_fund_number%d", row)), 1,
                                   keep(format("%s, row %d: number of units or shares", group, row))));
    if (row == 1) first = first.under("Mutual fund units and shares");
    rows.push_back(first);
    rows.push_back(chart(text(keep(format("mutual_fund_name%d", row)), 1, keep(format("%s, row %d: name of the fund or corporation", group, row)))));
    rows.push_back(chart(date(keep(format("mutual_fund_year_line%d", row)), kYear, 1, keep(format("%s, row %d: year of acquisition", group, row)))));
    addColumns(rows, "mutual_fund", group, row, true);
  }
  for (int row = 1; row <= kRows; ++row) {
    const char* group = "Bonds";
    FieldSpec first = chart(money(keep(format("bond_face_value%d", row)), 1, keep(format("%s, row %d: face value", group, row))));
    if (row == 1) first = first.under("Bonds");
    rows.push_back(first);
    rows.push_back(chart(dateText(keep(format("bond_maturity_date%d", row)), 1, keep(format("%s, row %d: maturity date", group, row)))));
    rows.push_back(chart(text(keep(format("bond_name%d", row)), 1, keep(format("%s, row %d: name of the issuer", group, row)))));
    rows.push_back(chart(date(keep(format("bond_year_line%d", row)), kYear, 1, keep(format("%s, row %d: year of acquisition", group, row)))));
    addColumns(rows, "bond", group, row, true);
  }
  rows.push_back(text("land_address", 1, "Ecologically sensitive land: address or legal description").under("Ecologically sensitive land"));
  rows.push_back(date("land_year_line4", kYear, 1, "Ecologically sensitive land: year of acquisition"));
  addColumns(rows, "land", "Ecologically sensitive land", FormT1170::kLandRow, false);
  // The land row is worded without a row number.
  for (FieldSpec& s : rows)
    if (std::string(s.name).rfind("land_col", 0) == 0) {
      // addColumns has labelled this cell "Ecologically sensitive land, row 4: ...". What stands
      // before the first colon is replaced, which drops the row number and leaves the column's
      // wording as it was. The new text goes through keep because the local string ends with this
      // block.
      std::string label = s.label;
      label.replace(0, label.find(':'), "Ecologically sensitive land");
      s.label = keep(label);
    }
  return rows;
}

// Built on the first call and shared by later forms, so the texts held by keep are not built again
// for each T1170.
const std::vector<FieldSpec>& readFields() {
  static const std::vector<FieldSpec> rows = buildReadFields();
  return rows;
}
const std::vector<FieldSpec>& rowFields() {
  static const std::vector<FieldSpec> rows = buildRowFields();
  return rows;
}

using F = FormT1170;

// The land cells have fixed names and fit a table; the fund and bond rows get the same three sets
// of sources from declareRows.
const Calc<F> kLandCalcs[] = {
    {"land_col5_line4", &F::land_col5_line4_cal, {"land_col2_line4", "land_col3_line4", "land_col4_line4"}},
    {"land_col7_line4", &F::land_col7_line4_cal, {"land_col5_line4", "land_col6_line4", "land_col2_line4"}},
    {"land_col8_line4", &F::land_col8_line4_cal, {"land_col5_line4", "land_col7_line4"}},
};

const Calc<F> kTotals[] = {
    {"line68220", &F::line68220_cal, {}},  // the rows, declared by the form type
    {"line68230", &F::line68230_cal, {}},
    {"line1", &F::line1_cal, {}},
    {"line68240", &F::line68240_cal, {"land_col2_line4"}},
    {"line68250", &F::line68250_cal, {"land_col7_line4"}},
    {"line2", &F::line2_cal, {"land_col8_line4"}},
};

// The sources of each column of a group's rows: the row's own cells.
void declareRows(FormBase& type, const char* kind) {
  auto cell = [kind](int column, int row) { return format("%s_col%d_line%d", kind, column, row); };
  for (int row = 1; row <= kRows; ++row)
    for (int source : {2, 3, 4}) type.add_field_src(cell(5, row), cell(source, row));
  for (int row = 1; row <= kRows; ++row)
    for (int source : {5, 6, 2}) type.add_field_src(cell(7, row), cell(source, row));
  for (int row = 1; row <= kRows; ++row)
    for (int source : {5, 7}) type.add_field_src(cell(8, row), cell(source, row));
}

}  // namespace

void FormT1170::add_fields() {
  FormData::add_fields();
  declare(readFields());
}

void FormT1170::add_internal_fields() { declare(rowFields()); }

const MethodTable& FormT1170::methods() const {
  // Methods are registered by name. A total's name is its field plus _cal; a row method's is the
  // field without its row number plus _cal, so these strings must follow the names made in
  // buildRowFields.
  static const MethodTable table = [] {
    MethodTable t = methodsOf<FormT1170>(kLandCalcs);
    for (const Calc<F>& c : kTotals) t.add(std::string(c.field) + "_cal", c.method);
    t.add("mutual_fund_col5_line_cal", &F::mutual_fund_col5_line_cal);
    t.add("mutual_fund_col7_line_cal", &F::mutual_fund_col7_line_cal);
    t.add("mutual_fund_col8_line_cal", &F::mutual_fund_col8_line_cal);
    t.add("bond_col5_line_cal", &F::bond_col5_line_cal);
    t.add("bond_col7_line_cal", &F::bond_col7_line_cal);
    t.add("bond_col8_line_cal", &F::bond_col8_line_cal);
    return t;
  }();
  return table;
}

class FormT1170s : public FormTypeOf<FormT1170> {
 public:
  FormT1170s() : FormTypeOf("T1170", "", true) {}
  // The totals get their sources in two steps: addRowSources gives the numbered rows and kTotals
  // adds the land cell. line68240 thus depends on bond_col2_line1 to bond_col2_line3 and on
  // land_col2_line4, the same four cells that line68240_cal reads.
  void add_internal_srcs() override {
    declareRows(*this, "mutual_fund");
    addRowSources(*this, "line68220", "mutual_fund_col2_line", 1, kRows);
    addRowSources(*this, "line68230", "mutual_fund_col7_line", 1, kRows);
    addRowSources(*this, "line1", "mutual_fund_col8_line", 1, kRows);
    declareRows(*this, "bond");
    declareSources<FormT1170>(*this, kLandCalcs);
    addRowSources(*this, "line68240", "bond_col2_line", 1, kRows);
    addRowSources(*this, "line68250", "bond_col7_line", 1, kRows);
    addRowSources(*this, "line2", "bond_col8_line", 1, kRows);
    declareSources<FormT1170>(*this, kTotals);
  }
};

LEDGER_FORM_FACTORY(FormT1170s)

}  // namespace ledger
