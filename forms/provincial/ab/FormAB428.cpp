// Form AB428, Alberta tax and credits: the shared 428 frame with Alberta's
// amounts and five-bracket chart, then Alberta's own lines: the tax after
// credits down to line 61 (which reaches T1 line 42800 through T1206), the
// political contribution credit, and the Alberta credit of line 64 that the
// return adds to line 47900.
#include <algorithm>
#include <string>

#include "engine/CalcReads.h"
#include "engine/Engine.h"
#include "forms/Registry.h"
#include "forms/provincial/ab/Alberta.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

const Jurisdiction428& prov::alberta428() {
  static const Jurisdiction428 j{
      .code = "AB",
      .number = "5009-C",
      .basic = 19369,
      .spouseBase = 19369,
      .spouseCap = 19369,
      .pensionMax = 1491,
      .disability = 14940,
      .disabilityMax = 26152,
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
  };
  return j;
}

namespace {

// The year's Alberta constants of its own lines.
constexpr double kMinimumTaxRate = 0.35;          // lines 61540 and 55
constexpr double kContributionsCeiling = 2300;    // line 60: above it the maximum
constexpr double kContributionCreditMax = 1000;
constexpr double kAlbertaCreditMax = 60000;       // line 64

double atLeastZero(double v) { return v < 0 ? 0 : v; }

}  // namespace

class FormAB428 : public AtStartCopy<FormAB428, Form428> {
 public:
  FormAB428() : AtStartCopy(alberta428()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  // ---- tax after credits (pages 2 and 3)
  void line61510_cal() { store(amount("line31", "T1206")); }
  void line48_cal() { store(amount("line46") + amount("line61510")); }
  void line49_cal() { store(amount("line48")); }
  void line61500_1_cal() { store(amount("line61500")); }
  void line61520_cal() { store(returnDividendCredit(alberta428())); }
  void line61540_1_cal() { store(amount("line40427", "T1")); }
  void line61540_cal() { store(kMinimumTaxRate * amount("line61540_1")); }
  void line53_1_cal() { store(amount("line61500_1") + amount("line61520") + amount("line61540")); }
  void line53_cal() { store(amount("line53_1")); }
  void line54_cal() { store(atLeastZero(amount("line49") - amount("line53"))); }
  void line55_1_cal() { store(atLeastZero(amount("line111", "T691") - amount("line114", "T691"))); }
  void line55_cal() { store(kMinimumTaxRate * amount("line55_1")); }
  void line56_cal() { store(amount("line54") + amount("line55")); }
  void line57_cal() { store(foreignTaxByCountry()); }
  void line58_cal() { store(atLeastZero(amount("line56") - amount("line57"))); }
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
  f.money("line61510", 2, "61510 Alberta tax on split income (form T1206)").under("Part C - Alberta tax");
  f.money("line48", 2, "48 Line 46 plus line 61510");
  // ---- page 3
  f.money("line49", 3, "49 Amount from line 48").within("Alberta tax after credits");
  f.money("line61500_1", 3, "61500 Alberta non-refundable tax credits (amount from line 61500)").inner();
  addDividendAndCarryoverRows(alberta428(), f, 3);
  f.money("line53", 3, "53 Add lines 61500 to 61540");
  f.money("line53_1", 3, "Total of lines 61500 to 61540").inner();
  f.money("line54", 3, "54 Line 49 minus line 53 (if negative, enter 0)");
  f.money("line55", 3, "55 Alberta additional tax for minimum tax purposes (35 % of the federal amount below)");
  f.money("line55_1", 3, "Federal additional tax for minimum tax purposes: line 111 minus line 114 of form T691").inner();
  f.money("line56", 3, "56 Line 54 plus line 55");
  f.money("line57", 3, "57 Provincial foreign tax credit (form T2036)");
  f.money("line58", 3, "58 Line 56 minus line 57 (if negative, enter 0)");
  f.whole("line60030", 3, "60030 Alberta political contributions made in 2019").within("Alberta political contribution tax credit").inner();
  f.money("line60", 3, "60 Alberta political contribution tax credit (use the provincial worksheet; maximum $1,000)");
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
  c.add("line61510", &F::line61510_cal, {"T1206+line31"});
  c.add("line48", &F::line48_cal, {"line46", "line61510"});
  c.add("line49", &F::line49_cal, {"line48"});
  c.add("line61500_1", &F::line61500_1_cal, {"line61500"});
  c.add("line61520", &F::line61520_cal, returnDividendCreditSources(j));
  c.add("line61540_1", &F::line61540_1_cal, {"T1+line40427"});
  c.add("line61540", &F::line61540_cal, {"line61540_1"});
  c.add("line53_1", &F::line53_1_cal, {"line61500_1", "line61520", "line61540"});
  c.add("line53", &F::line53_cal, {"line53_1"});
  c.add("line54", &F::line54_cal, {"line49", "line53"});
  c.add("line55_1", &F::line55_1_cal, {"T691+line111", "T691+line114"});
  c.add("line55", &F::line55_cal, {"line55_1"});
  c.add("line56", &F::line56_cal, {"line54", "line55"});
  c.add("line57", &F::line57_cal, foreignTaxByCountrySources());
  c.add("line58", &F::line58_cal, {"line56", "line57"});
  c.add("line60", &F::line60_cal,
        {"line60030", src(ws, "line60_chart1_col1_line7"), src(ws, "line60_chart1_col2_line7"),
         src(ws, "line60_chart1_col3_line7")});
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
