// Form ABIL: the allowable business investment loss of T1 line 21700. The
// gross loss (line A, T1 line 21699) is reduced by the capital gains
// deductions claimed in earlier years (lines 1 to 14: each earlier claim
// converted to this year's inclusion rate, less the business investment
// losses that already reduced it), and half of what remains is allowable.
// The reduction (line 15) is a capital loss that schedule 3 line 17800
// reports.
#include <algorithm>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/federal/LossRates.h"

namespace ledger {

using namespace lines;

class FormABIL : public FormData {
 public:
  void add_fields() override;
  int printNum() override {
    return numValueOf(field("lineD")) != 0 || numValueOf(field("line15")) != 0 ? 0 : -1;
  }
  const MethodTable& methods() const override;

  void lineA_cal() { store(amount("line21699", "T1")); }
  void lineB_cal() { store(amount("line15")); }
  void lineC_cal() { store(amount("lineA") - amount("lineB")); }
  void lineD_1_cal() { store(amount("lineC")); }
  void lineD_cal() { store(amount("lineD_1") / 2); }
  // Claims of the years whose inclusion rate was 1/2, 2/3 and 3/4; the
  // multiplication comes first, as the form has it.
  void line1_cal() { store(amount("line1_1") * 2); }
  void line2_cal() { store(amount("line2_1") * 3 / 2); }
  void line3_cal() { store(amount("line3_1") * 4 / 3); }
  void line4_cal() { store(amount("line4_1") * 4 / 3); }
  void line5_cal();
  void line6_cal() { store(amount("line6_1") * 2); }
  void line7_cal() {
    store(amount("line1") + amount("line2") + amount("line3") + amount("line4") + amount("line5") +
          amount("line6"));
  }
  void line13_1_cal() {
    store(amount("line8") + amount("line9") + amount("line10") + amount("line11") + amount("line12"));
  }
  void line13_cal() { store(amount("line13_1")); }
  void line14_cal() { store(atLeastZero(amount("line7") - amount("line13"))); }
  void line15_cal() { store(std::min(amount("lineA"), amount("line14"))); }
};

namespace {

using rows::money;

const FieldSpec kFields[] = {
    money("lineA", 1, "A Business investment loss (line 21699)").under("Allowable business investment loss"),
    money("lineB", 1, "B Reduction for capital gains deductions claimed (line 15)"),
    money("lineC", 1, "C Line A minus line B"),
    money("lineD", 1, "D Allowable business investment loss: line C x 1/2 (line 21700)"),
    money("lineD_1", 1, "Amount from line C"),
    money("line1", 1, "1 Line 1 entry x 2").under("Reduction for capital gains deductions claimed"),
    money("line1_1", 1, "Capital gains deductions claimed in years of the 1/2 inclusion rate, before 1988"),
    money("line2", 1, "2 Line 2 entry x 3/2"),
    money("line2_1", 1, "Capital gains deductions claimed in years of the 2/3 inclusion rate"),
    money("line3", 1, "3 Line 3 entry x 4/3"),
    money("line3_1", 1, "Capital gains deductions claimed in years of the 3/4 inclusion rate"),
    money("line4", 1, "4 Line 4 entry x 4/3"),
    money("line4_1", 1, "Other capital gains deductions claimed at the 3/4 inclusion rate"),
    money("line5", 1, "5 Line 5 entry divided by the 2000 inclusion rate (form CARRY)"),
    money("line5_1", 1, "Capital gains deductions claimed for 2000 (at the rate on form CARRY)"),
    money("line6", 1, "6 Line 6 entry x 2"),
    money("line6_1", 1, "Capital gains deductions claimed after 2000 (1/2 inclusion rate)"),
    money("line7", 1, "7 Total of lines 1 to 6"),
    money("line8", 1, "8 Business investment losses that reduced the deductions of line 1"),
    money("line9", 1, "9 Business investment losses that reduced the deductions of line 2"),
    money("line10", 1, "10 Business investment losses that reduced the deductions of lines 3 and 4"),
    money("line11", 1, "11 Business investment losses that reduced the deductions of line 5"),
    money("line12", 1, "12 Business investment losses that reduced the deductions of line 6"),
    money("line13_1", 1, "Total of lines 8 to 12"),
    money("line13", 1, "13 Amount from the total of lines 8 to 12"),
    money("line14", 1, "14 Line 7 minus line 13 (if negative, enter 0)"),
    money("line15", 1, "15 The lesser of line A and line 14 (line 17800 of schedule 3)"),
};

using F = FormABIL;

const Calc<F> kCalcs[] = {
    {"lineA", &F::lineA_cal, {"T1+line21699"}},
    {"lineB", &F::lineB_cal, {"line15"}},
    {"lineC", &F::lineC_cal, {"lineA", "lineB"}},
    {"lineD_1", &F::lineD_1_cal, {"lineC"}},
    {"lineD", &F::lineD_cal, {"lineD_1"}},
    {"line1", &F::line1_cal, {"line1_1"}},
    {"line2", &F::line2_cal, {"line2_1"}},
    {"line3", &F::line3_cal, {"line3_1"}},
    {"line4", &F::line4_cal, {"line4_1"}},
    {"line5", &F::line5_cal, {"CARRY+IR", "line5_1"}},
    {"line6", &F::line6_cal, {"line6_1"}},
    {"line7", &F::line7_cal, {"line1", "line2", "line3", "line4", "line5", "line6"}},
    {"line13_1", &F::line13_1_cal, {"line8", "line9", "line10", "line11", "line12"}},
    {"line13", &F::line13_cal, {"line13_1"}},
    {"line14", &F::line14_cal, {"line7", "line13"}},
    {"line15", &F::line15_cal, {"lineA", "line14"}},
};

}  // namespace

// The claims of 2000 are converted by that year's rate, read as every form
// reads it (empty: the year's highest rate); a rate of 0 converts nothing.
void FormABIL::line5_cal() {
  const double rate = year2000InclusionRate(fieldShownText("IR", "CARRY"), amount("IR", "CARRY"));
  if (rate == 0) return storeWhole(0);
  store(amount("line5_1") / rate);
}

void FormABIL::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

const MethodTable& FormABIL::methods() const {
  static const MethodTable table = methodsOf<FormABIL>(kCalcs);
  return table;
}

class FormABILs : public FormTypeOf<FormABIL> {
 public:
  FormABILs() : FormTypeOf("ABIL") {}
  void add_cal_srcs() override { declareSources<FormABIL>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormABILs)

}  // namespace ledger
