// Schedule 8, CPP and QPP contributions: the field table, the months of the
// year in which contributions are due, the part-year factors and the year's
// maximums at the head of the employment parts. The contribution lines are
// in FormS8_Contributions.cpp, the Quebec worksheet in FormS8_Quebec.cpp.
#include "forms/federal/FormS8.h"

#include <algorithm>
#include <string>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/federal/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

// 2019: the basic exemption and the employee rates of both plans.
constexpr double kExemption = 3500;
// The base and enhanced rates together, 4.95% plus 0.15%. With the default limit, a full year
// gives (57400 - 3500) x 0.051 = 2748.90 as the largest CPP contribution.
constexpr double kCppRate = 0.051;
// The QPP's base 5.4% plus enhanced 0.15%: the same 53900 of contributory earnings gives 2991.45.
constexpr double kQppRate = 0.0555;

using rows::money;

using rows::date;
using rows::number;

// One table serves residents of every province; `.quebec()` marks the rows of the Quebec version,
// so several line numbers appear twice under different names. The calculations find fields by
// these strings, so a renamed row must also be renamed in the calculation lists, in `kMaximums`
// and in the calls that read it. CPPStartRate begins at 1, the value `trigger_cal` takes to mean
// that no pension started during the year.
const FieldSpec kFields[] = {
    // On no page: the part-year factors, the months and the maximums the trigger writes.
    number("CPPStart", 0, nullptr, nullptr, "0"),
    number("CPPStartRate", 0, nullptr, "10", "1"),
    number("prorate", 0, nullptr, "10"),
    number("prorate_selfEmploy", 0, nullptr, "10"),
    {"CPPContributionLimit", kMoney, 0, nullptr, 0, "57400"},
    money("nonQCEmploymentIncome", 0),
    number("month", 0),
    number("monthQPP", 0),
    number("trigger", 0),
    number("RC381", 0),
    money("QCpart2_line5_1", 0),
    money("QCpart2_line9_1", 0),
    money("part3_line4_1", 0),
    money("part3_line5_1", 0),
    money("part3_line9_1", 0),
    money("part5_line23_1", 0),
    money("QCpart4_line22_1", 0),

    // Page 1: elections to stop or start contributing.
    date("CPT30_year", kYear, 1, "Date of your election on form CPT30 to stop contributing: year")
        .under("Part 1 - Elections to stop contributing and revocations"),
    date("CPT30_month", kMonth, 1, "Date of your election on form CPT30 to stop contributing: month"),
    date("CPT30_revoke_year", kYear, 1, "Date you revoked an election made on form CPT30: year"),
    date("CPT30_revoke_month", kMonth, 1, "Date you revoked an election made on form CPT30: month"),
    date("S8_year", kYear, 1, "Date of an election to stop contributing made on Schedule 8 in an earlier year: year"),
    date("S8_month", kMonth, 1, "Date of an election to stop contributing made on Schedule 8 in an earlier year: month"),
    date("line50372", kMonth, 1, "50372 Month from which you elect to stop contributing on self-employment and other earnings"),
    date("line50374", kMonth, 1, "50374 Month from which you revoke an election to stop contributing made in an earlier year"),
    number("line_AQPP", 1, "Number of months in 2019 for which QPP contributions are due").quebec(),

    // Page 2: QPP contributions on employment income.
    number("line_A", 2, "A Number of months in 2019 for which CPP contributions are due")
        .under("Months of contributions"),
    money("QCpart2_line1", 2, "1 Maximum pensionable earnings for the months of contributions")
        .under("Part 2 - QPP contributions on employment income").quebec(),
    money("line50329", 2, "50329 QPP pensionable earnings (box 26 of your T4 slips)").quebec(),
    money("QCpart2_line3", 2, "3 Pensionable earnings: the lesser of line 1 and line 50329").quebec(),
    money("QCpart2_line4", 2, "4 Basic exemption").quebec(),
    money("QCpart2_line4_1", 2, "Basic exemption for the months of contributions").quebec(),
    money("QCpart2_line5", 2, "5 Earnings subject to contributions: line 3 minus line 4 (if negative, enter 0)").quebec(),
    money("line50330", 2, "50330 QPP contributions withheld (boxes 16 and 17 of your T4 slips)").quebec(),
    money("QCpart2_line7", 2, "7 Base QPP contributions withheld: line 50330 x 97.2973%").inner().quebec(),
    money("QCpart2_line8", 2, "8 Enhanced QPP contributions withheld: line 50330 minus line 7").inner().quebec(),
    money("QCpart2_line9", 2, "9 Base QPP contributions required: line 5 x 5.4% (maximum $2,910.60)").inner().quebec(),
    money("QCpart2_line10", 2, "10 Enhanced QPP contributions required: line 5 x 0.15%").inner().quebec(),
    money("QCpart2_line11", 2, "11 QPP contributions required: line 9 plus line 10").quebec(),
    money("QCpart2_line12", 2, "12 QPP overpayment: line 50330 minus line 11 (if negative, enter 0)").quebec(),

    // Page 3: CPP contributions on employment income; QPP on self-employment.
    money("part3_line1", 3, "1 Maximum pensionable earnings for the months of contributions")
        .under("Part 3 - CPP contributions on employment income"),
    money("line50339", 3, "50339 CPP pensionable earnings (box 26, or box 14 if box 26 is blank, of your T4 slips)"),
    money("part3_line3", 3, "3 Pensionable earnings: the lesser of line 1 and line 50339"),
    money("part3_line4", 3, "4 Basic exemption"),
    money("part3_line5", 3, "5 Earnings subject to contributions: line 3 minus line 4 (if negative, enter 0)"),
    money("line50340", 3, "50340 CPP contributions withheld (boxes 16 and 17 of your T4 slips)"),
    money("part3_line7", 3, "7 Base CPP contributions withheld: line 50340 x 97.0588%").inner(),
    money("part3_line8", 3, "8 Enhanced CPP contributions withheld: line 50340 minus line 7").inner(),
    money("part3_line9", 3, "9 Base CPP contributions required: line 5 x 4.95% (maximum $2,668.05)").inner(),
    money("part3_line10", 3, "10 Enhanced CPP contributions required: line 5 x 0.15%").inner(),
    money("part3_line11", 3, "11 CPP contributions required: line 9 plus line 10"),
    money("part3_line12", 3, "12 CPP overpayment: line 50340 minus line 11 (if negative, enter 0)"),
    money("QCpart3_line3", 3, "3 Self-employment and other earnings: line 50371 plus line 50373 (maximum for the months of contributions)")
        .under("Part 3 - QPP contributions on self-employment and other earnings only").quebec(),
    money("QCpart3_line4", 3, "4 Basic exemption").quebec(),
    money("QCpart3_line5", 3, "5 Earnings subject to contributions: line 3 minus line 4 (if negative, enter 0)").quebec(),
    FieldSpec{"QCpart3_line6", kPercent, 0, "1", 3, "11.1", "6 Contribution rate"}.quebec(),
    money("QCpart3_line7", 3, "7 QPP contributions payable: line 5 x line 6").quebec(),
    money("QCpart3_line8", 3, "8 Base contributions: line 7 x 97.2973%").inner().quebec(),
    money("QCpart3_line9", 3, "9 Enhanced contributions: line 7 minus line 8").inner().quebec(),
    money("QCpart3_line10", 3, "10 Half of the base contributions: line 8 x 50%").inner().quebec(),
    money("QCpart3_line11", 3, "11 Deduction: line 9 plus line 10").quebec(),

    // Page 4: CPP on self-employment; QPP besides employment.
    money("part4_line1", 4, "1 Net self-employment earnings for the months of contributions")
        .under("Part 4 - CPP contributions on self-employment and other earnings only"),
    money("part4_line3", 4, "3 Line 1 plus line 50373 (maximum for the months of contributions)"),
    money("part4_line4", 4, "4 Basic exemption"),
    money("part4_line5", 4, "5 Earnings subject to contributions: line 3 minus line 4 (if negative, enter 0)"),
    {"part4_line6", kPercent, 0, "1", 4, "10.2", "6 Contribution rate"},
    money("part4_line7", 4, "7 CPP contributions payable: line 5 x line 6"),
    money("part4_line8", 4, "8 Base contributions: line 7 x 97.0588%").inner(),
    money("part4_line9", 4, "9 Enhanced contributions: line 7 minus line 8").inner(),
    money("part4_line10", 4, "10 Half of the base contributions: line 8 x 50%").inner(),
    money("part4_line11", 4, "11 Deduction: line 9 plus line 10"),
    money("line50371_QC", 4, "50371 Net self-employment earnings in Quebec")
        .under("Part 4 - QPP contributions on self-employment and other earnings besides employment income")
        .quebec(),
    money("line50373_QC", 4, "50373 Other earnings on which you elect to pay QPP contributions").quebec(),
    money("QCpart4_line3", 4, "3 Line 50371 plus line 50373 (if negative, enter 0)").quebec(),
    money("QCpart4_line4", 4, "4 QPP contributions withheld (line 50330)").quebec(),
    money("QCpart4_line5", 4, "5 Amount from line 4").quebec(),
    money("QCpart4_line6", 4, "6 QPP contributions required (line 11 of Part 2)").quebec(),
    money("QCpart4_line7_1", 4, "Line 5 minus line 6 (if negative, enter 0)").quebec(),
    money("QCpart4_line7", 4, "7 Amount from the line above").quebec(),
    money("QCpart4_line8", 4, "8 Contributions withheld that are not overpaid").quebec(),
    money("QCpart4_line9", 4, "9 Earnings those contributions cover: line 8 x 100 / 5.55").quebec(),
    money("QCpart4_line10", 4, "10 Maximum pensionable earnings").quebec(),
    money("QCpart4_line11", 4, "11 Basic exemption").quebec(),
    money("QCpart4_line12", 4, "12 Line 10 minus line 11 (if negative, enter 0)").quebec(),
    money("QCpart4_line13", 4, "13 Amount from line 9").quebec(),
    money("QCpart4_line14", 4, "14 Line 12 minus line 13 (if negative, enter 0)").quebec(),
    money("QCpart4_line15", 4, "15 The lesser of line 3 and line 14").quebec(),
    money("QCpart4_line16", 4, "16 Basic exemption minus line 50329 (if negative, enter 0)").quebec(),
    money("QCpart4_line17", 4, "17 Line 3 minus line 12 (if negative, enter 0)").quebec(),
    money("QCpart4_line18_1", 4, "Line 16 minus line 17 (if negative, enter 0)").quebec(),
    money("QCpart4_line18", 4, "18 Amount from the line above").quebec(),
    money("QCpart4_line19", 4, "19 Line 15 minus line 18 (maximum for the months of contributions)").quebec(),
    money("QCpart4_line20", 4, "20 Line 19 x 11.1%").quebec(),
    money("QCpart4_line21", 4, "21 QPP overpayment on employment income x 2").quebec(),
    money("QCpart4_line22", 4, "22 QPP contributions payable on self-employment and other earnings: line 20 minus line 21 (if negative, enter 0)").quebec(),

    // Page 5: CPP besides employment; QPP overpayment and split.
    money("part5_line1", 5, "1 Net self-employment earnings for the months of contributions")
        .under("Part 5 - CPP contributions on self-employment and other earnings besides employment income"),
    money("line50373", 5, "50373 Other earnings on which you elect to pay CPP contributions (form CPT20)"),
    money("line50399", 5, "50399 Other earnings on which you elect to pay CPP contributions besides employment (form CPT20)"),
    money("part5_line4", 5, "4 Line 1 plus line 50373 plus line 50399 (if negative, enter 0)"),
    money("part5_line5", 5, "5 CPP contributions withheld (line 50340)"),
    money("part5_line6", 5, "6 Amount from line 5"),
    money("part5_line7", 5, "7 CPP contributions required (line 11 of Part 3)"),
    money("part5_line8_1", 5, "Line 6 minus line 7 (if negative, enter 0)"),
    money("part5_line8", 5, "8 Amount from the line above"),
    money("part5_line9", 5, "9 Contributions withheld that are not overpaid"),
    money("part5_line10", 5, "10 Earnings those contributions cover: line 9 x 100 / 5.1"),
    money("part5_line11", 5, "11 Maximum pensionable earnings"),
    money("part5_line12", 5, "12 Basic exemption"),
    money("part5_line13", 5, "13 Line 11 minus line 12 (if negative, enter 0)"),
    money("part5_line14", 5, "14 Amount from line 10"),
    money("part5_line15", 5, "15 Line 13 minus line 14 (if negative, enter 0)"),
    money("part5_line16", 5, "16 The lesser of line 4 and line 15"),
    money("part5_line17", 5, "17 Basic exemption minus line 50339 (if negative, enter 0)"),
    money("part5_line18", 5, "18 Line 4 minus line 13 (if negative, enter 0)"),
    money("part5_line19_1", 5, "Line 17 minus line 18 (if negative, enter 0)"),
    money("part5_line19", 5, "19 Amount from the line above"),
    money("part5_line20", 5, "20 Line 16 minus line 19 (maximum for the months of contributions)"),
    money("part5_line21", 5, "21 Line 20 x 10.2%"),
    money("part5_line22", 5, "22 CPP overpayment on employment income x 2"),
    money("part5_line23", 5, "23 CPP contributions payable on self-employment and other earnings: line 21 minus line 22 (if negative, enter 0)"),
    money("QCpart4_line23", 5, "23 Base QPP contributions withheld (line 7 of Part 2)")
        .under("Part 4 (continued) - QPP base and enhanced contributions").quebec(),
    money("QCpart4_line24", 5, "24 Base QPP contributions required (line 9 of Part 2)").quebec(),
    money("QCpart4_line25", 5, "25 Line 23 minus line 24 (if negative, enter 0)").quebec(),
    money("QCpart4_line26", 5, "26 Enhanced QPP contributions withheld (line 8 of Part 2)").quebec(),
    money("QCpart4_line27", 5, "27 Enhanced QPP contributions required (line 10 of Part 2)").quebec(),
    money("QCpart4_line28", 5, "28 Line 26 minus line 27 (if negative, enter 0)").quebec(),
    money("QCpart4_line29", 5, "29 Negative amount of line 22 before it is brought to 0").quebec(),
    money("QCpart4_line30", 5, "30 QPP overpayment refunded: line 29 x 50%").quebec(),
    money("QCpart4_line31", 5, "31 Base part: line 30 x 97.2973%").inner().quebec(),
    money("QCpart4_line32", 5, "32 Enhanced part: line 30 minus line 31").inner().quebec(),
    money("QCpart4_line33", 5, "33 Line 25 minus line 31 (if negative, enter 0)").quebec(),
    money("QCpart4_line34", 5, "34 Line 28 minus line 32 (if negative, enter 0)").quebec(),
    money("QCpart4_line35", 5, "35 QPP contributions payable (line 22)").quebec(),
    money("QCpart4_line36", 5, "36 Base contributions: line 35 x 97.2973%").inner().quebec(),
    money("QCpart4_line37", 5, "37 Enhanced contributions: line 35 minus line 36").inner().quebec(),
    money("QCpart4_line38", 5, "38 Half of the base contributions: line 36 x 50%").inner().quebec(),
    money("QCpart4_line39", 5, "39 Line 37 plus line 38").quebec(),
    money("QCpart4_line40", 5, "40 Line 25 plus line 38").quebec(),
    money("QCpart4_line41", 5, "41 Line 28 plus line 39").quebec(),

    // Page 6: CPP overpayment and split; Quebec self-employment worksheet.
    money("part5_line24", 6, "24 Base CPP contributions withheld (line 7 of Part 3)")
        .under("Part 5 (continued) - CPP base and enhanced contributions"),
    money("part5_line25", 6, "25 Base CPP contributions required (line 9 of Part 3)"),
    money("part5_line26", 6, "26 Line 24 minus line 25 (if negative, enter 0)"),
    money("part5_line27", 6, "27 Enhanced CPP contributions withheld (line 8 of Part 3)"),
    money("part5_line28", 6, "28 Enhanced CPP contributions required (line 10 of Part 3)"),
    money("part5_line29", 6, "29 Line 27 minus line 28 (if negative, enter 0)"),
    money("part5_line30", 6, "30 Negative amount of line 23 before it is brought to 0"),
    money("part5_line31", 6, "31 CPP overpayment refunded: line 30 x 50%"),
    money("part5_line32", 6, "32 Base part: line 31 x 97.0588%").inner(),
    money("part5_line33", 6, "33 Enhanced part: line 31 minus line 32").inner(),
    money("part5_line34", 6, "34 Line 26 minus line 32 (if negative, enter 0)"),
    money("part5_line35", 6, "35 Line 29 minus line 33 (if negative, enter 0)"),
    money("part5_line36", 6, "36 CPP contributions payable (line 23)"),
    money("part5_line37", 6, "37 Base contributions: line 36 x 97.0588%").inner(),
    money("part5_line38", 6, "38 Enhanced contributions: line 36 minus line 37").inner(),
    money("part5_line39", 6, "39 Half of the base contributions: line 37 x 50%").inner(),
    money("part5_line40", 6, "40 Line 38 plus line 39"),
    money("part5_line41", 6, "41 Line 26 plus line 39"),
    money("part5_line42", 6, "42 Line 29 plus line 40"),
    money("sl_line12", 6, "12 Gross business income (line 13499)")
        .under("Quebec self-employment summary").within("Gross income").quebec(),
    money("sl_line13", 6, "13 Gross farming income (line 14099)").quebec(),
    money("sl_line14", 6, "14 Gross fishing income (line 14299)").quebec(),
    money("sl_line15", 6, "15 Gross professional income (line 13699)").quebec(),
    money("sl_line16", 6, "16 Gross commission income (line 13899)").quebec(),
    money("sl_line22", 6, "22 Net business income (line 13500)").within("Net income").quebec(),
    money("sl_line23", 6, "23 Net farming income (line 14100)").quebec(),
    money("sl_line24", 6, "24 Net fishing income (line 14300)").quebec(),
    money("sl_line25", 6, "25 Net professional income (line 13700)").quebec(),
    money("sl_line26", 6, "26 Net commission income (line 13900)").quebec(),
    money("sl_line27", 6, "27 Total net self-employment earnings").quebec(),
    money("sl_line28", 6, "28 Adjustment to your self-employment earnings").quebec(),
    money("sl_line29", 6, "29 Other adjustment to your self-employment earnings").quebec(),
    money("sl_line34", 6, "34 Line 27 plus line 28 plus line 29").quebec(),
    money("sl_line40", 6, "40 Earnings used for the worksheet").quebec(),
    money("wc445_line1", 6, "1 Total net self-employment earnings (line 27 of the summary)")
        .under("Worksheet - QPP contributions withheld and other earnings").quebec(),
    money("wc445_line2", 6, "2 Amount from line 40 of the summary").quebec(),
    money("wc445_line3", 6, "3 Other earnings on which you elect to pay QPP contributions").quebec(),
    money("wc445_line4", 6, "4 QPP contributions withheld (box 17 of your T4 slips)").quebec(),
    number("wc445_line4_1", 6, "Earnings per dollar of contribution (1 / 5.55%)", "5", "18.01801").quebec(),
    money("wc445_line5", 6, "5 Earnings covered by the contributions withheld: line 4 x the factor above").quebec(),
    money("wc445_line6", 6, "6 Basic exemption for the months of contributions").quebec(),
    money("wc445_line7", 6, "7 Line 5 plus line 6").quebec(),
    money("wc445_line8", 6, "8 Earnings on which contributions are to be made").quebec(),
    money("wc445_line15", 6, "15 The lesser of line 7 and line 8").quebec(),
};

