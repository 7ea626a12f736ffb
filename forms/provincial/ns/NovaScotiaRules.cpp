// Nova Scotia's own rules that the resident and the multiple-jurisdiction
// tax forms share.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/common/SourceFilled.h"
#include "forms/provincial/common/CoupleCredit.h"
#include "forms/provincial/ns/NovaScotia.h"

namespace ledger::prov {

namespace {

// The contribution and labour credits are each cost times rate, cut off at a cap, so the caps bite
// at 1,000 of contributions (750) and 10,000 of cost (2,000).
constexpr double kContributionRate = 0.75;
constexpr double kLabourRate = 0.2;
constexpr double kLabourMax = 2000;
constexpr double kAgeCredit = 1000;
constexpr double kAgeCreditIncome = 23999.5;  // below it
constexpr int kReductionMinimumAge = 14;      // line 61950

}  // namespace

bool novaScotiaEntryValid(FieldData& f) {
  if (nameOf(f) != "line61950") return true;
  // Only the year of birth is compared, so a taxpayer who turns 14 at any time in the tax year
  // passes: for tax year 2020, 2006 is accepted and 2007 refused.
  if (getFieldValue("DOB_year", "ID", "0").num() > currTaxYear - kReductionMinimumAge) {
    setMsgBox("You must be 14 or older to claim line 61950.");
    return false;
  }
  return true;
}

std::optional<double> novaScotiaSpouseReduction(double basic) {
  // The basic reduction only opens the gate; its size does not change the 300. Net income is
  // tested as shown text, not as a number, so a displayed zero still qualifies while a blank does
  // not.
  const bool qualifies = !filled("spouse_in_prison") && basic != 0 && spouseOfTheYear() && spouseAmountClaimed() &&
                         !filled("spouseNonResident", "APPENDIX") &&
                         !fieldShownText("spouse_net_income", "ID").empty();
  if (qualifies) return kNSReduction;
  return std::nullopt;
}

// Keep this list in step with the conditions of novaScotiaSpouseReduction. The caller adds its own
// basic reduction line, which reaches that function as an argument.
std::vector<std::string> novaScotiaSpouseReductionSources() {
  return {"spouse_in_prison",     "ID+married",          "ID+common_law",
          "ID+widowed",           "APPENDIX+marriedThisYear", "APPENDIX+commonLawThisYear",
          "T1+claim30300",        "T1+spouse_claim30300", "APPENDIX+spouseNonResident",
          "ID+spouse_net_income"};
}

std::optional<double> novaScotiaDependantReduction(double basic) {
  if (basic != 0 && fieldValue("line30400", "T1").num() != 0) return kNSReduction;
  return std::nullopt;
}

double novaScotiaContributionCredit(double contributions) {
  return std::min(contributions * kContributionRate, kNSContributionMax);
}

double novaScotiaLabourCredit(double cost) { return std::min(cost * kLabourRate, kLabourMax); }

// The comparison is strict: 23,999.49 gets the full 1,000, 23,999.50 gets no value at all rather
// than a zero.
std::optional<double> novaScotiaAgeCredit(double taxable) {
  if (fieldValue("line30100_line1", "T1WS").num() != 0 && taxable < kAgeCreditIncome) return kAgeCredit;
  return std::nullopt;
}

// The five rows and the month names built here must match novaScotiaChildMonthSources, or a
// child's months drop out of the total.
void addNovaScotiaChildRows(FieldList& f, int page) {
  for (int k = 1; k <= 5; ++k) {
    auto name = addChildRows(f, page, k, "", false);
    if (k == 1) name.under("Amount for young children: children under 6 years of age");
    f.add("child" + std::to_string(k) + "_month1", kMonth, nullptr, page, nullptr,
          childWording(k) + "number of months claimed");
  }
  f.add("total_month", kNumber, nullptr, page, nullptr, "Total months claimed");
}

std::vector<std::string> novaScotiaChildMonthSources() {
  std::vector<std::string> out;
  for (int k = 1; k <= 5; ++k) out.push_back("child" + std::to_string(k) + "_month1");
  return out;
}

// Adds the months of all children together, so 12 and 5 give 17.
double novaScotiaChildMonths() {
  double v = 0;
  for (const std::string& line : novaScotiaChildMonthSources()) v += fieldValue(line).num();
  return v;
}

}  // namespace ledger::prov
