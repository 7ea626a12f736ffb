// Form T2125: the statement of business or professional activities, one copy
// per business, profession or commission activity. Gross income of part 3A
// (business) or 3B (professional), the cost of goods sold, the expenses with
// the motor vehicle charts and the capital cost allowance schedule, the
// partner's share, the business-use-of-home claim limited to the income left,
// and what each copy carries to the return: gross and net amounts of lines
// 13499 to 13900, the parts the T4 slips of the same Employer ID already
// report, and the income counted by the working and earned income rules.
#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <vector>

#include "engine/cascade/BatchCascade.h"
#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/business/FormT2125.h"
#include "forms/business/ShareCheck.h"
#include "forms/business/StatementAccessors.h"
#include "forms/business/StatementLines.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

// The lines whose amount files the statement (a loss too).
constexpr const char* kFiledLines[] = {"line8000", "line8299", "income_subtotal", "line8519",
                                       "line9369", "line_O",   "line9946"};

}  // namespace

class FormT2125 : public BlockCalls<FormDataSFD> {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  void init_value() override;
  bool form_validate(FieldData& f) override;
  void Form_Change(FieldData& f) override;
  int printNum() override;
  // The vehicle charts print only where they are used.
  bool printsField(const FieldData& f) const override { return vehicle::chartFieldPrints(*this, f); }
  const MethodTable& methods() const override;
  // The coded lines the statement files, and the texts the templates ask for.
  void add_netfile_fields() override;
  FilingAnswer accessor(const std::string& name) const override {
    return statement::t2125Accessors().answer(*this, name);
  }
  std::vector<std::string> accessorNames() const override { return statement::t2125Accessors().names(); }

  // Filed when one of its tested lines is not 0; the T1 line its result is on.
  void netfile_cal() { statement::storeFiledFlag(kFiledLines); }
  void netfile135_cal() { businessLineFlag(13500); }
  void netfile139_cal() { businessLineFlag(13900); }
  void netfile137_cal() { ticked("netfile") && ticked("part2") ? storeWhole(1) : storeText(""); }

  // Identification, from form ID
  void first_name_ID_cal() { storeText(fieldValue("first_name", "ID").text()); }
  void last_name_ID_cal() { storeText(fieldValue("last_name", "ID").text()); }
  void deceased_year_ID_cal() { storeWholeNumber("deceased_year"); }
  void deceased_month_ID_cal() { storeWholeNumber("deceased_month"); }
  void deceased_day_ID_cal() { storeWholeNumber("deceased_day"); }
  void name_cal() {
    storeText(fieldValue("first_name", "ID").text() + " " + fieldValue("last_name", "ID").text());
  }
  void SIN_cal() { storeText(fieldValue("SIN", "ID").text()); }

  // Part 3: gross income
  void line_B_cal() { store(amount("line_A") - amount("part1_line_i")); }
  void part1_line_iv_cal() { store(atLeastZero(amount("part1_line_ii") - amount("part1_line_iii"))); }
  void line_C_cal() { gated("part1", amount("line_B") + amount("part1_line_iv")); }
  void line_E_cal() { store(amount("line_D") - amount("part2_line_i")); }
  void part2_line_iv_cal() { store(atLeastZero(amount("part2_line_ii") - amount("part2_line_iii"))); }
  void line_F_cal() { gated("part2", amount("line_E") + amount("part2_line_iv") + amount("part2_line_v")); }
  void line8000_cal() { store(amount("line_C") + amount("line_F")); }
  void line_H_1_cal() { store(amount("line8290") + amount("line8230")); }
  void line_H_cal() { store(amount("line_H_1")); }
  void line8299_cal() { store(amount("line8000") + amount("line_H")); }
  void line_I_cal() { gated("part1", amount("line8299")); }
  // Part 4: cost of goods sold
  void income_subtotal_cal() {
    store(amount("line8300") + amount("line8320") + amount("line8360") + amount("line8340") + amount("line8450"));
  }
  void line8518_cal() { store(amount("income_subtotal") - amount("line8500")); }
  void line_J_cal() { store(amount("line8518")); }
  void line8519_cal() { store(amount("line_I") - amount("line_J")); }
  void line_K_cal() {
    if (ticked("part1")) return store(amount("line8519"));
    gated("part2", amount("line8299"));
  }

