#pragma once
// Newfoundland and Labrador's constants table of the 428 frame, shared by its forms.
#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

const Jurisdiction428& newfoundland428();

}  // namespace ledger::prov
