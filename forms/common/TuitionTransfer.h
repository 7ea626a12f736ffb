#pragma once
// Whom a student's tuition transfer goes to, one rule for the federal
// Schedule 11 and every provincial and territorial schedule 11. A married or
// common-law student's unused amount goes to the spouse or common-law partner
// unless the student designates a parent or grandparent instead: the box
// beside the transfer line (federal line 32700, provincial line 59200, or the
// line a multiple-jurisdiction schedule numbers it) records that designation.
// Left as it comes, the spouse's schedule 2 takes the transfer; ticked (any
// text), no schedule of the spouse takes it.

#include <string>
#include <string_view>

#include "engine/cascade/CalcReads.h"

namespace ledger::tuition {

// The box's text leaves the transfer to the spouse.
inline bool leftToSpouse(std::string_view boxText) { return boxText.empty(); }

// The box beside the transfer line, a declared source of the calculation
// (a field of this copy, or of copy 0 of `form`), leaves the transfer to the
// spouse.
inline bool goesToSpouse(std::string_view mark, std::string_view form = {}) {
  return fieldTextIs(mark, form, {});
}

// The box's wording beside the transfer of line `line` ("32700", "59200").
std::string designationLabel(std::string_view line);

}  // namespace ledger::tuition
