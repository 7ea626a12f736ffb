// Form T90, income exempt under the Indian Act: the exempt amounts the slips
// already hold (T4 box 71, T4A(P) exempt benefits, T4E box 18, T5007 exempt
// benefits) with what the user adds for income no slip carries. Schedule 6
// reads the exempt employment income and the net exempt income.
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"
#include "forms/slips/SlipForm.h"

namespace ledger {

using namespace lines;

extern const SlipLayout kT90Layout;

class FormT90 : public SlipForm {
 public:
  FormT90() : SlipForm(kT90Layout) {}
  const MethodTable& methods() const override;

  void line1_cal() { store(total("T4", "box71")); }
  void line10000_cal() { store(amount("line1") + amount("line2") + amount("line3")); }
  void line5_cal() { store(total("T4A(P)", "exemptIncome")); }
  void line7_cal() { store(total("T4E", "box18")); }
  void line13_cal() { store(amount("line13_1") + total("T5007", "exemptIncome")); }
  // Not limited at 0: line 10 may bring a loss.
  void line14_cal() {
    store(amount("line10000") + amount("line5") + amount("line6") + amount("line7") +
          amount("line9") + amount("line10") - amount("line11") + amount("line12") +
          amount("line13"));
  }
  // The T4A(P) exempt benefits counted in line 14 come out again here.
  void line15_cal() { store(amount("line15_1") + total("T4A(P)", "exemptIncome")); }
  void line10026_cal() { store(atLeastZero(amount("line14") - amount("line15"))); }
};

namespace {

using rows::money;

const FieldSpec kLines[] = {
    money("line1", 1, "1 Exempt employment income from T4 slips (box 71)")
        .inner()
        .under("Employment income exempt under the Indian Act"),
    money("line2", 1, "2 Other exempt employment income").inner(),
    money("line3", 1, "3 Other exempt employment income").inner(),
    money("line10000", 1, "10000 Total exempt employment income"),
    money("line5", 1, "5 Exempt CPP or QPP benefits (T4A(P) slips)")
        .under("Other income exempt under the Indian Act"),
    money("line6", 1, "6 Other exempt income"),
    money("line7", 1, "7 Exempt EI benefits (T4E slips, box 18)"),
    money("line10019", 1, "10019 Amount reported"),
    money("line9", 1, "9 Other exempt income"),
    {"line10", kMoney, kSigned, nullptr, 1, nullptr, "10 Other exempt income or loss"},
    money("line11", 1, "11 Amount subtracted"),
    money("line12", 1, "12 Other exempt income"),
    money("line13_1", 1, "Exempt income not on T5007 slips"),
    money("line13", 1, "13 Exempt social assistance and workers' compensation"),
    money("line14", 1, "14 Total exempt income"),
    money("line15_1", 1, "Amount added to line 15"),
    money("line15", 1, "15 Exempt CPP or QPP benefits and the amount added"),
    money("line10026", 1, "10026 Net exempt income"),
};

}  // namespace

const SlipLayout kT90Layout = {
    .page1 = kLines,
    .printedWhen = "line10000",
};

namespace {

using F = FormT90;

const Calc<F> kCalcs[] = {
    {"line1", &F::line1_cal, {"T4+box71"}},
    {"line10000", &F::line10000_cal, {"line1", "line2", "line3"}},
    {"line5", &F::line5_cal, {"T4A(P)+exemptIncome"}},
    {"line7", &F::line7_cal, {"T4E+box18"}},
    {"line13", &F::line13_cal, {"line13_1", "T5007+exemptIncome"}},
    {"line14", &F::line14_cal,
     {"line10000", "line5", "line6", "line7", "line9", "line10", "line11", "line12", "line13"}},
    {"line15", &F::line15_cal, {"line15_1", "T4A(P)+exemptIncome"}},
    {"line10026", &F::line10026_cal, {"line14", "line15"}},
};

}  // namespace

const MethodTable& FormT90::methods() const {
  static const MethodTable t = slipMethods<F>(kT90Layout, kCalcs);
  return t;
}

class FormT90s : public SlipForms<FormT90> {
 public:
  FormT90s() : SlipForms("T90", kT90Layout, kCalcs) {}
};

LEDGER_FORM_FACTORY(FormT90s)

}  // namespace ledger
