// Form TL2: the claim for meals and lodging expenses of transport
// employees, one copy per transport employer. Two trip logs of eight rows;
// half of the section 2A meal costs and 80 % of the section 2B meal costs
// are allowed, with the lodging costs less what the employer repaid. T1 line
// 22900 adds line 12 of every copy; each copy is also a statement filed
// with its own coded lines.
#include <algorithm>
#include <iterator>

#include "engine/cascade/Access.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/FilingLines.h"
#include "forms/common/RowRuns.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

// Adds up two trip logs by section and kind of cost, takes off the repayments, applies the meal
// shares and gathers the result in line12. The meal sections run separately, through line3 and
// line6, because their shares differ; lodging from both sections is joined in line9 and follows
// one path to line11. FormTL2s declares the log rows as sources of the four sums. The filing side
// reads the same fields: three coded lines, the SIN through accessor, and netfile, which follows
// line12.
class FormTL2 : public FormDataSFD {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  // The statement's coded filing lines, sorted by code for a new copy.
  void add_netfile_fields() override;
  FilingAnswer accessor(const std::string& name) const override {
    // The SIN is answered straight from the ID form, not from this copy's own SIN field; for other
    // names an empty answer is returned.
    if (name == "SIN") return FilingAnswer::ofText(getFieldValue("SIN", "ID").text());
    return {};
  }
  int printNum() override { return numValueOf(field("line12")) != 0 ? 0 : -1; }
  void Form_Change(FieldData& f) override;
  const MethodTable& methods() const override;

  void last_name_cal() { storeText(fieldValue("last_name", "ID").text()); }
  void first_name_cal() { storeText(fieldValue("first_name", "ID").text()); }
  void SIN_cal() { storeText(fieldValue("SIN", "ID").text()); }
  void line_i_cal() { store(rowSum("2A_meal_cost", 1, kRows)); }
  // Lines i and ii are the meals and lodging of section 2A, iii and iv those of 2B. The field
  // names here have to match those passed to addRowSources in FormTL2s.
  void line_ii_cal() { store(rowSum("2A_lodging_cost", 1, kRows)); }
  void line_iii_cal() { store(rowSum("2B_meal_cost", 1, kRows)); }
  void line_iv_cal() { store(rowSum("2B_lodging_cost", 1, kRows)); }
  void line8523_cal() { store(amount("line_i")); }
  // The floor holds for each section by itself, so a repayment above the costs of one section does
  // not lower the other. Costs of 100 with 300 repaid give 0, not -200.
  void line3_1_cal() { store(atLeastZero(amount("line8523") - amount("line2"))); }
  void line3_cal() { store(amount("line3_1") * kMealShare); }
  void line8528_cal() { store(amount("line_iii")); }
  void line6_1_cal() { store(atLeastZero(amount("line8528") - amount("line5"))); }
  void line6_cal() { store(amount("line6_1") * kLongHaulMealShare); }
  void line7_cal() { store(amount("line_ii")); }
  void line8_cal() { store(amount("line_iv")); }
  void line9_cal() { store(amount("line7") + amount("line8")); }
  // One repayment amount is set against the lodging of both sections together: 300 and 200 with
  // 150 repaid leave 350.
  void line9200_cal() { store(atLeastZero(amount("line9") - amount("line10"))); }
  void line11_cal() { store(amount("line9200")); }
  // Section 2A meals of 800 after repayment give 400, section 2B meals of 400 give 320, and with
  // 350 of lodging the claim is 1,070.
  void line12_cal() { store(amount("line3") + amount("line6") + amount("line11")); }
  void netfile_cal() {
    // The field holds 2 while there is a claim and is emptied again when line12 returns to 0, so
    // no earlier value stays behind.
    if (amount("line12") != 0) return storeWhole(2);
    storeText("");
  }

  // Used by the sums, the field declarations and the row sources; a fixed 8 in one of them would
  // let the logs and their totals drift apart.
  static constexpr int kRows = 8;
  static constexpr double kMealShare = 0.5;
  static constexpr double kLongHaulMealShare = 0.8;
};

