// Form T1163: the AgriStability and AgriInvest programs statement of the
// first farming operation of a farmer whose main farmstead is in Alberta,
// Ontario, Prince Edward Island or Saskatchewan. Besides the operation's
// lines (forms/business/FarmProgram.h) it holds the program information, the
// participant identification number and the contact person; the additional
// operations' statements (T1164) take the province, the number and the
// filing mark of its first copy.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "forms/Registry.h"
#include "forms/business/FarmProgram.h"
#include "forms/business/StatementAccessors.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace farm_program;

namespace {

// Each page number is one higher than in T1164's layout, {1, 2, 3, false}, because page 1 here is
// taken up by the program information and the contact person.
constexpr Layout kLayout{2, 3, 4, true};

using namespace rows;


// Page 1: the program information and the contact person.
void addProgramInformation(prov::FieldList& out) {
  // The switches for the child forms go in here, at the head of page 1; T1164 adds its own
  // directly in tables().
  addChildSwitches(out, 1);
  for (const char* phone : {"telephone_day", "telephone_night", "fax"}) {
    // phone is a plain character pointer, so it is turned into a std::string before each
    // comparison; == on the pointers would compare addresses, not letters.
    const std::string label = std::string(phone) == "fax"             ? "Fax number"
                              : std::string(phone) == "telephone_day" ? "Telephone number (day)"
                                                                      : "Telephone number (evening)";
    out.add(phone, kPhone, nullptr, 1, nullptr, label);
  }
  out.add(FieldSpec{"email_address", kText, kEmail, nullptr, 1, nullptr, "Email address"});
  out.add(name("first_name", 1, "First name"));
  out.add(name("last_name", 1, "Last name"));
  out.add(sin("SIN", 1, "Social insurance number"));
  out.add(text("contact_person", 1, "Authorize a contact person for the programs")).tick().under("Contact person");
  out.add(name("contact_first_name", 1, "Contact person: first name"));
  out.add(name("contact_last_name", 1, "Contact person: last name"));
  out.add(text("contact_business_name", 1, "Contact person: business name"));
  out.add(FieldSpec{"contact_address", kText, kStreet, nullptr, 1, nullptr, "Contact person: address"});
  // This line and the next are worked out from contact_address by the entries in kOwnCalcs, so all
  // three names have to stay in step with that table.
  out.add(FieldSpec{"contact_address1", kText, kStreet, nullptr, 1, nullptr, "Contact person: address, line 1"});
  out.add(FieldSpec{"contact_address2", kText, kStreet, nullptr, 1, nullptr, "Contact person: address, line 2"});
  out.add(FieldSpec{"contact_city", kText, kCity, nullptr, 1, nullptr, "Contact person: city"});
  out.add(text("contact_province", 1, "Contact person: province or territory")).among(provinceChoices());
  out.add(postalCode("contact_postal_code", 1, "Contact person: postal code"));
  out.add("contact_telephone_day", kPhone, nullptr, 1, nullptr, "Contact person: telephone number");
  out.add("contact_fax", kPhone, nullptr, 1, nullptr, "Contact person: fax number");
  out.add(text("industry_code", 1, "Industry code")).under("About the farming operation");
  out.add(number("number_of_years_farm", 1, "Number of years you have been farming"));
  struct Question {
    const char* stem;
    const char* words;
  };
  const Question questions[] = {
      {"last_year_farming", "Was 2019 your last year of farming"},
      {"cycle_once", "Did you complete a production cycle on at least one of your commodities"},
      {"disaster", "Were you unable to complete a production cycle because of disaster circumstances"},
      {"public", "Are you a public servant of a federal or provincial agriculture department"},
  };
  // Two tick boxes per question, named stem plus answer: "disaster" gives disaster_yes and
  // disaster_no. answer[1] is the letter after the underscore, so "_yes" takes the label ending ":
  // yes". Form_Change spells the same names out by hand, so a changed stem has to be changed there
  // too.
  for (const Question& q : questions)
    for (const char* answer : {"_yes", "_no"})
      out.add(std::string(q.stem) + answer, kText, nullptr, 1, nullptr,
              std::string(q.words) + (answer[1] == 'y' ? ": yes" : ": no"))
          .tick();
}

struct Tables {
  prov::FieldList first, internal;
};

const Tables& tables() {
  // Built on the first call and then shared by all copies of the form, so the references handed
  // out by firstFields and internalFields stay valid until the program ends.
  static const Tables tables = [] {
    Tables t;
    addFirstFields(t.first, kLayout);
    prov::FieldList& l = t.internal;
    addChildFields(l);
    addProgramInformation(l);
    addFarmIdentification(l, kLayout.income);
    addIncome(l, kLayout);
    addExpenses(l, kLayout);
    addNetIncome(l, kLayout);
    return t;
  }();
  return tables;
}

}  // namespace

