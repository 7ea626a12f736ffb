// Form RPP: the registered pension plan deduction of T1 line 20700. The
// slips' contributions less their past-service amounts for years before
// 1990 are deductible in full; the two pre-1990 past-service amounts the
// user enters count within the $3,500 yearly limits.
#include <algorithm>
#include <iterator>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

class FormRPP : public FormData {
 public:
  void add_fields() override;
  void init_value() override;
  const MethodTable& methods() const override;

  void line1_cal() { store(total("T4", "box20") + total("T4A", "box032")); }
  void line2_cal() {
    store(total("T4", "box74") + total("T4", "box75") + total("T4A", "box126") +
          total("T4A", "box162"));
  }
  void line3_cal() { store(atLeastZero(amount("line1_1") + amount("line1") - amount("line2"))); }
  // The first past-service amount: while a contributor.
  void line6_cal() { store(atLeastZero(amount("line4") - amount("line5"))); }
  void line8_cal() { store(amount("line8_1") * kYearlyLimit); }
  void line9_cal() { store(amount("line5")); }
  void line10_cal() { store(atLeastZero(amount("line8") - amount("line9"))); }
  void line11_cal() { store(std::min({amount("line6"), amount("line7"), amount("line10")})); }
  // The second: while not a contributor, within what the first left.
  void line14_1_cal() { store(atLeastZero(amount("line12") - amount("line13"))); }
  void line14_cal() { store(amount("line14_1")); }
  void line16_cal() { store(amount("line3")); }
  void line17_cal() { store(amount("line11")); }
  void line18_1_cal() { store(amount("line16") + amount("line17")); }
  void line18_cal() { store(amount("line18_1")); }
  void line19_1_cal() { store(atLeastZero(amount("line15") - amount("line18"))); }
  void line19_cal() { store(amount("line19_1")); }
  void line20_cal() { store(std::min(amount("line14"), amount("line19"))); }
  void line21_cal() { store(amount("line3")); }
  void line22_cal() { store(amount("line11")); }
  void line23_cal() { store(amount("line20")); }
  void line24_cal() { store(amount("line21") + amount("line22") + amount("line23")); }

  static constexpr double kYearlyLimit = 3500;
};

namespace {

using rows::money;

const FieldSpec kFields[] = {
    money("line1_1", 1, "Other RPP contributions"),
    money("line1", 1, "1 RPP contributions on the slips"),
    money("line2", 1, "2 Past-service contributions for years before 1990 on the slips"),
    money("line3", 1, "3 Line 1 minus line 2 (if negative, enter 0)"),
    money("line4", 1, "4 Past-service contributions for years before 1990 while a contributor"),
    money("line5", 1, "5 Part of line 4 deducted in earlier years"),
    money("line6", 1, "6 Line 4 minus line 5"),
    money("line7", 1, "7 Yearly limit", "0"),
    money("line8", 1, "8 Number of years x $3,500"),
    {"line8_1", kNumber, 0, nullptr, 1, nullptr, "Number of years before 1990"},
    money("line9", 1, "9 Amount from line 5"),
    money("line10", 1, "10 Line 8 minus line 9 (if negative, enter 0)"),
    money("line11", 1, "11 The least of lines 6, 7 and 10"),
    money("line12", 1, "12 Past-service contributions for years before 1990 while not a contributor"),
    money("line13", 1, "13 Part of line 12 deducted in earlier years"),
    money("line14_1", 1, "Line 12 minus line 13"),
    money("line14", 1, "14 Line 12 minus line 13 (if negative, enter 0)"),
    money("line15", 1, "15 Yearly limit", "0"),
    money("line16", 1, "16 Amount from line 3"),
    money("line17", 1, "17 Amount from line 11"),
    money("line18_1", 1, "Line 16 plus line 17"),
    money("line18", 1, "18 Line 16 plus line 17"),
    money("line19_1", 1, "Line 15 minus line 18"),
    money("line19", 1, "19 Line 15 minus line 18 (if negative, enter 0)"),
    money("line20", 1, "20 The lesser of line 14 and line 19"),
    money("line21", 1, "21 Amount from line 3"),
    money("line22", 1, "22 Amount from line 11"),
    money("line23", 1, "23 Amount from line 20"),
    money("line24", 1, "24 RPP deduction (to line 20700)"),
};

static_assert(std::size(kFields) == 29, "RPP declares 29 fields");

using F = FormRPP;

// Each row lists what its method reads, a field of another form as form+field and a line of this
// form by name alone. A method that starts reading another line needs it added here, because
// declareSources works from this table.
const Calc<F> kCalcs[] = {
    {"line1", &F::line1_cal, {"T4+box20", "T4A+box032"}},
    {"line2", &F::line2_cal, {"T4+box74", "T4+box75", "T4A+box126", "T4A+box162"}},
    {"line3", &F::line3_cal, {"line1_1", "line1", "line2"}},
    {"line6", &F::line6_cal, {"line4", "line5"}},
    {"line8", &F::line8_cal, {"line8_1"}},
    {"line9", &F::line9_cal, {"line5"}},
    {"line10", &F::line10_cal, {"line8", "line9"}},
    {"line11", &F::line11_cal, {"line6", "line7", "line10"}},
    {"line14_1", &F::line14_1_cal, {"line12", "line13"}},
    {"line14", &F::line14_cal, {"line14_1"}},
    {"line16", &F::line16_cal, {"line3"}},
    {"line17", &F::line17_cal, {"line11"}},
    {"line18_1", &F::line18_1_cal, {"line16", "line17"}},
    {"line18", &F::line18_cal, {"line18_1"}},
    {"line19_1", &F::line19_1_cal, {"line15", "line18"}},
    {"line19", &F::line19_cal, {"line19_1"}},
    {"line20", &F::line20_cal, {"line14", "line19"}},
    {"line21", &F::line21_cal, {"line3"}},
    {"line22", &F::line22_cal, {"line11"}},
    {"line23", &F::line23_cal, {"line20"}},
    {"line24", &F::line24_cal, {"line21", "line22", "line23"}},
};

}  // namespace

void FormRPP::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

// The yearly limits start at $3,500 and stay entries the user may lower.
void FormRPP::init_value() {
  setValueOf(field("line7"), "3500");
  setValueOf(field("line15"), "3500");
}

const MethodTable& FormRPP::methods() const {
  // Built on the first call and then shared by every FormRPP, so the returned reference stays
  // valid.
  static const MethodTable table = methodsOf<FormRPP>(kCalcs);
  return table;
}

class FormRPPs : public FormTypeOf<FormRPP> {
 public:
  FormRPPs() : FormTypeOf("RPP", "") {}
  void add_cal_srcs() override { declareSources<FormRPP>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormRPPs)

}  // namespace ledger
