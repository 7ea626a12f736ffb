// Form T2205, amounts from a spousal or common-law partner RRSP or RRIF to
// include in income, filled in on the return of the person who received
// them: of the spousal amounts of the slips, the contributing spouse includes
// the smaller of the amount and the contributions of the year and the two
// years before (line 8 for the RRSP, line 19 for the RRIF), the recipient the
// rest (lines 9 and 20). The contributor's return reads lines 8 and 19
// through its T1 spouse fields; the form reads nothing of the other return.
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

using namespace rows;

const FieldSpec kFields[] = {
    money("line9", 1, "9 Amount from a spousal RRSP you include in your income: line 7 minus line 8 (if negative, enter 0)"),
    money("line20", 1, "20 Amount from a spousal RRIF you include in your income: line 18 minus line 19 (if negative, enter 0)"),
    text("year", 1, "Year").under("Identification"),
    text("your_name", 1, "Your name"),
    name("spouse_name", 1, "Name of your spouse or common-law partner who contributed"),
    sin("your_SIN", 1, "Your social insurance number"),
    sin("spouse_SIN", 1, "Social insurance number of your spouse or common-law partner"),
    money("line1", 1, "1 Amounts from spousal RRSPs (boxes 20, 22 and 26 of your T4RSP slips)")
        .under("Part 1 - Spousal or common-law partner RRSP"),
    money("line2", 1, "2 Amounts transferred to another RRSP, RRIF or annuity").inner(),
    money("line3_1", 1, "Line 1 minus line 2 (if negative, enter 0)").inner(),
    money("line3", 1, "3 Amount received"),
    money("line4", 1, "4 Contributions your spouse made to spousal RRSPs in 2019, 2018 and 2017").inner(),
    money("line5", 1, "5 Contributions already included in your spouse's income for earlier years").inner(),
    money("line6_1", 1, "Line 4 minus line 5 (if negative, enter 0)").inner(),
    money("line6", 1, "6 Contributions that count"),
    money("line7", 1, "7 Amount from line 1"),
    money("line8", 1, "8 Amount your spouse includes in income: the lesser of line 3 and line 6"),
    money("line10", 1, "10 Amounts from spousal RRIFs (box 20 of your T4RIF slips)")
        .under("Part 2 - Spousal or common-law partner RRIF"),
    money("line11", 1, "11 Excess amounts from spousal RRIFs (box 24 of your T4RIF slips)").inner(),
    money("line12", 1, "12 Minimum amount of the fund for the year").inner(),
    money("line13_1", 1, "Line 11 minus line 12 (if negative, enter 0)").inner(),
    money("line13", 1, "13 Excess over the minimum amount"),
    money("line14_1", 1, "Line 10 plus line 13").inner(),
    money("line14", 1, "14 Amount that may be included in your spouse's income"),
    money("line15", 1, "15 Contributions your spouse made to spousal RRSPs in 2019, 2018 and 2017").inner(),
    money("line16", 1, "16 Contributions already included in your spouse's income for earlier years").inner(),
    money("line17_1", 1, "Line 15 minus line 16 (if negative, enter 0)").inner(),
    money("line17", 1, "17 Contributions that count"),
    money("line18", 1, "18 Amounts from spousal RRIFs (boxes 16 and 20 of your T4RIF slips)"),
    money("line19", 1, "19 Amount your spouse includes in income: the lesser of line 14 and line 17"),
};

}  // namespace

class FormT2205 : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    declare(kFields);
  }
  // Printed when it changes an income of this return or sends one to the
  // spouse's from the fund; line 8 alone does not print it.
  int printNum() override {
    for (const char* line : {"line9", "line19", "line20"})
      if (numValueOf(field(line)) != 0) return 0;
    return -1;
  }
  const MethodTable& methods() const override;

  void your_name_cal() { storeNameFromID(); }
  void your_SIN_cal() { storeFromID("SIN"); }
  void line1_cal() { store(total("T4RSP", "line12900_1")); }
  void line3_1_cal() { store(atLeastZero(amount("line1") - amount("line2"))); }
  void line3_cal() { store(amount("line3_1")); }
  void line6_1_cal() { store(atLeastZero(amount("line4") - amount("line5"))); }
  void line6_cal() { store(amount("line6_1")); }
  void line7_cal() { store(amount("line1")); }
  void line8_cal() { store(std::min(amount("line3"), amount("line6"))); }
  void line9_cal() { store(atLeastZero(amount("line7") - amount("line8"))); }
  void line10_cal() { store(total("T4RIF", "box20_1")); }
  void line11_cal() { store(total("T4RIF", "box24_1")); }
  void line13_1_cal() { store(atLeastZero(amount("line11") - amount("line12"))); }
  void line13_cal() { store(amount("line13_1")); }
  void line14_1_cal() { store(amount("line10") + amount("line13")); }
  void line14_cal() { store(amount("line14_1")); }
  void line17_1_cal() { store(atLeastZero(amount("line15") - amount("line16"))); }
  void line17_cal() { store(amount("line17_1")); }
  void line18_cal() { store(total("T4RIF", "box16_1") + total("T4RIF", "box20_1")); }
  void line19_cal() { store(std::min(amount("line14"), amount("line17"))); }
  void line20_cal() { store(atLeastZero(amount("line18") - amount("line19"))); }
};

namespace {

using F = FormT2205;

const Calc<FormT2205> kCalcs[] = {
    {"your_name", &F::your_name_cal, {"ID+first_name", "ID+last_name"}},
    {"your_SIN", &F::your_SIN_cal, {"ID+SIN"}},
    {"line1", &F::line1_cal, {"T4RSP+line12900_1"}},
    {"line3_1", &F::line3_1_cal, {"line1", "line2"}},
    {"line3", &F::line3_cal, {"line3_1"}},
    {"line6_1", &F::line6_1_cal, {"line4", "line5"}},
    {"line6", &F::line6_cal, {"line6_1"}},
    {"line7", &F::line7_cal, {"line1"}},
    {"line8", &F::line8_cal, {"line3", "line6"}},
    {"line9", &F::line9_cal, {"line7", "line8"}},
    {"line10", &F::line10_cal, {"T4RIF+box20_1"}},
    {"line11", &F::line11_cal, {"T4RIF+box24_1"}},
    {"line13_1", &F::line13_1_cal, {"line11", "line12"}},
    {"line13", &F::line13_cal, {"line13_1"}},
    {"line14_1", &F::line14_1_cal, {"line10", "line13"}},
    {"line14", &F::line14_cal, {"line14_1"}},
    {"line17_1", &F::line17_1_cal, {"line15", "line16"}},
    {"line17", &F::line17_cal, {"line17_1"}},
    {"line18", &F::line18_cal, {"T4RIF+box16_1", "T4RIF+box20_1"}},
    {"line19", &F::line19_cal, {"line14", "line17"}},
    {"line20", &F::line20_cal, {"line18", "line19"}},
};

}  // namespace

const MethodTable& FormT2205::methods() const {
  // Built on the first call and then shared by all instances of the form, which is why a reference
  // can be returned. It is defined down here because it needs kCalcs, which in turn needs the
  // class's methods declared.
  static const MethodTable table = methodsOf<FormT2205>(kCalcs);
  return table;
}

class FormT2205s : public FormTypeOf<FormT2205> {
 public:
  FormT2205s() : FormTypeOf("T2205") {}
  // Uses the same kCalcs as methods(), so a calculation and its sources are changed in one place.
  void add_cal_srcs() override { declareSources<FormT2205>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormT2205s)

}  // namespace ledger
