// Form RC268: contributions of a commuter from Canada to a United States
// retirement plan. Part 1 gives the deduction of T1 line 20700, within the
// RRSP room that Schedule 7 leaves; Part 2 the pension adjustment of T1 line
// 20600: the first of its amounts that is not zero, within the money
// purchase limit of 2019.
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

class FormRC268 : public FormData {
 public:
  void add_fields() override;
  // An entered 0 in Part 2 stays shown: the review asks for one of these
  // lines, and 0 is an answer.
  void init_value() override {
    for (const char* name : kPartTwoEntries) noAutoClearOf(field(name)) = true;
  }
  int printNum() override {
    return numValueOf(field("part1_line7")) != 0 || numValueOf(field("line51230")) != 0 ? 0 : -1;
  }
  const MethodTable& methods() const override;

  void line51205_cal() { store(std::min(amount("part1_line1"), amount("part1_line2"))); }
  void part1_line4_cal() { store(amount("line13", "S7")); }
  void part1_line5_cal() { store(amount("line15", "S7")); }
  void part1_line6_cal() { store(atLeastZero(amount("part1_line4") - amount("part1_line5"))); }
  void part1_line7_cal() { store(std::min(amount("line51205"), amount("part1_line6"))); }
  void part2_line3_cal() { store(amount("part2_line3_1") * 0.1); }
  void part2_line5_cal() { store(amount("part2_line5_1") * 0.1); }
  void part2_line6_cal() { store(std::max(amount("part2_line4"), amount("part2_line5"))); }
  void line51230_cal();

  static constexpr const char* kPartTwoEntries[] = {"part2_line2", "part2_line3_1", "part2_line4",
                                                    "part2_line5_1"};
};

// The first Part 2 case whose amount is not zero (an entered 0 falls
// through like an empty line), within the limit of line 1.
void FormRC268::line51230_cal() {
  const double limit = amount("part2_line1");
  if (amount("part2_line2") != 0)
    store(std::min(limit, amount("part2_line2")));
  else if (amount("part2_line3_1") != 0)
    store(std::min(limit, amount("part2_line3")));
  else if (amount("part2_line4") != 0 || amount("part2_line5_1") != 0)
    store(std::min(limit, amount("part2_line6")));
  else
    store(0);
}

namespace {

using rows::money;

const FieldSpec kFields[] = {
    money("part1_line7", 0, "Part 1 line 7 Deductible contributions (the lesser of line 51205 and line 6)"),
    money("part1_line1", 1, "1 Contributions you made to a United States retirement plan in 2019")
        .under("Part 1 - Deduction for contributions"),
    money("part1_line2", 1, "2 Contributions attributable to services rendered while you were resident in Canada"),
    money("line51205", 1, "51205 Contributions (the lesser of lines 1 and 2)"),
    money("part1_line4", 1, "4 Your 2019 RRSP deduction limit (line 13 of Schedule 7)"),
    money("part1_line5", 1, "5 RRSP contributions you are deducting for 2019 (line 15 of Schedule 7)"),
    money("part1_line6", 1, "6 Line 4 minus line 5 (if negative, enter 0)"),
    money("part2_line1", 1, "1 Money purchase limit for 2019", "27230").under("Part 2 - Pension adjustment"),
    money("part2_line2", 1, "2 Employer contributions to the plan for services rendered in 2019"),
    money("part2_line3_1", 1, "Compensation for services rendered in 2019 (defined benefit plan)").inner(),
    money("part2_line3", 1, "3 Compensation x 10%"),
    money("part2_line4", 1, "4 Amount for the pension adjustment"),
    money("part2_line5_1", 1, "Compensation of which 10% counts").inner(),
    money("part2_line5", 1, "5 Compensation x 10%"),
    money("part2_line6", 1, "6 The greater of lines 4 and 5"),
    money("line51230", 1, "51230 Pension adjustment"),
};

static_assert(std::size(kFields) == 16, "RC268 declares 16 fields");

using F = FormRC268;

const Calc<F> kCalcs[] = {
    {"line51205", &F::line51205_cal, {"part1_line1", "part1_line2"}},
    {"part1_line4", &F::part1_line4_cal, {"S7+line13"}},
    {"part1_line5", &F::part1_line5_cal, {"S7+line15"}},
    {"part1_line6", &F::part1_line6_cal, {"part1_line4", "part1_line5"}},
    {"part1_line7", &F::part1_line7_cal, {"line51205", "part1_line6"}},
    {"part2_line3", &F::part2_line3_cal, {"part2_line3_1"}},
    {"part2_line5", &F::part2_line5_cal, {"part2_line5_1"}},
    {"part2_line6", &F::part2_line6_cal, {"part2_line4", "part2_line5"}},
    {"line51230", &F::line51230_cal,
     {"part2_line1", "part2_line2", "part2_line3_1", "part2_line3", "part2_line4", "part2_line5_1",
      "part2_line6"}},
};

}  // namespace

void FormRC268::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

const MethodTable& FormRC268::methods() const {
  static const MethodTable table = methodsOf<FormRC268>(kCalcs);
  return table;
}

class FormRC268s : public FormTypeOf<FormRC268> {
 public:
  FormRC268s() : FormTypeOf("RC268", "") {}
  void add_cal_srcs() override { declareSources<FormRC268>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormRC268s)

}  // namespace ledger
