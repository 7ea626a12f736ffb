// Form T1043: the deduction for excess RRSP transfers withdrawn from a RRIF:
// the excess amount against the amount withdrawn, the lesser of the two,
// into T1 line 23200 (summed over every copy).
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

class FormT1043 : public FormData {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  int printNum() override { return numValueOf(field("line9")) != 0 ? 0 : -1; }
  const MethodTable& methods() const override;

  void line4_1_cal() { store(amount("line2") + amount("line3")); }
  void line4_cal() { store(amount("line4_1")); }
  void line5_cal() { store(amount("line1") - amount("line4")); }
  void line8_cal() { store(amount("line6") - amount("line7")); }
  // A deduction is never negative: an excess or a withdrawal below zero
  // deducts nothing rather than adding to income.
  void line9_cal() { store(atLeastZero(std::min(amount("line5"), amount("line8")))); }
};

namespace {

using rows::money;
using rows::text;

const FieldSpec kReadFields[] = {money("line9", 1, "9 Deduction: the lesser of line 5 and line 8")};

const FieldSpec kFields[] = {
    text("year", 1, "Year"),
    money("line1", 1, "1 Excess amount transferred"),
    money("line2", 1, "2 Part of line 1 deducted in earlier years"),
    money("line3", 1, "3 Part of line 1 withdrawn in earlier years"),
    money("line4", 1, "4 Line 2 plus line 3"),
    money("line4_1", 1, "Line 2 plus line 3, worked out"),
    money("line5", 1, "5 Line 1 minus line 4"),
    money("line6", 1, "6 Amount withdrawn from the RRIF this year"),
    money("line7", 1, "7 Minimum amount for the year"),
    money("line8", 1, "8 Line 6 minus line 7"),
};

using F = FormT1043;

const Calc<F> kCalcs[] = {
    {"line4_1", &F::line4_1_cal, {"line2", "line3"}},
    {"line4", &F::line4_cal, {"line4_1"}},
    {"line5", &F::line5_cal, {"line1", "line4"}},
    {"line8", &F::line8_cal, {"line6", "line7"}},
    {"line9", &F::line9_cal, {"line5", "line8"}},
};

}  // namespace

void FormT1043::add_fields() {
  FormData::add_fields();
  declare(kReadFields);
}

void FormT1043::add_internal_fields() { declare(kFields); }

const MethodTable& FormT1043::methods() const {
  static const MethodTable table = methodsOf<FormT1043>(kCalcs);
  return table;
}

class FormT1043s : public FormTypeOf<FormT1043> {
 public:
  FormT1043s() : FormTypeOf("T1043", "", true) {}
  void add_internal_srcs() override { declareSources<FormT1043>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormT1043s)

}  // namespace ledger
