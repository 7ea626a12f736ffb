#pragma once
// The change of marital status during the year, asked on Schedule 5 and
// again on each dependant's copy of Schedule 5A: whether and when the status
// changed, and whether and when the couple separated.

#include "engine/field/FieldTypes.h"
#include "forms/common/FieldRows.h"

namespace ledger::maritalChange {

inline constexpr FieldSpec kRows[] = {
    rows::text("line55220", 1, "55220 Marital status changed").under("Change of marital status"),
    rows::date("marital_status_month", kMonth, 1, "Date of the change: month"),
    rows::date("marital_status_day", kDay, 1, "Date of the change: day"),
    rows::text("line55290", 1, "55290 Separated"),
    rows::date("marital_status_month1", kMonth, 1, "Date of separation: month"),
    rows::date("marital_status_day1", kDay, 1, "Date of separation: day"),
};

}  // namespace ledger::maritalChange
