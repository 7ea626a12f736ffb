// Form AB428, Alberta tax and credits: the shared 428 frame with Alberta's
// amounts and five-bracket chart and the shared tax after credits (to line
// 58), then Alberta's own lines: the political contribution credit, the
// Alberta tax of line 61 (which reaches T1 line 42800 through T1206), and the
// Alberta credit of line 64 that the return adds to line 47900.
#include <algorithm>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/provincial/ab/Alberta.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"

namespace ledger {

using namespace prov;

namespace {
// Alberta's lines after the tax on taxable income, from line 48, with its
// share of the federal minimum tax amounts (lines 61540 and 55).
const TaxAfterCredits kAfterCredits{.first = 48,
                                    .minimumTaxShare = 0.35,
                                    .name = "Alberta",
                                    .copy = TaxAfterCredits::Copy::BeforeCredits,
                                    .copyPage = 3,
                                    .additionalLess114 = true,
                                    .provincial = true};
}  // namespace

const Jurisdiction428& prov::alberta428() {
  // Line 58440's base amount; with the worksheet's supplement, its most.
  constexpr double kDisability = 14940;
  static const Jurisdiction428 j{
      .code = "AB",
      .number = "5009-C",
      .basic = 19369,
      .spouseBase = 19369,
      .spouseCap = 19369,
      .pensionMax = 1491,
      .disability = kDisability,
      .disabilityMax = kDisability + albertaWS().supplementMax,
      .medicalMax = 2503,
      .donationLowRate = 0.10,
      .donationHighRate = 0.21,
      .credits =
          {
              {"line58200"}, {"line58240", nullptr}, {"line58280", nullptr}, {"line58300", nullptr},
              {"line58305", nullptr}, {"line58330", nullptr}, {"line58360"}, {"line58400"},
              {"line58440"}, {"line58480"}, {"line58520"}, {"line58560"}, {"line58600"},
              {"line58640"},
          },
      .subtotal = "line24",
      .subtotalCopy = "line25",
      .rateField = "line32",
      .rateDefault = "10",
      .donationLow = "line34",
      .donationLowBase = "line34_1",
      .donationHigh = "line35",
      .donationHighBase = "line35_1",
      .taxable = "line38",
      .taxOnIncome = "line46",
      .s2Transfer = "line9",
      .s11Claim = "line13",
      .chart = {{0, 0.10, 0},
                {131220, 0.12, 13122},
                {157464, 0.13, 16271},
                {209952, 0.14, 23095},
                {314928, 0.15, 37791}},
      .dependantIncomeOnS5A = true,
      .creditPage = 1,
      .medicalPage = 2,
      .chartPage = 2,
      .afterCredits = &kAfterCredits,
  };
  return j;
}

namespace {

// The year's Alberta constants of its own lines.
constexpr double kContributionsCeiling = 2300;    // line 60: above it the maximum
constexpr double kContributionCreditMax = 1000;
constexpr double kAlbertaCreditMax = 60000;       // line 64

}  // namespace

class FormAB428 : public AtStartCopy<FormAB428, Form428> {
 public:
  FormAB428() : AtStartCopy(alberta428()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  // ---- after the tax after credits (page 3)
  void line60_cal();
  void line61_cal() { store(atLeastZero(amount("line58") - amount("line60"))); }
  void line64_1_cal() { store(std::min(amount("line60070") + amount("line63"), kAlbertaCreditMax)); }
  void line64_cal() { store(amount("line64_1")); }
};

// Contributions above the chart's last band earn the whole credit.
void FormAB428::line60_cal() {
  if (amount("line60030") > kContributionsCeiling) {
    store(kContributionCreditMax);
    return;
  }
  const std::string ws = alberta428().worksheet();
  store(amount("line60_chart1_col1_line7", ws) + amount("line60_chart1_col2_line7", ws) +
        amount("line60_chart1_col3_line7", ws));
}

FieldList FormAB428::buildFields() {
  FieldList f;
  Form428::addFields(alberta428(), f);
  Form428::addTaxAfterCreditsFields(alberta428(), f);
  f.row("line55").label("55 Alberta additional tax for minimum tax purposes (35 % of the federal amount below)");
  addPoliticalRows(f, "AB",
                   {.contributions = "line60030", .credit = "line60", .page = 3,
                    .worksheet = "provincial worksheet; maximum $1,000"});
  f.money("line61", 3, "61 Alberta tax (line 58 minus line 60; if negative, enter 0)");
  f.money("line60070", 3, "60070 Alberta stock savings plan tax credit").within("Alberta credits").inner();
  f.money("line63", 3, "63 Other Alberta credit").inner();
  f.money("line64_1", 3, "Line 60070 plus line 63 (maximum $60,000)").inner();
  f.money("line64", 3, "64 Alberta credits (maximum $60,000)");
  return f;
}

CalcList FormAB428::buildCalcs() {
  using F = FormAB428;
  CalcList c;
  const Jurisdiction428& j = alberta428();
  Form428::addCalcs(j, c);
  const std::string ws = j.worksheet();
  Form428::addTaxAfterCreditsCalcs(j, c);
  c.add("line60", &F::line60_cal,
        {"line60030", sourceKey(ws, "line60_chart1_col1_line7"), sourceKey(ws, "line60_chart1_col2_line7"),
         sourceKey(ws, "line60_chart1_col3_line7")});
  c.add("line61", &F::line61_cal, {"line58", "line60"});
  c.add("line64_1", &F::line64_1_cal, {"line60070", "line63"});
  c.add("line64", &F::line64_cal, {"line64_1"});
  return c;
}

class FormAB428s : public AtStartType<FormAB428> {
 public:
  FormAB428s() : AtStartType("AB428", "5009-C") {}
};

LEDGER_FORM_FACTORY(FormAB428s)

}  // namespace ledger
