// Form T777: the statement of employment expenses, one copy per employer.
// Page 1 gathers the expenses of the employment and the allowable motor
// vehicle expenses (the employment share of the vehicle's costs, with the
// capital cost allowance of area A and B, the interest chart and the lease
// chart); page 2 a claim limited by an entered amount less the page 1
// expenses. T1 line 22900 adds line 9368 of every copy; each copy is also a
// statement filed with its own coded lines.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/Value.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/CapitalCost.h"
#include "forms/common/FieldRows.h"
#include "forms/common/FilingLines.h"
#include "forms/common/LeaseLimits.h"
#include "forms/common/RowRuns.h"
#include "forms/common/VehicleCharts.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

class FormT777 : public BlockCalls<FormDataSFD> {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  void init_value() override;
  // The vehicle charts print only where they are used.
  bool printsField(const FieldData& f) const override { return vehicle::chartFieldPrints(*this, f); }
  // The statement's coded filing lines, sorted by code for a new copy.
  void add_netfile_fields() override;
  // Only SIN gets an answer here, taken from the ID form; for other names the answer is left
  // empty.
  FilingAnswer accessor(const std::string& name) const override {
    if (name == "SIN") return FilingAnswer::ofText(getFieldValue("SIN", "ID").text());
    return {};
  }
  bool form_validate(FieldData& f) override;
  int printNum() override { return numValueOf(field("line9368")) != 0 ? 0 : -1; }
  const MethodTable& methods() const override;

  // Page 1
  void line8523_cal() { store(amount("line8523_1") * kMealShare); }
  void line1777_cal() { store(amount("CCA1")); }
  void line2_cal();
  void line9945_cal() { store(std::min(amount("line24"), amount("line25"))); }
  void line9368_cal() { store(amount("line2") + amount("line9945")); }
  void netfile_cal() {
    if (amount("line9368") != 0) return storeWhole(2);
    storeText("");
  }

  // Motor vehicle
  void line3_1_cal() { store(amount("line3")); }
  void line4_1_cal() { store(amount("line4")); }
  void line9_cal() {
    store(amount("CCA2") + amount("CCA3") + amount("CCA4") + amount("partB_total_CCA"));
  }
  void line10_cal() { store(amount("chartB_line3")); }
  void line11_cal() { store(amount("chartC_line8")); }
  void line13_cal() { store(rowSum("line", 5, 12)); }
  void line14_1_cal();
  void line14_cal() { store(amount("line14_1")); }
  void line16_cal() { store(atLeastZero(amount("line14") - amount("line15"))); }
  void line9281_cal() { store(amount("line16")); }

  // Page 2
  void line22_cal() { store(rowSum("line", 17, 21)); }
  void subtotal1_cal() { store(atLeastZero(amount("line22") - amount("line23"))); }
  void line24_2_cal() { store(amount("subtotal1") + amount("line24_1")); }
  void line24_cal() { store(amount("line24_2")); }
  void line25_3_cal() { store(amount("line2")); }
  void line25_4_cal() {
    store(atLeastZero(amount("line25_1") - amount("line25_2") - amount("line25_3")));
  }
  void line25_5_cal() { store(amount("line25_4")); }
  void line25_cal() { store(amount("line25_5")); }
  void line25_6_cal() { store(atLeastZero(amount("line24") - amount("line25"))); }

  // Capital cost allowance of area B (rows 1 to 3); area A is the shared schedule.
  void partB_CCA_cal(int i) {
    // On a base of 20,000 the maximum is 6,000. An entered claim of 4,000 stores 4,000, while an
    // empty claim or one of 7,000 stores 6,000.
    store(claimed(cell("partB_base_amount", i) * kAreaBRate, "partB_claim", i));
  }
  void partB_total_CCA_cal() { store(rowSum("partB_CCA", 1, kAreaBRows)); }

  static constexpr int kAreaARows = 4;
  // Raising this count is not enough to add a row: the sources of partB_total_CCA in kCalcs name
  // the three rows one by one.
  static constexpr int kAreaBRows = 3;
  static constexpr double kMealShare = 0.5;
  static constexpr double kAreaBRate = 0.3;
  static constexpr double kSuppliesLimit = 500;

