// The T1 return: its fields, start value, entry checks and reactions to a
// user change. The calculated lines live in the section files
// (FormT1_Income.cpp, FormT1_Credits.cpp, FormT1_Tax.cpp).
#include "forms/federal/FormT1.h"

#include <array>
#include <string>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"

namespace ledger {

namespace {

using rows::money;
using rows::wholeMoney;
using rows::number;
using rows::percent;
using rows::text;
using rows::dateText;
using rows::spouse;

// The fee question: its two boxes are kept exclusive by the form.
constexpr BoxGroup kFee{"49000 Were you charged a fee for the preparation of this return?"};

// First of three runs of declarations. This one stops at line38_QC because the bracket chart comes
// next and its rows are built at run time; kFieldsAfterChart picks up at line43. A new row belongs
// in the run that matches its place on the page, and the count asserted below the tables has to
// move with it. The second argument is the page, and the working fields at the top carry 0 there.
// An amount in last place, such as "15" for line31, is the value the row is declared with.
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
    wholeMoney("line10100", 1, "10100 Employment income").under("Step 2 - Total income"),
    wholeMoney("line10120", 1, "10120 Commissions included in line 10100").inner(),
    wholeMoney("line10130", 1, "10130 Wage-loss replacement contributions").inner(),
    wholeMoney("line10400", 1, "10400 Other employment income"),
    wholeMoney("line10105", 1, "10105 Tax-exempt income for emergency services volunteers").inner(),
    wholeMoney("line11300", 1, "11300 Old age security pension"),
    wholeMoney("line11400", 1, "11400 CPP or QPP benefits"),
    money("line11410", 1, "11410 Disability benefits included in line 11400").inner(),
    wholeMoney("line11500", 1, "11500 Other pensions and superannuation"),
    spouse(wholeMoney("line11600", 1, "11600 Elected split-pension amount")),
    wholeMoney("line11700", 1, "11700 Universal child care benefit"),
    wholeMoney("line11701", 1, "11701 Universal child care benefit designated to a dependant").inner(),
    wholeMoney("line11900", 1, "11900 Employment insurance and other benefits"),
    wholeMoney("line11905", 1, "11905 Employment insurance maternity and parental benefits").inner(),
    wholeMoney("line12000", 1, "12000 Taxable amount of dividends from taxable Canadian corporations"),
    wholeMoney("line12010", 1, "12010 Taxable amount of dividends other than eligible dividends").inner(),
    wholeMoney("line12100", 1, "12100 Interest and other investment income"),
    wholeMoney("line12200", 1, "12200 Net partnership income of a limited or non-active partner"),
    wholeMoney("line12500", 1, "12500 Registered disability savings plan income"),
    wholeMoney("line12599", 1, "12599 Gross rental income").inner(),
    wholeMoney("line12600", 1, "12600 Net rental income"),
    wholeMoney("line12700", 1, "12700 Taxable capital gains"),
    wholeMoney("line12799", 1, "12799 Support payments received").inner(),
    wholeMoney("line12800", 1, "12800 Support payments, taxable amount"),
    wholeMoney("line12900", 1, "12900 RRSP income"),
    text("other_income", 1, "13000 Other income: specify"),
    wholeMoney("line13000", 1, "13000 Other income"),
    wholeMoney("line13010", 1, "13010 Taxable scholarships, fellowships, bursaries and artists' project grants"),
    wholeMoney("line13499", 1, "13499 Gross business income").inner(),
    wholeMoney("line13500", 1, "13500 Net business income"),
    wholeMoney("line13699", 1, "13699 Gross professional income").inner(),
    wholeMoney("line13700", 1, "13700 Net professional income"),
    wholeMoney("line13899", 1, "13899 Gross commission income").inner(),
    wholeMoney("line13900", 1, "13900 Net commission income"),
    wholeMoney("line14099", 1, "14099 Gross farming income").inner(),
    wholeMoney("line14100", 1, "14100 Net farming income"),
    wholeMoney("line14299", 1, "14299 Gross fishing income").inner(),
    wholeMoney("line14300", 1, "14300 Net fishing income"),
    wholeMoney("line14400", 1, "14400 Workers' compensation benefits").inner(),
    wholeMoney("line14500", 1, "14500 Social assistance payments").inner(),
    wholeMoney("line14600", 1, "14600 Net federal supplements").inner(),
    money("line14700_1", 1, "Lines 14400, 14500 and 14600 added"),
    money("line14700", 1, "14700 Add lines 14400, 14500 and 14600"),
    wholeMoney("line15000", 1, "15000 Total income"),