  // Part 5: expenses; part 6: the partner's share
  void line9281_cal() { store(amount("chartA_line15") + (ticked("motor") ? amount("motor_expense") : 0)); }
  // The personal part and the home's allowance come off the schedule's total,
  // which can not go below nothing.
  void line9936_cal() {
    store(atLeastZero(amount("total_CCA") - amount("personal_part") - amount("home_expense11")));
  }
  void line9368_cal();
  void line_L_cal() { store(amount("line9368")); }
  void line9369_cal() { store(amount("line_K") - amount("line_L")); }
  void line_M_cal() {
    const double share = amount("percentage_of_partnership");
    store(share != 0 ? amount("line9369") * share : amount("line9369"));
  }
  void line_O_1_cal() { store(amount("line_M") + amount("line9974")); }
  void line_O_cal() { store(amount("line_O_1")); }
  void other_partnership_expense_total_cal() {
    store(rowSum("other_partnership_expense_amount", 1, t2125::kPartnershipDeductions));
  }
  void line9943_cal() { store(amount("other_partnership_expense_total")); }
  void line_Q_cal() { store(amount("line_O") - amount("line9943")); }
  void line9945_cal() { store(amount("home_expense16")); }
  void line9946_cal() { store(amount("line_Q") - amount("line9945")); }
  void net_income_cal() { store(amount("line9946")); }
  void capitalGain_deduction_cal() { store(amount("line25400", "T1")); }

  // Part 7: business-use-of-home expenses, claimed up to the income left
  void home_expense14_cal() { store(atLeastZero(amount("line_Q"))); }

  void total_CCA_cal() { store(capital_cost::totalCCA(t2125::kClassRows)); }

  // What the copy carries to the return and to other forms
  void line13499_cal() { gatedLine(13500, amount("line8299")); }
  void line13500_cal() { gatedLine(13500, netAmount()); }
  void line13899_cal() { gatedLine(13900, amount("line8299")); }
  void line13900_cal() { gatedLine(13900, netAmount()); }
  void line13699_cal() { gated("part2", amount("line8299")); }
  void line13700_cal() { gated("part2", netAmount()); }
  void line13500fromT4_cal() { fromT4("EI", amount("line13500")); }
  void line13900fromT4_cal() { fromT4("EI", amount("line13900")); }
  void line13700fromT4_cal() { fromT4("EI", amount("line13700")); }
  void noLine5554_cal() { fromT4("noLine5554_", amount("line13500") + amount("line13900")); }
  void only_income_cal() {
    const double sum = amount("line13500") + amount("line13700") + amount("line13900");
    if (sum > 0) return store(sum);
    storeWhole(0);
  }
  void earnedIncome_cal();

 private:
  static void businessLineFlag(int line) {
    if (ticked("netfile") && ticked("part1") && amount("line_in_T1") == line) return storeWhole(1);
    storeText("");
  }
  static void storeWholeNumber(const char* field) {
    char text[16];
    char* end = std::to_chars(text, text + sizeof text, static_cast<int>(amount(field, "ID"))).ptr;
    storeText(std::string(text, end));
  }
  // The amount when the box is ticked, else "0".
  static void gated(const char* box, double value) {
    if (ticked(box)) return store(value);
    storeWhole(0);
  }
  // Business income of part 3A on the T1 line the copy names.
  static void gatedLine(int line, double value) {
    if (ticked("part1") && amount("line_in_T1") == line) return store(value);
    storeWhole(0);
  }
  // The net income, or the amount reconciled on T1139 for a fiscal period
  // ending on December 31 (line L) or on another day (line G).
  static double netAmount() {
    if (!ticked("reconciliation")) return amount("line9946");
    const bool december31 = amount("fiscal_to_month") == 12 && amount("fiscal_to_day") == 31;
    return amount(december31 ? "T1139_lineL" : "T1139_lineG");
  }
  // An Employer ID of 1, 2 or 3 whose T4 slips report the amount of the
  // mapping form's field `stem` + ID; any other ID reports nothing.
  static void fromT4(const char* stem, double value) {
    const std::string id = fieldValue("employer_id").text();
    if ((id == "1" || id == "2" || id == "3") && fieldNumber(stem + id, "Sfield") != 0) return store(value);
    storeWhole(0);
  }
};

