// Form T1206, tax on split income.
#include "forms/federal/FormT1206.h"

#include <algorithm>
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

using namespace rows;

const FieldSpec kFields[] = {
    money("line41NL", 0, "Amount taxed at the special Newfoundland and Labrador rate"),

    // ---- page 1: split income
    money("lineA", 1, "A Taxable dividends from private corporations").under("Split income"),
    money("lineB", 1, "B Income from a partnership or trust"),
    money("lineC", 1, "C Losses of the partnership or trust"),
    money("lineD_1", 1, "Line B minus line C, worked out"),
    money("lineD", 1, "D Line B minus line C"),
    money("lineE", 1, "E Line A plus line D (if negative, enter 0)"),
    money("lineF", 1, "F Other split income"),
    money("lineG", 1, "G Line E plus line F"),
    money("gain1", 1, "Capital gain on the disposition"),
    money("payable", 1, "Amount payable after the end of the year"),
    money("proceeds", 1, "Proceeds of disposition"),
    money("reserve1", 1, "Reserve: gain x amount payable / proceeds"),
    money("gain2", 1, "Capital gain"),
    percent("percentage", 1, "0", "Percentage"),
    money("reserve2", 1, "Reserve: gain x percentage"),
    wholeMoney("line68330_1", 1, "Taxable dividends and split income from slips and statements"),
    wholeMoney("line68330", 1, "68330 Taxable dividends and split income of a minor"),
    wholeMoney("line68340_1", 1, "Other than eligible dividends from slips and statements"),
    wholeMoney("line68340", 1, "68340 Other than eligible dividends included above"),
    money("line3_1", 1, "Taxable capital gains from slips and statements"),
    money("line3", 1, "3 Taxable capital gains included in split income"),
    wholeMoney("line68360", 1, "68360 Split income"),
    money("line5", 1, "5 Net income (line 23600)"),
    money("line6", 1, "6 Line 68360 plus line 5"),

    // ---- page 2: federal tax on split income
    money("line7", 2, "7 Split income (line 68360)").under("Federal tax on split income"),
    money("line8", 2, "8 Line 7 x 33 %"),
    money("line8_1", 2, "Line 8, carried to line 8A"),
    money("line8A", 2, "8A Line 8 / 15 %"),
    money("line9", 2, "9 Disability amount (line 31600)"),
    money("line10", 2, "10 Disability amount transferred from a dependant (line 31800)"),
    money("line11_1", 2, "Line 11 multiplied by 15 %"),
    money("line11", 2, "11 Line 9 plus line 10"),
    money("line12", 2, "12 Line 11 x 15 %"),
    money("line13", 2, "13 Line 8 minus line 12 (if negative, enter 0)"),
    money("line14", 2, "14 Taxable dividends (line 68330)"),
    money("line15", 2, "15 Other than eligible dividends (line 68340)"),
    money("line16", 2, "16 Eligible dividends: line 14 minus line 15"),
    money("line17", 2, "17 Line 15 x 9.0301 %"),
    money("line18", 2, "18 Line 16 x 15.0198 %"),
    money("line19_1", 2, "Line 17 plus line 18, worked out"),
    money("line19", 2, "19 Dividend tax credit: line 17 plus line 18"),
    money("line20", 2, "20 Line 13 minus line 19 (if negative, enter 0)"),
    wholeMoney("line68370", 2, "68370 Foreign income included in split income"),
    wholeMoney("line68380", 2, "68380 Net foreign income"),
    money("line21_1", 2, "Federal foreign tax credit from line 40500 of the return"),
    money("line21", 2, "21 Federal foreign tax credit on split income"),
    money("line22", 2, "22 Federal tax on split income: line 20 minus line 21"),
    money("line23", 2, "23 Line 40600 of the return"),
    money("line24", 2, "24 Line 41600 of the return"),
    money("line25", 2, "25 Line 23 minus line 24 (if negative, enter 0)"),
    money("line26", 2, "26 Line 41500 of the return"),
    money("line27", 2, "27 Line 25 plus line 26"),
    money("line28", 2, "28 The larger of line 22 and line 27"),

    // ---- page 3: provincial or territorial tax on split income
    money("line29", 3, "29 Split income (line 68360)").under("Provincial or territorial tax on split income"),
    percent("line30", 3, "2", "30 Top provincial or territorial rate"),
    money("line31", 3, "31 Line 29 x line 30"),
    money("line31A", 3, "Line 31, carried to line 31B"),
    percent("line31B", 3, "2", "31B Lowest provincial or territorial rate"),
    money("line31C", 3, "31C Line 31A / line 31B"),
    money("line32", 3, "32 Provincial disability amount"),
    money("line33", 3, "33 Provincial disability amount transferred from a dependant"),
    money("line34", 3, "34 Line 32 plus line 33"),
    percent("line35", 3, "2", "35 Lowest provincial or territorial rate"),
    money("line36_1", 3, "Line 34 multiplied by line 35, worked out"),
    money("line36", 3, "36 Line 34 x line 35"),
    money("line37", 3, "37 Line 31 minus line 36 (if negative, enter 0)"),
    money("line38", 3, "38 Eligible dividends (line 16)"),
    percent("line39", 3, "2", "39 Provincial dividend tax credit rate on eligible dividends"),
    money("line40_1", 3, "Line 38 multiplied by line 39, worked out"),
    money("line40", 3, "40 Line 38 x line 39"),
    money("line41", 3, "41 Other than eligible dividends (line 15)"),
    percent("line42", 3, "4", "42 Provincial dividend tax credit rate on other dividends"),
    money("line43_1", 3, "Line 41 multiplied by line 42, worked out"),
    money("line43", 3, "43 Line 41 x line 42"),
    money("line44_1", 3, "Line 40 plus line 43, worked out"),
    money("line44", 3, "44 Line 40 plus line 43"),
    money("line45", 3, "45 Line 37 minus line 44 (if negative, enter 0)"),
    money("line68370_1", 3, "Foreign non-business income included in split income"),
    money("line68380_1", 3, "Net foreign non-business income"),
    money("line46_1", 3, "Provincial foreign tax credit"),
    money("line46", 3, "46 Provincial foreign tax credit on split income"),
    money("line47", 3, "47 Provincial tax on split income: line 45 minus line 46"),
    money("line48", 3, "48 Provincial or territorial tax of the return"),
    money("line49", 3, "49 The larger of line 47 and line 48"),
};

