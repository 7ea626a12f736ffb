// Form T2121: the statement of fishing activities, one copy per fishing
// business. Gross income of seven items and other income, the expenses with
// the net repairs, the vehicle charts and the capital cost allowance, the
// partner's share and the business-use-of-home claim limited to the income
// left; and what each copy carries to the return: gross and net fishing
// income (T1 lines 14299 and 14300, every copy), the part the T4 slips of
// the same Employer ID already report (Schedule 13), and the working and
// earned income. A fishing loss is not restricted.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/business/FormT2042.h"
#include "forms/business/FormT2121_Tables.h"
#include "forms/business/StatementAccessors.h"
#include "forms/business/StatementLines.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

// The coded lines, in the order of the form; a line that always files is
// its value method.
constexpr statement::CodedLine kCodedLines[] = {
    {"9600", false}, {"8299", true}, {"9138", false}, {"9062", false}, {"9224", false}, {"9136", false},
    {"8690", false}, {"8710", false}, {"8523", false}, {"8760", false}, {"9281", false}, {"8810", false},
    {"9137", false}, {"8860", false}, {"9060", false}, {"8963", false}, {"9270", false}, {"9936", false},
    {"9368", false}, {"9369", true}, {"9974", false}, {"9943", false}, {"9945", false}, {"9946", true},
    {"9931", false}, {"9932", false}, {"9933", false}, {"9925", false}, {"9927", false}, {"9926", false},
    {"9928", false}, {"9923", false}, {"9924", false},
};

// Its tables, and its letters of the net income: line 9369 and lines c to e.
constexpr farm::StatementTables kTables{&t2121::addFirstFields, &t2121::addInternalFields, kCodedLines,
                                       &statement::t2121Accessors,
                                       {"line9369", "line_c", "line_d_1", "line_d", "line_e"}};

}  // namespace

class FormT2121 : public farm::StatementOf<FormT2121, kTables> {
 public:
  void Form_Change(FieldData& f) override;
  int printNum() override;

  // What the copy carries to the return
  void line14300_cal() { store(reconciledNet()); }
  // An Employer ID of 1, 2 or 3 whose T4 slips report employment insurance
  // premiums: the income is insurable through the slips; any other ID, none.
  void line14300fromT4_cal() {
    const std::string id = fieldValue("employer_id").text();
    if ((id == "1" || id == "2" || id == "3") && fieldNumber("EI" + id, "Sfield") != 0)
      return store(amount("line14300"));
    storeWhole(0);
  }
  void only_income_cal() { storeIncomePart(amount("line14300")); }
  void earnedIncome_cal() { storeEarnedPart(amount("line14300")); }
  void netfile_cal() {
    for (const char* line : {"line8299", "line8963", "line9369", "line_e", "line9946"})
      if (amount(line) != 0) return storeText("1");
    storeText("");
  }

  // Income and expenses
  void line8299_cal() {
    double sum = amount("line9600");
    for (const char* item : t2121::kIncome) sum += amount(item);
    store(sum);
  }
  void line8299_1_cal() { store(amount("line8299")); }
  void expense_subtotal1_cal() { store(amount("expense1") + amount("expense2") + amount("expense3")); }
  void line8963_cal() { store(amount("expense_subtotal1") - amount("expense5")); }
  void line8963_1_cal() { store(amount("line8963")); }
  void line9281_cal() { store(amount("chartA_line15")); }
  void expense_subtotal2_cal() {
    store(farm::sumOf(t2121::kExpenseLines) + amount("line8963_1") + amount("line9270"));
  }
  // The personal part and the home's allowance come off the schedule's
  // total, which can not go below nothing.
  void line9936_cal() {
    store(atLeastZero(amount("total_CCA") - amount("personal_part") - amount("home_expense11")));
  }
  void line9368_cal() { store(amount("expense_subtotal2") + amount("line9936")); }
  void line_b_cal() { store(amount("line9368")); }
  void line9369_cal() { store(amount("line8299_1") - amount("line_b")); }

  static const CalcList& blockCalcs();
  static std::span<const Calc<FormT2121>> atStartCalcs();
  static std::span<const Calc<FormT2121>> ownCalcs();
  static void addRowSources(FormBase& type);
};

