// Form NU(S11), Nunavut tuition, education and textbook amounts: the unused
// amounts of earlier years are claimed first, then this year's tuition with
// the education and textbook amounts of each part-time and full-time month,
// both within the room the Nunavut tax leaves after the other credit
// amounts; this year's amounts that are not claimed may be transferred, at
// most 5,000; the rest is carried forward. The textbook amounts give the
// schedule more lines than the other territories', so it is numbered apart.
#include <algorithm>
#include <string>

#include "engine/CalcReads.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/FieldTypes.h"
#include "engine/Helpers.h"
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule11_428.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/nu/Nunavut.h"

namespace ledger {

using namespace prov;

namespace {

constexpr double kTransferMax = 5000;
constexpr double kPartTimeEducation = 120, kPartTimeTextbook = 20;  // per month
constexpr double kFullTimeEducation = 400, kFullTimeTextbook = 65;

// NU428's credit amounts claimed before this one.
const char* const kOtherCredits[] = {"line58040", "line58080", "line58120", "line58160", "line58200",
                                     "line58230", "line58240", "line58280", "line58300", "line58305",
                                     "line58360", "line58400", "line58440", "line58480"};

double amount(const std::string& field, const std::string& form = {}) {
  return fieldValue(field, form).num();
}
double atLeastZero(double v) { return v < 0 ? 0 : v; }
// A student marked on Schedule 11 counts the part-time months as full-time.
bool studentMarked() { return !fieldValue("line32005", "S11").text().empty(); }

}  // namespace

class FormNU_S11_ : public DeferredCopy<FormNU_S11_> {
 public:
  static FieldList buildResults() {
    FieldList f;
    f.money("line14", 1, "14 Unused amounts of earlier years claimed this year");
    f.money("line17", 1, "17 Total tuition, education and textbook amounts claimed this year");
    f.whole("line59200", 1, "59200 Transfer to a designated individual");
    f.text("line59200_1", 1, "The amount is not transferred to the spouse or common-law partner");
    f.money("line23", 1, "23 Maximum transferable");
    f.money("line25", 1, "25 Unused amounts available for future years");
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    auto months = [&f](const char* name, const char* label) { f.add(name, kNumber, "1", 1, nullptr, label); };
    f.money("line1", 1, "1 Unused tuition, education and textbook amounts from your notice of assessment");
    f.whole("line59140", 1, "59140 Eligible tuition fees");
    months("line3_1", "Number of part-time months");
    f.whole("line3", 1, "3 Education amount for part-time months");
    months("line4_1", "Number of part-time months");
    f.whole("line4", 1, "4 Textbook amount for part-time months");
    f.whole("line59160", 1, "59160 Education and textbook amounts for part-time months");
    f.money("line59160_1", 1);
    months("line6_1", "Number of full-time months");
    f.whole("line6", 1, "6 Education amount for full-time months");
    months("line7_1", "Number of full-time months");
    f.whole("line7", 1, "7 Textbook amount for full-time months");
    f.whole("line59180", 1, "59180 Education and textbook amounts for full-time months");
    f.money("line59180_1", 1);
    f.money("line9", 1, "9 Total current-year amounts");
    f.money("line9_1", 1);
    f.money("line10", 1, "10 Total available amounts");
    f.money("line11", 1, "11 Taxable income on which tax is payable");
    f.money("line12", 1, "12 Other non-refundable tax credit amounts");
    f.money("line13", 1, "13 Line 11 minus line 12 (if negative, enter 0)");
    f.money("line14_1", 1);
    f.money("line15", 1, "15 Line 13 minus line 14");
    f.money("line16", 1, "16 Current-year amounts claimed");
    f.money("line18", 1, "18 Total available amounts (line 10)");
    f.money("line19", 1, "19 Total amounts claimed (line 17)");
    f.money("line20", 1, "20 Line 18 minus line 19");
    f.money("line21", 1, "21 Current-year amounts, at most $5,000");
    f.money("line22", 1, "22 Current-year amounts claimed (line 16)");
    return f;
  }
  static CalcList buildCalcs();

  int printNum() override {
    const FieldData* f = field("line10");
    return f && f->numValue != 0 ? 0 : -1;
  }
  bool form_validate(FieldData& f) override {
    if (f.fieldName != "line59200") return true;
    const FieldData* maximum = field("line23");
    if (maximum && leadingNumber(engine().validValue) > maximum->numValue) {
      setMsgBox("Line 59200 can't be greater than line 23.");
      return false;
    }
    return true;
  }
  void applyLimits() override { holdTransferWithin(*this, "line23"); }

