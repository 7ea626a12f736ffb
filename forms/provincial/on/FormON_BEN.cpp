// Form ON-BEN, the application for the Ontario Trillium benefit and the
// Ontario senior homeowners' property tax grant: answers, amounts and up to
// eight properties, all entered. It calculates nothing; it refuses the
// involuntary separation answer while the appendix says the spouse is a
// non-resident.
#include <string>

#include "engine/cascade/Access.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

// Lays out the entry fields of the application and checks a single one of them. buildFields
// declares the lines in the order of the form's parts, and with an empty calc list a change to one
// line leaves the others as they were. The only link to another form is in form_validate, which
// looks at a flag of APPENDIX when line61080 is being ticked and turns the entry down if the flag
// is set.
class FormON_BEN : public AtStartCopy<FormON_BEN> {
 public:
  static FieldList buildFields();
  static CalcList buildCalcs() { return {}; }

  int printNum() override { return 0; }
  bool form_validate(FieldData& f) override {
    // The tests run left to right and stop at the first that fails, so APPENDIX is read only for a
    // non-empty entry in line61080. Emptying the line passes whatever the appendix says, so a tick
    // can be taken back. The name must stay equal to the one in buildFields, or the check no
    // longer applies to the line.
    if (nameOf(f) == "line61080" && !checkedEntry().empty() &&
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
  f.text("line61060", 1, "61060 I want to receive my Ontario trillium benefit in a single payment in June 2021")
      .under("Part A - Ontario trillium benefit (OTB)")
      .tick();
  f.text("line61020", 1, "61020 I am applying for the Ontario energy and property tax credit (OEPTC)")
      .within("Ontario energy and property tax credit")
      .tick();
  f.text("northern_residence", 1, "My principal residence was in northern Ontario on December 31, 2019")
      .within("Northern Ontario energy credit")
      .tick();
  f.text("line61040", 1, "61040 I am applying for the northern Ontario energy credit (NOEC)").tick();
  f.text("line61070", 2, "61070 I am applying for the Ontario senior homeowners' property tax grant (OSHPTG)")
      .under("Part B - Ontario senior homeowners' property tax grant (OSHPTG)")
      .tick();
  f.text("line61080", 2,
         "61080 On December 31, 2019, you and your spouse or common-law partner kept separate principal "
         "residences for medical reasons (involuntary separation)")
      .under("Part C - Questions for all applicants")
      .tick();
  f.money("line61100", 2, "61100 Rent paid for your principal residence in Ontario for 2019")
      .within("Amounts paid in 2019");
  f.money("line61120", 2, "61120 Property tax paid for your principal residence in Ontario for 2019");
  f.text("line61140", 2, "61140 You lived in a designated Ontario university, college or private school residence in 2019")
      .tick();
  f.money("line61210", 2, "61210 Home energy costs paid for your principal residence on a reserve in Ontario for 2019");
  f.money("line61230", 2,
          "61230 Amount paid for accommodation in a public or non-profit long-term care home in Ontario for 2019");
  // Each turn adds six fields whose names start with the property's number, from property1_address
  // to property8_name_of_landlord, 48 in all.
  for (int n = 1; n <= 8; ++n) {
    const std::string p = "property" + std::to_string(n);
    const std::string residence = "Principal residence " + std::to_string(n);
    auto address = f.text(p + "_address", 2, "Address (or name of the long-term care home or reserve)");
    // The part's heading is opened by the first property alone; the other seven only get their own
    // "Principal residence" group under it.
    if (n == 1) address.under("Part D - Principal residence information for 2019");
    address.within(residence);
    f.text(p + "_postal_code", 2, "Postal code");
    f.add(p + "_number_of_months", kNumber, nullptr, 2, nullptr, "Number of months you lived there in 2019");
    f.money(p + "_amount_paid", 2, "Rent or property tax paid");
    f.text(p + "_long_term_care", 2, "Public or non-profit long-term care home").tick();
    f.text(p + "_name_of_landlord", 2, "Name of landlord (if you rented)");
  }
  // Added after the loop so that this section follows the eighth property. form_validate compares
  // the whole field name, so the three lines named after line61080 are accepted even while the
  // appendix flag is set.
  f.text("line61080_1", 2, "Address of your spouse's or common-law partner's principal residence")
      .under("Involuntary separation (line 61080)");
  f.text("line61080_2", 2, "City");
  f.text("line61080_3", 2, "Postal code");
  return f;
}

class FormON_BENs : public FormTypeOf<FormON_BEN> {
 public:
  FormON_BENs() : FormTypeOf("ON-BEN", "5006-TG") {}
};

LEDGER_FORM_FACTORY(FormON_BENs)

}  // namespace ledger
