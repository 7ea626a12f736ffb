// Form NS428, Nova Scotia tax and credits: the shared 428 frame with Nova
// Scotia's amounts (its basic, age, spouse and dependant amounts come with
// their supplements from the worksheet), the amount for young children, then
// its tax after credits, the adjusted family net income and low-income tax
// reduction, and the credits taken off in turn down to line 86, which reaches
// T1 line 42800 through T1206.
#include <algorithm>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/provincial/common/CoupleCredit.h"
#include "forms/provincial/common/CreditsAfterTax.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/ns/NovaScotia.h"
#include "forms/provincial/ns/NovaScotiaWorksheet.h"

namespace ledger {

using namespace prov;

namespace {
// Nova Scotia's lines after the tax on taxable income, from line 42.
const TaxAfterCredits kAfterCredits{.first = 42,
                                    .minimumTaxShare = kNSMinimumTaxShare,
                                    .name = "Nova Scotia",
                                    .provincial = true,
                                    .rows = {.otherCredit = "Nova Scotia overseas employment tax credit",
                                             .otherCreditFederal = "Federal overseas employment tax credit"}};
}  // namespace

// Built once, on the first call, and handed out by reference, so the worksheet's basicAmount(),
// spouseBase() and spouseCap() read the same figures as this form. Building it calls
// novaScotiaWS() for the disability supplement, so the worksheet's table must not call back here
// while it is itself being built: two function-local statics that wait on each other have
// undefined behaviour.
const Jurisdiction428& prov::novaScotia428() {
  // Line 58040's amount, which also caps the spouse and dependant amounts;
  // line 58440's base amount, with the worksheet's supplement its most.
  constexpr double kBasic = 8481;
  // The base amount and the worksheet's supplement maximum add up to the most this line may reach:
  // 7,341 + 3,449 = 10,790. Reading the supplement from the worksheet's table keeps the two forms
  // on one figure.
  constexpr double kDisability = 7341;
  // The spouse base is the cap plus the income floor, and the worksheet counts the spouse's income
  // as at least that floor, so an income at or under it gives exactly 8,481. In the chart, the
  // third figure of a row is the tax on the income below its start: 29,590 x 0.0879 = 2,600.96,
  // held as 2601, and 2601 + 29,590 x 0.1495 = 7,024.71, held as 7025. Changing a rate or a
  // bracket means working out the later rows' figures again.
  static const Jurisdiction428 j{
      .code = "NS",
      .number = "5003-C",
      .basic = kBasic,
      .spouseBase = kBasic + kNSIncomeFloor,
      .spouseCap = kBasic,
      .pensionMax = 1173,
      .disability = kDisability,
      .disabilityMax = kDisability + novaScotiaWS().frame.supplementMax,
      .medicalMax = 1637,
      .donationLowRate = 0.0879,
      .donationHighRate = 0.21,
      .credits =
          {
              {"line58200", nullptr},
              {"line58230", nullptr, "58230 Amount for young children"},
              {"line58240", nullptr}, {"line58280", nullptr}, {"line58300", nullptr}, {"line58305", nullptr},
              {"line58360", nullptr}, {"line58400", nullptr}, {"line58440", nullptr}, {"line58480", nullptr},
              {"line58520", nullptr}, {"line58560", nullptr}, {"line58600", nullptr}, {"line58640", nullptr},
          },
      .subtotal = nullptr,
      .subtotalCopy = nullptr,
      .rateField = "line25",
      .rateDefault = "8.79",
      .donationLow = "line28",
      .donationLowBase = "line28_1",
      .donationHigh = "line29",
      .donationHighBase = "line29_1",
      .taxable = "line32",
      .taxOnIncome = "line40",
      .s2Transfer = "line9",
      .s11Claim = "line13",
      .chart = {{0, 0.0879, 0},
                {29590, 0.1495, 2601},
                {59180, 0.1667, 7025},
                {93000, 0.175, 12662},
                {150000, 0.21, 22637}},
      .line9 = false,
      .creditPage = 1,
      .medicalPage = 1,
      .chartPage = 2,
      .afterCredits = &kAfterCredits,
  };
  return j;
}

namespace {

// Lines 52 to 56, with the deductions of lines 23200 and 12500, on the net
// income without the split income.
const FamilyIncomeChart kFamilyIncome{52, true, false};

// The tax the reduction comes off, the low-income tax reduction from line
// 65, and the credits taken off in their order after it.
constexpr AfterTaxLine kAfterTaxLines[] = {
    copyLine("line27", "line58840"),             copyLine("line58", "line51"),
    lessLine("line73", "line71", "line62100_1"), lessLine("line75", "line73", "line62150_1"),
    copyLine("line76", "line75"),                lessLine("line78", "line76", "line62180"),
    copyLine("line79", "line6", "T1285"),        lessLine("line80", "line78", "line79"),
    copyLine("line81", "line3", "T225"),         lessLine("line82", "line80", "line81"),
    copyLine("line83", "line3", "T224"),         lessLine("line84", "line82", "line83"),
    lessLine("line86", "line84", "line85"),
};

constexpr LowIncomeReduction kLowIncomeReduction{{.name = "Nova Scotia", .income = 65, .familyIncome = "line57",
                                                  .total = "line64", .tax = "line58", .page = 3, .base = "15000",
                                                  .rate = "5"}};
// Holds the address of the reduction table, which therefore has to be declared first. The
// constructor and buildCalcs are both given this one object, so the frame and the registered
// calculations work from the same chain of lines.
constexpr CreditsAfterTax kCreditsAfterTax{&kLowIncomeReduction, kAfterTaxLines};

}  // namespace

// The _cal methods name no target: store() fills the line that buildCalcs() registered the method
// for. A method and its registration therefore belong together, and the same method may serve
// several cells, as familyIncome_cal does.
class FormNS428 : public AtStartCopy<FormNS428, CreditsAfterTaxFrame<Form428>> {
 public:
  FormNS428() : AtStartCopy(kCreditsAfterTax, novaScotia428()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void init_value() override {
    // The field list gives this line a default of 0, and the full basic reduction is put in here
    // as whole-dollar text. No calculation is registered for the line in buildCalcs(), so it stays
    // an entry that the user can change.
    if (FieldData* f = field("line61950")) setValueOf(f, format("%.0f", kNSReduction));
  }
  bool form_validate(FieldData& f) override { return novaScotiaEntryValid(f); }
  // Only one of a couple keeps the basic reduction.
  void Form_Change(FieldData& f) override {
    if (nameOf(f) == "line61950") oneClaimPerCouple(f, "NS428");
  }

  // ---- credits from the worksheet and the young children (page 1)
  void line58040_cal() { store(amount("line58040_line9", "NS428WS")); }
  void line58080_cal() { store(amount("line58080_line15", "NS428WS")); }
  void line58120_cal() { store(amount("line58120_line13", "NS428WS")); }
  void line58160_cal() { store(amount("line58160_line13", "NS428WS")); }
  void total_month_cal() { store(novaScotiaChildMonths()); }
  void line58229_cal() { store(amount("total_month")); }
  void line58230_cal() { store(amount("line58229") * kNSYoungChildMonth); }

  // ---- adjusted family net income
  void familyIncome_cal() { familyIncomeCell(kFamilyIncome); }
  // The spouse's income counts for a resident spouse of the year.
  void line57_cal() { store(familyIncome(kFamilyIncome)); }
  // ---- low-income tax reduction (page 3)
  void line61970_cal() { storeRule(novaScotiaSpouseReduction(amount("line61950"))); }
  void line61990_cal() { storeRule(novaScotiaDependantReduction(amount("line61950"))); }
  void line62_cal() { store(amount("line61950") + amount("line61970") + amount("line61990")); }
  void line60999_1_cal() { store(amount("line60999") * kNSReductionPerChild); }
  void line64_cal() { store(amount("line62") + amount("line60999_1")); }

  // ---- the credits after the reduction, in their order
  void line62100_1_cal() { store(novaScotiaContributionCredit(amount("line62100"))); }
  void line62150_1_cal() { store(amount("line62150") * kNSFoodBankRate); }
  // By the label's 20 % and $2,000, shares costing $4,000 give $800, and a cost of $10,000 or more
  // gives the full $2,000.
  void line62180_cal() { store(novaScotiaLabourCredit(amount("line62180_1"))); }
  void line85_cal() { storeRule(novaScotiaAgeCredit(amount("line32"))); }
};

// Page order is the order of the calls here, with the shared frame's rows first and Nova Scotia's
// own rows added around them.
FieldList FormNS428::buildFields() {
  FieldList f;
  Form428::addFields(novaScotia428(), f);
  f.add("line58229", kNumber, nullptr, 1, "0", "58229 Number of months claimed for children under 6").within("Amount for young children");
  f.money("line27", 1, "27 Amount from line 58840");
  // ---- page 2, after the tax on taxable income
  Form428::addTaxAfterCreditsFields(novaScotia428(), f);
  // These two rows come from the shared block added just above, so they can be given Nova Scotia's
  // labels only after that call.
  f.row("line46").label("46 Add lines 61500, 61520 and 61540");
  f.row("line46_1").label("Total of lines 61500, 61520 and 61540");
  // The adjusted family net income chart, lines 52 to 56 for each spouse.
  addFamilyIncomeFields(kFamilyIncome, f, 2, "Adjusted family net income for the low-income tax reduction");
  f.money("line57", 2, "57 Adjusted family net income").within("Total of both columns");
  // ---- page 3, the low-income tax reduction and the credits after it
  f.money("line58", 3, "58 Amount from line 51").under("Nova Scotia low-income tax reduction");
  f.text("spouse_in_prison", 3, "Your spouse or common-law partner was in prison for 90 days or more").tick();
  f.money("line61950", 3, "61950 Basic reduction", "0").inner();
  f.money("line61970", 3, "61970 Reduction for a spouse or common-law partner", "0").inner();
  f.money("line61990", 3, "61990 Reduction for an eligible dependant", "0").inner();
  f.money("line62", 3, "62 Add lines 61950, 61970 and 61990").inner();
  // Typed in by the user: buildCalcs() only reads this line, to work out the amount for children.
  f.add("line60999", kNumber, nullptr, 3, nullptr, "60999 Number of dependent children").inner();
  f.money("line60999_1", 3, "Reduction for dependent children ($165 each)").inner();
  f.money("line64", 3, "64 Line 62 plus the reduction for dependent children");
  addReductionFields(kLowIncomeReduction, f);
  f.money("line62100", 3, "62100 Nova Scotia political contributions made in 2019").within("Nova Scotia political contribution tax credit").inner();
  f.money("line62100_1", 3, "Political contribution tax credit (75 %, at most $750)");
  f.money("line73", 3, "73 Line 71 minus the political contribution tax credit (if negative, enter 0)");
  f.money("line62150_1", 3, "Food bank tax credit for farmers (25 % of line 62150)").within("Food bank tax credit for farmers");
  f.money("line62150", 3, "62150 Value of agricultural products donated to food banks").inner();
  f.money("line75", 3, "75 Line 73 minus the food bank tax credit (if negative, enter 0)");
  f.money("line76", 3, "76 Amount from line 75").within("Other Nova Scotia credits");
  f.money("line62180_1", 3, "Cost of labour-sponsored venture capital shares bought").inner();
  f.money("line62180", 3, "62180 Labour-sponsored venture capital tax credit (20 %, at most $2,000)");
  f.money("line78", 3, "78 Line 76 minus line 62180 (if negative, enter 0)");
  f.money("line79", 3, "79 Equity tax credit (form T1285)");
  f.money("line80", 3, "80 Line 78 minus line 79 (if negative, enter 0)");
  f.money("line81", 3, "81 Innovation equity tax credit (form T225)");
  f.money("line82", 3, "82 Line 80 minus line 81 (if negative, enter 0)");
  f.money("line83", 3, "83 Venture capital tax credit (form T224)");
  f.money("line84", 3, "84 Line 82 minus line 83 (if negative, enter 0)");
  f.money("line85", 3, "85 Age tax credit");
  f.money("line86", 3, "86 Nova Scotia tax");
  f.money("line62400", 3, "62400 Nova Scotia volunteer firefighters and ground search and rescue tax credit", "0").within("Nova Scotia volunteer firefighters and ground search and rescue tax credit");
  addNovaScotiaChildRows(f, 3);
  return f;
}

// A source is written as "FORM+field" for another form and as a bare name for this one. A method
// that starts to read a further field needs that field in its source list too, or its line will
// not follow a change there.
CalcList FormNS428::buildCalcs() {
  using F = FormNS428;
  CalcList c;
  const Jurisdiction428& j = novaScotia428();
  Form428::addCalcs(j, c);
  c.add("line58040", &F::line58040_cal, {"NS428WS+line58040_line9"});
  c.add("line58080", &F::line58080_cal, {"NS428WS+line58080_line15"});
  c.add("line58120", &F::line58120_cal, {"NS428WS+line58120_line13"});
  c.add("line58160", &F::line58160_cal, {"NS428WS+line58160_line13"});
  c.add("line58229", &F::line58229_cal, {"total_month"});
  c.add("line58230", &F::line58230_cal, {"line58229"});

  Form428::addTaxAfterCreditsCalcs(j, c);

  // One method is registered for the chart's cells; the chart description passed along tells the
  // shared code which lines and deductions they have.
  addFamilyIncomeCalcs(kFamilyIncome, c, &F::familyIncome_cal);
  c.add("line57", &F::line57_cal, familyIncomeTotalSources(kFamilyIncome));

  addCreditsAfterTaxCalcs(kCreditsAfterTax, c);
  std::vector<std::string> spouse = novaScotiaSpouseReductionSources();
  spouse.push_back("line61950");
  c.add("line61970", &F::line61970_cal, spouse);
  c.add("line61990", &F::line61990_cal, {"line61950", "T1+line30400"});
  c.add("line62", &F::line62_cal, {"line61950", "line61970", "line61990"});
  c.add("line60999_1", &F::line60999_1_cal, {"line60999"});
  c.add("line64", &F::line64_cal, {"line62", "line60999_1"});
  c.add("line62100_1", &F::line62100_1_cal, {"line62100"});
  c.add("line62150_1", &F::line62150_1_cal, {"line62150"});
  c.add("line62180", &F::line62180_cal, {"line62180_1"});
  c.add("line85", &F::line85_cal, {kNSAgeCreditSource, "line32"});
  c.add("total_month", &F::total_month_cal, novaScotiaChildMonthSources());
  return c;
}

// The name given here is the one other forms use to reach this form, as the worksheet does with
// "NS428+line58120".
class FormNS428s : public AtStartType<FormNS428> {
 public:
  FormNS428s() : AtStartType("NS428", "5003-C") {}
};

LEDGER_FORM_FACTORY(FormNS428s)

}  // namespace ledger
