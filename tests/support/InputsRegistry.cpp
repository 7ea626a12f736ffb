/*
 * Wraps each form outside the named set in a shell that passes on its name, number and field data,
 * but none of its other behaviour.
 */
#include "tests/support/InputsRegistry.h"

#include <set>

#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "forms/Registry.h"

namespace ledger::testing {

namespace {

class InputsOnly : public FormBase {
 public:
  // Bases are initialized before members, so real is still readable here and is moved only
  // afterwards.
  explicit InputsOnly(std::unique_ptr<FormBase> real)
      : FormBase(real->formName, real->formNumber, real->deferrable), real_(std::move(real)) {}
  std::unique_ptr<FormData> newCopy() override { return real_->newCopy(); }

 private:
  std::unique_ptr<FormBase> real_;
};

}  // namespace

FormRegistry registryCalculating(std::initializer_list<const char*> calculatedForms) {
  // The returned function holds its own copy of these strings, since the initializer list may be
  // gone when it runs.
  std::set<std::string> calculated(calculatedForms.begin(), calculatedForms.end());
  calculated.insert("BLANK");
  return [calculated](Taxpayer& t) {
    for (const FormRegistration& r : formRegistry()) {
      std::unique_ptr<FormBase> form;
      if (calculated.count(r.name))
        form = makerOf(r)();
      else
        form = std::make_unique<InputsOnly>(makerOf(r)());
      t.add_form(std::move(form), r.name);
    }
  };
}

}  // namespace ledger::testing