// Adding or dropping a row stops the build until this count is brought into line.
static_assert(std::size(kFields) == 85, "T1206 declares 85 fields");

// The 2019 federal constants.
constexpr double kTopFederalRate = 0.33;
constexpr double kLowestFederalRate = 0.15;
// This and the other constants here are fractions that multiply directly, unlike the rates of
// kJurisdictions, which are in percent.
constexpr double kDividendCreditOther = 0.090301;
constexpr double kDividendCreditEligible = 0.150198;
constexpr double kMinorDividendGrossUp = 1.15;
constexpr double kCapitalGainInclusion = 0.5;
constexpr double kNewfoundlandSpecialRate = 0.041;

// A minor at the end of the year: born after the year minus 18; an empty
// year counts as an adult.
bool minor() { return amount("DOB_year", "ID") > currTaxYear - 18; }

// The rates (in percent) and the lines of the 428 form of each jurisdiction.
struct Jurisdiction {
  const char* code;
  // The rates go as they stand into percent fields, so Ontario's 20.53 must not be written as
  // 0.2053.
  double topRate;           // line 30
  double lowestRate;        // line 31B
  double eligibleDividend;  // line 39, on eligible dividends
  double otherDividend;     // line 42, on other than eligible dividends
  const char* form;         // the 428 form
  const char* foreignCredit;  // its foreign tax credit line (line 46_1)
  const char* tax;            // its provincial tax line (line 48)
};

// The forms and lines of these rows appear again as sources in kCalcs, under line46_1 and line48,
// and the forms in LEDGER_EACH_428. A row that is added or changed has to be matched in each of
// those places.
constexpr Jurisdiction kJurisdictions[] = {
    {"NL", 18.3, 8.7, 5.4, 3.5, "NL428", "line60", "line94"},
    {"PE", 16.7, 9.8, 10.5, 2.74, "PE428", "line85", "line93"},
    {"NS", 21, 8.79, 8.85, 2.99, "NS428", "line50", "line86"},
    {"NB", 20.3, 9.68, 14, 2.75, "NB428", "line57", "line88"},
    {"ON", 20.53, 5.05, 10, 3.2863, "ON428", "line75", "line78"},
    {"MB", 17.4, 10.8, 8, 0.7835, "MB428", "line67", "line76"},
    {"SK", 14.5, 10.5, 11, 3.362, "SK428", "line60", "line74"},
    {"AB", 15, 10, 10, 2.18, "AB428", "line57", "line61"},
    {"BC", 16.8, 5.06, 12, 1.96, "BC428", "line59", "line80"},
    {"YT", 15, 6.4, 12.02, 2.3, "YT428", "line54", "line58"},
    {"NT", 14.05, 5.9, 11.5, 6, "NT428", "line55", "line59"},
    {"NU", 11.5, 4, 5.51, 2.61, "NU428", "line56", "line59"},
};

