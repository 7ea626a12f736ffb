// Form ON-WSA, the worksheet of the Ontario apprenticeship training and
// co-operative education tax credits of a self-employed individual: in each
// copy, a base rate on the expenses plus an extra rate that falls from the
// whole to nothing as the payroll rises from 400,000 to 600,000, capped per
// copy. ON479 adds the copies.
#include <algorithm>
#include <string>

#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "forms/Registry.h"
#include "forms/common/LineBasics.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

// Works out two separate credits, each as a chain of small line calculations over the fields of
// one copy. In each chain the expenses give a base credit and an extra credit, the payroll gives
// the share of the extra that is left, and the sum is capped at the end. Each method reads its
// lines by name and stores one result, and buildCalcs ties it to its line and to the lines it
// depends on. The payroll rows are laid out by one helper for both credits, but each credit has
// its own payroll entry.
constexpr double kApprenticeRate = 0.35, kApprenticeOtherRate = 0.25;
constexpr double kApprenticeExtra = 0.10, kApprenticeOtherExtra = 0.05;
constexpr double kApprenticeCap = 10000, kApprenticeOtherCap = 5000;
constexpr double kCoopRate = 0.25, kCoopExtra = 0.05, kCoopCap = 3000;

double amount(const std::string& field) { return fieldValue(field).num(); }

// The share of the band the payroll has passed. A band of no width is
// passed at once: above its floor the share is the whole, so the extra
// credit is gone, and nothing is ever divided by 0.
double bandShare(double excess, double width) {
  if (width == 0) return excess > 0 ? 1 : 0;
  // Not limited to 1: a payroll of 700,000 gives 300,000 / 200,000 = 1.5. The callers' next step,
  // the full share minus this one, brings the surplus back to 0.
  return excess / width;
}

}  // namespace

// The store calls name no target: a result belongs to the line under which buildCalcs registers
// the method, so the two must be kept in step.
class FormON_WS_A : public DeferredCopy<FormON_WS_A> {
 public:
  static FieldList buildResults();
  static FieldList buildFields();
  static CalcList buildCalcs();

  int printNum() override { return -1; }
  void init_value() override {
    // The full share of each credit. No calc fills these two lines, and with 0 in them the
    // remaining share would be 0 at every payroll and the extra credit would be lost. A field that
    // is not found is skipped.
    for (const char* name : {"ATTC_line12", "CETC_line8"})
      if (FieldData* f = field(name)) setValueOf(f, "1");
  }

  // ---- apprenticeship training tax credit
  void ATTC_line1_cal() { store(amount("ATTC_lineA") * kApprenticeRate); }
  void ATTC_line2_cal() { store(amount("ATTC_lineB") * kApprenticeOtherRate); }
  void ATTC_line3_cal() { store(amount("ATTC_line1") + amount("ATTC_line2")); }
  void ATTC_line4_1_cal() { store(amount("ATTC_lineA")); }
  void ATTC_line4_cal() { store(amount("ATTC_line4_1") * kApprenticeExtra); }
  void ATTC_line5_1_cal() { store(amount("ATTC_lineB")); }
  void ATTC_line5_cal() { store(amount("ATTC_line5_1") * kApprenticeOtherExtra); }
  void ATTC_line6_cal() { store(amount("ATTC_line4") + amount("ATTC_line5")); }
  // A payroll at or under the threshold gives 0 here, hence a share passed of 0 and the whole
  // extra credit.
  void ATTC_line9_cal() { store(atLeastZero(amount("ATTC_line7") - amount("ATTC_line8"))); }
  void ATTC_line11_cal() { store(bandShare(amount("ATTC_line9"), amount("ATTC_line10"))); }
  void ATTC_line13_cal() { store(amount("ATTC_line11")); }
  // The share of the extra credit still left. At a payroll of 500,000 the excess is 100,000, the
  // share passed 0.5 and the share left 1 - 0.5 = 0.5; from 600,000 up it is 0.
  void ATTC_line14_1_cal() { store(atLeastZero(amount("ATTC_line12") - amount("ATTC_line13"))); }
  void ATTC_line14_cal() { store(amount("ATTC_line14_1")); }
  void ATTC_line15_1_cal() { store(amount("ATTC_line6") * amount("ATTC_line14")); }
  void ATTC_line15_cal() { store(amount("ATTC_line15_1")); }
  void ATTC_line16_cal() { store(amount("ATTC_line3") + amount("ATTC_line15")); }
  void ATTC_line16_1_cal() {
    const double cap = amount("ATTC_lineA") != 0 ? kApprenticeCap : kApprenticeOtherCap;
    store(std::min(amount("ATTC_line16"), cap));
  }
  // 1 for a copy that has a credit, 0 for one that has none, so a sum over the copies counts those
  // with a credit.
  void ATTC_line16_2_cal() { storeWhole(amount("ATTC_line16") != 0 ? 1 : 0); }