namespace {

using F = FormT2121;

// Declared with the fields every copy has from its creation: the return and
// the other forms sum these over the copies before the form's first use.
const Calc<F> kAtStartCalcs[] = {
    {"only_income", &F::only_income_cal, {"line14300"}},
    {"line14300", &F::line14300_cal,
     {"reconciliation", "line9946", "fiscal_to_month", "fiscal_to_day", "T1139_lineG", "T1139_lineL"}},
    {"line14300fromT4", &F::line14300fromT4_cal, {"employer_id", "Sfield+EI1", "Sfield+EI2", "Sfield+EI3", "line14300"}},
    {"earnedIncome", &F::earnedIncome_cal, {"line14300"}},
};

const Calc<F> kCalcs[] = {
    {"line8299", &F::line8299_cal,
     {"income1", "income2", "income3", "income4", "income5", "income6", "income7", "line9600"}},
    {"line8299_1", &F::line8299_1_cal, {"line8299"}},
    {"expense_subtotal1", &F::expense_subtotal1_cal, {"expense1", "expense2", "expense3"}},
    {"line8963", &F::line8963_cal, {"expense_subtotal1", "expense5"}},
    {"line8963_1", &F::line8963_1_cal, {"line8963"}},
    {"line9281", &F::line9281_cal, {"chartA_line15"}},
    {"expense_subtotal2", &F::expense_subtotal2_cal, {"line8963_1", "line9270"}},  // and the expense lines
    {"line9936", &F::line9936_cal, {"total_CCA", "personal_part", "home_expense11"}},
    {"line9368", &F::line9368_cal, {"expense_subtotal2", "line9936"}},
    {"line_b", &F::line_b_cal, {"line9368"}},
    {"line9369", &F::line9369_cal, {"line8299_1", "line_b"}},
    {"line_c", &F::partnerShare_cal, {"line9369", "percentage_of_partnership"}},
    {"line_d_1", &F::withOther_cal, {"line_c", "line9974"}},
    {"line_d", &F::carried_cal, {"line_d_1"}},
    {"line_e", &F::left_cal, {"line_d", "line9943"}},
    // The home claim's limit before the net income, so that a change of line
    // e works out the claim first and the net income once.
    {"home_expense14", &F::home_expense14_cal, {"line_e"}},
    {"line9946", &F::line9946_cal, {"line_e", "line9945"}},
    {"netfile", &F::netfile_cal, {"line8299", "line8963", "line9369", "line_e", "line9946"}},
};

}  // namespace

// The blocks' calculations, bound to this form.
const CalcList& FormT2121::blockCalcs() {
  static const CalcList list = [] {
    CalcList l;
    capital_cost::addAreaACalcs<FormT2121>(l, farm::kClassRows);
    capital_cost::addAreaCalcs<FormT2121, t2121::kAreas>(l);
    vehicle::addChartCalcs<FormT2121>(l, t2121::kCharts);
    return l;
  }();
  return list;
}

std::span<const Calc<FormT2121>> FormT2121::atStartCalcs() { return kAtStartCalcs; }
std::span<const Calc<FormT2121>> FormT2121::ownCalcs() { return kCalcs; }
void FormT2121::addRowSources(FormBase& type) {
  for (const t2121::Line& l : t2121::kExpenseLines) type.add_field_src("expense_subtotal2", l.name);
}

void FormT2121::Form_Change(FieldData& f) {
  optionBox("final_year_fishing_yes", "final_year_fishing_no", f);
  optionBox("accounting_method_cash", "accounting_method_accrual", f);
  coupleReconciliation(f);
}

// Printed once in use, when it has gross income or expenses.
int FormT2121::printNum() { return printedWhenAny({"line8299", "line_b"}); }

class FormT2121s : public farm::StatementType<FormT2121> {
 public:
  FormT2121s() : StatementType("T2121", "Fishing Activity") { childSlots = {{1, "reconciliation"}}; }
};

LEDGER_FORM_FACTORY(FormT2121s)

}  // namespace ledger
