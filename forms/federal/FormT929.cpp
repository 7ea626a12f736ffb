// Form T929: the disability supports deduction of T1 line 21500. The net
// cost of up to ten supports, deductible up to the earned income plus, for
// weeks at school, the least of $375 a week, $15,000 and the net income
// above the earned income.
#include <algorithm>
#include <iterator>

#include "engine/field/FieldTypes.h"
#include "engine/field/Value.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/RowRuns.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

// Nets ten rows of costs and repayments into line3, builds a ceiling in line11 from T1 and T4A
// figures, and lets line12 take the smaller of the two. kCalcs pairs each calculated field with
// its method and the fields it reads; store() names no field, so that pairing ties a result to its
// line. FormT929s declares the sources from the same table, so a method that starts to read
// another field needs it in its source list too.
class FormT929 : public FormData {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  bool form_validate(FieldData& f) override;
  int printNum() override { return numValueOf(field("line12")) != 0 ? 0 : -1; }
  const MethodTable& methods() const override;

  void line1_cal() { store(rowSum("amount", 1, kRows)); }
  void line2_cal() { store(rowSum("reimburse", 1, kRows)); }
  void line3_cal() { store(atLeastZero(amount("line1") - amount("line2"))); }
  void line4_cal();
  void line5_cal();
  void line6_cal() { store(amount("line4")); }
  void line7_cal() { store(atLeastZero(amount("line5") - amount("line6"))); }
  void line9_cal() { store(amount("line8_1") * amount("line8")); }
  void line10_cal() { store(std::min({amount("line7"), amount("line9"), kAttendanceCap})); }
  void line11_cal() { store(amount("line4") + amount("line10")); }
  void line12_cal() { store(std::min(amount("line3"), amount("line11"))); }

  // The row sums, the chart fields and the row sources all use this count, which keeps them on the
  // same rows.
  static constexpr int kRows = 10;
  static constexpr double kAttendanceCap = 15000;
  static constexpr double kWeeks = 52;
};

namespace {

using rows::money;
using rows::text;
using rows::chart;

constexpr int kRows = FormT929::kRows;

// The sources of line4 in kCalcs repeat these lines with a T1+ prefix; the two lists have to
// change together.
constexpr const char* kEarnedLines[] = {"line10100", "line10400", "line11410", "line13500",
                                        "line13700", "line13900", "line14100", "line14300"};
constexpr const char* kDeductions[] = {"line20700", "line20800", "line21200", "line21400",
                                       "line21700", "line21900", "line22000", "line22100",
                                       "line22200", "line22215", "line22400", "line22900",
                                       "line23100", "line23200", "line23500"};

// kLines leaves line12 out because it is declared here, from add_fields.
const FieldSpec kReadFields[] = {money("line12", 1, "12 Disability supports deduction")};

const FieldSpec kLines[] = {
    money("line1", 1, "1 Total expenses"),
    money("line2", 1, "2 Total reimbursements"),
    money("line3", 1, "3 Line 1 minus line 2 (if negative, enter 0)"),
    money("line4", 1, "4 Earned income"),
    money("line5", 1, "5 Net income before this deduction"),
    money("line6", 1, "6 Amount from line 4"),
    money("line7", 1, "7 Line 5 minus line 6 (if negative, enter 0)"),
    {"line8_1", kNumber, 0, nullptr, 1, nullptr, "Number of weeks of attendance at school"},
    money("line8", 1, "8 Amount per week", "375"),
    money("line9", 1, "9 Weeks x amount per week"),
    money("line10", 1, "10 The least of line 7, line 9 and $15,000"),
    money("line11", 1, "11 Line 4 plus line 10"),
};

using F = FormT929;

const Calc<F> kCalcs[] = {
    {"line1", &F::line1_cal, {}},  // the rows, declared by the form type
    {"line2", &F::line2_cal, {}},
    {"line3", &F::line3_cal, {"line1", "line2"}},
    {"line4", &F::line4_cal,
     {"T1+line10100", "T1+line10400", "T1+line11410", "T1+line13500", "T1+line13700",
      "T1+line13900", "T1+line14100", "T1+line14300", "T4A+earnedIncome"}},
    {"line5", &F::line5_cal,
     {"T1+line15000", "T1+line20700", "T1+line20800", "T1+line21200", "T1+line21400",
      "T1+line21700", "T1+line21900", "T1+line22000", "T1+line22100", "T1+line22200",
      "T1+line22215", "T1+line22400", "T1+line22900", "T1+line23100", "T1+line23200",
      "T1+line23500"}},
    {"line6", &F::line6_cal, {"line4"}},
    {"line7", &F::line7_cal, {"line5", "line6"}},
    {"line9", &F::line9_cal, {"line8_1", "line8"}},
    {"line10", &F::line10_cal, {"line7", "line9"}},
    {"line11", &F::line11_cal, {"line4", "line10"}},
    {"line12", &F::line12_cal, {"line3", "line11"}},
};

}  // namespace

void FormT929::line4_cal() {
  double earned = total("T4A", "earnedIncome");
  for (const char* line : kEarnedLines) earned += amount(line, "T1");
  store(atLeastZero(earned));
}

void FormT929::line5_cal() {
  double net = amount("line15000", "T1");
  for (const char* line : kDeductions) net -= amount(line, "T1");
  store(net);
}

bool FormT929::form_validate(FieldData& f) {
  // An entry of 52 still passes; fields other than line8_1 are accepted without a check.
  if (nameOf(f) == "line8_1" && leadingNumber(checkedEntry()) > kWeeks) {
    setMsgBox("Can't be greater than 52.");
    return false;
  }
  return true;
}

void FormT929::add_fields() {
  FormData::add_fields();
  declare(kReadFields);
}

// The chart row after row: service, amount paid, amount reimbursed.
void FormT929::add_internal_fields() {
  pageNum = 1;
  for (int row = 1; row <= kRows; ++row) {
    // Each run covers a single row. One run over all the rows would declare the chart column by
    // column instead.
    const FieldRun cells[] = {{chart(text("service", 1, "Support service or device")), row, row},
                              {chart(money("amount", 1, "Amount paid")), row, row},
                              {chart(money("reimburse", 1, "Amount reimbursed")), row, row}};
    declareRuns(*this, cells);
  }
  declare(kLines);
}

const MethodTable& FormT929::methods() const {
  static const MethodTable table = methodsOf<FormT929>(kCalcs);
  return table;
}

class FormT929s : public FormTypeOf<FormT929> {
 public:
  FormT929s() : FormTypeOf("T929", "", true) {}
  void add_internal_srcs() override {
    declareSources<FormT929>(*this, kCalcs);
    // kCalcs lists no sources for line1 and line2, so their rows are added here, with the same
    // names and range that the sums use.
    addRowSources(*this, "line1", "amount", 1, kRows);
    addRowSources(*this, "line2", "reimburse", 1, kRows);
  }
};

LEDGER_FORM_FACTORY(FormT929s)

}  // namespace ledger
