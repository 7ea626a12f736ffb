// Form RC359, the tax on excess employees profit-sharing plan amounts: the
// excess amounts of the T4PS slips less 20 % of the difference between two
// entered amounts (line 68210, which T1 line 22900 deducts), taxed at the
// rate of the province of residence (line 10, which T1 line 41800 adds).
#include <string_view>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

// The rate on the excess amount by province of residence, in percent: the
// top federal rate of 33 % with each jurisdiction's top rate (Quebec: the
// federal rate alone). The rate of a return without a province of the table
// (a non-resident) is the form's own 47 %, which no published rate explains.
struct ExcessRate {
  std::string_view province;
  double percent;
};
constexpr ExcessRate kRates[] = {
    {"AB", 48},    {"BC", 49.8}, {"MB", 50.4}, {"NB", 53.3},    {"NL", 51.3},
    {"NS", 54},    {"NT", 47.05}, {"NU", 44.5}, {"ON", 53.53}, {"PE", 51.37},
    {"QC", 33},    {"SK", 47.5}, {"YT", 48},
};
constexpr double kOtherRate = 47;
constexpr const char* kOtherRateText = "47";
constexpr const char* kReductionRate = "20";  // line 5, of line 4

double rateOfResidence() {
  for (const ExcessRate& r : kRates)
    if (FormFrame::residenceProvince() == r.province) return r.percent;
  return kOtherRate;
}

using namespace rows;

const FieldSpec kFields[] = {
    money("line68210", 1, "68210 Excess employees profit-sharing plan amount: line 1 minus line 6 (if negative, enter 0)"),
    money("line10", 1, "10 Tax on excess employees profit-sharing plan amounts: line 8 x line 9"),
    text("last_name", 1, "Last name").under("Identification"),
    text("first_name", 1, "First name"),
    sin("SIN", 1, "Social insurance number"),
    money("line1", 1, "1 Excess amounts (box 41 of your T4PS slips)").under("Excess amount"),
    money("line2", 1, "2 Amount used to work out the part that is not an excess amount"),
    money("line3", 1, "3 Amount subtracted from line 2"),
    money("line4", 1, "4 Line 2 minus line 3 (if negative, enter 0)"),
    percent("line5", 1, "0", "5 Rate", kReductionRate),
    money("line6_1", 1, "Line 4 x line 5"),
    money("line6", 1, "6 Amount that is not an excess amount"),
    money("line8", 1, "8 Excess amount (line 68210)").under("Tax on the excess amount"),
    percent("line9", 1, "2", "9 Tax rate of your province or territory of residence", kOtherRateText),
};

}  // namespace

class FormRC359 : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    declare(kFields);
  }
  int printNum() override {
    return numValueOf(field("line68210")) != 0 || numValueOf(field("line10")) != 0 ? 0 : -1;
  }
  const MethodTable& methods() const override;

  void first_name_cal() { storeFromID("first_name"); }
  void last_name_cal() { storeFromID("last_name"); }
  void SIN_cal() { storeFromID("SIN"); }
  void line1_cal() { store(total("T4PS", "box41_1")); }
  void line4_cal() { store(atLeastZero(amount("line2") - amount("line3"))); }
  void line6_1_cal() { store(amount("line4") * amount("line5")); }
  void line6_cal() { store(amount("line6_1")); }
  void line68210_cal() { store(atLeastZero(amount("line1") - amount("line6"))); }
  void line8_cal() { store(amount("line68210")); }
  void line9_cal() { store(rateOfResidence()); }
  void line10_cal() { store(amount("line8") * amount("line9")); }
};

namespace {

using F = FormRC359;

const Calc<FormRC359> kCalcs[] = {
    {"first_name", &F::first_name_cal, {"ID+first_name"}},
    {"last_name", &F::last_name_cal, {"ID+last_name"}},
    {"SIN", &F::SIN_cal, {"ID+SIN"}},
    {"line1", &F::line1_cal, {"T4PS+box41_1"}},
    {"line4", &F::line4_cal, {"line2", "line3"}},
    {"line6_1", &F::line6_1_cal, {"line4", "line5"}},
    {"line6", &F::line6_cal, {"line6_1"}},
    {"line68210", &F::line68210_cal, {"line1", "line6"}},
    {"line8", &F::line8_cal, {"line68210"}},
    {"line9", &F::line9_cal, {"ID+dec31_province_internal"}},
    {"line10", &F::line10_cal, {"line8", "line9"}},
};

}  // namespace

const MethodTable& FormRC359::methods() const {
  static const MethodTable table = methodsOf<FormRC359>(kCalcs);
  return table;
}

class FormRC359s : public FormTypeOf<FormRC359> {
 public:
  FormRC359s() : FormTypeOf("RC359") {}
  void add_cal_srcs() override { declareSources<FormRC359>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormRC359s)

}  // namespace ledger
