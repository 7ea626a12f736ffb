// Form T89, Alberta stock savings plan tax credit: the credit entered, at
// most the Alberta tax of AB428 line 61; T1 line 47900 takes the part used
// (line 3) for a resident of Alberta, line 4 shows what is left. The form
// waits for its first use.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "forms/Registry.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}

}  // namespace

class FormT89 : public DeferredCopy<FormT89> {
 public:
  static FieldList buildResults() {
    FieldList f;
    f.money("line3", 1, "3 Credit used (the lesser of line 1 and line 2)");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.money("line1", 1, "1 Alberta stock savings plan tax credit");
    f.money("line2", 1, "2 Alberta tax (line 61 of form AB428)");
    f.money("line4", 1, "4 Credit not used (line 1 minus line 3)");
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT89;
    CalcList c;
    c.add("line2", &F::line2_cal, {"AB428+line61"});
    c.add("line3", &F::line3_cal, {"line1", "line2"});
    c.add("line4", &F::line4_cal, {"line1", "line3"});
    return c;
  }

  int printNum() override { return creditFormPrintNum(*this, "AB", "line1"); }

  void line2_cal() { store(amount("line61", "AB428")); }
  void line3_cal() { store(amount("line1") < amount("line2") ? amount("line1") : amount("line2")); }
  void line4_cal() { store(amount("line1") - amount("line3")); }
};

class FormT89s : public DeferredType<FormT89> {
 public:
  FormT89s() : DeferredType("T89", "") {}
};

LEDGER_FORM_FACTORY(FormT89s)

}  // namespace ledger
