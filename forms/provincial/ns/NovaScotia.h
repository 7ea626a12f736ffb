#pragma once
// Nova Scotia's constants table of the 428 frame, shared by its forms, and
// Nova Scotia's own amounts and rules that the resident form NS428 and the
// multiple-jurisdiction form NS428MJ share.
#include <optional>
#include <string>
#include <vector>

#include "forms/common/CalcList.h"
#include "forms/provincial/common/Form428.h"

namespace ledger {
class FieldData;
}

namespace ledger::prov {

struct Schedule2_428;
struct Schedule11_428;

const Jurisdiction428& novaScotia428();
// The Nova Scotia schedule 2's amounts (NS(S2)), which its
// multiple-jurisdiction schedule shares.
const Schedule2_428& novaScotiaS2();
// Its schedule 11's amounts (NS(S11)), shared the same way.
const Schedule11_428& novaScotiaS11();

// The worksheet's supplements of a low taxable income: 3,000 added to the
// basic, spouse and dependant amounts less 6 % of the taxable income above
// 25,000, and 1,465 added to the age amount less 2.93 % of it. The amounts
// with their supplements are at most the amount plus its supplement.
inline constexpr double kNSSupplement = 3000;
inline constexpr double kNSAgeSupplement = 1465;
inline constexpr double kNSSupplementThreshold = 25000;
inline constexpr double kNSSupplementRate = 0.06;
inline constexpr double kNSAgeSupplementRate = 0.0293;
// The spouse's or dependant's net income counts at least this: the spouse
// and dependant amounts start from the basic amount plus it.
inline constexpr double kNSIncomeFloor = 848;

// Line 58230, the amount for young children: this much for each month.
inline constexpr double kNSYoungChildMonth = 100;

// The minimum tax carryover and the additional tax for minimum tax
// purposes are 57.5 % of the federal amounts.
inline constexpr double kNSMinimumTaxShare = 0.575;
// The low-income tax reduction: 300 for each of the basic, spouse and
// dependant reductions, 165 a dependent child.
inline constexpr double kNSReduction = 300;
inline constexpr double kNSReductionPerChild = 165;
// The food bank tax credit for farmers: a quarter of the value donated.
inline constexpr double kNSFoodBankRate = 0.25;
inline constexpr double kNSContributionMax = 750;

// Line 61950 is the entry of a taxpayer 14 or older: false (with the
// message shown) for a younger one; true for every other field.
bool novaScotiaEntryValid(FieldData& f);
// The spouse's reduction, with the basic one, for a spouse of the year
// who is not in prison (the copy's `spouse_in_prison`), lives in Canada,
// whose net income is shown and whose amount is claimed; its sources but
// the basic reduction's line.
std::optional<double> novaScotiaSpouseReduction(double basic);
std::vector<std::string> novaScotiaSpouseReductionSources();
// The dependant's reduction, with the basic one, while T1 line 30400 is
// claimed.
std::optional<double> novaScotiaDependantReduction(double basic);
// The political contribution credit: 75 % of the contributions, at most 750.
double novaScotiaContributionCredit(double contributions);
// The labour-sponsored venture capital credit: 20 % of the cost, at most 2,000.
double novaScotiaLabourCredit(double cost);
// The age tax credit: 1,000 for a taxpayer 65 or older (T1WS line
// 30100_line1) whose taxable income is below 23,999.50.
std::optional<double> novaScotiaAgeCredit(double taxable);
inline const char* const kNSAgeCreditSource = "T1WS+line30100_line1";

// The list of children under 6 of page 3: name, relationship, date of
// birth and the months claimed ("child<k>_month1"), then their total.
void addNovaScotiaChildRows(FieldList& out, int page);
double novaScotiaChildMonths();
std::vector<std::string> novaScotiaChildMonthSources();

}  // namespace ledger::prov
