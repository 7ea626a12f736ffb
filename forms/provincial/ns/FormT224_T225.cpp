// Forms T224 and T225, the Nova Scotia venture capital and innovation
// equity tax credits: each claims at most the Nova Scotia tax left at its
// point of NS428 (T225 after the equity tax credit, T224 after T225), T225
// also at most 112,500; the rest of the credit is shown as not claimed.
// Both wait for their first use.
#include <algorithm>
#include <string>

#include "engine/CalcReads.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/Helpers.h"
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

struct NovaScotiaCredit {
  const char* form;
  const char* entry;        // the credit entered
  const char* taxLeft;      // NS428's tax left for it
  const char* taxLeftMJ;    // the same on NS428MJ
  double claimMax;          // 0: no limit but the tax
  double entryMax;          // 0: no limit
  const char* entryMessage;
};

const NovaScotiaCredit kT224{"T224", "line62300", "line82", "line62", 0, 0, nullptr};
const NovaScotiaCredit kT225{"T225", "line62250", "line80", "line60", 112500, 250000,
                             "Line 62250 cannot be more than $250,000."};

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
double atLeastZero(double v) { return v < 0 ? 0 : v; }

template <const NovaScotiaCredit& C>
class FormCreditNS : public FormData {
 public:
  static FieldList buildResults() {
    FieldList f;
    f.money(C.entry, 1, std::string(C.entry).substr(4) + " Tax credit");
    f.money("line3", 1, "3 Credit claimed");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.money("line2", 1, "2 Nova Scotia tax available for the credit");
    f.money("line4", 1, "4 Amount from line " + std::string(C.entry).substr(4));
    f.money("line5", 1, "5 Amount from line 3");
    f.money("line6", 1, "6 Credit not claimed (line 4 minus line 5)");
    f.add("year", kYear, nullptr, 1, nullptr, "Year");
    f.add("month", kMonth, nullptr, 1, nullptr, "Month");
    f.add("day", kDay, nullptr, 1, nullptr, "Day");
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormCreditNS;
    CalcList c;
    c.add("line2", &F::line2_cal,
          {"ID+self_employ_province", src("NS428MJ", C.taxLeftMJ), src("NS428", C.taxLeft)});
    c.add("line3", &F::line3_cal, {C.entry, "line2"});
    c.add("line4", &F::line4_cal, {C.entry});
    c.add("line5", &F::line5_cal, {"line3"});
    c.add("line6", &F::line6_cal, {"line4", "line5"});
    return c;
  }

  void add_fields() override {
    FormData::add_fields();
    static const FieldList results = buildResults();
    declare(results.rows());
  }
  void add_internal_fields() override { declare(TablesOf<FormCreditNS>::fields().rows()); }
  const MethodTable& methods() const override { return TablesOf<FormCreditNS>::methods(); }

  bool form_validate(FieldData& f) override {
    if (C.entryMax > 0 && f.fieldName == C.entry && leadingNumber(engine().validValue) > C.entryMax) {
      setMsgBox(C.entryMessage);
      return false;
    }
    return true;
  }
  // Printed for a resident of Nova Scotia who claims the credit.
  int printNum() override {
    if (parent && parent->internalField) return -1;
    if (engine().currProvince != "NS") return -1;
    const FieldData* f = field(C.entry);
    return f && f->numValue != 0 ? 0 : -1;
  }

  void line2_cal() {
    const bool mj = fieldValue("self_employ_province", "ID").text() == "MJ";
    store(mj ? amount(C.taxLeftMJ, "NS428MJ") : amount(C.taxLeft, "NS428"));
  }
  void line3_cal() {
    double v = std::min(amount(C.entry), amount("line2"));
    if (C.claimMax > 0) v = std::min(v, C.claimMax);
    store(v);
  }
  void line4_cal() { store(amount(C.entry)); }
  void line5_cal() { store(amount("line3")); }
  void line6_cal() { store(atLeastZero(amount("line4") - amount("line5"))); }
};

}  // namespace

class FormT224s : public DeferredType<FormCreditNS<kT224>> {
 public:
  FormT224s() : DeferredType("T224", "") {}
};

class FormT225s : public DeferredType<FormCreditNS<kT225>> {
 public:
  FormT225s() : DeferredType("T225", "") {}
};

LEDGER_FORM_FACTORY(FormT224s)
LEDGER_FORM_FACTORY(FormT225s)

}  // namespace ledger
