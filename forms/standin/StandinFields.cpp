// The fields that built forms read from forms not built yet, one row per
// field: form, field, type, wording, sub-type, decimals, default. A row
// that needs more of its page (a tick box, the inner column, a heading, no
// page at all) is written `Row{...}` with the builder after it. When a form is
// built its rows may go; a field that a built form starts to read from a form
// still standing in is added as one row (anywhere; rows are kept by form).
#include "engine/FieldTypes.h"
#include "forms/standin/StandinForm.h"

namespace ledger {

namespace {

using Row = StandinField;

// The farm programs' accounting methods, as their statements store them.
constexpr Choice kAccountingMethods[] = {{"1", "Accrual"}, {"2", "Cash"}};

const StandinField kRows[] = {
    // ---- read by T2203 Part 5: each jurisdiction's tax on the income allocated to it
    {"NL428MJ", "line62", kMoney, "Line 62 Newfoundland and Labrador tax"},
    {"PE428MJ", "line69", kMoney, "Line 69 Prince Edward Island tax"},
    {"NS428MJ", "line66", kMoney, "Line 66 Nova Scotia tax"},
    {"NB428MJ", "line60", kMoney, "Line 60 New Brunswick tax"},
    {"YT428MJ", "line31", kMoney, "Line 31 Yukon tax"},
    {"NT428MJ", "line31", kMoney, "Line 31 Northwest Territories tax"},
    {"NU428MJ", "line30", kMoney, "Line 30 Nunavut tax"},
    // ---- read by the Yukon forms
    {"YT428MJ", "line28", kMoney, "Line 28 Yukon tax on income allocated to Yukon"},
    // ---- read by the Nunavut forms
    // ---- read by the Newfoundland and Labrador forms
    // ---- read by the New Brunswick forms
    // ---- read by the Nova Scotia forms
    {"NS428MJ", "line60", kMoney, "Line 60 Nova Scotia tax after line 59"},
    {"NS428MJ", "line62", kMoney, "Line 62 Nova Scotia tax after line 61"},
    // ---- read by the credit forms limited by the provincial tax
    {"NL428MJ", "line32", kMoney, "Line 32 Newfoundland and Labrador tax before the direct equity tax credit"},
    {"NL428MJ", "line34", kMoney, "Line 34 Newfoundland and Labrador tax before the resort property investment tax credit"},
    {"NB428MJ", "line58", kMoney, "Line 58 New Brunswick tax before the small business investor tax credit"},
    {"NS428MJ", "line58", kMoney, "Line 58 Nova Scotia tax before the equity tax credit"},
    // ---- read by the British Columbia credit forms
    // ---- read by the Saskatchewan forms
    // ---- read or pointed at by the review checks
    {"NS428MJ", "line62150", kMoney, "62150 Value of agricultural products donated to food banks"},
    {"NS428MJ", "line60999", kMoney, "60999 Number of dependent children"},
    {"NS428MJ", "line61950", kMoney, "61950 Basic reduction"},
    {"NU428MJ", "line62290", kMoney, "62290 Volunteer firefighters' tax credit"},
    {"NU428MJ", "line20", kMoney, "Line 20 Nunavut tax after line 19"},
    {"PE428MJ", "line60999", kMoney, "60999 Number of dependants"},
    {"PE428MJ", "line63370", kMoney, "63370 Basic reduction"},
    {"PE428MJ", "line63360", kMoney, "63360 Net income of your spouse or common-law partner for the low-income tax reduction"},
    {"NL428MJ", "line61860", kMoney, "61860 Net income of your spouse or common-law partner for the low-income tax reduction"},
    {"NL428MJ", "line61870", kMoney, "61870 Basic reduction"},
    {"NL428MJ", "line26", kMoney, "Line 26 Newfoundland and Labrador tax before credits"},
    {"NS428MJ", "child1_month1", kNumber, "Child 1: number of months in 2019 the child was under 6"},
    {"NS428MJ", "child1_year", kNumber, "Child 1: year of birth"},
    {"PE428MJ", "child1_months", kNumber, "Child 1: number of months in 2019 the child was under 6"},
    {"PE428MJ", "child1_year", kNumber, "Child 1: year of birth"},
    {"NS428MJ", "child2_month1", kNumber, "Child 2: number of months in 2019 the child was under 6"},
    {"NS428MJ", "child2_year", kNumber, "Child 2: year of birth"},
    {"PE428MJ", "child2_months", kNumber, "Child 2: number of months in 2019 the child was under 6"},
    {"PE428MJ", "child2_year", kNumber, "Child 2: year of birth"},
    {"NS428MJ", "child3_month1", kNumber, "Child 3: number of months in 2019 the child was under 6"},
    {"NS428MJ", "child3_year", kNumber, "Child 3: year of birth"},
    {"PE428MJ", "child3_months", kNumber, "Child 3: number of months in 2019 the child was under 6"},
    {"PE428MJ", "child3_year", kNumber, "Child 3: year of birth"},
    {"NS428MJ", "child4_month1", kNumber, "Child 4: number of months in 2019 the child was under 6"},
    {"NS428MJ", "child4_year", kNumber, "Child 4: year of birth"},
    {"PE428MJ", "child4_months", kNumber, "Child 4: number of months in 2019 the child was under 6"},
    {"PE428MJ", "child4_year", kNumber, "Child 4: year of birth"},
    {"NS428MJ", "child5_month1", kNumber, "Child 5: number of months in 2019 the child was under 6"},
    {"NS428MJ", "child5_year", kNumber, "Child 5: year of birth"},
    {"PE428MJ", "child5_months", kNumber, "Child 5: number of months in 2019 the child was under 6"},
    {"PE428MJ", "child5_year", kNumber, "Child 5: year of birth"},
    {"MB(S2)MJ", "line1", kMoney, "Line 1 Age amount of your spouse or common-law partner (line 35200 of Schedule 2)"},
    {"MB(S2)MJ", "line2", kMoney, "Line 2 Pension income amount of your spouse or common-law partner (line 35500 of Schedule 2)"},
    {"MB(S2)MJ", "line3", kMoney, "Line 3 Disability amount of your spouse or common-law partner (line 35700 of Schedule 2)"},
    {"MB(S2)MJ", "line4", kMoney, "Line 4 Tuition amount transferred from your spouse or common-law partner"},
    {"MB(S2)MJ", "line8_1", kMoney, "Line 8 Spouse's income not covered by the spouse's credits"},
    {"NB(S2)MJ", "line1", kMoney, "Line 1 Age amount of your spouse or common-law partner (line 35200 of Schedule 2)"},
    {"NB(S2)MJ", "line2", kMoney, "Line 2 Pension income amount of your spouse or common-law partner (line 35500 of Schedule 2)"},
    {"NB(S2)MJ", "line3", kMoney, "Line 3 Disability amount of your spouse or common-law partner (line 35700 of Schedule 2)"},
    {"NL(S2)MJ", "line1", kMoney, "Line 1 Age amount of your spouse or common-law partner (line 35200 of Schedule 2)"},
    {"NL(S2)MJ", "line2", kMoney, "Line 2 Pension income amount of your spouse or common-law partner (line 35500 of Schedule 2)"},
    {"NL(S2)MJ", "line3", kMoney, "Line 3 Disability amount of your spouse or common-law partner (line 35700 of Schedule 2)"},
    {"NS(S2)MJ", "line1", kMoney, "Line 1 Age amount of your spouse or common-law partner (line 35200 of Schedule 2)"},
    {"NS(S2)MJ", "line2", kMoney, "Line 2 Pension income amount of your spouse or common-law partner (line 35500 of Schedule 2)"},
    {"NS(S2)MJ", "line3", kMoney, "Line 3 Disability amount of your spouse or common-law partner (line 35700 of Schedule 2)"},
    {"NT(S2)MJ", "line1", kMoney, "Line 1 Age amount of your spouse or common-law partner (line 35200 of Schedule 2)"},
    {"NT(S2)MJ", "line2", kMoney, "Line 2 Pension income amount of your spouse or common-law partner (line 35500 of Schedule 2)"},
    {"NT(S2)MJ", "line3", kMoney, "Line 3 Disability amount of your spouse or common-law partner (line 35700 of Schedule 2)"},
    {"ON(S2)MJ", "line1", kMoney, "Line 1 Age amount of your spouse or common-law partner (line 35200 of Schedule 2)"},
    {"ON(S2)MJ", "line2", kMoney, "Line 2 Pension income amount of your spouse or common-law partner (line 35500 of Schedule 2)"},
    {"ON(S2)MJ", "line3", kMoney, "Line 3 Disability amount of your spouse or common-law partner (line 35700 of Schedule 2)"},
    {"PE(S2)MJ", "line1", kMoney, "Line 1 Age amount of your spouse or common-law partner (line 35200 of Schedule 2)"},
    {"PE(S2)MJ", "line2", kMoney, "Line 2 Pension income amount of your spouse or common-law partner (line 35500 of Schedule 2)"},
    {"PE(S2)MJ", "line3", kMoney, "Line 3 Disability amount of your spouse or common-law partner (line 35700 of Schedule 2)"},
    {"NU(S2)MJ", "line2", kMoney, "Line 2 Age amount of your spouse or common-law partner (line 35200 of Schedule 2)"},
    {"NU(S2)MJ", "line3", kMoney, "Line 3 Pension income amount of your spouse or common-law partner (line 35500 of Schedule 2)"},
    {"NU(S2)MJ", "line4", kMoney, "Line 4 Disability amount of your spouse or common-law partner (line 35700 of Schedule 2)"},
    {"YT(S2)MJ", "line1", kMoney, "Line 1 Age amount of your spouse or common-law partner (line 35200 of Schedule 2)"},
    {"YT(S2)MJ", "line3", kMoney, "Line 3 Pension income amount of your spouse or common-law partner (line 35500 of Schedule 2)"},
    {"YT(S2)MJ", "line4", kMoney, "Line 4 Disability amount of your spouse or common-law partner (line 35700 of Schedule 2)"},
    // ---- end of the review checks' rows
    {"YT428MJ", "line25", kMoney, "Line 25 Yukon tax before credits"},
    {"NT428MJ", "line20", kMoney, "Line 20 Northwest Territories tax on income allocated to the Northwest Territories"},
    {"NB428MJ", "line26", kMoney, "Line 26 New Brunswick tax before the foreign tax credit"},
    // ---- read by the credit blocks of T2203
    {"NL(WS)MJ", "line58080_line7", kMoney, "Line 7 Age amount (line 58080)"},
    {"NL(WS)MJ", "line58440_line5", kMoney, "Line 5 Disability amount supplement (line 58440)"},
    {"NL(S2)MJ", "line9", kMoney, "Line 9 Amounts transferred from your spouse or common-law partner (line 58640)"},
    {"NL(S11)MJ", "line13", kMoney, "Line 13 Tuition and education amounts claimed this year (line 58560)"},
    {"PE(WS)MJ", "line58080_line7", kMoney, "Line 7 Age amount (line 58080)"},
    {"PE(WS)MJ", "line58440_line5", kMoney, "Line 5 Disability amount supplement (line 58440)"},
    {"PE(S2)MJ", "line9", kMoney, "Line 9 Amounts transferred from your spouse or common-law partner (line 58640)"},
    {"PE(S11)MJ", "line10", kMoney, "Line 10 Tuition and education amounts claimed this year (line 58560)"},
    {"NS(WS)MJ", "line58040_line9", kMoney, "Line 9 Basic personal amount (line 58040)"},
    {"NS(WS)MJ", "line58080_line15", kMoney, "Line 15 Age amount (line 58080)"},
    {"NS(WS)MJ", "line58120_line13", kMoney, "Line 13 Spouse or common-law partner amount (line 58120)"},
    {"NS(WS)MJ", "line58160_line13", kMoney, "Line 13 Amount for an eligible dependant (line 58160)"},
    {"NS(WS)MJ", "line58440_line5", kMoney, "Line 5 Disability amount supplement (line 58440)"},
    {"NS(S2)MJ", "line9", kMoney, "Line 9 Amounts transferred from your spouse or common-law partner (line 58640)"},
    {"NS(S11)MJ", "line13", kMoney, "Line 13 Tuition and education amounts claimed this year (line 58560)"},
    {"NB(WS)MJ", "line58080_line7", kMoney, "Line 7 Age amount (line 58080)"},
    {"NB(WS)MJ", "line58440_line5", kMoney, "Line 5 Disability amount supplement (line 58440)"},
    {"NB(S2)MJ", "line9", kMoney, "Line 9 Amounts transferred from your spouse or common-law partner (line 58640)"},
    {"NB(S11)MJ", "line12", kMoney, "Line 12 Tuition and education amounts claimed this year (line 58560)"},
    {"ON(S2)MJ", "line8", kMoney, "Line 8 Amounts transferred from your spouse or common-law partner (line 58640)"},
    {"ON(S11)MJ", "line5", kMoney, "Line 5 Tuition and education amounts claimed this year (line 58560)"},
    {"MB(S2)MJ", "line9", kMoney, "Line 9 Amounts transferred from your spouse or common-law partner (line 58640)"},
    {"YT(S2)MJ", "line10", kMoney, "Line 10 Amounts transferred from your spouse or common-law partner (line 58640)"},
    {"YT(S11)MJ", "line10", kMoney, "Line 10 Tuition and education amounts claimed this year (line 58560)"},
    {"NT(WS)MJ", "line58080_line7", kMoney, "Line 7 Age amount (line 58080)"},
    {"NT(WS)MJ", "line58440_line5", kMoney, "Line 5 Disability amount supplement (line 58440)"},
    {"NT(S2)MJ", "line9", kMoney, "Line 9 Amounts transferred from your spouse or common-law partner (line 58640)"},
    {"NT(S11)MJ", "line13", kMoney, "Line 13 Tuition and education amounts claimed this year (line 58560)"},
    {"NU(WS)MJ", "line58080_line7", kMoney, "Line 7 Age amount (line 58080)"},
    {"NU(WS)MJ", "line58440_line5", kMoney, "Line 5 Disability amount supplement (line 58440)"},
    {"NU(S2)MJ", "line10", kMoney, "Line 10 Amounts transferred from your spouse or common-law partner (line 58640)"},
    {"NU(S11)MJ", "line17", kMoney, "Line 17 Tuition and education amounts claimed this year (line 58560)"},
    {"PE428MJ", "total_children_months", kNumber, "Total number of months of young children"},
    {"NS428MJ", "total_month", kNumber, "Total number of months of young children"},
    {"NU428MJ", "child1_name", kText, "Child 1: name"},
    {"NU428MJ", "child1_year", kNumber, "Child 1: year of birth"},
    {"NU428MJ", "child2_name", kText, "Child 2: name"},
    {"NU428MJ", "child2_year", kNumber, "Child 2: year of birth"},
    {"NU428MJ", "child3_name", kText, "Child 3: name"},
    {"NU428MJ", "child3_year", kNumber, "Child 3: year of birth"},
    {"NU428MJ", "child4_name", kText, "Child 4: name"},
    {"NU428MJ", "child4_year", kNumber, "Child 4: year of birth"},
    {"NU428MJ", "child5_name", kText, "Child 5: name"},
    {"NU428MJ", "child5_year", kNumber, "Child 5: year of birth"},
    {"NU428MJ", "child6_name", kText, "Child 6: name"},
    {"NU428MJ", "child6_year", kNumber, "Child 6: year of birth"},
    {"NU428MJ", "child7_name", kText, "Child 7: name"},
    {"NU428MJ", "child7_year", kNumber, "Child 7: year of birth"},
    {"NU428MJ", "child8_name", kText, "Child 8: name"},
    {"NU428MJ", "child8_year", kNumber, "Child 8: year of birth"},
    {"NU428MJ", "child9_name", kText, "Child 9: name"},
    {"NU428MJ", "child9_year", kNumber, "Child 9: year of birth"},
    {"NU428MJ", "child10_name", kText, "Child 10: name"},
    {"NU428MJ", "child10_year", kNumber, "Child 10: year of birth"},
    // Read by the provincial forms (428, worksheets, 479).
    {"NS428MJ", "line62400", kMoney, "62400 Nova Scotia volunteer firefighters and ground search and rescue tax credit", 0, "0"},
    {"NS428MJ", "line27", kMoney, "Line 27 Amount from line 26"},
    {"PE428MJ", "line63510", kMoney, "63510 Prince Edward Island volunteer firefighter tax credit"},
    {"PE428MJ", "line60", kMoney, "Line 60 Prince Edward Island tax after line 59"},
    // ---- entered on the statements, taken over by carry-forward
    // ---- read by T1A: the restricted farm loss of each farming statement
};

}  // namespace

std::span<const StandinField> allStandinFields() { return kRows; }

}  // namespace ledger
