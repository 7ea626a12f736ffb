#pragma once
// Short reads for calculation methods that read like the form: an amount of
// a declared source, a total over every copy of a form of the return, a
// ticked box, and the clamp at zero the forms write as "if negative, enter 0".

#include "engine/CalcReads.h"

namespace ledger::lines {

// A declared source: a field of this copy, or of copy 0 of `form`.
inline double amount(const char* field, const char* form = "") {
  return fieldValue(field, form).num();
}
// A field summed over every copy of a form of the return being calculated.
inline double total(const char* form, const char* field) { return fieldSumValue(field, form); }
// A check box (or any text) of a declared source holds something.
inline bool ticked(const char* field, const char* form = "") {
  return !fieldValue(field, form).text().empty();
}
inline double atLeastZero(double v) { return v < 0 ? 0 : v; }

}  // namespace ledger::lines
