// Form T691, the alternative minimum tax of one return: the adjusted taxable
// income (pages 1 to 3), the minimum amount and the additional tax against the
// regular federal tax (pages 3 and 4), the amounts the return, T2203 and the
// provincial forms take from it with the carry-over from and to other years
// (page 5), and the adjustment for net capital losses of other years that
// enters line 49 (page 6). One copy per return, made at start-up: every
// return passes through it, and its line 98 stays 0 while the regular tax is
// the larger.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Messages.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/federal/LossRates.h"

namespace ledger {

using namespace lines;

namespace {

// ---- the 2019 figures of the form, in one place
constexpr const char* kExemption = "40000";        // line 52
constexpr const char* kMinimumTaxRate = "15";      // lines 54, 58 and 85, in percent
constexpr const char* kLossShareOfGains = "80";    // line 153, in percent
// The 0.3 is 0.8 minus 0.5. A gain of 10,000 has put 5,000 into taxable income already; adding
// 3,000 brings it to the 8,000 that counts for minimum tax.
constexpr double kGainsAddedBack = 0.3;            // line a: 80 % of a gain counts, half is in already
constexpr double kDeferredOptionShare = 0.5;       // half of T1212 line 65210
constexpr double kOptionDeductionShare = 0.4;      // line 36
constexpr double kSpecifiedDeductionShare = 0.6;   // line 43
// Applied to the taxable amount, which already contains the gross-up, hence 15/115 and not 15/100:
// a taxable amount of 1,150 holds a gross-up of 150.
constexpr double kOtherDividendGrossUp = 0.130435; // 15/115 of other than eligible dividends
// The same reasoning with 38/138: a taxable amount of 1,380 holds a gross-up of 380.
constexpr double kEligibleDividendGrossUp = 0.275362;  // 38/138 of eligible dividends
constexpr double kAbilShare = 0.6;                 // line 48
constexpr double kSurtaxRate = 0.48;               // lines 70 and 107
constexpr double kForeignTaxShare = 0.666666;      // line 87
constexpr double kLossesOfThisYear = 0.8;          // line 156
constexpr double kLossAdjustmentLimit = 2000;      // line 155
// The factors that bring the loss balances of the older periods to this
// year's rate: lines 136 to 140 and lines 143 to 148 take them in two orders.
constexpr double kLossFactorHalf = 2;              // losses at the rate of 1/2
// The numerator has to stay a floating-point number: 3 / 2 in integers would be 1 and leave the
// losses unconverted. The same holds for 4.0 / 3 below.
constexpr double kLossFactorTwoThirds = 3.0 / 2;   // losses at the rate of 2/3
constexpr double kLossFactorThreeQuarters = 4.0 / 3;  // losses at the rate of 3/4

using namespace rows;

const FieldSpec kPage1[] = {
    money("line1", 1, "1 Taxable income (line 23400 minus lines 23500 and 25700 of the return)")
        .under("Step 1 - Adjusted taxable income for minimum tax purposes"),
    money("line2", 1, "2 CCA and carrying charges claimed on certified film property acquired before March 1996")
        .within("Certified film property"),
    money("line3", 1, "3 Net income from certified film property before CCA and carrying charges"),
    wholeMoney("line67820", 1, "67820 Line 2 minus line 3 (if negative, enter 0)"),
    money("line67820_1", 1, "Amount from line 67820"),
    money("line5", 1, "5 CCA and carrying charges claimed on rental and leasing property")
        .within("Rental and leasing property"),
    money("line6", 1, "6 Net income from rental and leasing property before CCA and carrying charges"),
    money("line67830_1", 1, "Amount from line 67830"),
    wholeMoney("line67830", 1, "67830 Line 5 minus line 6 (if negative, enter 0)"),
    money("line8", 1, "8 Losses from tax shelters, limited partnerships and partnerships of non-active partners")
        .within("Tax shelters and limited partnerships"),
    money("line9", 1, "9 Carrying charges on tax shelters and limited partnership interests"),
    money("line10", 1, "10 Carrying charges on partnership interests of non-active partners"),
    wholeMoney("line67840", 1, "67840 Total of lines 8 to 10"),
    money("line67840_1", 1, "Amount from line 67840"),
    money("line12", 1, "12 Total of lines 1, 67820, 67830 and 67840"),
    money("line13", 1, "13 Amount from line 12"),
    money("line14", 1, "14 Resource expenses, depletion and carrying charges claimed (lines 22100, 22400 and 23200)")
        .within("Resource property and flow-through shares"),
    money("line15", 1, "15 Net resource income before resource deductions"),
    money("line16", 1, "16 Resource income from partnerships of which you are not an active member"),
    money("line17", 1, "17 Income from resource royalties and the sale of resource property"),
    money("line18_1", 1, "Total of lines 15 to 17"),
    money("line18", 1, "18 Amount from the total of lines 15 to 17"),
    wholeMoney("line67860", 1, "67860 Line 14 minus line 18 (if negative, enter 0)"),
    money("line67860_1", 1, "Amount from line 67860"),
    money("line20", 1, "20 Line 13 plus line 67860"),
};

const FieldSpec kPage2[] = {
    money("line21", 2, "21 Total capital gains (or losses) (line 19700 of Schedule 3)")
        .under("Capital gains, security options and other additions"),
    money("line22", 2, "22 Capital gains on mortgage foreclosures and conditional sales repossessions (lines 12400 and 15500)"),
    wholeMoney("line67880", 2, "67880 Capital gains from gifts of securities and ecologically sensitive land"),
    wholeMoney("line67890", 2, "67890 Capital gains from gifts of certain capital property (form T1170)"),
    wholeMoney("line67870", 2, "67870 Capital gains from gifts of cultural property and other exempt gains"),
    money("line26_1", 2, "Total of lines 22, 67880, 67890 and 67870"),
    money("line26", 2, "26 Amount from the total of lines 22 to 67870"),
    money("line27", 2, "27 Line 21 minus line 26"),
    money("line_a", 2, "a Line 27 x 30 %"),
    money("line_b", 2, "b Taxable capital gains (line 12700 of the return)"),
    money("line28", 2, "28 Capital gains adjustment (line a, or line b reversed)"),
    money("line29", 2, "29 Line 20 plus line 28"),
    money("line30", 2, "30 Amount from line 29"),
    money("line67910", 2, "67910 Security options deductions (box 39 of the T4 slips and half of line 65210 of form T1212)"),
    money("line67914", 2, "67914 Non-capital losses of other years that relate to security options deductions"),
    money("line33", 2, "33 Amount from line 67910"),
    money("line34", 2, "34 Amount from line 67914"),
    money("line35", 2, "35 Line 33 minus line 34 (if negative, enter 0)"),
    money("line36", 2, "36 Line 35 x 40 %"),
    money("line37_1", 2, "Line 67914 plus line 36"),
    money("line37", 2, "37 Amount from the total of line 67914 and line 36"),
    money("line38_1", 2, "Line 67910 minus line 37 (if negative, enter 0)"),
    money("line38", 2, "38 Security options benefits added back"),
    money("line39", 2, "39 Deduction for donated security options (box 41 of the T4 slips)"),
    money("line40", 2, "40 Deduction for donated publicly listed securities acquired under an employee option"),
    money("line41", 2, "41 Other deductions for donated securities"),
    money("line67918", 2, "67918 Total of lines 39 to 41"),
    money("line43", 2, "43 Line 67918 x 60 %"),
    money("line_c", 2, "c Limited partnership losses of other years deducted"),
    money("line67920", 2, "67920 Non-capital losses of other years that relate to tax shelters and resource property"),
    money("line_e", 2, "e Line c plus line 67920"),
    money("line_f", 2, "f Other additions"),
    money("line44_1", 2, "Line e plus line f"),
    money("line44", 2, "44 Amount from the total of lines e and f"),
    money("line45", 2, "45 Total of lines 30, 38, 43 and 44"),
};

const FieldSpec kPage3[] = {
    money("line46", 3, "46 Amount from line 45")
        .under("Dividends, deductions and adjusted taxable income"),
    money("line_g_1", 3, "Taxable amount of dividends (line 12000 of the return)"),
    money("line_g_2", 3, "Taxable amount of other than eligible dividends (line 12010 of the return)"),
    money("line_g", 3, "g Line 12010 amount x 13.0435 %"),
    money("line_h_1", 3, "Eligible dividends: line 12000 minus line 12010"),
    money("line_h", 3, "h Eligible dividends x 27.5362 %"),
    money("line47_1", 3, "Line g plus line h"),
    money("line47", 3, "47 Gross-up of dividends"),
    money("line48_1", 3, "Allowable business investment losses (line 21700 of the return)"),
    money("line48", 3, "48 Allowable business investment losses x 60 %"),
    money("line49", 3, "49 Net capital losses of other years adjustment (line 159)"),
    money("line50_1", 3, "Total of lines 47 to 49"),
    money("line50", 3, "50 Amount from the total of lines 47 to 49"),
    money("line51", 3, "51 Adjusted taxable income for minimum tax purposes: line 46 minus line 50 (if negative, enter 0)"),
    money("line52", 3, "52 Basic exemption", kExemption).under("Step 2 - Minimum amount"),
    money("line53", 3, "53 Line 51 minus line 52 (if negative, enter 0)"),
    percent("line54", 3, "0", "54 Federal minimum tax rate", kMinimumTaxRate),
    money("line55", 3, "55 Gross minimum amount: line 53 x line 54"),
    money("line56", 3, "56 Federal non-refundable tax credits (line 35000 of the return)"),
    money("line57", 3, "57 Amounts of lines 31400, 31800, 32400 and 32600 of the return"),
    percent("line58", 3, "0", "58 Federal rate of the credits", kMinimumTaxRate),
    money("line59_1", 3, "Line 57 x line 58"),
    money("line59", 3, "59 Credits that do not count against the minimum amount"),
    money("line60_1", 3, "Line 56 minus line 59 (if negative, enter 0)"),
    money("line60", 3, "60 Credits against the minimum amount, with the federal logging tax credit"),
    money("line61", 3, "61 Net minimum amount: line 55 minus line 60 (if negative, enter 0)"),
    money("line62", 3, "62 Federal tax on taxable income (line 40400 of the return)")
        .under("Step 3 - Regular federal tax"),
    money("line63", 3, "63 Federal non-refundable tax credits (line 35000 of the return)"),
    money("line64", 3, "64 Federal dividend tax credit (line 40425 of the return)"),
    money("line65_1", 3, "Line 63 plus line 64"),
    money("line65", 3, "65 Amount from the total of lines 63 and 64"),
    money("line66", 3, "66 Line 62 minus line 65 (if negative, enter 0)"),
    money("line67", 3, "67 Minimum tax carryover applied in 2019 (line 127)"),
    money("line68", 3, "68 Line 66 minus line 67 (if negative, enter 0)"),
    money("line69", 3, "69 Regular federal tax"),
    money("line70", 3, "70 Federal surtax on income earned outside Canada (line 69 x 48 %)"),
    money("line71", 3, "71 Recapture of investment tax credit (form T2038(IND))"),
    money("line72", 3, "72 Total of lines 69 to 71"),
    money("line73", 3, "73 Federal foreign tax credit (form T2209)"),
    money("line74", 3, "74 Federal logging tax credit"),
    money("line75_1", 3, "Line 73 plus line 74"),
    money("line75", 3, "75 Amount from the total of lines 73 and 74"),
    money("line76", 3, "76 Line 72 minus line 75 (if negative, enter 0)"),
    money("line77", 3, "77 Federal political contribution tax credit (line 41000 of the return)"),
    money("line78", 3, "78 Investment tax credit (form T2038(IND))"),
    money("line79", 3, "79 Labour-sponsored funds tax credit (line 41400 of the return)"),
    money("line80_1", 3, "Total of lines 77 to 79"),
    money("line80", 3, "80 Amount from the total of lines 77 to 79"),
    money("line81", 3, "81 Line 76 minus line 80 (if negative, enter 0)"),
};

const FieldSpec kPage4[] = {
    money("line82", 4, "82 Net foreign business income (line 43900 of form T2209)")
        .under("Step 4 - Foreign tax credit for minimum tax purposes"),
    money("line83", 4, "83 Net foreign non-business income (line 43300 of form T2209)"),
    money("line84", 4, "84 Line 82 plus line 83"),
    percent("line85", 4, "0", "85 Federal minimum tax rate", kMinimumTaxRate),
    money("line86", 4, "86 Line 84 x line 85"),
    money("line87_1", 4, "Non-business income tax paid to a foreign country (line 43100 of form T2209)"),
    money("line87", 4, "87 Non-business income tax paid x 66.6666 %"),
    money("line88", 4, "88 Business income tax paid to a foreign country (line 43400 of form T2209)"),
    money("line89", 4, "89 Line 87 plus line 88"),
    money("line90", 4, "90 The lesser of lines 86 and 89"),
    money("line91", 4, "91 Foreign tax credit for minimum tax purposes: the greater of lines 90 and 73"),
    money("line92", 4, "92 Net minimum amount (line 61)").under("Step 5 - Additional taxes payable for minimum tax purposes"),
    money("line93", 4, "93 Amount from line 91"),
    money("line94", 4, "94 Minimum tax: line 92 minus line 93 (if negative, enter 0)"),
    money("line95", 4, "95 Amount from line 81"),
    money("line96", 4, "96 Amount from line 70"),
    money("line97_1", 4, "Line 95 minus line 96 (if negative, enter 0)"),
    money("line97", 4, "97 Regular federal tax after reductions"),
    money("line98", 4, "98 Federal additional tax for minimum tax purposes: line 94 minus line 97 (if negative, enter 0)"),
};

// Two fields here have no formula: line127_1, the optional limit on the carry-over, and line131,
// the part that expires. T1206 enters this page by three different lines, 8, 20 and 22, which are
// not interchangeable.
const FieldSpec kPage5[] = {
    money("line99", 5, "99 Regular federal tax (line 69)").under("Step 6 - Amounts for other forms"),
    money("line100", 5, "100 Federal tax on split income (line 20 of form T1206)"),
    money("line101", 5, "101 Line 99 minus line 100 (if negative, enter 0)"),
    money("line102", 5, "102 Net minimum amount (line 92)"),
    money("line103", 5, "103 The greater of lines 101 and 102"),
    money("line104", 5, "104 Federal tax on split income (line 20 of form T1206)"),
    money("line105", 5, "105 Line 103 plus line 104"),
    money("line106", 5, "106 Minimum tax (line 94)"),
    money("line107", 5, "107 Line 105 x 48 % (income earned outside Canada)"),
    money("line108", 5, "108 Line 106 plus line 107"),
    money("line109", 5, "109 Federal tax on split income after the foreign tax credit (line 22 of form T1206)"),
    wholeMoney("line67930", 5, "67930 Special foreign tax credit: the greater of lines 108 and 109"),
    money("line111", 5, "111 Net minimum amount for the provincial or territorial tax (line 92)"),
    money("line112", 5, "112 Regular federal tax (line 69)"),
    money("line113", 5, "113 Federal tax on split income (line 8 of form T1206)"),
    money("line114", 5, "114 Line 112 minus line 113 (if negative, enter 0)"),
    money("line115", 5, "115 Foreign tax credit for minimum tax purposes (line 91)"),
    money("line116", 5, "116 Federal foreign tax credit (line 73)"),
    money("line117", 5, "117 Line 115 minus line 116 (if negative, enter 0)"),
    money("line118_1", 5, "Foreign taxes counted for minimum tax purposes (line 89)"),
    money("line118_2", 5, "Foreign taxes paid (lines 43100 and 43400 of form T2209)"),
    money("line118", 5, "118 Line 117 x line 89 / the foreign taxes paid"),
    money("line119_1", 5, "Line 114 plus line 118"),
    money("line119", 5, "119 Amount from the total of lines 114 and 118"),
    money("line120", 5, "120 Federal additional tax for minimum tax purposes, for the provincial or territorial tax: line 111 minus line 119 (if negative, enter 0)"),
    money("line121", 5, "121 Minimum tax carryover from previous years")
        .under("Step 7 - Minimum tax carryover"),
    money("line122", 5, "122 Amount from line 66"),
    money("line123", 5, "123 Federal tax on split income (line 8 of form T1206)"),
    money("line124", 5, "124 Line 122 minus line 123 (if negative, enter 0)"),
    money("line125", 5, "125 Net minimum amount (line 61)"),
    money("line126", 5, "126 Line 124 minus line 125 (if negative, enter 0)"),
    money("line127_1", 5, "Most of the carryover to apply in 2019 (empty or 0: no limit)"),
    money("line127", 5, "127 Minimum tax carryover applied in 2019: the lesser of lines 121 and 126"),
    money("line128", 5, "128 Line 121 minus line 127 (if negative, enter 0)"),
    money("line129", 5, "129 Additional tax for minimum tax purposes for 2019 (line 120)"),
    money("line130", 5, "130 Line 128 plus line 129"),
    money("line131", 5, "131 Carryover that expires after 2019"),
    money("line132", 5, "132 Minimum tax carryover available for future years: line 130 minus line 131 (if negative, enter 0)"),
};

const FieldSpec kPage6[] = {
    money("line133", 6, "133 Amount from line 27").under("Net capital loss adjustment"),
    money("line134", 6, "134 Capital gains deduction (line 25400 of the return)"),
    money("line135", 6, "135 Line 133 minus line 134 (if negative, enter 0)"),
    money("line136_1", 6, "Net capital losses of other years at the rate of 1/2").within("Losses of other years applied in 2019"),
    money("line136", 6, "136 Losses at the rate of 1/2 x 2"),
    money("line137_1", 6, "Net capital losses of other years at the rate of 2/3"),
    money("line137", 6, "137 Losses at the rate of 2/3 x 3/2"),
    money("line138_1", 6, "Net capital losses of other years at the rate of 3/4"),
    money("line138", 6, "138 Losses at the rate of 3/4 x 4/3"),
    money("line139_1", 6, "Net capital losses of the year 2000"),
    money("line139", 6, "139 Losses of the year 2000 / the rate of that year"),
    money("line140_1", 6, "Net capital losses of other years at the rate of 1/2, after 2000"),
    money("line140", 6, "140 Losses after 2000 x 2"),
    money("line141_1", 6, "Total of lines 136 to 140"),
    money("line141", 6, "141 Amount from the total of lines 136 to 140"),
    money("line142", 6, "142 The lesser of lines 135 and 141"),
    money("line143_1", 6, "Net capital losses of other years applied in 2019 at the rate of 1/2").within("Losses applied against other income"),
    money("line143", 6, "143 Line 143 amount x 2"),
    money("line144_1", 6, "Losses at the rate of 1/2 applied against other income"),
    money("line144", 6, "144 Line 144 amount x 2"),
    money("line145_1", 6, "Losses of the year 2000 applied against other income"),
    money("line145", 6, "145 Line 145 amount / the rate of the year 2000"),
    money("line146_1", 6, "Losses at the rate of 3/4 applied against other income"),
    money("line146", 6, "146 Line 146 amount x 4/3"),
    money("line147_1", 6, "Losses at the rate of 2/3 applied against other income"),
    money("line147", 6, "147 Line 147 amount x 3/2"),
    money("line148_1", 6, "Losses at the rate of 1/2, after 2000, applied against other income"),
    money("line148", 6, "148 Line 148 amount x 2"),
    money("line149_1", 6, "Total of lines 144 to 148"),
    money("line149", 6, "149 Amount from the total of lines 144 to 148"),
    money("line150", 6, "150 Line 143 minus line 149 (if negative, enter 0)"),
    money("line151", 6, "151 Line 141 minus line 142 (if negative, enter 0)"),
    money("line152", 6, "152 The lesser of lines 150 and 151"),
    percent("line153", 6, "0", "153 Share of the losses that counts", kLossShareOfGains),
    money("line154", 6, "154 Line 152 x line 153"),
    money("line155", 6, "155 The lesser of line 154 and $2,000"),
    money("line156", 6, "156 Line 142 x 80 %"),
    money("line157", 6, "157 Line 155 plus line 156"),
    money("line158", 6, "158 Net capital losses of other years (line 25300 of the return)"),
    money("line159", 6, "159 Net capital loss adjustment: line 157 minus line 158 (if negative, enter 0)"),
};

// Catches a row dropped or added by accident while a page table is edited. A deliberate change of
// the fields has to change the number with it, and a new page table has to join the sum.
static_assert(std::size(kPage1) + std::size(kPage2) + std::size(kPage3) + std::size(kPage4) +
                      std::size(kPage5) + std::size(kPage6) ==
                  206,
              "T691 declares 206 fields");

// The entries that an entered zero keeps shown: the review asks for them
// when the return applies a non-capital loss.
constexpr const char* kShownZeros[] = {"line3",  "line5",  "line6",  "line8", "line9",
                                       "line10", "line15", "line16", "line17"};

// The lines that make the copy worth printing.
constexpr const char* kPrintedWhenNotZero[] = {
    "line67820", "line67830", "line67840", "line67860", "line67880", "line67890", "line67870",
    "line67910", "line67914", "line67918", "line98",    "line127",   "line132"};

// T1 line 22100 plus line 23200, and with line 22400: the deductions that the
// film property amount (line 2) and the resource amount (line 14) are part of.
double filmDeductions() { return amount("line22100", "T1") + amount("line23200", "T1"); }
double resourceDeductions() { return filmDeductions() + amount("line22400", "T1"); }

constexpr const char* kLine2Refusal = "Line 2 can't be greater than the sum of line 22100 and 23200 on form T1.";
constexpr const char* kLine14Refusal =
    "Line 14 can't be greater than the sum of line 22100, 22400 and 23200 on form T1.";

}  // namespace

// Each _cal method works out one field. store() takes no field name: the target is the field whose
// row in kCalcs names the method, so a method means nothing when called outside that table.
// amount() with one argument reads this form, with two it reads the form named second. The class
// keeps no data members; whatever passes between methods passes through fields, which is why the
// order of calculation rests on the sources listed in kCalcs.
class FormT691 : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    // The count assertion adds up the tables and not these calls, so a new page table can satisfy
    // it and still leave its fields undeclared until it gets a declare() here.
    declare(kPage1);
    declare(kPage2);
    declare(kPage3);
    declare(kPage4);
    declare(kPage5);
    declare(kPage6);
  }

  void init_value() override {
    // These nine names are the fields of page 1 without a formula, so the flag touches entries and
    // no calculated line. A name that is not declared is passed over by the null test without a
    // message, so a renamed field has to be renamed in the list as well.
    for (const char* name : kShownZeros)
      if (FieldData* f = field(name)) noAutoClearOf(f) = true;
  }

  // Files and imports may bring lines 2 and 14 as entries: neither may be
  // more than the T1 deductions it is part of (equal is accepted).
  bool form_validate(FieldData& f) override {
    const bool film = nameOf(f) == "line2";
    if (!film && nameOf(f) != "line14") return true;
    const std::string own = std::to_string(returnIndex());
    // Reads the T1 of this form's own return by an explicit index, with "0" as the default text,
    // instead of through amount() as the calculations do.
    const auto t1 = [&own](const char* line) {
      return getFieldValue(line, "T1", std::string("0"), own).num();
    };
    double limit = t1("line22100") + t1("line23200");
    if (!film) limit += t1("line22400");
    if (enteredAmount() <= limit) return true;
    setMsgBox(film ? kLine2Refusal : kLine14Refusal);
    return false;
  }

  int printNum() override {
    for (const char* name : kPrintedWhenNotZero) {
      const FieldData* f = field(name);
      if (f && numValueOf(f) != 0) return 0;
    }
    return -1;
  }

  // Defined below kCalcs, because the table takes the addresses of the methods and so needs the
  // complete class first.
  const MethodTable& methods() const override;

  // ---- page 1: tax shelters and resource property
  void line1_cal() {
    store(amount("line23400", "T1") - amount("line23500", "T1") - amount("line25700_1", "T1"));
  }
  // Held within the T1 deductions it is part of, so that which of the two
  // forms recalculates last does not decide the amount.
  void line2_cal() {
    store(std::min(amount("line23200_2", "APPENDIX") + amount("carrying_charge11", "T1WS"),
                   atLeastZero(filmDeductions())));
  }
  void line67820_cal() {
    if (amount("line22100", "T1") == 0 && amount("line23200", "T1") == 0) return storeWhole(0);
    store(excess("line2", "line3"));
  }
  void line67820_1_cal() { copy("line67820"); }
  // Only the part of the deductions that creates a loss is added back: 5,000 of CCA and charges
  // against income of 3,000 gives 2,000, and against income of 6,000 gives 0.
  void line67830_cal() { store(excess("line5", "line6")); }
  void line67830_1_cal() { copy("line67830"); }
  void line67840_cal() { store(amount("line8") + amount("line9") + amount("line10")); }
  void line67840_1_cal() { copy("line67840"); }
  void line12_cal() {
    store(amount("line1") + amount("line67820_1") + amount("line67830_1") + amount("line67840_1"));
  }
  void line13_cal() { copy("line12"); }
  void line14_cal() {
    store(std::min(amount("partIII_line4", "T1229") + amount("partV_line1", "T1229") +
                       amount("carrying_charge12", "T1WS"),
                   atLeastZero(resourceDeductions())));
  }
  void line18_1_cal() { store(amount("line15") + amount("line16") + amount("line17")); }
  void line18_cal() { copy("line18_1"); }
  void line67860_cal() { store(excess("line14", "line18")); }
  void line67860_1_cal() { copy("line67860"); }
  void line20_cal() { store(amount("line13") + amount("line67860_1")); }

  // ---- page 2: capital gains, security options and other additions
  void line21_cal() { store(amount("line19700", "S3")); }
  // Both amounts come from Schedule 3, although the captions on this page speak only of line
  // numbers.
  void line22_cal() { store(amount("line12400", "S3") + amount("line15500", "S3")); }
  void line67890_cal() { store(amount("line1", "T1170") + amount("line2", "T1170")); }
  void line26_1_cal() {
    store(amount("line22") + amount("line67880") + amount("line67890") + amount("line67870"));
  }
  void line26_cal() { copy("line26_1"); }
  void line27_cal() { store(amount("line21") - amount("line26")); }
  void line_a_cal() { store(std::fabs(amount("line27")) * kGainsAddedBack); }
  void line_b_cal() { store(amount("line12700", "T1")); }
  // A net gain adds line a; a net loss takes off no more than the taxable
  // gains of the return (line b); a capital loss on line 21 changes nothing.
  void line28_cal() {
    if (amount("line21") < 0) return storeWhole(0);
    const double a = amount("line_a");
    const double b = amount("line_b");
    store(amount("line27") >= 0 || a < b ? a : -b);
  }
  void line29_cal() { store(amount("line20") + amount("line28")); }
  void line30_cal() { copy("line29"); }
  void line67910_cal() {
    store(total("T4", "box39") + amount("line65210", "T1212") * kDeferredOptionShare);
  }
  void line33_cal() { copy("line67910"); }
  void line34_cal() { copy("line67914"); }
  void line35_cal() { store(excess("line33", "line34")); }
  void line36_cal() { store(amount("line35") * kOptionDeductionShare); }
  void line37_1_cal() { store(amount("line67914") + amount("line36")); }
  void line37_cal() { copy("line37_1"); }
  void line38_1_cal() { store(excess("line67910", "line37")); }
  void line38_cal() { copy("line38_1"); }
  void line39_cal() { store(total("T4", "box41")); }
  void line67918_cal() { store(amount("line39") + amount("line40") + amount("line41")); }
  void line43_cal() { store(amount("line67918") * kSpecifiedDeductionShare); }
  void line_e_cal() { store(amount("line_c") + amount("line67920")); }
  void line44_1_cal() { store(amount("line_e") + amount("line_f")); }
  void line44_cal() { copy("line44_1"); }
  void line45_cal() {
    store(amount("line30") + amount("line38") + amount("line43") + amount("line44"));
  }

  // ---- page 3: dividends, deductions and adjusted taxable income
  void line46_cal() { copy("line45"); }
  void line_g_1_cal() { store(amount("line12000", "T1")); }
  void line_g_2_cal() { store(amount("line12010", "T1")); }
  void line_g_cal() { store(amount("line_g_2") * kOtherDividendGrossUp); }
  void line_h_1_cal() { store(amount("line_g_1") - amount("line_g_2")); }
  void line_h_cal() { store(amount("line_h_1") * kEligibleDividendGrossUp); }
  void line47_1_cal() { store(amount("line_g") + amount("line_h")); }
  void line47_cal() { copy("line47_1"); }
  void line48_1_cal() { store(amount("line21700", "T1")); }
  void line48_cal() { store(amount("line48_1") * kAbilShare); }
  void line49_cal() { copy("line159"); }
  void line50_1_cal() { store(amount("line47") + amount("line48") + amount("line49")); }
  void line50_cal() { copy("line50_1"); }
  void line51_cal() { store(excess("line46", "line50")); }

  // ---- pages 3 and 4: the minimum amount and the regular federal tax
  void line53_cal() { store(excess("line51", "line52")); }
  // An adjusted income of 100,000 leaves 60,000 above the exemption of 40,000, and 15 % of that is
  // a gross minimum amount of 9,000.
  void line55_cal() { store(amount("line53") * amount("line54")); }
  void line56_cal() { store(amount("line35000", "T1")); }
  void line57_cal() {
    store(amount("line31400", "T1") + amount("line31800", "T1") + amount("line32400", "T1") +
          amount("line32600", "T1"));
  }
  void line59_1_cal() { store(amount("line57") * amount("line58")); }
  void line59_cal() { copy("line59_1"); }
  void line60_1_cal() { store(excess("line56", "line59")); }
  void line60_cal() { store(amount("line60_1") + amount("federal_logging_tax_credit", "T1")); }
  void line61_cal() { store(excess("line55", "line60")); }
  void line62_cal() { store(amount("line40400", "T1")); }
  void line63_cal() { store(amount("line35000", "T1")); }
  void line64_cal() { store(amount("line40425", "T1")); }
  void line65_1_cal() { store(amount("line63") + amount("line64")); }
  void line65_cal() { copy("line65_1"); }
  void line66_cal() { store(excess("line62", "line65")); }
  void line67_cal() { copy("line127"); }
  void line68_cal() { store(excess("line66", "line67")); }
  void line69_cal() { copy("line68"); }
  void line70_cal() { storeSurtax("line69"); }
  void line71_cal() { store(amount("partC_line8", "T2038(IND)")); }
  void line72_cal() { store(amount("line69") + amount("line70") + amount("line71")); }
  // T2209 is read with total() throughout this form, so several copies count together.
  void line73_cal() { store(total("T2209", "Mline12")); }
  void line74_cal() { store(amount("federal_logging_tax_credit", "T1")); }
  void line75_1_cal() { store(amount("line73") + amount("line74")); }
  void line75_cal() { copy("line75_1"); }
  void line76_cal() { store(excess("line72", "line75")); }
  void line77_cal() { store(amount("line41000", "T1")); }
  // Ontario gives the investment tax credit no place against minimum tax.
  void line78_cal() {
    if (residenceProvince() == "ON") return storeWhole(0);
    store(amount("lineH", "T2038(IND)"));
  }
  void line79_cal() { store(amount("line41400", "T1")); }
  void line80_1_cal() { store(amount("line77") + amount("line78") + amount("line79")); }
  void line80_cal() { copy("line80_1"); }
  void line81_cal() { store(excess("line76", "line80")); }
  void line82_cal() { store(total("T2209", "line43900")); }
  void line83_cal() { store(total("T2209", "line43300")); }
  void line84_cal() { store(amount("line82") + amount("line83")); }
  void line86_cal() { store(amount("line84") * amount("line85")); }
  void line87_1_cal() { store(total("T2209", "line43100")); }
  void line87_cal() { store(amount("line87_1") * kForeignTaxShare); }
  void line88_cal() { store(total("T2209", "line43400")); }
  void line89_cal() { store(amount("line87") + amount("line88")); }
  void line90_cal() { store(std::min(amount("line86"), amount("line89"))); }
  void line91_cal() { store(std::max(amount("line90"), amount("line73"))); }
  void line92_cal() { copy("line61"); }
  void line93_cal() { copy("line91"); }
  void line94_cal() { store(excess("line92", "line93")); }
  void line95_cal() { copy("line81"); }
  void line96_cal() { copy("line70"); }
  void line97_1_cal() { store(excess("line95", "line96")); }
  void line97_cal() { store(excess("line81", "line70")); }
  void line98_cal() { store(excess("line94", "line97")); }

  // ---- page 5: amounts for other forms
  void line99_cal() { copy("line69"); }
  void line100_cal() { store(amount("line20", "T1206")); }
  void line101_cal() { store(excess("line99", "line100")); }
  void line102_cal() { copy("line92"); }
  void line103_cal() { store(std::max(amount("line101"), amount("line102"))); }
  void line104_cal() { store(amount("line20", "T1206")); }
  void line105_cal() { store(amount("line103") + amount("line104")); }
  void line106_cal() { whileAdditionalTax(amount("line94")); }
  void line107_cal() {
    // Makes the test itself because storeSurtax stores its result instead of returning it, so it
    // can't be passed to whileAdditionalTax.
    if (amount("line98") == 0) return storeWhole(0);
    storeSurtax("line105");
  }
  void line108_cal() { store(amount("line106") + amount("line107")); }
  void line109_cal() { whileAdditionalTax(amount("line22", "T1206")); }
  void line67930_cal() { store(std::max(amount("line108"), amount("line109"))); }
  void line111_cal() { whileAdditionalTax(amount("line92")); }
  void line112_cal() { whileAdditionalTax(amount("line69")); }
  void line113_cal() { store(amount("line8", "T1206")); }
  void line114_cal() { store(excess("line112", "line113")); }
  void line115_cal() { copy("line91"); }
  void line116_cal() { copy("line73"); }
  void line117_cal() { store(excess("line115", "line116")); }
  void line118_1_cal() { copy("line89"); }
  void line118_2_cal() { store(total("T2209", "line43100") + total("T2209", "line43400")); }
  void line118_cal() {
    const double paid = amount("line118_2");
    if (paid == 0) return storeWhole(0);
    store(amount("line117") * amount("line118_1") / paid);
  }
  void line119_1_cal() { store(amount("line114") + amount("line118")); }
  void line119_cal() { copy("line119_1"); }
  void line120_cal() { store(excess("line111", "line119")); }

  // ---- page 5: the carry-over
  void line121_cal() { store(amount("AMT1", "CARRY")); }
  void line122_cal() { copy("line66"); }
  void line123_cal() { store(amount("line8", "T1206")); }
  void line124_cal() { store(excess("line122", "line123")); }
  void line125_cal() { copy("line61"); }
  void line126_cal() { store(excess("line124", "line125")); }
  void line127_cal() {
    const double applied = std::min(amount("line121"), amount("line126"));
    const double cap = amount("line127_1");
    store(cap != 0 ? std::min(applied, cap) : applied);
  }
  void line128_cal() { store(excess("line121", "line127")); }
  void line129_cal() { copy("line120"); }
  void line130_cal() { store(amount("line128") + amount("line129")); }
  void line132_cal() { store(excess("line130", "line131")); }

  // ---- page 6: the net capital loss adjustment
  void line133_cal() { copy("line27"); }
  void line134_cal() { store(amount("line25400", "T1")); }
  void line135_cal() { store(excess("line133", "line134")); }
  void line136_1_cal() { store(amount("capital_amount1_4", "LOSS")); }
  // The factors restore the full loss from the balance at its inclusion rate, so that losses of
  // different periods can be added: 6,000 at 1/2 and 4,000 at 2/3 become 12,000 and 6,000.
  void line136_cal() { store(amount("line136_1") * kLossFactorHalf); }
  void line137_1_cal() { store(amount("capital_amount2_4", "LOSS")); }
  void line137_cal() { store(amount("line137_1") * kLossFactorTwoThirds); }
  void line138_1_cal() { store(amount("capital_amount3_4", "LOSS")); }
  void line138_cal() { store(amount("line138_1") * kLossFactorThreeQuarters); }
  void line139_1_cal() { store(amount("capital_amount4_4", "LOSS")); }
  void line139_cal() { storeAtYear2000Rate("line139_1"); }
  void line140_1_cal() { store(amount("capital_amount5_4", "LOSS")); }
  void line140_cal() { store(amount("line140_1") * kLossFactorHalf); }
  void line141_1_cal() {
    store(amount("line136") + amount("line137") + amount("line138") + amount("line139") +
          amount("line140"));
  }
  void line141_cal() { copy("line141_1"); }
  void line142_cal() { store(std::min(amount("line135"), amount("line141"))); }
  void line143_cal() { store(amount("line143_1") * kLossFactorHalf); }
  void line144_cal() { store(amount("line144_1") * kLossFactorHalf); }
  void line145_cal() { storeAtYear2000Rate("line145_1"); }
  void line146_cal() { store(amount("line146_1") * kLossFactorThreeQuarters); }
  void line147_cal() { store(amount("line147_1") * kLossFactorTwoThirds); }
  void line148_cal() { store(amount("line148_1") * kLossFactorHalf); }
  void line149_1_cal() {
    store(amount("line144") + amount("line145") + amount("line146") + amount("line147") +
          amount("line148"));
  }
  void line149_cal() { copy("line149_1"); }
  void line150_cal() { store(excess("line143", "line149")); }
  void line151_cal() { store(excess("line141", "line142")); }
  void line152_cal() { store(std::min(amount("line150"), amount("line151"))); }
  void line154_cal() { store(amount("line152") * amount("line153")); }
  void line155_cal() { store(std::min(amount("line154"), kLossAdjustmentLimit)); }
  void line156_cal() { store(amount("line142") * kLossesOfThisYear); }
  void line157_cal() { store(amount("line155") + amount("line156")); }
  void line158_cal() { store(amount("line25300", "T1")); }
  void line159_cal() { store(excess("line157", "line158")); }

 private:
  // Repeats another line of this form in the field being calculated, for amounts that are shown a
  // second time. The line copied has to be listed as the source of the field, or the copy falls
  // behind it.
  void copy(const char* line) { store(amount(line)); }
  // The form's "minus (if negative, enter 0)". Both names are lines of this form; the order
  // matters, as the second is taken from the first.
  static double excess(const char* a, const char* b) { return atLeastZero(amount(a) - amount(b)); }

  // The lines the provincial forms and the return take while the minimum tax
  // applies; 0 while it does not.
  void whileAdditionalTax(double v) {
    if (amount("line98") == 0) return storeWhole(0);
    store(v);
  }

  // The federal surtax on business income earned outside Canada, only with
  // foreign business income: on a return whose business income is earned in
  // more than one jurisdiction, on the share T2203 allocates outside Canada;
  // a non-resident's whole; nothing for a resident of a province, whose
  // income is all earned there (the regular tax compared with the minimum
  // amount then keeps every dollar).
  void storeSurtax(const char* line) {
    // The order of the tests decides. Without foreign business income nothing else is read. "MJ"
    // comes before "NR", so a non-resident with income in several jurisdictions gets the T2203
    // share and not the whole; if that share is 0, there is no surtax.
    if (total("T2209", "line43900") == 0) return storeWhole(0);
    double share = 0;
    if (fieldValue("self_employ_province", "ID").text() == "MJ")
      share = amount("column5_NR", "T2203");
    else if (fieldValue("dec31_province_internal", "ID").text() == "NR")
      share = 1;
    if (share == 0) return storeWhole(0);
    // A share of 0.25 on a line of 10,000 gives 10,000 x 0.48 x 0.25 = 1,200; with a share of 1 it
    // is 4,800.
    store(amount(line) * kSurtaxRate * share);
  }

  // A balance of the year 2000 at that year's rate, carried on CARRY; an
  // empty rate counts as the highest rate of the year, an entered 0 as 0.
  void storeAtYear2000Rate(const char* line) {
    // The rate goes in both as shown text and as a number, because the number alone can't tell an
    // empty field from an entered 0, and the two lead to different results.
    const double rate = year2000InclusionRate(fieldShownText("IR", "CARRY"), amount("IR", "CARRY"));
    // An entered 0 would divide by 0 below, so the balance counts as 0 instead. A rate of 0.6
    // turns a balance of 3,000 into 5,000.
    if (rate == 0) return storeWhole(0);
    store(amount(line) / rate);
  }
};

