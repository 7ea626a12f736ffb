// T4 slip, statement of remuneration paid: one copy per slip. Besides the
// slip's boxes, each copy works out for itself what the schedules need one
// slip at a time: its CPP or QPP pensionable earnings and contributions (a
// CPP group and a Quebec group), its EI insurable earnings and premiums, its
// PPIP insurable earnings, the employment income of slips outside Quebec and
// the amounts tied to a self-employment statement by the employer number.
// Readers sum these over every copy.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/slips/SlipForm.h"

namespace ledger {

using namespace lines;

extern const SlipLayout kT4Layout;

class FormT4 : public SlipForm {
 public:
  FormT4() : SlipForm(kT4Layout) {}
  const MethodTable& methods() const override;

  void box14_1_cal();
  void line5554_cal();
  void line5554_1_cal();
  void CPPQPPContribution_cal();
  void line50340_cal() { withheldCapped("box16"); }
  void line50330_cal() { withheldCapped("box17"); }
  void line50339_cal();
  void line50329_cal();
  void line50339_RC381_cal();
  void line50329_RC381_cal();
  void line5548Count_cal() { storeWhole(quebecSlip() && anyEarnings() ? 1 : 0); }
  void line50339Count_cal();
  void line54780_cal();
  void EIpremium_cal();
  void line50270_cal();
  void line54493_cal();
  void line53450_cal() { store(amount("box22") != 0 ? amount("box78") : 0); }
  void line53470_cal();
  void box14noQC_cal();
  void box14noQC_1_cal();
  void PPIP_insurable_earning_cal();
  void PPIP_insurable_earning_QC_cal();
  void employerAmount_cal();

