#pragma once
// British Columbia's constants table for the shared 428 frame, read by the
// British Columbia worksheet and schedules.

#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

struct Worksheet428;
struct Schedule2_428;
struct TuitionSchedule11;

const Jurisdiction428& britishColumbia428();

// The British Columbia worksheet's amounts and rates, which
// its multiple-jurisdiction worksheet shares.
const Worksheet428& britishColumbiaWS();
// Its schedule 2's amounts (BC(S2)), shared the same way.
const Schedule2_428& britishColumbiaS2();
// Its schedule 11's amounts (BC(S11)), shared the same way.
const TuitionSchedule11& britishColumbiaS11();

}  // namespace ledger::prov