// ------------------------------------------------------------ declared sources

namespace {

using F = FormT691;

#define LEDGER_SURTAX_SOURCES \
  "T2209+line43900", "ID+self_employ_province", "T2203+column5_NR", "ID+dec31_province_internal"

const Calc<FormT691> kCalcs[] = {
    // page 1
    {"line1", &F::line1_cal, {"T1+line23400", "T1+line23500", "T1+line25700_1"}},
    {"line2", &F::line2_cal, {"APPENDIX+line23200_2", "T1WS+carrying_charge11", "T1+line22100", "T1+line23200"}},
    {"line67820", &F::line67820_cal, {"T1+line22100", "T1+line23200", "line2", "line3"}},
    {"line67820_1", &F::line67820_1_cal, {"line67820"}},
    {"line67830", &F::line67830_cal, {"line5", "line6"}},
    {"line67830_1", &F::line67830_1_cal, {"line67830"}},
    {"line67840", &F::line67840_cal, {"line8", "line9", "line10"}},
    {"line67840_1", &F::line67840_1_cal, {"line67840"}},
    {"line12", &F::line12_cal, {"line1", "line67820_1", "line67830_1", "line67840_1"}},
    {"line13", &F::line13_cal, {"line12"}},
    {"line14", &F::line14_cal,
     {"T1229+partIII_line4", "T1229+partV_line1", "T1WS+carrying_charge12", "T1+line22100", "T1+line22400",
      "T1+line23200"}},
    {"line18_1", &F::line18_1_cal, {"line15", "line16", "line17"}},
    {"line18", &F::line18_cal, {"line18_1"}},
    {"line67860", &F::line67860_cal, {"line14", "line18"}},
    {"line67860_1", &F::line67860_1_cal, {"line67860"}},
    {"line20", &F::line20_cal, {"line13", "line67860_1"}},
    // page 2
    {"line21", &F::line21_cal, {"S3+line19700"}},
    {"line22", &F::line22_cal, {"S3+line12400", "S3+line15500"}},
    {"line67890", &F::line67890_cal, {"T1170+line1", "T1170+line2"}},
    {"line26_1", &F::line26_1_cal, {"line22", "line67880", "line67890", "line67870"}},
    {"line26", &F::line26_cal, {"line26_1"}},
    {"line27", &F::line27_cal, {"line21", "line26"}},
    {"line_a", &F::line_a_cal, {"line27"}},
    {"line_b", &F::line_b_cal, {"T1+line12700"}},
    {"line28", &F::line28_cal, {"line21", "line27", "line_a", "line_b"}},
    {"line29", &F::line29_cal, {"line20", "line28"}},
    {"line30", &F::line30_cal, {"line29"}},
    {"line67910", &F::line67910_cal, {"T4+box39", "T1212+line65210"}},
    {"line33", &F::line33_cal, {"line67910"}},
    {"line34", &F::line34_cal, {"line67914"}},
    {"line35", &F::line35_cal, {"line33", "line34"}},
    {"line36", &F::line36_cal, {"line35"}},
    {"line37_1", &F::line37_1_cal, {"line67914", "line36"}},
    {"line37", &F::line37_cal, {"line37_1"}},
    {"line38_1", &F::line38_1_cal, {"line67910", "line37"}},
    {"line38", &F::line38_cal, {"line38_1"}},
    {"line39", &F::line39_cal, {"T4+box41"}},
    {"line67918", &F::line67918_cal, {"line39", "line40", "line41"}},
    {"line43", &F::line43_cal, {"line67918"}},
    {"line_e", &F::line_e_cal, {"line_c", "line67920"}},
    {"line44_1", &F::line44_1_cal, {"line_e", "line_f"}},
    {"line44", &F::line44_cal, {"line44_1"}},
    {"line45", &F::line45_cal, {"line30", "line38", "line43", "line44"}},
    // page 3
    {"line46", &F::line46_cal, {"line45"}},
    {"line_g_1", &F::line_g_1_cal, {"T1+line12000"}},
    {"line_g_2", &F::line_g_2_cal, {"T1+line12010"}},
    {"line_g", &F::line_g_cal, {"line_g_2"}},
    {"line_h_1", &F::line_h_1_cal, {"line_g_1", "line_g_2"}},
    {"line_h", &F::line_h_cal, {"line_h_1"}},
    {"line47_1", &F::line47_1_cal, {"line_g", "line_h"}},
    {"line47", &F::line47_cal, {"line47_1"}},
    {"line48_1", &F::line48_1_cal, {"T1+line21700"}},
    {"line48", &F::line48_cal, {"line48_1"}},
    {"line49", &F::line49_cal, {"line159"}},
    {"line50_1", &F::line50_1_cal, {"line47", "line48", "line49"}},
    {"line50", &F::line50_cal, {"line50_1"}},
    {"line51", &F::line51_cal, {"line46", "line50"}},
    {"line53", &F::line53_cal, {"line51", "line52"}},
    {"line55", &F::line55_cal, {"line53", "line54"}},
    {"line56", &F::line56_cal, {"T1+line35000"}},
    {"line57", &F::line57_cal, {"T1+line31400", "T1+line31800", "T1+line32400", "T1+line32600"}},
    {"line59_1", &F::line59_1_cal, {"line57", "line58"}},
    {"line59", &F::line59_cal, {"line59_1"}},
    {"line60_1", &F::line60_1_cal, {"line56", "line59"}},
    {"line60", &F::line60_cal, {"line60_1", "T1+federal_logging_tax_credit"}},
    {"line61", &F::line61_cal, {"line55", "line60"}},
    {"line62", &F::line62_cal, {"T1+line40400"}},
    {"line63", &F::line63_cal, {"T1+line35000"}},
    {"line64", &F::line64_cal, {"T1+line40425"}},
    {"line65_1", &F::line65_1_cal, {"line63", "line64"}},
    {"line65", &F::line65_cal, {"line65_1"}},
    {"line66", &F::line66_cal, {"line62", "line65"}},
    {"line67", &F::line67_cal, {"line127"}},
    {"line68", &F::line68_cal, {"line66", "line67"}},
    {"line69", &F::line69_cal, {"line68"}},
    {"line70", &F::line70_cal, {"line69", LEDGER_SURTAX_SOURCES}},
    {"line71", &F::line71_cal, {"T2038(IND)+partC_line8"}},
    {"line72", &F::line72_cal, {"line69", "line70", "line71"}},
    {"line73", &F::line73_cal, {"T2209+Mline12"}},
    {"line74", &F::line74_cal, {"T1+federal_logging_tax_credit"}},
    {"line75_1", &F::line75_1_cal, {"line73", "line74"}},
    {"line75", &F::line75_cal, {"line75_1"}},
    {"line76", &F::line76_cal, {"line72", "line75"}},
    {"line77", &F::line77_cal, {"T1+line41000"}},
    {"line78", &F::line78_cal, {"T2038(IND)+lineH", "ID+dec31_province_internal"}},
    {"line79", &F::line79_cal, {"T1+line41400"}},
    {"line80_1", &F::line80_1_cal, {"line77", "line78", "line79"}},
    {"line80", &F::line80_cal, {"line80_1"}},
    {"line81", &F::line81_cal, {"line76", "line80"}},
    // page 4
    {"line82", &F::line82_cal, {"T2209+line43900"}},
    {"line83", &F::line83_cal, {"T2209+line43300"}},
    {"line84", &F::line84_cal, {"line82", "line83"}},
    {"line86", &F::line86_cal, {"line84", "line85"}},
    {"line87_1", &F::line87_1_cal, {"T2209+line43100"}},
    {"line87", &F::line87_cal, {"line87_1"}},
    {"line88", &F::line88_cal, {"T2209+line43400"}},
    {"line89", &F::line89_cal, {"line87", "line88"}},
    {"line90", &F::line90_cal, {"line86", "line89"}},
    {"line91", &F::line91_cal, {"line73", "line90"}},
    {"line92", &F::line92_cal, {"line61"}},
    {"line93", &F::line93_cal, {"line91"}},
    {"line94", &F::line94_cal, {"line92", "line93"}},
    {"line95", &F::line95_cal, {"line81"}},
    {"line96", &F::line96_cal, {"line70"}},
    {"line97_1", &F::line97_1_cal, {"line95", "line96"}},
    {"line97", &F::line97_cal, {"line81", "line70"}},
    {"line98", &F::line98_cal, {"line94", "line97"}},
    // page 5
    {"line99", &F::line99_cal, {"line69"}},
    {"line100", &F::line100_cal, {"T1206+line20"}},
    {"line101", &F::line101_cal, {"line99", "line100"}},
    {"line102", &F::line102_cal, {"line92"}},
    {"line103", &F::line103_cal, {"line101", "line102"}},
    {"line104", &F::line104_cal, {"T1206+line20"}},
    {"line105", &F::line105_cal, {"line103", "line104"}},
    {"line106", &F::line106_cal, {"line98", "line94"}},
    {"line107", &F::line107_cal, {"line98", "line105", LEDGER_SURTAX_SOURCES}},
    {"line108", &F::line108_cal, {"line106", "line107"}},
    {"line109", &F::line109_cal, {"line98", "T1206+line22"}},
    {"line67930", &F::line67930_cal, {"line108", "line109"}},
    {"line111", &F::line111_cal, {"line98", "line92"}},
    {"line112", &F::line112_cal, {"line98", "line69"}},
    {"line113", &F::line113_cal, {"T1206+line8"}},
    {"line114", &F::line114_cal, {"line112", "line113"}},
    {"line115", &F::line115_cal, {"line91"}},
    {"line116", &F::line116_cal, {"line73"}},
    {"line117", &F::line117_cal, {"line115", "line116"}},
    {"line118_1", &F::line118_1_cal, {"line89"}},
    {"line118_2", &F::line118_2_cal, {"T2209+line43100", "T2209+line43400"}},
    {"line118", &F::line118_cal, {"line117", "line118_1", "line118_2"}},
    {"line119_1", &F::line119_1_cal, {"line114", "line118"}},
    {"line119", &F::line119_cal, {"line119_1"}},
    {"line120", &F::line120_cal, {"line111", "line119"}},
    {"line121", &F::line121_cal, {"CARRY+AMT1"}},
    {"line122", &F::line122_cal, {"line66"}},
    {"line123", &F::line123_cal, {"T1206+line8"}},
    {"line124", &F::line124_cal, {"line122", "line123"}},
    {"line125", &F::line125_cal, {"line61"}},
    {"line126", &F::line126_cal, {"line124", "line125"}},
    {"line127", &F::line127_cal, {"line121", "line126", "line127_1"}},
    {"line128", &F::line128_cal, {"line121", "line127"}},
    {"line129", &F::line129_cal, {"line120"}},
    {"line130", &F::line130_cal, {"line128", "line129"}},
    {"line132", &F::line132_cal, {"line130", "line131"}},
    // page 6
    {"line133", &F::line133_cal, {"line27"}},
    {"line134", &F::line134_cal, {"T1+line25400"}},
    {"line135", &F::line135_cal, {"line133", "line134"}},
    {"line136_1", &F::line136_1_cal, {"LOSS+capital_amount1_4"}},
    {"line136", &F::line136_cal, {"line136_1"}},
    {"line137_1", &F::line137_1_cal, {"LOSS+capital_amount2_4"}},
    {"line137", &F::line137_cal, {"line137_1"}},
    {"line138_1", &F::line138_1_cal, {"LOSS+capital_amount3_4"}},
    {"line138", &F::line138_cal, {"line138_1"}},
    {"line139_1", &F::line139_1_cal, {"LOSS+capital_amount4_4"}},
    {"line139", &F::line139_cal, {"CARRY+IR", "line139_1"}},
    {"line140_1", &F::line140_1_cal, {"LOSS+capital_amount5_4"}},
    {"line140", &F::line140_cal, {"line140_1"}},
    {"line141_1", &F::line141_1_cal, {"line136", "line137", "line138", "line139", "line140"}},
    {"line141", &F::line141_cal, {"line141_1"}},
    {"line142", &F::line142_cal, {"line135", "line141"}},
    {"line143", &F::line143_cal, {"line143_1"}},
    {"line144", &F::line144_cal, {"line144_1"}},
    {"line145", &F::line145_cal, {"line145_1", "CARRY+IR"}},
    {"line146", &F::line146_cal, {"line146_1"}},
    {"line147", &F::line147_cal, {"line147_1"}},
    {"line148", &F::line148_cal, {"line148_1"}},
    {"line149_1", &F::line149_1_cal, {"line144", "line145", "line146", "line147", "line148"}},
    {"line149", &F::line149_cal, {"line149_1"}},
    {"line150", &F::line150_cal, {"line143", "line149"}},
    {"line151", &F::line151_cal, {"line141", "line142"}},
    {"line152", &F::line152_cal, {"line150", "line151"}},
    {"line154", &F::line154_cal, {"line152", "line153"}},
    {"line155", &F::line155_cal, {"line154"}},
    {"line156", &F::line156_cal, {"line142"}},
    {"line157", &F::line157_cal, {"line155", "line156"}},
    {"line158", &F::line158_cal, {"T1+line25300"}},
    {"line159", &F::line159_cal, {"line157", "line158"}},
};

#undef LEDGER_SURTAX_SOURCES

static_assert(std::size(kCalcs) == 176, "T691 calculates 176 fields");

}  // namespace

const MethodTable& FormT691::methods() const {
  // A local static is built on the first call and kept, so the copies of the form share one table
  // and the returned reference stays valid.
  static const MethodTable table = methodsOf<FormT691>(kCalcs);
  return table;
}

class FormT691s : public FormTypeOf<FormT691> {
 public:
  FormT691s() : FormTypeOf("T691") {}
  // Takes the sources from the same kCalcs that methods() takes the methods from, so a row added
  // there supplies both and the two can't list different fields.
  void add_cal_srcs() override { declareSources<FormT691>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormT691s)

}  // namespace ledger
