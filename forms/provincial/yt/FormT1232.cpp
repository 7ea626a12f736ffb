// Form T1232, the Yukon research and development tax credit: 15 % of the
// eligible expenditures, 5 % of a second amount, and two credit amounts
// entered as they stand. The total (line 8) goes to YT479 line 63840 and is
// limited by no tax. The form waits for its first use: line 8 exists from
// the start and reads 0 until then.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "forms/Registry.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

constexpr double kExpenditureRate = 0.15;  // line 2
constexpr double kSecondRate = 0.05;       // line 3

double amount(const char* field) { return fieldValue(field, "").num(); }

}  // namespace

class FormT1232 : public DeferredCopy<FormT1232> {
 public:
  static FieldList buildResults() {
    FieldList f;
    f.money("line8", 1, "8 Yukon research and development tax credit (line 4 plus line 7)");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.text("name", 1, "Name");
    f.text("address", 1, "Address");
    f.add("SIN", kSIN, nullptr, 1, nullptr, "Social insurance number");
    f.money("line1", 1, "1 Eligible expenditures");
    f.money("line2_1", 1, "Eligible expenditures (line 1)");
    f.money("line2", 1, "2 Credit at 15 %");
    f.money("line3_1", 1, "Amount credited at 5 %");
    f.money("line3", 1, "3 Credit at 5 %");
    f.money("line4_1", 1, "Line 2 plus line 3");
    f.money("line4", 1, "4 Credit on the expenditures");
    f.money("line5", 1, "5 Credit amount");
    f.money("line6", 1, "6 Credit amount");
    f.money("line7_1", 1, "Line 5 plus line 6");
    f.money("line7", 1, "7 Credit amounts");
    addDateFields(f, 1);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT1232;
    CalcList c;
    addIdCalcs(c, &F::name_cal, &F::SIN_cal);
    c.add("line2_1", &F::line2_1_cal, {"line1"});
    c.add("line2", &F::line2_cal, {"line2_1"});
    c.add("line3", &F::line3_cal, {"line3_1"});
    c.add("line4_1", &F::line4_1_cal, {"line2", "line3"});
    c.add("line4", &F::line4_cal, {"line4_1"});
    c.add("line7_1", &F::line7_1_cal, {"line5", "line6"});
    c.add("line7", &F::line7_cal, {"line7_1"});
    c.add("line8", &F::line8_cal, {"line4", "line7"});
    return c;
  }

  int printNum() override { return creditFormPrintNum(*this, "YT", "line8"); }

  void name_cal() { storeIdName(); }
  void SIN_cal() { storeIdSIN(); }
  void line2_1_cal() { store(amount("line1")); }
  void line2_cal() { store(amount("line2_1") * kExpenditureRate); }
  void line3_cal() { store(amount("line3_1") * kSecondRate); }
  void line4_1_cal() { store(amount("line2") + amount("line3")); }
  void line4_cal() { store(amount("line4_1")); }
  void line7_1_cal() { store(amount("line5") + amount("line6")); }
  void line7_cal() { store(amount("line7_1")); }
  void line8_cal() { store(amount("line4") + amount("line7")); }
};

class FormT1232s : public DeferredType<FormT1232> {
 public:
  FormT1232s() : DeferredType("T1232", "") {}
};

LEDGER_FORM_FACTORY(FormT1232s)

}  // namespace ledger
