// Form RC381: CPP and QPP contributions of a worker whose T4 slips carry
// contributions to the plan of the other jurisdiction (a Quebec resident
// with CPP, or a resident elsewhere with QPP). Schedule 8 decides that the
// form applies (its field "RC381") and then leaves its own employment lines
// at 0; this form splits the pensionable earnings between the plans by the
// share of each, works out the contributions each plan required and the
// overpayment. Every line is calculated: the amounts come from Schedule 8,
// the T4 slips, CPT20 and the T1. Parts 4 and 5 (self-employment and other
// earnings) are in FormRC381_SelfEmployment.cpp.
#include "forms/federal/FormRC381.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <vector>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

// 2019: the basic exemption of a month (3,500 a year), the contribution
// rates and the base share of the contributions deducted of each plan.
constexpr double kExemptionPerMonth = 291.6666666666667;
constexpr double kCppBaseRate = 0.0495;
// With the first additional rate the QPP total is 5.4 % + 0.15 % = 5.55 %, so the same earnings
// require more under QPP than under CPP.
constexpr double kQppBaseRate = 0.054;
constexpr double kFirstAdditionalRate = 0.0015;
constexpr double kCppBaseShare = 0.970588;
constexpr double kQppBaseShare = 0.972973;
constexpr int kMonths = 12;

using rows::date;
using rows::money;
using rows::number;

// A share between 0 and 1, held to five decimals.
constexpr FieldSpec share(const char* name, const char* label) { return number(name, 3, label, "5"); }