  // ---- co-operative education tax credit
  void CETC_line1_cal() { store(amount("CETC_line1_1") * kCoopRate); }
  void CETC_line2_1_cal() { store(amount("CETC_line1_1")); }
  void CETC_line2_cal() { store(amount("CETC_line2_1") * kCoopExtra); }
  void CETC_line5_cal() { store(atLeastZero(amount("CETC_line3") - amount("CETC_line4"))); }
  // Same steps as the apprenticeship credit, on this credit's own payroll, threshold and width.
  void CETC_line7_cal() { store(bandShare(amount("CETC_line5"), amount("CETC_line6"))); }
  void CETC_line9_cal() { store(amount("CETC_line7")); }
  void CETC_line10_1_cal() { store(atLeastZero(amount("CETC_line8") - amount("CETC_line9"))); }
  void CETC_line10_cal() { store(amount("CETC_line10_1")); }
  void CETC_line11_1_cal() { store(amount("CETC_line2") * amount("CETC_line10")); }
  void CETC_line11_cal() { store(amount("CETC_line11_1")); }
  void CETC_line12_cal() { store(amount("CETC_line1") + amount("CETC_line11")); }
  void CETC_line12_1_cal() { store(std::min(amount("CETC_line12"), kCoopCap)); }
  void CETC_line12_2_cal() { storeWhole(amount("CETC_line12") != 0 ? 1 : 0); }
};

// The capped credit and the 0 or 1 flag of each credit, kept apart from the worksheet's visible
// lines and given no label.
FieldList FormON_WS_A::buildResults() {
  FieldList f;
  f.money("ATTC_line16_1", 0);
  f.add("ATTC_line16_2", kNumber, "0", 0, nullptr);
  f.money("CETC_line12_1", 0);
  f.add("CETC_line12_2", kNumber, "0", 0, nullptr);
  return f;
}

// The payroll lines the two credits share, numbered from `first`: the
// payroll, its threshold, the excess, the band's width, the share passed.
static void addPayrollRows(FieldList& f, const std::string& prefix, int first) {
  const auto line = [&](int k) { return std::to_string(first + k); };
  f.money(prefix + line(0), 1, line(0) + " Total salaries and wages paid in the year (your payroll)");
  // The threshold and the band's width are fields with a starting value, not constants, which is
  // why the share has to cope with a width of 0.
  f.money(prefix + line(1), 1, line(1) + " Payroll threshold", "400000");
  f.money(prefix + line(2), 1, line(2) + " Line " + line(0) + " minus line " + line(1) + " (if negative, enter 0)");
  f.money(prefix + line(3), 1, line(3) + " Width of the payroll band", "200000");
  f.add(prefix + line(4), kNumber, "6", 1, nullptr, line(4) + " Line " + line(2) + " divided by line " + line(3));
  f.add(prefix + line(5), kNumber, "0", 1, "0", line(5) + " Full share");
  f.add(prefix + line(6), kNumber, "6", 1, nullptr, line(6) + " Amount from line " + line(4));
  // The unrounded-up step before the last row: its "_1" name comes first so that the row below can
  // repeat its amount.
  f.add(prefix + line(7) + "_1", kNumber, "6", 1, nullptr,
        "Line " + line(5) + " minus line " + line(6) + " (if negative, enter 0)");
  f.add(prefix + line(7), kNumber, "6", 1, nullptr, line(7) + " Amount from the line above");
}

FieldList FormON_WS_A::buildFields() {
  FieldList f;
  f.money("ATTC_lineA", 1, "A Eligible expenditures for an apprentice in the first 36 months of the apprenticeship")
      .under("Apprenticeship training tax credit");
  f.money("ATTC_line1", 1, "1 Line A multiplied by 35%").inner();
  f.money("ATTC_lineB", 1, "B Other eligible expenditures for an apprentice");
  f.money("ATTC_line2", 1, "2 Line B multiplied by 25%").inner();
  f.money("ATTC_line3", 1, "3 Line 1 plus line 2");
  f.money("ATTC_line4_1", 1, "Amount from line A, for line 4").within("Additional credit for a payroll under $600,000");
  f.money("ATTC_line4", 1, "4 Line A multiplied by 10%").inner();
  f.money("ATTC_line5_1", 1, "Amount from line B, for line 5");
  f.money("ATTC_line5", 1, "5 Line B multiplied by 5%").inner();
  f.money("ATTC_line6", 1, "6 Line 4 plus line 5");
  addPayrollRows(f, "ATTC_line", 7);
  f.money("ATTC_line15_1", 1, "Line 6 multiplied by line 14").inner();
  f.money("ATTC_line15", 1, "15 Amount from the line above");
  f.money("ATTC_line16", 1, "16 Apprenticeship training tax credit: line 3 plus line 15");
  f.money("CETC_line1_1", 1, "Eligible expenditures for co-operative education work placements")
      .under("Co-operative education tax credit");
  f.money("CETC_line1", 1, "1 Eligible expenditures multiplied by 25%");
  f.money("CETC_line2_1", 1, "Amount of the eligible expenditures, for line 2")
      .within("Additional credit for a payroll under $600,000");
  f.money("CETC_line2", 1, "2 Eligible expenditures multiplied by 5%");
  addPayrollRows(f, "CETC_line", 3);
  f.money("CETC_line11_1", 1, "Line 2 multiplied by line 10").inner();
  f.money("CETC_line11", 1, "11 Amount from the line above");
  f.money("CETC_line12", 1, "12 Co-operative education tax credit: line 1 plus line 11");
  return f;
}