namespace {

using rows::money;
using rows::wholeMoney;
using rows::number;
using rows::text;

constexpr int kRows = FormTL2::kRows;

// These two are declared in add_fields, ahead of the others, and so are absent from kClaim.
const FieldSpec kReadFields[] = {
    text("netfile", 0),
    money("line12", 1, "12 Allowable amount of meals and lodging expenses"),
};

const FieldSpec kHeader[] = {
    text("last_name", 1, "Last name"),
    text("first_name", 1, "First name"),
    text("SIN", 1, "Social insurance number"),
    text("employment_year", 1, "Year of employment"),
    {"from_year", kYear, 0, nullptr, 1, nullptr, "From: year"},
    {"to_year", kYear, 0, nullptr, 1, nullptr, "To: year"},
    {"from_month", kMonth, 0, nullptr, 1, nullptr, "From: month"},
    {"to_month", kMonth, 0, nullptr, 1, nullptr, "To: month"},
    text("method_detailed", 1, "Detailed method"),
    text("method_simplified", 1, "Simplified method"),
    text("method_batching", 1, "Batching method"),
};

// One trip-log column of both sections, or of section 2A only.
struct LogColumn {
  FieldSpec cell;  // name without the section prefix and row
  // When false, the column gets no 2B field; of the columns below, this applies to service alone.
  bool both;
};
const LogColumn kLogColumns[] = {
    {number("day", 1, "Day"), true},
    {number("trip", 1, "Trip"), true},
    {number("hour", 1, "Hour"), true},
    {text("home_terminal", 1, "Home terminal"), true},
    {text("away", 1, "Place away"), true},
    {text("service", 1, "Service"), false},
    {number("meal_no", 1, "Number of meals"), true},
    {money("meal_cost", 1, "Cost of the meals"), true},
    {number("lodging_no", 1, "Number of nights"), true},
    {money("lodging_cost", 1, "Cost of the lodging"), true},
};

const FieldSpec kClaim[] = {
    money("line_i", 1, "i Section 2A meal costs"),
    money("line_ii", 1, "ii Section 2A lodging costs"),
    money("line_iii", 1, "iii Section 2B meal costs"),
    money("line_iv", 1, "iv Section 2B lodging costs"),
    wholeMoney("line8523", 1, "8523 Meals (section 2A)"),
    money("line2", 1, "2 Meal costs repaid (section 2A)"),
    money("line3_1", 1, "Line 8523 minus line 2"),
    money("line3", 1, "3 Allowable meals: 50%"),
    wholeMoney("line8528", 1, "8528 Meals (section 2B)"),
    money("line5", 1, "5 Meal costs repaid (section 2B)"),
    money("line6_1", 1, "Line 8528 minus line 5"),
    money("line6", 1, "6 Allowable meals: 80%"),
    money("line7", 1, "7 Lodging (section 2A)"),
    money("line8", 1, "8 Lodging (section 2B)"),
    money("line9", 1, "9 Line 7 plus line 8"),
    money("line10", 1, "10 Lodging costs repaid"),
    wholeMoney("line9200", 1, "9200 Line 9 minus line 10"),
    money("line11", 1, "11 Allowable lodging"),
    text("year", 2, "Year"),
    text("goods_yes", 2, "Transports goods: yes"),
    text("goods_no", 2, "Transports goods: no"),
    text("passengers_yes", 2, "Transports passengers: yes"),
    text("passengers_no", 2, "Transports passengers: no"),
    text("duty_equired_yes", 2, "Duties required travel: yes"),
    text("duty_equired_no", 2, "Duties required travel: no"),
    text("driver_yes", 2, "Driver: yes"),
    text("driver_no", 2, "Driver: no"),
    text("job_equired_yes", 2, "Job required the expenses: yes"),
    text("job_equired_no", 2, "Job required the expenses: no"),
    text("name_of_agreement", 2, "Name of the agreement"),
    text("subsidized_meal_yes", 2, "Subsidized meals: yes"),
    text("subsidized_meal_no", 2, "Subsidized meals: no"),
    text("meal_allowance_yes", 2, "Meal allowance: yes"),
    text("meal_allowance_no", 2, "Meal allowance: no"),
    text("lodging_allowance_yes", 2, "Lodging allowance: yes"),
    text("lodging_allowance_no", 2, "Lodging allowance: no"),
    money("cost_of_meal", 2, "Cost of a subsidized meal"),
    money("meal_allowance_amount", 2, "Meal allowance"),
    money("lodging_allowance_amount", 2, "Lodging allowance"),
    money("report_on_T4", 2, "Reported on the T4 slip"),
};

// Fields are found by these strings, so each has to be spelled exactly as in kClaim,
// duty_equired_yes and job_equired_yes included.
constexpr const char* kYesNoPairs[][2] = {
    {"goods_yes", "goods_no"},
    {"passengers_yes", "passengers_no"},
    {"duty_equired_yes", "duty_equired_no"},
    {"driver_yes", "driver_no"},
    {"job_equired_yes", "job_equired_no"},
    {"subsidized_meal_yes", "subsidized_meal_no"},
    {"meal_allowance_yes", "meal_allowance_no"},
    {"lodging_allowance_yes", "lodging_allowance_no"},
};

using F = FormTL2;

// The trip-log sums' rows are declared by the form type.
const Calc<F> kCalcs[] = {
    {"last_name", &F::last_name_cal, {"ID+last_name"}},
    {"first_name", &F::first_name_cal, {"ID+first_name"}},
    {"SIN", &F::SIN_cal, {"ID+SIN"}},
    {"line_i", &F::line_i_cal, {}},
    {"line_ii", &F::line_ii_cal, {}},
    {"line_iii", &F::line_iii_cal, {}},
    {"line_iv", &F::line_iv_cal, {}},
    {"line8523", &F::line8523_cal, {"line_i"}},
    {"line3_1", &F::line3_1_cal, {"line8523", "line2"}},
    {"line3", &F::line3_cal, {"line3_1"}},
    {"line8528", &F::line8528_cal, {"line_iii"}},
    {"line6_1", &F::line6_1_cal, {"line8528", "line5"}},
    {"line6", &F::line6_cal, {"line6_1"}},
    {"line7", &F::line7_cal, {"line_ii"}},
    {"line8", &F::line8_cal, {"line_iv"}},
    {"line9", &F::line9_cal, {"line7", "line8"}},
    {"line9200", &F::line9200_cal, {"line9", "line10"}},
    {"line11", &F::line11_cal, {"line9200"}},
    {"line12", &F::line12_cal, {"line3", "line6", "line11"}},
    {"netfile", &F::netfile_cal, {"line12"}},
};

}  // namespace

