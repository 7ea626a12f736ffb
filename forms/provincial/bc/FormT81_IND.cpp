// Form T81(IND), a four-line British Columbia form: line 4 is line 2 less
// line 3. The type exists but no return registers it (it is not in the form
// catalogue), so no copy of it is ever made in a return.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "forms/Registry.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

class FormT81_IND_ : public DeferredCopy<FormT81_IND_> {
 public:
  static FieldList buildResults() {
    FieldList f;
    f.money("line4", 1, "4 Line 2 minus line 3");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.money("line1", 1, "1");
    f.money("line2", 1, "2");
    f.money("line3", 1, "3");
    return f;
  }
  static CalcList buildCalcs() {
    CalcList c;
    c.add("line4", &FormT81_IND_::line4_cal, {"line2", "line3"});
    return c;
  }

  int printNum() override { return creditFormPrintNum(*this, "BC", "line4"); }
  void line4_cal() { store(fieldValue("line2").num() - fieldValue("line3").num()); }
};

class FormT81_IND_s : public DeferredType<FormT81_IND_> {
 public:
  FormT81_IND_s() : DeferredType("T81(IND)", "") {}
};

LEDGER_FORM_FACTORY(FormT81_IND_s)

}  // namespace ledger