 private:
  bool exempt() const { return ticked("CPP_exempt"); }
  bool quebecProvince() const { return fieldTextIs("province", {}, "QC"); }
  // Counted in the Quebec group: province "QC" and not an RCMP member's slip.
  bool quebecSlip() const { return quebecProvince() && !ticked("RCMP"); }
  // Any of the earnings boxes the counts look at.
  bool anyEarnings() const;
  // box 26, or box 14 (with the claimed code 87) when box 26 is empty.
  double pensionable() const {
    return amount("box26") != 0 ? amount("box26") : amount("box14_1");
  }
  void withheldCapped(const char* box);
};

namespace {

using rows::money;
using rows::text;

// A value the copy works out for itself, on no page.
constexpr FieldSpec worked(const char* name) { return money(name, 0); }
constexpr FieldSpec count(const char* name) { return {name, kNumber, 0, nullptr, 0}; }

// Box 10: a province or territory, the United States, or elsewhere.
constexpr Choice kEmploymentProvinces[] = {
    {"NL", "NL Newfoundland and Labrador"}, {"PE", "PE Prince Edward Island"},
    {"NS", "NS Nova Scotia"},               {"NB", "NB New Brunswick"},
    {"QC", "QC Quebec"},                    {"ON", "ON Ontario"},
    {"MB", "MB Manitoba"},                  {"SK", "SK Saskatchewan"},
    {"AB", "AB Alberta"},                   {"BC", "BC British Columbia"},
    {"YT", "YT Yukon"},                     {"NT", "NT Northwest Territories"},
    {"NU", "NU Nunavut"},                   {"US", "US United States"},
    {"ZZ", "ZZ Other than Canada or the United States"},
};

// Box 29.
constexpr Choice kEmploymentCodes[] = {
    {"11", "11 Placement or employment agency"},
    {"12", "12 Driver of taxi or other passenger-carrying vehicle"},
    {"13", "13 Barber or hairdresser"},
    {"14", "14 Withdrawal from a prescribed salary deferral arrangement plan"},
    {"15", "15 Seasonal agricultural workers program"},
    {"16", "16 Detached employee - social security agreement"},
    {"17", "17 Fishers - self-employed"},
};

// The matching business or fishing statement, by its employer ID.
constexpr Choice kEmployerIds[] = {{"1", "1"}, {"2", "2"}, {"3", "3"}};

const FieldSpec kPage1[] = {
    text("employer_name1", 1, "Employer's name").under("Employer"),
    text("employer_name2", 1, "Employer's name (second line)"),
    text("employer_name3", 1, "Employer's name (third line)"),
    slipRows::yearText(),
    text("business_number", 1, "54 Employer's account number"),
    text("employee_last_name", 1, "Employee's last name").under("Employee"),
    text("employee_first_name", 1, "Employee's first name"),
    text("employee_initiales", 1, "Initials"),
    slipRows::sinCopy("SIN"),
    text("province", 1, "10 Province of employment").among(kEmploymentProvinces),
    text("CPP_exempt", 1, "28 Exempt: CPP/QPP").tick(),
    text("EI_exempt", 1, "28 Exempt: EI").tick(),
    text("PPIP_exempt", 1, "28 Exempt: PPIP").tick(),
    text("employment_code", 1, "29 Employment code").among(kEmploymentCodes),
    money("box14", 1, "14 Employment income").under("Amounts"),
    money("box16", 1, "16 Employee's CPP contributions"),
    money("box17", 1, "17 Employee's QPP contributions"),
    money("box18", 1, "18 Employee's EI premiums"),
    money("box20", 1, "20 RPP contributions"),
    money("box22", 1, "22 Income tax deducted"),
    money("box24", 1, "24 EI insurable earnings"),
    money("box26", 1, "26 CPP/QPP pensionable earnings"),
    money("box44", 1, "44 Union dues"),
    money("box46", 1, "46 Charitable donations"),
    text("box50", 1, "50 RPP or DPSP registration number"),
    money("box52", 1, "52 Pension adjustment"),
    money("box55", 1, "55 Employee's PPIP premiums"),
    money("box56", 1, "56 PPIP insurable earnings"),
    text("RCMP", 1, "Tick if you are an RCMP member: a Quebec slip counted with the CPP")
        .tick()
        .under("About this slip"),
    text("employer_id", 1, "Employer ID (1, 2 or 3) of the matching business or fishing statement")
        .among(kEmployerIds),
    text("box26_reduce", 1, "Tick to use box 14 for the pensionable earnings").tick(),
    text("CPP_withheld_on_tax_exempt_income", 1, "CPP contributions withheld on exempt income (code 71)"),
    text("EI_withheld_on_tax_exempt_income", 1, "EI premiums withheld on exempt income (code 71)"),
};

const FieldSpec kPage1AfterPairs[] = {
    text("voting_shares", 1, "Tick if the employee controls more than 40% of the employer's voting shares")
        .tick()
        .under("Employee's shares"),
};

const FieldSpec kPage0[] = {
    worked("line50270"),
    worked("line50330"),
    worked("line50340"),
    worked("line53450"),
    worked("line53470"),
    worked("line54493"),
    count("line5548Count"),
    worked("line50329"),
    worked("line50329_RC381"),
    count("line50339Count"),
    worked("line50339"),
    worked("line50339_RC381"),
    worked("line5554"),
    worked("line5554_1"),
    worked("line54780"),
    worked("CPPQPPContribution"),
    worked("EIpremium"),
    worked("box14noQC"),
    worked("box14noQC_1"),
    worked("PPIP_insurable_earning"),
    worked("PPIP_insurable_earning_QC"),
    worked("EI1"),
    worked("EI2"),
    worked("EI3"),
    worked("noLine5554_1"),
    worked("noLine5554_2"),
    worked("noLine5554_3"),
    worked("box14_1"),
};

// The codes of the other-information area, in the slip's order.
constexpr const char* kCodes[] = {"30", "31", "32", "33", "34", "36", "38", "39", "40", "41", "42",
                                  "43", "53", "66", "67", "69", "71", "74", "75", "77", "78", "79",
                                  "80", "81", "82", "83", "85", "86", "87", "88", "89"};
static_assert(std::size(kCodes) == 31, "the T4 has 31 other-information codes");

const SlipTickAdvice kTickAdvice[] = {
    {"CPP_exempt",
     "If you select this box, amounts from this T4 slip will not be used to calculate CPP over "
     "payment. For more detail, see S8."},
    {"EI_exempt",
     "If you select this box, amounts from this T4 slip will not be used to calculate EI over "
     "payment. For more detail, see form T2204."},
};

const SlipCodeAdvice kCodeAdvice[] = {
    {{"78", "79", "80"}, "Use form T2121 to calculate your net fishing income."},
    {{"81", "82", "83"},
     "Use form T2125 to calculate your net business income. Also, select the same Employer ID on "
     "this T4 and corresponding T2125."},
    {{"85"}, "Use form MEDICAL to enter premiums for private health services plans."},
};

// Earnings boxes that make a slip count in the Quebec or CPP slip counts.
constexpr const char* kCountedBoxes[] = {"box14", "box71", "box78", "box79",
                                         "box80", "box81", "box82", "box83"};

}  // namespace

const SlipLayout kT4Layout = {
    .download = true,
    .notes = true,
    .sinCopy = "SIN",
    .pairs = 6,
    .codeKind = SlipCodeKind::Number,
    .codes = kCodes,
    .page1 = kPage1,
    .page1AfterPairs = kPage1AfterPairs,
    .page0 = kPage0,
    .exclusive = {},
    .tickAdvice = kTickAdvice,
    .codeAdvice = kCodeAdvice,
    .printedWhen = nullptr,
};

// ------------------------------------------------------------- calculations

// Code 87 (emergency services volunteers) joins employment income when the
// volunteer amount is not claimed instead.
void FormT4::box14_1_cal() {
  const bool claimed = amount("line31220", "T1") != 0 || amount("line31240", "T1") != 0;
  store(amount("box14") + (claimed ? amount("box87") : 0));
}

// CPP pensionable earnings of the slip. Box 26 stands for them unless the
// slip also reports self-employment earnings through codes 78 to 83.
void FormT4::line5554_cal() {
  if (exempt()) return store(0);
  if (amount("box26") == 0) {
    double v = amount("box14_1");
    if (ticked("CPP_withheld_on_tax_exempt_income")) v += amount("box71");
    return store(v);
  }
  const double coded =
      amount("box78") + amount("box79") + amount("box81") + amount("box82") + amount("box83");
  store(coded == 0 ? amount("box26") : 0);
}

void FormT4::line5554_1_cal() {
  const double s = amount("box78") + amount("box79") + amount("box81");
  store(s != 0 && amount("box26") != 0 ? std::min(s, amount("box26")) : 0);
}

void FormT4::CPPQPPContribution_cal() {
  if (exempt()) return store(0);
  double v = amount("box16") + amount("box17");
  if (amount("box81") == 0 && v > amount("line5554")) v = amount("line5554");
  store(v);
}

void FormT4::withheldCapped(const char* box) {
  if (exempt()) return store(0);
  store(std::min(amount(box), amount("line5554") + amount("line5554_1")));
}

void FormT4::line50339_cal() {
  if (exempt() || quebecSlip() || amount("box16") == 0) return storeWhole(0);
  store(pensionable());
}

void FormT4::line50329_cal() {
  if (exempt() || !quebecSlip() || amount("box17") == 0) return storeWhole(0);
  store(pensionable());
}

void FormT4::line50339_RC381_cal() {
  if (exempt() || quebecSlip()) return storeWhole(0);
  const bool box26 = amount("box26") != 0 && !ticked("box26_reduce");
  store(box26 ? amount("box26") : amount("box14_1"));
}

// QPP pensionable earnings for the inter-provincial calculation: the slip's
// earnings up to the year's maximum for the months after the 18th birthday.
void FormT4::line50329_RC381_cal() {
  if (exempt()) return storeWhole(0);
  if (!quebecSlip() && amount("box17") == 0) return storeWhole(0);
  const double v = pensionable();
  const int adult = currTaxYear - 18;
  const int born = static_cast<int>(amount("DOB_year", "ID"));
  double months = 12;
  if (born > adult)
    months = 0;
  else if (born == adult)
    months = 12 - amount("DOB_month", "ID");
  const double limit = amount("CPPContributionLimit", "S8") / 12 * months;
  store(std::min(v, limit));
}

bool FormT4::anyEarnings() const {
  return std::any_of(std::begin(kCountedBoxes), std::end(kCountedBoxes),
                     [](const char* box) { return amount(box) != 0; });
}

// An empty province counts here only for an RCMP member's slip, although the
// CPP lines treat every slip outside Quebec as a CPP slip.
void FormT4::line50339Count_cal() {
  const bool cppGroup =
      (!fieldTextIs("province", {}, {}) && !fieldTextIs("province", {}, "QC")) || ticked("RCMP");
  storeWhole(cppGroup && anyEarnings() ? 1 : 0);
}

// EI insurable earnings of the slip.
void FormT4::line54780_cal() {
  const bool code11 = fieldTextIs("employment_code", {}, "11");
  double b = 0;
  if (ticked("EI_exempt")) {
    b = 0;
  } else if (amount("box24") != 0) {
    b = amount("box24");
  } else {
    const bool contributions = amount("box16") != 0 || amount("box17") != 0;
    if (amount("box14_1") == 0 && code11 && contributions && amount("box18") != 0)
      b = amount("box81");
    else
      b = amount("box14_1");
    if (ticked("EI_withheld_on_tax_exempt_income")) b += amount("box71");
  }
  // Self-employed earnings of code 81 are insurable only under the
  // Schedule 13 agreement.
  if (amount("box81") != 0 && !code11 && !ticked("agreement", "S13")) return storeWhole(0);
  store(b);
}

// A Quebec resident's PPIP premiums are claimed on Schedule 10, not with EI.
void FormT4::EIpremium_cal() {
  if (ticked("EI_exempt")) return store(0);
  const bool quebec = residenceProvince() == "QC";
  store(quebec ? amount("box18") : amount("box18") + amount("box55"));
}

void FormT4::line50270_cal() {
  if (!ticked("EI_exempt")) return store(amount("box55"));
  store(ticked("voting_shares") && ticked("agreement", "S13") ? amount("box55") : 0);
}

void FormT4::line54493_cal() {
  store(ticked("EI_exempt") && ticked("voting_shares") ? amount("box14_1") : 0);
}

void FormT4::line53470_cal() {
  double v = amount("box71");
  const bool withheld = amount("box16") != 0 || amount("box17") != 0 || amount("box18") != 0;
  if (fieldValue("employment_code").text() == "11" && amount("box14_1") == 0 && withheld)
    v += amount("box81");
  store(v);
}

void FormT4::box14noQC_cal() {
  if (quebecProvince()) return storeWhole(0);
  store(amount("box14_1") + amount("box71"));
}

void FormT4::box14noQC_1_cal() {
  if (quebecProvince()) return storeWhole(0);
  store(amount("box14_1"));
}

void FormT4::PPIP_insurable_earning_cal() {
  store(amount("box56") != 0 ? amount("box56") : amount("box14_1"));
}

void FormT4::PPIP_insurable_earning_QC_cal() {
  if (!quebecProvince()) return storeWhole(0);
  store(amount("PPIP_insurable_earning"));
}

// EI1 to EI3 and noLine5554_1 to noLine5554_3: the slip's amount under the
// employer number (the field's last digit) that ties it to a statement.
void FormT4::employerAmount_cal() {
  const std::string& name = nameOf(lineWorkedOut());
  const std::string id = name.substr(name.size() - 1);
  if (fieldValue("employer_id").text() != id) return storeWhole(0);
  store(name.rfind("EI", 0) == 0 ? amount("box18") : amount("line5554_1"));
}

namespace {

using F = FormT4;

#define LEDGER_T4_EMPLOYER(field, amountSource) \
  {field, &F::employerAmount_cal, {amountSource, "employer_id"}}

const Calc<F> kCalcs[] = {
    {"box14_1", &F::box14_1_cal, {"box14", "box87", "T1+line31220", "T1+line31240"}},
    {"line5554", &F::line5554_cal,
     {"CPP_exempt", "box26", "box14_1", "box71", "CPP_withheld_on_tax_exempt_income", "box78",
      "box79", "box81", "box82", "box83"}},
    // Codes 82 and 83 are declared too, although only 78, 79 and 81 count.
    {"line5554_1", &F::line5554_1_cal, {"box78", "box79", "box81", "box26", "box82", "box83"}},
    {"CPPQPPContribution", &F::CPPQPPContribution_cal,
     {"CPP_exempt", "box16", "box17", "box81", "line5554"}},
    {"line50340", &F::line50340_cal, {"CPP_exempt", "box16", "line5554", "line5554_1", "box81"}},
    {"line50330", &F::line50330_cal, {"CPP_exempt", "box17", "line5554", "line5554_1"}},
    {"line50339", &F::line50339_cal,
     {"CPP_exempt", "province", "RCMP", "box16", "box26", "box14_1"}},
    {"line50329", &F::line50329_cal,
     {"CPP_exempt", "province", "RCMP", "box17", "box26", "box14_1"}},
    {"line50339_RC381", &F::line50339_RC381_cal,
     {"CPP_exempt", "province", "RCMP", "box26", "box26_reduce", "box14_1"}},
    {"line50329_RC381", &F::line50329_RC381_cal,
     {"CPP_exempt", "province", "RCMP", "box17", "box26", "box14_1", "ID+DOB_year", "ID+DOB_month",
      "S8+CPPContributionLimit"}},
    {"line5548Count", &F::line5548Count_cal,
     {"province", "RCMP", "box14", "box71", "box78", "box79", "box80", "box81", "box82", "box83"}},
    {"line50339Count", &F::line50339Count_cal,
     {"province", "RCMP", "box14", "box71", "box78", "box79", "box80", "box81", "box82", "box83"}},
    {"line54780", &F::line54780_cal,
     {"EI_exempt", "box24", "box14_1", "employment_code", "box16", "box17", "box18", "box81",
      "EI_withheld_on_tax_exempt_income", "box71", "S13+agreement"}},
    {"EIpremium", &F::EIpremium_cal, {"EI_exempt", "box18", "box55", "ID+dec31_province_internal"}},
    {"line50270", &F::line50270_cal, {"box55", "EI_exempt", "voting_shares", "S13+agreement"}},
    {"line54493", &F::line54493_cal, {"box14_1", "EI_exempt", "voting_shares"}},
    {"line53450", &F::line53450_cal, {"box78", "box22"}},
    {"line53470", &F::line53470_cal,
     {"box71", "box81", "employment_code", "box14_1", "box16", "box17", "box18"}},
    {"box14noQC", &F::box14noQC_cal, {"province", "box14_1", "box71"}},
    {"box14noQC_1", &F::box14noQC_1_cal, {"province", "box14_1"}},
    {"PPIP_insurable_earning", &F::PPIP_insurable_earning_cal, {"box56", "box14_1"}},
    {"PPIP_insurable_earning_QC", &F::PPIP_insurable_earning_QC_cal,
     {"PPIP_insurable_earning", "province"}},
    LEDGER_T4_EMPLOYER("EI1", "box18"),
    LEDGER_T4_EMPLOYER("EI2", "box18"),
    LEDGER_T4_EMPLOYER("EI3", "box18"),
    LEDGER_T4_EMPLOYER("noLine5554_1", "line5554_1"),
    LEDGER_T4_EMPLOYER("noLine5554_2", "line5554_1"),
    LEDGER_T4_EMPLOYER("noLine5554_3", "line5554_1"),
};

#undef LEDGER_T4_EMPLOYER

}  // namespace

const MethodTable& FormT4::methods() const {
  static const MethodTable t = slipMethods<F>(kT4Layout, kCalcs);
  return t;
}

class FormT4s : public SlipForms<FormT4> {
 public:
  FormT4s() : SlipForms("T4", kT4Layout, kCalcs) {}
};

LEDGER_FORM_FACTORY(FormT4s)

}  // namespace ledger
