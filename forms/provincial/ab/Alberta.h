#pragma once
// Alberta's constants table for the shared 428 frame, read by the Alberta
// worksheet and schedules.

#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

const Jurisdiction428& alberta428();

}  // namespace ledger::prov
