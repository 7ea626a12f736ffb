// Form T82, a Saskatchewan credit calculation: a quarter of the amounts of
// lines 6 and 7 taken off line 9, the result's share (lines 19_1 over 19_2)
// at 11, 13 or 15 % by the income left, plus line 23, at most the
// Saskatchewan tax of SK428 line 61. The type exists but no return
// registers it (it is not in the form catalogue), so no copy of it is ever
// made in a return.
#include <algorithm>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

constexpr double kLine10Rate = 0.25;
constexpr double kFirstIncomeLimit = 37579;    // line 21: 11 % up to it
constexpr double kSecondIncomeLimit = 107367;  // 13 % up to it, 15 % above

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}

}  // namespace

class FormT82 : public DeferredCopy<FormT82> {
 public:
  static FieldList buildResults() {
    FieldList f;
    f.money("line26", 1, "26 The lesser of line 24 and line 25");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.text("name", 1, "Name");
    f.text("address", 1, "Address");
    f.add("SIN", kSIN, nullptr, 1, nullptr, "Social insurance number");
    for (int n = 1; n <= 18; ++n) {
      f.money("line" + std::to_string(n), 1, std::to_string(n));
      if (n == 10) f.money("line10_1", 1);
    }
    f.add("line19", kPercent, "2", 1, nullptr, "19 Share");
    f.money("line19_1", 1);
    f.money("line19_2", 1);
    f.money("line20", 1, "20 Line 18 multiplied by the share");
    f.add("line21", kPercent, nullptr, 1, nullptr, "21 Rate");
    for (int n = 22; n <= 25; ++n) f.money("line" + std::to_string(n), 1, std::to_string(n));
    f.money("line27", 1, "27 Line 24 minus line 26 (if negative, enter 0)");
    f.money("line27_1", 1);
    f.money("line27_2", 1);
    f.money("line28", 1, "28 Taxable income (line 26000 of your return)");
    f.money("line29", 1, "29 Amount from line 18");
    f.money("line30", 1, "30 Line 28 minus line 29 (if negative, enter 0)");
    addDateFields(f, 1);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT82;
    CalcList c;
    addIdCalcs(c, &F::name_cal, &F::SIN_cal);
    c.add("line3", &F::line3_cal, {"line1", "line2"});
    c.add("line5", &F::line5_cal, {"line3"});
    c.add("line6", &F::line6_cal, {"line4", "line5"});
    c.add("line8", &F::line8_cal, {"line6", "line7"});
    c.add("line10_1", &F::line10_1_cal, {"line8"});
    c.add("line10", &F::line10_cal, {"line10_1"});
    c.add("line11", &F::line11_cal, {"line9", "line10"});
    c.add("line13", &F::line13_cal, {"line11", "line12"});
    c.add("line14", &F::line14_cal, {"line3"});
    c.add("line15", &F::line15_cal, {"line7"});
    c.add("line16", &F::line16_cal, {"line14", "line15"});
    c.add("line17", &F::line17_cal, {"line11", "line12"});
    c.add("line18", &F::line18_cal, {"line11", "line12", "line16"});
    c.add("line19", &F::line19_cal, {"line19_1", "line19_2"});
    c.add("line20", &F::line20_cal, {"line18", "line19"});
    c.add("line21", &F::line21_cal, {"line30"});
    c.add("line22", &F::line22_cal, {"line20", "line21"});
    c.add("line24", &F::line24_cal, {"line22", "line23"});
    c.add("line25", &F::line25_cal, {"SK428+line61"});
    c.add("line26", &F::line26_cal, {"line24", "line25"});
    c.add("line27_1", &F::line27_1_cal, {"line24"});
    c.add("line27_2", &F::line27_2_cal, {"line26"});
    c.add("line27", &F::line27_cal, {"line27_1", "line27_2"});
    c.add("line28", &F::line28_cal, {"T1+line26000"});
    c.add("line29", &F::line29_cal, {"line18"});
    c.add("line30", &F::line30_cal, {"line28", "line29"});
    return c;
  }

  int printNum() override { return creditFormPrintNum(*this, "SK", "line26"); }
  // The share starts whole: it is calculated only once line 19_1 or 19_2
  // is entered.
  void init_value() override {
    if (FieldData* f = field("line19")) setValueOf(f, "100");
  }

  void name_cal() { storeIdName(); }
  void SIN_cal() { storeIdSIN(); }
  void line3_cal() { store(amount("line1") + amount("line2")); }
  void line5_cal() { store(amount("line3")); }
  void line6_cal() { store(amount("line4") - amount("line5")); }
  void line8_cal() { store(atLeastZero(amount("line6") + amount("line7"))); }
  void line10_1_cal() { store(amount("line8")); }
  void line10_cal() { store(amount("line10_1") * kLine10Rate); }
  void line11_cal() { store(amount("line9") - amount("line10")); }
  void line13_cal() { store(atLeastZero(amount("line11") + amount("line12"))); }
  void line14_cal() { store(amount("line3")); }
  void line15_cal() { store(amount("line7")); }
  void line16_cal() { store(amount("line14") - amount("line15")); }
  // A negative line 11 is made up from line 12, as far as it goes.
  double madeUp() const { return std::min(-amount("line11"), amount("line12")); }
  void line17_cal() { store(amount("line11") >= 0 ? amount("line11") : madeUp()); }
  void line18_cal() {
    store(atLeastZero(amount("line11") >= 0 ? amount("line16") - amount("line11") : amount("line16") + madeUp()));
  }
  // The share in percent; the whole when line 19_2 is empty.
  void line19_cal() {
    const double whole = amount("line19_2");
    store(whole == 0 ? 100 : amount("line19_1") / whole * 100);
  }
  void line20_cal() { store(amount("line18") * amount("line19")); }
  void line21_cal() {
    const double income = amount("line30");
    store(income <= kFirstIncomeLimit ? 11 : income <= kSecondIncomeLimit ? 13 : 15);
  }
  void line22_cal() { store(amount("line20") * amount("line21")); }
  void line24_cal() { store(amount("line22") + amount("line23")); }
  void line25_cal() { store(amount("line61", "SK428")); }
  void line26_cal() { store(std::min(amount("line24"), amount("line25"))); }
  void line27_1_cal() { store(amount("line24")); }
  void line27_2_cal() { store(amount("line26")); }
  void line27_cal() { store(atLeastZero(amount("line27_1") - amount("line27_2"))); }
  void line28_cal() { store(amount("line26000", "T1")); }
  void line29_cal() { store(amount("line18")); }
  void line30_cal() { store(atLeastZero(amount("line28") - amount("line29"))); }
};

class FormT82s : public DeferredType<FormT82> {
 public:
  FormT82s() : DeferredType("T82", "") {}
};

LEDGER_FORM_FACTORY(FormT82s)

}  // namespace ledger
