// The T1 return: its fields, start value, entry checks and reactions to a
// user change. The calculated lines live in the section files
// (FormT1_Income.cpp, FormT1_Credits.cpp, FormT1_Tax.cpp).
#include "forms/federal/FormT1.h"

#include <array>

#include "engine/Access.h"
#include "engine/Engine.h"
#include "engine/FieldTypes.h"
#include "engine/Helpers.h"
#include "engine/OptionBoxes.h"
#include "forms/Registry.h"
#include "forms/federal/LineReads.h"

namespace ledger {

namespace {

// Row builders for the field table: money with 2 decimals, whole-dollar money
// (declared with decimals "0"), text, and the spouse variants whose sources
// are read in the other return.
constexpr FieldSpec M(const char* n, int page, const char* def = nullptr,
                      const char* label = nullptr) {
  return {n, kMoney, 0, nullptr, page, def, label};
}
constexpr FieldSpec W(const char* n, int page, const char* def = nullptr,
                      const char* label = nullptr) {
  return {n, kMoney, 0, "0", page, def, label};
}
constexpr FieldSpec T(const char* n, int page, const char* def = nullptr,
                      const char* label = nullptr) {
  return {n, kText, 0, nullptr, page, def, label};
}
constexpr FieldSpec spouse(FieldSpec s) {
  s.spouse = true;
  return s;
}
constexpr FieldSpec P(const char* n, int page, const char* dec, const char* def) {
  return {n, kPercent, 0, dec, page, def};
}

const FieldSpec kFields[] = {
    // ---- working fields, on no page
    spouse(W("line11500_1", 0)),
    M("line11500_under65", 0),
    spouse(W("line12900_1", 0)),
    spouse(W("line13000_1", 0)),
    spouse(M("line14500_1", 0)),
    M("line14500_2", 0),
    M("adjusted_line11700", 0),
    M("line15000_0", 0),
    M("line15000_2", 0),
    M("line23600_1", 0),
    M("line23600_negative", 0),
    M("line24500", 0),
    M("line45200_internal", 0),
    spouse(M("spouse_pension_tax", 0)),
    M("line43700_QC_before_pension_split", 0),
    M("line43700_before_pension_split", 0),
    M("line23400_TOSI", 0),
    M("line23600_TOSI", 0),
    M("foreignCreditEntitle", 0),
    {"disability_child", kNumber, 0, nullptr, 0},
    spouse(T("spouse_claim30300", 0)),
    M("line1", 0),
    spouse(M("spouse_lineG_T1032", 0)),
    spouse(M("spouse_lineN_T1032", 0)),
    M("line33500_noSpouse", 0),
    M("line31800_dependent", 0),
    M("basic_federal_tax", 0),

    // ---- page 1: total income
    W("line10100", 1, nullptr, "10100 Employment income"),
    W("line10120", 1, nullptr, "10120 Commissions included in line 10100"),
    W("line10130", 1, nullptr, "10130 Wage-loss replacement contributions"),
    W("line10400", 1, nullptr, "10400 Other employment income"),
    W("line10105", 1, nullptr, "10105 Tax-exempt income for emergency services volunteers"),
    W("line11300", 1, nullptr, "11300 Old age security pension"),
    W("line11400", 1, nullptr, "11400 CPP or QPP benefits"),
    M("line11410", 1, nullptr, "11410 Disability benefits included in line 11400"),
    W("line11500", 1, nullptr, "11500 Other pensions and superannuation"),
    spouse(W("line11600", 1, nullptr, "11600 Elected split-pension amount")),
    W("line11700", 1, nullptr, "11700 Universal child care benefit"),
    W("line11701", 1, nullptr, "11701 Universal child care benefit designated to a dependant"),
    W("line11900", 1, nullptr, "11900 Employment insurance and other benefits"),
    W("line11905", 1, nullptr, "11905 Employment insurance maternity and parental benefits"),
    W("line12000", 1, nullptr,
      "12000 Taxable amount of dividends from taxable Canadian corporations"),
    W("line12010", 1, nullptr, "12010 Taxable amount of dividends other than eligible dividends"),
    W("line12100", 1, nullptr, "12100 Interest and other investment income"),
    W("line12200", 1, nullptr, "12200 Net partnership income of a limited or non-active partner"),
    W("line12500", 1, nullptr, "12500 Registered disability savings plan income"),
    W("line12599", 1, nullptr, "12599 Gross rental income"),
    W("line12600", 1, nullptr, "12600 Net rental income"),
    W("line12700", 1, nullptr, "12700 Taxable capital gains"),
    W("line12799", 1, nullptr, "12799 Support payments received"),
    W("line12800", 1, nullptr, "12800 Support payments, taxable amount"),
    W("line12900", 1, nullptr, "12900 RRSP income"),
    T("other_income", 1),
    W("line13000", 1, nullptr, "13000 Other income"),
    W("line13010", 1, nullptr,
      "13010 Taxable scholarships, fellowships, bursaries and artists' project grants"),
    W("line13499", 1, nullptr, "13499 Gross business income"),
    W("line13500", 1, nullptr, "13500 Net business income"),
    W("line13699", 1, nullptr, "13699 Gross professional income"),
    W("line13700", 1, nullptr, "13700 Net professional income"),
    W("line13899", 1, nullptr, "13899 Gross commission income"),
    W("line13900", 1, nullptr, "13900 Net commission income"),
    W("line14099", 1, nullptr, "14099 Gross farming income"),
    W("line14100", 1, nullptr, "14100 Net farming income"),
    W("line14299", 1, nullptr, "14299 Gross fishing income"),
    W("line14300", 1, nullptr, "14300 Net fishing income"),
    W("line14400", 1, nullptr, "14400 Workers' compensation benefits"),
    W("line14500", 1, nullptr, "14500 Social assistance payments"),
    W("line14600", 1, nullptr, "14600 Net federal supplements"),
    M("line14700_1", 1),
    M("line14700", 1, nullptr, "14700 Add lines 14400, 14500 and 14600"),
    W("line15000", 1, nullptr, "15000 Total income"),

    // ---- page 2: net income and taxable income
    M("line15000_1", 2),
    W("line20600", 2, nullptr, "20600 Pension adjustment"),
    W("line20700", 2, nullptr, "20700 Registered pension plan deduction"),
    W("line20800", 2, nullptr, "20800 RRSP deduction"),
    W("line20810", 2, nullptr, "20810 Pooled registered pension plan employer contributions"),
    W("line21000", 2, nullptr, "21000 Deduction for elected split-pension amount"),
    W("line21200", 2, nullptr, "21200 Annual union, professional or like dues"),
    W("line21300", 2, nullptr, "21300 Universal child care benefit repayment"),
    W("line21400", 2, nullptr, "21400 Child care expenses"),
    W("line21500", 2, nullptr, "21500 Disability supports deduction"),
    W("line21699", 2, nullptr, "21699 Business investment loss, gross"),
    W("line21700", 2, nullptr, "21700 Allowable business investment loss"),
    W("line21900", 2, nullptr, "21900 Moving expenses"),
    W("line21999", 2, nullptr, "21999 Support payments made"),
    W("line22000", 2, nullptr, "22000 Support payments, allowable deduction"),
    W("line22100", 2, nullptr, "22100 Carrying charges and interest expenses"),
    M("line22200", 2, nullptr,
      "22200 Deduction for CPP or QPP contributions on self-employment and other earnings"),
    M("line22215", 2, nullptr,
      "22215 Deduction for enhanced CPP or QPP contributions on employment income"),
    M("line22300", 2, nullptr,
      "22300 Deduction for provincial parental insurance plan premiums on self-employment income"),
    W("line22400", 2, nullptr, "22400 Exploration and development expenses"),
    W("line22900", 2, nullptr, "22900 Other employment expenses"),
    W("line23100", 2, nullptr, "23100 Clergy residence deduction"),
    T("other_deductions", 2),
    W("line23200", 2, nullptr, "23200 Other deductions"),
    M("line23300", 2, nullptr, "23300 Total deductions"),
    M("line23300_1", 2),
    M("line23400", 2, nullptr, "23400 Net income before adjustments"),
    M("line23500", 2, nullptr, "23500 Social benefits repayment"),
    M("line23600", 2, nullptr, "23600 Net income"),
    W("line24400", 2, nullptr, "24400 Canadian Armed Forces personnel and police deduction"),
    W("line24900", 2, nullptr, "24900 Security options deductions"),
    W("line25000", 2, nullptr, "25000 Other payments deduction"),
    W("line25100", 2, nullptr, "25100 Limited partnership losses of other years"),
    W("line25200", 2, nullptr, "25200 Non-capital losses of other years"),
    W("line25300", 2, nullptr, "25300 Net capital losses of other years"),
    W("line25400", 2, nullptr, "25400 Capital gains deduction"),
    W("line25500", 2, nullptr, "25500 Northern residents deductions"),
    T("additional_deductions", 2),
    W("line25600", 2, nullptr, "25600 Additional deductions"),
    M("line25700", 2, nullptr, "25700 Total of lines 24400 to 25600"),
    M("line25700_1", 2),
    W("line26000", 2, nullptr, "26000 Taxable income"),

    // ---- page 3: non-refundable tax credits
    W("line30000", 3, "0"),
    W("line30100", 3),
    M("line30300_1", 3),
    W("line30300", 3),
    T("claim30300", 3),
    W("line30425", 3),
    M("line30400_1", 3),
    W("line30400", 3),
    W("line30450", 3),
    {"line30499", kNumber, 0, "0", 3},
    W("line30500", 3),
    M("line30800", 3),
    M("line31000", 3),
    M("line31200", 3),
    M("line31217", 3),
    M("line31220", 3),
    M("line31240", 3),
    M("line31260", 3),
    M("line31285", 3),
    M("line31270", 3),
    M("line31205", 3),
    M("line31210", 3),
    M("line31215", 3),
    W("line31300", 3),
    W("line31400", 3),
    W("line31600", 3),
    T("claim31600", 3),
    W("line31800", 3),
    W("line31900", 3),
    W("line32300", 3),
    W("line32400", 3),
    W("line32600", 3),
    W("line33099", 3),
    M("line33099_1", 3),
    M("line33099_2", 3),
    W("line33199", 3),
    M("line33200_1", 3),
    W("line33200", 3),
    W("line33500", 3),
    P("line31", 3, nullptr, "15"),
    P("line34_QC", 3, nullptr, "15"),
    W("line33800", 3),
    W("line34900", 3),
    W("line35000", 3),

    // ---- page 4: federal tax
    M("line35", 4),
    M("line38_QC", 4),
};

// The federal bracket chart of the year, declared between line 38 and line 43
// of page 4: per column its income (line 1), threshold (2), income above the
// threshold (3), rate (4), tax on that income (5), tax below the threshold (6)
// and the column's tax (7).
struct Bracket {
  const char* threshold;
  const char* rateDecimals;
  const char* rate;
  const char* taxBelow;
};
constexpr Bracket kBrackets[] = {{"0", "0", "15", "0"},
                                 {"47630", "1", "20.5", "7145"},
                                 {"95259", "0", "26", "16908"},
                                 {"147667", "0", "29", "30535"},
                                 {"210371", "0", "33", "48719"}};
constexpr int kChartPage = 4;
constexpr int kChartLines = 7;

const FieldSpec kFieldsAfterChart[] = {
    M("line43", 4),
    M("line46_QC", 4),
    M("line40424", 4),
    M("line40400", 4),
    M("line40400_1", 4),
    M("line35000_1", 4),
    M("line40425", 4),
    M("line40427", 4),
    M("line49", 4),
    M("line49_1", 4),
    M("line52_QC", 4),
    M("line52_1_QC", 4),
    M("line42900", 4),
    M("federal_surtax_outside", 4),
    M("line40500", 4),
    M("line40600", 4),
    M("federal_logging_tax_credit", 4),
    W("line40900", 4),
    M("line41000", 4),
    M("line41200", 4),
    W("line41300", 4),
    M("line41400", 4),
    M("line41600", 4),
    M("line41600_1", 4),
    M("line41700", 4),
    M("line41500", 4),
    M("line41800", 4),
    M("line42000", 4),

    // ---- page 5: net federal tax, refundable credits, refund, signature
    M("line42000_1", 5),
    M("line42100", 5),
    M("line42120", 5),
    M("line42200", 5),
    M("line42800_QC", 5),
    M("line42800", 5),
    M("line43200", 5),
    M("line43500", 5),
    M("line43700_QC", 5),
    M("line43800_QC", 5),
    M("line43900_1_QC", 5),
    M("line43900_QC", 5),
    M("line44000_QC", 5),
    M("line45000_QC", 5),
    M("lineB_QC", 5),
    M("line45100_1_QC", 5),
    M("line45100_QC", 5),
    M("line45200_QC", 5),
    M("line45400_QC", 5),
    M("line45600_QC", 5),
    M("line45700_QC", 5),
    M("line47600_QC", 5),
    M("line43700", 5),
    M("line44000", 5, "0"),
    M("line44100", 5),
    M("line44800", 5),
    M("line45110", 5),
    M("line45000", 5),
    M("line45200", 5),
    M("line45300", 5),
    M("line45400", 5),
    M("line45600", 5),
    M("line45700", 5),
    M("line46800", 5),
    M("line46900", 5),
    M("line47600", 5),
    M("line47900", 5),
    M("line48200", 5),
    M("line48200_1", 5),
    M("line48400_48500", 5),
    M("line48400", 5),
    M("line48500", 5),
    M("line486", 5),
    M("ON_fund1", 5),
    M("line46500", 5),
    M("line46600", 5),
    {"telephone", kPhone, 0, nullptr, 5},
    T("date", 5),
    T("fee_yes", 5),
    T("fee_no", 5),
    T("pro_name", 5),
    {"pro_telephone", kPhone, 0, nullptr, 5},
    T("efile_number", 5),
    T("line48700", 5, ""),
    T("line48800", 5, ""),
};

static_assert(std::size(kFields) + std::size(kBrackets) * kChartLines +
                      std::size(kFieldsAfterChart) ==
                  277,
              "the T1 declares 277 fields");


bool ticked(const Value& v) { return !v.text().empty(); }

}  // namespace

void FormT1::add_fields() {
  FormData::add_fields();
  declare(kFields);
  pageNum = kChartPage;
  for (std::size_t c = 0; c < std::size(kBrackets); ++c) {
    const Bracket& b = kBrackets[c];
    const std::string col = "col" + std::to_string(c + 1) + "_line";
    new_field(col + "1", kMoney);
    new_field(col + "2", kMoney, 0, nullptr, b.threshold);
    new_field(col + "3", kMoney);
    new_field(col + "4", kPercent, 0, b.rateDecimals, b.rate);
    new_field(col + "5", kMoney);
    new_field(col + "6", kMoney, 0, nullptr, b.taxBelow);
    new_field(col + "7", kMoney);
  }
  declare(kFieldsAfterChart);
}

// Where an entry of another form is held down by a line of this return, the
// entry and the amount written in its place ("entry;written"), so that the
// entry comes back once the line allows it again. Emptied with the return.
// Free text: the record is the program's own, not an entry, and is saved
// with the file as it stands.
void FormT1::add_internal_fields() {
  for (const char* record : {"held_T936_line68110", "held_T691_line2", "held_T691_line14",
                             "held_T1_line43800_QC", "held_APPENDIX_medicalToSpouse"})
    new_field(record, kText, kFreeText);
}

// Each of these lines holds an entry down as it calculates (outside batch
// work): calculating them again applies the limits to what a file brought.
void FormT1::applyLimits() {
  for (const char* line : {"line13000", "line22100", "line33099", "line43700_QC"})
    if (FieldData* f = field(line)) f->calculate();
}

void FormT1::init_value() {
  // The basic personal amount of the year.
  if (FieldData* f = field("line30000")) f->setFieldValue("12069");
}

bool FormT1::form_validate(FieldData& f) {
  const std::string& name = f.fieldName;
  if (name == "line11600") {
    if (lines::enteredAmount() != 0 && engine().taxpayerNumber == 1) {
      setMsgBox(
          "To claim line 11600, you must first add your spouse tax return (as joint spousal tax "
          "returns).\nAdd form T1032 in your spouse's tax return to split his/her pension income "
          "to you.");
      return false;
    }
  } else if (name == "line11700") {
    if (lines::enteredAmount() != 0 &&
        (ticked(getFieldValue("married", "ID")) || ticked(getFieldValue("common_law", "ID"))) &&
        getFieldValue("spouse_UCCB", "ID").num() != 0) {
      setMsgBox(
          "You can't claim UCCB since your spouse has claimed it.\nUCCB claimed by spouse can be "
          "found in chart \"Information about your spouse or common-law partner\" on form ID.");
      return false;
    }
  } else if (name == "line31270") {
    if (lines::enteredAmount() > 5000) {
      setMsgBox("Line 31270 can't be greater than $5,000.");
      return false;
    }
  }
  return true;
}

void FormT1::Form_Change(FieldData& f) {
  const std::string& name = f.fieldName;
  Engine& e = engine();

  // Only one of the two returns of a couple claims the credit.
  if (name == "claim30300" && !f.value.empty() && e.taxpayerNumber > 1) {
    const std::string other = std::to_string(getSavedTaxpayer());
    if (ticked(getFieldValue("claim30300", "T1", std::string("0"), other))) {
      MsgBox("You cannot claim the credit since your spouse has claimed. (form S1)");
      f.setFieldValue("");
    }
  }

  if (name == "claim31600") {
    const std::string v = f.value;
    setFieldValue(v, "line38103_yes", "S6", std::string("0"));
    if (!v.empty()) setFieldValue("", "line38103_no", "S6", std::string("0"));
  }

  // Lines 31220 and 31240 exclude each other: the later entry wins.
  if (name == "line31220" && f.numValue != 0) {
    if (FieldData* o = field("line31240"); o && o->numValue != 0) o->setFieldValue("");
  }
  if (name == "line31240" && f.numValue != 0) {
    if (FieldData* o = field("line31220"); o && o->numValue != 0) o->setFieldValue("");
  }

  optionBox("fee_yes", "fee_no", f);
}

namespace {

// The calculated fields of every section, in declaration order.
std::array<std::span<const Calc<FormT1>>, 3> sections() {
  return {t1IncomeCalcs(), t1CreditCalcs(), t1TaxCalcs()};
}

}  // namespace

const MethodTable& FormT1::methods() const {
  static const MethodTable table = [] {
    MethodTable t;
    for (auto calcs : sections())
      for (const auto& c : calcs) t.add(std::string(c.field) + "_cal", c.method);
    return t;
  }();
  return table;
}

void FormT1s::add_cal_srcs() {
  for (auto calcs : sections()) declareSources<FormT1>(*this, calcs);
}

LEDGER_FORM_FACTORY(FormT1s)

}  // namespace ledger
