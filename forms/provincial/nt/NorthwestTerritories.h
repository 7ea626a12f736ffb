#pragma once
// The Northwest Territories' constants table of the 428 frame, shared by its
// forms.
#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

const Jurisdiction428& northwestTerritories428();

}  // namespace ledger::prov
