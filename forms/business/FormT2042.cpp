// Form T2042: the statement of farming activities, one copy per farming
// operation. Gross income of 32 lines, the expenses with the vehicle charts
// and the capital cost allowance, the inventory adjustments, the partner's
// share and the business-use-of-home claim limited to the income left; and
// what each copy carries to the return: gross farming income (T1 line
// 14099), net farming income (line 14100) after the reconciliation of its
// fiscal period and the restricted farm loss, the disallowed loss for T1A
// and the working and earned income.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/business/FormT2042.h"
#include "forms/business/FormT2042_Tables.h"
#include "forms/business/StatementAccessors.h"
#include "forms/business/StatementLines.h"
#include "forms/common/FarmLoss.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

// The coded lines, in the order of the form; a line that always files is
// its value method.
constexpr statement::CodedLine kCodedLines[] = {
    {"9371", false}, {"9372", false}, {"9373", false}, {"9374", false}, {"9375", false}, {"9376", false},
    {"9377", false}, {"9378", false}, {"9370", false}, {"9421", false}, {"9422", false}, {"9423", false},
    {"9424", false}, {"9420", false}, {"9425", false}, {"9426", false}, {"9471", false}, {"9472", false},
    {"9473", false}, {"9474", false}, {"9470", false}, {"9476", false}, {"9477", false}, {"9520", false},
    {"9541", false}, {"9542", false}, {"9540", false}, {"9570", false}, {"9601", false}, {"9604", false},
    {"9605", false}, {"9600", false}, {"9659", true}, {"9661", false}, {"9662", false}, {"9663", false},
    {"9664", false}, {"9711", false}, {"9712", false}, {"9713", false}, {"9760", false}, {"9764", false},
    {"9795", false}, {"9796", false}, {"9797", false}, {"9798", false}, {"9799", false}, {"9802", false},
    {"9803", false}, {"9804", false}, {"9805", false}, {"9808", false}, {"9809", false}, {"9810", false},
    {"9811", false}, {"9814", false}, {"9819", false}, {"9820", false}, {"9937", false}, {"9938", false},
    {"9790", false}, {"9936", false}, {"9898", false}, {"9899", true}, {"9941", false}, {"9942", false},
    {"9974", false}, {"9943", false}, {"9945", false}, {"9946", true}, {"9925", false}, {"9927", false},
    {"9926", false}, {"9928", false}, {"9923", false}, {"9924", false}, {"9929", false}, {"9930", false},
    {"9931", false}, {"9932", false}, {"9933", false},
};

// Its tables, and its letters of the net income: lines c to f.
constexpr farm::StatementTables kTables{&t2042::addFirstFields, &t2042::addInternalFields, kCodedLines,
                                       &statement::t2042Accessors,
                                       {"line_c", "line_d", "line_e", "line_e_1", "line_f"}};

}  // namespace

class FormT2042 : public farm::StatementOf<FormT2042, kTables> {
 public:
  void Form_Change(FieldData& f) override;
  int printNum() override;

  // What the copy carries to the return
  void line14100_cal() { farm_loss::storeNetFarmIncome(reconciledNet(), fieldValue("farm_loss_type").text()); }
  void line54950_cal() { farm_loss::storeRestrictedLoss(amount("line9946"), fieldValue("farm_loss_type").text()); }
  void only_income_cal() { storeIncomePart(amount("line14100")); }
  void earnedIncome_cal() { storeEarnedPart(amount("line14100")); }
  void netfile_cal() { storeText(amount("line9659") == 0 && amount("line9946") == 0 ? "" : "1"); }

  // Income and expenses
  void line9659_cal() { store(farm::sumOf(t2042::kIncomeLines)); }
  void line_a_cal() { store(amount("line9659")); }
  void line9790_cal() { store(amount("other_expense_amount1") + amount("other_expense_amount2")); }
  void line9790_1_cal() { store(amount("line9790")); }
  void line9819_cal() { store(amount("chartA_line15") + (ticked("motor") ? amount("motor_expense") : 0)); }
  void expenses_subtotal_cal() { store(farm::sumOf(t2042::kExpenseLines) + amount("line9790_1")); }
  // The personal part comes off the allowance, which can not go below
  // nothing: a personal part above it would add to the income.
  void line9936_cal() {
    store(atLeastZero(amount("total_CCA") - amount("personal_part")) + amount("areaA_partXVII_total_CCA"));
  }
  void line9898_cal() { store(amount("expenses_subtotal") + amount("line9936")); }
  void line_b_cal() { store(amount("line9898")); }
  void line9899_cal() { store(amount("line_a") - amount("line_b")); }
  void line_c_cal() { store(amount("line9899") + amount("line9941") + amount("line9942")); }

