// Form NU479, Nunavut credits: the cost of living tax credit (2 % of
// adjusted net income, at most 1,500), a single parent's additional amount
// (2 % of the income above 75,000, at most 255.12) and the political
// contribution tax credit, limited to the Nunavut tax the other two leave.
// Line 21, their total, reaches T1 line 47900 for a resident of Nunavut, and
// for a return that allocates income to Nunavut on T2203, which then keeps
// only the political contribution credit.
#include <algorithm>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/common/ResidenceSource.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/CostOfLiving479.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

constexpr double kCostOfLivingMax = 1500;   // line 8
constexpr double kSingleParentMax = 255.12;  // line 63940
constexpr double kContributionsInFull = 100;  // line 16
constexpr double kContributionsCeiling = 900;
constexpr double kContributionCreditMax = 500;

const ChartWording kContributionWording{
    "Chart for line 16 - Contributions of more than $100 but not more than $900",
    "contributions",
    {"Nunavut political contributions (line 63991)", "Base amount", "Line 1 minus line 2", "Rate",
     "Line 3 multiplied by line 4", "Credit on the base amount", "Political contribution tax credit: line 5 plus line 6"},
};

// 50 % of the contributions above the first 100.
const ContributionChart kContributions{
    .prefix = "line16_",
    .contributions = "NU479+line63991",
    .bands = {{100, 900, "50", nullptr, 100}},
    .page = 1,
    .single = true,
    .wording = &kContributionWording,
};

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
bool ticked(const std::string& field, const std::string& form = {}) {
  return !fieldValue(field, form).text().empty();
}
bool resident() { return FormFrame::residenceProvince() == "NU"; }
bool multiJurisdictional() { return fieldValue("self_employ_province", "ID").text() == "MJ"; }

}  // namespace

class FormNU479 : public DeferredCopy<FormNU479, AdjustedIncome479> {
 public:
  static FieldList buildResults();
  static FieldList buildFields();
  static CalcList buildCalcs();
  int printNum() override { return 0; }

  // ---- adjusted net income: on a multi-jurisdictional return, the income
  // allocated to Nunavut
  void line1_cal() {
    store(multiJurisdictional() ? amount("line52230", "T2203") : amount("line23600", "T1"));
  }

  // ---- cost of living tax credit
  void line6_cal() {
    if (ticked("preBankrupt", "APPENDIX"))
      storeWhole(0);
    else
      store(amount("line5"));
  }
  void line8_1_cal() { store(std::min(kCostOfLivingMax, amount("line6") * amount("line7"))); }
  void line8_cal() { store(amount("line8_1")); }

  // ---- single parent's additional amount: claimed on the form, or a child
  // claimed as eligible dependant
  void line9_cal() {
    const bool parentAlone = ticked("claim_single_parent") || (fieldSumValue("dependent_child", "S5A") != 0 &&
                                                               amount("line30400", "T1") != 0);
    if (!ticked("preBankrupt", "APPENDIX") && parentAlone)
      store(amount("line5"));
    else
      storeWhole(0);
  }
  void line11_cal() { store(atLeastZero(amount("line9") - amount("line10"))); }
  void line63940_cal() { store(std::min(kSingleParentMax, amount("line11") * amount("line12"))); }
  void line63940_1_cal() { store(amount("line63940")); }
  void line63990_cal() {
    if (resident())
      store(amount("line8") + amount("line63940_1"));
    else
      storeWhole(0);
  }

  // ---- political contribution tax credit, within the Nunavut tax left
  void line16_cal() {
    const double x = amount("line63991");
    if (x <= kContributionsInFull)
      store(x);
    else if (x <= kContributionsCeiling)
      store(amount("line16_line7"));
    else
      store(kContributionCreditMax);
  }
  void chart_cal() { contributionCell(kContributions); }
  void line17_cal() {
    store(multiJurisdictional() ? amount("part5_line12", "T2203") : amount("line59", "NU428"));
  }
  void line18_cal() {
    if (resident())
      store(amount("line63990"));
    else
      storeWhole(0);
  }
  void line19_cal() { store(atLeastZero(amount("line17") - amount("line18"))); }
  void line20_cal() { store(std::min(amount("line16"), amount("line19"))); }
  void line21_cal() { store(resident() ? amount("line63990") + amount("line20") : amount("line20")); }
};

