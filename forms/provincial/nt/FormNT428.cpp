// Form NT428, Northwest Territories tax and credits: the shared 428 frame
// with the territory's amounts, the shared lines after the tax on taxable
// income, then the political contribution tax credit (line 58) and the
// Northwest Territories tax (line 59), which reaches T1 line 42800 through
// T1206.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/nt/NorthwestTerritories.h"

namespace ledger {

using namespace prov;

namespace {

// The jurisdiction table keeps a pointer to this object, so it must have static lifetime; a local
// would leave that pointer dangling.
const TaxAfterCredits kAfterCredits{.first = 47, .minimumTaxShare = 0.45, .name = "Northwest Territories"};

// Political contributions: the first 100 in full, the worksheet's chart up
// to 900, the maximum above.
constexpr double kContributionsInFull = 100;
constexpr double kContributionsCeiling = 900;
// Equals what the worksheet's chart gives at the ceiling, 100 + 50 % of (900 - 100) = 500, so the
// credit does not jump there. A change to the ceiling, the rate or the first amount has to change
// this too.
constexpr double kContributionCreditMax = 500;

}  // namespace

// Built on the first call and shared afterwards. Building it calls northwestTerritoriesWS(), and
// the NT(S11) and NT(S2) tables call this function while they are built, so the worksheet's table
// must not call back here: re-entering a static's initialization is undefined.
const Jurisdiction428& prov::northwestTerritories428() {
  // Line 58440's base amount; with the worksheet's supplement, its most.
  constexpr double kDisability = 12011;
  // With the worksheet's supplement of 4909 the most is 16920. In the chart below, each band's
  // third number is the rounded tax on the bands under it: 43137 x 5.9 % = 2545, then 2545 + 43140
  // x 8.6 % = 6255. Changing a threshold or rate means reworking the later ones.
  static const Jurisdiction428 j{
      .code = "NT",
      .number = "5012-C",
      .basic = 14811,
      .spouseBase = 14811,
      .spouseCap = 0,
      .pensionMax = 1000,
      .disability = kDisability,
      .disabilityMax = kDisability + northwestTerritoriesWS().supplementMax,
      .medicalMax = 2352,
      .donationLowRate = 0.059,
      .donationHighRate = 0.1405,
      .credits =
          {
              {"line58200"}, {"line58240", nullptr}, {"line58280", nullptr}, {"line58300", nullptr},
              {"line58305", nullptr}, {"line58360"}, {"line58400"}, {"line58440"}, {"line58480"},
              {"line58520"}, {"line58560"}, {"line58600"}, {"line58640"},
          },
      .subtotal = "line23",
      .subtotalCopy = "line24",
      .rateField = "line31",
      .rateDefault = "5.9",
      .donationLow = "line33",
      .donationLowBase = "line33_1",
      .donationHigh = "line34",
      .donationHighBase = "line34_1",
      .taxable = "line37",
      .taxOnIncome = "line45",
      .s2Transfer = "line9",
      .s11Claim = "line13",
      .chart = {{0, 0.059, 0}, {43137, 0.086, 2545}, {86277, 0.122, 6255}, {140267, 0.1405, 12842}},
      .creditPage = 1,
      .medicalPage = 1,
      .chartPage = 2,
      .afterCredits = &kAfterCredits,
  };
  return j;
}

class FormNT428 : public AtStartCopy<FormNT428, Form428> {
 public:
  FormNT428() : AtStartCopy(northwestTerritories428()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void line58_cal();
  void line59_cal() { store(atLeastZero(amount("line56") - amount("line58"))); }
};

// Contributions of 500 take the worksheet's 100 + 50 % of 400 = 300. At exactly 100 both the first
// branch and the chart's base give 100.
void FormNT428::line58_cal() {
  const double x = amount("line62550");
  if (x <= kContributionsInFull)
    store(x);
  else if (x <= kContributionsCeiling)
    store(amount("line58_line7", northwestTerritories428().worksheet()));
  else
    store(kContributionCreditMax);
}

FieldList FormNT428::buildFields() {
  FieldList f;
  const Jurisdiction428& j = northwestTerritories428();
  Form428::addFields(j, f);
  Form428::addTaxAfterCreditsFields(j, f);
  f.money("line61520_1", 2, "Dividend tax credit: other amount").inner();
  addPoliticalRows(f, "NT",
                   {.contributions = "line62550", .credit = "line58", .page = 2,
                    .worksheet = "territorial worksheet", .cents = true});
  f.money("line59", 2, "59 Northwest Territories tax: line 56 minus line 58 (if negative, enter 0)");
  return f;
}

CalcList FormNT428::buildCalcs() {
  using F = FormNT428;
  CalcList c;
  const Jurisdiction428& j = northwestTerritories428();
  Form428::addCalcs(j, c);
  Form428::addTaxAfterCreditsCalcs(j, c);
  c.add("line58", &F::line58_cal, {"line62550", sourceKey(j.worksheet(), "line58_line7")});
  c.add("line59", &F::line59_cal, {"line56", "line58"});
  return c;
}

class FormNT428s : public AtStartType<FormNT428> {
 public:
  FormNT428s() : AtStartType("NT428", "5012-C") {}
};

LEDGER_FORM_FACTORY(FormNT428s)

}  // namespace ledger