// Fields that trigger_cal writes, in the order the schedule shows them.
constexpr const char* kMaximums[] = {"QCpart2_line1", "QCpart2_line4_1", "QCpart2_line5_1",
                                     "QCpart2_line9_1", "part3_line1", "part3_line4_1",
                                     "part3_line5_1", "part3_line9_1"};

// Lets the free function `storeFactor` store into the field being calculated. Inside the members
// of FormS8 the same name finds the inherited function directly.
void storeText(const std::string& text) { FormData::storeText(text); }

// ---- what the month rules read
int year(const char* field, const char* form = "") { return static_cast<int>(amount(field, form)); }
// Without a year of birth the taxpayer counts as contributing the whole year
// (older than 18 and younger than 70 all year): an empty year read as 0 would
// make every month one of age 70 or more and refund all the CPP withheld.
constexpr int kContributingAllYear = currTaxYear - 40;
// For 2019 a missing year becomes 1979, which lies strictly between the years in which the
// taxpayer turns 18 and 70. The branches that read the month of birth are then not reached, so a
// missing month does no harm alongside a missing year.
int birthYear() {
  const int b = year("DOB_year", "ID");
  return b == 0 ? kContributingAllYear : b;
}
int birthMonth() { return year("DOB_month", "ID"); }
// Reads as 0 when no death is entered, so comparisons with the tax year fail and the taxpayer
// counts as living all year.
int deathYear() { return year("deceased_year", "ID"); }
int deathMonth() { return year("deceased_month", "ID"); }
// A date counts only when its year and month are both filled in. A half-entered election is
// treated as no election, which also keeps an empty year, read as 0, from passing for an election
// made in an earlier year.
bool both(const char* a, const char* b) { return amount(a) != 0 && amount(b) != 0; }
bool revoked() { return both("CPT30_revoke_year", "CPT30_revoke_month"); }
bool electedOnCPT30() { return both("CPT30_year", "CPT30_month"); }
bool electedOnS8() { return both("S8_year", "S8_month"); }
// Takes the largest value among the slips and does not add them up: slips showing 5 and 3 months
// give 5. The callers subtract the result from 12.
double largestSlip(const char* field) { return fieldMaxValue(field, "T4A(P)"); }

