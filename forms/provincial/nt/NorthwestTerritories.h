#pragma once
// The Northwest Territories' constants table of the 428 frame, shared by its
// forms.
#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

struct Schedule2_428;
struct Worksheet428;
struct Schedule11_428;

const Jurisdiction428& northwestTerritories428();
// The amounts of its schedule 2, which the multiple-jurisdiction schedule shares.
const Schedule2_428& northwestTerritoriesS2();

// The amounts and rates of the worksheet, which the multiple-jurisdiction
// worksheet shares.
const Worksheet428& northwestTerritoriesWS();
// Its schedule 11's amounts (NT(S11)), shared the same way.
const Schedule11_428& northwestTerritoriesS11();

}  // namespace ledger::prov
