/*
 * Sets up the forms a taxpayer has in these tests by walking the form registry and handing each
 * form over under its registered name. T1WS is swapped for a form whose money fields are the T1WS
 * sources named by the T1 calculations, so tests can enter them directly. Other forms come from
 * their registered maker if there is one, and otherwise from a plain form chosen by type code.
 */
#include "tests/t1/T1Fixture.h"

#include <set>

#include "engine/FieldTypes.h"
#include "forms/Registry.h"
#include "forms/federal/FormT1.h"
#include "forms/standin/StandinForm.h"

namespace ledger::testing {

namespace {

// Every field of `form` that a T1 calculation declares as a source.
std::set<std::string> t1SourcesIn(const std::string& form) {
  std::set<std::string> names;
  // The "+" ends the form name, so "T4" does not also match the keys of "T4A".
  const std::string prefix = form + "+";
  for (auto calcs : {t1IncomeCalcs(), t1CreditCalcs(), t1TaxCalcs()})
    for (const auto& c : calcs)
      for (const char* key : c.sources)
        if (std::string k = key; k.rfind(prefix, 0) == 0) names.insert(k.substr(prefix.size()));
  // Being a set, it holds a field once even when several calculations read it, so add_fields()
  // creates no duplicates.
  return names;
}

class WorksheetInputs : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    for (const std::string& name : t1SourcesIn("T1WS")) new_field(name, kMoney);
  }
};

class WorksheetInputsType : public FormTypeOf<WorksheetInputs> {
 public:
  explicit WorksheetInputsType(std::string number) : FormTypeOf("T1WS", std::move(number)) {}
};

}  // namespace

void registerWithWorksheetInputs(Taxpayer& t) {
  for (const FormRegistration& r : formRegistry()) {
    std::unique_ptr<FormBase> form;
    if (std::string(r.name) == "T1WS")
      form = std::make_unique<WorksheetInputsType>(r.number);
    else if (r.make)
      form = r.make();
    else if (std::string(r.typeCode) == "C")
      form = std::make_unique<FormStandinChilds>(r.name, r.number, r.deferred);
    else
      form = std::make_unique<FormStandins>(r.name, r.number, r.deferred);
    t.add_form(std::move(form), r.name);
  }
}

}  // namespace ledger::testing
