// Form ON479-A, the Ontario childcare access and relief from expenses tax
// credit: the child care expense deduction at a rate from 75 % down to 0 %
// as the family's adjusted income rises. The second column holds the
// spouse's amounts (read from the spouse's return on a couple's file,
// entered on a single return) and those of another person.
#include <cmath>
#include <iterator>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/SourceRows.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "forms/Registry.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

using lines::amount;

constexpr const char* kSpouseFields[] = {"spouse_line1", "line63045_spouse", "spouse_line3"};

// The rate in percent for the family amount v: 75 up to 20,000, then 2
// points less for each step (or part of one) above the floor of its band.
double creditRate(double v) {
  struct Band {
    double floor, ceiling, top, step;
  };
  static constexpr Band kBands[] = {
      {20000, 40000, 75, 2500}, {40000, 60000, 59, 4000}, {60000, 150000, 51, 3600}};
  if (v <= 20000) return 75;
  for (const Band& b : kBands)
    if (v <= b.ceiling) return b.top - 2 * std::ceil((v - b.floor) / b.step);
  return 0;
}

}  // namespace

class FormON479_A : public AtStartCopy<FormON479_A> {
 public:
  static FieldList buildFields();
  static CalcList buildCalcs();

  int printNum() override { return 0; }

  void column1_line1_cal() { store(amount("line23600_negative", "T1") + amount("line68360", "T1206")); }
  void column1_line2_cal() { store(amount("line21400", "T1")); }
  void column1_line3_cal() { store(amount("line23500", "T1")); }
  void column1_line4_cal() {
    store(amount("column1_line1") + amount("column1_line2") + amount("column1_line3"));
  }
  void spouse_line1_cal() { store(amount("line23600_negative", "T1")); }
  void line63045_spouse_cal() { store(amount("line21400", "T1")); }
  void spouse_line3_cal() { store(amount("line23500", "T1")); }
  void column2_line1_cal() { spouseColumn("spouse_line1", "other_line1"); }
  void line63045_cal() { spouseColumn("line63045_spouse", "line63045_other"); }
  void column2_line3_cal() { spouseColumn("spouse_line3", "other_line3"); }
  void line63047_cal() {
    store(amount("column2_line1") + amount("line63045") + amount("column2_line3"));
  }
  void line5_cal() { store(amount("column1_line4") + amount("line63047")); }
  void line6_cal() { store(amount("line21400", "T1")); }
  void line7_cal() { store(creditRate(amount("line5"))); }
  void line8_cal() {
    if (residenceProvince() == "ON")
      store(amount("line6") * amount("line7"));
    else
      storeWhole(0);
  }

 private:
  // The spouse's line and the other person's. A return that is no longer a
  // couple's (no spouse or common-law partner on form ID) keeps no amounts
  // of a former spouse: they are emptied.
  void spouseColumn(const char* spouseLine, const char* otherLine) {
    if (!marriedOnID()) {
      static const NamedFields spouseFields("ON479-A", {std::begin(kSpouseFields), std::end(kSpouseFields)});
      for (std::size_t i = 0; i < spouseFields.size(); ++i)
        if (FieldData* f = spouseFields.in(*this, i); f && !dispValueOf(f).empty()) setValueOf(f, "");
      store(amount(otherLine));
      return;
    }
    store(amount(spouseLine) + amount(otherLine));
  }
};

FieldList FormON479_A::buildFields() {
  FieldList f;
  f.money("column2_line1", 0);
  f.money("line63045", 0);
  f.money("column2_line3", 0);
  f.money("column1_line1", 2, "1 Net income (line 23600 of your return)")
      .under("Step 1 - Adjusted family income")
      .within("Column 1 - You");
  f.money("column1_line2", 2, "2 Child care expenses deduction (line 21400 of your return)");
  f.money("column1_line3", 2, "3 Social benefits repayment (line 23500 of your return)");
  f.money("column1_line4", 2, "4 Adjusted net income: add lines 1 to 3");
  constexpr bool kSpouse = true;
  f.add("spouse_line1", kMoney, "0", 2, nullptr, "1 Net income of your spouse or common-law partner", kSpouse)
      .within("Column 2 - Your spouse or common-law partner")
      .inner();
  f.add("line63045_spouse", kMoney, "0", 2, nullptr,
        "63045 Child care expenses deduction of your spouse or common-law partner", kSpouse)
      .inner();
  f.add("spouse_line3", kMoney, "0", 2, nullptr, "3 Social benefits repayment of your spouse or common-law partner",
        kSpouse)
      .inner();
  f.money("other_line1", 2, "1 Net income of the other person who claimed child care expenses for the child")
      .within("Column 2 - Other person who claimed child care expenses")
      .inner();
  f.money("line63045_other", 2, "63045 Child care expenses deduction of the other person").inner();
  f.money("other_line3", 2, "3 Social benefits repayment of the other person").inner();
  f.money("line63047", 2, "63047 Adjusted net income of column 2: add lines 1 to 3").within("Adjusted family income");
  f.money("line5", 2, "5 Adjusted family income: line 4 plus line 63047");
  f.money("line6", 2, "6 Your child care expenses deduction (line 21400 of your return)")
      .under("Step 2 - Ontario childcare access and relief from expenses tax credit");
  f.add("line7", kPercent, nullptr, 2, nullptr, "7 Rate for your adjusted family income (from the chart)");
  f.money("line8", 2, "8 CARE tax credit: line 6 multiplied by line 7 (enter on line 63050 of form ON479)");
  return f;
}

CalcList FormON479_A::buildCalcs() {
  using F = FormON479_A;
  CalcList c;
  const std::vector<std::string> marriage = {"ID+married", "ID+common_law"};
  auto with = [&](std::vector<std::string> s) {
    s.insert(s.end(), marriage.begin(), marriage.end());
    return s;
  };
  c.add("column1_line1", &F::column1_line1_cal, {"T1+line23600_negative", "T1206+line68360"});
  c.add("column1_line2", &F::column1_line2_cal, {"T1+line21400"});
  c.add("column1_line3", &F::column1_line3_cal, {"T1+line23500"});
  c.add("column1_line4", &F::column1_line4_cal, {"column1_line1", "column1_line2", "column1_line3"});
  c.add("spouse_line1", &F::spouse_line1_cal, {"T1+line23600_negative"});
  c.add("line63045_spouse", &F::line63045_spouse_cal, {"T1+line21400"});
  c.add("spouse_line3", &F::spouse_line3_cal, {"T1+line23500"});
  c.add("column2_line1", &F::column2_line1_cal, with({"spouse_line1", "other_line1"}));
  c.add("line63045", &F::line63045_cal, with({"line63045_spouse", "line63045_other"}));
  c.add("column2_line3", &F::column2_line3_cal, with({"spouse_line3", "other_line3"}));
  c.add("line63047", &F::line63047_cal, {"column2_line1", "line63045", "column2_line3"});
  c.add("line5", &F::line5_cal, {"column1_line4", "line63047"});
  c.add("line6", &F::line6_cal, {"T1+line21400"});
  // The chart's rate is not 0 at an income of 0: it is worked out as soon as
  // Ontario is the residence, not only once an income changes.
  c.add("line7", &F::line7_cal, {"line5", "ID+dec31_province_internal"});
  c.add("line8", &F::line8_cal, {"line6", "line7", "ID+dec31_province_internal"});
  return c;
}

class FormON479_As : public AtStartType<FormON479_A> {
 public:
  FormON479_As() : AtStartType("ON479-A", "5006-TCA") {}
};

LEDGER_FORM_FACTORY(FormON479_As)

}  // namespace ledger