// The lines other forms read exist before the form's first use, so they
// lead the page, above the steps that work them out.
FieldList FormNU479::buildResults() {
  FieldList f;
  f.money("line5", 1, "5 Adjusted net income: line 3 minus line 62450 (if negative, enter 0)")
      .under("Nunavut credits");
  f.whole("line63991", 1, "63991 Nunavut political contributions made in 2019");
  f.money("line21", 1, "21 Nunavut credits: line 63990 plus line 20");
  return f;
}

FieldList FormNU479::buildFields() {
  FieldList f;
  AdjustedIncome479::addFields(f, 1, nullptr);
  f.money("line6", 1, "6 Amount from line 5").under("Cost of living tax credit");
  f.add("line7", kPercent, nullptr, 1, "2", "7 Rate");
  f.money("line8_1", 1, "Line 6 multiplied by line 7 (maximum $1,500)").inner();
  f.money("line8", 1, "8 Cost of living tax credit: line 6 multiplied by line 7 (maximum $1,500)");
  f.money("line9", 1, "9 Amount from line 5").under("Single parent's additional amount");
  f.text("claim_single_parent", 1, "You were a single parent on December 31, 2019").tick();
  f.money("line10", 1, "10 Base amount", "75000");
  f.money("line11", 1, "11 Line 9 minus line 10 (if negative, enter 0)");
  f.add("line12", kPercent, nullptr, 1, "2", "12 Rate");
  f.money("line63940", 1, "63940 Single parent's additional amount: line 11 multiplied by line 12 (maximum $255.12)")
      .inner();
  f.money("line63940_1", 1, "Single parent's additional amount (amount from line 63940)");
  f.money("line63990", 1, "63990 Nunavut cost of living tax credits: line 8 plus line 63940");
  f.money("line16", 1, "16 Political contribution tax credit (from the chart below; maximum $500)")
      .under("Nunavut political contribution tax credit");
  f.money("line17", 1, "17 Nunavut tax (line 59 of form NU428)");
  f.money("line18", 1, "18 Amount from line 63990");
  f.money("line19", 1, "19 Line 17 minus line 18 (if negative, enter 0)");
  f.money("line20", 1, "20 Nunavut political contribution tax credit: line 16 or line 19, whichever is less");
  addContributionRows(kContributions, f);
  addContributionResults(kContributions, f);
  return f;
}

CalcList FormNU479::buildCalcs() {
  using F = FormNU479;
  CalcList c;
  const char* const province = kResidenceSource;
  c.add("line1", &F::line1_cal, {"ID+self_employ_province", "T2203+line52230", "T1+line23600"});
  AdjustedIncome479::addCalcs(c);
  c.add("line6", &F::line6_cal, {"APPENDIX+preBankrupt", "line5"});
  c.add("line8_1", &F::line8_1_cal, {"line6", "line7"});
  c.add("line8", &F::line8_cal, {"line8_1"});
  c.add("line9", &F::line9_cal,
        {"APPENDIX+preBankrupt", "claim_single_parent", "S5A+dependent_child", "T1+line30400", "line5"});
  c.add("line11", &F::line11_cal, {"line9", "line10"});
  c.add("line63940", &F::line63940_cal, {"line11", "line12"});
  c.add("line63940_1", &F::line63940_1_cal, {"line63940"});
  c.add("line63990", &F::line63990_cal, {province, "line8", "line63940_1"});
  addContributionCalcs(kContributions, c, &F::chart_cal);
  c.add("line16", &F::line16_cal, {"line63991", "line16_line7"});
  c.add("line17", &F::line17_cal, {"ID+self_employ_province", "T2203+part5_line12", "NU428+line59"});
  c.add("line18", &F::line18_cal, {province, "line63990"});
  c.add("line19", &F::line19_cal, {"line17", "line18"});
  c.add("line20", &F::line20_cal, {"line16", "line19"});
  c.add("line21", &F::line21_cal, {province, "line63990", "line20"});
  return c;
}

class FormNU479s : public DeferredType<FormNU479> {
 public:
  FormNU479s() : DeferredType("NU479", "5014-TC") {}
};

LEDGER_FORM_FACTORY(FormNU479s)

}  // namespace ledger
