// Form T1032: the joint election to split pension income. Each return holds
// its own copy, written for its taxpayer as the pensioner: the eligible
// pension income, the most that may be split (half of it, prorated by the
// months counted), the elected amount of line G, the pension amounts of the
// pensioner and of the spouse who receives the split amount, and the share
// of the tax deducted at source that follows it. The spouse's figures come
// from the spouse's return through spouse fields.
#include <algorithm>
#include <iterator>

#include "engine/cascade/Access.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/Value.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

class FormT1032 : public FormData {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  bool form_validate(FieldData& f) override;
  int printNum() override { return numValueOf(field("lineG")) != 0 ? 0 : -1; }
  const MethodTable& methods() const override;

  // Identification: the election, made on line G, is for the year of this
  // return (the form prints only once line G holds an amount).
  void last_name_cal() { storeText(fieldValue("last_name", "ID").text()); }
  void first_name_cal() { storeText(fieldValue("first_name", "ID").text()); }
  void SIN_cal() { storeText(fieldValue("SIN", "ID").text()); }
  void spouse_last_name_cal() { last_name_cal(); }
  void spouse_first_name_cal() { first_name_cal(); }
  void spouse_SIN_cal() { SIN_cal(); }

  // Eligible pension income and the most that may be split
  void line68020_cal() { store(amount("line31400_lineA", "T1WS")); }
  void lineH_cal() { store(amount("line68020")); }
  void line68025_cal() { store(total("T4A", "box128")); }
  void lineA1_cal() { store(atLeastZero(amount("line68020") - amount("line68025"))); }
  void line68026_cal() { store(aged() ? total("T4A-RCA", "box17") : 0); }
  void line68026_2_cal() { store(aged() ? amount("line68025") : 0); }
  void line68026_3_cal() { store(amount("line68026") + amount("line68026_2")); }
  void line68026_4_cal() { store(atLeastZero(kAddedIncomeRoom - amount("lineA1"))); }
  void lineB_cal() { store(std::min(amount("line68026_3"), amount("line68026_4"))); }
  void lineC_cal() { store(amount("lineA1") + amount("lineB")); }
  void lineC_1_cal() { store(amount("lineC")); }
  void lineD_cal() { store(amount("line68030") / 12 * amount("lineC_1")); }
  void lineE_cal() { store(amount("line68030") == 0 ? amount("lineC") : amount("lineD")); }
  void lineF_cal() { store(amount("lineE") * amount("lineE_1")); }
  void split_rate_cal();

  // The same chain from the pension income eligible under 65
  void lineB_1_cal();
  void lineC_2_cal() {
    store(amount("line31400_lineA_1", "T1WS") - amount("line68025") + amount("lineB_1"));
  }
  void lineD_1_cal() { store(amount("line68030") / 12 * amount("lineC_2")); }
  void lineE_2_cal() { store(amount("line68030") == 0 ? amount("lineC_2") : amount("lineD_1")); }
  void lineF_1_cal() { store(amount("lineE_2") * amount("lineE_1")); }

  // Pension amounts after the split
  void lineJ_cal();
  void lineK_cal() { store(atLeastZero(amount("lineH") - amount("lineJ"))); }
  void lineL_cal();
  void lineM_eligible_cal();
  void lineM_eligible_internal_cal() { storeWhole(ageRule() ? 1 : 0); }
  void lineM_cal() { store(transfereeShare("lineM_eligible", false)); }
  void lineM_internal_cal() { store(transfereeShare("lineM_eligible_internal", true)); }
  void lineN_cal() { store(amount("lineL") + amount("lineM")); }
  void line53440_cal();

