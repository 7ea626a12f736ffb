// Form NT479, Northwest Territories credits: the cost of living tax credit
// on a three-band chart of adjusted net income (line 62460) and the cost of
// living supplement, a flat amount for the taxpayer and the spouse less the
// cost of living tax credits of both (line 62490); their sum, capped, is
// line 62510, which T1 line 47900 takes for a resident. The form waits for
// its first use; the mirror of the spouse's basic supplement amount
// (`loop_line7`) exists, and follows the spouse's return, from the start.
#include <algorithm>
#include <limits>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/provincial/common/ContributionChart.h"
#include "forms/provincial/common/CostOfLiving479.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

constexpr double kCreditMax = 942;           // lines 62460 and 62510
constexpr double kSupplement = 350;          // line 7 as set, and line 62470
constexpr int kSupplementAge = 18;           // line 62490_1 and the entry of line 7

const ChartWording kCreditChartWording{
    "Chart for line 62460 - Cost of living tax credit",
    "adjusted net income",
    {"Adjusted net income (line 5)", "Base amount", "Line 1 minus line 2", "Rate", "Line 3 multiplied by line 4",
     "Credit on the base amount", "Cost of living tax credit: line 5 plus line 6"},
};

// The cost of living tax credit: 2.6 % of adjusted net income up to 12,000,
// 1.25 % of the next 36,000, 1 % above. Rows as every such chart has them.
const ContributionChart kCreditChart{
    .prefix = "line62460_col",
    .contributions = "NT479+line5",
    .bands = {{0, 12000, "2.6", "1", 0},
              {12000, 48000, "1.25", "2", 312},
              {48000, std::numeric_limits<double>::infinity(), "1", nullptr, 762}},
    .page = 1,
    .wording = &kCreditChartWording,
};

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
bool ticked(const std::string& field, const std::string& form = {}) {
  return !fieldValue(field, form).text().empty();
}
bool bankruptInYear() { return ticked("preBankrupt", "APPENDIX"); }

}  // namespace

class FormNT479 : public DeferredCopy<FormNT479, AdjustedIncome479> {
 public:
  static FieldList buildResults();
  static FieldList buildFields();
  static CalcList buildCalcs();

  void init_value() override {
    if (FieldData* f = field("line7")) setValueOf(f, format("%.0f", kSupplement));
  }
  bool form_validate(FieldData& f) override;
  int printNum() override { return 0; }

  // ---- adjusted net income (lines 2 to 5 shared with NU479)
  void line1_cal() { store(amount("line23600", "T1")); }
  void chart_cal() { contributionCell(kCreditChart); }

  // ---- the credit and the supplement
  void line62460_cal() {
    if (bankruptInYear()) {
      storeWhole(0);
      return;
    }
    double v = 0;
    for (int col = 1; col <= 3; ++col) v += amount(kCreditChart.cell(col, 7));
    store(std::min(kCreditMax, v));
  }
  void line62470_cal() {
    if (!bankruptInYear() && amount("line7") != 0 && marriedOnID())
      store(kSupplement);
    else
      storeWhole(0);
  }
  void line9_1_cal() { store(amount("line7") + amount("line62470")); }
  void line9_cal() { store(amount("line9_1")); }
  void line62460_1_cal() { store(amount("line62460")); }
  // Spouse fields: their sources are read in the spouse's return.
  void loop_line7_cal() { store(amount("line7")); }
  void line62480_cal() {
    if (amount("loop_line7") != 0)
      store(amount("line62460"));
    else
      storeWhole(0);
  }
  void line12_1_cal() { store(amount("line62460_1") + amount("line62480")); }
  void line12_cal() { store(amount("line12_1")); }
  void line62490_cal() { store(atLeastZero(amount("line9") - amount("line12"))); }
  void line62490_1_cal() {
    if (amount("DOB_year", "ID") <= currTaxYear - kSupplementAge)
      store(amount("line62490"));
    else
      storeWhole(0);
  }
  void line62510_cal() { store(std::min(kCreditMax, amount("line62460") + amount("line62490_1"))); }
};

// The lines other forms read exist before the form's first use, so they
// lead the page, above the steps that work them out.
FieldList FormNT479::buildResults() {
  FieldList f;
  f.add("forceSave", kNumber, "0", 0, "1");
  f.add("loop_line7", kMoney, nullptr, 0, nullptr, "Spouse's or common-law partner's basic supplement amount",
        true);
  f.money("line5", 1, "5 Adjusted net income: line 3 minus line 62450 (if negative, enter 0)")
      .under("Northwest Territories cost of living credits");
  f.money("line7", 1, "7 Basic cost of living supplement amount ($350)");
  f.whole("line62460", 1, "62460 Cost of living tax credit (maximum $942)");
  f.whole("line62510", 1, "62510 Northwest Territories cost of living credits: line 62460 plus line 62490 (maximum $942)");
  return f;
}

