// Form T746: the deduction for a refund of unused RRSP contributions: the
// unused contributions not yet deducted against the amounts received back
// in the year (T4RSP and T4RIF slips and three entered amounts); the lesser
// of the two goes to T1 line 23200.
#include <algorithm>
#include <iterator>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

class FormT746 : public FormData {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  int printNum() override { return numValueOf(field("line13")) != 0 ? 0 : -1; }
  const MethodTable& methods() const override;

  void line4_cal() { store(atLeastZero(amount("line2") - amount("line3"))); }
  void line6_cal() { store(total("T4RSP", "box20")); }
  void line7_cal() { store(total("T4RSP", "box22")); }
  void line8_cal() { store(total("T4RIF", "box24")); }
  void line12_cal() {
    store(amount("line6") + amount("line7") + amount("line8") + amount("line9") +
          amount("line10") + amount("line11"));
  }
  void line13_cal() { store(std::min(amount("line4"), amount("line12"))); }
};

namespace {

using rows::money;
using rows::text;

// Line 13 exists before the form's first use (the return reads it), so it
// comes first on its page.
const FieldSpec kReadFields[] = {
    money("line13", 2, "13 Deduction for the refund of unused contributions: line 4 or line 12, whichever is less "
                       "(enter on line 23200 of your return)")
        .under("Deduction"),
};

const FieldSpec kFields[] = {
    text("line1", 1, "1 Year or years in which you made the unused contributions")
        .under("Part 1 - Unused RRSP, PRPP and SPP contributions"),
    money("line2", 1, "2 Unused RRSP, PRPP and SPP contributions made in the years on line 1"),
    money("line3", 1, "3 Part of line 2 that you deducted, or designated as a transfer, for any year"),
    money("line4", 1, "4 Line 2 minus line 3 (if negative, enter 0)"),
    text("line5", 1, "5 Year in which you received the refund of unused contributions")
        .under("Part 2 - Refund of unused contributions received"),
    money("line6", 1, "6 Refund of excess contributions (box 20 of your T4RSP slips)").inner(),
    money("line7", 1, "7 Withdrawal and commutation payments (box 22 of your T4RSP slips)").inner(),
    money("line8", 1, "8 Excess amount (box 24 of your T4RIF slips)").inner(),
    money("line9", 1, "9 Unused PRPP contributions refunded to you").inner(),
    money("line10", 1, "10 Unused SPP contributions refunded to you").inner(),
    money("line11", 2, "11 Other unused contributions refunded to you")
        .under("Part 2 - Refund of unused contributions received (continued)")
        .inner(),
    money("line12", 2, "12 Add lines 6 to 11"),
};

using F = FormT746;

const Calc<F> kCalcs[] = {
    {"line4", &F::line4_cal, {"line2", "line3"}},
    {"line6", &F::line6_cal, {"T4RSP+box20"}},
    {"line7", &F::line7_cal, {"T4RSP+box22"}},
    {"line8", &F::line8_cal, {"T4RIF+box24"}},
    {"line12", &F::line12_cal, {"line6", "line7", "line8", "line9", "line10", "line11"}},
    {"line13", &F::line13_cal, {"line4", "line12"}},
};

}  // namespace

void FormT746::add_fields() {
  FormData::add_fields();
  declare(kReadFields);
}

void FormT746::add_internal_fields() { declare(kFields); }

const MethodTable& FormT746::methods() const {
  // The table is built on the first call and then shared by all copies of the form.
  static const MethodTable table = methodsOf<FormT746>(kCalcs);
  return table;
}

class FormT746s : public FormTypeOf<FormT746> {
 public:
  FormT746s() : FormTypeOf("T746", "", true) {}
  void add_internal_srcs() override { declareSources<FormT746>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormT746s)

}  // namespace ledger
