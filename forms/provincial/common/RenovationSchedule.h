#pragma once
// The rows the seniors' home renovation schedules share ("BC(S12)",
// "NB(S12)"): the table of expenditures, its total less the amounts taken
// off it, and the address of the eligible dwelling.

#include "forms/common/CalcList.h"

namespace ledger::prov {

// Rows 1 to `rows` of the table ("date1", "name1", "GST1", "desc1",
// "amount1", ...), then lines 1 to 4.
void addExpenditureRows(FieldList& out, int rows);
// The mark of the return's address and the three address lines.
void addDwellingRows(FieldList& out);

}  // namespace ledger::prov
