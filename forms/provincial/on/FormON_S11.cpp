// Form ON(S11), Ontario tuition and education amounts: Ontario has no
// amounts of this year, so the schedule only claims the unused amounts of
// earlier years within the room the Ontario tax leaves after the other
// credit amounts, and carries the rest forward.
#include <algorithm>
#include <string>

#include "engine/CalcReads.h"
#include "forms/Registry.h"
#include "forms/provincial/common/Form428.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/on/Ontario.h"

namespace ledger {

using namespace prov;

namespace {

// The ON428 lines that make the other credit amounts (line 3).
constexpr const char* kOtherCredits[] = {"line58040", "line58080", "line58120", "line58160", "line58185",
                                         "line58240", "line58280", "line58300", "line58305", "line58330",
                                         "line58360", "line58440", "line58480"};

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}

}  // namespace

class FormON_S11_ : public DeferredCopy<FormON_S11_> {
 public:
  static FieldList buildResults() {
    FieldList f;
    addCarriedOnlyResults(ontario428(), f);
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    addCarriedOnlyWorking(ontario428(), f);
    return f;
  }
  static CalcList buildCalcs();

  int printNum() override {
    const FieldData* f = field("line5");
    return f && f->numValue != 0 ? 0 : -1;
  }

  void line1_cal() { store(amount("provincialTuition1", "CARRY")); }
  // The split income taxed on T1206 is not part of the room: the schedule
  // counts taxable income (or the tax at the lowest rate) alone.
  void line2_cal() { store(incomeAtLowestRate(ontario428(), false)); }
  void line3_cal() {
    double v = amount("line51200", "RC269");
    for (const char* line : kOtherCredits) v += amount(line, "ON428");
    store(v);
  }
  void line4_cal() { store(std::max(0.0, amount("line2") - amount("line3"))); }
  void line5_cal() { store(std::min(amount("line1"), amount("line4"))); }
  void line6_cal() { store(amount("line1")); }
  void line7_cal() { store(amount("line5")); }
  void line8_cal() { store(amount("line6") - amount("line7")); }
};

CalcList FormON_S11_::buildCalcs() {
  using F = FormON_S11_;
  CalcList c;
  c.add("line1", &F::line1_cal, {"CARRY+provincialTuition1"});
  c.add("line2", &F::line2_cal, incomeAtLowestRateSources(ontario428(), false));
  std::vector<std::string> other;
  for (const char* line : kOtherCredits) other.push_back(src("ON428", line));
  other.push_back("RC269+line51200");
  c.add("line3", &F::line3_cal, other);
  c.add("line4", &F::line4_cal, {"line2", "line3"});
  c.add("line5", &F::line5_cal, {"line1", "line4"});
  c.add("line6", &F::line6_cal, {"line1"});
  c.add("line7", &F::line7_cal, {"line5"});
  c.add("line8", &F::line8_cal, {"line6", "line7"});
  return c;
}

class FormON_S11_s : public DeferredType<FormON_S11_> {
 public:
  FormON_S11_s() : DeferredType("ON(S11)", "5006-S11") {}
};

LEDGER_FORM_FACTORY(FormON_S11_s)

}  // namespace ledger
