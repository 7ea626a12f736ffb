#pragma once
// Ontario's constants table for the shared 428 frame, read by the Ontario
// worksheet and schedules.

#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

const Jurisdiction428& ontario428();

}  // namespace ledger::prov
