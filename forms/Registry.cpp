#include "forms/Registry.h"

#include "engine/FormBase.h"
#include "engine/Taxpayer.h"

namespace ledger {

void registerAllForms(Taxpayer& t) {
  t.add_form(std::make_unique<FormBLANKs>(), "BLANK");
}

}  // namespace ledger
