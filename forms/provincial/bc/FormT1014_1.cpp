// Forms T10141 and T10141WS, the British Columbia training tax credit of a
// self-employed employer. Each worksheet copy (one per program) takes 20 % of
// line 5 (at most 4,000), 15 % of line 8 (at most 2,500) and 15 % of line 11
// (at most 3,000), and where the enhanced credit applies half of those two
// results plus 5.5 % of line 20 (at most 1,000). T10141 adds the three
// results over every copy; its line 4 goes to BC479 line 60560 and is
// limited by no tax. The worksheet waits for its first use: its three
// results exist from the start and read 0 until then.
#include <algorithm>
#include <string>

#include "engine/CalcReads.h"
#include "engine/FieldTypes.h"
#include "forms/Registry.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

// The year's rates (entries with these defaults) and the caps of their
// products; a cap takes the product's place only when the product is larger.
constexpr const char* kLine5Rate = "20";
constexpr double kLine7Cap = 4000;
constexpr const char* kLine8Rate = "15";
constexpr double kLine10Cap = 2500;
constexpr const char* kLine11Rate = "15";
constexpr double kLine13Cap = 3000;
constexpr const char* kEnhancedRate = "50";  // line 18
constexpr const char* kLine20Rate = "5.5";
constexpr double kLine22Cap = 1000;

double amount(const char* field) { return fieldValue(field).num(); }
double capped(double product, double cap) { return std::min(product, cap); }

}  // namespace

class FormT1014_1WS : public DeferredCopy<FormT1014_1WS> {
 public:
  static FieldList buildResults() {
    FieldList f;
    f.text("registration", 1, "Registration number");
    f.money("line7", 1, "7 Line 5 multiplied by the rate on line 6 (at most $4,000)");
    f.money("line14", 1, "14 Line 10 plus line 13");
    f.money("line22", 1, "22 Amount from line 22 of the inner column");
    f.money("line23", 1, "23 Line 19 plus line 22, where the enhanced credit applies");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.text("name", 1, "Name of the employee");
    f.text("program", 1, "Program");
    f.money("line5", 1, "5 Eligible salary and wages").under("Basic credit");
    f.add("line6", kPercent, nullptr, 1, kLine5Rate, "6 Rate for line 5");
    f.money("line8", 1, "8 Eligible salary and wages").under("Completion credits");
    f.add("line9", kPercent, nullptr, 1, kLine8Rate, "9 Rate for line 8");
    f.money("line10_1", 1, "Line 8 multiplied by the rate on line 9 (at most $2,500)").inner();
    f.money("line10", 1, "10 Amount from the inner column");
    f.money("line11", 1, "11 Eligible salary and wages");
    f.add("line12", kPercent, nullptr, 1, kLine11Rate, "12 Rate for line 11");
    f.money("line13_1", 1, "Line 11 multiplied by the rate on line 12 (at most $3,000)").inner();
    f.money("line13", 1, "13 Amount from the inner column");
    f.text("eligible", 1, "Tick if the enhanced credit applies to the employee").under("Enhanced credit").tick();
    f.money("line15", 1, "15 Amount from line 7");
    f.money("line16", 1, "16 Amount from line 14");
    f.money("line17", 1, "17 Line 15 plus line 16");
    f.add("line18", kPercent, nullptr, 1, kEnhancedRate, "18 Rate for line 17");
    f.money("line19_1", 1, "Line 17 multiplied by the rate on line 18").inner();
    f.money("line19", 1, "19 Amount from the inner column");
    f.money("line20", 1, "20 Eligible salary and wages");
    f.add("line21", kPercent, "1", 1, kLine20Rate, "21 Rate for line 20");
    f.money("line22_1", 1, "Line 20 multiplied by the rate on line 21 (at most $1,000)").inner();
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT1014_1WS;
    CalcList c;
    c.add("line7", &F::line7_cal, {"line5", "line6"});
    c.add("line10_1", &F::line10_1_cal, {"line8", "line9"});
    c.add("line10", &F::line10_cal, {"line10_1"});
    c.add("line13_1", &F::line13_1_cal, {"line11", "line12"});
    c.add("line13", &F::line13_cal, {"line13_1"});
    c.add("line14", &F::line14_cal, {"line10", "line13"});
    c.add("line15", &F::line15_cal, {"line7"});
    c.add("line16", &F::line16_cal, {"line14"});
    c.add("line17", &F::line17_cal, {"line15", "line16"});
    c.add("line19_1", &F::line19_1_cal, {"line17", "line18"});
    c.add("line19", &F::line19_cal, {"line19_1"});
    c.add("line22_1", &F::line22_1_cal, {"line20", "line21"});
    c.add("line22", &F::line22_cal, {"line22_1"});
    c.add("line23", &F::line23_cal, {"eligible", "line19", "line22"});
    return c;
  }