// The jurisdiction of residence; nullptr for Quebec, a non-resident or none.
const Jurisdiction* residence() {
  // The result points into the constant table, so it stays valid, but each caller has to test it
  // for null before using a rate or a line name.
  for (const Jurisdiction& j : kJurisdictions)
    if (FormFrame::residenceProvince() == j.code) return &j;
  return nullptr;
}

// A line of the 428 form of the province of residence; 0 without one.
double provincialLine(const char* field) {
  const Jurisdiction* j = residence();
  return j ? amount(field, j->form) : 0;
}

}  // namespace

void FormT1206::add_fields() {
  FormData::add_fields();
  declare(kFields);
}

int FormT1206::printNum() {
  const FieldData* f = field("line68360");
  return f && numValueOf(f) != 0 ? 0 : -1;
}

// ---------------------------------------------------------------- split income

void FormT1206::lineD_1_cal() { store(amount("lineB") - amount("lineC")); }
// Several lines come in pairs like this one: the field ending in _1 holds the result and the plain
// line carries it on. Line D keeps its sign and may be negative.
void FormT1206::lineD_cal() { store(amount("lineD_1")); }
// The floor applies after the two are added, so a partnership loss can use up the dividends but no
// more: 1,000 on line A and -1,500 on line D give 0, not -500. Line F is added afterwards, in line
// G, and is not reduced by the loss.
void FormT1206::lineE_cal() { store(atLeastZero(amount("lineA") + amount("lineD"))); }
void FormT1206::lineG_cal() { store(amount("lineE") + amount("lineF")); }

void FormT1206::reserve1_cal() {
  // Read once, so the value tested is also the divisor. A gain of 40,000 with 25,000 still payable
  // out of proceeds of 100,000 gives a reserve of 10,000.
  const double proceeds = amount("proceeds");
  if (proceeds != 0)
    store(amount("gain1") * amount("payable") / proceeds);
  else
    storeWhole(0);
}

// The percentage reads as a fraction, so an entry of 50 takes half of the gain.
void FormT1206::reserve2_cal() { store(amount("gain2") * amount("percentage")); }

// A minor's split income from line G is grossed up as dividends; an adult's
// is a taxable capital gain (line 3).
void FormT1206::line68330_cal() {
  if (minor())
    store(amount("line68330_1") + amount("lineG") * kMinorDividendGrossUp);
  else
    storeWhole(amount("line68330_1"));
}

void FormT1206::line68340_cal() { store(amount("line68340_1")); }

// Makes the same test as line68330_cal with the branches the other way round, so line G is counted
// in one place: 1,000 adds 500 here for an adult and nothing for a minor. Changing one test alone
// would count it twice or not at all.
void FormT1206::line3_cal() {
  if (minor())
    store(amount("line3_1"));
  else
    store(amount("line3_1") + amount("lineG") * kCapitalGainInclusion);
}

void FormT1206::line68360_cal() { store(amount("line68330") + amount("line3")); }
void FormT1206::line5_cal() { store(amount("line23600", "T1")); }
void FormT1206::line6_cal() { store(amount("line68360") + amount("line5")); }

// ------------------------------------------------------ federal tax, page 2