// The five net self-employment lines of the T1: business, professional, commission, farming and
// fishing. Losses offset profits, so the sum can be negative. Each calculation that calls this
// must list the five lines among its sources, which LEDGER_S8_SELF_EMPLOYMENT does.
double selfEmploymentLines() {
  return amount("line13500", "T1") + amount("line13700", "T1") + amount("line13900", "T1") +
         amount("line14100", "T1") + amount("line14300", "T1");
}

// Months up to the election to stop contributing at 70 (or, after a
// revocation, up to the revocation), for the month count.
int electionLimitForMonths() {
  // Tested before the election because a revocation cancels it. One from an earlier year leaves
  // all 12 months; one made in June of this year leaves 12 - 6 = 6.
  if (revoked()) return year("CPT30_revoke_year") < currTaxYear ? 12 : 12 - year("CPT30_revoke_month");
  // An election from an earlier year leaves no months. One made this year still counts its own
  // month, so April gives 4.
  if (electedOnCPT30()) return year("CPT30_year") < currTaxYear ? 0 : year("CPT30_month");
  return 12;
}

// The same limit for the part-year factors, where the elections made on this
// schedule count too; `testEmployment` makes them count only without
// employment income outside Quebec (employment income keeps the CPP going).
int electionLimitForFactor(bool testEmployment) {
  // When `testEmployment` is false, the employment income is not read at all, which is why
  // prorate_selfEmploy does not list it as a source.
  const bool free = !testEmployment || amount("nonQCEmploymentIncome") == 0;
  // The first entry that applies decides, so the order of these tests matters: this schedule's
  // elections come before those on form CPT30. Here the month of the election is itself left out:
  // May gives 4, where a CPT30 election in May gives 5.
  if (electedOnS8() && free) return year("S8_year") < currTaxYear ? 0 : year("S8_month") - 1;
  if (amount("line50372") != 0 && free) return year("line50372") - 1;
  // The month of the revocation counts, unlike on form CPT30: September gives 12 - 9 + 1 = 4,
  // September to December.
  if (amount("line50374") != 0 && free) return 12 - year("line50374") + 1;
  if (revoked()) return year("CPT30_revoke_year") < currTaxYear ? 12 : 12 - year("CPT30_revoke_month");
  if (electedOnCPT30()) return year("CPT30_year") < currTaxYear ? 0 : year("CPT30_month");
  return 12;
}

