#pragma once
// Yukon's constants table of the 428 frame, shared by its forms.
#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

struct Schedule2_428;
struct Worksheet428;
struct TuitionSchedule11;

const Jurisdiction428& yukon428();
// The amounts of its schedule 2, which the multiple-jurisdiction schedule shares.
const Schedule2_428& yukonS2();

// The amounts and rates of the worksheet, which the multiple-jurisdiction
// worksheet shares.
const Worksheet428& yukonWS();
// Its schedule 11's amounts (YT(S11)), shared the same way.
const TuitionSchedule11& yukonS11();

}  // namespace ledger::prov