void FormT1206::line7_cal() { store(amount("line68360")); }
// The top rate applies to the whole amount, without brackets: 10,000 gives 3,300.
void FormT1206::line8_cal() { store(amount("line7") * kTopFederalRate); }
void FormT1206::line8_1_cal() { store(amount("line8")); }
void FormT1206::line8A_cal() { store(amount("line8_1") / kLowestFederalRate); }
void FormT1206::line9_cal() { store(amount("line31600", "T1")); }
void FormT1206::line10_cal() { store(amount("line31800", "T1")); }
void FormT1206::line11_cal() { store(amount("line9") + amount("line10")); }
void FormT1206::line11_1_cal() { store(amount("line11") * kLowestFederalRate); }
void FormT1206::line12_cal() { store(amount("line11_1")); }
void FormT1206::line13_cal() { store(atLeastZero(amount("line8") - amount("line12"))); }
void FormT1206::line14_cal() { store(amount("line68330")); }
void FormT1206::line15_cal() { store(amount("line68340")); }
void FormT1206::line16_cal() { store(atLeastZero(amount("line14") - amount("line15"))); }
void FormT1206::line17_cal() { store(amount("line15") * kDividendCreditOther); }
void FormT1206::line18_cal() { store(amount("line16") * kDividendCreditEligible); }
void FormT1206::line19_1_cal() { store(amount("line17") + amount("line18")); }
void FormT1206::line19_cal() { store(amount("line19_1")); }
void FormT1206::line20_cal() { store(atLeastZero(amount("line13") - amount("line19"))); }

void FormT1206::line68380_cal() { store(total("T2209", "line43300") + total("T2209", "line43900")); }
void FormT1206::line21_1_cal() { store(amount("line40500", "T1")); }

// The share of the federal foreign tax credit that falls on split income.
void FormT1206::line21_cal() {
  const double foreignIncome = amount("line68380");
  if (foreignIncome != 0)
    store(amount("line68370") / foreignIncome * amount("line21_1"));
  else
    storeWhole(0);
}

void FormT1206::line22_cal() { store(atLeastZero(amount("line20") - amount("line21"))); }
void FormT1206::line23_cal() { store(amount("line40600", "T1")); }
void FormT1206::line24_cal() { store(amount("line41600", "T1")); }
void FormT1206::line25_cal() { store(atLeastZero(amount("line23") - amount("line24"))); }
void FormT1206::line26_cal() { store(amount("line41500", "T1")); }
void FormT1206::line27_cal() { store(amount("line25") + amount("line26")); }
void FormT1206::line28_cal() { store(std::max(amount("line22"), amount("line27"))); }

// ---------------------------------------- provincial or territorial tax, page 3

void FormT1206::line29_cal() { store(amount("line68360")); }

void FormT1206::line30_cal() {
  const Jurisdiction* j = residence();
  store(j ? j->topRate : 0);
}

void FormT1206::line31_cal() { store(amount("line29") * amount("line30")); }
void FormT1206::line31A_cal() { store(amount("line31")); }

void FormT1206::line31B_cal() {
  const Jurisdiction* j = residence();
  store(j ? j->lowestRate : 0);
}

void FormT1206::line31C_cal() {
  // The rate is 0 when residence finds no row, so the division depends on this test. Ontario's
  // 2,053 / 0.0505 gives about 40,653.
  const double rate = amount("line31B");
  if (rate != 0)
    store(amount("line31A") / rate);
  else
    storeWhole(0);
}

void FormT1206::line32_cal() {
  if (residence())
    store(provincialLine("line58440"));
  else
    storeWhole(0);
}

void FormT1206::line33_cal() {
  if (residence())
    store(provincialLine("line58480"));
  else
    storeWhole(0);
}

void FormT1206::line34_cal() { store(amount("line32") + amount("line33")); }
void FormT1206::line35_cal() { store(amount("line31B") * 100); }
void FormT1206::line36_1_cal() { store(amount("line34") * amount("line35")); }
void FormT1206::line36_cal() { store(amount("line36_1")); }
void FormT1206::line37_cal() { store(atLeastZero(amount("line31") - amount("line36"))); }
void FormT1206::line38_cal() { store(amount("line16")); }

void FormT1206::line39_cal() {
  const Jurisdiction* j = residence();
  store(j ? j->eligibleDividend : 0);
}

void FormT1206::line40_1_cal() { store(amount("line38") * amount("line39")); }
void FormT1206::line40_cal() { store(amount("line40_1")); }
void FormT1206::line41_cal() { store(amount("line15")); }

void FormT1206::line42_cal() {
  const Jurisdiction* j = residence();
  store(j ? j->otherDividend : 0);
}

// Newfoundland and Labrador taxes part of the dividends at a special rate.
void FormT1206::line43_1_cal() {
  const double dividends = amount("line41");
  if (residenceProvince() == "NL") {
    const double special = amount("line41NL");
    store(atLeastZero(dividends - special) * amount("line42") + special * kNewfoundlandSpecialRate);
  } else {
    store(dividends * amount("line42"));
  }
}