// Months elected out of the plan, for the pension-start rate.
int electedOutMonths() {
  // Each branch below gives 12 minus what `electionLimitForFactor(true)` gives for the same
  // entries: a May election on this schedule gives 8 here and 4 there. The two functions must keep
  // the same tests in the same order, or the pension-start rate and the part-year factor would
  // count different months.
  const bool free = amount("nonQCEmploymentIncome") == 0;
  if (electedOnS8() && free) return year("S8_year") < currTaxYear ? 12 : 12 - year("S8_month") + 1;
  if (amount("line50372") != 0 && free) return 12 - year("line50372") + 1;
  // The months before the revocation are the ones out of the plan: September gives 8.
  if (amount("line50374") != 0 && free) return year("line50374") - 1;
  if (revoked()) return year("CPT30_revoke_year") < currTaxYear ? 0 : year("CPT30_revoke_month");
  if (electedOnCPT30()) return year("CPT30_year") < currTaxYear ? 12 : 12 - year("CPT30_month");
  return 0;
}

// Shared by both part-year factors: the least of the months after the 18th
// birthday, before the election at 70, without benefits and before death.
void storeFactor(bool testEmployment, double exemptMonths) {
  // With a pension that started during the year, the part-year effect is carried by CPPStartRate,
  // so the factor stays at 1 and the months are not cut a second time.
  if (amount("CPPStart") == 1) return storeText("1");
  const int b = birthYear();
  // Only whole years outside the age range end here. For 2019, births after 2001 or before 1949
  // give 0; births in 2001 and 1949 themselves go on to the month counts below.
  if (b > currTaxYear - 18 || b < currTaxYear - 70) return storeText("0");
  // The month of the 18th birthday does not count: a birthday in April leaves 8 months, one in
  // December none.
  const int a18 = b == currTaxYear - 18 ? 12 - birthMonth() : 12;
  // The month of the 70th birthday does count. The elections shorten only this year's count: a
  // birthday in September with a limit of 5 gives 5, and at other ages the limit is not consulted.
  const int a70 = b == currTaxYear - 70 ? std::min(birthMonth(), electionLimitForFactor(testEmployment)) : 12;
  // With no month of death entered, 12 leaves the result to the other three limits.
  const double aD = deathMonth() != 0 ? deathMonth() : 12;
  // The shortest limit decides. With a70 at 9, 7 months without benefits and the others at 12, the
  // result is 7 and the stored factor 0.5833333333. The casts are needed because `std::min` on a
  // list takes a single type.
  const double least = std::min({static_cast<double>(a18), static_cast<double>(a70), exemptMonths, aD});
  // Kept to the field's ten decimals: "%f" would cut 8/12 to 0.666667 and
  // cost cents on the maximums it scales.
  storeText(fixedText(least / 12, 10));
}

}  // namespace