// The names here are the keys that the calculations store to and read by, so a renamed row must be
// renamed in employmentCalcs() and in every amount() that reads it. The figures in the labels are
// text only: $57,400 is printed, while the calculation takes the maximum from Schedule 8, and the
// rates come from the constants above. A change of year touches both places.
const FieldSpec kEmploymentFields[] = {
    // Page 1: the elections of Schedule 8.
    date("line50372", kMonth, 1, "50372 Month from which you elect to stop contributing on self-employment and other earnings")
        .under("Part 1 - Elections"),
    date("line50374", kMonth, 1, "50374 Month from which you revoke an election to stop contributing"),

    // Page 2: the months of each plan.
    number("part2_lineA", 2, "A Number of months in 2019 for which CPP contributions are due")
        .under("Part 2 - Contributory periods"),
    number("part2_lineB", 2, "B Number of months in 2019 for which QPP contributions are due"),

    // Page 3: the pensionable earnings of each plan.
    money("part3_line1", 3, "1 CPP maximum pensionable earnings for the months of line A: $57,400 / 12 x line A")
        .under("Part 3 - Contributions on employment income"),
    money("part3_line2", 3, "2 QPP maximum pensionable earnings for the months of line B: $57,400 / 12 x line B"),
    money("line50329", 3, "50329 QPP pensionable earnings (box 26 of your T4 slips with QPP contributions)"),
    money("line50339", 3, "50339 CPP pensionable earnings (box 26, or box 14 if box 26 is blank, of your T4 slips with CPP contributions)"),
    money("part3_line5", 3, "5 Total pensionable earnings: line 50329 plus line 50339"),
    money("part3_line6", 3, "6 Amount from line 50339"),
    money("part3_line7", 3, "7 Amount from line 5"),
    share("part3_line8", "8 CPP share of the pensionable earnings: line 6 / line 7"),
    money("part3_line9", 3, "9 Amount from line 1"),
    money("part3_line10", 3, "10 CPP share of the maximum: line 8 x line 9"),
    money("part3_line11", 3, "11 CPP pensionable earnings: the lesser of line 50339 and line 10"),
    share("part3_line12", "12 Amount from line 8"),
    money("part3_line13", 3, "13 CPP basic exemption for the months of line A: $3,500 / 12 x line A"),
    money("part3_line14_1", 3, "Line 12 x line 13").inner(),
    money("part3_line14", 3, "14 CPP share of the basic exemption"),
    money("part3_line15", 3, "15 CPP contributory earnings: line 11 minus line 14 (if negative, enter 0)"),
    money("line50340", 3, "50340 CPP contributions deducted (box 16 of your T4 slips)"),
    money("part3_line17", 3, "17 Base CPP contributions deducted: line 50340 x 97.0588%").inner(),
    money("part3_line18", 3, "18 First additional CPP contributions deducted: line 50340 minus line 17").inner(),
    money("part3_line19", 3, "19 Base CPP contributions required: line 15 x 4.95%").inner(),
    money("part3_line20", 3, "20 First additional CPP contributions required: line 15 x 0.15%").inner(),
    money("part3_line21", 3, "21 CPP contributions required on employment income: line 19 plus line 20"),

    // Page 4: the QPP side, then both plans together.
    money("part3_line22", 4, "22 Amount from line 2").under("Part 3 (continued) - QPP contributory earnings"),
    money("part3_line23", 4, "23 Amount from line 10"),
    money("part3_line24", 4, "24 QPP share of the maximum: line 22 minus line 23"),
    money("part3_line25", 4, "25 QPP pensionable earnings: the lesser of line 50329 and line 24"),
    money("part3_line26", 4, "26 QPP basic exemption for the months of line B: $3,500 / 12 x line B"),
    money("part3_line27", 4, "27 Amount from line 14"),
    money("part3_line28_1", 4, "Line 26 minus line 27").inner(),
    money("part3_line28", 4, "28 QPP share of the basic exemption"),
    money("part3_line29", 4, "29 QPP contributory earnings: line 25 minus line 28 (if negative, enter 0)"),
    money("line50330", 4, "50330 QPP contributions deducted (box 17 of your T4 slips)"),
    money("part3_line31", 4, "31 Base QPP contributions deducted: line 50330 x 97.2973%").inner(),
    money("part3_line32", 4, "32 First additional QPP contributions deducted: line 50330 minus line 31").inner(),
    money("part3_line33", 4, "33 Base QPP contributions required: line 29 x 5.4%").inner(),
    money("part3_line34", 4, "34 First additional QPP contributions required: line 29 x 0.15%").inner(),
    money("part3_line35", 4, "35 QPP contributions required on employment income: line 33 plus line 34"),
    money("part3_line36", 4, "36 Base CPP contributions deducted (line 17)")
        .under("Part 3 (continued) - Contributions deducted and required"),
    money("part3_line37", 4, "37 Base QPP contributions deducted (line 31)"),
    money("part3_line38_1", 4, "Line 36 plus line 37").inner(),
    money("part3_line38", 4, "38 Base contributions deducted"),
    money("part3_line39", 4, "39 First additional CPP contributions deducted (line 18)"),
    money("part3_line40", 4, "40 First additional QPP contributions deducted (line 32)"),
    money("part3_line41_1", 4, "Line 39 plus line 40").inner(),
    money("part3_line41", 4, "41 First additional contributions deducted"),
    money("part3_line42", 4, "42 Total contributions deducted: line 38 plus line 41"),
    money("part3_line43", 4, "43 Base CPP contributions required (line 19)"),
    money("part3_line44", 4, "44 Base QPP contributions required (line 33)"),
    money("part3_line45_1", 4, "Line 43 plus line 44").inner(),
    money("part3_line45", 4, "45 Base contributions required"),
    money("part3_line46", 4, "46 First additional CPP contributions required (line 20)"),
    money("part3_line47", 4, "47 First additional QPP contributions required (line 34)"),
    money("part3_line48_1", 4, "Line 46 plus line 47").inner(),
    money("part3_line48", 4, "48 First additional contributions required"),
    money("part3_line49", 4, "49 Total contributions required: line 45 plus line 48"),
    money("part3_line50", 4, "50 Overpayment: line 42 minus line 49 (if negative, enter 0)"),
};

// Stops the build when a row is lost or added without notice. It checks the number alone, not the
// names, and leaves out the rows that rc381SelfEmploymentFields() supplies.
static_assert(std::size(kEmploymentFields) == 60, "RC381 parts 1 to 3 declare 60 fields");