void FormTL2::add_fields() {
  FormData::add_fields();
  declare(kReadFields);
  declareClassFilingLines();
}

// Declared by the engine right after add_fields (the form is not deferred).
// Rows of the two logs, each column in pairs: 2A row i, then 2B row i.
void FormTL2::add_internal_fields() {
  declare(kHeader);
  // The columns are the outer loop, so a whole column is declared before the next begins: day for
  // 2A row 1, 2B row 1, 2A row 2 and so on. Nine columns of 16 fields and one of 8 make 152.
  for (const LogColumn& column : kLogColumns)
    for (int row = 1; row <= kRows; ++row)
      for (const char* section : {"2A_", "2B_"}) {
        // The std::string makes this a comparison of characters; comparing the two pointers would
        // not reliably find equal text.
        if (!column.both && std::string(section) == "2B_") continue;
        // A copy, because the column's spec is constant and is used again for the other rows and
        // the other section.
        FieldSpec cell = column.cell;
        const std::string stem = std::string(section) + column.cell.name;
        // The name points into the buffer of stem, which lives only until the end of this pass.
        // stem must therefore be a named variable that is still alive, and unchanged, when
        // declareRuns is called.
        cell.name = stem.c_str();
        const FieldRun run[] = {{cell, row, row}};
        declareRuns(*this, run);
      }
  declare(kClaim);
}

void FormTL2::add_netfile_fields() {
  // The count goes back to 0 before the lines are added, so the three start from the beginning.
  // They are added in rising order of code, which has to be kept when a line is inserted.
  FilingLines::fieldCount = 0;
  // Each coded line takes its amount from a whole-money field of the same number, so the claim's
  // other steps are not given codes here.
  add_netfile_field("8523", "$", "(line8523)");
  add_netfile_field("8528", "$", "(line8528)");
  add_netfile_field("9200", "$", "(line9200)");
}

void FormTL2::Form_Change(FieldData& f) {
  // Each pair is offered the changed field f on every change, so a new yes/no question needs only
  // its two fields in kClaim and a row in kYesNoPairs.
  for (const auto& pair : kYesNoPairs) optionBox(pair[0], pair[1], f);
  // The three methods form one group and not a pair, hence the separate call.
  multiOptionBox1(f, "method_simplified", "method_detailed", "method_batching");
}

const MethodTable& FormTL2::methods() const {
  static const MethodTable table = methodsOf<FormTL2>(kCalcs);
  return table;
}

class FormTL2s : public FormTypeOf<FormTL2> {
 public:
  FormTL2s() : FormTypeOf("TL2", "") {}
  void init() override {
    // The base init runs first, so the alias set after it is the one that stands.
    FormBase::init();
    formAlias = "Transport Employer";
  }
  void add_cal_srcs() override {
    declareSources<FormTL2>(*this, kCalcs);
    // kCalcs leaves the sources of these four sums empty. Without these calls, a changed cost in a
    // log row would not be declared as affecting its total.
    addRowSources(*this, "line_i", "2A_meal_cost", 1, kRows);
    addRowSources(*this, "line_ii", "2A_lodging_cost", 1, kRows);
    addRowSources(*this, "line_iii", "2B_meal_cost", 1, kRows);
    addRowSources(*this, "line_iv", "2B_lodging_cost", 1, kRows);
  }
};

LEDGER_FORM_FACTORY(FormTL2s)

}  // namespace ledger