 private:
  // Reads one cell of a chart row: the stem partB_claim with row 2 is the field partB_claim2.
  static double cell(const char* stem, int row) { return amount(rowName(stem, row).c_str()); }
  // The maximum, or the smaller entered claim (an entered 0 claims nothing).
  static double claimed(double maximum, const char* claimStem, int row) {
    const std::string claim = rowName(claimStem, row);
    // The shown text is tested before the amount, since an amount of 0 alone would not tell an
    // empty claim from an entered 0, and the two have opposite results.
    if (!fieldShownText(claim).empty() && amount(claim.c_str()) <= maximum)
      return amount(claim.c_str());
    // Reached by an empty claim and by one above the maximum, which can still arise when the base
    // amount is lowered after the claim was entered.
    return maximum;
  }
};

namespace {

using rows::money;
using rows::wholeMoney;
using rows::percent;
using rows::number;
using rows::text;
using rows::chart;

constexpr int kAreaARows = FormT777::kAreaARows;
constexpr int kAreaBRows = FormT777::kAreaBRows;

// The thirteen coded expense lines that line 2 totals.
constexpr const char* kExpenseLines[] = {"line8862", "line8520", "line9281", "line8523", "line9200",
                                         "line8910", "line8810", "line9270", "line1770", "line9131",
                                         "line1776", "line1777", "line9973"};

// These two are declared in add_fields, apart from the page tables that add_internal_fields
// declares, so they must not be repeated in kPage1.
const FieldSpec kReadFields[] = {
    text("netfile", 0),
    wholeMoney("line9368", 1, "9368 Total expenses"),
};

const FieldSpec kPage1[] = {
    wholeMoney("line8862", 1, "8862 Accounting and legal fees"),
    wholeMoney("line8520", 1, "8520 Advertising and promotion"),
    wholeMoney("line9281", 1, "9281 Allowable motor vehicle expenses (line 16)"),
    wholeMoney("line8523", 1, "8523 Food, beverages and entertainment: 50% of the amount paid"),
    money("line8523_1", 1, "Food, beverages and entertainment paid"),
    wholeMoney("line9200", 1, "9200 Lodging"),
    wholeMoney("line8910", 1, "8910 Parking"),
    wholeMoney("line8810", 1, "8810 Supplies"),
    wholeMoney("line9270", 1, "9270 Other expenses"),
    wholeMoney("line1770", 1, "1770 Tools (apprentice mechanic, at most $500)"),
    text("other_expense1", 1, "Description of the other expenses"),
    wholeMoney("line9131", 1, "9131 Salary, wages and benefits paid to an assistant"),
    wholeMoney("line1776", 1, "1776 Office rent"),
    wholeMoney("line1777", 1, "1777 Capital cost allowance on the office equipment (class 8)"),
    wholeMoney("line9973", 1, "9973 Work-space-in-the-home expenses"),
    money("line2", 1, "Total of the expenses"),
    wholeMoney("line9945", 1, "9945 Claim for the work-space in the home (page 2)"),
    text("vehicle_model", 1, "Make, model and year of the vehicle"),
    money("line3", 1, "3 Kilometres driven to earn employment income"),
    money("line4", 1, "4 Total kilometres driven"),
    money("line3_1", 1, "Amount from line 3"),
    money("line4_1", 1, "Amount from line 4"),
    money("line5", 1, "5 Fuel and oil"),
    money("line6", 1, "6 Maintenance and repairs"),
    money("line7", 1, "7 Insurance"),
    money("line8", 1, "8 Licence and registration"),
    money("line9", 1, "9 Capital cost allowance"),
    money("line10", 1, "10 Interest (chart B)"),
    money("line11", 1, "11 Leasing (chart C)"),
    money("line12", 1, "12 Other expenses"),
    text("other_expense2", 1, "Description of the other expenses"),
    money("line13", 1, "13 Total of lines 5 to 12"),
    money("line14_1", 1, "Employment share of line 13"),
    money("line14", 1, "14 Line 13 x line 3 / line 4"),
    money("line15", 1, "15 Repayment received for the vehicle"),
    money("line16", 1, "16 Allowable motor vehicle expenses: line 14 minus line 15"),
};

const FieldSpec kPage2[] = {
    money("line17", 2, "17 Heat"),
    money("line18", 2, "18 Electricity"),
    money("line19", 2, "19 Maintenance"),
    money("line20", 2, "20 Insurance"),
    money("line21", 2, "21 Property taxes"),
    text("other_expense3", 2, "Description of the other expenses"),
    money("line22", 2, "22 Total of lines 17 to 21"),
    money("line23", 2, "23 Personal use part"),
    money("subtotal1", 2, "Line 22 minus line 23"),
    money("line24_1", 2, "Amount carried forward from last year"),
    money("line24_2", 2, "Subtotal plus the amount carried forward"),
    money("line24", 2, "24 Work-space expenses available"),
    money("line25_1", 2, "Employment income"),
    money("line25_2", 2, "Other deductions from that income"),
    money("line25_3", 2, "Expenses of page 1 (line 2)"),
    money("line25_4", 2, "Employment income less the deductions and line 2"),
    money("line25_5", 2, "Amount from the line above"),
    money("line25", 2, "25 Limit of the work-space claim"),
    money("line25_6", 2, "Work-space expenses carried forward to next year"),
};

// Area A: the class and rate of each row first, with their defaults.
const FieldSpec kAreaAClasses[] = {
    {"areaA_class_number1", kText, 0, nullptr, 3, "8", "Class", true},
    {"areaA_class_number2", kText, 0, nullptr, 3, "10", "Class", true},
    {"areaA_class_number3", kText, 0, nullptr, 3, "54", "Class", true},
    {"areaA_class_number4", kText, 0, nullptr, 3, "55", "Class", true},
    {"rate1", kPercent, 0, nullptr, 3, "20", "Rate", true},
    {"rate2", kPercent, 0, nullptr, 3, "30", "Rate", true},
    {"rate3", kPercent, 0, nullptr, 3, "30", "Rate", true},
    {"rate4", kPercent, 0, nullptr, 3, "40", "Rate", true},
};

// One row of area B, given by stems without a row number; add_internal_fields repeats it for each
// row. partB_CCA is worked out from the base amount and the claim of the same row.
const FieldSpec kAreaBRow[] = {
    {"partB_date", kText, kDateText, nullptr, 3, nullptr, "Date acquired", true},
    chart(money("partB_cost_of_vehicle", 3, "Cost of the vehicle")),
    chart(money("partB_start_UCC", 3, "Undepreciated capital cost at the start of the year")),
    chart(money("partB_cost_of_acquisition", 3, "Cost of acquisition")),
    chart(money("partB_proceed_of_disposition", 3, "Proceeds of disposition")),
    chart(money("partB_base_amount", 3, "Base amount for the capital cost allowance")),
    chart(money("partB_claim", 3, "Capital cost allowance claimed (empty: the maximum)")),
    chart(money("partB_CCA", 3, "Capital cost allowance at 30%")),
    chart(money("partB_end_UCC", 3, "Undepreciated capital cost at the end of the year")),
};

// Kept out of kAreaBRow because it occurs once for the whole area, not once per row.
const FieldSpec kAreaBTotal[] = {
    money("partB_total_CCA", 3, "Total capital cost allowance of area B"),
};

// Area A's class rows without their class and rate (declared apart, with
// their defaults), and the interest and lease charts on page 4.
constexpr vehicle::ChartsLayout kCharts{4, false, true, false};

// The list is built on the first call and reused by later copies. It covers the same four rows
// whose class and rate kAreaAClasses spells out, so a new row needs entries in both.
const prov::FieldList& areaAFields() {
  static const prov::FieldList list = [] {
    prov::FieldList l;
    capital_cost::addAreaAFields(l, kAreaARows, 3, false);
    return l;
  }();
  return list;
}

// Uses the same kCharts layout as blockCalcs(), so that the chart fields declared and the
// calculations registered for them match.
const prov::FieldList& chartFields() {
  static const prov::FieldList list = [] {
    prov::FieldList l;
    vehicle::addChartFields(l, kCharts);
    return l;
  }();
  return list;
}

// Holds the calculations of area A and the charts in one list, because two places need them:
// methods() takes the methods from it and add_internal_srcs() the sources.
const prov::CalcList& blockCalcs() {
  static const prov::CalcList list = [] {
    prov::CalcList l;
    capital_cost::addAreaACalcs<FormT777>(l, kAreaARows);
    vehicle::addChartCalcs<FormT777>(l, kCharts);
    return l;
  }();
  return list;
}

// A calculated chart cell with the cells of its own row that it reads.
struct RowCalc {
  const char* stem;
  // One method serves all rows of its column and receives the row number.
  void (FormT777::*method)(int);
  // These are stems as well. The row number is added to both sides when the sources are declared,
  // so partB_CCA2 reads partB_base_amount2 and partB_claim2.
  std::initializer_list<const char*> sources;
};
const RowCalc kAreaBCalcs[] = {
    {"partB_CCA", &FormT777::partB_CCA_cal, {"partB_base_amount", "partB_claim"}},
};

using F = FormT777;

// The coded expense lines of line 2, lines 5 to 12 and 17 to 21 and the
// chart rows are declared by the form type.
const Calc<F> kCalcs[] = {
    {"line9281", &F::line9281_cal, {"line16"}},
    {"line8523", &F::line8523_cal, {"line8523_1"}},
    {"line1777", &F::line1777_cal, {"CCA1"}},
    {"line2", &F::line2_cal, {}},
    {"line9945", &F::line9945_cal, {"line24", "line25"}},
    {"line9368", &F::line9368_cal, {"line2", "line9945"}},
    {"line3_1", &F::line3_1_cal, {"line3"}},
    {"line4_1", &F::line4_1_cal, {"line4"}},
    {"line9", &F::line9_cal, {"CCA2", "CCA3", "CCA4", "partB_total_CCA"}},
    {"line10", &F::line10_cal, {"chartB_line3"}},
    {"line11", &F::line11_cal, {"chartC_line8"}},
    {"line13", &F::line13_cal, {}},
    {"line14_1", &F::line14_1_cal, {"line3_1", "line4_1", "line13"}},
    {"line14", &F::line14_cal, {"line14_1"}},
    {"line16", &F::line16_cal, {"line14", "line15"}},
    {"line22", &F::line22_cal, {}},
    {"subtotal1", &F::subtotal1_cal, {"line22", "line23"}},
    {"line24_2", &F::line24_2_cal, {"subtotal1", "line24_1"}},
    {"line24", &F::line24_cal, {"line24_2"}},
    {"line25_3", &F::line25_3_cal, {"line2"}},
    {"line25_4", &F::line25_4_cal, {"line25_1", "line25_2", "line25_3"}},
    {"line25_5", &F::line25_5_cal, {"line25_4"}},
    {"line25", &F::line25_cal, {"line25_5"}},
    {"line25_6", &F::line25_6_cal, {"line24", "line25"}},
    {"partB_total_CCA", &F::partB_total_CCA_cal, {"partB_CCA1", "partB_CCA2", "partB_CCA3"}},
    {"netfile", &F::netfile_cal, {"line9368"}},
};

// The two area B claims whose entry is checked against 30 % of the base.
constexpr const char* kAreaBClaim = "partB_claim";

}  // namespace