// The calculation methods named in kOwnCalcs come from the base class, whereas T1164 defines its
// own your_PIN_cal and netfile_cal to read from this form.
class FormT1163 : public FarmProgramCopy {
 public:
  const prov::FieldList& firstFields() const override { return tables().first; }
  const prov::FieldList& internalFields() const override { return tables().internal; }
  // All the pairs are tried on every call, whichever field f is; nothing here tests its name
  // first. A new yes/no question needs its own line here as well as its entry in the question
  // list.
  void Form_Change(FieldData& f) override {
    optionBox("last_year_farming_yes", "last_year_farming_no", f);
    optionBox("sole_proprietorship", "partnership", f);
    optionBox("cycle_once_yes", "cycle_once_no", f);
    optionBox("disaster_yes", "disaster_no", f);
    optionBox("public_yes", "public_no", f);
    coupleChildren(f);
  }
  const MethodTable& methods() const override;
  // The coded lines the statement files, and the texts the template asks for.
  void add_netfile_fields() override { addCodedLines(*this); }
  FilingAnswer accessor(const std::string& name) const override {
    return statement::t1163Accessors().answer(*this, name);
  }
  std::vector<std::string> accessorNames() const override { return statement::t1163Accessors().names(); }


  // Empty, as the province of main farmstead is not fetched from another form here; T1164 lists a
  // calculation in this place to copy it from T1163.
  static std::span<const Calc<FormT1163>> ownAtStart() { return {}; }
  static std::span<const Calc<FormT1163>> ownCalcs();
};

namespace {

using F = FormT1163;

// Each entry gives the field, the method that works it out and the fields it depends on. A source
// with a plus sign belongs to another form: "ID+first_name" is first_name on ID, while
// "participant_id" is this form's own. T1164 lists "T1163+netfile" as a source, so a change to
// line9959 here leads to netfile here and from there to netfile in the T1164 copies.
const Calc<F> kOwnCalcs[] = {
    {"first_name", &F::first_name_cal, {"ID+first_name"}},
    {"last_name", &F::last_name_cal, {"ID+last_name"}},
    {"your_PIN", &F::your_PIN_cal, {"participant_id"}},
    {"contact_address1", &F::contact_address1_cal, {"contact_address"}},
    {"contact_address2", &F::contact_address2_cal, {"contact_address"}},
    {"netfile", &F::netfile_cal, {"line9959", "subtotal2", "line_a", "line9946"}},
};

}  // namespace

// Defined after the table, which takes the addresses of members and so needs the complete class.
// The span only points at the table, which lasts as long as the program.
std::span<const Calc<F>> FormT1163::ownCalcs() { return kOwnCalcs; }

const MethodTable& FormT1163::methods() const {
  static const MethodTable table = FarmProgramType<FormT1163>::methodTable();
  return table;
}

class FormT1163s : public FarmProgramType<FormT1163> {
 public:
  // T1164 refers to this form by the same code, both in its sources, such as
  // "T1163+participant_id", and in its fieldValue calls, so the code must match there.
  FormT1163s() : FarmProgramType("T1163", "AgriStability and AgriInvest Programs Farming Activity") {}
};

LEDGER_FORM_FACTORY(FormT1163s)

}  // namespace ledger
