#pragma once
// Newfoundland and Labrador's constants table of the 428 frame, shared by its forms.
#include "forms/provincial/common/Form428.h"

namespace ledger {
class FieldData;
}

namespace ledger::prov {

struct Schedule2_428;
struct Worksheet428;
struct Schedule11_428;
struct FamilyIncomeChart;

const Jurisdiction428& newfoundland428();
// The amounts of its schedule 2, which the multiple-jurisdiction schedule shares.
const Schedule2_428& newfoundlandS2();

// The amounts and rates of the worksheet, which the multiple-jurisdiction
// worksheet shares.
const Worksheet428& newfoundlandWS();
// Its schedule 11's amounts (NL(S11)), shared the same way.
const Schedule11_428& newfoundlandS11();

// The low-income tax reduction, the same on NL428 and NL428MJ but for their
// line numbers. The family income: the taxpayer's column, with the spouse's
// for a resident spouse of the year with the spouse amount claimed whose net
// income is shown.
double nlFamilyIncome(const FamilyIncomeChart& c);
// The reductions for a spouse and for an eligible dependant (`dependant`,
// the amount claimed for one), for a form whose basic reduction is claimed
// (`claimed`); each stores its amount on the line being calculated, or "0".
void nlSpouseReduction(bool claimed);
void nlDependantReduction(bool claimed, double dependant);
// The income threshold: higher with either of those reductions.
double nlThreshold(double spouseReduction, double dependantReduction);
inline constexpr double kNLThresholdSingle = 20354;
// The entry checks of both forms: lines 61860 and 61870 exclude each other
// (an entry of 0 always goes in), line 61820 is at most 75,000.
bool nlEntryValid(FieldData& f);

}  // namespace ledger::prov
