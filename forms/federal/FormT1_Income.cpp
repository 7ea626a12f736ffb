// T1 return: total income (lines 10100 to 15000), deductions and net income
// (lines 20600 to 23600, with the CPP and QPP deductions of lines 22200 and
// 22215) and taxable income (lines 24400 to 26000).
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/common/LineReads.h"
#include "forms/federal/FormT1.h"

namespace ledger {

namespace {

using lines::amount;
using lines::ticked;
using lines::quebec;
using lines::total;

bool married() { return ticked("married", "ID") || ticked("common_law", "ID"); }


// Rounds to two decimals, halves away from zero: 1234.567 becomes 123456.7, then 123457, then
// 1234.57. It serves holdDown, which compares amounts to the cent before it writes.
double toTheCent(double v) { return std::round(v * 100) / 100; }

}  // namespace

double FormT1::selfEmployedEarnings() {
  return amount("line13500") + amount("line13700") + amount("line13900") + amount("line14100") +
         amount("line14300") + amount("line12200") + amount("line11", "CPT20") +
         amount("line12", "CPT20");
}

// ---------------------------------------------------------------- total income

void FormT1::line10100_cal() {
  // The two readers take their arguments in opposite order: total has the form first and then the
  // field, amount has the field first and then the form. With no form named, amount is used for
  // the lines of this return.
  double v = total("T4", "box14_1");
  if (amount("line23100") != 0) v -= total("T4", "box30");
  v += amount("line65210", "T1212");
  // The subtraction applies to the difference, so the first appendix amount is taken off and the
  // second is put back: 1000 and 300 lower the line by 700. A second amount larger than the first
  // raises the line.
  v -= amount("line10130_1", "APPENDIX") - amount("line10130_2", "APPENDIX");
  store(atLeastZero(v));
}

void FormT1::line10105_cal() {
  if (amount("line31220", "T1") == 0 && amount("line31240", "T1") == 0)
    store(total("T4", "box87"));
  else
    storeWhole(0);
}

void FormT1::line10120_cal() { store(total("T4", "box42")); }
void FormT1::line10130_cal() { store(amount("line10130_1", "APPENDIX")); }

void FormT1::line10400_cal() {
  double v = total("T5", "box17-104") + total("T4PS", "box35") + total("T4A", "line10400") +
             amount("line10400_7", "APPENDIX") +
             total("T2209", "foreign_employment_income_not_from_slips");
  if (amount("line23100") != 0) v += total("T4", "box30");
  // GST2 is the field and CARRY the form, which is why the row in kCalcs names it as CARRY+GST2.
  v += amount("GST2", "CARRY");
  store(v);
}

// The worksheet's age line is non-zero for a person 65 or older in the year.
void FormT1::line11300_cal() {
  if (amount("line30100_line1", "T1WS") != 0)
    store(total("T4A(OAS)", "box18"));
  else
    storeWhole(0);
}

void FormT1::line11400_cal() { store(total("T4A(P)", "line11400")); }
void FormT1::line11410_cal() { store(total("T4A(P)", "box16")); }
void FormT1::line11500_1_cal() { store(amount("line19", "T2205")); }

void FormT1::line11500_cal() {
  // Zero is the lower limit for the box 016 total alone; the T3 amount is added afterwards with
  // its own sign.
  double a = atLeastZero(total("T4A", "box016")) + total("T3", "box31");
  if (amount("line30100_line1", "T1WS") > 0)
    a += total("T4RIF", "line130002") + total("T5", "box19") + total("T2205", "line20") +
         amount("line11500_1");
  // These sources are added at either age, on top of what the age test let through.
  store(a + total("T4A", "line11500") + total("T4A", "line11500_1") + total("T5", "box191") +
        total("T4RIF", "line130001") + total("APPENDIX", "line11500_3") +
        total("T2209", "foreign_pension_not_from_slips"));
}

void FormT1::line11500_under65_cal() {
  store(total("T4A", "box016") + total("T3", "box31") + total("T4A", "line11500_1") +
        total("T5", "box191") + total("T4RIF", "line130001") + total("APPENDIX", "line11500_3"));
}

void FormT1::line11600_cal() { store(amount("lineG", "T1032")); }

// Only one spouse of a couple claims the benefit. When both returns are
// prepared and both hold amounts, the principal's return claims it: a rule
// both returns agree on, whichever of them is worked out first, so that a
// return reopens as it was saved.
void FormT1::line11700_cal() {
  const Taxpayer* own = taxpayer();
  // Index 0 is the principal of a couple prepared together. Without a taxpayer, or on a return
  // prepared alone, this is false, and the test below then depends on the spouse's amount alone.
  const bool principalOfCouple = isCouple() && own && own->index == 0;
  // When both returns of a couple hold an amount, index 0 skips this branch and stores its RC62
  // total, while index 1 sees the spouse's amount and stores 0. When the spouse has none, the
  // return claims its own total whatever its index. The test uses the index and not the other
  // return's result, so the order of calculation cannot change who claims.
  if (married() && !principalOfCouple && amount("spouse_UCCB", "ID") != 0)
    storeWhole(0);
  else
    store(total("RC62", "line11700"));
}

void FormT1::line11701_cal() { store(total("RC62", "line11701")); }
void FormT1::line11900_cal() { store(total("T4E", "line11900")); }
void FormT1::line11905_cal() { store(total("T4E", "box36") + amount("line11905_1", "APPENDIX")); }
void FormT1::line12000_cal() { store(total("T1WS", "line12000")); }
void FormT1::line12010_cal() { store(total("T1WS", "line12010")); }

// Annuity amounts of a person under 65 are investment income.
void FormT1::line12100_cal() {
  double v = total("T1WS", "line12100");
  if (amount("line30100_line1", "T1WS") == 0) v += total("T5", "box19");
  store(v);
}

void FormT1::line12200_cal() {
  store(total("T5013", "box104") + amount("line12200_1", "APPENDIX") +
        amount("line12200_2", "APPENDIX"));
}

void FormT1::line12500_cal() { store(total("T4A", "line12500")); }
void FormT1::line12599_cal() { store(total("T776", "line8299") + total("T5013", "line12599")); }

void FormT1::line12600_cal() {
  store(total("T776", "line9946") + total("T5013", "box107") + total("T5013", "box110") +
        total("T5003", "line12600"));
}

// A net capital loss stands on the line only in the year of death.
void FormT1::line12700_cal() {
  // The two sources are netted before the limit applies. With -3000 from S3 and 1000 from the
  // appendix, the sum is -2000: the line shows 0 in an ordinary year and -2000 in the year of
  // death. Limiting each source by itself would give 1000 in an ordinary year.
  const double s = amount("line19900", "S3") + amount("line50410", "APPENDIX");
  store(lines::diedInTheYear() ? s : atLeastZero(s));
}

void FormT1::line12900_1_cal() { store(amount("line8", "T2205")); }

void FormT1::line12900_cal() {
  store(total("T4RSP", "box16") + total("T4RSP", "box18") + total("T4RSP", "box34") +
        total("T4RSP", "line12900") + amount("line9", "T2205") + amount("field129", "S7") +
        amount("line12900_1"));
}

void FormT1::line13000_1_cal() { store(amount("line19", "T2205")); }

void FormT1::line13000_cal() {
  double v = total("T5013", "box114") + total("T3", "line13000") + total("T4A", "line13000") +
             total("T4", "box66") + total("T4", "box67") + total("T4A-RCA", "box14") +
             total("T4A-RCA", "box16_1") + total("T4A-RCA", "box18") + total("T4A-RCA", "box20") +
             total("T4RIF", "line13000") + total("T4A(P)", "line13000");
  if (amount("line30100_line1", "T1WS") == 0)
    v += total("T4RIF", "line130002") + total("T2205", "line20") + amount("line13000_1");
  // A balance below zero on T1229 is income: -400 adds 400 here, while a positive balance adds
  // nothing. The next line treats the second balance the same way, and neither offsets the other.
  if (const double ccee = amount("CCEE_lineA", "T1229"); ccee < 0) v += -ccee;
  if (const double ccde = amount("CCDE_lineA", "T1229"); ccde < 0) v += -ccde;
  v += total("T2209", "foreign_other_income_not_from_slips") + total("APPENDIX", "line13000_3");
  store(v);
  // The line is stored first, and the T936 entry is then limited to the same v. Batch runs skip
  // this, so they leave the entry on the other form as it stands.
  if (!inBatch()) {
    setLocalTaxpayer();
    // The recovery of exploration and development expenses is part of line 13000.
    holdDown("T936", "line68110", "held_T936_line68110", v);
    // Pairs with setLocalTaxpayer above, as in capT691. An early return placed between the two
    // would skip the restore.
    restoreLocalTaxpayer();
  }
}

void FormT1::line13010_cal() {
  const double s = total("T4A", "educationAmount");
  store(s > 500 ? s - 500 : 0);
}

void FormT1::line13499_cal() { store(total("T2125", "line13499") + total("T5013", "line13499")); }

void FormT1::line13500_cal() {
  store(total("T2125", "line13500") + total("T5013", "box116") + total("T5003", "line13500"));
}

void FormT1::line13699_cal() { store(total("T2125", "line13699") + total("T5013", "line13699")); }
void FormT1::line13700_cal() { store(total("T2125", "line13700") + total("T5013", "box120")); }
void FormT1::line13899_cal() { store(total("T2125", "line13899") + total("T5013", "line13899")); }
void FormT1::line13900_cal() { store(total("T2125", "line13900") + total("T5013", "box122")); }

// The main statements are read from their one copy, the additional ones over all copies.
void FormT1::line14099_cal() {
  store(amount("line9959", "T1163") + total("T1164", "line9959") + amount("line9959", "T1273") +
        total("T1274", "line9959") + total("T2042", "line9659") + total("T5013", "line14099"));
}

void FormT1::line14100_cal() {
  store(amount("line14100", "T1163") + total("T1164", "line14100") + amount("line14100", "T1273") +
        total("T1274", "line14100") + total("T2042", "line14100") + total("T5013", "box101") +
        total("T5013", "box124") + total("T5003", "line14100"));
}

// Every fishing statement counts, as every farming statement does.
void FormT1::line14299_cal() { store(total("T2121", "line8299") + total("T5013", "line14299")); }

void FormT1::line14300_cal() {
  store(total("T2121", "line14300") + total("T5013", "box103") + total("T5013", "box126") +
        total("T5003", "line14300"));
}

void FormT1::line14400_cal() { store(total("T5007", "box10_1")); }
void FormT1::line14500_2_cal() { store(total("T5007", "box11")); }
void FormT1::line14500_1_cal() { store(amount("line14500_2")); }

// Social assistance of a couple goes to the spouse with the higher net income.
void FormT1::line14500_cal() {
  const double own = amount("line23600_1");
  const double other = amount("spouse_net_income_1", "ID");
  double v = 0;
  if (own == other)
    v = amount("line14500_2");
  else if (own > other)
    v = amount("line14500_2") + amount("line14500_1");
  // The appendix amount is added whichever spouse has the higher income.
  store(v + amount("line14500_1", "APPENDIX"));
}

void FormT1::line14600_cal() {
  long long year = static_cast<long long>(amount("DOB_year", "ID"));
  // A missing birth year is taken as the current year, which makes the person far too young for
  // the test below, so the line stays at 0 until a birth year is entered.
  if (year == 0) year = currTaxYear;
  // The year of the 60th birthday counts in full, whatever the month: for tax year 2024 a birth
  // year of 1964 passes and 1965 does not.
  if (year <= currTaxYear - 60)
    store(total("T4A(OAS)", "box21"));
  else
    storeWhole(0);
}

void FormT1::line14700_1_cal() {
  store(amount("line14400") + amount("line14500") + amount("line14600"));
}
void FormT1::line14700_cal() { store(amount("line14700_1")); }

namespace {
// The lines of total income before line 14700; the lines of amounts included
// in them (10105, 10120, ...) are shown but not added.
constexpr const char* kIncomeLines[] = {
    "line10100", "line10400", "line11300", "line11400", "line11500", "line11600",
    "line11700", "line11900", "line12000", "line12100", "line12200", "line12500",
    "line12600", "line12700", "line12800", "line12900", "line13000", "line13010",
    "line13500", "line13700", "line13900", "line14100", "line14300"};
}  // namespace

void FormT1::line15000_0_cal() {
  double v = 0;
  // The row of line15000_0 in kCalcs repeats this list of lines. A line added to kIncomeLines
  // belongs in that row too, or the declared reads no longer match what the loop reads.
  for (const char* line : kIncomeLines) v += amount(line);
  store(v);
}

void FormT1::line15000_cal() { store(amount("line15000_0") + amount("line14700")); }
void FormT1::line15000_1_cal() { store(amount("line15000")); }
void FormT1::line15000_2_cal() {
  store(amount("line15000_0") + amount("line14400") + amount("line14600"));
}

// ------------------------------------------------------ deductions, net income

void FormT1::line20600_cal() {
  store(total("T4", "box52") + total("T4A", "box034") + amount("line51230", "RC267") +
        amount("line51230", "RC268") + amount("line51230", "RC269"));
}

void FormT1::line20700_cal() {
  store(amount("line24", "RPP") + amount("line51204", "RC267") + amount("part1_line7", "RC268") +
        amount("partB_line8", "RC269"));
}

void FormT1::line20800_cal() { store(amount("line20800", "S7")); }
void FormT1::line20810_cal() { store(amount("line12", "S7")); }
void FormT1::line21000_cal() { store(amount("lineG", "T1032")); }
void FormT1::line21200_cal() { store(total("T4", "box44") + amount("line21200_1", "APPENDIX")); }
void FormT1::line21300_cal() { store(total("RC62", "box12")); }

// Child care is claimed by the spouse with the lower net income.
void FormT1::line21400_cal() {
  if (married() && amount("spouse_net_income", "ID") > amount("line21_1", "T778"))
    store(total("T778", "line9"));
  else
    store(total("T778", "line25"));
}

void FormT1::line21500_cal() { store(amount("line12", "T929")); }

void FormT1::line21699_cal() {
  store(amount("line21699_1", "APPENDIX") + total("T5013", "box137") + total("T5003", "line21700"));
}

void FormT1::line21700_cal() { store(total("ABIL", "lineD")); }
void FormT1::line21900_cal() { store(total("T1-M", "line23") + amount("moving2", "CARRY")); }

void FormT1::line22100_cal() {
  store(amount("line22100", "T1WS"));
  capT691(true, true);
}

namespace {

// The deduction of form RC381 by the sign of its balance: a negative balance
// (the doubled overpayment exceeded the contributions) is half refunded,
// and its first additional part reduces the deduction.
double bySign(double balance, const char* negative, const char* zero, const char* positive) {
  // The names are passed in the order negative, zero, positive, which is not the order of the line
  // numbers: for part 5 that is line44, line38, line51. A balance of exactly zero takes the middle
  // name.
  return amount(balance < 0 ? negative : balance > 0 ? positive : zero, "RC381");
}

}  // namespace

void FormT1::line22200_cal() {
  // Without self-employed earnings there is nothing to deduct here. An exact balance of profits
  // and losses ends in this branch as well.
  if (FormT1::selfEmployedEarnings() == 0) {
    storeWhole(0);
  } else if (quebec()) {
    // On a T4, box 16 holds CPP contributions and box 17 holds QPP contributions. A Quebec
    // resident with an amount in box 16 has paid into both plans, so the deduction comes from
    // RC381; otherwise it comes from S8. The branch for the other provinces mirrors this with box
    // 17.
    if (total("T4", "box16") != 0)
      store(bySign(amount("part5_line32", "RC381"), "part5_line44", "part5_line38", "part5_line51"));
    else if (amount("line50329", "S8") == 0)
      store(amount("QCpart3_line11", "S8"));
    else
      store(amount("QCpart4_line22", "S8") > 0 ? amount("QCpart4_line41", "S8")
                                               : amount("QCpart4_line28", "S8"));
  } else {
    // The same tree as for Quebec with the part 4 lines of RC381. On S8, line50339 chooses between
    // parts 4 and 5, and within part 5 the sign of line23 chooses between line42 and line29: 150
    // reads line42, while 0 or -150 reads line29.
    if (total("T4", "box17") != 0)
      store(bySign(amount("part4_line33", "RC381"), "part4_line45", "part4_line39", "part4_line52"));
    else if (amount("line50339", "S8") == 0)
      store(amount("part4_line11", "S8"));
    else
      store(amount("part5_line23", "S8") > 0 ? amount("part5_line42", "S8")
                                             : amount("part5_line29", "S8"));
  }
}

void FormT1::line22215_cal() {
  const bool both = amount("RC381", "S8") == 1;
  const bool earnings = FormT1::selfEmployedEarnings() != 0;
  const bool qc = quebec();
  const char* form = both ? "RC381" : "S8";
  // Neither pointer has a starting value, so each branch below must set both before they are read
  // at the end.
  const char* a;
  const char* b;
  if (both && earnings) {
    a = qc ? "part5_line36" : "part4_line37";
    b = qc ? "part5_line37" : "part4_line38";
  } else if (both) {
    // Without self-employed earnings the RC381 lines are the same for Quebec and the other
    // provinces, so the province is not tested in this branch.
    a = "part3_line41";
    b = "part3_line48";
  } else if (earnings) {
    a = qc ? "QCpart4_line26" : "part5_line27";
    b = qc ? "QCpart4_line27" : "part5_line28";
  } else {
    a = qc ? "QCpart2_line8" : "part3_line8";
    b = qc ? "QCpart2_line10" : "part3_line10";
  }
  store(std::min(amount(a, form), amount(b, form)));
}

void FormT1::line22300_cal() {
  if (quebec())
    store(amount("line9", "S10"));
  else
    storeWhole(0);
}

void FormT1::line22400_cal() {
  store(amount("partIII_line4", "T1229"));
  capT691(false, true);
}

void FormT1::line22900_cal() {
  store(total("T4", "box77") + total("T4PS", "box36") + total("T777", "line9368") +
        total("TL2", "line12") + total("RC359", "line68210") + amount("line22900_1", "APPENDIX"));
}

void FormT1::line23100_cal() { store(amount("line23100", "T1223")); }

// With the foreign tax on income from property above what T2209 credits:
// per country slot the largest over the T2209 copies, as the credit is.
void FormT1::line23200_cal() {
  double foreignTax = 0;
  // Five country slots, numbered 0 to 4. If slot 0 holds 40 on one copy and 25 on another, and
  // slot 1 holds 10, the result is 40 + 10 = 50, not 75. The names are built at run time, and the
  // row in kCalcs spells out the same five, so a change in their number has to be made in both
  // places.
  for (int i = 0; i < 5; ++i) foreignTax += fieldMaxValue("line23200_country" + std::to_string(i), "T2209");
  store(amount("line68360", "T1206") + total("T4RIF", "line23200") + total("T4RSP", "line23200") +
        total("T4E", "box30") + total("T4A(OAS)", "box20") + total("T4A(P)", "exemptIncome") +
        total("T5003", "line23200") + total("T1229", "partV_line1") + total("T1043", "line9") +
        amount("line13", "T746") + amount("line23200_5", "APPENDIX") + foreignTax);
  capT691(true, true);
}

namespace {
// The deductions added on line 23300; 20600, 20810 and 21699 are shown but not added.
constexpr const char* kDeductionLines[] = {
    "line20700", "line20800", "line21000", "line21200", "line21300", "line21400",
    "line21500", "line21700", "line21900", "line22000", "line22100", "line22200",
    "line22215", "line22400", "line22900", "line23100", "line23200"};
}  // namespace

void FormT1::line23300_cal() {
  double v = 0;
  for (const char* line : kDeductionLines) v += amount(line);
  if (quebec()) v += amount("line22300");
  store(v);
}

void FormT1::line23300_1_cal() { store(amount("line23300")); }
// Deductions larger than total income leave 0 here; the excess is not carried into the lines
// below.
void FormT1::line23400_cal() { store(atLeastZero(amount("line15000_1") - amount("line23300_1"))); }
void FormT1::line23400_TOSI_cal() { store(amount("line23400") + amount("line68360", "T1206")); }
void FormT1::line23500_cal() { store(amount("line23500_line21", "T1WS")); }
void FormT1::line23600_cal() { store(atLeastZero(amount("line23400") - amount("line23500"))); }
void FormT1::line23600_negative_cal() { store(amount("line23400") - amount("line23500")); }
void FormT1::line23600_TOSI_cal() { store(amount("line6", "T1206")); }

void FormT1::line23600_1_cal() {
  store(atLeastZero(amount("line15000_2") - amount("line23300_1") - amount("line23500")));
}

// ------------------------------------------------------------ taxable income

void FormT1::line24400_cal() { store(std::min(total("T4", "box43"), amount("line10100"))); }
void FormT1::line24500_cal() { store(amount("line24500", "S7")); }

void FormT1::line24900_cal() {
  store(0.5 * amount("line65210", "T1212") + total("T4", "box39") + total("T4", "box41") +
        amount("line67914", "T691"));
}

void FormT1::line25000_cal() { store(amount("line14700")); }
void FormT1::line25100_cal() { store(amount("limit_thisyear", "LOSS") + total("T5013", "box109")); }

// A farming loss of the year adds nothing from the restricted farm losses.
void FormT1::line25200_cal() {
  const double farm =
      atLeastZero(std::min(amount("line14100"), amount("restrictFarm_thisyear", "LOSS")));
  store(amount("nonCapital_thisyear", "LOSS") + farm + amount("farm_thisyear", "LOSS"));
}

void FormT1::line25300_cal() { store(amount("capital_thisyear", "LOSS")); }

// The deduction of the last part of the form in use, within both limits of
// the form: each part's total, which holds the deductions of the parts
// before it.
void FormT1::line25400_cal() {
  // The order matters: the parts run from the last to the first, and the loop stops at the first
  // one ticked. With 3a, 3b and 3c ticked, it takes line56 of part 3c, which already holds the
  // deductions of 3a and 3b. A new part has to be placed by its position on the form.
  static constexpr const char* kParts[][2] = {
      {"part3l_yes", "line129"}, {"part3k_yes", "line122"}, {"part3j_yes", "line115"},
      {"part3i_yes", "line107"}, {"part3h_yes", "line98"},  {"part3g_yes", "line90"},
      {"part3f_yes", "line81"},  {"part3e_yes", "line73"},  {"part3d_yes", "line64"},
      {"part3c_yes", "line56"},  {"part3b_yes", "line47"},  {"part3a_yes", "line38"}};
  // Stays at zero when no part is ticked.
  double v = 0;
  for (const auto& [flag, line] : kParts) {
    if (ticked(flag, "T657")) {
      v = amount(line, "T657");
      break;
    }
  }
  // The smaller limit decides: 100000 from the parts, with 80000 on line14 and 90000 on line31,
  // gives 80000.
  v = std::min(v, amount("line14", "T657"));
  v = std::min(v, amount("line31", "T657"));
  store(v);
}

void FormT1::line25500_cal() { store(amount("line20", "T2222")); }

void FormT1::line25600_cal() {
  const double assistance = total("T4A", "tuitionAssistance");
  // The two line11500_1 names here are fields of the APPENDIX form, not the line of this return
  // with the same name. Of the first, 15 percent is deducted, of the second half: 1000 in each
  // gives 150 + 500.
  store(total("T4E", "box21") + (assistance > 500 ? assistance - 500 : 0) +
        amount("line25600_4", "APPENDIX") + 0.15 * amount("line11500_1", "APPENDIX") +
        0.5 * amount("line11500_1_1", "APPENDIX"));
}

namespace {
constexpr const char* kTaxableDeductions[] = {"line24400", "line24900", "line25000",
                                              "line25100", "line25200", "line25300",
                                              "line25400", "line25500", "line25600"};
}  // namespace

void FormT1::line25700_cal() {
  double v = 0;
  for (const char* line : kTaxableDeductions) v += amount(line);
  store(v);
}

void FormT1::line25700_1_cal() { store(amount("line25700")); }
// Deductions above net income leave taxable income at 0.
void FormT1::line26000_cal() { store(atLeastZero(amount("line23600") - amount("line25700_1"))); }

// ------------------------------------------------- entries held down by the T1

// "T691" line 2 may not exceed lines 22100 + 23200 (cap 1), its line 14 not
// lines 22100 + 22400 + 23200 (cap 2). Run after the line has stored its value.
void FormT1::capT691(bool cap1, bool cap2) {
  // A batch run must not change entries on another form, so it leaves before anything is read or
  // written.
  if (inBatch()) return;
  // Reads the stored value of a line of this return and counts a line without a field as zero.
  // This is why the callers store their own line before they call.
  auto line = [this](const char* name) {
    const FieldData* f = field(name);
    return f ? numValueOf(f) : 0.0;
  };
  setLocalTaxpayer();
  if (cap1) holdDown("T691", "line2", "held_T691_line2", line("line22100") + line("line23200"));
  if (cap2)
    holdDown("T691", "line14", "held_T691_line14",
             line("line22100") + line("line22400") + line("line23200"));
  restoreLocalTaxpayer();
}

// Writes min(entry, cap) into the field of the first copy of `form`, where the
// entry is what stood there before this return first lowered it. The entry is
// remembered in `record` as long as it is held down, so that a passing dip of
// the cap (a slip being re-entered, an amount being retyped) does not lose it:
// once the cap allows it again, the entry comes back. A value that differs
// from the one written here was put there by someone else and becomes the
// new entry.
//
// A line below zero holds the entry at zero: these entries are amounts
// included in the line, and an empty or zero entry never becomes negative.
void FormT1::holdDown(const char* form, const char* name, const char* record, double line) {
  const double cap = atLeastZero(line);
  // May be null. The entry is still lowered then, but nothing remembers it, so it cannot come back
  // when the cap rises.
  FieldData* rec = field(record);
  const double current = getFieldValue(name, form, std::string("0")).num();
  double entry = current;
  // The record reads "entry;written". An entry of 900 under a cap of 700 is kept as
  // "900.00;700.00". If the cap then rises to 1000 and the field still shows 700, the entry is
  // taken as 900 again and written back. If the field shows 650 instead, that is a new entry and
  // the record is ignored.
  if (rec && !valueOf(rec).empty()) {
    const std::size_t semi = valueOf(rec).find(';');
    const double written =
        semi == std::string::npos ? 0 : leadingNumber(valueOf(rec).substr(semi + 1));
    // The record holds two decimals, so a difference below half a cent counts as the same amount.
    // A record without a semicolon is not used.
    if (semi != std::string::npos && std::fabs(written - current) < 0.005)
      entry = leadingNumber(valueOf(rec));
  }
  // An entry equal to the cap is not held and needs no record. As the cap is at least zero, an
  // entry of zero or less is never held either.
  const bool held = entry > cap;
  const double wanted = held ? cap : entry;
  // Writes only when the field does not already show the wanted amount to the cent, so repeated
  // runs with the same cap leave the field alone.
  if (toTheCent(wanted) != current) setFieldValue(fixedText(wanted, 6), name, form, std::string("0"));
  if (!rec) return;
  // Reads the field again instead of recording the wanted amount, because the next run compares
  // the record with what the field returns, and that is what must match.
  const double now = getFieldValue(name, form, std::string("0")).num();
  // Keeps the original entry, not the lowered one, for as long as it is held down. Once it fits
  // under the cap, the record is emptied, and the next run starts from the field itself.
  setValueOf(rec, held ? fixedText(entry, 2) + ";" + fixedText(now, 2) : std::string());
}

// ------------------------------------------------------------- declarations

namespace {

using T1 = FormT1;

const Calc<FormT1> kCalcs[] = {
    // total income
    {"line10100",
     &T1::line10100_cal,
     {"line23100", "T4+box14_1", "T4+box30", "T1212+line65210", "APPENDIX+line10130_1",
      "APPENDIX+line10130_2"}},
    {"line10105", &T1::line10105_cal, {"T1+line31220", "T1+line31240", "T4+box87"}},
    {"line10120", &T1::line10120_cal, {"T4+box42"}},
    {"line10130", &T1::line10130_cal, {"APPENDIX+line10130_1"}},
    {"line10400",
     &T1::line10400_cal,
     {"T5+box17-104", "T4PS+box35", "T4A+line10400", "APPENDIX+line10400_7",
      "T2209+foreign_employment_income_not_from_slips", "line23100", "T4+box30", "CARRY+GST2"}},
    {"line11300", &T1::line11300_cal, {"T4A(OAS)+box18", "T1WS+line30100_line1"}},
    {"line11400", &T1::line11400_cal, {"T4A(P)+line11400"}},
    {"line11410", &T1::line11410_cal, {"T4A(P)+box16"}},
    {"line11500_1", &T1::line11500_1_cal, {"T2205+line19"}},
    {"line11500",
     &T1::line11500_cal,
     {"T4A+box016", "T3+box31", "T1WS+line30100_line1", "T4RIF+line130002", "T5+box19",
      "T2205+line20", "line11500_1", "T5+box191", "T4A+line11500", "T4A+line11500_1",
      "T4RIF+line130001", "APPENDIX+line11500_3", "T2209+foreign_pension_not_from_slips"}},
    {"line11500_under65",
     &T1::line11500_under65_cal,
     {"T4A+box016", "T3+box31", "line11500_1", "T5+box191", "T4A+line11500_1", "T4RIF+line130001",
      "APPENDIX+line11500_3", "T2209+foreign_pension_not_from_slips"}},
    {"line11600", &T1::line11600_cal, {"T1032+lineG"}},
    {"line11700",
     &T1::line11700_cal,
     {"ID+married", "ID+common_law", "ID+spouse_UCCB", "RC62+line11700"}},
    {"line11701", &T1::line11701_cal, {"RC62+line11701"}},
    {"line11900", &T1::line11900_cal, {"T4E+line11900"}},
    {"line11905", &T1::line11905_cal, {"T4E+box36", "APPENDIX+line11905_1"}},
    {"line12000", &T1::line12000_cal, {"T1WS+line12000"}},
    {"line12010", &T1::line12010_cal, {"T1WS+line12010"}},
    {"line12100", &T1::line12100_cal, {"T1WS+line12100", "T1WS+line30100_line1", "T5+box19"}},
    {"line12200",
     &T1::line12200_cal,
     {"T5013+box104", "APPENDIX+line12200_1", "APPENDIX+line12200_2"}},
    {"line12500", &T1::line12500_cal, {"T4A+line12500"}},
    {"line12599", &T1::line12599_cal, {"T776+line8299", "T5013+line12599"}},
    {"line12600",
     &T1::line12600_cal,
     {"T776+line9946", "T5013+box107", "T5013+box110", "T5003+line12600"}},
    {"line12700",
     &T1::line12700_cal,
     {LEDGER_DATE_OF_DEATH_SOURCES, "S3+line19900",
      "APPENDIX+line50410"}},
    {"line12900_1", &T1::line12900_1_cal, {"T2205+line8"}},
    {"line12900",
     &T1::line12900_cal,
     {"T4RSP+box16", "T4RSP+box18", "T4RSP+box28", "T4RSP+box34", "T4RSP+line12900", "T2205+line9",
      "S7+field129", "line12900_1"}},
    {"line13000_1", &T1::line13000_1_cal, {"T2205+line19"}},
    {"line13000",
     &T1::line13000_cal,
     {"T5013+box114", "T3+line13000", "T4A+line13000", "T4+box66", "T4+box67", "T4RIF+line13000",
      "T1WS+line30100_line1", "T4A-RCA+box14", "T4A-RCA+box16_1", "T4A-RCA+box18", "T4A-RCA+box20",
      "T4A(P)+line13000", "T4RIF+line130002", "T2205+line20", "line13000_1", "T1229+CCEE_lineA",
      "T1229+CCDE_lineA", "T2209+foreign_other_income_not_from_slips", "APPENDIX+line13000_3"}},
    {"line13010", &T1::line13010_cal, {"T4A+educationAmount"}},
    {"line13499", &T1::line13499_cal, {"T2125+line13499", "T5013+line13499"}},
    {"line13500", &T1::line13500_cal, {"T2125+line13500", "T5013+box116", "T5003+line13500"}},
    {"line13699", &T1::line13699_cal, {"T2125+line13699", "T5013+line13699"}},
    {"line13700", &T1::line13700_cal, {"T2125+line13700", "T5013+box120"}},
    {"line13899", &T1::line13899_cal, {"T2125+line13899", "T5013+line13899"}},
    {"line13900", &T1::line13900_cal, {"T2125+line13900", "T5013+box122"}},
    {"line14099",
     &T1::line14099_cal,
     {"T1163+line9959", "T1164+line9959", "T1273+line9959", "T1274+line9959", "T2042+line9659",
      "T5013+line14099"}},
    {"line14100",
     &T1::line14100_cal,
     {"T1163+line14100", "T1164+line14100", "T1273+line14100", "T1274+line14100", "T2042+line14100",
      "T5013+box101", "T5013+box124", "T5003+line14100"}},
    {"line14299", &T1::line14299_cal, {"T2121+line8299", "T5013+line14299"}},
    {"line14300",
     &T1::line14300_cal,
     {"T2121+line14300", "T5013+box103", "T5013+box126", "T5003+line14300"}},
    {"line14400", &T1::line14400_cal, {"T5007+box10_1"}},
    {"line14500_2", &T1::line14500_2_cal, {"T5007+box11"}},
    {"line14500_1", &T1::line14500_1_cal, {"line14500_2"}},
    {"line14500",
     &T1::line14500_cal,
     {"line23600_1", "ID+spouse_net_income_1", "line14500_2", "line14500_1",
      "APPENDIX+line14500_1"}},
    {"line14600", &T1::line14600_cal, {"ID+DOB_year", "T4A(OAS)+box21"}},
    {"line14700_1", &T1::line14700_1_cal, {"line14400", "line14500", "line14600"}},
    {"line14700", &T1::line14700_cal, {"line14700_1"}},
    {"line15000_0",
     &T1::line15000_0_cal,
     {"line10100", "line10400", "line11300", "line11400", "line11500", "line11600",
      "line11700", "line11900", "line12000", "line12100", "line12200", "line12500",
      "line12600", "line12700", "line12800", "line12900", "line13000", "line13010",
      "line13500", "line13700", "line13900", "line14100", "line14300"}},
    {"line15000", &T1::line15000_cal, {"line15000_0", "line14700"}},
    {"line15000_1", &T1::line15000_1_cal, {"line15000"}},
    {"line15000_2", &T1::line15000_2_cal, {"line15000_0", "line14400", "line14600"}},

    // deductions and net income
    {"line20600",
     &T1::line20600_cal,
     {"T4+box52", "T4A+box034", "RC267+line51230", "RC268+line51230", "RC269+line51230"}},
    {"line20700",
     &T1::line20700_cal,
     {"RPP+line24", "RC267+line51204", "RC268+part1_line7", "RC269+partB_line8"}},
    {"line20800", &T1::line20800_cal, {"S7+line20800"}},
    {"line20810", &T1::line20810_cal, {"S7+line12"}},
    {"line21000", &T1::line21000_cal, {"T1032+lineG"}},
    {"line21200", &T1::line21200_cal, {"T4+box44", "APPENDIX+line21200_1"}},
    {"line21300", &T1::line21300_cal, {"RC62+box12"}},
    {"line21400",
     &T1::line21400_cal,
     {"ID+married", "ID+common_law", "ID+spouse_net_income", "T778+line21_1", "T778+line9",
      "T778+line25"}},
    {"line21500", &T1::line21500_cal, {"T929+line12"}},
    {"line21699", &T1::line21699_cal, {"APPENDIX+line21699_1", "T5013+box137", "T5003+line21700"}},
    {"line21700", &T1::line21700_cal, {"ABIL+lineD"}},
    {"line21900", &T1::line21900_cal, {"T1-M+line23", "CARRY+moving2"}},
    {"line22100", &T1::line22100_cal, {"T1WS+line22100"}},
    {"line22200",
     &T1::line22200_cal,
     {"line13500",          "line13700",          "line13900",
      "line14100",          "line14300",          "line12200",
      "CPT20+line11",       "CPT20+line12",       "ID+dec31_province_internal",
      "T4+box16",           "RC381+part5_line32", "RC381+part5_line44",
      "RC381+part5_line51", "RC381+part5_line38", "S8+line50329",
      "S8+QCpart3_line11",  "S8+QCpart4_line22",  "S8+QCpart4_line34",
      "S8+QCpart4_line41",  "S8+QCpart4_line28",  "T4+box17",
      "RC381+part4_line33", "RC381+part4_line34", "RC381+part4_line45", "RC381+part4_line52",
      "RC381+part4_line39", "S8+line50339",       "S8+part4_line11",
      "S8+part5_line23",    "S8+part5_line35",    "S8+part5_line42",
      "S8+part5_line29"}},
    {"line22215", &T1::line22215_cal, {"S8+RC381",           "line13500",
                                       "line13700",          "line13900",
                                       "line14100",          "line14300",
                                       "line12200",          "CPT20+line11",
                                       "CPT20+line12",       "ID+dec31_province_internal",
                                       "RC381+part4_line37", "RC381+part4_line38",
                                       "RC381+part5_line36", "RC381+part5_line37",
                                       "RC381+part3_line41", "RC381+part3_line48",
                                       "S8+part5_line27",    "S8+part5_line28",
                                       "S8+QCpart4_line26",  "S8+QCpart4_line27",
                                       "S8+part3_line8",     "S8+part3_line10",
                                       "S8+QCpart2_line8",   "S8+QCpart2_line10"}},
    {"line22300", &T1::line22300_cal, {"ID+dec31_province_internal", "S10+line9"}},
    {"line22400", &T1::line22400_cal, {"T1229+partIII_line4"}},
    {"line22900",
     &T1::line22900_cal,
     {"T4+box77", "T4PS+box36", "T777+line9368", "TL2+line12", "RC359+line68210",
      "APPENDIX+line22900_1"}},
    {"line23100", &T1::line23100_cal, {"T1223+line23100"}},
    {"line23200",
     &T1::line23200_cal,
     {"T1206+line68360", "T4RIF+line23200", "T4RSP+line23200", "T4E+box30", "T4A(OAS)+box20",
      "T4A(P)+exemptIncome", "T5003+line23200", "T1229+partV_line1", "T1043+line9", "T746+line13",
      "APPENDIX+line23200_5", "T2209+line23200_country0", "T2209+line23200_country1",
      "T2209+line23200_country2", "T2209+line23200_country3", "T2209+line23200_country4"}},
    {"line23300",
     &T1::line23300_cal,
     {"line20700", "line20800", "line21000", "line21200", "line21300", "line21400", "line21500",
      "line21700", "line21900", "line22000", "line22100", "line22200", "line22215", "line22400",
      "line22900", "line23100", "line23200", "ID+dec31_province_internal", "line22300"}},
    {"line23300_1", &T1::line23300_1_cal, {"line23300"}},
    {"line23400", &T1::line23400_cal, {"line15000_1", "line23300_1"}},
    {"line23400_TOSI", &T1::line23400_TOSI_cal, {"line23400", "T1206+line68360"}},
    {"line23500", &T1::line23500_cal, {"T1WS+line23500_line21"}},
    {"line23600", &T1::line23600_cal, {"line23400", "line23500"}},
    {"line23600_negative", &T1::line23600_negative_cal, {"line23400", "line23500"}},
    {"line23600_TOSI", &T1::line23600_TOSI_cal, {"T1206+line6"}},
    {"line23600_1", &T1::line23600_1_cal, {"line15000_2", "line23300_1", "line23500"}},

    // taxable income
    {"line24400", &T1::line24400_cal, {"line10100", "T4+box43"}},
    {"line24500", &T1::line24500_cal, {"S7+line24500"}},
    {"line24900",
     &T1::line24900_cal,
     {"T1212+line65210", "T4+box39", "T4+box41", "T691+line67914"}},
    {"line25000", &T1::line25000_cal, {"line14700"}},
    {"line25100", &T1::line25100_cal, {"LOSS+limit_thisyear", "T5013+box109"}},
    {"line25200",
     &T1::line25200_cal,
     {"LOSS+nonCapital_thisyear", "LOSS+farm_thisyear", "LOSS+restrictFarm_thisyear", "line14100"}},
    {"line25300", &T1::line25300_cal, {"LOSS+capital_thisyear"}},
    {"line25400",
     &T1::line25400_cal,
     {"T657+part3l_yes", "T657+line129",    "T657+part3k_yes", "T657+line122",    "T657+part3j_yes",
      "T657+line115",    "T657+part3i_yes", "T657+line107",    "T657+part3h_yes", "T657+line98",
      "T657+part3g_yes", "T657+line90",     "T657+part3f_yes", "T657+line81",     "T657+part3e_yes",
      "T657+line73",     "T657+part3d_yes", "T657+line64",     "T657+part3c_yes", "T657+line56",
      "T657+part3b_yes", "T657+line47",     "T657+part3a_yes", "T657+line38",     "T657+line31",
      "T657+line14"}},
    {"line25500", &T1::line25500_cal, {"T2222+line20"}},
    {"line25600",
     &T1::line25600_cal,
     {"T4E+box21", "T4A+tuitionAssistance", "APPENDIX+line25600_4", "APPENDIX+line11500_1",
      "APPENDIX+line11500_1_1"}},
    {"line25700",
     &T1::line25700_cal,
     {"line24400", "line24900", "line25000", "line25100", "line25200", "line25300", "line25400",
      "line25500", "line25600"}},
    {"line25700_1", &T1::line25700_1_cal, {"line25700"}},
    {"line26000", &T1::line26000_cal, {"line23600", "line25700_1"}},
};

}  // namespace

// Returns a view of the table above, not a copy. The table has static storage, so the view stays
// valid for the life of the program, and its rows cannot be changed through it.
std::span<const Calc<FormT1>> t1IncomeCalcs() { return kCalcs; }

}  // namespace ledger