    // ---- page 2: net income and taxable income
    money("line15000_1", 2, "Total income from line 15000").under("Step 3 - Net income"),
    wholeMoney("line20600", 2, "20600 Pension adjustment").inner(),
    wholeMoney("line20700", 2, "20700 Registered pension plan deduction"),
    wholeMoney("line20800", 2, "20800 RRSP deduction"),
    wholeMoney("line20810", 2, "20810 Pooled registered pension plan employer contributions"),
    wholeMoney("line21000", 2, "21000 Deduction for elected split-pension amount"),
    wholeMoney("line21200", 2, "21200 Annual union, professional or like dues"),
    wholeMoney("line21300", 2, "21300 Universal child care benefit repayment"),
    wholeMoney("line21400", 2, "21400 Child care expenses"),
    wholeMoney("line21500", 2, "21500 Disability supports deduction"),
    wholeMoney("line21699", 2, "21699 Business investment loss, gross").inner(),
    wholeMoney("line21700", 2, "21700 Allowable business investment loss"),
    wholeMoney("line21900", 2, "21900 Moving expenses"),
    wholeMoney("line21999", 2, "21999 Support payments made").inner(),
    wholeMoney("line22000", 2, "22000 Support payments, allowable deduction"),
    wholeMoney("line22100", 2, "22100 Carrying charges and interest expenses"),
    money("line22200", 2, "22200 Deduction for CPP or QPP contributions on self-employment and other earnings"),
    money("line22215", 2, "22215 Deduction for enhanced CPP or QPP contributions on employment income"),
    money("line22300", 2, "22300 Deduction for provincial parental insurance plan premiums on self-employment income"),
    wholeMoney("line22400", 2, "22400 Exploration and development expenses"),
    wholeMoney("line22900", 2, "22900 Other employment expenses"),
    wholeMoney("line23100", 2, "23100 Clergy residence deduction"),
    text("other_deductions", 2, "23200 Other deductions: specify"),
    wholeMoney("line23200", 2, "23200 Other deductions"),
    money("line23300", 2, "23300 Total deductions"),
    money("line23300_1", 2, "Total deductions from line 23300"),
    money("line23400", 2, "23400 Net income before adjustments"),
    money("line23500", 2, "23500 Social benefits repayment"),
    money("line23600", 2, "23600 Net income"),
    wholeMoney("line24400", 2, "24400 Canadian Armed Forces personnel and police deduction").under("Step 4 - Taxable income"),
    wholeMoney("line24900", 2, "24900 Security options deductions"),
    wholeMoney("line25000", 2, "25000 Other payments deduction"),
    wholeMoney("line25100", 2, "25100 Limited partnership losses of other years"),
    wholeMoney("line25200", 2, "25200 Non-capital losses of other years"),
    wholeMoney("line25300", 2, "25300 Net capital losses of other years"),
    wholeMoney("line25400", 2, "25400 Capital gains deduction"),
    wholeMoney("line25500", 2, "25500 Northern residents deductions"),
    text("additional_deductions", 2, "25600 Additional deductions: specify"),
    wholeMoney("line25600", 2, "25600 Additional deductions"),
    money("line25700", 2, "25700 Total of lines 24400 to 25600"),
    money("line25700_1", 2, "Total of lines 24400 to 25600 from line 25700"),
    wholeMoney("line26000", 2, "26000 Taxable income"),