// Every field of the form, parts 4 and 5 after part 3.
const std::vector<FieldSpec>& allFields() {
  // Built on the first call and then kept for the life of the program. Waiting for that call also
  // means that the rows from the other source file are not read during static initialization,
  // whose order between source files is not fixed.
  static const std::vector<FieldSpec> fields = [] {
    std::vector<FieldSpec> all(std::begin(kEmploymentFields), std::end(kEmploymentFields));
    for (const FieldSpec& f : rc381SelfEmploymentFields()) all.push_back(f);
    return all;
  }();
  return fields;
}

// Schedule 8 sends its slips' pensionable earnings here only while it says
// the form applies.
bool formApplies() { return amount("RC381", "S8") == 1; }

}  // namespace

// The fields of the base class are added first, then those of this form, parts 4 and 5 included.
void FormRC381::add_fields() {
  FormData::add_fields();
  declare(allFields());
}

// Printed with the return when it has pensionable earnings of either plan.
int FormRC381::printNum() {
  return numValueOf(field("line50329")) != 0 || numValueOf(field("line50339")) != 0 ? 0 : -1;
}

// ----------------------------------------------------------- parts 1 and 2

void FormRC381::line50372_cal() { store(amount("line50372", "S8")); }
void FormRC381::line50374_cal() { store(amount("line50374", "S8")); }
void FormRC381::part2_lineA_cal() { store(amount("month", "S8")); }
void FormRC381::part2_lineB_cal() { store(amount("monthQPP", "S8")); }

// ------------------------------------------- part 3: pensionable earnings

void FormRC381::part3_line1_cal() {
  store(amount("CPPContributionLimit", "S8") / kMonths * amount("part2_lineA"));
}
void FormRC381::part3_line2_cal() {
  // The QPP maximum starts from the same Schedule 8 field as the CPP one; only the months differ.
  store(amount("CPPContributionLimit", "S8") / kMonths * amount("part2_lineB"));
}

// Stores 0 rather than leaving the field alone, so that earnings from a time when the form applied
// do not remain. "S8+RC381" is among the sources of this line for the same reason.
void FormRC381::line50329_cal() {
  if (!formApplies()) return storeWhole(0);
  store(total("T4", "line50329_RC381"));
}

// The T4 earnings of a third employment that CPT20 counts as pensionable
// ("P") join the slips', up to the year's maximum.
void FormRC381::line50339_cal() {
  if (!formApplies()) return storeWhole(0);
  double v = total("T4", "line50339_RC381");
  if (fieldValue("employment_type3", "CPT20").text() == "P")
    v += std::min(amount("T4_employment_income3", "CPT20"), amount("CPPContributionLimit", "S8"));
  store(v);
}

void FormRC381::part3_line5_cal() { store(amount("line50329") + amount("line50339")); }
void FormRC381::part3_line6_cal() { store(amount("line50339")); }
void FormRC381::part3_line7_cal() { store(amount("part3_line5")); }

// The CPP share of all pensionable earnings; none without earnings.
void FormRC381::part3_line8_cal() {
  const double all = amount("part3_line7");
  if (all == 0) return storeWhole(0);
  store(amount("part3_line6") / all);
}

void FormRC381::part3_line9_cal() { store(amount("part3_line1")); }
void FormRC381::part3_line10_cal() { store(amount("part3_line8") * amount("part3_line9")); }
// Both limits are needed: earnings of 20,000 stay 20,000 under a share of 22,960, while earnings
// of 40,000 beside 60,000 of QPP earnings, the same 0.4, are cut to 22,960.
void FormRC381::part3_line11_cal() { store(std::min(amount("line50339"), amount("part3_line10"))); }
void FormRC381::part3_line12_cal() { store(amount("part3_line8")); }
// 12 months give 3,500 and 6 months give 1,750; the share is applied only on the next line.
void FormRC381::part3_line13_cal() { store(kExemptionPerMonth * amount("part2_lineA")); }
void FormRC381::part3_line14_1_cal() { store(amount("part3_line12") * amount("part3_line13")); }
void FormRC381::part3_line14_cal() { store(amount("part3_line14_1")); }
// Continuing with 20,000 of CPP earnings: 20,000 - 1,400 = 18,600. Earnings below their part of
// the exemption give 0 instead of a negative contribution.
void FormRC381::part3_line15_cal() { store(atLeastZero(amount("part3_line11") - amount("part3_line14"))); }