void FormT777::line2_cal() {
  double sum = 0;
  for (const char* line : kExpenseLines) sum += amount(line);
  store(sum);
}

// The employment share of the vehicle's costs, never more than all of them.
void FormT777::line14_1_cal() {
  // Without any kilometres there is no share to work out; returning 0 here avoids the division by
  // zero below.
  if (amount("line4_1") == 0) return storeWhole(0);
  // Driving 12,000 of 20,000 km for work gives 0.6, so costs of 10,000 count for 6,000. Entering
  // 25,000 of 20,000 would give 1.25 and is held at 1.
  const double share = std::min(amount("line3_1") / amount("line4_1"), 1.0);
  store(share * amount("line13"));
}

void FormT777::add_netfile_fields() {
  // Has to come before the loop, so that the count begins afresh with this copy's lines.
  FilingLines::fieldCount = 0;
  // The thirteen expense lines plus 9945 and 9368. This list is separate from kExpenseLines, so a
  // new coded expense has to be added to both. Code 8862, for instance, is paired with the
  // expression (line8862).
  for (const char* code : {"8862", "8520", "9281", "8523", "9200", "8910", "8810", "9270", "1770",
                           "9131", "1776", "1777", "9973", "9945", "9368"})
    add_netfile_field(code, "$", std::string("(line") + code + ")");
}