  int printNum() override { return creditFormPrintNum(*this, "BC", {"line7", "line14", "line23"}); }

  void line7_cal() { store(capped(amount("line5") * amount("line6"), kLine7Cap)); }
  void line10_1_cal() { store(capped(amount("line8") * amount("line9"), kLine10Cap)); }
  void line10_cal() { store(amount("line10_1")); }
  void line13_1_cal() { store(capped(amount("line11") * amount("line12"), kLine13Cap)); }
  void line13_cal() { store(amount("line13_1")); }
  void line14_cal() { store(amount("line10") + amount("line13")); }
  void line15_cal() { store(amount("line7")); }
  void line16_cal() { store(amount("line14")); }
  void line17_cal() { store(amount("line15") + amount("line16")); }
  void line19_1_cal() { store(amount("line17") * amount("line18")); }
  void line19_cal() { store(amount("line19_1")); }
  void line22_1_cal() { store(capped(amount("line20") * amount("line21"), kLine22Cap)); }
  void line22_cal() { store(amount("line22_1")); }
  void line23_cal() {
    if (fieldValue("eligible").text().empty()) return store(0);
    store(amount("line19") + amount("line22"));
  }
};

class FormT1014_1WSs : public DeferredType<FormT1014_1WS> {
 public:
  FormT1014_1WSs() : DeferredType("T10141WS", "T1014-1") {
    formAlias = "Worksheet for British Columbia Training Tax Credit";
  }
};

class FormT1014_1 : public AtStartCopy<FormT1014_1> {
 public:
  static FieldList buildFields() {
    FieldList f;
    f.whole("line63470", 1, "63470 Total of line 7 of the worksheets");
    f.whole("line63480", 1, "63480 Total of line 14 of the worksheets");
    f.whole("line63490", 1, "63490 Total of line 23 of the worksheets");
    f.money("line4", 1, "4 British Columbia training tax credit (line 63470 plus line 63480 plus line 63490)");
    addTextDateFields(f, 1);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT1014_1;
    CalcList c;
    c.add("line63470", &F::line63470_cal, {"T10141WS+line7"});
    c.add("line63480", &F::line63480_cal, {"T10141WS+line14"});
    c.add("line63490", &F::line63490_cal, {"T10141WS+line23"});
    c.add("line4", &F::line4_cal, {"line63470", "line63480", "line63490"});
    return c;
  }

  int printNum() override { return creditFormPrintNum(*this, "BC", "line4"); }

  void line63470_cal() { store(fieldSumValue("line7", "T10141WS")); }
  void line63480_cal() { store(fieldSumValue("line14", "T10141WS")); }
  void line63490_cal() { store(fieldSumValue("line23", "T10141WS")); }
  void line4_cal() { store(amount("line63470") + amount("line63480") + amount("line63490")); }
};

class FormT1014_1s : public AtStartType<FormT1014_1> {
 public:
  FormT1014_1s() : AtStartType("T10141", "T1014-1") {}
};

LEDGER_FORM_FACTORY(FormT1014_1WSs)
LEDGER_FORM_FACTORY(FormT1014_1s)

}  // namespace ledger
