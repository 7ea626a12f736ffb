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
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"

namespace ledger {

namespace {

using rows::money;
using rows::wholeMoney;
using rows::percent;
using rows::text;
using rows::spouse;

const FieldSpec kFields[] = {
    // ---- working fields, on no page
    spouse(wholeMoney("line11500_1", 0)),
    money("line11500_under65", 0),
    spouse(wholeMoney("line12900_1", 0)),
    spouse(wholeMoney("line13000_1", 0)),
    spouse(money("line14500_1", 0)),
    money("line14500_2", 0),
    money("adjusted_line11700", 0),
    money("line15000_0", 0),
    money("line15000_2", 0),
    money("line23600_1", 0),
    money("line23600_negative", 0),
    money("line24500", 0),
    money("line45200_internal", 0),
    spouse(money("spouse_pension_tax", 0)),
    money("line43700_QC_before_pension_split", 0),
    money("line43700_before_pension_split", 0),
    money("line23400_TOSI", 0),
    money("line23600_TOSI", 0),
    money("foreignCreditEntitle", 0),
    {"disability_child", kNumber, 0, nullptr, 0},
    spouse(text("spouse_claim30300", 0)),
    money("line1", 0),
    spouse(money("spouse_lineG_T1032", 0)),
    spouse(money("spouse_lineN_T1032", 0)),
    money("line33500_noSpouse", 0),
    money("line31800_dependent", 0),
    money("basic_federal_tax", 0),

    // ---- page 1: total income
    wholeMoney("line10100", 1, "10100 Employment income"),
    wholeMoney("line10120", 1, "10120 Commissions included in line 10100"),
    wholeMoney("line10130", 1, "10130 Wage-loss replacement contributions"),
    wholeMoney("line10400", 1, "10400 Other employment income"),
    wholeMoney("line10105", 1, "10105 Tax-exempt income for emergency services volunteers"),
    wholeMoney("line11300", 1, "11300 Old age security pension"),
    wholeMoney("line11400", 1, "11400 CPP or QPP benefits"),
    money("line11410", 1, "11410 Disability benefits included in line 11400"),
    wholeMoney("line11500", 1, "11500 Other pensions and superannuation"),
    spouse(wholeMoney("line11600", 1, "11600 Elected split-pension amount")),
    wholeMoney("line11700", 1, "11700 Universal child care benefit"),
    wholeMoney("line11701", 1, "11701 Universal child care benefit designated to a dependant"),
    wholeMoney("line11900", 1, "11900 Employment insurance and other benefits"),
    wholeMoney("line11905", 1, "11905 Employment insurance maternity and parental benefits"),
    wholeMoney("line12000", 1, "12000 Taxable amount of dividends from taxable Canadian corporations"),
    wholeMoney("line12010", 1, "12010 Taxable amount of dividends other than eligible dividends"),
    wholeMoney("line12100", 1, "12100 Interest and other investment income"),
    wholeMoney("line12200", 1, "12200 Net partnership income of a limited or non-active partner"),
    wholeMoney("line12500", 1, "12500 Registered disability savings plan income"),
    wholeMoney("line12599", 1, "12599 Gross rental income"),
    wholeMoney("line12600", 1, "12600 Net rental income"),
    wholeMoney("line12700", 1, "12700 Taxable capital gains"),
    wholeMoney("line12799", 1, "12799 Support payments received"),
    wholeMoney("line12800", 1, "12800 Support payments, taxable amount"),
    wholeMoney("line12900", 1, "12900 RRSP income"),
    text("other_income", 1),
    wholeMoney("line13000", 1, "13000 Other income"),
    wholeMoney("line13010", 1, "13010 Taxable scholarships, fellowships, bursaries and artists' project grants"),
    wholeMoney("line13499", 1, "13499 Gross business income"),
    wholeMoney("line13500", 1, "13500 Net business income"),
    wholeMoney("line13699", 1, "13699 Gross professional income"),
    wholeMoney("line13700", 1, "13700 Net professional income"),
    wholeMoney("line13899", 1, "13899 Gross commission income"),
    wholeMoney("line13900", 1, "13900 Net commission income"),
    wholeMoney("line14099", 1, "14099 Gross farming income"),
    wholeMoney("line14100", 1, "14100 Net farming income"),
    wholeMoney("line14299", 1, "14299 Gross fishing income"),
    wholeMoney("line14300", 1, "14300 Net fishing income"),
    wholeMoney("line14400", 1, "14400 Workers' compensation benefits"),
    wholeMoney("line14500", 1, "14500 Social assistance payments"),
    wholeMoney("line14600", 1, "14600 Net federal supplements"),
    money("line14700_1", 1),
    money("line14700", 1, "14700 Add lines 14400, 14500 and 14600"),
    wholeMoney("line15000", 1, "15000 Total income"),

    // ---- page 2: net income and taxable income
    money("line15000_1", 2),
    wholeMoney("line20600", 2, "20600 Pension adjustment"),
    wholeMoney("line20700", 2, "20700 Registered pension plan deduction"),
    wholeMoney("line20800", 2, "20800 RRSP deduction"),
    wholeMoney("line20810", 2, "20810 Pooled registered pension plan employer contributions"),
    wholeMoney("line21000", 2, "21000 Deduction for elected split-pension amount"),
    wholeMoney("line21200", 2, "21200 Annual union, professional or like dues"),
    wholeMoney("line21300", 2, "21300 Universal child care benefit repayment"),
    wholeMoney("line21400", 2, "21400 Child care expenses"),
    wholeMoney("line21500", 2, "21500 Disability supports deduction"),
    wholeMoney("line21699", 2, "21699 Business investment loss, gross"),
    wholeMoney("line21700", 2, "21700 Allowable business investment loss"),
    wholeMoney("line21900", 2, "21900 Moving expenses"),
    wholeMoney("line21999", 2, "21999 Support payments made"),
    wholeMoney("line22000", 2, "22000 Support payments, allowable deduction"),
    wholeMoney("line22100", 2, "22100 Carrying charges and interest expenses"),
    money("line22200", 2, "22200 Deduction for CPP or QPP contributions on self-employment and other earnings"),
    money("line22215", 2, "22215 Deduction for enhanced CPP or QPP contributions on employment income"),
    money("line22300", 2, "22300 Deduction for provincial parental insurance plan premiums on self-employment income"),
    wholeMoney("line22400", 2, "22400 Exploration and development expenses"),
    wholeMoney("line22900", 2, "22900 Other employment expenses"),
    wholeMoney("line23100", 2, "23100 Clergy residence deduction"),
    text("other_deductions", 2),
    wholeMoney("line23200", 2, "23200 Other deductions"),
    money("line23300", 2, "23300 Total deductions"),
    money("line23300_1", 2),
    money("line23400", 2, "23400 Net income before adjustments"),
    money("line23500", 2, "23500 Social benefits repayment"),
    money("line23600", 2, "23600 Net income"),
    wholeMoney("line24400", 2, "24400 Canadian Armed Forces personnel and police deduction"),
    wholeMoney("line24900", 2, "24900 Security options deductions"),
    wholeMoney("line25000", 2, "25000 Other payments deduction"),
    wholeMoney("line25100", 2, "25100 Limited partnership losses of other years"),
    wholeMoney("line25200", 2, "25200 Non-capital losses of other years"),
    wholeMoney("line25300", 2, "25300 Net capital losses of other years"),
    wholeMoney("line25400", 2, "25400 Capital gains deduction"),
    wholeMoney("line25500", 2, "25500 Northern residents deductions"),
    text("additional_deductions", 2),
    wholeMoney("line25600", 2, "25600 Additional deductions"),
    money("line25700", 2, "25700 Total of lines 24400 to 25600"),
    money("line25700_1", 2),
    wholeMoney("line26000", 2, "26000 Taxable income"),

    // ---- page 3: non-refundable tax credits
    wholeMoney("line30000", 3, nullptr, "0"),
    wholeMoney("line30100", 3),
    money("line30300_1", 3),
    wholeMoney("line30300", 3),
    text("claim30300", 3),
    wholeMoney("line30425", 3),
    money("line30400_1", 3),
    wholeMoney("line30400", 3),
    wholeMoney("line30450", 3),
    {"line30499", kNumber, 0, "0", 3},
    wholeMoney("line30500", 3),
    money("line30800", 3),
    money("line31000", 3),
    money("line31200", 3),
    money("line31217", 3),
    money("line31220", 3),
    money("line31240", 3),
    money("line31260", 3),
    money("line31285", 3),
    money("line31270", 3),
    money("line31205", 3),
    money("line31210", 3),
    money("line31215", 3),
    wholeMoney("line31300", 3),
    wholeMoney("line31400", 3),
    wholeMoney("line31600", 3),
    text("claim31600", 3),
    wholeMoney("line31800", 3),
    wholeMoney("line31900", 3),
    wholeMoney("line32300", 3),
    wholeMoney("line32400", 3),
    wholeMoney("line32600", 3),
    wholeMoney("line33099", 3),
    money("line33099_1", 3),
    money("line33099_2", 3),
    wholeMoney("line33199", 3),
    money("line33200_1", 3),
    wholeMoney("line33200", 3),
    wholeMoney("line33500", 3),
    percent("line31", 3, nullptr, nullptr, "15"),
    percent("line34_QC", 3, nullptr, nullptr, "15"),
    wholeMoney("line33800", 3),
    wholeMoney("line34900", 3),
    wholeMoney("line35000", 3),

    // ---- page 4: federal tax
    money("line35", 4),
    money("line38_QC", 4),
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
    money("line43", 4),
    money("line46_QC", 4),
    money("line40424", 4),
    money("line40400", 4),
    money("line40400_1", 4),
    money("line35000_1", 4),
    money("line40425", 4),
    money("line40427", 4),
    money("line49", 4),
    money("line49_1", 4),
    money("line52_QC", 4),
    money("line52_1_QC", 4),
    money("line42900", 4),
    money("federal_surtax_outside", 4),
    money("line40500", 4),
    money("line40600", 4),
    money("federal_logging_tax_credit", 4),
    wholeMoney("line40900", 4),
    money("line41000", 4),
    money("line41200", 4),
    wholeMoney("line41300", 4),
    money("line41400", 4),
    money("line41600", 4),
    money("line41600_1", 4),
    money("line41700", 4),
    money("line41500", 4),
    money("line41800", 4),
    money("line42000", 4),

    // ---- page 5: net federal tax, refundable credits, refund, signature
    money("line42000_1", 5),
    money("line42100", 5),
    money("line42120", 5),
    money("line42200", 5),
    money("line42800_QC", 5),
    money("line42800", 5),
    money("line43200", 5),
    money("line43500", 5),
    money("line43700_QC", 5),
    money("line43800_QC", 5),
    money("line43900_1_QC", 5),
    money("line43900_QC", 5),
    money("line44000_QC", 5),
    money("line45000_QC", 5),
    money("lineB_QC", 5),
    money("line45100_1_QC", 5),
    money("line45100_QC", 5),
    money("line45200_QC", 5),
    money("line45400_QC", 5),
    money("line45600_QC", 5),
    money("line45700_QC", 5),
    money("line47600_QC", 5),
    money("line43700", 5),
    money("line44000", 5, nullptr, "0"),
    money("line44100", 5),
    money("line44800", 5),
    money("line45110", 5),
    money("line45000", 5),
    money("line45200", 5),
    money("line45300", 5),
    money("line45400", 5),
    money("line45600", 5),
    money("line45700", 5),
    money("line46800", 5),
    money("line46900", 5),
    money("line47600", 5),
    money("line47900", 5),
    money("line48200", 5),
    money("line48200_1", 5),
    money("line48400_48500", 5),
    money("line48400", 5),
    money("line48500", 5),
    money("line486", 5),
    money("ON_fund1", 5),
    money("line46500", 5),
    money("line46600", 5),
    {"telephone", kPhone, 0, nullptr, 5},
    text("date", 5),
    text("fee_yes", 5),
    text("fee_no", 5),
    text("pro_name", 5),
    {"pro_telephone", kPhone, 0, nullptr, 5},
    text("efile_number", 5),
    text("line48700", 5, nullptr, ""),
    text("line48800", 5, nullptr, ""),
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