    // ---- page 3: non-refundable tax credits
    wholeMoney("line30000", 3, "30000 Basic personal amount", "0").under("Step 5 - Federal tax").within("Part A - Federal non-refundable tax credits"),
    wholeMoney("line30100", 3, "30100 Age amount (if you were born in 1954 or earlier)"),
    money("line30300_1", 3, "Spouse's or common-law partner's net income").inner(),
    wholeMoney("line30300", 3, "30300 Spouse or common-law partner amount"),
    text("claim30300", 3, "Claim the spouse or common-law partner amount on this return").tick(),
    wholeMoney("line30425", 3, "30425 Canada caregiver amount for spouse or common-law partner, or eligible dependant age 18 or older"),
    money("line30400_1", 3, "Eligible dependant's net income").inner(),
    wholeMoney("line30400", 3, "30400 Amount for an eligible dependant"),
    wholeMoney("line30450", 3, "30450 Canada caregiver amount for other infirm dependants age 18 or older"),
    number("line30499", 3, "30499 Number of children born in 2002 or later for whom you are claiming the Canada caregiver amount", "0").inner(),
    wholeMoney("line30500", 3, "30500 Canada caregiver amount for infirm children under 18 years of age"),
    money("line30800", 3, "30800 Base CPP or QPP contributions through employment income"),
    money("line31000", 3, "31000 Base CPP or QPP contributions on self-employment income and other earnings"),
    money("line31200", 3, "31200 Employment insurance premiums through employment"),
    money("line31217", 3, "31217 Employment insurance premiums on self-employment and other eligible earnings"),
    money("line31220", 3, "31220 Volunteer firefighters' amount"),
    money("line31240", 3, "31240 Search and rescue volunteers' amount"),
    money("line31260", 3, "31260 Canada employment amount"),
    money("line31285", 3, "31285 Home accessibility expenses"),
    money("line31270", 3, "31270 Home buyers' amount"),
    money("line31205", 3, "31205 Provincial parental insurance plan (PPIP) premiums paid").quebec(),
    money("line31210", 3, "31210 PPIP premiums payable on employment income").quebec(),
    money("line31215", 3, "31215 PPIP premiums payable on self-employment income").quebec(),
    wholeMoney("line31300", 3, "31300 Adoption expenses"),
    wholeMoney("line31400", 3, "31400 Pension income amount"),
    wholeMoney("line31600", 3, "31600 Disability amount for self"),
    text("claim31600", 3, "Claim the disability amount for self (Form T2201 approved)").tick(),
    wholeMoney("line31800", 3, "31800 Disability amount transferred from a dependant"),
    wholeMoney("line31900", 3, "31900 Interest paid on your student loans"),
    wholeMoney("line32300", 3, "32300 Your tuition, education and textbook amounts"),
    wholeMoney("line32400", 3, "32400 Tuition amount transferred from a child"),
    wholeMoney("line32600", 3, "32600 Amounts transferred from your spouse or common-law partner"),
    wholeMoney("line33099", 3, "33099 Medical expenses for self, spouse or common-law partner, and your dependent children born in 2002 or later").inner(),
    money("line33099_1", 3, "$2,352 or 3% of line 23600, whichever is less").inner(),
    money("line33099_2", 3, "Line 33099 minus the lesser amount (if negative, enter 0)").inner(),
    wholeMoney("line33199", 3, "33199 Allowable amount of medical expenses for other dependants").inner(),
    money("line33200_1", 3, "Medical expenses: the amount above plus line 33199"),
    wholeMoney("line33200", 3, "33200 Allowable portion of medical expenses"),
    wholeMoney("line33500", 3, "33500 Total of lines 30000 to 33200"),
    percent("line31", 3, nullptr, "Rate of the federal non-refundable tax credits", "15"),
    percent("line34_QC", 3, nullptr, "Rate of the federal non-refundable tax credits (residents of Quebec)", "15").quebec(),
    wholeMoney("line33800", 3, "33800 Line 33500 multiplied by the rate"),
    wholeMoney("line34900", 3, "34900 Donations and gifts"),
    wholeMoney("line35000", 3, "35000 Total federal non-refundable tax credits"),

