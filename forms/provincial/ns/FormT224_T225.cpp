// Forms T224 and T225, the Nova Scotia venture capital and innovation
// equity tax credits: each claims at most the Nova Scotia tax left at its
// point of NS428 (T225 after the equity tax credit, T224 after T225), T225
// also at most 112,500 of an entry of at most 250,000; the rest of the
// credit is shown as not claimed. Both wait for their first use.
#include <algorithm>
#include <string>

#include "forms/Registry.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;
using lines::amount;

namespace {

struct NovaScotiaCredit {
  const char* entry;  // the credit entered
  double claimMax;    // 0: no limit but the tax
  CreditConstants credit;
};

constexpr EntryCap kT225Caps[] = {{"line62250", 250000, "Line 62250 cannot be more than $250,000."}};

const NovaScotiaCredit kT224{"line62300", 0, {"NS", "line62300", "line2", {"NS428", "line82", "NS428MJ", "line62"}}};
const NovaScotiaCredit kT225{
    "line62250", 112500, {"NS", "line62250", "line2", {"NS428", "line80", "NS428MJ", "line60"}, {}, kT225Caps}};

template <const NovaScotiaCredit& C>
class FormCreditNS : public DeferredCopy<FormCreditNS<C>, CreditForm> {
 public:
  FormCreditNS() : DeferredCopy<FormCreditNS<C>, CreditForm>(C.credit) {}

  static FieldList buildResults() {
    FieldList f;
    f.money(C.entry, 1, std::string(C.entry).substr(4) + " Tax credit");
    f.money("line3", 1, "3 Credit claimed");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.money("line2", 1, "2 Nova Scotia tax available for the credit: " + taxLimitWording(C.credit.tax));
    f.money("line4", 1, "4 Amount from line " + std::string(C.entry).substr(4));
    f.money("line5", 1, "5 Amount from line 3");
    f.money("line6", 1, "6 Credit not claimed (line 4 minus line 5)");
    addDateFields(f, 1);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormCreditNS;
    CalcList c;
    addCreditCalcs(c, C.credit);
    c.add("line3", &F::line3_cal, {C.entry, "line2"});
    c.add("line4", &F::line4_cal, {C.entry});
    c.add("line5", &F::line5_cal, {"line3"});
    c.add("line6", &F::line6_cal, {"line4", "line5"});
    return c;
  }

  void line3_cal() {
    double v = std::min(amount(C.entry), amount("line2"));
    if (C.claimMax > 0) v = std::min(v, C.claimMax);
    this->store(v);
  }
  void line4_cal() { this->store(amount(C.entry)); }
  void line5_cal() { this->store(amount("line3")); }
  void line6_cal() { this->store(atLeastZero(amount("line4") - amount("line5"))); }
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
