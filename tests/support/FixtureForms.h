#pragma once
// Small forms that exercise the engine, its operations and the tax file
// without the real tax forms: one set, which every suite registers.
//
//   "ID"      identification: filing marks, amendment dates, names, birth
//             date, marital boxes (an option group), an option pair, the
//             provinces the jurisdiction rule reads, a spouse field
//   "TOT"     one copy: entered amounts, the slips' first copy and their sums,
//             a total (line15000), text, percent, flag and SIN reads, a note
//             that keeps its blanks; reacts to its changes
//   "SLIP"    several copies: entries, a percentage share with a scaled
//             amount, a same-copy calculation, a spouse field reading the
//             other return's first slip, and a "motor" box for a "MOTOR"
//             child (slot 3)
//   "OWNER"   a statement whose "motor" box adds a "MOTOR" child (slot 3)
//   "MOTOR"   the child: reads its parent, writes its claim into an owner
//   "CLIST"   several copies with copy-local links (catalogue type "C")
//   "ON428", "AB428", "AB428MJ" (10 % of a TOT amount), "T2203" and the
//             other provincial and multiple-jurisdiction sheets, which only
//             hold an entry
//   "SPOUSE"  reads the other return's total
//   "CHAIN"   a long chain and a wide fan; "LOOP" a cycle whose value keeps
//             changing; "DIAMOND" a change reaching a field two ways, passed
//             on in dependency order
//   "LATER"   deferred, with an internal field; counts its initial values
//   "CARRY", "S6", "S5A"  forms a tax file carries over or takes afresh
#include <array>
#include <span>
#include <string>

#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"

namespace ledger::testing {

// A calculated field a suite adds to a shared form: its method (which reads
// through fieldValue and stores through FormData::store) and what it reads.
struct FixtureCalc {
  const char* field;
  void (*calculate)();
  std::array<const char*, 2> sources{};
};
// What one suite adds to a shared form, where the field would break another
// suite's tests: its rows, declared after the shared ones, and calculations.
struct FixtureAddition {
  const char* form;
  std::span<const FieldSpec> rows;
  std::span<const FixtureCalc> calcs;
};

// What the suites' tests hold the shared forms to where they ask different
// things of one field; each suite gives its own (see its registration).
struct FixtureChoices {
  // TOT line10100 works out the sum of the slips' box14; otherwise it is
  // entered, as a file's amount is.
  bool totSumsSlips = false;
  // The TOT amount the 10 % provincial forms read.
  const char* provincialBase = "line15000";
  // SLIP share: box14 at the slip's percentage; otherwise the scaled amount.
  bool shareOfBox14 = false;
  // Fields of the suite's own on the shared forms; the array outlives the
  // suite's engines.
  std::span<const FixtureAddition> additions{};
  // More provincial forms of the 10 % kind, registered after the shared set
  // (the suite's catalogue lists them after the shared one).
  std::span<const char* const> moreProvincialForms{};
};

void registerFixtureForms(Taxpayer& t, const FixtureChoices& choices);
std::string fixtureCatalogue();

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
// How often the deferred form "LATER" received its initial values.
int& laterInitCount();

}  // namespace ledger::testing
