// Form RC269: contributions of an employee to a foreign employer-sponsored
// pension plan or social security arrangement other than a United States
// one. Part A gives the contributions that count like CPP contributions for
// the non-refundable credits (line 51200, 5.1 % of the pensionable earnings
// above the exemption, less what the T1 already claims); Part B the pension
// plan deduction of T1 line 20700; the pension adjustment (line 51230) goes
// to T1 line 20600. The return review checks the entries against each other.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

class FormRC269 : public FormData {
 public:
  void add_fields() override;
  // The money purchase limit of 2019 caps the pension adjustment and, halved,
  // the deduction; the user may give another. The exemption stands as the
  // pension start rate of Schedule 8 gives it from the start, as it does
  // once any of its sources has changed.
  void init_value() override {
    setValueOf(field("PA_line4"), kMoneyPurchaseLimit);
    calculateField(field("partA_line4"));
  }
  int printNum() override {
    return nonZero("line51200") || nonZero("partB_line8") || nonZero("line51230") ? 0 : -1;
  }
  const MethodTable& methods() const override;

  void line_A_cal() { store(total("S8", "line_A")); }
  void partA_line1_cal() { store(total("T4", "box26")); }
  void partA_line3_cal();
  void partA_line4_cal() { store(kExemption * amount("CPPStartRate", "S8")); }
  void partA_line5_cal() { store(atLeastZero(amount("partA_line3") - amount("partA_line4"))); }
  void partA_line7_cal() { store(amount("partA_line5") * amount("partA_line6")); }
  void partA_line8_cal() { store(amount("line30800", "T1")); }
  void partA_line9_cal() { store(amount("line22215", "T1")); }
  void partA_line10_1_cal() { store(amount("partA_line8") + amount("partA_line9")); }
  void partA_line10_cal() { store(amount("partA_line10_1")); }
  void partA_line11_cal() { store(atLeastZero(amount("partA_line7") - amount("partA_line10"))); }
  void line51200_cal() { store(std::min(amount("partA_line11"), amount("line51190"))); }
  // Contributions Part A leaves pass to Part B, unless they went to a
  // registered pension plan or deferred profit sharing plan.
  void partB_line2_cal() {
    store(ticked("RPP_DPSP") ? 0 : atLeastZero(amount("line51190") - amount("line51200")));
  }
  void partB_line3_cal() { store(amount("line51210") + amount("partB_line2")); }
  void partB_line6_cal() { store(amount("line51220") * amount("partB_line5")); }
  void partB_line7_cal() { store(amount("PA_line4") * 0.5); }
  void partB_line8_cal() {
    store(std::min(std::min(amount("partB_line3"), amount("partB_line6")), amount("partB_line7")));
  }
  void PA_line1_cal() { store(ticked("calculatePA") ? amount("line51220") : 0); }
  void PA_line3_cal() { store(amount("PA_line1") * amount("PA_line2")); }
  void line51230_cal() { store(std::min(amount("PA_line3"), amount("PA_line4"))); }

  static constexpr double kExemption = 3500;
  static constexpr const char* kMoneyPurchaseLimit = "27230";

 private:
  bool nonZero(const char* name) { return numValueOf(field(name)) != 0; }
};

namespace {

using rows::money;
using rows::number;
using rows::percent;
using rows::text;

const FieldSpec kFields[] = {
    // Page 2: Part A.
    number("line_A", 2, "A Number of months in 2019 for which CPP or QPP contributions are due (Schedule 8)")
        .under("Part A - Contributions for the non-refundable tax credit"),
    money("partA_line1", 2, "1 Pensionable earnings from your T4 slips (box 26)"),
    money("line51180", 2, "51180 Foreign employment income subject to the social security arrangement"),
    money("partA_line3", 2, "3 Line 1 plus line 51180 (maximum: the maximum pensionable earnings for the months of line A)"),
    money("partA_line4", 2, "4 Basic exemption"),
    money("partA_line5", 2, "5 Line 3 minus line 4 (if negative, enter 0)"),
    percent("partA_line6", 2, "2", "6 Contribution rate", "5.1"),
    money("partA_line7", 2, "7 Line 5 x line 6"),
    money("partA_line8", 2, "8 Base CPP or QPP contributions (line 30800 of your return)").inner(),
    money("partA_line9", 2, "9 First additional CPP or QPP contributions (line 22215 of your return)").inner(),
    money("partA_line10_1", 2, "Line 8 plus line 9").inner(),
    money("partA_line10", 2, "10 Contributions already claimed"),
    money("partA_line11", 2, "11 Line 7 minus line 10 (if negative, enter 0)"),
    money("line51190", 2, "51190 Contributions to the foreign social security arrangement"),
    money("line51200", 2, "51200 Contributions for the non-refundable tax credit (the lesser of line 11 and line 51190)"),

    // Page 3: Part B and the pension adjustment.
    money("line51210", 3, "51210 Contributions to the foreign pension plan")
        .under("Part B - Deduction for contributions to a foreign plan"),
    text("RPP_DPSP", 3, "The contributions on line 51190 were made to a registered pension plan or deferred profit sharing plan").tick(),
    money("partB_line2", 3, "2 Line 51190 minus line 51200 (if negative, enter 0)"),
    money("partB_line3", 3, "3 Line 51210 plus line 2"),
    money("line51220", 3, "51220 Foreign employment income subject to the foreign pension plan"),
    percent("partB_line5", 3, nullptr, "5 Rate", "9"),
    money("partB_line6", 3, "6 Line 51220 x line 5"),
    money("partB_line7", 3, "7 Half of the money purchase limit (line 4 of the pension adjustment x 50%)"),
    money("partB_line8", 3, "8 Deductible contributions (the least of lines 3, 6 and 7)"),
    text("calculatePA", 3, "Calculate the pension adjustment").tick().under("Pension adjustment"),
    money("PA_line1", 3, "1 Amount from line 51220"),
    percent("PA_line2", 3, nullptr, "2 Rate", "18"),
    money("PA_line3", 3, "3 Line 1 x line 2"),
    money("PA_line4", 3, "4 Money purchase limit for 2019", "0"),
    money("line51230", 3, "51230 Pension adjustment (the lesser of lines 3 and 4)"),
};

static_assert(std::size(kFields) == 30, "RC269 declares 30 fields");

// The months of the plan of the return's own residence: the province is read
// from the return being calculated, since the spouse may live elsewhere.
bool residentOfQuebec() { return fieldValue("dec31_province_internal", "ID").text() == "QC"; }

}  // namespace

