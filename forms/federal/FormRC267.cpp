// Form RC267: contributions of an employee to a United States
// employer-sponsored retirement plan. The deduction (line 51204, T1 line
// 20700) is the lesser of the contributions and the room the user enters;
// the pension adjustment (line 51230, T1 line 20600) is 18 % of the
// compensation, within the money purchase limit of 2019.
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

// Works out two independent results, each the lesser of two amounts. Contributions and the entered
// limit give line51204; compensation times the rate passes through line5_1 and line5, then is held
// to line6 to give line51230. One table of calculations supplies both the methods and the sources
// they depend on.
class FormRC267 : public FormData {
 public:
  void add_fields() override;
  // Gives 0 once either result is non-zero, else -1. Contributions of 5,000 against a limit of 0
  // deduct 0, so they alone leave it at -1.
  int printNum() override {
    return numValueOf(field("line51204")) != 0 || numValueOf(field("line51230")) != 0 ? 0 : -1;
  }
  const MethodTable& methods() const override;

  void line51204_cal() { store(std::min(amount("line1"), amount("line2"))); }
  void line5_1_cal() { store(amount("line51220") * amount("rate")); }
  void line5_cal() { store(amount("line5_1")); }
  // At 18 %, compensation of 100,000 gives 18,000, which stands; 200,000 gives 36,000, which a
  // line6 of 27,230 cuts to 27,230.
  void line51230_cal() { store(std::min(amount("line5"), amount("line6"))); }
};

namespace {

using rows::money;
using rows::percent;

const FieldSpec kFields[] = {
    money("line1", 1, "1 Contributions you made to a United States retirement plan in 2019")
        .under("Deduction for contributions"),
    money("line2", 1, "2 Your 2019 RRSP deduction limit"),
    money("line51204", 1, "51204 Deductible contributions (the lesser of lines 1 and 2)"),
    money("line51220", 1, "51220 Compensation from the employer that sponsors the plan")
        .under("Pension adjustment"),
    percent("rate", 1, nullptr, "Pension adjustment rate", "18"),
    money("line5_1", 1, "Line 51220 x the rate").inner(),
    money("line5", 1, "5 Line 51220 x 18%"),
    money("line6", 1, "6 Money purchase limit for 2019", "27230"),
    money("line51230", 1, "51230 Pension adjustment (the lesser of lines 5 and 6)"),
};

// A field added to or removed from the table stops the build until this count is changed with it.
static_assert(std::size(kFields) == 9, "RC267 declares 9 fields");

using F = FormRC267;

// Each row's sources must name every field its method reads, so a method that reads a new field
// needs it added here too.
const Calc<F> kCalcs[] = {
    {"line51204", &F::line51204_cal, {"line1", "line2"}},
    {"line5_1", &F::line5_1_cal, {"line51220", "rate"}},
    {"line5", &F::line5_cal, {"line5_1"}},
    {"line51230", &F::line51230_cal, {"line5", "line6"}},
};

}  // namespace

void FormRC267::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

const MethodTable& FormRC267::methods() const {
  // Built on the first call and shared by all copies, so the returned reference stays valid.
  static const MethodTable table = methodsOf<FormRC267>(kCalcs);
  return table;
}

class FormRC267s : public FormTypeOf<FormRC267> {
 public:
  FormRC267s() : FormTypeOf("RC267", "") {}
  void add_cal_srcs() override { declareSources<FormRC267>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormRC267s)

}  // namespace ledger
