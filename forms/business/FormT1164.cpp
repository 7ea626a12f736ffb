// Form T1164: the AgriStability and AgriInvest programs statement of each
// further farming operation, one copy per operation, on the lines of T1163
// (forms/business/FarmProgram.h). The first T1163 copy gives it the province
// of main farmstead, the participant identification number and whether the
// programs' statements are filed at all: a copy is filed only with a filed
// T1163, while its amounts reach the return in any case.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "forms/Registry.h"
#include "forms/business/FarmProgram.h"
#include "forms/business/StatementAccessors.h"
#include "forms/common/FieldRows.h"

namespace ledger {

using namespace farm_program;

namespace {

constexpr Layout kLayout{1, 2, 3, false};

using namespace rows;


constexpr const char* kOperation = "Operation number";

struct Tables {
  FieldList first, internal;
};

const Tables& tables() {
  static const Tables tables = [] {
    Tables t;
    addFirstFields(t.first, kLayout);
    FieldList& l = t.internal;
    l.text("SIN", 0);
    addChildFields(l);
    addChildSwitches(l, 1);
    l.text("operation_number2", 1, kOperation);
    addFarmIdentification(l, kLayout.income);
    addIncome(l, kLayout);
    l.text("operation_number3", 2, kOperation).under("Operation");
    addExpenses(l, kLayout);
    l.text("operation_number4", 3, kOperation).under("Operation");
    addNetIncome(l, kLayout);
    return t;
  }();
  return tables;
}

}  // namespace

class FormT1164 : public FarmProgramCopy {
 public:
  const FieldList& firstFields() const override { return tables().first; }
  const FieldList& internalFields() const override { return tables().internal; }
  void Form_Change(FieldData& f) override {
    optionBox("sole_proprietorship", "partnership", f);
    coupleChildren(f);
  }
  const MethodTable& methods() const override;
  // The coded lines the statement files, and the texts the template asks for.
  void add_netfile_fields() override { addCodedLines(*this); }
  FilingAnswer accessor(const std::string& name) const override {
    return statement::t1164Accessors().answer(*this, name);
  }
  std::vector<std::string> accessorNames() const override { return statement::t1164Accessors().names(); }

  // The first T1163 copy's answers; none while T1163 holds none (never used,
  // or its copy deleted).
  void province_of_main_farmstead_cal() { storeText(fieldValue("province_of_main_farmstead", "T1163").text()); }
  void your_PIN_cal() { storeText(fieldValue("participant_id", "T1163").text()); }
  void operation_number3_cal() { storeText(fieldValue("operation_number2").text()); }
  void operation_number4_cal() { storeText(fieldValue("operation_number2").text()); }
  void netfile1_cal() { storeText(holdsAmounts() ? "1" : ""); }
  // Filed only along with a filed T1163.
  void netfile_cal() {
    const bool filed = !fieldValue("netfile", "T1163").text().empty() && !fieldValue("netfile1").text().empty();
    storeText(filed ? "1" : "");
  }

  static std::span<const Calc<FormT1164>> ownAtStart();
  static std::span<const Calc<FormT1164>> ownCalcs();
};

namespace {

using F = FormT1164;

const Calc<F> kAtStartOwn[] = {
    {"province_of_main_farmstead", &F::province_of_main_farmstead_cal, {"T1163+province_of_main_farmstead"}},
};

const Calc<F> kOwnCalcs[] = {
    {"your_PIN", &F::your_PIN_cal, {"T1163+participant_id"}},
    {"operation_number3", &F::operation_number3_cal, {"operation_number2"}},
    {"operation_number4", &F::operation_number4_cal, {"operation_number2"}},
    {"netfile1", &F::netfile1_cal, {"line9959", "subtotal2", "line_a", "line9946"}},
    {"netfile", &F::netfile_cal, {"T1163+netfile", "netfile1"}},
};

}  // namespace

std::span<const Calc<F>> FormT1164::ownAtStart() { return kAtStartOwn; }
std::span<const Calc<F>> FormT1164::ownCalcs() { return kOwnCalcs; }

const MethodTable& FormT1164::methods() const {
  static const MethodTable table = FarmProgramType<FormT1164>::methodTable();
  return table;
}

class FormT1164s : public FarmProgramType<FormT1164> {
 public:
  FormT1164s() : FarmProgramType("T1164", "Additional AgriStability and AgriInvest Programs Farming Activity") {}
};

LEDGER_FORM_FACTORY(FormT1164s)

}  // namespace ledger