namespace {

using F = FormT2125;

constexpr const char* kExpenseLines[] = {"line8521", "line8523", "line8590", "line8690", "line8710", "line8760",
                                         "line8810", "line8811", "line8860", "line8871", "line8910", "line8960",
                                         "line9060", "line9180", "line9200", "line9220", "line9224", "line9275",
                                         "line9281", "line9936", "line9270"};


// Declared with the fields every copy has from its creation: the return and
// the other forms sum these over the copies before the form's first use.
const Calc<F> kAtStartCalcs[] = {
    {"first_name_ID", &F::first_name_ID_cal, {"ID+first_name"}},
    {"last_name_ID", &F::last_name_ID_cal, {"ID+last_name"}},
    {"deceased_year_ID", &F::deceased_year_ID_cal, {"ID+deceased_year"}},
    {"deceased_month_ID", &F::deceased_month_ID_cal, {"ID+deceased_month"}},
    {"deceased_day_ID", &F::deceased_day_ID_cal, {"ID+deceased_day"}},
    {"only_income", &F::only_income_cal, {"line13500", "line13900", "line13700"}},
    {"line13499", &F::line13499_cal, {"part1", "line_in_T1", "line8299"}},
    {"line13500", &F::line13500_cal,
     {"part1", "line_in_T1", "line9946", "reconciliation", "fiscal_to_month", "fiscal_to_day", "T1139_lineL",
      "T1139_lineG"}},
    {"line13500fromT4", &F::line13500fromT4_cal, {"employer_id", "Sfield+EI1", "Sfield+EI2", "Sfield+EI3", "line13500"}},
    {"noLine5554", &F::noLine5554_cal,
     {"employer_id", "Sfield+noLine5554_1", "Sfield+noLine5554_2", "Sfield+noLine5554_3", "line13500", "line13900"}},
    {"line13899", &F::line13899_cal, {"part1", "line_in_T1", "line8299"}},
    {"line13900", &F::line13900_cal,
     {"part1", "line_in_T1", "line9946", "reconciliation", "fiscal_to_month", "fiscal_to_day", "T1139_lineL",
      "T1139_lineG"}},
    {"line13900fromT4", &F::line13900fromT4_cal, {"employer_id", "Sfield+EI1", "Sfield+EI2", "Sfield+EI3", "line13900"}},
    {"line13699", &F::line13699_cal, {"part2", "line8299"}},
    {"line13700", &F::line13700_cal,
     {"part2", "line9946", "reconciliation", "fiscal_to_month", "fiscal_to_day", "T1139_lineL", "T1139_lineG"}},
    {"line13700fromT4", &F::line13700fromT4_cal, {"employer_id", "Sfield+EI1", "Sfield+EI2", "Sfield+EI3", "line13700"}},
    {"earnedIncome", &F::earnedIncome_cal, {"part1", "part2", "line_in_T1", "line13500", "line13900", "line13700"}},
};

const Calc<F> kCalcs[] = {
    {"name", &F::name_cal, {"ID+first_name", "ID+last_name"}},
    {"SIN", &F::SIN_cal, {"ID+SIN"}},
    {"line_B", &F::line_B_cal, {"line_A", "part1_line_i"}},
    {"part1_line_iv", &F::part1_line_iv_cal, {"part1_line_ii", "part1_line_iii"}},
    {"line_C", &F::line_C_cal, {"part1", "line_B", "part1_line_iv"}},
    {"line_E", &F::line_E_cal, {"line_D", "part2_line_i"}},
    {"part2_line_iv", &F::part2_line_iv_cal, {"part2_line_ii", "part2_line_iii"}},
    {"line_F", &F::line_F_cal, {"part2", "line_E", "part2_line_iv", "part2_line_v"}},
    {"line8000", &F::line8000_cal, {"line_C", "line_F"}},
    {"line_H_1", &F::line_H_1_cal, {"line8290", "line8230"}},
    {"line_H", &F::line_H_cal, {"line_H_1"}},
    {"line8299", &F::line8299_cal, {"line8000", "line_H"}},
    {"line_I", &F::line_I_cal, {"part1", "line8299"}},
    {"income_subtotal", &F::income_subtotal_cal, {"line8300", "line8320", "line8360", "line8340", "line8450"}},
    {"line8518", &F::line8518_cal, {"income_subtotal", "line8500"}},
    {"line_J", &F::line_J_cal, {"line8518"}},
    {"line8519", &F::line8519_cal, {"line_I", "line_J"}},
    {"line_K", &F::line_K_cal, {"part1", "part2", "line8519", "line8299"}},
    {"line9281", &F::line9281_cal, {"chartA_line15", "motor", "motor_expense"}},
    {"line9936", &F::line9936_cal, {"total_CCA", "personal_part", "home_expense11"}},
    {"line9368", &F::line9368_cal, {}},  // the expense lines, below
    {"line_L", &F::line_L_cal, {"line9368"}},
    {"line9369", &F::line9369_cal, {"line_K", "line_L"}},
    {"line_M", &F::line_M_cal, {"line9369", "percentage_of_partnership"}},
    {"line_O_1", &F::line_O_1_cal, {"line_M", "line9974"}},
    {"line_O", &F::line_O_cal, {"line_O_1"}},
    {"other_partnership_expense_total", &F::other_partnership_expense_total_cal, {}},  // the five amounts
    {"line9943", &F::line9943_cal, {"other_partnership_expense_total"}},
    {"line_Q", &F::line_Q_cal, {"line_O", "line9943"}},
    // The home claim's limit before the net income, so that a change of line Q
    // works out the claim first and the net income once.
    {"home_expense14", &F::home_expense14_cal, {"line_Q"}},
    {"line9945", &F::line9945_cal, {"home_expense16"}},
    {"line9946", &F::line9946_cal, {"line_Q", "line9945"}},
    {"net_income", &F::net_income_cal, {"line9946"}},
    {"capitalGain_deduction", &F::capitalGain_deduction_cal, {"T1+line25400"}},
    {"total_CCA", &F::total_CCA_cal, {}},  // CCA1 to CCA8
    {"netfile", &F::netfile_cal, {}},  // the filed lines, below
    {"netfile135", &F::netfile135_cal, {"netfile", "part1", "line_in_T1"}},
    {"netfile139", &F::netfile139_cal, {"netfile", "part1", "line_in_T1"}},
    {"netfile137", &F::netfile137_cal, {"netfile", "part2"}},
};

// The coded lines, in the form's order; a marked line's value is its method.
constexpr statement::CodedLine kCodedLines[] = {
    {"8000", false}, {"8290", false}, {"8230", false}, {"8299", true}, {"8300", true}, {"8320", true},
    {"8360", true}, {"8340", true}, {"8450", true}, {"8500", true}, {"8518", true}, {"8519", true},
    {"8521", false}, {"8590", false}, {"8760", false}, {"9275", false}, {"9224", false}, {"8690", false},
    {"8710", false}, {"8960", false}, {"8871", false}, {"8523", false}, {"9281", false}, {"8810", false},
    {"8811", false}, {"8860", false}, {"9180", false}, {"8910", false}, {"9060", false}, {"9200", false},
    {"9220", false}, {"9270", false}, {"9936", false}, {"9368", false}, {"9369", true}, {"9943", false},
    {"9945", false}, {"9946", true}, {"9974", false}, {"9931", false}, {"9932", false}, {"9933", false},
    {"9925", false}, {"9927", false}, {"9926", false}, {"9928", false}, {"9923", false}, {"9924", false},
};

// The schedule's and the charts' calculations, bound to this form.
const prov::CalcList& blockCalcs() {
  static const prov::CalcList list = [] {
    prov::CalcList l;
    capital_cost::addAreaACalcs<FormT2125>(l, t2125::kClassRows);
    capital_cost::addAreaCalcs<FormT2125, t2125::kAreas>(l);
    vehicle::addChartCalcs<FormT2125>(l, t2125::kCharts);
    vehicle::addHomeCalcs<FormT2125>(l);
    return l;
  }();
  return list;
}

}  // namespace

