// Form SK(S11), Saskatchewan tuition and education amounts: only the
// amounts carried forward from earlier years, claimed within the room the
// Saskatchewan tax leaves after the other credit amounts; the rest is carried
// forward. No amounts of the year and no transfer.
#include <algorithm>
#include <string>

#include "engine/CalcReads.h"
#include "engine/FieldData.h"
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/sk/Saskatchewan.h"

namespace ledger {

using namespace prov;

namespace {

// SK428's credit amounts claimed before this one.
const char* const kOtherCredits[] = {"line58040", "line58080", "line58120", "line58160", "line58200", "line58210",
                                     "line58220", "line58240", "line58280", "line58300", "line58305", "line58357",
                                     "line58360", "line58400", "line58440", "line58480"};

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
double atLeastZero(double v) { return v < 0 ? 0 : v; }

}  // namespace

class FormSK_S11_ : public FormData {
 public:
  static FieldList buildResults() {
    FieldList f;
    addCarriedOnlyResults(saskatchewan428(), f);
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    addCarriedOnlyWorking(saskatchewan428(), f);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormSK_S11_;
    CalcList c;
    c.add("line1", &F::line1_cal, {"CARRY+provincialTuition1"});
    c.add("line2", &F::line2_cal, incomeAtLowestRateSources(saskatchewan428()));
    std::vector<std::string> credits;
    for (const char* line : kOtherCredits) credits.push_back(src("SK428", line));
    credits.push_back("RC269+line51200");
    c.add("line3", &F::line3_cal, credits);
    c.add("line4", &F::line4_cal, {"line2", "line3"});
    c.add("line5", &F::line5_cal, {"line1", "line4"});
    c.add("line6", &F::line6_cal, {"line1"});
    c.add("line7", &F::line7_cal, {"line5"});
    c.add("line8", &F::line8_cal, {"line6", "line7"});
    return c;
  }

  void add_fields() override {
    FormData::add_fields();
    static const FieldList results = buildResults();
    declare(results.rows());
  }
  void add_internal_fields() override { declare(TablesOf<FormSK_S11_>::fields().rows()); }
  const MethodTable& methods() const override { return TablesOf<FormSK_S11_>::methods(); }
  int printNum() override {
    const FieldData* f = field("line5");
    return f && f->numValue != 0 ? 0 : -1;
  }

  void line1_cal() { store(amount("provincialTuition1", "CARRY")); }
  void line2_cal() { store(incomeAtLowestRate(saskatchewan428())); }
  void line3_cal() {
    double v = amount("line51200", "RC269");
    for (const char* line : kOtherCredits) v += amount(line, "SK428");
    store(v);
  }
  void line4_cal() { store(atLeastZero(amount("line2") - amount("line3"))); }
  void line5_cal() { store(std::min(amount("line1"), amount("line4"))); }
  void line6_cal() { store(amount("line1")); }
  void line7_cal() { store(amount("line5")); }
  void line8_cal() { store(atLeastZero(amount("line6") - amount("line7"))); }
};

class FormSK_S11_s : public DeferredType<FormSK_S11_> {
 public:
  FormSK_S11_s() : DeferredType("SK(S11)", "5008-S11") {}
};

LEDGER_FORM_FACTORY(FormSK_S11_s)

}  // namespace ledger