  static const CalcList& blockCalcs();
  static std::span<const Calc<FormT2042>> atStartCalcs();
  static std::span<const Calc<FormT2042>> ownCalcs();
  static void addRowSources(FormBase& type);
};

namespace {

using F = FormT2042;

// Declared with the fields every copy has from its creation: the return and
// the other forms sum these over the copies before the form's first use.
const Calc<F> kAtStartCalcs[] = {
    {"only_income", &F::only_income_cal, {"line14100"}},
    {"line14100", &F::line14100_cal,
     {"reconciliation", "line9946", "fiscal_to_month", "fiscal_to_day", "T1139_lineG", "T1139_lineL",
      "farm_loss_type"}},
    {"earnedIncome", &F::earnedIncome_cal, {"line14100"}},
    {"line54950", &F::line54950_cal, {"farm_loss_type", "line9946"}},
};

const Calc<F> kCalcs[] = {
    {"line9659", &F::line9659_cal, {}},  // the income lines, below
    {"line_a", &F::line_a_cal, {"line9659"}},
    {"line9790", &F::line9790_cal, {"other_expense_amount1", "other_expense_amount2"}},
    {"line9790_1", &F::line9790_1_cal, {"line9790"}},
    {"line9819", &F::line9819_cal, {"chartA_line15", "motor", "motor_expense"}},
    {"expenses_subtotal", &F::expenses_subtotal_cal, {"line9790_1"}},  // and the expense lines
    {"line9936", &F::line9936_cal, {"total_CCA", "personal_part", "areaA_partXVII_total_CCA"}},
    {"line9898", &F::line9898_cal, {"expenses_subtotal", "line9936"}},
    {"line_b", &F::line_b_cal, {"line9898"}},
    {"line9899", &F::line9899_cal, {"line_a", "line_b"}},
    {"line_c", &F::line_c_cal, {"line9899", "line9941", "line9942"}},
    {"line_d", &F::partnerShare_cal, {"line_c", "percentage_of_partnership"}},
    {"line_e", &F::withOther_cal, {"line_d", "line9974"}},
    {"line_e_1", &F::carried_cal, {"line_e"}},
    {"line_f", &F::left_cal, {"line_e_1", "line9943"}},
    // The home claim's limit before the net income, so that a change of line
    // f works out the claim first and the net income once.
    {"home_expense14", &F::home_expense14_cal, {"line_f"}},
    {"line9946", &F::line9946_cal, {"line_f", "line9945"}},
    {"netfile", &F::netfile_cal, {"line9659", "line9946"}},
};

}  // namespace

// The blocks' calculations, bound to this form.
const CalcList& FormT2042::blockCalcs() {
  static const CalcList list = [] {
    CalcList l;
    capital_cost::addAreaACalcs<FormT2042>(l, farm::kClassRows);
    capital_cost::addPartXVIICalcs<FormT2042>(l);
    capital_cost::addAreaCalcs<FormT2042, t2042::kAreas>(l);
    vehicle::addChartCalcs<FormT2042>(l, t2042::kCharts);
    return l;
  }();
  return list;
}

std::span<const Calc<FormT2042>> FormT2042::atStartCalcs() { return kAtStartCalcs; }
std::span<const Calc<FormT2042>> FormT2042::ownCalcs() { return kCalcs; }
void FormT2042::addRowSources(FormBase& type) {
  for (const t2042::Line& l : t2042::kIncomeLines) type.add_field_src("line9659", l.name);
  for (const t2042::Line& l : t2042::kExpenseLines) type.add_field_src("expenses_subtotal", l.name);
}

void FormT2042::Form_Change(FieldData& f) {
  optionBox("last_year_farming_yes", "last_year_farming_no", f);
  optionBox("accounting_method_cash", "accounting_method_accrual", f);
  coupleReconciliation(f);
  if (nameOf(f) == "motor") coupleForms(f, "MOTOR", 3);
}

// Printed once in use, when it has gross income, expenses or a net income.
int FormT2042::printNum() { return printedWhenAny({"line9659", "line_b", "line9946"}); }

class FormT2042s : public farm::StatementType<FormT2042> {
 public:
  FormT2042s() : StatementType("T2042", "Farming Activity") { childSlots = {{1, "reconciliation"}, {3, "motor"}}; }
};

LEDGER_FORM_FACTORY(FormT2042s)

}  // namespace ledger
