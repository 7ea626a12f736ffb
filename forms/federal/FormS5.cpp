// Schedule 5: the spouse or common-law partner amount (T1 line 30300) and
// the Canada caregiver amount for an infirm spouse or partner (its share of
// T1 line 30425), both scaled by the part of the year the taxpayer was
// resident, and the number of children for whom the caregiver amount is
// claimed. The per-dependant claims live on the dependant chart S5A; the
// dependant fields of this page are kept for the page only.
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Taxpayer.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"
#include "forms/federal/MaritalChangeRows.h"

namespace ledger {

using namespace lines;

class FormS5 : public FormData {
 public:
  void add_fields() override;
  int printNum() override { return numValueOf(field("line30300_line5")) != 0 ? 1 : -1; }
  bool printsField(const FieldData& f) const override;
  const MethodTable& methods() const override;

  void line30300_line1_cal() { store(claimed() ? kSpouseBase : 0); }
  void line30300_line3_cal() {
    store((amount("line30300_line1") + amount("line51090")) * amount("rate", "ID"));
  }
  void line30300_line4_cal() { store(spouseNetIncome()); }
  void line30300_line5_cal();
  void line30425_line1_cal();
  void line30425_line2_cal() { store(spouseNetIncome()); }
  void line30425_line3_cal();
  void line30425_line4_cal() { store(amount("line30300_line5")); }
  void line30425_line5_cal() {
    store(atLeastZero(amount("line30425_line3") - amount("line30425_line4")));
  }
  void line51120_cal() { store(total("S5A", "line51120_1")); }

  // The 2019 amounts.
  static constexpr double kSpouseBase = 12069;
  static constexpr double kCaregiverBase = 23906;
  static constexpr double kCaregiverIncomeFloor = 7159;
  static constexpr double kCaregiverMaximum = 7140;