  // Tax deducted at source
  void line68040_cal();
  void line68040_1_cal() { store(amount("line68040")); }
  void lineG_1_cal() { store(amount("lineG")); }
  void lineC_3_cal() { store(amount("lineC")); }
  void line68050_cal();
  void pensioner_line1_cal();
  void pensioner_line2_cal() { store(amount("line68050")); }
  void pensioner_line3_cal() { store(amount("pensioner_line1") - amount("pensioner_line2")); }
  void transferee_line1_cal() { pensioner_line1_cal(); }
  void transferee_line2_cal() { store(amount("line68050")); }
  void transferee_line3_cal() { store(amount("transferee_line1") + amount("transferee_line2")); }

  // 2019: the room for amounts added to the eligible pension income, the
  // pension amount ceiling the age rule compares with, and the under-65
  // income below which the rule always applies.
  static constexpr double kAddedIncomeRoom = 105895;
  static constexpr double kPensionAmount = 2000;
  static constexpr double kUnder65Income = 4000;
  static constexpr int kPensionAge = 65;

 private:
  // Born in 1954 or earlier: the worksheet's age amount base is not 0.
  bool aged() const { return amount("line30100_line1", "T1WS") != 0; }
  // The pensioner is 65 or older and the spouse is not, and the spouse's
  // own pension income is under the pension amount. A year of birth not
  // entered decides nothing: the rule does not apply.
  bool ageRule() const;
  double transfereeShare(const char* eligible, bool cappedAtG) const;
};

