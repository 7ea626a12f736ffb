// Form NS428MJ, Nova Scotia tax on a multiple-jurisdiction return: the
// shared 428MJ frame with Nova Scotia's chart, the minimum tax lines at
// 57.5 %, the share, the resident's young children's and pension credits
// and dividend credit given back, the foreign tax credit; then the
// resident's low-income tax reduction on the family's adjusted net income,
// and the political contribution, food bank, labour-sponsored, T1285, T225,
// T224 and age credits down to line 66, which T2203 Part 5 adds up. The
// children's months add up for the young children's amount of T2203's Nova
// Scotia block.
#include <algorithm>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/ResidenceSource.h"
#include "forms/provincial/common/CoupleCredit.h"
#include "forms/provincial/common/CreditsAfterTax.h"
#include "forms/provincial/common/Form428MJ.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/ns/NovaScotia.h"

namespace ledger {

using namespace prov;

namespace {

// The resident form's table is given as a function, not as a value, so building this table does
// not require the other one to exist yet. The two suffixes in addBackLines are the lines named in
// the heading that buildFields() passes to addProratedFields; a change to one needs the same
// change to the other.
const Jurisdiction428MJ& novaScotia428MJ() {
  static const Jurisdiction428MJ m{
      .form428 = novaScotia428,
      .number = "9403-C",
      .chartColumns = 5,
      .first = 11,
      .minimumTaxShare = kNSMinimumTaxShare,
      .additionalFromLine120 = true,
      .addBackLines = {"_58230", "_58360"},
      .splitBack = "line26_1",
      .splitBackIncome = "line10",
      .splitBackShare = "line24",
      .foreignCredit = "line28",
      // No worksheet chart: the political credit is a rate of the
      // contributions (line 62100_1).
      .political = nullptr,
      .contributions = nullptr,
      .politicalChart = nullptr,
      .contributionCeiling = 0,
      .contributionMax = 0,
  };
  return m;
}

// Lines 32 to 36, with the deductions of lines 23200 and 12500, on the net
// income without the split income.
const FamilyIncomeChart kFamilyIncome{32, true, false};

// The tax after the foreign tax credit, the resident's low-income tax
// reduction from line 45, and the credits taken off in their order after it.
constexpr AfterTaxLine kAfterTaxLines[] = {
    copyLine("line27", "line26"),                lessLine("line29", "line27", "line28"),
    copyLine("line38", "line31"),                copyLine("line52", "line51"),
    lessLine("line54", "line52", "line62100_1"), lessLine("line56", "line54", "line62150_1"),
    lessLine("line58", "line56", "line62180"),   lessLine("line60", "line58", "line59"),
    lessLine("line62", "line60", "line61"),      lessLine("line64", "line62", "line63"),
    lessLine("line66", "line64", "line65"),
};

constexpr LowIncomeReduction kLowIncomeReduction{
    {.name = "Nova Scotia", .income = 45, .familyIncome = "line37", .total = "line44", .tax = "line38", .page = 2,
     .base = "15000", .rate = "5", .reductionLabel = "50 Nova Scotia low-income tax reduction",
     .reductionWorkingLabel = "Line 44 minus line 49 (if negative, enter 0), for a resident of Nova Scotia",
     .workingFirst = true, .residentOnly = true}};
// Shared by the constructor and buildCalcs(), so the frame and the registered calculations follow
// the same chain.
constexpr CreditsAfterTax kCreditsAfterTax{&kLowIncomeReduction, kAfterTaxLines};

}  // namespace

// Three kinds of test decide the credits here: the political and labour-sponsored ones are worked
// out without asking for residence, the food bank and age ones need a resident, and those of
// T1285, T225 and T224 need income allocated to the province.
class FormNS428MJ : public AtStartCopy<FormNS428MJ, CreditsAfterTaxFrame<Form428MJ>> {
 public:
  FormNS428MJ() : AtStartCopy(kCreditsAfterTax, novaScotia428MJ()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  void init_value() override {
    // The field has no default of its own in buildFields(), so this gives it its starting amount.
    // The text has no decimals, in keeping with a whole-dollar field.
    if (FieldData* f = field("line61950")) setValueOf(f, format("%.0f", kNSReduction));
  }
  bool form_validate(FieldData& f) override { return novaScotiaEntryValid(f); }
  void Form_Change(FieldData& f) override {
    // The name passed is NS428, the same as on the resident form, and not this form's own name.
    if (nameOf(f) == "line61950") oneClaimPerCouple(f, "NS428");
    if (nameOf(f) == "line62400") residentsCreditOnly(f);
  }

  // ---- the low-income tax reduction (page 2)
  void line31_cal() { store(amount("line29") + amount("line52480")); }
  void familyIncome_cal() { familyIncomeCell(kFamilyIncome); }
  // The total of both columns of the chart, which the reduction reads as its family income.
  void line37_cal() { store(familyIncome(kFamilyIncome)); }
  void line61970_cal() { storeRule(novaScotiaSpouseReduction(amount("line61950"))); }
  void line61990_cal() { storeRule(novaScotiaDependantReduction(amount("line61950"))); }
  void line42_cal() { store(amount("line61950") + amount("line61970") + amount("line61990")); }
  void line60999_1_cal() { store(amount("line60999") * kNSReductionPerChild); }
  void line44_cal() { store(amount("line42") + amount("line60999_1")); }

  // ---- the credits after the reduction, in their order (page 3)
  void line62100_1_cal() { store(novaScotiaContributionCredit(amount("line62100"))); }
  void line62150_1_cal() {
    if (!resident()) return storeWhole(0);
    store(amount("line62150") * kNSFoodBankRate);
  }
  // By the label's 20 % and $2,000, a cost of $6,000 gives $1,200 and one of $12,000 gives $2,000.
  void line62180_cal() { store(novaScotiaLabourCredit(amount("line62180_1"))); }
  // The credits of T1285, T225 and T224, while Nova Scotia is allocated
  // income (those forms are limited by this form's tax only then).
  void allocatedCredit(const char* line, const char* form) {
    // The allocation field's name comes from the form's table, and buildCalcs() builds its source
    // key from the same table, so the field that is read is also the field that is followed.
    if (amount(m_.allocation(), "T2203") == 0) return storeWhole(0);
    store(amount(line, form));
  }
  void line59_cal() { allocatedCredit("line6", "T1285"); }
  void line61_cal() { allocatedCredit("line3", "T225"); }
  void line63_cal() { allocatedCredit("line3", "T224"); }
  void line65_cal() {
    if (!resident()) return storeWhole(0);
    storeRule(novaScotiaAgeCredit(amount("line1")));
  }
  void total_month_cal() { store(novaScotiaChildMonths()); }

 private:
  // Line 62400 is a resident's credit only: another's entry is set back.
  void residentsCreditOnly(FieldData& f) {
    // A zero entry passes without a message. That also ends the matter if setting the line back to
    // 0 brings the change handler round again.
    if (numValueOf(f) == 0 || resident()) return;
    MsgBox("You can only claim the credit if you are resident of NS.");
    setValueOf(f, "0");
  }
};

FieldList FormNS428MJ::buildFields() {
  const Jurisdiction428MJ& m = novaScotia428MJ();
  FieldList f;
  Form428MJ::addChartFields(m, f);
  Form428MJ::addProratedFields(m, f, "Lines 58230 and 58360 of the Nova Scotia block of form T2203");
  Form428MJ::addAfterGivenBackFields(m, f);
  // ---- page 2
  f.money("line27", 2, "27 Amount from line 26").under("Part B - Nova Scotia tax");
  f.money("line28", 2, "28 Nova Scotia foreign tax credit (form T2036), for a resident of Nova Scotia");
  f.money("line29", 2, "29 Line 27 minus line 28 (if negative, enter 0)");
  f.money("line52480", 2, "52480 Other amount to add");
  f.money("line31", 2, "31 Line 29 plus line 52480");
  addFamilyIncomeFields(kFamilyIncome, f, 2, "Adjusted family net income for the low-income tax reduction",
                        "Net income (line 23600 of the return) minus line 52300 of schedule 3");
  f.money("line37", 2, "37 Adjusted family net income").within("Total of both columns");
  f.money("line38", 2, "38 Amount from line 31").within("Nova Scotia low-income tax reduction");
  f.text("spouse_in_prison", 2, "Your spouse or common-law partner was in prison for 90 days or more").tick();
  f.whole("line61950", 2, "61950 Basic reduction").inner();
  f.whole("line61970", 2, "61970 Reduction for a spouse or common-law partner").inner();
  f.whole("line61990", 2, "61990 Reduction for an eligible dependant").inner();
  f.money("line42", 2, "42 Add lines 61950, 61970 and 61990").inner();
  f.add("line60999", kNumber, nullptr, 2, nullptr, "60999 Number of dependent children").inner();
  f.money("line60999_1", 2, "Reduction for dependent children ($165 each)").inner();
  f.money("line44", 2, "44 Line 42 plus the reduction for dependent children");
  addReductionFields(kLowIncomeReduction, f);
  // ---- page 3
  f.money("line52", 3, "52 Amount from line 51").under("Part C - Nova Scotia tax");
  f.money("line62100", 3, "62100 Nova Scotia political contributions made in 2019")
      .within("Nova Scotia political contribution tax credit")
      .inner();
  // By the label's 75 % and $750, contributions of $600 give $450, and those of $1,000 or more
  // give $750.
  f.money("line62100_1", 3, "Political contribution tax credit (75 %, at most $750)");
  f.money("line54", 3, "54 Line 52 minus the political contribution tax credit (if negative, enter 0)");
  f.money("line62150_1", 3, "Food bank tax credit for farmers (25 % of line 62150), for a resident of Nova Scotia")
      .within("Food bank tax credit for farmers");
  f.money("line62150", 3, "62150 Value of agricultural products donated to food banks").inner();
  f.money("line56", 3, "56 Line 54 minus the food bank tax credit (if negative, enter 0)");
  f.money("line62180_1", 3, "Cost of labour-sponsored venture capital shares bought")
      .within("Other Nova Scotia credits")
      .inner();
  f.money("line62180", 3, "62180 Labour-sponsored venture capital tax credit (20 %, at most $2,000)");
  f.money("line58", 3, "58 Line 56 minus line 62180 (if negative, enter 0)");
  f.money("line59", 3, "59 Equity tax credit (form T1285)");
  f.money("line60", 3, "60 Line 58 minus line 59 (if negative, enter 0)");
  f.money("line61", 3, "61 Innovation equity tax credit (form T225)");
  f.money("line62", 3, "62 Line 60 minus line 61 (if negative, enter 0)");
  f.money("line63", 3, "63 Venture capital tax credit (form T224)");
  f.money("line64", 3, "64 Line 62 minus line 63 (if negative, enter 0)");
  f.money("line65", 3, "65 Age tax credit, for a resident of Nova Scotia");
  f.money("line66", 3, "66 Nova Scotia tax: line 64 minus line 65 (if negative, enter 0)");
  f.whole("line62400", 3, "62400 Nova Scotia volunteer firefighters and ground search and rescue tax credit", "0")
      .within("Nova Scotia volunteer firefighters and ground search and rescue tax credit");
  addNovaScotiaChildRows(f, 3);
  return f;
}

CalcList FormNS428MJ::buildCalcs() {
  using F = FormNS428MJ;
  CalcList c;
  Form428MJ::addCalcs(novaScotia428MJ(), c);
  // Registers the copies and subtractions of the chain, so those lines have no method of their own
  // in this class.
  addCreditsAfterTaxCalcs(kCreditsAfterTax, c);
  Form428MJ::addAfterGivenBackCalcs(novaScotia428MJ(), c);
  c.add("line31", &F::line31_cal, {"line29", "line52480"});
  addFamilyIncomeCalcs(kFamilyIncome, c, &F::familyIncome_cal);
  c.add("line37", &F::line37_cal, familyIncomeTotalSources(kFamilyIncome));
  std::vector<std::string> spouse = novaScotiaSpouseReductionSources();
  spouse.push_back("line61950");
  c.add("line61970", &F::line61970_cal, spouse);
  c.add("line61990", &F::line61990_cal, {"line61950", "T1+line30400"});
  c.add("line42", &F::line42_cal, {"line61950", "line61970", "line61990"});
  c.add("line60999_1", &F::line60999_1_cal, {"line60999"});
  c.add("line44", &F::line44_cal, {"line42", "line60999_1"});
  c.add("line62100_1", &F::line62100_1_cal, {"line62100"});
  // The method asks for residence before it reads the entry, so the residence is a source beside
  // it. Without it, a change of province would leave the old credit standing.
  c.add("line62150_1", &F::line62150_1_cal, {kResidenceSource, "line62150"});
  c.add("line62180", &F::line62180_cal, {"line62180_1"});
  // Made once and used for the three credits that allocatedCredit() blocks while the province has
  // no allocated income.
  const std::string allocation = sourceKey("T2203", novaScotia428MJ().allocation());
  c.add("line59", &F::line59_cal, {allocation, "T1285+line6"});
  c.add("line61", &F::line61_cal, {allocation, "T225+line3"});
  c.add("line63", &F::line63_cal, {allocation, "T224+line3"});
  c.add("line65", &F::line65_cal, {kResidenceSource, kNSAgeCreditSource, "line1"});
  // The sum stays in total_month on this form; no line here multiplies it by a monthly amount.
  c.add("total_month", &F::total_month_cal, novaScotiaChildMonthSources());
  return c;
}

// The form's type carries its own name, so entries and sources keyed NS428MJ stay apart from those
// of NS428.
class FormNS428MJs : public AtStartType<FormNS428MJ> {
 public:
  FormNS428MJs() : AtStartType("NS428MJ", "9403-C") {}
};

LEDGER_FORM_FACTORY(FormNS428MJs)

}  // namespace ledger
