#pragma once
// Saskatchewan's constants table of the 428 frame, shared by its forms.
#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

struct Worksheet428;

const Jurisdiction428& saskatchewan428();

// The amounts of Saskatchewan's own credit lines 58210 (for each dependent
// child born in 2001 or later) and 58220 (with a federal age amount).
inline constexpr double kSKChildAmount = 6094;
inline constexpr double kSKSeniorSupplement = 1292;

// The Saskatchewan worksheet's amounts and rates, which
// its multiple-jurisdiction worksheet shares.
const Worksheet428& saskatchewanWS();

}  // namespace ledger::prov
