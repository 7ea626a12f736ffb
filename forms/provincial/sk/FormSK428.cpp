// Form SK428, Saskatchewan tax and credits: the shared 428 frame with
// Saskatchewan's amounts and its own credit lines (children, the senior
// supplement, the home buyers' amount), then its tax after credits down to
// line 74, which reaches T1 line 42800 through T1206, and the mineral
// exploration credit lines of page 3.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/CreditsAfterTax.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/sk/Saskatchewan.h"

namespace ledger {

using namespace prov;

namespace {
// The rows of the children's chart of page 3.
constexpr int kSKChildRows = 5;
// The earliest year of birth of a child for line 58210: 18 or under at the
// end of the year.
constexpr int kSKChildBornFrom = currTaxYear - 18;

// Saskatchewan's lines after its tax reduction (line 49), from line 51, with
// its share of the federal minimum tax amounts (lines 61540 and 58).
const TaxAfterCredits kAfterCredits{.first = 51,
                                    .minimumTaxShare = 0.5,
                                    .name = "Saskatchewan",
                                    .copy = TaxAfterCredits::Copy::BeforeCredits,
                                    .base = "line49",
                                    .opensPart = false,
                                    .additionalLess114 = true,
                                    .otherCreditInTotal = true,
                                    .provincial = true,
                                    .rows = {.dividendEntry = true,
                                             .otherCredit = "6153 Other credit",
                                             .otherCreditFederal = "Other credit: federal amount"}};
}  // namespace

const Jurisdiction428& prov::saskatchewan428() {
  // Line 58440's base amount; with the worksheet's supplement, its most.
  constexpr double kDisability = 9464;
  static const Jurisdiction428 j{
      .code = "SK",
      .number = "5008-C",
      .basic = 16065,
      .spouseBase = 17672,
      .spouseCap = 16065,
      .dependantCap = 16065,
      .pensionMax = 1000,
      .disability = kDisability,
      .disabilityMax = kDisability + saskatchewanWS().supplementMax,
      .medicalMax = 2268,
      .donationLowRate = 0.105,
      .donationHighRate = 0.145,
      .credits =
          {
              {"line58200"},
              {"line58210", "0", "58210 Amount for dependent children born in 2001 or later"},
              {"line58220", "0", "58220 Senior supplementary amount"},
              {"line58240", nullptr}, {"line58280", nullptr}, {"line58300", nullptr}, {"line58305", nullptr},
              {"line58357", nullptr, "58357 Home buyers' amount"},
              {"line58360"}, {"line58400"}, {"line58440"}, {"line58480"}, {"line58520"}, {"line58560"},
              {"line58640"},
          },
      .subtotal = "line25",
      .subtotalCopy = "line26",
      .rateField = "line33",
      .rateDefault = "10.5",
      .donationLow = "line35",
      .donationLowBase = "line35_1",
      .donationHigh = "line36",
      .donationHighBase = "line36_1",
      .taxable = "line39",
      .taxOnIncome = "line47",
      .s2Transfer = "line10",
      .s11Claim = "line5",
      .chart = {{0, 0.105, 0}, {45225, 0.125, 4749}, {129214, 0.145, 15247}},
      .creditPage = 1,
      .medicalPage = 1,
      .chartPage = 2,
      .afterCredits = &kAfterCredits,
  };
  return j;
}

namespace {

// The year's Saskatchewan constants of its own lines.
constexpr double kHomeBuyersMax = 10000;        // line 58357
constexpr double kContributionsCeiling = 1275;  // line 63: from it the maximum
constexpr double kContributionCreditMax = 650;
constexpr double kLabourCreditMax = 875;        // lines 65, 66 and 63557

std::string limitText(double v) { return formatNumber(v, 0); }

// The tax after the reduction of T1237 (a reduction larger than the tax
// leaves no tax, never a negative one), the credits taken off in their
// order, and the unused mineral exploration tax credit (lines 75 to 77).
constexpr AfterTaxLine kAfterTaxLines[] = {
    lessLine("line49", "line47", "line61499"), lessLine("line64", "line61", "line63"),
    copyLine("line63557_1", "line63557"),      lessLine("line68", "line64", "line63557_1"),
    copyLine("line71", "line71_1"),            lessLine("line72", "line68", "line71"),
    copyLine("line63640", "line10", "RC360"),  lessLine("line74", "line72", "line63640"),
    copyLine("line75", "line71"),              copyLine("line76", "line68"),
    lessLine("line77", "line75", "line76"),
};
constexpr CreditsAfterTax kCreditsAfterTax{nullptr, kAfterTaxLines};

}  // namespace

class FormSK428 : public AtStartCopy<FormSK428, CreditsAfterTaxFrame<Form428>> {
 public:
  FormSK428() : AtStartCopy(kCreditsAfterTax, saskatchewan428()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  bool form_validate(FieldData& f) override;

  // ---- Saskatchewan's own credit lines (page 1)
  void line58209_cal();
  void line58210_cal();
  void line58220_cal() {
    if (amount("line30100_line1", "T1WS") != 0)
      store(kSKSeniorSupplement * residenceRate() * bankruptRate());
    else
      storeWhole(0);
  }
  // Medical expenses of other dependants: the federal amount, for a resident.
  void line58729_cal() {
    if (!resident()) {
      storeWhole(0);
      return;
    }
    store(fieldSumValue("line33199", "T1"));
  }

  // ---- tax after credits (page 2)
  void line61499_cal() { store(amount("line28", "T1237")); }
  void line63_cal();
  void line63557_cal() { store(std::min(amount("line65") + amount("line66"), kLabourCreditMax)); }

  // ---- page 3
  void line71_1_cal() { store(amount("line63600") + amount("line70")); }
};

// The children the amount counts: those the chart of page 3 lists (the page
// the interview shows), or the number entered on page 1 when it is more (a
// family of more children than the chart has rows). A listed child counts
// unless the date of birth given is before 2001.
void FormSK428::line58209_cal() {
  int listed = 0;
  for (int k = 1; k <= kSKChildRows; ++k) {
    const std::string row = "child" + std::to_string(k);
    if (fieldTextIs(row + "_name", {}, {})) continue;
    const double year = amount(row + "_DOB_year");
    if (year == 0 || year >= kSKChildBornFrom) ++listed;
  }
  store(std::max(amount("line58209_1"), static_cast<double>(listed)));
}

void FormSK428::line58210_cal() {
  // Not for a taxpayer who died in the year.
  if (lines::diedInTheYear()) {
    storeWhole(0);
    return;
  }
  store(amount("line58209") * kSKChildAmount * residenceRate() * bankruptRate());
}

// Contributions of 1,275 or more earn the whole credit: the chart's third
// band would give 649.98 at 1,275 itself.
void FormSK428::line63_cal() {
  store(worksheetChartCredit(saskatchewan428(), "line63_col", amount("line63554"), kContributionsCeiling,
                             kContributionCreditMax, true));
}

bool FormSK428::form_validate(FieldData& f) {
  const double value = leadingNumber(checkedEntry());
  const std::string& name = nameOf(f);
  auto refuse = [](const std::string& message) {
    setMsgBox(message);
    return false;
  };
  if (name == "line58357" && value > kHomeBuyersMax)
    return refuse("Line 58357 can't be greater than $" + limitText(kHomeBuyersMax) + ".");
  if (name == "line65" && value > kLabourCreditMax)
    return refuse("Line 65 can't be greater than $" + limitText(kLabourCreditMax) + ".");
  if (name == "line66" && value > kLabourCreditMax)
    return refuse("Line 66 can't be greater than $" + limitText(kLabourCreditMax) + ".");
  static const char* const kExcessLines[] = {"line63601", "line63602", "line63603"};
  if (std::find(std::begin(kExcessLines), std::end(kExcessLines), name) != std::end(kExcessLines)) {
    double sum = value;
    for (const char* other : kExcessLines)
      if (name != other)
        if (const FieldData* o = field(other)) sum += numValueOf(o);
    const FieldData* limit = field("line77");
    if (sum > (limit ? numValueOf(limit) : 0) + 1e-9)
      return refuse("Sum of lines 63601, 63602 and 63603 can't be greater than line 77.");
  }
  return true;
}

FieldList FormSK428::buildFields() {
  FieldList f;
  Form428::addFields(saskatchewan428(), f);
  f.add("line58209_1", kNumber, nullptr, 1, nullptr, "Number of dependent children born in 2001 or later, when more than the chart of page 3 lists").within("Amount for dependent children born in 2001 or later");
  f.add("line58209", kNumber, nullptr, 1, nullptr, "Number of dependent children born in 2001 or later (line 58210)");
  // ---- page 2, after the tax on taxable income
  f.money("line61499", 2, "61499 Saskatchewan tax reduction (form T1237)").under("Part C - Saskatchewan tax");
  f.money("line49", 2, "49 Line 47 minus line 61499 (if negative, enter 0)");
  Form428::addTaxAfterCreditsFields(saskatchewan428(), f);
  addPoliticalRows(f, "SK",
                   {.contributions = "line63554", .credit = "line63", .page = 2,
                    .worksheet = "provincial worksheet", .def = "0"});
  f.money("line64", 2, "64 Line 61 minus line 63 (if negative, enter 0)");
  f.money("line65", 2, "65 Labour-sponsored venture capital tax credit (first certificate)").within("Labour-sponsored venture capital tax credit").inner();
  f.money("line66", 2, "66 Labour-sponsored venture capital tax credit (second certificate)").inner();
  f.money("line63557", 2, "63557 Labour-sponsored venture capital tax credit (maximum $875)");
  f.money("line63557_1", 2, "Amount from line 63557");
  f.money("line68", 2, "68 Line 64 minus line 63557 (if negative, enter 0)");
  // ---- page 3
  f.money("line63600", 3, "63600 Saskatchewan mineral exploration tax credit").within("Saskatchewan mineral exploration tax credit").inner();
  f.money("line70", 3, "70 Mineral exploration tax credit carried forward").inner();
  f.money("line71", 3, "71 Line 63600 plus line 70");
  f.money("line71_1", 3, "Line 63600 plus line 70").inner();
  f.money("line72", 3, "72 Line 68 minus line 71 (if negative, enter 0)");
  f.money("line63640", 3, "63640 Saskatchewan graduate tuition tax credit (form RC360)").within("Saskatchewan graduate tuition tax credit");
  f.money("line74", 3, "74 Saskatchewan tax");
  f.money("line75", 3, "75 Amount from line 71").within("Unused mineral exploration tax credit").inner();
  f.money("line76", 3, "76 Amount from line 68").inner();
  f.money("line77", 3, "77 Unused mineral exploration tax credit (line 75 minus line 76)");
  f.money("line63601", 3, "63601 Unused credit carried forward: first part").inner();
  f.money("line63602", 3, "63602 Unused credit carried forward: second part").inner();
  f.money("line63603", 3, "63603 Unused credit carried forward: third part").inner();
  for (int n = 1; n <= kSKChildRows; ++n) {
    auto name = addChildRows(f, 3, n, "_DOB", true);
    if (n == 1) name.under("Dependent children born in 2001 or later");
    f.add("child" + std::to_string(n) + "_SIN", kSIN, nullptr, 3, nullptr, childWording(n) + "social insurance number");
  }
  return f;
}

CalcList FormSK428::buildCalcs() {
  using F = FormSK428;
  CalcList c;
  const Jurisdiction428& j = saskatchewan428();
  Form428::addCalcs(j, c);
  std::vector<std::string> counted{"line58209_1"};
  for (int k = 1; k <= kSKChildRows; ++k) {
    counted.push_back("child" + std::to_string(k) + "_name");
    counted.push_back("child" + std::to_string(k) + "_DOB_year");
  }
  c.add("line58209", &F::line58209_cal, counted);
  c.add("line58210", &F::line58210_cal,
        {LEDGER_DATE_OF_DEATH_SOURCES, "line58209", kRate, kBankruptRate});
  c.add("line58220", &F::line58220_cal, {"T1WS+line30100_line1", kRate, kBankruptRate});
  c.add("line58729", &F::line58729_cal, {"ID+dec31_province_internal", "T1+line33199"});

  c.add("line61499", &F::line61499_cal, {"T1237+line28"});
  Form428::addTaxAfterCreditsCalcs(j, c);
  addCreditsAfterTaxCalcs(kCreditsAfterTax, c);
  c.add("line63", &F::line63_cal,
        worksheetChartCreditSources(j, "line63554", "line63_col"));
  c.add("line63557", &F::line63557_cal, {"line65", "line66"});
  c.add("line71_1", &F::line71_1_cal, {"line63600", "line70"});
  return c;
}

class FormSK428s : public AtStartType<FormSK428> {
 public:
  FormSK428s() : AtStartType("SK428", "5008-C") {}
};

LEDGER_FORM_FACTORY(FormSK428s)

}  // namespace ledger