// The tools of line 1770 count up to $500; an area B claim, entered, may not
// exceed 30 % of its row's base amount.
bool FormT777::form_validate(FieldData& f) {
  // The figure is taken from the entry being checked, not from the amount stored in the field.
  const double entry = leadingNumber(checkedEntry());
  // An entry of exactly 500 passes and 500.01 is refused.
  if (nameOf(f) == "line1770" && entry > kSuppliesLimit) {
    setMsgBox("Line 1770 can't be greater than $500.00.");
    return false;
  }
  // Looks for the row whose claim field is being checked; a field that is no area B claim matches
  // none and is accepted at the end.
  for (int i = 1; i <= kAreaBRows; ++i) {
    if (nameOf(f) != rowName(kAreaBClaim, i)) continue;
    const FieldData* base = field(rowName("partB_base_amount", i));
    // Rounded to the cent so that a claim typed in cents can match the limit: a base of 1,234.56
    // gives 370.368, so 370.37 is accepted and 370.38 refused. With no base field the limit is 0
    // and a positive claim is refused.
    const double limit = std::round((base ? numValueOf(base) * kAreaBRate : 0) * 100) / 100;
    if (entry > limit) {
      setMsgBox("Exceed the limit (column 5 * column 6).");
      return false;
    }
  }
  return true;
}

