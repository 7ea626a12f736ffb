// Form MOTOR: the motor vehicle charts of one vehicle, a child of one
// statement copy (slot 3, coupled by the statement's `motor`). Its allowable
// expenses (chart A line 15) and its interest and lease cost (chart B line 3
// plus chart C line 8) are stored into the parent's `motor_expense` and
// `motor_interest` through those fields' own store, so the parent works its
// lines out again at once. One form serves every statement that has the two
// fields.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/BlockCalls.h"
#include "forms/common/ChildTotals.h"
#include "forms/common/FieldRows.h"
#include "forms/common/VehicleCharts.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using lines::amount;

namespace {

// One vehicle: no second column, no daily interest limit until entered.
constexpr vehicle::ChartsLayout kCharts{1, true, false, false};

}  // namespace

class FormMotor : public BlockCalls<FormDataChild> {
 public:
  void add_fields() override;
  void init_value() override;
  int printNum() override {
    const FieldData* f = field("chartA_line15");
    return f && numValueOf(f) != 0 ? 0 : -1;
  }
  // A vehicle without a lease prints no lease chart.
  bool printsField(const FieldData& f) const override { return vehicle::chartFieldPrints(*this, f); }
  const MethodTable& methods() const override;

  void parent_motor_expense_cal() { storeInParent(*this, "motor_expense", amount("chartA_line15")); }
  void parent_motor_interest_cal() {
    storeInParent(*this, "motor_interest", amount("chartB_line3") + amount("chartC_line8"));
  }

  // The parent's two fields back at 0, as when no vehicle was ever coupled.
  void clearParentFields() {
    zeroInParent(*this, {"motor_expense", "motor_interest"});
  }

};

namespace {

using namespace rows;

const FieldSpec kResults[] = {
    money("parent_motor_expense", 0),
    money("parent_motor_interest", 0),
};

const prov::FieldList& chartFields() {
  static const prov::FieldList list = [] {
    prov::FieldList l;
    vehicle::addChartFields(l, kCharts);
    return l;
  }();
  return list;
}

const Calc<FormMotor> kCalcs[] = {
    {"parent_motor_expense", &FormMotor::parent_motor_expense_cal, {"chartA_line15"}},
    {"parent_motor_interest", &FormMotor::parent_motor_interest_cal, {"chartB_line3", "chartC_line8"}},
};

const prov::CalcList& chartCalcs() {
  static const prov::CalcList list = [] {
    prov::CalcList l;
    vehicle::addChartCalcs<FormMotor>(l, kCharts);
    return l;
  }();
  return list;
}

}  // namespace

void FormMotor::add_fields() {
  FormDataChild::add_fields();
  declare(kResults);
  declare(chartFields().rows());
}

// An empty lease period: the current period's limits from the start.
void FormMotor::init_value() {
  if (FieldData* f = field("lease_year")) setValueOf(f, "");
  for (const char* line : vehicle::kLeaseLimitFields)
    if (FieldData* f = field(line)) calculateField(f);
}

const MethodTable& FormMotor::methods() const {
  static const MethodTable table = [] {
    MethodTable t = chartCalcs().methods();
    for (const Calc<FormMotor>& c : kCalcs) t.add(std::string(c.field) + "_cal", c.method);
    return t;
  }();
  return table;
}

class FormMotors : public FormBaseChild {
 public:
  FormMotors() : FormBaseChild("MOTOR") {}
  std::unique_ptr<FormData> newCopy() override { return std::make_unique<FormMotor>(); }
  void add_cal_srcs() override {
    declareSources<FormMotor>(*this, kCalcs);
    chartCalcs().declare(*this);
  }
  // A vehicle taken off its statement leaves nothing behind in it: a stale
  // interest would come back when the box is ticked again.
  void delete_formData(FormData* child) override {
    if (std::find(formDatas.begin(), formDatas.end(), child) == formDatas.end()) return;
    static_cast<FormMotor*>(child)->clearParentFields();
  }
};

LEDGER_FORM_FACTORY(FormMotors)

}  // namespace ledger
