// Form RC360, the Saskatchewan graduate tuition tax credit: the lesser of
// each program row's two amounts, 10 % of their total plus an entered
// amount, limited by the Saskatchewan tax of SK428 line 72, which takes the
// credit (line 10) back into its line 63640; what the tax leaves is line 13.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "forms/Registry.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

constexpr const char* kCreditRate = "10";  // line 6, an entry with this default

double amount(const char* field) { return fieldValue(field).num(); }

// The program rows: program type, the two amounts, and the row's line.
struct ProgramRow {
  const char *type, *first, *second, *line;
};
constexpr ProgramRow kRows[] = {
    {"line59700", "line59710", "line59720", "line2"},
    {"line59730", "line59740", "line59750", "line3"},
    {"line59760", "line59770", "line59780", "line4"},
};

// The lesser of a row's two amounts: an empty amount counts as 0.
double lesserOfRow(const ProgramRow& row) { return std::min(amount(row.first), amount(row.second)); }

}  // namespace

class FormRC360 : public AtStartCopy<FormRC360> {
 public:
  static FieldList buildFields() {
    FieldList f;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
      const std::string program = "Program " + std::to_string(i + 1) + ": ";
      const ProgramRow& r = kRows[i];
      f.add(r.type, kNumber, nullptr, 1, nullptr, lineNumber(r.type) + " " + program + "program type");
      f.whole(r.first, 1, lineNumber(r.first) + " " + program + "tuition fees paid");
      f.whole(r.second, 1,
              lineNumber(r.second) + " " + program + "amount claimed (at most the maximum for the program type)");
    }
    f.money("line10", 1, "10 Saskatchewan graduate tuition tax credit: line 8 or line 9, whichever is less");
    f.money("line13", 1, "13 Credit left: line 11 minus line 12");
    f.money("line1", 1, "1 Amount added to the credit");
    f.money("line2", 1, "2 Program 1: the lesser of its two amounts");
    f.money("line3", 1, "3 Program 2: the lesser of its two amounts");
    f.money("line4", 1, "4 Program 3: the lesser of its two amounts");
    f.money("line5", 1, "5 Line 2 plus line 3 plus line 4");
    f.add("line6", kPercent, nullptr, 1, kCreditRate, "6 Rate for line 5");
    f.money("line7_1", 1, "Line 5 multiplied by the rate on line 6").inner();
    f.money("line7", 1, "7 Amount from the inner column");
    f.money("line8", 1, "8 Line 1 plus line 7");
    f.money("line9", 1, "9 Saskatchewan tax (line 72 of form SK428)");
    f.money("line11", 1, "11 Amount from line 8");
    f.money("line12", 1, "12 Amount from line 10");
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormRC360;
    CalcList c;
    c.add("line2", &F::line2_cal, {"line59710", "line59720"});
    c.add("line3", &F::line3_cal, {"line59740", "line59750"});
    c.add("line4", &F::line4_cal, {"line59770", "line59780"});
    c.add("line5", &F::line5_cal, {"line2", "line3", "line4"});
    c.add("line7_1", &F::line7_1_cal, {"line5", "line6"});
    c.add("line7", &F::line7_cal, {"line7_1"});
    c.add("line8", &F::line8_cal, {"line1", "line7"});
    c.add("line9", &F::line9_cal, {"ID+dec31_province_internal", "SK428+line72"});
    c.add("line10", &F::line10_cal, {"line8", "line9"});
    c.add("line11", &F::line11_cal, {"line8"});
    c.add("line12", &F::line12_cal, {"line10"});
    c.add("line13", &F::line13_cal, {"line11", "line12"});
    return c;
  }

  // Printed with a credit or an amount left, whatever the province.
  int printNum() override {
    for (const char* name : {"line10", "line13"})
      if (const FieldData* f = field(name); f && numValueOf(f) != 0) return 0;
    return -1;
  }

  void line2_cal() { store(lesserOfRow(kRows[0])); }
  void line3_cal() { store(lesserOfRow(kRows[1])); }
  void line4_cal() { store(lesserOfRow(kRows[2])); }
  void line5_cal() { store(amount("line2") + amount("line3") + amount("line4")); }
  void line7_1_cal() { store(amount("line5") * amount("line6")); }
  void line7_cal() { store(amount("line7_1")); }
  void line8_cal() { store(amount("line1") + amount("line7")); }
  // Always Saskatchewan's own form, also on a multiple-jurisdiction return;
  // for a resident of Saskatchewan only: read for another province, it would
  // keep what SK428 held when the residence changed.
  void line9_cal() {
    if (fieldValue("dec31_province_internal", "ID").text() != "SK") return store(0);
    store(fieldValue("line72", "SK428").num());
  }
  void line10_cal() { store(std::min(amount("line8"), amount("line9"))); }
  void line11_cal() { store(amount("line8")); }
  void line12_cal() { store(amount("line10")); }
  void line13_cal() { store(amount("line11") - amount("line12")); }
};

class FormRC360s : public AtStartType<FormRC360> {
 public:
  FormRC360s() : AtStartType("RC360", "") {}
};

LEDGER_FORM_FACTORY(FormRC360s)

}  // namespace ledger
