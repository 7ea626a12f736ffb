#pragma once
// Nunavut's constants table of the 428 frame, shared by its forms.
#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

const Jurisdiction428& nunavut428();

}  // namespace ledger::prov