// The pensionable earnings, within the maximum for the months contributions
// were due. Outside Quebec, QPP on employment only (no self-employment) and a
// pension that started in the year both take the year's whole maximum.
void FormRC269::partA_line3_cal() {
  const double base = amount("partA_line1") + amount("line51180");
  const bool quebec = residentOfQuebec();
  const double months = std::trunc(amount(quebec ? "monthQPP" : "month", "S8"));
  const double maximum = amount("CPPContributionLimit", "S8");
  const double selfEmployed = amount("line13500", "T1") + amount("line13700", "T1") + amount("line13900", "T1") +
                              amount("line14100", "T1") + amount("line14300", "T1");
  double limit;
  if (!quebec && total("T4", "box16") == 0 && total("T4", "box17") != 0 && selfEmployed == 0)
    limit = maximum;
  else if (amount("CPPStartRate", "S8") != 1)
    limit = maximum;
  else if (months >= 1 && months <= 12)
    limit = maximum * months / 12;
  else
    limit = 0;
  store(base > limit ? limit : base);
}

void FormRC269::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

namespace {

using F = FormRC269;

const Calc<F> kCalcs[] = {
    {"line_A", &F::line_A_cal, {"S8+line_A"}},
    {"partA_line1", &F::partA_line1_cal, {"T4+box26"}},
    {"partA_line3", &F::partA_line3_cal,
     {"partA_line1", "line51180", "ID+dec31_province_internal", "S8+CPPContributionLimit", "S8+monthQPP",
      "S8+month", "T4+box16", "T4+box17", "T1+line13500", "T1+line13700", "T1+line13900", "T1+line14100",
      "T1+line14300", "S8+CPPStartRate"}},
    {"partA_line4", &F::partA_line4_cal, {"S8+CPPStartRate"}},
    {"partA_line5", &F::partA_line5_cal, {"partA_line3", "partA_line4"}},
    {"partA_line7", &F::partA_line7_cal, {"partA_line5", "partA_line6"}},
    {"partA_line8", &F::partA_line8_cal, {"T1+line30800"}},
    {"partA_line9", &F::partA_line9_cal, {"T1+line22215"}},
    {"partA_line10_1", &F::partA_line10_1_cal, {"partA_line8", "partA_line9"}},
    {"partA_line10", &F::partA_line10_cal, {"partA_line10_1"}},
    {"partA_line11", &F::partA_line11_cal, {"partA_line7", "partA_line10"}},
    {"line51200", &F::line51200_cal, {"partA_line11", "line51190"}},
    {"partB_line2", &F::partB_line2_cal, {"RPP_DPSP", "line51190", "line51200"}},
    {"partB_line3", &F::partB_line3_cal, {"line51210", "partB_line2"}},
    {"partB_line6", &F::partB_line6_cal, {"line51220", "partB_line5"}},
    {"partB_line7", &F::partB_line7_cal, {"PA_line4"}},
    {"partB_line8", &F::partB_line8_cal, {"partB_line3", "partB_line6", "partB_line7"}},
    {"PA_line1", &F::PA_line1_cal, {"calculatePA", "line51220"}},
    {"PA_line3", &F::PA_line3_cal, {"PA_line1", "PA_line2"}},
    {"line51230", &F::line51230_cal, {"PA_line3", "PA_line4"}},
};

}  // namespace

const MethodTable& FormRC269::methods() const {
  static const MethodTable table = methodsOf<FormRC269>(kCalcs);
  return table;
}

class FormRC269s : public FormTypeOf<FormRC269> {
 public:
  FormRC269s() : FormTypeOf("RC269", "") {}
  void add_cal_srcs() override { declareSources<FormRC269>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormRC269s)

}  // namespace ledger