    // ---- page 4: federal tax
    money("line35", 4, "Taxable income from line 26000").under("Part B - Federal tax on taxable income"),
    money("line38_QC", 4, "Taxable income from line 26000 (residents of Quebec)").quebec(),
};

// The federal bracket chart of the year, declared between line 38 and line 43
// of page 4: per column its income (line 1), threshold (2), income above the
// threshold (3), rate (4), tax on that income (5), tax below the threshold (6)
// and the column's tax (7).
struct Bracket {
  const char* threshold;
  // Handed to percent() as its own argument, ahead of the label: "1" goes with the rate 20.5, "0"
  // with the whole rates.
  const char* rateDecimals;
  // In percent, not as a fraction: "20.5" stands for 20.5%.
  const char* rate;
  // Tax on the threshold itself, summed over the lower columns and rounded to the dollar only at
  // the end. Column 2: 47,630 x 15% = 7,144.50, so 7145. Column 3 adds 47,629 x 20.5% = 9,763.945,
  // giving 16,908.445, so 16908. Column 4 adds 52,408 x 26% = 13,626.08 to the unrounded sum,
  // giving 30,534.525, so 30535; starting from the rounded 16908 would give 30534 instead.
  const char* taxBelow;
  // Wording only: it goes into the labels and the column heading, and nothing here reads a number
  // from it. Its limits therefore have to be changed by hand together with the thresholds.
  const char* range;  // the taxable income the column takes, as the form words it
};
// Ordered by rising threshold, and the position gives the column number: index 0 becomes col1. A
// change of one limit touches its threshold, two range texts and the taxBelow of the columns above
// it. Worked through for 60,000 of taxable income, column 2 applies: 60,000 - 47,630 = 12,370,
// times 20.5% is 2,535.85, plus 7,145 makes 9,680.85.
constexpr Bracket kBrackets[] = {{"0", "0", "15", "0", "$47,630 or less"},
                                 {"47630", "1", "20.5", "7145", "more than $47,630 up to $95,259"},
                                 {"95259", "0", "26", "16908", "more than $95,259 up to $147,667"},
                                 {"147667", "0", "29", "30535", "more than $147,667 up to $210,371"},
                                 {"210371", "0", "33", "48719", "more than $210,371"}};
// The same page as the rows on either side of the chart: line35 and line38_QC before it, line43
// after it.
constexpr int kChartPage = 4;
constexpr int kChartLines = 7;
// Indexed by line - 1, since chart lines count from 1. The digit at the start of each text is
// typed in, so it has to agree with the position.
constexpr const char* kChartLineWords[kChartLines] = {
    "1 Amount from line 26000",
    "2 Amount of the bracket's lower limit",
    "3 Line 1 minus line 2 (if negative, enter 0)",
    "4 Rate",
    "5 Line 3 multiplied by the rate on line 4",
    "6 Tax on the amount of line 2",
    "7 Line 5 plus line 6"};

// The chart's rows, column by column, line 1 to line 7: "col3_line4" is the
// rate of column 3.
const std::vector<FieldSpec>& chartRows() {
  // The rows receive plain character pointers into these strings, so the vector is static and
  // isn't changed once filled. A local vector would leave the pointers dangling, and adding
  // strings later could move the characters. The three statics are also set up in the order they
  // appear here, so the strings exist before the rows that point at them.
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    for (std::size_t c = 0; c < std::size(kBrackets); ++c)
      for (int line = 1; line <= kChartLines; ++line) {
        // Name and label go in as a pair, the name on the even index and the label right after it.
        // With c counted from 0, the name for a line sits at 2 x (7 x c + line - 1): col2_line3 is
        // at 2 x (7 + 2) = 18 and its label at 19. The loops that build the rows rely on this
        // layout.
        t.push_back("col" + std::to_string(c + 1) + "_line" + std::to_string(line));
        t.push_back("Column " + std::to_string(c + 1) + " (taxable income " + kBrackets[c].range +
                    "): " + kChartLineWords[line - 1]);
      }
    return t;
  }();
  // One string per bracket, indexed by column alone, hence kept apart from the name and label
  // pairs. It is static for the same reason: the rows point into it.
  static const std::vector<std::string> columns = [] {  // a heading over each column's lines
    std::vector<std::string> t;
    for (std::size_t c = 0; c < std::size(kBrackets); ++c)
      t.push_back("Column " + std::to_string(c + 1) + ": taxable income " + kBrackets[c].range);
    return t;
  }();
  // Built on the first call and shared afterwards, which is why chartRows() can return a reference
  // that stays valid for the rest of the program.
  static const std::vector<FieldSpec> rows = [] {
    std::vector<FieldSpec> r;
    // Position in texts. It advances by two in the inner loop's header and isn't reset between
    // columns, so both pairs of loops must run through columns and lines in the same order;
    // otherwise a row would get the name of another cell.
    std::size_t at = 0;
    for (std::size_t c = 0; c < std::size(kBrackets); ++c)
      for (int line = 1; line <= kChartLines; ++line, at += 2) {
        const Bracket& b = kBrackets[c];
        const char* name = texts[at].c_str();
        const char* label = texts[at + 1].c_str();
        switch (line) {
          case 2: r.push_back(money(name, kChartPage, label, b.threshold)); break;
          // The argument order differs from money(): the decimals come before the label and the
          // rate after it. Both are character pointers, so the compiler wouldn't notice a swap.
          case 4: r.push_back(percent(name, kChartPage, b.rateDecimals, label, b.rate)); break;
          case 6: r.push_back(money(name, kChartPage, label, b.taxBelow)); break;
          default: r.push_back(money(name, kChartPage, label));
        }
        // Only the first row of a column carries the heading, so it appears once per column and
        // not seven times. The result of within() is stored back so that the row already in the
        // vector is the one that has it.
        if (line == 1) r.back() = r.back().within(columns[c].c_str());
      }
    return r;
  }();
  return rows;
}

