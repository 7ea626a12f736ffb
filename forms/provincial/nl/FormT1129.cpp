// Form T1129, the Newfoundland and Labrador research and development tax
// credit of an individual: 15 % of the eligible expenditures plus the
// credits allocated to the taxpayer, a refundable credit that T1 line 47900
// takes. The form waits for its first use; line 6 exists from the start and
// reads 0 until then.
#include "forms/Registry.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;
using lines::amount;

namespace {

constexpr double kCreditRate = 0.15;

}  // namespace

class FormT1129 : public DeferredCopy<FormT1129> {
 public:
  static FieldList buildResults() {
    FieldList f;
    f.money("line6", 1, "6 Newfoundland and Labrador research and development tax credit: line 2 plus line 5");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.money("line1", 1, "1 Eligible expenditures for scientific research and experimental development in 2019")
        .under("Credit");
    f.money("line2", 1, "2 Credit on the expenditures: line 1 times 15 %");
    f.money("line2_1", 1, "Amount from line 1").inner();
    f.money("line3", 1, "3 Credit allocated to you by a partnership");
    f.money("line4", 1, "4 Credit allocated to you by a trust");
    f.money("line5", 1, "5 Line 3 plus line 4");
    f.money("line5_1", 1, "Line 3 plus line 4").inner();
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT1129;
    CalcList c;
    c.add("line2_1", &F::line2_1_cal, {"line1"});
    c.add("line2", &F::line2_cal, {"line2_1"});
    c.add("line5_1", &F::line5_1_cal, {"line3", "line4"});
    c.add("line5", &F::line5_cal, {"line5_1"});
    c.add("line6", &F::line6_cal, {"line2", "line5"});
    return c;
  }

  int printNum() override { return creditFormPrintNum(*this, "NL", "line6"); }

  void line2_1_cal() { store(amount("line1")); }
  void line2_cal() { store(amount("line2_1") * kCreditRate); }
  void line5_1_cal() { store(amount("line3") + amount("line4")); }
  void line5_cal() { store(amount("line5_1")); }
  void line6_cal() { store(amount("line2") + amount("line5")); }
};

class FormT1129s : public DeferredType<FormT1129> {
 public:
  FormT1129s() : DeferredType("T1129", "") {}
};

LEDGER_FORM_FACTORY(FormT1129s)

}  // namespace ledger
