// Form RENTASST, the Manitoba rent assistance slip: one copy per slip, with
// the payer, the year and the shelter benefit, which MB479 line 61250 adds
// over every copy. The slip works nothing out and is never printed with the
// return. The text of a downloaded slip stays on the copy that the import
// made from it (off every page), so that importing it again can be noticed.
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

class FormRENTASST : public AtStartCopy<FormRENTASST> {
 public:
  static FieldList buildFields() {
    FieldList f;
    f.text("CRATDDHTML", 0);
    f.text("year", 1, "Year");
    f.money("shelter_benefit", 1, "Shelter benefit received");
    f.text("payer_name", 1, "Name of the payer");
    return f;
  }
  static CalcList buildCalcs() { return {}; }

  int printNum() override { return -1; }
};

class FormRENTASSTs : public AtStartType<FormRENTASST> {
 public:
  FormRENTASSTs() : AtStartType("RENTASST", "") {}
};

LEDGER_FORM_FACTORY(FormRENTASSTs)

}  // namespace ledger