// Continues the declaration after the chart, from line43 to the end of page 5. Several amounts
// appear as a pair, a plain line and a _QC twin marked quebec(), for example line43700 and
// line43700_QC; code that reads such an amount has to pick the right one of the two.
const FieldSpec kFieldsAfterChart[] = {
    money("line43", 4, "Tax on taxable income: line 7 of the column used").within("Tax on taxable income and split income"),
    money("line46_QC", 4, "Tax on taxable income: line 7 of the column used (residents of Quebec)").quebec(),
    money("line40424", 4, "40424 Federal tax on split income (from Form T1206)"),
    money("line40400", 4, "40400 Federal tax on taxable income and split income"),
    money("line40400_1", 4, "Tax on taxable income plus line 40424"),
    money("line35000_1", 4, "Total federal non-refundable tax credits from line 35000").within("Credits against the tax"),
    money("line40425", 4, "40425 Federal dividend tax credit"),
    money("line40427", 4, "40427 Minimum tax carryover"),
    money("line49", 4, "Total of lines 35000, 40425 and 40427"),
    money("line49_1", 4, "Lines 35000, 40425 and 40427 added"),
    money("line52_QC", 4, "Total of lines 35000, 40425 and 40427 (residents of Quebec)").quebec(),
    money("line52_1_QC", 4, "Lines 35000, 40425 and 40427 added (residents of Quebec)").quebec(),
    money("line42900", 4, "42900 Basic federal tax"),
    money("federal_surtax_outside", 4, "Federal surtax on income earned outside Canada (Form T2203)").under("Part C - Net federal tax"),
    money("line40500", 4, "40500 Federal foreign tax credit"),
    money("line40600", 4, "40600 Federal tax"),
    money("federal_logging_tax_credit", 4, "Federal logging tax credit"),
    wholeMoney("line40900", 4, "40900 Total federal political contributions"),
    money("line41000", 4, "41000 Federal political contribution tax credit"),
    money("line41200", 4, "41200 Investment tax credit"),
    wholeMoney("line41300", 4, "41300 Labour-sponsored funds tax credit: net cost of shares").inner(),
    money("line41400", 4, "41400 Labour-sponsored funds tax credit"),
    money("line41600", 4, "41600 Total of lines 41000, 41200 and 41400"),
    money("line41600_1", 4, "Federal credits from line 41600"),
    money("line41700", 4, "41700 Line 40600 minus line 41600 (if negative, enter 0)"),
    money("line41500", 4, "41500 Advance Canada workers benefit payments"),
    money("line41800", 4, "41800 Special taxes"),
    money("line42000", 4, "42000 Net federal tax"),

    // ---- page 5: net federal tax, refundable credits, refund, signature
    money("line42000_1", 5, "Net federal tax from line 42000").under("Step 6 - Refund or balance owing"),
    money("line42100", 5, "42100 CPP contributions payable on self-employment income and other earnings"),
    money("line42120", 5, "42120 Employment insurance premiums payable on self-employment and other eligible earnings"),
    money("line42200", 5, "42200 Social benefits repayment"),
    money("line42800_QC", 5, "42800 Provincial or territorial tax (residents of Quebec)").quebec(),
    money("line42800", 5, "42800 Provincial or territorial tax"),
    money("line43200", 5, "43200 Yukon First Nations tax"),
    money("line43500", 5, "43500 Total payable"),
    money("line43700_QC", 5, "43700 Total income tax deducted (residents of Quebec)").within("Refundable credits of residents of Quebec").quebec(),
    money("line43800_QC", 5, "43800 Tax transfer for residents of Quebec").quebec(),
    money("line43900_1_QC", 5, "Line 43700 minus line 43800 (if negative, enter 0)").quebec(),
    money("line43900_QC", 5, "43900 Income tax deducted after the tax transfer").quebec(),
    money("line44000_QC", 5, "44000 Refundable Quebec abatement (residents of Quebec)").quebec(),
    money("line45000_QC", 5, "45000 Employment insurance overpayment (residents of Quebec)").quebec(),
    money("lineB_QC", 5, "PPIP premiums payable on employment income from line 31210").quebec(),
    money("line45100_1_QC", 5, "Line 45000 minus the PPIP premiums (if negative, enter 0)").quebec(),
    money("line45100_QC", 5, "45100 Employment insurance overpayment less the PPIP premiums").quebec(),
    money("line45200_QC", 5, "45200 Refundable medical expense supplement (residents of Quebec)").quebec(),
    money("line45400_QC", 5, "45400 Refund of investment tax credit (residents of Quebec)").quebec(),
    money("line45600_QC", 5, "45600 Part XII.2 trust tax credit (residents of Quebec)").quebec(),
    money("line45700_QC", 5, "45700 Employee and partner GST/HST rebate (residents of Quebec)").quebec(),
    money("line47600_QC", 5, "47600 Tax paid by instalments (residents of Quebec)").quebec(),
    money("line43700", 5, "43700 Total income tax deducted").within("Refundable credits"),
    money("line44000", 5, "44000 Refundable Quebec abatement", "0"),
    money("line44100", 5, "44100 Yukon First Nations abatement"),
    money("line44800", 5, "44800 CPP overpayment"),
    money("line45110", 5, "45110 Climate action incentive"),
    money("line45000", 5, "45000 Employment insurance overpayment"),
    money("line45200", 5, "45200 Refundable medical expense supplement"),
    money("line45300", 5, "45300 Canada workers benefit"),
    money("line45400", 5, "45400 Refund of investment tax credit"),
    money("line45600", 5, "45600 Part XII.2 trust tax credit"),
    money("line45700", 5, "45700 Employee and partner GST/HST rebate"),
    money("line46800", 5, "46800 Eligible educator school supply tax credit: supplies expenses").inner(),
    money("line46900", 5, "46900 Eligible educator school supply tax credit: line 46800 multiplied by 15%"),
    money("line47600", 5, "47600 Tax paid by instalments"),
    money("line47900", 5, "47900 Provincial or territorial credits"),
    money("line48200", 5, "48200 Total credits"),
    money("line48200_1", 5, "Total credits from line 48200"),
    money("line48400_48500", 5, "Line 43500 minus line 48200 (a refund is below zero)"),
    money("line48400", 5, "48400 Refund").within("Refund or balance owing"),
    money("line48500", 5, "48500 Balance owing"),
    money("line486", 5, "Amount enclosed"),
    // Ontario's return alone asks for a gift of the refund to its fund.
    money("ON_fund1", 5, "Refund that can go to the Ontario opportunities fund").onlyIn("ON"),
    money("line46500", 5, "46500 Donation to the Ontario opportunities fund").within("Ontario opportunities fund").onlyIn("ON"),
    money("line46600", 5, "46600 Refund left after the donation").onlyIn("ON"),
    FieldSpec{"telephone", kPhone, 0, nullptr, 5, nullptr, "Telephone number"}.under("Certification"),
    dateText("date", 5, "Date"),
    text("fee_yes", 5, "49000 Were you charged a fee for the preparation of this return? Yes").answers(kFee, "Yes"),
    text("fee_no", 5, "49000 Were you charged a fee for the preparation of this return? No").answers(kFee, "No"),
    text("pro_name", 5, "Name of the preparer").within("For professional tax preparers only"),
    {"pro_telephone", kPhone, 0, nullptr, 5, nullptr, "Preparer's telephone number"},
    text("efile_number", 5, "48900 EFILE number"),
    text("line48700", 5, "48700 Do not use this area", "").within("Do not use this area"),
    text("line48800", 5, "48800 Do not use this area", ""),
};

