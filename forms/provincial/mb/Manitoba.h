#pragma once
// Manitoba's constants table for the shared 428 frame, read by the Manitoba
// worksheet and schedules, and Manitoba's own amounts and rules that the
// resident form MB428 and the multiple-jurisdiction form MB428MJ share: the
// political contribution credit, the labour-sponsored funds cap and the
// family tax benefit.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/common/CalcList.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/CreditsAfterTax.h"
#include "forms/provincial/common/Form428.h"

namespace ledger::prov {

struct Worksheet428;
struct Schedule11_428;
struct Schedule2_428;

const Jurisdiction428& manitoba428();

// The Manitoba worksheet's amounts, rates and political chart, which its
// multiple-jurisdiction worksheet shares.
const Worksheet428& manitobaWS();
// Its schedule 11's amounts (MB(S11)), shared the same way.
const Schedule11_428& manitobaS11();
// Its schedule 2's amounts (MB(S2)), shared the same way.
const Schedule2_428& manitobaS2();

// The minimum tax carryover and the additional tax for minimum tax
// purposes are half the federal amounts.
inline constexpr double kMBMinimumTaxShare = 0.5;

// The political contribution credit: the worksheet's chart up to the
// ceiling, the maximum above it.
inline constexpr double kMBContributionsCeiling = 2325;
inline constexpr double kMBContributionCreditMax = 1000;
// 75 % of the first 400, 50 % of the next 350, 33.33 % of the next 1,575.
const std::vector<ContributionBand>& manitobaContributionBands();

// Line 60800, the labour-sponsored funds tax credit, is an entry of at
// most 1,800: false (with the message shown) above it.
inline constexpr double kMBLabourFundsMax = 1800;
bool labourFundsEntryValid(double entry);

// The family tax benefit: 2,065 for each of the basic, spouse, dependant
// and age amounts and the spouse's age amount transferred; 2,752 for the
// spouse's disability amount transferred and for each person counted on
// lines 60720 to 60760; less 9 % of net income, at the bankruptcy factor.
inline constexpr double kMBBenefitAmount = 2065;
inline constexpr double kMBBenefitDisability = 2752;
inline constexpr double kMBBenefitIncomeRate = 0.09;

// An empty result is the rule's "0" (stored as "0" by `storeRule`).
// The spouse amount counts while the return is a couple's and the
// Manitoba spouse amount is more than half a dollar.
std::optional<double> benefitForSpouse(double spouseAmount);
std::optional<double> benefitForDependant(double dependantAmount);
// The age amount for a taxpayer 65 or older (T1WS line 30100_line1).
std::optional<double> benefitForAge();
inline const char* const kBenefitAgeSource = "T1WS+line30100_line1";
// The spouse's age amount counts when part of it is transferred: the
// spouse's age amount is above what the spouse's income left over needs.
std::optional<double> benefitForSpouseAge(double spouseAge, double incomeLeft, double transferred);
// The spouse's disability amount counts when the transfer is more than the
// tuition amount in it.
std::optional<double> benefitForSpouseDisability(double spouseDisability, double transferred, double tuition);
// The net income of the benefit: T1 line 23600 with the bankruptcy
// periods' net incomes of APPENDIX when it marks a bankruptcy, not below 0.
double benefitNetIncome();
std::vector<std::string> benefitNetIncomeSources();
// Lines 60720_1, 60740_1 and 60760_1 (the one being calculated): the
// number of persons on the line before it at 2,752 each.
void benefitCountCell();
inline const char* const kBenefitCounts[3] = {"line60720", "line60740", "line60760"};
// Line 10: the amounts of lines 1 to 4 (named after `prefix`), 60700,
// 60710 and the three counts'.
double benefitTotal(const std::string& prefix);
std::vector<std::string> benefitTotalSources(const std::string& prefix);
// The benefit: the total less the income's part, not below 0, at the
// bankruptcy factor.
double benefitAmount(double total, double reduction);

// The family tax benefit's rows of page `page`, their names after
// `prefix` ("" on MB428, "A_" on MB428MJ) where the forms name them by
// their place ("line1", "line10" ...); the children's rows after them.
void addFamilyBenefitRows(FieldList& out, int page, const std::string& prefix, const std::string& heading);

// The credits of forms T1256, T1256-1, T1256-2 and T1241, each taken off
// the tax left, in that order; `tax` names the tax before the first and
// after each (MB428 lines 68 to 76, MB428MJ lines 34 to 42).
using ManitobaCreditChain = std::array<const char*, 5>;
void addFormCreditRows(FieldList& out, int page, const ManitobaCreditChain& tax);
struct ManitobaFormCredit {
  const char* line;   // "line60830"
  const char* form;   // "T1256"
  const char* field;  // "line7"
};
inline constexpr ManitobaFormCredit kManitobaFormCredits[4] = {
    {"line60830", "T1256", "line7"},
    {"line60850", "T12561", "line6"},
    {"line60860", "T12562", "line14"},
    {"line60920", "T1241", "line8"},
};
// Their lines after tax: each credit the amount of its form, each tax the
// one before less the credit between, not below 0.
constexpr std::array<AfterTaxLine, 8> formCreditLines(const ManitobaCreditChain& tax) {
  std::array<AfterTaxLine, 8> out{};
  for (std::size_t k = 0; k < 4; ++k) {
    const ManitobaFormCredit& fc = kManitobaFormCredits[k];
    out[2 * k] = copyLine(fc.line, fc.field, fc.form);
    out[2 * k + 1] = lessLine(tax[k + 1], tax[k], fc.line);
  }
  return out;
}

}  // namespace ledger::prov