namespace {

using rows::money;
using rows::wholeMoney;
using rows::percent;
using rows::number;
using rows::text;
using rows::name;
using rows::sin;
using rows::postalCode;
using rows::spouse;

// Always present: what other forms read.
const FieldSpec kReadFields[] = {
    percent("split_rate", 0, "6", "Share of the eligible pension income split"),
    money("line53440", 0, "53440 Split amount above the part eligible for the pension amount"),
    money("lineM_internal", 0, "Line M for line 53440"),
    wholeMoney("line68020", 1, "68020 Eligible pension income"),
    wholeMoney("line68025", 1, "68025 T4A box 128 amounts"),
    money("lineC", 1, "C Eligible pension income for the split"),
    money("lineF", 2, "F Maximum split-pension amount"),
    money("lineG", 2, "G Elected split-pension amount"),
    money("lineK", 2, "K Pensioner's eligible pension income after the split"),
    money("lineM", 2, "M Part of line G eligible for the transferee's pension amount"),
    money("lineN", 2, "N Transferee's eligible pension income after the split"),
    money("line68040", 3, "68040 Tax deducted at source on the pension income"),
    money("line68050", 3, "68050 Tax deducted that follows the split-pension amount"),
};

// Declared on the form's first use.
const FieldSpec kFields[] = {
    money("lineB_1", 0), money("lineC_2", 0), money("lineD_1", 0), money("lineE_2", 0),
    money("lineF_1", 0), number("lineM_eligible", 0), number("lineM_eligible_internal", 0),
    rows::taxYear("year", 1),
    name("last_name", 1, "Pensioner's last name"),
    name("first_name", 1, "Pensioner's first name"),
    sin("SIN", 1, "Pensioner's social insurance number"),
    text("address", 1, "Pensioner's address"),
    postalCode("postal_code", 1, "Pensioner's postal code"),
    spouse(name("spouse_last_name", 1, "Transferee's last name")),
    spouse(name("spouse_first_name", 1, "Transferee's first name")),
    spouse(sin("spouse_SIN", 1, "Transferee's social insurance number")),
    text("spouse_address", 1, "Transferee's address"),
    postalCode("spouse_postal_code", 1, "Transferee's postal code"),
    money("lineA1", 1, "A Eligible pension income less line 68025"),
    money("line68026", 1, "68026 T4A-RCA box 17 amounts"),
    money("line68026_1", 1, "T4A-RCA box 17 amounts, as entered"),
    money("line68026_2", 1, "T4A box 128 amounts of a pensioner 65 or older"),
    money("line68026_3", 1, "Line 68026 plus the amount above"),
    money("line68026_4", 1, "$105,895 minus line A (if negative, enter 0)"),
    money("lineB", 1, "B The lesser of the two amounts above"),
    {"line68030", kMonth, 0, nullptr, 2, nullptr, "68030 Number of months counted, when fewer than 12"},
    money("lineC_1", 2, "Amount from line C"),
    money("lineD", 2, "D Line C x line 68030 / 12"),
    money("lineE", 2, "E Line C, or line D when line 68030 is entered"),
    percent("lineE_1", 2, nullptr, "Rate", "50"),
    money("lineH", 2, "H Amount from line 68020"),
    money("lineJ", 2, "J Part of line G taken from the pensioner's eligible pension income"),
    spouse(money("lineL", 2, "L Transferee's eligible pension income")),
    money("line68040_1", 3, "Amount from line 68040"),
    money("lineG_1", 3, "Amount from line G"),
    money("lineC_3", 3, "Amount from line C"),
    money("pensioner_line1", 3, "Pensioner's tax deducted before the split"),
    money("pensioner_line2", 3, "Amount from line 68050"),
    money("pensioner_line3", 3, "Pensioner's tax deducted after the split"),
    spouse(money("transferee_line1", 3, "Transferee's tax deducted before the split")),
    money("transferee_line2", 3, "Amount from line 68050"),
    money("transferee_line3", 3, "Transferee's tax deducted after the split"),
};

using F = FormT1032;

// Declared even while the form waits for its first use.
const Calc<F> kAlwaysCalcs[] = {
    {"split_rate", &F::split_rate_cal, {"lineC", "lineG"}},
};

const Calc<F> kCalcs[] = {
    {"last_name", &F::last_name_cal, {"ID+last_name"}},
    {"first_name", &F::first_name_cal, {"ID+first_name"}},
    {"SIN", &F::SIN_cal, {"ID+SIN"}},
    {"spouse_last_name", &F::spouse_last_name_cal, {"ID+last_name"}},
    {"spouse_first_name", &F::spouse_first_name_cal, {"ID+first_name"}},
    {"spouse_SIN", &F::spouse_SIN_cal, {"ID+SIN"}},
    {"line68020", &F::line68020_cal, {"T1WS+line31400_lineA"}},
    {"line68025", &F::line68025_cal, {"T4A+box128"}},
    {"lineA1", &F::lineA1_cal, {"line68020", "line68025"}},
    {"line68026", &F::line68026_cal, {"T1WS+line30100_line1", "T4A-RCA+box17"}},
    {"line68026_2", &F::line68026_2_cal, {"T1WS+line30100_line1", "line68025"}},
    {"line68026_3", &F::line68026_3_cal, {"line68026", "line68026_2"}},
    {"line68026_4", &F::line68026_4_cal, {"lineA1"}},
    {"lineB", &F::lineB_cal, {"line68026_3", "line68026_4"}},
    {"lineB_1", &F::lineB_1_cal, {"T1WS+line31400_lineA_1", "line68025", "line68026_3"}},
    {"lineC", &F::lineC_cal, {"lineA1", "lineB"}},
    {"lineC_1", &F::lineC_1_cal, {"lineC"}},
    {"lineC_2", &F::lineC_2_cal, {"T1WS+line31400_lineA_1", "line68025", "lineB_1"}},
    {"lineD", &F::lineD_cal, {"line68030", "lineC_1"}},
    {"lineD_1", &F::lineD_1_cal, {"line68030", "lineC_2"}},
    {"lineE", &F::lineE_cal, {"line68030", "lineC", "lineD"}},
    {"lineE_2", &F::lineE_2_cal, {"line68030", "lineC_2", "lineD_1"}},
    {"lineF", &F::lineF_cal, {"lineE", "lineE_1"}},
    {"lineF_1", &F::lineF_1_cal, {"lineE_2", "lineE_1"}},
    {"lineH", &F::lineH_cal, {"line68020"}},
    {"lineJ", &F::lineJ_cal, {"lineG", "lineB", "line68026_2", "lineC"}},
    {"lineK", &F::lineK_cal, {"lineH", "lineJ"}},
    {"lineL", &F::lineL_cal, {"T1+line11500", "T1+line12900", "T1WS+line31400_lineA"}},
    {"lineM_eligible", &F::lineM_eligible_cal,
     {"ID+DOB_year", "ID+spouse_DOB_year", "lineL", "T1WS+line31400_lineA_1", "line68026_2"}},
    {"lineM_eligible_internal", &F::lineM_eligible_internal_cal,
     {"ID+DOB_year", "ID+spouse_DOB_year", "lineL", "T1WS+line31400_lineA_1"}},
    {"lineM", &F::lineM_cal,
     {"lineM_eligible", "T1WS+line31400_lineA_1", "lineF_1", "lineG", "lineB_1", "lineC_2", "lineJ"}},
    {"lineM_internal", &F::lineM_internal_cal,
     {"lineM_eligible_internal", "T1WS+line31400_lineA_1", "lineF_1", "lineG", "lineB_1",
      "lineC_2", "lineJ"}},
    {"lineN", &F::lineN_cal, {"lineL", "lineM"}},
    {"line68040", &F::line68040_cal,
     {"T4A+pension_tax", "T4RIF+pension_tax", "T4RSP+pension_tax", "T4A-RCA+pension_tax", "lineB"}},
    {"line68040_1", &F::line68040_1_cal, {"line68040"}},
    {"lineG_1", &F::lineG_1_cal, {"lineG"}},
    {"lineC_3", &F::lineC_3_cal, {"lineC"}},
    {"line68050", &F::line68050_cal, {"lineC_3", "line68040_1", "lineG_1"}},
    {"pensioner_line1", &F::pensioner_line1_cal,
     {"ID+dec31_province_internal", "T1+line43700_before_pension_split",
      "T1+line43700_QC_before_pension_split"}},
    {"pensioner_line2", &F::pensioner_line2_cal, {"line68050"}},
    {"pensioner_line3", &F::pensioner_line3_cal, {"pensioner_line1", "pensioner_line2"}},
    {"transferee_line1", &F::transferee_line1_cal,
     {"ID+dec31_province_internal", "T1+line43700_before_pension_split",
      "T1+line43700_QC_before_pension_split"}},
    {"transferee_line2", &F::transferee_line2_cal, {"line68050"}},
    {"transferee_line3", &F::transferee_line3_cal, {"transferee_line1", "transferee_line2"}},
    {"line53440", &F::line53440_cal, {"lineM_eligible_internal", "lineG", "lineM_internal"}},
};

}  // namespace