// Catches a row lost or added by accident while compiling. The chart counts as 5 x 7 = 35 because
// its vector doesn't exist yet at that point, which leaves 242 rows for the two tables. Only the
// number is checked: a duplicate or misspelt name passes. The fields of add_internal_fields()
// aren't part of the 277.
static_assert(std::size(kFields) + std::size(kBrackets) * kChartLines +
                      std::size(kFieldsAfterChart) ==
                  277,
              "the T1 declares 277 fields");

// A box counts as ticked on any text at all, not just "X", so a value of "0" would count as well.
// Unticking therefore has to write an empty string.
bool ticked(const Value& v) { return !v.text().empty(); }

}  // namespace

// The base class declares its own fields first, then the three runs follow in page order. Swapping
// the calls would move the bracket chart away from its place between line38_QC and line43.
void FormT1::add_fields() {
  FormData::add_fields();
  declare(kFields);
  declare(chartRows());
  declare(kFieldsAfterChart);
}

// Where an entry of another form is held down by a line of this return, the
// entry and the amount written in its place ("entry;written"), so that the
// entry comes back once the line allows it again. Emptied with the return.
// Free text: the record is the program's own, not an entry, and is saved
// with the file as it stands.
void FormT1::add_internal_fields() {
  // These fields are created directly rather than through a row table, so they have no page or
  // label. The names spell out the form and line whose entry is held, and code that stores or
  // restores an entry has to use exactly the same spelling. An entry of 500 held down to 300 would
  // be recorded as "500;300".
  for (const char* record : {"held_T936_line68110", "held_T691_line2", "held_T691_line14",
                             "held_T1_line43800_QC", "held_APPENDIX_medicalToSpouse"})
    new_field(record, kText, kFreeText);
}