 private:
  // The amount is claimed on T1 and the spouse's net income is known: on a
  // single return it was entered (an entered 0 counts); a prepared spouse
  // return always gives it.
  bool claimed() const;
  // The spouse's net income; for a part-year resident, the income of the
  // part of the year on the appendix.
  static double spouseNetIncome() { return spouseNetIncomeForAmounts(); }
};

namespace {

using namespace rows;

// After the marital status change (MaritalChangeRows.h). The "_prt" base
// amounts are kept for the files that hold them; the page shows and prints
// the worked-out base amount of each chart, once.
const FieldSpec kFields[] = {
    // ---- spouse or common-law partner amount
    money("line30300_line1", 1, "1 Base amount").under("Spouse or common-law partner amount (line 30300)"),
    money("line30300_line1_prt", 0, nullptr, "12069"),
    money("line51090", 1, "51090 Canada caregiver amount for an infirm spouse ($2,230)"),
    money("line30300_line3", 1, "3 Line 1 plus line 51090, for the part of the year resident"),
    money("line30300_line4", 1, "4 Spouse's or common-law partner's net income"),
    money("line30300_line5", 1, "5 Line 3 minus line 4 (if negative, enter 0; to line 30300)"),
    // ---- Canada caregiver amount for the spouse
    money("line30425_line1", 1, "1 Base amount").under("Canada caregiver amount for spouse or common-law partner (line 30425)"),
    money("line30425_line1_prt", 0, nullptr, "23906"),
    money("line30425_line2", 1, "2 Spouse's or common-law partner's net income"),
    money("line30425_line3", 1, "3 Line 1 minus line 2 (maximum $7,140)"),
    money("line30425_line4", 1, "4 Amount from line 30300"),
    money("line30425_line5", 1, "5 Line 3 minus line 4 (if negative, enter 0; to line 30425)"),
    // ---- eligible dependant (page only: the dependant chart is read)
    text("line30400_name", 1, "Name of the eligible dependant").under("Amount for an eligible dependant (line 30400)"),
    text("line30400_address", 1, "Address of the eligible dependant"),
    date("line30400_year", kYear, 1, "Year of birth"),
    text("line30400_relationship", 1, "Relationship to you"),
    box("line30400_infirmity_yes", 1, "Dependant infirm: yes"),
    box("line30400_infirmity_no", 1, "Dependant infirm: no"),
    money("line30400_line1", 1, "1 Base amount"),
    money("line30400_line1_prt", 0, nullptr, "12069"),
    money("line51100", 1, "51100 Canada caregiver amount for an infirm dependant"),
    money("line30400_line3", 1, "3 Line 1 plus line 51100"),
    money("line51106", 1, "51106 Dependant's net income"),
    money("line30400_line5", 1, "5 Line 3 minus line 51106 (if negative, enter 0)"),
    // ---- caregiver amount for an infirm dependant (page only)
    text("line30450_name", 1, "Name of the infirm dependant").under("Canada caregiver amount for other infirm dependants age 18 or older (line 30450)"),
    text("line30450_address", 1, "Address of the infirm dependant"),
    date("line30450_year", kYear, 1, "Year of birth"),
    text("line30450_relationship", 1, "Relationship to you"),
    money("line30450_line1", 1, "1 Base amount"),
    money("line30450_line1_prt", 0, nullptr, "23906"),
    money("line30450_line2", 1, "2 Dependant's net income"),
    money("line30450_line3", 1, "3 Line 1 minus line 2 (maximum $7,140)"),
    number("line51120", 1, "51120 Number of children for whom the caregiver amount is claimed"),
};

static_assert(std::size(maritalChange::kRows) + std::size(kFields) == 39, "Schedule 5 declares 39 fields");

using F = FormS5;

const Calc<F> kCalcs[] = {
    {"line30300_line1", &F::line30300_line1_cal, {"T1+claim30300", "ID+spouse_net_income"}},
    {"line30300_line3", &F::line30300_line3_cal, {"line30300_line1", "line51090", "ID+rate"}},
    {"line30300_line4", &F::line30300_line4_cal,
     {"ID+rate", "APPENDIX+line52630", "ID+spouse_net_income_TOSI"}},
    {"line30300_line5", &F::line30300_line5_cal,
     {"T1+claim30300", "ID+spouse_net_income", "line30300_line3", "line30300_line4"}},
    {"line30425_line1", &F::line30425_line1_cal,
     {"line30300_line1", "line51090", "ID+spouse_net_income", "ID+rate"}},
    {"line30425_line2", &F::line30425_line2_cal,
     {"ID+rate", "APPENDIX+line52630", "ID+spouse_net_income_TOSI"}},
    {"line30425_line3", &F::line30425_line3_cal, {"line30425_line1", "line30425_line2", "ID+rate"}},
    {"line30425_line4", &F::line30425_line4_cal, {"line30300_line5"}},
    {"line30425_line5", &F::line30425_line5_cal, {"line30425_line3", "line30425_line4"}},
    {"line51120", &F::line51120_cal, {"S5A+line51120_1"}},
};

}  // namespace

void FormS5::add_fields() {
  FormData::add_fields();
  declare(maritalChange::kRows);
  declare(kFields);
}

// Each chart of the page and the line that says what it claims: its rows
// print only where that line holds an amount, so that a chart the filer
// does not claim (the caregiver amount for a spouse who gets none) leaves
// no base amount on the paper.
struct Chart {
  std::initializer_list<std::string_view> fields;  // a name, or a prefix ending in "_"
  const char* result;
};
const Chart kCharts[] = {
    {{"line30300_", "line51090"}, "line30300_line5"},
    {{"line30425_"}, "line30425_line5"},
    {{"line30400_", "line51100", "line51106"}, "line30400_line5"},
    {{"line30450_", "line51120"}, "line30450_line3"},
};

bool FormS5::printsField(const FieldData& f) const {
  const std::string& name = nameOf(f);
  for (const Chart& c : kCharts)
    for (std::string_view part : c.fields)
      if (part.ends_with('_') ? name.starts_with(part) : name == part) {
        const FieldData* result = field(c.result);
        return result && numValueOf(result) != 0;
      }
  return true;
}

bool FormS5::claimed() const {
  if (!ticked("claim30300", "T1")) return false;
  if (isCouple()) return true;
  const FormBase* id = taxpayer() ? taxpayer()->form("ID") : nullptr;
  const FormData* copy = id ? id->copy(0) : nullptr;
  const FieldData* income = copy ? copy->field("spouse_net_income") : nullptr;
  return income && !dispValueOf(income).empty();
}

void FormS5::line30300_line5_cal() {
  if (!claimed()) {
    store(0);
    return;
  }
  store(atLeastZero(amount("line30300_line3") - amount("line30300_line4")));
}

// Only with the spouse amount claimed and the infirmity addition entered,
// and only for a spouse whose net income reaches the floor.
void FormS5::line30425_line1_cal() {
  const double rate = amount("rate", "ID");
  if (amount("line30300_line1") == 0 || amount("line51090") == 0 ||
      amount("spouse_net_income", "ID") < kCaregiverIncomeFloor * rate) {
    store(0);
    return;
  }
  store(kCaregiverBase * rate);
}

void FormS5::line30425_line3_cal() {
  const double excess = atLeastZero(amount("line30425_line1") - amount("line30425_line2"));
  store(std::min(excess, kCaregiverMaximum * amount("rate", "ID")));
}

const MethodTable& FormS5::methods() const {
  static const MethodTable table = methodsOf<FormS5>(kCalcs);
  return table;
}

class FormS5s : public FormTypeOf<FormS5> {
 public:
  FormS5s() : FormTypeOf("S5", "5000-S5") {}
  void add_cal_srcs() override { declareSources<FormS5>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormS5s)

}  // namespace ledger
