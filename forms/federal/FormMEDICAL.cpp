// Form MEDICAL: the list of medical expenses of a return, up to thirty rows
// and three capped amounts (attendant care or nursing home costs, the van
// adaptation and the moving costs of a person with a disability). It totals
// them for T1 line 33099, which applies the income threshold, and works out
// the parts of the three capped amounts that only Ontario allows above the
// federal caps. Every reader sums over all copies. The expenses counted are
// those of one period of twelve months ending in the tax year, the same for
// every copy: the one the filer names on the first copy, else the one that
// claims the most (forms/federal/MedicalPeriod.h).
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/Dates.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/common/RowRuns.h"
#include "forms/federal/MedicalPeriod.h"

namespace ledger {

using namespace lines;

class FormMEDICAL : public FormData {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  const MethodTable& methods() const override;

  // The rows of the period: a row whose date cannot be read counts.
  void subtotal_cal() {
    const medical::Period period = medical::endingOn(static_cast<medical::Day>(amount("period_last")));
    double sum = 0;
    for (int row = 1; row <= kRows; ++row) {
      const std::optional<medical::Day> day = medical::dayOf(fieldValue("date" + std::to_string(row)).text());
      if (!day || period.holds(*day)) sum += amount("amount" + std::to_string(row));
    }
    store(sum);
  }
  // The last day of the period, over every copy's rows.
  void period_last_cal() {
    if (const auto chosen = medical::dayOf(fieldValue("period_end", "MEDICAL").text())) {
      storeWhole(static_cast<double>(*chosen));
      return;
    }
    std::vector<medical::Expense> expenses;
    for (int c = 0; c < formCopyCount("MEDICAL"); ++c)
      for (int row = 1; row <= kRows; ++row) {
        const std::string n = std::to_string(row);
        const auto day = medical::dayOf(fieldValueOfCopy("date" + n, "MEDICAL", c).text());
        const double paid = fieldValueOfCopy("amount" + n, "MEDICAL", c).num();
        if (day && paid != 0) expenses.push_back({*day, paid});
      }
    storeWhole(static_cast<double>(medical::best(expenses, currTaxYear).last));
  }
  void period_cal() {
    const medical::Period p = medical::endingOn(static_cast<medical::Day>(amount("period_last")));
    storeText(medical::textOf(p.first) + " to " + medical::textOf(p.last));
  }
  // The period's last day names a day of the tax year, entered on the first
  // copy, whose period every copy takes.
  bool form_validate(FieldData& f) override {
    if (nameOf(f) != "period_end" || checkedEntry().empty()) return true;
    if (getFormIndex(parent->formDatas, this) > 0) {
      setMsgBox("The 12-month period of the medical expenses is chosen on the first copy of form MEDICAL.");
      return false;
    }
    const auto day = medical::dayOf(checkedEntry());
    if (day && DateSerial(1970, 1, static_cast<int>(1 + *day)).year == currTaxYear) return true;
    setMsgBox("Enter the last day of the 12-month period of your medical expenses as yyyy-mm-dd, a day of " +
              std::to_string(currTaxYear) + ".");
    return false;
  }
  void cost_cal() {
    store(ticked("no_disability") ? amount("cost1") : std::min(amount("cost1"), kCostCap));
  }
  void van_cal() { store(std::min(kVanShare * amount("van1"), kVanCap)); }
  void moving_cal() { store(std::min(amount("moving1"), kMovingCap)); }
  void total_cal() {
    store(amount("subtotal") + amount("cost") + amount("van") + amount("moving"));
  }
  void ONcost_cal() {
    store(ticked("no_disability") ? 0 : ontarioPart(amount("cost1"), kCostCap, kOntarioCostPart));
  }
  void ONvan_cal() { store(ontarioPart(kVanShare * amount("van1"), kVanCap, kOntarioVanPart)); }
  void ONmoving_cal() { store(ontarioPart(amount("moving1"), kMovingCap, kOntarioMovingPart)); }

