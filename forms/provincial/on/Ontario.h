#pragma once
// Ontario's constants table for the shared 428 frame, read by the Ontario
// worksheet and schedules, and the year's Ontario rules that the resident
// forms (ON428, ON428-A, ON428WS) and the multiple-jurisdiction forms
// (ON428MJ, ON428-AMJ, ON(WS)MJ) both follow: the minimum tax share, the
// surtax, the tax reduction, the farmers' donation credit, the low-income
// credit's arithmetic and the health premium chart.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/model/FormData.h"
#include "forms/common/CalcList.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/Worksheet428.h"

namespace ledger::prov {

struct Schedule2_428;

const Jurisdiction428& ontario428();
// The resident spouse-transfer schedule's amounts, which the
// multiple-jurisdiction schedule takes too.
const Schedule2_428& ontarioS2();
// The resident worksheet's amounts and dividend rates, which the
// multiple-jurisdiction worksheet takes too.
const Worksheet428& ontarioWorksheet();

namespace ontario {

// The Ontario minimum tax carryover and additional tax for minimum tax
// purposes: this share of the federal amounts.
inline constexpr double kMinimumTaxRate = 0.3367;

// The surtax on the Ontario tax: 20 % of the tax above 4,740 plus 36 % of
// the tax above 6,067.
inline constexpr double kSurtaxFirst = 4740, kSurtaxFirstRate = 0.2;
inline constexpr double kSurtaxSecond = 6067, kSurtaxSecondRate = 0.36;
double surtaxFirstTier(double tax);
double surtaxSecondTier(double tax);

// The tax reduction: the basic amount plus an amount per dependant, times
// the share of the year, then doubled; what the tax leaves of that is the
// reduction.
inline constexpr double kReductionBasic = 244;
inline constexpr const char* kReductionBasicText = "244";
inline constexpr double kReductionPerDependant = 452;
inline constexpr double kReductionFactor = 2;

// The community food program donation credit for farmers.
inline constexpr double kFarmersCreditRate = 0.25;

// The low-income individuals and families tax credit: employment income at
// the lowest Ontario rate, at most 850, less 10 % of the individual adjusted
// net income above 30,000 or, for a couple, of the greater of that and the
// family's above 60,000. The thresholds and the rate are entries that start
// at these defaults.
inline constexpr double kLiftMaximum = 850;
inline constexpr const char* kLiftIndividualBase = "30000";
inline constexpr const char* kLiftFamilyBase = "60000";
inline constexpr const char* kLiftReductionRate = "10";
inline double liftCapped(double amount) { return std::min(amount, kLiftMaximum); }
inline double liftBeforeIncomeTest(double employment, double rate) { return liftCapped(employment * rate); }

// The low-income credit's page 1, which ON428-A and ON428-AMJ share: the
// employment amount at the lowest Ontario rate, the individual adjusted net
// income and the credit of a person without a spouse (lines 1 to 20). The
// forms differ only in the tax form whose lowest rate line 4 takes and in
// the net income and UCCB lines 6 and 10 read, which each form words and
// works out itself; page 2 (the couple) is each form's own.
class FormLiftCredit : public FormData {
 public:
  // Lines 1 to 20 in the form's order, with the wording of lines 4 and 6.
  static void addPageOneFields(FieldList& f, const std::string& rateLabel, const std::string& netIncomeLabel);
  // The rules of page 1 but lines 4, 6 and 10.
  static void addPageOneCalcs(CalcList& c);

  void line1_cal();
  void line2_cal();
  void line3_cal();
  void line5_cal();
  void line7_cal();
  void line8_cal();
  void line9_1_cal();
  void line9_cal();
  void line11_cal();
  void line12_1_cal();
  void line12_cal();
  void line13_cal();
  void line14_cal();
  void line15_cal();
  void line17_cal();
  void line19_1_cal();
  void line19_cal();
  void line20_cal();
};

// The health premium chart: in each band a base premium plus a share of the
// income above the band's floor; a flat premium between the bands.
struct PremiumBand {
  double floor, ceiling, rate, base;  // base: the premium below the band
};
inline constexpr PremiumBand kPremiumBands[] = {
    {20000, 25000, 0.06, 0},
    {36000, 38500, 0.06, 300},
    {48000, 48600, 0.25, 450},
    {72000, 72600, 0.25, 600},
    {200000, 200600, 0.25, 750},
};
inline constexpr int kPremiumRows = 5;
inline constexpr double kPremiumMaximum = 900;

// "OHP_line<row>_col<col>": the chart's cell; the premium of row 1 is its
// column 3, of the other rows their column 4.
std::string premiumCell(int row, int col);
std::string premiumOfRow(int row);

// The premium of the income on `chart`'s "OHP_line1", read from `chart`'s
// cells ("" for the form being calculated): the row of the band that holds
// the income, or the flat amount between and beyond the bands.
double healthPremium(const std::string& chart = {});
// Its sources on `chart` (own fields when it is "").
std::vector<std::string> healthPremiumSources(const std::string& chart = {});

// Which cells of the chart a form declares: all of them, only what another
// form reads (the income and each row's premium), or only the working cells.
enum class PremiumCells { All, Results, Working };
void addPremiumChartFields(FieldList& out, int page, PremiumCells which = PremiumCells::All);
// Works out the chart cell being calculated from the form's own cells.
void storePremiumCell();
// Binds `method` (which calls `storePremiumCell`) to every cell but the income.
template <class F>
void addPremiumChartCalcs(CalcList& c, void (F::*method)()) {
  for (int row = 1; row <= kPremiumRows; ++row) {
    c.add(premiumCell(row, 1), method, {"OHP_line1"});
    c.add(premiumCell(row, 2), method, {premiumCell(row, 1)});
    c.add(premiumCell(row, 3), method, {premiumCell(row, 2)});
    if (row > 1) c.add(premiumCell(row, 4), method, {premiumCell(row, 3), premiumCell(row, 1)});
  }
}

}  // namespace ontario

}  // namespace ledger::prov
