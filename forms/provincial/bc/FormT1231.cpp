// Form T1231, the British Columbia mining flow-through share tax credit:
// 20 % (an entry the user may change) of the flow-through mining
// expenditures of the partnership and resource expense slips, plus an
// entered amount, claimed within the British Columbia tax left at line 78
// of BC428 (or less, as the user chooses); what is not claimed may be
// assigned on three lines. Its fields exist from the start.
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

const AssignedAmounts kAssigned{{"line68820", "line68830", "line68840"},
                                "line16_1",
                                "line16",
                                "line17",
                                0,
                                {"Total can't be more than line 12.", "Total can't be more than line 12.",
                                 "Total can't be more than line 12."}};
constexpr const char* kChosen[] = {"line9_1"};
const CreditConstants kConstants{"BC",       "line6", "line7", {"BC428", "line78", "BC428MJ", "line48"},
                                 {"line6", "line9", "line10", "line11", "line12"},
                                 {},         &kAssigned, kChosen};

}  // namespace

class FormT1231 : public AtStartCopy<FormT1231, CreditForm> {
 public:
  FormT1231() : AtStartCopy(kConstants) {}

  static FieldList buildFields() {
    FieldList f;
    f.money("line1", 1, "1 Flow-through mining expenditures (box 197 of your T5013 slips and box 141 of your T101 slips)")
        .under("Credit for 2019");
    f.add("line2", kPercent, nullptr, 1, "20", "2 Credit rate");
    f.money("line68800", 1, "68800 Credit for 2019: line 1 times line 2");
    f.money("line4", 1, "4 Amount from line 68800");
    f.money("line5", 1, "5 Credit from earlier years you may add");
    f.money("line6", 1, "6 Credit available: line 4 plus line 5");
    f.money("line7", 1, "7 British Columbia tax that limits the claim: " + taxLimitWording(kConstants.tax));
    f.money("line8", 1, "8 The smaller of lines 6 and 7");
    f.money("line9_1", 1, "Claim less than line 8 (leave empty to claim it all)");
    f.money("line9", 1, "9 British Columbia mining flow-through share tax credit claimed");
    addCreditLeftFields(f, kConstants.left, 2, "Credit left");
    addAssignedFields(f, kAssigned, kConstants.left.left, 2, true, true);
    addTextDateFields(f, 2);
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormT1231;
    CalcList c;
    c.add("line1", &F::line1_cal, {"T5013+box197", "T101+box141"});
    c.add("line68800", &F::line68800_cal, {"line1", "line2"});
    c.add("line4", &F::line4_cal, {"line68800"});
    c.add("line6", &F::line6_cal, {"line4", "line5"});
    addCreditCalcs(c, kConstants);
    c.add("line8", &F::line8_cal, {"line6", "line7"});
    c.add("line9", &F::line9_cal, {"line8", "line9_1"});
    return c;
  }

  void line1_cal() { store(total("T5013", "box197") + total("T101", "box141")); }
  void line68800_cal() { store(amount("line1") * amount("line2")); }
  void line4_cal() { store(amount("line68800")); }
  void line6_cal() { store(amount("line4") + amount("line5")); }
  void line8_cal() { store(std::min(amount("line6"), amount("line7"))); }
  void line9_cal() { store(claimChosen("line9_1", amount("line8"))); }
};

class FormT1231s : public AtStartType<FormT1231> {
 public:
  FormT1231s() : AtStartType("T1231", "") {}
};

LEDGER_FORM_FACTORY(FormT1231s)

}  // namespace ledger
