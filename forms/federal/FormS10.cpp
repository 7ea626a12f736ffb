// Schedule 10: Quebec parental insurance plan (PPIP) premiums and
// employment insurance premiums of a resident of Quebec. Three blocks: the
// PPIP premium on self-employment earnings with its deductible share, the
// PPIP premium on employment income from which no PPIP premium was withheld,
// and the EI premiums withheld above those payable at the Quebec rate.
#include <algorithm>
#include <iterator>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

class FormS10 : public FormData {
 public:
  void add_fields() override;
  void init_value() override;
  int printNum() override;
  const MethodTable& methods() const override;

  // ---- PPIP on self-employment earnings
  void line54375_cal() { store(total("S8", "line50371_QC")); }
  void line3_cal() { store(total("T4", "PPIP_insurable_earning")); }
  void line4_cal() { store(atLeastZero(amount("line2") - amount("line3"))); }
  void line5_cal() { store(atLeastZero(std::min(amount("line54375"), amount("line4")))); }
  void line7_1_cal() { store(amount("line5") * amount("line6")); }
  void line7_cal() { store(amount("line7_1")); }
  void line8_cal() { store(amount("line7")); }
  void line9_cal();
  void line10_cal() { store(amount("line7")); }
  void line11_cal() { store(amount("line9")); }
  void line12_1_cal() { store(atLeastZero(amount("line10") - amount("line11"))); }
  void line12_cal();

  // ---- PPIP on employment income without PPIP withheld
  void line54377_cal();
  void line54388_cal();
  void line16_1_cal() { store(atLeastZero(amount("line14") - amount("line54388"))); }
  void line16_cal() { store(amount("line16_1")); }
  void line17_cal() { store(std::min(amount("line54377"), amount("line16"))); }
  void line19_1_cal() { store(amount("line17") * amount("line18")); }
  void line19_cal();

  // ---- EI overpayment
  void line20_cal();
  void line22_cal();
  void line23_cal() { store(total("T4", "box18")); }
  void line24_cal() { store(amount("line22")); }
  // A shortfall is not carried as a negative: 648 withheld against 500 payable gives 148, but 400
  // against 500 gives 0.
  void line25_1_cal() { store(atLeastZero(amount("line23") - amount("line24"))); }
  void line25_cal() { store(amount("line25_1")); }
};

namespace {

using namespace rows;

constexpr const char* kPPIPMaximumInsurable = "76500";
constexpr double kPPIPMaximumInsurableAmount = 76500;
// The share of the self-employed premium that is deductible.
constexpr double kDeductibleShare = 0.43683;
// The largest PPIP premium an employee pays in the year.
constexpr double kMaximumEmployeePremium = 402.39;
constexpr double kEIMinimumInsurable = 2000;
constexpr double kEIMaximumInsurable = 53100;
constexpr double kQuebecEIMaximumPremium = 663.75;

const FieldSpec kFields[] = {
    money("line54375", 1, "54375 Net self-employment earnings subject to PPIP"),
    money("line2", 1, "2 Maximum PPIP insurable earnings", "0"),
    money("line3", 1, "3 PPIP insurable earnings from all T4 slips"),
    money("line4", 1, "4 Line 2 minus line 3 (if negative, enter 0)"),
    money("line5", 1, "5 The lesser of line 54375 and line 4"),
    percent("line6", 1, "3", "6 PPIP premium rate on self-employment earnings", "0.934"),
    money("line7_1", 1, "Line 5 x line 6"),
    money("line7", 1, "7 PPIP premium payable on self-employment income"),
    money("line8", 1, "8 Amount from line 7"),
    money("line9", 1, "9 Deductible part: line 8 x 43.683% (to line 22300)"),
    money("line10", 1, "10 Amount from line 7"),
    money("line11", 1, "11 Amount from line 9"),
    money("line12_1", 1, "Line 10 minus line 11"),
    money("line12", 1, "12 Non-deductible part (maximum $402.39; to line 31215)"),
    wholeMoney("line54377", 1, "54377 Employment income not subject to PPIP withholding"),
    money("line14", 1, "14 Maximum PPIP insurable earnings", "0"),
    wholeMoney("line54388", 1, "54388 PPIP insurable earnings from Quebec T4 slips"),
    money("line16_1", 1, "Line 14 minus line 54388 (if negative, enter 0)"),
    money("line16", 1, "16 Amount from line 14 minus line 54388"),
    money("line17", 1, "17 The lesser of line 54377 and line 16"),
    percent("line18", 1, "3", "18 Employee PPIP premium rate", "0.526"),
    money("line19_1", 1, "Line 17 x line 18"),
    money("line19", 1, "19 PPIP premium payable on employment income (maximum $402.39)"),
    money("line20", 1, "20 EI insurable earnings (maximum $53,100)"),
    percent("line21", 1, "2", "21 EI premium rate for Quebec", "1.25"),
    money("line22", 1, "22 EI premiums payable (maximum $663.75)"),
    money("line23", 1, "23 EI premiums deducted (box 18 of T4 slips)"),
    money("line24", 1, "24 Amount from line 22"),
    money("line25_1", 1, "Line 23 minus line 24"),
    money("line25", 1, "25 EI overpayment (to line 45000)"),
};

static_assert(std::size(kFields) == 30, "Schedule 10 declares 30 fields");

using F = FormS10;

const Calc<F> kCalcs[] = {
    {"line54375", &F::line54375_cal, {"S8+line50371_QC"}},
    {"line3", &F::line3_cal, {"T4+PPIP_insurable_earning"}},
    {"line4", &F::line4_cal, {"line2", "line3"}},
    {"line5", &F::line5_cal, {"line54375", "line4"}},
    {"line7_1", &F::line7_1_cal, {"line5", "line6"}},
    {"line7", &F::line7_cal, {"line7_1"}},
    {"line8", &F::line8_cal, {"line7"}},
    {"line9", &F::line9_cal, {"line8"}},
    {"line10", &F::line10_cal, {"line7"}},
    {"line11", &F::line11_cal, {"line9"}},
    {"line12_1", &F::line12_1_cal, {"line10", "line11"}},
    {"line12", &F::line12_cal, {"line12_1"}},
    {"line54377", &F::line54377_cal,
     {"T4+box14noQC", "T2209+foreign_employment_income_not_from_slips"}},
    {"line54388", &F::line54388_cal, {"T4+PPIP_insurable_earning_QC"}},
    {"line16_1", &F::line16_1_cal, {"line14", "line54388"}},
    {"line16", &F::line16_cal, {"line16_1"}},
    {"line17", &F::line17_cal, {"line54377", "line16"}},
    {"line19_1", &F::line19_1_cal, {"line17", "line18"}},
    {"line19", &F::line19_cal, {"line19_1"}},
    {"line20", &F::line20_cal, {"T4+line54780"}},
    {"line22", &F::line22_cal, {"line20", "line21"}},
    {"line23", &F::line23_cal, {"T4+box18"}},
    {"line24", &F::line24_cal, {"line22"}},
    {"line25_1", &F::line25_1_cal, {"line23", "line24"}},
    {"line25", &F::line25_cal, {"line25_1"}},
};

}  // namespace

