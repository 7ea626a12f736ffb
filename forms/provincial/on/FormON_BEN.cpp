// Form ON-BEN, the application for the Ontario Trillium benefit and the
// Ontario senior homeowners' property tax grant: answers, amounts and up to
// eight properties, all entered. It calculates nothing; it refuses the
// involuntary separation answer while the appendix says the spouse is a
// non-resident.
#include <string>

#include "engine/Access.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/Helpers.h"
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

class FormON_BEN : public AtStartCopy<FormON_BEN> {
 public:
  static FieldList buildFields();
  static CalcList buildCalcs() { return {}; }

  int printNum() override { return 0; }
  bool form_validate(FieldData& f) override {
    if (f.fieldName == "line61080" && !engine().validValue.empty() &&
        !getFieldValue("spouseNonResident", "APPENDIX").text().empty()) {
      setMsgBox(
          "You've indicated on form APPENDIX that your spouse is non-resident therefore you can't select "
          "line 61080.");
      return false;
    }
    return true;
  }
};

FieldList FormON_BEN::buildFields() {
  FieldList f;
  f.text("line61060", 1, "61060 Apply for the Ontario energy and property tax credit");
  f.text("line61020", 1, "61020 Apply for the northern Ontario energy credit");
  f.text("northern_residence", 1, "Resident of northern Ontario");
  f.text("line61040", 1, "61040 Apply for the Ontario senior homeowners' property tax grant");
  f.text("line61070", 2, "61070 Lived on a reserve");
  f.text("line61080", 2, "61080 Lived apart involuntarily");
  f.money("line61100", 2, "61100 Rent paid");
  f.money("line61120", 2, "61120 Property tax paid");
  f.text("line61140", 2, "61140 Student residence");
  f.money("line61210", 2, "61210 Energy costs on a reserve");
  f.money("line61230", 2, "61230 Long-term care home costs");
  for (int n = 1; n <= 8; ++n) {
    const std::string p = "property" + std::to_string(n);
    f.text(p + "_address", 2, "Address");
    f.text(p + "_postal_code", 2, "Postal code");
    f.add(p + "_number_of_months", kNumber, nullptr, 2, nullptr, "Number of months");
    f.money(p + "_amount_paid", 2, "Amount paid");
    f.text(p + "_long_term_care", 2, "Long-term care home");
    f.text(p + "_name_of_landlord", 2, "Name of landlord");
  }
  f.text("line61080_1", 2);
  f.text("line61080_2", 2);
  f.text("line61080_3", 2);
  return f;
}

class FormON_BENs : public FormTypeOf<FormON_BEN> {
 public:
  FormON_BENs() : FormTypeOf("ON-BEN", "5006-TG") {}
};

LEDGER_FORM_FACTORY(FormON_BENs)

}  // namespace ledger
