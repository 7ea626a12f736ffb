#pragma once
// Small forms that exercise the engine without the real tax forms.
#include <string>

#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"

namespace ledger::testing {

// "SLIP" (multi-copy), "TOT" (single), "ON428"/"AB428" (provincial),
// "T2203", "SPOUSE" (spouse fields), "CHAIN" (a long chain and a wide fan),
// "LOOP" (a cycle whose value keeps changing), "LATER" (deferred),
// "DIAMOND" (a change reaching a field two ways, passed on in dependency order).
void registerTestForms(Taxpayer& t);
std::string testCatalogue();
// How often TOT line15000 was calculated since the last reset.
int& totalRecalculations();
// How often TOT line10100 (the sum of the slips) was calculated.
int& sumRecalculations();
// How often TOT's reads of its text "label" and of "floor" (line10400 held at
// 0 or more) were calculated.
int& labelRecalculations();
int& floorRecalculations();
// How often TOT reacted to a change of one of its fields (Form_Change),
// and to which field last.
int& totReactions();
std::string& totReactedTo();
// How often SLIP "doubled" (twice its own copy's box14) was calculated, in any copy.
int& doubledRecalculations();
// How often DIAMOND "c" was calculated.
int& diamondJoins();

}  // namespace ledger::testing
