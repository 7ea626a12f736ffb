#pragma once
// Prince Edward Island's constants table of the 428 frame, shared by its forms.
#include "forms/provincial/common/Form428.h"

namespace ledger {
class FieldData;
}

namespace ledger::prov {

struct Worksheet428;
struct Schedule11_428;

const Jurisdiction428& princeEdwardIsland428();

// Line 58230, the amount for young children: this much for each month.
inline constexpr double kPEYoungChildMonth = 100;

// The low-income tax reduction's amounts beyond the basic one (line 63370),
// the same on PE428 and PE428MJ, which name these lines alike. `claimed`:
// the form's basic reduction is claimed (on PE428, by a resident). Each
// stores its amount on the line being calculated, or "0" where it does not
// apply.
void peAgeReduction(bool claimed);          // line 63380, 65 or over
void peSpouseReduction(bool claimed);       // line 63390
void peSpouseAgeReduction();                // line 63400, with line 63390, a spouse of 65 or over
void peDependantReduction(bool claimed);    // line 63410, without line 63390
void peDependantsReduction(bool claimed);   // line 60999_1, for each dependant
// The basic reduction and those five added up.
double peReductionTotal();
// The entry checks of lines 63360 and 63370 on both forms: they exclude
// each other (an entry of 0 always goes in), and line 63360 needs a spouse.
bool peReductionEntryValid(FieldData& f);
// The rows of those lines on `page`, from the spouse's prison mark (the row
// given back, for a heading) to the reduction for dependants.
RowShow addPEReductionFields(FieldList& out, int page);

// The amounts and rates of the worksheet, which the multiple-jurisdiction
// worksheet shares.
const Worksheet428& princeEdwardIslandWS();
// Its schedule 11's amounts (PE(S11)), shared the same way.
const Schedule11_428& princeEdwardIslandS11();

}  // namespace ledger::prov
