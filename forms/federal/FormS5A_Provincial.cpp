// Schedule 5A: the provincial and territorial amounts of each dependant,
// worked out for the province of residence from one table of the year's
// amounts per jurisdiction. The 428 form of the province sums the results.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "forms/common/ResidenceSource.h"
#include "forms/federal/FormS5A.h"
#include "forms/common/LineReads.h"
#include "forms/common/S5AWorksheets.h"

namespace ledger {

using lines::amount;
using namespace s5a;

namespace {


// Reads the province from the frame on each call and keeps nothing, so a field whose method calls
// this or resident() must list kResidenceSource in kCalcs. Without it a move to another province
// would leave the old amount standing.
const Jurisdiction& residence() { return amountsOf(FormFrame::residenceProvince()); }
bool resident(const char* code) { return FormFrame::residenceProvince() == code; }

// The jurisdictions whose 428 form claims an amount for an eligible dependant
// that the infirm dependant and caregiver worksheets take off.
constexpr const char* kEligibleDependantForms[] = {"AB", "MB", "NB", "NL", "NS", "NT", "NU", "PE", "SK", "YT"};

// Yukon lines 58180 and 58189.
constexpr double kYTCaregiverBase = 23906;
// The rate scales both the base and this cap, but not the net income taken off between them. With
// a rate of 1 the cap holds up to a net income of 23906 - 7140 = 16766.
constexpr double kYTCaregiverCap = 7140;
// A flat amount: line58189_YT multiplies it by the rate and takes no net income off.
constexpr double kYTInfirmChild = 2230;


// The 428 form's own amount for an eligible dependant, taken off when this
// dependant is the one claimed there.
double eligibleDependantClaimed() {
  // Without the claim box the result is zero and no 428 form is read. The box belongs to this
  // dependant, so an amount claimed for someone else does not reduce this one's worksheets.
  if (!ticked("chart2_claim30400")) return 0;
  // The form name is built from the code, so a resident of Alberta reads line58160 of AB428. At
  // most one code matches, and the loop ends there.
  for (const char* code : kEligibleDependantForms)
    if (resident(code)) return amount("line58160", (std::string(code) + "428").c_str());
  return 0;
}

bool spouseRelationship() { return relationshipIs({"spouse", "common-law partner"}); }
// Single means that neither box is ticked on the identification form, so a widowed or separated
// person counts as single too. Both Yukon lines need this.
bool single() { return !lines::ticked("married", "ID") && !lines::ticked("common_law", "ID"); }

}  // namespace


// ------------------------------------------------------------ line 58200

// No infirm-dependant amount for a dependant who yields a caregiver amount.
void FormS5A::chart58200_line1_cal() {
  if (amount("line30450_line1") != 0 && amount("chart58400_line5") == 0)
    store(residence().infirmBase * rate());
  else
    storeWhole(0);
}
void FormS5A::chart58200_line2_cal() { store(amount("chart2_net_income_1")); }
void FormS5A::chart58200_line3_cal() {
  // The cap goes in before any proration. The row in kCalcs lists ID+rate as well as the two
  // lines, so a change of rate works this line out again.
  store(cappedLine3("chart58200_line1", "chart58200_line2", residence().infirmCap));
}
void FormS5A::chart58200_line4_cal() { store(eligibleDependantClaimed()); }
// The 58200, 58400, 58175 and 58185 worksheets all end in the same line5 helper, so a change to it
// moves all four results.
void FormS5A::chart58200_line5_cal() { store(line5("chart58200_line3", "chart58200_line4", "chart58200_line5_1")); }

// ------------------------------------------------------------ line 58400

void FormS5A::chart58400_line1_cal() {
  if (caregiverClaim("chart2_claim58400", kDependantRelatives))
    store(residence().caregiverBase * rate());
  else
    storeWhole(0);
}
void FormS5A::chart58400_line2_cal() { store(amount("chart2_net_income_1")); }
void FormS5A::chart58400_line3_cal() {
  store(cappedLine3("chart58400_line1", "chart58400_line2", residence().caregiverCap));
}
void FormS5A::chart58400_line4_cal() { store(eligibleDependantClaimed()); }
void FormS5A::chart58400_line5_cal() { store(line5("chart58400_line3", "chart58400_line4", "chart58400_line5_1")); }
// Carries the result to the dependant's summary. The infirm dependant worksheet reads
// chart58400_line5 itself and not this copy.
void FormS5A::chart2_amount58400_cal() { store(amount("chart58400_line5")); }

// ------------------------------------------------------------ British Columbia, line 58175

void FormS5A::chart58175_line1_cal() {
  // Residence is not tested here: the base is British Columbia's own constant and the row lists no
  // residence source. A test of the province added here would need kResidenceSource in the row.
  if (caregiverClaim("chart2_claim58175", kCaregiverBCRelatives))
    store(kBCCaregiverBase * rate());
  else
    storeWhole(0);
}
// A spouse's net income is the one the spouse amount reads.
void FormS5A::chart58175_line2_cal() {
  // The row in kCalcs lists the inputs of both branches, since a change of relationship switches
  // from one income to the other.
  store(spouseRelationship() ? lines::spouseNetIncomeForAmounts() : amount("chart2_net_income_1"));
}
void FormS5A::chart58175_line3_cal() { store(cappedLine3("chart58175_line1", "chart58175_line2", kBCCaregiverCap)); }
void FormS5A::chart58175_line4_cal() {
  // The relationship is tested before the claim box, so a spouse takes line58120 even when
  // chart2_claim30400 is ticked. With neither, nothing is taken off.
  if (spouseRelationship())
    store(amount("line58120", "BC428"));
  else if (ticked("chart2_claim30400"))
    store(amount("line58160", "BC428"));
  else
    store(0);
}
void FormS5A::chart58175_line5_cal() { store(line5("chart58175_line3", "chart58175_line4", "chart58175_line5_1")); }
void FormS5A::chart2_amount58175_cal() { store(amount("chart58175_line5")); }

// ------------------------------------------------------------ Ontario, line 58185

void FormS5A::chart58185_line1_cal() {
  // The province is tested apart from ontarioCaregiverDue, so a claim that is due outside Ontario
  // gives 0 times the rate, which is zero.
  if (ontarioCaregiverDue())
    store((resident("ON") ? kONCaregiverBase : 0) * rate());
  else
    storeWhole(0);
}
// A spouse's net income is the one the spouse amount reads.
void FormS5A::chart58185_line2_cal() {
  store(spouseRelationship() ? lines::spouseNetIncomeForAmounts() : amount("chart2_net_income_1"));
}
void FormS5A::chart58185_line3_cal() {
  store(cappedLine3("chart58185_line1", "chart58185_line2", resident("ON") ? kONCaregiverCap : 0));
}
void FormS5A::ontario_spouse_copy_cal() {
  // A mark of 1 or 0 taken from the relationship alone, so it is set in other provinces too.
  if (spouseRelationship())
    store(1);
  else
    storeWhole(0);
}
// The amount claimed for the same person: the spouse amount for a spouse
// or common-law partner, the eligible dependant amount for the dependant
// claimed there.
void FormS5A::chart58185_line4_cal() {
  // Residence comes first, so ON428 is not read for a resident of another province. After that a
  // spouse goes before the claim box, as in the British Columbia worksheet.
  if (!resident("ON"))
    store(0);
  else if (spouseRelationship())
    store(amount("line58120", "ON428"));
  else if (ticked("chart2_claim30400"))
    store(amount("line58160", "ON428"));
  else
    store(0);
}
void FormS5A::chart58185_line5_cal() { store(line5("chart58185_line3", "chart58185_line4", "chart58185_line5_1")); }

// ------------------------------------------------------------ line 58480

void FormS5A::chart58480_line1_cal() {
  if (amount("line31800_line1") != 0)
    store(residence().disabilityBase * rate());
  else
    storeWhole(0);
}
// The supplement of a dependant under 18, less care expenses above the
// province's threshold; not prorated.
void FormS5A::chart58480_line2_cal() {
  if (amount("line31800_line1") == 0) {
    storeWhole(0);
    return;
  }
  store(disabilitySupplement(residence()));
}
void FormS5A::chart58480_line3_cal() { store(amount("chart58480_line1") + amount("chart58480_line2")); }
void FormS5A::chart58480_line5_cal() { store(amount("chart58480_line3") + amount("chart58480_line4")); }
// An entered replacement, zero included, stands in for the federal line 6.
void FormS5A::chart58480_line6_cal() {
  // The displayed text is tested and not the number, because a blank and an entered 0 both read as
  // zero. An entered "0" stores 0, while a blank falls through to line31800_line6. The pointer is
  // tested first, since the lookup may give null.
  const FieldData* replacement = field("chart58480_line6_1");
  if (replacement && !dispValueOf(replacement).empty())
    store(numValueOf(replacement));
  else
    store(amount("line31800_line6"));
}
// Yukon takes the federal worksheet.
void FormS5A::chart58480_line7_cal() {
  store(disabilityLine7(resident("YT")));
}
void FormS5A::chart58480_line7_2_cal() {
  store(disabilityTransferred(resident("YT")));
}

// ------------------------------------------------------------ line 58729

void FormS5A::line33199_ONCost_cal() {
  store(ontarioCostExcess());
}
void FormS5A::line33199_ONVan_cal() {
  store(ontarioVanExcess());
}
void FormS5A::line33199_ONMoving_cal() {
  store(ontarioMovingExcess());
}
void FormS5A::chart58729_line1_cal() {
  // The flag tells Ontario from the other provinces. The row lists both the general and the
  // Ontario fields for cost, van and moving, because residence decides which are used.
  store(medicalExpenses(resident("ON")));
}
void FormS5A::chart58729_line2_cal() {
  store(medicalThreshold(residence(), amount("chart2_net_income_1")));
}
void FormS5A::chart58729_line3_cal() {
  store(medicalAllowed(residence()));
}

// ------------------------------------------------------------ Yukon

void FormS5A::line58180_YT_cal() {
  // With a rate of 1, a net income of 20000 gives 23906 - 20000 = 3906, one of 10000 gives 13906
  // cut to 7140, and one of 30000 gives zero. The floor is applied before the cap, so a high
  // income cannot give a negative amount.
  if (single() && amount("chart2_amount30400") != 0 && ticked("chart2_infirmity_yes") && ageAtYearEnd() >= 18)
    store(std::min(atLeastZero(kYTCaregiverBase * rate() - amount("chart2_net_income_1")), kYTCaregiverCap * rate()));
  else
    storeWhole(0);
}
void FormS5A::line58189_YT_cal() {
  // The age test is the opposite of the one for line58180_YT, so one dependant cannot yield both
  // amounts. An amount on chart2_amount30500 also rules this one out.
  if (single() && amount("chart2_amount30400") != 0 && ticked("chart2_infirmity_yes") && ageAtYearEnd() < 18 &&
      amount("chart2_amount30500") == 0)
    store(kYTInfirmChild * rate());
  else
    storeWhole(0);
}

// ------------------------------------------------------------ adoption

void FormS5A::chart2_amount58330_1_cal() {
  // The federal adoption amount passes unchanged up to the province's cap and is cut to the cap
  // above it.
  store(std::min(amount("chart2_amount31300"), residence().adoptionCap));
}

namespace {

using F = FormS5A;

#define LEDGER_ELIGIBLE_DEPENDANT_428                                                                  \
  "AB428+line58160", "MB428+line58160", "NB428+line58160", "NL428+line58160", "NS428+line58160",       \
      "NT428+line58160", "NU428+line58160", "PE428+line58160", "SK428+line58160", "YT428+line58160"

// Each row gives a field, the method that fills it and the fields that method depends on. A plain
// name is a field of this form, and "ID+rate" is the field rate of form ID. The sources set the
// order, not the rows: the first row depends on chart58400_line5 further down. A method that reads
// something new needs it added to its row.
const Calc<F> kCalcs[] = {
    {"chart58200_line1", &F::chart58200_line1_cal, {"line30450_line1", "chart58400_line5", "ID+rate", kResidenceSource}},
    {"chart58200_line2", &F::chart58200_line2_cal, {"chart2_net_income_1"}},
    {"chart58200_line3", &F::chart58200_line3_cal, {"chart58200_line1", "chart58200_line2", "ID+rate", kResidenceSource}},
    {"chart58200_line4", &F::chart58200_line4_cal, {"chart2_claim30400", kResidenceSource, LEDGER_ELIGIBLE_DEPENDANT_428}},
    {"chart58200_line5", &F::chart58200_line5_cal, {"chart58200_line3", "chart58200_line4", "chart58200_line5_1"}},

    {"chart58400_line1", &F::chart58400_line1_cal,
     {"chart2_year", "chart2_relationship", "chart2_claim58400", "chart2_infirmity_yes", "ID+rate", kResidenceSource}},
    {"chart58400_line2", &F::chart58400_line2_cal, {"chart2_net_income_1"}},
    {"chart58400_line3", &F::chart58400_line3_cal, {"chart58400_line1", "chart58400_line2", "ID+rate", kResidenceSource}},
    {"chart58400_line4", &F::chart58400_line4_cal, {"chart2_claim30400", kResidenceSource, LEDGER_ELIGIBLE_DEPENDANT_428}},
    {"chart58400_line5", &F::chart58400_line5_cal, {"chart58400_line3", "chart58400_line4", "chart58400_line5_1"}},
    {"chart2_amount58400", &F::chart2_amount58400_cal, {"chart58400_line5"}},

    {"chart58175_line1", &F::chart58175_line1_cal,
     {"chart2_year", "chart2_relationship", "chart2_claim58175", "chart2_infirmity_yes", "ID+rate"}},
    {"chart58175_line2", &F::chart58175_line2_cal, {"chart2_relationship", "ID+rate", "APPENDIX+line52630", "ID+spouse_net_income_TOSI", "chart2_net_income_1"}},
    {"chart58175_line3", &F::chart58175_line3_cal, {"chart58175_line1", "chart58175_line2", "ID+rate"}},
    {"chart58175_line4", &F::chart58175_line4_cal,
     {"chart2_relationship", "chart2_claim30400", "BC428+line58120", "BC428+line58160"}},
    {"chart58175_line5", &F::chart58175_line5_cal, {"chart58175_line3", "chart58175_line4", "chart58175_line5_1"}},
    {"chart2_amount58175", &F::chart2_amount58175_cal, {"chart58175_line5"}},

    {"chart58185_line1", &F::chart58185_line1_cal,
     {"line30400_line1", "chart2_year", "line30450_line1", "chart2_relationship", "S5+line51090", "ID+rate",
      kResidenceSource}},
    {"chart58185_line2", &F::chart58185_line2_cal, {"chart2_relationship", "ID+rate", "APPENDIX+line52630", "ID+spouse_net_income_TOSI", "chart2_net_income_1"}},
    {"chart58185_line3", &F::chart58185_line3_cal, {"chart58185_line1", "chart58185_line2", "ID+rate", kResidenceSource}},
    {"chart58185_line4", &F::chart58185_line4_cal,
     {"chart2_claim30400", "chart2_relationship", "ON428+line58160", "ON428+line58120", kResidenceSource}},
    {"chart58185_line5", &F::chart58185_line5_cal, {"chart58185_line3", "chart58185_line4", "chart58185_line5_1"}},
    {"ontario_spouse_copy", &F::ontario_spouse_copy_cal, {"chart2_relationship"}},

    {"chart58480_line1", &F::chart58480_line1_cal, {"line31800_line1", "ID+rate", kResidenceSource}},
    {"chart58480_line2", &F::chart58480_line2_cal, {"line31800_line1", "line31600_line1", "line31600_line2", kResidenceSource}},
    {"chart58480_line3", &F::chart58480_line3_cal, {"chart58480_line1", "chart58480_line2"}},
    {"chart58480_line5", &F::chart58480_line5_cal, {"chart58480_line3", "chart58480_line4"}},
    {"chart58480_line6", &F::chart58480_line6_cal, {"chart58480_line6_1", "line31800_line6"}},
    {"chart58480_line7", &F::chart58480_line7_cal,
     {"line31800_line5", "line31800_line6", "chart58480_line5", "chart58480_line6", "chart58480_line7_1", kResidenceSource}},
    {"chart58480_line7_2", &F::chart58480_line7_2_cal, {"chart58480_line7", "line31800_line3", "chart58480_line3", kResidenceSource}},

    {"line33199_ONCost", &F::line33199_ONCost_cal, {"line33199_cost1"}},
    {"line33199_ONVan", &F::line33199_ONVan_cal, {"line33199_van1"}},
    {"line33199_ONMoving", &F::line33199_ONMoving_cal, {"line33199_moving1"}},
    {"chart58729_line1", &F::chart58729_line1_cal,
     {"line33199_line1", "line33199_cost", "line33199_van", "line33199_moving", "line33199_ONCost", "line33199_ONVan",
      "line33199_ONMoving", kResidenceSource}},
    {"chart58729_line2", &F::chart58729_line2_cal, {"chart2_net_income_1", kResidenceSource}},
    {"chart58729_line3", &F::chart58729_line3_cal, {"chart58729_line1", "chart58729_line2", "chart2_claim33199", kResidenceSource}},

    {"line58180_YT", &F::line58180_YT_cal,
     {"ID+married", "ID+common_law", "chart2_amount30400", "chart2_infirmity_yes", "chart2_year", "chart2_net_income_1",
      "ID+rate"}},
    {"line58189_YT", &F::line58189_YT_cal,
     {"ID+married", "ID+common_law", "chart2_amount30400", "chart2_infirmity_yes", "chart2_year", "chart2_amount30500",
      "ID+rate"}},

    {"chart2_amount58330_1", &F::chart2_amount58330_1_cal, {"chart2_amount31300", kResidenceSource}},
};

#undef LEDGER_ELIGIBLE_DEPENDANT_428

}  // namespace

// The span points into a constant array with static storage, so it stays valid after the return.
// The table has no other way out of this file's unnamed namespace.
std::span<const Calc<FormS5A>> provincialS5ACalcs() { return kCalcs; }

}  // namespace ledger
