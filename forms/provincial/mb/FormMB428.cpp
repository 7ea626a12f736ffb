// Form MB428, Manitoba tax and credits: the shared 428 frame with Manitoba's
// amounts and the shared tax after credits (to line 61), then Manitoba's own
// lines: its credits and the foreign tax credit down to line 76, which
// reaches T1 line 42800 through T1206, and the family tax benefit of page 3
// (line 12, the credit amount of line 61470).
#include <algorithm>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/provincial/common/CreditsAfterTax.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/mb/Manitoba.h"

namespace ledger {

using namespace prov;

namespace {
// Manitoba's lines after the tax on taxable income, from line 53 to line 61;
// its foreign tax credit comes after its own credits.
const TaxAfterCredits kAfterCredits{.first = 53,
                                    .minimumTaxShare = kMBMinimumTaxShare,
                                    .name = "Manitoba",
                                    .copy = TaxAfterCredits::Copy::AfterCredits,
                                    .through = TaxAfterCredits::Through::BeforeForeign,
                                    .additionalLess114 = true,
                                    .provincial = true,
                                    .rows = {.dividendEntry = true}};
}  // namespace

const Jurisdiction428& prov::manitoba428() {
  // Line 58440's base amount; with the worksheet's supplement, its most.
  constexpr double kDisability = 6180;
  // Built once, on the first call, which also calls manitobaWS() for the supplement. Each chart
  // entry is a band's start, its rate and the tax at that start: 32,670 at 10.8 % is 3,528, and a
  // further 37,940 at 12.75 % brings it to 8,366 at 70,610, rounded to dollars.
  static const Jurisdiction428 j{
      .code = "MB",
      .number = "5007-C",
      .basic = 9626,
      .spouseBase = 9134,
      .spouseCap = 0,
      .pensionMax = 1000,
      .disability = kDisability,
      .disabilityMax = kDisability + manitobaWS().supplementMax,
      .medicalMax = 1728,
      .donationLowRate = 0.108,
      .donationHighRate = 0.174,
      .credits =
          {
              {"line58200"}, {"line58240", nullptr}, {"line58280", nullptr}, {"line58300", nullptr},
              {"line58305", nullptr}, {"line58315", nullptr}, {"line58316", nullptr}, {"line58325"},
              {"line58326"}, {"line58330", nullptr}, {"line58360"}, {"line58400"}, {"line58440"},
              {"line58480"}, {"line58520"}, {"line58560"}, {"line58600"}, {"line58640"},
              {"line61470", "0", "61470 Family tax benefit amount", true},
          },
      .subtotal = "line29",
      .subtotalCopy = "line30",
      .rateField = "line37",
      .rateDefault = "10.8",
      .donationLow = "line39",
      .donationLowBase = "line39_1",
      .donationHigh = "line40",
      .donationHighBase = "line40_1",
      .taxable = "line43",
      .taxOnIncome = "line51",
      .s2Transfer = "line9",
      .s11Claim = "line13",
      .chart = {{0, 0.108, 0}, {32670, 0.1275, 3528}, {70610, 0.174, 8366}},
      .creditPage = 1,
      .medicalPage = 1,
      .chartPage = 2,
      .afterCredits = &kAfterCredits,
  };
  return j;
}

namespace {

// Used twice, for the lines that are calculated and for the rows that are declared, so both sides
// name the same five fields.
constexpr ManitobaCreditChain kCreditChain{"line68", "line70", "line72", "line74", "line76"};

// Manitoba's credits taken off the tax, those of the T1256 and T1241 forms
// last (lines 68 to 76).
constexpr auto kAfterTaxLines =
    joinedLines(std::array{lessLine("line64", "line61", "line63"), lessLine("line66", "line64", "line60800"),
                           lessLine("line68", "line66", "line67")},
                formCreditLines(kCreditChain));
constexpr CreditsAfterTax kCreditsAfterTax{nullptr, kAfterTaxLines};

}  // namespace

class FormMB428 : public AtStartCopy<FormMB428, CreditsAfterTaxFrame<Form428>> {
 public:
  FormMB428() : AtStartCopy(kCreditsAfterTax, manitoba428()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void init_value() override {
    Form428::init_value();
    if (FieldData* f = field("line1")) setValueOf(f, format("%.0f", kMBBenefitAmount));
  }
  bool form_validate(FieldData& f) override;

  // ---- the credits after the tax after credits (page 2)
  void line63_cal();
  void line67_cal();

  // ---- family tax benefit (page 3)
  void line2_cal();
  void line3_cal();
  void line4_cal();
  void line60700_cal();
  void line60710_cal();
  void line10_cal() { store(benefitTotal("")); }
  // Shared by the count lines that buildCalcs registers in a loop over kBenefitCounts.
  void benefitCount_cal() { benefitCountCell(); }
  void line11_1_cal();
  void line11_cal() { store(amount("line11_1") * kMBBenefitIncomeRate); }
  void line12_cal() { store(benefitAmount(amount("line10"), amount("line11"))); }
  void line61470_cal() { store(amount("line12")); }
};

void FormMB428::line63_cal() {
  // The prefix "line63_col" picks the columns of the provincial worksheet's contribution chart.
  // The sources in buildCalcs use the same prefix and the same contributions line, and the two
  // have to stay in step.
  store(worksheetChartCredit(manitoba428(), "line63_col", amount("line61794"), kMBContributionsCeiling,
                             kMBContributionCreditMax));
}

// The foreign tax credit: the largest amount of each country over the T2036
// copies; none while the additional tax for minimum tax purposes applies.
void FormMB428::line67_cal() {
  if (amount("line60") != 0)
    storeWhole(0);
  else
    store(foreignTaxByCountry());
}

void FormMB428::line2_cal() { storeRule(benefitForSpouse(amount("line58120"))); }
void FormMB428::line3_cal() { storeRule(benefitForDependant(amount("line58160"))); }
void FormMB428::line4_cal() { storeRule(benefitForAge()); }

void FormMB428::line60700_cal() {
  storeRule(benefitForSpouseAge(amount("line59020", "MB(S2)"), amount("line59120_1", "MB(S2)"),
                                amount("line9", "MB(S2)")));
}

void FormMB428::line60710_cal() {
  storeRule(benefitForSpouseDisability(amount("line59070", "MB(S2)"), amount("line9", "MB(S2)"),
                                       amount("line59090", "MB(S2)")));
}

void FormMB428::line11_1_cal() { store(benefitNetIncome()); }

bool FormMB428::form_validate(FieldData& f) {
  if (nameOf(f) == "line60800") return labourFundsEntryValid(leadingNumber(checkedEntry()));
  return true;
}

FieldList FormMB428::buildFields() {
  FieldList f;
  Form428::addFields(manitoba428(), f);
  // ---- page 2, after the tax on taxable income
  Form428::addTaxAfterCreditsFields(manitoba428(), f);
  f.row("line57").label("57 Add lines 61500, 61520 and 61540");
  f.row("line57_1").label("Total of lines 61500, 61520 and 61540");
  f.row("line60").label("60 Manitoba additional tax for minimum tax purposes (50 % of the federal amount below)");
  addPoliticalRows(f, "MB",
                   {.contributions = "line61794", .credit = "line63", .page = 2, .worksheet = "provincial worksheet"});
  f.money("line64", 2, "64 Line 61 minus line 63 (if negative, enter 0)");
  f.money("line60800", 2, "60800 Labour-sponsored funds tax credit").within("Other Manitoba credits");
  f.money("line66", 2, "66 Line 64 minus line 60800 (if negative, enter 0)");
  f.money("line67", 2, "67 Manitoba foreign tax credit (form T2036)");
  f.money("line68", 2, "68 Line 66 minus line 67 (if negative, enter 0)");
  addFormCreditRows(f, 2, kCreditChain);
  // ---- page 3, the family tax benefit
  addFamilyBenefitRows(f, 3, "", "Part D - Manitoba family tax benefit");
  return f;
}

CalcList FormMB428::buildCalcs() {
  using F = FormMB428;
  CalcList c;
  const Jurisdiction428& j = manitoba428();
  Form428::addCalcs(j, c);
  c.add("line61470", &F::line61470_cal, {"line12"});

  Form428::addTaxAfterCreditsCalcs(j, c);
  addCreditsAfterTaxCalcs(kCreditsAfterTax, c);
  c.add("line63", &F::line63_cal,
        worksheetChartCreditSources(j, "line61794", "line63_col"));
  std::vector<std::string> foreign = foreignTaxByCountrySources();
  foreign.push_back("line60");
  c.add("line67", &F::line67_cal, foreign);

  c.add("line2", &F::line2_cal, {"ID+married", "ID+common_law", "line58120"});
  c.add("line3", &F::line3_cal, {"line58160"});
  c.add("line4", &F::line4_cal, {kBenefitAgeSource});
  c.add("line60700", &F::line60700_cal,
        {"ID+married", "ID+common_law", "MB(S2)+line59020", "MB(S2)+line59120_1", "MB(S2)+line9"});
  c.add("line60710", &F::line60710_cal,
        {"ID+married", "ID+common_law", "MB(S2)+line59070", "MB(S2)+line9", "MB(S2)+line59090"});
  // The calculated field is the count's name followed by "_1", and its one source is the count
  // itself.
  for (const char* count : kBenefitCounts) c.add(std::string(count) + "_1", &F::benefitCount_cal, {count});
  c.add("line10", &F::line10_cal, benefitTotalSources(""));
  c.add("line11_1", &F::line11_1_cal, benefitNetIncomeSources());
  c.add("line11", &F::line11_cal, {"line11_1"});
  c.add("line12", &F::line12_cal, {"line10", "line11", kBankruptRate});
  return c;
}

class FormMB428s : public AtStartType<FormMB428> {
 public:
  // The number repeats the one in manitoba428(), and the name is the code "MB" followed by "428",
  // as the worksheet's taxForm() builds it. A change in one place has to be made in the other.
  FormMB428s() : AtStartType("MB428", "5007-C") {}
};

LEDGER_FORM_FACTORY(FormMB428s)

}  // namespace ledger
