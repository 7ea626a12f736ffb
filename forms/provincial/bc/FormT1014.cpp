// Form T1014, the British Columbia training tax credit for individuals: the
// two groups of credit amounts, and for a taxpayer who claims the disability
// amount on the T1 return (or fills the form's own box) a further amount, 50 %
// of the two groups plus an entered amount, a base at most 2,000 above the
// second group. The credit (line 16) goes to BC479 line 60550 and is limited
// by no tax. The form waits for its first use: line 16 exists from the start
// and reads 0 until then.
#include <algorithm>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "forms/Registry.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

constexpr const char* kFurtherRate = "50";  // line 11, an entry with this default
constexpr double kBaseAboveSecondGroup = 2000;  // line 10: at most line 8 plus this

double amount(const char* field) { return fieldValue(field).num(); }

// The further amount is for a taxpayer who claims the disability amount on
// the T1 return or fills the form's box; only whether a mark is there counts.
bool furtherAmountAvailable() {
  return !fieldValue("claim31600", "T1").text().empty() || !fieldValue("indian").text().empty();
}

}  // namespace

class FormT1014 : public DeferredCopy<FormT1014> {
 public:
  static FieldList buildResults() {
    FieldList f;
    f.money("line16", 2, "16 British Columbia training tax credit (line 13 plus line 14 plus line 15)");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.money("line1", 1, "1 Credit amount of the first group").under("Part 1");
    f.money("line2", 1, "2 Credit amount of the first group");
    f.whole("line63430", 1, "63430 Line 1 plus line 2");
    f.whole("line63440", 1, "63440 Credit amount of the second group").under("Part 2");
    f.whole("line63450", 1, "63450 Credit amount of the second group");
    f.money("line6", 1, "6 Line 63440 plus line 63450");
    f.text("indian", 1, "Tick if you are a First Nations individual (the further amount applies)")
        .under("Part 3")
        .tick();
    f.money("line7", 1, "7 Amount from line 63430");
    f.money("line8", 1, "8 Amount from line 6");
    f.money("line9", 1, "9 Further amount entered");
    f.money("line10", 1, "10 Line 7 plus line 8 plus line 9, at most line 8 plus $2,000");
    f.add("line11", kPercent, nullptr, 1, kFurtherRate, "11 Rate for line 10");
    f.whole("line63460", 1, "63460 Line 10 multiplied by the rate on line 11");
    f.money("line13", 2, "13 Amount from line 63430").under("Part 4");
    f.money("line14", 2, "14 Amount from line 6");
    f.money("line15", 2, "15 Amount from line 63460");
    addTextDateFields(f, 2);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT1014;
    CalcList c;
    c.add("line63430", &F::line63430_cal, {"line1", "line2"});
    c.add("line6", &F::line6_cal, {"line63440", "line63450"});
    c.add("line7", &F::line7_cal, {"line63430", "T1+claim31600", "indian"});
    c.add("line8", &F::line8_cal, {"line6", "T1+claim31600", "indian"});
    c.add("line10", &F::line10_cal, {"line7", "line8", "line9", "T1+claim31600", "indian"});
    c.add("line63460", &F::line63460_cal, {"line10", "line11"});
    c.add("line13", &F::line13_cal, {"line63430"});
    c.add("line14", &F::line14_cal, {"line6"});
    c.add("line15", &F::line15_cal, {"line63460"});
    c.add("line16", &F::line16_cal, {"line13", "line14", "line15"});
    return c;
  }

  int printNum() override { return creditFormPrintNum(*this, "BC", "line16"); }

  void line63430_cal() { store(amount("line1") + amount("line2")); }
  void line6_cal() { store(amount("line63440") + amount("line63450")); }
  void line7_cal() { store(furtherAmountAvailable() ? amount("line63430") : 0); }
  void line8_cal() { store(furtherAmountAvailable() ? amount("line6") : 0); }
  void line10_cal() {
    if (!furtherAmountAvailable()) return store(0);
    const double second = amount("line8");
    store(std::min(amount("line7") + second + amount("line9"), second + kBaseAboveSecondGroup));
  }
  void line63460_cal() { store(amount("line10") * amount("line11")); }
  void line13_cal() { store(amount("line63430")); }
  void line14_cal() { store(amount("line6")); }
  void line15_cal() { store(amount("line63460")); }
  void line16_cal() { store(amount("line13") + amount("line14") + amount("line15")); }
};

class FormT1014s : public DeferredType<FormT1014> {
 public:
  FormT1014s() : DeferredType("T1014", "") {}
};

LEDGER_FORM_FACTORY(FormT1014s)

}  // namespace ledger
