// Schedule 6, page 3: the basic benefit on the family working income and
// the disability supplement on the taxpayer's own working income, each
// phased in above a base amount and reduced above a net income threshold.
// Alberta, Nunavut and Quebec set their own parameters; every other
// jurisdiction takes the general ones.
#include <algorithm>
#include <string>

#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "forms/federal/FormS6.h"
#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

// The family situations, in the order the parameters list them. Outside
// Quebec the three family situations share one value.
enum Situation { kSpouseAndDependant, kSpouseOnly, kDependantOnly, kNeither, kSituations };

// One jurisdiction's parameters; rates in percent.
struct WorkersBenefit {
  const char* province;  // nullptr: every other jurisdiction
  double base[2];        // line 17: without, with an eligible spouse
  double phaseIn[kSituations];  // line 19
  double maximum[kSituations];  // line 21
  double threshold[kSituations];  // line 24
  double reduction[kSituations];  // line 26
  double supplementBase;           // line 30
  double supplementPhaseIn[2];     // line 32: without, with an eligible spouse
  double supplementThreshold[kSituations];  // line 36
  double supplementReduction[2];  // line 38: spouse without, with the disability amount
};

constexpr WorkersBenefit kGeneral = {
    nullptr,
    {3000, 3000},
    {26, 26, 26, 26},
    {2335, 2335, 2335, 1355},
    {17025, 17025, 17025, 12820},
    {12, 12, 12, 12},
    1150,
    {26, 26},
    {36483, 36483, 36483, 24111},
    {12, 6}};

constexpr WorkersBenefit kJurisdictions[] = {
    {"AB",
     {2760, 2760},
     {21, 21, 21, 21},
     {2175, 2175, 2175, 1453},
     {17950, 17950, 17950, 13200},
     {12, 12, 12, 12},
     910,
     {26, 26},
     {36075, 36075, 36075, 25308},
     {12, 6}},
    {"NU",
     {6000, 6000},
     {14, 14, 14, 10},
     {1600, 1600, 1600, 1065},
     {29000, 29000, 29000, 21250},
     {8, 8, 8, 4},
     4800,
     {26, 26},
     {49000, 49000, 49000, 47875},
     {12, 6}},
    {"QC",
     {2400, 3600},
     {14, 27.4, 15, 27.4},
     {1817.76, 3557.62, 1248, 2279.68},
     {18540, 18520, 12065, 12060},
     {20, 20, 20, 20},
     1200,
     {40, 20},
     {27628.8, 36308.1, 18305, 23458.4},
     {20, 10}},
};

// The province of residence on December 31 chooses the parameters.
const WorkersBenefit& parameters() {
  const std::string& province = FormFrame::residenceProvince();
  for (const WorkersBenefit& p : kJurisdictions)
    if (province == p.province) return p;
  return kGeneral;
}

// Read only by the lines that declare both answers and what the eligible
// dependant is read from.
Situation situation() {
  const bool spouse = ticked("line38101_yes");
  const bool dependant = s6::eligibleDependant();
  if (spouse) return dependant ? kSpouseAndDependant : kSpouseOnly;
  return dependant ? kDependantOnly : kNeither;
}
int withSpouse() { return ticked("line38101_yes") ? 1 : 0; }

constexpr double kSupplementMaximum = 700;

// A claim box ticked on an eligible return lets the amount through.
bool claimedBy(const char* box) { return ticked(box) && amount("eligible") == 1; }

}  // namespace

// ---- basic benefit

void FormS6::line16_cal() {
  if (!claimedBy("line38102_yes")) return storeWhole(0);
  store(amount("line8"));
}
void FormS6::line17_cal() { store(parameters().base[withSpouse()]); }
void FormS6::line18_cal() { store(atLeastZero(amount("line16") - amount("line17"))); }
void FormS6::line19_cal() { store(parameters().phaseIn[situation()]); }
void FormS6::line20_cal() { store(amount("line18") * amount("line19")); }
void FormS6::line21_cal() { store(parameters().maximum[situation()]); }
void FormS6::line22_1_cal() { store(std::min(amount("line20"), amount("line21"))); }
void FormS6::line22_cal() { store(amount("line22_1")); }
void FormS6::line23_cal() { store(amount("line15")); }
void FormS6::line24_cal() { store(parameters().threshold[situation()]); }
void FormS6::line25_cal() { store(atLeastZero(amount("line23") - amount("line24"))); }
void FormS6::line26_cal() { store(parameters().reduction[situation()]); }
void FormS6::line27_1_cal() { store(amount("line25") * amount("line26")); }
void FormS6::line27_cal() { store(amount("line27_1")); }
void FormS6::line28_cal() { store(atLeastZero(amount("line22") - amount("line27"))); }

// ---- disability supplement

void FormS6::line29_cal() {
  if (!claimedBy("line38103_yes")) return storeWhole(0);
  store(amount("line7_col1"));
}
void FormS6::line30_cal() { store(parameters().supplementBase); }
void FormS6::line31_cal() { store(atLeastZero(amount("line29") - amount("line30"))); }
void FormS6::line32_cal() { store(parameters().supplementPhaseIn[withSpouse()]); }
void FormS6::line33_cal() { store(amount("line31") * amount("line32")); }
void FormS6::line34_1_cal() { store(std::min(amount("line33"), kSupplementMaximum)); }
void FormS6::line34_cal() { store(amount("line34_1")); }
void FormS6::line35_cal() {
  if (!claimedBy("line38103_yes")) return storeWhole(0);
  store(amount("line15"));
}
void FormS6::line36_cal() { store(parameters().supplementThreshold[situation()]); }
void FormS6::line37_cal() { store(atLeastZero(amount("line35") - amount("line36"))); }
void FormS6::line38_cal() {
  store(parameters().supplementReduction[ticked("line38104_yes") ? 1 : 0]);
}
void FormS6::line39_1_cal() { store(amount("line37") * amount("line38")); }
void FormS6::line39_cal() { store(amount("line39_1")); }
void FormS6::line40_cal() { store(atLeastZero(amount("line34") - amount("line39"))); }

// ---- total

void FormS6::line41_cal() { store(amount("line28")); }
void FormS6::line42_cal() { store(amount("line40") + amount("line41")); }

}  // namespace ledger