void FormS8::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

// ------------------------------------------------------------ who contributes

// Contributions withheld for the other plan: form RC381 takes over.
void FormS8::RC381_cal() {
  // Box 16 of the T4 is CPP withheld and box 17 is QPP, so a Quebec resident is tested on box 16
  // and everyone else on box 17. The field holds 1 or 0 as a mark, not an amount.
  const bool other = quebec() ? total("T4", "box16") != 0 : total("T4", "box17") != 0;
  storeWhole(other ? 1 : 0);
}

// In this part of the schedule the result is only compared with 0: a non-zero amount sets aside
// the elections made on Schedule 8 in `electionLimitForFactor` and `electedOutMonths`, whatever
// its size.
void FormS8::nonQCEmploymentIncome_cal() {
  double v = total("T4", "box14noQC_1") + total("T2209", "foreign_employment_income_not_from_slips");
  if (!quebec()) v += amount("line10400", "T1");
  store(v);
}

// CPP months: from the 18th birthday, up to the election at 70, before
// death, and without months of CPP benefits.
void FormS8::month_cal() {
  const int y = currTaxYear, b = birthYear(), bm = birthMonth();
  int age;
  // For 2019, a birth in May 2001 gives 12 - 5 = 7 months, since the birthday month is excluded. A
  // birth in May 1949 gives 5, as that month is included, and a CPT30 election made in March cuts
  // it to 3. The elections are consulted only in the year of the 70th birthday.
  if (b > y - 18)
    age = 0;
  else if (b == y - 18)
    age = 12 - bm;
  else if (b < y - 70)
    age = 0;
  else if (b == y - 70)
    age = std::min(bm, electionLimitForMonths());
  else
    age = deathYear() == y ? deathMonth() : 12;

  // A revocation on form CPT30 dated this year or later, with its month filled in. `prorate_cal`
  // tests the exact opposite under the name `revokedBefore`; the two conditions must change
  // together, or the month count and the factor would treat the same entries differently.
  const bool revokedThisYear = year("CPT30_revoke_year") >= y && amount("CPT30_revoke_month") != 0;
  double benefit;
  if (amount("line50374") != 0 && !revokedThisYear && amount("line10100", "T1") == 0)
    benefit = 12;
  else
    benefit = 12 - largestSlip("exemptMonth");
  // The age count and the benefit count are compared, not subtracted from one another: 7 and 8
  // store 7. A count of 0 is a valid result, and `trigger_cal` answers it by writing zero
  // maximums.
  storeText(format("%i", static_cast<int>(std::min<double>(age, benefit))));
}

