// Form NB(S12), New Brunswick seniors' home renovation tax credit: up to 24
// renovation expenditures, their total less the amounts taken off, at most
// 10,000, at the credit rate of 10 %; T1 line 47900 takes the credit of a
// New Brunswick resident. The rate is the year's and not an entry: a typed
// rate would change a refundable credit, so line 6 shows the rate and the
// credit is worked out from the year's constants, at most 1,000.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/RenovationSchedule.h"

namespace ledger {

using namespace prov;

namespace {

constexpr int kRows = 24;
constexpr double kExpensesMax = 10000;  // line 3
constexpr double kCreditRate = 0.10;    // line 6
constexpr double kCreditMax = 1000;     // line 7
const char kRateText[] = "10";

double amount(const std::string& field) { return fieldValue(field).num(); }

}  // namespace

class FormNB_S12_ : public DeferredCopy<FormNB_S12_> {
 public:
  static FieldList buildResults() {
    FieldList f;
    f.money("line7", 1, "7 New Brunswick seniors' home renovation tax credit");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    addExpenditureRows(f, kRows);
    f.money("line60360", 1, "60360 Eligible expenditures (line 3 minus line 4)");
    f.add("line6", kPercent, "0", 1, kRateText, "6 Credit rate");
    f.text("line60890", 1, "Line 60890");
    f.text("line60890_1", 1, "Line 60890");
    f.text("line60890_2", 1, "Line 60890");
    addDwellingRows(f);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormNB_S12_;
    CalcList c;
    std::vector<std::string> rows;
    for (int row = 1; row <= kRows; ++row) rows.push_back("amount" + std::to_string(row));
    c.add("line1", &F::line1_cal, rows);
    c.add("line3", &F::line3_cal, {"line1", "line2"});
    c.add("line60360", &F::line60360_cal, {"line3", "line4"});
    c.add("line7", &F::line7_cal, {"line60360"});
    return c;
  }

  int printNum() override {
    const FieldData* f = field("line7");
    return f && numValueOf(f) != 0 ? 0 : -1;
  }
  bool form_validate(FieldData& f) override {
    if (nameOf(f) == "line6" && leadingNumber(checkedEntry()) != kCreditRate * 100) {
      setMsgBox("Line 6 is the credit rate of 10% and can't be changed.");
      return false;
    }
    return true;
  }
  // A rate that a file brings is shown as the year's rate again.
  void applyLimits() override {
    if (FieldData* rate = field("line6"); rate && std::abs(numValueOf(rate) - kCreditRate) > 1e-9)
      setValueOf(rate, kRateText);
  }

  void line1_cal() {
    double v = 0;
    for (int row = 1; row <= kRows; ++row) v += amount("amount" + std::to_string(row));
    store(v);
  }
  void line3_cal() { store(std::min(atLeastZero(amount("line1") - amount("line2")), kExpensesMax)); }
  void line60360_cal() { store(atLeastZero(amount("line3") - amount("line4"))); }
  void line7_cal() { store(std::min(amount("line60360") * kCreditRate, kCreditMax)); }
};

class FormNB_S12_s : public DeferredType<FormNB_S12_> {
 public:
  FormNB_S12_s() : DeferredType("NB(S12)", "5004-S12") {}
};

LEDGER_FORM_FACTORY(FormNB_S12_s)

}  // namespace ledger
