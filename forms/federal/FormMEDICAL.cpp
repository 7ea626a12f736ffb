// Form MEDICAL: the list of medical expenses of a return, up to thirty rows
// and three capped amounts (attendant care or nursing home costs, the van
// adaptation and the moving costs of a person with a disability). It totals
// them for T1 line 33099, which applies the income threshold, and works out
// the parts of the three capped amounts that only Ontario allows above the
// federal caps. Every reader sums over all copies.
#include <algorithm>
#include <iterator>

#include "engine/field/FieldTypes.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/RowRuns.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

class FormMEDICAL : public FormData {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  const MethodTable& methods() const override;

  void subtotal_cal() { store(rowSum("amount", 1, kRows)); }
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

  static constexpr int kRows = 30;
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
using rows::text;

constexpr int kRows = FormMEDICAL::kRows;

const FieldSpec kReadFields[] = {
    money("ONcost", 0, "Ontario part of the attendant care or nursing home costs"),
    money("ONvan", 0, "Ontario part of the van adaptation costs"),
    money("ONmoving", 0, "Ontario part of the moving costs"),
    money("total", 1, "Total medical expenses"),
};

const FieldRun kRowFields[] = {
    {text("date", 1, "Date"), 1, kRows},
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
    {money("subtotal", 1, "Total of the expenses listed")},
};

using F = FormMEDICAL;

const Calc<F> kCalcs[] = {
    {"subtotal", &F::subtotal_cal, {}},  // the rows, declared by the form type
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
  }
};

LEDGER_FORM_FACTORY(FormMEDICALs)

}  // namespace ledger
