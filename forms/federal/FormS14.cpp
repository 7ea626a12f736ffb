// Schedule 14: climate action incentive of a resident of Alberta, Manitoba,
// Ontario or Saskatchewan. Fixed amounts for the taxpayer, the spouse, a
// qualified dependant and each child, set by the province of residence,
// plus 10 % for a resident of a small or rural community. Line 7 is what T1
// line 45110 reads. The three amount lines act as claim boxes: any non-zero
// entry becomes the province's amount when the province is set.
#include <iterator>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "engine/model/Taxpayer.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"
#include "forms/federal/S14SpouseClaim.h"

namespace ledger {

using namespace lines;

class FormS14 : public FormData {
 public:
  void add_fields() override;
  void init_value() override { setValueOf(field("line60100"), "1"); }
  int printNum() override;
  void Form_Change(FieldData& f) override;
  const MethodTable& methods() const override;

  void province_cal();
  void line60103_1_cal();
  void line5_cal() {
    store(amount("line60100") + amount("line60101") + amount("line60102") + amount("line60103_1"));
  }
  void line6_1_cal() { store(ticked("line60104_yes") ? amount("line5") : 0); }
  void line6_cal() { store(amount("line6_1") * 0.1); }
  void line7_cal();
};

namespace {

using namespace rows;

// The 2019 amounts of the provinces where the federal fuel charge applies.
struct ClimateAmounts {
  const char* province;
  const char* basic;      // line 60100, the taxpayer
  const char* spouse;     // line 60101
  const char* dependant;  // line 60102, a qualified dependant
  double perChild;        // line 60103_1, each child
};

constexpr ClimateAmounts kAmounts[] = {
    {"AB", "444", "222", "222", 111},
    {"MB", "243", "121", "121", 61},
    {"ON", "224", "112", "112", 56},
    {"SK", "405", "202", "202", 101},
};

const ClimateAmounts* amountsOf(const std::string& province) {
  for (const ClimateAmounts& a : kAmounts)
    if (province == a.province) return &a;
  return nullptr;
}

constexpr double kRuralSupplementRate = 0.1;

const FieldSpec kFields[] = {
    text("province", 0),
    box("self_in_prison", 2, "Confined to a prison for 6 months or more in 2019"),
    text("spouseNotEligible", 2, "Spouse or common-law partner not eligible"),
    money("line60100", 2, "60100 Basic amount"),
    money("line60101", 2, "60101 Amount for a spouse or common-law partner"),
    money("line60102", 2, "60102 Amount for a qualified dependant"),
    {"line60103", kNumber, 0, nullptr, 2, nullptr, "60103 Number of children"},
    money("line60103_1", 2, "Amount for the children"),
    money("line5", 2, "5 Add lines 60100 to 60103"),
    box("line60104_yes", 2, "60104 Resident of a small and rural community: yes"),
    box("line60104_no", 2, "60104 Resident of a small and rural community: no"),
    money("line6_1", 2, "Amount from line 5"),
    money("line6", 2, "6 Supplement for residents of small and rural communities: line 5 x 10%"),
    money("line7", 2, "7 Climate action incentive (to line 45110)"),
};

static_assert(std::size(kFields) == 14, "Schedule 14 declares 14 fields");

constexpr const char* kAmountLines[] = {"line60100", "line60101", "line60102"};

using F = FormS14;

const Calc<F> kCalcs[] = {
    {"province", &F::province_cal, {"ID+dec31_province_internal"}},
    {"line60103_1", &F::line60103_1_cal, {"ID+dec31_province_internal", "line60103"}},
    {"line5", &F::line5_cal, {"line60100", "line60101", "line60102", "line60103_1"}},
    {"line6_1", &F::line6_1_cal, {"line60104_yes", "line5"}},
    {"line6", &F::line6_cal, {"line6_1"}},
    {"line7", &F::line7_cal,
     {"self_in_prison", "ID+entry_month", "ID+entry_day", "ID+DOB_year", "ID+married",
      "ID+common_law", "line60102", "line5", "line6"}},
};

}  // namespace

void FormS14::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

int FormS14::printNum() {
  if (!amountsOf(residenceProvince())) return -1;
  return numValueOf(field("line7")) != 0 ? 0 : -1;
}

// Also run by the tax-data import, which makes `province` the field being
// calculated first. A claimed amount line becomes the province's amount; an
// unclaimed one stays 0, and outside the four provinces nothing changes.
void FormS14::province_cal() {
  storeText(residenceProvince());
  const ClimateAmounts* a = amountsOf(residenceProvince());
  if (!a) return;
  const char* const values[] = {a->basic, a->spouse, a->dependant};
  for (std::size_t i = 0; i < std::size(kAmountLines); ++i) {
    FieldData* line = field(kAmountLines[i]);
    if (numValueOf(line) != 0) setValueOf(line, values[i]);
  }
}

void FormS14::line60103_1_cal() {
  const ClimateAmounts* a = amountsOf(residenceProvince());
  store(a ? amount("line60103") * a->perChild : 0);
}

// Newcomers after January 1 and single filers under 18 without a
// qualified dependant receive nothing.
void FormS14::line7_cal() {
  if (ticked("self_in_prison")) {
    store(0);
    return;
  }
  if (enteredCanadaInYear()) {
    store(0);
    return;
  }
  if (amount("DOB_year", "ID") > currTaxYear - 18 && !ticked("married", "ID") &&
      !ticked("common_law", "ID") && amount("line60102") == 0) {
    store(0);
    return;
  }
  store(amount("line5") + amount("line6"));
}

// Only one spouse of a couple claims; the other's claim shows in its basic
// amount.
void FormS14::Form_Change(FieldData& f) {
  optionBox("line60104_yes", "line60104_no", f);
  const std::string& name = nameOf(f);
  if (name != "line60100" && name != "line60101" && name != "line60102" && name != "line60103")
    return;
  if (numValueOf(f) == 0 || !isCouple()) return;
  const int other = getSavedTaxpayer();
  if (getFieldValue("line60100", "S14", "0", std::to_string(other)).num() == 0) return;
  MsgBox("You cannot claim the credit since your spouse has claimed. (form S14)");
  setFieldValue("", name, "S14", "0", std::to_string(taxpayer()->index));
}

const MethodTable& FormS14::methods() const {
  static const MethodTable table = methodsOf<FormS14>(kCalcs);
  return table;
}

class FormS14s : public FormTypeOf<FormS14> {
 public:
  FormS14s() : FormTypeOf("S14", "5000-S14") {}
  void add_cal_srcs() override { declareSources<FormS14>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormS14s)

void setF6011() {
  if (getFieldValue("line60100", "S14").num() == 0) return;
  setFieldValue("1", "line60101", "S14", std::string("0"));
  // The province's calculation turns every claimed line into its amount.
  if (FieldData* province = findField("province", "S14", std::string("0"))) calculateField(province);
}

}  // namespace ledger
