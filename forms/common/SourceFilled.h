#pragma once
// Whether a declared source holds anything, for the rules that tell an
// empty line from any entry: an amount (0 included), a ticked box, a chosen
// code.

#include <string_view>

#include "engine/cascade/CalcReads.h"

namespace ledger {

// A field of this copy, or of copy 0 of `form`, as a calculation reads it.
inline bool filled(std::string_view field, std::string_view form = {}) {
  return !fieldValue(field, form).text().empty();
}

}  // namespace ledger
