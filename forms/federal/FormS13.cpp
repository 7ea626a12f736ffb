// Schedule 13: employment insurance premiums on self-employment and other
// eligible earnings, for a taxpayer who entered into an agreement with the
// Commission. The earnings count only up to what is left of the year's
// maximum insurable earnings after the insurable earnings already on T4
// slips and T1 line 10400. Line 9 is what T1 lines 31217 and 42120 read.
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

class FormS13 : public FormData {
 public:
  void add_fields() override;
  void init_value() override;
  int printNum() override { return numValueOf(field("line9")) != 0 ? 0 : -1; }
  const MethodTable& methods() const override;

  void line1_cal();
  void line54493_cal();
  void line4_cal();
  void line54780_cal() { store(total("T4", "line54780") + amount("line10400", "T1")); }
  void line7_cal() { store(atLeastZero(amount("line5") - amount("line54780"))); }
  void line8_cal() { store(std::min(amount("line4"), amount("line7"))); }
  void line9_cal();
};

namespace {

using namespace rows;

// The year's maximum insurable earnings and the premium rates.
constexpr const char* kMaximumInsurableEarnings = "53100";
constexpr double kPremiumRate = 0.0162;
constexpr double kQuebecPremiumRate = 0.0125;

const FieldSpec kFields[] = {
    text("agreement", 1, "I have an agreement with the Canada Employment Insurance Commission"),
    money("line1", 1, "1 Net self-employment earnings"),
    money("line54493_1", 1, "Limit of the eligible employment earnings (empty: no limit)"),
    money("line54493", 1, "54493 Eligible employment income from T4 slips"),
    money("line54494", 1, "54494 Other eligible earnings"),
    money("line4", 1, "4 Line 1 plus lines 54493 and 54494"),
    wholeMoney("line5", 1, "5 Maximum insurable earnings for 2019", "0"),
    money("line54780", 1, "54780 Insurable earnings from T4 slips and line 10400"),
    money("line7", 1, "7 Line 5 minus line 54780 (if negative, enter 0)"),
    money("line8", 1, "8 The lesser of line 4 and line 7"),
    money("line9", 1, "9 EI premiums payable on self-employment and other eligible earnings"),
};

static_assert(std::size(kFields) == 11, "Schedule 13 declares 11 fields");

using F = FormS13;

const Calc<F> kCalcs[] = {
    {"line1", &F::line1_cal,
     {"agreement", "T1+line12200", "T1+line13500", "T1+line13700", "T1+line13900", "T1+line14100",
      "T1+line14300", "T2125+line13500fromT4", "T2125+line13900fromT4", "T2125+line13700fromT4",
      "T2121+line14300fromT4"}},
    {"line54493", &F::line54493_cal, {"agreement", "T4+line54493", "line54493_1"}},
    {"line4", &F::line4_cal, {"agreement", "line1", "line54493", "line54494"}},
    {"line54780", &F::line54780_cal, {"T4+line54780", "T1+line10400"}},
    {"line7", &F::line7_cal, {"line5", "line54780"}},
    {"line8", &F::line8_cal, {"line4", "line7"}},
    {"line9", &F::line9_cal, {"ID+dec31_province_internal", "line8"}},
};

}  // namespace

void FormS13::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

// An entered limit of 0 stays shown, so that it limits the T4 earnings to 0.
void FormS13::init_value() {
  setValueOf(field("line5"), kMaximumInsurableEarnings);
  noAutoClearOf(field("line54493_1")) = true;
}

// The return's business, professional, commission, farming and fishing
// income with the other employment income, less what the statements say
// came from T4 slips.
void FormS13::line1_cal() {
  if (!ticked("agreement")) {
    storeWhole(0);
    return;
  }
  const double income = amount("line12200", "T1") + amount("line13500", "T1") +
                        amount("line13700", "T1") + amount("line13900", "T1") +
                        amount("line14100", "T1") + amount("line14300", "T1");
  const double fromSlips = total("T2125", "line13500fromT4") + total("T2125", "line13900fromT4") +
                           total("T2125", "line13700fromT4") + total("T2121", "line14300fromT4");
  store(atLeastZero(income - fromSlips));
}

// A limit shown in line 54493_1 (an entered 0 included) caps the T4 amount.
void FormS13::line54493_cal() {
  const double slips = ticked("agreement") ? total("T4", "line54493") : 0;
  if (!dispValueOf(field("line54493_1")).empty())
    store(std::min(slips, amount("line54493_1")));
  else
    store(slips);
}

void FormS13::line4_cal() {
  if (!ticked("agreement")) {
    storeWhole(0);
    return;
  }
  store(amount("line1") + amount("line54493") + amount("line54494"));
}

void FormS13::line9_cal() {
  const double rate = residenceProvince() == "QC" ? kQuebecPremiumRate : kPremiumRate;
  store(amount("line8") * rate);
}

const MethodTable& FormS13::methods() const {
  static const MethodTable table = methodsOf<FormS13>(kCalcs);
  return table;
}

class FormS13s : public FormTypeOf<FormS13> {
 public:
  FormS13s() : FormTypeOf("S13", "5000-S13") {}
  void add_cal_srcs() override { declareSources<FormS13>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormS13s)

}  // namespace ledger