void FormT1206::line43_cal() { store(amount("line43_1")); }
void FormT1206::line44_1_cal() { store(amount("line40") + amount("line43")); }
void FormT1206::line44_cal() { store(amount("line44_1")); }
void FormT1206::line45_cal() { store(atLeastZero(amount("line37") - amount("line44"))); }
void FormT1206::line68380_1_cal() { store(total("T2209", "line43300")); }
void FormT1206::line46_1_cal() {
  const Jurisdiction* j = residence();
  // The form and the line come from the same row of the table, so a line is looked up on the form
  // it belongs to: line60 on NL428, but line85 on PE428.
  store(j ? amount(j->foreignCredit, j->form) : 0);
}

void FormT1206::line46_cal() {
  const double foreignIncome = amount("line68380_1");
  if (foreignIncome != 0)
    store(amount("line68370_1") / foreignIncome * amount("line46_1"));
  else
    storeWhole(0);
}

void FormT1206::line47_cal() { store(atLeastZero(amount("line45") - amount("line46"))); }

void FormT1206::line48_cal() {
  const Jurisdiction* j = residence();
  store(j ? amount(j->tax, j->form) : 0);
}

// The provincial or territorial tax that the return carries: Ontario's form
// already holds the tax on split income in its line 82.
void FormT1206::line49_cal() {
  if (residenceProvince() == "ON")
    store(amount("line82", "ON428"));
  else
    store(std::max(amount("line47"), amount("line48")));
}

// ---------------------------------------------------------- declared sources

