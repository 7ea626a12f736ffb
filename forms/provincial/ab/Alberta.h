#pragma once
// Alberta's constants table for the shared 428 frame, read by the Alberta
// worksheet and schedules.

#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

struct Worksheet428;
struct Schedule2_428;
struct Schedule11_428;

const Jurisdiction428& alberta428();

// The Alberta worksheet's amounts and rates, which
// its multiple-jurisdiction worksheet shares.
const Worksheet428& albertaWS();
// Its schedule 11's amounts (AB(S11)), shared the same way.
const Schedule11_428& albertaS11();
// Its schedule 2's amounts (AB(S2)), shared the same way.
const Schedule2_428& albertaS2();

}  // namespace ledger::prov
