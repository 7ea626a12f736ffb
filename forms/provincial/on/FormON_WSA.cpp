// Form ON-WSA, the worksheet of the Ontario apprenticeship training and
// co-operative education tax credits of a self-employed individual: in each
// copy, a base rate on the expenses plus an extra rate that falls from the
// whole to nothing as the payroll rises from 400,000 to 600,000, capped per
// copy. ON479 adds the copies.
#include <algorithm>
#include <string>

#include "engine/CalcReads.h"
#include "engine/FieldData.h"
#include "forms/Registry.h"
#include "forms/provincial/common/ProvincialForm.h"

namespace ledger {

using namespace prov;

namespace {

constexpr double kApprenticeRate = 0.35, kApprenticeOtherRate = 0.25;
constexpr double kApprenticeExtra = 0.10, kApprenticeOtherExtra = 0.05;
constexpr double kApprenticeCap = 10000, kApprenticeOtherCap = 5000;
constexpr double kCoopRate = 0.25, kCoopExtra = 0.05, kCoopCap = 3000;

double amount(const std::string& field) { return fieldValue(field).num(); }
double atLeastZero(double v) { return v < 0 ? 0 : v; }

// The share of the band the payroll has passed. A band of no width is
// passed at once: above its floor the share is the whole, so the extra
// credit is gone, and nothing is ever divided by 0.
double bandShare(double excess, double width) {
  if (width == 0) return excess > 0 ? 1 : 0;
  return excess / width;
}

}  // namespace

class FormON_WS_A : public DeferredCopy<FormON_WS_A> {
 public:
  static FieldList buildResults();
  static FieldList buildFields();
  static CalcList buildCalcs();

  int printNum() override { return -1; }
  void init_value() override {
    for (const char* name : {"ATTC_line12", "CETC_line8"})
      if (FieldData* f = field(name)) f->setFieldValue("1");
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
  void ATTC_line9_cal() { store(atLeastZero(amount("ATTC_line7") - amount("ATTC_line8"))); }
  void ATTC_line11_cal() { store(bandShare(amount("ATTC_line9"), amount("ATTC_line10"))); }
  void ATTC_line13_cal() { store(amount("ATTC_line11")); }
  void ATTC_line14_1_cal() { store(atLeastZero(amount("ATTC_line12") - amount("ATTC_line13"))); }
  void ATTC_line14_cal() { store(amount("ATTC_line14_1")); }
  void ATTC_line15_1_cal() { store(amount("ATTC_line6") * amount("ATTC_line14")); }
  void ATTC_line15_cal() { store(amount("ATTC_line15_1")); }
  void ATTC_line16_cal() { store(amount("ATTC_line3") + amount("ATTC_line15")); }
  void ATTC_line16_1_cal() {
    const double cap = amount("ATTC_lineA") != 0 ? kApprenticeCap : kApprenticeOtherCap;
    store(std::min(amount("ATTC_line16"), cap));
  }
  void ATTC_line16_2_cal() { storeWhole(amount("ATTC_line16") != 0 ? 1 : 0); }

  // ---- co-operative education tax credit
  void CETC_line1_cal() { store(amount("CETC_line1_1") * kCoopRate); }
  void CETC_line2_1_cal() { store(amount("CETC_line1_1")); }
  void CETC_line2_cal() { store(amount("CETC_line2_1") * kCoopExtra); }
  void CETC_line5_cal() { store(atLeastZero(amount("CETC_line3") - amount("CETC_line4"))); }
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

FieldList FormON_WS_A::buildResults() {
  FieldList f;
  f.money("ATTC_line16_1", 0);
  f.add("ATTC_line16_2", kNumber, "0", 0, nullptr);
  f.money("CETC_line12_1", 0);
  f.add("CETC_line12_2", kNumber, "0", 0, nullptr);
  return f;
}

FieldList FormON_WS_A::buildFields() {
  FieldList f;
  auto ratio = [&f](const char* name, const char* label) { f.add(name, kNumber, "6", 1, nullptr, label ? label : ""); };
  f.money("ATTC_lineA", 1, "A Eligible expenditures for apprentices in the first 36 months");
  f.money("ATTC_line1", 1, "1 Line A x 35 %");
  f.money("ATTC_lineB", 1, "B Other eligible expenditures");
  f.money("ATTC_line2", 1, "2 Line B x 25 %");
  f.money("ATTC_line3", 1, "3 Line 1 plus line 2");
  f.money("ATTC_line4_1", 1);
  f.money("ATTC_line4", 1, "4 Line A x 10 %");
  f.money("ATTC_line5_1", 1);
  f.money("ATTC_line5", 1, "5 Line B x 5 %");
  f.money("ATTC_line6", 1, "6 Line 4 plus line 5");
  f.money("ATTC_line7", 1, "7 Salaries and wages paid in the year");
  f.money("ATTC_line8", 1, "8 Threshold", "400000");
  f.money("ATTC_line9", 1, "9 Line 7 minus line 8 (if negative, enter 0)");
  f.money("ATTC_line10", 1, "10 Width of the band", "200000");
  ratio("ATTC_line11", "11 Line 9 / line 10");
  f.add("ATTC_line12", kNumber, "0", 1, "0", "12");
  ratio("ATTC_line13", "13 Amount from line 11");
  ratio("ATTC_line14_1", nullptr);
  ratio("ATTC_line14", "14 Line 12 minus line 13 (if negative, enter 0)");
  f.money("ATTC_line15_1", 1);
  f.money("ATTC_line15", 1, "15 Line 6 x line 14");
  f.money("ATTC_line16", 1, "16 Apprenticeship training tax credit: line 3 plus line 15");
  f.money("CETC_line1_1", 1, "Eligible expenditures for co-operative education placements");
  f.money("CETC_line1", 1, "1 Expenditures x 25 %");
  f.money("CETC_line2_1", 1);
  f.money("CETC_line2", 1, "2 Expenditures x 5 %");
  f.money("CETC_line3", 1, "3 Salaries and wages paid in the year");
  f.money("CETC_line4", 1, "4 Threshold", "400000");
  f.money("CETC_line5", 1, "5 Line 3 minus line 4 (if negative, enter 0)");
  f.money("CETC_line6", 1, "6 Width of the band", "200000");
  ratio("CETC_line7", "7 Line 5 / line 6");
  f.add("CETC_line8", kNumber, "0", 1, "0", "8");
  ratio("CETC_line9", "9 Amount from line 7");
  ratio("CETC_line10_1", nullptr);
  ratio("CETC_line10", "10 Line 8 minus line 9 (if negative, enter 0)");
  f.money("CETC_line11_1", 1);
  f.money("CETC_line11", 1, "11 Line 2 x line 10");
  f.money("CETC_line12", 1, "12 Co-operative education tax credit: line 1 plus line 11");
  return f;
}

CalcList FormON_WS_A::buildCalcs() {
  using F = FormON_WS_A;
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
