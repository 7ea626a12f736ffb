/*
 * Forwards each call to the engine's clearing code when its header is found at build time;
 * otherwise these functions do nothing.
 */
#include "storage/FormClearing.h"

#if __has_include("engine/Clearing.h")
#include "engine/Clearing.h"
#define LEDGER_ENGINE_CLEARING 1
#endif

namespace ledger {

void clearReturns() {
#ifdef LEDGER_ENGINE_CLEARING
  clearForms();
#endif
}

void recalSpouseFields() {
#ifdef LEDGER_ENGINE_CLEARING
  recal_spouse();
#endif
}

void addVisitedProvince(const std::string& code) {
#ifdef LEDGER_ENGINE_CLEARING
  addProv(code);
#endif
}

}  // namespace ledger
