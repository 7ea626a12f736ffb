#pragma once
// British Columbia's constants table for the shared 428 frame, read by the
// British Columbia worksheet and schedules.

#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

const Jurisdiction428& britishColumbia428();

}  // namespace ledger::prov
