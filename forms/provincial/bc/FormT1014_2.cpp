// Forms T10142 and T10142WS, the British Columbia shipbuilding and ship
// repair industry tax credit of an employer. Each worksheet copy takes 20 %
// of lines 5, 8 and 11, each product at most 5,250 (line 14 adds the last
// two), and where the enhanced credit applies half of line 7 and half of
// line 14. T10142 adds the three results over every copy; its line 4 goes
// to BC479 line 60570 while BC479 takes no training credit for employers,
// and is limited by no tax. The worksheet waits for its first use: its
// three results exist from the start and read 0 until then.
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

// The year's rates, entries with these defaults; each of the three products
// is capped on its own, the cap taking its place only when it is larger.
constexpr const char* kRate = "20";          // lines 6, 9 and 12
constexpr double kProductCap = 5250;         // lines 7, 10 and 13
constexpr const char* kEnhancedRate = "50";  // lines 16 and 19

double amount(const char* field) { return fieldValue(field).num(); }
double capped(double product) { return std::min(product, kProductCap); }
bool enhanced() { return !fieldValue("eligible").text().empty(); }

}  // namespace

class FormT1014_2WS : public DeferredCopy<FormT1014_2WS> {
 public:
  static FieldList buildResults() {
    FieldList f;
    f.money("line7", 1, "7 Line 5 multiplied by the rate on line 6 (at most $5,250)");
    f.money("line14", 1, "14 Line 10 plus line 13");
    f.money("line21", 1, "21 Line 17 plus line 20");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.text("name", 1, "Name of the employee");
    f.text("registration", 1, "Registration number");
    f.text("program", 1, "Program");
    f.money("line5", 1, "5 Eligible salary and wages").under("Basic credit");
    f.add("line6", kPercent, nullptr, 1, kRate, "6 Rate for line 5");
    f.money("line8", 1, "8 Eligible salary and wages").under("Completion credits");
    f.add("line9", kPercent, nullptr, 1, kRate, "9 Rate for line 8");
    f.money("line10_1", 1, "Line 8 multiplied by the rate on line 9 (at most $5,250)").inner();
    f.money("line10", 1, "10 Amount from the inner column");
    f.money("line11", 1, "11 Eligible salary and wages");
    f.add("line12", kPercent, nullptr, 1, kRate, "12 Rate for line 11");
    f.money("line13_1", 1, "Line 11 multiplied by the rate on line 12 (at most $5,250)").inner();
    f.money("line13", 1, "13 Amount from the inner column");
    f.text("eligible", 1, "Tick if the enhanced credit applies to the employee").under("Enhanced credit").tick();
    f.money("line15", 1, "15 Amount from line 7");
    f.add("line16", kPercent, nullptr, 1, kEnhancedRate, "16 Rate for line 15");
    f.money("line17_1", 1, "Line 15 multiplied by the rate on line 16").inner();
    f.money("line17", 1, "17 Amount from the inner column");
    f.money("line18", 1, "18 Amount from line 14");
    f.add("line19", kPercent, nullptr, 1, kEnhancedRate, "19 Rate for line 18");
    f.money("line20_1", 1, "Line 18 multiplied by the rate on line 19").inner();
    f.money("line20", 1, "20 Amount from the inner column");
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT1014_2WS;
    CalcList c;
    c.add("line7", &F::line7_cal, {"line5", "line6"});
    c.add("line10_1", &F::line10_1_cal, {"line8", "line9"});
    c.add("line10", &F::line10_cal, {"line10_1"});
    c.add("line13_1", &F::line13_1_cal, {"line11", "line12"});
    c.add("line13", &F::line13_cal, {"line13_1"});
    c.add("line14", &F::line14_cal, {"line10", "line13"});
    c.add("line15", &F::line15_cal, {"eligible", "line7"});
    c.add("line17_1", &F::line17_1_cal, {"line15", "line16"});
    c.add("line17", &F::line17_cal, {"line17_1"});
    c.add("line18", &F::line18_cal, {"eligible", "line14"});
    c.add("line20_1", &F::line20_1_cal, {"line18", "line19"});
    c.add("line20", &F::line20_cal, {"line20_1"});
    c.add("line21", &F::line21_cal, {"eligible", "line17", "line20"});
    return c;
  }

  int printNum() override { return creditFormPrintNum(*this, "BC", {"line7", "line14", "line21"}); }

  void line7_cal() { store(capped(amount("line5") * amount("line6"))); }
  void line10_1_cal() { store(capped(amount("line8") * amount("line9"))); }
  void line10_cal() { store(amount("line10_1")); }
  void line13_1_cal() { store(capped(amount("line11") * amount("line12"))); }
  void line13_cal() { store(amount("line13_1")); }
  void line14_cal() { store(amount("line10") + amount("line13")); }
  void line15_cal() { store(enhanced() ? amount("line7") : 0); }
  void line17_1_cal() { store(amount("line15") * amount("line16")); }
  void line17_cal() { store(amount("line17_1")); }
  void line18_cal() { store(enhanced() ? amount("line14") : 0); }
  void line20_1_cal() { store(amount("line18") * amount("line19")); }
  void line20_cal() { store(amount("line20_1")); }
  void line21_cal() { store(amount("line17") + amount("line20")); }
};

class FormT1014_2WSs : public DeferredType<FormT1014_2WS> {
 public:
  FormT1014_2WSs() : DeferredType("T10142WS", "T1014-2") {
    formAlias = "Worksheet for British Columbia Shipbuilding and Ship Repair Industry Tax Credit";
  }
};

class FormT1014_2 : public AtStartCopy<FormT1014_2> {
 public:
  static FieldList buildFields() {
    FieldList f;
    f.whole("line1", 1, "1 Total of line 7 of the worksheets");
    f.whole("line2", 1, "2 Total of line 14 of the worksheets");
    f.whole("line3", 1, "3 Total of line 21 of the worksheets");
    f.money("line4", 1, "4 British Columbia shipbuilding and ship repair industry tax credit (line 1 plus line 2 plus line 3)");
    addTextDateFields(f, 1);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT1014_2;
    CalcList c;
    c.add("line1", &F::line1_cal, {"T10142WS+line7"});
    c.add("line2", &F::line2_cal, {"T10142WS+line14"});
    c.add("line3", &F::line3_cal, {"T10142WS+line21"});
    c.add("line4", &F::line4_cal, {"line1", "line2", "line3"});
    return c;
  }

  int printNum() override { return creditFormPrintNum(*this, "BC", "line4"); }

  void line1_cal() { store(fieldSumValue("line7", "T10142WS")); }
  void line2_cal() { store(fieldSumValue("line14", "T10142WS")); }
  void line3_cal() { store(fieldSumValue("line21", "T10142WS")); }
  void line4_cal() { store(amount("line1") + amount("line2") + amount("line3")); }
};

class FormT1014_2s : public AtStartType<FormT1014_2> {
 public:
  FormT1014_2s() : AtStartType("T10142", "T1014-2") {}
};

LEDGER_FORM_FACTORY(FormT1014_2WSs)
LEDGER_FORM_FACTORY(FormT1014_2s)

}  // namespace ledger