  static constexpr int kRows = medical::kRows;
  // The federal caps of 2019 and the parts Ontario allows above them.
  static constexpr double kCostCap = 10000;
  static constexpr double kVanShare = 0.2;
  static constexpr double kVanCap = 5000;
  static constexpr double kMovingCap = 2000;
  static constexpr double kOntarioCostPart = 4633;
  static constexpr double kOntarioVanPart = 2317;
  static constexpr double kOntarioMovingPart = 927;

 private:
  // What exceeds the federal cap, up to Ontario's further part.
  static double ontarioPart(double amount, double federalCap, double ontarioCap) {
    return amount > federalCap ? std::min(amount - federalCap, ontarioCap) : 0;
  }
};

namespace {

using rows::money;
using rows::number;
using rows::text;
using rows::dateText;

constexpr int kRows = FormMEDICAL::kRows;

const FieldSpec kReadFields[] = {
    money("ONcost", 0, "Ontario part of the attendant care or nursing home costs"),
    money("ONvan", 0, "Ontario part of the van adaptation costs"),
    money("ONmoving", 0, "Ontario part of the moving costs"),
    money("total", 1, "Total medical expenses"),
};

const FieldRun kRowFields[] = {
    {dateText("date", 1, "Date"), 1, kRows},
    {text("name", 1, "Name"), 1, kRows},
    {text("desc", 1, "Description"), 1, kRows},
    {money("amount", 1, "Amount"), 1, kRows},
    {text("no_disability", 1, "The patient does not claim the disability amount")},
    {money("cost", 1, "Attendant care or nursing home costs allowed")},
    {money("cost1", 1, "Attendant care or nursing home costs paid")},
    {money("van", 1, "Van adaptation allowed (20%, at most $5,000)")},
    {money("van1", 1, "Cost of the van")},
    {money("moving", 1, "Moving costs allowed (at most $2,000)")},
    {money("moving1", 1, "Moving costs paid")},
    {money("subtotal", 1, "Total of the expenses listed in the 12-month period")},
    {dateText("period_end", 1, "Last day of the 12-month period claimed (yyyy-mm-dd; empty: the period that claims the most)")},
    {text("period", 1, "12-month period claimed")},
    {number("period_last", 0, "Last day of the 12-month period (days since 1970-01-01)")},
};

using F = FormMEDICAL;

const Calc<F> kCalcs[] = {
    {"subtotal", &F::subtotal_cal, {"period_last"}},  // and the rows, declared by the form type
    {"period_last", &F::period_last_cal, {"MEDICAL+period_end"}},  // and every copy's rows
    {"period", &F::period_cal, {"period_last"}},
    {"cost", &F::cost_cal, {"no_disability", "cost1"}},
    {"van", &F::van_cal, {"van1"}},
    {"moving", &F::moving_cal, {"moving1"}},
    {"total", &F::total_cal, {"subtotal", "cost", "van", "moving"}},
    {"ONcost", &F::ONcost_cal, {"no_disability", "cost1"}},
    {"ONvan", &F::ONvan_cal, {"van1"}},
    {"ONmoving", &F::ONmoving_cal, {"moving1"}},
};

}  // namespace

void FormMEDICAL::add_fields() {
  FormData::add_fields();
  declare(kReadFields);
}

void FormMEDICAL::add_internal_fields() {
  pageNum = 1;
  declareRuns(*this, kRowFields);
}

const MethodTable& FormMEDICAL::methods() const {
  static const MethodTable table = methodsOf<FormMEDICAL>(kCalcs);
  return table;
}

class FormMEDICALs : public FormTypeOf<FormMEDICAL> {
 public:
  FormMEDICALs() : FormTypeOf("MEDICAL", "", true) {}
  void init() override {
    FormBase::init();
    formAlias = "Medical Expenses";
  }
  void add_internal_srcs() override {
    declareSources<FormMEDICAL>(*this, kCalcs);
    addRowSources(*this, "subtotal", "amount", 1, kRows);
    addRowSources(*this, "subtotal", "date", 1, kRows);
    addRowSources(*this, "period_last", "date", 1, kRows, "", "MEDICAL");
    addRowSources(*this, "period_last", "amount", 1, kRows, "", "MEDICAL");
  }
};

LEDGER_FORM_FACTORY(FormMEDICALs)

}  // namespace ledger
