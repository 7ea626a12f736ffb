// Form T1299, the Manitoba book publishing tax credit: line 1 plus 65 % of
// line 2, prorated by line 6 over line 7 (never by more than the whole), plus
// line 10, all at 40 %; and line 14 at 15 %. The rates are entries with
// those defaults. The credit (line 17) goes to MB479 line 61430. The form
// waits for its first use: line 17 exists from the start and reads 0 until
// then.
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

// Reads one of this form's fields as a number. The calculations below go through it, so each field
// name they use has to match a name declared in `buildResults` or `buildFields`.
double amount(const char* field) { return fieldValue(field, "").num(); }

}  // namespace

class FormT1299 : public DeferredCopy<FormT1299> {
 public:
  static FieldList buildResults() {
    FieldList f;
    // Declared apart from the other rows because it is the result read from outside; its
    // calculation is still registered with the rest in `buildCalcs`.
    f.money("line17", 1, "17 Manitoba book publishing tax credit (line 13 plus line 16)");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.text("name", 1, "Name");
    f.text("address", 1, "Address");
    f.add("SIN", kSIN, nullptr, 1, nullptr, "Social insurance number");
    f.text("business_name", 1, "Business name");
    f.money("line1", 1, "1 Amount");
    f.money("line2", 1, "2 Amount taken at the rate of line 3");
    f.add("line3", kPercent, nullptr, 1, "65", "3 Rate for line 2");
    f.money("line4_1", 1, "Line 2 at the rate of line 3");
    f.money("line4", 1, "4 Line 2 at the rate of line 3");
    f.money("line5", 1, "5 Line 1 plus line 4");
    f.add("line6", kNumber, nullptr, 1, nullptr, "6 Number prorating line 5 (numerator)");
    f.add("line7", kNumber, nullptr, 1, nullptr, "7 Number prorating line 5 (denominator)");
    f.money("line8_1", 1, "Line 5");
    f.add("line8_2", kNumber, nullptr, 1, nullptr, "Line 6");
    f.add("line8_3", kNumber, nullptr, 1, nullptr, "Line 7");
    f.money("line8", 1, "8 Line 5 prorated by line 6 over line 7");
    f.money("line9", 1, "9 Line 8");
    f.money("line10", 1, "10 Amount");
    f.money("line11", 1, "11 Line 9 plus line 10");
    f.add("line12", kPercent, nullptr, 1, "40", "12 Rate for line 11");
    f.money("line13", 1, "13 Line 11 at the rate of line 12");
    f.money("line14", 1, "14 Amount taken at the rate of line 15");
    f.add("line15", kPercent, nullptr, 1, "15", "15 Rate for line 14");
    f.money("line16_1", 1, "Line 14 at the rate of line 15");
    f.money("line16", 1, "16 Line 14 at the rate of line 15");
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT1299;
    // Each entry gives the line to store, its method and the lines that method reads. A line read
    // but left out of the list would not bring the calculation back when it changes, so the list
    // and the method's reads must be edited together.
    CalcList c;
    addIdCalcs(c, &F::name_cal, &F::SIN_cal);
    c.add("line4_1", &F::line4_1_cal, {"line2", "line3"});
    c.add("line4", &F::line4_cal, {"line4_1"});
    c.add("line5", &F::line5_cal, {"line1", "line4"});
    c.add("line8_1", &F::line8_1_cal, {"line5"});
    c.add("line8_2", &F::line8_2_cal, {"line6"});
    c.add("line8_3", &F::line8_3_cal, {"line7"});
    c.add("line8", &F::line8_cal, {"line8_1", "line8_2", "line8_3"});
    c.add("line9", &F::line9_cal, {"line8"});
    c.add("line11", &F::line11_cal, {"line9", "line10"});
    c.add("line13", &F::line13_cal, {"line11", "line12"});
    c.add("line16_1", &F::line16_1_cal, {"line14", "line15"});
    c.add("line16", &F::line16_cal, {"line16_1"});
    c.add("line17", &F::line17_cal, {"line13", "line16"});
    return c;
  }

  int printNum() override { return creditFormPrintNum(*this, "MB", "line17"); }

  void name_cal() { storeIdName(); }
  void SIN_cal() { storeIdSIN(); }
  void line4_1_cal() { store(amount("line2") * amount("line3")); }
  void line4_cal() { store(amount("line4_1")); }
  void line5_cal() { store(amount("line1") + amount("line4")); }
  void line8_1_cal() { store(amount("line5")); }
  void line8_2_cal() { store(amount("line6")); }
  void line8_3_cal() { store(amount("line7")); }
  // The share is at most the whole: a line 6 above line 7 raises nothing.
  // An empty line 7, nothing to prorate.
  void line8_cal() {
    const double books = amount("line8_3");
    if (books == 0) return storeWhole(0);
    store(amount("line8_1") * std::min(amount("line8_2") / books, 1.0));
  }
  void line9_cal() { store(amount("line8")); }
  void line11_cal() { store(amount("line9") + amount("line10")); }
  void line13_cal() { store(amount("line11") * amount("line12")); }
  void line16_1_cal() { store(amount("line14") * amount("line15")); }
  void line16_cal() { store(amount("line16_1")); }
  void line17_cal() { store(amount("line13") + amount("line16")); }
};

// The type handed to the factory below; it carries the form's name, and `FormT1299` holds the
// fields and calculations.
class FormT1299s : public DeferredType<FormT1299> {
 public:
  FormT1299s() : DeferredType("T1299", "") {}
};

LEDGER_FORM_FACTORY(FormT1299s)

}  // namespace ledger