void FormS10::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

void FormS10::init_value() {
  setValueOf(field("line2"), kPPIPMaximumInsurable);
  setValueOf(field("line14"), kPPIPMaximumInsurable);
}

// Printed only for a resident of Quebec with something to report.
int FormS10::printNum() {
  // The calculations do not look at the province, so this test comes first: a form with nonzero
  // lines still returns -1 outside Quebec.
  if (residenceProvince() != "QC") return -1;
  const auto nonZero = [this](const char* n) { return numValueOf(field(n)) != 0; };
  if (nonZero("line9") || nonZero("line12") || nonZero("line19") || nonZero("line25") ||
      (nonZero("line22") && nonZero("line23")))
    return 0;
  return -1;
}

void FormS10::line9_cal() { store(amount("line8") * kDeductibleShare); }

void FormS10::line12_cal() { store(std::min(amount("line12_1"), kMaximumEmployeePremium)); }

// Employment income of slips from outside Quebec and foreign employment
// income reported on no slip.
void FormS10::line54377_cal() {
  store(total("T4", "box14noQC") + amount("foreign_employment_income_not_from_slips", "T2209"));
}

// Quebec slips count up to the year's maximum whatever line 14 holds.
void FormS10::line54388_cal() {
  store(std::min(total("T4", "PPIP_insurable_earning_QC"), kPPIPMaximumInsurableAmount));
}

void FormS10::line19_cal() { store(std::min(amount("line19_1"), kMaximumEmployeePremium)); }

// Insurable earnings below the year's minimum give no premium at all.
void FormS10::line20_cal() {
  const double insurable = total("T4", "line54780");
  if (insurable < kEIMinimumInsurable)
    store(0);
  else
    store(std::min(insurable, kEIMaximumInsurable));
}

void FormS10::line22_cal() {
  store(std::min(amount("line20") * amount("line21"), kQuebecEIMaximumPremium));
}

const MethodTable& FormS10::methods() const {
  static const MethodTable table = methodsOf<FormS10>(kCalcs);
  return table;
}

class FormS10s : public FormTypeOf<FormS10> {
 public:
  FormS10s() : FormTypeOf("S10", "5000-S10") {}
  // Reads the same table as methods(), so one row in kCalcs gives both a calculation and its
  // sources.
  void add_cal_srcs() override { declareSources<FormS10>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormS10s)

}  // namespace ledger
