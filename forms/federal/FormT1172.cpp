// Form T1172, the additional tax on accumulated income payments from RESPs
// (T4A box 040): Part A taxes the payments less the RRSP deduction of the
// year, within line 4 less line 5; Part B, chosen with `part_B`, taxes them
// whole. For a resident of Quebec the federal part is 60 % of the greater.
#include <algorithm>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

constexpr const char* kOffsetLimit = "50000";  // line 4
constexpr const char* kTaxRate = "20";         // lines 9 and 12, in percent
constexpr const char* kQuebecShare = "60";     // line 15, in percent

using namespace rows;

const FieldSpec kFields[] = {
    text("first_name", 1, "First name").under("Identification"),
    text("last_name", 1, "Last name"),
    text("address", 1, "Address"),
    sin("SIN", 1, "Social insurance number"),
    wholeMoney("line68270", 1, "68270 Accumulated income payments (box 040 of your T4A slips)")
        .under("Part A"),
    money("line2", 1, "2 RRSP deduction of the year (line 20800)"),
    money("line3", 1, "3 The lesser of line 68270 and line 2"),
    money("line4", 1, "4 Limit of the offset"),
    money("line5", 1, "5 Accumulated income payments reduced in earlier years"),
    money("line6", 1, "6 Line 4 minus line 5 (if negative, enter 0)"),
    money("line7", 1, "7 The lesser of line 3 and line 6"),
    money("line8", 1, "8 Line 68270 minus line 7"),
    percent("line9", 1, "0", "9 Rate", kTaxRate),
    money("line10", 1, "10 Tax on accumulated income payments: line 8 x line 9"),
    text("part_B", 1, "Part B applies to you").under("Part B").tick(),
    wholeMoney("line68280", 1, "68280 Accumulated income payments (box 040 of your T4A slips)"),
    percent("line12", 1, "0", "12 Rate", kTaxRate),
    money("line13", 1, "13 Tax on accumulated income payments: line 68280 x line 12"),
    money("line14", 1, "14 The greater of line 10 and line 13").under("Residents of Quebec"),
    percent("line15", 1, "0", "15 Federal share", kQuebecShare),
    money("line16", 1, "16 Federal tax on accumulated income payments: line 14 x line 15"),
};

}  // namespace

class FormT1172 : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    declare(kFields);
  }
  void init_value() override {
    if (FieldData* f = field("line4")) setValueOf(f, kOffsetLimit);
  }
  int printNum() override {
    for (const char* line : {"line10", "line13", "line16"})
      if (numValueOf(field(line)) != 0) return 0;
    return -1;
  }
  const MethodTable& methods() const override;

  void first_name_cal() { storeFromID("first_name"); }
  void last_name_cal() { storeFromID("last_name"); }
  void SIN_cal() { storeFromID("SIN"); }
  void line68270_cal() {
    if (partB()) return storeWhole(0);
    store(total("T4A", "line68270"));
  }
  void line2_cal() {
    // Without payments the deduction is not brought in, whatever schedule 7 holds.
    if (total("T4A", "box040") == 0) return storeWhole(0);
    store(total("S7", "line20800"));
  }
  void line3_cal() { store(std::min(amount("line68270"), amount("line2"))); }
  // The offset is never negative: payments reduced in earlier years beyond
  // the limit leave no offset, they do not add to the payments taxed.
  void line6_cal() { store(atLeastZero(amount("line4") - amount("line5"))); }
  void line7_cal() { store(std::min(amount("line3"), amount("line6"))); }
  void line8_cal() { store(amount("line68270") - amount("line7")); }
  void line10_cal() { store(amount("line8") * amount("line9")); }
  void line68280_cal() {
    // The reverse of the test in line68270_cal. The two must stay opposite, or payments could be
    // taxed in both parts or in neither.
    if (!partB()) return storeWhole(0);
    store(total("T4A", "line68280"));
  }
  void line13_cal() { store(amount("line68280") * amount("line12")); }
  void line14_cal() {
    if (!quebec()) return storeWhole(0);
    store(std::max(amount("line10"), amount("line13")));
  }
  void line16_cal() { store(amount("line14") * amount("line15")); }

 private:
  // Any shown text counts as a tick.
  static bool partB() { return !fieldShownText("part_B").empty(); }
};

namespace {

using F = FormT1172;

// part_B is a source of both payment lines, so that a change of the tick empties one part and
// fills the other.
const Calc<FormT1172> kCalcs[] = {
    {"first_name", &F::first_name_cal, {"ID+first_name"}},
    {"last_name", &F::last_name_cal, {"ID+last_name"}},
    {"SIN", &F::SIN_cal, {"ID+SIN"}},
    {"line68270", &F::line68270_cal, {"T4A+line68270", "part_B"}},
    {"line2", &F::line2_cal, {"T4A+box040", "S7+line20800"}},
    {"line3", &F::line3_cal, {"line68270", "line2"}},
    {"line6", &F::line6_cal, {"line4", "line5"}},
    {"line7", &F::line7_cal, {"line3", "line6"}},
    {"line8", &F::line8_cal, {"line68270", "line7"}},
    {"line10", &F::line10_cal, {"line8", "line9"}},
    {"line68280", &F::line68280_cal, {"T4A+line68280", "part_B"}},
    {"line13", &F::line13_cal, {"line68280", "line12"}},
    {"line14", &F::line14_cal, {"ID+dec31_province_internal", "line10", "line13"}},
    {"line16", &F::line16_cal, {"line14", "line15"}},
};

}  // namespace

const MethodTable& FormT1172::methods() const {
  static const MethodTable table = methodsOf<FormT1172>(kCalcs);
  return table;
}

class FormT1172s : public FormTypeOf<FormT1172> {
 public:
  FormT1172s() : FormTypeOf("T1172") {}
  void add_cal_srcs() override { declareSources<FormT1172>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormT1172s)

}  // namespace ledger