CalcList FormON_WS_A::buildCalcs() {
  using F = FormON_WS_A;
  // Each list must name every line its method reads, since a line left out would not bring the
  // result up to date when it changes. The payroll, threshold, width and full share have no entry
  // here: they are entered or preset.
  CalcList c;
  c.add("ATTC_line1", &F::ATTC_line1_cal, {"ATTC_lineA"});
  c.add("ATTC_line2", &F::ATTC_line2_cal, {"ATTC_lineB"});
  c.add("ATTC_line3", &F::ATTC_line3_cal, {"ATTC_line1", "ATTC_line2"});
  c.add("ATTC_line4_1", &F::ATTC_line4_1_cal, {"ATTC_lineA"});
  c.add("ATTC_line4", &F::ATTC_line4_cal, {"ATTC_line4_1"});
  c.add("ATTC_line5_1", &F::ATTC_line5_1_cal, {"ATTC_lineB"});
  c.add("ATTC_line5", &F::ATTC_line5_cal, {"ATTC_line5_1"});
  c.add("ATTC_line6", &F::ATTC_line6_cal, {"ATTC_line4", "ATTC_line5"});
  c.add("ATTC_line9", &F::ATTC_line9_cal, {"ATTC_line7", "ATTC_line8"});
  c.add("ATTC_line11", &F::ATTC_line11_cal, {"ATTC_line9", "ATTC_line10"});
  c.add("ATTC_line13", &F::ATTC_line13_cal, {"ATTC_line11"});
  c.add("ATTC_line14_1", &F::ATTC_line14_1_cal, {"ATTC_line12", "ATTC_line13"});
  c.add("ATTC_line14", &F::ATTC_line14_cal, {"ATTC_line14_1"});
  c.add("ATTC_line15_1", &F::ATTC_line15_1_cal, {"ATTC_line6", "ATTC_line14"});
  c.add("ATTC_line15", &F::ATTC_line15_cal, {"ATTC_line15_1"});
  c.add("ATTC_line16", &F::ATTC_line16_cal, {"ATTC_line3", "ATTC_line15"});
  c.add("ATTC_line16_1", &F::ATTC_line16_1_cal, {"ATTC_lineA", "ATTC_line16"});
  c.add("ATTC_line16_2", &F::ATTC_line16_2_cal, {"ATTC_line16"});
  c.add("CETC_line1", &F::CETC_line1_cal, {"CETC_line1_1"});
  c.add("CETC_line2_1", &F::CETC_line2_1_cal, {"CETC_line1_1"});
  c.add("CETC_line2", &F::CETC_line2_cal, {"CETC_line2_1"});
  c.add("CETC_line5", &F::CETC_line5_cal, {"CETC_line3", "CETC_line4"});
  c.add("CETC_line7", &F::CETC_line7_cal, {"CETC_line5", "CETC_line6"});
  c.add("CETC_line9", &F::CETC_line9_cal, {"CETC_line7"});
  c.add("CETC_line10_1", &F::CETC_line10_1_cal, {"CETC_line8", "CETC_line9"});
  c.add("CETC_line10", &F::CETC_line10_cal, {"CETC_line10_1"});
  c.add("CETC_line11_1", &F::CETC_line11_1_cal, {"CETC_line2", "CETC_line10"});
  c.add("CETC_line11", &F::CETC_line11_cal, {"CETC_line11_1"});
  c.add("CETC_line12", &F::CETC_line12_cal, {"CETC_line1", "CETC_line11"});
  c.add("CETC_line12_1", &F::CETC_line12_1_cal, {"CETC_line12"});
  c.add("CETC_line12_2", &F::CETC_line12_2_cal, {"CETC_line12"});
  return c;
}

class FormON_WS_As : public DeferredType<FormON_WS_A> {
 public:
  FormON_WS_As() : DeferredType("ON-WSA", "5006-D") {
    formAlias = "Worksheet for Apprenticeship Training/Co-operative Education Tax Credits";
  }
};

LEDGER_FORM_FACTORY(FormON_WS_As)

}  // namespace ledger