// Each of these lines holds an entry down as it calculates (outside batch
// work): calculating them again applies the limits to what a file brought.
void FormT1::applyLimits() {
  // The lines are calculated one by one in the order listed, and one that the form doesn't have is
  // skipped. A further line that starts holding down an entry has to be added here, or its limit
  // wouldn't be applied by this call.
  for (const char* line : {"line13000", "line22100", "line33099", "line43700_QC"})
    if (FieldData* f = field(line)) calculateField(f);
}

// The row of line30000 is declared with "0", and the real amount is written here. It needs
// add_fields() to have run: without the field, the lookup finds nothing and no amount is set. The
// figure belongs to a tax year just as kBrackets does, so the two are updated together.
void FormT1::init_value() {
  // The basic personal amount of the year.
  if (FieldData* f = field("line30000")) setValueOf(f, "12069");
}

// Returns false, after telling the user why, to turn an entry down, and true to let it through.
// The amount tested comes from lines::enteredAmount(); the field passed in serves only to tell
// which line is being edited. Lines without a check here are accepted as they are.
bool FormT1::form_validate(FieldData& f) {
  const std::string& name = nameOf(f);
  if (name == "line11600") {
    // Zero passes even without a spouse's return, so an amount left from an earlier couple can
    // still be taken out.
    if (lines::enteredAmount() != 0 && !isCouple()) {
      setMsgBox(
          "To claim line 11600, you must first add your spouse tax return (as joint spousal tax "
          "returns).\nAdd form T1032 in your spouse's tax return to split his/her pension income "
          "to you.");
      return false;
    }
  } else if (name == "line11700") {
    // All three parts must hold: an amount other than zero, a ticked married or common-law box on
    // form ID, and a spouse's amount there that isn't zero. With 600 in spouse_UCCB, an entry of
    // 1,200 is refused if either box is ticked, and accepted if neither is, even though the 600 is
    // still on form ID.
    if (lines::enteredAmount() != 0 &&
        (ticked(getFieldValue("married", "ID")) || ticked(getFieldValue("common_law", "ID"))) &&
        getFieldValue("spouse_UCCB", "ID").num() != 0) {
      setMsgBox(
          "You can't claim UCCB since your spouse has claimed it.\nUCCB claimed by spouse can be "
          "found in chart \"Information about your spouse or common-law partner\" on form ID.");
      return false;
    }
  } else if (name == "line43800_QC") {
    // Opening a file holds the transfer within its ceiling: an entry above it
    // would show one balance now and another once saved and reopened.
    const double ceiling = quebecTaxTransferCeiling();
    // The half cent absorbs rounding, because the ceiling can have more decimals than an entry.
    // 45% of 1,234.57 is 555.5565: an entry of 555.56 is above that but below 555.5615 and passes,
    // while 555.57 is refused. Without the margin, the user couldn't enter the ceiling rounded to
    // the cent.
    if (lines::enteredAmount() > ceiling + 0.005) {
      setMsgBox("Line 43800 can't be more than 45% of line 43700 ($" + formatNumber(ceiling, 2) + ").");
      return false;
    }
  } else if (name == "line31270") {
    // The limit itself is allowed: 5,000 passes and 5,000.01 doesn't.
    if (lines::enteredAmount() > 5000) {
      setMsgBox("Line 31270 can't be greater than $5,000.");
      return false;
    }
  }
  // Reached both by lines that have no check and by those whose check found nothing to object to.
  return true;
}