// QPP months: as the CPP's, with no upper age.
void FormS8::monthQPP_cal() {
  const int y = currTaxYear, b = birthYear();
  int age;
  // There is no branch for the 70th birthday, so the elections to stop contributing are not read
  // and do not appear among the sources of monthQPP.
  if (b > y - 18)
    age = 0;
  else if (b == y - 18)
    age = 12 - birthMonth();
  else
    age = deathYear() == y ? deathMonth() : 12;
  // The QPP has its own count of exempt months on the slips, so the same slips can leave a
  // different number of months here than in `month_cal`.
  const double benefit = 12 - largestSlip("exemptMonthQPP");
  storeText(format("%i", static_cast<int>(std::min<double>(age, benefit))));
}

// Lines A and AQPP show the counts on the form. `trigger_cal` reads `month` and `monthQPP`
// themselves, not these copies.
void FormS8::line_A_cal() { store(amount("month")); }
void FormS8::line_AQPP_cal() { store(amount("monthQPP")); }

// 1 when a CPP retirement pension started during the year, so that only the
// months without it count.
void FormS8::CPPStart_cal() {
  // The months of retirement pension in the year; `db` below holds the months of disability
  // pension.
  const double r = largestSlip("box23_CPP");
  const double db = largestSlip("box21_CPP");
  // No pension at all, or one paid for all twelve months: in neither case did it start during the
  // year.
  if (r == 0 || r == 12) return storeText("0");
  if (r > 12) return;  // refused on the slip; keeps its value
  // Below 70, the pension counts as started only if some month has neither benefit: 3 disability
  // and 7 retirement months leave two, so 1 is stored, while 5 and 7 fill the year and store 0.
  // Age is taken by year alone, so someone turning 70 late in the year already goes on to the
  // tests below.
  if (currTaxYear - birthYear() < 70) return storeText(db + r >= 12 ? "0" : "1");
  const int d = deathYear();
  if (d != 0 && d != currTaxYear) return storeText("1");
  // Reached at 70 or over, with no death or one in this year. Without a death the month reads as
  // 0, which is not above `r`, so 0 is stored. A death in September after 4 months of pension
  // leaves months without it and stores 1.
  storeText(deathMonth() <= r ? "0" : "1");
}

// The share of the year's maximums that applies when the retirement pension
// covers part of the year.
void FormS8::CPPStartRate_cal() {
  // `trigger_cal` treats a rate of 1 as an ordinary year and scales the maximums by the month
  // count instead.
  if (amount("CPPStart") == 0) return storeText("1");
  const int y = currTaxYear;
  const double r = largestSlip("box23_CPP");
  const double db = largestSlip("box21_CPP");
  double uncovered;
  // The months without a retirement pension, counted to the end of the year or to the month of
  // death: with 4 pension months, 8 for a survivor and 6 after a death in October.
  if (deathYear() != y)
    uncovered = 12 - r;
  else
    uncovered = deathMonth() <= r ? 0 : deathMonth() - r;
  // Disability months come off as well, and the rate stops at 0 if nothing is left. With `r` at 4,
  // `db` at 2 and no death, it is (8 - 2) / 12 = 0.5.
  const double rate = uncovered - db > 0 ? (uncovered - db) / 12 : 0;

  const double employment = total("T4", "line5554") + total("T4", "line5554_1");
  // Held at 0 so that a self-employment loss does not reduce the employment earnings it is added
  // to below.
  const double other = atLeastZero(selfEmploymentLines() + amount("line12200", "T1") +
                                   amount("line11", "CPT20") + amount("line12", "CPT20") -
                                   total("T2125", "noLine5554"));
  const double limit = amount("CPPContributionLimit");

  // The month of death if the taxpayer died this year, otherwise the months after a 70th birthday
  // reached this year, otherwise 0. The death is tested first, so it decides when both happen in
  // the same year.
  double finalMonths = 0;
  if (deathYear() == y)
    finalMonths = deathMonth();
  else if (y - birthYear() == 70)
    finalMonths = 12 - birthMonth();
  // Months elected out are counted only beyond `finalMonths`. With 8 months elected out and a 70th
  // birthday in September, `finalMonths` is 3 and 5 remain; the larger of 5 and 3 then comes off
  // the pension months.
  const double electedOut = atLeastZero(electedOutMonths() - finalMonths);

  // The rate rises only when earnings reach the limit scaled by it, and then by the smaller of two
  // amounts: the remaining pension months over 12, or the excess earnings over the basic
  // exemption. With `r` at 6, a rate of 0.5 and nothing elected out, the scaled limit is 28700.
  // Earnings of 29400 exceed it by 700, so the rise is min(0.5, 700 / 3500) = 0.2 and the rate
  // becomes 0.7.
  double v = rate;
  if (limit * rate <= employment + other)
    v = rate + std::min((r - std::max(electedOut, finalMonths)) / 12,
                        (employment + other - limit * rate) / kExemption);
  // Ten decimals are kept because the rate multiplies the basic exemption in `trigger_cal`.
  storeText(fixedText(v, 10));
}

