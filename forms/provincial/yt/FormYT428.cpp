// Form YT428, Yukon tax and credits: the shared 428 frame with Yukon's
// amounts. Yukon takes its credit amounts as the federal return states them
// (no line 9 and no working lines of its own for the spouse or dependant),
// then its tax after credits down to line 58, which reaches T1 line 42800
// through T1206.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/yt/Yukon.h"

namespace ledger {

using namespace prov;

namespace {
// Yukon's lines after the tax on taxable income, from line 46, with its share
// of the federal minimum tax amounts (lines 61540 and 52).
const TaxAfterCredits kAfterCredits{.first = 46, .minimumTaxShare = 0.4267, .name = "Yukon"};
}  // namespace

const Jurisdiction428& prov::yukon428() {
  static const Jurisdiction428 j{
      .code = "YT",
      .number = "5011-C",
      .basic = 12069,
      .spouseBase = 0,
      .spouseCap = 0,
      .pensionMax = 2000,
      .disability = 8416,
      .disabilityMax = 8416,
      .medicalMax = 2352,
      .donationLowRate = 0.064,
      .donationHighRate = 0.128,
      .credits =
          {
              {"line58170", "0", "58170 Canada caregiver amount for spouse or common-law partner, or eligible dependant age 18 or older"},
              {"line58180", "0", "58180 Canada caregiver amount for other infirm dependants age 18 or older"},
              {"line58189", "0", "58189 Canada caregiver amount for infirm children under 18 years of age"},
              {"line58240", nullptr}, {"line58280", nullptr}, {"line58300", nullptr}, {"line58305", nullptr},
              {"line58310", nullptr, "58310 Canada employment amount"},
              {"line58326", "0"},
              {"line58330", nullptr},
              {"line58360"}, {"line58440"}, {"line58480"}, {"line58520"}, {"line58560"}, {"line58600"},
              {"line58640"},
          },
      .subtotal = "line22",
      .subtotalCopy = "line23",
      .rateField = "line30",
      .rateDefault = "6.4",
      .donationLow = "line32",
      .donationLowBase = "line32_1",
      .donationHigh = "line33",
      .donationHighBase = "line33_1",
      .taxable = "line36",
      .taxOnIncome = "line44",
      .s2Transfer = "line10",
      .s11Claim = "line10",
      .chart = {{0, 0.064, 0},
                {47630, 0.09, 3048},
                {95259, 0.109, 7335},
                {147667, 0.128, 13047},
                {500000, 0.15, 58146}},
      .line9 = false,
      .creditPage = 1,
      .medicalPage = 1,
      .chartPage = 2,
      .afterCredits = &kAfterCredits,
  };
  return j;
}

namespace {

constexpr double kContributionsCeiling = 1275;  // line 57: above it the maximum
constexpr double kContributionCreditMax = 650;

}  // namespace

class FormYT428 : public Form428 {
 public:
  FormYT428() : Form428(yukon428()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void add_fields() override {
    FormData::add_fields();
    declare(TablesOf<FormYT428>::fields().rows());
  }
  const MethodTable& methods() const override { return TablesOf<FormYT428>::methods(); }

  // ---- credit amounts as the federal return states them (page 1)
  void line58080_cal() { store(amount("line30100", "T1")); }
  void line58120_cal() { store(amount("line30300", "T1")); }
  void line58160_cal() { store(amount("line30400", "T1")); }
  void line58170_cal() { store(amount("line30425", "T1")); }
  void line58180_cal() { store(amount("line30450", "T1") + fieldSumValue("line58180_YT", "S5A")); }
  void line58189_cal() { store(amount("line30500", "T1") + fieldSumValue("line58189_YT", "S5A")); }
  void line58310_cal() { store(amount("line31260", "T1")); }
  void line58330_cal() { store(amount("line31300", "T1")); }
  void line58360_cal() { store(amount("line31400", "T1")); }
  void line58440_cal() { store(amount("line31600", "T1")); }
  // Medical expenses of other dependants: the federal amount, for a resident.
  void line58729_cal() {
    if (!resident()) {
      storeWhole(0);
      return;
    }
    store(fieldSumValue("line33199", "T1"));
  }

  // ---- after the tax after credits (page 2)
  void line57_cal();
  void line58_cal() { store(atLeastZero(amount("line55") - amount("line57"))); }
};

// Contributions above 1,275 earn the whole credit; up to it the worksheet's
// three bands give it.
void FormYT428::line57_cal() {
  store(worksheetChartCredit(yukon428(), "line57_col", amount("line63850"), kContributionsCeiling,
                             kContributionCreditMax));
}

FieldList FormYT428::buildFields() {
  FieldList f;
  Form428::addFields(yukon428(), f);
  // Yukon takes these amounts from the return as they are.
  f.row("line58080").label("58080 Age amount (amount from line 30100 of your return)");
  f.row("line58360").label("58360 Pension income amount (amount from line 31400 of your return)");
  f.row("line58440").label("58440 Disability amount for self (amount from line 31600 of your return)");
  // ---- page 2, after the tax on taxable income
  Form428::addTaxAfterCreditsFields(yukon428(), f);
  f.row("line50_1").inner();
  addPoliticalRows(f, "YT",
                   {.contributions = "line63850", .credit = "line57", .page = 2,
                    .worksheet = "territorial worksheet", .cents = true});
  f.money("line58", 2, "58 Yukon tax: line 55 minus line 57 (if negative, enter 0)");
  return f;
}

CalcList FormYT428::buildCalcs() {
  using F = FormYT428;
  CalcList c;
  const Jurisdiction428& j = yukon428();
  Form428::addCalcs(j, c);
  c.add("line58080", &F::line58080_cal, {"T1+line30100"});
  c.add("line58120", &F::line58120_cal, {"T1+line30300"});
  c.add("line58160", &F::line58160_cal, {"T1+line30400"});
  c.add("line58170", &F::line58170_cal, {"T1+line30425"});
  c.add("line58180", &F::line58180_cal, {"T1+line30450", "S5A+line58180_YT"});
  c.add("line58189", &F::line58189_cal, {"T1+line30500", "S5A+line58189_YT"});
  c.add("line58310", &F::line58310_cal, {"T1+line31260"});
  c.add("line58330", &F::line58330_cal, {"T1+line31300"});
  c.add("line58360", &F::line58360_cal, {"T1+line31400"});
  c.add("line58440", &F::line58440_cal, {"T1+line31600"});
  c.add("line58729", &F::line58729_cal, {"ID+dec31_province_internal", "T1+line33199"});

  Form428::addTaxAfterCreditsCalcs(j, c);
  c.add("line57", &F::line57_cal,
        worksheetChartCreditSources(j, "line63850", "line57_col"));
  c.add("line58", &F::line58_cal, {"line55", "line57"});
  return c;
}

class FormYT428s : public AtStartType<FormYT428> {
 public:
  FormYT428s() : AtStartType("YT428", "5011-C") {}
};

LEDGER_FORM_FACTORY(FormYT428s)

}  // namespace ledger