// As a percent field it reads back as the fraction line G / line C.
void FormT1032::split_rate_cal() {
  const double c = amount("lineC");
  store(c != 0 ? amount("lineG") / c * 100 : 0);
}

void FormT1032::lineB_1_cal() {
  const double under65 = atLeastZero(amount("line31400_lineA_1", "T1WS") - amount("line68025"));
  store(std::min(atLeastZero(kAddedIncomeRoom - under65), amount("line68026_3")));
}

// The split amount less the share of it that comes from the amounts added
// on line B that only a pensioner of 65 or older counts.
void FormT1032::lineJ_cal() {
  const double g = amount("lineG");
  const double b = amount("lineB");
  const double c = amount("lineC");
  if (b == 0 || c == 0) return store(g);
  store(g - (b - amount("line68026_2")) / c * g);
}

// Read in the spouse's return: the spouse's own eligible pension income,
// when the spouse has any pension income at all.
void FormT1032::lineL_cal() {
  if (amount("line11500", "T1") == 0 && amount("line12900", "T1") == 0) return storeWhole(0);
  store(amount("line31400_lineA", "T1WS"));
}

bool FormT1032::ageRule() const {
  const int pensioner = static_cast<int>(amount("DOB_year", "ID"));
  const int transferee = static_cast<int>(amount("spouse_DOB_year", "ID"));
  if (pensioner == 0 || transferee == 0) return false;
  return amount("lineL") < kPensionAmount && currTaxYear - pensioner >= kPensionAge &&
         currTaxYear - transferee < kPensionAge;
}