// An entered claim of 0 stays shown and claims nothing. The lease limits
// of an empty period are those of the current period from the start.
void FormT777::init_value() {
  for (const char* line : vehicle::kLeaseLimitFields)
    if (FieldData* f = field(line)) calculateField(f);
  for (int i = 1; i <= kAreaARows; ++i)
    if (FieldData* f = field(rowName("CCA_claim", i))) noAutoClearOf(f) = true;
  // The flag matters to the result as well as the display: if an entered 0 were cleared, claimed()
  // would see an empty field and take the maximum instead of nothing.
  for (int i = 1; i <= kAreaBRows; ++i)
    if (FieldData* f = field(rowName(kAreaBClaim, i))) noAutoClearOf(f) = true;
}

void FormT777::add_fields() {
  FormData::add_fields();
  declare(kReadFields);
  declareClassFilingLines();
}

void FormT777::add_internal_fields() {
  declare(kPage1);
  declare(kPage2);
  // Declared ahead of the other area A fields, so the class and rate come first in each row and
  // carry their own defaults.
  declare(kAreaAClasses);
  declare(areaAFields().rows());
  // Rows are the outer loop so that the cells of row 1 are declared together before those of row
  // 2; swapping the loops would declare the area column by column.
  for (int row = 1; row <= kAreaBRows; ++row)
    for (const FieldSpec& c : kAreaBRow) {
      // A run from row to row covers a single row, which declares just this one cell.
      const FieldRun run[] = {{c, row, row}};
      declareRuns(*this, run);
    }
  declare(kAreaBTotal);
  declare(chartFields().rows());
}

const MethodTable& FormT777::methods() const {
  static const MethodTable table = [] {
    // Starts from a copy of the block methods and adds the form's own to it, leaving the shared
    // list unchanged.
    MethodTable t = blockCalcs().methods();
    // The key is the field name with _cal added, such as line2_cal for line2.
    for (const Calc<FormT777>& c : kCalcs) t.add(std::string(c.field) + "_cal", c.method);
    // Here the key uses the stem without a row number, so partB_CCA_cal stands for the three rows.
    for (const RowCalc& c : kAreaBCalcs) t.add(std::string(c.stem) + "_cal", c.method);
    return t;
  }();
  return table;
}

class FormT777s : public FormTypeOf<FormT777> {
 public:
  FormT777s() : FormTypeOf("T777", "", true) {}
  // The base init runs first, and the alias is set after it so that the base cannot overwrite it.
  void init() override {
    FormBase::init();
    formAlias = "Employer";
  }
  void add_internal_srcs() override {
    // Covers the sources written out in kCalcs. The rows of line2, line13 and line22 have empty
    // lists there, and the calls below supply theirs; without them those totals would have no
    // declared sources.
    declareSources<FormT777>(*this, kCalcs);
    blockCalcs().declare(*this);
    for (const char* line : kExpenseLines) add_field_src("line2", line);
    addRowSources(*this, "line13", "line", 5, 12);
    addRowSources(*this, "line22", "line", 17, 21);
    // Links each calculated cell to cells of its own row only: row 3 adds partB_base_amount3 and
    // partB_claim3 as sources of partB_CCA3. Entries added to kAreaBCalcs are picked up without a
    // change here.
    const auto rowSources = [this](std::span<const RowCalc> calcs, int rows) {
      for (const RowCalc& c : calcs)
        for (int row = 1; row <= rows; ++row)
          for (const char* source : c.sources) add_field_src(rowName(c.stem, row), rowName(source, row));
    };
    rowSources(kAreaBCalcs, kAreaBRows);
  }
};

LEDGER_FORM_FACTORY(FormT777s)

}  // namespace ledger
