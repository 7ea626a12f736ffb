// T1 return: federal non-refundable tax credits (lines 30000 to 35000) and
// the working totals they feed.
#include <algorithm>

#include "engine/cascade/Access.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Taxpayer.h"
#include "forms/common/FederalAmounts.h"
#include "forms/common/LineReads.h"
#include "forms/federal/FormT1.h"

namespace ledger {

using namespace lines;

namespace {

// The 2019 amounts.
constexpr double kBasicPersonalAmount = 12069;
constexpr double kInfirmChildAmount = 2230;  // per child under 18
constexpr double kCanadaEmploymentAmount = 1222;
constexpr double kPpipPremiumMaximum = 402.39;
constexpr double kPensionAmountMaximum = 2000;
constexpr double kDisabilityAmount = federal::kDisabilityAmount;
constexpr double kDisabilityWithSupplementMaximum = federal::kDisabilityWithSupplement;
// The 3 % of net income stays below the maximum that follows up to an income of 78,400.
constexpr double kMedicalThresholdRate = 0.03;
constexpr double kMedicalThresholdMaximum = 2352;

// A common-law union counts as a marriage wherever this file asks the question.
bool married() { return ticked("married", "ID") || ticked("common_law", "ID"); }
// Factor from form "ID" that scales the basic, infirm child, disability and transferred tuition
// amounts.
double rate() { return amount("rate", "ID"); }


// Adds up fields of this form by name. The list passed in has to agree with the sources of the
// calling line in the table, where the names are written out again.
double sumOf(std::span<const char* const> lines) {
  double sum = 0;
  for (const char* line : lines) sum += amount(line);
  return sum;
}

// The premiums of the provincial parental insurance plan count only for a
// resident of Quebec.
double quebecPremiums() {
  return quebec() ? amount("line31205") + amount("line31210") + amount("line31215") : 0;
}

// Working total for line31800_dependent. Compared with the list of credits below, it lacks 31285,
// 31600, 31800, 31900, 32300, 32400 and 33200.
constexpr const char* kDependentLines[] = {
    "line30000", "line30100", "line30300", "line30425", "line30400", "line30500",
    "line30450", "line30800", "line31000", "line31200", "line31217", "line31220",
    "line31240", "line31260", "line31270", "line31300", "line31400"};

constexpr const char* kCreditLines[] = {
    "line30000", "line30100", "line30300", "line30425", "line30400", "line30500",
    "line30450", "line30800", "line31000", "line31200", "line31217", "line31220",
    "line31240", "line31260", "line31285", "line31270", "line31300", "line31400",
    "line31600", "line31800", "line31900", "line32300", "line32400", "line33200"};

// Line 30800: the smaller of two lines of Schedule 8 or form RC381.
struct LinePair {
  const char* form;
  // The order of the two doesn't matter, since the caller takes the smaller. Both are read from
  // the same form.
  const char* first;
  const char* second;
};

// Decides in three steps: whether form RC381 applies, whether there are self-employed earnings,
// and whether the person lives in Quebec. An employee in Ontario without RC381 ends at part3_line7
// and part3_line9 of Schedule 8; with self-employed earnings the pair becomes part5_line24 and
// part5_line25.
LinePair contributionLines() {
  const bool rc381 = amount("RC381", "S8") == 1;
  const bool selfEmployed = FormT1::selfEmployedEarnings() != 0;
  if (rc381) {
    // Without self-employed earnings RC381 has one pair for every province, so Quebec isn't asked.
    if (!selfEmployed) return {"RC381", "part3_line38", "part3_line45"};
    return quebec() ? LinePair{"RC381", "part5_line33", "part5_line34"}
                    : LinePair{"RC381", "part4_line34", "part4_line35"};
  }
  if (selfEmployed)
    return quebec() ? LinePair{"S8", "QCpart4_line23", "QCpart4_line24"}
                    : LinePair{"S8", "part5_line24", "part5_line25"};
  return quebec() ? LinePair{"S8", "QCpart2_line7", "QCpart2_line9"}
                  : LinePair{"S8", "part3_line7", "part3_line9"};
}

// Line 31000: the sign of a test line of RC381 or Schedule 8 picks the
// result; without slips that report contributions a single line of
// Schedule 8. Only RC381's balance goes below 0 (Schedule 8 holds its test
// lines at 0): then the refunded overpayment has reduced the credit.
struct SelfEmployedChoice {
  const char* form;
  // Line whose sign makes the choice; it is read from the same form as the results.
  const char* test;     // nullptr: `whenPositive` is the result
  const char* whenPositive;
  // May be nullptr only together with `test`, because the caller then goes straight to
  // `whenPositive` and never reads this one.
  const char* whenZero;
  const char* whenNegative = nullptr;  // nullptr: as when zero
};

SelfEmployedChoice selfEmployedContributionLine() {
  if (quebec()) {
    // Quebec looks at box 16 and the other provinces at box 17, so a resident of Quebec whose
    // slips show only box 17 doesn't get RC381 from this test.
    if (total("T4", "box16") != 0)
      return {"RC381", "part5_line32", "part5_line50", "part5_line35", "part5_line43"};
    // Four values leave `whenNegative` at nullptr. A negative test line would then be treated like
    // zero.
    if (amount("line50329", "S8") != 0) return {"S8", "QCpart4_line22", "QCpart4_line40", "QCpart4_line25"};
    return {"S8", nullptr, "QCpart3_line10", nullptr};
  }
  if (total("T4", "box17") != 0)
    return {"RC381", "part4_line33", "part4_line51", "part4_line36", "part4_line44"};
  // Same order as for Quebec: contributions entered on Schedule 8 count only when the slips report
  // none.
  if (amount("line50339", "S8") != 0) return {"S8", "part5_line23", "part5_line41", "part5_line26"};
  return {"S8", nullptr, "part4_line10", nullptr};
}

// Line 30400 may be claimed for an eligible dependant: not with a spouse
// amount, and by a married person only when the marriage did not hold all
// year or a dependant copy says why the claim is made.
bool eligibleDependantAllowed() {
  // A spouse amount rules the claim out before anything else is looked at, whatever the marital
  // status.
  if (amount("line30300") != 0) return false;
  if (!married()) return true;
  // Whether a union existed last year. It separates a union that began this year from one that
  // already held when the year started.
  const bool marriedBefore = ticked("marriedLastYear", "APPENDIX") || ticked("commonLawLastYear", "APPENDIX");
  if (ticked("marriageChange", "APPENDIX")) {
    // Not in a union at the start of the year: a dependant before it began.
    if (!marriedBefore) return true;
    // A union that ended during the year.
    if (ticked("widowedThisYear", "APPENDIX") || ticked("divorcedThisYear", "APPENDIX") ||
        ticked("separatedThisYear", "APPENDIX") || ticked("singleThisYear", "APPENDIX"))
      return true;
  } else {
    // Without a reported change of marital status a separation can still open the claim: either by
    // its own mark, or by one this year after a union that existed last year.
    if (ticked("currYearSeparation", "APPENDIX")) return true;
    if (marriedBefore && ticked("separatedThisYear", "APPENDIX")) return true;
  }
  return fieldCountValue("line55290", "S5A") > 0;
}

}  // namespace

void FormT1::line30000_cal() { store(kBasicPersonalAmount * rate()); }
void FormT1::line30100_cal() { store(amount("line30100_line6", "T1WS")); }
void FormT1::line30300_1_cal() { store(amount("spouse_net_income_TOSI", "ID")); }
void FormT1::spouse_claim30300_cal() { storeText(fieldValue("claim30300").text()); }
void FormT1::line30300_cal() { store(amount("line30300_line5", "S5")); }
void FormT1::line30425_cal() {
  // Schedule 5 holds one amount, and the dependant copies of S5A add theirs to it.
  store(amount("line30425_line5", "S5") + total("S5A", "line30425_line5"));
}
void FormT1::line30400_1_cal() { store(fieldMaxValue("line51106", "S5A")); }

// The largest amount of one dependant, never a sum over dependants.
void FormT1::line30400_cal() {
  if (eligibleDependantAllowed())
    store(fieldMaxValue("chart2_amount30400", "S5A"));
  else
    storeWhole(0);
}

void FormT1::line30450_cal() { store(total("S5A", "chart2_amount30450")); }
void FormT1::line30499_cal() { store(total("S5A", "chart2_line30499")); }
void FormT1::line30500_cal() { store(amount("line30499") * kInfirmChildAmount * rate()); }

void FormT1::line30800_cal() {
  const LinePair p = contributionLines();
  // Both lines come from the pair's own form. With 2,600 in one and 2,450 in the other, 2,450 is
  // stored.
  store(std::min(amount(p.first, p.form), amount(p.second, p.form)));
}

void FormT1::line31000_cal() {
  // Has to come before the choice of line, which always names one and would credit contributions
  // on earnings that don't exist.
  if (FormT1::selfEmployedEarnings() == 0) {
    storeWhole(0);
    return;
  }
  const SelfEmployedChoice c = selfEmployedContributionLine();
  // A choice without a test line counts as positive, so the first branch takes its single line and
  // the empty `whenZero` is never read.
  const double test = c.test ? amount(c.test, c.form) : 1;
  // With RC381 a test line of -50 leads to `whenNegative`. Where that is nullptr, a negative value
  // falls through to `whenZero`.
  if (test > 0)
    store(amount(c.whenPositive, c.form));
  else if (test < 0 && c.whenNegative)
    store(amount(c.whenNegative, c.form));
  else
    store(amount(c.whenZero, c.form));
}

void FormT1::line31200_cal() {
  if (quebec()) {
    // Quebec takes the smaller of two lines of Schedule 10; form T2204 isn't read there.
    store(std::min(amount("line22", "S10"), amount("line23", "S10")));
    return;
  }
  const double over = atLeastZero(amount("part2_line9", "T2204") - amount("part2_line12", "T2204"));
  store(std::min({over, amount("part2_line7", "T2204"), amount("part2_line10", "T2204")}));
}

void FormT1::line31217_cal() { store(amount("line9", "S13")); }
void FormT1::line31260_cal() {
  // Employment income of 900 gives 900; from 1,222 on the amount no longer grows.
  store(std::min(amount("line10100") + amount("line10400"), kCanadaEmploymentAmount));
}
void FormT1::line31285_cal() { store(total("T1WS", "line4")); }

void FormT1::line31205_cal() {
  // Smallest of three: the premiums on the slips, the limit from Schedule 10 and the yearly
  // maximum. Outside Quebec the field is set to 0 so that no earlier figure remains.
  if (quebec())
    store(std::min({total("T4", "box55"), amount("line54388", "S10"), kPpipPremiumMaximum}));
  else
    storeWhole(0);
}
void FormT1::line31210_cal() {
  if (quebec())
    store(std::min(amount("line19", "S10"), kPpipPremiumMaximum));
  else
    storeWhole(0);
}
void FormT1::line31215_cal() { store(std::min(amount("line12", "S10"), kPpipPremiumMaximum)); }

void FormT1::line31300_cal() { store(total("S5A", "chart2_amount31300")); }
void FormT1::spouse_lineG_T1032_cal() { store(amount("lineG", "T1032")); }
void FormT1::spouse_lineN_T1032_cal() { store(amount("lineN", "T1032")); }

// Pension income split on T1032 replaces the worksheet's amount: the
// transferring return's line K, or the receiving return's share (line N of
// the spouse's form).
void FormT1::line31400_cal() {
  double pension;
  // The order matters: this return's own form comes first, then the spouse's, and the worksheet
  // counts only when both lines G are 0. The ceiling applies to whichever was chosen, so 3,500
  // from line K becomes 2,000.
  if (amount("lineG", "T1032") != 0)
    pension = amount("lineK", "T1032");
  else if (amount("spouse_lineG_T1032") != 0)
    pension = amount("spouse_lineN_T1032");
  else
    pension = amount("line31400_lineA", "T1WS");
  store(std::min(pension, kPensionAmountMaximum));
}

void FormT1::line31600_cal() {
  if (ticked("claim31600")) {
    const double claim = amount("line31600_line5", "T1WS") + kDisabilityAmount;
    store(std::min(claim, kDisabilityWithSupplementMaximum) * rate());
  } else {
    storeWhole(0);
  }
}

void FormT1::line31800_cal() { store(total("S5A", "chart2_amount31800")); }
void FormT1::line31800_dependent_cal() { store(sumOf(kDependentLines) + quebecPremiums()); }
void FormT1::line32300_cal() { store(total("S11", "line11")); }
// Only a child's or grandchild's tuition is transferred here.
void FormT1::line32400_cal() { store(total("S5A", "chart2_amount32400_1") * rate()); }

void FormT1::line32600_cal() {
  if (married() || amount("line57730", "APPENDIX") == 1)
    store(total("S2", "line10"));
  else
    storeWhole(0);
}

// Medical expenses of the return, plus those the spouse transfers here, less
// those transferred to the spouse (never more than the expenses themselves).
// A transfer to the spouse larger than the expenses is held down to them,
// except while a file is loaded or cleared; the entry comes back once the
// expenses allow it again.
void FormT1::line33099_cal() {
  const double expenses = total("MEDICAL", "total");
  // With expenses of 1,000, a transfer out of 1,500 and 200 received, the result is 1,000 + 200 -
  // 1,000 = 200. What the spouse transfers here isn't part of `expenses`, so it can't be passed
  // back.
  const double toSpouse = amount("medicalToSpouse", "APPENDIX");
  const double fromSpouse = amount("medicalFromSpouse", "APPENDIX");
  store(expenses + fromSpouse - std::min(expenses, toSpouse));

  // The amount is already stored at this point and is right in a batch too, because the minimum
  // above caps the transfer. Only the correction of the entry itself is skipped.
  if (inBatch()) return;
  // Set and restored as a pair around the write to APPENDIX; a return between them would skip the
  // restore.
  setLocalTaxpayer();
  holdDown("APPENDIX", "medicalToSpouse", "held_APPENDIX_medicalToSpouse", expenses);
  restoreLocalTaxpayer();
}

void FormT1::line33099_1_cal() {
  // Income of 50,000 gives 1,500. Income of 100,000 would give 3,000 and is held to 2,352.
  // Negative income gives 0, so it never raises the claim.
  store(std::min(atLeastZero(amount("line23600") * kMedicalThresholdRate), kMedicalThresholdMaximum));
}
void FormT1::line33099_2_cal() { store(atLeastZero(amount("line33099") - amount("line33099_1"))); }
void FormT1::line33199_cal() { store(total("S5A", "chart2_amount33199")); }
void FormT1::line33200_1_cal() { store(amount("line33099_2") + amount("line33199")); }
void FormT1::line33200_cal() { store(amount("line33200_1")); }

void FormT1::line33500_noSpouse_cal() {
  store(sumOf(kCreditLines) + quebecPremiums() + amount("line51200", "RC269"));
}
void FormT1::line33500_cal() { store(amount("line33500_noSpouse") + amount("line32600")); }

// The credit rate: a resident of Quebec has its own line for it.
void FormT1::line33800_cal() {
  // The total is turned into a credit here. Amounts added earlier are multiplied by the rate,
  // amounts added later aren't.
  store(amount("line33500") * (quebec() ? amount("line34_QC") : amount("line31")));
}
void FormT1::line34900_cal() { store(total("S9", "line32")); }
void FormT1::line35000_cal() { store(amount("line33800") + amount("line34900")); }

namespace {

using T1 = FormT1;

const Calc<T1> kCreditCalcs[] = {
    {"line30000", &T1::line30000_cal, {"ID+rate"}},
    {"line30100", &T1::line30100_cal, {"T1WS+line30100_line6"}},
    {"line30300_1", &T1::line30300_1_cal, {"ID+spouse_net_income_TOSI"}},
    {"spouse_claim30300", &T1::spouse_claim30300_cal, {"claim30300"}},
    {"line30300", &T1::line30300_cal, {"S5+line30300_line5"}},
    {"line30425", &T1::line30425_cal, {"S5+line30425_line5", "S5A+line30425_line5"}},
    {"line30400_1", &T1::line30400_1_cal, {"S5A+line51106"}},
    {"line30400", &T1::line30400_cal,
     {"line30300", "S5A+chart2_amount30400", "S5A+line55290", "ID+married", "ID+common_law",
      "APPENDIX+marriageChange", "APPENDIX+marriedLastYear", "APPENDIX+commonLawLastYear",
      "APPENDIX+widowedThisYear", "APPENDIX+divorcedThisYear", "APPENDIX+separatedThisYear",
      "APPENDIX+singleThisYear", "APPENDIX+currYearSeparation"}},
    {"line30450", &T1::line30450_cal, {"S5A+chart2_amount30450"}},
    {"line30499", &T1::line30499_cal, {"S5A+chart2_line30499"}},
    {"line30500", &T1::line30500_cal, {"line30499", "ID+rate"}},
    {"line30800", &T1::line30800_cal,
     {"S8+RC381", "S8+part5_line24", "S8+part5_line25", "S8+QCpart4_line23", "S8+QCpart4_line24",
      "S8+part3_line7", "S8+part3_line9", "S8+QCpart2_line7", "S8+QCpart2_line9", "line13500",
      "line13700", "line13900", "line14100", "line14300", "line12200", "CPT20+line11",
      "CPT20+line12", "RC381+part4_line34", "RC381+part4_line35", "RC381+part5_line33",
      "RC381+part5_line34", "RC381+part3_line38", "RC381+part3_line45",
      "ID+dec31_province_internal"}},
    {"line31000", &T1::line31000_cal,
     {"line13500", "line13700", "line13900", "line14100", "line14300", "line12200", "CPT20+line11",
      "CPT20+line12", "ID+dec31_province_internal", "T4+box16", "T4+box17", "RC381+part5_line32",
      "RC381+part5_line43", "RC381+part5_line50", "RC381+part5_line35", "RC381+part4_line33",
      "RC381+part4_line44", "RC381+part4_line51", "RC381+part4_line36", "S8+line50329",
      "S8+QCpart3_line10", "S8+QCpart4_line22", "S8+QCpart4_line33", "S8+QCpart4_line40",
      "S8+QCpart4_line25", "S8+line50339", "S8+part4_line10", "S8+part5_line23", "S8+part5_line34",
      "S8+part5_line41", "S8+part5_line26"}},
    {"line31200", &T1::line31200_cal,
     {"ID+dec31_province_internal", "S10+line22", "S10+line23", "T2204+part2_line7",
      "T2204+part2_line9", "T2204+part2_line10", "T2204+part2_line12"}},
    {"line31217", &T1::line31217_cal, {"S13+line9"}},
    {"line31260", &T1::line31260_cal, {"line10100", "line10400"}},
    {"line31285", &T1::line31285_cal, {"T1WS+line4"}},
    {"line31205", &T1::line31205_cal, {"T4+box55", "S10+line54388", "ID+dec31_province_internal"}},
    {"line31210", &T1::line31210_cal, {"S10+line19", "ID+dec31_province_internal"}},
    {"line31215", &T1::line31215_cal, {"S10+line12"}},
    {"line31300", &T1::line31300_cal, {"S5A+chart2_amount31300"}},
    {"spouse_lineG_T1032", &T1::spouse_lineG_T1032_cal, {"T1032+lineG"}},
    {"spouse_lineN_T1032", &T1::spouse_lineN_T1032_cal, {"T1032+lineN"}},
    {"line31400", &T1::line31400_cal,
     {"T1032+lineG", "T1032+lineK", "spouse_lineG_T1032", "spouse_lineN_T1032",
      "T1WS+line31400_lineA"}},
    {"line31600", &T1::line31600_cal, {"T1WS+line31600_line5", "ID+rate", "claim31600"}},
    {"line31800", &T1::line31800_cal, {"S5A+chart2_amount31800"}},
    {"line31800_dependent", &T1::line31800_dependent_cal,
     {"line30000", "line30100", "line30300", "line30425", "line30400", "line30500", "line30450",
      "line30800", "line31000", "line31200", "line31217", "line31220", "line31240", "line31260",
      "line31270", "line31205", "line31210", "line31215", "line31300", "line31400",
      "ID+dec31_province_internal"}},
    {"line32300", &T1::line32300_cal, {"S11+line11"}},
    {"line32400", &T1::line32400_cal, {"S5A+chart2_amount32400_1", "ID+rate"}},
    {"line32600", &T1::line32600_cal, {"ID+married", "ID+common_law", "APPENDIX+line57730", "S2+line10"}},
    {"line33099", &T1::line33099_cal,
     {"MEDICAL+total", "APPENDIX+medicalFromSpouse", "APPENDIX+medicalToSpouse"}},
    {"line33099_1", &T1::line33099_1_cal, {"line23600"}},
    {"line33099_2", &T1::line33099_2_cal, {"line33099", "line33099_1"}},
    {"line33199", &T1::line33199_cal, {"S5A+chart2_amount33199"}},
    {"line33200_1", &T1::line33200_1_cal, {"line33099_2", "line33199"}},
    {"line33200", &T1::line33200_cal, {"line33200_1"}},
    {"line33500_noSpouse", &T1::line33500_noSpouse_cal,
     {"line30000", "line30100", "line30300", "line30425", "line30400", "line30500", "line30450",
      "line30800", "line31000", "line31200", "line31217", "line31220", "line31240", "line31260",
      "line31285", "line31270", "line31205", "line31210", "line31215", "line31300", "line31400",
      "line31600", "line31800", "line31900", "line32300", "line32400", "line33200",
      "ID+dec31_province_internal", "RC269+line51200"}},
    {"line33500", &T1::line33500_cal, {"line33500_noSpouse", "line32600"}},
    {"line33800", &T1::line33800_cal, {"line33500", "line34_QC", "line31", "ID+dec31_province_internal"}},
    {"line34900", &T1::line34900_cal, {"S9+line32"}},
    {"line35000", &T1::line35000_cal, {"line33800", "line34900"}},
};

}  // namespace

// The array has the same name as the one of the worksheet's credits. Both are in unnamed
// namespaces, so they don't clash, and this function is the way to the T1's.
std::span<const Calc<FormT1>> t1CreditCalcs() { return kCreditCalcs; }

}  // namespace ledger
