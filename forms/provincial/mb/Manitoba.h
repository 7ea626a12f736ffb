#pragma once
// Manitoba's constants table for the shared 428 frame, read by the Manitoba
// worksheet and schedules.

#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

const Jurisdiction428& manitoba428();

}  // namespace ledger::prov