// The QPP side takes what the CPP share leaves of the maximum and of the
// exemption; either can be negative when the CPP months give more, and only
// the contributory earnings are held at 0.
void FormRC381::part3_line22_cal() { store(amount("part3_line2")); }
void FormRC381::part3_line23_cal() { store(amount("part3_line10")); }
// With 12 months in both plans and a CPP share of 0.4: 57,400 - 22,960 = 34,440. With a share of
// 0.8, 12 CPP months and 6 QPP months: 28,700 - 45,920 = -17,220.
void FormRC381::part3_line24_cal() { store(amount("part3_line22") - amount("part3_line23")); }
void FormRC381::part3_line25_cal() { store(std::min(amount("line50329"), amount("part3_line24"))); }
void FormRC381::part3_line26_cal() { store(kExemptionPerMonth * amount("part2_lineB")); }
void FormRC381::part3_line27_cal() { store(amount("part3_line14")); }
void FormRC381::part3_line28_1_cal() { store(amount("part3_line26") - amount("part3_line27")); }
void FormRC381::part3_line28_cal() { store(amount("part3_line28_1")); }
// Ordinary case: 30,000 - 2,100 = 27,900. In the negative case -17,220 - (-1,050) = -16,170, held
// at 0, so subtracting a negative exemption does not create earnings.
void FormRC381::part3_line29_cal() { store(atLeastZero(amount("part3_line25") - amount("part3_line28"))); }

// -------------------------------- part 3: contributions deducted, required

void FormRC381::line50340_cal() { store(total("T4", "line50340")); }
void FormRC381::part3_line17_cal() { store(amount("line50340") * kCppBaseShare); }
// Taken as the remainder, not by a share of its own, so that the two parts add up to the amount
// deducted: of 1,020, about 990 is base and 30 first additional.
void FormRC381::part3_line18_cal() { store(atLeastZero(amount("line50340") - amount("part3_line17"))); }
void FormRC381::part3_line19_cal() { store(amount("part3_line15") * kCppBaseRate); }
void FormRC381::part3_line20_cal() { store(amount("part3_line15") * kFirstAdditionalRate); }
// For contributory earnings of 18,600: 920.70 + 27.90 = 948.60, which is 5.1 %.
void FormRC381::part3_line21_cal() { store(amount("part3_line19") + amount("part3_line20")); }

void FormRC381::line50330_cal() { store(total("T4", "line50330")); }
void FormRC381::part3_line31_cal() { store(amount("line50330") * kQppBaseShare); }
// The remainder again: of 1,665 deducted, about 1,620 is base and 45 first additional.
void FormRC381::part3_line32_cal() { store(atLeastZero(amount("line50330") - amount("part3_line31"))); }
void FormRC381::part3_line33_cal() { store(amount("part3_line29") * kQppBaseRate); }
void FormRC381::part3_line34_cal() { store(amount("part3_line29") * kFirstAdditionalRate); }
// For contributory earnings of 27,900: 1,506.60 + 41.85 = 1,548.45, which is 5.55 %.
void FormRC381::part3_line35_cal() { store(amount("part3_line33") + amount("part3_line34")); }

void FormRC381::part3_line36_cal() { store(amount("part3_line17")); }
void FormRC381::part3_line37_cal() { store(amount("part3_line31")); }
void FormRC381::part3_line38_1_cal() { store(amount("part3_line36") + amount("part3_line37")); }
void FormRC381::part3_line38_cal() { store(amount("part3_line38_1")); }
void FormRC381::part3_line39_cal() { store(amount("part3_line18")); }
void FormRC381::part3_line40_cal() { store(amount("part3_line32")); }
void FormRC381::part3_line41_1_cal() { store(amount("part3_line39") + amount("part3_line40")); }
void FormRC381::part3_line41_cal() { store(amount("part3_line41_1")); }
void FormRC381::part3_line42_cal() { store(amount("part3_line38") + amount("part3_line41")); }
void FormRC381::part3_line43_cal() { store(amount("part3_line19")); }
void FormRC381::part3_line44_cal() { store(amount("part3_line33")); }
void FormRC381::part3_line45_1_cal() { store(amount("part3_line43") + amount("part3_line44")); }
void FormRC381::part3_line45_cal() { store(amount("part3_line45_1")); }
void FormRC381::part3_line46_cal() { store(amount("part3_line20")); }
void FormRC381::part3_line47_cal() { store(amount("part3_line34")); }
void FormRC381::part3_line48_1_cal() { store(amount("part3_line46") + amount("part3_line47")); }
void FormRC381::part3_line48_cal() { store(amount("part3_line48_1")); }
void FormRC381::part3_line49_cal() { store(amount("part3_line45") + amount("part3_line48")); }
// Compares the plans together, so too much deducted for one offsets too little for the other.
// Example: 1,020 + 1,665 = 2,685 deducted against 948.60 + 1,548.45 = 2,497.05 required leaves
// 187.95. A shortfall shows as 0.
void FormRC381::part3_line50_cal() { store(atLeastZero(amount("part3_line42") - amount("part3_line49"))); }

