#pragma once
// A small registry for the catalogue, addForm and recalculation tests:
//   "ID"    D, one copy: ReFile
//   "T1"    D: line10100, total (sum of SLIPS box14), spouse_income (spouse
//           field), line22900, line31000, line30000 (init_value "12069")
//   "SLIPS" N, several copies: box14, doubled (2 x box14), atIndex (the
//           calculationFormIndex its init_value saw)
//   "LATE"  N, deferred: outside (always), inner (internal, = T1 line10100)
//   "S3"    N: line19200, line19900
//   "KID"   C, child form: no copy at start-up
#include <string>

#include "engine/model/Taxpayer.h"

namespace ledger::testing {

void registerCatalogueForms(Taxpayer& t);
// The catalogue of those forms, CR LF lines.
std::string catalogueFormsList();
// Calls of LATE's init_value since the last reset.
int& lateInitValues();

}  // namespace ledger::testing
