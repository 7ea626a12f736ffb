// Forms T10142 and T10142WS, the British Columbia shipbuilding and ship
// repair industry tax credit of an employer. Each worksheet copy takes 20 %
// of lines 5, 8 and 11, each product at most 5,250 (line 14 adds the last
// two), and where the enhanced credit applies half of line 7 and half of
// line 14. T10142 adds the three results over every copy; its line 4 goes
// to BC479 line 60570 while BC479 takes no training credit for employers,
// and is limited by no tax. The worksheet waits for its first use: its
// three results exist from the start and read 0 until then.
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "forms/Registry.h"
#include "forms/provincial/bc/EmployerCredits.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

// The year's rates of lines 6, 9 and 12; each product is capped on its own.
const ProductRates kShipbuildingProducts{{"20", "20", "20"}, {5250, 5250, 5250}};

namespace {

constexpr const char* kEnhancedRate = "50";  // lines 16 and 19

}  // namespace

class FormT1014_2WS : public DeferredCopy<FormT1014_2WS, WorksheetProducts<kShipbuildingProducts>> {
 public:
  static FieldList buildResults() {
    FieldList f;
    f.money("line7", 1, line7Label());
    f.money("line14", 1, "14 Line 10 plus line 13");
    f.money("line21", 1, "21 Line 17 plus line 20");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.text("name", 1, "Name of the employee");
    f.text("registration", 1, "Registration number");
    f.text("program", 1, "Program");
    addProductFields(f);
    f.money("line15", 1, "15 Amount from line 7, where the enhanced credit applies");
    f.add("line16", kPercent, nullptr, 1, kEnhancedRate, "16 Rate for line 15");
    f.money("line17_1", 1, "Line 15 multiplied by the rate on line 16").inner();
    f.money("line17", 1, "17 Amount from the inner column");
    f.money("line18", 1, "18 Amount from line 14, where the enhanced credit applies");
    f.add("line19", kPercent, nullptr, 1, kEnhancedRate, "19 Rate for line 18");
    f.money("line20_1", 1, "Line 18 multiplied by the rate on line 19").inner();
    f.money("line20", 1, "20 Amount from the inner column");
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT1014_2WS;
    CalcList c;
    addProductCalcs(c);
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

const WorksheetSummarySpec kShipbuildingSummary{
    "T10142WS", {"line1", "line2", "line3"}, {"line7", "line14", "line21"},
    "4 British Columbia shipbuilding and ship repair industry tax credit (line 1 plus line 2 plus line 3)"};

class FormT1014_2 : public WorksheetSummary<kShipbuildingSummary> {};

class FormT1014_2s : public AtStartType<FormT1014_2> {
 public:
  FormT1014_2s() : AtStartType("T10142", "T1014-2") {}
};

LEDGER_FORM_FACTORY(FormT1014_2WSs)
LEDGER_FORM_FACTORY(FormT1014_2s)

}  // namespace ledger
