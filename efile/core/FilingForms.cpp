/*
 * Ties four form type names to the factory functions that build their forms, so the form registry
 * can make one by name. The factories are defined elsewhere, so the declarations here only let it
 * link.
 */
#include "efile/core/FilingForms.h"

#include <memory>

#include "engine/model/FormBase.h"
#include "forms/Registry.h"

namespace ledger {

// Defined beside each form type with LEDGER_FORM_FACTORY.
std::unique_ptr<FormBase> makeFormFields();
std::unique_ptr<FormBase> makeFormSfields();
std::unique_ptr<FormBase> makeFormCondenses();
std::unique_ptr<FormBase> makeFormX12s();

namespace netfile {

void installFilingForms() {
  installFormMaker("Field", makeFormFields);
  installFormMaker("Sfield", makeFormSfields);
  installFormMaker("Condense", makeFormCondenses);
  installFormMaker("X12", makeFormX12s);
}

}  // namespace netfile
}  // namespace ledger