  void line1_cal() { store(amount("provincialTuition1", "CARRY")); }
  void line59140_cal() { store(amount("line32000", "S11") + amount("line32001", "S11")); }
  // ---- part-time months
  void line3_1_cal() {
    if (studentMarked())
      storeWhole(0);
    else
      store(amount("line32010", "S11"));
  }
  void line3_cal() { store(amount("line3_1") * kPartTimeEducation); }
  void line4_1_cal() { store(amount("line3_1")); }
  void line4_cal() { store(amount("line4_1") * kPartTimeTextbook); }
  void line59160_1_cal() { store(amount("line3") + amount("line4")); }
  void line59160_cal() { store(amount("line59160_1")); }
  // ---- full-time months
  void line6_1_cal() {
    store(studentMarked() ? amount("line32020", "S11") + amount("line32010", "S11")
                          : amount("line32020", "S11"));
  }
  void line6_cal() { store(amount("line6_1") * kFullTimeEducation); }
  void line7_1_cal() { store(amount("line6_1")); }
  void line7_cal() { store(amount("line7_1") * kFullTimeTextbook); }
  void line59180_1_cal() { store(amount("line6") + amount("line7")); }
  void line59180_cal() { store(amount("line59180_1")); }
  // ---- the claim
  void line9_1_cal() { store(amount("line59140") + amount("line59160") + amount("line59180")); }
  void line9_cal() { store(amount("line9_1")); }
  void line10_cal() { store(amount("line1") + amount("line9")); }
  void line11_cal() { store(incomeAtLowestRate(nunavut428())); }
  void line12_cal() {
    double v = amount("line51200", "RC269");
    for (const char* line : kOtherCredits) v += amount(line, "NU428");
    store(v);
  }
  void line13_cal() { store(atLeastZero(amount("line11") - amount("line12"))); }
  void line14_1_cal() { store(std::min(amount("line1"), amount("line13"))); }
  void line14_cal() { store(amount("line14_1")); }
  void line15_cal() { store(amount("line13") - amount("line14_1")); }
  void line16_cal() { store(std::min(amount("line9"), amount("line15"))); }
  void line17_cal() { store(amount("line14") + amount("line16")); }
  // ---- the transfer and the carry-forward
  void line18_cal() { store(amount("line10")); }
  void line19_cal() { store(amount("line17")); }
  void line20_cal() { store(amount("line18") - amount("line19")); }
  void line21_cal() { store(std::min(amount("line9"), kTransferMax)); }
  void line22_cal() { store(amount("line16")); }
  // A transfer above the new maximum comes down to it at once, except in
  // batch work (applyLimits does it once the file is in).
  void line23_cal() {
    store(atLeastZero(amount("line21") - amount("line22")));
    if (!engine().inBatch()) holdTransferWithin(*this, "line23");
  }
  // Never below 0, even while a loaded transfer waits for its limit.
  void line25_cal() { store(atLeastZero(amount("line20") - amount("line59200"))); }
};

CalcList FormNU_S11_::buildCalcs() {
  using F = FormNU_S11_;
  CalcList c;
  c.add("line1", &F::line1_cal, {"CARRY+provincialTuition1"});
  c.add("line59140", &F::line59140_cal, {"S11+line32000", "S11+line32001"});
  c.add("line3_1", &F::line3_1_cal, {"S11+line32005", "S11+line32010"});
  c.add("line3", &F::line3_cal, {"line3_1"});
  c.add("line4_1", &F::line4_1_cal, {"line3_1"});
  c.add("line4", &F::line4_cal, {"line4_1"});
  c.add("line59160_1", &F::line59160_1_cal, {"line3", "line4"});
  c.add("line59160", &F::line59160_cal, {"line59160_1"});
  c.add("line6_1", &F::line6_1_cal, {"S11+line32005", "S11+line32010", "S11+line32020"});
  c.add("line6", &F::line6_cal, {"line6_1"});
  c.add("line7_1", &F::line7_1_cal, {"line6_1"});
  c.add("line7", &F::line7_cal, {"line7_1"});
  c.add("line59180_1", &F::line59180_1_cal, {"line6", "line7"});
  c.add("line59180", &F::line59180_cal, {"line59180_1"});
  c.add("line9_1", &F::line9_1_cal, {"line59140", "line59160", "line59180"});
  c.add("line9", &F::line9_cal, {"line9_1"});
  c.add("line10", &F::line10_cal, {"line1", "line9"});
  c.add("line11", &F::line11_cal, incomeAtLowestRateSources(nunavut428()));
  std::vector<std::string> credits;
  for (const char* line : kOtherCredits) credits.push_back(src("NU428", line));
  credits.push_back("RC269+line51200");
  c.add("line12", &F::line12_cal, credits);
  c.add("line13", &F::line13_cal, {"line11", "line12"});
  c.add("line14_1", &F::line14_1_cal, {"line1", "line13"});
  c.add("line14", &F::line14_cal, {"line14_1"});
  c.add("line15", &F::line15_cal, {"line13", "line14_1"});
  c.add("line16", &F::line16_cal, {"line9", "line15"});
  c.add("line17", &F::line17_cal, {"line14", "line16"});
  c.add("line18", &F::line18_cal, {"line10"});
  c.add("line19", &F::line19_cal, {"line17"});
  c.add("line20", &F::line20_cal, {"line18", "line19"});
  c.add("line21", &F::line21_cal, {"line9"});
  c.add("line22", &F::line22_cal, {"line16"});
  c.add("line23", &F::line23_cal, {"line21", "line22"});
  c.add("line25", &F::line25_cal, {"line20", "line59200"});
  return c;
}

class FormNU_S11_s : public DeferredType<FormNU_S11_> {
 public:
  FormNU_S11_s() : DeferredType("NU(S11)", "5014-S11") {}
};

LEDGER_FORM_FACTORY(FormNU_S11_s)

}  // namespace ledger