void FormS8::prorate_cal() {
  const bool revokedBefore = year("CPT30_revoke_year") < currTaxYear || amount("CPT30_revoke_month") == 0;
  double exempt;
  if (amount("line50374") != 0 && revokedBefore && amount("line10100", "T1") == 0)
    exempt = 12;
  else
    exempt = 12 - largestSlip("exemptMonth");
  // `true` makes the elections on this schedule give way to employment income outside Quebec; the
  // self-employment factor below passes `false`, so there they count regardless.
  storeFactor(true, exempt);
}

void FormS8::prorate_selfEmploy_cal() { storeFactor(false, 12 - largestSlip("exemptMonth_selfEmploy")); }

// Writes the year's maximums at the head of the employment parts. They go
// through each field's own store so that the lines under them recalculate;
// the trigger itself never holds a value. The contribution maximum of the
// plan the taxpayer does not belong to is written as 0: left as it was, it
// would keep whatever an earlier province or month count gave it, and a
// return would calculate differently depending on the order it was filled
// in (or reopened).
void FormS8::trigger_cal() {
  // The limit comes from a field, not a constant, so everything written below follows the value
  // that field holds. The exemption and the rates are the constants at the top of the file.
  const double limit = amount("CPPContributionLimit");
  const double startRate = amount("CPPStartRate");
  // The province of residence picks the plan whose months count, even though both sets of earnings
  // maximums are written.
  const double months = quebec() ? amount("monthQPP") : amount("month");
  // Six decimals keep thirds of a cent from building up: 7 months of 57400 is written as
  // 33483.333333.
  auto put = [this](const char* name, double v) { setValueOf(field(name), fixedText(v, 6)); };
  // The same maximums at the head of QPP part 2 and CPP part 3.
  auto putBoth = [&](double earnings, double exemption) {
    // Earnings and exemption are the same under both plans, so both parts receive them whatever
    // the province. Only the contribution maximum depends on the plan.
    put("QCpart2_line1", earnings);
    put("QCpart2_line4_1", exemption);
    put("QCpart2_line5_1", earnings - exemption);
    put("part3_line1", earnings);
    put("part3_line4_1", exemption);
    put("part3_line5_1", earnings - exemption);
  };
  // Takes the earnings already reduced by the exemption, and writes both plans' fields on each
  // call: one with its maximum, the other with 0.
  auto putPlanMaximum = [&](double contributory) {
    if (quebec()) {
      put("QCpart2_line9_1", contributory * kQppRate);
      put("part3_line9_1", 0);
    } else {
      put("part3_line9_1", contributory * kCppRate);
      put("QCpart2_line9_1", 0);
    }
  };

  // All four conditions are needed: residence outside Quebec, no CPP withheld, some QPP withheld,
  // and self-employment lines that sum to 0. If one fails, the year is scaled by months unless a
  // pension start rate applies.
  const bool qppOnEmploymentOnly = !quebec() && total("T4", "box16") == 0 &&
                                   total("T4", "box17") != 0 && selfEmploymentLines() == 0;
  // QPP withheld on employment outside Quebec only (form RC381 takes
  // over): the full year's maximums, as for a pension that started.
  if (qppOnEmploymentOnly || startRate != 1) {
    // Here the earnings limit stays whole and only the exemption is scaled. A start rate of 0.7
    // gives 57400, 2450 and a difference of 54950, on which the CPP maximum is 2802.45. With
    // QPP-only employment and a rate of 1, the exemption stays at 3500.
    putBoth(limit, startRate * kExemption);
    putPlanMaximum(limit - startRate * kExemption);
  } else if (months < 1 || months > 12) {
    // No contributory months: all eight fields are written as 0, both plans included, so that none
    // keeps an amount from an earlier month count.
    for (const char* name : kMaximums) setValueOf(field(name), "0");
  } else {
    // Earnings and exemption shrink together. Eight months give 38266.67 and 2333.33, a difference
    // of 35933.33, and a CPP maximum of 1832.60, which is 8/12 of the full year's 2748.90.
    const double p = months / 12;
    putBoth(limit * p, kExemption * p);
    putPlanMaximum((limit - kExemption) * p);
  }
}