void FormT1032::lineM_eligible_cal() {
  const bool lowIncome = amount("line31400_lineA_1", "T1WS") < kUnder65Income;
  storeWhole(ageRule() && (lowIncome || amount("line68026_2") != 0) ? 1 : 0);
}

// Under the age rule only the share of the split amount that the spouse
// could count under 65 is eligible; otherwise line J.
double FormT1032::transfereeShare(const char* eligible, bool cappedAtG) const {
  if (amount(eligible) != 1) return amount("lineJ");
  const double m = std::min(amount("lineG"), amount("lineF_1"));
  const double c2 = amount("lineC_2");
  if (c2 == 0) return 0;
  const double share = atLeastZero(m - amount("lineB_1") / c2 * m);
  return cappedAtG ? std::min(share, amount("lineG")) : share;
}

void FormT1032::line53440_cal() {
  const double g = amount("lineG");
  const double m = amount("lineM_internal");
  store(amount("lineM_eligible_internal") == 1 && g > m ? g - m : 0);
}

void FormT1032::line68040_cal() {
  double tax = total("T4A", "pension_tax") + total("T4RIF", "pension_tax") +
               total("T4RSP", "pension_tax");
  if (amount("lineB") != 0) tax += total("T4A-RCA", "pension_tax");
  store(tax);
}

void FormT1032::line68050_cal() {
  const double c = amount("lineC_3");
  storeWhole(c != 0 ? amount("line68040_1") * amount("lineG_1") / c : 0);
}

void FormT1032::pensioner_line1_cal() {
  store(residenceProvince() == "QC" ? amount("line43700_QC_before_pension_split", "T1")
                                      : amount("line43700_before_pension_split", "T1"));
}

bool FormT1032::form_validate(FieldData& f) {
  const double entry = leadingNumber(checkedEntry());
  if (nameOf(f) == "lineG" && entry != 0) {
    // The age rule needs both years: without them the split cannot be
    // worked out.
    if (getFieldValue("DOB_year", "ID").num() == 0) {
      setMsgBox("Enter your year of birth on form ID before you elect to split pension income.");
      return false;
    }
    if (getFieldValue("spouse_DOB_year", "ID").num() == 0) {
      setMsgBox(
          "Enter your spouse's year of birth on form ID before you elect to split pension income.");
      return false;
    }
  }
  if (nameOf(f) == "lineG" && entry > numValueOf(field("lineF"))) {
    setMsgBox("Line G cannot exceed line F.");
    return false;
  }
  if (nameOf(f) == "line68030" && entry >= 12) {
    setMsgBox("Line 68030 must be less than 12.");
    return false;
  }
  return true;
}

void FormT1032::add_fields() {
  FormData::add_fields();
  declare(kReadFields);
}

void FormT1032::add_internal_fields() { declare(kFields); }

const MethodTable& FormT1032::methods() const {
  static const MethodTable table = [] {
    MethodTable t = methodsOf<FormT1032>(kCalcs);
    for (const auto& c : kAlwaysCalcs) t.add(std::string(c.field) + "_cal", c.method);
    return t;
  }();
  return table;
}

class FormT1032s : public FormTypeOf<FormT1032> {
 public:
  FormT1032s() : FormTypeOf("T1032", "", true) {}
  void add_cal_srcs() override { declareSources<FormT1032>(*this, kAlwaysCalcs); }
  void add_internal_srcs() override { declareSources<FormT1032>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormT1032s)

}  // namespace ledger