namespace {

using F = FormT1206;

// Writes out one field on the twelve 428 forms as twelve list items. It works by joining string
// literals, so the argument has to be a literal itself. All the forms are listed because the
// province, and with it the form that is read, can change after the sources are declared.
#define LEDGER_EACH_428(field)                                                               \
  "AB428+" field, "BC428+" field, "MB428+" field, "NB428+" field, "NL428+" field,           \
      "NS428+" field, "NT428+" field, "NU428+" field, "ON428+" field, "PE428+" field,       \
      "SK428+" field, "YT428+" field

// Each entry has to list what its method reads, with FORM+field for a field of another form.
// ID+dec31_province_internal stands for the reading done through residence, which does not show as
// a field name in the methods, and ID+DOB_year for the one done through minor.
const Calc<FormT1206> kCalcs[] = {
    {"lineD_1", &F::lineD_1_cal, {"lineB", "lineC"}},
    {"lineD", &F::lineD_cal, {"lineD_1"}},
    {"lineE", &F::lineE_cal, {"lineA", "lineD"}},
    {"lineG", &F::lineG_cal, {"lineE", "lineF"}},
    {"reserve1", &F::reserve1_cal, {"gain1", "payable", "proceeds"}},
    {"reserve2", &F::reserve2_cal, {"gain2", "percentage"}},
    {"line68330", &F::line68330_cal, {"ID+DOB_year", "line68330_1", "lineG"}},
    {"line68340", &F::line68340_cal, {"line68340_1"}},
    {"line3", &F::line3_cal, {"ID+DOB_year", "line3_1", "lineG"}},
    {"line68360", &F::line68360_cal, {"line68330", "line3"}},
    {"line5", &F::line5_cal, {"T1+line23600"}},
    {"line6", &F::line6_cal, {"line68360", "line5"}},

    {"line7", &F::line7_cal, {"line68360"}},
    {"line8", &F::line8_cal, {"line7"}},
    {"line8_1", &F::line8_1_cal, {"line8"}},
    {"line8A", &F::line8A_cal, {"line8_1"}},
    {"line9", &F::line9_cal, {"T1+line31600"}},
    {"line10", &F::line10_cal, {"T1+line31800"}},
    {"line11", &F::line11_cal, {"line9", "line10"}},
    {"line11_1", &F::line11_1_cal, {"line11"}},
    {"line12", &F::line12_cal, {"line11_1"}},
    {"line13", &F::line13_cal, {"line8", "line12"}},
    {"line14", &F::line14_cal, {"line68330"}},
    {"line15", &F::line15_cal, {"line68340"}},
    {"line16", &F::line16_cal, {"line14", "line15"}},
    {"line17", &F::line17_cal, {"line15"}},
    {"line18", &F::line18_cal, {"line16"}},
    {"line19_1", &F::line19_1_cal, {"line17", "line18"}},
    {"line19", &F::line19_cal, {"line19_1"}},
    {"line20", &F::line20_cal, {"line13", "line19"}},
    {"line68380", &F::line68380_cal, {"T2209+line43300", "T2209+line43900"}},
    {"line21_1", &F::line21_1_cal, {"T1+line40500"}},
    {"line21", &F::line21_cal, {"line68370", "line68380", "line21_1"}},
    {"line22", &F::line22_cal, {"line20", "line21"}},
    {"line23", &F::line23_cal, {"T1+line40600"}},
    {"line24", &F::line24_cal, {"T1+line41600"}},
    {"line25", &F::line25_cal, {"line23", "line24"}},
    {"line26", &F::line26_cal, {"T1+line41500"}},
    {"line27", &F::line27_cal, {"line25", "line26"}},
    {"line28", &F::line28_cal, {"line22", "line27"}},

    {"line29", &F::line29_cal, {"line68360"}},
    {"line30", &F::line30_cal, {"ID+dec31_province_internal"}},
    {"line31", &F::line31_cal, {"line29", "line30"}},
    {"line31A", &F::line31A_cal, {"line31"}},
    {"line31B", &F::line31B_cal, {"ID+dec31_province_internal"}},
    {"line31C", &F::line31C_cal, {"line31A", "line31B"}},
    {"line32", &F::line32_cal, {"ID+dec31_province_internal", LEDGER_EACH_428("line58440")}},
    {"line33", &F::line33_cal, {"ID+dec31_province_internal", LEDGER_EACH_428("line58480")}},
    {"line34", &F::line34_cal, {"line32", "line33"}},
    {"line35", &F::line35_cal, {"line31B"}},
    {"line36_1", &F::line36_1_cal, {"line34", "line35"}},
    {"line36", &F::line36_cal, {"line36_1"}},
    {"line37", &F::line37_cal, {"line31", "line36"}},
    {"line38", &F::line38_cal, {"line16"}},
    {"line39", &F::line39_cal, {"ID+dec31_province_internal"}},
    {"line40_1", &F::line40_1_cal, {"line38", "line39"}},
    {"line40", &F::line40_cal, {"line40_1"}},
    {"line41", &F::line41_cal, {"line15"}},
    {"line42", &F::line42_cal, {"ID+dec31_province_internal"}},
    {"line43_1", &F::line43_1_cal, {"line41", "line42", "ID+dec31_province_internal", "line41NL"}},
    {"line43", &F::line43_cal, {"line43_1"}},
    {"line44_1", &F::line44_1_cal, {"line40", "line43"}},
    {"line44", &F::line44_cal, {"line44_1"}},
    {"line45", &F::line45_cal, {"line37", "line44"}},
    {"line68380_1", &F::line68380_1_cal, {"T2209+line43300"}},
    {"line46_1", &F::line46_1_cal,
     {"ID+dec31_province_internal", "NL428+line60", "PE428+line85", "NS428+line50", "NB428+line57",
      "ON428+line75", "MB428+line67", "SK428+line60", "AB428+line57", "BC428+line59",
      "YT428+line54", "NT428+line55", "NU428+line56"}},
    {"line46", &F::line46_cal, {"line68370_1", "line68380_1", "line46_1"}},
    {"line47", &F::line47_cal, {"line45", "line46"}},
    {"line48", &F::line48_cal,
     {"ID+dec31_province_internal", "NL428+line94", "PE428+line93", "NS428+line86", "NB428+line88",
      "ON428+line78", "MB428+line76", "SK428+line74", "AB428+line61", "BC428+line80",
      "YT428+line58", "NT428+line59", "NU428+line59"}},
    {"line49", &F::line49_cal, {"ID+dec31_province_internal", "ON428+line82", "line47", "line48"}},
};

#undef LEDGER_EACH_428

}  // namespace

const MethodTable& FormT1206::methods() const {
  // methods and add_cal_srcs work from the same kCalcs, so a line's method and its sources are
  // registered from one entry. A new calculation needs its entry there and its field in kFields.
  static const MethodTable table = methodsOf<FormT1206>(kCalcs);
  return table;
}

void FormT1206s::add_cal_srcs() { declareSources<FormT1206>(*this, kCalcs); }

LEDGER_FORM_FACTORY(FormT1206s)

}  // namespace ledger
