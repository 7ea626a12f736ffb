#pragma once
// New Brunswick's constants table of the 428 frame, shared by its forms,
// and New Brunswick's own amounts and rules that the resident form NB428
// and the multiple-jurisdiction form NB428MJ share.
#include <string>
#include <vector>

#include "forms/provincial/common/Form428.h"

namespace ledger {
class FieldData;
}

namespace ledger::prov {

struct Worksheet428;
struct Schedule2_428;
struct TuitionSchedule11;

const Jurisdiction428& newBrunswick428();

// The New Brunswick worksheet's amounts, rates and political chart, which
// its multiple-jurisdiction worksheet shares.
const Worksheet428& newBrunswickWS();
// Its schedule 2's amounts (NB(S2)), shared the same way.
const Schedule2_428& newBrunswickS2();
// Its schedule 11's amounts (NB(S11)), shared the same way.
const TuitionSchedule11& newBrunswickS11();

// The minimum tax carryover and the additional tax for minimum tax
// purposes are 57 % of the federal amounts.
inline constexpr double kNBMinimumTaxShare = 0.57;
// The low-income tax reduction: 665 for each of the basic, spouse and
// dependant reductions, 1,330 at most.
inline constexpr double kNBReduction = 665;
inline constexpr double kNBReductionMax = 1330;
// The political contribution credit: the worksheet's chart up to the
// ceiling, the maximum above it.
inline constexpr double kNBContributionsCeiling = 1075;
inline constexpr double kNBContributionCreditMax = 500;
// Line 61670, the labour-sponsored venture capital tax credit.
inline constexpr double kNBLabourCreditMax = 2000;

// The entry checks both tax forms make: line 61560 (the reduction the
// spouse passes over) and line 61570 (the basic reduction) exclude each
// other, an entry of 0 always accepted; line 61670 is at most 2,000. False
// with the message shown; true for every other field.
bool newBrunswickEntryValid(FieldData& f);

// Line 61560 of both forms, a spouse field read in the spouse's return: the
// unused low-income tax reduction of the form the spouse files on (NB428MJ
// line 53 while the spouse's income is allocated among jurisdictions, NB428
// line 81 otherwise), and its sources.
double spouseUnusedReduction();
std::vector<std::string> spouseUnusedReductionSources();

// The reductions of lines 61570 to 61590 added up, at most 1,330 (NB428
// line 71, NB428MJ line 42), and their sources.
double newBrunswickReductionTotal();
std::vector<std::string> newBrunswickReductionTotalSources();

// The rows both tax forms word alike: the mark of a spouse in prison with
// line 61560, the reduction the spouse passes over; and the reductions of
// lines 61570 to 61590.
void addSpouseReductionRows(FieldList& out, int page);
void addNewBrunswickReductionRows(FieldList& out, int page);

}  // namespace ledger::prov