FieldList FormNT479::buildFields() {
  FieldList f;
  AdjustedIncome479::addFields(f, 1, "0");
  f.whole("line62470", 1, "62470 Supplement amount for your spouse or common-law partner ($350)")
      .under("Cost of living supplement");
  f.money("line9_1", 1, "Line 7 plus line 62470").inner();
  f.money("line9", 1, "9 Line 7 plus line 62470");
  f.money("line62460_1", 1, "Your cost of living tax credit (amount from line 62460)").inner();
  f.add("line62480", kMoney, "0", 1, nullptr,
        "62480 Your spouse's or common-law partner's cost of living tax credit (line 62460 of their form NT479)",
        true)
      .inner();
  f.money("line12_1", 1, "Line 62460 plus line 62480").inner();
  f.money("line12", 1, "12 Line 62460 plus line 62480");
  f.whole("line62490", 1, "62490 Cost of living supplement: line 9 minus line 12 (if negative, enter 0)");
  f.money("line62490_1", 1, "Cost of living supplement you can claim (you were 18 or older at the end of 2019)");
  addContributionRows(kCreditChart, f);
  addContributionResults(kCreditChart, f);
  return f;
}

// Each check concerns a claim: an entry of 0 claims nothing and passes.
bool FormNT479::form_validate(FieldData& f) {
  const std::string& name = nameOf(f);
  if (name != "line62480" && name != "line7") return true;
  if (leadingNumber(checkedEntry()) == 0) return true;
  if (name == "line62480") {
    if (getFieldValue("married", "ID").text().empty() && getFieldValue("common_law", "ID").text().empty()) {
      setMsgBox("You must be married or living common-law. (form ID)");
      return false;
    }
    return true;
  }
  if (isCouple() && parent && parent->parent) {
    const std::string other = parent->parent->index == 0 ? "1" : "0";
    if (getFieldValue("line7", "NT479", "0", other).num() != 0) {
      setMsgBox("You can't claim the credit since your spouse has claimed.");
      return false;
    }
  }
  if (getFieldValue("DOB_year", "ID").num() > currTaxYear - kSupplementAge) {
    setMsgBox("You must be 18 or older to claim line 7.");
    return false;
  }
  return true;
}

CalcList FormNT479::buildCalcs() {
  using F = FormNT479;
  CalcList c;
  c.add("line1", &F::line1_cal, {"T1+line23600"});
  AdjustedIncome479::addCalcs(c);
  addContributionCalcs(kCreditChart, c, &F::chart_cal);
  std::vector<std::string> columns{"APPENDIX+preBankrupt"};
  for (int col = 1; col <= 3; ++col) columns.push_back(kCreditChart.cell(col, 7));
  c.add("line62460", &F::line62460_cal, columns);
  c.add("line62470", &F::line62470_cal, {"APPENDIX+preBankrupt", "line7", "ID+married", "ID+common_law"});
  c.add("line9_1", &F::line9_1_cal, {"line7", "line62470"});
  c.add("line9", &F::line9_cal, {"line9_1"});
  c.add("line62460_1", &F::line62460_1_cal, {"line62460"});
  c.add("loop_line7", &F::loop_line7_cal, {"line7"});
  c.add("line62480", &F::line62480_cal, {"loop_line7", "line62460"});
  c.add("line12_1", &F::line12_1_cal, {"line62460_1", "line62480"});
  c.add("line12", &F::line12_cal, {"line12_1"});
  c.add("line62490", &F::line62490_cal, {"line9", "line12"});
  c.add("line62490_1", &F::line62490_1_cal, {"line62490", "ID+DOB_year"});
  c.add("line62510", &F::line62510_cal, {"line62460", "line62490_1"});
  return c;
}

// The mirror of the spouse's line 7 is linked from the start, so a claim in
// either return reaches the other while this form still waits.
class FormNT479s : public DeferredType<FormNT479> {
 public:
  FormNT479s() : DeferredType("NT479", "5012-TC") {}
  void add_cal_srcs() override { add_src_key("loop_line7", "line7"); }
};

LEDGER_FORM_FACTORY(FormNT479s)

}  // namespace ledger
