// Form BC(S11), British Columbia tuition amounts: tuition fees only (no
// education amounts). The unused amounts of earlier years are claimed first,
// then this year's fees, within the room the British Columbia tax leaves
// after the other credit amounts; of this year's fees not claimed at most
// 5,000 may be transferred; the rest is carried forward.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/CalcReads.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/Helpers.h"
#include "forms/Registry.h"
#include "forms/provincial/bc/BritishColumbia.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/common/Schedule2_428.h"

namespace ledger {

using namespace prov;

namespace {

// BC428's credit amounts claimed before the tuition amount (line 5).
const char* const kOtherCredits[] = {"line58040", "line58080", "line58120", "line58160", "line58175",
                                     "line58240", "line58280", "line58300", "line58305", "line58315",
                                     "line58316", "line58330", "line58360", "line58440", "line58480"};
constexpr double kTransferMax = 5000;

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
double atLeastZero(double v) { return v < 0 ? 0 : v; }

}  // namespace

class FormBC_S11_ : public DeferredCopy<FormBC_S11_> {
 public:
  // The result lines come first on the page: they exist before the
  // schedule is first used.
  static FieldList buildResults() {
    const Jurisdiction428& bc = britishColumbia428();
    const std::string amounts = tuitionAmounts(bc, "tuition amounts");
    FieldList f;
    f.money("line7", 1, "7 Unused " + amounts + " claimed for 2019: line 1 or line 6, whichever is less")
        .under(tuitionResultsHeading(bc));
    f.money("line10", 1, "10 Total 2019 tuition amounts claimed, for line 58560 of Form BC428: line 7 plus line 9");
    addTransferRows(f);
    f.money("line16", 1, "16 Maximum transferable: line 14 minus line 15 (if negative, enter 0)");
    f.money("line18", 1, "18 Unused " + amounts + " available to carry forward to a future year: line 13 minus line 59200");
    return f;
  }
  static FieldList buildFields() {
    const Jurisdiction428& bc = britishColumbia428();
    FieldList f;
    f.money("line1", 1, "1 Unused " + tuitionAmounts(bc, "tuition amounts") + " from your 2018 notice of assessment")
        .under(kAvailableHeading);
    f.whole("line59140", 1, "59140 Eligible tuition fees (Schedule 11, line 32000 plus line 32001)");
    f.money("line3", 1, "3 Total available amounts: line 1 plus line 59140");
    addClaimRoomRows(bc, 4, f);
    f.money("line7_1", 1, "Line 1 or line 6, whichever is less").inner();
    f.money("line8", 1, "8 Line 6 minus line 7");
    f.money("line9", 1, "9 2019 tuition amounts claimed: line 59140 or line 8, whichever is less");
    f.money("line11", 1, "11 Total available amounts: amount from line 3").under(kTransferHeading);
    f.money("line12", 1, "12 Total amounts claimed: amount from line 10");
    f.money("line13", 1, "13 Unused amounts: line 11 minus line 12");
    f.money("line14", 1, "14 Line 59140 or $5,000, whichever is less");
    f.money("line15", 1, "15 2019 tuition amounts claimed: amount from line 9");
    return f;
  }
  static CalcList buildCalcs() {
    using F = FormBC_S11_;
    CalcList c;
    c.add("line1", &F::line1_cal, {"CARRY+provincialTuition1"});
    c.add("line59140", &F::line59140_cal, {"S11+line32000", "S11+line32001"});
    c.add("line3", &F::line3_cal, {"line1", "line59140"});
    c.add("line4", &F::line4_cal, incomeAtLowestRateSources(britishColumbia428()));
    std::vector<std::string> credits;
    for (const char* line : kOtherCredits) credits.push_back(src("BC428", line));
    credits.push_back("RC269+line51200");
    c.add("line5", &F::line5_cal, credits);
    c.add("line6", &F::line6_cal, {"line4", "line5"});
    c.add("line7_1", &F::line7_1_cal, {"line1", "line6"});
    c.add("line7", &F::line7_cal, {"line7_1"});
    c.add("line8", &F::line8_cal, {"line6", "line7_1"});
    c.add("line9", &F::line9_cal, {"line59140", "line8"});
    c.add("line10", &F::line10_cal, {"line7", "line9"});
    c.add("line11", &F::line11_cal, {"line3"});
    c.add("line12", &F::line12_cal, {"line10"});
    c.add("line13", &F::line13_cal, {"line11", "line12"});
    c.add("line14", &F::line14_cal, {"line59140"});
    c.add("line15", &F::line15_cal, {"line9"});
    c.add("line16", &F::line16_cal, {"line14", "line15"});
    c.add("line18", &F::line18_cal, {"line13", "line59200"});
    return c;
  }

  // Printed while it holds an amount available (a copy not yet in use has
  // no line 3).
  int printNum() override {
    const FieldData* f = field("line3");
    return f && f->numValue != 0 ? 0 : -1;
  }

  bool form_validate(FieldData& f) override {
    if (f.fieldName != "line59200") return true;
    const FieldData* maximum = field("line16");
    if (maximum && leadingNumber(engine().validValue) > maximum->numValue) {
      setMsgBox("Line 59200 can't be greater than line 16.");
      return false;
    }
    return true;
  }

  // Brings an entered transfer above line 16 down to it: at once outside
  // batch work, and once for the loaded values after a file is opened.
  void holdTransfer() {
    FieldData* transfer = field("line59200");
    const FieldData* maximum = field("line16");
    if (transfer && maximum && transfer->numValue > maximum->numValue)
      transfer->setFieldValue(format("%f", maximum->numValue));
  }
  void applyLimits() override { holdTransfer(); }

  void line1_cal() { store(amount("provincialTuition1", "CARRY")); }
  void line59140_cal() { store(amount("line32000", "S11") + amount("line32001", "S11")); }
  void line3_cal() { store(amount("line1") + amount("line59140")); }
  void line4_cal() { store(incomeAtLowestRate(britishColumbia428())); }
  void line5_cal() {
    double v = amount("line51200", "RC269");
    for (const char* line : kOtherCredits) v += amount(line, "BC428");
    store(v);
  }
  void line6_cal() { store(atLeastZero(amount("line4") - amount("line5"))); }
  void line7_1_cal() { store(std::min(amount("line1"), amount("line6"))); }
  void line7_cal() { store(amount("line7_1")); }
  void line8_cal() { store(amount("line6") - amount("line7_1")); }
  void line9_cal() { store(std::min(amount("line59140"), amount("line8"))); }
  void line10_cal() { store(amount("line7") + amount("line9")); }
  void line11_cal() { store(amount("line3")); }
  void line12_cal() { store(amount("line10")); }
  void line13_cal() { store(amount("line11") - amount("line12")); }
  void line14_cal() { store(std::min(amount("line59140"), kTransferMax)); }
  void line15_cal() { store(amount("line9")); }
  void line16_cal() {
    store(atLeastZero(amount("line14") - amount("line15")));
    if (!engine().inBatch()) holdTransfer();
  }
  void line18_cal() { store(amount("line13") - amount("line59200")); }
};

class FormBC_S11_s : public DeferredType<FormBC_S11_> {
 public:
  FormBC_S11_s() : DeferredType("BC(S11)", "5010-S11") {}
};

LEDGER_FORM_FACTORY(FormBC_S11_s)

}  // namespace ledger
