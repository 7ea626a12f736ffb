// Form T1241, the Manitoba mineral exploration tax credit: 30 % (an entry
// the user may change) of the eligible amounts of the partnership and
// resource expense slips, plus the unclaimed credit of earlier years,
// claimed within the Manitoba tax left at line 74 of MB428, the last of the
// province's credits (or less, as the user chooses); the rest is left for
// later years. Its fields exist from the start.
#include <algorithm>

#include "engine/cascade/CalcReads.h"
#include "engine/field/FieldTypes.h"
#include "forms/Registry.h"
#include "forms/common/LineReads.h"
#include "forms/provincial/common/CreditForm.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;
using lines::amount;
using lines::total;

namespace {

constexpr const char* kChosen[] = {"line8_1"};
const CreditConstants kConstants{"MB",      "line5", "line6", {"MB428", "line74", "MB428MJ", "line40"},
                                 {"line5", "line8", "line9", "line10", "line11"},
                                 {},        nullptr, kChosen};

}  // namespace

class FormT1241 : public AtStartCopy<FormT1241, CreditForm> {
 public:
  FormT1241() : AtStartCopy(kConstants) {}

  static FieldList buildFields() {
    FieldList f;
    f.money("line1", 1, "1 Unclaimed credit from earlier years").under("Manitoba mineral exploration tax credit");
    f.money("line2", 1, "2 Eligible amounts (box 199 of your T5013 slips and box 144 of your T101 slips)");
    f.add("line3", kPercent, nullptr, 1, "30", "3 Credit rate");
    f.money("line68850", 1, "68850 Credit earned in 2019: line 2 times line 3").inner();
    f.money("line68850_1", 1, "Amount from line 68850");
    f.money("line5", 1, "5 Credit available: line 1 plus line 68850");
    f.money("line6", 1, "6 Manitoba tax that limits the claim: " + taxLimitWording(kConstants.tax));
    f.money("line7", 1, "7 The smaller of lines 5 and 6");
    f.money("line8_1", 1, "Claim less than line 7 (leave empty to claim it all)");
    f.money("line8", 1, "8 Manitoba mineral exploration tax credit claimed");
    addCreditLeftFields(f, kConstants.left, 1, "Credit left for later years");
    addTextDateFields(f, 1);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT1241;
    CalcList c;
    c.add("line2", &F::line2_cal, {"T5013+box199", "T101+box144"});
    c.add("line68850", &F::line68850_cal, {"line2", "line3"});
    c.add("line68850_1", &F::line68850_1_cal, {"line68850"});
    c.add("line5", &F::line5_cal, {"line1", "line68850_1"});
    addCreditCalcs(c, kConstants);
    c.add("line7", &F::line7_cal, {"line5", "line6"});
    c.add("line8", &F::line8_cal, {"line7", "line8_1"});
    return c;
  }

  void line2_cal() { store(total("T5013", "box199") + total("T101", "box144")); }
  void line68850_cal() { store(amount("line2") * amount("line3")); }
  void line68850_1_cal() { store(amount("line68850")); }
  void line5_cal() { store(amount("line1") + amount("line68850_1")); }
  void line7_cal() { store(std::min(amount("line5"), amount("line6"))); }
  void line8_cal() { store(claimChosen("line8_1", amount("line7"))); }
};

class FormT1241s : public AtStartType<FormT1241> {
 public:
  FormT1241s() : AtStartType("T1241", "") {}
};

LEDGER_FORM_FACTORY(FormT1241s)

}  // namespace ledger