namespace {

using F = FormRC381;

// Each entry ties a field to the method that fills it and to the fields that method reads; a
// prefix such as "S8+" names another form. The list of sources must match the amounts read in the
// method body, as a change in an unlisted field would not be known to concern this line. Carried
// lines name the line just before them, so a change travels step by step.
std::vector<RC381Calc> employmentCalcs() {
  return {
      {"line50372", &F::line50372_cal, {"S8+line50372"}},
      {"line50374", &F::line50374_cal, {"S8+line50374"}},
      {"part2_lineA", &F::part2_lineA_cal, {"S8+month"}},
      {"part2_lineB", &F::part2_lineB_cal, {"S8+monthQPP"}},
      {"part3_line1", &F::part3_line1_cal, {"S8+CPPContributionLimit", "part2_lineA"}},
      {"part3_line2", &F::part3_line2_cal, {"S8+CPPContributionLimit", "part2_lineB"}},
      {"line50329", &F::line50329_cal, {"S8+RC381", "T4+line50329_RC381"}},
      {"line50339", &F::line50339_cal,
       {"S8+RC381", "T4+line50339_RC381", "CPT20+employment_type3", "CPT20+T4_employment_income3",
        "S8+CPPContributionLimit"}},
      {"part3_line5", &F::part3_line5_cal, {"line50329", "line50339"}},
      {"part3_line6", &F::part3_line6_cal, {"line50339"}},
      {"part3_line7", &F::part3_line7_cal, {"part3_line5"}},
      {"part3_line8", &F::part3_line8_cal, {"part3_line7", "part3_line6"}},
      {"part3_line9", &F::part3_line9_cal, {"part3_line1"}},
      {"part3_line10", &F::part3_line10_cal, {"part3_line8", "part3_line9"}},
      {"part3_line11", &F::part3_line11_cal, {"line50339", "part3_line10"}},
      {"part3_line12", &F::part3_line12_cal, {"part3_line8"}},
      {"part3_line13", &F::part3_line13_cal, {"part2_lineA"}},
      {"part3_line14_1", &F::part3_line14_1_cal, {"part3_line12", "part3_line13"}},
      {"part3_line14", &F::part3_line14_cal, {"part3_line14_1"}},
      {"part3_line15", &F::part3_line15_cal, {"part3_line11", "part3_line14"}},
      {"part3_line22", &F::part3_line22_cal, {"part3_line2"}},
      {"part3_line23", &F::part3_line23_cal, {"part3_line10"}},
      {"part3_line24", &F::part3_line24_cal, {"part3_line22", "part3_line23"}},
      {"part3_line25", &F::part3_line25_cal, {"line50329", "part3_line24"}},
      {"part3_line26", &F::part3_line26_cal, {"part2_lineB"}},
      {"part3_line27", &F::part3_line27_cal, {"part3_line14"}},
      {"part3_line28_1", &F::part3_line28_1_cal, {"part3_line26", "part3_line27"}},
      {"part3_line28", &F::part3_line28_cal, {"part3_line28_1"}},
      {"part3_line29", &F::part3_line29_cal, {"part3_line25", "part3_line28"}},
      {"line50340", &F::line50340_cal, {"T4+line50340"}},
      {"part3_line17", &F::part3_line17_cal, {"line50340"}},
      {"part3_line18", &F::part3_line18_cal, {"line50340", "part3_line17"}},
      {"part3_line19", &F::part3_line19_cal, {"part3_line15"}},
      {"part3_line20", &F::part3_line20_cal, {"part3_line15"}},
      {"part3_line21", &F::part3_line21_cal, {"part3_line19", "part3_line20"}},
      {"line50330", &F::line50330_cal, {"T4+line50330"}},
      {"part3_line31", &F::part3_line31_cal, {"line50330"}},
      {"part3_line32", &F::part3_line32_cal, {"line50330", "part3_line31"}},
      {"part3_line33", &F::part3_line33_cal, {"part3_line29"}},
      {"part3_line34", &F::part3_line34_cal, {"part3_line29"}},
      {"part3_line35", &F::part3_line35_cal, {"part3_line33", "part3_line34"}},
      {"part3_line36", &F::part3_line36_cal, {"part3_line17"}},
      {"part3_line37", &F::part3_line37_cal, {"part3_line31"}},
      {"part3_line38_1", &F::part3_line38_1_cal, {"part3_line36", "part3_line37"}},
      {"part3_line38", &F::part3_line38_cal, {"part3_line38_1"}},
      {"part3_line39", &F::part3_line39_cal, {"part3_line18"}},
      {"part3_line40", &F::part3_line40_cal, {"part3_line32"}},
      {"part3_line41_1", &F::part3_line41_1_cal, {"part3_line39", "part3_line40"}},
      {"part3_line41", &F::part3_line41_cal, {"part3_line41_1"}},
      {"part3_line42", &F::part3_line42_cal, {"part3_line38", "part3_line41"}},
      {"part3_line43", &F::part3_line43_cal, {"part3_line19"}},
      {"part3_line44", &F::part3_line44_cal, {"part3_line33"}},
      {"part3_line45_1", &F::part3_line45_1_cal, {"part3_line43", "part3_line44"}},
      {"part3_line45", &F::part3_line45_cal, {"part3_line45_1"}},
      {"part3_line46", &F::part3_line46_cal, {"part3_line20"}},
      {"part3_line47", &F::part3_line47_cal, {"part3_line34"}},
      {"part3_line48_1", &F::part3_line48_1_cal, {"part3_line46", "part3_line47"}},
      {"part3_line48", &F::part3_line48_cal, {"part3_line48_1"}},
      {"part3_line49", &F::part3_line49_cal, {"part3_line45", "part3_line48"}},
      {"part3_line50", &F::part3_line50_cal, {"part3_line42", "part3_line49"}},
  };
}

// Both the method table and the declared sources are taken from this one pair of lists, which
// keeps them in agreement. The array and the employment list are static, so the pointers stay
// valid after the return.
BuiltCalcs<FormRC381> allCalcs() {
  static const std::vector<RC381Calc>* const lists[] = {&rc381EmploymentCalcs(), &rc381SelfEmploymentCalcs()};
  return lists;
}

}  // namespace

// Outside the unnamed namespace, unlike employmentCalcs(), so that other source files can reach
// the list. It is built on the first call, and each later call returns a reference to the same
// vector.
const std::vector<RC381Calc>& rc381EmploymentCalcs() {
  static const std::vector<RC381Calc> calcs = employmentCalcs();
  return calcs;
}

const MethodTable& FormRC381::methods() const {
  // One table serves all FormRC381 objects, so it may hold nothing that belongs to a single
  // return.
  static const MethodTable table = methodsOf<FormRC381>(allCalcs());
  return table;
}

class FormRC381s : public FormTypeOf<FormRC381> {
 public:
  FormRC381s() : FormTypeOf("RC381", "") {}
  // Uses allCalcs() rather than the employment list, so that the sources of parts 4 and 5 are
  // declared as well.
  void add_cal_srcs() override { declareSources<FormRC381>(*this, allCalcs()); }
};

// Takes the form type, not FormRC381 itself; the two are tied by FormTypeOf<FormRC381>.
LEDGER_FORM_FACTORY(FormRC381s)

}  // namespace ledger
