#pragma once
// Form T2125: the statement of business or professional activities, one copy
// per business. Internal to the form's two sources: the copy class and its
// field tables.

#include <span>

#include "engine/model/FormData.h"
#include "forms/common/BlockCalls.h"
#include "forms/common/CapitalCost.h"
#include "forms/common/FilingLines.h"
#include "forms/common/VehicleCharts.h"
#include "forms/common/CalcList.h"

namespace ledger::t2125 {

// Area A's eight class rows, areas B to E of four rows, the charts on page 6
// with a second leased vehicle.
inline constexpr int kClassRows = 8;
inline constexpr capital_cost::AreasLayout kAreas{
    4, "personal_part", "business_part", "Personal part", "Business part", true, {5, 5, 5, 6}};
inline constexpr vehicle::ChartsLayout kCharts{6, true, true, true};
inline constexpr vehicle::HomeLayout kHome{4, "other_expenses1", true,
                                              "Part 7 - Calculation of business-use-of-home expenses", "line Q"};

// The fields every copy has from its creation, while the form waits for its
// first use: what the return and the child forms read.
std::span<const FieldSpec> firstFields();
// The rest, declared on first use.
const FieldList& internalFields();

// Numbered fields of the statement: partners 1 to 8, web addresses 1 to 5,
// other partnership deductions 1 to 5, home expenses 1 to 7.
inline constexpr int kPartners = 8;
inline constexpr int kWebsites = 5;
inline constexpr int kPartnershipDeductions = 5;

}  // namespace ledger::t2125