void FormT2125::line9368_cal() {
  double sum = 0;
  for (const char* line : kExpenseLines) sum += amount(line);
  store(sum);
}

// Business income on its line, else professional income; a loss earns nothing.
void FormT2125::earnedIncome_cal() {
  double earned = 0;
  if (ticked("part1") && amount("line_in_T1") == 13500)
    earned = amount("line13500");
  else if (ticked("part1") && amount("line_in_T1") == 13900)
    earned = amount("line13900");
  else if (ticked("part2"))
    earned = amount("line13700");
  else
    return storeWhole(0);
  if (earned < 0) return storeWhole(0);
  store(earned);
}

void FormT2125::add_fields() {
  FormData::add_fields();
  hasChildForm = true;
  declare(t2125::firstFields());
  declareClassFilingLines();
}

void FormT2125::add_netfile_fields() { statement::addCodedLines(*this, kCodedLines); }

void FormT2125::add_internal_fields() { declare(t2125::internalFields()); }

// A fiscal period ending on December 31 until the interview says otherwise,
// business income on line 13500, the accrual method; the lease limits of an
// empty period are the current period's from the start. An entered 0 stays
// shown on the web site lines, the partners' names and the class claims (a
// claim of 0 claims nothing).
void FormT2125::init_value() {
  // Each name keeps its place in the form's table, which every copy of the
  // form shares: a first use or a copy added later finds them without a
  // look-up by name, and the names of the kept zeros are made once.
  static NamePlace dec31, fiscalChange, leaseYear, lineInT1, accrual;
  static NamePlace leaseLimits[std::size(vehicle::kLeaseLimitFields)];
  static const std::vector<std::string> keptZeroNames = [] {
    std::vector<std::string> names = {"website_number", "website_percentage"};
    for (int i = 1; i <= t2125::kPartners; ++i) names.push_back("partner" + std::to_string(i) + "_first_name");
    for (int i = 1; i <= t2125::kClassRows; ++i) names.push_back(rowName("CCA_claim", i));
    return names;
  }();
  static std::vector<NamePlace> keptZeroPlaces(keptZeroNames.size());
  if (FieldData* f = field("Dec31", dec31)) setValueOf(f, "True");
  if (FieldData* f = field("fiscalYearChange", fiscalChange)) setValueOf(f, "False");
  if (FieldData* f = field("lease_year", leaseYear)) setValueOf(f, "");
  for (std::size_t i = 0; i < std::size(vehicle::kLeaseLimitFields); ++i)
    if (FieldData* f = field(vehicle::kLeaseLimitFields[i], leaseLimits[i])) calculateField(f);
  if (FieldData* f = field("line_in_T1", lineInT1)) setValueOf(f, "13500");
  for (std::size_t i = 0; i < keptZeroNames.size(); ++i)
    if (FieldData* f = field(keptZeroNames[i], keptZeroPlaces[i])) noAutoClearOf(f) = true;
  if (FieldData* f = field("accounting_method_accrual", accrual)) setValueOf(f, "X");
}