namespace {

using F = FormS8;

// These macros expand inside the source lists below, one for each group of fields that a helper
// reads. A field added to `electionLimitForMonths` belongs here.
#define LEDGER_S8_ELECTIONS "CPT30_year", "CPT30_month", "CPT30_revoke_year", "CPT30_revoke_month"
// What `electionLimitForFactor` and `electedOutMonths` read, apart from nonQCEmploymentIncome. The
// rows for CPPStartRate and prorate name that one themselves because their methods consult it.
#define LEDGER_S8_FACTOR_ELECTIONS "S8_year", "S8_month", "line50372", "line50374", LEDGER_S8_ELECTIONS
#define LEDGER_S8_SELF_EMPLOYMENT \
  "T1+line13500", "T1+line13700", "T1+line13900", "T1+line14100", "T1+line14300"

// Each row gives a field, the method that fills it and the fields that method reads, with those of
// other forms written as form+field. Reads made inside helpers count too, so a new read in
// `storeFactor`, for instance, must be added to both part-year rows. Rows whose method asks for
// the province list `ID+dec31_province_internal`.
std::vector<S8Calc> monthCalcs() {
  std::vector<S8Calc> calcs = {
      {"RC381", &F::RC381_cal, {"T4+box16", "T4+box17", "ID+dec31_province_internal"}},
      {"nonQCEmploymentIncome", &F::nonQCEmploymentIncome_cal,
       {"T4+box14noQC_1", "T2209+foreign_employment_income_not_from_slips", "T1+line10400",
        "ID+dec31_province_internal"}},
      {"month", &F::month_cal,
       {"ID+DOB_year", "ID+DOB_month", "ID+deceased_year", "ID+deceased_month", LEDGER_S8_ELECTIONS,
        "line50374", "T1+line10100", "T4A(P)+exemptMonth"}},
      {"monthQPP", &F::monthQPP_cal,
       {"ID+DOB_year", "ID+DOB_month", "ID+deceased_year", "ID+deceased_month",
        "T4A(P)+exemptMonthQPP"}},
      {"line_A", &F::line_A_cal, {"month"}},
      {"line_AQPP", &F::line_AQPP_cal, {"monthQPP"}},
      {"CPPStart", &F::CPPStart_cal,
       {"T4A(P)+box23_CPP", "T4A(P)+box21_CPP", "ID+DOB_year", "ID+deceased_year",
        "ID+deceased_month"}},
      {"CPPStartRate", &F::CPPStartRate_cal,
       {"CPPStart", "T4A(P)+box23_CPP", "T4A(P)+box21_CPP", "ID+DOB_year", "ID+DOB_month",
        "ID+deceased_year", "ID+deceased_month", "T4+line5554", "T4+line5554_1",
        LEDGER_S8_SELF_EMPLOYMENT, "T1+line12200", "CPT20+line11", "CPT20+line12",
        "T2125+noLine5554", "CPPContributionLimit", "nonQCEmploymentIncome",
        LEDGER_S8_FACTOR_ELECTIONS}},
      {"prorate", &F::prorate_cal,
       {"CPPStart", "ID+DOB_year", "ID+DOB_month", "ID+deceased_month", "nonQCEmploymentIncome",
        LEDGER_S8_FACTOR_ELECTIONS, "T1+line10100", "T4A(P)+exemptMonth"}},
      {"prorate_selfEmploy", &F::prorate_selfEmploy_cal,
       {"CPPStart", "ID+DOB_year", "ID+DOB_month", "ID+deceased_month", LEDGER_S8_FACTOR_ELECTIONS,
        "T4A(P)+exemptMonth_selfEmploy"}},
      {"trigger", &F::trigger_cal,
       {"CPPStartRate", "month", "monthQPP", "CPPContributionLimit", "T4+box16", "T4+box17",
        LEDGER_S8_SELF_EMPLOYMENT, "ID+dec31_province_internal"}},
  };
  // Each maximum depends on the trigger alone, since `trigger_cal` works out all of them together.
  // A new maximum needs its name in `kMaximums`, which gives it this row and the zeroing for a
  // year without months, and also its own `put` in `trigger_cal`.
  for (const char* name : kMaximums) calcs.push_back({name, &F::maximum_cal, {"trigger"}});
  return calcs;
}

#undef LEDGER_S8_ELECTIONS
#undef LEDGER_S8_FACTOR_ELECTIONS
#undef LEDGER_S8_SELF_EMPLOYMENT

// The single list behind both `methods` and `add_cal_srcs`, so a row added to one of the three
// parts reaches the method table and the declared sources together. The array is static so that it
// still exists after the function returns.
BuiltCalcs<FormS8> allCalcs() {
  static const std::vector<S8Calc>* const lists[] = {&s8MonthCalcs(), &s8ContributionCalcs(), &s8QuebecCalcs()};
  return lists;
}

}  // namespace

// Built at the first call, not when the program loads, so it does not depend on the order in which
// the source files' globals are initialized. Later calls return the same vector, and the reference
// stays valid.
const std::vector<S8Calc>& s8MonthCalcs() {
  static const std::vector<S8Calc> calcs = monthCalcs();
  return calcs;
}

const MethodTable& FormS8::methods() const {
  // Built once and shared by all FormS8 objects, as the table holds methods and no data of a
  // particular return.
  static const MethodTable table = methodsOf<FormS8>(allCalcs());
  return table;
}

// The form type, as opposed to one filled-in schedule: it carries the form's name and declares the
// sources from the same rows that `FormS8::methods` uses.
class FormS8s : public FormTypeOf<FormS8> {
 public:
  FormS8s() : FormTypeOf("S8", "5000-S8") {}
  void add_cal_srcs() override { declareSources<FormS8>(*this, allCalcs()); }
};

LEDGER_FORM_FACTORY(FormS8s)

}  // namespace ledger