// The value is already in the field when this runs, so a change that can't stand is undone by
// writing to the field, not by returning a result as form_validate() does. The blocks are separate
// tests on the field's name, and the fee boxes at the end are looked at on any change.
void FormT1::Form_Change(FieldData& f) {
  const std::string& name = nameOf(f);

  // Only one of the two returns of a couple claims the credit.
  if (name == "claim30300" && !valueOf(f).empty() && isCouple()) {
    // The key of the other return, turned into text because the lookup takes it as a string.
    // Passing it is what makes the next line read the spouse's claim30300 and not the box just
    // ticked.
    const std::string other = std::to_string(getSavedTaxpayer());
    // The claim made first stands: the new tick is removed and the spouse's return isn't touched.
    // Clearing the box skips this check, since the outer condition asks for a value, so giving up
    // a claim brings no message.
    if (ticked(getFieldValue("claim30300", "T1", std::string("0"), other))) {
      MsgBox("You cannot claim the credit since your spouse has claimed. (form S1)");
      setValueOf(f, "");
    }
  }

  if (name == "claim31600") {
    // Schedule 6's box takes "X" alone, whatever text ticks this one.
    const std::string v = valueOf(f).empty() ? std::string() : std::string("X");
    // Written in both directions: ticking puts "X" on Schedule 6, and unticking empties the box
    // there, so the two forms don't drift apart when the claim is withdrawn.
    setFieldValue(v, "line38103_yes", "S6", std::string("0"));
    // The opposite answer is cleared only when the claim is ticked. Unticking doesn't fill in
    // "no", because dropping the claim here isn't an answer to the schedule's question.
    if (!v.empty()) setFieldValue("", "line38103_no", "S6", std::string("0"));
  }

  // Lines 31220 and 31240 exclude each other: the later entry wins.
  if (name == "line31220" && numValueOf(f) != 0) {
    if (FieldData* o = field("line31240"); o && numValueOf(o) != 0) setValueOf(o, "");
  }
  // The mirror image of the block above. Both are needed because the line that was just changed
  // has to be the one that keeps its amount.
  if (name == "line31240" && numValueOf(f) != 0) {
    if (FieldData* o = field("line31220"); o && numValueOf(o) != 0) setValueOf(o, "");
  }

  // Called without a test on the name: it gets the changed field along with the names of both
  // boxes. These names have to match the two rows tied to kFee.
  optionBox("fee_yes", "fee_no", f);
}

namespace {

// The calculated fields of every section, in declaration order.
std::array<std::span<const Calc<FormT1>>, 3> sections() {
  // The single list behind both methods() and add_cal_srcs(), so the methods and the sources they
  // read come from the same entries. A new section file needs its function added here and the
  // array size raised. The spans only refer to the entries, so the section functions must return
  // views of data that outlives the call.
  return {t1IncomeCalcs(), t1CreditCalcs(), t1TaxCalcs()};
}

}  // namespace

// Links a calculated field to its method by name: an entry for line43 is listed as "line43_cal".
// Code that looks a method up has to add the same suffix.
const MethodTable& FormT1::methods() const {
  // Filled on the first call and then shared by all T1 objects, which works because the table
  // holds nothing that belongs to a single return.
  static const MethodTable table = [] {
    MethodTable t;
    // The copy made here is of the span, not of the entries behind it.
    for (auto calcs : sections())
      for (const auto& c : calcs) t.add(std::string(c.field) + "_cal", c.method);
    return t;
  }();
  return table;
}

// Defined on FormT1s, while the fields and methods above belong to FormT1. The entries are typed
// for FormT1, so the template argument is spelled out and not taken from this object.
void FormT1s::add_cal_srcs() {
  for (auto calcs : sections()) declareSources<FormT1>(*this, calcs);
}

// Names FormT1s and not FormT1, because that is the class whose add_cal_srcs() declares what the
// calculations depend on.
LEDGER_FORM_FACTORY(FormT1s)

}  // namespace ledger
