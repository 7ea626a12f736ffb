// Manitoba's own rules that the resident and the multiple-jurisdiction tax
// forms share.
#include <string>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/common/LineBasics.h"
#include "forms/provincial/mb/Manitoba.h"

namespace ledger::prov {

namespace {

// A spouse amount of at most half a dollar counts as none.
constexpr double kSpouseAmountFloor = 0.5;

}  // namespace

// The last number of a band is the credit already earned below it: 400 at 75 % gives 300, and 350
// more at 50 % brings it to 475. A change to one band's limits or rate therefore changes that
// number in the bands after it. The list is built once, on the first call, and the reference stays
// valid afterwards.
const std::vector<ContributionBand>& manitobaContributionBands() {
  static const std::vector<ContributionBand> bands{
      {0, 400, "75", nullptr, 0}, {400, 750, "50", nullptr, 300}, {750, kMBContributionsCeiling, "33.33", "2", 475}};
  return bands;
}

// Exactly 1,800 passes. The entry itself is left as it is; the caller acts on the result. The
// message spells the limit out, so it must change together with `kMBLabourFundsMax`.
bool labourFundsEntryValid(double entry) {
  if (entry <= kMBLabourFundsMax) return true;
  setMsgBox("Line 60800 can't be more than $1,800.");
  return false;
}

std::optional<double> benefitForSpouse(double spouseAmount) {
  if (marriedOnID() && spouseAmount > kSpouseAmountFloor) return kMBBenefitAmount;
  return std::nullopt;
}

// Unlike the spouse's rule, this has no half-dollar floor and no test of marital status.
std::optional<double> benefitForDependant(double dependantAmount) {
  if (dependantAmount != 0) return kMBBenefitAmount;
  return std::nullopt;
}

// Tests the worksheet's amount, not an age. `kBenefitAgeSource` names the same field for the
// declarations, so the two must stay in step.
std::optional<double> benefitForAge() {
  if (fieldValue("line30100_line1", "T1WS").num() != 0) return kMBBenefitAmount;
  return std::nullopt;
}

// With a spouse's age amount of 3,000 and 1,000 of income left, a transfer other than zero gives
// 2,065; with 3,000 of income left it gives nothing, since the comparison is strict.
std::optional<double> benefitForSpouseAge(double spouseAge, double incomeLeft, double transferred) {
  if (marriedOnID() && spouseAge != 0 && spouseAge > incomeLeft && transferred != 0) return kMBBenefitAmount;
  return std::nullopt;
}

// A transfer of 5,000 with 5,000 of tuition in it gives nothing, as no part of it comes from
// disability; 5,001 gives the full 2,752.
std::optional<double> benefitForSpouseDisability(double spouseDisability, double transferred, double tuition) {
  if (marriedOnID() && spouseDisability != 0 && transferred > tuition && transferred != 0)
    return kMBBenefitDisability;
  return std::nullopt;
}

double benefitNetIncome() {
  double bankrupt = 0;
  // The mark is tested as text, so whatever is written in it counts, even a "0". Without it the
  // two bankruptcy incomes are ignored, even if filled in.
  if (!fieldValue("preBankrupt", "APPENDIX").text().empty())
    bankrupt = fieldValue("inBankruptcyNetIncome", "APPENDIX").num() +
               fieldValue("postBankruptcyNetIncome", "APPENDIX").num();
  // The floor applies to the sum, so a loss on the return offsets the bankruptcy incomes: -5,000
  // and 8,000 give 3,000, not 8,000.
  return atLeastZero(fieldValue("line23600", "T1").num() + bankrupt);
}

// Names every field `benefitNetIncome` reads, the mark included, since setting or clearing it
// alone changes the result.
std::vector<std::string> benefitNetIncomeSources() {
  return {"T1+line23600", "APPENDIX+preBankrupt", "APPENDIX+inBankruptcyNetIncome", "APPENDIX+postBankruptcyNetIncome"};
}

// The floor comes before the factor: 4,130 less 1,800 leaves 2,330, which a factor of 0.5 makes
// 1,165.
double benefitAmount(double total, double reduction) { return atLeastZero(total - reduction) * bankruptRate(); }

void benefitCountCell() {
  const std::string& name = nameOf(FormFrame::lineWorkedOut());
  // Dropping the last two characters turns "line60720_1" into "line60720", so this may only be
  // bound to cells named after their count line plus "_1". Three persons there store 8,256.
  FormData::store(fieldValue(std::string_view(name).substr(0, name.size() - 2)).num() * kMBBenefitDisability);
}

std::vector<std::string> benefitTotalSources(const std::string& prefix) {
  std::vector<std::string> out;
  for (const char* line : {"line1", "line2", "line3", "line4"}) out.push_back(prefix + line);
  out.push_back("line60700");
  out.push_back("line60710");
  for (const char* count : kBenefitCounts) out.push_back(std::string(count) + "_1");
  return out;
}

// Adds the very list given out as its sources, so a line added there is both summed and watched.
double benefitTotal(const std::string& prefix) {
  double v = 0;
  for (const std::string& line : benefitTotalSources(prefix)) v += fieldValue(line).num();
  return v;
}

void addFamilyBenefitRows(FieldList& f, int page, const std::string& prefix, const std::string& heading) {
  f.money(prefix + "line1", page, "1 Basic amount", "0").under(heading).inner();
  f.money(prefix + "line2", page, "2 Amount for your spouse or common-law partner").inner();
  f.money(prefix + "line3", page, "3 Amount for an eligible dependant").inner();
  f.money(prefix + "line4", page, "4 Age amount for yourself (if you were born in 1954 or earlier)").inner();
  f.whole("line60700", page, "60700 Age amount transferred from your spouse or common-law partner").inner();
  f.whole("line60710", page, "60710 Disability amount transferred from your spouse or common-law partner").inner();
  for (const char* count : kBenefitCounts) {
    const std::string line = count;
    f.add(line, kNumber, nullptr, page, nullptr, lineNumber(line) + " Number of dependants").inner();
    // The wording repeats the amount of `kMBBenefitDisability` as text; a new amount has to be
    // entered in both places.
    f.money(line + "_1", page, "Line " + lineNumber(line) + " multiplied by $2,752").inner();
  }
  f.money(prefix + "line10", page, "10 Add lines 1 to 4, 60700, 60710 and the amounts for lines 60720 to 60760");
  f.money(prefix + "line11", page, "11 9 % of the net income below");
  f.money(prefix + "line11_1", page, "Net income from line 23600 of your return (if negative, enter 0)").inner();
  f.money(prefix + "line12", page, "12 Manitoba family tax benefit amount: line 10 minus line 11 (if negative, enter 0)");
  for (int n = 1; n <= 5; ++n) {
    auto name = addChildRows(f, page, n, "", false);
    // The heading goes over the first child's rows only, so it covers all five without being
    // repeated.
    if (n == 1) name.under("Dependants for the family tax benefit");
    f.text("child" + std::to_string(n) + "_SIN", page, childWording(n) + "social insurance number");
  }
}

namespace {

// Matched by position with `kManitobaFormCredits`: reordering one without the other would put a
// credit's wording on another credit's line.
const char* const kFormCreditWording[4] = {
    "60830 Community enterprise development tax credit (form T1256)",
    "60850 Small business venture capital tax credit (form T1256-1)",
    "60860 Employee share purchase tax credit (form T1256-2)",
    "60920 Manitoba mineral exploration tax credit (form T1241)",
};

}  // namespace

void addFormCreditRows(FieldList& f, int page, const ManitobaCreditChain& tax) {
  for (std::size_t k = 0; k < 4; ++k) {
    // The tax after one credit is the tax before the next, which is why four credits need five
    // names. `tax[0]` gets no row here, so the form has to declare it itself.
    const std::string credit = kManitobaFormCredits[k].line, after = tax[k + 1];
    f.money(credit, page, kFormCreditWording[k]);
    std::string wording = lineNumber(after) + " Line " + lineNumber(tax[k]) + " minus line " + lineNumber(credit) +
                          " (if negative, enter 0)";
    // The last remainder is the final tax, so its wording says so.
    if (k == 3) wording = lineNumber(after) + " Manitoba tax: line " + lineNumber(tax[k]) + " minus line " +
                          lineNumber(credit) + " (if negative, enter 0)";
    f.money(after, page, wording);
  }
}

}  // namespace ledger::prov
