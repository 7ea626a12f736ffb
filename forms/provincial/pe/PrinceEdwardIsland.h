#pragma once
// Prince Edward Island's constants table of the 428 frame, shared by its forms.
#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

struct Worksheet428;

const Jurisdiction428& princeEdwardIsland428();

// Line 58230, the amount for young children: this much for each month.
inline constexpr double kPEYoungChildMonth = 100;

// The amounts and rates of the worksheet, which the multiple-jurisdiction
// worksheet shares.
const Worksheet428& princeEdwardIslandWS();

}  // namespace ledger::prov
