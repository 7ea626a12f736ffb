// Form BC(S12), British Columbia seniors' home renovation expenditures: up
// to 24 expenditures, their total less an amount taken off, at most 10,000,
// less a second amount; BC479 line 60480 takes the result (10 % of it is the
// credit). The schedule reads no other form and waits for its first use.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/RenovationSchedule.h"

namespace ledger {

using namespace prov;

namespace {

constexpr int kRows = 24;
constexpr double kExpenditureMax = 10000;  // line 3

double amount(const std::string& field) { return fieldValue(field).num(); }
std::string row(const char* stem, int n) { return stem + std::to_string(n); }

}  // namespace

class FormBC_S12_ : public DeferredCopy<FormBC_S12_> {
 public:
  // The result comes first on the page: it exists before the schedule is
  // first used.
  static FieldList buildResults() {
    FieldList f;
    f.money("line5", 1, "5 Eligible expenditures for line 60480 of Form BC479: line 3 minus line 4 (if negative, enter 0)")
        .under("Amount for Form BC479");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    addExpenditureRows(f, kRows);
    addDwellingRows(f);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormBC_S12_;
    CalcList c;
    std::vector<std::string> amounts;
    for (int n = 1; n <= kRows; ++n) amounts.push_back(row("amount", n));
    c.add("line1", &F::line1_cal, amounts);
    c.add("line3", &F::line3_cal, {"line1", "line2"});
    c.add("line5", &F::line5_cal, {"line3", "line4"});
    return c;
  }

  int printNum() override {
    const FieldData* f = field("line5");
    return f && numValueOf(f) != 0 ? 0 : -1;
  }

  void line1_cal() {
    double v = 0;
    for (int n = 1; n <= kRows; ++n) v += amount(row("amount", n));
    store(v);
  }
  // The limit applies after line 2 is taken off.
  void line3_cal() { store(std::min(atLeastZero(amount("line1") - amount("line2")), kExpenditureMax)); }
  void line5_cal() { store(atLeastZero(amount("line3") - amount("line4"))); }
};

class FormBC_S12_s : public DeferredType<FormBC_S12_> {
 public:
  FormBC_S12_s() : DeferredType("BC(S12)", "5010-S12") {}
};

LEDGER_FORM_FACTORY(FormBC_S12_s)

}  // namespace ledger
