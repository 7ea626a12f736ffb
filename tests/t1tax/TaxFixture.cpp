#include "tests/t1tax/TaxFixture.h"

#include "forms/Registry.h"
#include "forms/standin/StandinForm.h"

namespace ledger::testing {

namespace {

// A built form with its own fields, types and defaults but nothing on it
// calculated: it declares no sources, so every field keeps what a test stores.
class InputsOnly : public FormBase {
 public:
  explicit InputsOnly(std::unique_ptr<FormBase> real)
      : FormBase(real->formName, real->formNumber, real->deferrable), real_(std::move(real)) {}
  std::unique_ptr<FormData> newCopy() override { return real_->newCopy(); }

 private:
  std::unique_ptr<FormBase> real_;
};

bool calculated(const std::string& name) {
  return name == "T1" || name == "T1206" || name == "ID" || name == "BLANK";
}

}  // namespace

void registerTaxWithInputs(Taxpayer& t) {
  for (const FormRegistration& r : formRegistry()) {
    std::unique_ptr<FormBase> form;
    if (r.make && calculated(r.name))
      form = r.make();
    else if (r.make)
      form = std::make_unique<InputsOnly>(r.make());
    else if (std::string(r.typeCode) == "C")
      form = std::make_unique<FormStandinChilds>(r.name, r.number, r.deferred);
    else
      form = std::make_unique<FormStandins>(r.name, r.number, r.deferred);
    t.add_form(std::move(form), r.name);
  }
}

}  // namespace ledger::testing
