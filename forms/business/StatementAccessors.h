#pragma once
// The named accessors of the business and rental statements (T2125, T776):
// identification numbers, period, name and address, answers, partnership
// share, web sites, partners 1 to 8, and the value methods of the coded
// lines that always file ("$line8299" and the like). One closed table per
// form, built once.

#include "efile/core/NamedAccessors.h"
#include "engine/FormData.h"

namespace ledger::statement {

const AccessorTable<FormData>& t2125Accessors();
const AccessorTable<FormData>& t776Accessors();

}  // namespace ledger::statement
