/*
 * Flips the engine's current taxpayer index: 0 gives 1, anything else 0.
 */
#include "engine/model/Couple.h"

#include "engine/model/Engine.h"

namespace ledger {

int getSpouse() { return engine().currTaxpayer == 0 ? 1 : 0; }
int getSavedTaxpayer() { return engine().taxpayerNumber == 1 ? -1 : getSpouse(); }

}  // namespace ledger
