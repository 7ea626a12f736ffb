// Form NB428, New Brunswick tax and credits: the shared 428 frame with New
// Brunswick's amounts, then its tax after credits, the low-income tax
// reduction that a couple shares (what one spouse's tax does not absorb
// passes to the other return as line 61560), the political contribution,
// labour-sponsored and small business investor credits, down to line 88,
// which reaches T1 line 42800 through T1206.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "forms/Registry.h"
#include "forms/common/ResidenceSource.h"
#include "forms/common/SourceFilled.h"
#include "forms/provincial/common/CoupleCredit.h"
#include "forms/provincial/common/CreditsAfterTax.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Worksheet428.h"
#include "forms/provincial/nb/NewBrunswick.h"

namespace ledger {

using namespace prov;

namespace {
// New Brunswick's lines after the tax on taxable income, from line 47, the
// non-refundable credits taken off before the dividend credit.
const TaxAfterCredits kAfterCredits{.first = 47,
                                    .minimumTaxShare = kNBMinimumTaxShare,
                                    .name = "New Brunswick",
                                    .copy = TaxAfterCredits::Copy::BeforeCredits,
                                    .donationsFirst = true,
                                    .additionalLess114 = true,
                                    .provincial = true,
                                    .rows = {.otherCredit = "New Brunswick overseas employment tax credit",
                                             .otherCreditFederal = "Federal overseas employment tax credit"}};
}  // namespace

const Jurisdiction428& prov::newBrunswick428() {
  // Line 58440's base amount; with the worksheet's supplement, its most.
  constexpr double kDisability = 8310;
  static const Jurisdiction428 j{
      .code = "NB",
      .number = "5004-C",
      .basic = 10264,
      .spouseBase = 9588,
      .spouseCap = 8716,
      .dependantCap = 8716,
      .pensionMax = 1000,
      .disability = kDisability,
      .disabilityMax = kDisability + newBrunswickWS().supplementMax,
      .medicalMax = 2323,
      .donationLowRate = 0.0968,
      .donationHighRate = 0.1795,
      .credits =
          {
              {"line58200"},
              {"line58240", nullptr}, {"line58280", nullptr}, {"line58300", nullptr}, {"line58305", nullptr},
              {"line58360"}, {"line58400"}, {"line58440"}, {"line58480"}, {"line58520"}, {"line58560"},
              {"line58600"}, {"line58640"},
          },
      .subtotal = "line23",
      .subtotalCopy = "line24",
      .rateField = "line31",
      .rateDefault = "9.68",
      .donationLow = "line33",
      .donationLowBase = "line33_1",
      .donationHigh = "line34",
      .donationHighBase = "line34_1",
      .taxable = "line37",
      .taxOnIncome = "line45",
      .s2Transfer = "line9",
      .s11Claim = "line12",
      .chart = {{0, 0.0968, 0},
                {42592, 0.1482, 4123},
                {85184, 0.1652, 10435},
                {138491, 0.1784, 19241},
                {157778, 0.203, 22682}},
      .creditPage = 1,
      .medicalPage = 1,
      .chartPage = 2,
      .afterCredits = &kAfterCredits,
  };
  return j;
}

namespace {

// Lines 61 to 65, with the deductions of lines 23200 and 12500.
const FamilyIncomeChart kFamilyIncome{61, true};

// The tax after the spouse's reduction, the low-income tax reduction from
// line 72 and its unused part from line 79, and the credits after it.
constexpr AfterTaxLine kAfterTaxLines[] = {
    lessLine("line60", "line58", "line61560"), copyLine("line67", "line60"),
    lessLine("line84", "line78", "line83"),    lessLine("line86", "line84", "line61670"),
    copyLine("line87", "line6", "T1258"),      lessLine("line88", "line86", "line87"),
};

constexpr LowIncomeReduction kLowIncomeReduction{{.name = "New Brunswick", .income = 72, .familyIncome = "line66",
                                                  .total = "line71", .tax = "line67", .page = 3, .base = "17130",
                                                  .rate = "3", .unused = 79, .unusedTax = "line58"}};
constexpr CreditsAfterTax kCreditsAfterTax{&kLowIncomeReduction, kAfterTaxLines};

}  // namespace

class FormNB428 : public AtStartCopy<FormNB428, CreditsAfterTaxFrame<Form428>> {
 public:
  FormNB428() : AtStartCopy(kCreditsAfterTax, newBrunswick428()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void init_value() override {
    if (FieldData* f = field("line58040")) setValueOf(f, "10264");
    if (FieldData* f = field("line58120_1")) setValueOf(f, "9588");
    if (FieldData* f = field("line61570")) setValueOf(f, "665");
  }
  int printNum() override { return 2; }
  bool form_validate(FieldData& f) override { return newBrunswickEntryValid(f); }
  void Form_Change(FieldData& f) override { if (nameOf(f) == "line61570") oneClaimPerCouple(f, "NB428"); }

  // ---- the spouse's reduction (page 2)
  // A spouse field: the unused reduction of the spouse's form.
  void line61560_cal() { store(spouseUnusedReduction()); }

  // ---- adjusted family net income (page 3)
  void familyIncome_cal() { familyIncomeCell(kFamilyIncome); }
  void line66_cal() { store(familyIncome(kFamilyIncome)); }

  // ---- low-income tax reduction
  // The reductions that follow the basic one are worked out for a resident
  // only: the form of another province is recalculated in part when a file
  // is loaded (an entered line recalculates the lines of its own copy), and
  // its reductions must not then come from marks it never followed.
  bool basicClaimed() const { return resident() && amount("line61570") != 0; }
  void line61580_cal();
  void line61590_cal() {
    if (basicClaimed() && amount("line30400", "T1") != 0) store(kNBReduction); else storeWhole(0);
  }
  void line71_cal() { store(newBrunswickReductionTotal()); }

  // ---- the credits after the reduction
  void line83_cal() {
    store(worksheetChartCredit(newBrunswick428(), "line83_col", amount("line61550"), kNBContributionsCeiling,
                               kNBContributionCreditMax));
  }
};

// With the basic reduction, for a spouse of the year who is not in prison,
// lives in Canada and whose net income is shown, with the spouse amount
// claimed and no eligible dependant claimed instead.
void FormNB428::line61580_cal() {
  const bool qualifies = !filled("spouse_in_prison") && basicClaimed() && spouseOfTheYear() &&
                         spouseAmountClaimed() && amount("line30400", "T1") == 0 &&
                         !filled("spouseNonResident", "APPENDIX") &&
                         !fieldShownText("spouse_net_income", "ID").empty();
  if (qualifies) store(kNBReduction); else storeWhole(0);
}

FieldList FormNB428::buildFields() {
  FieldList f;
  Form428::addFields(newBrunswick428(), f);
  // ---- page 2, after the tax on taxable income
  Form428::addTaxAfterCreditsFields(newBrunswick428(), f);
  addSpouseReductionRows(f, 2);
  f.money("line60", 2, "60 Line 58 minus line 61560 (if negative, enter 0)");
  // ---- page 3
  addFamilyIncomeFields(kFamilyIncome, f, 3, "New Brunswick low-income tax reduction");
  f.money("line66", 3, "66 Adjusted family net income").within("Total of both columns");
  f.money("line67", 3, "67 Amount from line 60");
  addNewBrunswickReductionRows(f, 3);
  f.money("line71", 3, "71 Add lines 61570 to 61590 (at most $1,330)");
  addReductionFields(kLowIncomeReduction, f);
  addUnusedReductionFields(kLowIncomeReduction, f);
  addPoliticalRows(f, "NB",
                   {.contributions = "line61550", .credit = "line83", .page = 3, .worksheet = "provincial worksheet"});
  f.money("line84", 3, "84 Line 78 minus line 83 (if negative, enter 0)");
  f.money("line61670", 3, "61670 Labour-sponsored venture capital tax credit (maximum $2,000)").within("Other New Brunswick credits");
  f.money("line86", 3, "86 Line 84 minus line 61670 (if negative, enter 0)");
  f.money("line87", 3, "87 Small business investor tax credit (form T1258)");
  f.money("line88", 3, "88 New Brunswick tax: line 86 minus line 87 (if negative, enter 0)");
  return f;
}

CalcList FormNB428::buildCalcs() {
  using F = FormNB428;
  CalcList c;
  const Jurisdiction428& j = newBrunswick428();
  Form428::addCalcs(j, c);

  Form428::addTaxAfterCreditsCalcs(j, c);
  c.add("line61560", &F::line61560_cal, spouseUnusedReductionSources());

  addFamilyIncomeCalcs(kFamilyIncome, c, &F::familyIncome_cal);
  c.add("line66", &F::line66_cal, familyIncomeTotalSources(kFamilyIncome));

  c.add("line61580", &F::line61580_cal,
        {kResidenceSource, "spouse_in_prison", "line61570", "ID+married", "ID+common_law", "ID+widowed", "APPENDIX+marriedThisYear",
         "APPENDIX+commonLawThisYear", "T1+claim30300", "T1+spouse_claim30300", "T1+line30400",
         "APPENDIX+spouseNonResident", "ID+spouse_net_income"});
  c.add("line61590", &F::line61590_cal, {kResidenceSource, "line61570", "T1+line30400"});
  c.add("line71", &F::line71_cal, newBrunswickReductionTotalSources());
  addCreditsAfterTaxCalcs(kCreditsAfterTax, c);
  c.add("line83", &F::line83_cal,
        worksheetChartCreditSources(j, "line61550", "line83_col"));
  return c;
}

class FormNB428s : public AtStartType<FormNB428> {
 public:
  FormNB428s() : AtStartType("NB428", "5004-C") {}
};

LEDGER_FORM_FACTORY(FormNB428s)

}  // namespace ledger
