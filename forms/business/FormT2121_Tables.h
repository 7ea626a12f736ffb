#pragma once
// Form T2121's tables: its income and expense lines, the layout of its
// capital cost allowance areas, vehicle charts and home lines. Internal to
// the form's sources.

#include "forms/business/FormT2042.h"

namespace ledger::t2121 {

using farm::Line;

inline constexpr const char* kIncome[] = {"income1", "income2", "income3", "income4",
                                          "income5", "income6", "income7"};
inline constexpr const char* kIncomeLabels[] = {
    "Fish products (including those used personally)", "Other marine products", "Grants, credits and rebates",
    "Subsidies", "Compensation for loss of fishing income or property", "Sharesperson income",
    "Other fishing income"};

// The thirteen expense lines of the subtotal (with the repairs and line
// 9270, other expenses).
inline constexpr Line kExpenseLines[] = {
    {"line9138", "9138 Bait, ice, salt"},
    {"line9062", "9062 Crew shares"},
    {"line9224", "9224 Fuel costs (except for motor vehicles)"},
    {"line9136", "9136 Gear"},
    {"line8690", "8690 Insurance"},
    {"line8710", "8710 Interest and bank charges"},
    {"line8523", "8523 Meals and entertainment (allowable part only)"},
    {"line8760", "8760 Business taxes, licences and memberships"},
    {"line9281", "9281 Motor vehicle expenses (not including CCA)"},
    {"line8810", "8810 Office expenses"},
    {"line9137", "9137 Nets and traps"},
    {"line8860", "8860 Legal, accounting and other professional fees"},
    {"line9060", "9060 Salaries, wages and benefits (including employer's contributions)"},
};

// Areas B to E of three rows on page 4 with whole-dollar totals, the charts
// on page 5 (one leased vehicle), the home lines on page 3.
inline constexpr capital_cost::AreasLayout kAreas{
    3, "personal_part", "business_part", "Personal part", "Business part", true, {4, 4, 4, 4}};
inline constexpr vehicle::ChartsLayout kCharts{5, true, true, false};
inline constexpr vehicle::HomeLayout kHome{3, "home_other_expenses", false,
                                              "Business-use-of-home expenses", "line e"};

// The fields every copy has from its creation, while the form waits for its
// first use: what the return and the child forms read. The rest is declared
// on first use.
void addFirstFields(FieldList& out);
void addInternalFields(FieldList& out);

}  // namespace ledger::t2121
