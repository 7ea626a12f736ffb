// Form NB(S11), New Brunswick tuition amounts: the unused amounts of earlier
// years (with an amount the user adds to them) are claimed first, then this
// year's tuition fees, both within the room the New Brunswick tax leaves
// after the other credit amounts; this year's fees that are not claimed may
// be transferred, at most 5,000; the rest is carried forward. New Brunswick
// has no education amount, so its lines are numbered apart from the other
// provinces' schedule.
#include <algorithm>
#include <string>

#include "engine/CalcReads.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/Helpers.h"
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/nb/NewBrunswick.h"

namespace ledger {

using namespace prov;

namespace {

constexpr double kTransferMax = 5000;

// NB428's credit amounts claimed before this one.
const char* const kOtherCredits[] = {"line58040", "line58080", "line58120", "line58160", "line58200",
                                     "line58240", "line58280", "line58300", "line58305", "line58360",
                                     "line58400", "line58440", "line58480"};

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
double atLeastZero(double v) { return v < 0 ? 0 : v; }

}  // namespace

class FormNB_S11_ : public DeferredCopy<FormNB_S11_> {
 public:
  static FieldList buildResults() {
    FieldList f;
    f.money("line9", 1, "9 Unused amounts of earlier years claimed this year");
    f.money("line12", 1, "12 Total tuition amounts claimed this year");
    f.whole("line59200", 1, "59200 Transfer to a designated individual");
    f.text("line59200_1", 1, "The amount is not transferred to the spouse or common-law partner");
    f.money("line18", 1, "18 Maximum transferable");
    f.money("line20", 1, "20 Unused amounts available for future years");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.money("line1", 1, "1 Unused tuition amounts from your notice of assessment");
    f.whole("line59141", 1, "59141 Unused tuition amounts of earlier years not on your notice of assessment");
    f.money("line3", 1, "3 Line 1 plus line 59141");
    f.whole("line59140", 1, "59140 Eligible tuition fees");
    f.money("line5", 1, "5 Total available amounts");
    f.money("line6", 1, "6 Taxable income on which tax is payable");
    f.money("line7", 1, "7 Other non-refundable tax credit amounts");
    f.money("line8", 1, "8 Line 6 minus line 7 (if negative, enter 0)");
    f.money("line9_1", 1);
    f.money("line10", 1, "10 Line 8 minus line 9");
    f.money("line11", 1, "11 Current-year amounts claimed");
    f.money("line13", 1, "13 Total available amounts (line 5)");
    f.money("line14", 1, "14 Total amounts claimed (line 12)");
    f.money("line15", 1, "15 Line 13 minus line 14");
    f.money("line16", 1, "16 Current-year tuition fees, at most $5,000");
    f.money("line17", 1, "17 Current-year amounts claimed (line 11)");
    return f;
  }
  static CalcList buildCalcs();

  int printNum() override {
    const FieldData* f = field("line5");
    return f && f->numValue != 0 ? 0 : -1;
  }
  bool form_validate(FieldData& f) override {
    if (f.fieldName != "line59200") return true;
    const FieldData* maximum = field("line18");
    if (maximum && leadingNumber(engine().validValue) > maximum->numValue) {
      setMsgBox("Line 59200 can't be greater than line 18.");
      return false;
    }
    return true;
  }
  void applyLimits() override { holdTransferWithin(*this, "line18"); }

  void line1_cal() { store(amount("provincialTuition1", "CARRY")); }
  void line3_cal() { store(amount("line1") + amount("line59141")); }
  void line59140_cal() { store(amount("line32000", "S11") + amount("line32001", "S11")); }
  void line5_cal() { store(amount("line3") + amount("line59140")); }
  void line6_cal() { store(incomeAtLowestRate(newBrunswick428())); }
  void line7_cal() {
    double v = amount("line51200", "RC269");
    for (const char* line : kOtherCredits) v += amount(line, "NB428");
    store(v);
  }
  void line8_cal() { store(atLeastZero(amount("line6") - amount("line7"))); }
  void line9_1_cal() { store(std::min(amount("line3"), amount("line8"))); }
  void line9_cal() { store(amount("line9_1")); }
  void line10_cal() { store(amount("line8") - amount("line9_1")); }
  void line11_cal() { store(std::min(amount("line59140"), amount("line10"))); }
  void line12_cal() { store(amount("line9") + amount("line11")); }
  void line13_cal() { store(amount("line5")); }
  void line14_cal() { store(amount("line12")); }
  void line15_cal() { store(amount("line13") - amount("line14")); }
  void line16_cal() { store(std::min(amount("line59140"), kTransferMax)); }
  void line17_cal() { store(amount("line11")); }
  // A transfer above the new maximum comes down to it at once, except in
  // batch work (applyLimits does it once the file is in).
  void line18_cal() {
    store(atLeastZero(amount("line16") - amount("line17")));
    if (!engine().inBatch()) holdTransferWithin(*this, "line18");
  }
  // Never below 0, even while a loaded transfer waits for its limit.
  void line20_cal() { store(atLeastZero(amount("line15") - amount("line59200"))); }
};

CalcList FormNB_S11_::buildCalcs() {
  using F = FormNB_S11_;
  CalcList c;
  c.add("line1", &F::line1_cal, {"CARRY+provincialTuition1"});
  c.add("line3", &F::line3_cal, {"line1", "line59141"});
  c.add("line59140", &F::line59140_cal, {"S11+line32000", "S11+line32001"});
  c.add("line5", &F::line5_cal, {"line3", "line59140"});
  c.add("line6", &F::line6_cal, incomeAtLowestRateSources(newBrunswick428()));
  std::vector<std::string> credits;
  for (const char* line : kOtherCredits) credits.push_back(src("NB428", line));
  credits.push_back("RC269+line51200");
  c.add("line7", &F::line7_cal, credits);
  c.add("line8", &F::line8_cal, {"line6", "line7"});
  c.add("line9_1", &F::line9_1_cal, {"line3", "line8"});
  c.add("line9", &F::line9_cal, {"line9_1"});
  c.add("line10", &F::line10_cal, {"line8", "line9_1"});
  c.add("line11", &F::line11_cal, {"line59140", "line10"});
  c.add("line12", &F::line12_cal, {"line9", "line11"});
  c.add("line13", &F::line13_cal, {"line5"});
  c.add("line14", &F::line14_cal, {"line12"});
  c.add("line15", &F::line15_cal, {"line13", "line14"});
  c.add("line16", &F::line16_cal, {"line59140"});
  c.add("line17", &F::line17_cal, {"line11"});
  c.add("line18", &F::line18_cal, {"line16", "line17"});
  c.add("line20", &F::line20_cal, {"line15", "line59200"});
  return c;
}

class FormNB_S11_s : public DeferredType<FormNB_S11_> {
 public:
  FormNB_S11_s() : DeferredType("NB(S11)", "5004-S11") {}
};

LEDGER_FORM_FACTORY(FormNB_S11_s)

}  // namespace ledger
