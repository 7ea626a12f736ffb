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

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "forms/Registry.h"
#include "forms/provincial/bc/EmployerCredits.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

// The year's rates of lines 6, 9 and 12 and the caps of their products.
const ProductRates kTrainingProducts{{"20", "15", "15"}, {4000, 2500, 3000}};

namespace {

constexpr const char* kEnhancedRate = "50";  // line 18
constexpr const char* kLine20Rate = "5.5";   // line 21
constexpr double kLine22Cap = 1000;

}  // namespace

class FormT1014_1WS : public DeferredCopy<FormT1014_1WS, WorksheetProducts<kTrainingProducts>> {
 public:
  static FieldList buildResults() {
    FieldList f;
    f.text("registration", 1, "Registration number");
    f.money("line7", 1, line7Label());
    f.money("line14", 1, "14 Line 10 plus line 13");
    f.money("line22", 1, "22 Amount from line 22 of the inner column");
    f.money("line23", 1, "23 Line 19 plus line 22, where the enhanced credit applies");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.text("name", 1, "Name of the employee");
    f.text("program", 1, "Program");
    addProductFields(f);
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
    addProductCalcs(c);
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

  void line15_cal() { store(amount("line7")); }
  void line16_cal() { store(amount("line14")); }
  void line17_cal() { store(amount("line15") + amount("line16")); }
  void line19_1_cal() { store(amount("line17") * amount("line18")); }
  void line19_cal() { store(amount("line19_1")); }
  void line22_1_cal() { store(std::min(amount("line20") * amount("line21"), kLine22Cap)); }
  void line22_cal() { store(amount("line22_1")); }
  void line23_cal() { store(enhanced() ? amount("line19") + amount("line22") : 0); }
};

class FormT1014_1WSs : public DeferredType<FormT1014_1WS> {
 public:
  FormT1014_1WSs() : DeferredType("T10141WS", "T1014-1") {
    formAlias = "Worksheet for British Columbia Training Tax Credit";
  }
};

const WorksheetSummarySpec kTrainingSummary{
    "T10141WS", {"line63470", "line63480", "line63490"}, {"line7", "line14", "line23"},
    "4 British Columbia training tax credit (line 63470 plus line 63480 plus line 63490)"};

class FormT1014_1 : public WorksheetSummary<kTrainingSummary> {};

class FormT1014_1s : public AtStartType<FormT1014_1> {
 public:
  FormT1014_1s() : AtStartType("T10141", "T1014-1") {}
};

LEDGER_FORM_FACTORY(FormT1014_1WSs)
LEDGER_FORM_FACTORY(FormT1014_1s)

}  // namespace ledger