bool FormT2125::form_validate(FieldData& f) {
  return percentWithin100(f, "website_percentage",
                          "Percentage of gross income from website can't be greater than 100%.") &&
         partnershipShareWithin100(f);
}

void FormT2125::Form_Change(FieldData& f) {
  optionBox("last_year_business_yes", "last_year_business_no", f);
  optionBox("part1", "part2", f);
  optionBox("accounting_method_cash", "accounting_method_accrual", f);
  if (nameOf(f) == "reconciliation") coupleForms(f, "T1139", 1);
  if (nameOf(f) == "motor") coupleForms(f, "MOTOR", 3);
}

// Printed once in use, when it has gross income or expenses.
int FormT2125::printNum() {
  if (parent && parent->internalField) return -1;
  const FieldData* gross = field("line8299");
  const FieldData* expenses = field("line_L");
  return (gross && numValueOf(gross) != 0) || (expenses && numValueOf(expenses) != 0) ? 0 : -1;
}

const MethodTable& FormT2125::methods() const {
  static const MethodTable table = [] {
    MethodTable t = blockCalcs().methods();
    for (const Calc<F>& c : kAtStartCalcs) t.add(std::string(c.field) + "_cal", c.method);
    for (const Calc<F>& c : kCalcs) t.add(std::string(c.field) + "_cal", c.method);
    return t;
  }();
  return table;
}

class FormT2125s : public FormTypeOf<FormT2125> {
 public:
  FormT2125s() : FormTypeOf("T2125", "", true) {
    childSlots = {{1, "reconciliation"}, {3, "motor"}};
    BatchCascade::passInOrder("T2125");
    sameInternalSources = true;  // declared from tables fixed for the process
  }
  void init() override {
    FormBase::init();
    formAlias = "Business/Commission or Professional Activity";
  }
  void add_cal_srcs() override { declareSources<FormT2125>(*this, kAtStartCalcs); }
  void add_internal_srcs() override {
    declareSources<FormT2125>(*this, kCalcs);
    for (const char* line : kExpenseLines) add_field_src("line9368", line);
    for (const char* line : kFiledLines) add_field_src("netfile", line);
    addRowSources(*this, "other_partnership_expense_total", "other_partnership_expense_amount", 1,
                  t2125::kPartnershipDeductions);
    addRowSources(*this, "total_CCA", "CCA", 1, t2125::kClassRows);
    blockCalcs().declare(*this);
  }
};

LEDGER_FORM_FACTORY(FormT2125s)

}  // namespace ledger
