// Form MB428MJ, Manitoba tax on a multiple-jurisdiction return: the shared
// 428MJ frame with Manitoba's chart, the minimum tax lines at 50 %, the
// share, the resident's credits given back at the block's 10.8 %; then the
// political contribution and labour-sponsored funds credits, the resident's
// foreign tax credit and the credits of T1256, T1256-1, T1256-2 and T1241
// down to line 42, which T2203 Part 5 adds up. Page 3 is the family tax
// benefit, which the Manitoba block of T2203 counts among its credits.
#include <string>
#include <vector>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/ResidenceSource.h"
#include "forms/provincial/common/CreditsAfterTax.h"
#include "forms/provincial/common/Form428MJ.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/mb/Manitoba.h"

namespace ledger {

using namespace prov;

namespace {

const Jurisdiction428MJ& manitoba428MJ() {
  static const Jurisdiction428MJ m{
      .form428 = manitoba428,
      .number = "9407-C",
      .chartColumns = 3,
      .first = 11,
      .minimumTaxShare = kMBMinimumTaxShare,
      .additionalFromLine120 = false,
      .addBackLines = {"_58315", "_58316", "_58325", "_58326", "_58330", "_58360"},
      .splitBack = "line26_1",
      .splitBackIncome = "line10",
      .splitBackShare = "line24",
      .foreignCredit = "line33",
      .political = "line29",
      .contributions = "line61794",
      .politicalChart = "line29_col",
      .contributionCeiling = kMBContributionsCeiling,
      .contributionMax = kMBContributionCreditMax,
      .firstPage = 1,
  };
  return m;
}

const std::string kS2 = "MB(S2)MJ";
constexpr ManitobaCreditChain kCreditChain{"line34", "line36", "line38", "line40", "line42"};

// Manitoba's tax after the share and the credits taken off it, those of the
// T1256 and T1241 forms last (lines 34 to 42).
constexpr auto kAfterTaxLines =
    joinedLines(std::array{copyLine("line27", "line26"), lessLine("line30", "line27", "line29"),
                           lessLine("line32", "line30", "line60800"), lessLine("line34", "line32", "line33")},
                formCreditLines(kCreditChain));
constexpr CreditsAfterTax kCreditsAfterTax{nullptr, kAfterTaxLines};

}  // namespace

class FormMB428MJ : public AtStartCopy<FormMB428MJ, CreditsAfterTaxFrame<Form428MJ>> {
 public:
  FormMB428MJ() : AtStartCopy(kCreditsAfterTax, manitoba428MJ()) {}
  static FieldList buildFields();
  static CalcList buildCalcs();

  // The family tax benefit starts from its basic amount.
  void init_value() override {
    if (FieldData* f = field("A_line1")) setValueOf(f, format("%.0f", kMBBenefitAmount));
  }
  bool form_validate(FieldData& f) override {
    if (nameOf(f) == "line60800") return labourFundsEntryValid(leadingNumber(checkedEntry()));
    return true;
  }

  // ---- the tax on the income allocated to Manitoba (page 1)
  // No foreign tax credit while the additional tax for minimum tax
  // purposes applies.
  void line33_cal() {
    if (amount("line17") != 0) return storeWhole(0);
    foreignCredit_cal();
  }

  // ---- the family tax benefit (page 3)
  void A_line2_cal() { storeRule(benefitForSpouse(amount("MB_line58120", "T2203"))); }
  void A_line3_cal() { storeRule(benefitForDependant(amount("MB_line58160", "T2203"))); }
  void A_line4_cal() { storeRule(benefitForAge()); }
  void line60700_cal() {
    storeRule(benefitForSpouseAge(amount("line1", kS2), amount("line8_1", kS2), amount("line9", kS2)));
  }
  void line60710_cal() {
    storeRule(benefitForSpouseDisability(amount("line3", kS2), amount("line9", kS2), amount("line4", kS2)));
  }
  void A_line10_cal() { store(benefitTotal("A_")); }
  void benefitCount_cal() { benefitCountCell(); }
  void A_line11_1_cal() { store(benefitNetIncome()); }
  void A_line11_cal() { store(amount("A_line11_1") * kMBBenefitIncomeRate); }
  void A_line12_cal() { store(benefitAmount(amount("A_line10"), amount("A_line11"))); }
};

FieldList FormMB428MJ::buildFields() {
  const Jurisdiction428MJ& m = manitoba428MJ();
  FieldList f;
  Form428MJ::addChartFields(m, f);
  Form428MJ::addProratedFields(
      m, f, "Lines 58315, 58316, 58325, 58326, 58330 and 58360 of the Manitoba block of form T2203");
  Form428MJ::addAfterGivenBackFields(m, f);
  // ---- page 2
  f.money("line27", 2, "27 Amount from line 26").under("Part B - Manitoba tax");
  addPoliticalRows(f, "MB", {.contributions = "line61794", .credit = "line29", .page = 2});
  f.money("line30", 2, "30 Line 27 minus line 29 (if negative, enter 0)");
  f.money("line60800", 2, "60800 Labour-sponsored funds tax credit (maximum $1,800)").within("Other Manitoba credits");
  f.money("line32", 2, "32 Line 30 minus line 60800 (if negative, enter 0)");
  f.money("line33", 2, "33 Manitoba foreign tax credit (form T2036), for a resident of Manitoba");
  f.money("line34", 2, "34 Line 32 minus line 33 (if negative, enter 0)");
  addFormCreditRows(f, 2, kCreditChain);
  // ---- page 3, the family tax benefit
  addFamilyBenefitRows(f, 3, "A_", "Part C - Manitoba family tax benefit");
  return f;
}

CalcList FormMB428MJ::buildCalcs() {
  using F = FormMB428MJ;
  CalcList c;
  Form428MJ::addCalcs(manitoba428MJ(), c);
  Form428MJ::addAfterGivenBackCalcs(manitoba428MJ(), c);
  std::vector<std::string> foreign{kResidenceSource, "line17"};
  for (const std::string& s : foreignTaxByCountrySources()) foreign.push_back(s);
  c.add("line33", &F::line33_cal, foreign);

  addCreditsAfterTaxCalcs(kCreditsAfterTax, c);

  c.add("A_line2", &F::A_line2_cal, {"ID+married", "ID+common_law", "T2203+MB_line58120"});
  c.add("A_line3", &F::A_line3_cal, {"T2203+MB_line58160"});
  c.add("A_line4", &F::A_line4_cal, {kBenefitAgeSource});
  c.add("line60700", &F::line60700_cal,
        {"ID+married", "ID+common_law", kS2 + "+line1", kS2 + "+line8_1", kS2 + "+line9", kResidenceSource});
  c.add("line60710", &F::line60710_cal,
        {"ID+married", "ID+common_law", kS2 + "+line3", kS2 + "+line4", kS2 + "+line9", kResidenceSource});
  for (const char* count : kBenefitCounts) c.add(std::string(count) + "_1", &F::benefitCount_cal, {count});
  c.add("A_line10", &F::A_line10_cal, benefitTotalSources("A_"));
  c.add("A_line11_1", &F::A_line11_1_cal, benefitNetIncomeSources());
  c.add("A_line11", &F::A_line11_cal, {"A_line11_1"});
  c.add("A_line12", &F::A_line12_cal, {"A_line10", "A_line11", kBankruptRate});
  return c;
}

class FormMB428MJs : public AtStartType<FormMB428MJ> {
 public:
  FormMB428MJs() : AtStartType("MB428MJ", "9407-C") {}
};

LEDGER_FORM_FACTORY(FormMB428MJs)

}  // namespace ledger
