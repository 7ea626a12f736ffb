// Form BC428, British Columbia tax and credits: the shared 428 frame with
// British Columbia's amounts and six-bracket chart (only the spouse and
// dependant amounts take the bankruptcy factor), its own credit lines (the
// caregiver amount, the farmers' food donation credit), then its tax after
// credits: the tax reduction for low incomes, the logging tax credit, the
// political contribution, employee investment and mining flow-through
// credits down to line 80, which reaches T1 line 42800 through T1206.
#include <algorithm>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/provincial/bc/BritishColumbia.h"
#include "forms/provincial/common/CreditsAfterTax.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"

namespace ledger {

using namespace prov;

namespace {
// British Columbia's lines after the tax on taxable income, from line 51,
// with its share of the federal minimum tax amounts (lines 61540 and 57).
const TaxAfterCredits kAfterCredits{
    .first = 51, .minimumTaxShare = 0.337, .name = "British Columbia", .page = 3, .provincial = true};
}  // namespace

const Jurisdiction428& prov::britishColumbia428() {
  // Line 58440's base amount; with the worksheet's supplement, its most.
  constexpr double kDisability = 8012;
  static const Jurisdiction428 j{
      .code = "BC",
      .number = "5010-C",
      .basic = 10682,
      .spouseBase = 10062,
      .spouseCap = 9147,
      .dependantCap = 9147,
      .pensionMax = 1000,
      .disability = kDisability,
      .disabilityMax = kDisability + britishColumbiaWS().supplementMax,
      .medicalMax = 2221,
      .donationLowRate = 0.0506,
      .donationHighRate = 0.168,
      .credits =
          {
              {"line58175", nullptr, "58175 Caregiver amount"},
              {"line58240", nullptr}, {"line58280", nullptr}, {"line58300", nullptr},
              {"line58305", nullptr}, {"line58315", nullptr}, {"line58316", nullptr},
              {"line58330", nullptr}, {"line58360"}, {"line58440"}, {"line58480"}, {"line58520"},
              {"line58560"}, {"line58600"}, {"line58640"},
          },
      .subtotal = "line25",
      .subtotalCopy = "line26",
      .rateField = "line33",
      .rateDefault = "5.06",
      .donationLow = "line35",
      .donationLowBase = "line35_1",
      .donationHigh = "line36",
      .donationHighBase = "line36_1",
      .taxable = "line41",
      .taxOnIncome = "line49",
      .s2Transfer = "line9",
      .s11Claim = "line10",
      .chart = {{0, 0.0506, 0},
                {40707, 0.077, 2060},
                {81416, 0.105, 5195},
                {93476, 0.1229, 6461},
                {113506, 0.147, 8923},
                {153900, 0.168, 14861}},
      .dependantIncomeOnS5A = true,
      .bankruptcyOnCredits = false,
      .creditPage = 1,
      .medicalPage = 2,
      .chartPage = 2,
      .taxPage = 3,
      .afterCredits = &kAfterCredits,
  };
  return j;
}

namespace {

// The year's British Columbia constants of its own lines.
constexpr double kFoodDonationRate = 0.25;         // line 58980
constexpr double kReductionBase = 464;             // line 61
constexpr double kReductionIncomeLimit = 33702;    // lines 61 and 62: from it no reduction
constexpr double kContributionsCeiling = 1150;     // line 73: above it the maximum
constexpr double kContributionCreditMax = 500;
constexpr double kInvestmentCreditMax = 2000;      // line 77

// British Columbia's tax reduction (the basic reduction less the rate on
// the income over the base) and the credits taken off in their order.
constexpr AfterTaxLine kAfterTaxLines[] = {
    lessLine("line64", "line62", "line63"),   copyLine("line66", "line66_1"),
    lessLine("line67_1", "line61", "line66"), copyLine("line67", "line67_1"),
    lessLine("line68", "line60", "line67"),   lessLine("line70", "line68", "line69"),
    copyLine("line71", "line70"),             lessLine("line74", "line71", "line73"),
    copyLine("line77", "line77_1"),           lessLine("line78", "line74", "line77"),
    copyLine("line68810", "line9", "T1231"),  lessLine("line80", "line78", "line68810"),
};
constexpr CreditsAfterTax kCreditsAfterTax{nullptr, kAfterTaxLines};

}  // namespace

class FormBC428 : public AtStartCopy<FormBC428, CreditsAfterTaxFrame<Form428>> {
 public:
  FormBC428() : AtStartCopy(kCreditsAfterTax, britishColumbia428()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  // ---- British Columbia's own credit lines
  void line58175_cal() { residentDependants("chart58175_line5", false); }
  void line58330_cal() { store(amount("line31300", "T1")); }
  void line58800_1_cal() { store(amount("line58800")); }
  void line58840_cal() { store(amount("line58800_1") * amount("line33")); }
  void line38_cal() { store(amount("line58840") + amount("line58969_1")); }
  void line58980_cal() { store(kFoodDonationRate * amount("line58980_1")); }
  void line61500_cal() { store(amount("line38") + amount("line58980")); }

  // ---- the tax reduction and what follows it (pages 3 and 4)
  // The tax reduction: 464 less 3.56 % of net income above 20,668, for a
  // net income below 33,702.
  void line61_cal() {
    if (amount("line23600_TOSI", "T1") < kReductionIncomeLimit)
      store(kReductionBase);
    else
      storeWhole(0);
  }
  void line62_cal() {
    const double income = amount("line23600_TOSI", "T1");
    if (income < kReductionIncomeLimit)
      store(income);
    else
      storeWhole(0);
  }
  void line66_1_cal() { store(amount("line64") * amount("line65")); }
  // The logging tax credit: a third of the British Columbia logging tax, at
  // most half the federal logging tax credit.
  void line69_cal() {
    store(std::min(amount("BCLoggingTax", "APPENDIX") / 3, amount("federal_logging_tax_credit", "T1") / 2));
  }
  void line73_cal();
  void line77_1_cal() { store(std::min(amount("line60450") + amount("line60470"), kInvestmentCreditMax)); }
};

// Contributions above the chart's last band earn the whole credit.
void FormBC428::line73_cal() {
  store(worksheetChartCredit(britishColumbia428(), "line73_col", amount("line60400"), kContributionsCeiling,
                             kContributionCreditMax));
}

FieldList FormBC428::buildFields() {
  FieldList f;
  Form428::addFields(britishColumbia428(), f);
  f.money("line58800_1", 2, "Amount from line 58800").within("Credits at the credit rate, with the farmers' food donation tax credit").inner();
  f.money("line38", 2, "38 Line 58840 plus line 58969");
  f.money("line58980_1", 2, "Qualifying farmers' food donations made in 2019").inner();
  f.row("line61500").label("61500 British Columbia non-refundable tax credits: line 38 plus line 58980");
  f.whole("line58980", 2, "58980 Farmers' food donation tax credit (25 % of the donations)");
  // ---- page 3
  Form428::addTaxAfterCreditsFields(britishColumbia428(), f);
  f.row("line61500_1").label("61500 British Columbia non-refundable tax credits (amount from line 38)");
  f.money("line61", 3, "61 Basic reduction").within("British Columbia tax reduction").inner();
  f.money("line62", 3, "62 Net income from line 23600 of your return").inner();
  f.money("line63", 3, "63 Base amount", "20668").inner();
  f.money("line64", 3, "64 Line 62 minus line 63 (if negative, enter 0)").inner();
  f.add("line65", kPercent, "2", 3, "3.56", "65 Reduction rate").inner();
  f.money("line66", 3, "66 Line 64 multiplied by the rate").inner();
  f.money("line66_1", 3, "Line 64 multiplied by the rate on line 65").inner();
  f.money("line67", 3, "67 British Columbia tax reduction (line 61 minus line 66; if negative, enter 0)");
  f.money("line67_1", 3, "Line 61 minus line 66 (if negative, enter 0)").inner();
  f.money("line68", 3, "68 Line 60 minus line 67 (if negative, enter 0)");
  f.money("line69", 3, "69 British Columbia logging tax credit from form FIN 542S or FIN 542P");
  f.money("line70", 3, "70 Line 68 minus line 69 (if negative, enter 0)");
  // ---- page 4
  f.money("line71", 4, "71 Amount from line 70").within("British Columbia tax after credits");
  addPoliticalRows(f, "BC",
                   {.contributions = "line60400", .credit = "line73", .page = 4, .worksheet = "provincial worksheet"});
  f.money("line74", 4, "74 Line 71 minus line 73 (if negative, enter 0)");
  f.money("line60450", 4, "60450 Employee share ownership plan tax credit (certificates ESOP 20)").within("Employee investment tax credits").inner();
  f.money("line60470", 4, "60470 Employee venture capital tax credit (certificates EVCC 30)").inner();
  f.money("line77", 4, "77 Employee investment tax credits (maximum $2,000)");
  f.money("line77_1", 4, "Line 60450 plus line 60470 (maximum $2,000)").inner();
  f.money("line78", 4, "78 Line 74 minus line 77 (if negative, enter 0)");
  f.money("line68810", 4, "68810 British Columbia mining flow-through share tax credit (form T1231)").within("British Columbia mining flow-through share tax credit");
  f.money("line80", 4, "80 British Columbia tax (line 78 minus line 68810; if negative, enter 0)");
  return f;
}

CalcList FormBC428::buildCalcs() {
  using F = FormBC428;
  CalcList c;
  const Jurisdiction428& j = britishColumbia428();
  Form428::addCalcs(j, c);
  c.add("line58175", &F::line58175_cal, {"ID+dec31_province_internal", "S5A+chart58175_line5"});
  c.add("line58330", &F::line58330_cal, {"T1+line31300"});
  c.add("line58800_1", &F::line58800_1_cal, {"line58800"});
  c.add("line58840", &F::line58840_cal, {"line58800_1", "line33"});
  c.add("line38", &F::line38_cal, {"line58840", "line58969_1"});
  c.add("line58980", &F::line58980_cal, {"line58980_1"});
  c.add("line61500", &F::line61500_cal, {"line38", "line58980"});

  Form428::addTaxAfterCreditsCalcs(j, c);
  c.add("line61", &F::line61_cal, {"T1+line23600_TOSI"});
  c.add("line62", &F::line62_cal, {"T1+line23600_TOSI"});
  addCreditsAfterTaxCalcs(kCreditsAfterTax, c);
  c.add("line66_1", &F::line66_1_cal, {"line64", "line65"});
  c.add("line69", &F::line69_cal, {"APPENDIX+BCLoggingTax", "T1+federal_logging_tax_credit"});
  c.add("line73", &F::line73_cal,
        worksheetChartCreditSources(j, "line60400", "line73_col"));
  c.add("line77_1", &F::line77_1_cal, {"line60450", "line60470"});
  return c;
}

class FormBC428s : public AtStartType<FormBC428> {
 public:
  FormBC428s() : AtStartType("BC428", "5010-C") {}
};

LEDGER_FORM_FACTORY(FormBC428s)

}  // namespace ledger
